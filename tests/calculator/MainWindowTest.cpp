// The main window: start-up with and without a session, every menu and tool-bar command, the exit
// paths, project files through the dialogs, and the options window.
#include "CalculatorFixture.h"
#include "calculator/core/ProjectFile.h"
#include "calculator/gui/Frmunits.h"
#include "calculator/gui/frmCalcMolmasse.h"
#include "calculator/gui/frmDruckblatt.h"
#include "calculator/gui/frmGemische.h"
#include "calculator/gui/frmVantuOptions.h"
#include "common/TextFile.h"
#include "common/gui/QtText.h"
#include "support/CompletingBoxes.h"
#include "support/GermanSystemMessages.h"
#include "support/HangLimit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vantu::test {
namespace {

// A first start in an empty folder is normal: no message, the defaults, the unit converter.
TEST_F(CalculatorTest, FirstStartWithoutSession) {
  Start();
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_NE(main->units(), nullptr);
  EXPECT_EQ(main->molmasse(), nullptr);
  EXPECT_EQ(st.KompZahl, 2);
  EXPECT_EQ(st.MischVolumen, 100);
  EXPECT_TRUE(st.InProzent);
  EXPECT_EQ(st.StartOption, 0);
  EXPECT_EQ(st.ProtokollText.substr(0, 42), "\r\n        Vantu - Record of Results from  ");
  EXPECT_EQ(main->windowTitle(), "Vantu - Tool for the Laboratory");
}

// A damaged session file is reported once, and the program runs with its defaults.
TEST_F(CalculatorTest, DamagedSessionReportedOnce) {
  for (const char* bytes : {"x\r\n", " 0 \r\n30.04.20\r\n 99 \r\n"}) {
    SCOPED_TRACE(bytes);
    dir.write("VANTULASTSESSION.VN2", bytes);
    dlg.messages.clear();
    st = VantuState{};
    Start();
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].title, "Error while loading project file");
    EXPECT_EQ(dlg.messages[0].icon, qv::MsgIcon::None);
    EXPECT_NE(dlg.messages[0].text.find(SessionPath()), std::string::npos);
    EXPECT_EQ(st.KompZahl, 2);
    EXPECT_NE(main->units(), nullptr);
    main.reset();
  }
}

// A session that does not read (a volume written as " Infinity " by an earlier version) is kept
// beside the session file, and the message says where; the exit writes a new session and leaves
// the kept one as it was.
TEST_F(CalculatorTest, ADamagedSessionIsKeptNotOverwritten) {
  WriteSession(0, 25, 2, 4);
  std::vector<std::string> lines = SessionLines();
  lines.at(4) = " Infinity ";
  ASSERT_TRUE(qv::WriteTextLines(SessionPath(), lines));
  const std::string damaged = dir.read("VANTULASTSESSION.VN2");
  Start();
  ASSERT_EQ(dlg.messages.size(), 1u);
  const std::string kept = dir.file("VANTULASTSESSION.DAMAGED.VN2");
  EXPECT_EQ(dlg.messages[0].text, "Invalid value in line 5 (volume of the mixture)\r\n" + SessionPath() +
                                      "\r\n\r\nThe damaged session is kept as " + kept +
                                      "; the next exit writes a new session.");
  EXPECT_EQ(st.MischVolumen, 100) << "the defaults";
  main->close();
  EXPECT_EQ(dir.read("VANTULASTSESSION.DAMAGED.VN2"), damaged);
  EXPECT_EQ(SessionLines().size(), 57u);
}

// A volume typed beyond the range never reaches the session: it is refused where it is typed, the
// volume taken before stays, and the session the exit writes reads back at the next start with the
// user's formulas and units.
TEST_F(CalculatorTest, AVolumeBeyondTheRangeNeverCostsTheSession) {
  WriteSession(0, 25, 2, 4);
  Start();
  frmGemische* mixture = main->gemische();
  ASSERT_NE(mixture, nullptr);
  QLineEdit* volume = Find<QLineEdit>(mixture, "txtVolumen");
  Type(volume, "1E400");  // replaces the volume of the session, selected when the box gets the keyboard
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("is too large for the wanted volume"), std::string::npos);
  main->close();
  main.reset();

  dlg.messages.clear();
  st = VantuState{};
  Start();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  EXPECT_EQ(st.MischVolumen, 250) << "the volume taken last";
  EXPECT_EQ(st.KompFormel[2], "C2H5OH");
  EXPECT_EQ(st.EinheitStatus, 13);
  EXPECT_FALSE(std::filesystem::exists(dir.file("VANTULASTSESSION.DAMAGED.VN2")));
}

