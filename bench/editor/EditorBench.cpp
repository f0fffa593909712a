// Opening the substance data editor: the 107 boxes filled from a substance with every function
// set given (goal: well under 30 ms).
#include "FullSubstance.h"
#include "database/ComponentLoading.h"
#include "editor/SubstanceEditor.h"
#include "project/ProjectReset.h"

#include <benchmark/benchmark.h>

namespace {

void OpenEditor(benchmark::State& state) {
  qv::ProjectState st;
  st.KompCount = 12;
  qv::RedimComponents(st, st.KompCount);
  for (int i = 1; i <= st.KompCount; ++i) qv::StoreSlotData(st, i, qv::bench::FullSubstance());
  for (auto _ : state) benchmark::DoNotOptimize(qv::SubstanceEditor::Open(st, 6));
}
BENCHMARK(OpenEditor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
