#pragma once
// ksi_z_dz.gra, the diagram data of the second solver stage: the state functions of a
// one-reaction system along its extent of reaction Xi, for the diagram window.
//
// Layout: four lines of description, the first ending with the number of data records ("; data
// records: 120"), so that a file cut at a line end is told from a complete one; four header records (a quoted label,
// Xi, then the values of columns 2 to 11); data records (a quoted label, Xi, then columns 2 to 26); an empty line. A
// record's fields are separated by commas. The solver writes it, the diagram choice reads it. Columns: 2 amount of
// substance (kmol), 3 T (K), 4 p (kPa), 5 V (m^3), 6 S (kJ/K), 7 T*S, 8 G, 9 A, 10 H, 11 U (kJ), 12 delta(R)z = dZ/dXi
// (Z = G at constant T, p; A at constant T, V), 13 ln of the mass-action product of fugacities (gas) or activities
// (liquid), 14 to 17 dG/dXi, dA/dXi, dH/dXi, dU/dXi (kJ/kmol), 18 dS/dXi (kJ/(kmol K)), 19 dV/dXi (m^3/kmol), 20 dp/dXi
// (kPa/kmol), 21 dT/dXi (K/kmol), 22 d2G/dXi^2 (kJ/kmol^2), 23 Cp, 24 Cv (kJ/K), 25 dCp/dXi, 26 dCv/dXi (kJ/(kmol K)),
// all along the path at the constant pair of the reaction type. Header records: 0 the start as pure substances, 1 the
// start as a mixture, 2 the end (equilibrium) as a mixture, 3 the end as pure substances.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::solverfiles {

constexpr int kFirstDiagramColumn = 2;    // values[k] holds column k + 2
constexpr int kDiagramHeaderValues = 10;  // columns 2..11
constexpr int kDiagramRowValues = 25;     // columns 2..26

struct DiagramHeader {
  std::string label;
  double xi = 0;
  std::array<double, kDiagramHeaderValues> values{};
};

struct DiagramRow {
  std::string label;  // not empty: an empty label ends the data
  double xi = 0;
  std::array<double, kDiagramRowValues> values{};
};

struct DiagramData {
  std::array<std::string, 4> description;  // the first without the number of data records
  // The number of data records the first line says the file holds; -1 when it says none (a file
  // of another writer, read as far as it goes).
  int declaredRows = -1;
  std::array<DiagramHeader, 4> header;
  bool headerComplete = false;  // all four header records were read
  std::vector<DiagramRow> rows;
};

std::string FormatDiagramData(const DiagramData& data);

// Reads the file as the diagram choice reads it, field by field: leading blanks skipped, a text
// field ending at a comma or the end of the line (quotes allowed), a number at a blank, a comma
// or the end of the line. The four lines skipped, the four header records, then data records
// until an empty label, the end of the file right after a complete data record, or a record
// beyond `maxRows` (whose label is read and the rest of the file not); fields may spread over
// lines. A file that says how many data records it holds must hold that many (up to `maxRows`).
// False, with a sentence saying what is wrong (which record, which field, which line),
// otherwise; `data` then holds what was read.
bool ParseDiagramData(std::string_view bytes, int maxRows, DiagramData& data, std::string* problem = nullptr);

}  // namespace qv::solverfiles
