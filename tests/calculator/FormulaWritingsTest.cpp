// Formulas generated at random (seeded), each written in every writing the formula reader takes:
// whole and decimal counts (0.95, .95, 1.9, with blanks beside the point or none, whole ones with
// zeros before them), bonds and blanks between the elements, a molecule joined to the body by a
// blank or nothing behind an element the reader could take into it (H, D, T, O: Fe.95OH2O), hydrate
// parts with and without a count after each separator (".", "*", the middle dot, "=", "-", a blank)
// with blanks around it, their molecules with bonds (CH3-CH2-OH), charges (a single sign after a
// decimal count as well: Fe1. 9+), and brackets, which the reader refuses. Every writing reads as
// the mass of the formula generated, worked out here from the atom table, or is refused; never as a
// third number. The formula the reader keeps reads the same again, as the history and the session
// hand it back.
#include "calculator/core/AtomTable.h"
#include "common/FixedText.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vantu {
namespace {

// An element as written: its symbol and its count text ("" for one).
struct Atom {
  std::string symbol;
  std::string count;
  bool operator==(const Atom& other) const { return symbol == other.symbol && count == other.count; }
};
using Atoms = std::vector<Atom>;

// A hydrate part: a molecule of crystallization and its count text ("" for once).
struct HydratePart {
  Atoms molecule;
  std::string count;
};

struct Generated {
  Atoms body;
  Atoms joined;  // a molecule after the body, counting once, after a blank or nothing; empty for none
  std::vector<HydratePart> hydrates;
  Atoms last;            // a part after the hydrate parts, counting once (CuSO4.5H2O.NaCl); empty for none
  std::string charge;    // "" for none
  int bracketFrom = -1;  // the elements from here to bracketTo are written in brackets, taken bracketCount times
  int bracketTo = -1;
  int bracketCount = 1;
};

// The elements of the salts and oxides, never H, D or T: no part of a body is then a molecule of
// crystallization, which a point before it would take as a hydrate part by the reader's rules.
const char* const kBodySymbols[] = {"Fe", "O", "Ti", "Cu", "S",  "La", "Sr", "Mn", "Li", "Co", "Na", "Mg",
                                    "Cl", "K", "C",  "N",  "Si", "Al", "Ba", "Y",  "Ca", "B",  "Zr", "W"};
// The elements that end a body before a molecule joined to it, which the reader could take into the
// molecule (OH2O, DH2O), each alone or counted whole or by a decimal below 2, written with its digit:
// before a molecule of crystallization a decimal count of 2 or more, or one from its point, is a
// hydrate point (TiO2.5H2O, O.5H2O), and no one writes it so.
const char* const kTailSymbols[] = {"H", "D", "T", "O"};
const char* const kTailCounts[] = {"", "", "", "2", "3", "0.5", "0.95", "1.9", "1.85"};
// Decimal counts, written with the digit before the point; below 1 also from the point.
const char* const kDecimals[] = {"0.95", "0.5", "0.33", "0.05", "1.9", "2.5", "6.5", "1.85"};
const char* const kHydrateDecimals[] = {"0.5", "1.5", "2.5", "0.25"};
const Atoms kMolecules[] = {
    {{"H", "2"}, {"O", ""}},
    {{"D", "2"}, {"O", ""}},
    {{"N", ""}, {"H", "3"}},
    {{"C", ""}, {"H", "3"}, {"O", ""}, {"H", ""}},
    {{"C", "2"}, {"H", "5"}, {"O", ""}, {"H", ""}},
    {{"H", ""}, {"Cl", ""}},
    {{"H", "2"}, {"O", "2"}},
    {{"C", ""}, {"H", "3"}, {"C", ""}, {"H", "2"}, {"O", ""}, {"H", ""}},
};
// What a formula names after a molecule of crystallization: an oxide or a salt, taken up as a
// hydrate part (Al2O3*2SiO2) or counting once after the hydrate parts (CuSO4.5H2O.NaCl).
const Atoms kAdducts[] = {
    {{"Si", ""}, {"O", "2"}},
    {{"Na", ""}, {"Cl", ""}},
    {{"Fe", "2"}, {"O", "3"}},
    {{"K", "2"}, {"S", ""}, {"O", "4"}},
};
// A single sign right after the formula as well: after a count it may be the count's (Fe1. 9+).
const char* const kCharges[] = {"^2-", "^+", "^3+", "^-", " 2-", "--", "-2", "^-2", "+", "-", " +"};
const char* const kSeparators[] = {".", "*", "\xB7", "=", "-", " "};  // the middle dot of Windows-1252

class FormulaWritings : public ::testing::Test {
 protected:
  void SetUp() override {
    LiesAtomTabelle(st);
    for (int i = kFirstAtom; i <= kLastAtom; ++i)
      masses[st.Atom(i).Symbol.trimmed()] = qv::NumericPrefix(st.Atom(i).Masse);
  }

