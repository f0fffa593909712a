#pragma once
// What closing the conditions window asks of the record of calculations, which the results keep:
// the results provide it.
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
