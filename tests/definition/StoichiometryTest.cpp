/*
 * Tests the stoichiometry routines: the mass-balance check, marking substances that take part in
 * no reaction, the matrix rank, the rank-test verdict and its message, the checks run before
 * continuing, the reaction-equation text, and reading and writing grid numbers. Each test builds a
 * fresh DefinitionFixture and writes its project state `st` directly. Arrays are 1-based, and `Nu`
 * is indexed [substance][reaction]. So each case's reaction row becomes a column of `Nu`. Most
 * tests are tables of cases, with SCOPED_TRACE naming the failing case.
 */
#include "DefinitionFixture.h"
#include "definition/Stoichiometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

using test::DefinitionFixture;

// StoechioTest returns 0 when every reaction balances by molar mass, kMatrixEmpty when all
// coefficients are zero, and otherwise the number of the first unbalanced reaction. Example: for
// water, 2·2.016 + 31.999 = 36.031 against 2·18.015 = 36.030. The difference of 0.001 lies within
// the 0.02 tolerance.
TEST(Stoichiometry, MassBalance) {
  struct Case {
    const char* name;
    std::vector<float> masses;
    std::vector<std::vector<double>> reactions;
    int expected;
  };
  // In "unbalanced 1 and 3", reaction 1 gives -1 + 3 = 2 and reaction 3 gives 1 + 2 + 3 = 6, so
  // only the first is reported. In the last case, 3e38 · 1e300 overflows double, and that counts
  // as unbalanced.
  const Case cases[] = {
      {"2 H2 + O2 = 2 H2O within the tolerance", {2.016f, 31.999f, 18.015f}, {{-2, -1, 2}}, 0},
      {"ammonia synthesis", {28.014f, 2.016f, 17.031f}, {{-1, -3, 2}}, 0},
      {"nothing entered", {2.016f, 31.999f}, {{0, 0}, {0, 0}}, kMatrixEmpty},
      {"a balance of exactly 0.02 passes", {1.02f, 1.0f}, {{-1, 1}}, 0},
      {"a balance beyond 0.02 fails", {1.03f, 1.0f}, {{-1, 1}}, 1},
      {"unbalanced 1 and 3 report 1", {1, 2, 3}, {{-1, 0, 1}, {-2, 1, 0}, {1, 1, 1}}, 1},
      {"unbalanced 3 only", {1, 2, 3}, {{-3, 0, 1}, {-2, 1, 0}, {1, 1, 1}}, 3},
      {"a column of zeros passes", {1, 2}, {{-2, 1}, {0, 0}}, 0},
      {"inactive reactions are tested too", {1, 2}, {{-2, 1}, {1, 1}}, 2},
      {"a balance beyond the double range fails", {3e38f, 3e38f}, {{1e300, 1e300}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    // KompCount is set before RedimComponents, which sizes Komp so that indices 1..KompCount can
    // be written.
    f.st.KompCount = static_cast<int>(c.masses.size());
    RedimComponents(f.st, f.st.KompCount);
    for (std::size_t i = 0; i < c.masses.size(); ++i) f.st.Komp[i + 1].M = c.masses[i];
    f.st.ReactionCount = static_cast<int>(c.reactions.size());
    for (std::size_t r = 0; r < c.reactions.size(); ++r)
      for (std::size_t i = 0; i < c.reactions[r].size(); ++i) f.st.Nu[i + 1][r + 1] = c.reactions[r][i];
    EXPECT_EQ(StoechioTest(f.st), c.expected);
  }
}

// MarkNotInvolved recomputes every mark from Nu rather than keeping old ones. Substance 2 has a
// zero coefficient in both reactions, so it is marked. Substance 1 appears in reaction 1, so its
// stale mark is cleared.
TEST(Stoichiometry, NotInvolvedSubstancesAreJudgedAfresh) {
  DefinitionFixture f;
  f.Define({1, 1, 1}, {{-1, 0, 1}, {0, 0, 2}});
  f.st.KompNotInvolved[1] = true;  // stale mark
  MarkNotInvolved(f.st);
  EXPECT_FALSE(f.st.KompNotInvolved[1]);
  EXPECT_TRUE(f.st.KompNotInvolved[2]);
  EXPECT_FALSE(f.st.KompNotInvolved[3]);
}

// Copies substance rows into a zero-initialised Matrix12 at 1-based positions, leaving row 0,
// column 0 and every unlisted cell at zero.
Matrix12 FromRows(const std::vector<std::vector<double>>& substanceRows) {
  Matrix12 a{};
  for (std::size_t i = 0; i < substanceRows.size(); ++i)
    for (std::size_t r = 0; r < substanceRows[i].size(); ++r) a[i + 1][r + 1] = substanceRows[i][r];
  return a;
}

// MATRANG(m, n, a) ranks only the top-left m×n block from index 1. The cases cover zero columns
// and rows in any position, n = 0 giving rank 0, fractional multiples, and values near the double
// limit.
TEST(Stoichiometry, RankOfRectangularAndDegenerateMatrices) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;  // one row per substance, one column per reaction
    int m, n, rank;
  };
  const Case cases[] = {
      {"two independent reactions of three substances", {{-1, 0}, {1, -1}, {0, 1}}, 3, 2, 2},
      {"second reaction twice the first", {{-1, -2}, {1, 2}, {0, 0}}, 3, 2, 1},
      {"third reaction the sum of the first two", {{-1, 0, -1}, {1, -1, 0}, {0, 1, 1}}, 3, 3, 2},
      {"more reactions than substances", {{1, 2, 3, 4}, {2, 1, 0, -1}}, 2, 4, 2},
      {"more substances than reactions", {{1}, {2}, {3}, {4}, {5}}, 5, 1, 1},
      {"a reaction column of zeros does not lower the rank", {{0, 1, 0}, {0, 0, 1}, {0, 1, 1}}, 3, 3, 2},
      {"a leading zero reaction before an independent one", {{0, 1}, {0, 0}}, 2, 2, 1},
      {"a zero substance row between others", {{1, 0}, {0, 0}, {0, 1}}, 3, 2, 2},
      {"all zero", {{0, 0}, {0, 0}}, 2, 2, 0},
      {"no reaction selected", {{1, 0}, {0, 1}}, 2, 0, 0},
      {"fractional coefficients", {{-0.5, -1}, {-1.5, -3}, {1, 2}}, 3, 2, 1},
      {"coefficients near the double limit", {{1e300, 2e300}, {1e300, -1e300}}, 2, 2, 2},
      {"full rank 12 x 10 identity-like", {}, 12, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix12 a = FromRows(c.rows);
    // An empty row list builds a 12×10 matrix whose column r holds +1 at row r and -1 at row r+1.
    // Each column starts one row lower than the one before, so all 10 are independent.
    if (c.rows.empty())
      for (std::size_t r = 1; r <= 10; ++r) {
        a[r][r] = 1;
        a[r + 1][r] = -1;
      }
    EXPECT_EQ(MATRANG(c.m, c.n, a), c.rank);
  }
}

// RankTestOutcome(full, selected, active, break) compares the full-system rank, the rank of the
// selected reactions and the number of active reactions. Equal values give kRankIndependent. A
// selected rank equal to the full rank with more active reactions gives kRankDependent. A selected
// rank below the full rank gives kRankNotPossible. The refusal phrase depends on whether the
// active count exceeds the selected rank.
TEST(Stoichiometry, RankOutcomes) {
  struct Case {
    const char* name;
    int full, selected;
    std::vector<int> active;
    RankTestCode result;
    MsgIcon icon;
    const char* title;
    const char* phrase;
  };
  const Case cases[] = {
      {"complete and independent",
       2,
       2,
       {1, 2},
       kRankIndependent,
       MsgIcon::Information,
       "Matrix O.K.",
       "All selected reactions are linearly independent; "},
      {"second twice the first, both active",
       1,
       1,
       {1, 2},
       kRankDependent,
       MsgIcon::Exclamation,
       " WARNING - Continuing the calculation possibly not successful",
       "still contains 1 linearly dependent"},
      {"third twice the first, 1 and 3 active",
       2,
       1,
       {1, 3},
       kRankNotPossible,
       MsgIcon::Critical,
       " Continuing the calculation is not possible",
       "You have not yet found a set of linearly independent reactions."},
      {"too few selected",
       2,
       1,
       {1},
       kRankNotPossible,
       MsgIcon::Critical,
       " Continuing the calculation is not possible",
       "2 reactions have to be selected! "},
      {"none selected",
       2,
       0,
       {},
       kRankNotPossible,
       MsgIcon::Critical,
       " Continuing the calculation is not possible",
       "test result for the reactions :"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fourth argument is the line break placed between the parts of the text.
    const RankOutcome out = RankTestOutcome(c.full, c.selected, c.active, "\r\n ");
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.message.icon, c.icon);
    EXPECT_EQ(out.message.title, c.title);
    EXPECT_NE(out.message.text.find(c.phrase), std::string::npos) << out.message.text;
    // rfind with position 0 tests that the text starts with the summary sentence, a blank line and
    // the heading of the reaction list.
    EXPECT_EQ(out.message.text.rfind("Your system of reactions contains " + std::to_string(c.full) +
                                         " not linearly dependent reactions.\r\n \r\n test result for the reactions ",
                                     0),
              0u);
  }
  // Using "|" as the break shows the full layout: the summary, the active reaction numbers
  // separated by blanks with " :", the rank, then the verdict.
  const RankOutcome ok = RankTestOutcome(2, 2, {1, 3}, "|");
  EXPECT_EQ(
      ok.message.text,
      "Your system of reactions contains 2 not linearly dependent reactions.||test result for the reactions 1 3 :|"
      "rank of the matrix: 2||All selected reactions are linearly independent; |there are no problems in "
      "continuing the calculation.||");
}

// Every reaction balances, for example -4·1 + 2·2 = 0 for reaction 3, and the system rank is 2.
// Selecting 1 and 3 gives rank 1, so it is refused. RunRankTest stores its verdict in
// RankTestResult, clears FullRankPending and yields exactly one message.
TEST(Stoichiometry, RankTestOfDependentReactions) {
  struct Case {
    const char* name;
    std::vector<int> active;
    RankTestCode result;
  };
  // Reaction 3 is twice reaction 1.
  const Case cases[] = {{"1 and 2", {1, 2}, kRankIndependent},
                        {"all three", {1, 2, 3}, kRankDependent},
                        {"1 and 3", {1, 3}, kRankNotPossible},
                        {"only 1", {1}, kRankNotPossible}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.Define({1, 1, 2, 4}, {{-2, 0, 1, 0}, {0, -4, 0, 1}, {-4, 0, 2, 0}});
    f.SetActive(c.active);
    f.st.FullRankPending = true;
    const RankTestRun run = RunRankTest(f.st);
    EXPECT_TRUE(run.outcome.ok);
    EXPECT_EQ(f.st.RankTestResult, c.result);
    EXPECT_EQ(run.fullSystemRank, 2);
    EXPECT_FALSE(f.st.FullRankPending);
    ASSERT_EQ(run.outcome.messages.size(), 1u);
  }
}

// The whole-system rank is taken from the current Nu on each run, not cached. Reaction 2 at first
// equals twice reaction 1, giving rank 1. The edited reaction 2 (0, -4, 2) balances (-4·1 + 2·2 =
// 0) and is independent, giving rank 2.
TEST(Stoichiometry, RankOfTheWholeSystemFollowsTheCoefficients) {
  DefinitionFixture f;
  f.Define({1, 1, 2}, {{-2, 0, 1}, {-4, 0, 2}});
  ASSERT_TRUE(RunRankTest(f.st).outcome.ok);
  EXPECT_EQ(RunRankTest(f.st).fullSystemRank, 1);
  EXPECT_EQ(f.st.RankTestResult, kRankDependent);
  // The user makes reaction 2 independent: the next test knows.
  f.st.Nu[1][2] = 0;
  f.st.Nu[2][2] = -4;
  f.st.Nu[3][2] = 2;
  const RankTestRun again = RunRankTest(f.st);
  ASSERT_TRUE(again.outcome.ok);
  EXPECT_EQ(again.fullSystemRank, 2);
  EXPECT_EQ(f.st.RankTestResult, kRankIndependent);
}

// The mass balance is checked before the rank. A failure leaves RankTestResult untouched and
// yields a single "Execution not possible" message. The unbalanced reaction is named by number
// only when there is more than one reaction. In "unbalanced", reaction 2 gives -1 + 2 = 1.
TEST(Stoichiometry, RankTestStopsAtTheMassBalance) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> reactions;
    const char* text;
  };
  const Case cases[] = {
      {"empty", {{0, 0}, {0, 0}}, "Fill in the stoichiometric matrix!"},
      {"unbalanced", {{-2, 1}, {-1, 1}}, "The stoichiometry of reaction no. 2 not in order."},
      {"one reaction", {{-1, 1}}, "The stoichiometry of the reaction is not in order."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.Define({1, 2}, {});
    f.st.ReactionCount = static_cast<int>(c.reactions.size());
    // RedimReactions after setting the count makes room for the reaction columns of Nu.
    RedimReactions(f.st, f.st.ReactionCount);
    for (std::size_t r = 0; r < c.reactions.size(); ++r)
      for (std::size_t i = 0; i < 2; ++i) f.st.Nu[i + 1][r + 1] = c.reactions[r][i];
    f.SetActive({});
    f.st.RankTestResult = kRankDependent;
    const Outcome out = RunRankTest(f.st).outcome;
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(f.st.RankTestResult, kRankDependent);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, c.text);
    EXPECT_EQ(out.messages[0].title, "Execution not possible");
  }
}

