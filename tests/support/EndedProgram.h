#pragma once
// A built program started as a process and ended from outside, as a logout or a shutdown ends it.
#include "support/HangLimit.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace qv::test {

// True when `condition` holds before the hang limit is up, asked again every 20 ms.
template <class Condition>
bool Eventually(Condition condition) {
  constexpr unsigned long kPollMs = 20;
  const auto end = std::chrono::steady_clock::now() + kHangAfter;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QThread::msleep(kPollMs);
  }
  return true;
}

// Sends the signal to the running program; true when it has ended, normally and with 0. A program
// that waits for an answer no one gives never ends: it is still running when the hang limit is up.
inline ::testing::AssertionResult EndedBy(QProcess& program, int signal) {
  ::kill(static_cast<pid_t>(program.processId()), signal);
  if (!program.waitForFinished(kHangAfterMs))
    return ::testing::AssertionFailure() << "still running after " << kHangAfterMs << " ms";
  if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
    return ::testing::AssertionFailure() << "ended with " << program.exitCode();
  return ::testing::AssertionSuccess();
}

// Ends a program a test left running.
inline void Kill(QProcess& program) {
  if (program.state() == QProcess::NotRunning) return;
  program.kill();
  program.waitForFinished(kHangAfterMs);
}

}  // namespace qv::test
