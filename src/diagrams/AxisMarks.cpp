/*
 * Decides, without widgets, what a chart axis draws. The spacings of its grid lines, ticks and
 * numbers come from the range on show, and the mark values from a spacing, or from the decades on
 * a logarithmic axis. The number texts then come from those values, all in one form. On a
 * logarithmic axis, the pixels a decade gets set how many decades are numbered; nothing here keeps
 * state.
 */
#include "diagrams/AxisMarks.h"

#include "common/NumberText.h"
#include "diagrams/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace qv::chart {
namespace {

constexpr double kAutomaticSteps = 5;  // about this many steps of numbers over a range
constexpr double kStepMantissas[] = {1, 2, 2.5, 5, 10};
constexpr double kTicksPerNumber = 5, kTicksPerNumberOfTwo = 4;
// Marks within this share of a step beyond a limit still count as on it (limits kept in single
// precision lie that little off the step).
constexpr double kEdgeTolerance = 1e-6;
// Plain decimals are written for magnitudes from kPlainSmallest up to below kPlainLargest with at
// most kMaxDecimals places; any other number turns the whole axis to exponent form.
constexpr double kPlainLargest = 1e6, kPlainSmallest = 1e-4;
constexpr int kMaxDecimals = 6;
constexpr double kDigitTolerance = 1e-9;
// The room between two numbers of an axis, in pixels.
constexpr double kNumberGap = 4;
// The strides of numbered decades: these times a power of ten.
constexpr int kStrideMantissas[] = {1, 2, 5};
constexpr int kLargestStride = 1000;  // beyond every range of single precision

// A typed spacing counts only when not automatic, finite, positive and giving at most
// kMaxAxisMarks steps; otherwise callers take the chart's choice.
bool Usable(const Spacing& s, double lo, double hi) {
  return !s.automatic && std::isfinite(s.value) && s.value > 0 && (hi - lo) / s.value <= kMaxAxisMarks;
}

// The places after the point that write `v` to within `tolerance`; -1 when more than kMaxDecimals.
int DecimalsFor(double v, double tolerance) {
  // Tries 0 to kMaxDecimals places in turn: 0.25 misses by 0.25 at 0 places and by 0.05 at 1 (2.5
  // rounds to 3), then matches at 2.
  double scale = 1;
  for (int d = 0; d <= kMaxDecimals; ++d, scale *= 10)
    if (std::fabs(std::round(v * scale) / scale - v) <= tolerance) return d;
  return -1;
}

std::string Plain(double v, int decimals) {
  const std::string s = FormatFixed(v, decimals);
  return s.find_first_not_of("-0.") == std::string::npos ? "0" : s;
}

std::string Exponent(double v) {
  if (v == 0) return "0";
  // e.g. 800000: exponent 5 and mantissa 8 with no places give "8E+05"; the mantissa's places come
  // from a tolerance scaled to the mantissa.
  int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  double mantissa = v / std::pow(10.0, e);
  int decimals = DecimalsFor(mantissa, kDigitTolerance * std::fabs(mantissa) * 1e3);
  if (decimals < 0) decimals = kMaxDecimals;
  std::string m = FormatFixed(mantissa, decimals);
  // When rounding carries the mantissa to 10 (9.9999999 at 0 places), the exponent goes up one and
  // the mantissa is written a tenth as large.
  if (m == "10" || m == "-10" || m.rfind("10.", 0) == 0 || m.rfind("-10.", 0) == 0) {
    ++e;
    m = FormatFixed(mantissa / 10, decimals);
  }
  return m + (e < 0 ? "E-" : "E+") + ZeroPadded(std::abs(e), 2);
}

}  // namespace

std::pair<double, double> ViewRange(const ChartModel& chart, AxisId id) {
  const Axis& axis = chart.axis(id);
  const ZoomView& z = chart.zoom;
  if (z.active) {
    const double lo = id == AxisId::X ? z.xLo : z.yLo, hi = id == AxisId::X ? z.xHi : z.yHi;
    // Zoom limits are taken only when finite, in order, and positive on a logarithmic axis; else
    // the axis' own drawable range is used.
    if (std::isfinite(lo) && std::isfinite(hi) && lo < hi && (!axis.logarithmic || lo > 0)) return {lo, hi};
  }
  return DisplayRange(axis);
}

double AutomaticStep(double lo, double hi) {
  const double range = hi - lo;
  if (!std::isfinite(range) || !(range > 0)) return 0;
  // The power of ten at or below a fifth of the range; the first mantissa whose step count lies
  // nearest five wins. For 0 to 7: power 1, counts 7, 3.5, 2.8, 1.4 and 0.7, so the step is 2.
  const double power = std::pow(10.0, std::floor(std::log10(range / kAutomaticSteps)));
  double best = 0, bestMiss = 0;
  for (double m : kStepMantissas) {
    const double miss = std::fabs(range / (m * power) - kAutomaticSteps);
    if (best == 0 || miss < bestMiss) best = m * power, bestMiss = miss;
  }
  return best;
}

