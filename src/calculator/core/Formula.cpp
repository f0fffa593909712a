// The formula parser: molar masses of empirical formulas with hydrate points and charges.
#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace vantu {
namespace {

constexpr char kMiddleDot = '\xB7';  // the hydrate dot of Windows-1252
// The largest charge taken. A larger number after a sign is a mass number ("C-14", "U-235"): the
// table holds no isotopes but D and T, and no ion a laboratory weighs carries ten charges.
constexpr int kMaxCharge = 9;

bool IsCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
// Only a to z: a sign of the code page's upper half ("\x96" the en dash, "\xD7" the times sign) is
// refused by its name, not taken for a small letter.
bool IsSmall(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(unsigned char c) { return IsCapital(c) || IsSmall(c); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsDigit(char c) { return IsDigit(static_cast<unsigned char>(c)); }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsHydratePoint(char c) { return c == '.' || c == '*' || c == kMiddleDot; }
bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// A charge as "2-", "-2", "--", "+" or "3+", written back as magnitude and sign ("2-", "+");
// false for anything else.
bool ReadCharge(std::string_view text, std::string& charge) {
  const std::string c = qv::Trim(text);
  if (c.empty()) return false;
  std::string digits;
  char sign = 0;
  if (IsSign(c.front()) && c.find_first_not_of(c.front()) == std::string::npos) {
    sign = c.front();
    if (c.size() > 1) digits = std::to_string(c.size());
  } else if (IsSign(c.front()) && AllDigits(c.substr(1))) {
    sign = c.front();
    digits = c.substr(1);
  } else if (IsSign(c.back()) && AllDigits(c.substr(0, c.size() - 1))) {
    sign = c.back();
    digits = c.substr(0, c.size() - 1);
  } else {
    return false;
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits == "1") digits.clear();
  charge = digits + sign;
  return true;
}

// Splits a trailing charge off the formula: "SO4^2-", "SO4 2-", "SO4-2", "SO4--", "Cl-", "Fe+3".
// The charge does not change the mass. A single sign right after a count ("NH4+", "Fe3+") is
// refused: whether the digits count atoms or the charge cannot be told.
bool SplitCharge(std::string& f, std::string& charge, std::string& why) {
  charge.clear();
  if (const std::size_t caret = f.rfind('^'); caret != std::string::npos) {
    if (!ReadCharge(std::string_view(f).substr(caret + 1), charge)) {
      why = "the charge after ^ cannot be read: write it as in SO4^2- or NH4^+";
      return false;
    }
    f = qv::TrimRight(f.substr(0, caret));
    return true;
  }
  if (f.empty()) return true;
  const char last = f.back();
  if (IsSign(last)) {
    std::size_t start = f.size();
    while (start > 0 && f[start - 1] == last) --start;
    const std::string body = qv::TrimRight(f.substr(0, start));
    if (body.empty()) return true;  // hyphens only: nothing to count, no charge
    const char before = f[start - 1];
    if (f.size() - start == 1 && IsDigit(before)) {
      std::size_t digits = start - 1;
      while (digits > 0 && IsDigit(f[digits - 1])) --digits;
      const std::string rest = qv::TrimRight(f.substr(0, digits));
      if (digits == 0 || f[digits - 1] != ' ' || rest.empty()) {
        why = "the charge of " + f + " cannot be told from the count: write it after ^ (" + f.substr(0, start) + "^" +
              last + " or " + f.substr(0, digits) + "^" + f.substr(digits) + ")";
        return false;
      }
      ReadCharge(std::string_view(f).substr(digits), charge);  // "SO4 2-"
      f = rest;
      return true;
    }
    if (f.size() - start > 1 || before == ' ' || IsCapital(before) || IsSmall(before)) {
      ReadCharge(std::string_view(f).substr(start), charge);  // "SO4--", "Cl-", "NH4 +"
      f = body;
    }
    return true;
  }
  if (IsDigit(last)) {  // a sign followed by digits at the end: "SO4-2", "Fe+3"
    std::size_t digits = f.size();
    while (digits > 0 && IsDigit(f[digits - 1])) --digits;
    if (digits > 0 && IsSign(f[digits - 1])) {
      const std::string body = qv::TrimRight(f.substr(0, digits - 1));
      if (!body.empty() && ReadCharge(std::string_view(f).substr(digits - 1), charge)) f = body;
    }
  }
  return true;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// One part of a formula between hydrate points, with the count it is taken.
struct Group {
  double count = 1;
  std::string text;
};

// What a formula drops between its parts: blanks, hyphens, "=" and points that separate.
bool IsDropped(char c) { return c == ' ' || c == '-' || c == '=' || IsHydratePoint(c); }

// The hydrate point the parser writes where the formula's own writing says hydrate for sure.
constexpr char kHydrateMark = '*';

// Blanks, hyphens, "=" and points between two digits separate a hydrate as a point does
// ("CuSO4-5H2O", "CuSO4 5H2O", "CuSO4 = 5H2O", "CuSO4 . 5H2O"): dropped, they would join the two
// counts into one (O45). So does "=" between an element and a count ("Na2S=9H2O", "KF = 2H2O"):
// dropped, it would give the count to the element (S9), and a double bond before a count means
// nothing else. Each such run becomes a hydrate mark, and a run that ends in a point right before
// the digits gives that point to the count (CaSO4*.5H2O, CaSO4 .5H2O: half a water). A single point
// between two digits stays as typed, for the PointReader to read; elsewhere the runs stay
// ("CH3-CH2-OH", "CH2=CH2", "C2H5.OH").
std::string MarkHydratePoints(const std::string& f) {
  std::string out;
  std::size_t i = 0;
  while (i < f.size()) {
    if (!IsDropped(f[i])) {
      out += f[i++];
      continue;
    }
    std::size_t end = i;
    while (end < f.size() && IsDropped(f[end])) ++end;
    const bool afterDigit = i > 0 && IsDigit(f[i - 1]);
    const bool afterSymbol = i > 0 && IsLetter(static_cast<unsigned char>(f[i - 1]));
    const auto runEnd = f.begin() + static_cast<std::ptrdiff_t>(end);
    const bool doubleBond = std::find(f.begin() + static_cast<std::ptrdiff_t>(i), runEnd, '=') != runEnd;
    const bool beforeDigit = end < f.size() && IsDigit(f[end]);
    const bool single = end == i + 1;
    if (beforeDigit && !single && f[end - 1] == '.')
      out += std::string{kHydrateMark, '.'};
    else if (beforeDigit && ((afterDigit && !(single && f[i] == '.')) || (afterSymbol && doubleBond)))
      out += kHydrateMark;
    else
      out.append(f, i, end - i);
    i = end;
  }
  return out;
}

// How a point after an element, and before digits, reads.
enum class PointReading {
  None,       // no such point, or one after a count that is not an element's (a hydrate count's)
  Decimal,    // the point of a decimal count: Fe0.95O, TiO1.9, Cu1.8S, Fe.95O
  Hydrate,    // a hydrate point: CuSO4.5H2O, CaSO4.0.5H2O, Na2S.9H2O
  Ambiguous,  // either: Al2O3.2SiO2, Li4.5Ti5O12, Na2O.3SiO2
};

// The element whose count a point may continue: where its symbol begins and ends, and where the
// digits of its count before the point begin (at the point when the point follows the symbol).
struct ElementBefore {
  std::size_t symbolStart;
  std::size_t symbolEnd;
  std::size_t countStart;
};

// The element a point at `point` follows, right after its symbol ("Fe.95O") or after digits of its
// count ("Fe0.95O"; blanks between the symbol and the digits are dropped: "Fe 0.95 O"); nullopt
// for a point after anything else.
std::optional<ElementBefore> ElementBeforePoint(const std::string& f, std::size_t point) {
  std::size_t countStart = point;
  while (countStart > 0 && IsDigit(f[countStart - 1])) --countStart;
  std::size_t symbolEnd = countStart;
  if (countStart < point)
    while (symbolEnd > 0 && f[symbolEnd - 1] == ' ') --symbolEnd;
  if (symbolEnd == 0 || !IsLetter(static_cast<unsigned char>(f[symbolEnd - 1]))) return std::nullopt;
  std::size_t symbolStart = symbolEnd - 1;
  if (symbolStart > 0 && IsSmall(static_cast<unsigned char>(f[symbolStart]))) --symbolStart;
  return ElementBefore{symbolStart, symbolEnd, countStart};
}

// A point after an element with digits after it: it may be the point of the element's count.
bool AfterAnElement(const std::string& f, std::size_t point) {
  return point + 1 < f.size() && IsDigit(f[point + 1]) && ElementBeforePoint(f, point).has_value();
}

// The count of a hydrate part from `j` on: digits, with a fraction (0.5) or written from its
// point (.5); its end, `j` when there is none.
std::size_t HydrateCountEnd(const std::string& f, std::size_t j) {
  std::size_t end = j;
  const bool fromPoint = end + 1 < f.size() && f[end] == '.' && IsDigit(f[end + 1]);
  if (fromPoint) ++end;
  while (end < f.size() && IsDigit(f[end])) ++end;
  if (!fromPoint && end > j && end + 1 < f.size() && f[end] == '.' && IsDigit(f[end + 1])) {
    ++end;
    while (end < f.size() && IsDigit(f[end])) ++end;
  }
  return end;
}

// The end of the digits from `i` on.
std::size_t DigitsEnd(const std::string& f, std::size_t i) {
  while (i < f.size() && IsDigit(f[i])) ++i;
  return i;
}

// A point and digits at `i`: a fraction written from its point.
bool FractionAt(const std::string& f, std::size_t i) { return i + 1 < f.size() && f[i] == '.' && IsDigit(f[i + 1]); }

// A point at `i` that no count follows only separates (C2H5.OH): the kept formula drops it.
bool SeparatesOnly(const std::string& f, std::size_t i) {
  if (!IsHydratePoint(f[i])) return false;
  std::size_t j = i + 1;
  while (j < f.size() && f[j] == ' ') ++j;
  return HydrateCountEnd(f, j) == j;
}

// Past the blanks and the separating points from `i` on: where the kept formula, which drops them,
// goes on.
std::size_t PastDropped(const std::string& f, std::size_t i) {
  while (i < f.size() && (f[i] == ' ' || SeparatesOnly(f, i))) ++i;
  return i;
}

// The end of the part that begins at `start`: the next point a count follows, or the end.
std::size_t PartEnd(const std::string& f, std::size_t start) {
  while (start < f.size() && !(IsHydratePoint(f[start]) && !SeparatesOnly(f, start))) ++start;
  return start;
}

// The part from `start` to `end` as the kept formula has it: without blanks, double bonds and
// separating points.
std::string KeptPart(const std::string& f, std::size_t start, std::size_t end) {
  std::string part;
  for (std::size_t i = start; i < end; ++i)
    if (f[i] != ' ' && f[i] != '=' && !SeparatesOnly(f, i)) part += f[i];
  return part;
}

// How many atoms of each element a part holds, written with whole counts (CH3OH: C 1, H 4, O 1);
// D and T count as H, since heavy water crystallises as water does. nullopt for any other writing.
std::optional<std::map<std::string, long>> WholeComposition(std::string_view part) {
  constexpr std::size_t kLongestCount = 4;  // no molecule of crystallization counts more
  std::map<std::string, long> atoms;
  std::size_t at = 0;
  while (at < part.size()) {
    if (!IsCapital(static_cast<unsigned char>(part[at]))) return std::nullopt;
    std::size_t end = at + 1;
    if (end < part.size() && IsSmall(static_cast<unsigned char>(part[end]))) ++end;
    std::string symbol(part.substr(at, end - at));
    if (symbol == "D" || symbol == "T") symbol = "H";
    const std::size_t countStart = end;
    while (end < part.size() && IsDigit(part[end])) ++end;
    if (end - countStart > kLongestCount) return std::nullopt;
    atoms[symbol] += countStart == end ? 1 : std::stol(std::string(part.substr(countStart, end - countStart)));
    at = end;
  }
  return atoms;
}

// The molecules a salt takes up into its crystal and a formula names after a point: water (heavy
// water as well), hydrogen peroxide, ammonia, the hydrogen halides, the alcohols and ethers
// CnH2n+2O (below), and the usual solvents of crystallisation: benzene, toluene, chloroform,
// dichloromethane, acetone, acetic acid, dioxane, tetrahydrofuran, acetonitrile, pyridine,
// dimethyl sulfoxide, dimethylformamide.
constexpr std::string_view kMoleculesOfCrystallization[] = {
    "H2O",    "H2O2",  "NH3",    "HF",     "HCl",   "HBr",   "HI",    "C6H6",   "C7H8",  "CHCl3",
    "CH2Cl2", "C3H6O", "C2H4O2", "C4H8O2", "C4H8O", "C2H3N", "C5H5N", "C2H6OS", "C3H7NO"};

// A part (as KeptPart has it) that is a molecule of crystallization: H2O, D2O, NH3, CH3OH, C2H5OH.
bool IsMoleculeOfCrystallization(const std::string& part) {
  const std::optional<std::map<std::string, long>> atoms = WholeComposition(part);
  if (!atoms || atoms->empty()) return false;
  const auto count = [&](const char* symbol) {
    const auto it = atoms->find(symbol);
    return it == atoms->end() ? 0 : it->second;
  };
  const long carbons = count("C");
  if (atoms->size() == 3 && carbons >= 1 && count("H") == 2 * carbons + 2 && count("O") == 1) return true;
  return std::any_of(std::begin(kMoleculesOfCrystallization), std::end(kMoleculesOfCrystallization),
                     [&](std::string_view molecule) { return WholeComposition(molecule) == atoms; });
}

// Where the formula stops being a row of single atoms each counted by a decimal written with its
// point (La.7Sr.3, Li0.5): the start of its first element counted otherwise, or of the first sign
// that belongs to no element.
std::size_t DecimalAtomsEnd(const std::string& f) {
  std::size_t at = 0;
  while (at < f.size() && IsCapital(static_cast<unsigned char>(f[at]))) {
    std::size_t end = at + 1;
    if (end < f.size() && IsSmall(static_cast<unsigned char>(f[end]))) ++end;
    while (end < f.size() && f[end] == ' ') ++end;
    end = DigitsEnd(f, end);
    if (!FractionAt(f, end)) break;
    end = DigitsEnd(f, end + 1);
    while (end < f.size() && f[end] == ' ') ++end;
    at = end;
  }
  return at;
}

// Reads the points after an element and before digits, each by what the formula holds after it
// (the points right of it read already) and, for one right after a symbol, before it.
class PointReader {
 public:
  explicit PointReader(const std::string& f)
      : f_(f), readings_(f.size(), PointReading::None), decimalAtomsEnd_(DecimalAtomsEnd(f)) {}

  // Reads the point at `point` (AfterAnElement) and keeps its reading. The writing decides where
  // it can:
  // - a count 0 before the point: a decimal (Fe0.95O); no formula ends an element with 0 before a
  //   hydrate part;
  // - the digits after it followed by a point and digits: the count of a hydrate part written with
  //   its point (CaSO4.0.5H2O, Fe0.95O.0.5H2O) where those digits are 0, since the other reading
  //   gives the same (CaSO4.0 and half a water) or counts nothing (O.0); other digits read both ways
  //   (TiO1.9.5H2O: TiO1 and 9.5 water, or TiO1.9 and half a water): ambiguous;
  // - nothing after the digits that could be a hydrate part (the end, a separator): a decimal
  //   (TiO1.9, Fe.95);
  // - what follows up to the next point, a single element (Cu1.8S, Fe.95O), or holding a decimal
  //   count itself (La1.85Sr0.15CuO4), is no hydrate part: a decimal;
  // - a molecule of crystallization (water, ammonia, an alcohol, ...): a hydrate (CuSO4.5H2O,
  //   Na2S.9H2O);
  // - a point right after the symbol of an atom that begins the formula, alone or after atoms with
  //   decimal counts (Li.5CoO2, La.7Sr.3MnO3): a decimal, since no lone atom takes up a part;
  // - anything else (Al2O3.2SiO2, Li4.5Ti5O12, Na2O.3SiO2, C1.5H3O) is ambiguous.
  PointReading Read(std::size_t point) { return readings_[point] = Reading(point); }
  PointReading At(std::size_t i) const { return readings_[i]; }
  void Forget(std::size_t point) { readings_[point] = PointReading::None; }

 private:
  PointReading Reading(std::size_t point) const {
    const ElementBefore element = *ElementBeforePoint(f_, point);
    const bool countZero = element.countStart < point && f_.find_first_not_of('0', element.countStart) >= point;
    if (countZero) return PointReading::Decimal;
    const std::size_t digitsEnd = DigitsEnd(f_, point + 1);
    if (FractionAt(f_, digitsEnd))
      return f_.find_first_not_of('0', point + 1) >= digitsEnd ? PointReading::Hydrate : PointReading::Ambiguous;
    const std::size_t partStart = PastDropped(f_, digitsEnd);
    if (partStart == f_.size() || !IsCapital(static_cast<unsigned char>(f_[partStart]))) return PointReading::Decimal;
    const std::size_t partEnd = PartEnd(f_, partStart);
    if (partEnd < f_.size() &&
        (readings_[partEnd] == PointReading::Decimal || readings_[partEnd] == PointReading::Ambiguous))
      return readings_[partEnd];
    const std::string part = KeptPart(f_, partStart, partEnd);
    const auto elements =
        std::count_if(part.begin(), part.end(), [](char c) { return IsCapital(static_cast<unsigned char>(c)); });
    if (elements == 1) return PointReading::Decimal;
    if (IsMoleculeOfCrystallization(part)) return PointReading::Hydrate;
    const bool loneAtom = element.countStart == point && element.symbolStart <= decimalAtomsEnd_;
    return loneAtom ? PointReading::Decimal : PointReading::Ambiguous;
  }

  const std::string& f_;
  std::vector<PointReading> readings_;
  std::size_t decimalAtomsEnd_;
};

// How every point after an element and before digits reads, by position (None elsewhere): from the
// right, since a point reads by the part after it.
PointReader ReadPoints(const std::string& f) {
  PointReader reader(f);
  for (std::size_t p = f.size(); p-- > 0;)
    if (f[p] == '.' && AfterAnElement(f, p)) reader.Read(p);
  return reader;
}

// The cleaned formula writes a hydrate mark as a point wherever the point reads as the same
// hydrate point (CuSO4.5H2O, Na2S.9H2O); where it would read otherwise it stays a mark (Cu1*8S,
// Al2O3*2SiO2, Na2O*3SiO2, and TiO1.9*5H2O, whose point would give its decimal a hydrate count of
// 9.5).
void WriteMarksAsPoints(std::string& f) {
  PointReader reader(f);
  for (std::size_t p = f.size(); p-- > 0;) {
    if (f[p] != '.' && f[p] != kHydrateMark) continue;
    const char was = f[p];
    f[p] = '.';
    if (!AfterAnElement(f, p)) {
      if (was == kHydrateMark && p > 0 && IsDigit(f[p - 1])) f[p] = kHydrateMark;
      continue;
    }
    if (reader.Read(p) != PointReading::Hydrate && was == kHydrateMark) {
      f[p] = kHydrateMark;
      reader.Forget(p);
    }
  }
}

// Why a point after an element cannot be read: the element, its two readings, and how to write
// each so that it reads as meant.
std::string AmbiguousPoint(const std::string& f, std::size_t point) {
  const ElementBefore e = *ElementBeforePoint(f, point);
  const std::string element = f.substr(e.symbolStart, e.symbolEnd - e.symbolStart);
  const std::string count = f.substr(e.countStart, point - e.countStart);
  const std::size_t digitsEnd = DigitsEnd(f, point + 1);
  const std::string digits = f.substr(point + 1, digitsEnd - point - 1);
  const std::string decimal = count + "." + digits;
  if (FractionAt(f, digitsEnd)) {  // TiO1.9.5H2O
    const std::size_t fractionEnd = DigitsEnd(f, digitsEnd + 1);
    const std::string fraction = f.substr(digitsEnd + 1, fractionEnd - digitsEnd - 1);
    const std::string part = KeptPart(f, fractionEnd, PartEnd(f, PastDropped(f, fractionEnd)));
    return "\"" + element + decimal + "." + fraction + part + "\" is ambiguous: " + decimal +
           " may be a decimal count of " + element + " and ." + fraction + " the count of the hydrate part " + part +
           ", or " + digits + "." + fraction + " its count; write the hydrate part after * (" + element + decimal +
           kHydrateMark + "0." + fraction + part + " or " + element + count + kHydrateMark + digits + "." + fraction +
           part + ")";
  }
  const std::string part = KeptPart(f, digitsEnd, PartEnd(f, PastDropped(f, digitsEnd)));
  const std::string decimalWriting =
      count.empty() ? "a decimal count with its 0 (" + element + "0" + decimal + part + ")"
                    : "a decimal count at the end of the formula or before a single element (TiO1.9, Cu1.8S)";
  return "\"" + element + decimal + part + "\" is ambiguous: " + decimal + " may be a decimal count of " + element +
         ", or " + digits + " " + part + " a hydrate part; write a hydrate part after * (" + element + count +
         kHydrateMark + digits + part + "), " + decimalWriting;
}

// Cuts the formula (hyphens removed, hydrates marked) at its hydrate points. A hydrate point
// followed by a count ("CuSO4.5H2O", "CaSO4.0.5H2O", "CuSO4*5H2O") starts a group taken that
// many times; a point of a decimal count stays in its group ("Fe0.95O"); any other point only
// separates ("C2H5.OH"). `cleaned` receives the formula without the separating points, every
// hydrate point a mark. Returns why the formula cannot be read when a point is ambiguous.
std::optional<std::string> SplitGroups(const std::string& f, std::vector<Group>& groups, std::string& cleaned) {
  const PointReader readings = ReadPoints(f);
  groups.assign(1, Group{});
  cleaned.clear();
  std::size_t i = 0;
  while (i < f.size()) {
    if (readings.At(i) == PointReading::Ambiguous) return AmbiguousPoint(f, i);
    if (!IsHydratePoint(f[i]) || readings.At(i) == PointReading::Decimal) {
      groups.back().text += f[i];
      cleaned += f[i++];
      continue;
    }
    std::size_t j = i + 1;
    while (j < f.size() && f[j] == ' ') ++j;
    const std::size_t end = HydrateCountEnd(f, j);
    if (end == j) {  // a separating point is dropped
      i += 1;
      continue;
    }
    std::string count = f.substr(j, end - j);
    if (count.front() == '.') count = '0' + count;
    groups.push_back({qv::NumericPrefix(count), ""});
    // What only separates goes before a hydrate point, which separates: kept, "=" would run into
    // the point and read as a count from its point the next time (S=.0O).
    while (!cleaned.empty() && (cleaned.back() == '=' || cleaned.back() == ' ')) cleaned.pop_back();
    cleaned += kHydrateMark + count;
    i = end;
  }
  return std::nullopt;
}

// A small letter right after a blank or a digit ("N a", "h2o") cannot be read.
bool SmallLetterMisplaced(const std::string& f) {
  for (std::size_t i = 0; i + 1 < f.size(); ++i) {
    const auto here = static_cast<unsigned char>(f[i]);
    if (IsSmall(static_cast<unsigned char>(f[i + 1])) && (here == ' ' || IsDigit(here))) return true;
  }
  return false;
}

// Only letters a to z and A to Z, digits, the points of decimal counts, blanks and "=" are
// allowed. Blanks are dropped; "=" (a double bond as in CH2=CH2) is dropped as well, like the hyphen
// of a single bond. On failure `bad` is the character.
bool CompactFormula(const std::string& f, std::string& kept, char& bad) {
  kept.clear();
  for (char ch : f) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '=') continue;
    if (!(IsCapital(c) || IsSmall(c) || IsDigit(c) || c == '.')) {
      bad = ch;
      return false;
    }
    kept += ch;
  }
  return true;
}

// The index in the atom table of an element symbol, compared on two characters; nullopt when no
// atom has the symbol.
std::optional<int> AtomIndex(const VantuState& st, const std::string& symbol) {
  const std::string key = qv::PadRight(symbol, 2);
  for (int i = kFirstAtom; i <= kLastAtom; ++i)
    if (st.Atom(i).Symbol.str().compare(0, 2, key) == 0) return i;
  return std::nullopt;
}

// Mass of an element symbol; false when no atom has the symbol.
bool AtomMass(const VantuState& st, const std::string& symbol, double& mass) {
  const std::optional<int> index = AtomIndex(st, symbol);
  if (index) mass = qv::NumericPrefix(st.Atom(*index).Masse);
  return index.has_value();
}

// The number of a charge as ReadCharge writes it back ("2-" 2, "+" 1); a number with more digits
// than kMaxCharge counts as kMaxCharge + 1.
int ChargeSize(const std::string& charge) {
  const std::string digits = charge.substr(0, charge.size() - 1);
  if (digits.empty()) return 1;
  if (digits.size() > std::to_string(kMaxCharge).size()) return kMaxCharge + 1;
  return std::stoi(digits);
}

constexpr const char* kIsotopes = "isotopes other than D and T are not supported";
constexpr const char* kBeginsWithCount =
    "a formula cannot begin with a count: write the count after a point (CuSO4.5H2O)";

// The atomic number of an element symbol, D and T counting as hydrogen; 0 for no symbol.
int AtomicNumber(const VantuState& st, const std::string& symbol) {
  const std::optional<int> atom = AtomIndex(st, symbol);
  return atom && *atom < 1 ? 1 : atom.value_or(0);
}

// Why a charge split off a formula is no charge but an isotope's mass number: one beyond
// kMaxCharge ("C-14", "U-235"), or one above the atomic number of a single atom ("H-2", "Li-7"),
// which no such ion carries (a mass number is never below the atomic number). nullopt for a charge.
std::optional<std::string> MassNumberInsteadOfCharge(const VantuState& st, const std::string& body,
                                                     const std::string& charge) {
  const int size = ChargeSize(charge);
  if (size > kMaxCharge)
    return "a charge of " + charge + " is more than " + std::to_string(kMaxCharge) + ": " + kIsotopes +
           " (a mass number as in C-14 or U-235 cannot be read)";
  const std::optional<int> atom = AtomIndex(st, body);
  const bool symbolOnly = atom && body == st.Atom(*atom).Symbol.trimmed();
  if (symbolOnly && size > AtomicNumber(st, body))
    return "a charge of " + charge + " is more than a single " + body + " can carry: " + kIsotopes +
           " (D stands for 2H, T for 3H)";
  return std::nullopt;
}

// Why a number after a hyphen that follows an element symbol inside a formula ("C-14O2",
// "U-235F6", "NaCl-2H2O") cannot be read: not below the element's atomic number it is a mass
// number, otherwise a count that a hyphen does not carry; read as a count, it would silently be
// another formula (C14O2). nullopt when there is none.
std::optional<std::string> HyphenBeforeCount(const VantuState& st, const std::string& f) {
  for (std::size_t hyphen = f.find('-'); hyphen != std::string::npos; hyphen = f.find('-', hyphen + 1)) {
    std::size_t before = hyphen;
    while (before > 0 && f[before - 1] == ' ') --before;
    std::size_t after = hyphen + 1;
    while (after < f.size() && f[after] == ' ') ++after;
    if (before == 0 || after == f.size() || !IsDigit(f[after])) continue;
    std::size_t symbolStart = before - 1;
    if (IsSmall(static_cast<unsigned char>(f[symbolStart])) && symbolStart > 0) --symbolStart;
    if (!IsCapital(static_cast<unsigned char>(f[symbolStart]))) continue;
    std::size_t end = after;
    while (end < f.size() && IsDigit(f[end])) ++end;
    const std::string symbol = f.substr(symbolStart, before - symbolStart);
    const std::string number = f.substr(after, end - after);
    const std::string written = "\"" + symbol + "-" + number + "\"";
    const int atomicNumber = AtomicNumber(st, symbol);
    if (atomicNumber > 0 && qv::NumericPrefix(number) >= atomicNumber)
      return written + " is a mass number: " + kIsotopes + " (D stands for 2H, T for 3H)";
    return written + ": a hyphen before a count cannot be read; write the count right after its element (" + symbol +
           number + ") or a hydrate part after a point (CuSO4.5H2O)";
  }
  return std::nullopt;
}

// The count of an element: no count text is 1; digits, with a decimal point between them (0.95)
// or before them (.95), give their value. A count text that holds a letter (as in "Hex", a capital
// with two small letters) cannot be read.
bool ElementCount(const std::string& countText, double& count) {
  if (countText.empty()) {
    count = 1;
    return true;
  }
  const std::size_t point = countText.find('.');
  const bool decimal = point != std::string::npos && point + 1 < countText.size() &&
                       AllDigits(std::string_view(countText).substr(point + 1));
  if (!AllDigits(std::string_view(countText).substr(0, decimal ? point : countText.size()))) return false;
  count = qv::NumericPrefix(point == 0 ? "0" + countText : countText);
  return true;
}

// The name of a character that shows as a blank or as nothing and so cannot be seen even in quotes
// (a no-break space looks like a blank, which the formula takes): its code and what it is; nullopt
// for any other character. `utf8` begins with the character.
std::optional<std::string> UnseenCharacter(std::string_view utf8) {
  std::size_t at = 0;
  char32_t code = 0;
  if (utf8.empty() || !qv::NextCodePoint(utf8, at, code)) return std::nullopt;
  struct Named {
    char32_t code;
    const char* name;
  };
  static constexpr Named kNamed[] = {
      {0x00A0, "a no-break space"},
      {0x00AD, "a soft hyphen"},
      {0x200B, "a zero-width space"},
      {0x202F, "a narrow no-break space"},
      {0xFEFF, "a zero-width no-break space"},
  };
  const char* name = nullptr;
  for (const Named& n : kNamed)
    if (n.code == code) name = n.name;
  const bool otherSpace = (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
                          (code >= 0x205F && code <= 0x2064) || code == 0x3000;
  if (!name && !otherSpace) return std::nullopt;
  char shown[16];
  std::snprintf(shown, sizeof shown, "\"<U+%04X>\"", static_cast<unsigned>(code));
  return std::string(shown) + " (" + (name ? name : "a special space or an invisible character") + ")";
}

// The sum of the element masses of one group. An unknown symbol marks the formula and the others
// are still summed; a group that cannot be read at all gives nullopt.
std::optional<double> GroupMass(const VantuState& st, const std::string& text, bool& error, std::string& why) {
  std::string kept;
  char bad = 0;
  if (SmallLetterMisplaced(text)) {
    why = "a small letter after a blank or a digit cannot be read: element symbols begin with a capital (Na, not N a)";
    return std::nullopt;
  }
  if (!CompactFormula(text, kept, bad)) {
    why = FormulaCharacterRefusal(
        UnseenCharacter(qv::AnsiToUtf8(std::string(1, bad))).value_or(qv::QuotedExcerpt(std::string(1, bad))));
    return std::nullopt;
  }
  double sum = 0;
  std::size_t at = 0;
  while (at < kept.size()) {
    std::size_t next = at + 1;
    while (next < kept.size() && !IsCapital(static_cast<unsigned char>(kept[next]))) ++next;
    const std::string piece = kept.substr(at, next - at);
    at = next;
    const std::size_t symbolLength = (piece.size() > 1 && IsSmall(static_cast<unsigned char>(piece[1]))) ? 2 : 1;
    double mass = 0, count = 0;
    if (!ElementCount(piece.substr(symbolLength), count) || !AtomMass(st, piece.substr(0, symbolLength), mass)) {
      error = true;
      if (why.empty())
        why = IsDigit(piece[0])
                  ? kBeginsWithCount
                  : "\"" + piece + "\" is no element symbol (mind capitals and small letters: Br, not BR)";
      continue;
    }
    sum += mass * count;
  }
  return sum;
}

}  // namespace

float MolarMassOfTyped(const VantuState& st, std::string_view typed, std::string& formula, bool& error,
                       std::string& problem) {
  formula = qv::Utf8ToAnsi(typed);
  problem.clear();
  const float mass = FuMolmasseAusFormel(st, formula, error, &problem);
  const std::string lacking = qv::FirstBeyondCodePage(typed);
  if (lacking.empty()) return mass;
  error = true;
  std::string asTyped = "\"";  // the character shown as typed
  asTyped += qv::PathText(lacking);
  asTyped += '"';
  problem = FormulaCharacterRefusal(UnseenCharacter(lacking).value_or(asTyped));
  return 0;
}

qv::Message LongFormulaRefused(std::size_t length) {
  return {"The pasted text has " + std::to_string(length) + " characters: a formula takes at most " +
              std::to_string(kLongestFormula) + ". Nothing was pasted.",
          "input not valid", qv::MsgIcon::Exclamation};
}

std::string FormulaCharacterRefusal(const std::string& quoted) {
  return quoted +
         " cannot be read: a formula holds element symbols and counts, parts apart by a point, a blank or a "
         "hyphen (CuSO4.5H2O, CH3-CH2-OH); parentheses and other signs have no meaning in it";
}

float FuMolmasseAusFormel(const VantuState& st, std::string& Formel, bool& Fehler, std::string* problem) {
  Fehler = false;
  std::string why;
  const std::string typed = qv::Trim(Formel);
  // A formula that cannot be read stays as typed: cleaned, it could come back as a formula that
  // reads (a charge without its sign, a mass number as a count, a point that reads two ways read
  // one way, "N.+" as N+).
  auto refuse = [&](std::string reason) {
    Fehler = true;
    Formel = typed;
    if (problem) *problem = std::move(reason);
    return 0.0f;
  };
  std::string body = typed;
  std::string charge;
  if (!SplitCharge(body, charge, why)) return refuse(why);
  if (std::optional<std::string> hyphen = HyphenBeforeCount(st, body)) return refuse(std::move(*hyphen));
  std::string cleaned;
  std::vector<Group> groups;
  if (std::optional<std::string> ambiguous =
          SplitGroups(EntferneBindestriche(MarkHydratePoints(body)), groups, cleaned))
    return refuse(std::move(*ambiguous));
  cleaned = WithoutBlanks(cleaned);
  WriteMarksAsPoints(cleaned);
  // Judged on the formula as it is kept ("T-" is T), so that the kept formula reads the same again.
  if (!charge.empty()) {
    if (std::optional<std::string> isotope = MassNumberInsteadOfCharge(st, cleaned, charge))
      return refuse(std::move(*isotope));
  }
  // Summed in double and rounded once: a long formula keeps the digits of its atoms.
  double sum = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string text = qv::Trim(groups[g].text);
    const bool countsNothing = text.find_first_not_of(" =") == std::string::npos;  // what only separates
    if (countsNothing && g > 0)
      return refuse("a count after a point or a blank counts nothing: write it as in CuSO4.5H2O");
    if (countsNothing && groups.size() > 1) return refuse(kBeginsWithCount);  // .5H2O, as 5H2O
    const std::optional<double> mass = GroupMass(st, text, Fehler, why);
    if (!mass) return refuse(why);
    sum += *mass * groups[g].count;
  }
  if (!qv::FitsSingle(sum)) return refuse("the molar mass is too large");
  if (Fehler) {  // a symbol that is no element's: the others are summed all the same
    refuse(why);
    return static_cast<float>(sum);
  }
  Formel = cleaned + (charge.empty() ? "" : "^" + charge);
  return static_cast<float>(sum);
}

}  // namespace vantu
