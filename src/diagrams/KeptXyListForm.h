#pragma once
// The form of the X-Y list kept when a session is ended from outside (diagrams/XyListKeeping.h).
// A *.XY file leaves out the points switched off and writes seven digits; this form keeps the
// list as the editor holds it: every point, its exact values and its off mark. A text in lines
// ending in CR LF:
//   QUORVEL X-Y list not saved 1     the form's name and version
//   comment Probe 1                  the comment, the rest of the line (line breaks taken out)
//   points 2                         how many point lines follow: 0 to the most the list holds
//   1.5 -0.025 0                     x, y in their shortest exact form, 1 when switched off
//   3 4 1
// Nothing follows the last point.
#include "common/Outcome.h"
#include "diagrams/XyFile.h"
#include "diagrams/XyList.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr const char* kKeptXyListHeader = "QUORVEL X-Y list not saved";
constexpr int kKeptXyListVersion = 1;

// The text of a kept list.
std::string KeptXyListText(std::string_view comment, const std::vector<XyPoint>& points);
// Reads a kept list: `content` takes its comment and its points with their marks only when the
// whole text is sound; otherwise the reason names the line and what is wrong with it (a value
// that is no number, or none single precision holds, a mark neither 0 nor 1, fewer or more
// point lines than counted, another form or version).
ReadResult ParseKeptXyList(std::string_view bytes, XyFileContent& content);
// What can still be taken from a kept list that ParseKeptXyList refuses: its comment where its
// comment line stands, and the points of every line after the count that reads as a point, in
// their order, with their marks; at most the most the list holds.
XyFileContent SalvageKeptXyList(std::string_view bytes);

}  // namespace qv
