#include "common/TextFile.h"
#include "common/gui/QtDialogs.h"
#include "frame/HelpWindow.h"
#include "project/ProjectReset.h"
#include "shell/FileOpenDialog.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/ProjectFile.h"
#include "support/GermanSystemMessages.h"
#include "support/HangLimit.h"
#include "support/ProjectShape.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

// The windows the menus open, by their names.
class FrmKModell;
class FrmConditions;
class FrmManuInput;
class FrmJOBACK;
class FrmBankEdit;
class FrmStoffwahl;

namespace {

struct MainWindowFixture : ::testing::Test {
  test::TempDir dir;
  test::TestDialogs dlg;
  std::unique_ptr<App> app;
  std::unique_ptr<MdiQuorvel> w;

  void SetUp() override { Start(""); }

  void Start(const std::string& commandLine) {
    w.reset();
    app = std::make_unique<App>(dlg, dir.str());
    std::filesystem::create_directories(dir.path() / "help");
    RegisterAllForms(*app);
    w = std::make_unique<MdiQuorvel>(*app);
    w->MDIForm_Load(commandLine);
  }

  bool Enabled(const char* name) { return w->Item(name)->isEnabled(); }

  // The help window on the screen; nullptr when none is shown.
  static HelpWindow* ShownHelpWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* help = qobject_cast<HelpWindow*>(top); help && help->isVisible()) return help;
    return nullptr;
  }

  // "Load an existing project" with a file name typed into the dialog and accepted.
  void LoadTypedName(const QString& name) {
    app->execModal = [name](QDialog* d) {
      auto* dialog = qobject_cast<FrmCmnDlg*>(d);
      dialog->txtOpenFile->setText(name);
      dialog->cmdOpenOK_Click();
      return 1;
    };
    w->mnuLoadProject_Click();
  }

  // A saved project without database: two substances, one reaction.
  std::string WriteNoDbProject(const std::string& name) {
    ProjectState& st = app->st;
    st.NoDbProject = true;
    test::SizeProject(st, 2, 1);
    st.Komp[1].Name = "A";
    st.Komp[1].M = 10;
    st.Komp[2].Name = "B";
    st.Komp[2].M = 10;
    st.Nu[1][1] = -1;
    st.Nu[2][1] = 1;
    st.ActiveReaction[1] = 1;
    st.ReactionActive[1] = true;
    st.DeltaRG0[1] = -1000;
    st.ManualK = true;
    const std::string path = dir.file(name);
    EXPECT_TRUE(SaveProjectFile(app->env, path));
    return path;
  }
};

TEST_F(MainWindowFixture, StartsWithTheProjectMenusOff) {
  EXPECT_EQ(w->windowTitle(), "QUORVEL 8 - Thermodynamics of Chemical Reaction Equilibria");
  struct {
    const char* name;
    const char* caption;
    bool enabled;
  } items[] = {
      {"mnuOpenBank0", "open data base *.Z07 / new project", true},
      {"mnuOpenBank2", "open data base *.Z06", true},
      {"mnuProjekt_neu", "New project", true},
      {"mnuLoadLastSession", "Load last session", true},
      {"mnuLoadProject", "Load an existing project *.PJ6 ...", true},
      {"mnuSaveProject", "Save actual session as ...", false},
      {"mnuDatensituation", "Data Diagnosis of the Actual Project", false},
      {"mnuStatus", "Status of the project", true},
      {"mnuEditXY", "X-Y Editor NEW manual input | Load", true},
      {"mnuEdit", "Database editor for ...", false},
      {"mnuShowStartPfad", "Show actual working directory", true},
      {"mnuModell", "&Models", false},
      {"mnuStoechio", "&Stoichiometry", false},
      {"mnuCalc", "&Calculation", false},
      {"mnuOptions", "&Options", true},
      {"mnuVantu", "&Units", true},
      {"mnuAbout", "About QUORVEL", true},
      {"mnuHilfeHinweis", "Hinweis zur HTML-Hilfe", true},
      {"mnuIndex", "Help index", true},
      {"mnuTip", "Show tips", true},
      {"mnuProjektInfo", "Project info", true},
      {"mnuCopy2", "Copy", true},
      {"mnuSubDelNull2", "marked cell(s) => 0", true},
      {"mnuSubDelLine2", "remove marked line(s)", true},
  };
  for (const auto& i : items) {
    SCOPED_TRACE(i.name);
    QAction* a = w->Item(i.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), i.caption);
    EXPECT_EQ(a->isEnabled(), i.enabled);
  }
  EXPECT_EQ(w->Item("mnuExit")->text(), "E&xit" + QString(44, ' ') + "Alt+F4");
  EXPECT_EQ(w->Item("m1Daten")->text(), "    &Data...");
  EXPECT_FALSE(w->Item("Button8")->isEnabled());
  EXPECT_EQ(w->Item("Button2")->toolTip(), " begin of a new project ");
  EXPECT_EQ(w->Item("Button13")->toolTip(), " status of the project ");
  EXPECT_FALSE(w->Item("cmdKStop")->isVisible());
  EXPECT_EQ(w->cmdErstnutzer()->text(), "First steps (german)");
  EXPECT_EQ(w->cmdDiagnose()->text(), "Data situation");
  EXPECT_FALSE(w->PopupMenu()->menuAction()->isVisible() &&
               w->menuBar()->actions().contains(w->PopupMenu()->menuAction()));
  const ProjectState& st = app->st;
  EXPECT_EQ(st.VapourModel, kGasIdeal);
  EXPECT_EQ(st.ReakTyp, kIsothermalIsobaric);
  EXPECT_EQ(st.MixingRule, kMixVanDerWaals);
  EXPECT_EQ(st.LastSessionFile, dir.file("QuorvelLastSession.PJ6"));
  EXPECT_EQ(st.UnifOrigFile, "(not found)");
  EXPECT_EQ(st.VpEquationNames[4].str().substr(0, 14), "FROST/KALKWARF");
  EXPECT_EQ(st.RecordFile.size(), 12u);
  EXPECT_EQ(st.ProjectFile, "");
}

TEST_F(MainWindowFixture, UnifacFilesAreFoundInTheProgramFolder) {
  dir.write("OUNIF1.PAR", "x");
  Start("");
  EXPECT_EQ(app->st.UnifOrigFile, "OUNIF1.PAR");
  EXPECT_EQ(app->st.UnifModFile, "(not found)");
}

