// The separators of a formula: every reading its writing allows (FormulaReading.h), found from the
// left in one pass that carries each reading still open, and the formula taken where they agree.
#include "calculator/core/FormulaReading.h"

#include "common/Ansi.h"
#include "common/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace vantu {
namespace {

constexpr char kMiddleDot = '\xB7';  // the hydrate dot of Windows-1252
// The sign the kept formula writes before a hydrate part where a point would read otherwise, and
// between two parts where nothing would keep them apart.
constexpr char kPartMark = '*';
// The readings followed at once, and the steps taken for each character of the formula (a step
// is one reading of a run; a formula that reads one way takes at most two for each character): a
// formula that reads in more ways, or in so many that they would take more steps, is refused. No
// one writes a formula so that it reads so, and the reader stays as fast, whatever the formula,
// as it is on a formula that reads one way.
constexpr std::size_t kMostReadings = 64;
constexpr std::size_t kStepsPerCharacter = 4;
constexpr std::size_t kStepsAlways = 4096;
constexpr std::size_t kMostChoices = 3;  // the readings of one run in one reading of the runs before it
// The kept formula tries a point for each hydrate mark, reading the formula again each time; a
// formula with more hydrate parts keeps its marks.
constexpr std::size_t kMarksTriedAsPoints = 16;
// More letters and digits than the longest molecule of crystallization a formula names has (the
// alcohols' chains have 38): a part longer than this is none.
constexpr std::size_t kLongestMolecule = 40;
// A refusal names at most so many of the formula's readings.
constexpr std::size_t kReadingsNamed = 3;
// Counts of atoms that differ by less than this, relatively, are the same count: what the sums and
// products of their decimals leave in the last digits of a double, and no more (O2046311031.1 is no
// O2046311041 however long the formula).
constexpr double kSameCount = 1E-14;

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsCapital(c) || IsSmall(c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitsEnd(std::string_view f, std::size_t i) {
  while (i < f.size() && IsDigit(f[i])) ++i;
  return i;
}

bool AllZeros(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// The text without the signs that only join: blanks, bonds and the like; the points stay.
std::string Joined(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return c == '.' || !IsFormulaSeparator(c); });
  return out;
}

// A whole count as the kept formula writes it: without the zeros before its first digit (05: 5).
std::string WithoutLeadingZeros(std::string digits) {
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return digits;
}

// ---- molecules of crystallization

// The molecules a salt takes up into its crystal and a formula names after a point, as chemists
// write them: water, hydrogen peroxide, ammonia, the hydrogen halides, the usual solvents of
// crystallisation (benzene, toluene, chloroform, dichloromethane, acetone, acetic acid, dioxane,
// tetrahydrofuran, acetonitrile, pyridine, dimethyl sulfoxide, dimethylformamide, diethyl and
// dimethyl ether), and the alcohols (kAlcoholCarbons, below). Written with H for each hydrogen
// symbol: D and T stand for it (D2O, HDO, CD3OD, CDCl3). By the writing, not by the atoms: the
// atoms of OH2O are those of hydrogen peroxide, of CC2H5OH those of acetone, of COCH3OH those of
// acetic acid, and each is an atom and a molecule.
constexpr std::string_view kMoleculeWritings[] = {
    "H2O",   "HHO",   "HOH",     "H2O2",  "HOOH",   "NH3",    "H3N",      "HF",     "HCl",       "HBr",     "HI",
    "C6H6",  "C7H8",  "C6H5CH3", "CHCl3", "CH2Cl2", "C3H6O",  "CH3COCH3", "C2H4O2", "CH3COOH",   "CH3CO2H", "C4H8O2",
    "C4H8O", "C2H3N", "CH3CN",   "C5H5N", "C2H6OS", "C2H6SO", "CH3SOCH3", "C3H7NO", "C2H5OC2H5", "CH3OCH3"};
// The alcohols CnH2n+1OH up to so many carbons, written so (C2H5OH), as their atoms (C2H6O) or
// along their chain (CH3CH2OH).
constexpr int kAlcoholCarbons = 12;

std::vector<std::string> MoleculeWritings() {
  std::vector<std::string> writings(std::begin(kMoleculeWritings), std::end(kMoleculeWritings));
  std::string chain = "CH3";
  for (int n = 1; n <= kAlcoholCarbons; ++n) {
    const std::string carbons = n == 1 ? "C" : "C" + std::to_string(n);
    writings.push_back(carbons + "H" + std::to_string(2 * n + 1) + "OH");
    writings.push_back(carbons + "H" + std::to_string(2 * n + 2) + "O");
    writings.push_back(chain + "OH");
    chain += "CH2";
  }
  std::sort(writings.begin(), writings.end());
  return writings;
}

// A part written without blanks that is a molecule of crystallization: H2O, D2O, NH3, CH3OH.
bool IsMoleculeOfCrystallization(std::string_view part) {
  if (part.size() > kLongestMolecule) return false;
  std::string asHydrogen(part);
  for (std::size_t i = 0; i < asHydrogen.size(); ++i) {
    const bool alone = i + 1 == asHydrogen.size() || !IsSmall(asHydrogen[i + 1]);  // not Dy, Ti
    if ((asHydrogen[i] == 'D' || asHydrogen[i] == 'T') && alone) asHydrogen[i] = 'H';
  }
  static const std::vector<std::string> writings = MoleculeWritings();
  return std::binary_search(writings.begin(), writings.end(), asHydrogen);
}

// ---- the atoms of a reading

// The symbol that begins at `at`: a capital and a small letter after it, if any.
std::string_view SymbolAt(std::string_view part, std::size_t at) {
  const std::size_t end = at + 1 < part.size() && IsSmall(part[at + 1]) ? at + 2 : at + 1;
  return part.substr(at, end - at);
}

// The atoms of a reading: each symbol once, with its count, in the order first met.
using Atoms = std::vector<std::pair<std::string, double>>;

bool SameSymbol(const std::string& known, std::string_view symbol) {
  return known.size() == symbol.size() && known[0] == symbol[0] && std::string_view(known) == symbol;
}

double& CountOf(Atoms& atoms, std::string_view symbol) {
  for (auto& [known, count] : atoms)
    if (SameSymbol(known, symbol)) return count;
  return atoms.emplace_back(std::string(symbol), 0.0).second;
}

double CountOf(const Atoms& atoms, std::string_view symbol) {
  for (const auto& [known, count] : atoms)
    if (SameSymbol(known, symbol)) return count;
  return 0;
}

// The value of a count written with digits and at most one point (12, 0.95, .95, 1.); nullopt for
// any other writing. Exact enough to tell counts apart (kSameCount).
std::optional<double> CountValue(std::string_view count) {
  if (count.empty()) return 1.0;
  double value = 0, scale = 1;
  bool point = false, digits = false;
  for (char c : count) {
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      digits = true;
      if (point) scale /= 10;
      value = point ? value + (c - '0') * scale : 10 * value + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return digits ? std::optional<double>(value) : std::nullopt;
}

// Adds the atoms of a part's text (elements and their counts) taken `times` times. A piece that
// is no symbol with a count (Hex, a count of 1.2.3) counts under its own text, so that two
// readings still compare; the parser refuses it.
void AddAtoms(std::string_view text, double times, Atoms& atoms) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = at + 1;
    while (next < text.size() && !IsCapital(text[next])) ++next;
    const std::string_view piece = text.substr(at, next - at);
    at = next;
    const std::string_view symbol = SymbolAt(piece, 0);
    if (const std::optional<double> n = CountValue(piece.substr(symbol.size())))
      CountOf(atoms, symbol) += *n * times;
    else
      CountOf(atoms, piece) += times;
  }
}

