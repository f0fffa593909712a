#include "calculation/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace qv {
namespace {

// How long a killed solver may take to go.
constexpr int kKillWaitMs = 5000;

// Runs in the child between fork and exec: every descriptor above the standard three is closed
// at exec, so the solver inherits none of the main program's files. (Only async-signal-safe
// calls here.)
void CloseInheritedDescriptorsAtExec() {
#ifdef CLOSE_RANGE_CLOEXEC
  if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  rlimit limit{};
  const long last = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                        ? static_cast<long>(limit.rlim_cur)
                        : 65536;
  for (int fd = 3; fd < last; ++fd) {
    const int flags = fcntl(fd, F_GETFD);
    if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
}

}  // namespace

ProgramEnd ProcessLauncher::Run(const std::string& programFolder, const std::string& workFolder,
                                const std::string& name, std::chrono::milliseconds limit) {
  const QString dir = QFile::decodeName(QByteArray::fromStdString(programFolder));
  QProcess process;
  process.setProgram(QDir(dir).absoluteFilePath(QFile::decodeName(QByteArray::fromStdString(name))));
  process.setWorkingDirectory(QFile::decodeName(QByteArray::fromStdString(workFolder)));
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.setChildProcessModifier(CloseInheritedDescriptorsAtExec);

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  bool timedOut = false;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) loop.quit();
  });
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  process.start();
  if (!process.waitForStarted()) return ProgramEnd::NotStarted;
  deadline.start(static_cast<int>(limit.count()));
  if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (timedOut && process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(kKillWaitMs);
    return ProgramEnd::TimedOut;
  }
  // The solvers end with a status other than 0 when they could not write every file; a crash
  // leaves no complete result either.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return ProgramEnd::Failed;
  return ProgramEnd::Finished;
}

}  // namespace qv
