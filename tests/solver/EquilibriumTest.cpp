// The equilibrium minimiser on systems whose answer is known: the mass-action law at interior
// solutions, amounts conserved, pure phases that vanish or form, extreme constants, constant
// volume, and random systems checked against random feasible states.
#include "EquilibriumProblems.h"
#include "solver/Equilibrium.h"
#include "solver/PhaseModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace qv::thermo {
namespace {

using test::GibbsRT;
using test::Problem;

// ln of the mass-action product of reaction r over the mixing species (pure phases count 1).
double LnProduct(const EquilibriumProblem& p, const Vec& n, int r, double pressure) {
  double mix = 0;
  for (int i = 0; i < p.substances; ++i)
    if (!p.pure[i]) mix += n[i];
  double s = 0;
  for (int i = 0; i < p.substances; ++i) {
    if (p.pure[i] || p.nu[i][r] == 0) continue;
    const double x = n[i] / mix;
    s += p.nu[i][r] * (std::log(x) + (p.mixing == MixingPhase::IdealGas ? std::log(pressure / kStandardPressure) : 0));
  }
  return s;
}

double LnK(const EquilibriumProblem& p, int r) {
  double s = 0;
  for (int i = 0; i < p.substances; ++i) s -= p.nu[i][r] * p.mu0[i];
  return s;
}

TEST(Equilibrium, AmmoniaSynthesisSatisfiesMassActionLawAndConservesElements) {
  // N2 + 3 H2 = 2 NH3 at 700 K and 30 MPa with ln K = -8.
  auto p = Problem({{-1}, {-3}, {2}}, {1, 3, 0}, {0, 0, -4});
  p.p = 30000;
  const auto res = SolveEquilibrium(p);
  ASSERT_EQ(res.status, EquilibriumStatus::Converged);
  EXPECT_NEAR(LnProduct(p, res.n, 0, p.p), LnK(p, 0), 1e-9);
  EXPECT_LT(std::fabs(res.affinity[0]), 1e-9);
  const double nitrogen0 = 2 * 1, hydrogen0 = 2 * 3;
  EXPECT_NEAR((2 * res.n[0] + res.n[2]) / nitrogen0, 1, 1e-13);
  EXPECT_NEAR((2 * res.n[1] + 3 * res.n[2]) / hydrogen0, 1, 1e-13);
  EXPECT_GT(res.n[2], 0.1);  // high pressure favours ammonia
}

// Amounts that the element balance alone determines carry their own relative accuracy, however
// small: water from pure water, where H2 : O2 = 2 exactly, and ammonia synthesis up to K = 1E100,
// against the closed forms (fixed-point iteration in long double).
TEST(Equilibrium, TraceAmountsAgainstClosedForms) {
  struct Case {
    const char* what;
    double lnK;
  };
  const double ln10 = std::log(10.0);
  for (const Case& c : {Case{"water, ln K = -183 (300 K)", -183.0}, Case{"water, ln K = -600", -600.0},
                        Case{"water, ln K = -30", -30.0}}) {
    SCOPED_TRACE(c.what);
    // 2 H2O = 2 H2 + O2 at p0: 4 xi^3 / ((1 - 2 xi)^2 (1 + xi)) = K.
    auto p = Problem({{-2}, {2}, {1}}, {1, 0, 0}, {0, 0, -c.lnK});
    const auto res = SolveEquilibrium(p);
    ASSERT_EQ(res.status, EquilibriumStatus::Converged);
    long double xi = 0;
    for (int k = 0; k < 60; ++k)
      xi = std::cbrt(std::exp(static_cast<long double>(c.lnK)) * (1 - 2 * xi) * (1 - 2 * xi) * (1 + xi) / 4);
    const long double expected[3] = {1 - 2 * xi, 2 * xi, xi};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(res.n[i] / static_cast<double>(expected[i]), 1, 1e-9) << "species " << i;
    EXPECT_NEAR(res.n[1] / res.n[2], 2, 2e-12);
    EXPECT_NEAR(res.xi[0] / static_cast<double>(xi), 1, 1e-9);
  }
  for (double decades : {0.0, 12.0, 24.0, 44.0, 60.0, 100.0}) {
    SCOPED_TRACE(decades);
    // N2 + 3 H2 = 2 NH3 at 10 p0 from 1 : 3, t the N2 left: (2 - 2t)^2 (2 + 2t)^2 / (27 t^4) = K (p/p0)^2.
    auto p = Problem({{-1}, {-3}, {2}}, {1, 3, 0}, {0, 0, -decades * ln10 / 2});
    p.p = 10 * kStandardPressure;
    const auto res = SolveEquilibrium(p);
    ASSERT_EQ(res.status, EquilibriumStatus::Converged);
    const long double K = std::pow(10.0L, static_cast<long double>(decades)) * 100;
    long double t = 0.5;
    for (int k = 0; k < 200; ++k) t = std::pow((2 - 2 * t) * (2 - 2 * t) * (2 + 2 * t) * (2 + 2 * t) / (27 * K), 0.25L);
    const long double expected[3] = {t, 3 * t, 2 - 2 * t};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(res.n[i] / static_cast<double>(expected[i]), 1, 1e-9) << "species " << i;
  }
}

// Scaling the feed by any factor scales the result by the same factor and keeps the status.
// A real gas with a trace of ordinary size and one below 1E-300 of the phase (where the root of its
// mole fraction can no longer be divided by, and the Newton step is built another way): the
// mass-action law holds with the fugacity coefficients either way, to the trace's own accuracy.
TEST(Equilibrium, RealGasTracesSatisfyTheMassActionLawWithTheirCoefficients) {
  GasModelSpec spec;
  spec.model = kGasPengRobinson;
  spec.substances = {{126.2, 3394, 0.039, 0}, {33.2, 1297, -0.216, 0}, {405.4, 11333, 0.25, 0}};  // N2, H2, NH3
  const std::unique_ptr<PhaseModel> model = MakeGasModel(spec);
  for (const double mu0 : {3.0, 700.0}) {  // of ammonia / RT: ln x(NH3) about -0.5, -696
    SCOPED_TRACE(mu0);
    EquilibriumProblem p = Problem({{-1}, {-3}, {2}}, {1, 3, 0.2}, {0, 0, mu0});
    p.T = 700;
    p.p = p.pRef = 20000;
    p.phases = {{MixingPhase::IdealGas, model.get(), 3}};
    p.phaseOf = {0, 0, 0};
    p.modelIndex = {0, 1, 2};
    const EquilibriumResult r = SolveEquilibrium(p);
    ASSERT_TRUE(Reached(r.status));
    if (mu0 > 100) {
      EXPECT_LT(r.n[2] / (r.n[0] + r.n[1]), 1e-300);
    }
    Vec lnc;
    ASSERT_TRUE(LnCoefficientsAt(p, r.n, lnc));
    const double lnK = -2 * mu0;
    EXPECT_NEAR(LnProduct(p, r.n, 0, p.p) - lnc[0] - 3 * lnc[1] + 2 * lnc[2], lnK, 1e-9 * std::fabs(lnK));
  }
}

TEST(Equilibrium, AnyScaleOfTheFeed) {
  auto base = Problem({{-1, 0}, {-3, 1}, {2, 0}, {0, -1}, {0, 2}}, {1, 3, 0, 0.2, 0}, {0, 0, -30, 4, 1});
  base.p = 30000;
  const auto reference = SolveEquilibrium(base);
  ASSERT_EQ(reference.status, EquilibriumStatus::Converged);
  for (int decade = -20; decade <= 20; decade += 5)
    for (double factor : {1.0, 3.7, 0.41}) {
      const double scale = factor * std::pow(10.0, decade);
      SCOPED_TRACE(scale);
      auto p = base;
      for (double& v : p.n0) v *= scale;
      const auto res = SolveEquilibrium(p);
      ASSERT_EQ(res.status, reference.status);
      for (int i = 0; i < 5; ++i) EXPECT_NEAR(res.n[i] / (scale * reference.n[i]), 1, 1e-12) << "species " << i;
      for (int r = 0; r < 2; ++r) EXPECT_NEAR(res.xi[r] / (scale * reference.xi[r]), 1, 1e-12);
    }
}

// Starting amounts of 1E-18 are traces like any other: the elements they bring are conserved to
// their own relative accuracy, and what they form is there.
TEST(Equilibrium, TraceFeedsKeepTheirElements) {
  // CO2 with traces of H2 and H2O: 2 CO2 = 2 CO + O2, 2 H2 + O2 = 2 H2O; H appears at 4E-18 of
  // the feed. Species: CO2, CO, O2, H2, H2O.
  auto p = Problem({{-2, 0}, {2, 0}, {1, -1}, {0, -2}, {0, 2}}, {1, 0, 0, 1e-18, 1e-18}, {0, 5, 3, 0, -10});
  const auto res = SolveEquilibrium(p);
  ASSERT_EQ(res.status, EquilibriumStatus::Converged);
  const double hydrogen = 2 * res.n[3] + 2 * res.n[4];
  EXPECT_NEAR(hydrogen / 4e-18, 1, 1e-12);
  EXPECT_NEAR((res.n[0] + res.n[1]) / 1, 1, 1e-15);                                          // carbon
  EXPECT_NEAR((2 * res.n[0] + res.n[1] + 2 * res.n[2] + res.n[4]) / (2 + 1e-18), 1, 1e-15);  // oxygen
  EXPECT_GT(res.n[3], 0);  // every species forms, if only as a trace
  EXPECT_GT(res.n[1], 0);
  for (int r = 0; r < 2; ++r) EXPECT_LT(std::fabs(res.affinity[r]), 1e-9);
  // A species that can only reach 1E-15 of the feed is not held at zero.
  auto q = Problem({{-1}, {1}}, {1, 0}, {0, -std::log(1e-15)});
  const auto trace = SolveEquilibrium(q);
  ASSERT_EQ(trace.status, EquilibriumStatus::Converged);
  EXPECT_NEAR(trace.n[1] / 1e-15, 1, 1e-9);
}

TEST(Equilibrium, SingleReactionOverTheWholeRangeOfConstants) {
  // A = B in the gas and in an ideal liquid: x_B / x_A = K, down to amounts near 1e-260.
  for (MixingPhase mixing : {MixingPhase::IdealGas, MixingPhase::IdealLiquid})
    for (double lnK : {-600.0, -200.0, -30.0, -1.0, 0.0, 2.5, 40.0, 300.0, 600.0}) {
      SCOPED_TRACE(lnK);
      auto p = Problem({{-1}, {1}}, {1, 0}, {0, -lnK});
      p.mixing = mixing;
      const auto res = SolveEquilibrium(p);
      ASSERT_EQ(res.status, EquilibriumStatus::Converged);
      EXPECT_NEAR(std::log(res.n[1]) - std::log(res.n[0]), lnK, 1e-9);
      EXPECT_NEAR(res.n[0] + res.n[1], 1, 1e-13);
    }
}

TEST(Equilibrium, ConstantBeyondDoubleRangeIsPracticallyComplete) {
  auto p = Problem({{-1}, {1}}, {1, 1}, {0, -800});
  const auto res = SolveEquilibrium(p);
  EXPECT_EQ(res.status, EquilibriumStatus::PracticallyComplete);
  EXPECT_EQ(res.n[0], 0);
  EXPECT_NEAR(res.n[1], 2, 1e-12);
  EXPECT_TRUE(res.reactionComplete[0]);
}

TEST(Equilibrium, BoudouardWithExcessCarbonKeepsTheSolid) {
  // C(s) + CO2 = 2 CO, ln K = 1 at p0: x_CO^2 / x_CO2 * p/p0 = e.
  auto p = Problem({{-1}, {-1}, {2}}, {5, 1, 0}, {0, 0, -0.5}, {true, false, false});
  const auto res = SolveEquilibrium(p);
  ASSERT_EQ(res.status, EquilibriumStatus::Converged);
  EXPECT_GT(res.n[0], 3.9);
  EXPECT_NEAR(LnProduct(p, res.n, 0, p.p), 1.0, 1e-9);
}

TEST(Equilibrium, BoudouardWithLittleCarbonUsesItUp) {
  // The same with 0.1 kmol carbon: the gas would take more, so the solid disappears.
  auto p = Problem({{-1}, {-1}, {2}}, {0.1, 1, 0}, {0, 0, -0.5}, {true, false, false});
  const auto res = SolveEquilibrium(p);
  ASSERT_EQ(res.status, EquilibriumStatus::Converged);  // the solid is not stable: nothing incomplete
  EXPECT_FALSE(res.reactionComplete[0]);
  EXPECT_EQ(res.n[0], 0);
  EXPECT_NEAR(res.xi[0], 0.1, 1e-13);
  EXPECT_NEAR(res.n[2], 0.2, 1e-13);
  EXPECT_LT(res.affinity[0], -1e-3);  // more carbon would still react
}

TEST(Equilibrium, SolidFormsFromTheGasWhenFavoured) {
  // 2 CO = C(s) + CO2 from pure CO: with ln K = 3 carbon deposits and the gas is at equilibrium.
  auto p = Problem({{-2}, {1}, {1}}, {1, 0, 0}, {0, -3, 0}, {false, true, false});
  const auto res = SolveEquilibrium(p);
  ASSERT_EQ(res.status, EquilibriumStatus::Converged);
  EXPECT_GT(res.n[1], 0.1);
  EXPECT_NEAR(LnProduct(p, res.n, 0, p.p), 3, 1e-9);
  EXPECT_NEAR(res.n[1] / res.n[2], 1, 1e-12);
  // With ln K = -40 a trace forms, carbon and CO2 alike: xi (1 - xi) = K (1 - 2 xi)^2.
  p.mu0 = {0, 40, 0};
  const auto trace = SolveEquilibrium(p);
  ASSERT_EQ(trace.status, EquilibriumStatus::Converged);
  long double xi = 0;
  for (int k = 0; k < 5; ++k) xi = std::exp(-40.0L) * (1 - 2 * xi) * (1 - 2 * xi) / (1 - xi);
  EXPECT_NEAR(trace.n[1] / static_cast<double>(xi), 1, 1e-10);
  EXPECT_NEAR(trace.n[2] / static_cast<double>(xi), 1, 1e-10);
  EXPECT_NEAR(trace.n[0], 1, 1e-15);
}

TEST(Equilibrium, GasPhaseUsedUpByASolid) {
  // CaO(s) + CO2 = CaCO3(s) with K p/p0 > 1 and CaO in excess: all the gas is taken up; with
  // too little CaO the gas stays and the solid reactant is used up.
  {
    auto p = Problem({{-1}, {-1}, {1}}, {2, 1, 0}, {0, 0, -5}, {true, false, true});
    const auto res = SolveEquilibrium(p);
    ASSERT_EQ(res.status, EquilibriumStatus::Converged);
    EXPECT_EQ(res.n[1], 0);
    EXPECT_NEAR(res.n[2], 1, 1e-12);
    EXPECT_NEAR(res.n[0], 1, 1e-12);
  }
  {
    auto p = Problem({{-1}, {-1}, {1}}, {0.5, 1, 0}, {0, 0, -5}, {true, false, true});
    const auto res = SolveEquilibrium(p);
    ASSERT_EQ(res.status, EquilibriumStatus::Converged);
    EXPECT_EQ(res.n[0], 0);
    EXPECT_NEAR(res.n[1], 0.5, 1e-12);
  }
}

TEST(Equilibrium, PurePhasesOnlyEndWithOnePhaseUsedUp) {
  auto p = Problem({{-1}, {1}, {0}}, {2, 1, 1}, {1, 0, 0}, {true, true, false});
  const auto res = SolveEquilibrium(p);
  ASSERT_EQ(res.status, EquilibriumStatus::Converged);
  EXPECT_EQ(res.n[0], 0);
  EXPECT_NEAR(res.n[1], 3, 1e-14);
}

TEST(Equilibrium, SpeciesThatCannotFormHoldTheReactionAtItsStart) {
  // A + B = C with neither B nor C present: nothing can happen.
  auto p = Problem({{-1}, {-1}, {1}}, {1, 0, 0}, {0, 0, -5});
  const auto res = SolveEquilibrium(p);
  ASSERT_EQ(res.status, EquilibriumStatus::Converged);
  EXPECT_EQ(res.xi[0], 0);
  EXPECT_EQ(res.n[0], 1);
  EXPECT_EQ(res.cannotForm, (std::vector<bool>{false, true, true}));
}

// The rule a run must pass before it is called converged, on results made by hand: each reaction
// at zero, practically complete, or held by a missing species, and no combination of the reactions
// that the missing species allow lowering the function. Two reactions that a missing species
// holds each alone may together make a reaction that needs none: B + X -> Y and Y -> X + C add up
// to B -> C, which lowers the function where the two affinities do together. A practically complete
// reaction stays where it is (its amounts lie beyond a double) in those combinations too: its large
// affinity beside a reaction held by its missing reactant is no way down.
TEST(Equilibrium, SettledOnlyWhereNoCombinationOfTheHeldReactionsLowersTheFunction) {
  constexpr double kTolerance = 1e-9;
  const std::vector<Vec> oneReaction = {{-1}, {1}};                       // A -> B
  const std::vector<Vec> throughX = {{-1, 0}, {-1, 1}, {1, -1}, {0, 1}};  // B + X -> Y, Y -> X + C
  const std::vector<Vec> withLockedX = {{-1}, {-1}, {1}};                 // A + X -> B
  const std::vector<Vec> twoFromA = {{-1, -1}, {1, 0}, {0, 1}};           // A -> B, A -> C
  const std::vector<Vec> twoApart = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};   // A -> B, C -> D
  struct Row {
    const char* what;
    const std::vector<Vec>& nu;
    Vec n;
    std::vector<bool> cannotForm;
    Vec affinity;
    std::vector<bool> complete;
    std::vector<bool> held;  // per reaction: HeldByAMissingSpecies
    bool settled;
  };
  constexpr bool o = false, x = true;  // the flags of the table
  // clang-format off
  const Row rows[] = {
      // what                                                            nu           n                  cannot form   affinity         complete held    settled
      {"every affinity at zero",                                       twoFromA,    {1, 1, 1},         {o, o, o},    {1e-12, -1e-12}, {o, o},  {o, o}, true},
      {"away from zero, nothing missing",                              oneReaction, {1, 1},            {o, o},       {1e-3},          {o},     {o},    false},
      {"held by its missing reactant",                                 oneReaction, {0, 1},            {o, o},       {-5},            {o},     {x},    true},
      {"its missing species is the one it makes",                      oneReaction, {1, 0},            {o, o},       {-5},            {o},     {o},    false},
      {"held by species that cannot form",                             withLockedX, {1, 0, 0},         {o, x, x},    {-5},            {o},     {x},    true},
      {"each held alone, their sum lowers the function",               throughX,    {1, 0, 0, 1},      {o, o, o, o}, {-2, -3},        {o, o},  {x, x}, false},
      {"each held alone, their sum does not lower it",                 throughX,    {1, 0, 0, 1},      {o, o, o, o}, {-2, 2},         {o, o},  {x, x}, true},
      {"practically complete",                                         oneReaction, {1e-310, 1},       {o, o},       {-800},          {x},     {o},    true},
      {"practically complete beside one away from zero",               twoFromA,    {1e-310, 1, 1},    {o, o, o},    {-800, 1e-3},    {x, o},  {o, o}, false},
      {"practically complete beside one held by its missing reactant", twoApart,    {1e-310, 1, 0, 1}, {o, o, o, o}, {-800, -5},      {x, o},  {o, x}, true},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const EquilibriumProblem p = Problem(row.nu, row.n, Vec(row.n.size(), 0.0));
    EquilibriumResult res;
    res.n = row.n;
    res.cannotForm = row.cannotForm;
    res.affinity = row.affinity;
    res.reactionComplete = row.complete;
    for (int r = 0; r < p.reactions; ++r) EXPECT_EQ(HeldByAMissingSpecies(p, res, r), row.held[r]) << "reaction " << r;
    EXPECT_EQ(EveryReactionSettled(p, res, kTolerance), row.settled);
  }
}

