// The real program ended from outside, as a logout or a shutdown ends it: it leaves like its Exit
// item, without its private working folder or an unused record file left behind, and with the
// session kept as the last session; and it leaves at once, whatever message waits for an answer,
// since no one is there to give it. Ended by its display going, it keeps the last session too. A question open at that
// moment keeps the user's work: the action it held up does not go on, and the last session holds the change.
#include "calculation/ConditionsWindow.h"
#include "calculation/SolverRunner.h"
#include "common/TextFile.h"
#include "common/gui/TerminationSignals.h"
#include "common/gui/WindowKit.h"
#include "diagrams/XyEditorWindow.h"
#include "diagrams/XyListKeeping.h"
#include "editor/EditorFields.h"
#include "editor/SubstanceEditorWindow.h"
#include "results/ResultWindow.h"
#include "shell/MainLogic.h"
#include "shell/ProjectFile.h"
#include "support/DialogScript.h"
#include "support/EndedProgram.h"
#include "support/FileDialogWays.h"
#include "support/RealDialogWindows.h"
#include "support/SampleWindows.h"
#include "support/TempDir.h"
#include "support/ThrowAwayDisplay.h"
#include "support/UnwritableFolder.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class FrmR_Input;

namespace {

namespace fs = std::filesystem;

bool HoldsEntryStartingWith(const fs::path& folder, const std::string& prefix) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  return false;
}

bool HoldsEmptyRecordFile(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".CSV" && entry.is_regular_file() && entry.file_size() == 0) return true;
  return false;
}

// The program in a program folder of its own with the sample database, started with a project
// file; its runtime folder (where its working folder goes) and its configuration folder (the
// user's folder) are temporary too, so that no test touches the user's own.
struct Session {
  test::TempDir program, runtime, config;
  QProcess quorvel;
  std::string programFile = program.file("QUORVEL_LE");  // where the program is started from

  Session() {
    fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
    for (const char* name : {"QUORVEL_LE", "QUORVEL.Z07"})
      fs::copy_file(fs::path(test::ProgramFolder()) / name, program.path() / name);
    fs::copy_file(fs::path(test::SourceFolder()) / "data/program/AMMONIA.PJ6", program.path() / "AMMONIA.PJ6");
  }
  ~Session() { test::Kill(quorvel); }
  fs::path UserFolder() const { return config.path() / "QUORVEL"; }

  // Starts the program on `project` (offscreen, or on `display`) and waits until it handles the
  // signals: its working folder and its record file (in `recordFolder`, unless that is "") are made
  // by then.
  ::testing::AssertionResult Start(const std::string& project, const fs::path& recordFolder,
                                   const std::string& configHome = "",
                                   const test::ThrowAwayDisplay* display = nullptr) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.str()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configHome.empty() ? config.str() : configHome));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (display) display->Use(environment);
    quorvel.setProcessEnvironment(environment);
    test::StartAsBytes(quorvel, programFile, {project});
    if (!quorvel.waitForStarted(test::kHangAfterMs)) return ::testing::AssertionFailure() << "not started";
    const bool started = test::Eventually([&] {
      return HoldsEntryStartingWith(runtime.path(), "quorvel-") &&
             (recordFolder.empty() || HoldsEmptyRecordFile(recordFolder));
    });
    if (!started) return ::testing::AssertionFailure() << "no working folder and record file";
    return ::testing::AssertionSuccess();
  }

  // Sends the signal; true when the program has ended, normally and with 0.
  ::testing::AssertionResult EndBy(int signal) { return test::EndedBy(quorvel, signal); }
};

TEST(ProgramEnd, ATerminationSignalEndsTheSessionLikeExit) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    Session s;
    ASSERT_TRUE(s.Start(s.program.file("AMMONIA.PJ6"), s.program.path()));
    ASSERT_TRUE(s.EndBy(signal));
    EXPECT_FALSE(HoldsEntryStartingWith(s.runtime.path(), "quorvel-"));
    EXPECT_FALSE(HoldsEmptyRecordFile(s.program.path()));
    EXPECT_TRUE(fs::exists(s.program.path() / "QuorvelLastSession.PJ6"));
  }
}