  double CountOf(const std::string& count) const { return count.empty() ? 1 : qv::NumericPrefix(count); }
  double MassOf(const Atoms& atoms) const {
    double sum = 0;
    for (const Atom& a : atoms) sum += masses.at(a.symbol) * CountOf(a.count);
    return sum;
  }
  double MassOf(const Generated& g) const {
    double sum = MassOf(g.body) + MassOf(g.joined);
    if (g.bracketFrom >= 0)
      sum += (g.bracketCount - 1) * MassOf(Atoms(g.body.begin() + g.bracketFrom, g.body.begin() + g.bracketTo + 1));
    for (const HydratePart& h : g.hydrates) sum += CountOf(h.count) * MassOf(h.molecule);
    sum += MassOf(g.last);
    return sum;
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
  // A whole count, now and then with a zero before it (05), which counts the same.
  std::string Whole(int from, int to) { return (Chance(0.1) ? "0" : "") + std::to_string(from + Pick(to - from + 1)); }

  Generated Generate() {
    Generated g;
    const int elements = 1 + Pick(4);
    for (int i = 0; i < elements; ++i) {
      Atom a{kBodySymbols[Pick(std::size(kBodySymbols))], ""};
      const int kind = Pick(3);
      if (kind == 1) a.count = Whole(2, 12);
      if (kind == 2) a.count = kDecimals[Pick(std::size(kDecimals))];
      g.body.push_back(a);
    }
    if (Chance(0.2)) {
      g.body.push_back({kTailSymbols[Pick(std::size(kTailSymbols))], kTailCounts[Pick(std::size(kTailCounts))]});
      g.joined = kMolecules[Pick(std::size(kMolecules))];
    }
    const int hydrates = Pick(3);
    for (int i = 0; i < hydrates; ++i) {
      HydratePart h{Chance(0.15) ? kAdducts[Pick(std::size(kAdducts))] : kMolecules[Pick(std::size(kMolecules))], ""};
      const int kind = Pick(3);
      if (kind == 1) h.count = Whole(1, 12);
      if (kind == 2) h.count = kHydrateDecimals[Pick(std::size(kHydrateDecimals))];
      g.hydrates.push_back(h);
    }
    if (hydrates > 0 && Chance(0.1)) g.last = kAdducts[Pick(std::size(kAdducts))];
    if (Chance(0.3)) g.charge = kCharges[Pick(std::size(kCharges))];
    if (Chance(0.05)) {
      g.bracketFrom = Pick(elements);
      g.bracketTo = g.bracketFrom + Pick(elements - g.bracketFrom);
      g.bracketCount = 2 + Pick(3);
    }
    return g;
  }

  // A decimal count in one of its writings: with the digit before the point or, unless `withDigit`,
  // from the point, blanks beside the point or none.
  std::string DecimalWriting(const std::string& count, bool withDigit = false) {
    std::string written = count;
    if (!withDigit && written.front() == '0' && Chance(0.5)) written.erase(0, 1);  // .95
    const std::size_t point = written.find('.');
    switch (Pick(5)) {
      case 0: written.insert(point, " "); break;        // Fe .95, Fe0 .95, Cu1 .8
      case 1: written.insert(point + 1, " "); break;    // Fe. 95, Cu1. 8
      case 2: written.replace(point, 1, " . "); break;  // Fe . 95
      default: break;
    }
    return written;
  }
  std::string CountWriting(const std::string& count, bool withDigit = false) {
    return count.find('.') == std::string::npos ? count : DecimalWriting(count, withDigit);
  }
  std::string Blanks() { return std::string(Pick(3) == 0 ? 1 : 0, ' '); }
  static bool IsMolecule(const Atoms& atoms) {
    return std::find(std::begin(kMolecules), std::end(kMolecules), atoms) != std::end(kMolecules);
  }

  // The body's elements; the last with its decimal count's digit where a molecule is joined to it.
  std::string WriteAtoms(const Atoms& atoms, const Generated* g = nullptr) {
    std::string text;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      const bool bracketed = g && g->bracketFrom >= 0;
      if (bracketed && static_cast<int>(i) == g->bracketFrom) text += Chance(0.5) ? "(" : "[";
      text += atoms[i].symbol;
      const bool tail = g && !g->joined.empty() && i + 1 == atoms.size();
      if (!atoms[i].count.empty()) text += (Chance(0.1) ? " " : "") + CountWriting(atoms[i].count, tail);
      if (bracketed && static_cast<int>(i) == g->bracketTo) text += ")" + std::to_string(g->bracketCount);
      if (i + 1 < atoms.size() && g) text += BondBetween();
    }
    return text;
  }
  // A molecule, now and then with bonds between its elements (CH3-CH2-OH, H-Cl), blanks around
  // them or none, or a blank alone.
  std::string WriteMolecule(const Atoms& atoms) {
    const char* const bonds[] = {"", "", "", "", "", "", "-", "-", "=", " "};
    const bool bonded = Chance(0.3);
    std::string text;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      if (i > 0 && bonded) {
        const std::string bond = bonds[Pick(std::size(bonds))];
        text += bond.empty() || bond == " " ? bond : Blanks() + bond + Blanks();
      }
      text += atoms[i].symbol + atoms[i].count;
    }
    return text;
  }
  // What may stand between two elements of a body: nothing, a blank, or a bond or a point that only
  // separates (CH3-CH2, CH2=CH2, C2H5.OH), with blanks around it.
  std::string BondBetween() {
    const char* const bonds[] = {"", "", "", "", " ", "-", "=", ".", "*"};
    const std::string bond = bonds[Pick(std::size(bonds))];
    if (bond.empty() || bond == " ") return bond;
    return Blanks() + bond + Blanks();
  }

