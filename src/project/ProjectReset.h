#pragma once
// Sizing and resetting the project state.
#include "project/Env.h"

namespace qv {

// Sizes every per-substance array for n substances (0..n); nothing of their contents survives.
void RedimComponents(ProjectState& st, int n);
// Sizes the per-active-reaction arrays (1..n); n below 1 leaves them empty, without an error.
void RedimReactionData(ProjectState& st, int n);
// Sizes the per-reaction arrays (1..n).
void RedimReactions(ProjectState& st, int n);
// Sizes the index arrays DbNumber, DbFormula, DbStruktur, DbName and DbCAS for positions 0..n and
// clears them.
void RedimDatabaseIndex(ProjectState& st, int n);
// A project without database keeps its substances in a database index of 12 positions.
void SizeIndexForProjectWithoutDatabase(ProjectState& st);

// Resets the project part of the state, gives the options their standard values and disables the
// project menus. Leaves KompCount, the component records, the model codes GEModel, MixingRule and
// GEParUnit, the database state and the record table as they are.
void ResetProject(ProjectState& st, ShellUi& ui);

// Runs one statement of a procedure whose run-time errors are skipped: an index outside a sized
// array ends that statement only.
template <class F>
void SkipOnError(F&& statement) {
  try {
    statement();
  } catch (const std::exception&) {
  }
}

}  // namespace qv
