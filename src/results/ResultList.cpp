#include "results/ResultList.h"

#include "calculation/SolverFiles.h"
#include "common/FixedText.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "exchange/CodeNames.h"
#include "project/Helpers.h"
#include "results/Mixture.h"
#include "results/ResultListText.h"

#include <array>

namespace qv {
namespace resultlist {

PhaseChoiceCode PhaseState(const ProjectState& st) {
  return st.PhaseStateEqu == kPhaseUnset ? kPhaseVapour : st.PhaseStateEqu;
}

bool IsPurePhase(const ProjectState& st, int i) { return At(st.PureS, i) || At(st.PureL, i); }

std::string Formula(const ProjectState& st, int i) {
  return i >= 0 && Idx(i) < st.Komp.size() ? st.Komp[Idx(i)].Formel.str() : std::string(16, ' ');
}

namespace {

const char* VaporisationMethodName(VaporisationMethodCode hlvMethod) {
  switch (hlvMethod) {
    case kHvapDatabase: return "  database function delta(LV)h = Fu(T)";
    case kHvapFromVapourPressure: return "  from actual vapour-pressure equation";
    case kHvapChen: return "  Chen's correlation";
    case kHvapKobayashi: return "  Kobayashi's correlation";
    default: return "";
  }
}

void AppendPureComponents(Text& t, const ProjectState& st, const std::vector<bool>& flags, const char* phase) {
  t.Add(NL, NL, "- Special case: Component(s) ");
  for (int i = 1; i <= st.KompCount; ++i)
    if (At(flags, i)) t.Add(std::to_string(i), " ");
  t.Add(phase);
}

// Step A. After an error the phase state is not known: the lines that depend on it are left out.
void AppendProject(Text& t, const ProjectState& st, bool resultsKnown) {
  t.Add(NL);
  if (st.NoDbProject) {
    t.Add("- Project without database support", NL, " Be careful! You cannot use the thermodynamic system functions.");
    return;
  }
  t.Add("- Project with database support");
  if (st.ManualK)
    t.Add(NL, "  (In the case you have changed K (ot delta(R)G0 resp.) manually", NL,
          "  you cannot use the thermodynamic system functions!)");
  const PhaseChoiceCode phase = PhaseState(st);
  if (resultsKnown && IncludesLiquid(phase)) {
    t.Add(NL, NL, "- Model for Activity Coefficients: ", NameOf(kGeModelNames, st.GEModel, &GeModelNames::list));
    t.Add(NL, NL, "- Calculation of the enthalpy of vaporization:", NL, VaporisationMethodName(st.HLV_Method));
  }
  if (st.AnyPureS) AppendPureComponents(t, st, st.PureS, "pure solid phase");
  if (st.AnyPureL) AppendPureComponents(t, st, st.PureL, "pure liquid phase");
  if (resultsKnown && phase != kPhaseLiquid) {
    t.Add(NL, NL, "- EOS for the gas phase: ", NameOf(kVapourModelRows, st.VapourModel, &VapourModelRow::list));
    if (st.VapourModel != kGasIdeal)
      t.Add(NL, "  Mixing Rule:", NameOf(kMixingRuleNames, st.MixingRule, &MixingRuleNames::list));
  }
}

// Steps B and C.
void AppendModeAndStates(Text& t, const ProjectState& st) {
  t.Add(NL, NL, "- Mode of reaction: ", NameOf(kReactionTypeNames, st.ReakTyp, &ReactionTypeNames::list));
  if (!st.NoDbProject) {
    t.Add(NL, NL, "- Definition of the initial and the final state:", NL);
    if (const StateDefinitionNames* names = NamesOf(kStateDefinitionNames, st.StateDefinition)) {
      t.Add(names->list);
      if (*names->listNote) t.Add(NL, names->listNote);
    }
  }
  t.Add(NL, st.XiGiven ? "   Final mixture corresponds to the given extent of reaction"
                       : "   Final state = equilibrium of the reaction");
}

// Steps D and E.
void AppendConditions(Text& t, const ProjectState& st) {
  constexpr std::size_t kStartField = 14;
  const std::string rule(50, '-');
  t.Add(NL, NL, NL,
        st.XiGiven ? "- Conditions          Start        Final Mixture"
                   : "- Conditions          Start        Equilibrium");
  t.Add(NL, rule);
  // A start value as long as its column or longer is never cut (a cut number can lose its
  // exponent) and keeps a blank before the end value, which has its own for a positive value.
  auto row = [&](const char* label, const std::string& start, const std::string& end) {
    const bool gapNeeded = start.size() >= kStartField && !end.starts_with(' ');
    t.Add(NL, label, start.size() < kStartField ? PadRight(start, kStartField) : start, gapNeeded ? " " : "", end);
  };
  row("  Temperature /K     ", StrNumber(st.T_Input), StrSingle(static_cast<float>(st.T_Calc)));
  row("  Pressure /kPa      ", StrNumber(st.p_Input), StrSingle(st.P_Equ));
  row("  Volume /m^3        ", StrNumber(st.V_Start), StrNumber(st.V_Equ));
  row("  Entropy /kJ/K     ", StrNumber(st.S_Start), StrNumber(st.S_Equ));
  t.Add(NL, rule, NL);
  if (!st.NoDbProject)
    t.Add(NL, "- Surrounding conditions:", NL, "  T(u)/K   = ", StrNumber(st.Tu), NL, "  p(u)/kPa = ", StrNumber(st.pu),
          NL);
}

// Step F.
void AppendInitialAmounts(Text& t, const ProjectState& st) {
  t.Add(NL, st.InputUnit == kInputAmount ? "- Initial amounts of substances n0(i)/kmol:" : "Initial masses m0(i)/kg:");
  for (int i = 1; i <= st.KompCount; ++i) {
    const double n0 = At(st.n0, i);
    t.Add(NL, "    ", Formula(st, i), StrNumber(st.InputUnit == kInputAmount ? n0 : MolarMass(st, i) * n0));
  }
}

// How a row of the final mixture shows its cells.
enum class RowLayout { None, V, VPure, L, LPure, VL, VLPure };

struct PhaseLayout {
  const char* text;
  RowLayout rows;
};

// The phase text of the mixture heading and the row layout. An L phase alone gets the L layout
// whatever phases were chosen, so its cells are never lost.
PhaseLayout MixtureLayout(PhaseChoiceCode phase, bool pure) {
  switch (phase) {
    case kPhaseVapourLiquid:
      return pure ? PhaseLayout{"(V, L and pure-substance phase) ", RowLayout::VLPure}
                  : PhaseLayout{"(V- and L-phase) ", RowLayout::VL};
    case kPhaseVapour:
      return pure ? PhaseLayout{"(V and pure-substance phase) ", RowLayout::VPure}
                  : PhaseLayout{"(V-phase) ", RowLayout::V};
    case kPhaseLiquid:
      return pure ? PhaseLayout{"(L und pure-substance phase) ", RowLayout::LPure}
                  : PhaseLayout{"(L-phase) ", RowLayout::L};
    default: return {"", RowLayout::None};
  }
}

void AppendMixtureRow(Text& t, RowLayout layout, const std::string& v, const std::string& l, const std::string& p) {
  switch (layout) {
    case RowLayout::V: t.Add("V   ", v); break;
    case RowLayout::VPure: t.Add("V | S0,L0   ", v, " | ", p); break;
    case RowLayout::L: t.Add("L   ", l); break;
    case RowLayout::LPure: t.Add("L | S0,L0  ", l, " | ", p); break;
    case RowLayout::VL: t.Add("V | L   ", v, " | ", l); break;
    case RowLayout::VLPure: t.Add("V|L|S0,L0 ", v, " | ", l, " | ", p); break;
    case RowLayout::None: break;
  }
}

// Step G.
void AppendMixture(Text& t, const ProjectState& st) {
  const PhaseChoiceCode phase = PhaseState(st);
  const PhaseLayout layout = MixtureLayout(phase, HasPurePhases(st));
  t.Add(NL, NL, st.XiGiven ? "- Final Mixture " : "- Gleichgewichtsgemisch (Endgemisch)", layout.text);
  static constexpr std::array<const char*, 4> kQuantityLines = {"  as amounts of subst. /kmol", "  as mole fractions",
                                                                "  as masses /kg", "  as mass fractions"};
  if (st.ResUnit >= kAmounts && st.ResUnit <= kMassFractions) t.Add(NL, kQuantityLines[Idx(st.ResUnit)]);
  const bool hasV = phase == kPhaseVapour || phase == kPhaseVapourLiquid;
  const bool hasL = phase == kPhaseLiquid || phase == kPhaseVapourLiquid;
  // An empty phase has no fractions to divide by: its cells keep 0.
  auto fraction = [](double x, double sum) { return sum != 0 ? x / sum : 0.0; };
  for (int i = 1; i <= st.KompCount; ++i) {
    std::string v = ExpNumber(0), l = ExpNumber(0), p = ExpNumber(0);
    const bool pure = IsPurePhase(st, i);
    const double m = MolarMass(st, i);
    const double nv = At(st.Nres_V, i), nl = At(st.Nres_L, i), ng = At(st.Nres_Glob, i);
    switch (st.ResUnit) {
      case kAmounts:
      case kActivities:
        if (pure)
          p = ExpNumber(ng);
        else
          v = ExpNumber(nv), l = ExpNumber(nl);
        break;
      case kMoleFractions:
        if (pure)
          p = ExpNumber(1);
        else {
          if (hasV) v = ExpNumber(fraction(nv, st.SumN_V));
          if (hasL) l = ExpNumber(fraction(nl, st.SumN_L));
        }
        break;
      case kMasses:
        if (pure)
          p = ExpNumber(m * ng);
        else
          v = ExpNumber(m * nv), l = ExpNumber(m * nl);
        break;
      case kMassFractions:
        if (pure)
          p = ExpNumber(1);
        else {
          if (hasV) v = ExpNumber(fraction(m * nv, st.SumM_V));
          if (hasL) l = ExpNumber(fraction(m * nl, st.SumM_L));
        }
        break;
      default: break;
    }
    t.Add(NL, "    ", Formula(st, i));
    AppendMixtureRow(t, layout.rows, v, l, p);
  }
}

// Step H.
void AppendExtents(Text& t, const ProjectState& st) {
  t.Add(NL, NL);
  if (st.XiGiven)
    t.Add("- Extent(s) of Reaction (specificated):");
  else if (st.ActiveReactionCount == 1)
    t.Add("- Extent of reaction up to equilibrium: ");
  else
    t.Add("- Extents of reactions up to equilibrium: ");
  t.Add(NL);
  if (st.ActiveReactionCount == 1) {
    t.Add("  Xi/kmol = ", StrNumber(At(st.Xi_Equ, 1)));
  } else {
    for (int r = 1; r <= st.ActiveReactionCount; ++r)
      t.Add(" Reaction ", std::to_string(r), ": Xi/kmol = ", StrNumber(At(st.Xi_Equ, r)), NL);
  }
  t.Add(NL);
}

// Step I: the solver's additional information, from the first line with "info" to an empty
// line, a line with the section sign (not shown), or the end of the file.
void AppendAdditionalInformation(Text& t, std::optional<std::string_view> resultFile) {
  t.Add(NL, NL, NL);
  if (!resultFile) return;
  const std::vector<std::string> lines = SplitLines(*resultFile);
  std::size_t k = 0;
  while (k < lines.size() && lines[k].find("info") == std::string::npos) ++k;
  if (k == lines.size()) return;
  t.Add(lines[k], NL);
  constexpr char kSectionSign = '\xA7';
  for (++k; k < lines.size(); ++k) {
    if (lines[k].find(kSectionSign) != std::string::npos) return;
    t.Add("  ", lines[k], NL);
    if (lines[k].empty()) return;
  }
}

void AppendNoResults(Text& t) {
  t.Add(NL, NL, "- No results: the last calculation ended with an error.", NL,
        "  (The values of an earlier calculation are not shown.)");
}

}  // namespace
}  // namespace resultlist

std::optional<std::string> ReadResultFileText(const ProjectState& st) {
  std::string bytes;
  if (!ReadResultFile(st, kFromDl2, bytes)) return std::nullopt;
  return bytes;
}

std::string BuildResultList(ProjectState& st, std::optional<std::string_view> resultFile) {
  using namespace resultlist;
  Text t;
  const bool resultsKnown = !st.Solver2Failed;
  AppendProject(t, st, resultsKnown);
  AppendModeAndStates(t, st);
  if (!resultsKnown) {
    AppendNoResults(t);
  } else {
    AppendConditions(t, st);
    AppendInitialAmounts(t, st);
    AppendMixture(t, st);
    AppendExtents(t, st);
    if (st.NoDbProject) {
      AppendNoDbDifferences(t, st);
      AppendNoDbProducts(t, st);
    } else {
      AppendChecks(t, st);
      if (!st.XiGiven) AppendProducts(t, st);
    }
  }
  AppendAdditionalInformation(t, resultFile);
  return t.s;
}

}  // namespace qv
