#include "diagrams/XyListKeeping.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/TextFile.h"
#include "common/UserFolder.h"
#include "diagrams/XyEditorLink.h"

#include <filesystem>

namespace qv {
namespace {

constexpr const char* kKeptTitle = "X-Y Editor";

}  // namespace

Outcome KeepUnsavedXyList(const ProjectState& st, const XyEditor& editor) {
  if (!editor.list.Changed() || editor.list.Empty()) return {};
  const std::string text = XyFileText(editor.comment, editor.list.Points(), XyDelimiter(st));
  // The file's name is the program's own: a link planted there is replaced, not written through.
  const KeptFile kept = WriteKeptFileInProgramFolderFirst(
      st.AppPath, st.UserFolder, kKeptXyListName,
      [&text](const std::string& path, std::string& error) { return WriteFixedFile(path, text, &error); });
  if (kept.path.empty()) {
    std::string why = "The X-Y list not saved could not be kept and is lost:";
    for (const std::string& reason : kept.reasons) why += kCrLf + reason;
    return Outcome::Refused({why, kKeptTitle, MsgIcon::Critical});
  }
  return Outcome{}.Tell({"The X-Y list not saved is kept in " + PathText(kept.path) +
                             "; the next start takes it back into the X-Y editor.",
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
  if (read) read = ParseXyText(bytes, content);
  if (!read)
    return Outcome::Refused({"The X-Y list kept when the last session was ended from outside, " + PathText(path) +
                                 ", cannot be read:" + kCrLf + read.reason,
                             kKeptTitle, MsgIcon::Critical});
  editor.Loaded(std::move(content), "the list not saved in the last session");
  editor.list.MarkUnsaved();
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return Outcome{}.Tell(
      {"The X-Y list that was not saved when the last session was ended from outside (a logout "
       "or a shutdown) is back in the X-Y editor. It is not saved yet.",
       kKeptTitle, MsgIcon::Information});
}

}  // namespace qv
