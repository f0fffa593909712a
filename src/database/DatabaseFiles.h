#pragma once
// Loading a substance database: the database dialog, the index of its substances and the
// database channel that keeps the file open for reading single records.
#include "dbcore/DbChannel.h"
#include "project/Env.h"
#include "project/ProjectReset.h"

#include <string>

namespace qv {

// Opens the database file `path` (a bare name lies in the program folder) as `kind` (kDbZ06,
// kDbZ07) and reads its index. Empty: the file does not exist or its header counts no substance;
// Failed: the file cannot be opened or is not a whole database (foreign, truncated); `reason`
// says which, for a message. When read, the file becomes the database channel, DbCount the number
// of positions (at most 52) and `headerCount` the substances the header counts; otherwise the
// database in use stays exactly as it was. An unknown kind reads nothing and reports Ok. Shows no
// message.
struct DatabaseIndexRead {
  IndexStatus status = IndexStatus::Ok;
  int headerCount = 0;
  std::string reason;  // what is wrong with the file, as "is no file"; empty when read
  bool Read() const { return status == IndexStatus::Ok; }
};
DatabaseIndexRead ReadDatabaseIndex(ProjectState& st, int kind, const std::string& path);

// Asks for a database file of `kind` and loads its index. False when no database was loaded
// (dialog cancelled, file missing, empty or unreadable: the database in use stays in use, and
// DbKind names its format again).
bool LoadDatabase(Env& env, int kind);
// The database of the kind becomes the kind in use, and its dialog asks for the file; true when
// its index was read.
bool OpenDatabase(Env& env, int kind);

// Reads record r of the open database into the record buffer of its format (DbPufferZ06 or
// DbPufferZ07). False when no database is open or the record does not exist.
bool ReadDbRecord(ProjectState& st, int r);

// How many substances of the open database its index does not hold (those after the first
// kMaxIndexEntries, which are all the component selection offers); 0 with no database open.
int SubstancesNotOffered(const ProjectState& st);

// The messages of a failed load: the file and what is wrong with it.
std::string DatabaseRefusedText(const std::string& path, const std::string& reason, bool previousInUse);
// The note of a database with more substances than the index holds.
std::string DatabaseTruncatedText(const std::string& path, int headerCount);

}  // namespace qv