TEST(Equilibrium, ConstantVolumeAgreesWithConstantPressureAtTheResultingPressure) {
  // N2O4 = 2 NO2 in a fixed vessel, with a pure solid that takes part in a second reaction.
  auto p = Problem({{-1, 0}, {2, -1}, {0, 1}, {0, 0}}, {1, 0, 0.5, 0.2}, {0, 0.3, 0, 0}, {false, false, false, true});
  p.held = HeldConstant::TemperatureVolume;
  p.vCond = {0, 0, 0, 0.01};
  p.V = 20;
  const auto tv = SolveEquilibrium(p);
  ASSERT_EQ(tv.status, EquilibriumStatus::Converged);
  auto q = p;
  q.held = HeldConstant::TemperaturePressure;
  q.p = tv.p;
  const auto tp = SolveEquilibrium(q);
  ASSERT_EQ(tp.status, EquilibriumStatus::Converged);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(tv.n[i], tp.n[i], 1e-9);
  double mix = tv.n[0] + tv.n[1] + tv.n[2];
  EXPECT_NEAR(tv.p * (p.V - 0.01 * tv.n[3]), mix * kGasConstant * p.T, 1e-8 * tv.p * p.V);
}

TEST(Equilibrium, RandomSystemsBeatEveryRandomFeasibleState) {
  // Mass-balanced random systems: a few base species and compounds built from them, one
  // formation reaction per compound; some species form pure phases, some start at zero.
  std::mt19937 rng(12345);
  int solved = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const int K = 2 + trial % 2, R = 1 + trial % 4, N = K + R;
    std::vector<Vec> nu = test::RandomFormations(rng, K, R);
    Vec n0(N), mu0(N);
    std::vector<bool> pure(N, false);
    for (int i = 0; i < N; ++i) {
      n0[i] = test::Unit(rng) < 0.3 ? 0 : test::Unit(rng) * 3;
      mu0[i] = (test::Unit(rng) - 0.5) * 30;
      pure[i] = i > 0 && test::Unit(rng) < 0.3;
    }
    auto p = Problem(nu, n0, mu0, pure);
    p.mixing = trial % 2 ? MixingPhase::IdealLiquid : MixingPhase::IdealGas;
    const auto res = SolveEquilibrium(p);
    if (res.status == EquilibriumStatus::Invalid) continue;  // nothing at all to start from
    ASSERT_TRUE(Reached(res.status)) << "trial " << trial << " status " << static_cast<int>(res.status);
    ++solved;
    for (int i = 0; i < N; ++i) EXPECT_GE(res.n[i], 0);
    const Vec again = AmountsAt(p, res.xi);
    for (int i = 0; i < N; ++i) EXPECT_NEAR(again[i], res.n[i], 1e-12 * (1 + n0[i]));
    // Where every species of a reaction is present the reaction is at equilibrium.
    for (int r = 0; r < R; ++r) {
      bool interior = true;
      for (int i = 0; i < N; ++i) interior = interior && (nu[i][r] == 0 || res.n[i] > 0);
      if (interior) {
        EXPECT_LT(std::fabs(res.affinity[r]), 1e-9) << "trial " << trial;
      }
    }
    const double best = GibbsRT(p, res.n);
    for (int k = 0; k < 300; ++k) {
      Vec xi(R);
      for (double& x : xi) x = (test::Unit(rng) - 0.5) * 4;
      Vec n = AmountsAt(p, xi);
      bool feasible = true;
      for (double v : n) feasible = feasible && v >= 0;
      if (!feasible) continue;
      EXPECT_LE(best, GibbsRT(p, n) + 1e-9) << "trial " << trial;
    }
  }
  EXPECT_GT(solved, 150);
}

