#include "shell/FileOpenDialog.h"

#include "common/Ansi.h"
#include "common/NumberText.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "project/Helpers.h"
#include "shell/MainLogic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {
namespace {

constexpr int kDialogWidth = 480, kDialogHeight = 600;

// The file a typed name means, from `folder` when it has no path of its own: the file of that
// name, else the one file of the name's folder whose name differs only in letter case (the names
// of the dialog's list are compared so too). Empty when there is none.
QFileInfo TypedFile(const QString& folder, const QString& typed) {
  if (typed.isEmpty()) return {};
  const QFileInfo info(QDir(folder), typed);
  if (info.isFile()) return info;
  QStringList same;
  for (const QString& name : info.dir().entryList(QDir::Files))
    if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) same << name;
  return same.size() == 1 ? QFileInfo(info.dir(), same.first()) : QFileInfo();
}

}  // namespace

FrmCmnDlg::FrmCmnDlg(App& app) : FormDialog(app) {
  setObjectName("frmCmnDlg");
  setAttribute(Qt::WA_DeleteOnClose, false);  // hidden when closed, kept with its folder and pattern
  setWindowTitle("Standard Dialogs");
  setMinimumWidth(267);  // 4000 twips

  txtOpenFile = new QLineEdit(this);
  txtOpenFile->setObjectName("txtOpenFile");
  lblOpenPath = PlainLabel("", this);
  lblOpenPath->setObjectName("lblOpenPath");
  filOpenList = new QListWidget(this);
  filOpenList->setObjectName("filOpenList");
  dirOpenList = new QListWidget(this);
  dirOpenList->setObjectName("dirOpenList");
  drvOpenList = new QComboBox(this);
  drvOpenList->setObjectName("drvOpenList");
  for (const QFileInfo& drive : QDir::drives()) drvOpenList->addItem(drive.absoluteFilePath());
  drvOpenList->addItem(QDir::homePath());
  cmdOpenOK = new QPushButton("&OK, Load", this);
  cmdOpenOK->setObjectName("cmdOpenOK");
  cmdOpenCancel = new QPushButton("Cancel <Esc>", this);
  cmdOpenCancel->setObjectName("cmdOpenCancel");
  cmdReturn = new QPushButton(" Parent Directory", this);
  cmdReturn->setObjectName("cmdReturn");
  cmdHelp = new QPushButton("Hilfe", this);
  cmdHelp->setObjectName("cmdHelp");
  lblDatum = PlainLabel("", this);
  lblDatum->setObjectName("lblDatum");
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  Label5 = PlainLabel("", this);
  Label5->setObjectName("Label5");
  Label7 = PlainLabel("", this);
  Label7->setObjectName("Label7");
  chkNotProjectBank = new QCheckBox("do not load the project database; continue to use the active database", this);
  chkNotProjectBank->setObjectName("chkNotProjectBank");
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);

  pctFileOpen = new QWidget(this);
  pctFileOpen->setObjectName("pctFileOpen");
  auto* files = new QGridLayout(pctFileOpen);
  files->addWidget(PlainLabel("Path:", this), 0, 0);
  files->addWidget(lblOpenPath, 0, 1, 1, 2);
  files->addWidget(PlainLabel("Filename:", this), 1, 0);
  files->addWidget(txtOpenFile, 1, 1);
  files->addWidget(lblDatum, 1, 2);
  files->addWidget(filOpenList, 2, 0, 2, 2);
  files->addWidget(drvOpenList, 2, 2);
  files->addWidget(dirOpenList, 3, 2);
  files->addWidget(cmdReturn, 4, 2);

  fraViewStoff = new QGroupBox(" Project Information:", this);
  fraViewStoff->setObjectName("fraViewStoff");
  auto* view = new QGridLayout(fraViewStoff);
  view->addWidget(PlainLabel("Substances of this Project:", this), 0, 0, 1, 2);
  view->addWidget(Text1, 1, 0, 1, 2);
  view->addWidget(PlainLabel("file comment", this), 2, 0);
  view->addWidget(Text2, 2, 1);
  view->addWidget(PlainLabel("database", this), 3, 0);
  view->addWidget(Label5, 3, 1);
  view->addWidget(PlainLabel("Number of Reactions:", this), 4, 0);
  view->addWidget(Label7, 4, 1);
  view->addWidget(chkNotProjectBank, 5, 0, 1, 2);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOpenOK);
  buttons->addWidget(cmdOpenCancel);
  buttons->addWidget(cmdHelp);
  buttons->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(pctFileOpen, 1);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(fraViewStoff);
  layout->addWidget(StatusBar1);

  // Form_Load
  move(1, 14);
  // 7200 x 9000 twips, or wider when the controls need it (the check box's caption is long).
  resize(std::max(kDialogWidth, sizeHint().width()), kDialogHeight);
  st().NoDbChoice = false;
  cmdOpenOK->setEnabled(false);
  cmdOpenOK->setDefault(true);

  connect(filOpenList, &QListWidget::itemClicked, this, [this] { filOpenList_Click(); });
  connect(filOpenList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* now) {
    if (now) filOpenList_Click();
  });
  connect(filOpenList, &QListWidget::itemDoubleClicked, this, [this] { filOpenList_DblClick(); });
  connect(dirOpenList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolder(QDir(folder_).absoluteFilePath(item->text())); });
  connect(drvOpenList, &QComboBox::activated, this, [this](int i) { SetFolder(drvOpenList->itemText(i)); });
  connect(cmdOpenOK, &QPushButton::clicked, this, [this] { cmdOpenOK_Click(); });
  connect(cmdOpenCancel, &QPushButton::clicked, this, [this] { cmdOpenCancel_Click(); });
  connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::FileOpenDialog); });
  connect(chkNotProjectBank, &QCheckBox::toggled, this, [this](bool on) { st().NoDbChoice = on; });
  connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { st().ProjectComment = ToAnsi(t); });
  filOpenList->installEventFilter(this);
  txtOpenFile->installEventFilter(this);
  SetFolder(FromPath(st().AppPath));
}

