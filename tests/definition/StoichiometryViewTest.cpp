// The stoichiometry window's logic without a display: what it shows, its sums, and what the
// user's entry changes.
#include "DefinitionFixture.h"
#include "definition/ActiveReactions.h"
#include "definition/StoichiometryView.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using test::DefinitionFixture;

TEST(StoichiometryView, ShowsTheProjectAsTheArraysHoldIt) {
  struct Case {
    const char* name;
    int substancesSized, reactionsSized;  // the arrays
    int kompCount, reactionCount;         // the counts
    std::vector<int> activeList;          // ActiveReaction 1..A
    bool noDb, decimalComma;
    int shownN, shownR;
    std::vector<bool> active;
    std::string cell11;
  };
  const Case cases[] = {
      {"database project, nothing chosen yet", 3, 2, 3, 2, {}, false, false, 3, 2, {true, true}, "-0.5"},
      {"active reactions as stored, in any order", 3, 3, 3, 3, {3, 1}, false, false, 3, 3, {true, false, true}, "-0.5"},
      {"counts beyond the sized arrays", 2, 1, 5, 4, {}, false, false, 2, 1, {true}, "-0.5"},
      {"without database, decimal comma", 2, 2, 2, 2, {2}, true, true, 2, 2, {false, true}, "-0,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    RedimComponents(f.st, c.substancesSized);
    RedimReactions(f.st, c.reactionsSized);
    f.st.KompCount = c.kompCount;
    f.st.ReactionCount = c.reactionCount;
    f.st.Komp[1].Name = "nitrogen  ";
    f.st.Nu[1][1] = -0.5;
    f.st.ActiveReactionCount = static_cast<int>(c.activeList.size());
    for (std::size_t k = 0; k < c.activeList.size(); ++k) f.st.ActiveReaction[k + 1] = c.activeList[k];
    f.st.NoDbProject = c.noDb;
    f.st.DecimalComma = c.decimalComma;
    const ProjectState before = f.st;

    const StoichiometryView v = BuildStoichiometryView(f.st);
    EXPECT_EQ(v.substances, c.shownN);
    EXPECT_EQ(v.reactions, c.shownR);
    EXPECT_EQ(v.entry.active, c.active);
    ASSERT_EQ(v.entry.cells.size(), static_cast<std::size_t>(c.shownN));
    EXPECT_EQ(v.entry.cells[0][0], c.cell11);
    EXPECT_EQ(v.names[0], "nitrogen");
    EXPECT_EQ(v.oneReaction, c.shownR == 1);
    EXPECT_EQ(v.continueCaption, c.noDb ? "Continue >\nCalculation" : "Continue >\nModels");
    EXPECT_EQ(v.backToSelection, !c.noDb);
    EXPECT_EQ(f.st.ActiveReaction, before.ActiveReaction);
    EXPECT_EQ(f.st.ActiveReactionCount, before.ActiveReactionCount);
  }
}

TEST(StoichiometryView, SumsOfTheTypedMatrix) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> cells;  // [substance][reaction]
    std::vector<bool> active;
    bool decimalComma;
    std::vector<std::string> columns, rows;
    std::string total;
  };
  const Case cases[] = {
      {"all active", {{"-1", "1"}, {"-3", "2"}, {"2", ""}}, {true, true}, false, {"-2", "3"}, {"0", "-1", "2"}, "1"},
      {"an inactive reaction counts only in its column",
       {{"-1", "1"}, {"-3", "2"}, {"2", ""}},
       {true, false},
       false,
       {"-2", "3"},
       {"-1", "-3", "2"},
       "-2"},
      {"a comma is the decimal point",
       {{"1,5", "2"}, {"0,5", ""}},
       {true, true},
       true,
       {"2", "2"},
       {"3,5", "0,5"},
       "4"},
      // No sum is formed over a text without a number (never counted as 0): the sum stays empty.
      {"a text without a number",
       {{"1", "x"}, {"2", "1"}, {"2abc", "1"}},
       {true, true},
       false,
       {"", ""},
       {"", "3", ""},
       ""},
      {"a text without a number in an inactive reaction",
       {{"1", "x"}, {"2", "1"}},
       {true, false},
       false,
       {"3", ""},
       {"1", "2"},
       "3"},
      {"a number beyond the range", {{"1e999", "1"}}, {true, true}, false, {"", "1"}, {""}, ""},
      {"a sum beyond the range",
       {{"1e308", "1e308"}},
       {true, true},
       false,
       {"1E+308", "1E+308"},
       {" Overflow"},
       " Overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MatrixSums sums = SumMatrix({c.cells, c.active}, c.decimalComma);
    EXPECT_EQ(sums.columns, c.columns);
    EXPECT_EQ(sums.rows, c.rows);
    EXPECT_EQ(sums.total, c.total);
  }
}

