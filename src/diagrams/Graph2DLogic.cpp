#include "diagrams/Graph2DLogic.h"

#include "common/Index.h"

#include <algorithm>
#include <cmath>

namespace qv {

void Graph2DLogic::SetUp(const Graph2DSetup& setup) {
  curves = CurveSlots{};
  pointSet = PointSet{};
  VorwahlFarbe = kPresetColourAtLoad;
  menus = Graph2DMenus::AtSetUp(setup);
  design = SetUpChart(chart, setup);
  furniture = SetUpFurniture(chart, design);
}

void Graph2DLogic::Resize(int chartWidth, int chartHeight) { ResizeChart(chart, chartWidth, chartHeight); }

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

void Graph2DLogic::DeletePointSet() { pointSet.Delete(chart); }

bool Graph2DLogic::MarkPureSubstances(bool atEnd, int kind, const DiagramData& data) {
  if (!qv::MarkPureSubstances(chart, atEnd, kind, data, VorwahlFarbe)) return false;
  menus.MarkerSet(atEnd ? Marker::PureEnd : Marker::PureStart);
  return true;
}

void Graph2DLogic::DeleteMarker(Marker m) {
  qv::DeleteMarker(chart, m);
  menus.MarkerDeleted(m);
}

void Graph2DLogic::QuantityMenuOpened(int reakTyp) { menus.QuantityMenuOpened(reakTyp); }

void Graph2DLogic::DeleteMenuOpened() { menus.DeleteMenuOpened(curves); }

std::vector<chart::Point> HandedOverPoints(const std::vector<XYPunkt>& xy) {
  std::vector<chart::Point> points;
  if (xy.empty()) return points;
  const int n = std::max(0, static_cast<int>(std::lround(xy[0].X)));
  for (int i = 1; i <= n && i < static_cast<int>(xy.size()); ++i)
    points.push_back(chart::SinglePoint(xy[Idx(i)].X, xy[Idx(i)].Y));
  return points;
}

}  // namespace qv
