#pragma once
// Printing the record sheet. The print dialog stands behind a seam so that tests can choose a PDF
// file instead of a printer; the printer chosen applies to this print only and never becomes the
// system's default printer.
#include "calculator/core/VantuState.h"

class QPrinter;
class QWidget;

namespace vantu {

class PrintSeam {
 public:
  virtual ~PrintSeam() = default;
  // True when the system has a printer to print on.
  virtual bool HasPrinter() = 0;
  // Shows the print dialog for `printer`; false when the user cancels.
  virtual bool ChoosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

class QtPrintSeam : public PrintSeam {
 public:
  bool HasPrinter() override;
  bool ChoosePrinter(QPrinter& printer, QWidget* parent) override;
};

// Prints the record once per copy chosen, each copy beginning on a new page with seven empty lines,
// in Courier New 10 pt. False when the printer cannot be used.
bool PrintRecord(const VantuState& st, QPrinter& printer);

}  // namespace vantu
