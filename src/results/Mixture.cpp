#include "results/Mixture.h"

#include "common/Dialogs.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "exchange/CodeNames.h"
#include "project/Helpers.h"
#include "results/ResultNumbers.h"

#include <cmath>

namespace qv {
namespace {

constexpr double kPhaseEmpty = 1E-8;           // kmol: a phase with less is not shown
constexpr double kExponentBelow = 0.0001;      // smaller cell values use the exponent pattern
constexpr const char* kOneText = "1.0000000";  // the sum of fractions

bool IsPurePhase(const ProjectState& st, int i) { return At(st.PureS, i) || At(st.PureL, i); }
double Quotient(double x, double sum) { return sum != 0 ? x / sum : 0.0; }

// "######.00": two decimals, no "0" before the point of a magnitude below 1.
std::string TwoDecimals(double x) {
  std::string s = PointFixed(x, 2);
  const std::size_t at = s[0] == '-' ? 1 : 0;
  if (s.compare(at, 2, "0.") == 0) s.erase(at, 1);
  return s;
}

constexpr int kShownDigits = 7;  // significant digits of a cell or a sum

// The value a cell or a sum shows: rounded to single precision where single precision holds it
// to all its digits; beyond the single range or below its normal range the double itself, which
// a float would make infinite, 0 or imprecise. A value that is no number shows as 0.
double ShownValue(double v) {
  if (!std::isfinite(v)) return 0;
  return FitsSingle(v) && !BelowSingle(v) ? RoundToSingle(v) : v;
}

// Up to seven significant digits, with the exponent where the general form needs one.
std::string ShownNumber(double v, bool decimalComma) {
  return LocaleGeneral(ShownValue(v), kShownDigits, decimalComma);
}

std::string Sum(double x, bool decimalComma) { return ShownNumber(x, decimalComma); }

}  // namespace

void ComputePhaseSums(ProjectState& st) {
  st.SumN_Glob = st.SumM_Glob = st.SumN_V = st.SumM_V = st.SumN_L = st.SumM_L = st.SumN_Pur = st.SumM_Pur = 0;
  for (int i = 1; i <= st.KompCount; ++i) {
    const double m = MolarMass(st, i);
    const double glob = At(st.Nres_Glob, i);
    st.SumN_Glob += glob;
    st.SumM_Glob += m * glob;
    if (IsPurePhase(st, i)) {
      st.SumN_Pur += glob;
      st.SumM_Pur += m * glob;
    } else {
      st.SumN_V += At(st.Nres_V, i);
      st.SumM_V += m * At(st.Nres_V, i);
      st.SumN_L += At(st.Nres_L, i);
      st.SumM_L += m * At(st.Nres_L, i);
    }
  }
}

void FinishSecondStageRun(ProjectState& st, ReturnCode code) {
  if (LayoutForCode(code) == ResultLayout::Guidance)
    st.ManualK = false;
  else
    st.GraDatenGelesen = false;
}

OptionText ActivityQuantityText(VapourModelCode vapourModel) {
  if (vapourModel == kGasIdeal)
    return {"V: partial press./kPa;  L,S: activity",
            " partial pressure p(i)  = x(i) * p; activity a(i) = x(i) * f(i) "};
  return {"V: Fugacity/kPa;  L,S: Activity", " fugacity p*(i)  = p(i) * phi(i); activity a(i) = x(i) * f(i) "};
}

std::string MixtureCellText(double value) {
  if (!std::isfinite(value)) value = 0;
  return value < kExponentBelow ? ExpNumber(ShownValue(value)) : ShownNumber(value, false);
}

OutputQuantityTable BuildOutputQuantityTable(const ProjectState& st, int quantity) {
  OutputQuantityTable t;
  t.quantity = quantity;
  t.massFractionBold = quantity == kMassFractions;
  t.globalEnabled = !st.NoDbProject && quantity != kActivities;
  const bool anyPure = st.AnyPureS || st.AnyPureL;
  const bool comma = st.DecimalComma;
  switch (quantity) {
    case kAmounts:
      t.sums = {Sum(st.SumN_Glob, comma), Sum(st.SumN_V, comma), Sum(st.SumN_L, comma), Sum(st.SumN_Pur, comma)};
      break;
    case kMasses:
      t.sums = {Sum(st.SumM_Glob, comma), Sum(st.SumM_V, comma), Sum(st.SumM_L, comma), Sum(st.SumM_Pur, comma)};
      break;
    case kMoleFractions:
    case kMassFractions: {
      const bool moles = quantity == kMoleFractions;
      t.sums[kColGlobal] = kOneText;
      if ((moles ? st.SumN_V : st.SumM_V) > 0) t.sums[kColV] = kOneText;
      if ((moles ? st.SumN_L : st.SumM_L) > 0) t.sums[kColL] = kOneText;
      if (anyPure) t.sums[kColPure] = "";
      break;
    }
    case kActivities: t.sums = {"", "", "", ""}; break;
    default: break;
  }
  // A column value that a quantity does not compute for a row keeps the one before it; those
  // cells are hidden or overwritten by the marks below.
  std::array<double, 4> value{};
  for (int i = 1; i <= st.KompCount; ++i) {
    const bool pure = IsPurePhase(st, i);
    const double m = MolarMass(st, i);
    const double glob = At(st.Nres_Glob, i), nv = At(st.Nres_V, i), nl = At(st.Nres_L, i);
    switch (quantity) {
      case kAmounts:
      case kMasses: {
        const double f = quantity == kMasses ? m : 1.0;
        value[kColGlobal] = f * glob;
        value[kColV] = pure ? 0.0 : f * nv;
        value[kColL] = f * nl;
        if (pure) value[kColPure] = f * glob;
        break;
      }
      case kMoleFractions:
        value[kColGlobal] = Quotient(glob, st.SumN_Glob);
        if (st.SumN_V > 0) value[kColV] = nv / st.SumN_V;
        if (st.SumN_L > 0) value[kColL] = nl / st.SumN_L;
        if (anyPure) value[kColPure] = 0;
        break;
      case kMassFractions:
        value[kColGlobal] = Quotient(m * glob, st.SumM_Glob);
        if (st.SumM_V > 0) value[kColV] = m * nv / st.SumM_V;
        if (st.SumM_L > 0) value[kColL] = m * nl / st.SumM_L;
        if (anyPure) value[kColPure] = 0;
        break;
      case kActivities:
        value[kColV] = At(st.FugV, i);
        value[kColL] = At(st.ActL, i);
        if (pure) value[kColPure] = 1;
        break;
      default: break;
    }
    std::array<std::string, 4> cells;
    for (int c = 0; c < 4; ++c) cells[Idx(c)] = MixtureCellText(value[Idx(c)]);
    if (pure) {
      cells[kColV] = cells[kColL] = " 0";
      if (quantity == kMoleFractions || quantity == kMassFractions) cells[kColPure] = " 1";
    } else if (anyPure) {
      cells[kColPure] = " 0";
    }
    if (quantity == kActivities) cells[kColGlobal] = "";
    t.cells.push_back(cells);
  }
  return t;
}

MixtureView BuildMixtureView(const ProjectState& st, ReturnCode code) {
  MixtureView v;
  v.layout = LayoutForCode(code);
  v.mixtureVisible = v.layout == ResultLayout::Full;
  v.frameCaption =
      "Final mixture at T = " + TwoDecimals(st.T_Calc) + " K, p = " + LocaleSingle(st.P_Equ, st.DecimalComma) + " kPa";
  const bool anyPure = st.AnyPureS || st.AnyPureL;
  const bool vapour = st.SumN_V > kPhaseEmpty, liquid = st.SumN_L > kPhaseEmpty;
  v.columnVisible[kColV] = vapour;
  v.columnVisible[kColL] = liquid;
  v.columnVisible[kColGlobal] = (vapour && liquid) || anyPure;
  v.columnVisible[kColPure] = anyPure;
  v.liquidHeader = !st.AnyPureS && st.AnyPureL ? "L Mixing  Phase" : "L-phase";
  v.pureHeader = anyPure ? "S,L Pure- Phase(s)" : "Pure Subst. Phase(s)";
  if (v.mixtureVisible) v.table = BuildOutputQuantityTable(st, st.ResUnit);
  return v;
}

Outcome BoilingLiquidHint(const ProjectState& st, ReturnCode code) {
  // Below this share above the pressure the two are one: the pressure is kept in single precision.
  constexpr double kSamePressure = 1e-6;
  const double p = st.P_Equ;
  if (st.PhaseChoice != kPhaseLiquid || LayoutForCode(code) != ResultLayout::Full || !(p > 0) ||
      !(st.P_LV > p * (1 + kSamePressure)))
    return {};
  return Outcome{}.Tell(
      {"The liquid would boil: the bubble pressure of the equilibrium mixture, p(LV) = " + ShownNumber(st.P_LV, false) +
           " kPa at T = " + TwoDecimals(st.T_Calc) + " K, lies above the pressure p = " + ShownNumber(p, false) +
           " kPa." + kCrLf + "The result is that of a liquid held liquid (\"" +
           NameOf(kPhaseChoiceNames, kPhaseLiquid, &PhaseChoiceNames::window) + "\");" + kCrLf + "with \"" +
           NameOf(kPhaseChoiceNames, kPhaseVapourLiquid, &PhaseChoiceNames::window) +
           "\" the mixture forms its vapour.",
       "Hint", MsgIcon::Exclamation});
}

StartStateTexts BuildStartStateTexts(const ProjectState& st) {
  const StartStateValues start = StartStateOf(st);
  StartStateTexts t;
  t.volume = LocaleNumber(start.volume, st.DecimalComma);
  if (start.keptFunction) t.keptFunction = LocaleNumber(*start.keptFunction, st.DecimalComma);
  return t;
}

std::optional<std::string> DiagramRefusal(const ProjectState& st) {
  if (st.ReactionCount != 1)
    return "The number of reactions is n > 1, in this case" + kCrLf + "the diagram is not available.";
  if (st.NoDbProject)
    return "In the mode \"without database\" (i. e. input of user's values delta(R)G0" + kCrLf +
           "or equilibtrium constants resp.) no diagram is possible.";
  if (st.PhaseChoice == kPhaseVapourLiquid) return "Diagram graph is not available in the case of a V-L equilibrium.";
  return std::nullopt;
}

std::optional<std::string> AnalysisRefusal(const ProjectState& st) {
  if (st.ManualK)
    return "The  thermodynamic analysis is not available in the case" + kCrLf +
           "of projects with manual input of equilibrium constant(s).";
  return std::nullopt;
}

}  // namespace qv
