#pragma once
// A virtual X display of the test's own (Xvfb), which the test takes away from the program on it as
// a display server that ends, or a remote display that is closed, takes it away.
#include "support/EndedProgram.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <string>

namespace qv::test {

class ThrowAwayDisplay {
 public:
  // Starts the display server on a display number no other display uses (it chooses it and says
  // which). Ready() says whether it runs, Why() why not.
  ThrowAwayDisplay() {
    if (QStandardPaths::findExecutable("xwininfo").isEmpty()) {
      why_ = "no xwininfo here (scripts/deps.sh test installs it)";
      return;
    }
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted()) {
      why_ = "no Xvfb here (scripts/deps.sh test installs it)";
      return;
    }
    while (!server_.canReadLine() && server_.waitForReadyRead(kHangAfterMs)) {
    }
    if (!server_.canReadLine()) {
      why_ = "Xvfb did not say its display";
      return;
    }
    name_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
  }
  ~ThrowAwayDisplay() { End(); }
  ThrowAwayDisplay(const ThrowAwayDisplay&) = delete;
  ThrowAwayDisplay& operator=(const ThrowAwayDisplay&) = delete;

  bool Ready() const { return !name_.isEmpty(); }
  const std::string& Why() const { return why_; }

  // A program started with this environment shows its windows on the display through Qt's X11 plugin.
  void Use(QProcessEnvironment& environment) const {
    environment.insert("DISPLAY", name_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
  }

  // True when a window titled `title` is shown (mapped and viewable) before the hang limit is up.
  bool Shows(const QString& title) const {
    return Eventually([&] {
      QProcess info;
      info.start("xwininfo", {"-display", name_, "-name", title});
      return info.waitForFinished() && info.exitCode() == 0 && info.readAllStandardOutput().contains("IsViewable");
    });
  }

  // The display server ends.
  void End() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished()) Kill(server_);
  }

 private:
  QProcess server_;
  QString name_;
  std::string why_;
};

}  // namespace qv::test
