#pragma once
// Printing the record sheet through the program's print seam (common/gui/Printing.h).
#include "calculator/core/VantuState.h"
#include "common/gui/Printing.h"

namespace vantu {

using qv::PrintSeam;
using qv::QtPrintSeam;

// Prints the record once per copy chosen, each copy beginning on a new page with seven empty lines,
// in Courier New 10 pt. False when the printer cannot be used.
bool PrintRecord(const VantuState& st, QPrinter& printer);

}  // namespace vantu