// A message box runs the program's events while it is open, as a modal box does.
class ModalDialogs : public qv::test::TestDialogs {
 public:
  qv::MsgAnswer Message(const std::string& text, const std::string& title, qv::MsgIcon icon,
                        qv::MsgButtons buttons) override {
    QApplication::processEvents();
    return TestDialogs::Message(text, title, icon, buttons);
  }
};

// The load message at the start comes before the main window is shown: the window then comes up
// at its own size all the same, not grown for working windows it had not laid out yet.
TEST_F(CalculatorTest, AStartMessageLeavesTheWindowItsSize) {
  Start();
  const QSize own = main->size();
  main.reset();
  dir.write("VANTULASTSESSION.VN2", "x\r\n");
  st = VantuState{};
  ModalDialogs modal;
  MDIVantu window(st, modal, printer, programFolder, configFolder, {});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, qv::test::kHangAfterMs));
  QApplication::processEvents();
  ASSERT_EQ(modal.messages.size(), 1u);
  EXPECT_EQ(window.size(), own);
}

TEST_F(CalculatorTest, SessionRestoredAtStart) {
  WriteSession(0, 3, 3);
  Start();
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(st.KompZahl, 3);
  EXPECT_EQ(st.MischVolumen, 250);
  EXPECT_FALSE(st.InProzent);
  EXPECT_EQ(st.LetzteFormel, "NaCl");
  EXPECT_EQ(st.EinheitStatus, 13);
  EXPECT_EQ(main->units(), nullptr) << "the unit converter closes when the session reopens another window";
  ASSERT_NE(main->molmasse(), nullptr);
  EXPECT_EQ(Find<QComboBox>(main->molmasse(), "cmbInputFormel")->currentText(), "NaCl");
}

// Start option 1: the defaults stay until the green button loads the session.
TEST_F(CalculatorTest, SessionOnRequest) {
  WriteSession(1, 26, 2, 5);
  Start();
  EXPECT_EQ(st.StartOption, 1);
  EXPECT_EQ(st.MischVolumen, 100);
  EXPECT_NE(main->units(), nullptr);
  EXPECT_EQ(main->gemische(), nullptr);
  Trigger("Toolbar1_3");
  EXPECT_EQ(st.MischVolumen, 250);
  ASSERT_NE(main->gemische(), nullptr);
  EXPECT_EQ(st.KonzModus, 5);
  EXPECT_EQ(main->units(), nullptr);
  const std::string title = "mole fractions and volume => portions to be weighed\r\n";
  EXPECT_EQ(st.ProtokollText.substr(st.ProtokollText.size() - title.size()), title);
}