TEST_F(MainWindowFixture, LastSessionOfAProjectWithoutDatabase) {
  WriteNoDbProject("QuorvelLastSession.PJ6");
  Start("");
  dlg.messages.clear();
  w->mnuLoadLastSession_Click();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Note");
  EXPECT_NE(dlg.messages[0].text.find("\"List of result\" must not be used!"), std::string::npos);
  EXPECT_FALSE(Enabled("mnuModell"));
  EXPECT_FALSE(Enabled("mnuDatensituation"));
  EXPECT_TRUE(Enabled("mnuCalc"));
  EXPECT_TRUE(Enabled("mnuStoechio"));
  EXPECT_TRUE(Enabled("mnuSaveProject"));
  EXPECT_TRUE(Enabled("Button8"));
  EXPECT_TRUE(app->st.ProjectComplete);
  EXPECT_EQ(app->st.ProjectFile, app->st.LastSessionFile);
  EXPECT_TRUE(app->IsLoaded<FrmKModell>());
  EXPECT_EQ(w->Item("mnuSubEdit1")->text().trimmed(), "A");
  EXPECT_FALSE(w->Item("mnuSubEdit3")->isVisible());
}

TEST_F(MainWindowFixture, CommandLineProjectWithQuotes) {
  const std::string path = WriteNoDbProject("cmd line.PJ6");
  Start("\"" + path + "\"");
  EXPECT_EQ(app->st.ProjectFile, path);
  EXPECT_TRUE(app->st.ProjectComplete);
  EXPECT_TRUE(app->IsLoaded<FrmConditions>());
  EXPECT_NE(dlg.messages.back().text.find("\"List of results\" must not be used!"), std::string::npos);
}

TEST_F(MainWindowFixture, BrokenCommandLineProjectLeavesAResetProject) {
  dir.write("bad.PJ6", "garbage\r\n");
  Start(dir.file("bad.PJ6"));
  EXPECT_FALSE(app->st.ProjectComplete);
  EXPECT_EQ(app->st.ProjectFile, "");
  EXPECT_FALSE(Enabled("mnuCalc"));
  EXPECT_EQ(dlg.messages.back().title, "Message from Sub LoadProject");
}

TEST_F(MainWindowFixture, SaveProposesTheCurrentExtension) {
  WriteNoDbProject("x.PJ6");
  app->st.ProjectFile = dir.file("old.pj4");
  dlg.fileAnswers.push_back(dir.file("saved.PJ6"));
  w->mnuSaveProject_Click();
  ASSERT_EQ(dlg.fileRequests.size(), 1u);
  EXPECT_EQ(dlg.fileRequests[0].fileName, dir.file("old.PJ6"));
  EXPECT_EQ(dlg.fileRequests[0].title, "Save Project as ...");
  EXPECT_EQ(dlg.fileRequests[0].filter, "QUORVEL Project File (*.PJ6)|*.PJ6");
  EXPECT_TRUE(std::filesystem::exists(dir.file("saved.PJ6")));
  EXPECT_EQ(app->st.ProjectDir, dir.str() + "/");
  // Cancel in the dialog ends the save silently.
  const std::size_t messages = dlg.messages.size();
  w->mnuSaveProject_Click();
  EXPECT_EQ(dlg.messages.size(), messages);
}

TEST_F(MainWindowFixture, ExitSavesTheLastSessionAndTidiesUp) {
  WriteNoDbProject("p.PJ6");
  dir.write(app->st.RecordFile, "");
  dir.write("WRITEEND.END", "");
  EXPECT_TRUE(w->mnuExit_Click());
  EXPECT_TRUE(std::filesystem::exists(dir.file("QuorvelLastSession.PJ6")));
  EXPECT_FALSE(std::filesystem::exists(dir.file(app->st.RecordFile)));
  EXPECT_FALSE(std::filesystem::exists(dir.file("WRITEEND.END")));
}

TEST_F(MainWindowFixture, ExitWithoutDatabaseOrProjectSavesNothing) {
  EXPECT_TRUE(w->mnuExit_Click());
  EXPECT_FALSE(std::filesystem::exists(dir.file("QuorvelLastSession.PJ6")));
}

TEST_F(MainWindowFixture, ExitAsksBeforeUnsavedChangesAreLost) {
  WriteNoDbProject("p.PJ6");
  app->st.ProjectChanged = true;
  dlg.answers.push_back(MsgAnswer::Cancel);
  EXPECT_FALSE(w->mnuExit_Click());
  EXPECT_EQ(dlg.messages.back().text, "\r\n Save project?");
  dlg.answers.push_back(MsgAnswer::No);
  EXPECT_TRUE(w->mnuExit_Click());
}

// "Save project?" answered Yes lets the project go only once it is in a file: Esc in the save
// dialog, or a file that cannot be written, keeps the project and stops New project, Open and Exit
// alike; a save that succeeds lets each go on.
TEST_F(MainWindowFixture, YesToSaveProjectLetsTheProjectGoOnlyWhenItWasSaved) {
  std::vector<QString> opened;  // the dialogs the action went on to
  struct Action {
    const char* name;
    std::function<bool()> wentOn;
  };
  const Action actions[] = {
      {"New project",
       [&] {
         w->Item("mnuProjekt_neu")->trigger();
         return !opened.empty();
       }},
      {"Open",
       [&] {
         w->Item("mnuLoadProject")->trigger();
         return !opened.empty();
       }},
      {"Exit", [&] { return w->close(); }},
  };
  struct Save {
    const char* name;
    std::optional<std::string> file;  // the save dialog's answer
    bool saved;
  };
  const Save saves[] = {
      {"Esc in the save dialog", std::nullopt, false},
      {"a file that cannot be written", dir.file("no-such-folder/kept.PJ6"), false},
      {"a file written", dir.file("saved.PJ6"), true},
  };
  for (const Action& action : actions)
    for (const Save& save : saves) {
      SCOPED_TRACE(std::string(action.name) + ", " + save.name);
      Start("");
      opened.clear();
      app->execModal = [&opened](QDialog* d) {
        opened.push_back(d->objectName());
        return 0;
      };
      WriteNoDbProject("p.PJ6");
      app->st.T_Input = 555;  // a change not saved yet
      app->st.ProjectChanged = true;
      dlg.messages.clear();
      dlg.answers = {MsgAnswer::Yes};
      dlg.fileAnswers = {save.file};
      EXPECT_EQ(action.wentOn(), save.saved);
      ASSERT_FALSE(dlg.messages.empty());
      EXPECT_EQ(dlg.messages.front().text, "\r\n Save project?");
      if (save.saved) {
        std::vector<std::string> lines;
        ProjectFileData saved;
        ProjectFileError error;
        ASSERT_TRUE(ReadTextLines(*save.file, lines));
        ASSERT_TRUE(ParseProjectFile(lines, saved, error)) << error.message.text;
        EXPECT_EQ(saved.T, 555);
        continue;
      }
      EXPECT_TRUE(opened.empty());
      EXPECT_EQ(app->st.T_Input, 555);
      EXPECT_EQ(app->st.KompCount, 2);
      EXPECT_TRUE(app->st.ProjectChanged);
    }
}

