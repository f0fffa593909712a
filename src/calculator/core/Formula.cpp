// The formula parser: molar masses of empirical formulas with hydrate points and charges.
#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <cmath>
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

// One part of a formula between hydrate points, with the count it is taken.
struct Group {
  double count = 1;
  std::string text;
};

// What a formula drops between its parts: blanks, hyphens, "=" and points that separate.
bool IsDropped(char c) { return c == ' ' || c == '-' || c == '=' || IsHydratePoint(c); }

// Blanks, hyphens, "=" and points between two digits separate a hydrate as a point does
// ("CuSO4-5H2O", "CuSO4 5H2O", "CuSO4 = 5H2O", "CuSO4 . 5H2O"): dropped, they would join the two
// counts into one (O45). Each such run becomes one point; a single point stays as it is, being also
// the decimal point of a count (CaSO4.0.5H2O). Elsewhere they stay ("CH3-CH2-OH", "CH2=CH2").
std::string PointsBetweenDigits(const std::string& f) {
  std::string out;
  std::size_t i = 0;
  while (i < f.size()) {
    if (!IsDropped(f[i]) || i == 0 || !IsDigit(f[i - 1])) {
      out += f[i++];
      continue;
    }
    std::size_t end = i;
    while (end < f.size() && IsDropped(f[end])) ++end;
    if (end < f.size() && IsDigit(f[end]) && !(end == i + 1 && f[i] == '.'))
      out += '.';
    else
      out.append(f, i, end - i);
    i = end;
  }
  return out;
}

// Cuts the formula (hyphens removed, separators between digits made points) at its hydrate points.
// A point followed by a count ("CuSO4.5H2O", "CaSO4.0.5H2O") starts a group taken that many times;
// any other point only separates ("C2H5.OH"). `cleaned` receives the formula without the
// separating points, every hydrate point written as ".".
std::vector<Group> SplitGroups(const std::string& f, std::string& cleaned) {
  std::vector<Group> groups(1);
  cleaned.clear();
  std::size_t i = 0;
  while (i < f.size()) {
    if (!IsHydratePoint(f[i])) {
      groups.back().text += f[i];
      cleaned += f[i++];
      continue;
    }
    std::size_t j = i + 1;
    while (j < f.size() && f[j] == ' ') ++j;
    std::size_t end = j;
    while (end < f.size() && IsDigit(f[end])) ++end;
    if (end == j) {  // a separating point is dropped
      i += 1;
      continue;
    }
    if (end + 1 < f.size() && f[end] == '.' && IsDigit(f[end + 1])) {  // a count with a fraction
      ++end;
      while (end < f.size() && IsDigit(f[end])) ++end;
    }
    const std::string count = f.substr(j, end - j);
    groups.push_back({qv::NumericPrefix(count), ""});
    cleaned += "." + count;
    i = end;
  }
  return groups;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// A small letter right after a blank or a digit ("N a", "h2o") cannot be read.
bool SmallLetterMisplaced(const std::string& f) {
  for (std::size_t i = 0; i + 1 < f.size(); ++i) {
    const auto here = static_cast<unsigned char>(f[i]);
    if (IsSmall(static_cast<unsigned char>(f[i + 1])) && (here == ' ' || IsDigit(here))) return true;
  }
  return false;
}

// Only letters a to z and A to Z, digits, blanks and "=" are allowed. Blanks are dropped; "=" (a
// double bond as in CH2=CH2) is dropped as well, like the hyphen of a single bond. On failure `bad`
// is the character.
bool CompactFormula(const std::string& f, std::string& kept, char& bad) {
  kept.clear();
  for (char ch : f) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '=') continue;
    if (!(IsCapital(c) || IsSmall(c) || IsDigit(c))) {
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

// Why a charge split off a formula is no charge but an isotope's mass number: one beyond
// kMaxCharge ("C-14", "U-235"), or one above the atomic number of a single atom ("H-2", "Li-7"),
// which no such ion carries (a mass number is never below the atomic number). nullopt for a charge.
std::optional<std::string> MassNumberInsteadOfCharge(const VantuState& st, const std::string& body,
                                                     const std::string& charge) {
  constexpr const char* kIsotopes = "isotopes other than D and T are not supported";
  const int size = ChargeSize(charge);
  if (size > kMaxCharge)
    return "a charge of " + charge + " is more than " + std::to_string(kMaxCharge) + ": " + kIsotopes +
           " (a mass number as in C-14 or U-235 cannot be read)";
  const std::optional<int> atom = AtomIndex(st, body);
  const bool symbolOnly = atom && body == st.Atom(*atom).Symbol.trimmed();
  const int atomicNumber = atom && *atom < 1 ? 1 : atom.value_or(0);  // D and T are hydrogen
  if (symbolOnly && size > atomicNumber)
    return "a charge of " + charge + " is more than a single " + body + " can carry: " + kIsotopes +
           " (D stands for 2H, T for 3H)";
  return std::nullopt;
}

// The count of an element: no count text is 1; digits give their value. A count text that holds
// a letter (as in "Hex", a capital with two small letters) cannot be read.
bool ElementCount(const std::string& countText, double& count) {
  if (countText.empty()) {
    count = 1;
    return true;
  }
  if (!AllDigits(countText)) return false;
  count = qv::NumericPrefix(countText);
  return true;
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
    why = FormulaCharacterRefusal(qv::QuotedExcerpt(std::string(1, bad)));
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
  problem = FormulaCharacterRefusal("\"" + qv::PathText(lacking) + "\"");  // shown as typed
  return 0;
}

std::string FormulaCharacterRefusal(const std::string& quoted) {
  return quoted +
         " cannot be read: a formula holds element symbols and counts, parts apart by a point, a blank or a "
         "hyphen (CuSO4.5H2O, CH3-CH2-OH); parentheses and other signs have no meaning in it";
}

float FuMolmasseAusFormel(const VantuState& st, std::string& Formel, bool& Fehler, std::string* problem) {
  Fehler = false;
  std::string why;
  auto refuse = [&](std::string reason) {
    Fehler = true;
    if (problem) *problem = std::move(reason);
    return 0.0f;
  };
  const std::string typed = qv::Trim(Formel);
  std::string body = typed;
  std::string charge;
  // A charge that cannot be read leaves the formula as typed: without its sign it would read as
  // another formula the next time.
  if (!SplitCharge(body, charge, why)) {
    Formel = typed;
    return refuse(why);
  }
  std::string cleaned;
  const std::vector<Group> groups = SplitGroups(EntferneBindestriche(PointsBetweenDigits(body)), cleaned);
  // Inner blanks go, unless a small letter stands after one: "N a" would come back as Na, another
  // formula that reads.
  cleaned = SmallLetterMisplaced(cleaned) ? qv::Trim(cleaned) : WithoutBlanks(cleaned);
  // Judged on the formula as it is kept ("T-" is T), so that the kept formula reads the same again.
  if (!charge.empty()) {
    if (std::optional<std::string> isotope = MassNumberInsteadOfCharge(st, cleaned, charge)) {
      Formel = typed;
      return refuse(std::move(*isotope));
    }
  }
  Formel = cleaned + (charge.empty() ? "" : "^" + charge);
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
  if (Fehler && problem) *problem = why;
  return static_cast<float>(sum);
}

}  // namespace vantu
