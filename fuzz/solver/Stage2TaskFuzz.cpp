// Feeds arbitrary bytes to the reader of TO_DAL2.DAT; a task it accepts is run through the second
// stage (equilibrium, state functions, diagram data) and the result file is formatted.
#include "solver/SolverFiles.h"
#include "solver/Stage2.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::thermo::Stage2Task task;
  if (!qv::thermo::ReadStage2Task(bytes, task)) return 0;
  task.diagramPoints = std::min(task.diagramPoints, 50);  // keep each run short
  (void)qv::thermo::FormatStage2Result(qv::thermo::RunStage2(task, {}));
  return 0;
}