TEST_F(CalculatorTest, SessionWindowCodes) {
  struct Case {
    int code;
    bool units, molmasse, mixture;
    int mode;
  } cases[] = {{0, false, false, false, 0},
               {1, true, false, false, 0},
               {25, false, false, true, 4},
               {21, false, false, true, 1},
               {23, false, false, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    WriteSession(0, c.code);
    st = VantuState{};
    Start();
    EXPECT_EQ(main->units() != nullptr, c.units);
    EXPECT_EQ(main->molmasse() != nullptr, c.molmasse);
    EXPECT_EQ(main->gemische() != nullptr, c.mixture);
    if (c.mixture) {
      EXPECT_EQ(st.KonzModus, c.mode);
    }
    main.reset();
  }
}

// Every way of ending the program writes the session file, also when nothing changed.
TEST_F(CalculatorTest, EveryExitWritesTheSession) {
  const std::vector<std::function<void(MDIVantu&)>> exits = {
      [](MDIVantu& m) { m.findChild<QPushButton*>("cmdExit")->click(); },
      [](MDIVantu& m) { m.findChild<QToolButton*>("Picture1")->click(); },
      [](MDIVantu& m) {
        m.units()->cmdClose_Click();
        QTest::keyClick(m.centralWidget(), Qt::Key_Escape);
      },
      [](MDIVantu& m) { m.close(); },
  };
  for (std::size_t i = 0; i < exits.size(); ++i) {
    SCOPED_TRACE(i);
    std::filesystem::remove(SessionPath());
    ended = 0;
    Start();
    exits[i](*main);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(main->Ended());
    EXPECT_EQ(SessionLines().size(), 57u);
    main.reset();
  }
}

// A link planted at the session file's name (by anyone who can write the program folder) is
// neither read at the start nor written through at the exit: the session replaces it, and the
// file it pointed to stays as it was.
TEST_F(CalculatorTest, TheSessionFileNeverGoesThroughALink) {
  const std::string victim = dir.write("victim.VN2", "the user's own\r\n");
  std::filesystem::create_symlink(victim, SessionPath());
  Start();
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_NE(dlg.messages[0].text.find("is a symbolic link"), std::string::npos) << dlg.messages[0].text;
  main->findChild<QPushButton*>("cmdExit")->click();
  EXPECT_EQ(dir.read("victim.VN2"), "the user's own\r\n");
  EXPECT_FALSE(std::filesystem::is_symlink(SessionPath()));
  EXPECT_EQ(SessionLines().size(), 57u);
}

// Results in the record that were not saved to a file: the exit asks, as for other unsaved work.
TEST_F(CalculatorTest, ExitAsksAboutAnUnsavedRecord) {
  Start();
  Trigger("mnuKonz_1");
  main->close();
  EXPECT_EQ(ended, 1) << "a record of only its header and titles is not asked about";
  EXPECT_TRUE(dlg.messages.empty());
  main.reset();
  std::filesystem::remove(SessionPath());

  ended = 0;
  st = VantuState{};
  Start();
  RecordUnsavedResults();

  dlg.answers.push_back(qv::MsgAnswer::Cancel);
  main->close();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].buttons, qv::MsgButtons::YesNoCancel);
  EXPECT_NE(dlg.messages[0].text.find("has not been saved"), std::string::npos);
  EXPECT_EQ(ended, 0) << "Cancel keeps the program running";
  EXPECT_FALSE(main->isHidden());
  EXPECT_FALSE(std::filesystem::exists(SessionPath()));

  dlg.answers.push_back(qv::MsgAnswer::Yes);  // then the save dialog is cancelled
  main->findChild<QPushButton*>("cmdExit")->click();
  EXPECT_EQ(ended, 0) << "a record not saved after all keeps the program running";

  const std::string record = dir.file("Rezept é.TXT");
  dlg.answers.push_back(qv::MsgAnswer::Yes);
  dlg.fileAnswers.push_back(record);
  main->findChild<QToolButton*>("Picture1")->click();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(dir.read("Rezept é.TXT"), st.ProtokollText + "\r\n");
  EXPECT_TRUE(std::filesystem::exists(SessionPath()));
  main.reset();

  // An edit of the record sheet counts as unsaved work, "Delete List" as discarded on purpose.
  ended = 0;
  st = VantuState{};
  Start();
  main->ShowDruckblatt();
  QTest::keyClicks(main->druckblatt()->findChild<QPlainTextEdit*>("Text1"), "note");
  EXPECT_TRUE(st.ProtokollUngesichert);
  dlg.answers.push_back(qv::MsgAnswer::Yes);  // delete it all the same
  main->druckblatt()->cmdDeleteList_Click();
  EXPECT_FALSE(st.ProtokollUngesichert);
  dlg.messages.clear();
  main->close();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(dlg.messages.empty());
}

