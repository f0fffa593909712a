#pragma once
// Standard chemical exergies of the substances of the sample database, from their standard Gibbs
// function of formation (ideal gas) and a table of standard chemical exergies of the elements:
//   e_ch = DgfIG + sum over the elements j of (atoms of j / atoms of j in the element's standard
//          species) x e_ch(standard species of j)
// so that, for every balanced reaction, sum nu e_ch = sum nu DgfIG = delta(R)G0 at 298.15 K. The
// database carries one value per table of element exergies (data values 133, 134 and 135).
#include "database/generator/ChemicalFormula.h"
#include "database/generator/SourceTable.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// Three tables, as the record carries three exergies.
constexpr int kElementExergyTables = 3;

// One table: the exergy per kmol of atoms of each element it gives, kJ/kmol (an element missing
// from the table has no exergy in it).
using ElementExergyTable = std::map<std::string, double>;
using ElementExergyTables = std::array<ElementExergyTable, kElementExergyTables>;

// Reads the tab-separated element exergy file: lines starting with "#" are comments, the first
// other line names the columns, which must include "table" (1 to 3), "element" (the element's
// standard species, e.g. "H2", "C", "Cl2") and "exergy_kJ_per_kmol" (per kmol of that species).
// False with a message naming the line for an unknown table number, a species that is not one
// element, an exergy that is not a positive finite number, or an element given twice in a table.
bool ParseElementExergies(const std::string& text, ElementExergyTables& out, std::string& error);

// The standard chemical exergy of a substance by one table, kJ/kmol; none when an element of the
// formula is missing from the table.
std::optional<double> StandardChemicalExergy(const ElementCounts& atoms, double dgfIG, const ElementExergyTable& table);

// Fills Ex0Chem, DbWert1 and DbWert2 of every substance whose DgfIG is known, by tables 1, 2 and
// 3; a value the table cannot give stays 0 ("not known"), a value that is exactly zero is stored
// as the database's mark of a known zero. False with a message naming the substance when its
// formula cannot be read.
bool AddChemicalExergies(std::vector<SourceSubstance>& substances, const ElementExergyTables& tables,
                         std::string& error);

}  // namespace qv
