#include "diagrams/Graph2DDesign.h"

#include "diagrams/DesignBounds.h"

#include <algorithm>
#include <string>

namespace qv {
namespace {

using namespace chart;

constexpr int kSmallScreenPixels = 800;
constexpr double kChartAreaWidthShare = 0.8, kChartAreaHeightShare = 0.9;
constexpr int kChartAreaLeft = 5, kChartAreaTop = 16;
constexpr int kHeaderTop = 5;
constexpr int kFooterLeft = 5;
constexpr int kCurveLabelOffset = 10, kMarkerLabelOffset = 3;
constexpr int kPointSetSymbolSize = 5;
constexpr int kFirstHiddenByDefault = 11;  // series 1..10 keep the chart's default display state
constexpr double kYNumberFontSize = 10;
constexpr Colour kGridColourWhiteScheme = Rgb(143, 143, 143);

struct FontSizes {
  double axis, curveLabel, legend, text;
};
FontSizes FontSizesFor(int screenPixels) {
  return screenPixels < kSmallScreenPixels ? FontSizes{10, 9, 8, 10} : FontSizes{11, 10, 9, 11};
}

Font Arial(double size, bool bold = false, bool italic = false) {
  Font f;
  f.name = "Arial";
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  return f;
}

// Group 1: the curve slots and, beyond them, the frame and marker series start hidden; group 2,
// the point set, draws dots.
void SetUpSeries(ChartModel& chart) {
  for (int n = 1; n <= kGroup1Series; ++n) {
    Series& series = chart.curve(n);
    series = Series{};
    series.shown = n < kFirstHiddenByDefault;
    if (n <= kCurveSlots)
      series.style = {LinePattern::Solid, kPresetColourAtLoad, 1, SymbolShape::None, kPresetColourAtLoad, 1};
  }
  Series& pointSet = chart.series(2, 1);
  pointSet = Series{};
  pointSet.style.pattern = LinePattern::Solid;
  pointSet.style.symbol = SymbolShape::Dot;
  pointSet.style.symbolSize = kPointSetSymbolSize;
}

void SetUpAxes(ChartModel& chart, const FontSizes& fonts, LinePattern grid, const SkalierungRec& scale) {
  for (Axis* a : {&chart.x, &chart.y}) {
    a->numberPlacement = Placement::Minimum;
    a->originPlacement = Placement::Minimum;
    a->gridPattern = grid;
    a->gridColour = kGridColourWhiteScheme;
    a->lineColour = kBlack;
    a->titleFont = Arial(fonts.axis);
    a->numberFont = Arial(a == &chart.x ? fonts.axis : kYNumberFontSize);
    a->numberRotation = Rotation::Horizontal;
    a->grid = a->tick = a->numbering = Spacing{0, true};
  }
  chart.y.titleRotation = Rotation::Vertical;
  chart.x.title = scale.XTitel;
  chart.y.title = scale.YTitel;
}

// Labels 1 to 24 belong to the curve slots, from 26 on to the markers.
void SetUpLabels(ChartModel& chart, const FontSizes& fonts) {
  for (int n = 1; n <= kLabels; ++n) {
    ChartLabel& l = chart.label(n);
    l = ChartLabel{};
    if (n <= kCurveSlots) {
      l.attach = LabelAttach::DataIndex;
      l.group = 1;
      l.series = n;
      l.text = " " + std::to_string(n);
      l.offset = kCurveLabelOffset;
      l.connected = true;
      l.font = Arial(fonts.curveLabel);
    } else if (n >= kFirstMarkerSeries) {
      l.attach = LabelAttach::PlotCoordinates;
      l.offset = kMarkerLabelOffset;
      l.connected = true;
      l.font = Arial(fonts.curveLabel, true, true);
    }
  }
}

void SetUpTexts(ChartModel& chart, const FontSizes& fonts, const Graph2DSetup& s) {
  for (TextBox* t : {&chart.header, &chart.footer}) {
    *t = TextBox{};
    t->font = Arial(fonts.text);
  }
  chart.header.text = s.scale.Titel;
  chart.header.top = kHeaderTop;
  CentreHeader(chart, s.headerTextWidth);
  chart.footer.left = kFooterLeft;
  chart.footer.top = chart.chartArea.location.height - kFooterAboveBottom;
}

}  // namespace

Graph2DDesign SetUpChart(ChartModel& chart, const Graph2DSetup& s) {
  Graph2DDesign design;
  chart = ChartModel{};
  const FontSizes fonts = FontSizesFor(s.screenPixels);
  SetUpSeries(chart);

  chart.borderWidth = 1;
  chart.border = Border::None;
  chart.x.shown = chart.y.shown = true;
  chart.y2.shown = false;
  chart.chartArea.border = Border::None;
  ResizeChart(chart, s.chartWidth, s.chartHeight);
  chart.chartArea.location.left = kChartAreaLeft;
  chart.chartArea.location.top = kChartAreaTop;
  chart.plotArea.boxed = true;
  chart.plotArea.left = chart.plotArea.top = chart.plotArea.right = chart.plotArea.bottom = Margin{0, true};

  design.GitterMuster = static_cast<int>(LinePattern::Dotted);
  SetUpAxes(chart, fonts, static_cast<LinePattern>(design.GitterMuster), s.scale);
  SetUpLabels(chart, fonts);

  chart.legend = Legend{};
  chart.legend.font = Arial(fonts.legend);
  chart.legend.border = Border::Normal;
  chart.legend.orientation = Orientation::Vertical;
  chart.legend.background = chart.chartArea.background;
  design.LegendeHFarbe = chart.legend.background;

  SetUpTexts(chart, fonts, s);

  // The white colour scheme, with the legend background the set-up keeps.
  chart.background = chart.chartArea.background = chart.plotArea.background = kWhite;
  chart.chartArea.foreground = kBlack;
  chart.legend.foreground = kBlack;

  AchsenSetzen(chart, s.scale);
  return design;
}

void CentreHeader(ChartModel& chart, int textWidth) {
  chart.header.left = std::max(1, RoundHalfEven((chart.chartArea.location.width - textWidth) / 2.0));
}

namespace {

// The chart area as the chart's size sets it.
ChartAreaSize AreaOfChart(int chartWidth, int chartHeight) {
  return {kChartAreaSizes.Clamped(RoundHalfEven(chartWidth * kChartAreaWidthShare)),
          kChartAreaSizes.Clamped(RoundHalfEven(chartHeight * kChartAreaHeightShare))};
}

}  // namespace

void ResizeChart(ChartModel& chart, int chartWidth, int chartHeight) {
  Rect& area = chart.chartArea.location;
  const ChartAreaSize size = AreaOfChart(chartWidth, chartHeight);
  area.width = size.width;
  area.height = size.height;
  chart.legend.left = area.width;
  chart.legend.top = RoundHalfEven(area.height / 2.0);
}

ChartAreaSize LargestChartArea(int chartWidth, int chartHeight, int left, int top) {
  const ChartAreaSize set = AreaOfChart(chartWidth, chartHeight);
  return {std::max(set.width, kChartAreaSizes.Clamped(chartWidth - left)),
          std::max(set.height, kChartAreaSizes.Clamped(chartHeight - top))};
}

ChartAreaSize SmallestChartArea(int chartWidth, int chartHeight) {
  const ChartAreaSize set = AreaOfChart(chartWidth, chartHeight);
  return {std::min(set.width, ChartAreaRange(ChartAreaBar::Width).min),
          std::min(set.height, ChartAreaRange(ChartAreaBar::Height).min)};
}

void AchsenSetzen(ChartModel& chart, const SkalierungRec& scale) {
  chart.x.min = scale.XMin;
  chart.x.max = scale.XMax;
  chart.y.min = scale.YMin;
  chart.y.max = scale.YMax;
  // The point set is drawn against Y2, which follows Y whether points are shown or not.
  chart.y2.min = scale.YMin;
  chart.y2.max = scale.YMax;
  Series& frame = chart.curve(kFrameSeries);
  frame.points = {{scale.XMin, scale.YMin}, {scale.XMax, scale.YMax}};
  frame.shown = false;
}

}  // namespace qv
