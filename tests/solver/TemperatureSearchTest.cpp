// The search for the end temperature (and, with the same code, the pressure that fills a vessel):
// smooth rising functions whose roots it must find to the last digits, wherever Newton's method
// lands; a function that jumps across zero, where it must end on the jump with the points beside
// it; a root beyond the range; a function without values above some temperature. And the end state
// the search gives: the state that holds the function to the resolution, across a jump the lever
// rule, across a step of the data the state there, and where the sides do not mix, the reason.
#include "solver/Constants.h"
#include "solver/EnergyBalance.h"

#include <gtest/gtest.h>

#include <array>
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

// The ends of a model flash for the search for the end state: 1 kmol of a liquid with cp 150
// kJ/(kmol K), fed at T0 = 400 K, that is all vapour above its boiling point (380 K; 40000 kJ/kmol
// to evaporate): its enthalpy less the start's is 150 (T - T0) + 40000 x, x the share evaporated. The data may step at
// one temperature with the state unchanged (`dataStep` at `stepAt`), and the mixing of the two sides of the jump may be
// refused (no equilibrium), each side alone standing.
class FlashEnds : public EndStates {
 public:
  double boiling = 380, dataStep = 0, stepAt = 0;
  bool mixes = true;
  // Where the mixture is no equilibrium at T (mixes false), whether it settles where its phases
  // coexist, a little beside T.
  bool settles = false;
  // Where a try finds no state (a run that does not reach the equilibrium there), by the count of
  // the tries before it.
  std::function<bool(double T, int tries)> noState;
  int tries = 0;

  std::optional<double> Try(double T) override {
    if (noState && noState(T, tries++)) return std::nullopt;
    ++tries;
    return Held(T, T < boiling ? 0.0 : 1.0);
  }
  std::optional<Settled> Settle(double w, double T) override {
    if (!settles) return std::nullopt;
    const double at = boiling;  // where the phases coexist
    const double x = w * kept_[SlotIndex(Slot::Below)].x + (1 - w) * kept_[SlotIndex(Slot::Above)].x;
    const double held = Held(T, x), cp = 150;
    kept_[SlotIndex(Slot::Mixed)] = {at, x - (held + cp * (at - T)) / 40000};  // the evaporated share moved
    return Settled{at, Held(at, kept_[SlotIndex(Slot::Mixed)].x)};
  }
  std::optional<double> Keep(double T, Slot slot) override {
    kept_[SlotIndex(slot)] = {T, T < boiling ? 0.0 : 1.0};
    return Held(T, kept_[SlotIndex(slot)].x);
  }
  std::optional<double> Mix(double w, double T) override {
    if (!mixes && w > 0 && w < 1) return std::nullopt;  // each side alone stands
    const double x = w * kept_[SlotIndex(Slot::Below)].x + (1 - w) * kept_[SlotIndex(Slot::Above)].x;
    kept_[SlotIndex(Slot::Mixed)] = {T, x};
    return Held(T, x);
  }
  double Evaporated(Slot slot) const { return kept_[SlotIndex(slot)].x; }

 private:
  struct End {
    double T = 0, x = 0;
  };
  double Held(double T, double x) const { return 150 * (T - 400) + 40000 * x + (T >= stepAt ? dataStep : 0); }
  std::array<End, kEndSlots> kept_;
};

