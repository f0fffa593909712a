#pragma once
// The legend and the curve labels of the diagram window's chart without widgets: the legend shown
// or not (one switch however many boxes show it), its texts, orientation, place, frame,
// transparency, colours and font; each curve's label with its text, its showing and the point it
// sits on, and all 24 labels' showing, frame, colours and font at once.
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DMenus.h"
#include "diagrams/Graph2DTexts.h"

#include <string>

namespace qv {

// The colours the "Curve label" page's buttons show, and from which their dialogs start.
constexpr chart::Colour kLabelBackgroundSwatchAtLoad = chart::Rgb(240, 240, 240);
// The legend's position boxes move it in steps of 5; it may stand up to 100 units right of the
// chart area.
constexpr int kLegendPositionStep = 5, kLegendBeyondRight = 100;
// A curve label's position box moves it along its curve in steps of 3 points.
constexpr int kLabelPositionStep = 3;

struct LegendDesign {
  chart::Colour labelForeground = chart::kBlack, labelBackground = kLabelBackgroundSwatchAtLoad;
  bool labelsAllInvisible = false;  // chkLabelNotVisible
};

// True when no curve (slots 1 to 24) has a legend text.
bool LegendenTexteLeer(const chart::ChartModel& chart);

// The legend switch; Add > "Legend" refuses (with the message) while no curve has a legend text.
void SetLegendShown(chart::ChartModel& chart, bool shown);
Outcome AddLegend(chart::ChartModel& chart, const std::string& nl);
// Delete > "Selected lines of the legend" explains how a line leaves the legend.
Message LegendLineHint(const std::string& nl);
// The menu items that follow the switch.
struct LegendMenus {
  bool mnuAddLegend = true, mnuDelLegend = false, mnuDelLegendZeile = false;
  bool operator==(const LegendMenus&) const = default;
};
LegendMenus LegendMenusOf(const chart::ChartModel& chart);

void SetLegendText(chart::ChartModel& chart, int curve, const std::string& text);
// 0 horizontal, 1 vertical.
void SetLegendOrientation(chart::ChartModel& chart, int index);
int LegendOrientationIndex(const chart::ChartModel& chart);
// How far the legend's position boxes reach: right up to the chart area's width + 100, down to
// the chart area's height less the legend's own (at least 0).
struct LegendReach {
  int maxLeft = 0, maxTop = 0;
};
LegendReach LegendPositionReach(const chart::ChartModel& chart, int legendHeight);
void MoveLegend(chart::ChartModel& chart, int left, int top);
void SetLegendFramed(chart::ChartModel& chart, bool framed);
// Transparent, or back to the background kept in `LegendeHFarbe`.
void SetLegendTransparent(chart::ChartModel& chart, chart::Colour LegendeHFarbe, bool transparent);
// A chosen background: the legend shows it and keeps it for the transparency switch.
void SetLegendBackground(chart::ChartModel& chart, chart::Colour& LegendeHFarbe, chart::Colour colour);
void SetLegendForeground(chart::ChartModel& chart, chart::Colour colour);
// The legend font takes name, size, italic, bold and underline (never strikethrough), and its
// text the colour.
void ApplyLegendFont(chart::ChartModel& chart, const FontColour& chosen);

// ---- Curve labels (chart labels 1 to 24) ----
void SetLabelText(chart::ChartModel& chart, int curve, const std::string& text);
// A label shown offers Delete > "All curve labels"; hiding one takes nothing back.
void SetLabelShown(chart::ChartModel& chart, Graph2DMenus& menus, int curve, bool shown);
// The points a label may sit on: 1 to the curve's number of points (1 to 0 for an empty curve).
struct LabelReach {
  int min = 1, max = 0;
};
LabelReach LabelPointReach(const chart::ChartModel& chart, int curve);
void SetLabelPoint(chart::ChartModel& chart, int curve, int point);
// "all invisible": every label hidden and Delete > "All curve labels" withdrawn; unticked, every
// label shown and the item offered again.
void SetAllLabelsInvisible(chart::ChartModel& chart, LegendDesign& legend, Graph2DMenus& menus, bool invisible);
void SetLabelsFramed(chart::ChartModel& chart, bool framed);
bool LabelsFramed(const chart::ChartModel& chart);
// The labels' text colour (`foreground`) or background; the page's button shows it.
void SetLabelColour(chart::ChartModel& chart, LegendDesign& legend, bool foreground, chart::Colour colour);
// The labels take name, size, italic and bold of the chosen font; the dialog starts from label 1.
chart::Font LabelFont(const chart::ChartModel& chart);
void ApplyLabelFont(chart::ChartModel& chart, const chart::Font& chosen);

}  // namespace qv
