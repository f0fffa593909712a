#pragma once
// What the diagram window reads out under the pointer and what a click on the chart does: the
// number and values of a curve point or of a point of the point set, or the hint that a right
// click opens a design panel; the panel a right click opens; the curve point a left click offers
// to delete, with its question. Only the curve slots (series 1 to 24) count as curves: a marker's
// line is never read out, opened or cut. Pure functions of the chart model and the geometry the
// chart was drawn with.
#include "common/Dialogs.h"
#include "common/Outcome.h"
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartModel.h"

#include <optional>
#include <string>

namespace qv {

// A point counts as under the pointer up to this many pixels away.
constexpr double kPickRadius = 4;

inline constexpr chart::Colour kReadoutGrey = chart::Rgb(224, 224, 224);
inline constexpr chart::Colour kReadoutGreen = chart::Rgb(192, 255, 192);

// The pointer's shape over the chart.
enum class ChartPointer { Default, CurvePoint, PointSetPoint, TextEdge };

// The three read-out labels (number, x, y) and the pointer.
struct ReadoutView {
  bool nrShown = false, xShown = false, yShown = false;
  std::string nr = "#", x, y;
  chart::Colour back = kReadoutGrey;  // of the labels shown
  ChartPointer pointer = ChartPointer::Default;
};
ReadoutView ReadoutAt(const chart::ChartModel& chart, const chart::PlotFrame& frame, double px, double py);

// The design panel a right click opens, with the curve whose page it shows.
enum class DesignPanel { Curves, Points, Diagram, Legend, Header, Footer };
struct RightClickTarget {
  DesignPanel panel = DesignPanel::Diagram;
  int curve = 0;  // Curves: the slot
  bool operator==(const RightClickTarget&) const = default;
};
RightClickTarget RightClickAt(const chart::ChartModel& chart, const chart::PlotFrame& frame, double px, double py);

// The curve point a left click lands on (slot and point, 1-based), wherever on the chart.
std::optional<chart::NearestHit> CurvePointAt(const chart::ChartModel& chart, const chart::PlotFrame& frame, double px,
                                              double py);
// The question before a curve point is deleted (Yes deletes; asked with No as the default button).
Message DeletePointQuestion(chart::Point point);
// "Delete single curve points": how it is done.
Message DeletePointHint();

// Removes point `point` (1-based) of curve slot `slot`; the others keep their order.
void DeleteCurvePoint(chart::ChartModel& chart, int slot, int point);

}  // namespace qv
