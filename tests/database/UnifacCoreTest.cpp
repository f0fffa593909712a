// The UNIFAC parameter files, the group strings and both calculations on small hand-made tables.
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "dbcore/UnifacCore.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// One fixed-column subgroup line: k in columns 3-5, R in 19-26, Q in 29-35, the main group in
// 36-38 (or 37-39 with `shifted`).
std::string SubgroupLine(int k, const char* name, double R, double Q, int mainGroup, bool shifted = false) {
  // The numbers with a decimal point whatever the locale, right-aligned in their columns.
  const auto column = [](const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
  };
  return "  " + column(std::to_string(k), 3) + " " + PadRight(std::string(name).substr(0, 12), 12) +
         column(FormatFixed(R, 4), 8) + "  " + column(FormatFixed(Q, 4), 7) + (shifted ? " " : "") +
         column(std::to_string(mainGroup), 3) + "  comment";
}

// A parameter file with one interaction record per line, or `records` records over the lines.
std::string ParFile(const std::vector<std::string>& interactions, const std::vector<std::string>& subgroups,
                    int records = -1) {
  std::string s = std::to_string(records < 0 ? interactions.size() : static_cast<std::size_t>(records)) + "\r\n";
  for (const auto& l : interactions) s += l + "\r\n";
  s += std::to_string(subgroups.size()) + "\r\n";
  for (const auto& l : subgroups) s += l + "\r\n";
  return s;
}

// Acetone (CH3 + CH3CO) and n-pentane (2 CH3 + 3 CH2), original UNIFAC.
std::string AcetonePentaneFile() {
  return ParFile({"1, 9, 476.40, 0, 0,", "   26.760, 0, 0"},
                 {SubgroupLine(1, "CH3", 0.9011, 0.848, 1), SubgroupLine(2, "CH2", 0.6744, 0.540, 1),
                  SubgroupLine(18, "CH3CO", 1.6724, 1.488, 9)},
                 1);
}

Molecule Decode(const std::string& groups, bool replace) {
  Molecule m;
  EXPECT_TRUE(DecodeGroupString(groups, replace, m));
  return m;
}

TEST(UnifacFiles, SubgroupColumnsAndInteractionRecords) {
  UnifacTables t;
  ASSERT_TRUE(ParseUnifacParameters(AcetonePentaneFile(), UnifacParLayout::Original, t));
  EXPECT_FLOAT_EQ(t.A[t.Pair(1, 9)], 476.40f);
  EXPECT_FLOAT_EQ(t.A[t.Pair(9, 1)], 26.76f);  // a record may run on over lines
  EXPECT_FLOAT_EQ(t.subgroups[18].R, 1.6724f);
  EXPECT_FLOAT_EQ(t.subgroups[18].Q, 1.488f);
  EXPECT_EQ(t.subgroups[18].mainGroup, 9);
  EXPECT_EQ(t.A[t.Pair(1, 2)], 0);  // the original tables are never preset

  UnifacTables m;
  ASSERT_TRUE(ParseUnifacParameters(AcetonePentaneFile(), UnifacParLayout::ModifiedStandard, m));
  EXPECT_EQ(m.A[m.Pair(1, 2)], kModUnifacMissing);
  EXPECT_EQ(m.A[m.Pair(2, 2)], 0);
  EXPECT_EQ(m.A[m.Pair(64, 63)], kModUnifacMissing);
  EXPECT_EQ(m.A[m.Pair(65, 1)], 0);  // beyond the preset: not marked missing
  EXPECT_EQ(m.A[m.Pair(0, 1)], 0);

  UnifacTables chosen;
  const std::string shifted = ParFile({}, {SubgroupLine(250, "X", 1, 1, 120, true)});
  ASSERT_TRUE(ParseUnifacParameters(shifted, UnifacParLayout::ModifiedChosen, chosen));
  EXPECT_EQ(chosen.subgroups[250].mainGroup, 120);
  EXPECT_EQ(chosen.A[chosen.Pair(100, 101)], kModUnifacMissing);
}

