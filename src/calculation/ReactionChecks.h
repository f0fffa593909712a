#pragma once
// The reactions as every calculation start takes them. A project loaded from a file reaches the
// solvers without passing the stoichiometry window, so the start checks again what that window
// checks: each entered reaction balances, and no substance of the database stands in the project
// twice (a project file that gives two substances one CAS number makes them the same substance).
#include "common/Outcome.h"
#include "project/ProjectState.h"

namespace qv {

// Refused with the reason; with the blocking switched off an unbalanced reaction is only a
// warning, given at every start.
Outcome CheckReactionsAtStart(const ProjectState& st);

}  // namespace qv
