#include "database/WorkDatabase.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "database/ComponentLoading.h"
#include "database/SubstanceSearch.h"
#include "dbcore/DbRecordCodec.h"
#include "dbcore/SubstanceRecord.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace qv {
namespace {
namespace fs = std::filesystem;

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The substance's record in the open database, read in that file's own format: carried into the
// format `Rec` written, and the substance loading it gives.
template <class Rec>
struct SourceRecord {
  Rec record{};
  std::optional<SubstanceData> loaded;  // none: there is no record to read (an empty one is used)
};

template <class Rec, class Read>
Rec CarriedInto(const Read& rec) {
  if constexpr (std::is_same_v<Rec, Read>)
    return rec;
  else if constexpr (std::is_same_v<Rec, DbRecZ06>)
    return ToZ06(rec);
  else
    return ToZ07(rec);
}

template <class Rec>
SourceRecord<Rec> ReadSourceRecord(const ProjectState& st, int i) {
  // The substances of a project without database are the user's own: their positions name no
  // record of whatever database file is still open.
  if (st.NoDbProject) return {};
  const DbChannel& channel = st.DbFileChannel;
  const int position = st.KompDbIndex.at(Idx(i));
  if (position < 1) return {};  // not from the database (record 1 is the header)
  const int record = position + 1;
  DbRecZ06 z06;
  DbRecZ07 z07;
  if (channel.Read(record, z06)) return {CarriedInto<Rec>(z06), SubstanceFromZ06(z06)};
  if (channel.Read(record, z07)) return {CarriedInto<Rec>(z07), SubstanceFromZ07(z07)};
  return {};
}

DbRecZ06 RecordFromSubstance(const SubstanceData& s, const DbRecZ06& base, int) {
  return RecordFromSubstanceZ06(s, base);
}
DbRecZ07 RecordFromSubstance(const SubstanceData& s, const DbRecZ07& base, int position) {
  return RecordFromSubstanceZ07(s, base, position);
}

// The record of project substance i. In a private file a data value the project holds as loading
// the source record gives it stays as the source stores it, bit for bit: nobody edited it, and
// loading rounds some values (M, Tc, pc to 4 decimals), gives others no place in the project
// (UNIQUAC r and q of a *.Z06 record) or takes one of two places (the melting temperature).
template <class Rec>
Rec WrittenRecord(const ProjectState& st, int i, UneditedValues unedited) {
  const SourceRecord<Rec> source = ReadSourceRecord<Rec>(st, i);
  Rec rec = RecordFromSubstance(SlotData(st, i), source.record, i);
  if (unedited == UneditedValues::AsProjectHolds || !source.loaded) return rec;
  const Rec asLoaded = RecordFromSubstance(*source.loaded, source.record, i);
  for (std::size_t k = 0; k < rec.Daten.size(); ++k)
    if (rec.Daten[k] == asLoaded.Daten[k]) rec.Daten[k] = source.record.Daten[k];
  return rec;
}

FileDialogRequest PrivateDatabaseDialog(const ProjectState& st, int kind) {
  const std::string d = std::to_string(kind);
  FileDialogRequest r;
  r.title = "Save a private database file *.Z0" + d + " for the actual mixrure";
  r.initialDir = st.AppPath;
  r.defaultExt = ".Z0" + d;
  r.filter = kind == kDbZ06 ? "database (*.Z06)|*.Z06" : "data base (*.Z07)|*.Z07";
  r.confirmOverwrite = true;
  return r;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// Why a chosen private file may not be written, or "" when it may.
std::string RefusalOf(const ProjectState& st, const std::string& path) {
  if (Upper(FileTitle(path)) == kWorkDatabaseName)
    return "The working database of the solvers (" + std::string(kWorkDatabaseName) +
           ") cannot be chosen as a private database file.";
  if (SameFile(path, st.DbFileChannel.Path()))
    return "The database file " + path + " is in use and cannot be overwritten.";
  return "";
}

// Why the project's substances cannot go into one database file, "" when they can: a text that
// holds a control character (the file's reader refuses it: a line end breaks the line a project
// file keeps it on), a name holding ";" (the reader takes what follows as synonyms), or two
// substances of one CAS number, or of none, by which the file's reader finds a substance: one of
// them would be taken for both.
std::string SubstancesRefusal(const ProjectState& st) {
  const std::string none = kCrLf + "No database file is written.";
  for (int i = 1; i <= st.KompCount && Idx(i) < st.Komp.size(); ++i) {
    const KompRec& k = st.Komp[Idx(i)];
    const std::string substance = "substance " + std::to_string(i) + " (" + VisibleExcerpt(k.Name.trimmed()) + ")";
    for (const auto& [what, text] : {std::pair{"name", k.Name.str()}, std::pair{"formula", k.Formel.str()},
                                     std::pair{"CAS number", k.CASNr.str()}})
      if (const std::string control = ControlCharacterIn(text); !control.empty())
        return "The " + std::string(what) + " of " + substance + " holds " + control +
               ", which a database file cannot keep: correct it in the substance data editor." + none;
    if (k.Name.str().find(';') != std::string::npos)
      return "The name of " + substance +
             " holds a \";\": a database file keeps the synonyms of a substance behind it, and would cut the name "
             "there. Correct it in the substance data editor." +
             none;
    const std::string cas = k.CASNr.trimmed();
    if (const int j = ProjectSubstanceWithCas(st, cas, i); j > i) {
      const std::string both = "The substances " + std::to_string(i) + " (" + k.Name.trimmed() + ") and " +
                               std::to_string(j) + " (" + st.Komp[Idx(j)].Name.trimmed() + ")";
      if (cas.empty())
        return both +
               " have no CAS No.: a database finds a substance without a number as its first record without one "
               "and would give one of them for both. Give one of them a number in the substance data editor (one "
               "of your own will do)." +
               none;
      return both + " have the same CAS No. " + VisibleExcerpt(cas) +
             ": a database finds a substance by its CAS number and would give one of them for both." + none;
    }
  }
  return "";
}

}  // namespace

std::string WorkDatabaseBytes(const ProjectState& st, int kind, const std::string& date, UneditedValues unedited) {
  const int n = st.KompCount;
  std::string bytes;
  if (kind == kDbZ06) {
    bytes = EncodeDbRecord(HeaderRecordZ06(n, date));
    for (int i = 1; i <= n; ++i) bytes += EncodeDbRecord(WrittenRecord<DbRecZ06>(st, i, unedited));
  } else {
    bytes = EncodeDbRecord(HeaderRecordZ07(n, date));
    for (int i = 1; i <= n; ++i) bytes += EncodeDbRecord(WrittenRecord<DbRecZ07>(st, i, unedited));
  }
  return bytes;
}

bool WriteWorkDatabase(Env& env, int kind, const std::string& name) {
  ProjectState& st = env.st;
  // A database of no substance would be a header alone, and would replace a file chosen for it.
  if (st.KompCount < 1) {
    env.dlg.Message("The project holds no substance: no database file is written.", "Execution not possible",
                    MsgIcon::Critical);
    return false;
  }
  std::string path;
  const bool fixedName = Upper(name) == kWorkDatabaseName;
  if (fixedName) {
    kind = kDbZ06;
    path = InWorkDir(st, kWorkDatabaseName);
  } else {
    if (kind != kDbZ06 && kind != kDbZ07) return false;
    if (const std::string refused = SubstancesRefusal(st); !refused.empty()) {
      env.dlg.Message(refused, "Execution not possible", MsgIcon::Critical);
      return false;
    }
    const std::optional<std::string> chosen = env.dlg.SaveFile(PrivateDatabaseDialog(st, kind));
    if (st.DbFileChannel.IsOpen()) st.DbKind = st.DbFileChannel.Kind();
    if (!chosen || chosen->empty()) return false;
    path = *chosen;
    const std::string refusal = RefusalOf(st, path);
    if (!refusal.empty()) {
      env.dlg.Message(refusal, "Execution not possible", MsgIcon::Critical);
      return false;
    }
  }
  std::string error;
  const auto write = fixedName ? WriteFixedFile : WriteFileAtomic;
  if (!HoldsSubstance(st, st.KompCount))
    error = "The substance data of the project are incomplete.";
  else if (path.empty())
    error = "This session has no working folder for the solver files.";
  else if (write(path,
                 WorkDatabaseBytes(st, kind, DbHeaderDate(),
                                   fixedName ? UneditedValues::AsProjectHolds : UneditedValues::AsSourceStores),
                 &error, WriteSafety::Durable))
    return true;
  env.dlg.Message("The database file " + PathText(path) + " could not be written." + kCrLf + error, "ERROR",
                  MsgIcon::Critical);
  return false;
}

}  // namespace qv
