#pragma once
// Diagram data files as the second solver stage writes them, built record by record (numbers
// with a decimal point whatever the locale, as the solver writes them).
#include "common/NumberText.h"

#include <string>
#include <vector>

namespace qv::test {

// A header record: label, Xi, then columns 2..11 with value `base + column`.
inline std::string HeaderRecord(int k, double xi, double base) {
  std::string s = "\"header " + std::to_string(k) + "\"," + FormatFixed(xi, 6);
  for (int c = 2; c <= 11; ++c) s += "," + FormatFixed(base + c, 6);
  return s;
}

// A data record: label, Xi, then columns 2..26 with value `r * 100 + column`.
inline std::string DataRecord(int r, double xi) {
  std::string s = "\"P" + std::to_string(r) + "\"," + FormatFixed(xi, 6);
  for (int c = 2; c <= 26; ++c) s += "," + std::to_string(r * 100 + c);
  return s;
}

inline std::vector<std::string> DiagramLines(int rows) {
  std::vector<std::string> lines = {"ksi_z_dz.gra", "constant T and p", "header records ...", "data records ..."};
  for (int k = 0; k < 4; ++k) lines.push_back(HeaderRecord(k, k < 2 ? 0.0 : 0.5, 1000.0 * (k + 1)));
  for (int r = 1; r <= rows; ++r) lines.push_back(DataRecord(r, 0.01 * r));
  return lines;
}

inline std::string Join(const std::vector<std::string>& lines, bool finalEmptyLine) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  if (finalEmptyLine) s += "\r\n";
  return s;
}

}  // namespace qv::test
