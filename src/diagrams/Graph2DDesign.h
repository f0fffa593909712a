#pragma once
// The look of the diagram window's chart: the layout of its areas, the fonts, the colour scheme,
// the axes and the styles of its series and labels as the window's load sets them, and what
// follows the window's size. The design commands (axes and zoom, texts, legend, colours, design
// files) change these.
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DSetup.h"

namespace qv {

// The preset colour of a new chart.
constexpr chart::Colour kPresetColourAtLoad = chart::kGreen;
// The footer of a new chart stands this many pixels above the chart area's height.
constexpr int kFooterAboveBottom = 30;

// What the design keeps beside the chart.
struct Graph2DDesign {
  int GitterMuster = static_cast<int>(chart::LinePattern::Dotted);  // the grid pattern
  chart::Colour LegendeHFarbe = chart::kWhite;                      // the legend's background
};

// The chart as the window's load leaves it: the curve slots empty and styled in the preset
// colour, the frame and marker series hidden, the axes with the scale's limits and titles, the
// header centred, the white colour scheme; and the design that goes with it.
Graph2DDesign SetUpChart(chart::ChartModel& chart, const Graph2DSetup& setup);
// The chart area and the legend follow the chart's size.
void ResizeChart(chart::ChartModel& chart, int chartWidth, int chartHeight);
// The largest chart area a chart of this size shows from the area's `left` and `top` edge: what
// fits the chart from there, or what the chart's size sets itself (ResizeChart), whichever is
// larger.
struct ChartAreaSize {
  int width = 0, height = 0;
};
ChartAreaSize LargestChartArea(int chartWidth, int chartHeight, int left, int top);
// The smallest chart area a chart of this size draws a diagram in: what the chart's size sets
// itself, or the least the design panel's bars set, whichever is smaller.
ChartAreaSize SmallestChartArea(int chartWidth, int chartHeight);
// The header is centred over the chart area for a title `textWidth` pixels wide (at least at 1).
void CentreHeader(chart::ChartModel& chart, int textWidth);
// The axes and the hidden frame series take the scale's limits.
void AchsenSetzen(chart::ChartModel& chart, const SkalierungRec& scale);

}  // namespace qv