  // A hydrate part after `text`: a separator with blanks around it, its count, the molecule. A blank
  // alone separates only between two counts, and a blank before a point makes the count begin at
  // the point (CaSO4 .5H2O): those writings are left out where they mean another count.
  std::string WriteHydrate(const std::string& text, const HydratePart& h) {
    std::string count = h.count;  // its point never apart from its digits: ". 5" would count 5
    if (count.size() > 1 && count.front() == '0' && Chance(0.5)) count.erase(0, 1);
    const bool fromPoint = !count.empty() && count.front() == '.';
    std::string separator = kSeparators[Pick(std::size(kSeparators))];
    // An adduct after a point or a blank reads both ways, or as a decimal count after a lone atom
    // (Co.1Fe2O3, Sr .5NaCl): written after "*" instead.
    const bool adduct = !IsMolecule(h.molecule);
    if (adduct && (separator == "." || separator == " ")) separator = "*";
    const bool blankAlone =
        separator == " " && (h.count.empty() || !(std::isdigit(static_cast<unsigned char>(text.back())) || fromPoint));
    if (blankAlone) separator = "*";
    std::string before = Blanks(), after = Blanks();
    if (separator == "." && !before.empty() && after.empty() && !count.empty() && !fromPoint) before.clear();
    return before + separator + after + count + WriteMolecule(h.molecule);
  }