bool SameAtoms(const Atoms& a, const Atoms& b) {
  const auto within = [](const Atoms& x, const Atoms& y) {
    for (const auto& [symbol, n] : x) {
      const double m = CountOf(y, symbol);
      if (std::fabs(n - m) > kSameCount * std::max(std::fabs(n), std::fabs(m))) return false;
    }
    return true;
  };
  return within(a, b) && within(b, a);
}

// ---- the runs of signs and how each may read

// What stands right after a run.
enum class After : std::uint8_t { End, Letter, Count };

// What stands right before a run, in a reading.
enum class Before : std::uint8_t {
  Start,            // nothing: the run begins the formula
  Symbol,           // an element's symbol
  ElementCount,     // the whole count of an element
  Fraction,         // the digits after the point of an element's decimal count
  HydrateCount,     // the whole count of a hydrate part, before any of its elements
  HydrateFraction,  // the digits after the point of a hydrate part's count
};

// How a run reads.
enum class RunReading : std::uint8_t {
  Join,              // nothing: what stands on either side is read as one (H 2O, CH3-CH2, a sign at the end)
  Boundary,          // the part ends; the part after counts once (C2H5.OH, TiO1.9*H2O)
  Decimal,           // the point of a decimal count (Fe0.95O, Fe .95 O, Cu1. 8S)
  Hydrate,           // the part ends; the count after the run takes the part after it (CuSO4.5H2O)
  HydrateFromPoint,  // as Hydrate, the count written from its point, the run's last sign (CaSO4 .5H2O)
  CountPoint,        // the point of a hydrate part's count (CaSO4.0.5H2O)
};

// A run of signs between two pieces of a formula's content: [begin, end), and what the writing
// says of it, whatever the reading.
struct Run {
  std::size_t begin = 0;
  std::size_t end = 0;
  After after = After::End;
  bool written = false;         // holds a sign other than the blank
  bool bond = false;            // its signs are "-" and "=" only
  bool singlePoint = false;     // ".", " .", ". ", " . "
  bool blankBefore = false;     // a blank before its first sign
  bool blankAfter = false;      // a blank after its last sign
  bool endsInPoint = false;     // it ends in a point
  bool pointAlone = false;      // "." and nothing else
  bool zeroFirst = false;       // the count after it begins with 0
  bool countZeroOrOne = false;  // the digits right before it count 0 or 1
  bool loneAtom = false;        // right after the symbol of a lone atom (rule 4)
  bool noDecimal = false;       // a decimal count with its point here is not taken (rule 2: CaSO4.0.5H2O)
};

// The content between two runs: [begin, end), its leading digits up to digitsEnd.
struct Piece {
  std::size_t begin = 0;
  std::size_t digitsEnd = 0;
  std::size_t end = 0;
  std::size_t elements = 0;  // the symbols after the leading digits
  bool endsInLetter = false;
};

// Why readings ended, the most telling last.
enum class Ending : std::uint8_t { None, NotWritten, TooMany, CountedZero, CountsNothing, BeginsWithCount };

