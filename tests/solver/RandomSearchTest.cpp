// A harsher random search of both minimisation procedures than the everyday one: traces from 1E-6
// down to 1E-26 kmol, constants up to e^150 on every third system, vessels from 0.03 to 30 times
// the feed's gas volume. Wherever the extents' procedure reaches the equilibrium, the potentials'
// procedure reaches the same one.
#include "EquilibriumProblems.h"
#include "solver/Equilibrium.h"
#include "solver/Naphtali.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace qv::thermo {
namespace {

const test::RandomRanges kHarsh{1e-6, 1e-26, 150, 0.03, 30};
constexpr double kAmountAgreement = 1e-9;  // relative to the amount itself
constexpr double kGibbsAgreement = 1e-12;  // G/RT per kmol of feed

// The same equilibrium: every amount within kAmountAgreement of itself, or, where a flat minimum
// leaves the amounts free to differ, G (A in a vessel) of `reached` not above that of `reference`
// by more than kGibbsAgreement per kmol of feed.
::testing::AssertionResult SameEquilibrium(const EquilibriumProblem& p, const EquilibriumResult& reached,
                                           const EquilibriumResult& reference) {
  double worst = 0;
  for (int i = 0; i < p.substances; ++i) {
    const double a = reached.n[i], b = reference.n[i];
    if (a != b) worst = std::max(worst, std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)));
  }
  if (worst <= kAmountAgreement) return ::testing::AssertionSuccess();
  double feed = 0;
  for (double v : p.n0) feed += v;
  const double above = (test::GibbsRT(p, reached.n) - test::GibbsRT(p, reference.n)) / feed;
  if (above <= kGibbsAgreement) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "amounts differ by " << worst << " of themselves, G/RT lies " << above
                                       << " per kmol of feed above";
}

// NEWTON converges and agrees with NAPHTALI on the system, where NAPHTALI converges. Returns
// whether NAPHTALI converged (the system was compared).
bool ExpectNewtonReachesExtents(const EquilibriumProblem& p) {
  const EquilibriumResult extents = SolveByExtents(p).equilibrium;
  if (!Reached(extents.status)) return false;
  const EquilibriumResult newton = SolveEquilibrium(p);
  EXPECT_TRUE(Reached(newton.status)) << "status " << static_cast<int>(newton.status) << " after " << newton.iterations
                                      << " iterations";
  if (Reached(newton.status)) {
    EXPECT_TRUE(SameEquilibrium(p, newton, extents));
  }
  return true;
}

// NEWTON's procedure by itself stops on a trace of gas beside a bulk pure phase: nitrogen (1E-18
// kmol) over liquid water at 300 K, the gas 1E-18 kmol. It runs again from NAPHTALI's equilibrium,
// converges there by its own criteria, and says so; also where a species of the gas lies far below
// the range of a double (formed from the vapour against e^800, e^-845 kmol).
TEST(RandomSearch, NewtonRestartsFromTheExtentsEquilibriumWhereItStops) {
  for (const double farAbove : {0.0, 800.0}) {
    SCOPED_TRACE(farAbove);
    EquilibriumProblem p = test::Problem({{0, 0}, {-1, -1}, {1, 0}, {0, 1}}, {1e-18, 0, 1, 0}, {0, 0, -3.37, farAbove},
                                         {false, false, true, false});
    p.vCond[2] = 0.018;
    p.T = 300;
    const ExtentsResult extents = SolveByExtents(p);
    ASSERT_TRUE(Reached(extents.equilibrium.status));
    const EquilibriumResult newton = SolveEquilibrium(p);
    ASSERT_EQ(newton.status, extents.equilibrium.status);
    EXPECT_TRUE(SameEquilibrium(p, newton, extents.equilibrium));
    EXPECT_GT(newton.n[1], 0);  // the vapour beside the nitrogen
    ASSERT_TRUE(newton.restart.has_value());
    const EquilibriumStatus stopped = newton.restart->stopped;
    EXPECT_TRUE(stopped == EquilibriumStatus::IterationLimit || stopped == EquilibriumStatus::NoDescent ||
                stopped == EquilibriumStatus::ActiveSetCycling);
    EXPECT_GT(newton.restart->stoppedAfter, 0);
    EXPECT_EQ(newton.restart->extentsIterations, extents.equilibrium.iterations);
    EXPECT_LT(extents.lnN[3], std::log(std::numeric_limits<double>::min()) * (farAbove > 0 ? 1 : 0));
  }
}

