#include "diagrams/Graph2DColours.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {
namespace {

using namespace chart;

constexpr Colour kSchemeGrey = Rgb(210, 210, 210);

// One scheme: the colours it sets; an empty one leaves the property as it is.
struct SchemeColours {
  Colour chart, textForeground, textBackground, chartArea;
  std::optional<Colour> chartAreaForeground, plotArea, grid, legendForeground;
  bool gridPatternAgain;
};

// clang-format off
const SchemeColours kSchemes[] = {
    /* Black */ {kBlack, kWhite, kBlack, kBlack, kWhite, kBlack, Rgb(150, 150, 150), kWhite, false},
    /* White */ {kWhite, kBlack, kWhite, kWhite, kBlack, kWhite, Rgb(143, 143, 143), kBlack, true},
    /* Grey  */ {kSchemeGrey, kBlack, kSchemeGrey, kSchemeGrey, std::nullopt, std::nullopt, std::nullopt,
                 std::nullopt, false},
};
// clang-format on

chart::Margin& MarginOf(ChartModel& chart, MarginSide side) {
  PlotArea& p = chart.plotArea;
  return side == MarginSide::Left    ? p.left
         : side == MarginSide::Right ? p.right
         : side == MarginSide::Top   ? p.top
                                     : p.bottom;
}

}  // namespace

void SetGridColour(ChartModel& chart, ColoursDesign& colours, Colour colour) {
  chart.x.gridColour = chart.y.gridColour = colour;
  colours.gridSwatch = chart.x.gridColour;
}

Colour AreaSwatch(const ColoursDesign& colours, Area area) {
  return area == Area::Plot ? colours.plotSwatch : area == Area::Inner ? colours.innerSwatch : colours.outerSwatch;
}

void SetAreaColour(ChartModel& chart, ColoursDesign& colours, Area area, Colour colour) {
  switch (area) {
    case Area::Plot: colours.plotSwatch = chart.plotArea.background = colour; return;
    case Area::Inner: colours.innerSwatch = chart.chartArea.background = colour; return;
    case Area::Outer: colours.outerSwatch = chart.background = colour; return;
  }
}

void ApplyScheme(ChartModel& chart, ColoursDesign& colours, const AxesDesign& axes, int gitterMuster, Scheme scheme) {
  const SchemeColours& s = kSchemes[static_cast<int>(scheme)];
  chart.background = s.chart;
  for (TextBox* t : {&chart.header, &chart.footer}) {
    t->foreground = s.textForeground;
    t->background = s.textBackground;
  }
  chart.chartArea.background = s.chartArea;
  if (s.chartAreaForeground) chart.chartArea.foreground = *s.chartAreaForeground;
  if (s.plotArea) chart.plotArea.background = *s.plotArea;
  if (s.gridPatternAgain) {
    AxesDesign again = axes;
    SetGridKind(chart, again, gitterMuster, axes.GitterArt);
  }
  if (s.grid) chart.x.gridColour = chart.y.gridColour = *s.grid;
  chart.legend.background = kTransparent;
  if (s.legendForeground) chart.legend.foreground = *s.legendForeground;
  colours.outerSwatch = colours.innerSwatch = s.chart;
  if (scheme == Scheme::White) colours.gridSwatch = chart.x.gridColour;
}

void SetAutoBorders(ChartModel& chart, ColoursDesign& colours, bool automatic) {
  colours.autoBorders = automatic;
  if (!automatic) return;
  for (MarginSide side : {MarginSide::Left, MarginSide::Top, MarginSide::Right, MarginSide::Bottom})
    MarginOf(chart, side).automatic = true;
}

void SetMargin(ChartModel& chart, MarginSide side, int value) {
  MarginOf(chart, side) = {MarginRange(side).Clamped(value), false};
}

std::array<int, 4> MarginsShown(const ChartModel& chart, const PlotFrame& frame) {
  const Rect& area = chart.chartArea.location;
  const PixelRect& plot = frame.plotArea;
  const double laidOut[] = {plot.left - area.left, area.left + area.width - (plot.left + plot.width),
                            plot.top - area.top, area.top + area.height - (plot.top + plot.height)};
  std::array<int, 4> shown{};
  int i = 0;
  for (MarginSide side : {MarginSide::Left, MarginSide::Right, MarginSide::Top, MarginSide::Bottom}) {
    const chart::Margin& m = MarginOf(const_cast<ChartModel&>(chart), side);
    const int value = m.automatic ? static_cast<int>(std::lround(laidOut[i])) : m.value;
    shown[static_cast<std::size_t>(i++)] = MarginRange(side).Clamped(value);
  }
  return shown;
}

void SetChartAreaBar(ChartModel& chart, ChartAreaBar bar, int value) {
  Rect& area = chart.chartArea.location;
  value = ChartAreaRange(bar).Clamped(value);
  switch (bar) {
    case ChartAreaBar::Left:
      area.width = kChartAreaSizes.Clamped(area.width + area.left - value), area.left = value;
      return;
    case ChartAreaBar::Top:
      area.height = kChartAreaSizes.Clamped(area.height + area.top - value), area.top = value;
      return;
    case ChartAreaBar::Width: area.width = value; return;
    case ChartAreaBar::Height: area.height = value; return;
  }
}

int ChartAreaShown(const ChartModel& chart, ChartAreaBar bar) {
  const Rect& area = chart.chartArea.location;
  const int value = bar == ChartAreaBar::Left    ? area.left
                    : bar == ChartAreaBar::Top   ? area.top
                    : bar == ChartAreaBar::Width ? area.width
                                                 : area.height;
  return ChartAreaRange(bar).Clamped(value);
}

}  // namespace qv