// ContinueChecks first checks the mass balance, and calls the rank-test callback only when the
// balance passes and there is more than one reaction. With StoechTestAus set, an unbalanced matrix
// or a refused rank goes on with a "Warning" message. An unbalanced matrix then skips the rank
// test entirely. An all-zero matrix stops with "ERROR". ProjectComplete is cleared in every case.
TEST(Stoichiometry, ContinueChecks) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> reactions;
    bool noDb, blockingOff;
    RankTestCode rankResult;
    bool proceeds;
    const char* title;  // of the last message; "" for none
    bool rankTestRuns;
  };
  const Case cases[] = {
      {"balanced, independent", {{-2, 1}, {2, -1}}, false, false, kRankIndependent, true, "", true},
      {"balanced, rank warning", {{-2, 1}, {2, -1}}, false, false, kRankDependent, true, "", true},
      {"balanced, rank refused", {{-2, 1}, {2, -1}}, false, false, kRankNotPossible, false, "", true},
      {"rank refused, blocking off", {{-2, 1}, {2, -1}}, false, true, kRankNotPossible, true, "Warning", true},
      {"unbalanced", {{-1, 1}}, false, false, kRankIndependent, false, "continuing calculation not possible", false},
      {"unbalanced, blocking off: no rank test",
       {{-1, 1}, {2, -1}},
       false,
       true,
       kRankIndependent,
       true,
       "Warning",
       false},
      {"empty", {{0, 0}}, false, false, kRankIndependent, false, "ERROR", false},
      {"one reaction: no rank test", {{-2, 1}}, false, false, kRankNotPossible, true, "", false},
      {"unbalanced without database",
       {{-1, 1}, {-1, 1}},
       true,
       false,
       kRankIndependent,
       false,
       "continuing calculation not possible",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.Define({1, 2}, {});
    f.st.ReactionCount = static_cast<int>(c.reactions.size());
    for (std::size_t r = 0; r < c.reactions.size(); ++r)
      for (std::size_t i = 0; i < 2; ++i) f.st.Nu[i + 1][r + 1] = c.reactions[r][i];
    f.st.NoDbProject = c.noDb;
    f.st.StoechTestAus = c.blockingOff;
    f.st.ProjectComplete = true;
    bool ran = false;
    // The callback records that it ran and sets RankTestResult to the case's value, so each
    // verdict path is exercised without computing a rank.
    const Outcome out = ContinueChecks(f.env, [&] {
      ran = true;
      f.st.RankTestResult = c.rankResult;
      return Outcome{};
    });
    EXPECT_EQ(out.ok, c.proceeds);
    EXPECT_EQ(ran, c.rankTestRuns);
    EXPECT_FALSE(f.st.ProjectComplete);
    // An empty title means no message is expected at all. A refused rank with blocking on stops
    // silently here, because the callback itself returns no message.
    if (*c.title) {
      ASSERT_FALSE(out.messages.empty());
      EXPECT_EQ(out.messages.back().title, c.title);
    } else {
      EXPECT_TRUE(out.messages.empty());
    }
  }
}

