/*
 * Turns typed or loaded axis settings into changes of the chart model and the axes design. Range
 * limits are read from box texts, with commas as decimal points, and checked for single precision,
 * order and logarithmic validity before they go into the scale, the range table and the chart. Log
 * toggles, grid kind and pattern, rotations, placements and spacings are set per axis. Range and
 * scale-type changes end by making every spacing automatic so the spacings follow the new axes.
 * Refusals come back as an Outcome whose message wording depends on whether the panel or the page
 * typed the input.
 */
#include "diagrams/Graph2DAxes.h"

#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "diagrams/AxisMarks.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/Graph2DDesign.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {
namespace {

using namespace chart;

// These are the indices of the scaling choice; SetScaling ignores any other index.
constexpr int kAutomatic = 0, kManual = 1;

// The panel gets its text under the title "INPUT ERROR" and the page gets its own text under
// "Input Error". The overload below sends one text to both.
Message RangeMessage(RangeInput input, const std::string& panelText, const std::string& pageText) {
  return input == RangeInput::Panel ? Message{panelText, "INPUT ERROR", MsgIcon::Critical}
                                    : Message{pageText, "Input Error", MsgIcon::Critical};
}
Message RangeMessage(RangeInput input, const std::string& text) { return RangeMessage(input, text, text); }

constexpr const char* kRangeKept = "The range is not changed.";

// Why a typed range cannot be taken; empty when it can. Both axes' faults are weighed in the
// order of the checks: precision first, then the order of the limits, then a logarithmic axis.
std::optional<Message> RangeFault(const ChartModel& chart, RangeInput input, double xMin, double xMax, double yMin,
                                  double yMax) {
  // Both axes are checked before a message is chosen, so a precision fault on y is reported ahead
  // of reversed x limits.
  const AxisRangeFault x = FaultOfAxisRange(xMin, xMax, chart.x.logarithmic);
  const AxisRangeFault y = FaultOfAxisRange(yMin, yMax, chart.y.logarithmic);
  const auto either = [&](AxisRangeFault fault) { return x == fault || y == fault; };
  if (either(AxisRangeFault::BeyondSingle)) {
    const std::string largest = PlainGeneral(kMaxSingle, 2);  // this message rounds it to two digits
    const std::string between = "between -" + largest + " and " + largest;
    return RangeMessage(input, "The limits must lie " + between + ".", "the limits must lie " + between);
  }
  if (either(AxisRangeFault::Reversed))
    return RangeMessage(input, "Lower limit has to smaller than upper limit.",
                        "lower limit has to smaller than upper limit");
  if (either(AxisRangeFault::NotAboveZero))
    return RangeMessage(input, "The limits of a logarithmic axis have to lie above 0.",
                        "the limits of a logarithmic axis have to lie above 0");
  return std::nullopt;
}

// The scaling procedure as a range change or a change of scale type runs it: manual, then
// automatic (twice over for a range); what stays is every spacing automatic.
void SpacingsAutomatic(ChartModel& chart, AxesDesign& axes) { SetScaling(chart, axes, kAutomatic, {}, {}); }

// Combo index 1 means at zero, 2 the maximum and any other the minimum; PlacementIndex maps these
// back.
Placement PlacementOf(int index) {
  return index == 1 ? Placement::AtZero : index == 2 ? Placement::Maximum : Placement::Minimum;
}

Rotation RotationOf(int index) { return index == 1 ? Rotation::Vertical : Rotation::Horizontal; }

// A spacing as its box shows it: in single precision where it fits (a typed one may not).
std::string SpacingText(double v) { return FitsSingle(v) ? StrSingle(static_cast<float>(v)) : StrNumber(v); }

// A spacing box's text into its spacing; a text that holds no number (while it is being typed,
// "-" or "1e"), or one beyond the range, leaves the spacing as it was instead of making it 0.
void TakeSpacing(Spacing& spacing, const std::string& text) {
  // Only an unusable read is ignored. Any other read replaces the value, even a partly typed text
  // that already holds a number.
  if (const TypedRead read = BoxRead(text).read; read != TypedRead::NoNumber && read != TypedRead::BeyondRange)
    spacing.value = BoxNumber(text);
}

Spacing& SpacingOf(Axis& axis, SpacingKind kind) {
  return kind == SpacingKind::Grid ? axis.grid : kind == SpacingKind::Tick ? axis.tick : axis.numbering;
}

}  // namespace

