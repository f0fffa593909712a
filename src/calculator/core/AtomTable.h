#pragma once
// The atom table (deuterium, tritium and the elements 1 to 118 with their atomic masses in
// kg/kmol) and the parser that computes the molar mass of an empirical formula.
#include "calculator/core/VantuState.h"
#include "common/Outcome.h"

#include <string>
#include <string_view>

namespace vantu {

void LiesAtomTabelle(VantuState& st);

// The longest formula the calculator takes, in characters: a formula box holds it whole, and the
// session file, which stores the formulas, stays well within what its reader reads.
inline constexpr std::size_t kLongestFormula = 1000000;
// A formula of `length` characters pasted into a box, longer than kLongestFormula: the refusal.
qv::Message LongFormulaRefused(std::size_t length);
// What a paste into a formula box puts there: the pasted text without the line ends and tabs
// around it, which a line copied whole brings along and the box would hold unseen, as the number
// boxes drop them; the blanks stay, as typed ones do.
std::string PastedFormula(std::string_view pasted);

// Molar mass of an empirical formula such as C2H5OH or CH3-CH2-OH, in kg/kmol: summed in double
// precision and rounded once to single precision. Hydrate parts (CuSO4.5H2O, CuSO4*5H2O,
// CuSO4 5H2O, Na2S=9H2O, CaSO4 .5H2O), bonds (CH3-CH2-OH, CH2=CH2) and decimal counts (Fe0.95O,
// Fe.95O, TiO1.9*H2O) are read as FormulaReading.h says: in every way the writing allows, taken
// where all give the same formula; one that reads two ways is refused naming them (Al2O3.2SiO2:
// write Al2O3*2SiO2, or Al2O3.2*SiO2 for the decimal count). A charge at the end (SO4^2-,
// SO4 2-, SO4-2, SO4--, Cl-) does not change the mass; a single sign right after a count (NH4+,
// Fe3+, Fe1. 9+) is refused, since the count and the charge cannot be told apart, and so is a
// charge beyond 9 or above what a single atom can carry (C-14, U-235, H-2) and a number after a
// hyphen inside a formula (C-14O2, U-235F6, NaCl-2H2O): a mass number, and isotopes other than D
// and T are not supported, or a count that a hyphen does not carry.
// `Formel` returns as the calculator keeps it (FormulaParts::kept, the charge as "^2-", the
// blanks, tabs and line ends around it dropped), which reads the same again; a formula that
// cannot be read stays as typed, those dropped as well, so that it is refused again.
// `Fehler` is set for a formula that cannot be read, and the result is then no molar mass;
// `problem` (optional) receives why, for the user, naming what cannot be read as it was typed.
float FuMolmasseAusFormel(const VantuState& st, std::string& Formel, bool& Fehler, std::string* problem = nullptr);
// The molar mass of a formula as typed into a box, in UTF-8 (FuMolmasseAusFormel): `formula`
// receives it cleaned, in Windows-1252. A character that code page lacks ("H\u2082O") would reach
// the parser as "?": the formula is refused naming the character as typed.
float MolarMassOfTyped(const VantuState& st, std::string_view typed, std::string& formula, bool& error,
                       std::string& problem);
// Why a formula holding a character cannot be read; `quoted` is the character as the message shows
// it, in quotes.
std::string FormulaCharacterRefusal(const std::string& quoted);

// The listing of the atom-table window: an empty first line, then fields of 40 characters
// (index, symbol, name, mass), four elements to a line.
std::string AtomTableText(const VantuState& st);

}  // namespace vantu