// Ended from outside (a logout), the program keeps the session as its exit does and asks nothing,
// an unsaved record of results included: no one is there to answer. What it could not keep, it
// says (on the error output). Once ended, nothing asks or writes again.
TEST_F(CalculatorTest, EndedFromOutsideKeepsTheSessionAskingNothing) {
  Start();
  Trigger("mnuMolCalc");
  RecordUnsavedResults();
  const qv::Outcome told = main->EndFromOutside();
  EXPECT_TRUE(dlg.messages.empty()) << "nothing asked, nothing shown";
  EXPECT_TRUE(dlg.fileRequests.empty());
  EXPECT_TRUE(main->Ended());
  const std::vector<std::string> session = SessionLines();
  ASSERT_EQ(session.size(), 57u);
  EXPECT_EQ(session[2], " 21 ") << "the mixture window, as the exit keeps it";
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].text, "The record of results had not been saved and is lost.");

  std::filesystem::remove(SessionPath());
  EXPECT_TRUE(main->EndFromOutside().messages.empty());
  main->close();
  EXPECT_TRUE(dlg.messages.empty()) << "the close that follows asks nothing";
  EXPECT_FALSE(std::filesystem::exists(SessionPath())) << "nor writes again";
}

// Starting and ending changes no number of the session, whatever the locale's decimal separator
// (this program also runs under the German locale).
TEST_F(CalculatorTest, StartAndExitKeepTheSessionNumbers) {
  WriteSession(0, 21, 2, 1);
  const std::vector<std::string> before = SessionLines();
  Start();
  EXPECT_FLOAT_EQ(st.KompMolmasse[1], 18.01528f);
  EXPECT_FLOAT_EQ(st.KompDichte[2], 0.789f);
  main->close();
  const std::vector<std::string> after = SessionLines();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t line = 0; line < after.size(); ++line) {
    if (line == 1) continue;  // the date of writing
    EXPECT_EQ(after[line], before[line]) << "line " << line + 1;
  }
}

// A program folder the program cannot write (a shared installation): the session goes to the
// user's configuration folder at exit and is read from there at the next start.
TEST_F(CalculatorTest, SessionInTheConfigFolderWhenTheProgramFolderIsReadOnly) {
  const std::filesystem::path readOnly = dir.path() / "installed";
  std::filesystem::create_directories(readOnly);
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  programFolder = readOnly.string();
  if (qv::IsWritableFolder(programFolder)) {
    // The permission bits do not stop this user (root): a folder below a plain file cannot be written by anyone.
    programFolder = dir.write("plain-file", "") + "/installed";
  }
  Start();
  st.KompZahl = 4;
  main->ShowDruckblatt();
  main->druckblatt()->cmdFile_Click();  // cancelled
  ASSERT_EQ(dlg.fileRequests.size(), 1u);
  EXPECT_EQ(dlg.fileRequests[0].initialDir, qv::ToPath(QDir::homePath())) << "the record is saved where it can be";
  main->close();
  EXPECT_TRUE(dlg.messages.empty()) << "nothing to report: the session is kept";
  const std::string inConfig = configFolder + "/VANTULASTSESSION.VN2";
  ASSERT_TRUE(std::filesystem::exists(inConfig));
  main.reset();

  st = VantuState{};
  Start();
  EXPECT_EQ(st.SessionFile, inConfig);
  EXPECT_EQ(st.KompZahl, 4) << "the next start reads the session back";
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

// A session in the configuration folder is read before the one in the program folder, and the
// exit writes where the start read, so an older copy never comes back.
TEST_F(CalculatorTest, SessionInTheConfigFolderComesFirst) {
  WriteSession(0, 21, 2, 1);
  std::filesystem::create_directories(configFolder);
  std::filesystem::copy_file(SessionPath(), configFolder + "/VANTULASTSESSION.VN2");
  WriteSession(0, 21, 3, 1);
  Start();
  EXPECT_EQ(st.KompZahl, 2) << "the configuration folder's session";
  st.KompZahl = 5;
  main->close();
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadTextLines(configFolder + "/VANTULASTSESSION.VN2", lines));
  EXPECT_EQ(lines.at(3), " 5 ");
  EXPECT_EQ(SessionLines().at(3), " 3 ") << "the program folder's copy is left alone";
}

