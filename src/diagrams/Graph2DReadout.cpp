#include "diagrams/Graph2DReadout.h"

#include "common/Index.h"
#include "common/NumberText.h"

namespace qv {
namespace {

using namespace chart;

constexpr int kSingleDigits = 7;
constexpr int kPointSetGroup = 2;

// The read-out of a value: its general form with up to seven digits.
std::string ReadoutNumber(double v) { return PlainGeneral(RoundToSingle(v), kSingleDigits); }

std::optional<NearestHit> HitIn(const ChartModel& chart, const PlotFrame& frame, int group, double px, double py) {
  const NearestHit hit = group == 1 ? NearestPointAmong(chart, 1, frame, px, py, 1, kCurveSlots)
                                    : NearestPoint(chart, kPointSetGroup, frame, px, py);
  if (!hit.Within(kPickRadius)) return std::nullopt;
  return hit;
}

ReadoutView RightClickHint(const char* what, Colour back) {
  ReadoutView v;
  v.xShown = v.yShown = true;
  v.x = "  right-click =>";
  v.y = what;
  v.back = back;
  return v;
}

ReadoutView PlotAreaReadout(const ChartModel& chart, const PlotFrame& frame, double px, double py) {
  for (int group : {1, kPointSetGroup}) {
    const auto hit = HitIn(chart, frame, group, px, py);
    if (!hit) continue;
    const Point p = chart.series(group, hit->series).points[Idx(hit->point - 1)];
    ReadoutView v;
    const bool curve = group == 1;
    v.nrShown = curve;
    v.xShown = v.yShown = true;
    v.nr = "#" + std::to_string(hit->series);
    v.x = (curve ? " X= " : "X = ") + ReadoutNumber(p.x);
    v.y = (curve ? " Y= " : "Y = ") + ReadoutNumber(p.y);
    v.back = kWhite;
    v.pointer = curve ? ChartPointer::CurvePoint : ChartPointer::PointSetPoint;
    return v;
  }
  return RightClickHint(" diagram design", kReadoutGrey);
}

}  // namespace

ReadoutView ReadoutAt(const ChartModel& chart, const PlotFrame& frame, double px, double py) {
  switch (RegionAt(frame, px, py)) {
    case Region::PlotArea: return PlotAreaReadout(chart, frame, px, py);
    case Region::Header:
    case Region::Footer: {
      ReadoutView v = RightClickHint(" edit text ", kReadoutGreen);
      v.pointer = ChartPointer::TextEdge;
      return v;
    }
    case Region::Legend: {
      ReadoutView v = RightClickHint(" edit legend", kReadoutGreen);
      v.pointer = ChartPointer::TextEdge;
      return v;
    }
    case Region::Elsewhere: break;
  }
  return {};
}

RightClickTarget RightClickAt(const ChartModel& chart, const PlotFrame& frame, double px, double py) {
  const Region region = RegionAt(frame, px, py);
  if (region == Region::PlotArea)
    if (const auto curve = HitIn(chart, frame, 1, px, py)) return {DesignPanel::Curves, curve->series};
  switch (region) {
    case Region::Legend: return {DesignPanel::Legend};
    case Region::Header: return {DesignPanel::Header};
    case Region::Footer: return {DesignPanel::Footer};
    case Region::PlotArea:
    case Region::Elsewhere: break;
  }
  if (HitIn(chart, frame, kPointSetGroup, px, py)) return {DesignPanel::Points};
  return {DesignPanel::Diagram};
}

std::optional<NearestHit> CurvePointAt(const ChartModel& chart, const PlotFrame& frame, double px, double py) {
  return HitIn(chart, frame, 1, px, py);
}

Message DeletePointQuestion(Point point) {
  return {"(Hint: Right-click on a curve" + kCrLf + "opens the curve-design window)" + kCrLf + kCrLf + kCrLf +
              "Point x =" + StrSingle(static_cast<float>(RoundToSingle(point.x))) +
              ",  y =" + StrSingle(static_cast<float>(RoundToSingle(point.y))) + " Really delete?" + kCrLf + kCrLf,
          "Delete a curve point", MsgIcon::Question};
}

Message DeletePointHint() {
  return {"1st) Switch the the curve style from" + kCrLf + "     \"normal\" to \"single points\"" + kCrLf + kCrLf +
              "2nd) Left-Click on the point of the curve" + kCrLf + "     to be deleted",
          "How to delete a single curve point", MsgIcon::Information};
}

void DeleteCurvePoint(ChartModel& chart, int slot, int point) {
  std::vector<Point>& points = chart.curve(slot).points;
  if (point < 1 || point > static_cast<int>(points.size())) return;
  points.erase(points.begin() + (point - 1));
  for (Point& p : points) p = SinglePoint(p.x, p.y);
}

}  // namespace qv
