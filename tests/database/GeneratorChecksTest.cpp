// The parts of the database generator beyond the source table: sum formulas, the element exergy
// tables and the standard chemical exergies computed from them.
#include "common/TextFile.h"
#include "database/generator/ChemicalExergy.h"
#include "database/generator/ChemicalFormula.h"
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
      {kTableHeader + "1\tO2\tV\t3970\n", "line 3"},      // a field missing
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
  ASSERT_TRUE(ParseElementExergies(kTableHeader +
                                       "1\tN2\tV\t720\t\n1\tH2\tV\t236090\t\n1\tS\tS\t609600\t\n"
                                       "2\tN2\tV\t670\t\n2\tH2\tV\t236120\t\n"
                                       "3\tX2\tV\t100\t\n",
                                   tables, error))
      << error;
  std::vector<SourceSubstance> s = {
      Substance(1, "H3N", -16400),        // 1/2 N2 + 3/2 H2 -> NH3
      Substance(2, "H2S", -33400),        // no sulfur in table 2
      Substance(3, "N2", kGivenAsZero),   // an element: its formation Gibbs function is zero
      Substance(4, "H4N2", 0),            // DgfIG not known: no exergy
      Substance(5, "X2", -100),           // exactly zero: stored as a known zero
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

}  // namespace
}  // namespace qv