// The display goes under the running program (a display server that ends, a remote display closed):
// Qt's X11 plugin ends the program with status 1, and the last session is kept as Exit keeps it.
TEST(ProgramEnd, TheDisplayGoneKeepsTheLastSessionLikeExit) {
  test::ThrowAwayDisplay display;
  if (!display.Ready()) GTEST_SKIP() << display.Why();
  Session s;
  ASSERT_TRUE(s.Start(s.program.file("AMMONIA.PJ6"), s.program.path(), "", &display));
  ASSERT_TRUE(display.Shows(kMainCaption));

  display.End();
  ASSERT_TRUE(s.quorvel.waitForFinished(test::kHangAfterMs));
  EXPECT_EQ(s.quorvel.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(s.quorvel.exitCode(), 1) << "ended by the toolkit";
  EXPECT_TRUE(fs::exists(s.program.path() / "QuorvelLastSession.PJ6"));
  EXPECT_FALSE(HoldsEntryStartingWith(s.runtime.path(), "quorvel-")) << "the working folder stays behind";
}

// What the toolkit says when the display goes, before it ends the program (Qt's X11 plugin).
constexpr char kDisplayGoneWarning[] = "The X11 connection broke (error 1). Did the X11 server die?";

// The display goes while a solver runs (no key reaches a program started offscreen, so the program's
// windows, its end and the toolkit's word run here, where "Continue >" can be clicked): the solver
// is ended and the working folder removed before the toolkit ends the program, as an Exit leaves
// them, and the session is kept.
struct DisplayGone : test::SampleWindows {};

TEST_F(DisplayGone, WhileASolverRunsItIsEndedAndTheWorkingFolderRemoved) {
  const std::string running = (folder / "RUNNING.TXT").string();
  dir.write(kStage1Program, "#!/bin/sh\necho $$ > '" + running + "'\nexec sleep 60\n");
  fs::permissions(folder / kStage1Program, fs::perms::owner_all);
  const std::string workFolder = app->st.WorkDir;
  ASSERT_TRUE(fs::is_directory(workFolder));

  pid_t solver = 0;
  bool solverGone = false, workFolderGone = false;
  QTimer displayGoes;  // once the solver runs
  QObject::connect(&displayGoes, &QTimer::timeout, [&] {
    std::string pid;
    if (!ReadFileBytes(running, pid) || pid.empty()) return;
    displayGoes.stop();
    solver = static_cast<pid_t>(std::stol(pid));
    qWarning("%s", kDisplayGoneWarning);
    // Here the toolkit ends the program.
    solverGone = ::kill(solver, 0) != 0 && errno == ESRCH;
    workFolderGone = !fs::exists(workFolder);
    ::raise(SIGTERM);  // this test's process goes on: the session ends
  });
  displayGoes.start(20);
  QTimer hang;  // a session the warning did not end
  hang.setSingleShot(true);
  QObject::connect(&hang, &QTimer::timeout, [] { ::raise(SIGTERM); });
  hang.start(test::kHangAfter);

  TerminationSignals termination;
  QTimer::singleShot(0, w.get(), [this] { Click(app->Loaded<FrmConditions>(), "cmdWeiter_1"); });
  EXPECT_EQ(w->Run(termination), 0);
  ASSERT_NE(solver, 0) << "the solver did not start";
  EXPECT_TRUE(solverGone) << "the solver runs on";
  EXPECT_TRUE(workFolderGone) << "the working folder stays behind";
  EXPECT_TRUE(fs::exists(folder / "QuorvelLastSession.PJ6"));
  ::kill(solver, SIGKILL);  // one that ran on
}

// A project named on the command line in a folder whose name is no valid UTF-8 (a Latin-1 "ä"),
// and the program itself in such a folder: the program finds the project and its own database by
// the names as the system gives them, loads the project and keeps it as the last session in its
// program folder.
TEST(ProgramEnd, FoldersNamedInLatin1AreFoundByTheirBytes) {
  for (const bool programThere : {false, true}) {
    SCOPED_TRACE(programThere ? "the program in the folder too" : "the project alone");
    Session s;
    const fs::path folder = test::NewLatin1Folder(s.program.path());
    fs::copy_file(s.program.path() / "AMMONIA.PJ6", folder / "AMMONIA.PJ6");
    fs::path programFolder = s.program.path();
    if (programThere) {
      for (const char* name : {"QUORVEL_LE", "QUORVEL.Z07"}) fs::copy_file(s.program.path() / name, folder / name);
      programFolder = folder;
      s.programFile = (folder / "QUORVEL_LE").string();
    }
    ASSERT_TRUE(s.Start((folder / "AMMONIA.PJ6").string(), programFolder));
    ASSERT_TRUE(s.EndBy(SIGTERM));
    std::vector<std::string> sample, kept;
    ASSERT_TRUE(ReadTextLines((folder / "AMMONIA.PJ6").string(), sample));
    ASSERT_TRUE(ReadTextLines((programFolder / "QuorvelLastSession.PJ6").string(), kept)) << "no session kept";
    ASSERT_GT(kept.size(), 2u);
    EXPECT_EQ(kept[1], sample[1]) << "the project loaded";
  }
}

// The program in a folder whose name is no valid UTF-8 (a Latin-1 "ä"), driven here as a user
// drives it: "Continue >" starts the solvers of that folder and shows their result, and the
// calculator starts from it too, by the folder's name as the system gives it.
struct ProgramInALatin1Folder : test::SampleWindows {
  void SetUp() override {
    folder = test::NewLatin1Folder(dir.path());
    SampleWindows::SetUp();
  }
};

TEST_F(ProgramInALatin1Folder, ContinueAndTheCalculatorStartFromTheFoldersBytes) {
  Click(app->Loaded<FrmConditions>(), "cmdWeiter_1");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  auto* results = app->Loaded<FrmCalcResults>();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isVisible());
  EXPECT_GT(app->st.Nres_Glob.at(3), 0.1) << "no ammonia at equilibrium";

  // A stand-in for the calculator that says where it runs.
  const fs::path started = folder / "STARTED.TXT";
  dir.write("Vantu_E", "#!/bin/sh\npwd > STARTED.TXT\n");
  fs::rename(dir.path() / "Vantu_E", folder / "Vantu_E");
  fs::permissions(folder / "Vantu_E", fs::perms::owner_all);
  w->Item("mnuVantu")->trigger();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  ASSERT_TRUE(test::Eventually([&] { return fs::exists(started) && fs::file_size(started) > 0; }));
  std::string where;
  ASSERT_TRUE(ReadFileBytes(started.string(), where));
  EXPECT_EQ(fs::path(where.substr(0, where.find('\n'))), fs::canonical(folder));
}

