#include "diagrams/Graph2DMarkers.h"

#include "common/Index.h"
#include "diagrams/DiagramKinds.h"

namespace qv {
namespace {

using namespace chart;

constexpr int kPureSymbolSize = 6;

bool TakesTwoSeries(Marker m) { return m == Marker::PureStart || m == Marker::PureEnd; }

}  // namespace

bool MarkPureSubstances(ChartModel& chart, bool atEnd, int kind, const DiagramData& data, Colour colour) {
  // The header records hold the state functions only (kinds 3 to 11), and only once read.
  if (!HasHeaderValues(kind) || !data.headerRead) return false;
  const Marker m = atEnd ? Marker::PureEnd : Marker::PureStart;
  const int a = atEnd ? kHeaderRecords - 1 : 0, b = atEnd ? kHeaderRecords - 2 : 1;
  const auto P = [&](int j) { return Point{data.headerXi[Idx(j)], data.HeaderValue(j, kind)}; };
  const bool above = data.HeaderValue(a, kind) >= data.HeaderValue(b, kind);

  const int segmentNo = static_cast<int>(m), pointNo = segmentNo + 1;
  Series& segment = chart.curve(segmentNo);
  segment.points = atEnd ? std::vector<Point>{P(2), P(3)} : std::vector<Point>{P(0), P(1)};
  segment.style.symbolSize = 0;
  segment.style.symbol = SymbolShape::None;
  segment.style.pattern = LinePattern::Solid;
  segment.style.lineColour = colour;
  segment.shown = true;

  ChartLabel& label = chart.label(segmentNo);
  label.shown = true;
  label.text = atEnd ? "End" : "Start";
  label.foreground = colour;
  label.attach = LabelAttach::PlotCoordinates;
  label.at = P(a);
  label.rotated = false;
  label.anchor = above ? LabelAnchor::Above : LabelAnchor::Below;

  Series& point = chart.curve(pointNo);
  point.points = {P(a)};
  point.style.symbolSize = kPureSymbolSize;
  point.style.symbolColour = colour;
  point.style.pattern = LinePattern::None;
  // Start: "Triangle 2" when its state lies at or above the other end, else "Triangle 1"; the end
  // the other way round.
  const bool down = atEnd ? !above : above;
  point.style.symbol = down ? SymbolShape::InvertedTriangle : SymbolShape::Triangle;
  point.shown = true;
  chart.label(pointNo).shown = false;
  return true;
}

void DeleteMarker(ChartModel& chart, Marker m) {
  const int first = static_cast<int>(m);
  const int last = TakesTwoSeries(m) ? first + 1 : first;
  for (int n = first; n <= last; ++n) {
    chart.label(n).shown = false;
    chart.curve(n).points.clear();
  }
}

}  // namespace qv
