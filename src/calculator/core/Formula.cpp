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
// between two digits stays as typed, for ReadPointsBetweenDigits to read; elsewhere the runs stay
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

// How a point between two digits of a formula reads.
enum class PointReading {
  None,       // no such point, or one after a count that is not an element's (a hydrate count's)
  Decimal,    // the point of a decimal count: Fe0.95O, TiO1.9, Cu1.8S
  Hydrate,    // a hydrate point: CuSO4.5H2O, CaSO4.0.5H2O
  Ambiguous,  // either: Al2O3.2SiO2, Li4.5Ti5O12
};

// The symbols that begin the molecules a salt takes up into its crystal: H2O, H2O2 and HCl; D2O,
// T2O; NH3; CH3OH, C2H5OH, CO2.
bool BeginsAHydratePart(std::string_view symbol) {
  return symbol.size() == 1 && std::string_view("HDTNC").find(symbol) != std::string_view::npos;
}

// Where the symbol of the element whose count ends right before `point` ends (blanks between
// the two are dropped: "Fe 0.95O"); npos when the digits there are no element's count.
std::size_t SymbolEndBefore(const std::string& f, std::size_t point) {
  std::size_t start = point;
  while (start > 0 && IsDigit(f[start - 1])) --start;
  while (start > 0 && f[start - 1] == ' ') --start;
  if (start == 0 || start == point) return std::string::npos;
  const auto c = static_cast<unsigned char>(f[start - 1]);
  return IsCapital(c) || IsSmall(c) ? start : std::string::npos;
}

