// Feeds arbitrary bytes to the reader of TO_DAL2.DAT; a task it accepts is run through the second
// stage (equilibrium, state functions, diagram data) and the result file is formatted.
#include "solver/Stage2.h"
#include "solver/files/Stage2Files.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::thermo::Stage2Task task;
  if (!qv::solverfiles::ParseToDal2(bytes, task)) return 0;
  task.diagramPoints = std::min(task.diagramPoints, 50);  // keep each run short
  const qv::thermo::Stage2Result result = qv::thermo::RunStage2(task, {});
  (void)qv::solverfiles::FormatFromDl2(result.file);
  if (result.diagram) (void)qv::solverfiles::FormatDiagramData(*result.diagram);
  return 0;
}
