#pragma once
// A curve of the diagram window handed on as text: its points on the clipboard, or in an X-Y file
// the X-Y editor reads. Every number in the form ".0000000E+00" with a decimal point whatever the
// locale; lines end in CR LF, the last one too.
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"

#include <string>
#include <vector>

namespace qv {

// The first line of a curve file.
inline constexpr const char* kCurveFileComment = "Curve points";

// "Curve to Clipboard": one line per point, x, a Tab, y; no heading line.
std::string CurveClipboardText(const std::vector<chart::Point>& points);
// "Save curve as file *.XY": "Curve points", then one line per point, x, `delimiter`, y.
std::string CurveFileText(const std::vector<chart::Point>& points, const std::string& delimiter);
// Writes the curve file through a temporary file; a failure is refused with the system's reason
// (title "ERROR") and leaves any earlier file as it was.
Outcome SaveCurveFile(const std::string& path, const std::vector<chart::Point>& points, const std::string& delimiter);

// The save dialog's request.
inline constexpr const char* kSaveCurveTitle = "Save curve as ...";
inline constexpr const char* kCurveFileFilter = "X-Y Data (*.XY)|*.XY";

}  // namespace qv
