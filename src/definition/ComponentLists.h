#pragma once
// The two lists of the component selection: the database list (one line per index position; a
// chosen substance's line shows only its position) and the mixture list (one line per chosen
// component, in component order). Each entry carries its position as item data.
#include "common/Outcome.h"
#include "project/Env.h"

#include <string>
#include <vector>

namespace qv {

// Database list line of index position p: p left-aligned in 6 columns, the 16-character formula,
// a blank and the 107-character name field (130 characters).
std::string DatabaseLine(const ProjectState& st, int position);
// Mixture list line: the position in 6 columns and the name part of the database line.
std::string MixtureLine(int position, const std::string& databaseLine);
// The name shown for a position: the name field trimmed and cut before its first ";".
std::string IndexName(const ProjectState& st, int position);
// The component selection's caption: how many substances the database list offers, and how many
// of the database's it does not offer.
std::string SelectionCaption(const ProjectState& st);

// "Mixture OK": with at least two components the project is sized for them, each records its
// index position, their data are loaded and checked, and the data menus are enabled. A substance
// that was in the project before keeps what the user gave it (its models and Henry mark, its
// pair parameters and k(ij) values with the substances that stay, its stoichiometric
// coefficients and amounts), by substance, in the new order; what belonged to removed substances
// goes. With fewer than two the refusal is shown and the project keeps its substances (false).
// A changed mixture asks first about the substance editor's edits not applied; No keeps the
// project as it was (false, nothing to show).
Outcome ConfirmMixture(Env& env, const std::vector<int>& positions);

// Sizes the per-substance arrays, the pair parameters and the rows of the stoichiometric
// matrices for a new mixture: substance i (1..n) takes everything of the earlier substance
// from[i], and starts empty where from[i] is 0; every pair parameter stays with its ordered pair
// of substances (the parameter of nitrogen-ammonia remains that of nitrogen-ammonia whichever of
// the two comes first). The substance the editor was opened on (EditKompIndex) is named at its
// new place, or by none when it left.
void RearrangeSubstances(ProjectState& st, const std::vector<int>& from);

}  // namespace qv
