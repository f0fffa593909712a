// Speed of the solver, on what the users wait for:
// - one equilibrium at constant T and p of 3, 6 and 12 substances (the time should grow slowly
//   with the size of the system);
// - the second stage in process from its files, without and with the 120-point diagram (the
//   difference is what the diagram costs);
// - whole GLS2_CALC processes as the main program starts them: 12 substances with the diagram,
//   and 12 substances in 10 reactions.
#include "SampleSubstances.h"
#include "calculation/SolverFiles.h"
#include "common/TextFile.h"
#include "project/ProjectReset.h"
#include "shell/Options.h"
#include "solver/Equilibrium.h"
#include "solver/Naphtali.h"
#include "solver/Programs.h"
#include "solver/Stage2.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qv;
using namespace qv::thermo;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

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
  p.nu.assign(U(p.substances), Vec(U(compounds), 0.0));
  for (int r = 0; r < compounds; ++r) {
    p.nu[0][U(r)] = -a[r];
    p.nu[1][U(r)] = -b[r];
    p.nu[U(2 + r)][U(r)] = 1;
  }
  p.n0.assign(n0, n0 + p.substances);
  p.mu0.assign(mu0, mu0 + p.substances);
  p.pure.assign(U(p.substances), false);
  p.vCond.assign(U(p.substances), 0.0);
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

void BM_Equilibrium3Substances(benchmark::State& state) {
  const EquilibriumProblem p = Ammonia();
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_Equilibrium3Substances)->Unit(benchmark::kMicrosecond);

void BM_Equilibrium6Substances4Reactions(benchmark::State& state) {
  const EquilibriumProblem p = Compounds(4);
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_Equilibrium6Substances4Reactions)->Unit(benchmark::kMicrosecond);

void BM_Equilibrium12Substances10Reactions(benchmark::State& state) {
  const EquilibriumProblem p = Compounds(10);
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_Equilibrium12Substances10Reactions)->Unit(benchmark::kMicrosecond);

// The second procedure (NAPHTALI, in the extents of reaction) on the same systems.
void BM_ByExtents3Substances(benchmark::State& state) {
  const EquilibriumProblem p = Ammonia();
  for (auto _ : state) benchmark::DoNotOptimize(SolveByExtents(p));
}
BENCHMARK(BM_ByExtents3Substances)->Unit(benchmark::kMicrosecond);

void BM_ByExtents12Substances10Reactions(benchmark::State& state) {
  const EquilibriumProblem p = Compounds(10);
  for (auto _ : state) benchmark::DoNotOptimize(SolveByExtents(p));
}
BENCHMARK(BM_ByExtents12Substances10Reactions)->Unit(benchmark::kMicrosecond);

// A folder prepared as the main program leaves it before the second stage: the working
// database, the first stage run and read back, TO_DAL2.DAT written.
struct PreparedRun {
  std::filesystem::path dir;
  qv::ProjectState st;
  qv::test::TestUi ui;
  qv::test::TestDialogs dlg;

