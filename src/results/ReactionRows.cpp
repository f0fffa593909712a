#include "results/ReactionRows.h"

#include "common/NumberText.h"
#include "results/ResultCodes.h"
#include "results/ResultNumbers.h"

#include <cmath>

namespace qv {
namespace {

constexpr double kR = kGasConstant;
constexpr double kPhaseEmpty = 1E-8;  // kmol: a phase with less is not shown
constexpr int kVapour = 1, kLiquid = 2, kVapourLiquid = 3;

double& DeltaRG0(ProjectState& st, int row) {
  if (st.DeltaRG0.size() <= static_cast<std::size_t>(row)) st.DeltaRG0.resize(static_cast<std::size_t>(row) + 1, 0.0);
  return st.DeltaRG0[static_cast<std::size_t>(row)];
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
    case kVapour:
      if (st.VapourModel == 0) l.phiVisible = l.kpPhiVisible = false;
      break;
    case kLiquid:
      if (st.GEModel == 0)
        l.phiVisible = false;
      else
        l.phiAsF = true;
      break;
    case kVapourLiquid:
      if (liquid && vapour && st.VapourModel == 0) {
        product();
        l.phiVisible = l.kpPhiVisible = false;
      } else if (liquid && !vapour && st.GEModel == 0) {
        product();
        l.phiVisible = false;
      } else if (liquid && !vapour) {
        l.phiAsF = true;
      } else if (!liquid && vapour && st.VapourModel == 0) {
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

// Writes K (in `kForm`) and then delta(R)G0 at the equilibrium temperature into a row, in that
// order, with the change handlers' answers folded in.
void WriteConstants(ProjectState& st, int i, double K, std::string (*kForm)(double), ReactionRowView& row) {
  row.kText = kForm(K);
  if (const auto c = ApplyKText(st, i, row.kText))
    row.deltaG0Colour = c->failed ? TextColour::DarkRed : TextColour::Black;
  row.deltaG0Text = ShortExpNumber(-kR * st.T_Calc * std::log(K));
  if (const auto c = ApplyDeltaG0Text(st, i, row.deltaG0Text)) {
    row.kText = c->otherText;
    row.kColour = c->failed ? TextColour::DarkRed : TextColour::Black;
  }
}

// A K that no logarithm can be taken of shows the overflow text in both boxes.
bool Convertible(double K) { return K > 0 && std::isfinite(K); }

void BothOverflow(ReactionRowView& row) {
  Overflow(row.kText, row.kColour, TextColour::DarkRed);
  Overflow(row.deltaG0Text, row.deltaG0Colour, TextColour::DarkRed);
}

// The texts the refresh writes into a row, in the order it writes them, with the change
// handlers' answers folded in.
void FillConstants(ProjectState& st, int i, int code, ReactionRowView& row) {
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
    if (st.ReakTyp < 3) {
      row.deltaG0Text = ShortExpNumber(At(st.DeltaRG0, i));
      ApplyDeltaG0Text(st, i, row.deltaG0Text);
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
  WriteConstants(st, i, K, ExpNumber3, row);
}

std::string RowLabel(int i) { return "Reaction " + std::to_string(i); }

}  // namespace

bool ManualInputActive(const ProjectState& st) { return st.ManualK || st.NoDbProject; }

double TypedNumber(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  return NumericPrefix(s);
}

std::optional<ManualConversion> ApplyDeltaG0Text(ProjectState& st, int row, std::string_view text) {
  if (!ManualInputActive(st) || st.InputModeK) return std::nullopt;
  const double g = TypedNumber(text);
  if (!std::isfinite(g)) return ManualConversion{kOverflowText, true};  // the value before stays
  DeltaRG0(st, row) = g;
  if (const auto K = KFromDeltaG0(g, st.T_Input)) return ManualConversion{ExpNumber(*K), false};
  return ManualConversion{kOverflowText, true};
}

std::optional<ManualConversion> ApplyKText(ProjectState& st, int row, std::string_view text) {
  if (!ManualInputActive(st) || !st.InputModeK) return std::nullopt;
  const double K = TypedNumber(text);
  if (!(K > 0) || !std::isfinite(K)) return ManualConversion{kOverflowText, true};
  const double g = -kR * st.T_Input * std::log(K);
  DeltaRG0(st, row) = g;
  return ManualConversion{ExpNumber(g), false};
}

bool SelectInputColumn(ProjectState& st, int index) {
  if (!ManualInputActive(st)) return false;
  st.InputModeK = index == 1;
  return true;
}

ReactionRowsView RefreshReactionRows(ProjectState& st, int code) {
  if (st.NoDbProject) {
    st.T_Calc = st.T_Input;
    st.P_Equ = static_cast<float>(st.p_Input);
  }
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
  v.etaVisible = st.PhaseChoice == kVapourLiquid;
  return v;
}

std::vector<ReactionRowView> StartReactionRows(ProjectState& st) {
  std::vector<ReactionRowView> rows;
  for (int i = 1; i <= st.ActiveReactionCount; ++i) {
    ReactionRowView row;
    row.label = RowLabel(i);
    const double K = At(st.K_Equ, i);
    // The marker of an overflowed K cannot be written as a number either.
    if (Convertible(K) && K != kOverflowMarker)
      WriteConstants(st, i, K, ExpNumber, row);
    else
      BothOverflow(row);
    row.kpText = ExpNumber(At(st.ProdP, i) * At(st.ProdPhi, i));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace qv
