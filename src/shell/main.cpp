// QUORVEL_LE: the main program.
#include "common/ProgramStart.h"
#include "common/gui/QtDialogs.h"
#include "common/gui/QtText.h"
#include "common/gui/TerminationSignals.h"
#include "frame/App.h"
#include "shell/Forms.h"
#include "shell/MainLogic.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("QUORVEL");
  // First of all: ended from outside at any moment (a logout, a shutdown), the session ends at
  // once, whatever message waits for an answer.
  qv::TerminationSignals termination;
  qv::QtDialogs dialogs;
  qv::App app(dialogs, qv::RunningProgramFolder(qv::ToPath(QCoreApplication::applicationDirPath())));
  // A shared installation keeps each user's last session and records in the user's configuration
  // folder ($XDG_CONFIG_HOME/QUORVEL, usually ~/.config/QUORVEL).
  app.st.UserFolder = qv::ToPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  qv::RegisterAllForms(app);
  qv::MdiQuorvel window(app);
  dialogs.SetParent(&window);
  window.show();
  // The whole command line is the path of a project file.
  window.MDIForm_Load(qv::CommandLine(argc, argv));
  // Ended from outside, the session is kept as the last session, as Exit keeps it; there is no one
  // to ask whether the project itself should be saved, nor to read a message.
  return window.Run(termination);
}
