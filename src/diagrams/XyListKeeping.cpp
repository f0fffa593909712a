#include "diagrams/XyListKeeping.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/TextFile.h"
#include "common/UserFolder.h"
#include "diagrams/KeptXyListForm.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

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

// The first free pair of names beside the kept list for setting it aside: the file as it was and
// what is left of its points; nullopt when every pair up to the last is taken.
struct AsideNames {
  std::string file, points;
};
std::optional<AsideNames> FreeAsideNames(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(path).parent_path();
  for (int n = 1; n <= kMostDamagedKeptXyLists; ++n) {
    const std::string stem = kDamagedKeptXyListStem + (n == 1 ? "" : "-" + std::to_string(n));
    AsideNames names{(folder / (stem + ".TXT")).string(), (folder / (stem + ".XY")).string()};
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(names.file, ec)) && !fs::exists(fs::symlink_status(names.points, ec)))
      return names;
  }
  return std::nullopt;
}

// Writes what is left of the points for the X-Y editor's "Load data": every point on, since an
// X-Y file keeps no marks. True when that file was written; `told` says what the user finds where.
bool WriteWhatIsLeft(std::string_view bytes, const std::string& path, const std::string& delimiter, std::string& told) {
  const XyFileContent salvaged = SalvageKeptXyList(bytes);
  if (salvaged.points.empty()) {
    told = "No point of it can be read any more.";
    return false;
  }
  std::vector<XyPoint> on = salvaged.points;
  for (XyPoint& p : on) p.Aus = false;
  std::string error;
  if (!WriteFixedFile(path, XyFileText(salvaged.comment, on, delimiter), &error)) {
    told = "The points still read from it could not be written as an X-Y file " + PathText(path) + " (" + error +
           "); the file as it was holds them.";
    return false;
  }
  const bool anyOff = on != salvaged.points;
  const std::string marks = anyOff ? " (an X-Y file keeps no marks: every point is on there)" : "";
  told = "What can still be read of it, " + ListSizeText(salvaged.points) + marks + ", is in the X-Y file " +
         PathText(path) + ": \"Load data *.XY | *.LRG\" of the X-Y editor takes it into the list.";
  return true;
}

// A kept list that cannot be read moves aside, out of the next start's way, under a name no list
// set aside before holds, with what is left of its points beside it; what to tell the user: where
// they went and what to do with them, or that it stays and why.
std::string SetAside(const std::string& path, std::string_view bytes, const std::string& delimiter) {
  const std::optional<AsideNames> names = FreeAsideNames(path);
  const std::string stays = "so the next start reports it again: delete it, or move it out of its folder.";
  if (!names)
    return "It could not be set aside: " + std::to_string(kMostDamagedKeptXyLists) + " lists set aside before (" +
           kDamagedKeptXyListStem + "*) wait in its folder, " + stays;
  std::error_code ec;
  std::filesystem::rename(path, names->file, ec);  // the name is free: nothing is replaced
  if (ec) return "It could not be set aside as " + PathText(names->file) + " (" + ec.message() + "), " + stays;
  std::string whatIsLeft;
  const bool pointsLeft = WriteWhatIsLeft(bytes, names->points, delimiter, whatIsLeft);
  return whatIsLeft + kCrLf + "The file as it was is set aside as " + PathText(names->file) +
         ", and the next start does not report it again. Delete " + (pointsLeft ? "them" : "it") +
         " when no more of use.";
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

Outcome TakeKeptXyList(const std::string& path, XyEditor& editor, const std::string& delimiter) {
  std::string bytes;
  XyFileContent content;
  ReadResult read = ReadFixedFile(path, bytes);
  if (read) read = ParseKeptXyList(bytes, content);
  if (!read)
    return Outcome::Refused({"The X-Y list kept when the last session was ended from outside, " + PathText(path) +
                                 ", cannot be read:" + kCrLf + read.reason + kCrLf + SetAside(path, bytes, delimiter),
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
