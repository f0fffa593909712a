/*
 * Links the X-Y editor's list to the program's shared state and dialogs. Each step asks env's
 * dialog service for a path, reads or writes the X-Y file, and remembers the chosen path and
 * folder in ProjectState so the next dialog proposes them. Loading first asks the same save
 * question that closing asks, and that question calls the save. Drawing replaces the points handed
 * over in ProjectState before the diagram window draws them.
 */
#include "diagrams/XyEditorLink.h"

#include "common/Ansi.h"
#include "project/Helpers.h"
#include "results/RecordFile.h"

namespace qv {
namespace {

constexpr const char* kXyFilter = "X-Y Data (*.XY)|*.XY";
constexpr const char* kNotPossible = "Execution not possible";

// The path as shown, then on a new line the reason the writer gave.
Message WriteFailed(const std::string& path, const std::string& why) {
  return {"The file " + PathText(path) + " could not be written:" + kCrLf + why, "ERROR", MsgIcon::Critical};
}

// The chosen file becomes the one the X-Y dialogs propose next.
void Remember(ProjectState& st, const std::string& path) {
  st.XYDateiName = path;
  st.XYVerzeichnis = FolderOf(path);
}

// Writes `text` to the file the save dialog gives; ok only when it was written.
Outcome WriteChosen(Env& env, const FileDialogRequest& request, const std::string& text) {
  const auto path = env.dlg.SaveFile(request);
  // A cancelled dialog: refused with no message.
  if (!path) return Outcome{false, {}};
  // Remembered before the write, so a failed write still leaves this path as the one the next
  // dialog proposes.
  Remember(env.st, *path);
  std::string why;
  if (!WriteXyFile(*path, text, &why)) return Outcome::Refused(WriteFailed(*path, why));
  return {};
}

}  // namespace

// Goes through the list position, so a delimiter other than semicolon, comma or Tab comes back as
// the item its position names.
std::string XyDelimiter(const ProjectState& st) { return SeparatorOfIndex(SeparatorIndex(st.Trennzeichen)); }

ListChoice DelimiterChoice(const ProjectState& st, const std::string& prefix) {
  ListChoice choice;
  int code = 0;
  // Codes count from 0 in the order listed (Semicolon 0, Comma 1, Tab 2), the indices
  // SeparatorOfIndex turns back into a delimiter.
  for (const char* name : {"Semicolon", "Comma", "Tab"}) choice.items.push_back({prefix + name, code++});
  choice.position = SeparatorIndex(st.Trennzeichen);
  return choice;
}

void ChooseDelimiter(ProjectState& st, int code) { st.Trennzeichen = SeparatorOfIndex(code); }

Outcome LoadXyList(Env& env, XyEditor& editor) {
  // The save question comes before the dialog: Cancel, or a save that did not happen, ends here
  // with the list untouched.
  if (Outcome keep = AskToKeepList(env, editor); !keep.ok) return keep;
  ProjectState& st = env.st;
  const FileDialogRequest request{.title = "Load (Curve)Points from file",
                                  .initialDir = st.XYVerzeichnis,
                                  .fileName = st.XYDateiName,
                                  .filter = "X-Y Data (*.XY)|*.XY|(*.LRG)|*.LRG",
                                  .defaultExt = "XY",
                                  .mustExist = true};
  const auto path = env.dlg.OpenFile(request);
  // A cancelled open dialog is no failure; only the line caption is cleared.
  if (!path) {
    editor.LoadCancelled();
    return {};
  }
  XyFileContent content;
  // A read failure returns before Remember, so the proposed name and folder stay as they were, and
  // so does the list.
  if (const ReadResult read = ReadXyFile(*path, content); !read)
    return Outcome::Refused({read.reason, "ERROR", MsgIcon::Critical});
  Remember(st, *path);
  Outcome loaded;
  // Lines with more values than x and y were still read; their report goes with an ok outcome.
  if (!content.passedOver.empty())
    loaded.Tell(
        {"The file " + PathText(*path) + ":" + kCrLf + content.passedOver, request.title, MsgIcon::Information});
  editor.Loaded(std::move(content), PathText(FileTitle(*path)), *path);
  return loaded;
}

Outcome SaveXyList(Env& env, XyEditor& editor) {
  const FileDialogRequest request{.title = "(Curve)Points save as ...",
                                  .initialDir = env.st.AppPath,
                                  .fileName = env.st.XYDateiName,
                                  .filter = kXyFilter,
                                  .defaultExt = ".XY",
                                  .confirmOverwrite = true};
  const int points = editor.list.Count();
  // For 5 points of which 2 are active, off is 3: the file gets 2 and the note below says 3 are
  // left out. An empty list (points 0) passes this check.
  const int off = points - static_cast<int>(editor.list.Active().size());
  // A file holds only the points switched on: one without a point would give nothing back.
  if (points > 0 && off == points)
    return Outcome::Refused({(points == 1 ? std::string("The only point of the list is switched off")
                                          : "All " + std::to_string(points) + " points of the list are switched off") +
                                 ": an X-Y file holds only the points switched on, and a file without a point is "
                                 "not written." +
                                 kCrLf + "Switch on the points to be saved (their box \"off\" in the list).",
                             request.title, MsgIcon::Exclamation});
  Outcome saved = WriteChosen(env, request, XyFileText(editor.comment, editor.list.Points(), XyDelimiter(env.st)));
  if (!saved.ok) return saved;
  const std::string& path = env.st.XYDateiName;  // the file written, as WriteChosen remembers it
  editor.Saved(PathText(FileTitle(path)), path);
  if (off > 0)
    saved.Tell({(off == 1 ? std::string("1 switched-off point is") : std::to_string(off) + " switched-off points are") +
                    " not written to " + PathText(path) + ": an X-Y file holds only the points switched on.",
                request.title, MsgIcon::Information});
  return saved;
}

Outcome AskToKeepList(Env& env, XyEditor& editor) {
  // An unchanged or empty list may go without a question.
  if (!editor.list.Changed() || editor.list.Empty()) return {};
  switch (env.dlg.Message("Data not yet saved." + kCrLf + kCrLf + "Save now?", "WARNING", MsgIcon::Exclamation,
                          MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes: {
      Outcome saved = SaveXyList(env, editor);
      // A failed save keeps its own message and adds that the list stays; its ok is false, so the
      // caller keeps the list.
      if (!saved.ok) saved.Tell({"The list was not saved and is kept.", "WARNING", MsgIcon::Exclamation});
      return saved;
    }
    case MsgAnswer::No: return {};
    // Cancel, or any other answer, keeps the list.
    default: return Outcome{false, {}};
  }
}

Outcome DrawXyPoints(Env& env, DiagramWindows& windows, XyEditor& editor) {
  ProjectState& st = env.st;
  // The handed-over points are reset to two empty entries first, so a refused draw leaves nothing
  // of an earlier hand-over.
  st.XYKurvenPunkte.assign(2, XYPunkt{});
  if (editor.list.Empty()) return Outcome::Refused({"empty list", kNotPossible, MsgIcon::Critical});
  std::vector<XYPunkt> handOver = HandOver(editor.list);
  // n is the hand-over's size less its first entry: a size of 1 gives 0 and is refused; a size of
  // 2 gives one point, drawn as points because asCurve is cleared.
  const std::size_t n = handOver.size() - 1;
  if (n == 1) editor.asCurve = false;
  if (n == 0) return Outcome::Refused({"at least one active point!", kNotPossible, MsgIcon::Critical});
  st.XYKurvenPunkte = std::move(handOver);
  // Only a diagram window not yet loaded takes its scale from these points; an open one keeps its
  // own.
  if (!windows.Graph2DLoaded()) {
    st.AktSkalierung = PointsScale(st.XYKurvenPunkte);
    windows.ShowGraph2D(Graph2DPlace::Right);
  }
  windows.AddXyPoints(editor.asCurve);
  return {};
}

Outcome SaveCurveAsXy(Env& env, const std::vector<chart::Point>& points) {
  const FileDialogRequest request{.title = "Save curve as ...",
                                  .initialDir = env.st.XYVerzeichnis,
                                  .fileName = env.st.XYDateiName,
                                  .filter = kXyFilter,
                                  .defaultExt = ".XY",
                                  .confirmOverwrite = true};
  Outcome saved = WriteChosen(env, request, CurveFileText(points, XyDelimiter(env.st)));
  saved.ok = true;  // a cancelled dialog is no failure here
  return saved;
}

}  // namespace qv
