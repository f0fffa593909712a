#include "calculator/gui/MDIVantu.h"

#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/core/ProjectFile.h"
#include "calculator/core/Record.h"
#include "calculator/core/UnitTable.h"
#include "calculator/gui/FormKit.h"
#include "calculator/gui/Frmunits.h"
#include "calculator/gui/frmAtomtabelle.h"
#include "calculator/gui/frmCalcMolmasse.h"
#include "calculator/gui/frmDruckblatt.h"
#include "calculator/gui/frmGemische.h"
#include "calculator/gui/frmVantuOptions.h"
#include "common/Ansi.h"
#include "common/TextFile.h"
#include "common/UserFolder.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <clocale>
#include <filesystem>
#include <vector>

namespace vantu {
namespace {

constexpr int kRevision = 0;
const char* const kSessionSaveTitle = "error while saving the configuration of the actual session";

// The green button of the tool bar: "load last session".
QIcon GreenIcon() {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 160, 0));
  p.setPen(Qt::NoPen);
  p.drawEllipse(3, 3, 18, 18);
  p.setBrush(Qt::white);
  const QPoint arrow[3] = {QPoint(9, 7), QPoint(17, 12), QPoint(9, 17)};
  p.drawPolygon(arrow, 3);
  return QIcon(pixmap);
}

template <class Form>
Form* FormIn(const QPointer<QMdiSubWindow>& frame) {
  return FuIsFormGeladen(frame) ? dynamic_cast<Form*>(frame->widget()) : nullptr;
}

}  // namespace

MDIVantu::MDIVantu(VantuState& st, qv::Dialogs& dlg, PrintSeam& printer, std::string programFolder,
                   std::string configFolder, std::function<void()> endProgram, QWidget* parent)
    : QMainWindow(parent),
      st_(st),
      dlg_(dlg),
      printer_(printer),
      programFolder_(std::move(programFolder)),
      configFolder_(std::move(configFolder)),
      endProgram_(std::move(endProgram)) {
  setObjectName("MDIVantu");
  setWindowTitle("Vantu - Tool for the Laboratory");
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("mdiArea");
  setCentralWidget(mdi_);
  BuildMenus();
  BuildToolBar();
  statusBar()->setObjectName("StatusBar1");
  // Why a formula cannot be read is often longer than the window is wide: the status bar's own
  // message would cut it, so it stands in a label that wraps, and the bar grows to show it whole.
  problem_ = qv::PlainLabel("", statusBar());
  problem_->setObjectName("lblProblem");
  problem_->setWordWrap(true);
  problem_->hide();
  statusBar()->addWidget(problem_, 1);
  // Under a window manager its title bar comes after the window is shown: the window then moves
  // or shrinks to keep it on the screen.
  qv::KeepOnScreenWhenShown(this);
  MDIForm_Load();
}

// The working windows go while this window is still whole: their frames' hook (AddChild) and the
// windows' own hooks call it as they go.
MDIVantu::~MDIVantu() { qDeleteAll(mdi_->subWindowList()); }

void MDIVantu::BuildMenus() {
  auto action = [this](const char* name, const char* caption, auto slot) {
    QAction* a = menuBar()->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
  };
  action("mnuUnit", "Units", [this] { mnuUnit_Click(); });
  QMenu* mixtures = menuBar()->addMenu("Mixtures");
  mixtures->setObjectName("mnuKonzentration");
  for (int index = 1; index <= 6; ++index) {
    if (index == 4) {
      mixtures->addSeparator();
      continue;
    }
    QAction* a = mixtures->addAction(QString::fromStdString(MixtureMenuCaption(index)));
    a->setObjectName(QString("mnuKonz_%1").arg(index));
    connect(a, &QAction::triggered, this, [this, index] { mnuKonz_Click(index); });
  }
  action("mnuMolCalc", "Molar Masses", [this] { mnuMolCalc_Click(); });
  action("mnuOptions", "Options", [this] { mnuOptions_Click(); });
  action("mnuInfo", " ? ", [this] { mnuInfo_Click(); });
}

