#include "calculator/gui/RecordPrinter.h"

#include "calculator/core/Record.h"
#include "common/gui/QtText.h"

#include <QFont>

namespace vantu {

bool PrintRecord(const VantuState& st, QPrinter& printer) {
  QStringList lines;
  for (const std::string& line : PrintedLines(st)) lines.append(qv::FromAnsi(line));
  return qv::PrintTextLines(printer, lines, qv::ListPrintFont());
}

}  // namespace vantu
