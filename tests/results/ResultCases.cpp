/*
 * Builds the project behind each stored result case and either runs it through both solver stages
 * or loads its fixture files into the state. ResultCases holds the cases by name, FindResultCase
 * looks one up, RunResultCase runs the stages in process, and LoadResultCase reads FROM_DL1.DAT
 * and FROM_DL2.DAT and derives what the calculation start would set. Both paths apply the case's
 * beforeSecondStage change between the stages, so a run and a load start stage two from the same
 * project.
 */
#include "ResultCases.h"

#include "calculation/SolverFiles.h"
#include "calculation/SolverRunner.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "results/Mixture.h"
#include "results/ResultCodes.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv::test {
namespace {

// The standard atmosphere in kPa, the pressure of the cases run at ordinary pressure.
constexpr double kP0 = 101.325;

// Nitrogen, hydrogen and ammonia react as -1, -3 and +2 with a feed of 1, 3 and 0. The isochoric
// case passes the other reaction type; every other case uses the isobaric default.
SolverRun Ammonia(ReactionTypeCode reactionType = kIsothermalIsobaric) {
  return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0}, 700, 30000,
                   kPhaseVapour, reactionType);
}

// `carbon` is the graphite fed; pure_solid feeds 5 against one unit of carbon dioxide.
SolverRun Boudouard(double carbon) {
  return SolverRun({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, {carbon, 1, 0},
                   1000, kP0);
}

SolverRun Esterification() {
  return SolverRun({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                   {1, 1, 0, 0}, 350, kP0, kPhaseLiquid);
}

// CO + 2 H2 = CH3OH and CO2 + H2 = CO + H2O.
SolverRun Methanol() {
  return SolverRun({"carbon monoxide", "carbon dioxide", "hydrogen", "methanol", "water"}, {1, 1, 1, 1, 1},
                   {{-1, 1}, {0, -1}, {-2, -1}, {1, 0}, {0, 1}}, {1, 0.5, 4, 0, 0}, 523.15, 5000);
}

// The same reaction twice over: the second is twice the first.
SolverRun DependentReactions() {
  return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1, -2}, {-3, -6}, {2, 4}}, {1, 3, 0}, 700, 30000);
}

// A project without database gives delta(R)G0 itself.
void WithoutDatabase(SolverRun& run) {
  // These cases have firstStage false, so the first stage never runs and this delta(R)G0 is the
  // value the second stage works with.
  run.st.NoDbProject = true;
  run.st.DeltaRG0[1] = 20000;
}

