#include "calculator/gui/RecordPrinter.h"

#include "calculator/core/Record.h"
#include "common/gui/QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace vantu {

bool QtPrintSeam::HasPrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool QtPrintSeam::ChoosePrinter(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle("Printing a MDB List");
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  return dialog.exec() == QDialog::Accepted;
}

bool PrintRecord(const VantuState& st, QPrinter& printer) {
  // Copies are printed here one after the other, so the driver must not repeat them.
  const int copies = std::max(1, printer.copyCount());
  printer.setCopyCount(1);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font("Courier New", 10);
  font.setStyleHint(QFont::TypeWriter);
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const int lineHeight = metrics.lineSpacing();
  const int pageHeight = painter.viewport().height();
  const auto lines = PrintedLines(st);
  for (int copy = 1; copy <= copies; ++copy) {
    if (copy > 1) printer.newPage();
    int y = metrics.ascent();
    for (const std::string& line : lines) {
      if (y > pageHeight) {
        printer.newPage();
        y = metrics.ascent();
      }
      painter.drawText(0, y, qv::FromAnsi(line));
      y += lineHeight;
    }
  }
  return painter.end();
}

}  // namespace vantu