  // What sets the part after the hydrate parts apart, so that it counts once: a point, "*" or the
  // middle dot, blanks around it or none.
  std::string LastPartMark() {
    const char* const marks[] = {".", "*", "\xB7"};
    return Blanks() + marks[Pick(std::size(marks))] + Blanks();
  }

  std::string Write(const Generated& g) {
    std::string text = WriteAtoms(g.body, &g);
    if (!g.joined.empty()) text += (Chance(0.5) ? " " : "") + WriteMolecule(g.joined);
    for (const HydratePart& h : g.hydrates) text += WriteHydrate(text, h);
    if (!g.last.empty()) text += LastPartMark() + WriteMolecule(g.last);
    return text + g.charge;
  }

  // The writing every formula without brackets has and the reader must take: decimal counts with
  // their digit before the point, a hydrate part after "*", and a decimal count of 1 or more that
  // ends a part marked by "*" as well, where the element after it could begin a hydrate part.
  std::string Plain(const Generated& g) {
    std::string text;
    for (std::size_t i = 0; i < g.body.size(); ++i) {
      text += g.body[i].symbol + g.body[i].count;
      if (i + 1 < g.body.size() && CountOf(g.body[i].count) > 1 && g.body[i].count.find('.') != std::string::npos)
        text += "*";
    }
    if (!g.joined.empty()) text += "*";
    for (const Atom& a : g.joined) text += a.symbol + a.count;
    for (const HydratePart& h : g.hydrates) {
      text += "*" + h.count;
      for (const Atom& a : h.molecule) text += a.symbol + a.count;
    }
    if (!g.last.empty()) text += "*";
    for (const Atom& a : g.last) text += a.symbol + a.count;
    return text + (g.charge.empty() ? "" : "^2-");
  }

  VantuState st;
  std::map<std::string, double> masses;
  std::mt19937 random{20240611};
};

// The writings listed in `list`, apart by ", " and " or " (a writing holds no blank).
std::vector<std::string> Listed(std::string list) {
  std::vector<std::string> writings;
  for (std::size_t or_; (or_ = list.find(" or ")) != std::string::npos;) list.replace(or_, 4, ", ");
  for (std::size_t comma; (comma = list.find(", ")) != std::string::npos; list.erase(0, comma + 2))
    writings.push_back(list.substr(0, comma));
  writings.push_back(list);
  return writings;
}

// The writings in parentheses after `lead` in a refusal.
std::vector<std::string> InParentheses(const std::string& why, const std::string& lead) {
  const std::size_t at = why.find(lead + " (");
  if (at == std::string::npos) return {};
  const std::size_t begin = at + lead.size() + 2;
  return Listed(why.substr(begin, why.find(')', begin) - begin));
}

// The writings a refusal of `formula` offers: whole formulas, as the readings it names ("reads two
// ways: A or B"), the counts and charges it offers ("write the count after * (A or B)") and the
// hydrate part after a hyphen; and those of a point that reads two ways, which replace the part it
// quotes ("O3.2SiO2" ... "(O3*2SiO2)") in a formula that may read two ways elsewhere as well.
struct OfferedWritings {
  std::vector<std::string> whole, inPlace;
};
OfferedWritings Offered(const std::string& formula, const std::string& why) {
  OfferedWritings offered;
  for (const std::string ways : {" ways: ", " ways, among them: "}) {
    const std::size_t begin = why.find(ways);
    if (begin == std::string::npos) continue;
    const std::size_t listBegin = begin + ways.size();
    for (const std::string& w : Listed(why.substr(listBegin, why.find("; write the one meant") - listBegin)))
      offered.whole.push_back(w);
  }
  for (const char* lead : {"write the count after *", "write it after ^", "write a hydrate part"})
    for (const std::string& w : InParentheses(why, lead)) offered.whole.push_back(w);
  if (why.find("\" is ambiguous: ") == std::string::npos || why.front() != '"') return offered;
  const std::size_t quoteEnd = why.find('"', 1);
  const std::size_t quoted = formula.find(why.substr(1, quoteEnd - 1));
  for (const char* lead :
       {"write a hydrate part after *", "the decimal count with * after it", "decimal count with its 0"})
    for (const std::string& w : InParentheses(why, lead))
      if (quoted != std::string::npos) offered.inPlace.push_back(std::string(formula).replace(quoted, quoteEnd - 1, w));
  return offered;
}

