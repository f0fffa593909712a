#pragma once
// Writing the project's substances as a database file: the solvers' working database
// TRAVDA00.Z06 and the private database files of the substance data editor.
#include "exchange/ExchangeFiles.h"
#include "project/Env.h"

#include <string>

namespace qv {

constexpr const char* kWorkDatabaseName = solverfiles::kWorkDatabase;

// What a record carries where the project holds a value as loading the source record gives it:
// the working database the project's values as the solvers read them back; a private file the
// source's own value, bit for bit, since nobody edited it.
enum class UneditedValues { AsProjectHolds, AsSourceStores };

// The file's bytes: a header with `date` and the substance count, then one record per project
// substance 1..KompCount. Each record starts from the substance's record in the open database
// (carried into the format written) and carries every value the project holds for it; in a
// project without database it starts empty.
std::string WorkDatabaseBytes(const ProjectState& st, int kind, const std::string& date,
                              UneditedValues unedited = UneditedValues::AsProjectHolds);

// Writes the working database TRAVDA00.Z06 into the session's working folder when `name` is that name in
// any letter case, otherwise a private database file of `kind` (6 or 7) chosen in a save dialog,
// which refuses the database in use and the working database. The file is replaced as a whole.
// A project of no substance, and a private file of two substances with one CAS number or none, or
// of a name, formula or CAS number holding a control character (which the database reader
// refuses), write nothing (a message says so, before any dialog). True when the
// file was written; false when the dialog was cancelled or refused, or the file could not be
// written (a message says so).
bool WriteWorkDatabase(Env& env, int kind, const std::string& name);

}  // namespace qv
