#include "shell/MainWindow.h"

#include "calculation/ConditionsDisplay.h"
#include "common/Ansi.h"
#include "common/ChildProgram.h"
#include "common/gui/QtText.h"
#include "common/gui/TerminationSignals.h"
#include "common/gui/WindowKit.h"
#include "definition/DatabaseOpening.h"
#include "definition/StoichiometryMatrixTest.h"
#include "diagrams/XyEditorCommands.h"
#include "diagrams/XyListKeeping.h"
#include "editor/EstimationOpening.h"
#include "editor/EstimationTarget.h"
#include "editor/SubstanceEditing.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"
#include "shell/FileOpenDialog.h"
#include "shell/MainLogic.h"
#include "shell/OptionsWindow.h"
#include "shell/ProjectFile.h"
#include "shell/StatusReport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <clocale>
#include <filesystem>

namespace qv {

// The windows the menus open without needing their classes.
class FrmR_Input;
class FrmStoffwahl;
class FrmStoechioMatrix;
class FrmKModell;
class FrmConditions;
class FrmManuInput;

namespace {

constexpr const char* kHelpTopic = "helpTopic";
constexpr const char* kRevision = "1";
constexpr const char* kListOfResultsText =
    "Thermodynamic system functions given in the window \"List of results\" must not be used!";
constexpr const char* kListOfResultText =
    "Thermodynamic system functions given in the window \"List of result\" must not be used!";

// Extension proposed when saving: older project files are saved as *.PJ6.
std::string ProposedProjectName(std::string name) {
  if (name.size() >= 4) {
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".PJ4" || ext == ".PJ5") name.replace(name.size() - 4, 4, ".PJ6");
  }
  return name;
}

}  // namespace

MdiQuorvel::MdiQuorvel(App& app) : app_(app), mdi_(new QMdiArea(this)) {
  setObjectName("mdiQuorvel");
  app_.Provide<MainFrame>(*this);
  app_.Provide<ManualKButton>(*this);
  app_.Provide<SubstanceEditMenu>(*this);
  app_.Provide<XyEditorMenu>(*this);
  mdi_->setObjectName("MDIClient");
  // A window that closes gives the activation back to the one active before it (the window it was
  // opened from), not to the first window opened.
  mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  setCentralWidget(mdi_);
  BuildMenus();
  BuildToolbar();
  resize(OpeningSize());
  // Under a window manager its title bar comes after the window is shown: the window then shrinks
  // to keep it on the screen.
  KeepOnScreenWhenShown(this);
}

// The windows of a project sit side by side in the window area, so the main window takes most of the screen;
// on a small screen it keeps the size at which the conditions and result windows fit together, as far as the
// screen allows: never larger than the screen's free area, its frame counted in once it is shown (a large
// scaling makes a screen small).
QSize MdiQuorvel::OpeningSize() const {
  constexpr QSize kSmallest(1100, 760);
  constexpr double kScreenShare = 0.85;
  const QScreen* shown = screen();
  if (!shown) return kSmallest;
  const QSize available = shown->availableGeometry().size();
  const QSize frame = frameGeometry().size() - size();
  return kSmallest
      .expandedTo(QSize(static_cast<int>(available.width() * kScreenShare),
                        static_cast<int>(available.height() * kScreenShare)))
      .boundedTo(available - frame);
}

MdiQuorvel::~MdiQuorvel() {
  if (app_.Get<MainFrame>() != this) return;  // a later main window took over
  app_.Withdraw<MainFrame>();
  app_.Withdraw<ManualKButton>();
  app_.Withdraw<SubstanceEditMenu>();
  app_.Withdraw<XyEditorMenu>();
}

QAction* MdiQuorvel::AddItem(QMenu* menu, const QString& name, const QString& caption, HelpTopic helpTopic,
                             void (MdiQuorvel::*handler)()) {
  auto* a = menu->addAction(caption);
  a->setObjectName(name);
  if (helpTopic != HelpTopic::None) a->setProperty(kHelpTopic, TopicNumber(helpTopic));
  if (handler) connect(a, &QAction::triggered, this, handler);
  items_[name] = a;
  return a;
}

QAction* MdiQuorvel::Item(const QString& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : it->second;
}