// Half a step of a single-precision value, relative: the reader sums in double and rounds once.
constexpr double kSingleRounding = 1E-7;
constexpr int kFormulas = 2000;
constexpr int kWritingsEach = 10;
constexpr int kFailuresShown = 15;

TEST_F(FormulaWritings, EveryWritingReadsAsTheFormulaGeneratedOrIsRefused) {
  int failures = 0, taken = 0, writings = 0;
  const auto fail = [&](const std::string& what) {
    if (++failures <= kFailuresShown) ADD_FAILURE() << what;
  };
  for (int n = 0; n < kFormulas; ++n) {
    const Generated g = Generate();
    const double expected = MassOf(g);
    std::vector<std::string> texts;
    if (g.bracketFrom < 0) texts.push_back(Plain(g));
    for (int w = 0; w < kWritingsEach; ++w) texts.push_back(Write(g));
    for (std::size_t w = 0; w < texts.size(); ++w) {
      ++writings;
      std::string kept = texts[w], why;
      bool error = false;
      const float mass = FuMolmasseAusFormel(st, kept, error, &why);
      const std::string shown = "\"" + texts[w] + "\" (" + std::to_string(expected) + ")";
      if (error) {
        if (w == 0 && g.bracketFrom < 0) fail(shown + " is refused in its plain writing: " + why);
        // What the refusal offers to write instead reads as one formula (a point's writings in
        // place may leave another part that reads two ways), and where all it offers reads, one of
        // the writings is the formula meant: no advice leads to a formula not meant.
        const OfferedWritings offered = Offered(qv::Trim(texts[w]), why);
        bool meant = false, allRead = true;
        for (const std::vector<std::string>* list : {&offered.whole, &offered.inPlace})
          for (const std::string& writing : *list) {
            std::string offeredKept = writing, offeredWhy;
            const float offeredMass = FuMolmasseAusFormel(st, offeredKept, error, &offeredWhy);
            allRead = allRead && !error;
            if (error && list == &offered.whole)
              fail(shown + " is refused offering \"" + writing + "\", which is refused: " + offeredWhy);
            meant = meant || (!error && std::fabs(offeredMass - expected) <= kSingleRounding * expected);
          }
        const bool anyOffered = !offered.whole.empty() || !offered.inPlace.empty();
        const bool allNamed = why.find(" ways, among them: ") == std::string::npos;
        if (anyOffered && allRead && !meant && allNamed && g.bracketFrom < 0)
          fail(shown + " is refused offering no writing of the formula meant: " + why);
        continue;
      }
      ++taken;
      if (g.bracketFrom >= 0) fail(shown + " is read, brackets and all");
      if (std::fabs(mass - expected) > kSingleRounding * expected)
        fail(shown + " reads as " + std::to_string(mass) + ", kept as \"" + kept + "\"");
      std::string again = kept;
      const float massAgain = FuMolmasseAusFormel(st, again, error, &why);
      if (error || massAgain != mass || again != kept)
        fail(shown + " is kept as \"" + kept + "\", which reads " +
             (error ? "refused: " + why : std::to_string(massAgain)) + " and is kept as \"" + again + "\"");
    }
  }
  EXPECT_EQ(failures, 0) << "of " << writings << " writings";
  EXPECT_GT(taken, writings / 2) << "most writings are read";
}

}  // namespace
}  // namespace vantu