void MDIVantu::BuildToolBar() {
  QToolBar* bar = addToolBar("Toolbar1");
  bar->setObjectName("Toolbar1");
  bar->setMovable(false);
  struct Button {
    int index;
    QIcon icon;
    const char* tip;
  };
  const Button buttons[] = {
      {3, GreenIcon(), " load last session "},
      {5, style()->standardIcon(QStyle::SP_DialogOpenButton), " load a saved session "},
      {6, style()->standardIcon(QStyle::SP_DialogSaveButton), " save actual session as ..."},
  };
  for (const Button& b : buttons) {
    if (b.index == 5) bar->addSeparator();
    QAction* a = bar->addAction(b.icon, b.tip);
    a->setObjectName(QString("Toolbar1_%1").arg(b.index));
    a->setToolTip(b.tip);
    connect(a, &QAction::triggered, this, [this, index = b.index] { Toolbar1_ButtonClick(index); });
  }
  bar->addSeparator();
  auto* picture = new QToolButton(bar);
  picture->setObjectName("Picture1");
  picture->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  picture->setToolTip(" Programm beenden ");
  picture->setAutoRaise(true);
  connect(picture, &QToolButton::clicked, this, [this] { Picture1_Click(); });
  PressedByReturn(picture);
  bar->addWidget(picture);
  auto* spacer = new QWidget(bar);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(spacer);  // keeps the exit button at the right end of the tool bar
  cmdExit_ = new QPushButton("Exit <Esc>", bar);
  cmdExit_->setObjectName("cmdExit");
  connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  PressedByReturn(cmdExit_);
  bar->addWidget(cmdExit_);
}

void MDIVantu::MDIForm_Load() {
  // The system's reasons in messages ("Permission denied") in the language of the program's own
  // texts, not in the user's: a message is in one language.
  std::setlocale(LC_MESSAGES, "C");
  resize(Tw(9000), Tw(9800));
  move(x(), 0);
  st_.DezimalKomma = QLocale().toString(0.75).contains(',');
  LiesGroessenTabelle(st_);
  LiesAtomTabelle(st_);
  st_.InProzent = true;
  st_.KompZahl = 2;
  st_.KonzModus = 0;
  st_.KompListeSchreiben = true;
  st_.MischVolumen = 100;
  st_.EinheitStatus = 1;
  st_.StartOption = 0;
  st_.LetztesFenster = kNoWindow;
  st_.LetzteFormel.clear();
  st_.KompFormel = {};
  st_.KompMolmasse = {};
  st_.KompDichte = {};
  st_.EinheitWahl = {};
  st_.ProgPfad = programFolder_;
  st_.ProtDateiName = "Prot1.TXT";
  // The record is saved where the user may write: a shared installation's folder is not such a place.
  st_.ProtPfad = qv::IsWritableFolder(programFolder_) ? programFolder_ : qv::ToPath(QDir::homePath());
  st_.SessionFile = qv::KeptFilePath(programFolder_, configFolder_, kSessionFileName);
  SchreibProtKopf(st_, Today());
  unitsFrame_ = AddChild(new Frmunits(st_, dlg_), 20, 40);
  ReadSessionAtStart();
}

void MDIVantu::ReadSessionAtStart() {
  std::string error;
  st_.NurStartOptionLesen = true;
  const LoadStatus status = ReadProjectFile(st_.SessionFile, st_, true, error, qv::LinkUse::Never);
  st_.NurStartOptionLesen = false;
  if (status == LoadStatus::Missing) return;  // a first start: the defaults stand
  if (status == LoadStatus::Invalid) {
    ShowLoadError(error, st_.SessionFile);
    return;
  }
  if (st_.StartOption == 0) LoadProject(st_.SessionFile);
}