void MdiQuorvel::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* data = bar->addMenu("    &Data...");
  data->setObjectName("m1Daten");
  data->menuAction()->setProperty(kHelpTopic, TopicNumber(HelpTopic::DataMenu));
  items_["m1Daten"] = data->menuAction();
  AddItem(data, "mnuOpenBank0", "open data base *.Z07 / new project", HelpTopic::OpenDatabase);
  connect(Item("mnuOpenBank0"), &QAction::triggered, this, [this] { OpenBankItem(0); });
  items_["mnuOpenBank1"] = data->addSeparator();
  items_["mnuOpenBank1"]->setObjectName("mnuOpenBank1");
  AddItem(data, "mnuOpenBank2", "open data base *.Z06", HelpTopic::None);
  connect(Item("mnuOpenBank2"), &QAction::triggered, this, [this] { OpenBankItem(2); });
  data->addSeparator()->setObjectName("sep1");
  AddItem(data, "mnuProjekt_neu", "New project", HelpTopic::Projects, &MdiQuorvel::mnuProjekt_Neu_Click);
  AddItem(data, "mnuLoadLastSession", "Load last session", HelpTopic::None, &MdiQuorvel::mnuLoadLastSession_Click);
  AddItem(data, "mnuLoadProject", "Load an existing project *.PJ6 ...", HelpTopic::Projects,
          &MdiQuorvel::mnuLoadProject_Click);
  AddItem(data, "mnuSaveProject", "Save actual session as ...", HelpTopic::SaveProject,
          &MdiQuorvel::mnuSaveProject_Click);
  AddItem(data, "mnuDatensituation", "Data Diagnosis of the Actual Project", HelpTopic::DataDiagnosis,
          &MdiQuorvel::mnuDatenSituation_Click);
  data->addSeparator()->setObjectName("sep5");
  AddItem(data, "mnuStatus", "Status of the project", HelpTopic::ProjectStatus, &MdiQuorvel::mnuStatus_Click);
  data->addSeparator()->setObjectName("sep7");
  connect(AddItem(data, "mnuEditXY", "X-Y Editor NEW manual input | Load", HelpTopic::None), &QAction::triggered, this,
          [this] {
            app_.Close<FrmManuInput>();
            app_.Show<FrmManuInput>();
          });
  data->addSeparator()->setObjectName("sep4");
  mnuEdit_ = data->addMenu("Database editor for ...");
  mnuEdit_->setObjectName("mnuEdit");
  mnuEdit_->menuAction()->setObjectName("mnuEdit");
  mnuEdit_->menuAction()->setProperty(kHelpTopic, TopicNumber(HelpTopic::DatabaseEditor));
  mnuEdit_->menuAction()->setEnabled(false);
  items_["mnuEdit"] = mnuEdit_->menuAction();
  for (int i = 1; i <= kMaxSubstances; ++i) {
    connect(AddItem(mnuEdit_, QString("mnuSubEdit%1").arg(i), QString("stoff%1").arg(i), HelpTopic::None),
            &QAction::triggered, this, [this, i] {
              if (auto* editor = app_.Get<SubstanceEditing>()) editor->EditSubstance(i);
            });
  }
  data->addSeparator()->setObjectName("sep2");
  QMenu* joback = data->addMenu("Data prediction by using Group Contribution Methods ");
  joback->setObjectName("mnuJOBACK");
  items_["mnuJOBACK"] = joback->menuAction();
  const std::pair<const char*, std::pair<const char*, int>> estimations[] = {
      {"mnuJOBACK_CritData", {"Critical data (JOBACK's method), acentric factor", kEstimateCriticalData}},
      {"mnuJOBACK_bildung", {"Quantities of formation (ideal-gas state), JOBACK's method", kEstimateFormation}},
      {"mnuJOBACK_cpIdG", {"Heat capacities (ideal-gas state), JOBACK's method ", kEstimateIdealGasCp}}};
  for (const auto& [name, captionMode] : estimations) {
    const int mode = captionMode.second;
    connect(AddItem(joback, name, captionMode.first, HelpTopic::None), &QAction::triggered, this, [this, mode] {
      if (auto* estimation = app_.Get<EstimationOpening>()) estimation->OpenEstimation(mode);
    });
  }
  data->addSeparator()->setObjectName("sep6");
  connect(AddItem(data, "mnuShowStartPfad", "Show actual working directory", HelpTopic::None), &QAction::triggered,
          this,
          [this] { app_.dlg.Message(PathText(app_.st.AppPath), "act. working directory", MsgIcon::Information); });
  data->addSeparator()->setObjectName("sep3");
  connect(AddItem(data, "mnuExit", "E&xit" + QString(44, ' ') + "Alt+F4", HelpTopic::Projects), &QAction::triggered,
          this, [this] { close(); });

  const auto topItem = [&](const char* name, const char* caption, HelpTopic topic, std::function<void()> f) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    a->setProperty(kHelpTopic, TopicNumber(topic));
    connect(a, &QAction::triggered, this, f);
    items_[name] = a;
    return a;
  };
  topItem("mnuModell", "&Models", HelpTopic::ModelsMenu, [this] { app_.Show<FrmKModell>(); })->setEnabled(false);
  topItem("mnuStoechio", "&Stoichiometry", HelpTopic::StoichiometryMenu, [this] {
    app_.Show<FrmStoechioMatrix>();
  })->setEnabled(false);
  topItem("mnuCalc", "&Calculation", HelpTopic::CalculationMenu, [this] {
    app_.Show<FrmConditions>();
  })->setEnabled(false);
  topItem("mnuOptions", "&Options", HelpTopic::OptionsMenu, [this] { app_.ShowModal<FrmOptions>(); });
  topItem("mnuVantu", "&Units", HelpTopic::None, [this] { mnuVantu_Click(); });
  mnuWindow_ = bar->addMenu("&Windows...");
  mnuWindow_->setObjectName("mnuWindow");
  mnuWindow_->menuAction()->setProperty(kHelpTopic, TopicNumber(HelpTopic::WindowsMenu));
  items_["mnuWindow"] = mnuWindow_->menuAction();
  connect(mnuWindow_, &QMenu::aboutToShow, this, &MdiQuorvel::FillWindowMenu);

  QMenu* help = bar->addMenu("&Info/Help");
  help->setObjectName("m92Hilfe");
  help->menuAction()->setProperty(kHelpTopic, TopicNumber(HelpTopic::InfoMenu));
  items_["m92Hilfe"] = help->menuAction();
  connect(AddItem(help, "mnuAbout", "About QUORVEL", HelpTopic::About), &QAction::triggered, this,
          [this] { app_.ShowHelp(HelpTopic::About); });
  help->addSeparator()->setObjectName("Trenn2");
  connect(AddItem(help, "mnuHilfeHinweis", "Hinweis zur HTML-Hilfe", HelpTopic::None), &QAction::triggered, this,
          [this] { ShowHelpHint(); });
  connect(AddItem(help, "mnuIndex", "Help index", HelpTopic::None), &QAction::triggered, this,
          [this] { app_.ShowHelp(HelpTopic::HelpIndex); });
  connect(AddItem(help, "mnuTip", "Show tips", HelpTopic::None), &QAction::triggered, this,
          [this] { app_.ShowHelp(HelpTopic::Tips); });
  help->addSeparator()->setObjectName("Trenn3");
  AddItem(help, "mnuProjektInfo", "Project info", HelpTopic::None, &MdiQuorvel::mnuStatus_Click);
  help->addSeparator()->setObjectName("Trenn");
  connect(AddItem(help, "mnuInfo", "Version and contact ...", HelpTopic::VersionAndContact), &QAction::triggered, this,
          [this] { ShowInfoBox(); });

  // The pop-up menu of the X-Y editor; never in the menu bar.
  mnuEdit2_ = new QMenu("PopupMenue frmManuInput", this);
  mnuEdit2_->setObjectName("mnuEdit2");
  const auto press = [this](void (XyEditorCommands::*command)()) {
    if (auto* editor = app_.Get<XyEditorCommands>()) (editor->*command)();
  };
  connect(AddItem(mnuEdit2_, "mnuCopy2", "Copy", HelpTopic::None), &QAction::triggered, this,
          [press] { press(&XyEditorCommands::cmdClipboard_Click); });
  connect(AddItem(mnuEdit2_, "mnuPaste2", "Paste", HelpTopic::None), &QAction::triggered, this,
          [press] { press(&XyEditorCommands::cmdClipEinfuegen_Click); });
  QMenu* erase = mnuEdit2_->addMenu("Delete");
  erase->setObjectName("mnuErase2");
  items_["mnuErase2"] = erase->menuAction();
  connect(AddItem(erase, "mnuSubDelNull2", "marked cell(s) => 0", HelpTopic::None), &QAction::triggered, this,
          [press] { press(&XyEditorCommands::cmdEraseSelected_Click); });
  connect(AddItem(erase, "mnuSubDelLine2", "remove marked line(s)", HelpTopic::None), &QAction::triggered, this,
          [press] { press(&XyEditorCommands::cmdErase_Click); });

  for (QMenu* m : findChildren<QMenu*>()) m->installEventFilter(this);
  installEventFilter(this);
}

