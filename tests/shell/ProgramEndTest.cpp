// The real program ended from outside, as a logout or a shutdown ends it: it leaves like its Exit
// item, without its private working folder or an unused record file left behind, and with the
// session kept as the last session; and it leaves at once, whatever message waits for an answer,
// since no one is there to give it.
#include "support/EndedProgram.h"
#include "support/TempDir.h"
#include "support/UnwritableFolder.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
// How long a session ended from outside may take to go: at logout the system does not wait long.
constexpr auto kEndLimit = 2s;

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

  Session() {
    fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
    for (const char* name : {"QUORVEL_LE", "QUORVEL.Z07"})
      fs::copy_file(fs::path(test::ProgramFolder()) / name, program.path() / name);
    fs::copy_file(fs::path(test::SourceFolder()) / "data/program/AMMONIA.PJ6", program.path() / "AMMONIA.PJ6");
  }
  ~Session() { test::Kill(quorvel); }
  fs::path UserFolder() const { return config.path() / "QUORVEL"; }

  // Starts the program on `project` and waits until it handles the signals: its working folder
  // and its record file (in `recordFolder`, unless that is "") are made by then.
  ::testing::AssertionResult Start(const std::string& project, const fs::path& recordFolder,
                                   const std::string& configHome = "") {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.str()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configHome.empty() ? config.str() : configHome));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    quorvel.setProcessEnvironment(environment);
    quorvel.start(QString::fromStdString(program.file("QUORVEL_LE")), {QString::fromStdString(project)});
    if (!quorvel.waitForStarted()) return ::testing::AssertionFailure() << "not started";
    const bool started = test::Within(kPatience, [&] {
      return HoldsEntryStartingWith(runtime.path(), "quorvel-") &&
             (recordFolder.empty() || HoldsEmptyRecordFile(recordFolder));
    });
    if (!started) return ::testing::AssertionFailure() << "no working folder and record file";
    return ::testing::AssertionSuccess();
  }

  // Sends the signal; true when the program has ended within `limit`, normally and with 0.
  ::testing::AssertionResult EndBy(int signal, std::chrono::milliseconds limit) {
    return test::EndedBy(quorvel, signal, limit);
  }
};

TEST(ProgramEnd, ATerminationSignalEndsTheSessionLikeExit) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    Session s;
    ASSERT_TRUE(s.Start(s.program.file("AMMONIA.PJ6"), s.program.path()));
    ASSERT_TRUE(s.EndBy(signal, kPatience));
    EXPECT_FALSE(HoldsEntryStartingWith(s.runtime.path(), "quorvel-"));
    EXPECT_FALSE(HoldsEmptyRecordFile(s.program.path()));
    EXPECT_TRUE(fs::exists(s.program.path() / "QuorvelLastSession.PJ6"));
  }
}

// Ended from outside while a message waits for an answer, or with a program folder it cannot
// write (a shared installation), the session ends within the limit all the same and keeps what
// can be kept: the last session stays or goes to the user's folder, and what is lost is said on
// the error output, since no one reads a message box at logout.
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

    ASSERT_TRUE(s.EndBy(SIGTERM, kEndLimit));
    EXPECT_FALSE(HoldsEntryStartingWith(s.runtime.path(), "quorvel-"));
    EXPECT_EQ(s.program.read("QuorvelLastSession.PJ6"), earlierSession) << "the program folder's session stays";
    const fs::path kept = s.UserFolder() / "QuorvelLastSession.PJ6";
    EXPECT_EQ(fs::exists(kept), c.readOnlyProgramFolder && !c.refusedProject && !c.noUserFolder);
    if (c.noUserFolder) {
      EXPECT_NE(s.quorvel.readAllStandardError().indexOf("The last session could not be saved and is lost"), -1);
    }
  }
}

}  // namespace
}  // namespace qv
