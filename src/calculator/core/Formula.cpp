// The formula parser: molar masses of empirical formulas with hydrate points and charges.
#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/core/FormulaReading.h"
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

// How a formula that ends in digits and a single sign ("NH4+", "Fe3+", "SO42-", "CH3OH 2-") may be
// written with ^: the digits as the count, and as the charge where a charge is meant by them: a
// single atom's (Fe^3+), the last digit after a count (SO4^2-), digits set apart by blanks
// (CH3OH^2-), unless the formula would end in a point (Fe1. 9+ is no Fe1. with 9+); never a count
// of the element before (MnO^4-, NH^4+), which no one means.
std::vector<std::string> ChargeWritings(const std::string& beforeDigits, const std::string& digits, char sign) {
  const std::string rest = qv::TrimRight(beforeDigits);
  const bool singleAtom =
      !rest.empty() && rest.size() <= 2 && IsCapital(rest.front()) && (rest.size() == 1 || IsSmall(rest.back()));
  const bool apart =
      !rest.empty() && rest.size() < beforeDigits.size() && (IsDigit(rest.back()) || IsLetter(rest.back()));
  std::vector<std::string> writings;
  if ((singleAtom && digits.size() == 1) || apart) writings.push_back(rest + "^" + digits + sign);
  if (digits.size() > 1)
    writings.push_back(beforeDigits + digits.substr(0, digits.size() - 1) + "^" + digits.back() + sign);
  writings.push_back(beforeDigits + digits + "^" + sign);
  return writings;
}

// Digits before a formula's last sign that may be its charge or its count ("NH4+", "Fe1. 9+").
struct ChargeOrCount {
  // The formula read with the digits as its count, without the sign, where blanks set the digits
  // apart ("Fe1. 9"): the charge is in doubt only where that reads. Empty where the digits follow
  // what they may count ("NH4+"): always in doubt.
  std::string countBody;
  std::vector<std::string> writings;  // the writings with ^ the refusal offers (ChargeWritings)
};

