// The database side of loading and previewing a project file: the project's database, found by
// the title the file stores, and its substances, found by their CAS numbers.
#include "common/Ansi.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "database/DatabaseFiles.h"
#include "database/SubstanceSearch.h"
#include "project/Helpers.h"
#include "shell/MainLogic.h"
#include "shell/ProjectFile.h"

#include <cctype>

namespace qv {
namespace {

constexpr const char* kNotPossible = "Execution not possible";

// The database kind of a file name: 6 or 7 by its extension, 0 when it names no database.
int DatabaseKindOfName(const std::string& name) {
  if (name.size() < 5) return kDbNone;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ext == ".Z06") return kDbZ06;
  if (ext == ".Z07") return kDbZ07;
  return kDbNone;
}

// The database file a stored title names: a bare name lies in the program folder, a name with a
// folder is taken as it is. Of the names the title can stand for (common/Ansi.h) the first that
// exists is taken, else the first. Kind 0: the title names no database file.
struct ProjectDatabase {
  std::string path;
  int kind = kDbNone;
};
ProjectDatabase FindProjectDatabase(const ProjectState& st, const std::string& title) {
  ProjectDatabase found;
  for (const std::string& name : FileNamesOfStored(title)) {
    const ProjectDatabase candidate{FolderOf(name).empty() ? InAppPath(st, name) : name, DatabaseKindOfName(name)};
    if (found.path.empty()) found = candidate;
    if (candidate.kind != kDbNone && FileExists(st, candidate.path)) return candidate;
  }
  return found;
}

// The database state that a preview or a refused load borrows and gives back.
struct DatabaseSnapshot {
  explicit DatabaseSnapshot(const ProjectState& st)
      : count(st.DbCount),
        kind(st.DbKind),
        loaded(st.DbLoaded),
        number(st.DbNumber),
        formula(st.DbFormula),
        structure(st.DbStruktur),
        name(st.DbName),
        cas(st.DbCAS),
        channel(st.DbFileChannel) {}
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

// Why the project's database could not be read, in words.
std::string DatabaseProblem(const ProjectDatabase& db, IndexStatus status) {
  if (db.kind == kDbNone) return "\"" + PathText(FileTitle(db.path)) + "\" is no database file (*.Z06, *.Z07)";
  const std::string why = FileProblem(db.path);
  if (!why.empty()) return why;
  if (status == IndexStatus::Empty) return PathText(db.path) + " holds no substance";
  return PathText(db.path) + " is not a whole database of its kind (damaged, or of the other format)";
}

// The substances not found; in a database with more substances than its index holds, the
// project's are looked for among its first ones only.
std::string MissingSubstancesText(const ProjectState& st, const std::vector<std::string>& missing) {
  std::string list;
  for (const auto& c : missing) list += (list.empty() ? "" : ", ") + VisibleExcerpt(c);
  std::string text = kCrLf + "Not found: CAS No. " + list;
  if (const int notOffered = SubstancesNotOffered(st); notOffered > 0)
    text += kCrLf + "The database holds " + std::to_string(st.DbCount + notOffered) + " substances; only its first " +
            std::to_string(st.DbCount) + " are searched.";
  return text;
}

// Reads the index of the project's database into the state. False when the project cannot be
// loaded (after the message); true with `taken` when its index was read, or without when the
// database in use serves instead (after a note when the project named a database).
bool ReadProjectDatabase(Env& env, const ProjectFileData& d, ProjectDatabase& db, bool& taken) {
  ProjectState& st = env.st;
  taken = false;
  if (d.dbTitle.empty()) {
    // The project names no database (a session saved with no *.Z06 database, as older versions
    // wrote it): its substances are looked for in the database in use.
    if (st.DbLoaded) return true;
    env.dlg.Message("The project file does not name its database." + kCrLf +
                        "Open a database first: the project's substances are then looked for in it.",
                    kNotPossible, MsgIcon::Critical);
    return false;
  }
  db = FindProjectDatabase(st, d.dbTitle);
  const DatabaseIndexRead read =
      db.kind == kDbNone ? DatabaseIndexRead{IndexStatus::Failed, 0, {}} : ReadDatabaseIndex(st, db.kind, db.path);
  if (read.Read()) {
    taken = true;
    return true;
  }
  const std::string problem = "Database of the project not usable: " + DatabaseProblem(db, read.status) + ".";
  if (st.DbLoaded) {
    env.dlg.Message(
        problem + kCrLf + kCrLf + "The actual database " + PathText(ActiveDatabasePath(st)) + " is still activ.",
        "Note", MsgIcon::Exclamation);
    return true;
  }
  env.dlg.Message(problem, kNotPossible, MsgIcon::Critical);
  return false;
}

}  // namespace

LoadOutcome FindProjectSubstances(Env& env, const ProjectFileData& d, bool keepActiveDb, bool& allFound,
                                  std::vector<int>& positions) {
  ProjectState& st = env.st;
  const DatabaseSnapshot before(st);  // a refused load leaves the database in use as it was
  ProjectDatabase db;
  bool taken = false;
  if (!keepActiveDb) {
    if (!ReadProjectDatabase(env, d, db, taken)) return LoadOutcome::Refused;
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
  if (!allFound) {
    const std::string title = PathText(FileTitle(taken ? db.path : ActiveDatabasePath(st)));
    env.dlg.Message((keepActiveDb ? " Database " + title + " doesn't contain all substances."
                                  : "Database " + title + " doesn't contain all substances of the project.") +
                        MissingSubstancesText(st, missing),
                    kNotPossible, MsgIcon::Critical);
    before.Restore(st);
    return LoadOutcome::Refused;
  }
  if (taken) {
    st.DbLoaded = true;
    st.DbKind = db.kind;
    (db.kind == kDbZ06 ? st.DbFileZ06 : st.DbFileZ07) = db.path;
  }
  return LoadOutcome::Loaded;
}

void PreviewDatabaseSubstances(Env& env, const ProjectFileData& d, ProjectPreview& preview) {
  ProjectState& st = env.st;
  const DatabaseSnapshot before(st);
  // The database the loader would read, found as the loader finds it.
  const ProjectDatabase db = FindProjectDatabase(st, d.dbTitle);
  preview.dbTitle = PathText(FileTitle(db.path));
  preview.databaseOk = !d.dbTitle.empty() && db.kind != kDbNone && ReadDatabaseIndex(st, db.kind, db.path).Read();
  if (!preview.databaseOk) before.Restore(st);
  // The loader looks the substances up in the project's database, else in the one in use.
  const bool searched = preview.databaseOk || before.loaded;
  bool allFound = searched;
  for (std::size_t i = 0; i < d.cas.size(); ++i) {
    std::string cas = d.cas[i];
    const int position = searched ? FindDbIndexByCAS(st, cas) : 0;
    if (position > 0)
      preview.text += st.DbName.at(Idx(position)).str();
    else if (preview.databaseOk)
      preview.text += "Substance " + std::to_string(i + 1) + " not involved in the database of this project";
    else
      preview.text += d.cas[i];
    preview.text += kCrLf;
    allFound = allFound && position > 0;
  }
  preview.loadable = allFound;
  before.Restore(st);
}

}  // namespace qv