// A no-database project with one unbalanced reaction gets the full refusal text, including the
// hint about switching off the block. With StoechTestAus set, the same matrix proceeds with one
// warning.
TEST(Stoichiometry, RefusalTextsOfContinue) {
  DefinitionFixture f;
  f.Define({1, 2}, {{-1, 1}});
  f.st.NoDbProject = true;
  Outcome out = ContinueChecks(f.env, [] { return Outcome{}; });
  EXPECT_FALSE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(
      out.messages[0].text,
      "The stoichiometry of the reaction is not in order.\r\n\r\nNote: The stoichiometric check is carried out by "
      "using the \r\nmolar masses. Your molar masses are in contradiction \r\nwith the reaction equation.\r\n\r\n"
      "(this blocking can be switched off here or under 'Options')");
  // The Options menu is enabled so that the blocking can be switched off from there.
  EXPECT_TRUE(f.ui.menus[Menu::mnuOptions]);
  f.st.StoechTestAus = true;
  out = ContinueChecks(f.env, [] { return Outcome{}; });
  EXPECT_TRUE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text,
            "\r\nfaulty stoichiometric matrix\r\n\r\nblocking is switched off\r\n\r\ncontinuing calculation is "
            "meaningful only for certain tests");
}

// ReactionEquations writes one line per shown reaction. Reactants with negative coefficients go on
// the left, shown as positive values, and products on the right. A coefficient of 1 is omitted and
// zeros are skipped. An empty left side leaves just "<==>", and an empty right side ends the line
// at "<==". The third argument picks the formulas, with blanks removed ("N 2" becomes "N2"),
// instead of the K symbols.
TEST(Stoichiometry, ReactionEquations) {
  DefinitionFixture f;
  f.Define({28.014f, 2.016f, 17.031f, 1}, {{-1, -3, 2, 0}, {0, 0, 0, 1}, {-1, 0, 0, 0}, {-0.5, -1.5, 1, 0}});
  f.st.Komp[1].Formel = "N 2";
  f.st.Komp[2].Formel = "H2";
  f.st.Komp[3].Formel = "NH3";
  f.st.Komp[4].Formel = "X";
  // Indexed by reaction number: index 0 is unused, and reaction 4 starts hidden.
  std::vector<bool> shown = {false, true, true, true, false};
  // Each side keeps the blank of its last " + ".
  EXPECT_EQ(ReactionEquations(f.st, shown, false),
            "R1:      K1 + 3 K2  <==> 2 K3 \n"
            "R2:     <==> K4 \n"
            "R3:      K1  <==\n");
  shown[4] = true;
  EXPECT_EQ(ReactionEquations(f.st, shown, true),
            "R1:      N2 + 3 H2  <==> 2 NH3 \n"
            "R2:     <==> X \n"
            "R3:      N2  <==\n"
            "R4:      0.5 N2 + 1.5 H2  <==> NH3 \n");
  f.st.DecimalComma = true;
  // DecimalComma switches the decimal separator inside the coefficients.
  EXPECT_NE(ReactionEquations(f.st, shown, true).find("0,5 N2 + 1,5 H2"), std::string::npos);
}