// Splits a trailing charge off the formula: "SO4^2-", "SO4 2-", "SO4-2", "SO4--", "Cl-", "Fe+3".
// The charge does not change the mass. Digits before a single sign may be the charge's or the
// count's: `doubt` receives them, and the caller refuses the formula where the doubt holds
// (ChargeOrCount); where blanks stand before them, the formula is split as the charge reads
// ("SO4 2-").
bool SplitCharge(std::string& f, std::string& charge, std::string& why, std::optional<ChargeOrCount>& doubt) {
  charge.clear();
  doubt.reset();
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
      const bool apart = digits > 0 && f[digits - 1] == ' ' && !rest.empty();
      doubt =
          ChargeOrCount{apart ? body : "", ChargeWritings(f.substr(0, digits), f.substr(digits, start - digits), last)};
      if (!apart) return true;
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

// A small letter right after a blank, a digit or another sign between the parts ("N a", "h2o",
// "CH3-ch3") cannot be read.
bool SmallLetterMisplaced(const std::string& f) {
  for (std::size_t i = 0; i + 1 < f.size(); ++i)
    if (IsSmall(static_cast<unsigned char>(f[i + 1])) && (IsDigit(f[i]) || IsFormulaSeparator(f[i]))) return true;
  return false;
}

// The first character a formula may not hold: anything but the letters a to z and A to Z, digits
// and the signs between the parts. nullopt when there is none.
std::optional<char> UnreadableCharacter(const std::string& f) {
  for (char c : f)
    if (!(IsLetter(static_cast<unsigned char>(c)) || IsDigit(c) || IsFormulaSeparator(c))) return c;
  return std::nullopt;
}

// The index in the atom table of an element symbol, compared on two characters; nullopt when no
// atom has the symbol.
std::optional<int> AtomIndex(const VantuState& st, const std::string& symbol) {
  const char first = symbol.empty() ? ' ' : symbol[0];
  const char second = symbol.size() > 1 ? symbol[1] : ' ';
  for (int i = kFirstAtom; i <= kLastAtom; ++i) {
    const std::string& known = st.Atom(i).Symbol.str();  // padded with blanks
    if (known[0] == first && known[1] == second) return i;
  }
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

// A number after a hyphen that follows an element symbol inside a formula ("C-14O2", "U-235F6",
// "NaCl-2H2O"): where the hyphen and the blanks around it stand, as written.
struct HyphenCount {
  std::size_t before = 0;   // the first blank or hyphen
  std::size_t after = 0;    // the first digit
  std::string written;      // "Cl-2", quoted
  bool massNumber = false;  // not below the element's atomic number
};

// The first number after a hyphen that follows an element symbol inside a formula; nullopt when
// there is none.
std::optional<HyphenCount> HyphenBeforeCount(const VantuState& st, const std::string& f) {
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
    const int atomicNumber = AtomicNumber(st, symbol);
    return HyphenCount{before, after, "\"" + symbol + "-" + number + "\"",
                       atomicNumber > 0 && qv::NumericPrefix(number) >= atomicNumber};
  }
  return std::nullopt;
}

// Why a formula whose charge is split off cannot be read before its parts are: a mass number or a
// count after a hyphen (with the writing meant, where `advise`), a character a formula does not
// hold, a misplaced small letter. nullopt when there is none.
std::optional<std::string> UnreadableBody(const VantuState& st, const std::string& body, bool advise = true);

// Why the number after the hyphen h in formula f cannot be read: not below the element's atomic
// number it is a mass number, otherwise a count that a hyphen does not carry; read as a count, it
// would silently be another formula (C14O2). Where `advise`, the refusal offers the hydrate part
// the writing means, as the calculator keeps it, where that reads one way; never the count right
// after its element (NaCl2H2O, Fe.95O2H2O), which is another formula.
std::string HyphenRefusal(const VantuState& st, const std::string& f, const HyphenCount& h, bool advise) {
  if (h.massNumber) return h.written + " is a mass number: " + kIsotopes + " (D stands for 2H, T for 3H)";
  const std::string why = h.written + ": a hyphen before a count cannot be read; write a hydrate part";
  const std::string meant = f.substr(0, h.before) + "*" + f.substr(h.after);
  if (advise && !UnreadableBody(st, meant, false)) {
    const FormulaParts read = ReadFormulaParts(meant);
    if (!read.refusal) return why + " (" + qv::Excerpt(read.kept) + ")";
  }
  return why + " in its place, after * or a point";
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

// The sum of the element masses of one part (its elements and counts, FormulaPart). An unknown
// symbol marks the formula, and the others are still summed.
double PartMass(const VantuState& st, const std::string& text, bool& error, std::string& why) {
  double sum = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = at + 1;
    while (next < text.size() && !IsCapital(static_cast<unsigned char>(text[next]))) ++next;
    const std::string piece = text.substr(at, next - at);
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

// The formula without the blanks, tabs and line ends around it, which a pasted line brings along
// and no box shows: what the number boxes drop as well.
std::string WithoutOuterWhite(std::string_view text) {
  const auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && white(text[begin])) ++begin;
  while (end > begin && white(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::optional<std::string> UnreadableBody(const VantuState& st, const std::string& body, bool advise) {
  if (std::optional<HyphenCount> hyphen = HyphenBeforeCount(st, body)) return HyphenRefusal(st, body, *hyphen, advise);
  if (const std::optional<char> bad = UnreadableCharacter(body))
    return FormulaCharacterRefusal(
        UnseenCharacter(qv::AnsiToUtf8(std::string(1, *bad))).value_or(qv::QuotedExcerpt(std::string(1, *bad))));
  if (SmallLetterMisplaced(body))
    return "a small letter after a blank, a sign or a digit cannot be read: element symbols begin with a capital (Na, "
           "not N a)";
  return std::nullopt;
}

// Why `formula`, whose last digits may be its charge or its count, is refused: the writings with ^,
// as the calculator keeps them, where every one of them reads; where one does not, none, since the
// others alone could lead to a formula not meant.
std::string ChargeOrCountRefusal(const VantuState& st, const std::string& formula, const ChargeOrCount& doubt) {
  std::string offered;
  for (const std::string& writing : doubt.writings) {
    std::string kept = writing;
    bool error = false;
    FuMolmasseAusFormel(st, kept, error);  // read from the ^: no doubt again
    if (error) {
      offered.clear();
      break;
    }
    if ((" or " + offered + " or ").find(" or " + kept + " or ") == std::string::npos)
      offered += (offered.empty() ? "" : " or ") + kept;
  }
  return "the charge of " + qv::Excerpt(formula) + " cannot be told from the count: write it after ^" +
         (offered.empty() ? ", as in NH4^+" : " (" + qv::Excerpt(offered) + ")");
}

// Whether a formula without its charge reads as a formula, one or several.
bool ReadsAsAFormula(const VantuState& st, const std::string& body) {
  if (UnreadableBody(st, body, false)) return false;
  const FormulaParts read = ReadFormulaParts(body);
  return !read.refusal || read.ambiguous;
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

std::string PastedFormula(std::string_view pasted) {
  const auto unseen = [](char c) { return c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = 0, end = pasted.size();
  while (begin < end && unseen(pasted[begin])) ++begin;
  while (end > begin && unseen(pasted[end - 1])) --end;
  return std::string(pasted.substr(begin, end - begin));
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
  const std::string typed = WithoutOuterWhite(Formel);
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
  std::optional<ChargeOrCount> doubt;
  if (!SplitCharge(body, charge, why, doubt)) return refuse(why);
  // The digits before the sign may count the formula (Fe1. 9+ as Fe1.9 and +): whether they do is
  // told first, whatever else the formula says.
  if (doubt && (doubt->countBody.empty() || ReadsAsAFormula(st, doubt->countBody)))
    return refuse(ChargeOrCountRefusal(st, typed, *doubt));
  if (std::optional<std::string> unreadable = UnreadableBody(st, body)) return refuse(std::move(*unreadable));
  FormulaParts read = ReadFormulaParts(body);
  if (read.refusal) return refuse(std::move(*read.refusal));
  // Judged on the formula as it is kept ("T-" is T), so that the kept formula reads the same again.
  if (!charge.empty()) {
    if (std::optional<std::string> isotope = MassNumberInsteadOfCharge(st, read.kept, charge))
      return refuse(std::move(*isotope));
  }
  // Summed in double and rounded once: a long formula keeps the digits of its atoms.
  double sum = 0;
  for (const FormulaPart& part : read.parts) sum += PartMass(st, part.text, Fehler, why) * part.count;
  if (!qv::FitsSingle(sum)) return refuse("the molar mass is too large");
  if (Fehler) {  // a symbol that is no element's: the others are summed all the same
    refuse(why);
    return static_cast<float>(sum);
  }
  Formel = read.kept + (charge.empty() ? "" : "^" + charge);
  return static_cast<float>(sum);
}

}  // namespace vantu
