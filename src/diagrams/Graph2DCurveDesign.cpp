#include "diagrams/Graph2DCurveDesign.h"

#include "common/Index.h"
#include "common/NumberText.h"

#include <algorithm>

namespace qv {
namespace {

using namespace chart;

constexpr int kFirstPointSymbol = static_cast<int>(SymbolShape::Dot);
constexpr int kPointSet = 1;
constexpr std::size_t kCaptionNumberDigits = 2;

Series& PointSeries(ChartModel& chart) { return chart.series(2, kPointSet); }

}  // namespace

int CurveStyleEntryOf(LinePattern pattern) {
  switch (pattern) {
    case LinePattern::Solid: return 1;
    case LinePattern::Dotted: return 2;
    case LinePattern::LongDash: return 3;
    case LinePattern::DashDot: return 4;
    case LinePattern::None:
    case LinePattern::ShortDash:
    case LinePattern::LongShortDash: break;
  }
  return 0;
}

int PointStyleEntryOf(SymbolShape symbol) {
  const int entry = static_cast<int>(symbol) - kFirstPointSymbol;
  return entry >= 0 && entry < kPointStyleEntries ? entry : 0;
}

CurvePanelView BuildCurvePanelView(const ChartModel& chart, const CurveSlots& curves) {
  CurvePanelView v;
  for (int n = 1; n <= kCurveSlots; ++n) {
    CurveTab& tab = v.tabs[Idx(n - 1)];
    const SeriesStyle& style = chart.curve(n).style;
    tab.visible = curves.Occupied(n);
    tab.caption = tab.visible ? "C. " + std::to_string(n) : std::string();
    tab.colour = style.lineColour;
    tab.styleEntry = CurveStyleEntryOf(style.pattern);
    tab.lineWidth = kLineWidths.Clamped(style.lineWidth);
    if (tab.visible && v.firstTab < 0) v.firstTab = n - 1;
  }
  return v;
}

int SlotOfTabCaption(const std::string& caption) {
  std::string trimmed = caption;
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  if (trimmed.size() > kCaptionNumberDigits) trimmed = trimmed.substr(trimmed.size() - kCaptionNumberDigits);
  return static_cast<int>(NumericPrefix(trimmed));
}

PointPanelView BuildPointPanelView(const ChartModel& chart, const PointSet& pointSet) {
  const Series& set = chart.series(2, kPointSet);
  PointPanelView v;
  v.tabVisible = pointSet.PunktsetAnzahl > 0;
  v.styleEntry = PointStyleEntryOf(set.style.symbol);
  v.size = kPointSizes.Clamped(set.style.symbolSize);
  v.colour = set.style.symbolColour;
  v.legendText = set.legendText;
  return v;
}

void SetCurveStyle(ChartModel& chart, int slot, int entry) {
  if (entry < 0 || entry >= kCurveStyleEntries) return;
  SeriesStyle& style = chart.curve(slot).style;
  style.pattern = kCurveStyles[entry].pattern;
  style.symbol = style.pattern == LinePattern::None ? SymbolShape::Dot : SymbolShape::None;
}

void SetCurveWidth(ChartModel& chart, int slot, int width) {
  chart.curve(slot).style.lineWidth = kLineWidths.Clamped(width);
}

void SetCurveColour(ChartModel& chart, int slot, Colour colour) {
  SeriesStyle& style = chart.curve(slot).style;
  style.lineColour = style.symbolColour = colour;
}

void SetPointStyle(ChartModel& chart, int entry) {
  if (entry < 0 || entry >= kPointStyleEntries) return;
  PointSeries(chart).style.symbol = static_cast<SymbolShape>(entry + kFirstPointSymbol);
}

void SetPointSize(ChartModel& chart, int size) { PointSeries(chart).style.symbolSize = kPointSizes.Clamped(size); }

void SetPointColour(ChartModel& chart, Colour colour) { PointSeries(chart).style.symbolColour = colour; }

void SetPointLegend(ChartModel& chart, const std::string& text) {
  PointSeries(chart).legendText = BoundedChartText(text);
}

}  // namespace qv
