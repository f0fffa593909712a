// Formulas generated at random (seeded), each written in every writing the formula reader takes:
// whole and decimal counts (0.95, .95, 1.9, with blanks beside the point or none), bonds and
// blanks between the elements, hydrate parts with and without a count after each separator (".",
// "*", the middle dot, "=", "-", a blank) with blanks around it, charges, and brackets, which the
// reader refuses. Every writing reads as the mass of the formula generated, worked out here from
// the atom table, or is refused; never as a third number. The formula the reader keeps reads the
// same again, as the history and the session hand it back.
#include "calculator/core/AtomTable.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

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
};
using Atoms = std::vector<Atom>;

// A hydrate part: a molecule of crystallization and its count text ("" for once).
struct HydratePart {
  Atoms molecule;
  std::string count;
};

struct Generated {
  Atoms body;
  std::vector<HydratePart> hydrates;
  std::string charge;    // "" for none
  int bracketFrom = -1;  // the elements from here to bracketTo are written in brackets, taken bracketCount times
  int bracketTo = -1;
  int bracketCount = 1;
};

// The elements of the salts and oxides, never H, D or T: no part of a body is then a molecule of
// crystallization, which a point before it would take as a hydrate part by the reader's rules.
const char* const kBodySymbols[] = {"Fe", "O", "Ti", "Cu", "S",  "La", "Sr", "Mn", "Li", "Co", "Na", "Mg",
                                    "Cl", "K", "C",  "N",  "Si", "Al", "Ba", "Y",  "Ca", "B",  "Zr", "W"};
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
};
const char* const kCharges[] = {"^2-", "^+", "^3+", "^-", " 2-", "--", "-2", "^-2"};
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
    double sum = MassOf(g.body);
    if (g.bracketFrom >= 0)
      sum += (g.bracketCount - 1) * MassOf(Atoms(g.body.begin() + g.bracketFrom, g.body.begin() + g.bracketTo + 1));
    for (const HydratePart& h : g.hydrates) sum += CountOf(h.count) * MassOf(h.molecule);
    return sum;
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
  std::string Whole(int from, int to) { return std::to_string(from + Pick(to - from + 1)); }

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
    const int hydrates = Pick(3);
    for (int i = 0; i < hydrates; ++i) {
      HydratePart h{kMolecules[Pick(std::size(kMolecules))], ""};
      const int kind = Pick(3);
      if (kind == 1) h.count = Whole(1, 12);
      if (kind == 2) h.count = kHydrateDecimals[Pick(std::size(kHydrateDecimals))];
      g.hydrates.push_back(h);
    }
    if (Chance(0.3)) g.charge = kCharges[Pick(std::size(kCharges))];
    if (Chance(0.05)) {
      g.bracketFrom = Pick(elements);
      g.bracketTo = g.bracketFrom + Pick(elements - g.bracketFrom);
      g.bracketCount = 2 + Pick(3);
    }
    return g;
  }

  // A decimal count in one of its writings: with the digit before the point or from the point,
  // blanks beside the point or none.
  std::string DecimalWriting(const std::string& count) {
    std::string written = count;
    if (written.front() == '0' && Chance(0.5)) written.erase(0, 1);  // .95
    const std::size_t point = written.find('.');
    switch (Pick(5)) {
      case 0: written.insert(point, " "); break;        // Fe .95, Fe0 .95, Cu1 .8
      case 1: written.insert(point + 1, " "); break;    // Fe. 95, Cu1. 8
      case 2: written.replace(point, 1, " . "); break;  // Fe . 95
      default: break;
    }
    return written;
  }
  std::string CountWriting(const std::string& count) {
    return count.find('.') == std::string::npos ? count : DecimalWriting(count);
  }
  std::string Blanks() { return std::string(Pick(3) == 0 ? 1 : 0, ' '); }

  std::string WriteAtoms(const Atoms& atoms, const Generated* g = nullptr) {
    std::string text;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      const bool bracketed = g && g->bracketFrom >= 0;
      if (bracketed && static_cast<int>(i) == g->bracketFrom) text += Chance(0.5) ? "(" : "[";
      text += atoms[i].symbol;
      if (!atoms[i].count.empty()) text += (Chance(0.1) ? " " : "") + CountWriting(atoms[i].count);
      if (bracketed && static_cast<int>(i) == g->bracketTo) text += ")" + std::to_string(g->bracketCount);
      if (i + 1 < atoms.size() && g) text += BondBetween();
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
    const bool blankAlone =
        separator == " " && (h.count.empty() || !(std::isdigit(static_cast<unsigned char>(text.back())) || fromPoint));
    if (blankAlone) separator = "*";
    std::string before = Blanks(), after = Blanks();
    if (separator == "." && !before.empty() && after.empty() && !count.empty() && !fromPoint) before.clear();
    return before + separator + after + count + WriteAtoms(h.molecule);
  }

  std::string Write(const Generated& g) {
    std::string text = WriteAtoms(g.body, &g);
    for (const HydratePart& h : g.hydrates) text += WriteHydrate(text, h);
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
    for (const HydratePart& h : g.hydrates) {
      text += "*" + h.count;
      for (const Atom& a : h.molecule) text += a.symbol + a.count;
    }
    return text + (g.charge.empty() ? "" : "^2-");
  }

  VantuState st;
  std::map<std::string, double> masses;
  std::mt19937 random{20240611};
};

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