TEST(TemperatureSearch, EndStatesHoldTheFunctionToTheResolution) {
  const EndCondition held = EndCondition::Enthalpy;
  {
    // No boiling on the way, no heat of reaction: the end at the start's temperature, at once.
    FlashEnds ends;
    ends.boiling = 500;
    const EndFound found = FindEndState(ends, held, 1, 400, kRange);
    EXPECT_EQ(found.outcome, EndFound::Outcome::Holds);
    EXPECT_NEAR(found.T, 400, 1e-9);
    EXPECT_LE(std::fabs(found.excess), found.resolution);
    EXPECT_LE(ends.tries, 2);
  }
  {
    // The liquid cools to its boiling point and boils partly: 150 x 20 / 40000 of it evaporates,
    // the lever rule across the jump.
    FlashEnds ends;
    const EndFound found = FindEndState(ends, held, 1, 400, kRange);
    ASSERT_EQ(found.outcome, EndFound::Outcome::Holds) << found.why;
    EXPECT_EQ(found.slot, EndStates::Slot::Mixed);
    EXPECT_NEAR(found.T, 380, 1e-9);
    EXPECT_LE(std::fabs(found.excess), found.resolution);
    EXPECT_NEAR(ends.Evaporated(found.slot), 150.0 * 20 / 40000, 1e-12);
    EXPECT_NEAR(found.resolution, 1e-9 * kGasConstant * found.T, 1e-12 * found.resolution);
    EXPECT_EQ(found.dataStep, 0);
  }
  {
    // A liquid that does not boil on the way, whose data step by 3000 kJ at 390 K with the state
    // unchanged: the end is the state there, and it holds the function to the step, saying so.
    FlashEnds ends;
    ends.boiling = 500;
    ends.stepAt = 390;
    ends.dataStep = 3000;
    const EndFound found = FindEndState(ends, held, 1, 400, kRange);
    ASSERT_EQ(found.outcome, EndFound::Outcome::Holds);
    EXPECT_NEAR(found.T, 390, 1e-9);
    EXPECT_NEAR(found.dataStep, 3000, 1e-6);
    EXPECT_LE(std::fabs(found.excess), 1500 + 1e-6);
    EXPECT_NE(found.why.find("functions step there"), std::string::npos) << found.why;
  }
  {
    // Where the two sides do not mix into an equilibrium, the end misses, saying why.
    FlashEnds ends;
    ends.mixes = false;
    const EndFound found = FindEndState(ends, held, 1, 400, kRange);
    EXPECT_EQ(found.outcome, EndFound::Outcome::Misses);
    EXPECT_NE(found.why.find("no mixture"), std::string::npos) << found.why;
    EXPECT_GT(std::fabs(found.excess), found.resolution);
  }
}

// The search closes its bracket on the step whatever the runs do beside it: where two of every
// three tries near the boiling point find no state (a trace of gas beside the boiling
// liquid, whose runs do not always reach the equilibrium there), the end is still the lever mixture
// at the boiling point, not "settles no closer".
TEST(TemperatureSearch, ClosesItsBracketOnTheStepWhateverTheRunsBesideIt) {
  const struct {
    double below, above;  // the stretch of such tries about the boiling point, in 1E-12 of T
  } stretches[] = {{16, 16}, {64, 1024}, {4, 64}, {16, 2}, {64, 1}};
  for (const auto& stretch : stretches) {
    SCOPED_TRACE(testing::Message() << stretch.below << " " << stretch.above);
    FlashEnds ends;
    ends.noState = [&](double T, int tries) {
      const double x = (T - ends.boiling) / (1e-12 * T);
      return x > -stretch.below && x < stretch.above && tries % 3 != 0;
    };
    const EndFound found = FindEndState(ends, EndCondition::Enthalpy, 1, 400, kRange);
    ASSERT_EQ(found.outcome, EndFound::Outcome::Holds) << found.why;
    EXPECT_EQ(found.slot, EndStates::Slot::Mixed);
    EXPECT_NEAR(found.T, 380, 1e-9);
    EXPECT_NEAR(ends.Evaporated(found.slot), 150.0 * 20 / 40000, 1e-12);
  }
}

// Where the lever mixture of the sides holds phases that neither side holds together, and it is no
// equilibrium at the step's temperature, the end is the mixture settled where its phases coexist;
// without that, the end misses (see EndStatesHoldTheFunctionToTheResolution).
TEST(TemperatureSearch, AMixtureThatIsNoEquilibriumSettlesWhereItsPhasesCoexist) {
  FlashEnds ends;
  ends.mixes = false;
  ends.settles = true;
  const EndFound found = FindEndState(ends, EndCondition::Enthalpy, 1, 400, kRange);
  ASSERT_EQ(found.outcome, EndFound::Outcome::Holds) << found.why;
  EXPECT_EQ(found.slot, EndStates::Slot::Mixed);
  EXPECT_EQ(found.T, 380);
  EXPECT_LE(std::fabs(found.excess), found.resolution);
  EXPECT_NEAR(ends.Evaporated(found.slot), 150.0 * 20 / 40000, 1e-9);
}

}  // namespace
}  // namespace qv::thermo
