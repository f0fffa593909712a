#include "database/DatabaseFiles.h"

#include "common/Ansi.h"
#include "project/Helpers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

namespace qv {
namespace {

bool HasFolder(const std::string& path) { return path.find_first_of("/\\") != std::string::npos; }

std::string Resolved(const ProjectState& st, const std::string& path) {
  return HasFolder(path) ? path : InAppPath(st, path);
}

void TakeIndex(ProjectState& st, DbIndex&& index) {
  st.DbCount = index.count;
  st.DbNumber = std::move(index.number);
  st.DbFormula = std::move(index.formula);
  st.DbStruktur = std::move(index.structure);
  st.DbName = std::move(index.name);
  st.DbCAS = std::move(index.cas);
}

// The first file of the folder, by name, whose extension is `extension` in any case; "" for none.
std::string FirstFileWithExtension(const std::string& folder, const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    std::error_code typeError;
    if (ext == extension && it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  return names.empty() ? std::string() : *std::min_element(names.begin(), names.end());
}

FileDialogRequest DatabaseDialog(const ProjectState& st, int kind) {
  FileDialogRequest r;
  r.initialDir = st.DbDir.empty() ? st.AppPath : st.DbDir;
  r.mustExist = true;
  if (kind == kDbZ06) {
    r.fileName = st.DbFileZ06;
    r.filter = "Database (*.Z06)|*.Z06";
    r.title = "load database *.Z06 (" + PathText(st.DbDir) + ")";
  } else {
    r.fileName = st.DbFileZ07;
    r.filter = "data base (*.Z07)|*.Z07";
    r.title = "load database *.Z07 (" + PathText(st.DbDir) + ")";
  }
  // A session that has opened no database of the kind yet is offered the first one of the folder,
  // so that Enter opens it.
  if (r.fileName.empty()) r.fileName = FirstFileWithExtension(r.initialDir, kind == kDbZ06 ? ".Z06" : ".Z07");
  return r;
}

// After a load that did not happen, DbKind names the format of the file still open again.
void KeepKindOfOpenFile(ProjectState& st) {
  if (st.DbFileChannel.IsOpen()) st.DbKind = st.DbFileChannel.Kind();
}

void TakeLoadedDatabase(Env& env, int kind, const std::string& path) {
  ProjectState& st = env.st;
  st.DbLoaded = true;
  st.DbKind = kind;
  (kind == kDbZ06 ? st.DbFileZ06 : st.DbFileZ07) = path;
  if (auto* box = env.ui.Get<DatabaseNameBox>()) box->SetDatabaseText(FileTitle(path));
  st.DbDir = FolderOf(Resolved(st, path));
}

std::string KindName(int kind) { return kind == kDbZ06 ? "*.Z06" : "*.Z07"; }

// The header record of a file in the channel's format; nullopt when it cannot be read.
template <class Rec>
std::optional<int> HeaderCount(const DbChannel& channel) {
  Rec header;
  if (!channel.Read(1, header)) return std::nullopt;
  return header.Nr;
}

// What is wrong with the texts of substance p (record p + 1), "" when nothing is.
template <class Rec>
std::string TextProblemAt(const DbChannel& channel, int p) {
  Rec rec;
  return channel.Read(p + 1, rec) ? RecordTextProblem(rec) : "";
}

// Why the index of an open file could not be read, found again step by step: the length, the
// header, the records it counts.
std::string IndexProblem(const DbChannel& channel, int kind) {
  const std::string length = std::to_string(DbRecordLength(kind));
  if (!channel.WholeRecords())
    return "its length is no whole number of " + KindName(kind) + " records of " + length +
           " bytes: it is cut off, or it is no " + KindName(kind) + " database";
  const std::optional<int> counted = kind == kDbZ06 ? HeaderCount<DbRecZ06>(channel) : HeaderCount<DbRecZ07>(channel);
  if (channel.RecordCount() == 0) return "the file is empty";
  if (!counted) return "its first record is no " + KindName(kind) + " header";
  if (*counted <= 0) return "it holds no substance (its header counts " + std::to_string(*counted) + ")";
  const std::int64_t held = channel.RecordCount() - 1;
  if (held < std::min(*counted, kMaxIndexEntries))
    return "it ends after " + std::to_string(held) + " of the " + std::to_string(*counted) +
           " substances its header counts";
  for (int p = 1; p <= std::min(*counted, kMaxIndexEntries); ++p)
    if (const std::string problem =
            kind == kDbZ06 ? TextProblemAt<DbRecZ06>(channel, p) : TextProblemAt<DbRecZ07>(channel, p);
        !problem.empty())
      return "substance " + std::to_string(p) + " (record " + std::to_string(p + 1) + "): " + problem +
             ", which a file keeps on one line";
  return "a substance record cannot be read as " + KindName(kind) + " record";
}

}  // namespace

DatabaseIndexRead ReadDatabaseIndex(ProjectState& st, int kind, const std::string& path) {
  const std::string full = Resolved(st, path);
  std::error_code ec;
  if (!std::filesystem::exists(full, ec)) return {IndexStatus::Empty, 0, "not found"};
  if (!FileExists(st, path)) return {IndexStatus::Failed, 0, "is no file"};
  if (DbRecordLength(kind) == 0) return {};
  DbChannel channel;
  std::string error;
  if (!channel.Open(full, kind, &error)) return {IndexStatus::Failed, 0, "cannot be read: " + error};
  DbIndex index;
  const IndexStatus status = ReadDbIndex(channel, index);
  if (status != IndexStatus::Ok) return {status, 0, "is no database: " + IndexProblem(channel, kind)};
  const DatabaseIndexRead read{IndexStatus::Ok, index.headerCount, ""};
  TakeIndex(st, std::move(index));
  st.DbFileChannel = std::move(channel);  // the previous file is closed with its channel
  return read;
}

int SubstancesNotOffered(const ProjectState& st) {
  const DbChannel& channel = st.DbFileChannel;
  const std::optional<int> counted = channel.Kind() == kDbZ06   ? HeaderCount<DbRecZ06>(channel)
                                     : channel.Kind() == kDbZ07 ? HeaderCount<DbRecZ07>(channel)
                                                                : std::nullopt;
  return counted ? std::max(*counted - st.DbCount, 0) : 0;
}

std::string DatabaseRefusedText(const std::string& path, const std::string& reason, bool previousInUse) {
  std::string text = "Database " + PathText(path) + " " + reason + ".";
  if (previousInUse) text += kCrLf + "Active database is further used.";
  return text;
}

std::string DatabaseTruncatedText(const std::string& path, int headerCount) {
  return "The database " + PathText(path) + " holds " + std::to_string(headerCount) + " substances;" + kCrLf +
         "only the first " + std::to_string(kMaxIndexEntries) + " of them are offered, " +
         std::to_string(headerCount - kMaxIndexEntries) + " are not.";
}

bool LoadDatabase(Env& env, int kind) {
  ProjectState& st = env.st;
  if (DbRecordLength(kind) == 0) return false;
  const std::optional<std::string> chosen = env.dlg.OpenFile(DatabaseDialog(st, kind));
  if (!chosen || chosen->empty()) {
    KeepKindOfOpenFile(st);
    return false;
  }
  const std::string& path = *chosen;
  const DatabaseIndexRead read = ReadDatabaseIndex(st, kind, path);
  if (!read.Read() || !st.DbFileChannel.IsOpen()) {
    if (st.DbLoaded)
      env.dlg.Message(DatabaseRefusedText(path, read.reason, true), "Warning", MsgIcon::Exclamation);
    else
      env.dlg.Message(DatabaseRefusedText(path, read.reason, false), "Execution not possible", MsgIcon::Critical);
    KeepKindOfOpenFile(st);
    return false;
  }
  TakeLoadedDatabase(env, kind, path);
  if (read.headerCount > kMaxIndexEntries)
    env.dlg.Message(DatabaseTruncatedText(path, read.headerCount), "Note", MsgIcon::Information);
  return true;
}

bool OpenDatabase(Env& env, int kind) {
  env.st.DbKind = kind;
  return LoadDatabase(env, kind);
}

bool ReadDbRecord(ProjectState& st, int r) {
  const DbChannel& channel = st.DbFileChannel;
  if (channel.Kind() == kDbZ06) return channel.Read(r, st.DbPufferZ06);
  if (channel.Kind() == kDbZ07) return channel.Read(r, st.DbPufferZ07);
  return false;
}

}  // namespace qv
