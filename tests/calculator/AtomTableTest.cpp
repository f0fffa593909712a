#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "common/Ansi.h"
#include "common/NumberText.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include <set>

namespace vantu {
using qv::ansi;

namespace {

class AtomTest : public ::testing::Test {
 protected:
  void SetUp() override { LiesAtomTabelle(st); }
  VantuState st;
};

TEST_F(AtomTest, TableContent) {
  std::set<std::string> symbols;
  for (int i = kFirstAtom; i <= kLastAtom; ++i) {
    const AtomRec& a = st.Atom(i);
    SCOPED_TRACE(i);
    EXPECT_TRUE(symbols.insert(a.Symbol.trimmed()).second) << "symbol twice: " << a.Symbol.str();
    double mass = 0;
    EXPECT_TRUE(qv::ParseNumber(a.Masse, mass));
    EXPECT_GT(mass, 0);
  }
  struct Row {
    int index;
    const char* symbol;
    const char* name;
    const char* mass;
  } rows[] = {
      {-1, "D", "Deuterium", "2.01410178"}, {0, "T", "Tritium", "3.01604928"},   {1, "H", "Wasserstoff", "1.00794"},
      {6, "C", "Kohlenstoff", "12.0107"},   {7, "N", "Stickstoff", "14.0067"},   {8, "O", "Sauerstoff", "15.9994"},
      {11, "Na", "Natrium", "22.98976928"}, {12, "Mg", "Magnesium", "24.3050"},  {17, "Cl", "Chlor", "35.453"},
      {30, "Zn", "Zink", "65.38"},          {32, "Ge", "Germanium", "72.64"},    {33, "As", "Arsen", "74.92160"},
      {42, "Mo", "Molybdän", "95.96"},      {43, "Tc", "Technetium", "98"},      {55, "Cs", "Cäsium", "132.9054519"},
      {66, "Dy", "Dysprosium", "162.500"},  {71, "Lu", "Lutetium", "174.9668"},  {86, "Rn", "Radon", "222"},
      {92, "U", "Uran", "238.02891"},       {104, "Rf", "Rutherfordium", "267"}, {110, "Ds", "Darmstadtium", "281"},
      {111, "Rg", "Röntgenium", "280"},     {114, "Fl", "Flerovoium", "289"},    {118, "Og", "Oganesson", "294"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.symbol);
    EXPECT_EQ(st.Atom(r.index).Symbol.str(), qv::PadRight(r.symbol, 4));
    EXPECT_EQ(st.Atom(r.index).Name.str(), qv::PadRight(ansi(r.name), 13));
    EXPECT_EQ(st.Atom(r.index).Masse, r.mass);
  }
}

// The parser's fixtures: molar mass as the window shows it, or a formula it cannot read.
TEST_F(AtomTest, MolarMassOfFormulas) {
  struct Case {
    const char* formula;
    const char* shown;  // nullptr: refused
  } cases[] = {
      {"H2O", " 18.01528"},
      {"C2H5OH", " 46.06844"},
      {"C2H6O", " 46.06844"},
      {"CH3-CH2-OH", " 46.06844"},
      {"NaCl", " 58.44277"},
      {"CO2", " 44.0095"},
      {"C6H12O6", " 180.1559"},
      {"D2O", " 20.0276"},
      {"C100", " 1201.07"},
      {"H 2O", " 18.01528"},
      {"H2 O", " 18.01528"},
      {"  H2O  ", " 18.01528"},
      // a line end pasted with the formula, which no box shows, is dropped as around a number
      {"H2O\n", " 18.01528"},
      {"\r\nH2O\r\n", " 18.01528"},
      {"\tH2O \n", " 18.01528"},
      {"C2H5.OH", " 46.06844"},
      {"Br", " 79.904"},
      {"Co", " 58.93319"},
      {"CO", " 28.0101"},
      {"H0", " 0"},
      {"", " 0"},
      {" - . ", " 0"},
      {"H012", " 12.09528"},
      {"C1000", " 12010.7"},
      {"CH2=CH2", " 28.05316"},
      {"UF6", " 352.0193"},
      {"T2", " 6.032099"},
      {"HDO", " 19.02144"},
      {"CD4", " 20.06711"},
      // hydrates: a point followed by a count takes the next group that many times
      {"CuSO4.5H2O", " 249.685"},
      {"CuSO4*5H2O", " 249.685"},
      {"CuSO4\xB7"
       "5H2O",
       " 249.685"},
      {"CuSO4 . 5 H2O", " 249.685"},
      {"Na2CO3.10H2O", " 286.1412"},
      {"CaSO4.0.5H2O", " 145.1482"},
      {"MgSO4.7H2O", " 246.4746"},
      {"CuSO4.5H2O.", " 249.685"},
      // a blank between two digits is a hydrate point: the counts are not joined (O45)
      {"CuSO4 5H2O", " 249.685"},
      {"Na2CO3 10H2O", " 286.1412"},
      {"CaCl2 2H2O", " 147.0146"},
      {"CaSO4 0.5H2O", " 145.1482"},
      {"CuSO4  5 H2O", " 249.685"},
      // and so are a hyphen and "=" between two digits, with blanks or without
      {"CuSO4-5H2O", " 249.685"},
      {"CaCl2-2H2O", " 147.0146"},
      {"Na2SO4-10H2O", " 322.1949"},
      {"C2-3H", " 27.04522"},
      {"CuSO4=5H2O", " 249.685"},
      {"CuSO4 = 5H2O", " 249.685"},
      // "=" between an element and a count as well: no double bond goes to a count (Na2S9)
      {"Na2S=9H2O", " 240.1821"},
      {"Na2S = 9H2O", " 240.1821"},
      {"KF=2H2O", " 94.12727"},
      {"Na2O=3SiO2", " 242.2318"},
      {"CuSO4 - 5H2O", " 249.685"},
      {"CaCl2- 2H2O", " 147.0146"},
      {"CaSO4-0.5H2O", " 145.1482"},
      {"CH3-CH2-CH2-OH", " 60.09502"},
      // a decimal count inside a hydrate part, before its elements, that no * may follow there: the
      // formula is kept as typed, which reads the same
      {"Na2*9H2O.9C20.OSi2.00=OSi1O", " 2487.898"},
      // a charge at the end does not change the mass
      {"SO4-2", " 96.0626"},
      {"SO4 2-", " 96.0626"},
      {"SO4^2-", " 96.0626"},
      {"SO4^-2", " 96.0626"},
      {"SO4--", " 96.0626"},
      {"SO4-- ", " 96.0626"},
      {"Cl-", " 35.453"},
      {"OH-", " 17.00734"},
      {"Fe+3", " 55.845"},
      {"Fe^3+", " 55.845"},
      {"NH4 +", " 18.03846"},
      {"NH4^+", " 18.03846"},
      {"H2O+", " 18.01528"},
      {"CH3-CH2-O-", " 45.0605"},
      // small charges of single atoms, up to what the atom can carry
      {"N-3", " 14.0067"},
      {"O-2", " 15.9994"},
      {"H-", " 1.00794"},
      {"He+2", " 4.002602"},
      {"PO4-3", " 94.97136"},
      {"SO4^9-", " 96.0626"},
      {"-", " 0"},
      {"N a", nullptr},
      {"h2o", nullptr},
      {"Ca(OH)2", nullptr},
      {"BR", nullptr},
      {"Xx", nullptr},
      {"2H2O", nullptr},
      {".5H2O", nullptr},  // nor from its point
      {"*5H2O", nullptr},
      {". 5H2O", nullptr},
      {"=. 5H2O", nullptr},
      {"Hex", nullptr},
      {"H2\xE4", nullptr},
      {"[H]", nullptr},
      // a count that counts nothing, and a charge that cannot be told from a count
      {"CuSO4*5", nullptr},
      {"CuSO4 5", nullptr},
      {"O2.=0", nullptr},  // not O20
      {"NH4+", nullptr},
      {"Fe3+", nullptr},
      {"SO42-", nullptr},
      {"CH3-", nullptr},
      {"SO4^x", nullptr},
      {"H2O+CO2", nullptr},
      {"H2\nO", nullptr},  // a line end inside is no blank
      // a mass number after a hyphen is no charge: isotopes other than D and T are not supported
      {"C-14", nullptr},
      {"U-235", nullptr},
      {"O-18", nullptr},
      {"H-2", nullptr},
      {"H-3", nullptr},
      {"T- --", nullptr},  // T with a hyphen before its charge is still a single atom
      {"Li-7", nullptr},
      {"SO4^10-", nullptr},
      // and so is one inside a formula, which would read as a count (C14O2)
      {"C-14O2", nullptr},
      {"U-235F6", nullptr},
      {"C - 14O2", nullptr},
      {"NaCl-2H2O", nullptr},
      {"SO4----------", nullptr},
      // signs of the code page's upper half are no small letters
      {"CuSO4\xD7"
       "5H2O",
       nullptr},
      {"CH3\x96"
       "CH3",
       nullptr},
      {"H2O\xB2", nullptr},
      {"C2H5{OH}", nullptr},
      {"N.+", nullptr},  // not N+, nor N^+
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    std::string formula = c.formula;
    bool error = false;
    const float m = FuMolmasseAusFormel(st, formula, error);
    EXPECT_EQ(error, c.shown == nullptr);
    if (c.shown) {
      EXPECT_EQ(PlainSingle(m), c.shown);
    }
    // The formula the window keeps, and the files store, reads the same again: the same mass, or
    // refused again.
    std::string again = formula;
    bool againError = false;
    const float againMass = FuMolmasseAusFormel(st, again, againError);
    EXPECT_EQ(again, formula);
    EXPECT_EQ(againError, c.shown == nullptr) << formula;
    if (c.shown) {
      EXPECT_EQ(againMass, m) << formula;
    }
  }
}

// A refused formula says why, for the user.
TEST_F(AtomTest, RefusalsSayWhy) {
  struct Case {
    const char* formula;
    const char* why;              // a part of the reason
    const char* never = nullptr;  // a reading no one means, which the reason does not offer
  } cases[] = {
      {"NH4+", "write it after ^ (NH4^+)", "NH^4+"},
      {"MnO4-", "write it after ^ (MnO4^-)", "MnO^4-"},
      {"Fe3+", "write it after ^ (Fe^3+ or Fe3^+)"},
      {"SO42-", "write it after ^ (SO4^2- or SO42^-)", "SO^42-"},
      {" 4+", "write it after ^, as in NH4^+"},  // 4^+ would begin with a count
      {"CuSO4*5", "counts nothing"},
      // a hydrate part counted 0, which any reading of it would add as nothing
      {"CuSO4*0H2O", "a hydrate part counted 0 adds nothing"},
      {"O0.2*0O2*0O2.0VVO", "a hydrate part counted 0 adds nothing"},
      {"CuSO4 5", "counts nothing"},
      {"Ca(OH)2", "\"(\""},
      {"BR", "\"R\" is no element symbol"},
      {"2H2O", "cannot begin with a count"},
      {".5H2O", "cannot begin with a count"},
      {"*5H2O", "cannot begin with a count"},
      {"N a", "small letter"},
      {"SO4^x", "after ^"},
      {"U-235", "235- is more than 9: isotopes other than D and T are not supported"},
      {"C-14", "isotopes other than D and T are not supported"},
      {"H-2", "more than a single H can carry: isotopes other than D and T are not supported"},
      {"Li-6", "isotopes other than D and T are not supported"},
      {"C-14O2", "\"C-14\" is a mass number: isotopes other than D and T are not supported"},
      {"U-235F6", "\"U-235\" is a mass number: isotopes other than D and T are not supported"},
      // the advice is the hydrate the writing means, never the count after the element (NaCl2H2O, Fe.95O2H2O),
      // which is another formula
      {"NaCl-2H2O", "\"Cl-2\": a hyphen before a count cannot be read; write a hydrate part (NaCl.2H2O)", "Cl2"},
      {"Fe.95O - 2H2O", "write a hydrate part (Fe.95O.2H2O)", "O2"},
      {"Na2O-3SiO2", "write a hydrate part (Na2O*3SiO2)"},  // a point there would read two ways
      // the hydrate part after "*" would not read one way (Si6.5Cu=K): none offered
      {"Si6.5Cu=K-4H2O",
       "\"K-4\": a hyphen before a count cannot be read; write a hydrate part in its place, after * or a point"},
      // digits before a single sign, blanks before them, may be the charge's or the formula's
      {"Fe1. 9+", "the charge of Fe1. 9+ cannot be told from the count: write it after ^ (Fe1.9^+)"},
      {"Gd2. 5-", "write it after ^ (Gd2.5^-)"},
      {"Ba0 . 7+", "write it after ^ (Ba0.7^+)"},
      {"W0. 7+", "write it after ^ (W0.7^+)"},
      {"Fe 3+", "write it after ^ (Fe^3+ or Fe3^+)"},
      // the character is named as it is, not taken for a small letter
      {"CuSO4\xD7"
       "5H2O",
       "\"\xD7\" cannot be read"},
      {"CH3\x96"
       "CH2\x96"
       "OH",
       "\"\x96\" cannot be read"},
      {"H2\xE4", "\"\xE4\" cannot be read"},
      {"H2O\x81", "\"<0x81>\" cannot be read"},
      // a character that looks like a blank is named by its code, not shown as a blank
      {"Na\xA0"
       "Cl",
       "\"<U+00A0>\" (a no-break space) cannot be read"},
      {"Na\xAD"
       "Cl",
       "\"<U+00AD>\" (a soft hyphen) cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    std::string formula = c.formula, why;
    bool error = false;
    FuMolmasseAusFormel(st, formula, error, &why);
    EXPECT_TRUE(error);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    if (c.never) {
      EXPECT_EQ(why.find(c.never), std::string::npos) << why;
    }
  }
}

// A formula pasted with its line end, which a box would hold unseen, loses it as a pasted number
// does; blanks stay, as typed ones do.
TEST(PastedFormula, DropsTheLineEndsAroundIt) {
  struct Case {
    const char* pasted;
    const char* taken;
  } cases[] = {
      {"H2O\n", "H2O"},     {"H2O\r\n", "H2O"}, {"\r\n\tCuSO4.5H2O\t\r\n", "CuSO4.5H2O"},
      {" H2O \n", " H2O "}, {"H2\nO", "H2\nO"}, {"\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PastedFormula(c.pasted), c.taken) << c.pasted;
}

TEST_F(AtomTest, FormulaComesBackCleaned) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"  CH3-CH2-OH  ", "CH3CH2OH"},
      {"C2H5.OH", "C2H5OH"},
      {"H 2O", "H2O"},
      {"Na Cl", "NaCl"},
      {"CuSO4 5H2O", "CuSO4.5H2O"},
      {"CuSO4 . 5 H2O", "CuSO4.5H2O"},
      {"N a", "N a"},  // refused: without the blank it would read as sodium
      {"BR", "BR"},
      {"", ""},
      {"CuSO4*5H2O", "CuSO4.5H2O"},
      {"SO4-2", "SO4^2-"},
      {"SO4--", "SO4^2-"},
      {"Cl-", "Cl^-"},
      {"NH4 +", "NH4^+"},
      {"Fe+3", "Fe^3+"},
      {" NH4+ ", "NH4+"},
      {"SO42-", "SO42-"},
      {"CuSO4-5H2O", "CuSO4.5H2O"},
      {"CuSO4 = 5H2O", "CuSO4.5H2O"},
      {"Cu1 8S", "Cu1*8S"},  // a point would read 1.8
      {"Al2O3 2SiO2", "Al2O3*2SiO2"},
      {"Fe0.95O", "Fe0.95O"},
      {"CaSO4 .5H2O", "CaSO4.0.5H2O"},
      {"Na2S=. 9H2O", "Na2S.9H2O"},  // not Na2S=.9H2O, which reads 0.9
      {"Na2S = 9H2O", "Na2S.9H2O"},
      {"Na2O=3SiO2", "Na2O*3SiO2"},       // a point would be ambiguous
      {"Li=5CoO2", "Li*5CoO2"},           // a point would read Li0.5
      {"TiO1.9 \xB7 H2O", "TiO1.9*H2O"},  // the sign after a decimal count stays
      {"Fe.95O.H2O", "Fe.95O*H2O"},
      {"CuSO4.5H2O.NaCl", "CuSO4.5H2O*NaCl"},  // not a part of the hydrate part
      {"Fe .95 O", "Fe.95O"},
      {"Fe0 .95O", "Fe0.95O"},
      {"Na2S .5H2O", "Na2S.0.5H2O"},
      {" N.+ ", "N.+"},  // refused: not N+, which reads
      {" U-235 ", "U-235"},
      {"CaCl2*2CH3-CH2-OH", "CaCl2.2CH3CH2OH"},  // the bonds of the molecule of crystallization go
      {"Fe.95O H2O", "Fe.95OH2O"},
      {"CuSO4*05H2O", "CuSO4.5H2O"},
      {"H2O\r\n", "H2O"},
      {"Fe1. 9+", "Fe1. 9+"},  // refused: kept as typed
      {" C-14O2 ", "C-14O2"},
  };
  for (const auto& c : cases) {
    std::string formula = c.in;
    bool error = false;
    FuMolmasseAusFormel(st, formula, error);
    EXPECT_EQ(formula, c.out);
  }
}

// No separator between two digits joins the counts: every way of writing a hydrate gives the mass
// of the salt plus the count times the mass of the water (to 1E-6 relative, single precision).
TEST_F(AtomTest, NoSeparatorBetweenDigitsJoinsTheCounts) {
  struct Hydrate {
    const char* salt;
    const char* count;
    const char* water;
  } hydrates[] = {{"CuSO4", "5", "H2O"}, {"CaCl2", "2", "H2O"}, {"Na2SO4", "10", "H2O"},
                  {"C2", "3", "H2O"},    {"MgSO4", "7", "H2O"}, {"CaSO4", "0.5", "H2O"}};
  // (A point right before the count is the count's own: "=.5" is half, see HydrateCountFromItsPoint.)
  const char* separators[] = {".",  "*",  "\xB7", " ",   "-",  "=",  " - ", " = ",
                              "- ", " =", "  ",   " . ", ". ", ".-", ". =", "* "};
  auto mass = [&](std::string formula) {
    bool error = false;
    const float m = FuMolmasseAusFormel(st, formula, error);
    EXPECT_FALSE(error) << formula;
    return static_cast<double>(m);
  };
  for (const Hydrate& h : hydrates) {
    const double expected = mass(h.salt) + qv::NumericPrefix(h.count) * mass(h.water);
    for (const char* separator : separators) {
      const std::string formula = std::string(h.salt) + separator + h.count + h.water;
      SCOPED_TRACE(formula);
      EXPECT_NEAR(mass(formula), expected, 1E-6 * expected);
    }
  }
}

// A molar mass worked out apart from the program: the sum over the IUPAC 2007 standard atomic
// weights (D: the atom 2H), to 1E-7 relative, as the parser rounds its double sum once to single
// precision (half a step of a single is 6E-8 relative).
constexpr double kSingleRounding = 1E-7;

// Decimal counts, as materials chemistry writes non-stoichiometric compounds, are read where the
// writing is unambiguous: after an element counted 0 or 1 (no hydrate point follows such a count),
// at the end, before a single element, before a part that holds a decimal count itself, and from
// its point right after an atom that begins the formula (alone, or after atoms with such counts),
// unless a molecule of crystallization follows; a molecule of crystallization (water, heavy water,
// ammonia, an alcohol, its bonds and all) after the point stays a hydrate part; any other part is
// refused as ambiguous, never read one way in silence.
TEST_F(AtomTest, DecimalCountsWhereTheWritingIsUnambiguous) {
  struct Case {
    const char* formula;
    double expected;
  } cases[] = {
      {"Fe0.95O", 69.05215},
      {"Fe 0.95 O", 69.05215},
      {"La0.7Sr0.3MnO3", 226.456074},
      {"Li0.5CoO2", 94.402495},
      {"Na0.33WO3", 239.4248238624},
      {"Cu1.8S", 146.4478},
      {"Fe2.5C", 151.6232},
      {"C6H10.5O5", 162.644570},
      {"TiO1.9", 78.26586},
      {"UO2.5", 278.02741},
      {"YBa2Cu3O6.9", 664.59371},
      {"CuSO4.5", 167.60830},
      {"La1.85Sr0.15CuO4", 397.6617195},
      {"CH1.8O0.5N0.2", 24.626032},
      {"TiO1.5N0.5", 78.86945},
      // after a count 1 the point is a decimal's, whatever follows
      {"TiO1.9H2O", 96.28114},
      {"TiO1.9 H2O", 96.28114},
      {"Li1.85HF", 32.8471932},
      {"C1.5H3O", 37.03927},
      {"Cu1.5O H2O", 129.33368},
      {"Y1.85C C2H5OH", 222.5549625},
      // written from their point, as the program writes fractions
      {"Fe.95O", 69.05215},
      {"Li.5CoO2", 94.402495},
      {"Na.33WO3", 239.4248238624},
      {"La.7Sr.3MnO3", 226.456074},
      {"Li.5Co.5O2", 64.9358975},
      {"Fe.95", 53.05275},
      // the part after them, up to where it ends, is no molecule of crystallization: OH2O is an oxygen
      // atom and water, not hydrogen peroxide; D2O1.9 and T3N.05 have decimal counts
      {"Fe.95O H2O", 87.06743},
      {"Fe.95OH2O", 87.06743},
      {"W.95O H2O", 208.66268},
      {"Ni.75Al.25O2H2", 84.78011465},
      {"Pd.125D2O1.9", 47.72956356},
      {"SGd.125T3N.05", 61.46973284},
      // with a hydrate part after them
      {"La0.7Sr0.3MnO3.0.5H2O", 235.463714},
      {"Fe0.95O.0.5H2O", 78.059790},
      {"Fe.95O.0.5H2O", 78.059790},
      {"TiO1.9*5H2O", 168.34226},
      // hydrates stay hydrates
      {"CuSO4.5H2O", 249.68500},
      {"CuSO4.5D2O", 259.74661780},
      {"MgCl2.6NH3", 197.39412},
      {"CaCl2.2C2H5OH", 203.12088},
      // with the bonds of the molecule, which the count takes whole
      {"CaCl2.2CH3-CH2-OH", 203.12088},
      {"CaCl2*2CH3-CH2-OH", 203.12088},
      {"MgCl2*6CH3-OH", 287.46216},
      {"CaCl2 2CH3 - CH2 - OH", 203.12088},
      {"CaCl2.2CH3 CH2OH", 203.12088},  // a blank inside it joins as well
      {"CaSO4.0.5H2O", 145.148240},
      {"C2.3H2O", 78.06724},
      {"Na2S.9H2O", 240.18205856},
      {"LiI.3H2O", 187.89131},
      {"Xe.6H2O", 239.38468},
      {"MgCl2.6CH3OH", 287.46216},
      {"CaCl2.2C2H5OC2H5", 259.2272},
      {"PtCl4.2HCl.6H2O", 517.90956},
      // a sign after the digits of a decimal marks where the next part begins, which counts once: the
      // digits are the decimal's, whatever follows (the kept formula keeps the sign)
      {"TiO1.9*H2O", 96.28114},
      {"TiO1.9\xB7H2O", 96.28114},
      {"TiO1.9 * H2O", 96.28114},
      {"TiO1.9 \xB7 H2O", 96.28114},
      {"TiO1.9-H2O", 96.28114},
      {"TiO1.9=H2O", 96.28114},
      {"TiO1.9.H2O", 96.28114},
      {"YBa2Cu3O6.5*H2O", 676.20923},
      {"MoO2.5*H2O", 153.97378},
      {"Fe.95O*H2O", 87.06743},
      {"Mg3.9 * HCl", 131.25044},
      {"Cu1.8S*NH3", 163.47832},
      {"MnO3.0.Si2O", 175.106645},
      {"CuSO4.5H2O.NaCl", 308.12777},
      // a blank beside the point of a decimal count changes nothing
      {"Fe .95 O", 69.05215},
      {"Fe. 95O", 69.05215},
      {"Fe . 95O", 69.05215},
      {"Fe0 .95O", 69.05215},
      {"Li .5CoO2", 94.402495},
      {"La .7Sr .3MnO3", 226.456074},
      {"Cu1. 8S", 146.4478},
      {"Cu1 .8S", 146.4478},
      // while after the count of a salt, a blank before the point gives it to the count after it
      {"Na2S .5H2O", 87.05217856},
      // a blank between two digits is never a decimal point, and the kept formula says so
      {"Cu1 8S", 320.066},
      {"Al2O3*2SiO2", 222.1298772},
      {"Al2O3 2SiO2", 222.1298772},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    std::string formula = c.formula, why;
    bool error = false;
    const float m = FuMolmasseAusFormel(st, formula, error, &why);
    EXPECT_FALSE(error) << why;
    EXPECT_NEAR(m, c.expected, kSingleRounding * c.expected);
    std::string again = formula;
    EXPECT_EQ(FuMolmasseAusFormel(st, again, error), m) << "the kept formula " << formula << " reads the same";
    EXPECT_EQ(again, formula);
  }
}

// Where a point between two digits reads both ways, the formula is refused and the reason says so,
// with the writing that reads as a hydrate; the formula stays as typed.
TEST_F(AtomTest, AnAmbiguousPointIsRefusedAsAmbiguous) {
  struct Case {
    const char* formula;
    const char* why;
  } cases[] = {
      {"Al2O3.2SiO2",
       "\"O3.2SiO2\" is ambiguous: 3.2 may be a decimal count of O, or 2 SiO2 a hydrate part; "
       "write a hydrate part after * (O3*2SiO2)"},
      {"Al2O3.2SiO2.2H2O", "\"O3.2SiO2\" is ambiguous"},
      {"Li4.5Ti5O12", "\"Li4.5Ti5O12\" is ambiguous"},
      // quoted as typed, blanks and signs and all
      {"Li 4.5 Ti5O12", "\"Li 4.5 Ti5O12\" is ambiguous"},
      {"TiO1.9.5 H2O", "\"O1.9.5 H2O\" is ambiguous"},
      {"Al2O3 . 2SiO2", "\"O3 . 2SiO2\" is ambiguous"},
      {"Na2O .3SiO2", "\"O .3SiO2\" is ambiguous"},
      {"Na2CO3.3Na2SO4", "\"O3.3Na2SO4\" is ambiguous"},
      // a part that is no molecule of crystallization, whatever its first symbol
      {"C2.5H5O", "\"C2.5H5O\" is ambiguous"},
      {"Y2.85CC2H5OH", "\"Y2.85CC2H5OH\" is ambiguous"},  // a carbon atom and ethanol, or not
      {"CaCl2.2NaCl", "\"Cl2.2NaCl\" is ambiguous"},
      // the point after a decimal count's digits: a hydrate count whole or from its point
      {"TiO1.9.5H2O",
       "\"O1.9.5H2O\" is ambiguous: .5 may be the count of the hydrate part H2O, or 5; write the count after * "
       "(TiO1.9*0.5H2O or TiO1.9*5H2O)"},
      {"Fe0.95.5H2O", "\"Fe0.95.5H2O\" is ambiguous"},
      // and a hydrate count that begins with 0 after a hydrate point
      {"CuSO4.05H2O",
       "\"O4.05H2O\" is ambiguous: .05 may be the count of the hydrate part H2O, or 5; write the count after * "
       "(CuSO4*0.05H2O or CuSO4*5H2O)"},
      // a hydrate count with its own point after a decimal that may end there: named with every reading
      {"K2CO3.1.5H2O", "\"K2CO3.1.5H2O\" reads three ways: K2CO3.1*5H2O, K2CO3.1*0.5H2O or K2CO3*1.5H2O"},
      // a point right after a symbol, in a compound (an oxide written with its adduct)
      {"Na2O.3SiO2",
       "\"O.3SiO2\" is ambiguous: .3 may be a decimal count of O, or 3 SiO2 a hydrate part; write a hydrate part "
       "after * (O*3SiO2), a decimal count with its 0 (O0.3SiO2)"},
      {"BaO.6Fe2O3", "\"O.6Fe2O3\" is ambiguous"},
      // a blank that joins or ends a hydrate part, a bond that joins it or ends it, outside a molecule of
      // crystallization: every reading named, each written so that it reads as meant
      {"NaCl 2H2O", "\"NaCl 2H2O\" reads two ways: NaCl2H2O or NaCl*2H2O; write the one meant"},
      {"CuSO4.5H2O NaCl", "reads three ways: CuSO4.5*H2ONaCl, CuSO4*5H2ONaCl or CuSO4*5H2O*NaCl"},
      {"CuSO4*5H2O-NaCl", "reads two ways: CuSO4*5H2ONaCl or CuSO4*5H2O*NaCl"},
      {"CuSO4*5H2O NaCl", "\"CuSO4*5H2O NaCl\" reads two ways: CuSO4*5H2ONaCl or CuSO4*5H2O*NaCl"},
      {"Zr*.25NaCl = H2O", "reads two ways: Zr*0.25NaClH2O or Zr*0.25NaCl*H2O"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    std::string formula = std::string("  ") + c.formula, why;
    bool error = false;
    EXPECT_EQ(FuMolmasseAusFormel(st, formula, error, &why), 0.0f);
    EXPECT_TRUE(error);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(formula, c.formula) << "kept as typed";
  }
}

// A formula that reads in more ways than the reader follows is refused as such: eight points each
// read two ways, and six followed by a long tail that every reading would walk.
TEST_F(AtomTest, AFormulaThatReadsInTooManyWaysIsRefused) {
  std::string eightPoints, tail;
  for (int i = 0; i < 8; ++i) eightPoints += "Al2O3.2SiO2*";
  for (int i = 0; i < 6; ++i) tail += "Al2O3.2SiO2*";
  constexpr int kLinks = 10000;
  for (int i = 0; i < kLinks; ++i) tail += "C-";
  tail += "C";
  for (std::string formula : {eightPoints + "H2O", tail}) {
    SCOPED_TRACE(formula.substr(0, 24));
    std::string why;
    bool error = false;
    FuMolmasseAusFormel(st, formula, error, &why);
    EXPECT_TRUE(error);
    EXPECT_NE(why.find("reads in too many ways to follow: write each hydrate part after *"), std::string::npos) << why;
  }
}

// A hydrate count written from its point after a separator is that decimal, not a whole count:
// the hemihydrate, however the separator is written.
TEST_F(AtomTest, HydrateCountFromItsPoint) {
  constexpr double kHemihydrate = 145.148240;  // CaSO4 + 0.5 H2O
  for (const char* formula : {"CaSO4*.5H2O", "CaSO4 .5H2O", "CaSO4\xB7.5H2O", "CaSO4-.5H2O", "CaSO4=.5H2O",
                              "CaSO4 * .5H2O", "CaSO4..5H2O", "CaSO4.0.5H2O"}) {
    SCOPED_TRACE(formula);
    std::string kept = formula;
    bool error = false;
    EXPECT_NEAR(FuMolmasseAusFormel(st, kept, error), kHemihydrate, kSingleRounding * kHemihydrate);
    EXPECT_FALSE(error);
    EXPECT_EQ(kept, "CaSO4.0.5H2O");
  }
  std::string afterALetter = "Na2S*.5H2O";
  bool error = false;
  EXPECT_NEAR(FuMolmasseAusFormel(st, afterALetter, error), 87.05217856, kSingleRounding * 87.05217856);
  EXPECT_FALSE(error);
}

// Long formulas keep their digits: the masses are summed in double and rounded once.
TEST_F(AtomTest, LongFormulasRoundedOnce) {
  struct Case {
    std::string formula;
    double exact;
  } cases[] = {
      {std::string(10000, 'C'), 10000 * 12.0107},
      {"C10000", 10000 * 12.0107},
      {std::string(3000, 'O') + std::string(7000, 'H'), 3000 * 15.9994 + 7000 * 1.00794},
      {"CuSO4.5H2O", 63.546 + 32.065 + 4 * 15.9994 + 5 * (2 * 1.00794 + 15.9994)},
      // as long as a box takes it, the hyphens of single bonds making up all but three characters
      {"C" + std::string(kLongestFormula - 3, '-') + "H4", 12.0107 + 4 * 1.00794},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.formula.substr(0, 12));
    bool error = false;
    EXPECT_EQ(FuMolmasseAusFormel(st, c.formula, error), static_cast<float>(c.exact));
    EXPECT_FALSE(error);
  }
}

// A symbol that is not in the table marks the formula but the others are still summed.
TEST_F(AtomTest, UnknownSymbolStillSumsTheRest) {
  std::string formula = "H2Xx";
  bool error = false;
  EXPECT_FLOAT_EQ(FuMolmasseAusFormel(st, formula, error), 2.01588f);
  EXPECT_TRUE(error);
}

TEST_F(AtomTest, ListingOfTheAtomWindow) {
  const std::string text = AtomTableText(st);
  const auto lines = qv::SplitLines(text);
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(12, ' ') + "D   Deuterium    2.01410178 " + std::string(12, ' ') +
                          "T   Tritium      3.01604928 ");
  EXPECT_EQ(lines[2].substr(0, 40), "      (1)   H   Wasserstoff  1.00794    ");
  EXPECT_EQ(lines[2].size(), 160u);
  EXPECT_EQ(lines[2].substr(120, 12), "      (4)   ");
  EXPECT_EQ(lines[31].substr(0, 12), "      (117) ");
  EXPECT_EQ(lines[31].substr(40, 16), "      (118) Og  ");
  EXPECT_NE(text.substr(text.size() - 2), "\r\n");
}

}  // namespace
}  // namespace vantu
