#pragma once
// Loading a substance database: the database dialog, the index of its substances and the
// database channel that keeps the file open for reading single records.
#include "project/Env.h"
#include "project/ProjectReset.h"

#include <string>

namespace qv {

// Opens the database file `path` (a bare name lies in the program folder) as `kind` (6: *.Z06,
// 7: *.Z07) and reads its index. `empty`: the file does not exist or its header counts no
// substance; `failed`: the file cannot be opened or is not a whole database (foreign, truncated).
// On success the file becomes the database channel, DbCount the number of positions (at most 52)
// and `headerCount` (when given) the substances the header counts; otherwise the database in use
// stays exactly as it was. Shows no message.
void ReadDatabaseIndex(ProjectState& st, int kind, const std::string& path, bool& empty,
                       bool& failed, int* headerCount = nullptr);

// Asks for a database file of `kind` and loads its index. `failed` is true when no database was
// loaded (dialog cancelled, file missing, empty or unreadable: the database in use stays in use,
// and DbKind names its format again).
void LoadDatabase(Env& env, int kind, bool& failed);
// The database of the kind becomes the kind in use, and its dialog asks for the file; true when
// its index was read.
bool OpenDatabase(Env& env, int kind);

// Reads record r of the open database into the record buffer of its format (DbPufferZ06 or
// DbPufferZ07). False when no database is open or the record does not exist.
bool ReadDbRecord(ProjectState& st, int r);

// The messages of a failed load.
std::string DatabaseNotFoundText(const std::string& path, bool previousInUse);
std::string DatabaseTruncatedText(const std::string& path, int headerCount);

}  // namespace qv