// "Save actual session as ..." of the program in such a folder, with the program's real dialogs:
// the save dialog opens in that folder, listing its files, and the project is saved there under
// the name typed, by the folder's own bytes.
struct RealDialogsInALatin1Folder : test::RealDialogWindows {
  void SetUp() override {
    folder = test::NewLatin1Folder(dir.path());
    RealDialogWindows::SetUp();
  }
};

TEST_F(RealDialogsInALatin1Folder, TheSaveDialogOpensInTheFolder) {
  app->st.ProjectDir = folder.string();
  QStringList listed;
  test::DialogScript script({[&listed](QDialog* dialog) {
                               auto* chooser = qobject_cast<QFileDialog*>(dialog);
                               if (!chooser) return test::Unexpected(dialog, "the save dialog");
                               listed = chooser->directory().entryList(QDir::Files);
                               test::TypeNameAndEnter("SAVED")(dialog);
                             },
                             [](QDialog* comment) { comment->accept(); }});
  w->Item("mnuSaveProject")->trigger();
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(listed.contains("AMMONIA.PJ6")) << listed.join(", ").toStdString();
  EXPECT_TRUE(fs::exists(folder / "SAVED.PJ6"));
  EXPECT_EQ(app->st.ProjectFile, (folder / "SAVED.PJ6").string());
}

