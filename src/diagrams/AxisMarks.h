#pragma once
// What an axis of a chart model draws, decided without widgets: the range on show (the zoomed
// view or the axis' own), the spacing of its grid lines, tick marks and numbers (chosen by the
// chart when automatic), the values at those marks, the texts of its numbers in one form for the
// whole axis, where its line and its numbers stand, and its colour. The renderer draws what these
// say; the design panels read the automatic spacings back from here.
#include "diagrams/ChartModel.h"

#include <string>
#include <utility>
#include <vector>

namespace qv::chart {

// An axis shows at most this many marks of one kind; a typed spacing that would give more is
// replaced by the automatic one.
constexpr int kMaxAxisMarks = 500;

// The range drawn on an axis: the zoomed view while the chart is zoomed (Y2 follows Y), else the
// axis' own limits made drawable (ChartGeometry's DisplayRange).
std::pair<double, double> ViewRange(const ChartModel& chart, AxisId id);

// The step of the numbers the chart chooses for a linear range: 1, 2, 2.5 or 5 times a power of
// ten, giving about five steps. 0 for an empty or unusable range.
double AutomaticStep(double lo, double hi);

// The spacing of each mark kind as drawn over the range: the axis' own where it is typed and
// usable, the chart's choice where it is automatic (grid lines at the numbers, tick marks at a
// fifth of them, a quarter for a step of 2).
struct AxisSpacings {
  double grid = 0, tick = 0, numbering = 0;
  bool operator==(const AxisSpacings&) const = default;
};
AxisSpacings EffectiveSpacings(const Axis& axis, double lo, double hi);
AxisSpacings EffectiveSpacings(const ChartModel& chart, AxisId id);

// The multiples of `step` from lo to hi (both included, within a small tolerance); empty when the
// step is not usable or would give more than kMaxAxisMarks values.
std::vector<double> StepValues(double lo, double hi, double step);
// The powers of ten from lo to hi, for a logarithmic axis.
std::vector<double> DecadeValues(double lo, double hi);

// Every how many decades a logarithmic axis writes a number, so that its numbers, each `extent`
// pixels long along the axis (the widest or tallest of them), stand apart where a decade takes
// `decadePixels`: 1 while every decade has room, else 2, 5, 10, 20, 50 ... decades. 1 when the
// axis has no length yet.
int DecadeStride(double decadePixels, double extent);
// The decades (powers of ten, ascending) that carry a number at that stride: those whose exponent
// the stride divides; where that leaves fewer than two, the first and the last when they lie a
// stride apart, so that the axis can still be read.
std::vector<double> NumberedDecades(const std::vector<double>& decades, int stride);

// The texts of the numbers of one axis, in one form for all: plain decimals ("0.5", "1", "800000")
// while every number fits them, else all in exponent form ("8E+05", "1E+06"), never mixed.
std::vector<std::string> AxisNumberTexts(const std::vector<double>& values);

// Where an axis line and the axis' numbers stand across the plot area, along the other axis.
enum class AcrossAt { Minimum, Zero, Maximum };
struct AxisLayout {
  AcrossAt line = AcrossAt::Minimum;     // the axis line (X: at the bottom, at Y = 0, at the top)
  AcrossAt numbers = AcrossAt::Minimum;  // its numbers: at an edge, or beside the line
  bool operator==(const AxisLayout&) const = default;
};
// The X axis line stands where the Y axis' origin placement says, and the Y axis line where the X
// axis' says; the numbers where the axis' own number placement says ("at axis": beside the line).
AxisLayout LayoutOf(const ChartModel& chart, AxisId id);
// The value of the other axis at which a line "at zero" is drawn: 0, or the nearer limit when 0
// lies outside the range drawn.
double ZeroAcross(double lo, double hi);

// The colour of an axis' line, numbers and title.
Colour AxisColour(const ChartModel& chart, AxisId id);

}  // namespace qv::chart