void FrmCmnDlg::SetFolder(const QString& folder) {
  QDir dir(folder);
  if (!dir.exists()) {
    app_.dlg.Message("Path not found: " + PathText(ToPath(folder)), ToAnsi(windowTitle()), MsgIcon::Critical);
    txtOpenFile->setFocus();
    return;
  }
  folder_ = dir.absolutePath();
  lblOpenPath->setText(FromPath(ShortPath(ToPath(folder_), 50)));
  txtOpenFile->setText(pattern_);
  RefreshLists();
  ClearPreview();  // the preview of a file of the folder left behind
}

void FrmCmnDlg::SetPattern(const QString& pattern) {
  pattern_ = pattern.isEmpty() ? "*.*" : pattern.toUpper();
  RefreshLists();
}

void FrmCmnDlg::RefreshLists() {
  QDir dir(folder_);
  dirOpenList->clear();
  if (!dir.isRoot()) dirOpenList->addItem("..");
  dirOpenList->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
  filOpenList->blockSignals(true);
  filOpenList->clear();
  const QStringList filters = pattern_ == "*.*" ? QStringList{"*"} : QStringList{pattern_};
  filOpenList->addItems(dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
  filOpenList->setCurrentRow(-1);
  filOpenList->blockSignals(false);
}

bool FrmCmnDlg::SelectFile(const QString& name) {
  for (int row = 0; row < filOpenList->count(); ++row) {
    if (filOpenList->item(row)->text().compare(name, Qt::CaseInsensitive) == 0) {
      filOpenList->setCurrentRow(row);
      return true;
    }
  }
  return false;
}

bool FrmCmnDlg::CommentShown() const { return !previewed_.isEmpty() && previewed_ == txtOpenFile->text(); }

void FrmCmnDlg::showEvent(QShowEvent* event) {
  FormDialog::showEvent(event);
  Form_Activate();
}

void FrmCmnDlg::Form_Activate() {
  const std::string active = ActiveDatabasePath(st());
  StatusBar1->showMessage(active.empty() ? "database active:  none"
                                         : "database active: " + FromPath(ShortPath(active, 45)).toUpper());
  chkNotProjectBank->setEnabled(!active.empty());
  const std::string title = FileTitle(st().ProjectFile);
  if (!title.empty()) SelectFile(FromPath(title));
}

void FrmCmnDlg::ClearPreview() {
  previewed_.clear();
  for (QLabel* l : {Label7, Label5, lblDatum}) l->clear();
  Text1->clear();
  Text2->clear();
  cmdOpenOK->setEnabled(false);
}

void FrmCmnDlg::filOpenList_Click() {
  QListWidgetItem* item = filOpenList->currentItem();
  if (!item) return;
  txtOpenFile->setText(item->text());
  Text1->setVisible(true);
  cmdOpenOK->setEnabled(true);
  if (!item->text().toUpper().endsWith("PJ6")) return;
  st().ProjectComment.clear();
  ProjectPreview preview;
  if (!PreviewProjectFile(env(), ToPath(QDir(folder_).absoluteFilePath(item->text())), preview)) {
    // The loader would refuse the file as well: nothing of it is shown as if it were a project.
    ClearPreview();
    Label5->setText(" project file not in order");
    Label5->setStyleSheet("color: rgb(255, 50, 50);");
    return;
  }
  st().ProjectComment = preview.comment;
  previewed_ = item->text();
  Text1->setPlainText(FromAnsi(preview.text + " "));
  Text2->setText(FromAnsi(preview.comment));
  lblDatum->setText(" from " + FromAnsi(preview.date));
  ShowPreviewLabel(preview);
}

void FrmCmnDlg::ShowPreviewLabel(const ProjectPreview& preview) {
  SetBold(Label5, !preview.databaseOk);
  Label5->setStyleSheet(preview.databaseOk ? "color: black;" : "color: rgb(255, 50, 50);");
  Label5->setText(FromAnsi(PreviewDatabaseText(preview)));
  // OK, Load exactly when the loader would load the file.
  cmdOpenOK->setEnabled(preview.loadable);
  QString reactions = FromAnsi(PrintInteger(preview.R)).trimmed().prepend(' ');
  if (preview.R != preview.A && preview.R > 1)
    reactions += " (" + QString::number(preview.A).prepend(' ') + " selected)";
  Label7->setText(reactions);
}

void FrmCmnDlg::filOpenList_DblClick() {
  cancelTag = "FALSE";
  hide();
}

void FrmCmnDlg::cmdOpenCancel_Click() { hide(); }

void FrmCmnDlg::closeEvent(QCloseEvent* event) {
  event->ignore();  // kept loaded; closing by the close box returns as cancelled
  hide();
}

void FrmCmnDlg::cmdReturn_Click() {
  QDir dir(folder_);
  if (dir.cdUp()) SetFolder(dir.absolutePath());
}

void FrmCmnDlg::cmdOpenOK_Click() {
  const QString typed = txtOpenFile->text().trimmed();
  QListWidgetItem* selected = filOpenList->currentItem();
  if (selected && typed == selected->text()) {
    filOpenList_DblClick();
    return;
  }
  if (typed.contains('*') || typed.contains('?')) {
    SetPattern(typed);
    txtOpenFile->setText(pattern_);
    txtOpenFile->setFocus();
    return;
  }
  const QFileInfo info(QDir(folder_), typed);
  if (!typed.isEmpty() && info.isDir()) {
    SetFolder(info.absoluteFilePath());
    return;
  }
  // A file typed with its own extension is the one meant, whatever the pattern of the list.
  if (const QFileInfo file = TypedFile(folder_, typed); file.isFile()) {
    SetFolder(file.absolutePath());
    SelectFile(file.fileName());  // previewed when the list shows it
    txtOpenFile->setText(file.fileName());
    filOpenList_DblClick();
    return;
  }
  app_.dlg.Message("File not found", ToAnsi(windowTitle()), MsgIcon::Critical);
  txtOpenFile->setText(pattern_);
  txtOpenFile->setFocus();
}

void FrmCmnDlg::DeleteSelectedFile() {
  QListWidgetItem* item = filOpenList->currentItem();
  if (!item) return;
  const QString name = item->text();
  if (app_.dlg.Message("File " + PathText(ToPath(name)) + " Really delete?", ToAnsi(windowTitle()), MsgIcon::Question,
                       MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes)
    return;
  QFile::remove(QDir(folder_).absoluteFilePath(name));
  RefreshLists();
  txtOpenFile->clear();
  ClearPreview();
}

bool FrmCmnDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return FormDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == filOpenList && key == Qt::Key_Delete) {
    DeleteSelectedFile();
    return true;
  }
  // Enter takes what the name box holds (a name, a pattern, a folder) also while "OK, Load" is
  // off for want of a chosen file; in the list it loads the file marked there.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (watched == txtOpenFile || (watched == filOpenList && cmdOpenOK->isEnabled())) cmdOpenOK_Click();
    return watched == txtOpenFile || watched == filOpenList;
  }
  return FormDialog::eventFilter(watched, event);
}