void MdiQuorvel::BuildToolbar() {
  toolbar_ = addToolBar("Toolbar1");
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  struct Button {
    int position;
    const char* tip;
    QStyle::StandardPixmap icon;
    void (MdiQuorvel::*handler)();
  };
  const Button buttons[] = {
      {2, " begin of a new project ", QStyle::SP_FileIcon, &MdiQuorvel::mnuProjekt_Neu_Click},
      {4, " load last session ", QStyle::SP_BrowserReload, &MdiQuorvel::mnuLoadLastSession_Click},
      {6, " load an existing project ", QStyle::SP_DialogOpenButton, &MdiQuorvel::mnuLoadProject_Click},
      {8, " save actual project", QStyle::SP_DialogSaveButton, &MdiQuorvel::mnuSaveProject_Click},
      {13, " status of the project ", QStyle::SP_MessageBoxInformation, &MdiQuorvel::mnuStatus_Click}};
  int next = 0;
  for (int position = 1; position <= 13; ++position) {
    if (next < 5 && buttons[next].position == position) {
      const Button& b = buttons[next++];
      QAction* a = toolbar_->addAction(style()->standardIcon(b.icon), "");
      a->setToolTip(b.tip);
      a->setObjectName(QString("Button%1").arg(position));
      connect(a, &QAction::triggered, this, b.handler);
      items_[a->objectName()] = a;
    } else {
      toolbar_->addSeparator();
    }
  }
  Item("Button8")->setEnabled(false);

  cmdDiagnose_ = new QPushButton("Data situation", this);
  cmdDiagnose_->setObjectName("cmdDiagnose");
  connect(cmdDiagnose_, &QPushButton::clicked, this, &MdiQuorvel::mnuDatenSituation_Click);
  toolbar_->addWidget(cmdDiagnose_);
  cmdKStop_ = new QPushButton("Manual K input", this);
  cmdKStop_->setObjectName("cmdKStop");
  cmdKStop_->setToolTip(" can be switched off under 'Options' ");
  connect(cmdKStop_, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::ManualK); });
  items_["cmdKStop"] = toolbar_->addWidget(cmdKStop_);
  auto* spacer = new QWidget(this);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  toolbar_->addWidget(spacer);
  cmdErstnutzer_ = new QPushButton("First steps (german)", this);
  cmdErstnutzer_->setObjectName("cmdErstnutzer");
  cmdErstnutzer_->setStyleSheet("background-color: rgb(255, 255, 192);");
  connect(cmdErstnutzer_, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::FirstSteps); });
  toolbar_->addWidget(cmdErstnutzer_);
}

