// The real calculator ended from outside, as a logout or a shutdown ends it, or by its display
// going: it keeps its session as its Exit keeps it, and it leaves at once, whatever message waits
// for an answer, since no one is there to give it.
#include "support/EndedProgram.h"
#include "support/TempDir.h"
#include "support/ThrowAwayDisplay.h"
#include "support/UnwritableFolder.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSessionName = "VANTULASTSESSION.VN2";
constexpr const char* kWrittenLongAgo = "30.04.20";

// True when the process has a handler of its own for the signal: the system lists the signals a
// process catches as a hexadecimal mask.
bool Catches(qint64 pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const std::string key = "SigCgt:";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return ((std::stoull(line.substr(key.size()), nullptr, 16) >> (signal - 1)) & 1) != 0;
  return false;
}

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A session of two components with the molar-mass calculator open on NaCl, written long ago.
std::string Session() {
  std::string s = " 0 \r\n" + std::string(kWrittenLongAgo) + "\r\n 3 \r\n 2 \r\n 100 \r\n-1 \r\n 1 \r\n";
  for (const char* formula : {"H2O", "C2H5OH"}) s += std::string(formula) + "\r\n18\r\n1\r\n0\r\n0\r\n0\r\n0\r\n";
  s += "1\r\n";
  for (int c = 1; c <= 34; ++c) s += " 0 \r\n";
  return s + "NaCl\r\n";
}

// The calculator in a program folder of its own; its configuration folder (the user's folder) is
// temporary too, so that no test touches the user's own.
struct Calculator {
  test::TempDir program, config;
  QProcess vantu;
  std::string programFile = program.file("Vantu_E");  // where the program is started from

  Calculator() { fs::copy_file(fs::path(test::ProgramFolder()) / "Vantu_E", program.path() / "Vantu_E"); }
  ~Calculator() { test::Kill(vantu); }
  fs::path UserSession() const { return config.path() / "Vantu" / kSessionName; }

  // Starts the program (offscreen, or on `display`) and waits until it catches the termination
  // signals.
  ::testing::AssertionResult Start(const std::string& configHome = "",
                                   const test::ThrowAwayDisplay* display = nullptr) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configHome.empty() ? config.str() : configHome));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (display) display->Use(environment);
    vantu.setProcessEnvironment(environment);
    test::StartAsBytes(vantu, programFile, {});
    if (!vantu.waitForStarted(test::kHangAfterMs)) return ::testing::AssertionFailure() << "not started";
    if (!test::Eventually([&] { return Catches(vantu.processId(), SIGTERM); }))
      return ::testing::AssertionFailure() << "the termination signals are not caught";
    return ::testing::AssertionSuccess();
  }

  // Sends the signal; true when the program has ended, normally and with 0.
  ::testing::AssertionResult EndBy(int signal) { return test::EndedBy(vantu, signal); }
};

// The session is written anew, as the exit writes it: the same values, today's date.
void ExpectKeptAnew(const std::vector<std::string>& before, const fs::path& file) {
  const std::vector<std::string> after = Lines(file);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_NE(after[1], kWrittenLongAgo) << "written at the end";
  for (std::size_t line = 0; line < after.size(); ++line) {
    if (line != 1) {
      EXPECT_EQ(after[line], before[line]) << "line " << line + 1;
    }
  }
}

TEST(VantuProgramEnd, ATerminationSignalKeepsTheSessionLikeExit) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    Calculator c;
    const std::string session = c.program.write(kSessionName, Session());
    const std::vector<std::string> before = Lines(session);
    ASSERT_TRUE(c.Start());
    ASSERT_TRUE(c.EndBy(signal));
    ExpectKeptAnew(before, session);
  }
}

