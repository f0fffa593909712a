// A harsher random search of both minimisation procedures than the everyday one: traces from 1E-6
// down to 1E-26 kmol, constants up to e^150 on every third system, vessels from 0.03 to 30 times
// the feed's gas volume. Wherever the extents' procedure reaches the equilibrium, the potentials'
// procedure reaches the same one. The systems on which the search found a procedure wanting are kept as data
// (PinnedSystems.h), with those a procedure does not solve yet named as known failures.
#include "EquilibriumProblems.h"
#include "PinnedSystems.h"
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
#include <string>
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

constexpr const char* kNewton = "NEWTON";
constexpr const char* kExtents = "NAPHTALI";

// Runs `expect` on each pinned system of the group, but for those the procedure is known to fail on
// (KnownFailuresEndAsTheFileSays runs those).
template <typename Expect>
void ForEachPinned(const std::string& group, const char* procedure, Expect expect) {
  const std::vector<test::PinnedSystem> systems = test::PinnedGroup(group);
  ASSERT_FALSE(systems.empty()) << group;
  for (const test::PinnedSystem& s : systems) {
    if (test::KnownToFail(s.name, procedure)) continue;
    SCOPED_TRACE(s.name);
    expect(s.problem);
  }
}

// Expects NEWTON at NAPHTALI's equilibrium on each system of the group.
void ExpectNewtonReachesExtentsOn(const std::string& group) {
  ForEachPinned(group, kNewton, [](const EquilibriumProblem& p) { EXPECT_TRUE(ExpectNewtonReachesExtents(p)); });
}

// Expects NAPHTALI at NEWTON's equilibrium on each system of the group.
void ExpectExtentsReachNewtonOn(const std::string& group) {
  ForEachPinned(group, kExtents, [](const EquilibriumProblem& p) {
    const EquilibriumResult extents = SolveByExtents(p).equilibrium;
    const EquilibriumResult newton = SolveEquilibrium(p);
    ASSERT_TRUE(Reached(newton.status));
    ASSERT_TRUE(Reached(extents.status)) << "status " << static_cast<int>(extents.status);
    EXPECT_TRUE(SameEquilibrium(p, extents, newton));
  });
}

// The systems of the harsh search (seeds 977 k, k = 1 to 15, 2000 trials each) on which NEWTON's
// procedure stopped where NAPHTALI's converged: traces of gas far below the feed beside pure
// phases (one in a vessel) can leave its steps no descent, or run them to the iteration limit. Each
// must end at NAPHTALI's equilibrium.
TEST(RandomSearch, SystemsThatStoppedNewtonReachTheEquilibrium) { ExpectNewtonReachesExtentsOn("newton-stopped"); }

// The systems of the further seeds on which NEWTON converged with the mixing phase left out where
// it is stable (G/RT above NAPHTALI's by 1E-10 to 116 per kmol of feed). A pure phase let in at
// zero beside it, with a part in a law that nothing present carried (or beside more pure phases
// than the laws they carry fix), left the potentials of a singular system, and the returning
// phase was tested at those.
TEST(RandomSearch, NewtonBringsBackAStableMixingPhaseBesideAnIdlePurePhase) {
  ExpectNewtonReachesExtentsOn("newton-idle-pure");
}

// The systems of the harsh search (seeds 977 k, k = 1 to 200) on which NAPHTALI converged with the
// mixing phase left out where it is stable (G/RT above NEWTON's by 4.8 to 140 per kmol of feed).
// The phase passed its stability test, but could not come back at the composition of the test:
// beside it an absent pure phase had to take up its content of a law nothing present carried
// (the liquid returns only with a pure phase formed beside it), or its traces in such a law,
// placed only to the accuracy of the test, did not balance; a run that ends without the phase
// reports Converged away from the equilibrium. NAPHTALI must end at NEWTON's equilibrium on them.
TEST(RandomSearch, ExtentsBringBackAStableMixingPhaseThatDoesNotBalanceAtOnce) {
  ExpectExtentsReachNewtonOn("extents-returning-phase");
}

// The systems of the further seeds (977 k, k = 16 to 200) on which NEWTON, in a vessel, kept
// letting pure phases in and out, even when it started at NAPHTALI's equilibrium. The pure phases
// of a law that only absent pure phases can carry have no potential of their own there (the step
// sets it to zero), so each alone looks favoured, comes in at zero and is used up at once; they
// come in only together, as a linear programme finds a combination without net content of that
// law that lowers the function.
TEST(RandomSearch, NewtonSettlesInVesselsWherePurePhasesCycled) {
  ExpectNewtonReachesExtentsOn("newton-vessel-cycling");
}

