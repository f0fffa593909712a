#include "database/generator/ChemicalExergy.h"

#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "common/TextFile.h"
#include "dbcore/SubstanceRecord.h"

#include <cmath>

namespace qv {
namespace {

std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(Trim(std::string_view(line).substr(start, tab - start)));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

int ColumnOf(const std::vector<std::string>& header, const std::string& name) {
  for (std::size_t k = 0; k < header.size(); ++k)
    if (header[k] == name) return static_cast<int>(k);
  return -1;
}

// One row: the table index 0..2, the element and its exergy per kmol of atoms.
bool ParseRow(const std::vector<std::string>& fields, int tableColumn, int speciesColumn, int exergyColumn, int& table,
              std::string& element, double& perAtom) {
  const auto at = [&](int column) { return fields.at(static_cast<std::size_t>(column)); };
  long long number = 0;
  double exergy = 0;
  ElementCounts species;
  if (!ParseInteger(at(tableColumn), number, 1, kElementExergyTables) || !ParseNumber(at(exergyColumn), exergy) ||
      !(exergy > 0) || !ParseChemicalFormula(at(speciesColumn), species) || species.size() != 1)
    return false;
  table = static_cast<int>(number) - 1;
  element = species.begin()->first;
  perAtom = exergy / species.begin()->second;
  return true;
}

// The record's mark for a value: 0 stays "not known" only when there is no value.
float StoredExergy(std::optional<double> e) {
  if (!e) return 0;
  return *e == 0 ? kGivenAsZero : SingleOrInfinity(*e);
}

}  // namespace

bool ParseElementExergies(const std::string& text, ElementExergyTables& out, std::string& error) {
  ElementExergyTables tables;
  std::vector<std::string> header;
  int tableColumn = -1, speciesColumn = -1, exergyColumn = -1;
  const std::vector<std::string> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Trim(lines[i]).empty() || lines[i][0] == '#') continue;
    const std::vector<std::string> fields = TabFields(lines[i]);
    if (header.empty()) {
      header = fields;
      tableColumn = ColumnOf(header, "table");
      speciesColumn = ColumnOf(header, "element");
      exergyColumn = ColumnOf(header, "exergy_kJ_per_kmol");
      if (tableColumn < 0 || speciesColumn < 0 || exergyColumn < 0) {
        error = LineMessage(i + 1, "the columns table, element and exergy_kJ_per_kmol are needed");
        return false;
      }
      continue;
    }
    int table = 0;
    std::string element;
    double perAtom = 0;
    if (fields.size() != header.size() ||
        !ParseRow(fields, tableColumn, speciesColumn, exergyColumn, table, element, perAtom) ||
        !tables[static_cast<std::size_t>(table)].emplace(element, perAtom).second) {
      error = LineMessage(i + 1, lines[i]);
      return false;
    }
  }
  if (header.empty()) {
    error = "no element exergies";
    return false;
  }
  out = std::move(tables);
  return true;
}

std::optional<double> StandardChemicalExergy(const ElementCounts& atoms, double dgfIG,
                                             const ElementExergyTable& table) {
  double e = dgfIG;
  for (const auto& [element, count] : atoms) {
    const auto it = table.find(element);
    if (it == table.end()) return std::nullopt;
    e += count * it->second;
  }
  return e;
}

bool AddChemicalExergies(std::vector<SourceSubstance>& substances, const ElementExergyTables& tables,
                         std::string& error) {
  for (SourceSubstance& s : substances) {
    KompRec& c = s.data.komp;
    ElementCounts atoms;
    if (!ParseChemicalFormula(c.Formel.str(), atoms)) {
      error = "substance " + std::to_string(c.SerNr) + ": formula \"" + c.Formel.trimmed() + "\" cannot be read";
      return false;
    }
    if (c.DgfIG == 0) continue;  // not known: no exergy
    const double dgfIG = c.DgfIG == kGivenAsZero ? 0.0 : c.DgfIG;
    float* targets[kElementExergyTables] = {&c.Ex0Chem, &c.DbWert1, &c.DbWert2};
    for (std::size_t t = 0; t < tables.size(); ++t)
      *targets[t] = StoredExergy(StandardChemicalExergy(atoms, dgfIG, tables[t]));
  }
  return true;
}

}  // namespace qv
