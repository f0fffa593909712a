#pragma once
// The two lists of the component selection: the database list (one line per index position) and
// the mixture list (one line per chosen component, in component order).
#include "project/Env.h"

#include <string>
#include <vector>

namespace qv {

// Database list line of index position p: p left-aligned in 6 columns, the 16-character formula,
// a blank and the 107-character name field (130 characters).
std::string DatabaseLine(const ProjectState& st, int position);
// A chosen substance's database line is replaced by its bare position; such a line is short.
inline bool IsTakenMarker(const std::string& line) { return line.size() < 5; }
// Mixture list line: the position in 6 columns and the name part of the database line.
std::string MixtureLine(int position, const std::string& databaseLine);
// The index position at the start of a list line, read from its first `chars` characters.
int LinePosition(const std::string& line, int chars);
// The name shown for a position: the name field trimmed and cut before its first ";".
std::string IndexName(const ProjectState& st, int position);

// "Mixture OK": with at least two components the project is sized for them, each records its
// index position, their data are loaded and checked, and the data menus are enabled. With fewer
// than two the refusal is shown and the project keeps its substances (false).
bool ConfirmMixture(Env& env, const std::vector<int>& positions);

}  // namespace qv