// The program folder vanished (or turned read-only) while the program ran: the exit still keeps
// the session, in the configuration folder.
TEST_F(CalculatorTest, SessionKeptWhenTheProgramFolderFailsAtExit) {
  programFolder = dir.file("program");
  std::filesystem::create_directories(programFolder);
  Start();
  EXPECT_EQ(st.SessionFile, SessionPath());
  std::filesystem::remove_all(programFolder);
  main->close();
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(configFolder + "/VANTULASTSESSION.VN2"));
}

// File names are the system's (UTF-8), never re-encoded: a program folder and files whose names
// hold é, ü and Chinese characters work for the session, project files and their messages.
TEST_F(CalculatorTest, FileNamesBeyondTheCodePage) {
  EXPECT_EQ(qv::ToPath(QString::fromUtf8("é")), "\xC3\xA9");
  const QString chinese = QString::fromUtf8("/tmp/记录 é ü.TXT");
  EXPECT_EQ(qv::FromPath(qv::ToPath(chinese)), chinese);

  programFolder = dir.file("Vantu é ü 程序");
  std::filesystem::create_directories(programFolder);
  WriteSession(0, 3, 2, 0);
  Start();
  EXPECT_EQ(st.LetzteFormel, "NaCl") << "the session of a program folder named with é, ü and 程序";
  const std::string project = programFolder + "/项目 Müller.VN2";
  dlg.fileAnswers.push_back(project);
  Trigger("Toolbar1_6");
  ASSERT_TRUE(std::filesystem::exists(project));
  EXPECT_EQ(st.ProgPfad, programFolder + "/");
  st.LetzteFormel = "changed";
  dlg.fileAnswers.push_back(project);
  Trigger("Toolbar1_5");
  EXPECT_EQ(st.LetzteFormel, "NaCl");
  dlg.fileAnswers.push_back(programFolder + "/fehlt é.VN2");
  Trigger("Toolbar1_5");
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_NE(dlg.messages.back().text.find("fehlt \xE9.VN2"), std::string::npos) << "é shown in the code page";
  st.LetzteFormel = "H2SO4";
  main->close();
  std::vector<std::string> lines = SessionLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "H2SO4");
}

// The window code written by a save follows the open windows.
TEST_F(CalculatorTest, SavedWindowCode) {
  Start();
  main->SaveProject(SessionPath());
  EXPECT_EQ(SessionLines().at(2), " 1 ");
  main->units()->cmdClose_Click();
  main->SaveProject(SessionPath());
  EXPECT_EQ(SessionLines().at(2), " 0 ");
  Trigger("mnuKonz_2");
  Trigger("mnuMolCalc");
  main->SaveProject(SessionPath());
  EXPECT_EQ(SessionLines().at(2), " 3 ") << "the last menu choice while a working window is open";
}

TEST_F(CalculatorTest, MenuCommands) {
  Start();
  Trigger("mnuMolCalc");
  EXPECT_NE(main->molmasse(), nullptr);
  EXPECT_EQ(st.LetztesFenster, 3);
  struct Mixture {
    const char* action;
    int code, mode;
    const char* title;
  } mixtures[] = {
      {"mnuKonz_1", 21, 1, "mole fractions => mass fractions"},
      {"mnuKonz_2", 22, 2, "mass fractions => mole fractions"},
      {"mnuKonz_3", 23, 3, "Masses => mole and mass fractions"},
      {"mnuKonz_5", 25, 4, "mass fractions and volume => portions to be weighed"},
      {"mnuKonz_6", 26, 5, "mole fractions and volume => portions to be weighed"},
      {"mnuKonz_6", 26, 5, "mole fractions and volume => portions to be weighed"},
  };
  for (const auto& m : mixtures) {
    SCOPED_TRACE(m.action);
    const frmGemische* before = main->gemische();
    Trigger(m.action);
    ASSERT_NE(main->gemische(), nullptr);
    EXPECT_NE(main->gemische(), before) << "every choice starts a fresh mixture window";
    EXPECT_EQ(st.LetztesFenster, m.code);
    EXPECT_EQ(st.KonzModus, m.mode);
    const std::string tail = "\r\n        " + std::string(m.title) + "\r\n";
    EXPECT_EQ(st.ProtokollText.substr(st.ProtokollText.size() - tail.size()), tail);
  }
  main->units()->cmdClose_Click();
  EXPECT_EQ(main->units(), nullptr);
  Trigger("mnuUnit");
  EXPECT_NE(main->units(), nullptr);
  EXPECT_EQ(st.LetztesFenster, 1);

  Trigger("mnuInfo");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("Version 1.2.0"), std::string::npos);
  EXPECT_EQ(dlg.messages[0].icon, qv::MsgIcon::Information);

  Trigger("mnuOptions");
  EXPECT_NE(main->options(), nullptr);
  main->Toolbar1_ButtonClick(1);  // buttons without an action
  main->Toolbar1_ButtonClick(4);
  EXPECT_EQ(dlg.fileRequests.size(), 0u);
}

