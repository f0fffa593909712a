// The conservation laws relative to their components: exact coefficients from the stoichiometry
// (whole, halves and decimals), the largest species as components, species held at zero, and law
// values that cancel exactly where the feed balances in decimal digits.
#include "solver/ConservationBasis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::thermo {
namespace {

// nu[i][r] of N2 + 3 H2 = 2 NH3 (N2, H2, NH3).
const std::vector<Vec> kAmmonia = {{-1}, {-3}, {2}};

TEST(ConservationBasis, LawsOfTheLargestSpeciesWithExactCoefficients) {
  const IntegerReactions integers = ScaleToIntegers(kAmmonia, 3, 1);
  ASSERT_TRUE(integers.exact);
  const ReactionSpace space = AllowedReactions(integers, 3, {false, false, false});
  ASSERT_EQ(space.columns.size(), 1u);
  // Ammonia and hydrogen largest, nitrogen smallest: NH3 + 2 N2 and H2 - 3 N2.
  const ComponentBasis basis = ChooseComponents(space, 3, {0, 1, 2});
  ASSERT_EQ(basis.formed, std::vector<int>{0});
  ASSERT_EQ(basis.components, (std::vector<int>{2, 1}));
  EXPECT_EQ(basis.law(0, 2), 1);
  EXPECT_EQ(basis.law(0, 0), 2);
  EXPECT_EQ(basis.law(1, 1), 1);
  EXPECT_EQ(basis.law(1, 0), -3);  // exactly, so that 3 - 3 x 1 is 0
  EXPECT_EQ(LawValue(basis.law, 1, {1, 3, 0}), 0);
  EXPECT_EQ(LawValue(basis.law, 0, {1, 3, 0}), 2);
  // Extents from the formed species, exact however small: from pure ammonia 1E-20 of nitrogen
  // means xi = -1E-20 (the ammonia's change is lost in its rounding).
  Vec xi;
  ASSERT_TRUE(ExtentsFromFormed(space, basis, {0, 0, 2}, {1e-20, 3e-20, 2 - 2e-20}, xi));
  EXPECT_DOUBLE_EQ(xi[0], -1e-20);
}

TEST(ConservationBasis, DecimalCoefficientsAndFeeds) {
  // 1/2 N2 + 3/2 H2 = NH3 and 0.1 as a coefficient: the same laws as in whole numbers.
  const IntegerReactions halves = ScaleToIntegers({{-0.5}, {-1.5}, {1}}, 3, 1);
  ASSERT_TRUE(halves.exact);
  EXPECT_EQ(halves.columns[0], (Vec{-1, -3, 2}));
  EXPECT_EQ(halves.factor[0], 2);
  const IntegerReactions tenths = ScaleToIntegers({{-0.1}, {-0.3}, {0.2}}, 3, 1);
  ASSERT_TRUE(tenths.exact);
  EXPECT_EQ(tenths.columns[0], (Vec{-1, -3, 2}));
  const ComponentBasis basis = ChooseComponents(AllowedReactions(tenths, 3, {false, false, false}), 3, {0, 1, 2});
  // A feed of 0.1 : 0.3 balances in decimal digits; in binary 0.3 - 3 x 0.1 is -5.6E-17.
  EXPECT_EQ(LawValue(basis.law, 1, {0.1, 0.3, 0}), 0);
  EXPECT_NE(LawValue(basis.law, 1, {0.1, 0.3 + 1e-9, 0}), 0);
  // Coefficients with more digits than the files carry are taken as they are.
  EXPECT_FALSE(ScaleToIntegers({{-1.0 / 3}, {1}}, 2, 1).exact);
}

TEST(ConservationBasis, SpeciesHeldAtZeroLeaveTheSpace) {
  // A + B = C and C = D: with B held at zero only C = D remains.
  const std::vector<Vec> nu = {{-1, 0}, {-1, 0}, {1, -1}, {0, 1}};
  const ReactionSpace space = AllowedReactions(ScaleToIntegers(nu, 4, 2), 4, {false, true, false, false});
  ASSERT_EQ(space.columns.size(), 1u);
  EXPECT_EQ(space.columns[0][0], 0);
  EXPECT_EQ(space.columns[0][1], 0);
  EXPECT_NE(space.columns[0][2], 0);
  // Dependent reactions add nothing: A = B, B = C and A = C span two directions.
  const std::vector<Vec> dependent = {{-1, 0, -1}, {1, -1, 0}, {0, 1, 1}};
  EXPECT_EQ(AllowedReactions(ScaleToIntegers(dependent, 3, 3), 3, {false, false, false}).columns.size(), 2u);
}

TEST(ConservationBasis, FormationReactionsGiveTheirOwnLaws) {
  // 2 A + B = C, A + 2 B = D: C and D are formed; their laws by single divisions.
  const std::vector<Vec> nu = {{-2, -1}, {-1, -2}, {1, 0}, {0, 1}};
  const ReactionSpace space = AllowedReactions(ScaleToIntegers(nu, 4, 2), 4, {false, false, false, false});
  ComponentBasis own;
  ASSERT_TRUE(ComponentsFromOwnSpecies(space, 4, {false, false, false, false}, own));
  const ComponentBasis general = ChooseComponents(space, 4, {2, 3, 0, 1});
  ASSERT_EQ(own.components, (std::vector<int>{0, 1}));
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 4; ++i) {
      const int g = general.components[0] == own.components[k] ? 0 : 1;
      EXPECT_EQ(own.law(k, i), general.law(g, i)) << k << " " << i;
    }
  // A + B = C + D and A + C = B + D: every species is in both reactions, none is formed alone.
  const std::vector<Vec> shared = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  EXPECT_FALSE(
      ComponentsFromOwnSpecies(AllowedReactions(ScaleToIntegers(shared, 4, 2), 4, {false, false, false, false}), 4,
                               {false, false, false, false}, own));
}

// The stability test's minimum over the potentials of the free laws where one species outweighs
// the others by e^17 at the start: ln D is linear there to working precision (its curvature is
// rounding), and the minimum lies far down its slope, at the composition with no net content of
// the free laws (here the three species in equal parts: ln D = their mean g + ln 3).
TEST(ConservationBasis, StabilityMinimumFromATermThatOutweighsTheOthers) {
  Mat law(2, 3);  // the free laws' coefficients of the species 0, 1, 2
  law(0, 0) = -1;
  law(1, 0) = -1;
  law(1, 1) = 1;
  law(0, 2) = 1;
  FreeLaws free;
  free.laws = {0, 1};
  const Vec g = {-25.0941, 12.802, -4.50562};
  Vec lnX;
  const double lnD = StabilityAtMinimum(law, free, {0, 1, 2}, g, false, lnX);
  EXPECT_NEAR(lnD, (g[0] + g[1] + g[2]) / 3 + std::log(3.0), 1e-9);
  for (double v : lnX) EXPECT_NEAR(v, -std::log(3.0), 1e-9);
}

}  // namespace
}  // namespace qv::thermo
