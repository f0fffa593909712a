/*
 * Builds the plain views of the result window from the project state, for the window to copy onto
 * its controls. The load, start and run views are built separately; each Apply function builds its
 * view first and only then changes the state, so the returned view shows the state as it was
 * before the change.
 */
#include "results/ResultWindowView.h"

#include "calculation/SolverStages.h"
#include "common/Index.h"
#include "project/Helpers.h"
#include "results/RecordFile.h"

namespace qv {
namespace {

constexpr const char* kErrorText = " Error";

}  // namespace

ResultWindowLoadView BuildResultWindowLoadView(const ProjectState& st) {
  ResultWindowLoadView v;
  v.recordFile = st.RecordFile;
  v.globalEnabled = !st.NoDbProject;
  v.gibbsEnabled = st.PhaseChoice == kPhaseVapourLiquid;
  v.inputOptionsVisible = st.ManualK;
  v.inputOption = st.InputModeK ? 1 : 0;
  v.diagramVisible = !st.ManualK;
  v.separatorIndex = SeparatorIndex(st.Trennzeichen);
  v.openNewEnabled = st.RecordPending;
  v.quantity = st.ResUnit;
  // Substance rows run 1..KompCount; a count beyond Komp gives an empty name instead of a read
  // past the end.
  for (int i = 1; i <= st.KompCount; ++i)
    v.substanceNames.push_back(Idx(i) < st.Komp.size() ? st.Komp[Idx(i)].Name.trimmed() : std::string());
  return v;
}

InputColumns InputColumnsOf(const ProjectState& st) {
  // Without manual input both boxes stay locked; with it exactly one is editable, e.g. InputModeK
  // true gives {false, true}: K is typed.
  if (!ManualInputActive(st)) return {};
  return {!st.InputModeK, st.InputModeK};
}

std::string ReactionFrameCaption(const ProjectState& st) {
  if (st.ManualK) {
    // A database project with manual constants offers its calculated values for change; without a
    // database the wording follows the number of active reactions.
    if (!st.NoDbProject) return "the calculated K (or delta(R)G0 resp.) can be modified now";
    return st.ActiveReactionCount == 1 ? " Input Equilibrium Constant or delta(R)G0) resp. "
                                       : " Input Equilibrium Constants or delta(R)G0) resp. ";
  }
  if (FindsEndConditions(st.ReakTyp))
    return "Gibbs Function(s) of reaction, Equil. constant(s), Enthalpy(ies), Equil. constant(s) for reaction "
           "end-state";
  return "Gibbs Function(s) of reaction, Equilibrium constant(s)";
}

CalculationStartView BuildCalculationStartView(const ProjectState& st) {
  CalculationStartView v;
  v.frameCaption = ReactionFrameCaption(st);
  v.runButtonVisible = st.ManualK;
  // Kp* is shown only for calculated constants with a database and a phase choice that includes
  // vapour.
  v.kpVisible =
      !st.ManualK && !st.NoDbProject && (st.PhaseChoice == kPhaseVapour || st.PhaseChoice == kPhaseVapourLiquid);
  v.rows = BuildStartReactionRows(st);
  return v;
}

CalculationStartView ApplyCalculationStart(ProjectState& st) {
  CalculationStartView v = BuildCalculationStartView(st);
  ApplyWrittenRows(st, v.rows);
  return v;
}

ReturnCode RunResultWindowStage(Env& env, SolverRunner& runner, const std::function<void(bool)>& running) {
  ProjectState& st = env.st;
  BeginWait(st, env.ui);
  // The wait state brackets only the solver, so the messages below appear after the hourglass
  // ends.
  const Solver2Outcome run = RunSolver2(env, runner, running);
  EndWait(st, env.ui);
  ShowMessages(env.dlg, Stage2Outcome(run.code, run.message, st.Solver2Failed));
  ShowMessages(env.dlg, BoilingLiquidHint(st, run.code));
  return run.code;
}

ResultRunView BuildResultRunView(const ProjectState& st, ReturnCode code) {
  ResultRunView v;
  v.layout = LayoutForCode(code);
  if (IsStage2Error(code)) {
    // The start state of a failed run is not known: the conditions window says so.
    v.startState.volume = kErrorText;
    v.startState.keptFunction = kErrorText;
  } else {
    v.startState = BuildStartStateTexts(st);
  }
  v.mixture = BuildMixtureView(st, code);
  v.rows = BuildReactionRows(st, code);
  // Xi stays hidden for the other layouts.
  v.xiVisible = v.layout == ResultLayout::Full || v.layout == ResultLayout::Guidance;
  // Guidance reads the first row's K text, so with no rows it stays empty.
  if (v.layout == ResultLayout::Guidance && !v.rows.rows.empty()) v.guidance = Guidance101Text(v.rows.rows[0].kText);
  return v;
}

ResultRunView ApplyResultRun(ProjectState& st, ReturnCode code) {
  // The view reads the phase sums, so they are computed before it is built.
  ComputePhaseSums(st);
  ResultRunView v = BuildResultRunView(st, code);
  ApplyRefresh(st, v.rows);
  FinishSecondStageRun(st, code);
  return v;
}

}  // namespace qv