// A run that ends without convergence names the species whose bound cut its steps short: a trace
// of 1E-12 of a solid that the gas consumes limits the first step.
TEST(Equilibrium, NamesTheSpeciesThatCutTheStepsShort) {
  auto p = Problem({{-1}, {-1}, {2}}, {1e-12, 1, 0}, {0, 0, -3}, {true, false, false});
  EquilibriumOptions once;
  once.maxIterations = 1;
  const auto cut = SolveEquilibrium(p, once);
  EXPECT_EQ(cut.status, EquilibriumStatus::IterationLimit);
  EXPECT_EQ(cut.limiting, 0);
  const auto full = SolveEquilibrium(p);
  EXPECT_EQ(full.status, EquilibriumStatus::Converged);
  EXPECT_EQ(full.limiting, -1);
  EXPECT_EQ(full.n[0], 0);
}

TEST(Equilibrium, RefusesUnusableData) {
  auto p = Problem({{-1}, {1}}, {0, 0}, {0, 0});
  EXPECT_EQ(SolveEquilibrium(p).status, EquilibriumStatus::Invalid);
  p = Problem({{-1}, {1}}, {1, -1}, {0, 0});
  EXPECT_EQ(SolveEquilibrium(p).status, EquilibriumStatus::Invalid);
  p = Problem({{-1}, {1}}, {1, 0}, {0, std::nan("")});
  EXPECT_EQ(SolveEquilibrium(p).status, EquilibriumStatus::Invalid);
  p = Problem({{-1}, {1}}, {1, 0}, {0, 0});
  p.mixing = MixingPhase::IdealLiquid;
  p.held = HeldConstant::TemperatureVolume;
  p.V = 1;
  EXPECT_EQ(SolveEquilibrium(p).status, EquilibriumStatus::Invalid);
}

TEST(Equilibrium, ExtentRangeOfOneReaction) {
  auto p = Problem({{-1}, {-2}, {1}}, {3, 4, 0.5}, {0, 0, 0});
  double lo = 0, hi = 0;
  ExtentRange(p, 0, lo, hi);
  EXPECT_DOUBLE_EQ(hi, 2);
  EXPECT_DOUBLE_EQ(lo, -0.5);
}

}  // namespace
}  // namespace qv::thermo