AxisRangeFault FaultOfAxisRange(double lo, double hi, bool logarithmic) {
  // The negated comparison makes a NaN limit count as Reversed once it passes the precision check.
  if (!(FitsSingle(lo) && FitsSingle(hi))) return AxisRangeFault::BeyondSingle;
  if (!(lo <= hi)) return AxisRangeFault::Reversed;
  // Only lo is tested, since lo <= hi already holds. So 0.1..100 passes and 0..100 gives
  // NotAboveZero.
  if (logarithmic && lo <= 0) return AxisRangeFault::NotAboveZero;
  return AxisRangeFault::None;
}

std::optional<Message> RangeLimitsFault(const ChartModel& chart, const RangeLimits& limits, RangeInput input) {
  return RangeFault(chart, input, limits.xMin, limits.xMax, limits.yMin, limits.yMax);
}

TypedNumber BoxRead(const std::string& text) {
  std::string s = text;
  // Commas are read as decimal points, so "1,5" reads as 1.5.
  std::replace(s.begin(), s.end(), ',', '.');
  return ReadTypedNumber(s);
}

double BoxNumber(const std::string& text) { return BoxRead(text).value; }

RangeEntry RangeTexts(const SkalierungRec& scale) {
  // The boxes show the limits in single precision, as the scale holds them.
  return {StrSingle(scale.XMin), StrSingle(scale.XMax), StrSingle(scale.YMin), StrSingle(scale.YMax)};
}

Outcome AcceptRange(ChartModel& chart, AxesDesign& axes, SkalierungRec& scale, SkalierungsTabelleRec& table, int kind,
                    const RangeEntry& typed, RangeInput input) {
  const std::pair<const char*, const std::string*> boxes[] = {{"The lower limit of x", &typed.xMin},
                                                              {"The upper limit of x", &typed.xMax},
                                                              {"The lower limit of y", &typed.yMin},
                                                              {"The upper limit of y", &typed.yMax}};
  // A limit that holds no number, or one beyond the range, is refused before anything changes: it
  // is never read as 0.
  for (const auto& [name, text] : boxes)
    if (const TypedRead read = BoxRead(*text).read; read == TypedRead::NoNumber || read == TypedRead::BeyondRange)
      return Outcome::Refused(RangeMessage(input, TypedRefusalText(name, *text, read, kRangeKept)));
  // The limits are read for their values only after all four texts gave usable reads.
  const RangeLimits limits{BoxNumber(typed.xMin), BoxNumber(typed.xMax), BoxNumber(typed.yMin), BoxNumber(typed.yMax)};
  return AcceptLimits(chart, axes, scale, table, kind, limits, input);
}

Outcome AcceptLimits(ChartModel& chart, AxesDesign& axes, SkalierungRec& scale, SkalierungsTabelleRec& table, int kind,
                     const RangeLimits& limits, RangeInput input) {
  Outcome outcome;
  // On a fault the scale and chart keep their limits, but the range table is still written from
  // the current scale and the spacings are still reset.
  if (const std::optional<Message> fault = RangeLimitsFault(chart, limits, input)) {
    outcome = Outcome::Refused(*fault);
  } else {
    // The limits are narrowed to float, which RangeFault has checked they fit. The zoom is cleared
    // so the new range is shown whole.
    scale.XMax = static_cast<float>(limits.xMax);
    scale.XMin = static_cast<float>(limits.xMin);
    scale.YMax = static_cast<float>(limits.yMax);
    scale.YMin = static_cast<float>(limits.yMin);
    chart.zoom = ZoomView{};
    AchsenSetzen(chart, scale);
  }
  SpeichereSkalierung(kind, table, scale);
  SpacingsAutomatic(chart, axes);
  return outcome;
}

Outcome ToggleLogarithmic(ChartModel& chart, AxesDesign& axes, AxisId id) {
  Axis& axis = chart.axis(id);
  // Switching to logarithmic needs both current limits above 0, so 0..10 is refused. Switching
  // back to linear is always allowed.
  if (!axis.logarithmic && !(axis.min > 0 && axis.max > 0))
    return Outcome::Refused({std::string("A logarithmic ") + (id == AxisId::X ? "X" : "Y") +
                                 "-axis needs limits above 0." + kCrLf + "Change the coordinates first.",
                             "Execution not possible", MsgIcon::Exclamation});
  axis.logarithmic = !axis.logarithmic;
  // The second y axis is toggled in step with y rather than set to y's value.
  if (id == AxisId::Y) chart.y2.logarithmic = !chart.y2.logarithmic;
  chart.zoom = ZoomView{};
  SpacingsAutomatic(chart, axes);
  return {};
}

void SetGridKind(ChartModel& chart, AxesDesign& axes, int gitterMuster, int index) {
  // GitterArt 0 gives no grid, 1 the y grid only, 2 the x grid only and 3 both. Out-of-range
  // indices are clamped, so 5 becomes 3.
  axes.GitterArt = std::clamp(index, 0, 3);
  const auto pattern = static_cast<LinePattern>(gitterMuster);
  const bool xGrid = axes.GitterArt == 2 || axes.GitterArt == 3, yGrid = axes.GitterArt == 1 || axes.GitterArt == 3;
  chart.x.gridPattern = xGrid ? pattern : LinePattern::None;
  chart.y.gridPattern = yGrid ? pattern : LinePattern::None;
}

