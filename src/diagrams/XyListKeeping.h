#pragma once
// The X-Y editor's list across a session ended from outside (a logout, a shutdown): no one is there
// to answer "Save now?", so a list not saved is kept, every point with its off mark
// (diagrams/KeptXyListForm.h), in a file of the program's own where the last session goes (the
// program folder while it can be written, else the user's folder), and the next start takes it
// back into the X-Y editor, still to be saved.
#include "common/Outcome.h"
#include "diagrams/XyEditor.h"
#include "project/ProjectState.h"

#include <string>

namespace qv {

inline constexpr const char* kKeptXyListName = "QuorvelUnsavedXY.TXT";
// Where a kept list that cannot be read is set aside, beside it: the file as it was under the first
// of QuorvelUnsavedXY.DAMAGED.TXT, QuorvelUnsavedXY.DAMAGED-2.TXT, ... that is free together with
// the same name ending in .XY (a list set aside earlier is never replaced), and what can still be
// read of its points under that .XY name, as an X-Y file the editor's "Load data" reads.
inline constexpr const char* kDamagedKeptXyListStem = "QuorvelUnsavedXY.DAMAGED";
inline constexpr const char* kDamagedKeptXyListName = "QuorvelUnsavedXY.DAMAGED.TXT";
inline constexpr const char* kDamagedKeptXyPointsName = "QuorvelUnsavedXY.DAMAGED.XY";
// The most lists set aside that wait beside each other; past it the next one stays where it is.
constexpr int kMostDamagedKeptXyLists = 999;

// Keeps a changed list that is not empty; the message says how many points were kept (how many
// of them switched off) and where, or that the list is lost and why.
Outcome KeepUnsavedXyList(const ProjectState& st, const XyEditor& editor);

// The file of a kept list that a new session finds; "" when none is kept.
std::string KeptXyListFile(const ProjectState& st);

// The kept list at `path` taken into the editor as a list not saved yet; its file goes (the editor
// holds the list now, and asks before it is given up). The message says how many points came back
// and how many of them are switched off, or that none came back (a kept list without points leaves
// the editor as it is). A file that cannot be read is set aside (kDamagedKeptXyListStem), so that
// the next start is quiet, and the points still read from it are written beside it as an X-Y file
// with `delimiter`, every point on (such a file keeps no marks); the message says why it cannot be
// read, where both files are and how to take the points back (or, when it cannot be moved, that
// it stays and what to do).
Outcome TakeKeptXyList(const std::string& path, XyEditor& editor, const std::string& delimiter);

}  // namespace qv
