#pragma once
// Design files (*.oc2): the whole chart model of a diagram as text, to be loaded into a later
// diagram. The format is ours and versioned: a first line "QUORVEL chart design" with the format
// version, then one line per entry, "key value" (keys like "axis.Y.max", "series.1.3.points",
// "label.26.text"), CR LF line ends. Numbers are written in their shortest exact form with a
// decimal point, so that a file read and written again is the same byte for byte; texts stand in
// double quotes with \" \\ \r \n and \xHH for control bytes; colours are "r g b" (or
// "transparent"), fonts "name" size and four flags (bold, italic, underline, strikeout).
//
// Reading checks the whole file before it gives anything back: every entry of the model must be
// there exactly once, every value a number (not "nan" or "inf"), a flag, a code or a text as its
// entry wants, within the range the window's boxes take (diagrams/DesignBounds.h: widths, sizes,
// fonts, margins, positions, points per series) and a text within 4096 characters; the axes X and
// Y showable as a typed range must be (the minimum not above the maximum, a logarithmic axis above
// 0), and no line may hold anything else. A byte-order mark before the first line is passed over.
// The reason of a refusal names the line and what is wrong with it.
//
// To add a field to the chart model, add its entry to VisitChart in DesignFile.cpp: the writer and
// the reader both walk that one list.
#include "common/Dialogs.h"
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"
#include "project/DiagramState.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kDesignFileHeader = "QUORVEL chart design";
constexpr int kDesignFileVersion = 1;
// The longest text of a design (a title, a legend or label text, a font's name): the longest the
// diagram window takes, so that only a broken or hostile file goes beyond it.
constexpr std::size_t kMaxDesignTextLength = chart::kMaxChartTextLength;

// The file's bytes for `chart`.
std::string FormatDesign(const chart::ChartModel& chart);
// `out` takes the file's chart only when the whole file is sound; otherwise it is left as it was
// and the reason names the line and the fault.
ReadResult ParseDesign(std::string_view bytes, chart::ChartModel& out);

// The file dialogs' requests: save asks before replacing a file, load wants one that exists.
inline constexpr const char* kSaveDesignTitle = "Save this diagram design";
inline constexpr const char* kLoadDesignTitle = "Load a saved pattern (*.oc2)";
inline constexpr const char* kDesignFilter = "Diagram File (*.oc2)|*.oc2";
// Either dialog's request, starting in `folder`.
FileDialogRequest DesignFileRequest(const char* title, const std::string& folder);

// Writes through a temporary file and a rename; refused with a message naming the file and the
// reason (a full disk, a read-only folder).
Outcome SaveDesignFile(const std::string& path, const chart::ChartModel& chart);
// Reads and checks the whole file; `out` changes only when it is sound. Refused with a message
// naming the file, the line and what is wrong.
Outcome LoadDesignFile(const std::string& path, chart::ChartModel& out);

// The scale of a loaded design: the x limits from axis X, the y limits from axis Y.
void ScaleFromAxes(const chart::ChartModel& chart, SkalierungRec& scale);

}  // namespace qv