TEST(Stoichiometry, NumberTextsOfTheGrid) {
  struct Case {
    double x;
    bool comma;
    const char* text;
  };
  // LocaleGeneralNumber prints the shortest general form, so 0.1 + 0.2 shows as "0.3". Very small
  // values use a two-digit exponent form.
  const Case shown[] = {{0.5, false, "0.5"},       {-0.5, true, "-0,5"},   {2, false, "2"}, {-3, false, "-3"},
                        {0.1 + 0.2, false, "0.3"}, {1e-7, false, "1E-07"}, {0, false, "0"}};
  for (const Case& c : shown) EXPECT_EQ(LocaleGeneralNumber(c.x, c.comma), c.text);

  struct Read {
    const char* text;
    std::optional<double> value;
  };
  // CellNumber accepts either separator and a leading blank, reads an empty text as 0, and accepts
  // a D exponent (-1D2 = -100). It rejects trailing text and values beyond the double range.
  const Read read[] = {{"1,5", 1.5},
                       {"1.5", 1.5},
                       {"", 0.0},
                       {"abc", std::nullopt},
                       {"2xyz", std::nullopt},
                       {" -1", -1.0},
                       {"1e400", std::nullopt},
                       {"-1D2", -100.0}};
  // The streamed text names the input whose reading differed.
  for (const Read& r : read) EXPECT_EQ(CellNumber(r.text), r.value) << r.text;
}

}  // namespace
}  // namespace qv