QMdiSubWindow* MDIVantu::AddChild(QWidget* form, int left, int top) {
  QMdiSubWindow* frame = mdi_->addSubWindow(
      form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  connect(frame, &QObject::destroyed, this, [this](const QObject* gone) {
    if (gone == problemFrom_) ShowProblem("", nullptr);
  });
  frame->adjustSize();
  frame->move(Tw(left), Tw(top));
  frame->show();
  mdi_->setActiveSubWindow(frame);
  // Once the main window is laid out. Before it is shown (at start-up) its area has no size yet,
  // and a message box there runs this step early: showEvent makes the room instead.
  QTimer::singleShot(0, this, [this, shown = QPointer<QMdiSubWindow>(frame)] {
    if (shown && isVisible()) MakeRoomFor(shown);
  });
  return frame;
}

void MDIVantu::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  QTimer::singleShot(0, this, [this] {
    for (QMdiSubWindow* frame : mdi_->subWindowList()) MakeRoomFor(frame);
  });
}

// A working window whose controls needed more room than its twips gave (captions in this system's
// font) is shown whole: the main window grows, within the screen.
void MDIVantu::MakeRoomFor(const QWidget* frame) {
  const QSize viewport = mdi_->viewport()->size();
  const int wider = frame->geometry().right() + 1 - viewport.width();
  const int taller = frame->geometry().bottom() + 1 - viewport.height();
  if (wider <= 0 && taller <= 0) return;
  resize(size() + QSize(std::max(0, wider), std::max(0, taller)));
  qv::KeepOnScreen(this);  // its title bar and borders counted in
}

void MDIVantu::CloseChild(QPointer<QMdiSubWindow>& frame) {
  if (frame) frame->close();
  frame = nullptr;
}

Frmunits* MDIVantu::units() const { return FormIn<Frmunits>(unitsFrame_); }
frmCalcMolmasse* MDIVantu::molmasse() const { return FormIn<frmCalcMolmasse>(molmasseFrame_); }
frmGemische* MDIVantu::gemische() const { return FormIn<frmGemische>(gemischeFrame_); }
frmDruckblatt* MDIVantu::druckblatt() const { return FuIsFormGeladen(druckblatt_) ? druckblatt_.data() : nullptr; }
frmVantuOptions* MDIVantu::options() const { return FuIsFormGeladen(options_) ? options_.data() : nullptr; }
frmAtomtabelle* MDIVantu::atomtabelle() const { return FuIsFormGeladen(atomtabelle_) ? atomtabelle_.data() : nullptr; }

void MDIVantu::mnuUnit_Click() {
  st_.LetztesFenster = kUnitWindow;
  if (FuIsFormGeladen(unitsFrame_))
    mdi_->setActiveSubWindow(unitsFrame_);
  else
    unitsFrame_ = AddChild(new Frmunits(st_, dlg_), 20, 40);
}

void MDIVantu::mnuMolCalc_Click() {
  st_.LetztesFenster = kMolmasseWindow;
  if (FuIsFormGeladen(molmasseFrame_))
    mdi_->setActiveSubWindow(molmasseFrame_);
  else
    molmasseFrame_ = AddChild(
        new frmCalcMolmasse(
            st_, dlg_, [this] { ShowAtomtabelle(); }, [this](const std::string& p) { ShowProblem(p, molmasseFrame_); }),
        400, 300);
  molmasseFrame_->widget()->setFocus();
}

void MDIVantu::mnuKonz_Click(int index) {
  if (!OpenMixtureWindow(index)) return;
  SchreibProtTitel(st_);
  ShowRecordChange();
}

bool MDIVantu::OpenMixtureWindow(int index) {
  const int mode = ModeOfMenuIndex(index);
  if (mode == 0) return false;
  st_.LetztesFenster = static_cast<std::int16_t>(kMixtureWindowBase + index);
  st_.KonzModus = static_cast<std::int16_t>(mode);
  CloseChild(gemischeFrame_);  // a new mode always starts with a fresh window
  MixtureHooks hooks;
  hooks.showRecordSheet = [this] { ShowDruckblatt(); };
  hooks.recordChanged = [this] { ShowRecordChange(); };
  hooks.showProblem = [this](const std::string& p) { ShowProblem(p, gemischeFrame_); };
  gemischeFrame_ = AddChild(new frmGemische(st_, dlg_, std::move(hooks)), 400, 0);
  return true;
}