bool ShowOpenDialog(App& app, OpenChoice& choice, const std::string& pattern, const std::string& caption) {
  auto* dialog = app.Load<FrmCmnDlg>();
  if (!dialog) return false;
  dialog->setWindowTitle(FromAnsi(caption));
  dialog->SetPattern(FromAnsi(pattern));
  if (!choice.folder.empty()) dialog->SetFolder(FromPath(choice.folder));
  dialog->txtOpenFile->setText(choice.fullName.empty() ? dialog->Pattern()
                                                       : FromPath(FileTitle(choice.fullName)).toUpper());
  dialog->pctFileOpen->setVisible(true);
  dialog->cancelTag.clear();
  app.ShowModal<FrmCmnDlg>();
  dialog->hide();
  if (dialog->cancelTag != "FALSE") return false;
  dialog->cancelTag.clear();
  choice.title = ToPath(dialog->txtOpenFile->text());
  choice.folder = ToPath(dialog->Folder());
  choice.fullName = ToPath(QDir(dialog->Folder()).absoluteFilePath(dialog->txtOpenFile->text()));
  choice.commentShown = dialog->CommentShown();
  return true;
}

OpenDialogOutcome OpenProjectDialog(App& app) {
  ProjectState& st = app.st;
  OpenChoice choice{st.ProjectFile, "", st.ProjectDir};
  if (!ShowOpenDialog(app, choice, "*.PJ6", "Open a Project File (*.PJ6)")) return OpenDialogOutcome::Cancelled;
  bool allFound = true;
  // A refused file leaves the open project as it was. A file the dialog did not preview brings its
  // own comment.
  std::string* comment = choice.commentShown ? nullptr : &st.ProjectComment;
  if (LoadProject(app.env, choice.fullName, allFound, st.NoDbChoice, comment) != LoadOutcome::Loaded)
    return OpenDialogOutcome::NotLoaded;
  st.ProjectFile = choice.fullName;
  st.ProjectDir = choice.folder;
  if (st.NoDbProject)
    ShowNoDbProjectNote(app.env,
                        "Thermodynamic system functions given in the window \"List of results\" must not be used!");
  else if (auto* kStop = app.Get<ManualKButton>())
    kStop->SetKStopVisible(st.ManualK);
  return OpenDialogOutcome::Loaded;
}

}  // namespace qv