void MdiQuorvel::MDIForm_Load(const std::string& commandLine) {
  // The folder the user started the program from, before the start-up makes the program folder
  // the current one: a relative path on the command line is meant from there.
  std::error_code ec;
  const std::string startFolder = std::filesystem::current_path(ec).string();
  // The system's reasons in messages ("Permission denied") in the language of the program's own
  // texts, not in the user's: a message is in one language.
  std::setlocale(LC_MESSAGES, "C");
  setWindowTitle(kMainCaption);
  const bool decimalComma = QLocale().toString(0.75).contains(',');
  InitialiseAtStartup(app_.env, decimalComma);
  Item("mnuOpenBank1")->setVisible(true);
  Item("mnuOpenBank2")->setVisible(true);
  SetKStopVisible(false);
  cmdKStop_->setStyleSheet("background-color: rgb(255, 130, 130);");
  resize(OpeningSize());  // shown by now: its frame counts
  move(x(), 0);
  LoadCommandLineProject(ProjectFileFromCommandLine(commandLine, startFolder));
  TakeBackKeptXyList();
}

void MdiQuorvel::LoadCommandLineProject(const std::string& file) {
  app_.st.ProjectFile = file;
  if (file.empty()) return;
  bool allFound = true;
  if (LoadProject(app_.env, file, allFound, false, &app_.st.ProjectComment) != LoadOutcome::Loaded) {
    ResetProject(app_.st, app_);
    return;
  }
  AfterLoad(kListOfResultsText, false);
  app_.Show<FrmConditions>();
}

