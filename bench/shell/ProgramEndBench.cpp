// QUORVEL_LE and Vantu_E ended from outside, as a logout or a shutdown ends them, while a message
// waits for an answer no one gives: the time from SIGTERM to the end of the process, which keeps
// the session on its way out. Goal: under 2 s, well within what a session manager waits for a
// program at logout. The tests (ProgramEnd, VantuProgramEnd) check that the programs end and what
// they keep; this measures how fast. Each measurement starts the program anew, offscreen, in a
// temporary program folder of its own, and waits until it has started up; only the end is timed.
// Run from the build folder (the programs and the sample database are taken from the build's
// program folder, or from QV_BIN_DIR).
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <benchmark/benchmark.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using qv::test::TempDir;

// How long the program may take to start up or to end before the run is called a failure.
constexpr int kGiveUpMs = 60000;
constexpr int kMeasurements = 10;

// The processor time the process has used so far, in clock ticks; -1 once it is gone.
long long CpuTicks(qint64 pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t name = stat.rfind(')');  // the program's name may hold spaces
  if (name == std::string::npos) return -1;
  std::istringstream fields(stat.substr(name + 1));
  std::string skipped;
  for (int field = 3; field <= 13; ++field) fields >> skipped;  // the state up to the major faults
  long long user = 0, system = 0;
  fields >> user >> system;
  return fields ? user + system : -1;
}

// True once the started program waits for the user: it has used no processor time for a while.
bool WaitsForTheUser(qint64 pid) {
  constexpr unsigned long kLookMs = 200;
  long long before = -1;
  for (int waited = 0; waited < kGiveUpMs; waited += static_cast<int>(kLookMs)) {
    QThread::msleep(kLookMs);
    const long long used = CpuTicks(pid);
    if (used < 0) return false;
    if (used == before) return true;
    before = used;
  }
  return false;
}

// Starts `program` of `folder` anew for each measurement (after `prepare`), and times SIGTERM to
// its end; a program that does not start up, or does not end normally with 0, fails the run.
void EndBySignal(benchmark::State& state, const fs::path& folder, const char* program, const QStringList& arguments,
                 const QProcessEnvironment& environment, const std::function<void()>& prepare) {
  QProcess process;
  process.setProcessEnvironment(environment);
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    process.start(QString::fromStdString((folder / program).string()), arguments);
    if (!process.waitForStarted(kGiveUpMs) || !WaitsForTheUser(process.processId())) {
      state.SkipWithError("the program did not start up");
      break;
    }
    state.ResumeTiming();
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    const bool ended = process.waitForFinished(kGiveUpMs);
    state.PauseTiming();
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      state.SkipWithError("the program did not end normally with 0");
      break;
    }
    state.ResumeTiming();
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(kGiveUpMs);
  }
}

QProcessEnvironment Offscreen() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

// The main program started on a project it refuses with a message.
void QuorvelEndsWhileAMessageWaits(benchmark::State& state) {
  TempDir program, runtime, config;
  fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
  for (const char* name : {"QUORVEL_LE", "QUORVEL.Z07"})
    fs::copy_file(fs::path(qv::test::ProgramFolder()) / name, program.path() / name);
  const std::string refused = program.write("refused.PJ6", "garbage\r\n");
  QProcessEnvironment environment = Offscreen();
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.str()));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.str()));
  EndBySignal(state, program.path(), "QUORVEL_LE", {QString::fromStdString(refused)}, environment, [] {});
}
BENCHMARK(QuorvelEndsWhileAMessageWaits)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kMeasurements);

// The calculator started on a damaged session, which it reports with a message.
void VantuEndsWhileAMessageWaits(benchmark::State& state) {
  TempDir program, config;
  fs::copy_file(fs::path(qv::test::ProgramFolder()) / "Vantu_E", program.path() / "Vantu_E");
  QProcessEnvironment environment = Offscreen();
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.str()));
  EndBySignal(state, program.path(), "Vantu_E", {}, environment,
              [&program] { program.write("VANTULASTSESSION.VN2", "garbage\r\n"); });
}
BENCHMARK(VantuEndsWhileAMessageWaits)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kMeasurements);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