  // Substances by sample name; reactions as columns; a project without database when noDatabase.
  PreparedRun(const char* name, const std::vector<std::string>& names, const std::vector<std::vector<double>>& nu,
              const std::vector<double>& n0, double T, double p, int points, bool noDatabase = false) {
    dir = std::filesystem::temp_directory_path() / (std::string("qv-bench-solver-") + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const int N = static_cast<int>(names.size()), R = static_cast<int>(nu.front().size());
    st.AppPath = dir.string();
    qv::SetStandardOptions(st, ui);
    qv::RedimComponents(st, N);
    qv::RedimReactions(st, R);
    qv::RedimReactionData(st, R);
    st.KompCount = N;
    st.ReactionCount = st.ActiveReactionCount = R;
    st.NoDbProject = noDatabase;
    std::vector<qv::SubstanceData> substances;
    for (int i = 1; i <= N; ++i) {
      substances.push_back(qv::test::Sample(names[U(i - 1)]));
      st.CpEquation[U(i)] = 1;
      st.VpEquation[U(i)] = 0;
      st.n0[U(i)] = n0[U(i - 1)];
      for (int r = 1; r <= R; ++r) st.NuActive[U(i)][U(r)] = nu[U(i - 1)][U(r - 1)];
    }
    st.T_Input = T;
    st.p_Input = p;
    st.PhaseChoice = 1;
    st.ReakTyp = 1;
    st.StateDefinition = 1;
    st.NP = points;
    if (noDatabase) {
      // delta(R)G0 of the formation of each compound from the first two substances.
      for (int r = 1; r <= R; ++r) st.DeltaRG0[U(r)] = -20000.0 * r;
    } else {
      qv::WriteFileAtomic((dir / "TRAVDA00.Z06").string(), qv::test::WorkDatabaseBytes(substances));
      qv::WriteToDal1(st, dlg);
      RunFirstStageIn(dir.string());
      qv::ReadFromDl1(st);
    }
    qv::WriteToDal2(st, dlg);
  }
  ~PreparedRun() { std::filesystem::remove_all(dir); }
};

// N2 + 3 H2 = 2 NH3 at 700 K and 30 MPa with nine substances that take no part.
PreparedRun AmmoniaAmongTwelve(const char* name, int points) {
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
  return PreparedRun(name, names, nu, n0, 700, 30000, points);
}

void BM_SecondStageInProcess(benchmark::State& state) {
  PreparedRun run = AmmoniaAmongTwelve("in-process", 0);
  for (auto _ : state) benchmark::DoNotOptimize(RunSecondStageIn(run.dir.string()));
}
BENCHMARK(BM_SecondStageInProcess)->Unit(benchmark::kMicrosecond);

void BM_SecondStageInProcessWith120PointDiagram(benchmark::State& state) {
  PreparedRun run = AmmoniaAmongTwelve("in-process-diagram", 120);
  for (auto _ : state) benchmark::DoNotOptimize(RunSecondStageIn(run.dir.string()));
}
BENCHMARK(BM_SecondStageInProcessWith120PointDiagram)->Unit(benchmark::kMicrosecond);

// What the diagram costs apart from the files: the stage on its task with and without the
// 120 points, and the text of the diagram file. (These need the shared file formats; the same
// source builds against the commit before them for the other figures.)
#if __has_include("exchange/DiagramDataFile.h")
#include "exchange/DiagramDataFile.h"

qv::thermo::Stage2Task TaskOf(const PreparedRun& run, int points) {
  std::string bytes;
  qv::ReadFileBytes((run.dir / "TO_DAL2.DAT").string(), bytes);
  qv::thermo::Stage2Task task;
  qv::solverfiles::ParseToDal2(bytes, task);
  task.diagramPoints = points;
  return task;
}

void BM_SecondStageComputed(benchmark::State& state) {
  PreparedRun run = AmmoniaAmongTwelve("computed", 0);
  const qv::thermo::Stage2Task task = TaskOf(run, 0);
  for (auto _ : state) benchmark::DoNotOptimize(RunStage2(task, {}));
}
BENCHMARK(BM_SecondStageComputed)->Unit(benchmark::kMicrosecond);

void BM_SecondStageComputedWith120PointDiagram(benchmark::State& state) {
  PreparedRun run = AmmoniaAmongTwelve("computed-diagram", 120);
  const qv::thermo::Stage2Task task = TaskOf(run, 120);
  for (auto _ : state) benchmark::DoNotOptimize(RunStage2(task, {}));
}
BENCHMARK(BM_SecondStageComputedWith120PointDiagram)->Unit(benchmark::kMicrosecond);

void BM_DiagramFileText120Points(benchmark::State& state) {
  PreparedRun run = AmmoniaAmongTwelve("diagram-text", 120);
  const qv::thermo::Stage2Result result = RunStage2(TaskOf(run, 120), {});
  for (auto _ : state) benchmark::DoNotOptimize(qv::solverfiles::FormatDiagramData(*result.diagram));
}
BENCHMARK(BM_DiagramFileText120Points)->Unit(benchmark::kMicrosecond);

// One equilibrium of that system: the unit the diagram's cost is counted in.
void BM_EquilibriumOfAmmoniaAmongTwelve(benchmark::State& state) {
  PreparedRun run = AmmoniaAmongTwelve("unit", 0);
  qv::thermo::Stage2Task task = TaskOf(run, 0);
  // Its potentials as the stage sets them up: delta(R)G0 over the first-stage values.
  EquilibriumProblem p;
  p.substances = task.substances;
  p.reactions = 1;
  p.nu = task.nu;
  p.n0 = task.n0;
  p.pure.assign(U(p.substances), false);
  p.vCond.assign(U(p.substances), 0.0);
  for (double g : task.pure[0]) p.mu0.push_back(g / (kGasConstant * task.T));
  p.T = task.T;
  p.p = p.pRef = task.p;
  for (auto _ : state) benchmark::DoNotOptimize(SolveEquilibrium(p));
}
BENCHMARK(BM_EquilibriumOfAmmoniaAmongTwelve)->Unit(benchmark::kMicrosecond);

// The adiabatic flame of methane in air (isenthalpic-isobaric): the end temperature takes a
// search over equilibria at the trial temperatures.
void BM_SecondStageAdiabaticFlame(benchmark::State& state) {
  const std::vector<std::string> names = {"methane", "oxygen",          "nitrogen", "carbon dioxide",
                                          "water",   "carbon monoxide", "hydrogen"};
  const std::vector<std::vector<double>> nu = {{-1, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {1, -2, 0},
                                               {2, 0, -2}, {0, 2, 0},  {0, 0, 2}};
  PreparedRun run("flame", names, nu, {1, 2, 7.52, 0, 0, 0, 0}, kStandardTemperature, kStandardPressure, 0);
  qv::thermo::Stage2Task task = TaskOf(run, 0);
  task.reactionType = 5;
  std::vector<qv::SubstanceData> substances;
  for (const std::string& name : names) substances.push_back(qv::test::Sample(name));
  substances = qv::test::AsLoaded(substances);
  for (auto _ : state) benchmark::DoNotOptimize(RunStage2(task, substances));
}
BENCHMARK(BM_SecondStageAdiabaticFlame)->Unit(benchmark::kMicrosecond);
#endif

// The folder of this program: GLS2_CALC builds beside it.
std::string ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// One GLS2_CALC process in `folder`, as the main program starts it, awaited.
void RunProcess(const std::string& program, const std::string& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
}

void BM_Gls2Process12SubstancesWith120PointDiagram(benchmark::State& state) {
  PreparedRun run = AmmoniaAmongTwelve("process-diagram", 120);
  const std::string program = ProgramFolder() + "/GLS2_CALC";
  for (auto _ : state) RunProcess(program, run.dir.string());
}
BENCHMARK(BM_Gls2Process12SubstancesWith120PointDiagram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Gls2Process12Substances10Reactions(benchmark::State& state) {
  // A project without database: the compounds C1..C10 formed from A and B, delta(R)G0 given.
  std::vector<std::string> names = {"nitrogen", "hydrogen"};
  const std::vector<std::string> others = {"ammonia", "water",    "carbon monoxide", "carbon dioxide", "methane",
                                           "oxygen",  "methanol", "ethanol",         "acetic acid",    "ethyl acetate"};
  names.insert(names.end(), others.begin(), others.end());
  const EquilibriumProblem shape = Compounds(10);
  PreparedRun run("process-ten", names, shape.nu, shape.n0, 900, 500, 0, true);
  const std::string program = ProgramFolder() + "/GLS2_CALC";
  for (auto _ : state) RunProcess(program, run.dir.string());
}
BENCHMARK(BM_Gls2Process12Substances10Reactions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