// A damaged file is refused with the line and what is wrong there.
TEST(UnifacFiles, MalformedFilesAreRefusedByLine) {
  const std::string ok = SubgroupLine(1, "CH3", 0.9, 0.8, 1);
  const struct {
    UnifacParLayout layout;
    std::string text;
    const char* says;
  } cases[] = {
      {UnifacParLayout::ModifiedStandard, ParFile({}, {SubgroupLine(121, "X", 1, 1, 1)}),
       "line 3: the subgroup number (columns 3-5) \"121\" lies outside 1 to 120"},
      {UnifacParLayout::Original, ParFile({}, {SubgroupLine(186, "X", 1, 1, 1)}),
       "line 3: the subgroup number (columns 3-5) \"186\" lies outside 1 to 185"},
      {UnifacParLayout::Original, ParFile({}, {SubgroupLine(5, "X", 1, 1, 45)}),
       "line 3: the main group (columns 36-38) \" 45\" lies outside 0 to 44"},
      {UnifacParLayout::Original, ParFile({"45, 1, 1, 0, 0, 1, 0, 0"}, {ok}),
       "line 2: interaction record 1: the main group m \"45\" is not a whole number from 0 to 44"},
      {UnifacParLayout::ModifiedStandard, ParFile({"151, 1, 1, 0, 0, 1, 0, 0"}, {ok}),
       "line 2: interaction record 1: the main group m \"151\" is not a whole number from 0 to 150"},
      // A record one number short takes the count of subgroups as its last number: the file then
      // ends short of its subgroups.
      {UnifacParLayout::ModifiedStandard, ParFile({"1, 2, 1, 0, 0, 1, 0"}, {ok}),
       "the file ends after line 4, before subgroup 1 of 1"},
      {UnifacParLayout::ModifiedStandard, ParFile({"1, 2, 1,, 0, 1, 0, 0"}, {ok}),
       "line 2: two commas with no number between them"},
      {UnifacParLayout::ModifiedStandard, ParFile({"1, 2, x, 0, 0, 1, 0, 0"}, {ok}),
       "line 2: interaction record 1: a(m,n) \"x\" is not a number"},
      {UnifacParLayout::ModifiedStandard, ParFile({"1, 2, 1, 0, 0, 1, 0, 0", "2, 3, 1, 0, 0, 1e99, 0, 0"}, {ok}),
       "line 3: interaction record 2: a(n,m) 1e99 lies beyond single precision"},
      {UnifacParLayout::ModifiedStandard, "2\r\n1, 2, 1, 0, 0, 1, 0, 0\r\n",
       "the file ends after line 2, before interaction record 2: the main group m"},
      {UnifacParLayout::ModifiedStandard, "0\r\n3\r\n" + ok + "\r\n",
       "the file ends after line 3, before subgroup 2 of 3"},
      {UnifacParLayout::ModifiedStandard, "-1\r\n0\r\n",
       "line 1: the number of interaction records \"-1\" is not a whole number from 0 to 32767"},
      {UnifacParLayout::ModifiedStandard, "", "the file ends after line 0, before the number of interaction records"},
      {UnifacParLayout::ModifiedStandard, "0\r\n1\r\n  abc\r\n",
       "line 3: the subgroup number (columns 3-5) \"abc\" lies outside 1 to 120"},
  };
  for (const auto& c : cases) {
    UnifacTables t;
    t.maxMainGroup = -7;
    const ReadResult read = ParseUnifacParameters(c.text, c.layout, t);
    EXPECT_FALSE(read) << c.text;
    EXPECT_NE(read.reason.find(c.says), std::string::npos) << read.reason;
    EXPECT_EQ(t.maxMainGroup, -7) << "a refused file leaves the tables alone";
  }
}