// Systems of the harsh search, by seed and the trials on it.
struct Found {
  unsigned seed;
  std::vector<int> trials;
};

// Regenerates each system from its seed and trial and runs `expect` on it.
template <typename Expect>
void ForEachFound(const std::vector<Found>& found, Expect expect) {
  for (const Found& f : found) {
    std::mt19937 rng(f.seed);
    for (int trial = 0; trial <= f.trials.back(); ++trial) {
      const EquilibriumProblem p = test::RandomSystem(rng, trial, kHarsh);
      if (std::find(f.trials.begin(), f.trials.end(), trial) == f.trials.end()) continue;
      SCOPED_TRACE(testing::Message() << "seed " << f.seed << " trial " << trial);
      expect(p);
    }
  }
}

// Expects NEWTON at NAPHTALI's equilibrium on each system.
void ExpectNewtonReachesExtentsOn(const std::vector<Found>& found) {
  ForEachFound(found, [](const EquilibriumProblem& p) { EXPECT_TRUE(ExpectNewtonReachesExtents(p)); });
}

// The systems of the harsh search (seeds 977 k, k = 1 to 15, 2000 trials each) on which NEWTON's
// procedure stopped where NAPHTALI's converged: traces of gas far below the feed beside pure
// phases (one in a vessel: seed 4885, trial 418) left its steps no descent, or ran them to the
// iteration limit. Each now ends at NAPHTALI's equilibrium.
// Known exceptions, not yet mended, found on further seeds (977 k, k = 16 to 200, 2000 trials each;
// seed/trial): in a vessel NEWTON keeps letting pure phases in and out even when it starts at
// NAPHTALI's equilibrium (25402/230, 42011/1934, 54712/146, 81091/1910, 101608/218, 107470/254,
// 118217/686, 129941/254, 154366/1598, 159251/290, 160228/866, 167067/758, 176837/326; 169998/542
// ends at the iteration limit).
TEST(RandomSearch, SystemsThatStoppedNewtonReachTheEquilibrium) {
  ExpectNewtonReachesExtentsOn({
      {977, {108, 1083}},
      {1954, {301, 540, 1136}},
      {2931, {648, 1105, 1505, 1768, 1972}},
      {3908, {759, 1064, 1419}},
      {4885, {192, 418, 901, 1156, 1299}},
      {5862, {255, 793, 1184, 1353, 1513, 1995}},
      {6839, {20, 547, 940, 1431, 1825}},
      {7816, {776, 876, 1005, 1480}},
      {8793, {835, 907, 1067}},
      {9770, {800, 847}},
      {10747, {236, 761, 1112, 1813}},
      {11724, {355, 1577}},
      {12701, {852, 1227, 1355, 1445}},
      {13678, {432, 1925, 1997}},
      {14655, {324, 1117, 1751, 1913}},
  });
}

// The systems of the further seeds on which NEWTON converged with the mixing phase left out where
// it is stable (G/RT above NAPHTALI's by 1E-10 to 116 per kmol of feed). A pure phase let in at
// zero beside it, with a part in a law that nothing present carried (or beside more pure phases
// than the laws they carry fix), left the potentials of a singular system, and the returning
// phase was tested at those.
TEST(RandomSearch, NewtonBringsBackAStableMixingPhaseBesideAnIdlePurePhase) {
  ExpectNewtonReachesExtentsOn({
      {16609, {475}},
      {20517, {700}},
      {36149, {1699}},
      {86953, {1412}},
      {109424, {275}},
      {133849, {337}},
      {135803, {601}},
      {138734, {1576}},
      {161205, {384}},
      {162182, {700}},
      {170975, {948, 1340}},
  });
}

