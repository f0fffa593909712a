#pragma once
// Element composition of a sum formula as the database stores it: element symbols (a capital
// letter, then at most one small letter) each followed by an optional count, e.g. "C2H6O", "H3N",
// "COS", "Cl2". No brackets, charges or blanks inside: the formula field holds the plain Hill form.
#include <map>
#include <string>
#include <string_view>

namespace qv {

// Atoms per element symbol.
using ElementCounts = std::map<std::string, int>;

// False (and `out` untouched) for an empty formula, a character outside the grammar, a count of
// 0 or with a leading zero, or an element count beyond kMaxAtomsPerElement. Surrounding blanks
// are ignored; an element written twice ("CH3CH3") adds up.
bool ParseChemicalFormula(std::string_view formula, ElementCounts& out);

// More atoms of one element than any molecule of a substance database carries is a typing error.
constexpr int kMaxAtomsPerElement = 999;

}  // namespace qv