TEST_F(MainWindowFixture, StatusReport) {
  w->mnuStatus_Click();
  EXPECT_EQ(dlg.messages.back().text, "First load a database!");
  EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
  WriteNoDbProject("p.PJ6");
  w->Item("mnuProjektInfo")->trigger();
  EXPECT_EQ(dlg.messages.back().title, " Actual Situation of the Project ");
  EXPECT_NE(dlg.messages.back().text.find("project without database support;"), std::string::npos);
}

TEST_F(MainWindowFixture, HelpAndInformationItems) {
  dir.write("help/80090.html", "<html><head><title>About QUORVEL</title></head><body>x</body></html>");
  w->Item("mnuAbout")->trigger();
  EXPECT_EQ(app->LastHelpTopic(), HelpTopic::About);
  w->Item("mnuIndex")->trigger();
  EXPECT_EQ(app->LastHelpTopic(), HelpTopic::HelpIndex);
  w->cmdErstnutzer()->click();
  EXPECT_EQ(app->LastHelpTopic(), HelpTopic::FirstSteps);
  w->Item("mnuInfo")->trigger();
  EXPECT_EQ(dlg.messages.back().title, "QUORVEL-8");
  EXPECT_NE(dlg.messages.back().text.find("Revision 8.9."), std::string::npos);
  w->Item("mnuHilfeHinweis")->trigger();
  EXPECT_EQ(dlg.messages.back().title, "Hinweis zur HTML-Hilfe");
  EXPECT_EQ(dlg.messages.back().icon, MsgIcon::Exclamation);
  w->Item("mnuShowStartPfad")->trigger();
  EXPECT_EQ(dlg.messages.back().title, "act. working directory");
  EXPECT_EQ(dlg.messages.back().text, dir.str());
}

// The help window opens in front with the focus, and Esc closes it.
TEST_F(MainWindowFixture, TheHelpWindowClosesWithEsc) {
  w->show();
  w->Item("mnuIndex")->trigger();
  HelpWindow* help = ShownHelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help, test::kHangAfterMs));
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
}

// A help page is shown only when it is written as ours: one that names pictures and style sheets
// (which ours never do) or nests 3,000 tables in a spelling the window reads as tables is refused
// at once, and the window says which page and why. Asked for a picture or a style sheet all the
// same, the window reads only regular files of the help folder: one that names a device, a pipe, a
// file outside the folder or a link leading out of it gives a blank point (the window neither waits
// for a pipe nor reads an endless file).
TEST_F(MainWindowFixture, TheHelpWindowShowsOnlyFilesOfTheHelpFolder) {
  namespace fs = std::filesystem;
  const fs::path helpFolder = dir.path() / "help";
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString((helpFolder / "pic.png").string())));
  ASSERT_TRUE(picture.save(QString::fromStdString(dir.file("outside.png"))));
  ASSERT_EQ(::mkfifo((helpFolder / "pipe.png").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((helpFolder / "pipe.css").c_str(), 0644), 0);
  fs::create_symlink(dir.file("outside.png"), helpFolder / "out.png");
  const std::string refused[] = {"/dev/zero", "pipe.png", "../outside.png", "out.png", dir.file("outside.png")};
  std::string page =
      "<html><head><title>About</title>"
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"pipe.css\">"
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"></head>"
      "<body background=\"/dev/zero\"><h2>About</h2><img src=\"pic.png\">";
  for (const std::string& name : refused) page += "<img src=\"" + name + "\">";
  dir.write("help/80090.html", page + "</body></html>");
  std::string deep;
  for (int i = 0; i < 3000; ++i) deep += "< table>< tr>< td>";
  dir.write("help/11223.html", "<html><head><title>First steps</title></head><body>" + deep + "</body></html>");

  // A window that waits for a pipe never returns: the alarm ends the test instead.
  constexpr unsigned kSecondsAtMost = 60;
  struct Alarm {
    Alarm() { ::alarm(kSecondsAtMost); }
    ~Alarm() { ::alarm(0); }
  } alarm;
  w->show();
  w->Item("mnuAbout")->trigger();
  HelpWindow* help = ShownHelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help, test::kHangAfterMs));
  help->grab();  // the page laid out and drawn
  EXPECT_EQ(help->windowTitle(), "QUORVEL Help - Help topic 80090");
  auto* browser = help->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  const QString aboutPage = QString::fromStdString((helpFolder / "80090.html").string());
  EXPECT_TRUE(
      browser->toPlainText().contains("The help page is not shown: " + aboutPage + ", line 1: the element \"<link"))
      << browser->toPlainText().toStdString();
  QTextDocument* document = browser->document();
  const auto shown = [document](const std::string& name) {
    return qvariant_cast<QImage>(document->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(name))))
        .size();
  };
  EXPECT_EQ(shown("pic.png"), QSize(3, 2));
  for (const std::string& name : refused) EXPECT_EQ(shown(name), QSize(1, 1)) << name;
  for (const char* sheet : {"pipe.css", "/dev/zero"})
    EXPECT_TRUE(document->resource(QTextDocument::StyleSheetResource, QUrl(sheet)).toByteArray().isEmpty()) << sheet;

  w->cmdErstnutzer()->click();  // "First steps": its page nests 3000 tables, each tag after a blank
  EXPECT_EQ(help->windowTitle(), "QUORVEL Help - Help topic 11223");
  const QString firstSteps = QString::fromStdString((helpFolder / "11223.html").string());
  EXPECT_TRUE(
      browser->toPlainText().contains("The help page is not shown: " + firstSteps +
                                      ", line 1: a \"<\" that begins no tag as our pages write one: \"< table>\""))
      << browser->toPlainText().toStdString();
}

