#include "diagrams/Graph2DLogic.h"

#include "common/Index.h"
#include "diagrams/DesignFile.h"
#include "diagrams/Graph2DReadout.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// A design's chart area cut to the largest this chart shows, so that the chart stays on the window,
// and raised to the smallest it draws a diagram in, so that no diagram shrinks to a stamp.
Outcome FitChartArea(chart::ChartModel& chart, int chartWidth, int chartHeight) {
  chart::Rect& area = chart.chartArea.location;
  const ChartAreaSize largest = LargestChartArea(chartWidth, chartHeight, area.left, area.top);
  const ChartAreaSize smallest = SmallestChartArea(chartWidth, chartHeight);
  const bool larger = area.width > largest.width || area.height > largest.height;
  const bool smaller = area.width < smallest.width || area.height < smallest.height;
  if (!larger && !smaller) return {};
  const std::string loaded = std::to_string(area.width) + " x " + std::to_string(area.height);
  area.width = std::clamp(area.width, smallest.width, largest.width);
  area.height = std::clamp(area.height, smallest.height, largest.height);
  const char* misfit = larger && smaller ? "does not fit this diagram window"
                       : larger          ? "is larger than this diagram window shows"
                                         : "is too small for a diagram in this window";
  return Outcome{}.Tell({"The chart area of the design, " + loaded + " pixels, " + misfit + ": it is drawn at " +
                             std::to_string(area.width) + " x " + std::to_string(area.height) + " pixels.",
                         kLoadDesignTitle, MsgIcon::Information});
}

}  // namespace

void Graph2DLogic::SetUp(const Graph2DSetup& setup) {
  chartWidth = setup.chartWidth;
  chartHeight = setup.chartHeight;
  curves = CurveSlots{};
  pointSet = PointSet{};
  VorwahlFarbe = kPresetColourAtLoad;
  menus = Graph2DMenus::AtSetUp(setup);
  design = SetUpChart(chart, setup);
  furniture = SetUpFurniture(chart, design);
}

void Graph2DLogic::Resize(int width, int height) {
  chartWidth = width;
  chartHeight = height;
  ResizeChart(chart, width, height);
}

void Graph2DLogic::CentreHeader(int textWidth) { qv::CentreHeader(chart, textWidth); }

DrawResult Graph2DLogic::KurveAnlegen(const std::vector<chart::Point>& points, float xMax) {
  DrawResult reserved = curves.KurveAnlegen(chart, points, xMax, VorwahlFarbe);
  if (reserved.slot != 0) menus.CurveTaken();
  return reserved;
}

DrawResult Graph2DLogic::AddCurve(const std::vector<chart::Point>& points, float xMax) {
  DrawResult added = KurveAnlegen(points, xMax);
  if (added.slot != 0) CurveSlots::ZeigeKurve(chart, added.slot, points);
  return added;
}

DrawResult Graph2DLogic::AddHandedOverCurve(const std::vector<XYPunkt>& xy, float xMax) {
  if (Outcome checked = CheckHandedOverPoints(xy); !checked.ok) return {std::move(checked)};
  return AddCurve(HandedOverPoints(xy), xMax);
}

void Graph2DLogic::DeleteCurve(int index) {
  if (curves.Delete(chart, index) && curves.KurvenAnzahl == 0) menus.NoCurveLeft();
}

void Graph2DLogic::DeleteAll() {
  DeleteCurve(0);
  for (Marker m : kMarkers) DeleteMarker(m);
}

void Graph2DLogic::ShowCurveLabels(bool show) {
  CurveSlots::ShowLabels(chart, show);
  menus.CurveLabelsShown(show);
}

void Graph2DLogic::ShowPointSet(const std::vector<chart::Point>& points) {
  pointSet.Show(chart, points, VorwahlFarbe);
  menus.PointSetShown();
}

Outcome Graph2DLogic::ShowHandedOverPoints(const std::vector<XYPunkt>& xy) {
  Outcome checked = CheckHandedOverPoints(xy);
  if (checked.ok) ShowPointSet(HandedOverPoints(xy));
  return checked;
}

void Graph2DLogic::DeletePointSet() {
  pointSet.Delete(chart);
  menus.PointSetDeleted();
}

bool Graph2DLogic::MarkPureSubstances(bool atEnd, int kind, const DiagramData& data) {
  if (!qv::MarkPureSubstances(chart, atEnd, kind, data, VorwahlFarbe)) return false;
  menus.MarkerSet(atEnd ? Marker::PureEnd : Marker::PureStart);
  return true;
}