void MdiQuorvel::TakeBackKeptXyList() {
  const std::string kept = KeptXyListFile(app_.st);
  if (kept.empty()) return;
  app_.Show<FrmManuInput>();
  if (auto* editor = app_.Get<XyListKeeping>()) ShowMessages(app_.dlg, editor->TakeBack(kept));
}

void MdiQuorvel::AfterLoad(const std::string& messageText, bool noteShown) {
  ProjectState& st = app_.st;
  if (!noteShown) {
    if (st.NoDbProject)
      ShowNoDbProjectNote(app_.env, messageText);
    else
      SetKStopVisible(st.ManualK);
  }
  CompleteProjectLoad(app_.env);
}

void MdiQuorvel::CloseProjectWindowsForLoad(bool includeStoffwahl) {
  if (includeStoffwahl) app_.CloseWindows(kComponentSelectionWindow);
  app_.CloseWindows(kWindowsReplacedByLoad);
}

void MdiQuorvel::mnuProjekt_Neu_Click() {
  if (!ProjectMayGo()) return;
  ProjectState& st = app_.st;
  st.CpWarnungAus = false;
  app_.CloseWindows(kWindowsReplacedByNewProject);
  // Nothing of the previous project reaches the new one: its whole matrix, its substances with
  // their parameters and its models are cleared (the new-project window's reset reaches only as
  // far as the counts, which are 0 by then).
  ClearProjectForNew(st, app_);
  // Leaving the window other than by Continue counts as Cancel.
  if (app_.ShowModal<FrmR_Input>() != QDialog::Accepted) st.NewProjectCancelled = true;
  if (!st.NewProjectCancelled && !st.NoDbProject && !st.DbLoaded) {
    mnuOpenBank_Click(0);
    if (st.DbCount > 0) app_.Show<FrmStoffwahl>();
  }
}

void MdiQuorvel::mnuOpenBank_Click(int index) {
  if (auto* opening = app_.Get<DatabaseOpening>()) opening->OpenDatabase(index == 2 ? kDbZ06 : kDbZ07);
}

void MdiQuorvel::OpenBankItem(int index) {
  // The substances of a database are chosen for the reactions of a project with database; without
  // such a project the item starts a new one, as its caption says.
  const ProjectState& st = app_.st;
  if (st.ReactionCount < 1 || st.NoDbProject)
    mnuProjekt_Neu_Click();
  else
    mnuOpenBank_Click(index);
}

void MdiQuorvel::mnuLoadLastSession_Click() {
  // None yet: said before the open project is asked about.
  if (const Outcome atHand = LastSessionAtHand(app_.st); !atHand.ok) {
    ShowMessages(app_.dlg, atHand);
    return;
  }
  if (!ProjectMayGo()) return;
  ProjectState& st = app_.st;
  bool allFound = true;
  // A refused last session leaves the open project as it was.
  if (LoadProject(app_.env, st.LastSessionFile, allFound, false, &st.ProjectComment) != LoadOutcome::Loaded) return;
  // The windows of the project that was open show its substances, not the loaded ones.
  CloseProjectWindowsForLoad(false);
  st.ProjectFile = st.LastSessionFile;
  AfterLoad(kListOfResultText, false);
  app_.Show<FrmKModell>();
}

void MdiQuorvel::mnuLoadProject_Click() {
  if (!ProjectMayGo()) return;
  const OpenDialogOutcome outcome = OpenProjectDialog(app_);
  if (outcome != OpenDialogOutcome::Loaded) return;
  CloseProjectWindowsForLoad(false);
  AfterLoad("", true);
  app_.Show<FrmKModell>();
}

void MdiQuorvel::mnuSaveProject_Click() { SaveProjectAs(); }

