#include "diagrams/Graph2DLegend.h"

#include "diagrams/DesignBounds.h"

#include <algorithm>

namespace qv {
namespace {

using namespace chart;

bool IsCurve(int n) { return n >= 1 && n <= kCurveSlots; }

}  // namespace

bool LegendenTexteLeer(const ChartModel& chart) {
  for (int n = 1; n <= kCurveSlots; ++n)
    if (!chart.curve(n).legendText.empty()) return false;
  return true;
}

void SetLegendShown(ChartModel& chart, bool shown) { chart.legend.shown = shown; }

Outcome AddLegend(ChartModel& chart, const std::string& nl) {
  if (LegendenTexteLeer(chart))
    return Outcome::Refused(
        {"No legend texts given" + nl + nl + "=> Designing Curve", "Execution not possible", MsgIcon::Critical});
  SetLegendShown(chart, true);
  return {};
}

Message LegendLineHint(const std::string& nl) {
  return {"So you remove a single line from the legend:" + nl + "1st:  Go to menu  'Designing Curve'" + nl +
              "2nd: Select number of curve" + nl + "3rd:  Erase the legend text",
          "Hint", MsgIcon::Information};
}

LegendMenus LegendMenusOf(const ChartModel& chart) {
  const bool shown = chart.legend.shown;
  return {!shown, shown, shown};
}

void SetLegendText(ChartModel& chart, int curve, const std::string& text) {
  if (IsCurve(curve)) chart.curve(curve).legendText = BoundedChartText(text);
}

void SetLegendOrientation(ChartModel& chart, int index) {
  chart.legend.orientation = index == 0 ? Orientation::Horizontal : Orientation::Vertical;
}

int LegendOrientationIndex(const ChartModel& chart) {
  return chart.legend.orientation == Orientation::Horizontal ? 0 : 1;
}

LegendReach LegendPositionReach(const ChartModel& chart, int legendHeight) {
  const Rect& area = chart.chartArea.location;
  return {std::clamp(area.width + kLegendBeyondRight, 0, kPositionLimit),
          std::clamp(area.height - legendHeight, 0, kPositionLimit)};
}

void MoveLegend(ChartModel& chart, int left, int top) {
  chart.legend.left = std::clamp(left, 0, kPositionLimit);
  chart.legend.top = std::clamp(top, 0, kPositionLimit);
}

void SetLegendFramed(ChartModel& chart, bool framed) { chart.legend.border = framed ? Border::Normal : Border::None; }

void SetLegendTransparent(ChartModel& chart, Colour LegendeHFarbe, bool transparent) {
  chart.legend.background = transparent ? kTransparent : LegendeHFarbe;
}

void SetLegendBackground(ChartModel& chart, Colour& LegendeHFarbe, Colour colour) {
  chart.legend.background = colour;
  LegendeHFarbe = chart.legend.background;
}

void SetLegendForeground(ChartModel& chart, Colour colour) { chart.legend.foreground = colour; }

void ApplyLegendFont(ChartModel& chart, const FontColour& chosen) {
  Font& f = chart.legend.font;
  const bool strikeout = f.strikeout;
  f = chosen.font;
  f.strikeout = strikeout;
  chart.legend.foreground = chosen.colour;
}

void SetLabelText(ChartModel& chart, int curve, const std::string& text) {
  if (IsCurve(curve)) chart.label(curve).text = BoundedChartText(text);
}

void SetLabelShown(ChartModel& chart, Graph2DMenus& menus, int curve, bool shown) {
  if (!IsCurve(curve)) return;
  chart.label(curve).shown = shown;
  if (shown) menus.mnuDelLabels = true;
}

LabelReach LabelPointReach(const ChartModel& chart, int curve) {
  if (!IsCurve(curve)) return {};
  return {1, static_cast<int>(std::min<std::size_t>(chart.curve(curve).points.size(), kMaxSeriesPoints))};
}

void SetLabelPoint(ChartModel& chart, int curve, int point) {
  if (!IsCurve(curve)) return;
  const LabelReach reach = LabelPointReach(chart, curve);
  chart.label(curve).pointIndex = std::clamp(point, reach.min, std::max(reach.min, reach.max));
}

void SetAllLabelsInvisible(ChartModel& chart, LegendDesign& legend, Graph2DMenus& menus, bool invisible) {
  legend.labelsAllInvisible = invisible;
  for (int n = 1; n <= kCurveSlots; ++n) chart.label(n).shown = !invisible;
  menus.mnuDelLabels = !invisible;
}

void SetLabelsFramed(ChartModel& chart, bool framed) {
  for (int n = 1; n <= kCurveSlots; ++n) chart.label(n).border = framed ? Border::Normal : Border::None;
}

bool LabelsFramed(const ChartModel& chart) { return chart.label(1).border != Border::None; }

void SetLabelColour(ChartModel& chart, LegendDesign& legend, bool foreground, Colour colour) {
  (foreground ? legend.labelForeground : legend.labelBackground) = colour;
  for (int n = 1; n <= kCurveSlots; ++n) (foreground ? chart.label(n).foreground : chart.label(n).background) = colour;
}

Font LabelFont(const ChartModel& chart) { return chart.label(1).font; }

void ApplyLabelFont(ChartModel& chart, const Font& chosen) {
  for (int n = 1; n <= kCurveSlots; ++n) {
    Font& f = chart.label(n).font;
    f.name = chosen.name;
    f.size = chosen.size;
    f.italic = chosen.italic;
    f.bold = chosen.bold;
  }
}

}  // namespace qv
