// Vantu_E, the laboratory calculator.
#include "calculator/core/VantuState.h"
#include "calculator/gui/MDIVantu.h"
#include "calculator/gui/RecordPrinter.h"
#include "common/gui/QtDialogs.h"
#include "common/gui/QtText.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The windows are laid out in twips for a small dialog font.
  QFont font = QApplication::font();
  font.setPointSize(8);
  QApplication::setFont(font);
  vantu::VantuState state;
  qv::QtDialogs dialogs;
  vantu::QtPrintSeam printer;
  vantu::MDIVantu window(state, dialogs, printer, qv::ToAnsi(QCoreApplication::applicationDirPath()),
                         [] { QCoreApplication::quit(); });
  dialogs.SetParent(&window);
  window.show();
  return app.exec();
}
