// Speed of the solver, on what the users wait for:
// - one equilibrium at constant T and p of 3, 6 and 12 substances (the time should grow slowly
//   with the size of the system);
// - the second stage in process from its files, without and with the 120-point diagram (the
//   difference is what the diagram costs);
// - whole GLS2_CALC processes as the main program starts them: 12 substances with the diagram,
//   and 12 substances in 10 reactions.
// Goals, and the times measured (Release, the least of three medians of 5 repetitions on an idle
// 8-core 2.1 GHz machine, the equilibria on one core; December 2026):
// - one equilibrium of 12 substances in 10 reactions, goal at most 5 us: 7.7 us (missed);
// - its growth from 3 to 12 substances, goal at most 2 times: 2.8 us for 3, 5.6 us for 6, so 2.7
//   times (missed);
// - the rest, without goals: the same 12 by the extents of reaction 61 us; the second stage in
//   process 168 us, 363 us with the diagram; from its task 24 us, 67 us with the diagram; the
//   diagram file's text 127 us; the one equilibrium of that stage 13 us; the adiabatic flame
//   241 us; GLS2_CALC as a process 4.7 ms with the diagram, 3.8 ms for 12 substances in 10
//   reactions.
#include "SampleSubstances.h"
#include "SolverRun.h"
#include "common/Index.h"
#include "exchange/DiagramDataFile.h"
#include "exchange/ExchangeFiles.h"
#include "exchange/Stage2Files.h"
#include "solver/Equilibrium.h"
#include "solver/Naphtali.h"
#include "solver/Programs.h"
#include "solver/Stage2.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qv;
using namespace qv::thermo;
using qv::test::SolverRun;

