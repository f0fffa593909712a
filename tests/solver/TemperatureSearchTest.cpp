// The search for the end temperature (and, with the same code, the pressure that fills a vessel):
// smooth rising functions whose roots it must find to the last digits, wherever Newton's method
// lands; a function that jumps across zero, where it must end on the jump with the points beside
// it; a root beyond the range; a function without values above some temperature.
#include "solver/EnergyBalance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace qv::thermo {
namespace {

using Rising = std::function<std::optional<double>(double)>;
const TemperatureSearch kRange{1, 1e5};

// S(T) - S(root) of a gas with cp = 29.1 + 0.01 T, the two terms apart as an energy balance sums
// them (so the function is not exactly zero at its root, as no computed balance is).
Rising Entropy(double root) {
  return [root](double T) {
    return 29.1 * std::log(T / 298.15) + 0.01 * (T - 298.15) - std::log(root / 298.15) * 29.1 - 0.01 * (root - 298.15);
  };
}

TEST(TemperatureSearch, FindsTheRootsOfSmoothRisingFunctions) {
  const struct {
    const char* what;
    Rising f;
    double start, root;
  } cases[] = {
      {"a square", [](double T) { return T * T - 90000.5; }, 700, std::sqrt(90000.5)},
      {"a square, from below", [](double T) { return T * T - 2e6; }, 300, std::sqrt(2e6)},
      {"an entropy-like logarithm", [](double T) { return 29.1 * std::log(T / 298.15) - 12.345; }, 298.15,
       298.15 * std::exp(12.345 / 29.1)},
      {"a steep exponential", [](double T) { return std::exp(T / 50) - 1e4; }, 900, 50 * std::log(1e4)},
      // The root where the search starts (a reaction that does not move the temperature), and one
      // that Newton's steps reach to the last digit before the step test ends the search.
      {"an entropy with its root at the start", Entropy(300), 300, 300},
      {"an entropy reached to the last digit", Entropy(303.7), 300, 303.7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<RisingRoot> root = SolveRising(c.f, c.start, kRange);
    ASSERT_TRUE(root.has_value());
    EXPECT_NEAR(root->x, c.root, 1e-11 * c.root);
    const std::optional<double> T = SolveTemperature(c.f, c.start, kRange);
    ASSERT_TRUE(T.has_value());
    EXPECT_EQ(*T, root->x);
  }
}

// Every evaluation is a whole equilibrium (at constant volume a search over the pressure as
// well): Newton's steps that approach the root from one side go on while they halve |f|, with no
// bisection between them, so a smooth function takes a handful of evaluations.
TEST(TemperatureSearch, NewtonsStepsFromOneSideGoOn) {
  const struct {
    const char* what;
    Rising f;
    double start;
    int most;  // evaluations, the slope's difference quotient at the start included
  } cases[] = {
      {"an entropy from far below", Entropy(900), 300, 10},
      {"an entropy from far above", Entropy(400), 1500, 10},
      {"an internal energy, cv rising with T", [](double T) { return 20.8 * (T - 760) + 0.004 * (T * T - 760 * 760); },
       420, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int evaluations = 0;
    const Rising counted = [&](double T) {
      ++evaluations;
      return c.f(T);
    };
    ASSERT_TRUE(SolveRising(counted, c.start, kRange).has_value());
    EXPECT_LE(evaluations, c.most);
  }
}

// A state that cannot be computed between the points that bracket the root (a phase split that
// fails there): the search finds the root beside the gap, and never tries a point without a value
// again until its evaluations run out.
TEST(TemperatureSearch, FindsTheRootBesideAGapWithoutValues) {
  constexpr double kRoot = 600;
  for (double gapLow : {400.0, 500.0, 560.0, 590.0, 601.0, 610.0, 620.0, 700.0, 740.0, 780.0})
    for (double gapWidth : {5.0, 9.0, 30.0, 90.0}) {
      if (gapLow < kRoot && gapLow + gapWidth > kRoot) continue;
      SCOPED_TRACE(std::to_string(gapLow) + " + " + std::to_string(gapWidth));
      int evaluations = 0;
      const Rising gapped = [&](double T) -> std::optional<double> {
        ++evaluations;
        if (T > gapLow && T < gapLow + gapWidth) return std::nullopt;
        return 29.1 * std::log(T / kRoot) + 0.01 * (T - kRoot);
      };
      const std::optional<RisingRoot> root = SolveRising(gapped, 1000, kRange);
      ASSERT_TRUE(root.has_value());
      EXPECT_NEAR(root->x, kRoot, 1e-9);
      EXPECT_LE(evaluations, 40);
    }
}

TEST(TemperatureSearch, EndsOnAJumpWithThePointsBesideIt) {
  // A phase that appears at once: the held function steps across zero at 461.3 K.
  const Rising f = [](double T) { return T < 461.3 ? -5 + 0.01 * T : 7 + 0.01 * T; };
  const std::optional<RisingRoot> root = SolveRising(f, 520, kRange);
  ASSERT_TRUE(root.has_value());
  ASSERT_TRUE(root->bracket.has_value());
  const RisingBracket& b = *root->bracket;
  EXPECT_LT(b.lo, 461.3);
  EXPECT_GE(b.hi, 461.3);
  EXPECT_LE(b.hi - b.lo, 1e-11 * 461.3);
  EXPECT_LT(b.fLo, 0);
  EXPECT_GT(b.fHi, 0);
}

TEST(TemperatureSearch, NoRootInTheRangeOrNoValuesBeyondIt) {
  EXPECT_FALSE(SolveRising([](double T) { return T - 2e5; }, 300, kRange).has_value());
  // No values above 800 K: the root at 650 K is still found, from either side.
  const Rising partial = [](double T) -> std::optional<double> {
    if (T > 800) return std::nullopt;
    return T - 650;
  };
  for (double start : {300.0, 790.0}) {
    const std::optional<RisingRoot> root = SolveRising(partial, start, kRange);
    ASSERT_TRUE(root.has_value()) << start;
    EXPECT_NEAR(root->x, 650, 1e-9);
  }
  EXPECT_FALSE(SolveRising([](double) -> std::optional<double> { return std::nullopt; }, 300, kRange).has_value());
}

}  // namespace
}  // namespace qv::thermo