AxisSpacings EffectiveSpacings(const Axis& axis, double lo, double hi) {
  if (axis.logarithmic) return {};
  AxisSpacings s;
  s.numbering = Usable(axis.numbering, lo, hi) ? axis.numbering.value : AutomaticStep(lo, hi);
  s.grid = Usable(axis.grid, lo, hi) ? axis.grid.value : s.numbering;
  if (Usable(axis.tick, lo, hi)) {
    s.tick = axis.tick.value;
  } else {
    // The step's leading part: 250 gives 2.5 and ticks of 50, while 20 gives 2 and ticks of 5.
    const double mantissa = s.numbering > 0 ? s.numbering / std::pow(10.0, std::floor(std::log10(s.numbering))) : 0;
    s.tick = s.numbering / (std::fabs(mantissa - 2) < 1e-9 ? kTicksPerNumberOfTwo : kTicksPerNumber);
  }
  return s;
}

AxisSpacings EffectiveSpacings(const ChartModel& chart, AxisId id) {
  const auto [lo, hi] = ViewRange(chart, id);
  return EffectiveSpacings(chart.axis(id), lo, hi);
}

std::vector<double> StepValues(double lo, double hi, double step) {
  std::vector<double> values;
  if (!std::isfinite(step) || !(step > 0) || !std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return values;
  // The tolerance keeps limits lying just off a multiple: 0.1 to 1 at step 0.2 gives k from 1 to
  // 5, the values 0.2 to 1.
  const double first = std::ceil(lo / step - kEdgeTolerance), last = std::floor(hi / step + kEdgeTolerance);
  if (last - first + 1 > kMaxAxisMarks) return values;
  for (double k = first; k <= last; ++k) {
    const double v = k * step;
    // ceil of a small negative fraction gives -0, and k*step then -0; it is stored as 0.
    values.push_back(std::fabs(v) < step * kEdgeTolerance ? 0 : v);
  }
  return values;
}

std::vector<double> DecadeValues(double lo, double hi) {
  std::vector<double> values;
  if (!(lo > 0) || !(hi >= lo) || !std::isfinite(hi)) return values;
  const double first = std::ceil(std::log10(lo) - kEdgeTolerance), last = std::floor(std::log10(hi) + kEdgeTolerance);
  for (double k = first; k <= last && values.size() < static_cast<std::size_t>(kMaxAxisMarks); ++k)
    values.push_back(std::pow(10.0, k));
  return values;
}

int DecadeStride(double decadePixels, double extent) {
  if (!(decadePixels > 0) || !std::isfinite(decadePixels)) return 1;
  // Strides run 1, 2, 5, 10, 20, 50 and so on; the first whose span holds a number plus the gap
  // wins. At 12 pixels a decade and numbers 30 wide, 5 is the first to reach 34.
  for (int power = 1; power <= kLargestStride; power *= 10)
    for (int m : kStrideMantissas)
      if (m * power * decadePixels >= extent + kNumberGap) return m * power;
  return kLargestStride;
}

std::vector<double> NumberedDecades(const std::vector<double>& decades, int stride) {
  if (stride <= 1) return decades;
  const auto exponent = [](double decade) { return std::lround(std::log10(decade)); };
  std::vector<double> numbered;
  for (double decade : decades)
    if (exponent(decade) % stride == 0) numbered.push_back(decade);
  // Exponents 1 to 7 at stride 5 leave only 1E+05, but they span 6, so 1E+01 and 1E+07 are
  // numbered instead; exponents 0 to 4 keep 1 alone.
  if (numbered.size() < 2 && decades.size() >= 2 && exponent(decades.back()) - exponent(decades.front()) >= stride)
    numbered = {decades.front(), decades.back()};
  return numbered;
}

std::vector<std::string> AxisNumberTexts(const std::vector<double>& values) {
  double largest = 0, smallest = 0;
  for (double v : values) {
    const double a = std::fabs(v);
    largest = std::max(largest, a);
    if (a > 0 && (smallest == 0 || a < smallest)) smallest = a;
  }
  std::vector<int> decimals;
  // Plain form needs every value within kMaxDecimals places at a tolerance scaled to the largest;
  // the first failure ends the loop, and exponent texts never read `decimals`.
  bool plain = largest < kPlainLargest && (smallest == 0 || smallest >= kPlainSmallest);
  for (double v : values) {
    if (!plain) break;
    decimals.push_back(DecimalsFor(v, largest * kDigitTolerance));
    plain = decimals.back() >= 0;
  }
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < values.size(); ++i)
    texts.push_back(plain ? Plain(values[i], decimals[i]) : Exponent(values[i]));
  return texts;
}

AxisLayout LayoutOf(const ChartModel& chart, AxisId id) {
  const auto across = [](Placement p) {
    return p == Placement::Maximum ? AcrossAt::Maximum : p == Placement::AtZero ? AcrossAt::Zero : AcrossAt::Minimum;
  };
  const Axis& other = id == AxisId::X ? chart.y : chart.x;
  const Axis& own = chart.axis(id);
  AxisLayout layout;
  layout.line = across(other.originPlacement);
  layout.numbers = own.numberPlacement == Placement::AtZero ? layout.line : across(own.numberPlacement);
  return layout;
}

double ZeroAcross(double lo, double hi) { return std::clamp(0.0, lo, hi); }

Colour AxisColour(const ChartModel& chart, AxisId id) {
  const Axis& axis = chart.axis(id);
  return axis.ownColour ? axis.lineColour : chart.chartArea.foreground;
}

}  // namespace qv::chart
