// The database side of loading and previewing a project file: the project's database, found by
// the title the file stores, and its substances, found by their CAS numbers.
#include "shell/ProjectFile.h"

#include "common/Index.h"

#include "database/DatabaseFiles.h"
#include "database/SubstanceSearch.h"
#include "project/Helpers.h"
#include "shell/MainLogic.h"

#include <cctype>
#include <filesystem>

namespace qv {
namespace {

constexpr const char* kNotPossible = "Execution not possible";

// The database kind of a stored title: 6 or 7 by its extension, 0 when it names no database.
int DatabaseKindOfTitle(const std::string& title) {
  if (title.size() < 5) return 0;
  std::string ext = title.substr(title.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ext == ".Z06") return 6;
  if (ext == ".Z07") return 7;
  return 0;
}

// A stored title is a file name in the program folder or the path of a regular database file.
bool ProjectDatabasePath(const ProjectState& st, const std::string& title, std::string& path, int& kind) {
  kind = DatabaseKindOfTitle(title);
  if (kind == 0) return false;
  if (FolderOf(title).empty()) {
    path = InAppPath(st, title);
    return true;
  }
  std::error_code ec;
  path = title;
  return std::filesystem::is_regular_file(path, ec);
}

// The database state that a preview borrows and gives back.
struct DatabaseSnapshot {
  explicit DatabaseSnapshot(const ProjectState& st)
      : count(st.DbCount), kind(st.DbKind), loaded(st.DbLoaded), number(st.DbNumber), formula(st.DbFormula),
        structure(st.DbStruktur), name(st.DbName), cas(st.DbCAS), channel(st.DbFileChannel) {}
  void Restore(ProjectState& st) const {
    st.DbCount = count;
    st.DbKind = kind;
    st.DbLoaded = loaded;
    st.DbNumber = number;
    st.DbFormula = formula;
    st.DbStruktur = structure;
    st.DbName = name;
    st.DbCAS = cas;
    st.DbFileChannel = channel;
  }
  int count, kind;
  bool loaded;
  std::vector<int> number;
  std::vector<FixedText<16>> formula;
  std::vector<FixedText<107>> structure, name;
  std::vector<FixedText<11>> cas;
  DbChannel channel;
};

std::string MissingSubstancesText(const std::vector<std::string>& missing) {
  std::string list;
  for (const auto& c : missing) list += (list.empty() ? "" : ", ") + c;
  return kCrLf + "Not found: CAS No. " + list;
}

}  // namespace

LoadOutcome FindProjectSubstances(Env& env, const ProjectFileData& d, bool keepActiveDb, bool& allFound,
                                  std::vector<int>& positions) {
  ProjectState& st = env.st;
  LoadOutcome failure = LoadOutcome::Refused;
  if (!keepActiveDb) {
    std::string path;
    int kind = 0;
    if (!ProjectDatabasePath(st, d.dbTitle, path, kind)) {
      env.dlg.Message("Project file not in order: \"" + d.dbTitle + "\" is no database file.",
                      "Message from Sub LoadProject", MsgIcon::None);
      return LoadOutcome::Refused;
    }
    if (ReadDatabaseIndex(st, kind, path).Read()) {
      st.DbLoaded = true;
      st.DbKind = kind;
      (kind == kDbZ06 ? st.DbFileZ06 : st.DbFileZ07) = path;
      failure = LoadOutcome::Failed;  // the database in use has changed
    } else if (st.DbLoaded) {
      env.dlg.Message("Database of the project " + path + " not found or empty resp." + kCrLf + kCrLf +
                          "The actual database " + ActiveDatabasePath(st) + " is still activ.",
                      "Note", MsgIcon::Exclamation);
    } else {
      env.dlg.Message("Database of the project " + path + "not found", kNotPossible, MsgIcon::Critical);
      return LoadOutcome::Refused;
    }
  } else if (!st.DbLoaded) {
    env.dlg.Message("No database is active.", kNotPossible, MsgIcon::Critical);
    return LoadOutcome::Refused;
  }

  positions.assign(d.cas.size(), 0);
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < d.cas.size(); ++i) {
    std::string cas = d.cas[i];
    positions[i] = FindDbIndexByCAS(st, cas);
    if (positions[i] <= 0) missing.push_back(Trim(d.cas[i]));
  }
  allFound = missing.empty();
  if (allFound) return LoadOutcome::Loaded;
  const std::string title = FileTitle(ActiveDatabasePath(st));
  env.dlg.Message((keepActiveDb ? " Database " + title + " doesn't contain all substances."
                                : "Database " + title + " doesn't contain all substances of the project.") +
                      MissingSubstancesText(missing),
                  kNotPossible, MsgIcon::Critical);
  return failure;
}

void PreviewDatabaseSubstances(Env& env, const ProjectFileData& d, ProjectPreview& preview) {
  ProjectState& st = env.st;
  const DatabaseSnapshot before(st);
  const int kind = DatabaseKindOfTitle(preview.dbTitle);
  preview.databaseOk = kind != kDbNone && FolderOf(preview.dbTitle).empty() &&
                       ReadDatabaseIndex(st, kind, preview.dbTitle).Read();
  if (!preview.databaseOk) before.Restore(st);
  for (std::size_t i = 0; i < d.cas.size(); ++i) {
    std::string cas = d.cas[i];
    const int position = (preview.databaseOk || before.loaded) ? FindDbIndexByCAS(st, cas) : 0;
    if (position > 0)
      preview.text += st.DbName.at(Idx(position)).str();
    else if (preview.databaseOk)
      preview.text += "Substance " + std::to_string(i + 1) + " not involved in the database of this project";
    else
      preview.text += d.cas[i];
    preview.text += kCrLf;
  }
  before.Restore(st);
}

}  // namespace qv
