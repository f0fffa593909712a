#pragma once
// While one lives, every warning the toolkit writes to the error output fails the test that runs,
// naming the warning: a step that makes the toolkit complain (a chart drawn before it has a size)
// writes such lines on every user's terminal. The offscreen platform's notices of what it lacks
// (no window manager, no keyboard grab) are its own and let through.
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace qv::test {

class FailOnToolkitWarnings {
 public:
  FailOnToolkitWarnings() : previous_(qInstallMessageHandler(&Heard)) {}
  ~FailOnToolkitWarnings() { qInstallMessageHandler(previous_); }
  FailOnToolkitWarnings(const FailOnToolkitWarnings&) = delete;
  FailOnToolkitWarnings& operator=(const FailOnToolkitWarnings&) = delete;

 private:
  static void Heard(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;  // the offscreen platform
    ADD_FAILURE() << "the toolkit warned: " << text.toStdString();
  }
  QtMessageHandler previous_;
};

}  // namespace qv::test