// One reading so far: where it stands, what it read last and the part it is in.
struct Branch {
  int step = -1;  // its last reading of a run, in the reader's steps
  Before before = Before::Start;
  bool hydrate = false;        // the part is a hydrate part
  bool zeroCount = false;      // ... whose count, as far as read, is 0
  bool pointHydrate = false;   // ... taken up at a point after an element (rule 3)
  bool needsMolecule = false;  // ... that is taken only as a molecule of crystallization (rule 4)
  std::size_t elements = 0;    // the symbols of the part
  std::size_t partBegin = 0;   // where the part's elements begin
  std::size_t letters = 0;     // the letters and digits of the part from partBegin
  // Where the part goes on after the digits of its last decimal count whose point could be a
  // hydrate point (rule 2); npos for none.
  std::size_t afterDecimal = std::string::npos;
};

// A part as a reading builds it.
struct BuiltPart {
  double count = 1;
  std::string countText;  // as the kept formula writes it: 5, 0.5; empty for once
  std::string text;       // elements and counts, the points of decimal counts
  bool hydrate = false;
  bool decimal = false;
  std::size_t begin = 0;  // where its count, or else its first element, begins
  std::size_t end = 0;    // where it ends: the run after it, or the end of the formula
};

struct Reading {
  std::vector<RunReading> runs;
  std::vector<BuiltPart> parts;
  mutable std::optional<Atoms> atoms;  // worked out when first compared (AtomsOf)
};

const Atoms& AtomsOf(const Reading& r) {
  if (!r.atoms) {
    r.atoms.emplace();
    for (const BuiltPart& part : r.parts) AddAtoms(part.text, part.count, *r.atoms);
  }
  return *r.atoms;
}

bool SameAtoms(const Reading& a, const Reading& b) { return SameAtoms(AtomsOf(a), AtomsOf(b)); }

struct Readings {
  std::vector<Reading> distinct;  // one reading of each formula the writing gives, in the order found
  Ending ending = Ending::None;   // why the other readings ended
};

// Reads the runs of a formula: every reading the writing allows. The runs are found as the
// readings go, so that a long formula costs no more than its readings' steps.
class Reader {
 public:
  explicit Reader(const std::string& f)
      : f_(f), decimalAtomsEnd_(DecimalAtomsEnd()), mostSteps_(kStepsPerCharacter * f.size() + kStepsAlways) {
    // A long formula has room for every step the reader takes (the last run may add three for each
    // reading), taken only as used, so that no step is ever moved; a short one grows its steps.
    if (f.size() > kStepsAlways) steps_.reserve(mostSteps_ + kMostChoices * kMostReadings);
  }

  const std::string& Formula() const { return f_; }

  // The k-th run of the formula (counted from 0).
  Run RunAt(std::size_t k) const {
    Run r = NextRun(0);
    while (k-- > 0) r = NextRun(r.end);
    return r;
  }

  // The readings of the formula, one of each formula they give, at most `wanted` of them.
  Readings Read(std::size_t wanted) {
    Readings out;
    std::vector<Branch> branches(1), next;
    Run r = NextRun(0);
    if (!TakePiece(branches[0], PieceOf(0, r.begin), RunReading::Join)) branches.clear();
    std::size_t contentEnd = f_.size();
    for (; r.begin < f_.size() && !branches.empty(); r = NextRun(r.end)) {
      if (r.end == f_.size()) contentEnd = r.begin;
      const Piece after = PieceOf(r.end, NextRunBegin(r.end));
      next.clear();
      for (const Branch& b : branches) Follow(b, r, after, next);
      branches.swap(next);
      if (branches.size() > kMostReadings || steps_.size() > mostSteps_) {
        out.ending = Ending::TooMany;
        return out;
      }
    }
    for (Branch& b : branches) {
      if (!EndPart(b, contentEnd)) continue;
      Reading reading = Build(b.step);
      const bool known = std::any_of(out.distinct.begin(), out.distinct.end(),
                                     [&](const Reading& x) { return SameAtoms(x, reading); });
      if (!known) out.distinct.push_back(std::move(reading));
      if (out.distinct.size() == wanted) break;
    }
    out.ending = ending_;
    return out;
  }

 private:
  std::size_t NextRunBegin(std::size_t from) const {
    while (from < f_.size() && !IsFormulaSeparator(f_[from])) ++from;
    return from;
  }

  // The run of signs that begins at or after `from`, described where `described`; one that
  // begins at the end of the formula when there is none.
  Run NextRun(std::size_t from, bool described = true) const {
    Run r;
    r.begin = NextRunBegin(from);
    r.end = r.begin;
    while (r.end < f_.size() && IsFormulaSeparator(f_[r.end])) ++r.end;
    if (described && r.begin < f_.size()) Describe(r);
    return r;
  }

  // The content from `begin` to `end`, between two runs.
  Piece PieceOf(std::size_t begin, std::size_t end) const {
    Piece p;
    p.begin = begin;
    p.end = end;
    p.digitsEnd = DigitsEnd(f_, begin);  // a run begins with a sign: the digits end at it
    for (std::size_t i = p.digitsEnd; i < p.end; ++i)
      if (IsCapital(f_[i]) || (i == p.digitsEnd && IsSmall(f_[i]))) ++p.elements;
    p.endsInLetter = p.end > p.begin && IsLetter(f_[p.end - 1]);
    return p;
  }

