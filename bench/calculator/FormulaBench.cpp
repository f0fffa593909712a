// The molar mass of the longest formulas the calculator's boxes take (kLongestFormula characters):
// every step of the parser goes over the formula once, whatever it holds.
#include "calculator/core/AtomTable.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// Reads `formula` once per round; the run fails unless it reads as `expected`.
void MolarMassOf(benchmark::State& state, const std::string& formula, double expected) {
  vantu::VantuState st;
  vantu::LiesAtomTabelle(st);
  constexpr double kSingleRounding = 1E-7;
  for (auto _ : state) {
    std::string kept = formula;
    bool error = false;
    const float mass = vantu::FuMolmasseAusFormel(st, kept, error);
    if (error || std::fabs(mass - expected) > kSingleRounding * expected) state.SkipWithError("not read as meant");
    benchmark::DoNotOptimize(mass);
  }
}

// Methane with hyphens between its two symbols: the hyphens go in one pass.
void MostlyHyphens(benchmark::State& state) {
  MolarMassOf(state, "C" + std::string(vantu::kLongestFormula - 3, '-') + "H4", 12.0107 + 4 * 1.00794);
}
BENCHMARK(MostlyHyphens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
