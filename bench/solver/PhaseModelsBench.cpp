// Speed of the real models, on what the users wait for:
// - one equilibrium of 12 substances in 10 reactions as each real gas (virial, SRK, PR) against
//   the ideal gas of the same system (aim: at most twice the ideal gas's time);
// - the second stage of a 6-substance vapour-liquid task, methanol synthesis with the water-gas
//   shift under Peng-Robinson, from its task to its result (the isoenergetic-isochoric type
//   searches the end temperature and the pressure at each: aim under 3 ms), and the isothermal
//   one with modified UNIFAC in the liquid (aim: under 0.5 ms);
// - the second stage of a non-isothermal type under Peng-Robinson (ammonia at 600 K and 200 bar,
//   isenthalpic-isobaric and isentropic-isochoric) with the diagram of 120 points along its path,
//   against the same run without the diagram (aim: type 4 with its diagram under 10 ms).
// Measured (Release, the least of three medians of 5 repetitions on an idle 8-core 2.1 GHz
// machine, the equilibria on one core; December 2026): the ideal gas 8.8 us, the virial equation
// 19.8 us (2.3 times), Soave-Redlich-Kwong 22.4 us (2.6 times), Peng-Robinson 22.1 us (2.5 times):
// each real gas misses its aim. The isoenergetic-isochoric stage 1.34 ms, the one with modified
// UNIFAC 0.31 ms, type 4 with its diagram 6.6 ms (without 0.30 ms): within their aims.
#include "DatabaseSamples.h"
#include "SampleSubstances.h"
#include "SolverRun.h"
#include "UnifacFiles.h"
#include "common/CodeNumber.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "exchange/SolverCodes.h"
#include "solver/Equilibrium.h"
#include "solver/PhaseModels.h"
#include "solver/Stage2.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qv::thermo;

const std::vector<std::string> kTwelve = {"nitrogen",        "hydrogen",       "ammonia",     "water",
                                          "carbon monoxide", "carbon dioxide", "methane",     "oxygen",
                                          "methanol",        "ethanol",        "acetic acid", "ethyl acetate"};

// Two elements A and B and ten compounds A_a B_b formed from them, at 900 K and 20 MPa.
EquilibriumProblem Compounds() {
  const int a[10] = {1, 2, 1, 2, 3, 1, 3, 2, 4, 0};
  const int b[10] = {1, 1, 2, 2, 1, 3, 2, 3, 1, 2};
  const double n0[12] = {2, 3, 0.1, 0, 0.2, 0, 0.05, 0, 0, 0.3, 0, 0};
  const double mu0[12] = {0, 0, -12, -20, -15, -30, -18, -25, -33, -19, -28, -4};
  EquilibriumProblem p;
  p.substances = 12;
  p.reactions = 10;
  p.nu.assign(12, Vec(10, 0.0));
  for (int r = 0; r < 10; ++r) {
    p.nu[0][qv::Idx(r)] = -a[r];
    p.nu[1][qv::Idx(r)] = -b[r];
    p.nu[qv::Idx(2 + r)][qv::Idx(r)] = 1;
  }
  p.n0.assign(n0, n0 + 12);
  p.mu0.assign(mu0, mu0 + 12);
  p.pure.assign(12, false);
  p.vCond.assign(12, 0.0);
  p.T = 900;
  p.p = p.pRef = 20000;
  return p;
}

void BM_Equilibrium12SubstancesIdealGas(benchmark::State& state) {
  const EquilibriumProblem p = Compounds();
  if (SolveEquilibrium(p).status != EquilibriumStatus::Converged) state.SkipWithError("not converged");
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_Equilibrium12SubstancesIdealGas)->Unit(benchmark::kMicrosecond);

// The same under each real gas (state.range(0): the vapour model), against the ideal gas above.
void BM_Equilibrium12SubstancesRealGas(benchmark::State& state) {
  GasModelSpec spec;
  spec.model = static_cast<qv::VapourModelCode>(state.range(0));
  for (const std::string& name : kTwelve) spec.substances.push_back(CriticalDataOf(qv::test::Sample(name).komp));
  const std::unique_ptr<PhaseModel> model = MakeGasModel(spec);
  EquilibriumProblem p = Compounds();
  p.phases = {{MixingPhase::IdealGas, model.get(), 12}};
  p.phaseOf.assign(12, 0);
  for (int i = 0; i < 12; ++i) p.modelIndex.push_back(i);
  if (SolveEquilibrium(p).status != EquilibriumStatus::Converged) state.SkipWithError("not converged");
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_Equilibrium12SubstancesRealGas)
    ->Arg(qv::CodeNumber(qv::kGasVirial))
    ->Arg(qv::CodeNumber(qv::kGasSoaveRedlichKwong))
    ->Arg(qv::CodeNumber(qv::kGasPengRobinson))
    ->Unit(benchmark::kMicrosecond);