std::string ReadFixture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Throwing makes a missing fixture fail the test, where an empty text would be read as a result
  // file.
  if (!in) throw std::runtime_error("missing fixture " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

const std::vector<ResultCase>& ResultCases() {
  // Built once on first use; FindResultCase returns references into this vector, which stay valid.
  static const std::vector<ResultCase> cases = {
      {"ideal_gas", [] { return Ammonia(); }},
      {"ideal_gas_isochoric", [] { return Ammonia(kIsothermalIsochoric); }},
      {"ideal_liquid", Esterification},
      {"pure_solid", [] { return Boudouard(5); }},
      {"two_reactions", Methanol},
      {"given_extents", [] { return Ammonia(); }, true,
       [](SolverRun& r) {
         r.st.XiGiven = true;
         r.st.XiInput[1] = 0.2;
       }},
      {"manual_k", [] { return Ammonia(); }, true,
       [](SolverRun& r) {
         r.st.ManualK = true;
         r.st.DeltaRG0[1] = -10000;
       }},
      {"no_database_type1", [] { return Ammonia(kIsothermalIsobaric); }, false, WithoutDatabase},
      {"no_database_type2", [] { return Ammonia(kIsothermalIsochoric); }, false, WithoutDatabase},
      {"code_1", DependentReactions},
      {"code_2", [] { return Ammonia(); }, true, [](SolverRun& r) { r.st.T_Input = 0; }},
      // UNIQUAC, which the model window does not offer: not computed in this version.
      {"code_50", Esterification, true, [](SolverRun& r) { r.st.GEModel = kGeUniquac; }},
      {"code_90", [] { return Ammonia(); }, true,
       [](SolverRun& r) {
         r.st.XiGiven = true;
         r.st.XiInput[1] = 1.5;
       }},
      {"code_92", [] { return Ammonia(); }, true,
       [](SolverRun& r) { std::filesystem::remove(r.dir.file("TRAVDA00.Z06")); }},
      // K beyond the double range: the nitrogen left is about e^-1000 of the feed.
      {"code_101", [] { return Ammonia(); }, true,
       [](SolverRun& r) {
         r.st.ManualK = true;
         // With delta(R)G0 = -RT ln K, ln K = 4000 at 700 K, so K = e^4000, far past the largest
         // double near e^709.
         r.st.DeltaRG0[1] = -kGasConstant * 700 * 4000;
       }},
      // The solver of this version converged on every project tried: this is ideal_gas whose
      // result file says the iteration limit was reached.
      {"code_162", [] { return Ammonia(); }, true, [](SolverRun&) {}, 162},
  };
  return cases;
}

const ResultCase& FindResultCase(const std::string& name) {
  for (const ResultCase& c : ResultCases())
    if (c.name == name) return c;
  // An unknown name is a test error, never an empty case.
  throw std::invalid_argument("no result case " + name);
}

std::string FixtureFolder() { return SourceFolder() + "/tests/results/fixtures"; }

std::string RunResultCase(const ResultCase& c, SolverRun& run) {
  // Cases without a first stage go straight to the change and the second stage.
  if (c.firstStage)
    if (const ReturnCode code1 = run.Stage1(); code1 != solverfiles::stage1::kOk)
      return "first stage " + std::to_string(CodeNumber(code1));
  c.beforeSecondStage(run);
  run.Stage2();
  std::string bytes;
  if (!ReadFileBytes(run.dir.file(kFromDl2), bytes)) return "second stage left no result file";
  // The text before the first line break, the code line, is replaced by the printed hand-set code;
  // the values after it are kept as the solver wrote them.
  if (c.handSetCode &&
      !WriteFileAtomic(run.dir.file(kFromDl2), PrintInteger(*c.handSetCode) + bytes.substr(bytes.find("\r\n"))))
    return "the hand-set code could not be written";
  return "";
}

ReturnCode LoadResultCase(const ResultCase& c, SolverRun& run, std::string& resultFile) {
  ProjectState& st = run.st;
  const std::string folder = FixtureFolder() + "/" + c.name;
  if (c.firstStage) {
    const ReturnCode code1 = ReadFromDl1Text(st, ReadFixture(folder + "/FROM_DL1.DAT")).code;
    if (code1 != solverfiles::stage1::kOk)
      throw std::runtime_error("first stage of " + c.name + " ended with " + std::to_string(CodeNumber(code1)));
  }
  c.beforeSecondStage(run);
  // What the calculation start derives from the definition.
  st.AnyPureS = st.AnyPureL = false;
  for (int i = 1; i <= st.KompCount; ++i) {
    st.AnyPureS = st.AnyPureS || st.PureS[Idx(i)];
    st.AnyPureL = st.AnyPureL || st.PureL[Idx(i)];
  }
  // DeltaNuMix sums the coefficients of the substances in no pure phase; for the Boudouard case,
  // with graphite pure solid, it is -1 + 2 = 1.
  for (int r = 1; r <= st.ActiveReactionCount; ++r) {
    st.DeltaNuMix[Idx(r)] = 0;
    for (int i = 1; i <= st.KompCount; ++i)
      if (!st.PureS[Idx(i)] && !st.PureL[Idx(i)]) st.DeltaNuMix[Idx(r)] += st.NuActive[Idx(i)][Idx(r)];
  }
  resultFile = ReadFixture(folder + "/FROM_DL2.DAT");
  const ReturnCode code = ReadSecondStageResult(st, resultFile).code;  // as a run reads it
  // Set from the code as a run sets it, so the result list sees a failed second stage the same
  // way.
  st.Solver2Failed = IsStage2Error(code);
  return code;
}

// `run` must be initialized before `st`, which refers to run.st; the member order in the header
// provides this.
LoadedCase::LoadedCase(const std::string& name) : run(FindResultCase(name).project()), st(run.st) {
  code = LoadResultCase(FindResultCase(name), run, resultFile);
  ComputePhaseSums(st);  // as the result window does after every run
  // Set after loading, so the fixture folder is used only for reading and the program folder
  // serves the UNIFAC parameter files.
  st.AppPath = ProgramFolder();
}

}  // namespace qv::test