TEST(UnifacGroups, GroupStringFields) {
  EXPECT_EQ(Decode("01002,02001,", true), (Molecule{{2, 1}, {1, 2}}));
  EXPECT_EQ(Decode("01002,01002,", true), (Molecule{{2, 1}}));   // the later count replaces
  EXPECT_EQ(Decode("01002,01002,", false), (Molecule{{2, 2}}));  // the counts add up
  EXPECT_EQ(Decode("     ,01002,", true), (Molecule{{2, 1}}));   // empty fields are skipped
  EXPECT_EQ(Decode("0x001,abcde,-1002,", true), Molecule{});
  EXPECT_TRUE(Decode("", true).empty());
  Molecule m;
  EXPECT_FALSE(DecodeGroupString("99999,", true, m));
  EXPECT_TRUE(FirstGroupPresent("01016,"));
  EXPECT_FALSE(FirstGroupPresent("     ,01016,"));
  EXPECT_FALSE(FirstGroupPresent("00000,01016,"));
  EXPECT_FALSE(FirstGroupPresent(""));
}

TEST(UnifacOriginal, AcetoneInPentaneTextbookValues) {
  // x(acetone) = 0.047 at 307 K: gamma = 4.992 and 1.005 (the classic worked example).
  UnifacTables t;
  ASSERT_TRUE(ParseUnifacParameters(AcetonePentaneFile(), UnifacParLayout::Original, t));
  std::vector<double> x{0.047, 0.953}, gamma(2, -1);
  const auto status =
      OriginalUnifacGammas(t, {Decode("01001,01018,", false), Decode("02001,03002,", false)}, 307.0f, x, gamma);
  EXPECT_EQ(status, OrigUnifacStatus::Ok);
  EXPECT_NEAR(gamma[0], 4.992, 0.005);
  EXPECT_NEAR(gamma[1], 1.005, 0.001);
}

TEST(UnifacOriginal, PureAndIdenticalSubstancesAreIdeal) {
  UnifacTables t;
  ASSERT_TRUE(ParseUnifacParameters(AcetonePentaneFile(), UnifacParLayout::Original, t));
  std::vector<double> one{1}, g1(1);
  EXPECT_EQ(OriginalUnifacGammas(t, {Decode("01001,01018,", false)}, 300, one, g1), OrigUnifacStatus::Ok);
  EXPECT_NEAR(g1[0], 1, 1e-12);
  std::vector<double> half{0.5, 0.5}, g2(2);
  const Molecule acetone = Decode("01001,01018,", false);
  OriginalUnifacGammas(t, {acetone, acetone}, 300, half, g2);
  EXPECT_NEAR(g2[0], 1, 1e-12);
  EXPECT_NEAR(g2[1], 1, 1e-12);
}

TEST(UnifacOriginal, ZeroFractionsMissingPairsAndFailures) {
  UnifacTables t;
  ASSERT_TRUE(ParseUnifacParameters(
      ParFile({}, {SubgroupLine(1, "CH3", 0.9011, 0.848, 1), SubgroupLine(16, "H2O", 0.92, 1.4, 7),
                   SubgroupLine(60, "X", 1.0, 1.0, 31), SubgroupLine(18, "CH3CO", 1.6724, 1.488, 9)}),
      UnifacParLayout::Original, t));
  std::vector<double> x{0, 1}, gamma(2, -1);
  // Water and main group 31 may have a = 0: no missing pair.
  EXPECT_EQ(OriginalUnifacGammas(t, {Decode("01016,", false), Decode("01060,", false)}, 300, x, gamma),
            OrigUnifacStatus::Ok);
  EXPECT_EQ(x[0], 1e-10);
  EXPECT_GT(gamma[0], 0);
  // CH3 with CH3CO has no parameter here: computed with 0, reported.
  std::vector<double> y{0.5, 0.5};
  EXPECT_EQ(OriginalUnifacGammas(t, {Decode("02001,", false), Decode("01018,", false)}, 300, y, gamma),
            OrigUnifacStatus::MissingPair);
  EXPECT_GT(gamma[0], 0);
  // No value: T not positive, a subgroup outside the table, a gamma array too short.
  std::vector<double> kept{7, 7};
  EXPECT_EQ(OriginalUnifacGammas(t, {Decode("01001,", false), Decode("01018,", false)}, 0, y, kept),
            OrigUnifacStatus::Failed);
  EXPECT_EQ(OriginalUnifacGammas(t, {Decode("01186,", false), Decode("01018,", false)}, 300, y, kept),
            OrigUnifacStatus::Failed);
  EXPECT_EQ(kept, (std::vector<double>{7, 7}));
  std::vector<double> shortGamma(1);
  EXPECT_EQ(OriginalUnifacGammas(t, {Decode("01001,", false), Decode("01018,", false)}, 300, y, shortGamma),
            OrigUnifacStatus::Failed);
}

