#pragma once
// How the formula reader takes the signs between the elements of a formula: blanks, hyphens, "=",
// "*", the middle dot and points. They decide where a part of the formula ends, where a hydrate
// part begins and how many times it is taken, and which point is the point of a decimal count.
//
// A formula is read as written or refused, never as a third formula: the reader finds every
// reading the writing allows and takes the formula only where all of them give the same atoms;
// otherwise it refuses it, naming the readings and how to write each. The writing allows, at each
// run of signs (what stands right before it and right after it decides which readings it has):
// - at the end of the formula, or at its start before an element: nothing (CuSO4.5H2O.);
//   at its start before a count: no reading (.5H2O: a formula does not begin with a count);
// - before an element: blanks and bonds ("-", "=") join (H2 O, CH3-CH2-OH), and inside a hydrate
//   part they may also end it (CuSO4.5H2O NaCl, CuSO4*5H2O-NaCl: five H2ONaCl, or five water and
//   NaCl); any other sign ends the part, and the part after it counts once (C2H5.OH, TiO1.9*H2O,
//   CuSO4.5H2O.NaCl);
// - blanks between an element's symbol and a count: the element's count (H 2O), or a hydrate
//   part with that count (NaCl 2H2O);
// - blanks or a sign between two counts, or a sign other than a single point between an element
//   and a count: a hydrate part with the count after it (CuSO4 5H2O, Cu1 8S, Na2S=9H2O,
//   CuSO4 . - 5H2O); where the run ends in a point, the count is written from it (CaSO4*.5H2O);
// - a single point, blanks beside it or none, after an element (its symbol or its count) and
//   before a count: the point of the element's decimal count (Fe.95O, Cu1. 8S), or a hydrate
//   point with the count after it (CuSO4.5H2O), written from the point where a blank stands
//   before the point and none after it (CaSO4 .5H2O) or where its digits begin with 0
//   (CuSO4.05H2O: five water, or .05);
// - a single point after the digits of a decimal count: a hydrate point, the count whole or
//   written from the point (TiO1.9.5H2O: five water or half a water);
// - a point alone right after the whole count of a hydrate part: that count's own point
//   (CaSO4.0.5H2O).
// A count before a charge's sign may be the charge's or the formula's (Fe1. 9+): Formula.cpp
// reads both. A formula that reads in too many ways to follow is refused as such.
// Readings that nobody writes are not taken:
// 1. a hydrate point after an element counted 0 or 1 (Fe0.95O, TiO1.9H2O, Cu1.8S);
// 2. a decimal count whose point could be a hydrate point, the count after it taking a molecule of
//    crystallization that follows with no sign between (CuSO4.5H2O, CaCl2.2CH3-CH2-OH, Xe.6H2O: the
//    hydrates; Al.33 -H2O2 is a decimal count), and one with only zeros after its point before the
//    point of a hydrate count (CaSO4.0.5H2O);
// 3. a hydrate part taken up at a point after an element that is a single atom (Cu1.8S, Fe.95O*H2O)
//    or holds a decimal count (Pd.125D2O1.9);
// 4. a hydrate part after a lone atom (the formula's first, or one after atoms with decimal counts
//    from the start: Li.5CoO2, La.7Sr.3MnO3, Fe.95OH2O) or after blanks that follow an element's
//    symbol (NaCl 2H2O), unless it is a molecule of crystallization (Xe.6H2O);
// 5. a hydrate part ended by blanks or a bond inside a molecule of crystallization, whose bonds
//    they are (CaCl2*2CH3-CH2-OH, CaCl2.2CH3 CH2OH: two ethanol).
// A molecule of crystallization is one a salt takes up into its crystal, written as chemists write
// it (H2O, HDO, NH3, HCl, CH3OH, C2H5OH, CH3CH2OH, CH3COOH: FormulaReading.cpp lists them): OH2O is
// no hydrogen peroxide, CC2H5OH no acetone.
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
  bool ambiguous = false;              // refused because it reads as more than one formula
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