  void Describe(Run& r) const {
    const std::string_view signs = std::string_view(f_).substr(r.begin, r.end - r.begin);
    const std::size_t first = signs.find_first_not_of(' ');
    r.written = first != std::string_view::npos;
    r.after = r.end == f_.size() ? After::End : IsDigit(f_[r.end]) ? After::Count : After::Letter;
    if (!r.written) return;
    const std::size_t last = signs.find_last_not_of(' ');
    r.bond = signs.find_first_not_of(" -=") == std::string_view::npos;
    r.singlePoint = first == last && signs[first] == '.';
    r.blankBefore = first > 0;
    r.blankAfter = last + 1 < signs.size();
    r.endsInPoint = signs.back() == '.';
    r.pointAlone = signs == ".";
    if (r.after != After::Count) return;
    r.zeroFirst = f_[r.end] == '0';
    std::size_t countStart = r.begin;
    while (countStart > 0 && IsDigit(f_[countStart - 1])) --countStart;
    const std::string_view count = std::string_view(f_).substr(countStart, r.begin - countStart);
    r.countZeroOrOne = !count.empty() && AllZeros(count.substr(0, count.size() - 1)) && count.back() <= '1';
    if (r.begin > 0 && IsLetter(f_[r.begin - 1])) {
      std::size_t symbolStart = r.begin - 1;
      if (symbolStart > 0 && IsSmall(f_[symbolStart]) && IsCapital(f_[symbolStart - 1])) --symbolStart;
      r.loneAtom = symbolStart <= decimalAtomsEnd_;
    }
    r.noDecimal = r.singlePoint && !r.countZeroOrOne && ZerosBeforeCountPoint(r);
  }

  // Rule 2, the second half: whether a decimal count with its point at run r would have only zeros
  // after its point, right before the point of a hydrate count (CaSO4.0.5H2O).
  bool ZerosBeforeCountPoint(const Run& r) const {
    const std::size_t digitsEnd = DigitsEnd(f_, r.end);
    const std::string_view digits = std::string_view(f_).substr(r.end, digitsEnd - r.end);
    return AllZeros(digits) && digitsEnd + 1 < f_.size() && f_[digitsEnd] == '.' && IsDigit(f_[digitsEnd + 1]);
  }

  // Where the formula stops being a row of single atoms each counted by a decimal (La.7Sr.3, Li0.5,
  // La .7Sr .3): the start of its first element counted otherwise.
  std::size_t DecimalAtomsEnd() const {
    const auto blanks = [&](std::size_t i) {
      while (i < f_.size() && f_[i] == ' ') ++i;
      return i;
    };
    std::size_t at = 0;
    while (at < f_.size() && IsCapital(f_[at])) {
      std::size_t end = at + 1;
      if (end < f_.size() && IsSmall(f_[end])) ++end;
      end = DigitsEnd(f_, blanks(end));
      const std::size_t point = blanks(end);
      if (point == f_.size() || f_[point] != '.') break;
      const std::size_t digits = blanks(point + 1);
      if (digits == f_.size() || !IsDigit(f_[digits])) break;
      at = blanks(DigitsEnd(f_, digits));
    }
    return at;
  }

  // The readings run r may have in branch b.
  struct Choices {
    std::array<RunReading, kMostChoices> readings{};
    std::size_t size = 0;
    void Add(RunReading r) { readings[size++] = r; }
  };
  Choices ChoicesOf(const Run& r, const Branch& b) const {
    Choices c;
    if (r.after == After::End) {
      c.Add(RunReading::Join);
      return c;
    }
    if (r.after == After::Letter) {
      const bool joins = !r.written || r.bond;  // blanks, a bond
      if (b.before == Before::Start) {
        c.Add(RunReading::Join);
      } else if (b.before == Before::HydrateCount || b.before == Before::HydrateFraction) {
        c.Add(r.written ? RunReading::Boundary : RunReading::Join);  // a sign after a count leaves it alone
      } else {
        // Inside a hydrate part blanks and bonds may end it as well (CuSO4.5H2O NaCl), but never
        // inside a molecule of crystallization, whose bonds they are (rule 5: CaCl2*2CH3-CH2-OH).
        if (joins) c.Add(RunReading::Join);
        if (!joins || (b.hydrate && !IsMoleculeOfCrystallization(JoinedPartFrom(b.partBegin, r))))
          c.Add(RunReading::Boundary);
      }
      return c;
    }
    switch (b.before) {
      case Before::Start: return c;  // the formula begins with a count
      case Before::HydrateCount: c.Add(r.pointAlone ? RunReading::CountPoint : RunReading::Hydrate); return c;
      case Before::HydrateFraction: c.Add(RunReading::Hydrate); return c;
      default: break;
    }
    const bool element = b.before == Before::Symbol || b.before == Before::ElementCount;
    if (!r.written) {
      if (b.before == Before::Symbol) c.Add(RunReading::Join);
      c.Add(RunReading::Hydrate);
      return c;
    }
    if (!r.singlePoint) {
      c.Add(r.endsInPoint ? RunReading::HydrateFromPoint : RunReading::Hydrate);
      return c;
    }
    if (element && !r.noDecimal) c.Add(RunReading::Decimal);
    if (b.before == Before::ElementCount && r.countZeroOrOne) return c;  // rule 1
    if (r.blankBefore && !r.blankAfter) {
      c.Add(RunReading::HydrateFromPoint);
      return c;
    }
    c.Add(RunReading::Hydrate);
    if (!r.blankBefore && !r.blankAfter && (r.zeroFirst || b.before == Before::Fraction))
      c.Add(RunReading::HydrateFromPoint);
    return c;
  }

  // Follows branch b through run r, and the content after it, in each of the run's readings; the
  // readings that go on join `next`.
  void Follow(const Branch& b, const Run& r, const Piece& after, std::vector<Branch>& next) {
    const Choices choices = ChoicesOf(r, b);
    if (choices.size == 0) End(Ending::BeginsWithCount);
    for (std::size_t i = 0; i < choices.size; ++i) {
      const RunReading reading = choices.readings[i];
      Branch n = b;
      n.step = static_cast<int>(steps_.size());
      steps_.push_back({b.step, reading});
      if (Take(n, r, reading) && TakePiece(n, after, reading)) next.push_back(n);
    }
  }

