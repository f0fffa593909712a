// Feeds arbitrary bytes to the reader of TO_DAL2.DAT; a task it accepts is run through the second
// stage (equilibrium, state functions, diagram data) and the result file is formatted. For the
// real models the substances get critical data (nitrogen, ammonia and water in turn).
#include "exchange/Stage2Files.h"
#include "solver/Stage2.h"
#include "solver/Stage2Phases.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::thermo::Stage2Task task;
  if (!qv::solverfiles::ParseToDal2(bytes, task)) return 0;
  task.diagramPoints = std::min(task.diagramPoints, 50);  // keep each run short
  constexpr float kCritical[3][3] = {{126.2f, 3394.f, 0.037f}, {405.5f, 11350.f, 0.25f}, {647.1f, 22064.f, 0.345f}};
  std::vector<qv::SubstanceData> substances;
  for (int i = 0; i < task.substances && qv::thermo::NeedsPhaseModels(task); ++i) {
    qv::SubstanceData s;
    const float* c = kCritical[i % 3];
    s.komp.Tc = c[0];
    s.komp.pc = c[1];
    s.komp.Omega = c[2];
    substances.push_back(s);
  }
  const qv::thermo::Stage2Result result = qv::thermo::RunStage2(task, substances);
  (void)qv::solverfiles::FormatFromDl2(result.file);
  if (result.diagram) (void)qv::solverfiles::FormatDiagramData(*result.diagram);
  return 0;
}