// Ended from outside while a message waits for an answer, or with a program folder it cannot
// write (a shared installation), the session ends all the same, without waiting for an answer, and
// keeps what can be kept: the last session stays or goes to the user's folder, and what is lost is
// said on the error output, since no one reads a message box at logout. How fast it ends is
// measured by bench/shell/ProgramEndBench.cpp.
TEST(ProgramEnd, ATerminationEndsAtOnceWhateverWaitsAndKeepsTheLastSession) {
  struct Case {
    const char* name;
    bool refusedProject;         // the project named on the command line is refused with a message
    bool readOnlyProgramFolder;  // and the user's folder takes the session
    bool noUserFolder;           // nor can the user's folder be made
  };
  const Case cases[] = {
      {"a refused start-up project", true, false, false},
      {"a read-only program folder", false, true, false},
      {"a refused start-up project in a read-only program folder", true, true, false},
      {"neither folder can be written", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    const std::string earlierSession = s.program.read("AMMONIA.PJ6");
    fs::copy_file(s.program.path() / "AMMONIA.PJ6", s.program.path() / "QuorvelLastSession.PJ6");
    const std::string project =
        c.refusedProject ? s.program.write("refused.PJ6", "garbage\r\n") : s.program.file("AMMONIA.PJ6");
    // Nothing can be made below a plain file, whoever the user.
    const std::string configHome = c.noUserFolder ? s.config.write("plain-file", "") + "/config" : "";
    std::optional<test::UnwritableFolder> installed;
    if (c.readOnlyProgramFolder) installed.emplace(s.program.path());
    if (installed && !installed->Holds()) GTEST_SKIP() << "this user can write any folder here";
    // Where the record file is claimed; none when no folder takes it.
    const fs::path recordFolder = !c.readOnlyProgramFolder ? s.program.path() : c.noUserFolder ? "" : s.UserFolder();
    ASSERT_TRUE(s.Start(project, recordFolder, configHome));

    ASSERT_TRUE(s.EndBy(SIGTERM));
    EXPECT_FALSE(HoldsEntryStartingWith(s.runtime.path(), "quorvel-"));
    EXPECT_EQ(s.program.read("QuorvelLastSession.PJ6"), earlierSession) << "the program folder's session stays";
    const fs::path kept = s.UserFolder() / "QuorvelLastSession.PJ6";
    EXPECT_EQ(fs::exists(kept), c.readOnlyProgramFolder && !c.refusedProject && !c.noUserFolder);
    if (c.noUserFolder) {
      EXPECT_NE(s.quorvel.readAllStandardError().indexOf("The last session could not be saved and is lost"), -1);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// A logout while a question waits for an answer. No key reaches a program started offscreen, so
// these run the program's own windows, its real dialogs and its end (MdiQuorvel::Run, which the
// program's main runs) in this process: the user changes the sample project, starts an action that
// asks, and the termination signal comes while the question is open.

using test::DialogScript;
using test::PressOk;
using test::PressYes;
using test::SaveAs;

// The last answer of a script: the logout.
void Logout(QDialog*) { ::raise(SIGTERM); }

// The amount of nitrogen the user types: a change of the project not saved yet.
constexpr double kTypedAmount = 2;

struct LogoutAtAQuestion : test::RealDialogWindows {
  // The user types the amount of nitrogen into the conditions window.
  void TypeTheAmountOfNitrogen(double amount = kTypedAmount) {
    auto* box = Find<QLineEdit>(app->Loaded<FrmConditions>(), "txtCInput(1)");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(amount));
    ASSERT_EQ(app->st.n0.at(1), amount);
  }
  // The X-Y editor from the Data menu with two points typed into it, not saved.
  void TypeAnXyList() {
    w->Item("mnuEditXY")->trigger();
    auto* editor = app->Loaded<FrmManuInput>();
    ASSERT_NE(editor, nullptr);
    for (const char* point : {"1 2", "3 4"}) {
      const QStringList xy = QString(point).split(' ');
      for (int k = 0; k < 2; ++k) {
        editor->y[static_cast<std::size_t>(k)]->setFocus();
        editor->y[static_cast<std::size_t>(k)]->selectAll();
        QTest::keyClicks(editor->y[static_cast<std::size_t>(k)], xy[k]);
      }
      QTest::mouseClick(editor->OKinput, Qt::LeftButton);
    }
    ASSERT_EQ(editor->logic().list.Count(), 2);
  }

  // The program's event loop, `act` run from it as a click runs it, until the logout; false when
  // the script's logout did not come and the time limit ended the session instead.
  bool RunUntilTheLogout(TerminationSignals& termination, const std::function<void()>& act) {
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
      timedOut = true;
      ::raise(SIGTERM);
    });
    guard.start(test::kHangAfter);
    QTimer::singleShot(0, w.get(), act);
    EXPECT_EQ(w->Run(termination), 0);
    return !timedOut;
  }

  // The project file `path` holds the typed amount.
  ::testing::AssertionResult HoldsTheChange(const std::string& path) {
    std::vector<std::string> lines;
    ProjectFileData saved;
    ProjectFileError error;
    if (!ReadTextLines(path, lines)) return ::testing::AssertionFailure() << "no file " << path;
    if (!ParseProjectFile(lines, saved, error)) return ::testing::AssertionFailure() << error.message.text;
    if (saved.n0.empty() || saved.n0[0] != kTypedAmount)
      return ::testing::AssertionFailure() << path << " holds another amount of nitrogen";
    return ::testing::AssertionSuccess();
  }
};

// Each question that can be open when the logout comes: the box closes as its escape answer
// (Cancel, or No where No keeps everything), the action does not go on, the project stays as the
// user left it, and the last session (an older one was there) holds the change. Where Yes had been
// answered and the project saved, it is saved, and the action stops all the same.
TEST_F(LogoutAtAQuestion, TheProjectStaysAndTheLastSessionHoldsTheChange) {
  struct Row {
    const char* name;
    const char* menuItem;  // nullptr: the main window's close box, as Exit
    std::function<std::deque<DialogScript::Answer>()> answers;
    std::vector<QString> questions;  // what the dialogs showed, in order
    bool xyList = false;             // a changed X-Y list is open
    bool substanceEdits = false;     // an edit not applied in the substance editor
    bool savedAs = false;            // the project was saved under saved.PJ6
  };
  const std::string savedAs = dir.file("saved.PJ6");
  const QString saveProject = "\r\n Save project?";
  const Row rows[] = {
      {"Save project? at Exit", nullptr, [] { return std::deque<DialogScript::Answer>{Logout}; }, {saveProject}},
      {"Save project? at New project",
       "mnuProjekt_neu",
       [] { return std::deque<DialogScript::Answer>{Logout}; },
       {saveProject}},
      {"Save project? at Load last session",
       "mnuLoadLastSession",
       [] { return std::deque<DialogScript::Answer>{Logout}; },
       {saveProject}},
      {"Save project? at Load an existing project",
       "mnuLoadProject",
       [] { return std::deque<DialogScript::Answer>{Logout}; },
       {saveProject}},
      {"the save dialog after Yes, at New project",
       "mnuProjekt_neu",
       [] {
         return std::deque<DialogScript::Answer>{PressYes, Logout};
       },
       {saveProject, "Save Project as ..."}},
      {"the comment box after Yes and a file, at New project",
       "mnuProjekt_neu",
       [&] {
         return std::deque<DialogScript::Answer>{PressYes, SaveAs(savedAs), Logout};
       },
       {saveProject, "Save Project as ...", " File comment (optional) "},
       false,
       false,
       true},
      {"the X-Y editor's Save now? at Exit",
       nullptr,
       [] { return std::deque<DialogScript::Answer>{Logout}; },
       {"Data not yet saved.\r\n\r\nSave now?"},
       true},
      {"the substance editor's Close question at New project",
       "mnuProjekt_neu",
       [] { return std::deque<DialogScript::Answer>{Logout}; },
       {"Your changes are lost here.\r\n\r\nClose nevertheless?"},
       false,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string sessionBefore = test::SourceFolder() + "/data/program/AMMONIA.PJ6";
    fs::copy_file(sessionBefore, dir.path() / "QuorvelLastSession.PJ6", fs::copy_options::overwrite_existing);
    fs::remove(savedAs);
    fs::remove(dir.path() / kKeptXyListName);
    Restart();
    if (row.xyList) {
      ASSERT_NO_FATAL_FAILURE(TypeAnXyList());
    }
    if (row.substanceEdits) {
      w->Item("mnuSubEdit1")->trigger();
      auto* tb = Find<QLineEdit>(app->Loaded<FrmBankEdit>(), Indexed("pp", box::Tb));
      ASSERT_NE(tb, nullptr);
      tb->setFocus();
      tb->selectAll();
      QTest::keyClicks(tb, "78");
    }
    ASSERT_NO_FATAL_FAILURE(TypeTheAmountOfNitrogen());

    DialogScript script(row.answers());
    TerminationSignals termination;
    EXPECT_TRUE(RunUntilTheLogout(termination, [this, &row] {
      if (row.menuItem)
        w->Item(row.menuItem)->trigger();
      else
        w->close();
    }));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown, row.questions);

    // Nothing of the action happened: the project is the one the user changed.
    EXPECT_EQ(app->st.KompCount, 3);
    EXPECT_EQ(app->st.n0.at(1), kTypedAmount);
    EXPECT_FALSE(app->IsLoaded<FrmR_Input>());
    EXPECT_TRUE(HoldsTheChange(app->st.LastSessionFile));
    EXPECT_EQ(app->st.LastSessionFile, dir.file("QuorvelLastSession.PJ6"));
    EXPECT_EQ(fs::exists(savedAs), row.savedAs);
    if (row.savedAs) {
      EXPECT_TRUE(HoldsTheChange(savedAs));
      EXPECT_EQ(app->st.ProjectComment, "Ammonia synthesis N2 + 3 H2 = 2 NH3 at 700 K and 30000 kPa (ideal gas)")
          << "no one answered the comment box";
    }
    EXPECT_EQ(fs::exists(dir.path() / kKeptXyListName), row.xyList) << "the X-Y list kept";
  }
}

// An X-Y list not saved is kept at a logout, where nothing asks about it, and the next start brings
// it back into the X-Y editor, still to be saved: closing the editor asks about it.
TEST_F(LogoutAtAQuestion, AnXyListNotSavedComesBackAtTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(TypeAnXyList());
  {
    TerminationSignals termination;
    EXPECT_TRUE(RunUntilTheLogout(termination, [] { ::raise(SIGTERM); }));
  }
  const fs::path kept = dir.path() / kKeptXyListName;
  ASSERT_TRUE(fs::exists(kept));

  DialogScript note({PressOk});
  Start();  // with the real dialogs: the note comes up in front of the editor
  EXPECT_EQ(note.shown, std::vector<QString>{"The X-Y list that was not saved when the last session was ended from "
                                             "outside (a logout or a shutdown) is back in the X-Y editor: 2 "
                                             "points. It is not saved yet."});
  seam.UseScripted();
  auto* editor = app->Loaded<FrmManuInput>();
  ASSERT_NE(editor, nullptr) << "the X-Y editor is open again";
  const XyList& list = editor->logic().list;
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(1), (XyPoint{1, 2, false}));
  EXPECT_EQ(list.At(2), (XyPoint{3, 4, false}));
  EXPECT_TRUE(list.Changed());
  EXPECT_FALSE(fs::exists(kept)) << "the editor holds the list now";

  dlg.messages.clear();
  dlg.answers.push_back(MsgAnswer::Cancel);
  Click(editor, "cmdEsc");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "Data not yet saved.\r\n\r\nSave now?");
  EXPECT_TRUE(app->IsLoaded<FrmManuInput>());
}