  bool Take(Branch& b, const Run& r, RunReading reading) {
    switch (reading) {
      case RunReading::Join:
      case RunReading::CountPoint: return true;
      case RunReading::Decimal:
        if (b.pointHydrate || b.needsMolecule) return End(Ending::NotWritten);  // rule 3
        b.afterDecimal = r.countZeroOrOne || !CountJoinsWhatFollows(r) ? std::string::npos : DigitsEnd(f_, r.end);
        return true;
      case RunReading::Boundary:
        if (!EndPart(b, r.begin)) return false;
        b = Branch{.step = b.step, .before = b.before, .partBegin = r.end};
        return true;
      case RunReading::Hydrate:
      case RunReading::HydrateFromPoint: {
        if (!EndPart(b, r.begin)) return false;
        const bool afterElement = b.before == Before::Symbol || b.before == Before::ElementCount;
        const bool atPoint = r.singlePoint && afterElement;
        const bool needsMolecule = b.before == Before::Symbol && (!r.written || (atPoint && r.loneAtom));
        b = Branch{.step = b.step,
                   .before = b.before,
                   .hydrate = true,
                   .pointHydrate = atPoint,
                   .needsMolecule = needsMolecule,
                   .partBegin = r.end};
        return true;
      }
    }
    return true;
  }

  // Takes the content after a run that read as `reading`: its leading digits, then its elements.
  bool TakePiece(Branch& b, const Piece& p, RunReading reading) {
    if (p.digitsEnd > p.begin) {
      switch (reading) {
        case RunReading::Join: b.before = p.begin == 0 ? Before::Start : Before::ElementCount; break;
        case RunReading::Decimal: b.before = Before::Fraction; break;
        case RunReading::Hydrate: b.before = Before::HydrateCount; break;
        default: b.before = Before::HydrateFraction; break;
      }
      if (b.before == Before::Start) return End(Ending::BeginsWithCount);
      if (b.before == Before::HydrateCount || b.before == Before::HydrateFraction) {
        b.partBegin = p.digitsEnd;
        const bool zeros = AllZeros(std::string_view(f_).substr(p.begin, p.digitsEnd - p.begin));
        b.zeroCount = zeros && (reading != RunReading::CountPoint || b.zeroCount);  // 0.5 is no 0
      }
    }
    if (p.elements == 0) return true;
    b.elements += p.elements;
    b.letters += p.end - std::max(p.begin, b.partBegin);
    if (b.needsMolecule && b.letters > kLongestMolecule) return End(Ending::NotWritten);
    b.before = p.endsInLetter ? Before::Symbol : Before::ElementCount;
    return true;
  }

  // Whether the part of branch b, ending at `end`, is one the writing allows.
  bool EndPart(const Branch& b, std::size_t end) {
    if (b.hydrate && b.elements == 0) return End(Ending::CountsNothing);
    if (b.hydrate && b.zeroCount) return End(Ending::CountedZero);
    if (b.pointHydrate && b.elements == 1) return End(Ending::NotWritten);  // rule 3
    if (b.needsMolecule && !IsMoleculeOfCrystallization(JoinedPart(b.partBegin, end)))
      return End(Ending::NotWritten);  // rule 4
    if (b.afterDecimal != std::string::npos && IsMoleculeOfCrystallization(JoinedPart(b.afterDecimal, end)))
      return End(Ending::NotWritten);  // rule 2: the hydrate reading of its point stands
    return true;
  }

  // Whether the digits after run r, read as a hydrate count, would take what follows them: nothing
  // but blanks stands between (CuSO4.5 H2O; in Al.33 -H2O2 the hyphen leaves the count alone).
  bool CountJoinsWhatFollows(const Run& r) const {
    std::size_t at = DigitsEnd(f_, r.end);
    while (at < f_.size() && f_[at] == ' ') ++at;
    return at == f_.size() || !IsFormulaSeparator(f_[at]);
  }

  // The part that begins at `begin` and goes on at run r as the readings that join read it: up to
  // the first run from r on that ends a part whatever the reading, without the signs that join.
  // Cut after kLongestMolecule letters and digits: a longer part is no molecule.
  std::string JoinedPartFrom(std::size_t begin, Run r) const {
    std::string part = JoinedPart(begin, r.begin);
    while (part.size() <= kLongestMolecule && r.begin < f_.size()) {
      const bool joins = r.after == After::Letter ? !r.written || r.bond
                                                  : r.after == After::Count && !r.written && IsLetter(f_[r.begin - 1]);
      if (!joins) break;
      const Run next = NextRun(r.end);
      part += JoinedPart(r.end, next.begin);
      r = next;
    }
    return part;
  }

  // The letters and digits of the formula from `begin` to `end`, cut after kLongestMolecule of
  // them: a longer part is no molecule. A part taken as a molecule holds no decimal count, and
  // the signs in it join.
  std::string JoinedPart(std::size_t begin, std::size_t end) const {
    std::string part;
    for (std::size_t i = begin; i < end && part.size() <= kLongestMolecule; ++i)
      if (!IsFormulaSeparator(f_[i])) part += f_[i];
    return part;
  }

  bool End(Ending why) {
    ending_ = std::max(ending_, why);
    return false;
  }

