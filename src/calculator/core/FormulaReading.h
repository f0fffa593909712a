#pragma once
// How the formula reader takes the signs between the elements of a formula: blanks, hyphens, "=",
// "*", the middle dot and points. They decide where a part of the formula ends, where a hydrate
// part begins and how many times it is taken, and which point is the point of a decimal count.
// The rules are stated once, as the order in which the reader decides (RunReader::ReadRun in
// FormulaReading.cpp).
#include <optional>
#include <string>
#include <vector>

namespace vantu {

// A part of a formula, taken `count` times: its elements and their counts, the points of decimal
// counts among them, no other sign ("CuSO4", "H2O", "Fe.95O").
struct FormulaPart {
  double count = 1;
  std::string text;
};

struct FormulaParts {
  std::vector<FormulaPart> parts;  // the first counts once
  // The formula as the calculator keeps it: without blanks, bonds and the points that only
  // separate, a hydrate part after "." where the point reads so, else after "*", a part after a
  // decimal count or after a hydrate part marked by "*" (TiO1.9*H2O, CuSO4.5H2O*NaCl), so that it
  // reads the same again.
  std::string kept;
  std::optional<std::string> refusal;  // why the formula cannot be read
};

// The signs that stand between the parts of a formula: blanks, "-", "=", "*", the middle dot of
// Windows-1252 and ".".
bool IsFormulaSeparator(char c);

// Reads a formula whose charge is split off and whose characters are letters, digits and the
// separators (blanks, "-", "=", "*", the middle dot of Windows-1252 and "."), outer blanks trimmed.
FormulaParts ReadFormulaParts(const std::string& formula);

inline constexpr const char* kBeginsWithCount =
    "a formula cannot begin with a count: write the count after a point (CuSO4.5H2O)";

}  // namespace vantu