TEST_F(MainWindowFixture, MissingCalculatorIsReported) {
  w->mnuVantu_Click();
  EXPECT_EQ(dlg.messages.back().text, "File Vantu_E not found in the QUORVEL directory");
  EXPECT_EQ(dlg.messages.back().icon, MsgIcon::Critical);
}

TEST_F(MainWindowFixture, EveryWindowMenuItemOpensAWindow) {
  w->Item("mnuEditXY")->trigger();
  EXPECT_TRUE(app->IsLoaded<FrmManuInput>());
  w->Item("mnuJOBACK_bildung")->trigger();
  EXPECT_EQ(app->st.JobackMode, 0);
  w->Item("mnuJOBACK_CritData")->trigger();
  EXPECT_EQ(app->st.JobackMode, 2);
  EXPECT_TRUE(app->IsLoaded<FrmJOBACK>());
  w->Item("mnuSubEdit3")->trigger();
  EXPECT_EQ(app->st.EditKompIndex, 3);
  EXPECT_TRUE(app->IsLoaded<FrmBankEdit>());
  EXPECT_GE(w->mdiArea()->subWindowList().size(), 3);
}

TEST_F(MainWindowFixture, OptionsWindowAppliesAndCancels) {
  app->execModal = [](QDialog* d) {
    auto* options = qobject_cast<FrmOptions*>(d);
    options->optHLV[2]->setChecked(true);
    options->sldNP->setValue(200);
    options->txtXi[0]->setText("0,5");
    options->txtXi[1]->setText("2,5");
    options->chkManual_K->setChecked(true);
    options->cmdOK_Click();
    return 1;
  };
  w->Item("mnuOptions")->trigger();
  EXPECT_EQ(app->st.HLV_Method, kHvapChen);
  EXPECT_EQ(app->st.NP, 200);
  EXPECT_EQ(app->st.XiBegin, 0.5);
  EXPECT_EQ(app->st.XiEnd, 2.5);
  EXPECT_FALSE(app->IsLoaded<FrmOptions>());
  // The options reach the main window's tool bar button.
  EXPECT_TRUE(app->st.ManualK);
  EXPECT_TRUE(w->Item("cmdKStop")->isVisible());

  app->execModal = [](QDialog* d) {
    auto* options = qobject_cast<FrmOptions*>(d);
    EXPECT_EQ(options->lblNP->text(), "200");
    EXPECT_TRUE(options->optHLV[2]->isChecked());
    options->optHLV[0]->setChecked(true);
    options->cmdClose_Click();
    return 0;
  };
  w->Item("mnuOptions")->trigger();
  EXPECT_EQ(app->st.HLV_Method, kHvapChen);
}

// Enter applies the options wherever the keyboard is in the window, a ticked check box too.
TEST_F(MainWindowFixture, EnterInTheOptionsWindowApplies) {
  app->execModal = [](QDialog* d) {
    d->show();
    QApplication::setActiveWindow(d);
    auto* options = qobject_cast<FrmOptions*>(d);
    options->chkStoechTestAus->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return d->result();
  };
  w->Item("mnuOptions")->trigger();
  // The button pressed by Enter shows itself pressed for a moment, then it is clicked.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !app->IsLoaded<FrmOptions>(); }, test::kHangAfterMs));
  EXPECT_TRUE(app->st.StoechTestAus);
}

TEST_F(MainWindowFixture, OptionsWindowForAProjectWithoutDatabase) {
  WriteNoDbProject("p.PJ6");
  app->st.PhaseChoice = kPhaseVapourLiquid;
  app->execModal = [](QDialog* d) {
    auto* options = qobject_cast<FrmOptions*>(d);
    EXPECT_TRUE(options->chkManual_K->isChecked());
    EXPECT_FALSE(options->chkManual_K->isEnabled());
    EXPECT_FALSE(options->chkCpWarnung->isEnabled());
    EXPECT_FALSE(options->chkTcritSperre->isEnabled());
    EXPECT_FALSE(options->fraNewton->isEnabled());
    EXPECT_TRUE(options->optNewton[0]->isChecked());
    // no table of element exergies is usable: the warning, and no table selected
    EXPECT_FALSE(options->lblExergieWarnung->text().isEmpty());
    for (QRadioButton* b : options->optExergieTabelle) EXPECT_FALSE(b->isChecked());
    options->txtTu->setText("0");
    options->cmdOK_Click();  // refused: stays open
    options->cmdClose_Click();
    return 0;
  };
  w->Item("mnuOptions")->trigger();
  EXPECT_EQ(app->st.ExergieTabelle, kExergyTable1);  // the window does not write a choice the user did not make
  EXPECT_EQ(dlg.messages.back().text, "not acceptable for surrounding temperature");
}

TEST_F(MainWindowFixture, FileDialogPreviewsAndLoadsAProject) {
  const std::string path = WriteNoDbProject("pick.PJ6");
  app->st.ProjectComment.clear();
  app->st.ProjectDir = dir.str();
  app->st.ProjectFile.clear();
  app->execModal = [](QDialog* d) {
    auto* dialog = qobject_cast<FrmCmnDlg*>(d);
    EXPECT_EQ(dialog->Pattern(), "*.PJ6");
    EXPECT_TRUE(dialog->SelectFile("PICK.PJ6"));
    EXPECT_EQ(dialog->Label7->text(), " 1");
    EXPECT_TRUE(dialog->Label5->text().contains("without databank support"));
    EXPECT_TRUE(dialog->cmdOpenOK->isEnabled());
    dialog->cmdOpenOK_Click();
    return 1;
  };
  w->mnuLoadProject_Click();
  EXPECT_EQ(app->st.ProjectFile, path);
  EXPECT_TRUE(app->st.ProjectComplete);
  EXPECT_TRUE(app->IsLoaded<FrmKModell>());
  EXPECT_EQ(dlg.messages.back().title, "Note");
}

// With no file chosen beforehand ("OK, Load" is off), Enter in the name box takes the typed name,
// and Enter in the list loads the file marked there with the arrow keys.
TEST_F(MainWindowFixture, FileDialogEnterWithoutAChosenFile) {
  const std::string path = WriteNoDbProject("ONE.PJ6");
  for (bool inList : {false, true}) {
    SCOPED_TRACE(inList ? "in the list" : "in the name box");
    Start("");
    app->st.ProjectDir = dir.str();
    app->execModal = [inList](QDialog* d) {
      auto* dialog = qobject_cast<FrmCmnDlg*>(d);
      EXPECT_FALSE(dialog->cmdOpenOK->isEnabled());
      QWidget* box = inList ? static_cast<QWidget*>(dialog->filOpenList) : dialog->txtOpenFile;
      box->setFocus();
      if (inList) {
        QTest::keyClick(box, Qt::Key_Down);
      } else {
        dialog->txtOpenFile->selectAll();
        QTest::keyClicks(box, "ONE.PJ6");
      }
      QTest::keyClick(box, Qt::Key_Return);
      return 1;
    };
    w->mnuLoadProject_Click();
    EXPECT_EQ(app->st.ProjectFile, path);
    EXPECT_TRUE(app->st.ProjectComplete);
  }
}

