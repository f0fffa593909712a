#include "calculation/ProcessLauncher.h"

#include "common/ChildProgram.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <system_error>

namespace qv {
namespace {

// How often the end of a program is looked for where the system gives no notice of it.
constexpr int kLookEveryMs = 10;

ProgramEnd EndOf(const ChildEnd& end) {
  if (end.bySignal) return ProgramEnd::BySignal(end.value);
  // The solvers end with a status other than 0 when they could not write every file.
  return end.value == 0 ? ProgramEnd::Finished : ProgramEnd::Failed;
}

enum class Wait { Ended, AtTheLimit, Interrupted };

// Waits, the windows repainted, until the program ends or the limit comes. Interrupted: the
// session ends meanwhile (every event loop then ends).
Wait AwaitEnd(ChildProgram& child, std::chrono::milliseconds limit) {
  QEventLoop loop;
  const auto lookAtIt = [&] {
    if (child.Ended()) loop.quit();
  };
  std::unique_ptr<QSocketNotifier> notice;
  QTimer looking;
  if (child.EndNotice() >= 0) {
    notice = std::make_unique<QSocketNotifier>(child.EndNotice(), QSocketNotifier::Read);
    QObject::connect(notice.get(), &QSocketNotifier::activated, &loop, lookAtIt);
  } else {
    QObject::connect(&looking, &QTimer::timeout, &loop, lookAtIt);
    looking.start(kLookEveryMs);
  }
  QTimer deadline;
  deadline.setSingleShot(true);
  bool atTheLimit = false;
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    atTheLimit = true;
    loop.quit();
  });
  deadline.start(static_cast<int>(limit.count()));
  if (!child.Ended()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (child.Ended()) return Wait::Ended;
  return atTheLimit ? Wait::AtTheLimit : Wait::Interrupted;
}

}  // namespace

ProgramEnd ProcessLauncher::Run(const std::string& programFolder, const std::string& workFolder,
                                const std::string& name, std::chrono::milliseconds limit) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::absolute(std::filesystem::path(programFolder) / name, ec);
  if (ec) return ProgramEnd::NotStarted;
  ChildProgram child(program.string(), workFolder);
  if (!child.Started()) return ProgramEnd::NotStarted;
  running_ = &child;
  const Wait wait = AwaitEnd(child, limit);
  running_ = nullptr;
  // Still running at the limit, or when the session ends: it goes before the run returns.
  const ChildEnd end = child.Kill();
  return wait == Wait::AtTheLimit ? ProgramEnd::TimedOut : EndOf(end);
}

void ProcessLauncher::EndRunning() {
  if (running_) running_->Kill();
}

}  // namespace qv
