#pragma once
// A print seam that prints into a PDF file instead of a printer, or acts as a computer without a
// printer.
#include "common/gui/Printing.h"

#include <QPrinter>

#include <string>

namespace qv::test {

class PdfPrinter : public PrintSeam {
 public:
  bool hasPrinter = true;
  std::string pdf;
  int shown = 0;
  bool HasPrinter() override { return hasPrinter; }
  bool ChoosePrinter(QPrinter& printer, QWidget*) override {
    ++shown;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  }
};

}  // namespace qv::test
