#pragma once
// The look of the curves and of the point set as the design panels show and change it: the curve
// style list with its line patterns, the line width, the symbol list of the point set with its
// size, the colours of both, and the preset colour the next curve, point set or marker takes.
// Opening a panel only shows the chart's styles; a style changes when the user chooses one.
#include "diagrams/ChartModel.h"
#include "diagrams/CurveSlots.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/PointSet.h"

#include <array>
#include <string>

namespace qv {

// The curve style list (cmbKStil): its texts and the line pattern each entry sets.
struct CurveStyleEntry {
  const char* text;
  chart::LinePattern pattern;
};
inline constexpr CurveStyleEntry kCurveStyles[] = {{"Single points only", chart::LinePattern::None},
                                                   {"Curve solid", chart::LinePattern::Solid},
                                                   {"Curve dotted", chart::LinePattern::Dotted},
                                                   {"Curve dashed", chart::LinePattern::LongDash},
                                                   {"Curve dash-dotted", chart::LinePattern::DashDot}};
constexpr int kCurveStyleEntries = 5;
constexpr int kSolidCurveEntry = 1;

// The symbol list of the point set (cmbPunktStil): entry k draws the symbol of code k + 2.
inline constexpr const char* kPointStyles[] = {
    "Dot",    "Box",    "Triangle 1", "Diamond", "Star",       "Vertical line", "Horizontal line", "Cross",
    "Circle", "Square", "Triangle 2", "X",       "Triangle 3", "Open Diamond",  "Triangle 4"};
constexpr int kPointStyleEntries = 15;

// The entry that shows a curve's line pattern: short dash and long-short dash, which the list does
// not offer, show as "Single points only", as no line does.
int CurveStyleEntryOf(chart::LinePattern pattern);
// The entry that shows a symbol (0, "Dot", for a symbol the list does not offer).
int PointStyleEntryOf(chart::SymbolShape symbol);

// The curve panel: one tab per curve, captioned "C. " and the slot number, opening on the lowest
// curve.
struct CurveTab {
  bool visible = false;
  std::string caption;
  chart::Colour colour;  // the colour button's face: the curve's line colour
  int styleEntry = kSolidCurveEntry;
  int lineWidth = kLineWidths.min;
};
struct CurvePanelView {
  std::array<CurveTab, chart::kCurveSlots> tabs;  // tab n - 1 for slot n
  int firstTab = -1;                              // the tab of the lowest curve; -1 without curves
};
CurvePanelView BuildCurvePanelView(const chart::ChartModel& chart, const CurveSlots& curves);
// The slot of a tab caption: the number its last two characters form (0 when none).
int SlotOfTabCaption(const std::string& caption);

// The point panel's one tab.
struct PointPanelView {
  bool tabVisible = false;
  int styleEntry = 0;
  int size = kPointSizes.min;
  chart::Colour colour;
  std::string legendText;
};
PointPanelView BuildPointPanelView(const chart::ChartModel& chart, const PointSet& pointSet);

// A curve style chosen: its line pattern, and dots exactly when it draws no line.
void SetCurveStyle(chart::ChartModel& chart, int slot, int entry);
// The line width, kept within the spinner's range.
void SetCurveWidth(chart::ChartModel& chart, int slot, int width);
// The curve's line and symbol colour.
void SetCurveColour(chart::ChartModel& chart, int slot, chart::Colour colour);
// The point set's symbol (by its list entry), symbol size (within the spinner's range), symbol
// colour (its line colour stays) and legend text.
void SetPointStyle(chart::ChartModel& chart, int entry);
void SetPointSize(chart::ChartModel& chart, int size);
void SetPointColour(chart::ChartModel& chart, chart::Colour colour);
void SetPointLegend(chart::ChartModel& chart, const std::string& text);

}  // namespace qv
