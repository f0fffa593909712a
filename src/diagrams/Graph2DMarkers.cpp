#include "diagrams/Graph2DMarkers.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "diagrams/DiagramKinds.h"

#include <string>

namespace qv {
namespace {

using namespace chart;

constexpr int kPureSymbolSize = 6;
// The marker lines reach far beyond any axis range, so that they cross the whole plot.
constexpr double kFarAway = 1e12;
// A vertical marker's text stands at this fraction of the y range above its minimum.
constexpr double kTextHeightDivisor = 3.5, kStartTextHeightDivisor = 4.5;
// An equilibrium closer than this to the x minimum has its text right of its line.
constexpr double kLeftEdgeDistance = 0.01;
// The general number form of the extent texts of the smallest and largest extent.
constexpr int kExtentDigits = 15;

bool TakesTwoSeries(Marker m) { return m == Marker::PureStart || m == Marker::PureEnd; }

double VerticalMarkerX(Marker m, const LineMarkInput& in) {
  switch (m) {
    case Marker::XiEq: return in.xiEq;
    case Marker::XiMax: return in.xiMax;
    case Marker::XiMin: return in.xiMin;
    default: return 0;
  }
}

LabelAnchor VerticalMarkerAnchor(Marker m, double x, const SkalierungRec& scale) {
  if (m == Marker::Xi0) return LabelAnchor::Right;
  if (m != Marker::XiEq) return LabelAnchor::Left;
  const bool awayFromTheLeftEdge =
      static_cast<float>(RoundToSingle(x)) > scale.XMin && x - static_cast<double>(scale.XMin) >= kLeftEdgeDistance;
  return awayFromTheLeftEdge ? LabelAnchor::Left : LabelAnchor::Right;
}

void StyleLine(Series& s, LinePattern pattern, Colour colour) {
  s.style.pattern = pattern;
  s.style.lineColour = colour;
  s.style.symbol = SymbolShape::None;
  s.style.symbolSize = 0;
  s.shown = true;
}

}  // namespace

bool MarkerOfSeries(int series, Marker& m) {
  if (series < kFirstMarkerSeries || series > kLastMarkerSeries) return false;
  for (Marker candidate : kMarkers) {
    const int first = static_cast<int>(candidate);
    if (series == first || (TakesTwoSeries(candidate) && series == first + 1)) {
      m = candidate;
      return true;
    }
  }
  return false;
}

std::string MarkerText(Marker m, double x, bool xiGiven) {
  switch (m) {
    case Marker::XiEq:
      return (xiGiven ? "     Xi (End) = " : "                       Xi (Equilibrium) = ") + StrNumber(x);
    case Marker::XiMax: return "    Xi (max) = " + PlainGeneral(x, kExtentDigits);
    case Marker::XiMin: return "  Xi (min) = " + PlainGeneral(x, kExtentDigits);
    case Marker::Xi0: return "       Xi (Start) = 0";
    default: return {};
  }
}

bool MarkLine(ChartModel& chart, Marker m, const LineMarkInput& in, Colour colour) {
  if (TakesTwoSeries(m) || !IsResultKind(in.kind)) return false;
  const int n = static_cast<int>(m);
  Series& line = chart.curve(n);
  ChartLabel& label = chart.label(n);
  label.attach = LabelAttach::PlotCoordinates;
  label.foreground = colour;
  // Without a box of its own: the text stands beside the line where the curve passes, and its
  // leading blanks would hide the curve there (at the equilibrium, its minimum).
  label.background = kTransparent;
  if (m == Marker::Y0) {
    StyleLine(line, LinePattern::Solid, colour);
    line.points = {{-kFarAway, 0}, {kFarAway, 0}};
    label.text.clear();
    label.shown = false;
    return true;
  }
  const double x = VerticalMarkerX(m, in);
  const double yMin = in.scale.YMin, yMax = in.scale.YMax;
  const double divisor = m == Marker::Xi0 ? kStartTextHeightDivisor : kTextHeightDivisor;
  StyleLine(line, LinePattern::ShortDash, colour);
  line.points = {{x, -kFarAway}, {x, kFarAway}};
  label.text = MarkerText(m, x, in.xiGiven);
  label.at = {x, yMin + (yMax - yMin) / divisor};
  label.rotated = true;
  label.anchor = VerticalMarkerAnchor(m, x, in.scale);
  label.shown = true;
  return true;
}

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
  StyleLine(segment, LinePattern::Solid, colour);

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

void HideMarkerTexts(ChartModel& chart) {
  for (int n = kFirstMarkerSeries; n <= kLastMarkerSeries; ++n) chart.label(n).shown = false;
}

void PlaceMarkerTexts(ChartModel& chart, bool onTheLine) {
  for (int n = kFirstMarkerSeries; n <= kLastMarkerSeries; ++n) {
    ChartLabel& l = chart.label(n);
    if (onTheLine)
      l.anchor = LabelAnchor::Centre;
    else
      l.anchor = l.rotated ? LabelAnchor::Right : LabelAnchor::Above;
  }
}

void SetMarkerFont(ChartModel& chart, const Font& font, Colour colour) {
  for (int n = kFirstMarkerSeries; n <= kLastMarkerSeries; ++n) {
    chart.label(n).font = font;
    chart.label(n).foreground = colour;
  }
}

}  // namespace qv
