// The parts of the database generator beyond the source table: sum formulas, the element exergy
// tables, the standard chemical exergies computed from them, and the vapour-pressure check that
// keeps a database with a straying default equation from being written.
#include "common/TextFile.h"
#include "database/generator/ChemicalExergy.h"
#include "database/generator/ChemicalFormula.h"
#include "database/generator/VapourPressureCheck.h"
#include "dbcore/PropertyFunctions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

TEST(ChemicalFormula, ReadsTheFormsOfTheDatabase) {
  const struct {
    const char* formula;
    ElementCounts atoms;
  } cases[] = {
      {"H2", {{"H", 2}}},
      {"H3N", {{"H", 3}, {"N", 1}}},
      {"C2H6O", {{"C", 2}, {"H", 6}, {"O", 1}}},
      {"COS", {{"C", 1}, {"O", 1}, {"S", 1}}},  // carbon, oxygen, sulfur: not cobalt
      {"Cl2", {{"Cl", 2}}},
      {"O2S", {{"O", 2}, {"S", 1}}},
      {"Ar", {{"Ar", 1}}},
      {"C12H22O11", {{"C", 12}, {"H", 22}, {"O", 11}}},
      {" CH4            ", {{"C", 1}, {"H", 4}}},  // as the fixed formula field holds it
      {"CH3CH3", {{"C", 2}, {"H", 6}}},
  };
  for (const auto& c : cases) {
    ElementCounts atoms;
    EXPECT_TRUE(ParseChemicalFormula(c.formula, atoms)) << c.formula;
    EXPECT_EQ(atoms, c.atoms) << c.formula;
  }
}

TEST(ChemicalFormula, RefusesWhatIsNoPlainSumFormula) {
  for (const char* formula : {"", "   ", "c2", "2H", "H-O", "C0", "C02", "H2 O", "(CH3)2", "Na+", "C1000", "CHCl3?"}) {
    ElementCounts atoms = {{"X", 1}};
    EXPECT_FALSE(ParseChemicalFormula(formula, atoms)) << formula;
    EXPECT_EQ(atoms, (ElementCounts{{"X", 1}})) << formula;  // untouched
  }
}

const std::string kTableHeader = "# comment\ntable\telement\tstate\texergy_kJ_per_kmol\tconventional_G_kJ_per_kmol\n";

TEST(ElementExergies, TheShippedTablesGiveValuesPerAtom) {
  std::string text;
  ASSERT_TRUE(ReadFileBytes(test::SourceFolder() + "/data/database/element_exergies.tsv", text));
  ElementExergyTables tables;
  std::string error;
  ASSERT_TRUE(ParseElementExergies(text, tables, error)) << error;
  EXPECT_EQ(tables[0].size(), 17u);
  EXPECT_EQ(tables[1].size(), 7u);
  EXPECT_EQ(tables[2].size(), 5u);
  // Per kmol of atoms: the diatomic gases count half their molecule's exergy.
  EXPECT_EQ(tables[0].at("H"), 234683 / 2.0);
  EXPECT_EQ(tables[1].at("O"), 3970 / 2.0);
  EXPECT_EQ(tables[1].at("Cl"), 123600 / 2.0);
  EXPECT_EQ(tables[0].at("C"), 405552);
  EXPECT_EQ(tables[1].at("S"), 609600);
  EXPECT_EQ(tables[2].at("Ar"), 11640);
  EXPECT_EQ(tables[2].count("S") + tables[2].count("Cl"), 0u);
}