// Two elements A and B and compounds A_a B_b formed from them, as an ideal gas: `compounds` of
// the ten below.
EquilibriumProblem Compounds(int compounds) {
  const int a[10] = {1, 2, 1, 2, 3, 1, 3, 2, 4, 0};
  const int b[10] = {1, 1, 2, 2, 1, 3, 2, 3, 1, 2};
  const double n0[12] = {2, 3, 0.1, 0, 0.2, 0, 0.05, 0, 0, 0.3, 0, 0};
  const double mu0[12] = {0, 0, -12, -20, -15, -30, -18, -25, -33, -19, -28, -4};
  EquilibriumProblem p;
  p.substances = 2 + compounds;
  p.reactions = compounds;
  p.nu.assign(qv::Idx(p.substances), Vec(qv::Idx(compounds), 0.0));
  for (int r = 0; r < compounds; ++r) {
    p.nu[0][qv::Idx(r)] = -a[r];
    p.nu[1][qv::Idx(r)] = -b[r];
    p.nu[qv::Idx(2 + r)][qv::Idx(r)] = 1;
  }
  p.n0.assign(n0, n0 + p.substances);
  p.mu0.assign(mu0, mu0 + p.substances);
  p.pure.assign(qv::Idx(p.substances), false);
  p.vCond.assign(qv::Idx(p.substances), 0.0);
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

// The two procedures: NEWTON's in the potentials of the conservation laws, and NAPHTALI's in the
// extents of reaction.
EquilibriumResult ByPotentials(const EquilibriumProblem& p) { return SolveEquilibrium(p); }
ExtentsResult ByExtents(const EquilibriumProblem& p) { return SolveByExtents(p); }

EquilibriumStatus StatusOf(const EquilibriumResult& r) { return r.status; }
EquilibriumStatus StatusOf(const ExtentsResult& r) { return r.equilibrium.status; }

// Times `solve` on `p`, which must converge (the benchmark is skipped otherwise).
template <class Solve>
void TimeSolve(benchmark::State& state, const EquilibriumProblem& p, Solve solve) {
  const EquilibriumStatus status = StatusOf(solve(p));
  if (status != EquilibriumStatus::Converged) {
    state.SkipWithError(("not converged: " + std::to_string(static_cast<int>(status))).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(solve(p));
}

void BM_Equilibrium3Substances(benchmark::State& state) { TimeSolve(state, Ammonia(), ByPotentials); }
BENCHMARK(BM_Equilibrium3Substances)->Unit(benchmark::kMicrosecond);

void BM_Equilibrium6Substances4Reactions(benchmark::State& state) { TimeSolve(state, Compounds(4), ByPotentials); }
BENCHMARK(BM_Equilibrium6Substances4Reactions)->Unit(benchmark::kMicrosecond);

void BM_Equilibrium12Substances10Reactions(benchmark::State& state) { TimeSolve(state, Compounds(10), ByPotentials); }
BENCHMARK(BM_Equilibrium12Substances10Reactions)->Unit(benchmark::kMicrosecond);

void BM_ByExtents3Substances(benchmark::State& state) { TimeSolve(state, Ammonia(), ByExtents); }
BENCHMARK(BM_ByExtents3Substances)->Unit(benchmark::kMicrosecond);

void BM_ByExtents12Substances10Reactions(benchmark::State& state) { TimeSolve(state, Compounds(10), ByExtents); }
BENCHMARK(BM_ByExtents12Substances10Reactions)->Unit(benchmark::kMicrosecond);

// A project run through both stages as the main program runs them (the test's own helper, so the
// benchmarks prepare their folders exactly as the tests do); the folder then holds TO_DAL2.DAT and
// the working database for the second stage timed below. Skips the benchmark (false) unless both
// stages gave their values.
bool Prepared(SolverRun& run, benchmark::State& state) {
  const qv::ReturnCode code = run.st.NoDbProject ? run.Stage2() : run.Both();
  if (qv::test::ValuesComplete(code)) return true;
  state.SkipWithError(
      ("the run to time ended with code " + std::to_string(qv::CodeNumber(code)) + ": " + run.reason).c_str());
  return false;
}

// Skips the benchmark (false) unless the second stage it times gave its values.
bool Succeeded(qv::ReturnCode code, benchmark::State& state) {
  if (qv::test::ValuesComplete(code)) return true;
  state.SkipWithError(("the timed second stage ended with code " + std::to_string(qv::CodeNumber(code))).c_str());
  return false;
}

// N2 + 3 H2 = 2 NH3 at 700 K and 30 MPa with nine substances that take no part (the points of its
// diagram, st.NP, to be set).
SolverRun AmmoniaAmongTwelve() {
  const std::vector<std::string> names = {"nitrogen",        "hydrogen",       "ammonia",     "water",
                                          "carbon monoxide", "carbon dioxide", "methane",     "oxygen",
                                          "methanol",        "ethanol",        "acetic acid", "ethyl acetate"};
  std::vector<std::vector<double>> nu(names.size(), std::vector<double>{0});
  nu[0][0] = -1;
  nu[1][0] = -3;
  nu[2][0] = 2;
  std::vector<double> n0(names.size(), 0.1);
  n0[0] = 1;
  n0[1] = 3;
  n0[2] = 0;
  return SolverRun(names, std::vector<int>(names.size(), kCpIdealGasPolynomial), nu, n0, 700, 30000);
}

// The points of the diagram the main program asks for.
constexpr int kDiagramPoints = 120;

void SecondStageInProcess(benchmark::State& state, int points) {
  SolverRun run = AmmoniaAmongTwelve();
  run.st.NP = points;
  if (!Prepared(run, state)) return;
  for (auto _ : state)
    if (!Succeeded(RunSecondStageIn(run.dir.str()).code, state)) break;
}

void BM_SecondStageInProcess(benchmark::State& state) { SecondStageInProcess(state, 0); }
BENCHMARK(BM_SecondStageInProcess)->Unit(benchmark::kMicrosecond);

void BM_SecondStageInProcessWith120PointDiagram(benchmark::State& state) {
  SecondStageInProcess(state, kDiagramPoints);
}
BENCHMARK(BM_SecondStageInProcessWith120PointDiagram)->Unit(benchmark::kMicrosecond);

// What the diagram costs apart from the files: the stage on its task with and without the
// 120 points, and the text of the diagram file.
qv::thermo::Stage2Task TaskOf(const SolverRun& run) {
  qv::thermo::Stage2Task task;
  qv::solverfiles::ParseToDal2(run.File(qv::solverfiles::kToDal2), task);
  return task;
}

// The second stage on the task of `run` (prepared), timed; `substances` as the solver reads them.
void TimeSecondStage(benchmark::State& state, const SolverRun& run, const std::vector<SubstanceData>& substances) {
  const qv::thermo::Stage2Task task = TaskOf(run);
  if (!Succeeded(RunStage2(task, substances).file.code, state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(RunStage2(task, substances));
}

void BM_SecondStageComputed(benchmark::State& state) {
  SolverRun run = AmmoniaAmongTwelve();
  run.st.NP = 0;
  if (Prepared(run, state)) TimeSecondStage(state, run, {});
}
BENCHMARK(BM_SecondStageComputed)->Unit(benchmark::kMicrosecond);

void BM_SecondStageComputedWith120PointDiagram(benchmark::State& state) {
  SolverRun run = AmmoniaAmongTwelve();
  run.st.NP = kDiagramPoints;
  if (Prepared(run, state)) TimeSecondStage(state, run, {});
}
BENCHMARK(BM_SecondStageComputedWith120PointDiagram)->Unit(benchmark::kMicrosecond);

void BM_DiagramFileText120Points(benchmark::State& state) {
  SolverRun run = AmmoniaAmongTwelve();
  run.st.NP = kDiagramPoints;
  if (!Prepared(run, state)) return;
  const qv::thermo::Stage2Result result = RunStage2(TaskOf(run), {});
  if (!Succeeded(result.file.code, state)) return;
  if (!result.diagram || result.diagram->rows.empty()) {
    state.SkipWithError("the stage gave no diagram");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(qv::solverfiles::FormatDiagramData(*result.diagram));
}
BENCHMARK(BM_DiagramFileText120Points)->Unit(benchmark::kMicrosecond);

// One equilibrium of that system: the unit the diagram's cost is counted in.
void BM_EquilibriumOfAmmoniaAmongTwelve(benchmark::State& state) {
  SolverRun run = AmmoniaAmongTwelve();
  run.st.NP = 0;
  if (!Prepared(run, state)) return;
  const qv::thermo::Stage2Task task = TaskOf(run);
  // Its potentials as the stage sets them up: delta(R)G0 over the first-stage values.
  EquilibriumProblem p;
  p.substances = task.substances;
  p.reactions = 1;
  p.nu = task.nu;
  p.n0 = task.n0;
  p.pure.assign(qv::Idx(p.substances), false);
  p.vCond.assign(qv::Idx(p.substances), 0.0);
  for (double g : task.pure[0]) p.mu0.push_back(g / (kGasConstant * task.T));
  p.T = task.T;
  p.p = p.pRef = task.p;
  TimeSolve(state, p, ByPotentials);
}
BENCHMARK(BM_EquilibriumOfAmmoniaAmongTwelve)->Unit(benchmark::kMicrosecond);

// The adiabatic flame of methane in air (isenthalpic-isobaric): the end temperature takes a
// search over equilibria at the trial temperatures.
void BM_SecondStageAdiabaticFlame(benchmark::State& state) {
  const std::vector<std::string> names = {"methane", "oxygen",          "nitrogen", "carbon dioxide",
                                          "water",   "carbon monoxide", "hydrogen"};
  const std::vector<std::vector<double>> nu = {{-1, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {1, -2, 0},
                                               {2, 0, -2}, {0, 2, 0},  {0, 0, 2}};
  SolverRun run(names, std::vector<int>(names.size(), kCpIdealGasPolynomial), nu, {1, 2, 7.52, 0, 0, 0, 0},
                kStandardTemperature, kStandardPressure, kPhaseVapour, kIsenthalpicIsobaric);
  if (Prepared(run, state)) TimeSecondStage(state, run, qv::test::AsLoaded(run.substances));
}
BENCHMARK(BM_SecondStageAdiabaticFlame)->Unit(benchmark::kMicrosecond);

// The folder of this program: GLS2_CALC builds beside it.
std::string ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// One GLS2_CALC process in `folder`, as the main program starts it, awaited: whether it wrote its
// files (exit status 0).
bool RunProcess(const std::string& program, const std::string& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The code the last second stage in the folder of `run` wrote.
qv::ReturnCode ResultCode(const SolverRun& run) {
  qv::solverfiles::FromDl2Head head;
  return qv::solverfiles::ParseFromDl2Head(run.File(qv::solverfiles::kFromDl2), run.st.KompCount,
                                           run.st.ActiveReactionCount, head);
}

// The GLS2_CALC process on the folder of `run` (prepared), timed: each process must write its files
// and the first must give the values.
void TimeProcess(benchmark::State& state, const SolverRun& run) {
  const std::string program = ProgramFolder() + "/GLS2_CALC";
  if (!RunProcess(program, run.dir.str())) {
    state.SkipWithError(("GLS2_CALC did not write its files (" + program + ")").c_str());
    return;
  }
  if (!Succeeded(ResultCode(run), state)) return;
  for (auto _ : state)
    if (!RunProcess(program, run.dir.str())) {
      state.SkipWithError("GLS2_CALC did not write its files");
      break;
    }
}

void BM_Gls2Process12SubstancesWith120PointDiagram(benchmark::State& state) {
  SolverRun run = AmmoniaAmongTwelve();
  run.st.NP = kDiagramPoints;
  if (Prepared(run, state)) TimeProcess(state, run);
}
BENCHMARK(BM_Gls2Process12SubstancesWith120PointDiagram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Gls2Process12Substances10Reactions(benchmark::State& state) {
  // A project without database: the compounds C1..C10 formed from A and B, delta(R)G0 given.
  std::vector<std::string> names = {"nitrogen", "hydrogen"};
  const std::vector<std::string> others = {"ammonia", "water",    "carbon monoxide", "carbon dioxide", "methane",
                                           "oxygen",  "methanol", "ethanol",         "acetic acid",    "ethyl acetate"};
  names.insert(names.end(), others.begin(), others.end());
  const EquilibriumProblem shape = Compounds(10);
  SolverRun run(names, std::vector<int>(names.size(), kCpIdealGasPolynomial), shape.nu, shape.n0, 900, 500);
  run.st.NoDbProject = true;
  // delta(R)G0 of the formation of each compound from the first two substances.
  for (int r = 1; r <= shape.reactions; ++r) run.st.DeltaRG0[qv::Idx(r)] = -20000.0 * r;
  if (Prepared(run, state)) TimeProcess(state, run);
}
BENCHMARK(BM_Gls2Process12Substances10Reactions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
