// The real program ended from outside, as a logout or a shutdown ends it: it leaves like its Exit
// item, without its private working folder or an unused record file left behind, and with the
// session kept as the last session.
#include "support/TempDir.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

bool HoldsEntryStartingWith(const fs::path& folder, const std::string& prefix) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  return false;
}

bool HoldsEmptyRecordFile(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".CSV" && entry.is_regular_file() && entry.file_size() == 0) return true;
  return false;
}

template <class Condition>
bool Within(std::chrono::milliseconds limit, Condition condition) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QThread::msleep(20);
  }
  return true;
}

TEST(ProgramEnd, ATerminationSignalEndsTheSessionLikeExit) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    test::TempDir program, runtime;
    fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
    for (const char* name : {"QUORVEL_LE", "QUORVEL.Z07"})
      fs::copy_file(fs::path(test::ProgramFolder()) / name, program.path() / name);
    fs::copy_file(fs::path(test::SourceFolder()) / "data/program/AMMONIA.PJ6", program.path() / "AMMONIA.PJ6");

    QProcess quorvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.str()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    quorvel.setProcessEnvironment(environment);
    quorvel.start(QString::fromStdString(program.file("QUORVEL_LE")),
                  {QString::fromStdString(program.file("AMMONIA.PJ6"))});
    ASSERT_TRUE(quorvel.waitForStarted());
    // The session's working folder and its record file are made once the program handles the
    // signals.
    const bool started = Within(kPatience, [&] {
      return HoldsEntryStartingWith(runtime.path(), "quorvel-") && HoldsEmptyRecordFile(program.path());
    });
    if (!started) quorvel.kill();
    ASSERT_TRUE(started);

    ::kill(static_cast<pid_t>(quorvel.processId()), signal);
    ASSERT_TRUE(quorvel.waitForFinished(static_cast<int>(std::chrono::milliseconds(kPatience).count())));
    EXPECT_EQ(quorvel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quorvel.exitCode(), 0);
    EXPECT_FALSE(HoldsEntryStartingWith(runtime.path(), "quorvel-"));
    EXPECT_FALSE(HoldsEmptyRecordFile(program.path()));
    EXPECT_TRUE(fs::exists(program.path() / "QuorvelLastSession.PJ6"));
  }
}

}  // namespace
}  // namespace qv
