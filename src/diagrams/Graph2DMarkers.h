#pragma once
// The markers of the diagram window: lines and points drawn at a state of the reaction, each in
// its own series of chart group 1 (26 to 34) with its chart label. Today the pure substances at
// the start and at the end of the reaction; the extent-of-reaction and y = 0 markers join them.
#include "diagrams/ChartModel.h"
#include "diagrams/DiagramData.h"

namespace qv {

// The markers: their first series (and label) numbers. The pure-substance marks take two series,
// the line and its point.
enum class Marker { XiEq = 26, Xi0 = 27, Y0 = 28, XiMax = 29, XiMin = 30, PureStart = 31, PureEnd = 33 };
inline constexpr Marker kMarkers[] = {Marker::Xi0,  Marker::XiMax,     Marker::XiMin,  Marker::Y0,
                                      Marker::XiEq, Marker::PureStart, Marker::PureEnd};

// The mark of the pure substances at the start (header records 0, 1) or at the end (records 2, 3)
// in `colour`: the line between the two states, its label "Start" or "End" and a triangle at the
// state of the pure substances. Refused (false, nothing changes) for a kind without header values
// or before the header records were read.
bool MarkPureSubstances(chart::ChartModel& chart, bool atEnd, int kind, const DiagramData& data, chart::Colour colour);
// The marker's series lose their points, its labels are hidden.
void DeleteMarker(chart::ChartModel& chart, Marker m);

}  // namespace qv