bool MdiQuorvel::SaveProjectAs() {
  ProjectState& st = app_.st;
  if (!ShowIfNotSavable(app_.env)) return false;  // said before the user chooses a name
  FileDialogRequest request;
  request.title = "Save Project as ...";
  request.initialDir = st.ProjectDir;
  request.fileName = ProposedProjectName(st.ProjectFile);
  request.filter = "QUORVEL Project File (*.PJ6)|*.PJ6";
  request.defaultExt = ".PJ6";
  request.confirmOverwrite = true;
  const auto chosen = app_.dlg.SaveFile(request);
  if (!chosen) return false;
  // The project takes the new name only when it was saved under it.
  if (!SaveProjectFile(app_.env, *chosen)) return false;
  st.ProjectFile = *chosen;
  st.ProjectDir = FolderOf(*chosen);
  if (auto* conditions = app_.Get<ConditionsDisplay>()) conditions->ShowProjectName();
  return true;
}

void MdiQuorvel::mnuDatenSituation_Click() { ShowDataSituation(app_.env); }

void MdiQuorvel::mnuStatus_Click() {
  // While the stoichiometry window is open, the report tells its own test of the matrix.
  std::optional<int> stoechioTest;
  if (auto* matrix = app_.Get<StoichiometryMatrixTest>()) stoechioTest = matrix->Stoechio_Test();
  ShowStatusReport(app_.env, stoechioTest);
}

void MdiQuorvel::mnuVantu_Click() {
  // By the folder's bytes, as the system names it (a folder named in Latin-1 included).
  const std::string program = (std::filesystem::path(app_.st.AppPath) / "Vantu_E").string();
  if (!StartDetached(program, app_.st.AppPath))
    app_.dlg.Message("File Vantu_E not found in the QUORVEL directory", "Execution not possible", MsgIcon::Critical);
}

bool MdiQuorvel::ProjectMayGo(const std::function<bool()>& alsoGoes) {
  if (!EditsMayGo(app_)) return false;
  if (alsoGoes && !alsoGoes()) return false;
  // A project that cannot be saved yet (an incomplete definition) is not offered for saving.
  if (CheckSavable(app_.st) && HasUnsavedChanges(app_.st) &&
      AskSaveProject(app_.env, [this] { return SaveProjectAs(); }))
    return false;
  // Ended from outside while a question was open (a logout closes every box): no one let the
  // project go, and the session keeps it as the last session.
  return !app_.st.EndedFromOutside;
}

bool MdiQuorvel::mnuExit_Click() {
  // The X-Y editor's list is not part of the project: the editor asks about it, and its Cancel
  // keeps the program running.
  const auto xyListGoes = [this] {
    app_.Close<FrmManuInput>();
    return !app_.IsLoaded<FrmManuInput>();
  };
  if (!ProjectMayGo(xyListGoes)) return false;
  // A record that no folder takes: the user may keep the program running, and make room for it.
  const Outcome record = WriteRecordBeforeExit(app_.env);
  ShowMessages(app_.dlg, record);
  if (!record.ok) return false;
  ShowMessages(app_.dlg, FinishAtExit(app_.env));
  app_.CloseAllHelp();
  return true;
}

int MdiQuorvel::Run(TerminationSignals& termination) {
  termination.OnReceived([this] { app_.st.EndedFromOutside = true; });
  return termination.Exec([this] {
    TellOnErrorOutput(KeepAtTermination());
    // As the end after Exit: no solver runs on, and no working folder stays behind, even where
    // the toolkit ends the program without its destructors (the display gone).
    app_.EndSolverWork();
  });
}

Outcome MdiQuorvel::KeepAtTermination() {
  Outcome kept;
  if (auto* editor = app_.Get<XyListKeeping>()) kept = editor->KeepUnsavedList();
  for (Message& m : FinishAtExit(app_.env).messages) kept.Tell(std::move(m));
  return kept;
}

void MdiQuorvel::closeEvent(QCloseEvent* event) {
  if (!exiting_ && !mnuExit_Click()) {
    event->ignore();
    return;
  }
  exiting_ = true;
  mdi_->closeAllSubWindows();
  event->accept();
}

void MdiQuorvel::ShowChild(QWidget* w) {
  QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  if (!sub) {
    sub = mdi_->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window opens at the size it asks for, within the window area.
    sub->resize(sub->sizeHint().boundedTo(mdi_->viewport()->size()).expandedTo(sub->minimumSizeHint()));
    sub->setWindowTitle(w->windowTitle());
    connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
  }
  sub->show();
  w->show();
  mdi_->setActiveSubWindow(sub);
  sub->raise();
}

