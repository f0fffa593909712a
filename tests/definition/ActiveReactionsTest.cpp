#include "DefinitionFixture.h"
#include "definition/ActiveReactions.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::DefinitionFixture;

TEST(ActiveReactions, CopyTakesTheActiveColumnsInCalculationOrder) {
  struct Case {
    const char* name;
    std::vector<int> active;
  };
  const Case cases[] = {{"all in entry order", {1, 2, 3}}, {"3 then 1", {3, 1}}, {"only 2", {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.Define({1, 1, 1, 1}, {{-1, 2, 0, 0}, {0, -3, 4, 0}, {5, 0, 0, -6}});
    f.SetActive(c.active);
    f.st.NuActive[1][3] = 99;  // beyond the active block: kept
    CopyActiveReactions(f.st);
    for (std::size_t r = 1; r <= c.active.size(); ++r)
      for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(f.st.NuActive[i][r], f.st.Nu[i][static_cast<std::size_t>(c.active[r - 1])]) << i << "," << r;
    if (c.active.size() < 3) {
      EXPECT_EQ(f.st.NuActive[1][3], 99);
    }
  }
}

TEST(ActiveReactions, RankMatricesLeaveOutSubstancesOfNoReaction) {
  DefinitionFixture f;
  // Substance 2 takes part in no reaction.
  f.Define({1, 1, 1, 1}, {{-1, 0, 2, 3}, {4, 0, -5, 0}});
  f.SetActive({2});
  f.st.KompNotInvolved = {false, false, true, false, false};
  f.st.RankMatrixAll[4][1] = 77;  // from an earlier build: must not survive
  BuildRankMatrixActive(f.st);
  BuildRankMatrixAll(f.st);
  const double all[][2] = {{-1, 4}, {2, -5}, {3, 0}, {0, 0}};
  for (std::size_t row = 1; row <= 4; ++row)
    for (std::size_t r = 1; r <= 2; ++r) EXPECT_EQ(f.st.RankMatrixAll[row][r], all[row - 1][r - 1]) << row << "," << r;
  EXPECT_EQ(f.st.RankMatrixActive[1][1], 4);
  EXPECT_EQ(f.st.RankMatrixActive[2][1], -5);
  EXPECT_EQ(f.st.RankMatrixActive[3][1], 0);
  for (std::size_t row = 1; row <= 12; ++row)
    EXPECT_EQ(f.st.RankMatrixActive[row][1], row == 1 ? 4 : row == 2 ? -5 : 0);
}

TEST(ActiveReactions, BuildersSkipBadReactionNumbers) {
  DefinitionFixture f;
  f.Define({1, 1}, {{-1, 1}, {2, -2}});
  f.st.ActiveReaction.at(1) = 13;  // out of range: column 1 stays
  f.st.ActiveReactionCount = 3;    // longer than the list: column 3 stays
  f.st.RankMatrixActive[1][1] = 42;
  f.st.RankMatrixActive[1][3] = 43;
  EXPECT_NO_THROW(BuildRankMatrixActive(f.st));
  EXPECT_NO_THROW(CopyActiveReactions(f.st));
  EXPECT_EQ(f.st.RankMatrixActive[1][1], 42);
  EXPECT_EQ(f.st.RankMatrixActive[1][2], 2);
  EXPECT_EQ(f.st.RankMatrixActive[1][3], 43);
}

TEST(ActiveReactions, ExtentLimitsOfTheFirstActiveReaction) {
  struct Case {
    const char* name;
    std::vector<double> nu, n0;
    double xiMax, xiMin;
  };
  const Case cases[] = {
      {"reactants -1 A, -2 B with 3 and 4 kmol; product C with 1 kmol", {-1, -2, 1}, {3, 4, 1}, 2, -1},
      {"a reactant without initial amount", {-1, 1}, {0, 5}, 0, -5},
      {"no reactant", {1, 2}, {1, 1}, 1e37, -0.5},
      {"no product", {-1, -1}, {2, 3}, 2, -1e37},
      {"two products: the first used up going back limits", {-1, 1, 2}, {1, 3, 2}, 1, -1},
      {"products without initial amount", {-1, 1, 1}, {1, 0, 0}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.st.KompCount = static_cast<int>(c.nu.size());
    RedimComponents(f.st, f.st.KompCount);
    for (std::size_t i = 0; i < c.nu.size(); ++i) {
      f.st.NuActive[i + 1][1] = c.nu[i];
      f.st.n0[i + 1] = c.n0[i];
    }
    EXPECT_DOUBLE_EQ(XiMax(f.st), c.xiMax);
    EXPECT_DOUBLE_EQ(XiMin(f.st), c.xiMin);
  }
}

TEST(ActiveReactions, ExtentLimitsNeedSizedAmounts) {
  DefinitionFixture f;
  f.st.KompCount = 2;
  f.st.NuActive[1][1] = -1;
  EXPECT_THROW(XiMax(f.st), std::out_of_range);
}

}  // namespace
}  // namespace qv
