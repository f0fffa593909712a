#pragma once
// The first step of a new project: the numbers of reactions and substances and, for a project
// without database, the substances' names and molar masses.
#include "common/Outcome.h"
#include "project/Env.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The reactions box accepts as many reactions as the matrix has columns; more than
// kMaxReactions are cut with a message.
constexpr int kMaxReactionsTyped = kMatrixSize;

// A count typed into a box: the number it holds rounded to the nearest whole number, halves to
// the even neighbour; nullopt when the box is empty, the text is no number or more than a number,
// or the number does not fit a 16-bit integer.
std::optional<int> TypedCount(std::string_view text);
// Refused, naming `box` ("The number of reactions") and the text, when the text is not a number
// (empty, no number, beyond the range); `control` is the box's control, which gets the keyboard.
Outcome CheckTypedCount(std::string_view box, std::string_view text, std::string_view control = {});

// OK of the molar-mass window: the masses typed for substances 1, 2, ... An empty box, and a mass
// beyond the single-precision range, store 0 (missing: Continue asks for it). Refused, with every
// mass as it was, when a box holds a text that is no number or one beyond every number's range.
Outcome TakeMolarMasses(ProjectState& st, const std::vector<std::string>& typed);
// The names and formulas typed into the molar-mass window for substances 1, 2, ..., checked as
// the substance data editor checks its boxes: refused, naming the box of the substance, when one
// holds a control character (a line end pasted with a cell copied from a spreadsheet): a project
// file keeps each of them on one line.
Outcome CheckSubstanceTexts(const std::vector<std::string>& names, const std::vector<std::string>& formulas);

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
