// Feeds arbitrary bytes to the reading of FROM_DL2.DAT as a second-stage run does it (the code
// line normalised first, the solver's reason after an error code).
#include "FuzzProject.h"
#include "calculation/SolverRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  qv::ProjectState st;
  const std::string_view bytes = qv::fuzz::ProjectFromFirstByte(data, size, st);
  qv::ReadSecondStageResult(st, std::string(bytes));
  return 0;
}
