// The plain-text source table of the sample database and the records the generator makes of it.
#include "database/generator/SourceTable.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::string kWater = R"(# a comment
[substance]
Nr = 5
Name = water
Synonyms = steam;dihydrogen oxide
Name2 = Wasser
Structure = H-O-H
Formula = H2O
CAS = 7732-18-5
ModUnifac = 01016,
M = 18.015
Tc = 647.14
pc = 22064
Tm = 273.15
Phase = 3
UniquacR = 0.92
VdwVolume = 0.0139564
DhfIG = -241814
DgfIG = 0
AntoineLow = 7.19625 1730.63 233.426 274 373
Hvap = 52053 0 0.3199 -0.212 0.25795 0 647.13 273.16 647.13
)";

TEST(SourceTable, BlocksBecomeRecords) {
  std::vector<SourceSubstance> out;
  std::string error;
  ASSERT_TRUE(
      ParseSourceTable(kWater + "\n[substance]\nNr = 6\nName = Glühwein\nCAS = 1-1-1\nFormula = X\n", out, error))
      << error;
  ASSERT_EQ(out.size(), 2u);
  const SourceSubstance& w = out[0];
  EXPECT_EQ(w.data.komp.SerNr, 5);
  EXPECT_EQ(w.data.antoineLow.THi, 373);
  EXPECT_EQ(w.data.hvap.TLo, 273.16f);
  EXPECT_EQ(w.data.komp.DgfIG, 1e-37f);  // zero, and known
  EXPECT_EQ(w.data.komp.DhfIG, -241814);
  EXPECT_EQ(out[1].data.komp.Name.trimmed(), "Gl\xFChwein");  // stored in Windows-1252

  const DbRecZ07 r7 = SourceRecordZ07(w);
  EXPECT_EQ(r7.Name1.trimmed(), "water;steam;dihydrogen oxide");
  EXPECT_EQ(r7.Name2.trimmed(), "Wasser");
  EXPECT_EQ(r7.Struktur.trimmed(), "H-O-H");
  EXPECT_EQ(r7.Nr, 5);
  EXPECT_EQ(r7.Daten[5], 0.0139564f);
  EXPECT_EQ(r7.Daten[94], 273.15f);
  const SubstanceData back = SubstanceFromZ07(r7);
  EXPECT_EQ(back.komp.UniquacR, 0.92f);
  EXPECT_EQ(back.komp.Tm, 273.15f);
  EXPECT_EQ(back.vpEquation, kVpAntoineLow);
  const DbRecZ06 r6 = SourceRecordZ06(w);
  EXPECT_EQ(r6.Name1.str().size(), 50u);
  EXPECT_EQ(SubstanceFromZ06(r6).komp.Tm, 273.15f);
}

TEST(SourceTable, MalformedTablesAreRefusedWithTheirLine) {
  const struct {
    std::string text;
    std::string where;
  } cases[] = {
      {"Nr = 1\n", "line 1"},                                     // outside a block
      {"[substance]\nColour = blue\n", "line 2"},                 // unknown key
      {"[substance]\nM = heavy\n", "line 2"},                     // no number
      {"[substance]\nAntoineLow = 1 2 3 274\n", "line 2"},        // a number missing
      {"[substance]\nAntoineLow = 1 2 3 274.5 373\n", "line 2"},  // a limit with a fraction
      {"[substance]\nAntoineLow = 1 2 3 274 40000\n", "line 2"},  // beyond 16 bits
      {"[substance]\nFormula = ABCDEFGHIJKLMNOPQ\n", "line 2"},   // wider than its field
      {"[substance]\nPhase = 7\n", "line 2"},
      {"[substance]\nEx0Chem = 831650\n", "line 2"},                       // exergies are computed, not given
      {"[substance]\nName = x\nCAS = 1\nFormula = X\n", "before line 5"},  // no Nr
      {kWater + "[substance]\nNr = 5\nName = y\nCAS = 2\nFormula = Y\n", "before line"},  // Nr twice
      {"[substance]\nNr = 1\nName = x\nCAS = 1\nFormula = X\nM = 1e300\n", "before line"},
  };
  for (const auto& c : cases) {
    std::vector<SourceSubstance> out;
    std::string error;
    EXPECT_FALSE(ParseSourceTable(c.text, out, error)) << c.text;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace qv
