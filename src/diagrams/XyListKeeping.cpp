#include "diagrams/XyListKeeping.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/TextFile.h"
#include "common/UserFolder.h"
#include "diagrams/KeptXyListForm.h"

#include <algorithm>
#include <filesystem>

namespace qv {
namespace {

constexpr const char* kKeptTitle = "X-Y Editor";

// "3 points, 1 of them switched off", "1 point, switched off", "2 points, all of them switched off".
std::string ListSizeText(const std::vector<XyPoint>& points) {
  const std::size_t count = points.size();
  const auto off =
      static_cast<std::size_t>(std::count_if(points.begin(), points.end(), [](const XyPoint& p) { return p.Aus; }));
  std::string text = std::to_string(count) + (count == 1 ? " point" : " points");
  if (off == 0) return text;
  if (off == count) return text + (count == 1 ? ", switched off" : ", all of them switched off");
  return text + ", " + std::to_string(off) + " of them switched off";
}

void RemoveKept(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// A kept list that cannot be read moves aside, out of the next start's way; what to tell the user:
// where it went and what to do with it, or that it stays and why.
std::string SetAside(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string aside = (fs::path(path).parent_path() / kDamagedKeptXyListName).string();
  std::error_code ec;
  fs::rename(path, aside, ec);  // replaces a link at the name itself, never its target
  if (ec)
    return "It could not be set aside as " + PathText(aside) + " (" + ec.message() +
           "), so the next start reports it again: delete it, or move it out of its folder.";
  return "It is set aside as " + PathText(aside) +
         ", and the next start does not report it again. It is a text file: what is left of the points (x, y and "
         "1 for a point switched off, one point a line) can be copied from it in a text editor into the X-Y "
         "editor. Delete it when it is of no more use.";
}

}  // namespace

Outcome KeepUnsavedXyList(const ProjectState& st, const XyEditor& editor) {
  if (!editor.list.Changed() || editor.list.Empty()) return {};
  const std::string text = KeptXyListText(editor.comment, editor.list.Points());
  // The file's name is the program's own: a link planted there is replaced, not written through.
  const KeptFile kept = WriteKeptFileInProgramFolderFirst(
      st.AppPath, st.UserFolder, kKeptXyListName,
      [&text](const std::string& path, std::string& error) { return WriteFixedFile(path, text, &error); });
  if (kept.path.empty()) {
    std::string why = "The X-Y list not saved could not be kept and is lost:";
    for (const std::string& reason : kept.reasons) why += kCrLf + reason;
    return Outcome::Refused({why, kKeptTitle, MsgIcon::Critical});
  }
  return Outcome{}.Tell({"The X-Y list not saved (" + ListSizeText(editor.list.Points()) + ") is kept in " +
                             PathText(kept.path) + "; the next start takes it back into the X-Y editor.",
                         kKeptTitle, MsgIcon::Information});
}

std::string KeptXyListFile(const ProjectState& st) {
  const std::string path = NewerKeptFile(st.AppPath, st.UserFolder, kKeptXyListName);
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec)) ? path : "";
}

Outcome TakeKeptXyList(const std::string& path, XyEditor& editor) {
  std::string bytes;
  XyFileContent content;
  ReadResult read = ReadFixedFile(path, bytes);
  if (read) read = ParseKeptXyList(bytes, content);
  if (!read)
    return Outcome::Refused({"The X-Y list kept when the last session was ended from outside, " + PathText(path) +
                                 ", cannot be read:" + kCrLf + read.reason + kCrLf + SetAside(path),
                             kKeptTitle, MsgIcon::Critical});
  RemoveKept(path);  // the editor holds the list now, or there was none to hold
  if (content.points.empty())
    return Outcome{}.Tell({"The X-Y list kept when the last session was ended from outside, " + PathText(path) +
                               ", holds no point: no list came back into the X-Y editor.",
                           kKeptTitle, MsgIcon::Information});
  const std::string size = ListSizeText(content.points);
  editor.TakenBack(std::move(content));
  return Outcome{}.Tell(
      {"The X-Y list that was not saved when the last session was ended from outside (a logout "
       "or a shutdown) is back in the X-Y editor: " +
           size + ". It is not saved yet.",
       kKeptTitle, MsgIcon::Information});
}

}  // namespace qv
