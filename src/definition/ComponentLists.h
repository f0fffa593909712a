#pragma once
// The two lists of the component selection: the database list (one line per index position; a
// chosen substance's line shows only its position) and the mixture list (one line per chosen
// component, in component order). Each entry carries its position as item data.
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

// "Mixture OK": with at least two components the project is sized for them, each records its
// index position, their data are loaded and checked, and the data menus are enabled. With fewer
// than two the refusal is shown and the project keeps its substances (false).
bool ConfirmMixture(Env& env, const std::vector<int>& positions);

}  // namespace qv