// What the user enters stays in the entry until Continue: a box ticked or cleared, a coefficient
// typed, the rank test, the equations and a refused Continue leave the project as it was, so that
// leaving the window by Cancel never leaves active reactions without the arrays sized for them.
TEST(StoichiometryView, NothingButContinueChangesTheProject) {
  // A + B = C and 2 A + 2 B = 2 C, the first reaction active, its extent given.
  const auto project = [](DefinitionFixture& f) {
    f.Define({1, 1, 2}, {{-1, -1, 1}, {-2, -2, 2}});
    f.SetActive({1});
    CopyActiveReactions(f.st);
    RedimReactionData(f.st, 1);
    f.st.XiInput[1] = 0.25;
    f.st.XiGiven = true;
    f.st.ProjectComplete = true;
  };
  struct Case {
    const char* way;
    std::function<void(DefinitionFixture&, StoichiometryEntry&)> enter;
  };
  const Case cases[] = {
      {"the second reaction ticked", [](DefinitionFixture&, StoichiometryEntry& e) { e = ToggleReaction(e, 1); }},
      {"the first reaction cleared", [](DefinitionFixture&, StoichiometryEntry& e) { e = ToggleReaction(e, 0); }},
      {"a coefficient typed", [](DefinitionFixture&, StoichiometryEntry& e) { EnterCoefficient(e, 2, 0, "3"); }},
      {"the rank test of both reactions",
       [](DefinitionFixture& f, StoichiometryEntry& e) {
         e = ToggleReaction(e, 1);
         EXPECT_EQ(RankTestOfEntry(f.st, e).messages.at(0).title,
                   " WARNING - Continuing the calculation possibly not successful");
       }},
      {"the equations of both reactions",
       [](DefinitionFixture& f, StoichiometryEntry& e) {
         e = ToggleReaction(e, 1);
         EnterCoefficient(e, 0, 0, "-3");
         const EquationsShown shown = EquationsOfEntry(f.st, e);
         EXPECT_EQ(shown.withSymbols, "R1:      3 K1 + K2  <==> K3 \nR2:      2 K1 + 2 K2  <==> 2 K3 \n");
         EXPECT_FALSE(shown.balanced);
       }},
      {"Continue refused for an unbalanced reaction",
       [](DefinitionFixture& f, StoichiometryEntry& e) {
         e = ToggleReaction(e, 1);
         EnterCoefficient(e, 2, 1, "3");
         EXPECT_FALSE(ApplyStoichiometry(f.env, e).ok);
       }},
      {"Continue refused for a cell beyond the range",
       [](DefinitionFixture& f, StoichiometryEntry& e) {
         e = ToggleReaction(e, 1);
         EnterCoefficient(e, 0, 1, "1e999");
         EXPECT_FALSE(ApplyStoichiometry(f.env, e).ok);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    DefinitionFixture f;
    project(f);
    const ProjectState before = f.st;
    StoichiometryEntry e = BuildStoichiometryView(f.st).entry;
    c.enter(f, e);
    EXPECT_NE(e, BuildStoichiometryView(f.st).entry) << "the entry holds what was entered";
    EXPECT_EQ(f.st.ActiveReactionCount, 1);
    EXPECT_EQ(f.st.ActiveReaction, before.ActiveReaction);
    EXPECT_EQ(f.st.ReactionActive, before.ReactionActive);
    EXPECT_EQ(f.st.XiInput, before.XiInput);
    EXPECT_EQ(f.st.K_Equ.size(), before.K_Equ.size());
    EXPECT_TRUE(HoldsProject(f.st));
    EXPECT_EQ(f.st.Nu, before.Nu);
    EXPECT_EQ(f.st.NuActive, before.NuActive);
    EXPECT_EQ(f.st.KompNotInvolved, before.KompNotInvolved);
    EXPECT_EQ(f.st.RankTestResult, before.RankTestResult);
    EXPECT_TRUE(f.st.ProjectComplete);
    EXPECT_FALSE(f.st.ProjectChanged);
  }
}

// Continue takes the active reactions, in ascending order, with the arrays of the active reactions
// sized for their number in the same step; a number that stays keeps the extents given.
TEST(StoichiometryView, ContinueTakesTheActiveReactionsWithTheirArrays) {
  DefinitionFixture f;
  // A + B = C, 2 A = D and their sum 3 A + B = C + D: two independent reactions, the first and the
  // third active.
  f.Define({1, 1, 2, 2}, {{-1, -1, 1, 0}, {-2, 0, 0, 1}, {-3, -1, 1, 1}});
  f.SetActive({3, 1});
  RedimReactionData(f.st, 2);
  f.st.XiInput[1] = 0.25;
  f.st.XiInput[2] = 0.5;
  StoichiometryEntry e = BuildStoichiometryView(f.st).entry;
  EXPECT_EQ(e.active, (std::vector<bool>{true, false, true}));

  // The same reactions confirmed: the arrays and the extents given in them stay.
  ASSERT_TRUE(ApplyStoichiometry(f.env, e).ok);
  EXPECT_EQ(f.st.ActiveReactionCount, 2);
  EXPECT_EQ(f.st.ActiveReaction, (std::vector<int>{0, 1, 3, 3}));      // in ascending order
  EXPECT_EQ(f.st.ActiveReactionPrev, (std::vector<int>{0, 3, 1, 3}));  // as the project had them
  EXPECT_EQ(f.st.XiInput, (std::vector<double>{0, 0.25, 0.5}));

  // All three: the number and the arrays change together.
  e = ToggleReaction(e, 1);
  EXPECT_EQ(ToggleReaction(e, 7).active, e.active);  // no such reaction
  ASSERT_TRUE(ApplyStoichiometry(f.env, e).ok);
  EXPECT_EQ(f.st.ActiveReactionCount, 3);
  EXPECT_EQ(f.st.ActiveReaction, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(f.st.ReactionActive[2]);
  EXPECT_EQ(f.st.XiInput.size(), 4u);
  EXPECT_EQ(f.st.K_Equ.size(), 4u);
  EXPECT_EQ(f.st.NuActive[4][2], 1);  // active reaction 2 is reaction 2
  EXPECT_TRUE(HoldsProject(f.st));

  // The first cleared: two again.
  e = ToggleReaction(e, 0);
  ASSERT_TRUE(ApplyStoichiometry(f.env, e).ok);
  EXPECT_EQ(f.st.ActiveReactionCount, 2);
  EXPECT_EQ(f.st.ActiveReaction[1], 2);
  EXPECT_FALSE(f.st.ReactionActive[1]);
  EXPECT_EQ(f.st.XiInput.size(), 3u);
  EXPECT_TRUE(HoldsProject(f.st));
}

TEST(StoichiometryView, TakingTheMatrixRefusesANumberBeyondTheRange) {
  DefinitionFixture f;
  f.Define({1, 1}, {{0, 0}, {0, 0}});
  StoichiometryEntry e{{{"-1", "2"}, {"1", "1e999"}}, {true, true}};
  ASSERT_EQ(UnreadableCell(e), (std::pair{1, 1}));
  const Outcome refused = TakeMatrix(f.env, e);
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text,
            "The coefficient of substance K2 in reaction R2 lies beyond the range of numbers.");
  EXPECT_EQ(f.st.Nu[1][1], 0);  // nothing taken
  e.cells[1][1] = "";
  EXPECT_FALSE(UnreadableCell(e));
  EXPECT_TRUE(TakeMatrix(f.env, e).ok);
  EXPECT_EQ(f.st.Nu[1][1], -1);
  EXPECT_EQ(f.st.Nu[1][2], 2);
  EXPECT_TRUE(f.st.KompNotInvolved[2] == false);
}

TEST(StoichiometryView, ContinueStoresTheEntryAndSizesTheActiveReactions) {
  struct Case {
    const char* name;
    std::vector<bool> active;
    int activeAtOpen;
    bool noDb;
    bool ok;
    std::size_t sized;  // K_Equ after Continue: 0 when left as it was
  };
  // A + B = C and 2 A + 2 B = 2 C: one independent reaction.
  const Case cases[] = {
      {"both reactions: rank warning, goes on", {true, true}, 0, false, true, 3},
      {"one reaction, as many as when opened", {true, false}, 1, false, true, 0},
      {"one reaction, without database", {false, true}, 0, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.Define({1, 1, 2}, {});
    f.st.ReactionCount = 2;
    RedimReactions(f.st, 2);
    f.st.ActiveReactionCount = c.activeAtOpen;
    f.st.NoDbProject = c.noDb;
    const StoichiometryEntry e{{{"-1", "-2"}, {"-1", "-2"}, {"1", "2"}}, c.active};
    const Outcome out = ApplyStoichiometry(f.env, e);
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(f.st.K_Equ.size(), c.sized);
    EXPECT_TRUE(f.st.ProjectDefined);
    EXPECT_EQ(f.st.NuActive[3][1], c.active[0] ? 1 : 2);  // active reaction 1
    EXPECT_EQ(f.ui.menus[Menu::mnuModell], !c.noDb);
    EXPECT_EQ(f.ui.menus[Menu::mnuSaveProject], c.noDb);
  }
}

TEST(StoichiometryView, ContinueRefusesAnUnbalancedMatrixAndTellsWhy) {
  DefinitionFixture f;
  f.Define({1, 1, 2}, {{0, 0, 0}});
  const Outcome out = ApplyStoichiometry(f.env, {{{"-1"}, {"-2"}, {"1"}}, {true}});
  EXPECT_FALSE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].title, "continuing calculation not possible");
  EXPECT_FALSE(f.st.ProjectDefined);
  EXPECT_EQ(f.st.Nu[2][1], 0);  // refused: the project as it was, the entry stays in the window
}

TEST(StoichiometryView, EquationsOfTheActiveReactions) {
  DefinitionFixture f;
  f.Define({28.014f, 2.016f, 17.031f}, {{0, 0, 0}, {0, 0, 0}});
  f.st.Komp[1].Formel = "N2";
  f.st.Komp[2].Formel = "H2";
  f.st.Komp[3].Formel = "H3N";
  StoichiometryEntry e{{{"-1", "1"}, {"-3", "1"}, {"2", "1"}}, {true, false}};
  EquationsShown shown = EquationsOfEntry(f.st, e);
  ASSERT_TRUE(shown.outcome.ok);
  EXPECT_EQ(shown.withFormulas, "R1:      N2 + 3 H2  <==> 2 H3N \n");
  EXPECT_EQ(shown.withSymbols, "R1:      K1 + 3 K2  <==> 2 K3 \n");
  EXPECT_FALSE(shown.balanced);  // reaction 2 is inactive, and still unbalanced
  e.cells = {{"", ""}, {"0", ""}, {"", ""}};
  shown = EquationsOfEntry(f.st, e);
  EXPECT_FALSE(shown.outcome.ok);
  EXPECT_EQ(shown.outcome.messages.at(0).text, "Fill in the stoichiometric matrix!");
}

}  // namespace
}  // namespace qv