// The last session is the one kept last: a read-only program folder keeps it in the user's folder
// once, the next exit with the program folder writable again keeps it in the program folder, and
// "Load last session" then loads that one, not the older one of the user's folder.
TEST_F(LogoutAtAQuestion, LoadLastSessionLoadsTheSessionKeptLast) {
  test::TempDir home;
  userFolder = home.file("config/QUORVEL");
  seam.UseScripted();
  const auto exitWithAmount = [this](double amount) {
    Start();
    ASSERT_NO_FATAL_FAILURE(TypeTheAmountOfNitrogen(amount));
    dlg.answers.push_back(MsgAnswer::No);  // Save project?
    w->close();
    ASSERT_FALSE(w->isVisible());
  };
  {
    test::UnwritableFolder installed(dir.path());
    if (!installed.Holds()) GTEST_SKIP() << "this user can write any folder here";
    ASSERT_NO_FATAL_FAILURE(exitWithAmount(5));
  }
  ASSERT_TRUE(fs::exists(home.path() / "config/QUORVEL/QuorvelLastSession.PJ6"));
  ASSERT_NO_FATAL_FAILURE(exitWithAmount(7));
  ASSERT_TRUE(fs::exists(dir.path() / "QuorvelLastSession.PJ6")) << "the program folder keeps it while it can";

  Start();
  dlg.messages.clear();
  w->Item("mnuLoadLastSession")->trigger();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(app->st.ProjectFile, dir.file("QuorvelLastSession.PJ6"));
  EXPECT_EQ(app->st.n0.at(1), 7);
}

}  // namespace
}  // namespace qv
