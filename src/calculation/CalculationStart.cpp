#include "calculation/CalculationStart.h"

#include "calculation/ReactionChecks.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "database/PropertyEvaluation.h"
#include "dbcore/SubstanceRecord.h"
#include "project/Helpers.h"

#include <cmath>

namespace qv {
namespace {

constexpr double kPositive = 1e-6;  // T and p must be above it
constexpr double kSmallestKx = 1e-20;
constexpr int kCpExcessListed = 20;
constexpr double kSmallestMolarVolume = 1e-6;

Outcome NotPossible(std::string text) { return Outcome::Refused({std::move(text), kNotPossible, MsgIcon::Critical}); }

// A temperature or pressure box read whole: the number it holds, infinite for one beyond the
// range (CheckTypedConditions has refused every other text before).
double TypedValue(const std::string& text) { return ReadTypedNumber(text).value; }
Message Warning(std::string text) { return {std::move(text), "Warning", MsgIcon::Exclamation}; }

// T - THi of the heat-capacity function in use, rounded (halves to even); 0 without one. Kept as
// a double: a limit of the database may lie anywhere in the single range.
double CpExcess(const ProjectState& st, int i) {
  const CpRec* record = nullptr;
  switch (st.CpEquation.at(Idx(i))) {
    case kCpIdealGasPolynomial: record = &st.CpIgPoly.at(Idx(i)); break;
    case kCpIdealGasSinh: record = &st.CpIgSinh.at(Idx(i)); break;
    case kCpSolid: record = &st.CpSolid.at(Idx(i)); break;
    case kCpLiquid: record = &st.CpLiquid.at(Idx(i)); break;
    default: return 0;
  }
  return std::nearbyint(st.T_Input - static_cast<double>(record->THi));
}

// The second part of the special case check: every substance of the mixture has an amount, Kx
// can be reached, and exactly the quantity not given is negative.
Outcome CheckTp(const ProjectState& st, const StartInput& in) {
  const Outcome refused = NotPossible("Check your  T- and p-Input!");
  // ReadTp kept the values from before such an entry: the run must not start with them.
  if (!std::isfinite(TypedValue(in.tText)) || !std::isfinite(TypedValue(in.pText))) return refused;
  if (!in.specialCase) {
    if (st.T_Input > kPositive && st.p_Input > kPositive) return {};
    return refused;
  }
  for (int i = 1; i <= st.KompCount; ++i)
    if (InMixture(st, i) && st.n0.at(Idx(i)) <= 0)
      return NotPossible("In this case the amounts of all substances have to be >0");
  if (!(in.kxOfInput >= kSmallestKx))
    return NotPossible("The Kx, calculated by using the specifated values is too small  (Kx =" +
                       GeneralSingle(static_cast<float>(in.kxOfInput)) + ")." + kCrLf +
                       "Do change the specificated amounts of substances. ");
  const bool tGiven = st.T_Input > kPositive && st.p_Input < 0;
  const bool pGiven = st.T_Input < 0 && st.p_Input > kPositive;
  if (!tGiven && !pGiven) return refused;
  // Without a first stage nothing calculates the missing quantity: the second stage would get
  // -Kx as a temperature or pressure.
  if (st.NoDbProject)
    return NotPossible("In a project without database support the temperature and the pressure" + kCrLf +
                       "both have to be given: only the first solver stage could calculate the" + kCrLf +
                       "missing one, and it needs the database.");
  return {};
}

Outcome CheckPureAmounts(const ProjectState& st) {
  for (int i = 1; i <= st.KompCount; ++i)
    if ((st.PureS.at(Idx(i)) || st.PureL.at(Idx(i))) && st.n0.at(Idx(i)) <= 0)
      return NotPossible("For each pure substance an initial amount > 0 is required; " + kCrLf +
                         "otherwise the calculations of the balances are not correct." + kCrLf +
                         "Note: The amount of the pure substance has to be sufficient" + kCrLf +
                         "for a complete reaction.");
  return {};
}

void MixtureFlags(ProjectState& st) {
  st.AnyPureS = st.AnyPureL = false;
  for (int i = 1; i <= st.KompCount; ++i) {
    st.AnyPureS = st.AnyPureS || st.PureS.at(Idx(i));
    st.AnyPureL = st.AnyPureL || st.PureL.at(Idx(i));
  }
  for (int r = 1; r <= st.ActiveReactionCount; ++r) {
    double sum = 0;
    for (int i = 1; i <= st.KompCount; ++i)
      if (InMixture(st, i)) sum += st.NuActive[Idx(i)][Idx(r)];
    st.DeltaNuMix[Idx(r)] = sum;
  }
}

// Takes a check's outcome; true when it ended the run.
bool Stop(StartCheck& check, Outcome next) {
  check.outcome.Then(std::move(next));
  return !check.outcome.ok;
}

constexpr const char* kOverflow = " Overflow";
std::string Number(double x) { return std::isfinite(x) ? StrNumber(x) : kOverflow; }

}  // namespace

std::string CpRangeWarning(const ProjectState& st) {
  if (st.CpWarnungAus || st.NoDbProject) return "";
  bool warn = false;
  std::string lines;
  for (int i = 1; i <= st.KompCount; ++i) {
    const int code = st.CpEquation.at(Idx(i));
    const double excess = CpExcess(st, i);
    if ((code != kCpIdealGasSinh && excess > kCpRangeMarginPolynomial) ||
        (code == kCpIdealGasSinh && excess > kCpRangeMarginSinh))
      warn = true;
    if (excess > kCpExcessListed)
      lines += "Substance " + std::to_string(i) + ": " + StrNumber(excess) + " K" +
               (code != kCpNone && code != kCpIdealGasSinh ? "  (Polynomial!)" : "") + kCrLf;
  }
  if (!warn) return "";
  return "Exceeding the valid range of the cp-function (esp. in the case" + kCrLf +
         "of the polynomial equation) can cause a considerable error of the calculated" + kCrLf +
         " equilibrium constant(s)." + kCrLf + kCrLf + "The following exceeding(s) is/are stated: " + kCrLf + lines +
         kCrLf + "(for the T-limits of validity => Database editor)";
}

std::string SupercriticalRefusal(const ProjectState& st) {
  if (st.TcritCheckAus || !IncludesLiquid(st.PhaseChoice)) return "";
  int withAmount = 0, supercritical = 0, withoutHenry = 0;
  std::string list;
  const double T = RoundToSingle(st.T_Input);
  for (int i = 1; i <= st.KompCount; ++i) {
    if (!(st.n0.at(Idx(i)) > 0)) continue;
    ++withAmount;
    if (!(T > st.Komp.at(Idx(i)).Tc)) continue;
    ++supercritical;
    if (!st.UseHenry.at(Idx(i))) {
      ++withoutHenry;
      list += " " + std::to_string(i);
    }
  }
  std::string text;
  if (supercritical == 0) return text;
  if (withAmount == supercritical) {
    text = "All substances with n0(i) > 0 are supercritical;" + kCrLf + kCrLf +
           "L-V calculation is not possible at this temperature.";
  } else if (withoutHenry > 0) {
    text = "Following substances with n0(i) > 0 are supercritical (T > T(i)(crit)):  " + list + kCrLf +
           "There was no setting to \"Henry's law\" in the window 'Models'  " + kCrLf + kCrLf +
           "L-V calculation at this temperature is possible only" + kCrLf +
           (withoutHenry == 1 ? "in the case HENRY constant is used instead of vapour pressure."
                              : "in the case HENRY constants are used instead of vapour pressures.") +
           kCrLf + kCrLf + "mark \"HENRY\" in the window 'Models' and replace the " + kCrLf +
           "vapour pressure constants by HENRY's constants in the database editor.";
  }
  if (!text.empty()) text += kCrLf + kCrLf + kCrLf + "For testing purposes this option can be switched off.";
  return text;
}

StartCheck CheckCalculationStart(Env& env, const StartInput& in) {
  ProjectState& st = env.st;
  StartCheck check;
  if (Stop(check, CheckTypedConditions(st, in.tText, in.pText, in.amountTexts))) return check;
  // Nothing is computed with a value the solvers do not take.
  if (Stop(check, CheckSolverRanges(st, TypedValue(in.tText), TypedValue(in.pText)))) return check;
  if (in.xiFrameOpen && Stop(check, NotPossible("Please close Xi-input window."))) return check;
  if (Stop(check, CheckReactionsAtStart(st))) return check;
  if (st.XiGiven) {
    if (Stop(check, CheckXiInput(st))) {
      check.xiReset = true;
      st.XiGiven = false;
      return check;
    }
  }
  ReadTp(st, in.tText, in.pText);
  st.T_Calc = st.T_Input;
  MixtureFlags(st);
  if (Stop(check, CheckTp(st, in))) return check;
  if (st.PhaseChoice == kPhaseLiquid && IsIsochoric(st.ReakTyp) &&
      Stop(check, NotPossible("The combination of L-phase and V = const is not acceptable.")))
    return check;
  if (const std::string cp = CpRangeWarning(st); !cp.empty()) check.outcome.Tell(Warning(cp));
  if (Stop(check, CheckAmounts(st))) return check;
  if (st.NoDbProject) {
    check.skipFirstStage = true;
    return check;
  }
  if (IncludesLiquid(st.PhaseChoice)) {
    if (const std::string text = SupercriticalRefusal(st); !text.empty() && Stop(check, NotPossible(text)))
      return check;
    const CondensedPhases prepared = PrepareCondensedPhases(st);
    check.outcome.Then(prepared.warnings);
    if (!prepared.vapourPressureFailures.empty()) {
      Stop(check, NotPossible("an error occured when calculating vapour pressures (subst. " +
                              prepared.vapourPressureFailures + ")"));
      return check;
    }
    if (!prepared.densityFailures.empty())
      check.outcome.Tell(Warning("error when calculating  rho(L), maybe no rho(L)-parameters available" + kCrLf +
                                 "(subst.  " + prepared.densityFailures + ")"));
  }
  Stop(check, CheckPureAmounts(st));
  return check;
}

StartOutcome RunCalculationStart(Env& env, SolverRunner& runner, const StartInput& in, bool startStateOnly,
                                 const StartHooks& hooks) {
  ProjectState& st = env.st;
  StartOutcome outcome;
  const StartCheck check = CheckCalculationStart(env, in);
  ShowMessages(env.dlg, check.outcome);
  outcome.xiReset = check.xiReset;
  if (!check.outcome.ok) return outcome;

  if (!check.skipFirstStage) {
    if (hooks.firstStageRunning) hooks.firstStageRunning(true);
    const Stage1Run run = RunStage1(env, runner);
    if (hooks.firstStageRunning) hooks.firstStageRunning(false);
    st.ProjectComplete = true;
    env.ui.SetMenuEnabled(Menu::mnuCalc, true);
    Outcome stage1 = Stage1Outcome(st, run.code, run.codes, run.reason);
    if (run.failure) stage1.messages.front().text = *run.failure;  // the true cause, under the code's title
    ShowMessages(env.dlg, stage1);
    if (!stage1.ok) return outcome;
  } else {
    st.ProjectComplete = true;
    env.ui.SetMenuEnabled(Menu::mnuCalc, true);
  }

  if (IsNonIsothermal(st.ReakTyp) || st.ManualK) RunSolver2(env, runner, hooks.secondStageRunning);
  if (!FindsEndConditions(st.ReakTyp)) st.T_Calc = st.T_Input;

  if (startStateOnly) {
    const Solver2Outcome start = RunSolver2(env, runner, hooks.secondStageRunning);
    outcome.end = StartEnd::StartStateShown;
    if (ClassOfSolver2Code(start.code) == Solver2Class::Error) {
      outcome.vStart = " Error";
      outcome.shuStart = " Error";
      return outcome;
    }
    const StartStateValues values = StartStateOf(st);
    outcome.vStart = Number(values.volume);
    if (values.keptFunction) outcome.shuStart = Number(*values.keptFunction);
    return outcome;
  }

  env.ui.CloseWindows(kResultWindows);
  if (st.ManualK) {
    outcome.end = StartEnd::ManualInput;
    return outcome;
  }
  outcome.end = StartEnd::Results;
  return outcome;
}

StartOutcome RunStartState(Env& env, SolverRunner& runner, const StartInput& in, const StartHooks& hooks) {
  ProjectState& st = env.st;
  StartOutcome refused;
  if (const Outcome typed = CheckTypedConditions(st, in.tText, in.pText, in.amountTexts); !typed.ok) {
    ShowMessages(env.dlg, typed);
    return refused;
  }
  if (const Outcome ranges = CheckSolverRanges(st, TypedValue(in.tText), TypedValue(in.pText)); !ranges.ok) {
    ShowMessages(env.dlg, ranges);
    return refused;
  }
  if (st.NoDbProject && st.PhaseChoice != kPhaseVapourLiquid) {
    for (int i = 1; i <= st.KompCount; ++i) {
      const bool condensed = st.PhaseChoice == kPhaseLiquid || st.PureS.at(Idx(i)) || st.PureL.at(Idx(i));
      if (condensed && !(st.MolVolCond.at(Idx(i)) >= kSmallestMolarVolume)) {
        ShowMessages(env.dlg, NotPossible("For all substances in a condensed state the" + kCrLf +
                                          "density data rhoL or rho resp. have to be available!  " + kCrLf + kCrLf +
                                          "You can complete these data in the database editor."));
        return refused;
      }
    }
  }
  if (const Outcome amounts = CheckAmounts(st); !amounts.ok) {
    ShowMessages(env.dlg, amounts);
    return refused;
  }
  ReadTp(st, in.tText, in.pText);
  const auto unset = [](double x) { return x >= 0 && x <= kPositive; };
  if (unset(st.T_Input) || unset(st.p_Input)) {
    ShowMessages(env.dlg, NotPossible("First Input of T and p!"));
    return refused;
  }
  st.T_Calc = st.T_Input;
  const ReactionTypeCode reactionType = st.ReakTyp;
  StartOutcome outcome = RunCalculationStart(env, runner, in, true, hooks);
  st.ReakTyp = reactionType;
  return outcome;
}

}  // namespace qv