// The count of an element ends right before `point` and the digits go on after it: the point may
// be a decimal one.
bool AfterAnElementCount(const std::string& f, std::size_t point) {
  return point > 0 && point + 1 < f.size() && IsDigit(f[point - 1]) && IsDigit(f[point + 1]) &&
         SymbolEndBefore(f, point) != std::string::npos;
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

// Reads the point at `point` (AfterAnElementCount), the points right of it read already. The
// writing decides where it can:
// - a count 0 before the point: a decimal (Fe0.95O); no formula ends an element with 0 before a
//   hydrate part;
// - the digits after it followed by a point and digits: the count of a hydrate part (CaSO4.0.5H2O);
// - nothing after the digits that could be a hydrate part (the end, a separator): a decimal (TiO1.9);
// - what follows up to the next point, a single element (Cu1.8S, Fe2.5C), or holding a decimal
//   count itself (La1.85Sr0.15CuO4), is no hydrate part: a decimal;
// - a part that begins with the symbol of a molecule of crystallization: a hydrate (CuSO4.5H2O);
// - any other part (Al2O3.2SiO2, Li4.5Ti5O12) is ambiguous.
PointReading ReadPoint(const std::string& f, std::size_t point, const std::vector<PointReading>& readings) {
  std::size_t start = point;
  while (IsDigit(f[start - 1])) --start;
  if (f.find_first_not_of('0', start) >= point) return PointReading::Decimal;
  std::size_t next = point + 1;
  while (next < f.size() && IsDigit(f[next])) ++next;
  if (next + 1 < f.size() && f[next] == '.' && IsDigit(f[next + 1])) return PointReading::Hydrate;
  next = PastDropped(f, next);
  if (next == f.size() || !IsCapital(static_cast<unsigned char>(f[next]))) return PointReading::Decimal;
  const std::size_t partStart = next;
  const std::size_t partEnd = PartEnd(f, partStart);
  const auto elements = std::count_if(f.begin() + static_cast<std::ptrdiff_t>(partStart),
                                      f.begin() + static_cast<std::ptrdiff_t>(partEnd),
                                      [](char c) { return IsCapital(static_cast<unsigned char>(c)); });
  if (partEnd < f.size() &&
      (readings[partEnd] == PointReading::Decimal || readings[partEnd] == PointReading::Ambiguous))
    return readings[partEnd];
  if (elements == 1) return PointReading::Decimal;
  const std::size_t symbolLength =
      partStart + 1 < f.size() && IsSmall(static_cast<unsigned char>(f[partStart + 1])) ? 2 : 1;
  return BeginsAHydratePart(std::string_view(f).substr(partStart, symbolLength)) ? PointReading::Hydrate
                                                                                 : PointReading::Ambiguous;
}

// How every point between two digits of `f` reads, by position (None elsewhere): from the right,
// since a point reads by the part after it.
std::vector<PointReading> ReadPointsBetweenDigits(const std::string& f) {
  std::vector<PointReading> readings(f.size(), PointReading::None);
  for (std::size_t p = f.size(); p-- > 0;)
    if (f[p] == '.' && AfterAnElementCount(f, p)) readings[p] = ReadPoint(f, p, readings);
  return readings;
}

// The cleaned formula writes a hydrate mark as a point wherever the point reads as the same
// hydrate point (CuSO4.5H2O, Na2S.9H2O); where it would read otherwise it stays a mark (Cu1*8S,
// Al2O3*2SiO2, and TiO1.9*5H2O, whose point would give its decimal a hydrate count of 9.5).
void WriteMarksAsPoints(std::string& f) {
  std::vector<PointReading> readings(f.size(), PointReading::None);
  for (std::size_t p = f.size(); p-- > 0;) {
    if (f[p] != '.' && f[p] != kHydrateMark) continue;
    if (!AfterAnElementCount(f, p)) {
      if (f[p] == kHydrateMark && (p == 0 || !IsDigit(f[p - 1]))) f[p] = '.';
      continue;
    }
    const char was = f[p];
    f[p] = '.';
    readings[p] = ReadPoint(f, p, readings);
    if (was == kHydrateMark && readings[p] != PointReading::Hydrate) {
      f[p] = kHydrateMark;
      readings[p] = PointReading::None;
    }
  }
}

// Why a point between two digits cannot be read: the element, its two readings, and how to write
// a hydrate part so that it reads as one.
std::string AmbiguousPoint(const std::string& f, std::size_t point) {
  std::size_t countStart = point;
  while (IsDigit(f[countStart - 1])) --countStart;
  const std::size_t symbolEnd = SymbolEndBefore(f, point);
  std::size_t symbolStart = symbolEnd - 1;
  if (symbolStart > 0 && IsSmall(static_cast<unsigned char>(f[symbolStart]))) --symbolStart;
  std::size_t partStart = point + 1;
  while (partStart < f.size() && IsDigit(f[partStart])) ++partStart;
  const std::string element = f.substr(symbolStart, symbolEnd - symbolStart);
  const std::string count = f.substr(countStart, point - countStart);
  const std::string hydrateCount = f.substr(point + 1, partStart - point - 1);
  std::string part;  // as the kept formula would have it
  for (std::size_t i = partStart, end = PartEnd(f, PastDropped(f, partStart)); i < end; ++i)
    if (f[i] != ' ' && !SeparatesOnly(f, i)) part += f[i];
  return "\"" + element + count + "." + hydrateCount + part + "\" is ambiguous: " + count + "." + hydrateCount +
         " may be a decimal count of " + element + ", or " + hydrateCount + " " + part +
         " a hydrate part; write a hydrate part after * (" + element + count + kHydrateMark + hydrateCount + part +
         "), a decimal count at the end of the formula or before a single element (TiO1.9, Cu1.8S)";
}

// Cuts the formula (hyphens removed, hydrates marked) at its hydrate points. A hydrate point
// followed by a count ("CuSO4.5H2O", "CaSO4.0.5H2O", "CuSO4*5H2O") starts a group taken that
// many times; a point of a decimal count stays in its group ("Fe0.95O"); any other point only
// separates ("C2H5.OH"). `cleaned` receives the formula without the separating points, every
// hydrate point a mark. Returns why the formula cannot be read when a point is ambiguous.
std::optional<std::string> SplitGroups(const std::string& f, std::vector<Group>& groups, std::string& cleaned) {
  const std::vector<PointReading> readings = ReadPointsBetweenDigits(f);
  groups.assign(1, Group{});
  cleaned.clear();
  std::size_t i = 0;
  while (i < f.size()) {
    if (readings[i] == PointReading::Ambiguous) return AmbiguousPoint(f, i);
    if (!IsHydratePoint(f[i]) || readings[i] == PointReading::Decimal) {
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

// The count of an element: no count text is 1; digits, with a decimal point between them (0.95),
// give their value. A count text that holds a letter (as in "Hex", a capital with two small
// letters) cannot be read.
bool ElementCount(const std::string& countText, double& count) {
  if (countText.empty()) {
    count = 1;
    return true;
  }
  const std::size_t point = countText.find('.');
  const bool decimal = point != std::string::npos && point > 0 && point + 1 < countText.size() &&
                       AllDigits(std::string_view(countText).substr(point + 1));
  if (!AllDigits(std::string_view(countText).substr(0, decimal ? point : countText.size()))) return false;
  count = qv::NumericPrefix(countText);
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
                  ? "a formula cannot begin with a count: write the count after a point (CuSO4.5H2O)"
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
    if (g > 0 && text.empty())
      return refuse("a count after a point or a blank counts nothing: write it as in CuSO4.5H2O");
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