void MDIVantu::mnuOptions_Click() {
  if (!FuIsFormGeladen(options_)) options_ = new frmVantuOptions(st_, this);
  options_->show();
  options_->raise();
  options_->activateWindow();  // its keys (Esc, Return) reach it
}

void MDIVantu::mnuInfo_Click() {
  dlg_.Message("Vantu - Tool for the Laboratory" + qv::kCrLf + qv::kCrLf + "Version 1.2." + std::to_string(kRevision) +
                   qv::kCrLf + qv::kCrLf + "Molar masses, concentrations of mixtures and units" + qv::kCrLf +
                   "a companion of QUORVEL",
               "About Vantu", qv::MsgIcon::Information);
}

// Why a formula cannot be read stands in the status bar until the next calculation, or until its
// window closes.
void MDIVantu::ShowProblem(const std::string& problem, const QObject* from) {
  problem_->setText(problem.empty() ? QString() : qv::FromAnsi(" input not valid: " + problem));
  problem_->setVisible(!problem.empty());
  problemFrom_ = problem.empty() ? nullptr : from;
}

void MDIVantu::ShowDruckblatt() {
  if (!FuIsFormGeladen(druckblatt_)) druckblatt_ = new frmDruckblatt(st_, dlg_, printer_, this);
  druckblatt_->show();
  druckblatt_->raise();
}

void MDIVantu::ShowRecordChange() {
  if (FuIsFormGeladen(druckblatt_)) druckblatt_->ShowRecord();
}

void MDIVantu::ShowAtomtabelle() {
  if (!FuIsFormGeladen(atomtabelle_)) atomtabelle_ = new frmAtomtabelle(st_, this);
  atomtabelle_->show();
  atomtabelle_->raise();
}

void MDIVantu::Toolbar1_ButtonClick(int index) {
  switch (index) {
    case 3: LoadProject(st_.SessionFile); break;
    case 5: SelectForLoadProject(); break;
    case 6: SaveProjectAs(); break;
    default: break;
  }
}

void MDIVantu::Picture1_Click() { cmdExit_Click(); }

void MDIVantu::cmdExit_Click() {
  if (ProgrammBeenden()) close();
}

void MDIVantu::closeEvent(QCloseEvent* event) {
  if (MDIForm_QueryUnload())
    event->accept();
  else
    event->ignore();
}

// Every way of closing the window ends the program, unless the user keeps it for an unsaved record.
bool MDIVantu::MDIForm_QueryUnload() { return ProgrammBeenden(); }

void MDIVantu::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    cmdExit_Click();
  else
    QMainWindow::keyPressEvent(event);
}

bool MDIVantu::ProgrammBeenden() {
  if (ended_) return true;
  if (!MayDiscardRecord(st_, dlg_)) return false;
  ended_ = true;
  qv::ShowMessages(dlg_, SaveSession());
  if (endProgram_) endProgram_();
  return true;
}

qv::Outcome MDIVantu::EndFromOutside() {
  if (ended_) return {};
  ended_ = true;
  qv::Outcome kept = SaveSession();
  if (st_.ProtokollUngesichert)
    kept.Tell({"The record of results had not been saved and is lost.", "Warning", qv::MsgIcon::Exclamation});
  return kept;
}

// The session is kept whatever the program folder allows: when it cannot be written there, it goes
// to the user's configuration folder, which the next start reads first. When neither place takes
// it, the message says why for each, and that the session is lost.
qv::Outcome MDIVantu::SaveSession() {
  const qv::KeptFile kept =
      qv::WriteKeptFile(st_.SessionFile, programFolder_, configFolder_, kSessionFileName,
                        [this](const std::string& file, std::string& error) { return WriteProject(file, error); });
  if (!kept.path.empty()) {
    st_.SessionFile = kept.path;
    return {};
  }
  std::string text = "The session could not be saved and is lost:";
  for (const std::string& reason : kept.reasons) text += qv::kCrLf + reason;
  return qv::Outcome::Refused({text, kSessionSaveTitle, qv::MsgIcon::Critical});
}