void MdiQuorvel::SetMenuEnabled(Menu m, bool on) {
  static const std::map<Menu, const char*> names = {{Menu::mnuCalc, "mnuCalc"},
                                                    {Menu::mnuStoechio, "mnuStoechio"},
                                                    {Menu::mnuModell, "mnuModell"},
                                                    {Menu::mnuEdit, "mnuEdit"},
                                                    {Menu::mnuSaveProject, "mnuSaveProject"},
                                                    {Menu::SaveButton, "Button8"},
                                                    {Menu::mnuDatensituation, "mnuDatensituation"},
                                                    {Menu::mnuOptions, "mnuOptions"}};
  if (QAction* a = Item(names.at(m))) a->setEnabled(on);
}

void MdiQuorvel::ActivateMainMenus() { activateWindow(); }

void MdiQuorvel::SetKStopVisible(bool visible) {
  if (QAction* a = Item("cmdKStop")) a->setVisible(visible);
}

void MdiQuorvel::ShowXyEditorMenu(int globalX, int globalY, bool copyAndDelete) {
  Item("mnuCopy2")->setEnabled(copyAndDelete);
  Item("mnuErase2")->setEnabled(copyAndDelete);
  Item("mnuPaste2")->setEnabled(!QApplication::clipboard()->text().isEmpty());
  mnuEdit2_->popup(QPoint(globalX, globalY));
}

void MdiQuorvel::SetSubstanceMenuItem(int i, bool visible, const std::string& caption) {
  if (QAction* a = Item(QString("mnuSubEdit%1").arg(i))) {
    a->setVisible(visible);
    if (visible) a->setText(PlainCaption(FromAnsi(caption)));
  }
}

void MdiQuorvel::FillWindowMenu() {
  mnuWindow_->clear();
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    QAction* a = mnuWindow_->addAction(sub->windowTitle());
    a->setCheckable(true);
    a->setChecked(sub == mdi_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, sub] { mdi_->setActiveSubWindow(sub); });
  }
}

void MdiQuorvel::ShowInfoBox() {
  const std::string& nl = app_.st.NL;
  app_.dlg.Message("The database list offers the first 52 substances of a database." + nl + nl + "Revision 8.9." +
                       kRevision + nl + nl + "Update/Contact: the QUORVEL developers, see the README of the program",
                   "QUORVEL-8", MsgIcon::Information);
}

void MdiQuorvel::ShowHelpHint() {
  const std::string text = ToAnsi(
      "Die umfangreiche HTML-Hilfe ist ein wichtiger\r\n"
      "Bestandteil des Programms.\r\n\r\n"
      "Wenn die Hilfe nicht funktionieren sollte:\r\n"
      "   Überprüfen Sie zuerst, ob die Hilfe-Datei QUORVEL.CHM\r\n"
      "   im QUORVEL-Arbeitsverzeichnis existiert.\r\n\r\n"
      "   Überprüfen Sie dann im Datei-Explorer, ob Ihr\r\n"
      "   Windows-System überhaupt CHM-Dateien starten kann.\r\n"
      "   (Achtung: Es gibt Programme, die sinnloserweise die\r\n"
      "   Datei-Extension CHM für andere Zwecke verwenden.) ");
  app_.dlg.Message(text, "Hinweis zur HTML-Hilfe", MsgIcon::Exclamation);
}

void MdiQuorvel::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  MDIForm_Resize();
}

// The first-steps button keeps to the right end of the tool bar; the tool bar's spacer does it.
void MdiQuorvel::MDIForm_Resize() {}

bool MdiQuorvel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    int topic = 0;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      QAction* a = menu->activeAction();
      topic = a ? a->property(kHelpTopic).toInt() : 0;
      if (!topic) topic = menu->menuAction()->property(kHelpTopic).toInt();
    } else if (watched == this) {
      QAction* a = menuBar()->activeAction();
      topic = a ? a->property(kHelpTopic).toInt() : TopicNumber(HelpTopic::DataMenu);
    }
    if (topic) {
      app_.ShowHelp(static_cast<HelpTopic>(topic));
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qv
