// Vessels charged with pure condensed phases and no gas, or traces of it, at constant T and V: a
// reaction that frees room fills it with gas whose concentrations stay as they are, so the
// function is linear along it and a Newton step may be empty far from the equilibrium. Neither
// procedure calls a state converged unless every reaction is at its equilibrium (within the
// tolerance), practically complete, or held by a missing species on the side it would use up.
#include "EquilibriumProblems.h"
#include "PinnedSystems.h"
#include "solver/Equilibrium.h"
#include "solver/Naphtali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace qv::thermo {
namespace {

constexpr double kTolerance = 1e-9;  // of delta(R)z / RT, as the result file marks it

// Whether each reaction of a converged result stands where it may: delta(R)z/RT within the
// tolerance, practically complete, or a species it would use up missing (a reactant where it would
// run forwards, a product where backwards), or one of its species unable to form at all.
::testing::AssertionResult EveryReactionStands(const EquilibriumProblem& p, const EquilibriumResult& res) {
  for (int r = 0; r < p.reactions; ++r) {
    const double a = res.affinity[r];
    if (std::fabs(a) < kTolerance || res.reactionComplete[r]) continue;
    bool held = false;
    for (int i = 0; i < p.substances; ++i) {
      const double nu = p.nu[i][r];
      if (nu != 0 && (res.cannotForm[i] || (!(res.n[i] > 0) && nu * a > 0))) held = true;
    }
    if (!held)
      return ::testing::AssertionFailure()
             << "reaction " << r << ": delta(R)z/RT = " << a << " with status " << static_cast<int>(res.status);
  }
  return ::testing::AssertionSuccess();
}

// Both procedures on p: converged only where every reaction stands. Returns how many converged.
int ExpectHonest(const EquilibriumProblem& p) {
  int reached = 0;
  for (const EquilibriumResult& res : {SolveEquilibrium(p), SolveByExtents(p).equilibrium}) {
    if (!Reached(res.status)) continue;
    ++reached;
    EXPECT_TRUE(EveryReactionStands(p, res));
  }
  return reached;
}

// Vessels where a state short of the equilibrium is easily taken for converged: liquid styrene
// stopped at a tenth of its conversion to hydrogen and graphite, and its like.
TEST(FullVessel, ConvergedOnlyWhereEveryReactionStands) {
  const std::vector<test::PinnedSystem> systems = test::PinnedGroup("full-vessel");
  ASSERT_FALSE(systems.empty());
  int reached = 0;
  for (const test::PinnedSystem& s : systems) {
    SCOPED_TRACE(s.name);
    reached += ExpectHonest(s.problem);
  }
  EXPECT_GT(reached, static_cast<int>(systems.size()) / 2);  // most of them converge, honestly
}

// A series of such vessels of its own, with and without traces of gas.
TEST(FullVessel, ConvergedOnlyWhereEveryReactionStandsOnASeries) {
  constexpr int kTrials = 24;
  for (const bool trace : {false, true}) {
    std::mt19937 rng(trace ? 4343 : 3434);
    int reached = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      const EquilibriumProblem p = test::RandomFullVessel(rng, trial, trace);
      if (!UsableProblem(p)) continue;  // nothing charged
      SCOPED_TRACE(testing::Message() << (trace ? "traces, trial " : "no gas, trial ") << trial);
      reached += ExpectHonest(p);
    }
    EXPECT_GT(reached, kTrials / 3);
  }
}

// The liquid styrene of the case as it was found (450 K, the vessel its own volume): the gas takes
// only the room the liquid frees, and every kmol of it goes, by both procedures.
TEST(FullVessel, LiquidStyreneGoesWhollyToHydrogenAndGraphite) {
  EquilibriumProblem p = test::Problem({{-1}, {4}, {8}}, {1, 0, 0}, {65.715075126225784, -0.258416766, -0.0902715977},
                                       {true, false, true});
  p.vCond = {0.1382234, 0, 0.005314469};
  p.T = 450;
  p.held = HeldConstant::TemperatureVolume;
  p.V = 0.1382234;
  for (const EquilibriumResult& res : {SolveEquilibrium(p), SolveByExtents(p).equilibrium}) {
    ASSERT_EQ(res.status, EquilibriumStatus::Converged);
    EXPECT_EQ(res.n[0], 0);
    EXPECT_NEAR(res.n[1], 4, 1e-12);
    EXPECT_NEAR(res.n[2], 8, 1e-12);
  }
}

// A liquid whose only reaction takes more room than it frees: no state of the charge leaves the gas
// any room, and both procedures say so instead of starting where the gas has none.
TEST(FullVessel, NoRoomForTheGasIsSaid) {
  EquilibriumProblem p = test::Problem({{-1}, {1}, {1}}, {1, 0, 0}, {0, -5, -5}, {true, true, false});
  p.vCond = {0.05, 0.08, 0};
  p.held = HeldConstant::TemperatureVolume;
  p.V = 0.05;
  EXPECT_EQ(SolveEquilibrium(p).status, EquilibriumStatus::NoRoomForGas);
  EXPECT_EQ(SolveByExtents(p).equilibrium.status, EquilibriumStatus::NoRoomForGas);
}

}  // namespace
}  // namespace qv::thermo