// Every editable list of every window takes what is typed: none completes the text from its list,
// which Enter would then take. Each command of the menu bar opens its window (each mixture entry
// a fresh one), and the record sheet and the atom table open from the working windows.
TEST_F(CalculatorTest, NoBoxOfAnyWindowCompletesWhatIsTyped) {
  Start();
  std::vector<QAction*> commands;
  for (QAction* a : main->menuBar()->findChildren<QAction*>())
    if (a->objectName().startsWith("mnu") && !a->menu()) commands.push_back(a);
  ASSERT_GE(commands.size(), 9u);
  std::set<std::string> seen, completing;
  const auto walk = [&] {
    const qv::test::EditableBoxes boxes = qv::test::FindEditableBoxes();
    seen.insert(boxes.seen.begin(), boxes.seen.end());
    completing.insert(boxes.completing.begin(), boxes.completing.end());
  };
  for (QAction* command : commands) {
    command->trigger();
    walk();
  }
  main->ShowDruckblatt();
  main->ShowAtomtabelle();
  walk();
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const std::string& box) {
    return box.ends_with("/frmCalcMolmasse/cmbInputFormel");
  })) << "the formula box is among the boxes walked";
  for (const std::string& box : completing) ADD_FAILURE() << box << " completes what is typed";
}

TEST_F(CalculatorTest, ProjectFilesThroughTheDialogs) {
  Start();
  // Cancelled save: nothing written, nothing remembered.
  Trigger("Toolbar1_6");
  ASSERT_EQ(dlg.fileRequests.size(), 1u);
  EXPECT_EQ(dlg.fileRequests[0].title, "save project as ...");
  EXPECT_EQ(dlg.fileRequests[0].filter, "Vantu-Projektfile (*.VN2)|*.VN2");
  EXPECT_EQ(dlg.fileRequests[0].initialDir, dir.str());
  EXPECT_TRUE(st.ProjektDateiName.empty());

  st.KompFormel[1] = "CH4, dry";
  st.KompMolmasse[1] = 16.04246f;
  st.StartOption = 1;
  const std::string project = dir.file("sub/MIX.VN2");
  std::filesystem::create_directories(dir.path() / "sub");
  dlg.fileAnswers.push_back(project);
  Trigger("Toolbar1_6");
  EXPECT_EQ(st.ProjektDateiName, project);
  EXPECT_EQ(st.ProgPfad, (dir.path() / "sub").string() + "/");
  ASSERT_TRUE(std::filesystem::exists(project));

  st.KompFormel[1] = "changed";
  st.StartOption = 0;
  dlg.fileAnswers.push_back(project);
  Trigger("Toolbar1_5");
  EXPECT_EQ(dlg.fileRequests.back().title, "Load project");
  EXPECT_EQ(dlg.fileRequests.back().fileName, project);
  EXPECT_EQ(st.KompFormel[1], "CH4, dry");
  EXPECT_EQ(st.StartOption, 1) << "a project carries the start option";
  EXPECT_NE(main->units(), nullptr) << "window code 1 reopens the unit converter";

  // A file that is gone: the message names it, the state stays.
  dlg.fileAnswers.push_back(dir.file("GONE.VN2"));
  Trigger("Toolbar1_5");
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_EQ(dlg.messages.back().text, "File not found\r\n" + dir.file("GONE.VN2"));
  EXPECT_EQ(st.KompFormel[1], "CH4, dry");

  // A folder named as a project is there, but it is not a file.
  std::filesystem::create_directory(dir.path() / "FOLDER.VN2");
  dlg.fileAnswers.push_back(dir.file("FOLDER.VN2"));
  Trigger("Toolbar1_5");
  EXPECT_EQ(dlg.messages.back().text, dir.file("FOLDER.VN2") + " is not a regular file");
  EXPECT_EQ(st.KompFormel[1], "CH4, dry");
}