bool Graph2DLogic::MarkLine(Marker m, const LineMarkInput& in) {
  if (!qv::MarkLine(chart, m, in, VorwahlFarbe)) return false;
  menus.MarkerSet(m);
  return true;
}

void Graph2DLogic::SetCurveColour(int slot, chart::Colour colour) {
  qv::SetCurveColour(chart, slot, colour);
  if (!curves.Occupied(slot)) VorwahlFarbe = colour;
}

void Graph2DLogic::DeleteCurvePoint(int slot, int point) {
  if (!curves.Occupied(slot)) return;
  qv::DeleteCurvePoint(chart, slot, point);
  CurveSlots::ZeigeKurve(chart, slot, chart.curve(slot).points);
}

Outcome Graph2DLogic::LoadDesign(const chart::ChartModel& loaded) {
  chart = loaded;
  const Outcome fitted = FitChartArea(chart, chartWidth, chartHeight);
  curves = CurveSlots{};
  pointSet = PointSet{};
  const Graph2DMenus kept = menus;
  menus = Graph2DMenus{};
  menus.cmdDrawVisible = kept.cmdDrawVisible;
  menus.editorHidesVisible = kept.editorHidesVisible;
  menus.pureStartItemsVisible = kept.pureStartItemsVisible;
  menus.pureEndItemsVisible = kept.pureEndItemsVisible;
  menus.mnuMarkXiEqCaption = kept.mnuMarkXiEqCaption;
  menus.secondDerivativeItem = kept.secondDerivativeItem;
  for (int s = 1; s <= chart::kCurveSlots; ++s) {
    if (chart.curve(s).points.empty()) continue;
    curves.KurveFrei[Idx(s)] = false;
    ++curves.KurvenAnzahl;
    curves.AktKurve = s;
    menus.CurveTaken();
    menus.mnuDelTotal = true;
    if (chart.label(s).shown) menus.CurveLabelDrawn();
  }
  for (int s = chart::kFirstMarkerSeries; s <= kLastMarkerSeries; ++s) {
    Marker m{};
    if (!chart.curve(s).points.empty() && MarkerOfSeries(s, m)) menus.MarkerSet(m);
  }
  if (!chart.series(2, 1).points.empty()) {
    pointSet.PunktsetAnzahl = 1;
    menus.PointSetShown();
  }
  furniture.zoom = ZoomState{};
  const bool xGrid = chart.x.gridPattern != chart::LinePattern::None;
  const bool yGrid = chart.y.gridPattern != chart::LinePattern::None;
  furniture.axes.GitterArt = (xGrid ? kXGridOnly : 0) + (yGrid ? kYGridOnly : 0);
  if (xGrid || yGrid) design.GitterMuster = static_cast<int>(xGrid ? chart.x.gridPattern : chart.y.gridPattern);
  return fitted;
}

void Graph2DLogic::DeleteMarker(Marker m) {
  qv::DeleteMarker(chart, m);
  menus.MarkerDeleted(m);
}

void Graph2DLogic::QuantityMenuOpened(ReactionTypeCode reakTyp, bool diagramData) {
  menus.QuantityMenuOpened(reakTyp, diagramData);
}

void Graph2DLogic::DeleteMenuOpened() { menus.DeleteMenuOpened(curves); }

void Graph2DLogic::DesignMenuOpened() { menus.DesignMenuOpened(curves); }

namespace {

// The count of points handed over: element 0's X, within the elements there are.
int HandedOverCount(const std::vector<XYPunkt>& xy) {
  if (xy.empty() || !(xy[0].X >= 0)) return 0;
  const double last = static_cast<double>(xy.size()) - 1;
  return static_cast<int>(std::lround(std::min(xy[0].X, last)));
}

}  // namespace

Outcome CheckHandedOverPoints(const std::vector<XYPunkt>& xy) {
  const int n = HandedOverCount(xy);
  for (int i = 1; i <= n; ++i)
    for (double v : {xy[Idx(i)].X, xy[Idx(i)].Y})
      if (!FitsSingle(v)) return Outcome::Refused(BeyondSinglePrecision("point " + std::to_string(i), v));
  return {};
}

std::vector<chart::Point> HandedOverPoints(const std::vector<XYPunkt>& xy) {
  std::vector<chart::Point> points;
  const int n = HandedOverCount(xy);
  for (int i = 1; i <= n; ++i) points.push_back(chart::SinglePoint(xy[Idx(i)].X, xy[Idx(i)].Y));
  return points;
}

}  // namespace qv