// The display goes under the running program (a display server that ends, a remote display closed):
// Qt's X11 plugin ends the program with status 1, and the session is kept as the exit keeps it.
TEST(VantuProgramEnd, TheDisplayGoneKeepsTheSessionLikeExit) {
  test::ThrowAwayDisplay display;
  if (!display.Ready()) GTEST_SKIP() << display.Why();
  Calculator c;
  const std::string session = c.program.write(kSessionName, Session());
  const std::vector<std::string> before = Lines(session);
  ASSERT_TRUE(c.Start("", &display));
  ASSERT_TRUE(display.Shows("Vantu - Tool for the Laboratory"));

  display.End();
  ASSERT_TRUE(c.vantu.waitForFinished(test::kHangAfterMs));
  EXPECT_EQ(c.vantu.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(c.vantu.exitCode(), 1) << "ended by the toolkit";
  ExpectKeptAnew(before, session);
}

// A program folder whose name is no valid UTF-8 (a Latin-1 "ä"): the calculator finds its
// session there by the folder's name as the system gives it, and keeps it there.
TEST(VantuProgramEnd, AProgramFolderNamedInLatin1IsFoundByItsBytes) {
  Calculator c;
  const fs::path folder = test::NewLatin1Folder(c.program.path());
  fs::copy_file(c.program.path() / "Vantu_E", folder / "Vantu_E");
  c.programFile = (folder / "Vantu_E").string();
  const fs::path session = folder / kSessionName;
  { std::ofstream(session, std::ios::binary) << Session(); }
  const std::vector<std::string> before = Lines(session);
  ASSERT_TRUE(c.Start());
  ASSERT_TRUE(c.EndBy(SIGTERM));
  ExpectKeptAnew(before, session);
  EXPECT_FALSE(fs::exists(c.UserSession())) << "not in the user's folder";
}

// Ended from outside while a message waits for an answer, or with a program folder it cannot write
// (a shared installation), the program ends all the same, without waiting for an answer, and keeps
// the session where it can: what is lost is said on the error output, since no one reads a message
// box at logout. How fast it ends is measured by bench/shell/ProgramEndBench.cpp.
TEST(VantuProgramEnd, ATerminationEndsAtOnceWhateverWaitsAndKeepsTheSession) {
  struct Case {
    const char* name;
    bool damagedSession;         // the start reports it in a message that waits for an answer
    bool readOnlyProgramFolder;  // and the user's folder takes the session
    bool noUserFolder;           // nor can the user's folder be made
  };
  const Case cases[] = {
      {"a damaged session reported at the start", true, false, false},
      {"a read-only program folder", false, true, false},
      {"neither folder can be written", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calculator vantu;
    const std::string session = vantu.program.write(kSessionName, c.damagedSession ? "garbage\r\n" : Session());
    const std::vector<std::string> before = Lines(session);
    // Nothing can be made below a plain file, whoever the user.
    const std::string configHome = c.noUserFolder ? vantu.config.write("plain-file", "") + "/config" : "";
    std::optional<test::UnwritableFolder> installed;
    if (c.readOnlyProgramFolder) installed.emplace(vantu.program.path());
    if (installed && !installed->Holds()) GTEST_SKIP() << "this user can write any folder here";
    ASSERT_TRUE(vantu.Start(configHome));

    ASSERT_TRUE(vantu.EndBy(SIGTERM));
    if (c.damagedSession) {
      EXPECT_EQ(vantu.program.read("VANTULASTSESSION.DAMAGED.VN2"), "garbage\r\n") << "kept aside";
      EXPECT_EQ(Lines(session).size(), 57u) << "a session of the defaults";
    } else {
      EXPECT_EQ(Lines(session), before) << "the program folder's session stays";
    }
    // Where the program folder cannot be written, the session is the user's (none yet: the defaults).
    if (c.readOnlyProgramFolder && !c.noUserFolder) {
      const std::vector<std::string> kept = Lines(vantu.UserSession());
      ASSERT_EQ(kept.size(), 57u);
      EXPECT_NE(kept[1], kWrittenLongAgo);
    }
    if (c.noUserFolder) {
      EXPECT_NE(vantu.vantu.readAllStandardError().indexOf("The session could not be saved and is lost"), -1);
    }
  }
}

}  // namespace
}  // namespace qv
