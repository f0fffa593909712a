#pragma once
// The steps of the X-Y editor that reach past its list: the file dialogs and the X-Y files with
// the file name, folder and delimiter the program keeps, the question before a changed list is
// given up, and the hand-over of the points to the diagram window. The diagram window's curve
// export writes its X-Y file here too.
#include "common/ListItem.h"
#include "diagrams/ChartModel.h"
#include "diagrams/DiagramWindows.h"
#include "diagrams/XyEditor.h"
#include "project/Env.h"

#include <string>
#include <vector>

namespace qv {

// The delimiter of written X-Y files: the program's, where it is a semicolon, a comma or a Tab;
// a semicolon for any other.
std::string XyDelimiter(const ProjectState& st);
// The delimiter lists of the X-Y editor and of the diagram window's curve export: semicolon,
// comma and Tab, their names after `prefix`, each item's code its position (SeparatorOfIndex);
// the program's delimiter shown, a semicolon for any other.
ListChoice DelimiterChoice(const ProjectState& st, const std::string& prefix);
// The delimiter of an item of that list becomes the program's.
void ChooseDelimiter(ProjectState& st, int code);

// "Load data *.XY | *.LRG": a changed list is given up only after the question; then the open
// dialog, and the file read replaces the list. A file that cannot be read is reported with its
// line and what is wrong, and the list stays; lines of more values than x and y are told.
Outcome LoadXyList(Env& env, XyEditor& editor);
// "Save as *.XY ...": the save dialog, then the active points written through a temporary file.
// ok only when the file was written (the list is then saved, and the caption names the file); a
// cancelled dialog ends quietly, a failure says why. The message says how many switched-off
// points the file leaves out; a list whose points are all switched off is refused before the
// dialog: no file without a point.
Outcome SaveXyList(Env& env, XyEditor& editor);
// Before a changed, not empty list is given up (closing, opening the editor anew, loading a
// file): "Save now?". ok when it may go: saved, or answered No; not on Cancel or when the save
// did not happen (with its message: every point switched off, the dialog cancelled, the write
// failed), so the list stays.
Outcome AskToKeepList(Env& env, XyEditor& editor);

// "Draw": the active points handed over (XYKurvenPunkte) and drawn as a curve or as the point set;
// a diagram window not open yet opens on their own range. Refused for an empty list or when
// every point is switched off.
Outcome DrawXyPoints(Env& env, DiagramWindows& windows, XyEditor& editor);

// The diagram window's "Save curve as file *.XY": the save dialog, then the curve's points.
Outcome SaveCurveAsXy(Env& env, const std::vector<chart::Point>& points);

}  // namespace qv
