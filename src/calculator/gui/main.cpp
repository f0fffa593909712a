// Vantu_E, the laboratory calculator.
#include "calculator/core/VantuState.h"
#include "calculator/gui/MDIVantu.h"
#include "calculator/gui/RecordPrinter.h"
#include "common/gui/QtDialogs.h"
#include "common/gui/QtText.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantu::VantuState state;
  qv::QtDialogs dialogs;
  vantu::QtPrintSeam printer;
  vantu::MDIVantu window(state, dialogs, printer, qv::ToAnsi(QCoreApplication::applicationDirPath()),
                         [] { QCoreApplication::quit(); });
  dialogs.SetParent(&window);
  window.show();
  return app.exec();
}