TEST_F(MainWindowFixture, FileDialogTypedNames) {
  WriteNoDbProject("one.PJ6");
  app->execModal = [this](QDialog* d) {
    auto* dialog = qobject_cast<FrmCmnDlg*>(d);
    dialog->txtOpenFile->setText("*.txt");
    dialog->cmdOpenOK_Click();
    EXPECT_EQ(dialog->Pattern(), "*.TXT");
    EXPECT_EQ(dialog->txtOpenFile->text(), "*.TXT");
    dialog->txtOpenFile->setText("nothing.PJ6");
    dialog->cmdOpenOK_Click();
    EXPECT_EQ(dlg.messages.back().text, "File not found");
    EXPECT_EQ(dialog->txtOpenFile->text(), "*.TXT");
    dialog->cmdOpenCancel_Click();
    return 0;
  };
  const std::size_t before = dlg.messages.size();
  w->mnuLoadProject_Click();
  EXPECT_EQ(dlg.messages.size(), before + 1);
  EXPECT_FALSE(app->st.ProjectComplete);
}

// A project saved under another extension opens when its name is typed into the dialog as the
// list of *.PJ6 files stands: with its own extension, in other letter case, or with its path in
// another folder. It brings its own comment, which the dialog did not preview. A name of no file
// is still "File not found".
TEST_F(MainWindowFixture, FileDialogOpensATypedNameWhateverItsExtension) {
  namespace fs = std::filesystem;
  app->st.ProjectComment = "SO2 oxidation";
  const std::string so2 = WriteNoDbProject("SO2.txt");
  fs::create_directories(dir.path() / "elsewhere");
  const std::string so3 = dir.file("elsewhere/SO3.dat");
  fs::copy_file(so2, so3);
  const struct {
    std::string typed;
    std::string loaded;  // "": nothing is loaded
  } cases[] = {{"SO2.txt", so2}, {"so2.TXT", so2}, {so3, so3}, {"SO2", ""}, {"nothing.txt", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Start("");
    app->st.ProjectDir = dir.str();
    app->st.ProjectComment = "the comment of an earlier project";
    dlg.messages.clear();
    app->execModal = [&c](QDialog* d) {
      auto* dialog = qobject_cast<FrmCmnDlg*>(d);
      EXPECT_EQ(dialog->Pattern(), "*.PJ6");
      dialog->txtOpenFile->setFocus();
      dialog->txtOpenFile->selectAll();
      QTest::keyClicks(dialog->txtOpenFile, QString::fromStdString(c.typed));
      QTest::keyClick(dialog->txtOpenFile, Qt::Key_Return);
      if (c.loaded.empty()) dialog->cmdOpenCancel_Click();
      return 1;
    };
    w->mnuLoadProject_Click();
    EXPECT_EQ(app->st.ProjectComplete, !c.loaded.empty());
    if (c.loaded.empty()) {
      ASSERT_FALSE(dlg.messages.empty());
      EXPECT_EQ(dlg.messages.back().text, "File not found");
      continue;
    }
    EXPECT_EQ(app->st.ProjectFile, c.loaded);
    EXPECT_EQ(app->st.ProjectComment, "SO2 oxidation");
  }
}

TEST_F(MainWindowFixture, FileDialogDeletesOnlyAfterConfirmation) {
  WriteNoDbProject("gone.PJ6");
  app->execModal = [this](QDialog* d) {
    auto* dialog = qobject_cast<FrmCmnDlg*>(d);
    EXPECT_TRUE(dialog->SelectFile("gone.PJ6"));
    dlg.answers.push_back(MsgAnswer::No);
    dialog->DeleteSelectedFile();
    EXPECT_TRUE(std::filesystem::exists(dir.file("gone.PJ6")));
    EXPECT_EQ(dlg.messages.back().buttons, MsgButtons::YesNoDefaultNo) << "Return must not delete the file";
    dlg.answers.push_back(MsgAnswer::Yes);
    dialog->DeleteSelectedFile();
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone.PJ6")));
    EXPECT_EQ(dialog->txtOpenFile->text(), "");
    dialog->cmdOpenCancel_Click();
    return 0;
  };
  w->mnuLoadProject_Click();
}

// A relative path on the command line is meant from the folder the user started the program in,
// which the start-up leaves for the program folder.
TEST_F(MainWindowFixture, RelativeCommandLinePathFromTheStartFolder) {
  namespace fs = std::filesystem;
  fs::create_directories(dir.path() / "work");
  WriteNoDbProject("work/relative.PJ6");
  const fs::path before = fs::current_path();
  fs::current_path(dir.path() / "work");
  Start("relative.PJ6");
  fs::current_path(before);
  EXPECT_EQ(app->st.ProjectFile, dir.file("work/relative.PJ6"));
  EXPECT_TRUE(app->st.ProjectComplete);
  EXPECT_TRUE(app->IsLoaded<FrmConditions>());
}

// Names beyond the code page: "Save as" writes the name chosen, in a folder with é, ü and Chinese
// characters, and the file loads again from the command line and through the file-open dialog.
TEST_F(MainWindowFixture, ProjectNamesBeyondTheCodePage) {
  namespace fs = std::filesystem;
  const fs::path folder = dir.path() / "Projekte é ü 项目";
  fs::create_directories(folder);
  WriteNoDbProject("p.PJ6");
  const std::string chosen = (folder / "café 氨.PJ6").string();
  dlg.fileAnswers.push_back(chosen);
  w->mnuSaveProject_Click();
  ASSERT_TRUE(fs::is_regular_file(chosen)) << (dlg.messages.empty() ? "" : dlg.messages.back().text);
  EXPECT_EQ(app->st.ProjectFile, chosen);
  EXPECT_EQ(app->st.ProjectDir, folder.string() + "/");

  Start("\"" + chosen + "\"");
  EXPECT_EQ(app->st.ProjectFile, chosen);
  EXPECT_TRUE(app->st.ProjectComplete);

  Start("");
  app->st.ProjectDir = folder.string();
  app->execModal = [](QDialog* d) {
    auto* dialog = qobject_cast<FrmCmnDlg*>(d);
    EXPECT_TRUE(dialog->SelectFile(QString::fromUtf8("café 氨.PJ6")));
    EXPECT_TRUE(dialog->cmdOpenOK->isEnabled());
    QTest::mouseClick(dialog->cmdOpenOK, Qt::LeftButton);
    return 1;
  };
  w->mnuLoadProject_Click();
  EXPECT_EQ(app->st.ProjectFile, chosen);
  EXPECT_TRUE(app->st.ProjectComplete);
}

// A "Save as" that fails says why and leaves the project under its old name.
TEST_F(MainWindowFixture, AFailedSaveAsKeepsTheName) {
  namespace fs = std::filesystem;
  const std::string path = WriteNoDbProject("p.PJ6");
  app->st.ProjectFile = path;
  app->st.ProjectDir = dir.str() + "/";
  const std::string locked = dir.write("locked.PJ6", "old\r\n");
  fs::permissions(locked, fs::perms::owner_read);
  dlg.fileAnswers.push_back(locked);
  w->mnuSaveProject_Click();
  EXPECT_EQ(app->st.ProjectFile, path);
  EXPECT_EQ(app->st.ProjectDir, dir.str() + "/");
  EXPECT_EQ(dlg.messages.back().text,
            "The project file " + locked + " could not be written.\r\n" + locked + " is read-only");
  EXPECT_EQ(dir.read("locked.PJ6"), "old\r\n");
}

// The system's reason in a message is in the program's language even where the system speaks
// another: the start-up sets the language of the system's messages.
TEST_F(MainWindowFixture, SystemReasonsAreInTheProgramsLanguage) {
  test::GermanSystemMessages german;
  if (!german.Available()) GTEST_SKIP() << "no German system messages on this computer";
  Start("");
  WriteNoDbProject("p.PJ6");
  dlg.fileAnswers.push_back(dir.file("no/such/folder/p.PJ6"));
  w->mnuSaveProject_Click();
  german.Restore();
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_NE(dlg.messages.back().text.find("No such file or directory"), std::string::npos) << dlg.messages.back().text;
}

// A file the loader refuses leaves the open project as it was, also when chosen in the dialog.
TEST_F(MainWindowFixture, ARefusedFileLeavesTheOpenProject) {
  WriteNoDbProject("QuorvelLastSession.PJ6");
  w->mnuLoadLastSession_Click();
  ASSERT_TRUE(app->st.ProjectComplete);
  dir.write("empty.PJ6", "01.01.2027\r\n\r\n-1 \r\n 0 \r\n");
  LoadTypedName("empty.PJ6");
  EXPECT_EQ(dlg.messages.back().text,
            "The project file " + dir.file("empty.PJ6") + " holds no substances (an incomplete project).");
  EXPECT_TRUE(app->st.ProjectComplete);
  EXPECT_EQ(app->st.KompCount, 2);
  EXPECT_TRUE(Enabled("mnuCalc"));
}

// "Load last session" that finds nothing to load says why, naming the file where there is one,
// and leaves the open project as it was: on a first start there is no last session yet (and the
// open project is not asked about); a damaged one is named with what is wrong in it.
TEST_F(MainWindowFixture, LoadLastSessionSaysWhyNothingIsLoaded) {
  struct Case {
    const char* name;
    std::optional<std::string> session;  // the last session's bytes; none on a first start
    std::vector<std::string> messages;
  };
  const std::string session = dir.file("QuorvelLastSession.PJ6");
  const Case cases[] = {
      {"a first start",
       std::nullopt,
       {"There is no last session yet: the program keeps the project as the last session when it ends."}},
      {"a damaged last session",
       "14.12.2026\r\n",
       {"\r\n Save project?", "The project file " + session + " is not in order: line 2: comment."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(session);
    Start("");
    WriteNoDbProject("open.PJ6");
    app->st.T_Input = 555;  // a change not saved
    if (c.session) dir.write("QuorvelLastSession.PJ6", *c.session);
    dlg.messages.clear();
    dlg.answers = {MsgAnswer::No};
    w->Item("mnuLoadLastSession")->trigger();
    std::vector<std::string> shown;
    for (const auto& m : dlg.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(app->st.T_Input, 555);
    EXPECT_EQ(app->st.KompCount, 2);
  }
}

// The dialog shows only what the loader would load: a malformed file gets no preview and no
// "OK, Load", and a preview does not outlive a change of folder.
TEST_F(MainWindowFixture, FileDialogPreviewFollowsTheLoader) {
  namespace fs = std::filesystem;
  WriteNoDbProject("good.PJ6");
  dir.write("broken.PJ6", "x\r\n");
  fs::create_directories(dir.path() / "other");
  app->st.ProjectDir = dir.str();
  app->execModal = [this](QDialog* d) {
    auto* dialog = qobject_cast<FrmCmnDlg*>(d);
    EXPECT_TRUE(dialog->SelectFile("broken.PJ6"));
    EXPECT_EQ(dlg.messages.back().text,
              "The project file " + dir.file("broken.PJ6") + " is not in order: line 2: comment.");
    EXPECT_FALSE(dialog->cmdOpenOK->isEnabled());
    EXPECT_EQ(dialog->Label5->text(), " project file not in order");
    EXPECT_TRUE(dialog->Text1->toPlainText().isEmpty());
    EXPECT_TRUE(dialog->SelectFile("good.PJ6"));
    EXPECT_TRUE(dialog->cmdOpenOK->isEnabled());
    EXPECT_FALSE(dialog->Text1->toPlainText().isEmpty());
    dialog->SetFolder(QString::fromStdString((dir.path() / "other").string()));
    EXPECT_TRUE(dialog->Text1->toPlainText().isEmpty());
    EXPECT_TRUE(dialog->Label5->text().isEmpty());
    EXPECT_FALSE(dialog->cmdOpenOK->isEnabled());
    dialog->cmdOpenCancel_Click();
    return 0;
  };
  w->mnuLoadProject_Click();
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A help page is shown only when it is a regular file of a sane size and shape: a pipe is not
// waited for, a link to an endless device or to a huge file is not read, and a page the window
// would lay out for minutes (a table of 36,000 rows within a megabyte; a few thousand paragraphs)
// is not laid out. The topic says which page is not shown; a topic without a file has no page.
TEST(HelpPages, OnlyRegularPagesOfASaneSizeAreShown) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const auto repeated = [](const std::string& part, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += part;
    return s;
  };
  ASSERT_EQ(::mkfifo(dir.file("13000.html").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir.path() / "12440.html");
  dir.write("huge.html", "<title>huge</title>" + std::string(2 * 1024 * 1024, 'x'));
  fs::create_symlink(dir.file("huge.html"), dir.path() / "12475.html");
  dir.write("11223.html", "<title>rows</title><table>" + repeated("<tr><td>a<td>b<td>c<td>d", 36000) + "</table>");
  dir.write("12111.html", "<title>paragraphs</title>" + repeated("<p>x", 4000));
  dir.write("80090.html", "<html><head><title>About</title></head></html>");
  for (int topic : {13000, 12440, 12475, 11223, 12111})
    EXPECT_TRUE(HelpPageHtml(dir.str(), topic).contains("The help page is not shown: ")) << topic;
  EXPECT_TRUE(HelpPageHtml(dir.str(), 13000)
                  .contains(QString::fromStdString(dir.file("13000.html")) + " is not a regular file"));
  EXPECT_TRUE(HelpPageHtml(dir.str(), 12111)
                  .contains(QString::fromStdString(dir.file("12111.html")) +
                            ", line 1: &lt;title&gt; where our pages never put it"));
  EXPECT_TRUE(HelpPageHtml(dir.str(), 4711).contains("There is no help page for this topic"));
  EXPECT_TRUE(HelpPageHtml(dir.str(), 80090).contains("<title>About</title>"));
}

TEST(HelpPages, EveryTopicHasAPageAndTheIndexListsThem) {
  const std::string folder = test::SourceFolder() + "/data/program/help";
  for (HelpTopic t : kHelpPages) {
    const int topic = TopicNumber(t);
    const QString html = HelpPageHtml(folder, topic);
    EXPECT_FALSE(html.contains("There is no help page")) << topic;
    EXPECT_TRUE(html.contains("<title>")) << topic;
  }
  const QString index = HelpPageHtml(folder, TopicNumber(HelpTopic::HelpIndex));
  for (HelpTopic t : kHelpPages)
    EXPECT_TRUE(index.contains(QString("href=\"%1.html\"").arg(TopicNumber(t)))) << TopicNumber(t);
  EXPECT_TRUE(HelpPageHtml(folder, 4711).contains("There is no help page"));
}

// The index is made of our topics' pages only: another page in the folder, however many, is not
// read for it, and a topic whose page is missing or refused is left out.
TEST(HelpPages, TheIndexListsOnlyOurTopicsThatHaveAPage) {
  test::TempDir dir;
  dir.write("13000.html", "<html><head><title>Options</title></head><body><p>o</p></body></html>");
  dir.write("12111.html", "<title>misplaced</title>");
  for (int other = 1; other <= 3000; ++other)
    dir.write(std::to_string(100000 + other) + ".html", "<html><head><title>Other</title></head></html>");
  const QString index = HelpPageHtml(dir.str(), TopicNumber(HelpTopic::HelpIndex));
  EXPECT_TRUE(index.contains("<a href=\"13000.html\">Options</a>")) << index.toStdString();
  EXPECT_FALSE(index.contains("12111.html"));
  EXPECT_FALSE(index.contains("Other"));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

struct MainWindowDatabaseFixture : MainWindowFixture {
  void SetUp() override {
    std::filesystem::copy_file(test::ProgramFolder() + "/QUORVEL.Z07", dir.file("QUORVEL.Z07"));
    std::filesystem::copy_file(test::ProgramFolder() + "/OUNIF1.PAR", dir.file("OUNIF1.PAR"));
    std::filesystem::copy_file(test::ProgramFolder() + "/MODUNIF4B.PAR", dir.file("MODUNIF4B.PAR"));
    MainWindowFixture::SetUp();
  }
};

TEST_F(MainWindowDatabaseFixture, OpeningADatabaseAndTheDataMenus) {
  dlg.fileAnswers.push_back(dir.file("QUORVEL.Z07"));
  w->mnuOpenBank_Click(0);
  ProjectState& st = app->st;
  EXPECT_TRUE(st.DbLoaded);
  EXPECT_EQ(st.DbKind, 7);
  EXPECT_GT(st.DbCount, 40);
  EXPECT_EQ(dlg.fileRequests.back().filter, "data base (*.Z07)|*.Z07");
  EXPECT_TRUE(app->IsLoaded<FrmStoffwahl>());
  w->mnuStatus_Click();
  EXPECT_NE(dlg.messages.back().text.find("Database " + dir.file("QUORVEL.Z07")), std::string::npos);
  EXPECT_NE(dlg.messages.back().text.find(" not yet selected the components of the mixture"), std::string::npos);
  // a cancelled dialog keeps the database in use
  w->mnuOpenBank_Click(2);
  EXPECT_EQ(st.DbKind, 7);
  EXPECT_TRUE(st.DbFileChannel.IsOpen());
}

// The message boxes as the program shows them, each taken note of and closed once it stands on the
// screen; the file dialogs are answered by the test.
class ShownBoxes : public QtDialogs, public QObject {
 public:
  ShownBoxes() { QCoreApplication::instance()->installEventFilter(this); }
  ~ShownBoxes() override { QCoreApplication::instance()->removeEventFilter(this); }
  std::deque<std::string> files;
  std::vector<QRect> shown;
  std::vector<QString> texts;  // as read, the invisible places to break left out

  std::optional<std::string> OpenFile(const FileDialogRequest&) override {
    if (files.empty()) return std::nullopt;
    std::string file = files.front();
    files.pop_front();
    return file;
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
      QTimer::singleShot(0, box, [this, box] {
        shown.push_back(box->frameGeometry());
        texts.push_back(box->text().remove(QChar(0x200B)));
        box->done(0);
      });
    return false;
  }
};

// A database with a very long name: the status report that names it keeps the width of any
// message, its name wrapped, instead of growing to the name's width and beyond a small screen.
TEST_F(MainWindowDatabaseFixture, AVeryLongDatabaseNameStaysOnTheScreen) {
  std::string name;
  while (name.size() < 200) name += "ammonia_synthesis_";
  const std::string database = dir.file(name + ".Z07");
  std::filesystem::copy_file(dir.file("QUORVEL.Z07"), database);
  ShownBoxes boxes;
  w.reset();
  app = std::make_unique<App>(boxes, dir.str());
  RegisterAllForms(*app);
  w = std::make_unique<MdiQuorvel>(*app);
  w->show();
  w->MDIForm_Load("");
  boxes.files.push_back(database);
  w->mnuOpenBank_Click(0);
  ASSERT_EQ(app->st.DbFileZ07, database);
  boxes.shown.clear();
  w->Item("mnuStatus")->trigger();
  ASSERT_EQ(boxes.shown.size(), 1u);
  const QRect screen = w->screen()->availableGeometry();
  // Wrapped as any long message is: no wider than half the screen, so on any screen.
  EXPECT_LE(boxes.shown[0].width(), screen.width() / 2) << boxes.shown[0].width() << " on " << screen.width();
  EXPECT_TRUE(boxes.texts[0].contains(QString::fromStdString(database))) << "the whole name is there";
  w.reset();
  app.reset();
}

// Exit overwrites the last session only with a project the loader accepts: after "New project"
// and Cancel, after "Continue" and a cancelled database dialog, or after a file that was
// refused, the last session still loads.
TEST_F(MainWindowDatabaseFixture, ExitLeavesALastSessionThatLoads) {
  std::filesystem::copy_file(test::SourceFolder() + "/data/program/AMMONIA.PJ6", dir.file("QuorvelLastSession.PJ6"));
  const std::string session = dir.read("QuorvelLastSession.PJ6");
  std::string missing = session;
  missing.replace(missing.find("7664-41-7"), 9, "9999-99-9");
  dir.write("missing.PJ6", missing);
  struct Case {
    const char* name;
    std::function<void()> step;
    bool sessionUntouched;
  };
  const Case cases[] = {
      {"New project, then Cancel",
       [this] {
         app->execModal = [](QDialog* d) {
           QTest::mouseClick(d->findChild<QPushButton*>("mnuEsc"), Qt::LeftButton);
           return 0;
         };
         w->mnuProjekt_Neu_Click();
       },
       true},
      {"New project, Continue, then Cancel in the database dialog",
       [this] {
         app->execModal = [](QDialog* d) {
           QTest::mouseClick(d->findChild<QPushButton*>("mnuWeiter"), Qt::LeftButton);
           return 1;
         };
         w->mnuProjekt_Neu_Click();  // no file answer: the database dialog is cancelled
       },
       true},
      {"a project file that was refused", [this] { LoadTypedName("missing.PJ6"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("QuorvelLastSession.PJ6", session);
    Start("");
    w->mnuLoadLastSession_Click();
    ASSERT_TRUE(app->st.ProjectComplete) << (dlg.messages.empty() ? "" : dlg.messages.back().text);
    c.step();
    const std::size_t shown = dlg.messages.size();
    EXPECT_TRUE(w->mnuExit_Click());
    EXPECT_EQ(dlg.messages.size(), shown)
        << "the exit saves the session without a word: " << (dlg.messages.empty() ? "" : dlg.messages.back().text);
    if (c.sessionUntouched) {
      EXPECT_EQ(dir.read("QuorvelLastSession.PJ6"), session);
    }
    Start("");
    dlg.messages.clear();
    w->mnuLoadLastSession_Click();
    EXPECT_TRUE(app->st.ProjectComplete) << (dlg.messages.empty() ? "" : dlg.messages.back().text);
  }
}

TEST_F(MainWindowDatabaseFixture, LastSessionOfADatabaseProject) {
  // the sample database's ammonia synthesis, saved as the last session
  ProjectState& st = app->st;
  dlg.fileAnswers.push_back(dir.file("QUORVEL.Z07"));
  w->mnuOpenBank_Click(0);
  const std::string file = test::CrLf({"14.12.2026",
                                       "",
                                       " 0 ",
                                       " 3 ",
                                       " 1 ",
                                       " 1 ",
                                       "N2",
                                       "H2",
                                       "H3N",
                                       "QUORVEL.Z07",
                                       "7727-37-9",
                                       "1333-74-0",
                                       "7664-41-7",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "-1 ",
                                       " 0 ",
                                       " 0 ",
                                       " 0 ",
                                       " 700",
                                       " 30000",
                                       " 0 ",
                                       " 1",
                                       " 3",
                                       " 0",
                                       "-1",
                                       "-3",
                                       "2",
                                       " 1 ",
                                       " 0 ",
                                       " 3 ",
                                       " 0 ",
                                       " 1 ",
                                       " 1 ",
                                       " 1 ",
                                       " 0 ",
                                       "2,1",
                                       "0",
                                       "0",
                                       "0",
                                       "0",
                                       "1",
                                       " 0 ",
                                       " 0 ",
                                       " 0 ",
                                       "0",
                                       "0",
                                       "1,1,1",
                                       "298.15,101.325,1",
                                       "0,0,0"});
  dir.write("QuorvelLastSession.PJ6", file);
  dlg.messages.clear();
  w->mnuLoadLastSession_Click();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(st.KompCount, 3);
  EXPECT_EQ(st.Komp[3].Formel.trimmed(), "H3N");  // loaded from the database
  EXPECT_GT(st.Komp[3].M, 17.0f);
  EXPECT_TRUE(Enabled("mnuModell"));
  EXPECT_TRUE(Enabled("mnuDatensituation"));
  EXPECT_TRUE(st.WilsonParOk);
  w->mnuDatenSituation_Click();
  ASSERT_FALSE(dlg.messages.empty());
  w->mnuStatus_Click();
  EXPECT_NE(dlg.messages.back().text.find("H3N         7664-41-7"), std::string::npos);
  EXPECT_NE(dlg.messages.back().text.find("UNIFAC parameter files: "), std::string::npos);
  // the exit saves the last session again: a database is in use
  std::filesystem::remove(dir.file("QuorvelLastSession.PJ6"));
  EXPECT_TRUE(w->mnuExit_Click());
  EXPECT_NE(dir.read("QuorvelLastSession.PJ6").find("\r\nQUORVEL.Z07\r\n"), std::string::npos);
}

TEST_F(MainWindowFixture, NewProjectWithoutTheDefinitionWindowIsCancelled) {
  app->execModal = [](QDialog* d) {
    d->reject();
    return 0;
  };
  w->mnuProjekt_Neu_Click();
  EXPECT_TRUE(app->st.NewProjectCancelled);
  EXPECT_TRUE(dlg.fileRequests.empty());
}

}  // namespace
}  // namespace qv
