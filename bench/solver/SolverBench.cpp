// Speed of the solver: one equilibrium of a 12-substance, 10-reaction ideal gas and of a
// 3-substance system (each well under 1 ms), and a whole run of the second stage from its files
// with a 120-point diagram (well under 50 ms).
#include "SampleSubstances.h"
#include "calculation/SolverFiles.h"
#include "common/TextFile.h"
#include "shell/Options.h"
#include "project/ProjectReset.h"
#include "solver/Equilibrium.h"
#include "solver/Programs.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace qv::thermo;

// Two elements A and B and ten compounds A_a B_b formed from them, as an ideal gas.
EquilibriumProblem TwelveSubstances() {
  EquilibriumProblem p;
  p.substances = 12;
  p.reactions = 10;
  p.nu.assign(12, Vec(10, 0.0));
  const int a[10] = {1, 2, 1, 2, 3, 1, 3, 2, 4, 0};
  const int b[10] = {1, 1, 2, 2, 1, 3, 2, 3, 1, 2};
  for (int r = 0; r < 10; ++r) {
    p.nu[0][r] = -a[r];
    p.nu[1][r] = -b[r];
    p.nu[2 + r][r] = 1;
  }
  p.n0 = {2, 3, 0.1, 0, 0.2, 0, 0.05, 0, 0, 0.3, 0, 0};
  p.mu0 = {0, 0, -12, -20, -15, -30, -18, -25, -33, -19, -28, -4};
  p.pure.assign(12, false);
  p.vCond.assign(12, 0.0);
  p.T = 900;
  p.p = 500;
  p.pRef = 500;
  return p;
}

EquilibriumProblem Ammonia() {
  EquilibriumProblem p;
  p.substances = 3;
  p.reactions = 1;
  p.nu = {{-1}, {-3}, {2}};
  p.n0 = {1, 3, 0};
  p.mu0 = {0, 0, 4.67};
  p.pure.assign(3, false);
  p.vCond.assign(3, 0.0);
  p.T = 700;
  p.p = 30000;
  p.pRef = 30000;
  return p;
}

void BM_Equilibrium12Substances10Reactions(benchmark::State& state) {
  const EquilibriumProblem p = TwelveSubstances();
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_Equilibrium12Substances10Reactions)->Unit(benchmark::kMicrosecond);

void BM_Equilibrium3Substances(benchmark::State& state) {
  const EquilibriumProblem p = Ammonia();
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_Equilibrium3Substances)->Unit(benchmark::kMicrosecond);

// Ammonia synthesis prepared by the first stage in a folder, then the second stage run again
// and again from its files, with the diagram data of 120 points.
void BM_SecondStageRunWithDiagram(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qv-bench-solver";
  std::filesystem::create_directories(dir);
  qv::ProjectState st;
  qv::test::TestUi ui;
  qv::test::TestDialogs dlg;
  st.AppPath = dir.string();
  qv::SetStandardOptions(st, ui);
  qv::RedimComponents(st, 3);
  qv::RedimReactions(st, 1);
  qv::RedimReactionData(st, 1);
  st.KompCount = 3;
  st.ReactionCount = st.ActiveReactionCount = 1;
  st.CpEquation = {0, 1, 1, 1};
  st.VpEquation = {0, 0, 0, 0};
  st.n0 = {0, 1, 3, 0};
  const double nu[3] = {-1, -3, 2};
  for (int i = 1; i <= 3; ++i) st.NuActive[static_cast<std::size_t>(i)][1] = nu[i - 1];
  st.T_Input = 700;
  st.p_Input = 30000;
  st.PhaseChoice = 1;
  st.ReakTyp = 1;
  st.StateDefinition = 1;
  std::vector<qv::SubstanceData> substances;
  for (const char* name : {"nitrogen", "hydrogen", "ammonia"}) substances.push_back(qv::test::Sample(name));
  qv::WriteFileAtomic((dir / "TRAVDA00.Z06").string(), qv::test::WorkDatabaseBytes(substances));
  qv::WriteToDal1(st, dlg);
  RunFirstStageIn(dir.string());
  int code = 0;
  std::vector<int> codes;
  std::vector<double> t1, t2, t3;
  qv::ReadFromDl1(st, code, codes, t1, t2, t3);
  qv::WriteToDal2(st, dlg);
  for (auto _ : state) benchmark::DoNotOptimize(RunSecondStageIn(dir.string()));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SecondStageRunWithDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
