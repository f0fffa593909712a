#pragma once
// The markers of the diagram window: lines and points drawn at a state of the reaction, each in
// its own series of chart group 1 (26 to 34) with its chart label: vertical lines at the final
// (equilibrium), the smallest and the largest extent of reaction and at Xi = 0, a horizontal line
// at y = 0, and the marks of the pure substances at the start and at the end of the reaction.
// A marker takes the colour it is given at its mark and keeps it.
#include "diagrams/ChartModel.h"
#include "diagrams/DiagramData.h"
#include "project/DiagramState.h"

namespace qv {

// The markers: their first series (and label) numbers. The pure-substance marks take two series,
// the line and its point.
enum class Marker { XiEq = 26, Xi0 = 27, Y0 = 28, XiMax = 29, XiMin = 30, PureStart = 31, PureEnd = 33 };
inline constexpr Marker kMarkers[] = {Marker::Xi0,  Marker::XiMax,     Marker::XiMin,  Marker::Y0,
                                      Marker::XiEq, Marker::PureStart, Marker::PureEnd};
constexpr int kLastMarkerSeries = chart::kGroup1Series;

// The marker whose series is `series` (26..34; the point series of a pure-substance mark names
// its mark); false for any other series.
bool MarkerOfSeries(int series, Marker& m);

// Where the line markers are drawn: the diagram's kind and scale at the moment of marking and the
// extents of the first active reaction.
struct LineMarkInput {
  int kind = 0;
  SkalierungRec scale;
  double xiEq = 0;  // the equilibrium (or given final) extent
  bool xiGiven = false;
  double xiMax = 0, xiMin = 0;
};

// A line marker (XiEq, Xi0, Y0, XiMax, XiMin) in `colour`, replacing one of its kind: a vertical
// line across any axis range with its text turned upwards beside it, or the line y = 0 without a
// text. Refused (false, nothing changes) when the kind is no result diagram over the extent.
bool MarkLine(chart::ChartModel& chart, Marker m, const LineMarkInput& in, chart::Colour colour);
// The text of a vertical marker at `x`.
std::string MarkerText(Marker m, double x, bool xiGiven);

// The mark of the pure substances at the start (header records 0, 1) or at the end (records 2, 3)
// in `colour`: the line between the two states, its label "Start" or "End" and a triangle at the
// state of the pure substances. Refused (false, nothing changes) for a kind without header values
// or before the header records were read.
bool MarkPureSubstances(chart::ChartModel& chart, bool atEnd, int kind, const DiagramData& data, chart::Colour colour);
// The marker's series lose their points, its labels are hidden.
void DeleteMarker(chart::ChartModel& chart, Marker m);

// "All marker texts": every marker label hidden; the lines stay.
void HideMarkerTexts(chart::ChartModel& chart);
// "Set text on the marker line": every marker label centred on its point, or back beside it
// (turned texts right of their line, the others above their point).
void PlaceMarkerTexts(chart::ChartModel& chart, bool onTheLine);
// The font and the text colour of every marker label.
void SetMarkerFont(chart::ChartModel& chart, const chart::Font& font, chart::Colour colour);

}  // namespace qv