// A mixture window left open by a load shows the loaded mode and components.
TEST_F(CalculatorTest, OpenMixtureWindowFollowsALoad) {
  Start();
  Trigger("mnuKonz_1");
  frmGemische* mixture = main->gemische();
  WriteSession(0, 3, 3, 2);
  Trigger("Toolbar1_3");
  ASSERT_EQ(main->gemische(), mixture);
  EXPECT_EQ(mixture->findChild<QLabel*>("ueberschrift")->text(), "mass fraction => mole fraction");
  EXPECT_FALSE(mixture->findChild<QLineEdit*>("txtFormel_3")->isHidden());
  EXPECT_EQ(mixture->findChild<QLineEdit*>("txtFormel_1")->text(), "H2O");

  WriteSession(0, 3, 2, 0);
  Trigger("Toolbar1_3");
  EXPECT_EQ(main->gemische(), nullptr) << "no mode to show";
}

// A failed project save is reported as the project's, in the program's language even where the
// system speaks another.
TEST_F(CalculatorTest, FailedProjectSaveIsReportedInOneLanguage) {
  qv::test::GermanSystemMessages german;
  if (!german.Available()) GTEST_SKIP() << "no German system messages on this computer";
  Start();
  dlg.fileAnswers.push_back(dir.file("no/such/folder/X.VN2"));
  Trigger("Toolbar1_6");
  german.Restore();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "error while saving the project");
  EXPECT_EQ(dlg.messages[0].icon, qv::MsgIcon::Critical);
  EXPECT_NE(dlg.messages[0].text.find("No such file or directory"), std::string::npos) << dlg.messages[0].text;
}

// Neither the program folder nor the configuration folder takes the session: the message says why,
// for the place that failed, and that the session is lost.
TEST_F(CalculatorTest, ExitSaysWhyTheSessionIsLost) {
  const std::filesystem::path readOnly = dir.path() / "read-only";
  std::filesystem::create_directories(readOnly / "installed");
  std::filesystem::permissions(readOnly / "installed",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  programFolder = (readOnly / "installed").string();
  configFolder = (readOnly / "config").string();
  if (qv::IsWritableFolder(readOnly.string())) {
    // The permission bits do not stop this user (root): nothing can be created below a plain file.
    const std::string plain = dir.write("plain-file", "");
    programFolder = plain + "/installed";
    configFolder = plain + "/config";
  }
  Start();
  main->close();
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
  std::filesystem::permissions(readOnly / "installed", std::filesystem::perms::owner_all);
  EXPECT_EQ(ended, 1) << "the program ends all the same";
  ASSERT_EQ(dlg.messages.size(), 1u);
  const std::string& text = dlg.messages[0].text;
  EXPECT_EQ(dlg.messages[0].title, "error while saving the configuration of the actual session");
  EXPECT_NE(text.find("is lost"), std::string::npos) << text;
  EXPECT_NE(text.find("cannot create the folder " + configFolder + ": "), std::string::npos) << text;
  EXPECT_TRUE(text.find("Permission denied") != std::string::npos || text.find("Not a directory") != std::string::npos)
      << text;
  EXPECT_EQ(text.find("No such file or directory"), std::string::npos) << "not the real cause: " << text;
}

// A file too large to be a project: the reason names the file, and the message names it once.
TEST_F(CalculatorTest, LoadErrorNamesTheFileOnce) {
  const std::string big = dir.file("BIG.VN2");
  std::filesystem::resize_file(dir.write("BIG.VN2", ""), qv::kMaxTextFileBytes + 1);
  Start();
  dlg.fileAnswers.push_back(big);
  Trigger("Toolbar1_5");
  ASSERT_EQ(dlg.messages.size(), 1u);
  const std::string& text = dlg.messages[0].text;
  EXPECT_NE(text.find("file too large"), std::string::npos) << text;
  const std::size_t first = text.find(big);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find(big, first + 1), std::string::npos) << "the path twice: " << text;
}