// Modified UNIFAC with one invented pair of main groups 1 and 2.
UnifacTables ModifiedPair(const std::string& interaction) {
  UnifacTables t;
  EXPECT_TRUE(ParseUnifacParameters(
      ParFile(interaction.empty() ? std::vector<std::string>{} : std::vector<std::string>{interaction},
              {SubgroupLine(1, "CH3", 0.6325, 1.0608, 1), SubgroupLine(2, "CH2", 0.6325, 0.7081, 1),
               SubgroupLine(5, "CH2=CH", 1.2832, 1.2489, 2)}),
      UnifacParLayout::ModifiedStandard, t));
  return t;
}

TEST(UnifacModified, IdealCasesAndRefusals) {
  const UnifacTables t = ModifiedPair("1, 2, 189.66, -0.2723, 0, -95.418, 0.06171, 0");
  const Molecule butane = Decode("02001,02002,", true), butene = Decode("01001,01002,01005,", true);
  std::vector<double> gamma;
  EXPECT_EQ(ModifiedUnifacGammas(t, {butene}, 300, {1}, gamma), 0);
  EXPECT_NEAR(gamma[0], 1, 1e-12);
  EXPECT_EQ(ModifiedUnifacGammas(t, {butene, butene}, 300, {0.5, 0.5}, gamma), 0);
  EXPECT_NEAR(gamma[1], 1, 1e-12);
  // A real mixture: both slightly above 1; a zero fraction gives the coefficient at infinite
  // dilution, larger than at any finite fraction.
  EXPECT_EQ(ModifiedUnifacGammas(t, {butane, butene}, 300, {0.5, 0.5}, gamma), 0);
  EXPECT_GT(gamma[0], 1);
  EXPECT_LT(gamma[0], 1.5);
  const double half = gamma[0];
  EXPECT_EQ(ModifiedUnifacGammas(t, {butane, butene}, 300, {0, 1}, gamma), 0);
  EXPECT_GT(gamma[0], half);

  EXPECT_EQ(ModifiedUnifacGammas(t, {butane, butene}, 0, {0.5, 0.5}, gamma), -3);
  EXPECT_EQ(gamma, (std::vector<double>{0, 0}));
  EXPECT_EQ(ModifiedUnifacGammas(t, {butane, Decode("01199,", true)}, 300, {0.5, 0.5}, gamma), -2);
  EXPECT_EQ(ModifiedUnifacGammas(t, {butane, Decode("01121,", true)}, 300, {0.5, 0.5}, gamma), -2);
  // Without the pair's parameters the preset marks it missing: no coefficient at all.
  EXPECT_EQ(ModifiedUnifacGammas(ModifiedPair(""), {butane, butene}, 300, {0.5, 0.5}, gamma), -2);
  EXPECT_EQ(gamma, (std::vector<double>{0, 0}));
}

}  // namespace
}  // namespace qv