// The task of the second stage once the run has gone through both (the benchmark is skipped when
// the stage ends without values).
Stage2Task TaskOfRun(qv::test::SolverRun& run, benchmark::State& state) {
  const qv::ReturnCode code = run.Both();
  if (!qv::solverfiles::stage2::HasValues(code))
    state.SkipWithError(("second stage code " + std::to_string(qv::CodeNumber(code))).c_str());
  std::string bytes;
  qv::ReadFileBytes(run.dir.str() + "/TO_DAL2.DAT", bytes);
  Stage2Task task;
  qv::solverfiles::ParseToDal2(bytes, task);
  return task;
}

void BM_SecondStageVapourLiquid6Substances(benchmark::State& state) {
  qv::test::SolverRun run({"carbon monoxide", "hydrogen", "methanol", "water", "carbon dioxide", "nitrogen"},
                          {1, 1, 1, 1, 1, 1}, {{-1, 1}, {-2, -1}, {1, 0}, {0, 1}, {0, -1}, {0, 0}},
                          {1, 2.5, 0, 0, 0.3, 0.2}, 420, 5000, qv::kPhaseVapourLiquid,
                          static_cast<qv::ReactionTypeCode>(state.range(0)));
  run.st.VapourModel = qv::kGasPengRobinson;
  run.st.MixingRule = qv::kMixVanDerWaals;
  const Stage2Task task = TaskOfRun(run, state);
  for (auto _ : state) benchmark::DoNotOptimize(RunStage2(task, run.substances));
}
BENCHMARK(BM_SecondStageVapourLiquid6Substances)
    ->Arg(qv::CodeNumber(qv::kIsothermalIsobaric))
    ->Arg(qv::CodeNumber(qv::kIsenthalpicIsobaric))
    ->Arg(qv::CodeNumber(qv::kIsoenergeticIsochoric))
    ->Unit(benchmark::kMicrosecond);

// A 6-substance vapour-liquid stage at constant T and p with modified UNIFAC in the liquid beside
// the Peng-Robinson gas: ethanol and methanol esterified with acetic acid, at 340 K and 1 atm.
void BM_SecondStageVapourLiquid6SubstancesModifiedUnifac(benchmark::State& state) {
  qv::test::SolverRun run({"ethanol", "methanol", "acetic acid", "ethyl acetate", "methyl acetate", "water"},
                          {1, 1, 1, 1, 1, 1}, {{-1, 0}, {0, -1}, {-1, -1}, {1, 0}, {0, 1}, {1, 1}},
                          {1, 0.5, 1.2, 0, 0, 0.2}, 340, 101.325, qv::kPhaseVapourLiquid, qv::kIsothermalIsobaric,
                          &qv::test::SampleOrDatabase);
  run.st.VapourModel = qv::kGasPengRobinson;
  run.st.MixingRule = qv::kMixVanDerWaals;
  run.st.GEModel = qv::kGeModifiedUnifac;
  if (!qv::test::ProvideUnifac(run)) state.SkipWithError("no UNIFAC files");
  const Stage2Task task = TaskOfRun(run, state);
  UnifacInput unifac;
  unifac.tables = qv::test::ShippedUnifacTables(true);
  for (auto _ : state) benchmark::DoNotOptimize(RunStage2(task, run.substances, unifac));
}
BENCHMARK(BM_SecondStageVapourLiquid6SubstancesModifiedUnifac)->Unit(benchmark::kMicrosecond);

// Ammonia from nitrogen and hydrogen 1 : 3 with some ammonia formed, Peng-Robinson, reaction type
// state.range(0), with state.range(1) diagram points.
void BM_SecondStageAlongThePathPengRobinson(benchmark::State& state) {
  qv::test::SolverRun run({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0.2}, 600, 20000,
                          qv::kPhaseVapour, static_cast<qv::ReactionTypeCode>(state.range(0)));
  run.st.VapourModel = qv::kGasPengRobinson;
  run.st.MixingRule = qv::kMixVanDerWaals;
  run.st.NP = static_cast<int>(state.range(1));
  const Stage2Task task = TaskOfRun(run, state);
  for (auto _ : state) benchmark::DoNotOptimize(RunStage2(task, run.substances));
}
BENCHMARK(BM_SecondStageAlongThePathPengRobinson)
    ->ArgsProduct({{qv::CodeNumber(qv::kIsenthalpicIsobaric), qv::CodeNumber(qv::kIsentropicIsochoric)}, {0, 120}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
