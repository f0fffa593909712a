#pragma once
// The colours and margins of the diagram window's chart without widgets: the grid colour, the
// backgrounds of the plot area, the chart area and the chart as a whole, the three colour schemes,
// the plot-area margins (automatic or by hand) and the chart area's place and size.
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartModel.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/Graph2DAxes.h"

#include <array>

namespace qv {

// What a colour button of the window shows before its colour was chosen: the button face.
constexpr chart::Colour kButtonFace = chart::Rgb(240, 240, 240);

// The colours the swatches of "Grid" and "Color of Area" show; each colour dialog starts from its
// swatch. A scheme changes some of them, not all (the "Plot Area" swatch keeps its colour).
struct ColoursDesign {
  chart::Colour plotSwatch = chart::kWhite, innerSwatch = chart::kWhite;
  chart::Colour outerSwatch = kButtonFace, gridSwatch = kButtonFace;
  bool autoBorders = true;  // chkAutoRand "Borders automatically"
};

// "Grid Color": the grid lines of X and Y.
void SetGridColour(chart::ChartModel& chart, ColoursDesign& colours, chart::Colour colour);

// The three areas: the plot area ("Plot Area"), the chart area around it ("Inner Border") and the
// chart as a whole around that ("Outer Border").
enum class Area { Plot, Inner, Outer };
chart::Colour AreaSwatch(const ColoursDesign& colours, Area area);
void SetAreaColour(chart::ChartModel& chart, ColoursDesign& colours, Area area, chart::Colour colour);

// "Chart = Black", "Chart = White", "Chart Border=Grey": backgrounds and text colours of the
// chart's parts in one go; the white scheme draws the grid again with the pattern chosen on
// "Grid".
enum class Scheme { Black, White, Grey };
void ApplyScheme(chart::ChartModel& chart, ColoursDesign& colours, const AxesDesign& axes, int gitterMuster,
                 Scheme scheme);

// "Borders automatically": ticked, the chart lays out all four margins itself; unticked, nothing
// changes until a margin box is moved.
void SetAutoBorders(chart::ChartModel& chart, ColoursDesign& colours, bool automatic);
// A margin box moved: that margin is fixed at the value (within its range).
void SetMargin(chart::ChartModel& chart, MarginSide side, int value);
// The margins as the boxes show them: the fixed ones' values, the automatic ones as laid out in
// `frame`; each within its box's range. Left, right, top, bottom.
std::array<int, 4> MarginsShown(const chart::ChartModel& chart, const chart::PlotFrame& frame);
// The chart area's left or top edge moves with its right or bottom edge kept; width and height
// are set as they are.
void SetChartAreaBar(chart::ChartModel& chart, ChartAreaBar bar, int value);
int ChartAreaShown(const chart::ChartModel& chart, ChartAreaBar bar);

}  // namespace qv
