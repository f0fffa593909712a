#include "results/ReactionRows.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "results/ResultCodes.h"
#include "results/ResultNumbers.h"

#include <cmath>

namespace qv {
namespace {

constexpr double kR = kGasConstant;
constexpr const char* kManualKept = "The equilibrium mixture is not calculated.";
constexpr double kPhaseEmpty = 1E-8;  // kmol: a phase with less is not shown

double& DeltaRG0(ProjectState& st, int row) {
  if (st.DeltaRG0.size() <= Idx(row)) st.DeltaRG0.resize(Idx(row) + 1, 0.0);
  return st.DeltaRG0[Idx(row)];
}

// K = exp(-delta(R)G0 / RT) at the start temperature; nullopt when it cannot be computed.
std::optional<double> KFromDeltaG0(double deltaG0, double T) {
  if (T == 0) return std::nullopt;
  const double K = std::exp(-deltaG0 / (T * kR));
  if (!std::isfinite(K)) return std::nullopt;
  return K;
}

ConstantColumnLabels LabelsFor(const ProjectState& st) {
  ConstantColumnLabels l;
  const bool liquid = st.SumN_L > 0, vapour = st.SumN_V > 0;
  auto product = [&l] {
    l.kLabel = " product  K";
    l.kpLabel = "product  K";
  };
  switch (st.PhaseChoice) {
    case kPhaseVapour:
      if (st.VapourModel == kGasIdeal) l.phiVisible = l.kpPhiVisible = false;
      break;
    case kPhaseLiquid:
      if (st.GEModel == kGeIdealMixture)
        l.phiVisible = false;
      else
        l.phiAsF = true;
      break;
    case kPhaseVapourLiquid:
      if (liquid && vapour && st.VapourModel == kGasIdeal) {
        product();
        l.phiVisible = l.kpPhiVisible = false;
      } else if (liquid && !vapour && st.GEModel == kGeIdealMixture) {
        product();
        l.phiVisible = false;
      } else if (liquid && !vapour) {
        l.phiAsF = true;
      } else if (!liquid && vapour && st.VapourModel == kGasIdeal) {
        product();
        l.phiVisible = l.kpPhiVisible = false;
      }
      break;
    default: break;
  }
  return l;
}

void Overflow(std::string& text, TextColour& colour, TextColour shade) {
  text = kOverflowText;
  colour = shade;
}

// What the change handler of the delta(R)G0 box makes of a text, and of the K box. A text that
// gives no number (empty, no number, beyond the range) converts to nothing: the other box is empty
// and the value before stays, until Calculate refuses the box (CheckManualConstants).
std::optional<ManualConversion> ConvertDeltaG0Text(const ProjectState& st, std::string_view text) {
  if (!ManualInputActive(st) || st.InputModeK) return std::nullopt;
  const std::optional<double> typed = ManualNumber(text);
  if (!typed) return ManualConversion{"", false, std::nullopt};
  const double g = *typed;
  if (const auto K = KFromDeltaG0(g, st.T_Input)) return ManualConversion{ExpNumber(*K), false, g};
  return ManualConversion{kOverflowText, true, g};
}

std::optional<ManualConversion> ConvertKText(const ProjectState& st, std::string_view text) {
  if (!ManualInputActive(st) || !st.InputModeK) return std::nullopt;
  const std::optional<double> typed = ManualNumber(text);
  if (!typed) return ManualConversion{"", false, std::nullopt};
  const double K = *typed;
  // A K of 0 or below has no logarithm: its delta(R)G0 lies beyond every number.
  if (!(K > 0)) return ManualConversion{kOverflowText, true, std::nullopt};
  const double g = -kR * st.T_Input * std::log(K);
  return ManualConversion{ExpNumber(g), false, g};
}

std::optional<ManualConversion> Store(ProjectState& st, int row, std::optional<ManualConversion> conversion,
                                      std::optional<double> atEditStart = std::nullopt) {
  if (conversion && conversion->deltaG0)
    DeltaRG0(st, row) = *conversion->deltaG0;
  else if (conversion && atEditStart)
    DeltaRG0(st, row) = *atEditStart;
  return conversion;
}

// Writes K (in `kForm`) and then delta(R)G0 at the temperature T into a row, in that order, with
// the change handlers' answers folded in.
void WriteConstants(const ProjectState& st, double K, double T, std::string (*kForm)(double), ReactionRowView& row) {
  row.typed = true;
  row.kText = kForm(K);
  if (const auto c = ConvertKText(st, row.kText))
    row.deltaG0Colour = c->failed ? TextColour::DarkRed : TextColour::Black;
  row.deltaG0Text = ShortExpNumber(-kR * T * std::log(K));
  if (const auto c = ConvertDeltaG0Text(st, row.deltaG0Text)) {
    row.kText = c->otherText;
    row.kColour = c->failed ? TextColour::DarkRed : TextColour::Black;
  }
}

// The temperature of the equilibrium state the refresh shows: a project without database has no
// first stage that computes one and takes its start temperature.
double RefreshTemperature(const ProjectState& st) { return st.NoDbProject ? st.T_Input : st.T_Calc; }

// A K that no logarithm can be taken of shows the overflow text in both boxes.
bool Convertible(double K) { return K > 0 && std::isfinite(K); }

void BothOverflow(ReactionRowView& row) {
  Overflow(row.kText, row.kColour, TextColour::DarkRed);
  Overflow(row.deltaG0Text, row.deltaG0Colour, TextColour::DarkRed);
}

// The texts the refresh writes into a row, in the order it writes them, with the change
// handlers' answers folded in.
void FillConstants(const ProjectState& st, int i, ReturnCode code, ReactionRowView& row) {
  const double K = At(st.K_Equ, i);
  if (IsStage2Error(code)) {
    // The run left no constants of its own: show the ones it started from.
    const double g = At(st.DeltaRG0, i);
    row.deltaG0Text = ShortExpNumber(g);
    if (const auto k = KFromDeltaG0(g, st.T_Input))
      row.kText = ExpNumber3(*k);
    else
      Overflow(row.kText, row.kColour, TextColour::DarkRed);
    return;
  }
  if (K == kOverflowMarker) {
    if (!FindsEndConditions(st.ReakTyp)) {
      row.deltaG0Text = ShortExpNumber(At(st.DeltaRG0, i));
      row.typed = true;
    } else {
      row.deltaG0Text = "see list of results";
    }
    Overflow(row.kText, row.kColour, TextColour::Red);
    return;
  }
  if (!Convertible(K)) {
    BothOverflow(row);
    return;
  }
  WriteConstants(st, K, RefreshTemperature(st), ExpNumber3, row);
}

std::string RowLabel(int i) { return "Reaction " + std::to_string(i); }

}  // namespace

bool ManualInputActive(const ProjectState& st) { return st.ManualK || st.NoDbProject; }

std::optional<double> ManualNumber(std::string_view text) {
  const TypedNumber typed = ReadTypedValue(text, true);
  if (typed.read != TypedRead::Number) return std::nullopt;
  return typed.value;
}

std::optional<ManualConversion> ApplyDeltaG0Text(ProjectState& st, int row, std::string_view text,
                                                 std::optional<double> atEditStart) {
  return Store(st, row, ConvertDeltaG0Text(st, text), atEditStart);
}

std::optional<ManualConversion> ApplyKText(ProjectState& st, int row, std::string_view text,
                                           std::optional<double> atEditStart) {
  return Store(st, row, ConvertKText(st, text), atEditStart);
}

Outcome CheckManualConstants(const ProjectState& st, const std::vector<std::string>& inputTexts) {
  for (int i = 1; i <= st.ActiveReactionCount && Idx(i) <= inputTexts.size(); ++i) {
    const std::string& text = inputTexts[Idx(i - 1)];
    const std::optional<ManualConversion> c = st.InputModeK ? ConvertKText(st, text) : ConvertDeltaG0Text(st, text);
    if (!c || c->deltaG0) continue;
    const std::string box = (st.InputModeK ? "The K of reaction " : "The delta(R)g0 of reaction ") + std::to_string(i);
    const TypedRead read = ReadTypedValue(text, true).read;
    const std::string why = read == TypedRead::Number
                                ? box + ", " + QuotedExcerpt(Trim(text)) + ", is not above 0. " + kManualKept
                                : TypedRefusalText(box, text, read, kManualKept);
    return Outcome::Refused(
        {why, "Execution not possible", MsgIcon::Critical, ControlName(st.InputModeK ? "txtK" : "txtdeltaG0", i)});
  }
  return {};
}

bool SelectInputColumn(ProjectState& st, int index) {
  if (!ManualInputActive(st)) return false;
  st.InputModeK = index == 1;
  return true;
}

ReactionRowsView BuildReactionRows(const ProjectState& st, ReturnCode code) {
  ReactionRowsView v;
  const bool error = IsStage2Error(code);
  v.kpVisible = !error && st.KpAvailable > 0 && st.SumN_V > kPhaseEmpty;
  v.xiVisible = ShowsXiColumn(code, st.ManualK);
  for (int i = 1; i <= st.ActiveReactionCount; ++i) {
    ReactionRowView row;
    row.label = RowLabel(i);
    FillConstants(st, i, code, row);
    row.kpText = ExpNumber(At(st.ProdP, i) * At(st.ProdPhi, i));
    row.xiText = LocaleNumber(At(st.Xi_Equ, i), st.DecimalComma);
    v.rows.push_back(row);
  }
  v.pureSumVisible = st.AnyPureS || st.AnyPureL;
  for (int i = 1; i <= st.KompCount; ++i)
    v.substanceStyles.push_back(At(st.PureS, i)   ? SubstanceRowStyle::PureSolid
                                : At(st.PureL, i) ? SubstanceRowStyle::PureLiquid
                                                  : SubstanceRowStyle::Mixing);
  v.labels = LabelsFor(st);
  v.etaText = StrNumber(st.EtaV);
  v.etaVisible = st.PhaseChoice == kPhaseVapourLiquid;
  return v;
}

void ApplyRefresh(ProjectState& st, const ReactionRowsView& view) {
  if (st.NoDbProject) {
    st.T_Calc = st.T_Input;
    st.P_Equ = static_cast<float>(st.p_Input);
  }
  ApplyWrittenRows(st, view.rows);
}

void ApplyWrittenRows(ProjectState& st, const std::vector<ReactionRowView>& rows) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k].typed) continue;
    const int i = static_cast<int>(k) + 1;
    ApplyKText(st, i, rows[k].kText);
    ApplyDeltaG0Text(st, i, rows[k].deltaG0Text);
  }
}

std::vector<ReactionRowView> BuildStartReactionRows(const ProjectState& st) {
  std::vector<ReactionRowView> rows;
  for (int i = 1; i <= st.ActiveReactionCount; ++i) {
    ReactionRowView row;
    row.label = RowLabel(i);
    const double K = At(st.K_Equ, i);
    // The marker of an overflowed K cannot be written as a number either.
    if (Convertible(K) && K != kOverflowMarker)
      WriteConstants(st, K, st.T_Calc, ExpNumber, row);
    else
      BothOverflow(row);
    row.kpText = ExpNumber(At(st.ProdP, i) * At(st.ProdPhi, i));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace qv