void SetGridPattern(ChartModel& chart, AxesDesign& axes, int& gitterMuster, int index) {
  // Index 1 picks solid and any other dotted. The current grid kind is reapplied so the new
  // pattern shows at once.
  gitterMuster = static_cast<int>(index == 1 ? LinePattern::Solid : LinePattern::Dotted);
  SetGridKind(chart, axes, gitterMuster, axes.GitterArt);
}

void SetYTitleRotation(ChartModel& chart, int index) { chart.y.titleRotation = RotationOf(index); }
void SetYNumberRotation(ChartModel& chart, int index) { chart.y.numberRotation = RotationOf(index); }

void SetNumberPlacement(ChartModel& chart, AxisId axis, int index) {
  chart.axis(axis).numberPlacement = PlacementOf(index);
}

void SetOriginPlacement(ChartModel& chart, AxisId axis, int index) {
  chart.axis(axis).originPlacement = PlacementOf(index);
}

void SetStandardOrigin(ChartModel& chart, AxesDesign& axes, int index) {
  // Any nonzero index means a manual origin, and both origin placements return to the minimum
  // either way.
  axes.manualOrigin = index != 0;
  SetOriginPlacement(chart, AxisId::X, 0);
  SetOriginPlacement(chart, AxisId::Y, 0);
}

int PlacementIndex(Placement placement) {
  return placement == Placement::AtZero ? 1 : placement == Placement::Maximum ? 2 : 0;
}

ScalingView BuildScalingView(const ChartModel& chart, const AxesDesign& axes) {
  ScalingView view;
  view.boxesEnabled = axes.manualScaling;
  int box = 0;
  for (AxisId id : {AxisId::X, AxisId::Y}) {
    const AxisSpacings s = EffectiveSpacings(chart, id);
    // There are six texts: x grid, tick and numbering, then y in the same order, each from the
    // spacing drawn.
    for (double v : {s.grid, s.tick, s.numbering}) view.texts[static_cast<std::size_t>(box++)] = SpacingText(v);
  }
  return view;
}

void SetScaling(ChartModel& chart, AxesDesign& axes, int index, const std::string& xGrid, const std::string& yGrid) {
  if (index != kAutomatic && index != kManual) return;
  axes.manualScaling = index == kManual;
  for (Axis* a : {&chart.x, &chart.y}) {
    if (index == kAutomatic) {
      a->grid.automatic = a->tick.automatic = a->numbering.automatic = true;
      // The boxes show the spacings drawn, and hand them back: the values follow the chart.
      const AxisSpacings drawn = EffectiveSpacings(chart, a == &chart.x ? AxisId::X : AxisId::Y);
      // The values are copied from the spacings the chart draws, so a later switch to manual
      // starts from them.
      a->grid.value = drawn.grid, a->tick.value = drawn.tick, a->numbering.value = drawn.numbering;
    } else {
      // Manual clears the automatic flag of grid and tick only; numbering keeps its flag.
      a->grid.automatic = a->tick.automatic = false;
    }
  }
  if (index == kManual) {
    // Only the grid texts are taken here, and an unusable text leaves the grid spacing as it was.
    TakeSpacing(chart.x.grid, xGrid);
    TakeSpacing(chart.y.grid, yGrid);
  }
}

const Spacing& SpacingOf(const ChartModel& chart, AxisId axis, SpacingKind kind) {
  const Axis& a = chart.axis(axis);
  return kind == SpacingKind::Grid ? a.grid : kind == SpacingKind::Tick ? a.tick : a.numbering;
}

void TypeSpacing(ChartModel& chart, AxisId axis, SpacingKind kind, const std::string& text,
                 const std::string& numberingText, std::optional<Spacing> atEditStart) {
  Spacing& s = SpacingOf(chart.axis(axis), kind);
  // An empty box gives the spacing 0, which the chart takes as none given.
  if (const TypedRead read = BoxRead(text).read; read == TypedRead::NoNumber || read == TypedRead::BeyondRange) {
    if (atEditStart) s = *atEditStart;
    return;
  }
  s.value = BoxNumber(text);
  s.automatic = false;
  // A typed tick spacing also applies the numbering box's text, so the numbering spacing turns
  // manual too when that text holds a number.
  if (kind == SpacingKind::Tick) TypeSpacing(chart, axis, SpacingKind::Numbering, numberingText);
}

}  // namespace qv