  // The reading whose last step is `step`: its runs, its parts and their atoms.
  Reading Build(int step) const {
    Reading out;
    for (; step >= 0; step = steps_[static_cast<std::size_t>(step)].previous)
      out.runs.push_back(steps_[static_cast<std::size_t>(step)].reading);
    std::reverse(out.runs.begin(), out.runs.end());
    std::vector<BuiltPart>& parts = out.parts;
    parts.emplace_back();
    std::size_t at = 0;
    Run r = NextRun(0, false);
    for (std::size_t k = 0;; ++k, r = NextRun(at, false)) {
      parts.back().text.append(f_, at, r.begin - at);
      if (r.begin == f_.size()) break;
      at = r.end;
      switch (out.runs[k]) {
        case RunReading::Join:
        case RunReading::CountPoint: break;
        case RunReading::Decimal:
          parts.back().text += '.';
          parts.back().decimal = true;
          break;
        case RunReading::Boundary:
          parts.back().end = r.begin;
          parts.emplace_back().begin = r.end;
          break;
        case RunReading::Hydrate:
        case RunReading::HydrateFromPoint: {
          parts.back().end = r.begin;
          BuiltPart& part = parts.emplace_back();
          part.hydrate = true;
          part.begin = r.end;
          at = DigitsEnd(f_, r.end);
          const std::string digits = f_.substr(r.end, at - r.end);
          if (out.runs[k] == RunReading::HydrateFromPoint) {
            part.countText = "0." + digits;
          } else {
            part.countText = WithoutLeadingZeros(digits);
            if (k + 1 < out.runs.size() && out.runs[k + 1] == RunReading::CountPoint) {
              const std::size_t fractionEnd = DigitsEnd(f_, at + 1);
              part.countText.append(f_, at, fractionEnd - at);
              at = fractionEnd;
              ++k;
            }
          }
          part.count = qv::NumericPrefix(part.countText);
          break;
        }
      }
    }
    parts.back().end = f_.size();
    return out;
  }

  struct Step {
    int previous;
    RunReading reading;
  };

  const std::string& f_;
  const std::size_t decimalAtomsEnd_;
  const std::size_t mostSteps_;
  std::vector<Step> steps_;  // every run's reading in every branch, each with the step before it
  Ending ending_ = Ending::None;
};

// ---- writing a reading

// A reading written so that it reads the same: a hydrate part after `*`, or after a point where
// `points` says so; a part after a hydrate part, or after a decimal count with no `*` since, after
// `*`; with `markDecimals`, a `*` after every decimal count that elements follow as well (Fe.95*O),
// which makes every point read as the decimal's. Written from what it writes, the same text
// comes out again, however its parts come back from it.
std::string Written(const Reading& r, const std::vector<bool>& points, bool markDecimals) {
  std::string text;
  bool decimalSinceMark = false;
  for (std::size_t i = 0; i < r.parts.size(); ++i) {
    const BuiltPart& part = r.parts[i];
    if (part.hydrate) {
      text += points[i] ? '.' : kPartMark;
      text += part.countText;
      decimalSinceMark = false;
    } else if (i > 0 && (r.parts[i - 1].hydrate || decimalSinceMark)) {
      text += kPartMark;
      decimalSinceMark = false;
    }
    for (std::size_t at = 0; at < part.text.size(); ++at) {
      const char c = part.text[at];
      text += c;
      if (c == '.') decimalSinceMark = true;
      const bool elementFollows = IsDigit(c) && at + 1 < part.text.size() && IsCapital(part.text[at + 1]);
      if (markDecimals && decimalSinceMark && elementFollows) {
        text += kPartMark;
        decimalSinceMark = false;
      }
    }
  }
  return text;
}

// Whether `text`, a reading written by Written, reads as that reading: one way, and in parts that
// Written writes again as `marked`, the reading written with a `*` before each hydrate part. By
// the parts, not only by the atoms: a formula with counts so large that two readings hardly
// differ keeps reading as the one it was kept from. `readAs` is a text known to read so (the
// formula the reading was read from, where it reads one way only), which need not be read again.
bool ReadsAs(const std::string& text, const std::string& marked, const std::string* readAs = nullptr) {
  if (readAs && text == *readAs) return true;
  Reader reader(text);
  const Readings readings = reader.Read(2);
  if (readings.distinct.size() != 1) return false;
  const Reading& read = readings.distinct[0];
  return Written(read, std::vector<bool>(read.parts.size(), false), false) == marked;
}

// Whether every point in a formula written by Written, without a `*` after its decimal counts, can
// only be a decimal's or a hydrate count's own: after an element counted 0 or 1, or with no element
// after its digits, a point before them takes up no hydrate part. Every other sign of such a
// formula reads one way.
bool PointsReadOneWay(const std::string& text) {
  for (std::size_t point = text.find('.'); point != std::string::npos; point = text.find('.', point + 1)) {
    std::size_t count = point;
    while (count > 0 && IsDigit(text[count - 1])) --count;
    const bool afterElement = count > 0 && IsLetter(text[count - 1]);
    const std::string_view digits = std::string_view(text).substr(count, point - count);
    const bool zeroOrOne = !digits.empty() && AllZeros(digits.substr(0, digits.size() - 1)) && digits.back() <= '1';
    const std::size_t after = DigitsEnd(text, point + 1);
    if (afterElement && !zeroOrOne && after < text.size() && IsCapital(text[after])) return false;
  }
  return true;
}

// Whether a `*` after each decimal count that elements follow keeps the parts of reading r: none
// of them stands inside a hydrate part, which the `*` would end.
bool DecimalMarksKeepParts(const Reading& r) {
  return std::none_of(r.parts.begin(), r.parts.end(), [](const BuiltPart& p) {
    if (!p.hydrate) return false;
    for (std::size_t point = p.text.find('.'); point != std::string::npos; point = p.text.find('.', point + 1)) {
      const std::size_t end = DigitsEnd(p.text, point + 1);
      if (end < p.text.size() && IsCapital(p.text[end])) return true;
    }
    return false;
  });
}

