#include "SolverRun.h"

#include "calculation/SolverRunner.h"
#include "database/ComponentLoading.h"
#include "exchange/SolverCodes.h"
#include "project/ProjectReset.h"
#include "shell/Options.h"
#include "solver/Programs.h"

namespace qv::test {

namespace {

// The solver programs as functions of their folder, in place of their processes.
class InProcessSolvers : public ProgramLauncher {
 public:
  ProgramEnd Run(const std::string& programFolder, const std::string& workFolder, const std::string& name,
                 std::chrono::milliseconds) override {
    if (name == kStage1Program)
      thermo::RunFirstStageIn(workFolder);
    else
      thermo::RunSecondStageIn(workFolder, programFolder);
    return ProgramEnd::Finished;
  }
};

}  // namespace

bool ValuesComplete(ReturnCode code) {
  namespace codes = solverfiles::stage2;
  return code == codes::kOk || code == codes::kCpBeyondRange || code == codes::kCpBelowLimit;
}

namespace {

std::vector<SubstanceData> Samples(const std::vector<std::string>& names, SubstanceData (*lookup)(const std::string&)) {
  std::vector<SubstanceData> data;
  for (const std::string& name : names) data.push_back(lookup(name));
  return data;
}

}  // namespace

SolverRun::SolverRun(const std::vector<std::string>& names, const std::vector<int>& cpCodes,
                     const std::vector<std::vector<double>>& nu, const std::vector<double>& n0, double T, double p,
                     PhaseChoiceCode phaseChoice, ReactionTypeCode reactionType,
                     SubstanceData (*lookup)(const std::string&))
    : SolverRun(Samples(names, lookup), cpCodes, nu, n0, T, p, phaseChoice, reactionType) {}

SolverRun::SolverRun(const std::vector<SubstanceData>& data, const std::vector<int>& cpCodes,
                     const std::vector<std::vector<double>>& nu, const std::vector<double>& n0, double T, double p,
                     PhaseChoiceCode phaseChoice, ReactionTypeCode reactionType) {
  const int N = static_cast<int>(data.size());
  const int R = static_cast<int>(nu.front().size());
  st.AppPath = st.WorkDir = dir.str();
  SetStandardOptions(st, ui);
  RedimComponents(st, N);
  RedimReactions(st, R);
  RedimReactionData(st, R);
  st.KompCount = N;
  st.ReactionCount = R;
  st.ActiveReactionCount = R;
  for (int i = 1; i <= N; ++i) {
    substances.push_back(data[static_cast<std::size_t>(i - 1)]);
    StoreSlotData(st, i, substances.back());
    const int cp = cpCodes[static_cast<std::size_t>(i - 1)];
    st.CpEquation[static_cast<std::size_t>(i)] = cp;
    st.PureS[static_cast<std::size_t>(i)] = cp == 3;
    st.PureL[static_cast<std::size_t>(i)] = cp == 4;
    st.VpEquation[static_cast<std::size_t>(i)] = substances.back().wagner.THi > 0 ? kVpWagner : kVpNone;
    st.n0[static_cast<std::size_t>(i)] = n0[static_cast<std::size_t>(i - 1)];
    for (int r = 1; r <= R; ++r)
      st.NuActive[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] =
          nu[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(r - 1)];
  }
  for (int r = 1; r <= R; ++r) st.ActiveReaction[static_cast<std::size_t>(r)] = r;
  st.T_Input = T;
  st.p_Input = p;
  st.PhaseChoice = phaseChoice;
  st.ReakTyp = reactionType;
  st.StateDefinition = kMixtureToMixture;
  st.VapourModel = kGasIdeal;
  st.GEModel = kGeIdealMixture;
}

// The main program's own run of the stages: its writers, the program, its readers.
ReturnCode SolverRun::Stage1() {
  Env env{st, dlg, ui};
  InProcessSolvers solvers;
  Stage1Run run = SolverRunner(env, solvers).RunFirstStage();
  stage1Codes = std::move(run.codes);
  tail1 = std::move(run.tail1);
  tail2 = std::move(run.tail2);
  tail3 = std::move(run.tail3);
  return run.code;
}

ReturnCode SolverRun::Stage2() {
  Env env{st, dlg, ui};
  InProcessSolvers solvers;
  const Stage2Run run = SolverRunner(env, solvers).RunSecondStage();
  reason = run.reason;
  return run.code;
}

ReturnCode SolverRun::Both() {
  const ReturnCode code = Stage1();
  if (!solverfiles::stage1::HasValues(code)) return code;
  return Stage2();
}

}  // namespace qv::test