// The systems of the harsh search (seeds 977 k, k = 1 to 200) on which NAPHTALI converged with the
// mixing phase left out where it is stable (G/RT above NEWTON's by 4.8 to 140 per kmol of feed).
// The phase passed its stability test, but could not come back at the composition of the test:
// beside it an absent pure phase had to take up its content of a law nothing present carried
// (seed 193446 trial 329: the liquid returns only with a pure phase formed beside it), or its traces
// in such a law, placed only to the accuracy of the test, did not balance (70344/492, 68390/1041).
// The run then reported Converged without it. NAPHTALI now ends at NEWTON's equilibrium on them.
// Known exceptions, not yet mended: on 32241/1664, 42988/347, 117240/1956, 131895/1204, 146550/279,
// 153389/1131 and 187584/1753 NAPHTALI keeps letting phases in and out (it ends with that status).
TEST(RandomSearch, ExtentsBringBackAStableMixingPhaseThatDoesNotBalanceAtOnce) {
  ForEachFound(
      {
          {11724, {427}},
          {68390, {1041}},
          {70344, {492}},
          {135803, {352}},
          {140688, {197}},
          {167067, {1740}},
          {185630, {176}},
          {193446, {329}},
      },
      [](const EquilibriumProblem& p) {
        const EquilibriumResult extents = SolveByExtents(p).equilibrium;
        const EquilibriumResult newton = SolveEquilibrium(p);
        ASSERT_TRUE(Reached(newton.status));
        ASSERT_TRUE(Reached(extents.status)) << "status " << static_cast<int>(extents.status);
        EXPECT_TRUE(SameEquilibrium(p, extents, newton));
      });
}

// A series of the harsh search on a seed of its own: NEWTON reaches NAPHTALI's equilibrium wherever
// NAPHTALI does. (Trial 977 is a trace of liquid beside a bulk pure phase on which NEWTON took the
// amounts for growing without limit.)
TEST(RandomSearch, NewtonReachesTheExtentsEquilibriumOnHarshSystems) {
  constexpr unsigned kSeed = 977 * 16;
  constexpr int kTrials = 1000;
  std::mt19937 rng(kSeed);
  int compared = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    const EquilibriumProblem p = test::RandomSystem(rng, trial, kHarsh);
    SCOPED_TRACE(trial);
    if (ExpectNewtonReachesExtents(p)) ++compared;
  }
  EXPECT_GT(compared, kTrials / 2);  // the series compares, not skips
}

// The search itself over the further seeds (977 k, k = 16 to 200, 2000 trials each), for a local
// run in an optimised build (--gtest_also_run_disabled_tests): it counts the systems NAPHTALI
// reaches on which NEWTON does not converge or converges elsewhere, and names them.
TEST(RandomSearch, DISABLED_CountsOverTheFurtherSeeds) {
  constexpr int kFirst = 16, kLast = 200, kTrials = 2000, kWorkers = 4;
  std::mutex lock;
  std::atomic<int> next{kFirst};
  int compared = 0, notConverged = 0, wrong = 0;
  auto work = [&]() {
    for (int k = next++; k <= kLast; k = next++) {
      const unsigned seed = 977U * static_cast<unsigned>(k);
      std::mt19937 rng(seed);
      for (int trial = 0; trial < kTrials; ++trial) {
        const EquilibriumProblem p = test::RandomSystem(rng, trial, kHarsh);
        const EquilibriumResult extents = SolveByExtents(p).equilibrium;
        if (!Reached(extents.status)) continue;
        const EquilibriumResult newton = SolveEquilibrium(p);
        const bool solved = Reached(newton.status);
        const ::testing::AssertionResult same =
            solved ? SameEquilibrium(p, newton, extents) : ::testing::AssertionFailure();
        const std::lock_guard<std::mutex> hold(lock);
        ++compared;
        if (!solved) {
          ++notConverged;
          std::printf("not converged %u/%d status %d\n", seed, trial, static_cast<int>(newton.status));
        } else if (!same) {
          ++wrong;
          std::printf("wrong %u/%d %s\n", seed, trial, same.message());
        }
      }
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) workers.emplace_back(work);
  for (std::thread& t : workers) t.join();
  std::printf("compared %d, not converged %d, converged elsewhere %d\n", compared, notConverged, wrong);
}

}  // namespace
}  // namespace qv::thermo
