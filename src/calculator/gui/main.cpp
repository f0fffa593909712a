// Vantu_E, the laboratory calculator.
#include "calculator/core/VantuState.h"
#include "calculator/gui/MDIVantu.h"
#include "calculator/gui/RecordPrinter.h"
#include "common/ProgramStart.h"
#include "common/gui/QtDialogs.h"
#include "common/gui/QtText.h"
#include "common/gui/TerminationSignals.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vantu");
  // The windows are laid out in twips for a small dialog font.
  QFont font = QApplication::font();
  font.setPointSize(8);
  QApplication::setFont(font);
  // Before anything may wait for the user: ended from outside at any moment (a logout, a
  // shutdown), the session ends at once, whatever message waits for an answer.
  qv::TerminationSignals termination;
  vantu::VantuState state;
  qv::QtDialogs dialogs;
  qv::QtPrintSeam printer;
  // A shared installation keeps each user's session in the user's configuration folder
  // ($XDG_CONFIG_HOME/Vantu, usually ~/.config/Vantu).
  vantu::MDIVantu window(state, dialogs, printer,
                         qv::RunningProgramFolder(qv::ToPath(QCoreApplication::applicationDirPath())),
                         qv::ToPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)),
                         [] { QCoreApplication::quit(); });
  dialogs.SetParent(&window);
  window.show();
  // Ended from outside, the session is kept as the exit keeps it; there is no one to ask about the
  // record of results, nor to read a message.
  return termination.Exec([&window] { qv::TellOnErrorOutput(window.EndFromOutside()); });
}