bool MDIVantu::WriteProject(const std::string& file, std::string& error) {
  const OpenWindows open{FuIsFormGeladen(unitsFrame_), FuIsFormGeladen(molmasseFrame_),
                         FuIsFormGeladen(gemischeFrame_)};
  st_.LetztesFenster = WindowCodeForSave(st_.LetztesFenster, open);
  return SaveProjectFile(st_, file, Today(), error, LinksAt(file));
}

bool MDIVantu::IsSessionFile(const std::string& file) const {
  const std::string inConfig = (std::filesystem::path(configFolder_) / kSessionFileName).string();
  return file == st_.SessionFile || file == inConfig;
}

qv::LinkUse MDIVantu::LinksAt(const std::string& file) const {
  return IsSessionFile(file) ? qv::LinkUse::Never : qv::LinkUse::Follow;
}

void MDIVantu::SaveProject(const std::string& file) {
  std::string error;
  if (!WriteProject(file, error)) dlg_.Message(error, "error while saving the project", qv::MsgIcon::Critical);
}

// A session file that cannot be read is moved aside, and the message says where: the exit writes
// the session anew and would otherwise write over the only copy of the user's formulas, densities
// and unit choices.
void MDIVantu::ShowLoadError(const std::string& error, const std::string& file) {
  std::string text = LoadErrorText(error, file);
  if (IsSessionFile(file)) {
    const std::string kept = KeepDamagedSession(file);
    if (!kept.empty()) text += qv::kCrLf + qv::kCrLf + kept;
  }
  dlg_.Message(text, "Error while loading project file", qv::MsgIcon::None);
}

void MDIVantu::LoadProject(const std::string& file) {
  std::string error;
  if (ReadProjectFile(file, st_, st_.NurStartOptionLesen, error, LinksAt(file)) != LoadStatus::Ok) {
    ShowLoadError(error, file);
    return;
  }
  if (st_.NurStartOptionLesen) return;
  frmGemische* before = gemische();
  ReopenWindow(st_.LetztesFenster);
  // A mixture window that stays open takes the loaded mode and components, so that it never
  // calculates in one mode with the layout of another.
  if (before && before == gemische()) {
    if (st_.KonzModus >= 1) {
      before->Reload();
      SchreibProtTitelEinmal(st_);
      ShowRecordChange();
    } else {
      CloseChild(gemischeFrame_);
    }
  }
}

void MDIVantu::ReopenWindow(int code) {
  CloseChild(unitsFrame_);
  if (code == kUnitWindow)
    mnuUnit_Click();
  else if (code == kMolmasseWindow)
    mnuMolCalc_Click();
  else if (code > kMolmasseWindow && OpenMixtureWindow(code - kMixtureWindowBase)) {
    SchreibProtTitelEinmal(st_);
    ShowRecordChange();
  }
}

void MDIVantu::RememberFolderOf(const std::string& path) {
  st_.ProjektDateiName = path;
  st_.ProgPfad = std::filesystem::path(path).parent_path().string() + "/";
}

qv::FileDialogRequest MDIVantu::ProjectDialog(const char* title) const {
  return {.title = title,
          .initialDir = st_.ProgPfad,
          .fileName = st_.ProjektDateiName,
          .filter = "Vantu-Projektfile (*.VN2)|*.VN2",
          .defaultExt = ".VN2"};
}

void MDIVantu::SaveProjectAs() {
  qv::FileDialogRequest request = ProjectDialog("save project as ...");
  request.confirmOverwrite = true;
  const auto path = dlg_.SaveFile(request);
  if (!path) return;
  RememberFolderOf(*path);
  SaveProject(*path);
}

void MDIVantu::SelectForLoadProject() {
  qv::FileDialogRequest request = ProjectDialog("Load project");
  request.mustExist = true;
  const auto path = dlg_.OpenFile(request);
  if (!path) return;
  RememberFolderOf(*path);
  LoadProject(*path);
}

}  // namespace vantu