TEST(ElementExergies, MalformedTablesAreRefusedWithTheirLine) {
  const struct {
    std::string text;
    std::string where;
  } cases[] = {
      {"", "no element exergies"},
      {"table\telement\texergy\n", "line 1"},             // a column missing
      {kTableHeader + "4\tO2\tV\t3970\t\n", "line 3"},    // no such table
      {kTableHeader + "1\tCO\tV\t275100\t\n", "line 3"},  // not one element
      {kTableHeader + "1\tO2\tV\t-5\t\n", "line 3"},
      {kTableHeader + "1\tO2\tV\t0\t\n", "line 3"},
      {kTableHeader + "1\tO2\tV\tmuch\t\n", "line 3"},
      {kTableHeader + "1\tO2\tV\t3970\n", "line 3"},                     // a field missing
      {kTableHeader + "1\tO2\tV\t3970\t\n1\tO\tV\t2000\t\n", "line 4"},  // oxygen twice
  };
  for (const auto& c : cases) {
    ElementExergyTables tables;
    std::string error;
    EXPECT_FALSE(ParseElementExergies(c.text, tables, error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
}

SourceSubstance Substance(int nr, const char* formula, float dgfIG) {
  SourceSubstance s;
  s.data.komp.SerNr = nr;
  s.data.komp.Formel = formula;
  s.data.komp.DgfIG = dgfIG;
  return s;
}

TEST(ChemicalExergy, FormationGibbsFunctionPlusTheElementsOfTheFormationReaction) {
  ElementExergyTables tables;
  std::string error;
  ASSERT_TRUE(ParseElementExergies(kTableHeader + "1\tN2\tV\t720\t\n1\tH2\tV\t236090\t\n1\tS\tS\t609600\t\n"
                                                  "2\tN2\tV\t670\t\n2\tH2\tV\t236120\t\n"
                                                  "3\tX2\tV\t100\t\n",
                                   tables, error))
      << error;
  std::vector<SourceSubstance> s = {
      Substance(1, "H3N", -16400),       // 1/2 N2 + 3/2 H2 -> NH3
      Substance(2, "H2S", -33400),       // no sulfur in table 2
      Substance(3, "N2", kGivenAsZero),  // an element: its formation Gibbs function is zero
      Substance(4, "H4N2", 0),           // DgfIG not known: no exergy
      Substance(5, "X2", -100),          // exactly zero: stored as a known zero
  };
  ASSERT_TRUE(AddChemicalExergies(s, tables, error)) << error;
  EXPECT_EQ(s[0].data.komp.Ex0Chem, -16400 + 720 / 2 + 3 * 236090 / 2);
  EXPECT_EQ(s[0].data.komp.DbWert1, -16400 + 670 / 2 + 3 * 236120 / 2);
  EXPECT_EQ(s[0].data.komp.DbWert2, 0);
  EXPECT_EQ(s[1].data.komp.Ex0Chem, -33400 + 236090 + 609600);
  EXPECT_EQ(s[1].data.komp.DbWert1, 0);
  EXPECT_EQ(s[2].data.komp.Ex0Chem, 720);
  EXPECT_EQ(s[2].data.komp.DbWert1, 670);
  EXPECT_EQ(s[3].data.komp.Ex0Chem, 0);
  EXPECT_EQ(s[3].data.komp.DbWert1, 0);
  EXPECT_EQ(s[4].data.komp.DbWert2, kGivenAsZero);

  std::vector<SourceSubstance> bad = {Substance(7, "H3n", -16400)};
  EXPECT_FALSE(AddChemicalExergies(bad, tables, error));
  EXPECT_NE(error.find("substance 7"), std::string::npos) << error;
}

// Water with its vapour-pressure sets as the source table gives them.
SourceSubstance Water(const std::string& frostKalkwarf) {
  const std::string text =
      "[substance]\nNr = 5\nName = water\nFormula = H2O\nCAS = 7732-18-5\n"
      "Tc = 647.14\npc = 22064\nTb = 373.15\nTm = 273.15\n"
      "Wagner = -7.883301573 1.947521397 -2.366113819 2.5 -2.003995948 5 0 0 647.096 22064 274 647\n" +
      (frostKalkwarf.empty() ? "" : "FrostKalkwarf = " + frostKalkwarf + "\n");
  std::vector<SourceSubstance> out;
  std::string error;
  EXPECT_TRUE(ParseSourceTable(text, out, error)) << error;
  return out.at(0);
}

const char* kWaterFrostKalkwarf = "28.9853543 -3152.196209 273.15 -7.3037 0 0 0 1.808966805e-06 2 274 647";

TEST(VapourPressureCheck, TheDefaultEquationMustFollowTheWagnerSet) {
  const VpCheck good = CheckDefaultVapourPressure(Water(kWaterFrostKalkwarf));
  EXPECT_TRUE(good.checked);
  EXPECT_EQ(good.equation, kVpFrostKalkwarf);
  EXPECT_FLOAT_EQ(good.from, 273.15);  // above 0.1 kPa already at the melting point
  EXPECT_FLOAT_EQ(good.to, 0.95 * 647.14);
  EXPECT_LT(std::fabs(good.worst), 0.005);
  EXPECT_TRUE(good.passes());

  // lg p raised by 0.01 is 2.33 % too high everywhere; by 0.007, 1.6 %.
  const VpCheck high =
      CheckDefaultVapourPressure(Water("28.9953543 -3152.196209 273.15 -7.3037 0 0 0 1.808966805e-06 2 274 647"));
  EXPECT_TRUE(high.checked);
  EXPECT_GT(high.worst, 0.02);
  EXPECT_FALSE(high.passes());
  EXPECT_TRUE(
      CheckDefaultVapourPressure(Water("28.9923543 -3152.196209 273.15 -7.3037 0 0 0 1.808966805e-06 2 274 647"))
          .passes());

  // A set that gives no value inside the range (lg p beyond every number) fails too.
  const VpCheck broken = CheckDefaultVapourPressure(Water("28.9853543 -3152.196209 273.15 -7.3037 0 0 0 1 60 274 647"));
  EXPECT_TRUE(broken.checked);
  EXPECT_FALSE(broken.passes());

  // Without another set the WAGNER set itself is the default: nothing to deviate.
  const VpCheck wagnerOnly = CheckDefaultVapourPressure(Water(""));
  EXPECT_EQ(wagnerOnly.equation, kVpWagner);
  EXPECT_EQ(wagnerOnly.worst, 0);
}

TEST(VapourPressureCheck, TheRangeStartsAtPointOneKilopascal) {
  // Ethanol melts at 159 K, where its vapour pressure is far below 0.1 kPa.
  std::vector<SourceSubstance> out;
  std::string error;
  ASSERT_TRUE(
      ParseSourceTable("[substance]\nNr = 20\nName = ethanol\nFormula = C2H6O\nCAS = 64-17-5\n"
                       "Tc = 513.92\npc = 6148\nTb = 351.57\nTm = 159.05\n"
                       "Wagner = -8.87001222 2.034371825 6.315678256 3 -1.949237903 6 -10.03315647 2.5 "
                       "514.7093 6267.91 160 514\n",
                       out, error))
      << error;
  const VpCheck c = CheckDefaultVapourPressure(out[0]);
  ASSERT_TRUE(c.checked);
  EXPECT_GT(c.from, 200);
  EXPECT_NEAR(VapourPressureWagner(SubstanceFromZ07(SourceRecordZ07(out[0])).wagner, c.from).p0, 0.1, 1e-5);
}

TEST(VapourPressureCheck, EveryShippedSubstanceWithAVapourPressurePasses) {
  std::string text, error;
  ASSERT_TRUE(ReadFileBytes(test::SourceFolder() + "/data/database/substances.txt", text));
  std::vector<SourceSubstance> substances;
  ASSERT_TRUE(ParseSourceTable(text, substances, error)) << error;
  for (const SourceSubstance& s : substances) {
    const VpCheck c = CheckDefaultVapourPressure(s);
    const std::string name = s.data.komp.Name.trimmed();
    // Only graphite, a solid without a critical point, has nothing to check.
    EXPECT_EQ(c.checked, s.data.komp.Tc > 0) << name;
    EXPECT_TRUE(c.passes()) << name << ": " << c.worst * 100 << " % at " << c.worstAt << " K";
  }
}

}  // namespace
}  // namespace qv