// The systems of the further seeds on which NAPHTALI kept letting phases in and out. Where one
// species of the returning phase outweighed the others by far in the stability test, its minimum
// over the free laws' potentials stopped at the start (the curvature there is rounding), and a
// phase that could not form passed the test.
TEST(RandomSearch, ExtentsSettleWherePhasesCycled) { ExpectExtentsReachNewtonOn("extents-cycling"); }

// The known failures run too: each procedure ends each of its systems with the status the file
// names, never converged (a regression to a converged status far from the equilibrium would show
// here). A procedure that now reaches the equilibrium of one fails the test until its entry goes,
// so that the tests of its group compare it again.
TEST(RandomSearch, KnownFailuresEndAsTheFileSays) {
  for (const test::KnownFailure& f : test::KnownFailures()) {
    SCOPED_TRACE(f.name + " " + f.procedure);
    const test::PinnedSystem* system = test::FindPinned(f.name);
    ASSERT_NE(system, nullptr);
    const EquilibriumStatus status = f.procedure == kNewton ? SolveEquilibrium(system->problem).status
                                                            : SolveByExtents(system->problem).equilibrium.status;
    if (Reached(status)) {
      ADD_FAILURE() << f.procedure << " now reaches the equilibrium of " << f.name << " (" << test::StatusName(status)
                    << "): remove its line from tests/solver/fixtures/known_failures.txt";
      continue;
    }
    EXPECT_EQ(test::StatusName(status), test::StatusName(f.status)) << "known_failures.txt: " << f.why;
  }
}

// The data hold together: every known failure names a pinned system, and the readers refuse what
// is not theirs, naming the line.
TEST(RandomSearch, PinnedDataHoldTogether) {
  ASSERT_FALSE(test::PinnedSystems().empty());
  for (const test::KnownFailure& f : test::KnownFailures()) {
    SCOPED_TRACE(f.name);
    EXPECT_TRUE(std::any_of(test::PinnedSystems().begin(), test::PinnedSystems().end(),
                            [&](const test::PinnedSystem& s) { return s.name == f.name; }));
    EXPECT_FALSE(f.why.empty());
  }
  struct Bad {
    std::vector<std::string> lines;
    const char* line;  // the line the reader names
  };
  const Bad bad[] = {
      {{"system a g", "conditions TP gas 1p+0 1p+0 1p+0 0p+0", "size 2 1", "species 1p+0 0p+0 0 0p+0 -1p+0"},
       "line 4:"},  // a substance missing
      {{"system a g", "conditions TQ gas 1p+0 1p+0 1p+0 0p+0"}, "line 2:"},
      {{"# a comment", "system a g", "conditions TP gas 1p+0 1p+0 1p+0 0p+0", "size 1 1",
        "species 1,5p+0 0p+0 0 0p+0 1p+0"},
       "line 5:"},  // a decimal comma
      {{"system a g", "conditions TP gas 1p+0 1p+0 1p+0 0p+0", "size 13 1"}, "line 3:"},
  };
  for (const Bad& b : bad) {
    std::vector<test::PinnedSystem> systems;
    std::string why;
    EXPECT_FALSE(test::ParsePinnedSystems(b.lines, systems, why));
    EXPECT_EQ(why.rfind(b.line, 0), 0U) << why;
  }
  const Bad badFailures[] = {
      {{"1/2 NEWTON IterationLimit stops", "1/3 GAUSS IterationLimit stops"}, "line 2:"},  // no such procedure
      {{"1/2 NEWTON Stuck stops"}, "line 1:"},                                             // no such status
      {{"1/2 NEWTON IterationLimit stops", "1/3 NAPHTALI Converged at last"}, "line 2:"},  // no failure
      {{"1/2 NAPHTALI ActiveSetCycling"}, "line 1:"},                                      // no why
  };
  for (const Bad& b : badFailures) {
    std::vector<test::KnownFailure> failures;
    std::string why;
    EXPECT_FALSE(test::ParseKnownFailures(b.lines, failures, why));
    EXPECT_EQ(why.rfind(b.line, 0), 0U) << why;
  }
  std::vector<test::KnownFailure> failures;
  std::string why;
  ASSERT_TRUE(test::ParseKnownFailures({"# a comment", "1/2  NEWTON NoDescent  the steps stop: here"}, failures, why));
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0].status, EquilibriumStatus::NoDescent);
  EXPECT_EQ(failures[0].why, "the steps stop: here");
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
