#pragma once
// The X-Y editor's tools on the active points of its list, without widgets: the six
// manipulations of the values, the printed list in its character columns, and the hand-over of
// the points to the diagram window with the range of a diagram opened for them.
#include "common/Outcome.h"
#include "diagrams/XyList.h"
#include "project/DiagramState.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// The manipulations in the order of their options.
enum class Manipulation { ExpY, LnY, TimesW, PlusW, ReciprocalY, OneMinusX };
constexpr int kManipulations = 6;
extern const std::array<const char*, kManipulations> kManipulationCaptions;
// Only "y = y * W" and "y = y + W" take W.
bool UsesW(Manipulation m);

// Applies `m` to every active point: first every result is computed as it would be stored, in
// single precision, and only when all can be stored are they stored. Refused, with the first
// point that cannot take it and nothing changed, on a logarithm of a value not above 0, a
// division by 0 or a result beyond single precision.
Outcome Manipulate(XyList& list, Manipulation m, double w);

// The printed list: three empty lines, the heading with the name of the file that holds the list
// and the time stamp, or, with `fileName` "", that the list is not saved and the stamp; then the
// active points between rules, number, x and y in their character columns. `stamp` is the date
// and time ("date, time o'clock"); the values are written as the grid shows them.
std::vector<std::string> PrintedXyList(const XyList& list, const std::string& fileName, const std::string& stamp,
                                       bool decimalComma);
// The values as the grid and the printed list show them: the general form with up to seven
// digits, in the locale's decimal separator.
std::string XyValueText(float v, bool decimalComma);

// The active points as the diagram window takes them over: element 0's X holds their count.
std::vector<XYPunkt> HandOver(const XyList& list);
// The range of a diagram opened for the handed-over points: 5 % beyond the points on every side
// (a single value spread by 5 % of itself, 0 to -1 .. 1), titled "Points y(x)".
SkalierungRec PointsScale(const std::vector<XYPunkt>& handOver);

}  // namespace qv
