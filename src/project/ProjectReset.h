#pragma once
// Sizing and resetting the project state.
#include "project/Env.h"

namespace qv {

// Sizes every per-substance array for n substances (0..n); nothing of their contents survives,
// nor the editor's substance (EditKompIndex).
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

// The per-substance arrays are sized for this many substances before any project has any.
constexpr int kStartSubstanceSize = 2;

// The model codes a project starts with: no activity model, parameters in K, the van der Waals
// mixing rule, and the Wilson volumes following rho(T).
void SetStartModelCodes(ProjectState& st);

// "New project": the reset, and beyond it everything of the previous project that the reset
// leaves (every coefficient of the matrix, the substances with their parameters and marks, the
// model codes, the comment), so that the new project starts from a clean state. The counts
// become 0; the database, the options' program-wide values and the record table stay.
void ClearProjectForNew(ProjectState& st, ShellUi& ui);

// Whether every per-substance vector holds substance i (0..N as sized).
bool HoldsSubstance(const ProjectState& st, int i);
// Whether the arrays hold what a project file stores: the substances (with their pairs) and the
// active reactions, within the fixed matrix.
bool HoldsProject(const ProjectState& st);

}  // namespace qv
