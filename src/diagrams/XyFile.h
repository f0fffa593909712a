#pragma once
// X-Y data files (*.XY, written and read; *.LRG, read by the same rules) and the X-Y texts of the
// clipboard. A file is text in lines ending in CR LF: line 1 a comment, then one point per line,
// x, the delimiter, y, each number as ".0000000E+00" with a decimal point whatever the locale. The
// delimiter of a file read is found on its first data line that is not blank. A file holds no
// count and no end marker.
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"
#include "diagrams/XyList.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr const char* kTab = "\t";
// The first line of a curve saved from the diagram window.
inline constexpr const char* kCurveFileComment = "Curve points";

struct XyFileContent {
  std::string comment;
  std::vector<XyPoint> points;  // all active in a *.XY file; a kept list's keep their marks
  // What of the file was not taken, for the user: lines with more values than x and y. Empty when
  // everything was taken.
  std::string passedOver;
};

// A field of a file, a pasted cell or a typed x or y as a point's value: the one check of all
// three, so that a text is taken with the same number or refused wherever it comes from. A
// decimal comma reads as a point, blanks around the number are passed over. False, with what is
// wrong ("is not a number."), when it holds no number a point can take: none (an "e", a "-", a
// "."), one beyond single precision (also one beyond the double range) or one so close to 0 that
// single precision makes 0 of it.
bool FieldValue(std::string_view field, float& value, std::string& problem);

// The delimiter of a data line: of a blank, a comma, a semicolon and a Tab the
// last found in this order wins (Tab before semicolon before comma before blank); "" when none.
std::string DelimiterOfLine(std::string_view line);

// Reads the bytes of an X-Y file. Blank lines hold no point and are passed over, so a file of
// its comment line alone is an empty list; an end-of-file byte 0x1A after the last line (or right after its last
// number), with nothing but line ends and blanks after it, is passed over too. Refused when the bytes are no 8-bit
// text (a UTF-16 text: a byte-order mark FF FE or FE FF, or NUL bytes), and, with the line and what is wrong, when an
// end-of-file byte stands before more text, when a line lacks the delimiter, when x or y is no number (a decimal comma
// reads as a point) single precision holds (quoted; a text that is no number with the delimiter and the line it was
// found in, since a delimiter inside a number cuts it), or when the file holds more points than the list takes. With
// a blank as the delimiter, blanks before x and between x and y count as one. Values after y are not taken:
// `passedOver` says which lines hold them.
ReadResult ParseXyText(std::string_view bytes, XyFileContent& content);
// The same from a file; a refusal names the file.
ReadResult ReadXyFile(const std::string& path, XyFileContent& content);

// One point's line without its line end: x, the delimiter, y.
std::string XyPointLine(double x, double y, const std::string& delimiter);
// A whole file: the comment (line breaks taken out), then every active point.
std::string XyFileText(std::string_view comment, const std::vector<XyPoint>& points, const std::string& delimiter);
// The diagram window's curve file: "Curve points", then every point of the curve.
std::string CurveFileText(const std::vector<chart::Point>& points, const std::string& delimiter);
// Writes through a temporary file; false with the system's reason in `error`.
bool WriteXyFile(const std::string& path, std::string_view text, std::string* error);

// The diagram window's curve on the clipboard: one line per point, x, a Tab, y, each line ended
// by CR LF (the last one too).
std::string CurveClipboardText(const std::vector<chart::Point>& points);

// Tab-separated cells in lines, as spreadsheets exchange them: the cells of each line. Blank lines
// after the last line (a line end after it, an empty line) add no line.
std::vector<std::vector<std::string>> ClipboardCells(std::string_view text);
// Cells joined back into that form, each line ended by CR LF.
std::string ClipboardText(const std::vector<std::vector<std::string>>& cells);

}  // namespace qv
