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

// A chain of carbon atoms bonded by hyphens and written with decimal counts from their points.
void DecimalCountsAndBonds(benchmark::State& state) {
  constexpr const char* kLink = "C.5-";
  const std::size_t links = vantu::kLongestFormula / 4;
  std::string formula;
  for (std::size_t i = 0; i < links; ++i) formula += kLink;
  formula.pop_back();
  MolarMassOf(state, formula, 0.5 * 12.0107 * static_cast<double>(links));
}
BENCHMARK(DecimalCountsAndBonds)->Unit(benchmark::kMillisecond);

// A formula whose first points read two ways each, and a long chain after them: every reading
// would walk the chain, and the reader refuses the formula as reading in too many ways instead.
void ManyReadingsBeforeAChain(benchmark::State& state) {
  constexpr const char* kAmbiguous = "Al2O3.2SiO2*";
  constexpr int kAmbiguousPoints = 6;
  std::string formula;
  for (int i = 0; i < kAmbiguousPoints; ++i) formula += kAmbiguous;
  while (formula.size() + 2 < vantu::kLongestFormula) formula += "C-";
  formula += "C";
  vantu::VantuState st;
  vantu::LiesAtomTabelle(st);
  for (auto _ : state) {
    std::string kept = formula, why;
    bool error = false;
    vantu::FuMolmasseAusFormel(st, kept, error, &why);
    if (!error || why.find("reads in too many ways") == std::string::npos) state.SkipWithError("not refused as meant");
  }
}
BENCHMARK(ManyReadingsBeforeAChain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
