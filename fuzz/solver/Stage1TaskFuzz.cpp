// Feeds arbitrary bytes to the reader of TO_DAL1.DAT; a task it accepts is run through the first
// stage with neutral substances, and the result file is formatted.
#include "exchange/Stage1Files.h"
#include "solver/Stage1.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::thermo::Stage1Task task;
  if (!qv::solverfiles::ParseToDal1(bytes, task)) return 0;
  std::vector<qv::SubstanceData> substances(static_cast<std::size_t>(task.substances));
  for (auto& s : substances) {
    s.komp.DhfIG = -1000;
    s.komp.DgfIG = -500;
    s.komp.SIG = 150;
    s.cpIgPoly = {30, 0.01f, 0, 0, 0, 200, 1500};
    s.cpIgPolyAvailable = true;
  }
  (void)qv::solverfiles::FormatFromDl1(qv::thermo::RunStage1(task, substances));
  return 0;
}
