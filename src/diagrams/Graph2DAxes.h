#pragma once
// The axes of the diagram window's chart without widgets: the typed axis range with its checks,
// logarithmic axes, the grid, the rotation of the Y title and numbers, the spacing of grid lines,
// tick marks and numbers (typed or automatic), and where numbers and axis lines stand. The
// coordinate panel and the axis pages of the design panel make one call here per change.
#include "common/NumberText.h"
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"
#include "project/DiagramState.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// What the axis pages keep beside the chart: the grid choice and which scaling and origin
// options are chosen.
// The grid kinds of opt1Gitter add up: the Y grid and the X grid make the full grid.
constexpr int kYGridOnly = 1, kXGridOnly = 2;

struct AxesDesign {
  int GitterArt = 3;           // opt1Gitter: 0 without grid, 1 Y grid only, 2 X grid only, 3 full grid
  bool manualScaling = false;  // optScaling(1) "manual": the spacing boxes take typed values
  bool manualOrigin = false;   // optStandardOrigin(1) "manual": the origin choices are offered
};

// The four range boxes as typed: x(min), x(max), y(min), y(max).
struct RangeEntry {
  std::string xMin, xMax, yMin, yMax;
};
// The four limits as numbers, for limits that come as numbers (a design file's axes).
struct RangeLimits {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
// Which of the two range inputs: the floating coordinate panel or the design panel's page; they
// differ in their message.
enum class RangeInput { Panel, Page };

// The limits of `scale` as the range boxes show them (plain number text with its leading blank).
RangeEntry RangeTexts(const SkalierungRec& scale);

// What keeps an axis from showing the range lo to hi: a limit beyond single precision (or no
// number), the lower limit above the upper one, or on a logarithmic axis a lower limit at or
// below 0. A lower limit equal to the upper one is shown.
enum class AxisRangeFault { None, BeyondSingle, Reversed, NotAboveZero };
AxisRangeFault FaultOfAxisRange(double lo, double hi, bool logarithmic);

// The typed range is taken when each lower limit lies at or below its upper one, every limit
// within single precision and, on a logarithmic axis, above 0: the scale takes it, the axes (with
// Y2 following Y) show it unzoomed. Otherwise the message, and scale and chart stay. Either way
// the table keeps the scale for `kind`, and the spacings turn automatic again.
Outcome AcceptRange(chart::ChartModel& chart, AxesDesign& axes, SkalierungRec& scale, SkalierungsTabelleRec& table,
                    int kind, const RangeEntry& typed, RangeInput input);
// AcceptRange for limits given as numbers: the same checks and the same steps, without a detour
// through text (a limit written with fewer digits than it has could land beyond single precision).
Outcome AcceptLimits(chart::ChartModel& chart, AxesDesign& axes, SkalierungRec& scale, SkalierungsTabelleRec& table,
                     int kind, const RangeLimits& limits, RangeInput input);
// AcceptLimits' check alone: why `chart` would refuse the limits, with its message; none when it
// would take them.
std::optional<Message> RangeLimitsFault(const chart::ChartModel& chart, const RangeLimits& limits, RangeInput input);

// "log <=> lin": X, or Y with Y2, turn logarithmic or linear; an axis with a limit at or below 0
// cannot turn logarithmic (the message says so, nothing changes). The spacings turn automatic.
Outcome ToggleLogarithmic(chart::ChartModel& chart, AxesDesign& axes, chart::AxisId axis);

// "Grid": the grid choice (0 to 3) and the pattern of its lines (0 dotted, 1 solid).
void SetGridKind(chart::ChartModel& chart, AxesDesign& axes, int gitterMuster, int index);
void SetGridPattern(chart::ChartModel& chart, AxesDesign& axes, int& gitterMuster, int index);

// The Y title and the Y numbers: 0 horizontal, 1 vertical.
void SetYTitleRotation(chart::ChartModel& chart, int index);
void SetYNumberRotation(chart::ChartModel& chart, int index);

// "Numbering of Axes" and "Origin of Axes": 0 in the minimum, 1 at the axis (at zero), 2 in the
// maximum; "autom. in the minimum of axes" (0) puts both origins in the minimum.
void SetNumberPlacement(chart::ChartModel& chart, chart::AxisId axis, int index);
void SetOriginPlacement(chart::ChartModel& chart, chart::AxisId axis, int index);
void SetStandardOrigin(chart::ChartModel& chart, AxesDesign& axes, int index);
// The option index shown for a placement.
int PlacementIndex(chart::Placement placement);

// "Scaling": the six spacing boxes in the order X grid, X tick, X numbering, Y grid, Y tick,
// Y numbering.
enum class SpacingKind { Grid, Tick, Numbering };
constexpr int kSpacingBoxes = 6;
struct ScalingView {
  bool boxesEnabled = false;
  std::array<std::string, kSpacingBoxes> texts;  // the spacings drawn, as plain number text
};
ScalingView BuildScalingView(const chart::ChartModel& chart, const AxesDesign& axes);
// optScaling: 0 automatic (every spacing the chart's own), 1 manual (the grid and tick spacings
// fixed, the grid spacings those typed).
void SetScaling(chart::ChartModel& chart, AxesDesign& axes, int index, const std::string& xGrid,
                const std::string& yGrid);
// A spacing typed into its box: the axis draws it from now on. A typed tick spacing applies the
// numbering box of its axis again as well. A text that holds no number, or one beyond the range,
// gives the axis back the spacing it had when the edit began (`atEditStart`), never the number
// typed on the way (1.2 of "1.2.3"); without one the axis keeps what it drew.
void TypeSpacing(chart::ChartModel& chart, chart::AxisId axis, SpacingKind kind, const std::string& text,
                 const std::string& numberingText = {}, std::optional<chart::Spacing> atEditStart = std::nullopt);
// The spacing a box of the axis sets.
const chart::Spacing& SpacingOf(const chart::ChartModel& chart, chart::AxisId axis, SpacingKind kind);

// A range or spacing box's text read whole, a decimal comma read as a point.
TypedNumber BoxRead(const std::string& text);
// Its value: the number, ±infinity beyond the range, 0 for an empty box or one that holds no number
// (which the readers refuse or pass over first).
double BoxNumber(const std::string& text);

}  // namespace qv