// Reading r written so that it reads as itself: with a `*` before each hydrate part, and where
// its points would read otherwise, after each decimal count that elements follow as well; nullopt
// where that would end a hydrate part (a decimal count inside one, before its elements, whose
// point reads two ways). `readAs` as for ReadsAs.
std::optional<std::string> MarkedWriting(const Reading& r, const std::string* readAs = nullptr) {
  const std::vector<bool> marks(r.parts.size(), false);
  std::string plain = Written(r, marks, false);
  if (PointsReadOneWay(plain) || ReadsAs(plain, plain, readAs)) return plain;
  if (DecimalMarksKeepParts(r)) return Written(r, marks, true);
  return std::nullopt;
}

// Whether a point in place of the mark before hydrate part i of reading r reads as another point
// whatever the rest of the formula: after a count 0 or 1 (rule 1), before a single atom (rule 3),
// or after the digits of a decimal count, before a whole count, which it may give its point to.
bool PointReadsOtherwise(const Reading& r, std::size_t i) {
  const std::string& before = r.parts[i - 1].text;
  const std::string& part = r.parts[i].text;
  std::size_t digits = before.size();
  while (digits > 0 && IsDigit(before[digits - 1])) --digits;
  const std::string_view count = std::string_view(before).substr(digits);
  const bool afterFraction = !count.empty() && digits > 0 && before[digits - 1] == '.';
  const bool zeroOrOne = !count.empty() && AllZeros(count.substr(0, count.size() - 1)) && count.back() <= '1';
  const bool singleAtom = std::count_if(part.begin(), part.end(), IsCapital) == 1;
  if (afterFraction) return r.parts[i].countText.find('.') == std::string::npos;
  return zeroOrOne || singleAtom;
}

// The kept formula of the one reading of `formula`, r: a hydrate mark written as a point wherever
// that point reads as the same hydrate point (CuSO4.5H2O, Na2S.9H2O, CaSO4.0.5H2O); where it
// would read otherwise it stays a mark (Cu1*8S, Al2O3*2SiO2, Li*5CoO2, TiO1.9*5H2O). From the
// right, since a point reads by what follows it.
std::string Kept(const Reading& r, const std::string& formula) {
  std::vector<bool> points(r.parts.size(), false);
  const std::optional<std::string> marked = MarkedWriting(r, &formula);
  if (!marked) return formula;  // as typed: the one writing known to read so
  const bool markDecimals = *marked != Written(r, points, false);
  const auto hydrates = static_cast<std::size_t>(
      std::count_if(r.parts.begin(), r.parts.end(), [](const BuiltPart& p) { return p.hydrate; }));
  if (hydrates <= kMarksTriedAsPoints) {
    for (std::size_t i = r.parts.size(); i-- > 1;) {
      if (!r.parts[i].hydrate || PointReadsOtherwise(r, i)) continue;
      points[i] = true;
      if (!ReadsAs(Written(r, points, markDecimals), *marked, &formula)) points[i] = false;
    }
  }
  return Written(r, points, markDecimals);
}

// ---- why a formula is refused

std::string Quoted(std::string_view text) { return "\"" + qv::Excerpt(text) + "\""; }

// Where the element whose count or decimal count ends right before `at` begins: its symbol, its
// count, a decimal's point and digits, blanks between them.
std::size_t ElementStart(const std::string& f, std::size_t at) {
  const auto back = [&](auto is) {
    while (at > 0 && is(f[at - 1])) --at;
  };
  back(IsDigit);
  back([](char c) { return c == ' ' || c == '.'; });
  back(IsDigit);
  back([](char c) { return c == ' '; });
  if (at > 0 && IsSmall(f[at - 1])) --at;
  if (at > 0 && IsCapital(f[at - 1])) --at;
  return at;
}

// The part of reading r that begins right after run k.
const BuiltPart& PartAfter(const Reading& r, const Run& run) {
  for (const BuiltPart& part : r.parts)
    if (part.begin == run.end) return part;
  return r.parts.back();
}

// Run k reads as a decimal point in one reading and as a hydrate point in `hydrate`: the formula
// around it as written, its two readings, and how to write each so that it reads as meant.
std::string DecimalOrHydrate(const Reader& reader, std::size_t k, const Reading& hydrate) {
  const std::string& f = reader.Formula();
  const Run r = reader.RunAt(k);
  std::size_t countStart = r.begin;
  while (countStart > 0 && IsDigit(f[countStart - 1])) --countStart;
  const std::size_t symbolStart = ElementStart(f, countStart);
  const std::string element = Joined(std::string_view(f).substr(symbolStart, countStart - symbolStart));
  const std::string count = f.substr(countStart, r.begin - countStart);
  const std::string digits = f.substr(r.end, DigitsEnd(f, r.end) - r.end);
  const std::string decimal = count + "." + digits;
  const BuiltPart& part = PartAfter(hydrate, r);
  const std::string decimalWriting =
      count.empty() ? "a decimal count with its 0 (" + element + "0" + decimal + part.text + ")"
                    : "or the decimal count with * after it (" + element + decimal + kPartMark + part.text + ")";
  return Quoted(std::string_view(f).substr(symbolStart, part.end - symbolStart)) + " is ambiguous: " + decimal +
         " may be a decimal count of " + element + ", or " + part.countText + " " + part.text +
         " a hydrate part; write a hydrate part after * (" + element + count + kPartMark + part.countText + part.text +
         "), " + decimalWriting;
}

