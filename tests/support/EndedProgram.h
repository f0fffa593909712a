#pragma once
// A built program started as a process and ended from outside, as a logout or a shutdown ends it.
#include "support/HangLimit.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// A new folder below `parent` whose name is no valid UTF-8: "Geräte" in Latin-1.
inline std::filesystem::path NewLatin1Folder(const std::filesystem::path& parent) {
  const std::filesystem::path folder = parent / "Ger\344te";  // \344: the Latin-1 byte of "ä"
  std::filesystem::create_directory(folder);
  return folder;
}

// Starts `program` with `arguments`, each taken as the bytes it is: a name that is no valid UTF-8
// (a folder named in Latin-1) reaches the program as it is, which QProcess, starting through text,
// could not give. A shell writes the bytes from their octal codes and becomes the program, whose
// process id is the one QProcess knows.
inline void StartAsBytes(QProcess& process, const std::string& program, const std::vector<std::string>& arguments) {
  const auto word = [](const std::string& bytes) {
    std::string codes;
    for (const unsigned char byte : bytes) {
      char code[8];
      std::snprintf(code, sizeof code, "\\%03o", byte);
      codes += code;
    }
    return "\"$(printf '" + codes + "')\"";
  };
  std::string command = "exec " + word(program);
  for (const std::string& argument : arguments) command += " " + word(argument);
  process.start("/bin/sh", {"-c", QString::fromStdString(command)});
}

// Ends a program a test left running.
inline void Kill(QProcess& program) {
  if (program.state() == QProcess::NotRunning) return;
  program.kill();
  program.waitForFinished(kHangAfterMs);
}

}  // namespace qv::test
