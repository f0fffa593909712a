// The list of results: the checks of the equilibrium, the function differences with the
// exergies, and the fugacity and activity coefficients.
#include "common/FixedText.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "database/Unifac.h"
#include "exchange/CodeNames.h"
#include "results/ResultListText.h"

#include <cmath>

namespace qv::resultlist {
namespace {

constexpr double kSameTemperature = 1E-6;  // K
constexpr std::size_t kCoefficientField = 7;

// A value shown in single precision; one beyond the single range keeps its double text.
std::string SingleText(double x) {
  const float f = static_cast<float>(x);
  return std::isfinite(f) ? StrSingle(f) : StrNumber(x);
}

// Step J.
void AppendReactionFunction(Text& t, const ProjectState& st) {
  t.Add(NL, "- In the equilibrium state the \"characteristic\" reaction function", NL,
        "  in question should have for each rection the value delta(R)Z/RT = 0.", NL,
        "  Compare with the calculated result:", NL);
  const double RT = st.T_Calc * kR;
  auto value = [&](int r, bool single) -> std::string {
    if (!(RT > 0)) return " not defined (T = 0)";
    const double q = At(st.DeltaRZ, r) / RT;
    return single ? SingleText(q) : StrNumber(q);
  };
  if (st.ActiveReactionCount == 1) {
    t.Add("  delta(R)z/RT = ", value(1, true), NL);
  } else {
    for (int r = 1; r <= st.ActiveReactionCount; ++r)
      t.Add("  delta(R)z(", std::to_string(r), ")/RT = ", value(r, false), NL);
  }
  t.Add(NL, NL);
}

// Step K.
void AppendPhaseEquilibrium(Text& t, const ProjectState& st) {
  t.Add("- The criterion Fu(LV) should have the value 0 in", NL, "  case of phase equilibrium L-V", NL,
        "  Fu(LV) = ", StrNumber(st.FuLV), NL, NL,
        "- Calculated Vapour Pressure:         p(LV)/kPa = ", StrNumber(st.P_LV), NL,
        "- Calculated Pressure of Condensation: p(VL)/kPa = ", StrNumber(st.P_VL), NL,
        " (Choose a system pressure between p(LV) and p(VL)", NL, "  to obtain a two-phase mixture.)", NL, NL,
        "- Calculated Vapour fraction: eta(V) =  ", StrNumber(st.EtaV), NL, NL);
}

// Step L.
void AppendDifferences(Text& t, const ProjectState& st) {
  static constexpr const char* kStart[] = {"Pure substances", "Mixture", "pure substances", "Mixture"};
  static constexpr const char* kEnd[] = {"Pure substances", "Mixture", "Mixture", "Pure substances"};
  const int position = PositionOf(st.StateDefinition, kStateDefinitions);
  const bool known = position >= 0;
  const auto k = static_cast<std::size_t>(known ? position : 0);
  t.Add("- Differences of functions between start and final state", NL,
        "  of the reaction (delta Z = Z(end) - Z(start)", NL, "    Starting state     = ", known ? kStart[k] : "", NL,
        "    Final state        = ", known ? kEnd[k] : "", NL);
  const double exergyH = st.DeltaH - st.Tu * st.DeltaS;
  const double exergyU = st.DeltaU - st.Tu * st.DeltaS + st.pu * st.DeltaV;
  t.Add("  Gibbs-Function  delta G / kJ   = ", SingleText(st.DeltaG), NL);
  t.Add("  Enthalpy        delta H / kJ   = ", SingleText(st.DeltaH), NL);
  t.Add("  Entropy         delta S / kJ/K = ", SingleText(st.DeltaS), NL);
  t.Add("  Volume          delta V / m^3  = ", SingleText(st.DeltaV), NL);
  t.Add("  Helmholtz-Fu.   delta A / kJ   = ", SingleText(st.DeltaA), NL);
  t.Add("  Internal Energy delta U / kJ   = ", StrNumber(st.DeltaU), NL);
  t.Add("  Exergy(H)       delta E(H)/ kJ = ", SingleText(exergyH), NL);
  t.Add("  Exergy(U)       delta E(U)/ kJ = ", SingleText(exergyU), NL);
  if (st.XiGiven)
    t.Add("  (No equilibrium calculated! Check whether these results", NL,
          "   are in accord with the position of the equilibrium.)", NL);
  t.Add(NL);
}

// Steps M and N.
void AppendNaphtaliAndMeanTemperature(Text& t, const ProjectState& st) {
  if (st.GMinProcedure == kGMinNaphtali)
    t.Add("- Aux. Variable of NAPHTALI's Method: zeta =", StrNumber(st.ZetaNaphtali), NL, NL);
  if (std::fabs(st.T_Input - st.T_Calc) > kSameTemperature && st.T_Calc > 0)
    t.Add("- Thermodynamic Mean Temperature", NL,
          "  T(m)/K = (T(end) - T(beg))/ln(T(end)/T(beg)) = ", StrNumber(st.T_Mean), NL, NL);
}

// Step O. A substance without amount in the V phase (a pure-phase substance, one used up) has no
// fugacity coefficient there.
void AppendFugacityCoefficients(Text& t, const ProjectState& st) {
  t.Add("- calculated fugacity coeff. phi*(i)_V (V phase; final mixture):", NL,
        "  (also see under \"Addit. information\" in this list: ln phi*(i)_V) ", NL);
  for (int i = 1; i <= st.KompCount; ++i) {
    const double denominator = static_cast<double>(st.P_Equ) * At(st.Nres_V, i);
    const float phi = denominator != 0 ? static_cast<float>(At(st.FugV, i) * st.SumN_V / denominator) : 0.0f;
    t.Add("    phi*(", std::to_string(i), ")_V = ",
          denominator != 0 && std::isfinite(phi) ? StrSingle(phi) : std::string(" not defined (not in the V phase)"),
          NL);
  }
  t.Add(NL);
}

// Step P. The coefficients are those of the L phase at the end state, computed here.
void AppendActivityCoefficients(Text& t, ProjectState& st) {
  t.Add("- calculated activity coefficients f(i)_L (L phase/final mixture):", NL,
        "  (Modell: ", NameOf(kGeModelNames, st.GEModel, &GeModelNames::check), ")", NL);
  const int n = st.KompCount;
  if (st.ActCoeffL.size() < static_cast<std::size_t>(n + 1)) st.ActCoeffL.resize(static_cast<std::size_t>(n + 1), 0.0);
  if (st.GEModel == kGeIdealMixture) {
    for (int i = 1; i <= n; ++i) {
      st.ActCoeffL[Idx(i)] = 1;
      t.Add("    f(", std::to_string(i), ") = ", "1", NL);
    }
  } else if (st.GEModel == kGeOriginalUnifac || st.GEModel == kGeModifiedUnifac) {
    if (!(st.SumN_L > 0)) {
      // Without an L phase there is no composition to evaluate the model at.
      t.Add("  (no L phase in the final mixture)", NL, NL);
      return;
    }
    std::vector<double> x(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 1; i <= n; ++i)
      if (!IsPurePhase(st, i)) x[Idx(i)] = At(st.Nres_L, i) / st.SumN_L;
    bool error = false;
    if (st.GEModel == kGeOriginalUnifac) {
      std::vector<std::string> groups(static_cast<std::size_t>(n + 1));
      for (int i = 1; i <= n && Idx(i) < st.Komp.size(); ++i) groups[Idx(i)] = st.Komp[Idx(i)].OrigUnifGruppen.str();
      error = !OrigUnifacGamma(st, groups, static_cast<float>(st.T_Calc), x, st.ActCoeffL);
    } else {
      error = !ModUnifacGamma(st, st.T_Calc, x, st.ActCoeffL);
    }
    if (error) {
      // A parameter file or a group pair is missing: whatever the routine left is no result.
      t.Add("  (UNIFAC parameters are missing for this mixture: no coefficients)", NL, NL);
      return;
    }
    for (int i = 1; i <= n; ++i)
      t.Add("    f(", std::to_string(i), ") = ", PadRight(StrNumber(At(st.ActCoeffL, i)), kCoefficientField), NL);
  }
  t.Add(NL);
}

}  // namespace

void AppendChecks(Text& t, ProjectState& st) {
  const PhaseChoiceCode phase = PhaseState(st);
  AppendReactionFunction(t, st);
  if (phase == kPhaseVapourLiquid) AppendPhaseEquilibrium(t, st);
  AppendDifferences(t, st);
  AppendNaphtaliAndMeanTemperature(t, st);
  if (phase != kPhaseLiquid) AppendFugacityCoefficients(t, st);
  if ((st.ReakTyp == kIsothermalIsobaric || st.ReakTyp == kIsothermalIsochoric) && IncludesLiquid(phase))
    AppendActivityCoefficients(t, st);
}

void AppendNoDbDifferences(Text& t, const ProjectState& st) {
  t.Add(NL, "- function differences between initial and final state", NL,
        "  of the reaction (delta Z = Z(end) - Z(beg.)", NL, "      Initial state = Mixture",
        "      Final state = Mixture", NL);
  t.Add("  Gibbs Function  delta G / kJ   = 0", NL, "  Enthalpy        delta H / kJ   = 0", NL,
        "  Entropy         delta S / kJ/K = 0", NL, "  Volume          delta V / m^3  = ", StrNumber(st.DeltaV), NL,
        "  Helmholtz-Fu.   delta A / kJ   = ", "0", NL, "  Intern. Energy   delta U / kJ   = 0", NL,
        "  Exergy(H)       delta E(H)/ kJ = 0", NL, "  Exergy(U)       delta E(U)/ kJ = 0", NL, "\r\n", "\r\n");
}

}  // namespace qv::resultlist
