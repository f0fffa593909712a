#include "common/gui/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qv {
namespace {

// The handler may only write: the byte wakes the event loop through the pipe's read end.
int gWriteEnd = -1;
constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

extern "C" void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals() {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  gWriteEnd = ends[1];
  notifier_ = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
  notifier_->setEnabled(false);
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
  // The notifier goes before the end it watches is closed.
  const auto readEnd = static_cast<int>(notifier_->socket());
  delete notifier_;
  ::close(readEnd);
  ::close(gWriteEnd);
  gWriteEnd = -1;
}

void TerminationSignals::Handle(std::function<void()> beforeQuit) {
  if (!notifier_) return;
  beforeQuit_ = std::move(beforeQuit);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    notifier_->setEnabled(false);  // once is enough: the program is on its way out
    if (beforeQuit_) beforeQuit_();
    QCoreApplication::quit();
  });
  notifier_->setEnabled(true);
}

}  // namespace qv
