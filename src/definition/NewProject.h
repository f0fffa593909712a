#pragma once
// The first step of a new project: the numbers of reactions and substances and, for a project
// without database, the substances' names and molar masses.
#include "common/Outcome.h"
#include "project/Env.h"

#include <optional>
#include <string_view>

namespace qv {

// The reactions box accepts as many reactions as the matrix has columns; more than
// kMaxReactions are cut with a message.
constexpr int kMaxReactionsTyped = kMatrixSize;

// A count typed into a box: its leading number rounded to the nearest whole number, halves to
// the even neighbour; nullopt when it does not fit a 16-bit integer.
std::optional<int> TypedCount(std::string_view text);

// The substance box of a project without database: sets and sizes the project for the typed
// number (more than 8 are cut to 8 with a message). A negative or oversized number changes
// nothing and is not ok: the project keeps its substances and the box counts as invalid.
Outcome SetSubstanceCount(ProjectState& st, std::optional<int> typed);

// "Molar Masses" and "Continue" need 2 to 12 substances; refused with its message otherwise.
Outcome SubstanceCountAllowed(const ProjectState& st, bool boxValid);

// "Continue" of the new-project window. With a database it sets the reactions and is ok (the
// window closes and the main window goes on to the database). Without a database it checks the
// molar masses, fills the database index with the substances, switches to manual K and is ok when
// the window may close and open the stoichiometric matrix. Not ok keeps the window open.
Outcome ContinueNewProject(Env& env, std::optional<int> reactionsTyped, bool molarMassesOpened, bool substancesValid);

// Opening of the molar-mass window: names and formulas that are empty get "K1", "K2", ...;
// what was typed before stays.
void DefaultSubstanceNames(ProjectState& st);

}  // namespace qv
