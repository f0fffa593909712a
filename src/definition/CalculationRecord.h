#pragma once
// What the end of the calculations of a mixture asks of the record of calculations, which the
// results keep: the conditions window closing, and the mixture changing (its substances, their
// order or its active reactions), whose calculations the rows recorded so far do not describe. The
// results provide it.
#include "common/Outcome.h"

namespace qv {

class CalculationRecord {
 public:
  virtual ~CalculationRecord() = default;
  // Ends the record file of the calculations so far and starts the next one; says so when the
  // record could not be written.
  virtual Outcome StartNextRecordFile() = 0;
};

}  // namespace qv
