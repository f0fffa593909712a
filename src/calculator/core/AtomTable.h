#pragma once
// The atom table (deuterium, tritium and the elements 1 to 118 with their atomic masses in
// kg/kmol) and the parser that computes the molar mass of an empirical formula.
#include "calculator/core/VantuState.h"

#include <string>

namespace vantu {

void LiesAtomTabelle(VantuState& st);

// Molar mass of an empirical formula such as C2H5OH or CH3-CH2-OH, in kg/kmol, as a
// single-precision sum. `Formel` returns cleaned (hyphens and points removed, outer blanks
// trimmed) whether or not it could be read; `Fehler` is set for a formula that cannot be read,
// and the result is then no molar mass.
float FuMolmasseAusFormel(const VantuState& st, std::string& Formel, bool& Fehler);

// The listing of the atom-table window: an empty first line, then fields of 40 characters
// (index, symbol, name, mass), four elements to a line.
std::string AtomTableText(const VantuState& st);

}  // namespace vantu