// What to write for a formula that reads in several ways where the readings cannot each be
// written so that they read so.
constexpr const char* kWriteEachPart =
    "write each hydrate part after * (CuSO4*5H2O) and each decimal count with its 0 (Fe0.95O)";

// The formula reads as each of `readings` (and as more where there are more than kReadingsNamed
// of them, which are the first): which they are, each written so that it reads so.
std::string ReadsSeveralWays(const Reader& reader, const std::vector<Reading>& readings) {
  static const char* const kNumbers[] = {"no", "one", "two", "three"};
  const std::size_t named = std::min(readings.size(), kReadingsNamed);
  const std::string how = readings.size() > kReadingsNamed
                              ? std::string(" reads more than ") + kNumbers[kReadingsNamed] + " ways"
                              : std::string(" reads ") + kNumbers[named] + " ways";
  std::string ways;
  for (std::size_t i = 0; i < named; ++i) {
    const std::optional<std::string> writing = MarkedWriting(readings[i]);
    if (!writing) return Quoted(reader.Formula()) + how + "; " + kWriteEachPart;
    ways += (i == 0 ? "" : i + 1 == named ? " or " : ", ") + qv::Excerpt(*writing);
  }
  return Quoted(reader.Formula()) + how + (readings.size() > kReadingsNamed ? ", among them: " : ": ") + ways +
         "; write the one meant";
}

// Run k is a hydrate point whose count reads whole in `whole` and from the point in `fromPoint`.
std::string CountOrFromPoint(const Reader& reader, std::size_t k, const Reading& whole, const Reading& fromPoint) {
  const std::string& f = reader.Formula();
  const Run r = reader.RunAt(k);
  const BuiltPart& part = PartAfter(whole, r);
  const std::string digits = f.substr(r.end, DigitsEnd(f, r.end) - r.end);
  const std::size_t start = ElementStart(f, r.begin);
  const std::optional<std::string> fromPointWriting = MarkedWriting(fromPoint), wholeWriting = MarkedWriting(whole);
  if (!fromPointWriting || !wholeWriting) return ReadsSeveralWays(reader, {whole, fromPoint});
  return Quoted(std::string_view(f).substr(start, part.end - start)) + " is ambiguous: ." + digits +
         " may be the count of the hydrate part " + part.text + ", or " + part.countText +
         "; write the count after * (" + *fromPointWriting + " or " + *wholeWriting + ")";
}

// Why the formula, which reads as each of `readings`, is refused: where the first two part, a
// point read as a decimal's or a hydrate point's, or a hydrate count read whole or from its point,
// is named as such; any other difference by the readings.
std::string Ambiguity(const Reader& reader, const std::vector<Reading>& readings) {
  if (readings.size() > 2) return ReadsSeveralWays(reader, readings);
  const Reading& a = readings[0];
  const Reading& b = readings[1];
  // The last run where they part: a reading of an earlier point may stand only by it (the first point
  // of CuSO4.5H2O.2NaCl is a decimal's only where the second is one as well).
  std::size_t k = a.runs.size();
  while (k > 0 && a.runs[k - 1] == b.runs[k - 1]) --k;
  if (k-- == 0 || !reader.RunAt(k).singlePoint) return ReadsSeveralWays(reader, readings);
  const auto either = [&](RunReading reading) { return a.runs[k] == reading || b.runs[k] == reading; };
  const bool hydrate = either(RunReading::Hydrate) || either(RunReading::HydrateFromPoint);
  if (either(RunReading::Decimal) && hydrate)
    return DecimalOrHydrate(reader, k, a.runs[k] == RunReading::Decimal ? b : a);
  if (either(RunReading::Hydrate) && either(RunReading::HydrateFromPoint)) {
    const bool aWhole = a.runs[k] == RunReading::Hydrate;
    return CountOrFromPoint(reader, k, aWhole ? a : b, aWhole ? b : a);
  }
  return ReadsSeveralWays(reader, readings);
}

std::string Refusal(const Reader& reader, Ending ending) {
  switch (ending) {
    case Ending::BeginsWithCount: return kBeginsWithCount;
    case Ending::CountsNothing: return "a count after a point or a blank counts nothing: write it as in CuSO4.5H2O";
    case Ending::CountedZero: return "a hydrate part counted 0 adds nothing: leave it out, or write its count";
    case Ending::TooMany: return Quoted(reader.Formula()) + " reads in too many ways to follow: " + kWriteEachPart;
    case Ending::None:
    case Ending::NotWritten: break;
  }
  return Quoted(reader.Formula()) + " cannot be read as written: " + kWriteEachPart;
}

}  // namespace

bool IsFormulaSeparator(char c) { return c == ' ' || c == '-' || c == '=' || c == '*' || c == kMiddleDot || c == '.'; }

FormulaParts ReadFormulaParts(const std::string& formula) {
  Reader reader(formula);
  const Readings readings = reader.Read(kReadingsNamed + 1);
  FormulaParts out;
  if (readings.distinct.size() > 1) {
    out.refusal = Ambiguity(reader, readings.distinct);
    out.ambiguous = true;
    return out;
  }
  if (readings.distinct.empty()) {
    out.refusal = Refusal(reader, readings.ending);
    return out;
  }
  const Reading& reading = readings.distinct[0];
  for (const BuiltPart& part : reading.parts) out.parts.push_back({part.count, part.text});
  out.kept = Kept(reading, formula);
  return out;
}

}  // namespace vantu
