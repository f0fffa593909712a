#pragma once
// The stoichiometry window without the window: what it shows of the project (BuildStoichiometryView)
// and what the user's entry changes: nothing until Continue, which takes the whole entry (the
// matrix, the active reactions and the arrays sized for them) in one step with ApplyStoichiometry.
// The window keeps the typed coefficient texts and the ticked boxes as a StoichiometryEntry; its
// tests look at the entry without taking it, so opening the window and leaving it any other way
// than by Continue leaves the project as it was.
#include "common/Outcome.h"
#include "project/Env.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

// What the user has entered: the coefficient texts as typed, and which reactions are active.
struct StoichiometryEntry {
  std::vector<std::vector<std::string>> cells;  // [substance 0..N-1][reaction 0..R-1]
  std::vector<bool> active;                     // reaction 0..R-1
  bool operator==(const StoichiometryEntry&) const = default;
};

struct StoichiometryView {
  int substances = 0, reactions = 0;  // N and R, as far as the project's arrays hold them
  std::vector<std::string> names;     // substance 0..N-1
  StoichiometryEntry entry;           // the stored coefficients and active reactions
  bool oneReaction = false;           // no row of active boxes, no sum column, no rank test
  std::string continueCaption;        // to the models, or to the calculation without database
  bool backToSelection = false;       // a project with database goes back to its substance table
  bool testSwitchedOff = false;       // the blocking of a failed mass balance is switched off
};

// A project whose active reactions were never chosen shows every reaction active.
StoichiometryView BuildStoichiometryView(const ProjectState& st);

// The sums the grid shows for an entry: the column sum of every reaction, and the row sum of every
// substance and the total over the active reactions only; " Overflow" for a sum beyond the
// number range, and nothing for a sum over a cell that holds no number (an empty cell counts 0).
struct MatrixSums {
  std::vector<std::string> columns;  // reaction 0..R-1
  std::vector<std::string> rows;     // substance 0..N-1
  std::string total;
};
MatrixSums SumMatrix(const StoichiometryEntry& entry, bool decimalComma);

// " actual system:\n  2 reactions with altogether 3 substances"
std::string ActiveSystemText(const std::vector<bool>& active, int substances);

// The user ticks or clears the box of reaction r (0-based); the project follows at Continue.
StoichiometryEntry ToggleReaction(StoichiometryEntry entry, int r);

// The first cell that holds no number (CellNumber), or one beyond the double-precision range, as
// (substance, reaction) from 0; nullopt when every cell reads.
std::optional<std::pair<int, int>> UnreadableCell(const StoichiometryEntry& entry);

// Takes the entered coefficients into Nu and marks the substances of no reaction. Refused, with
// Nu unchanged, when a cell holds no number or one beyond the range (UnreadableCell names it).
Outcome TakeMatrix(Env& env, const StoichiometryEntry& entry);

// A typed coefficient: the cell takes the text; the project follows at Continue.
void EnterCoefficient(StoichiometryEntry& entry, int substance, int reaction, const std::string& text);

// "Execute" of the rank test on the entered matrix and active reactions; the project stays as it is.
Outcome RankTestOfEntry(const ProjectState& st, const StoichiometryEntry& entry);

// "Show reaction equation(s)": the equations of the active reactions (every reaction when there
// is only one), with formulas and with short symbols, and whether every reaction balances.
// Refused when the matrix cannot be read or is empty. The project stays as it is.
struct EquationsShown {
  Outcome outcome;
  std::string withFormulas, withSymbols;
  bool balanced = false;
};
EquationsShown EquationsOfEntry(const ProjectState& st, const StoichiometryEntry& entry);

// "Continue": the checks of the mass balance and the rank on the entry; when they pass, the entry
// becomes the project's in one step: the matrix, the active reactions with NuActive, the
// per-active-reaction arrays sized anew when their number changes, and the menus of the next step.
// Ok when the definition goes on: to the models with a database, to the conditions of reaction
// without. Refused, the project stays as it was.
Outcome ApplyStoichiometry(Env& env, const StoichiometryEntry& entry);

// The checks' switch of the window: blocking of a failed mass balance off or on.
void SwitchStoichiometryTest(ProjectState& st, bool off);
// The window closes: the calculation menu follows the completeness of the project.
void StoichiometryClosed(Env& env);

}  // namespace qv