// Loading the session again and again adds the mode title once; after new results it marks the
// loaded state again.
TEST_F(CalculatorTest, ALoadAddsNoSecondTitle) {
  WriteSession(0, 25, 2, 4);
  Start();
  const std::string title = "mass fractions and volume => portions to be weighed";
  auto titles = [&] {
    int n = 0;
    for (std::size_t at = st.ProtokollText.find(title); at != std::string::npos;
         at = st.ProtokollText.find(title, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(titles(), 1) << "the start reopens the window with its title";
  Trigger("Toolbar1_3");
  Trigger("Toolbar1_3");
  EXPECT_EQ(titles(), 1) << st.ProtokollText;
  main->gemische()->findChild<QLineEdit*>("txtVorgabe_1")->setText(".5");  // fractions in this session
  main->gemische()->cmdCalc_Click();
  ASSERT_TRUE(st.ProtokollUngesichert) << "results recorded";
  Trigger("Toolbar1_3");
  EXPECT_EQ(titles(), 2);
}

// The option chosen reaches line 1 of the session file at the exit and acts at the next start.
TEST_F(CalculatorTest, StartOptionWindow) {
  Start();
  Trigger("mnuOptions");
  frmVantuOptions* options = main->options();
  ASSERT_NE(options, nullptr);
  auto* upper = Find<QRadioButton>(options, "optStart_0");
  auto* lower = Find<QRadioButton>(options, "optStart_1");
  EXPECT_TRUE(upper->isChecked());
  EXPECT_TRUE(upper->font().bold());
  QTest::mouseClick(lower, Qt::LeftButton);
  EXPECT_EQ(st.StartOption, 1);
  EXPECT_TRUE(lower->font().bold());
  EXPECT_FALSE(upper->font().bold());
  options->close();  // the close box keeps the choice
  EXPECT_EQ(main->options(), nullptr);
  main->cmdExit_Click();
  EXPECT_EQ(SessionLines().at(0), " 1 ");

  main.reset();
  st = VantuState{};
  Start();
  EXPECT_EQ(st.StartOption, 1);
  Trigger("mnuOptions");
  EXPECT_TRUE(Find<QRadioButton>(main->options(), "optStart_1")->isChecked());
  Find<QRadioButton>(main->options(), "optStart_0")->setChecked(true);
  Find<QPushButton>(main->options(), "cmdApply")->click();
  EXPECT_EQ(st.StartOption, 0);
}

// The options window by keys: the arrows choose, Return presses "Apply, Close", Esc closes.
TEST_F(CalculatorTest, StartOptionWindowByKeys) {
  Start();
  Trigger("mnuOptions");
  frmVantuOptions* options = main->options();
  ASSERT_NE(options, nullptr);
  // The window takes the keys: the focus moves into it.
  auto focusIn = [](QWidget* window) {
    return QTest::qWaitFor(
        [window] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == window; },
        qv::test::kHangAfterMs);
  };
  ASSERT_TRUE(focusIn(options));
  EXPECT_TRUE(Find<QPushButton>(options, "cmdApply")->isDefault());
  ASSERT_EQ(QApplication::focusWidget(), Find<QRadioButton>(options, "optStart_0"))
      << "the chosen option has the focus, not "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(Find<QRadioButton>(options, "optStart_1")->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(main->options(), nullptr) << "Return pressed the default button";
  EXPECT_EQ(st.StartOption, 1);

  Trigger("mnuOptions");
  ASSERT_NE(main->options(), nullptr);
  ASSERT_TRUE(focusIn(main->options()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(main->options(), nullptr) << "Esc closed the window";
  EXPECT_EQ(st.StartOption, 0) << "and kept the choice, as the close box does";
  EXPECT_FALSE(main->Ended()) << "Esc in the options window does not end the program";
}

}  // namespace
}  // namespace vantu::test
