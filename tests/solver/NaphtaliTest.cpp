// The minimisation in the extents of reaction (NAPHTALI) against the one in the potentials of the
// conservation laws: two formulations of the same minimum, so on every system both reach they give
// the same amounts (each to 1E-9 of itself, however small), the same status and never a higher G.
// The shapes a minimisation in the extents can miss come first (a pure phase that is absent at the
// start and forms, a move that only a combination of reactions makes, water from pure water at
// 300 K with its traces of H2 and O2 in the ratio the feed fixes), then random systems with pure
// phases, traces of 1E-12, combined reactions, wide constants and constant volume.
#include "EquilibriumProblems.h"
#include "solver/Equilibrium.h"
#include "solver/Naphtali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace qv::thermo {
namespace {

using test::GibbsRT;

// The shared problem with a molar volume for every pure phase.
EquilibriumProblem Problem(std::vector<Vec> nu, Vec n0, Vec mu0, std::vector<bool> pure = {}) {
  EquilibriumProblem p = test::Problem(std::move(nu), std::move(n0), std::move(mu0), std::move(pure));
  for (std::size_t i = 0; i < p.pure.size(); ++i)
    if (p.pure[i]) p.vCond[i] = 0.01;
  return p;
}

// Both procedures on p: the same status, every amount to 1E-9 of itself, the extents mapped to the
// amounts, zeta the amount of the mixing phase, and G of the extents no higher.
void ExpectSameEquilibrium(const EquilibriumProblem& p) {
  const EquilibriumResult a = SolveEquilibrium(p);
  const ExtentsResult extents = SolveByExtents(p);
  const EquilibriumResult& b = extents.equilibrium;
  ASSERT_TRUE(Reached(a.status)) << static_cast<int>(a.status);
  ASSERT_EQ(b.status, a.status);
  double feed = 0, mixing = 0;
  for (double v : p.n0) feed += v;
  for (int i = 0; i < p.substances; ++i) {
    EXPECT_LE(std::fabs(a.n[i] - b.n[i]), 1e-9 * std::fabs(a.n[i]))
        << "species " << i << ": " << a.n[i] << " " << b.n[i];
    if (!p.pure[i]) mixing += b.n[i];
  }
  const Vec again = AmountsAt(p, b.xi);
  for (int i = 0; i < p.substances; ++i) EXPECT_NEAR(again[i], b.n[i], 1e-12 * feed) << "species " << i;
  EXPECT_NEAR(extents.zeta, mixing, 1e-12 * feed);
  EXPECT_LE(GibbsRT(p, b.n), GibbsRT(p, a.n) + 1e-12 * feed);
}

TEST(ByExtents, ReachesTheOtherProcedureOnTheShapesExtentsCanMiss) {
  struct Case {
    const char* what;
    EquilibriumProblem problem;
  };
  // Cracking of ethane: C2H6 = C2H4 + H2, C2H4 = 2 C(s) + 2 H2, C(s) + 2 H2 = CH4. Carbon does not
  // stay (its formation from ethylene raises G) and methane needs it: methane forms only by the
  // three reactions together, C2H6 + H2 = 2 CH4.
  EquilibriumProblem cracking = Problem({{-1, 0, 0}, {1, -1, 0}, {1, 2, -2}, {0, 2, -1}, {0, 0, 1}}, {1, 0, 0.2, 0, 0},
                                        {-10, -8, 0, 12, -18}, {false, false, false, true, false});
  // 2 CO = C(s) + CO2 from pure CO: the solid, absent at the start, forms.
  EquilibriumProblem solid = Problem({{-2}, {1}, {1}}, {1, 0, 0}, {0, -3, 0}, {false, true, false});
  // 2 H2O = 2 H2 + O2 at 300 K (ln K = -183): the traces H2 and O2 in the ratio 2 exactly.
  EquilibriumProblem water = Problem({{-2}, {2}, {1}}, {1, 0, 0}, {0, 0, 183});
  // The same with an inert trace beside it, and with the solid and a gas that carries it at
  // constant volume.
  EquilibriumProblem inert = Problem({{-2, 0}, {2, 0}, {1, 0}, {0, 0}}, {1, 0, 0, 1e-20}, {0, 0, 183, 0});
  EquilibriumProblem vessel = solid;
  vessel.held = HeldConstant::TemperatureVolume;
  vessel.V = 0.5;
  const Case cases[] = {{"cracking", cracking},
                        {"solid from the gas", solid},
                        {"water at 300 K", water},
                        {"inert trace", inert},
                        {"solid at constant volume", vessel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameEquilibrium(c.problem);
  }
  const EquilibriumResult methane = SolveByExtents(cracking).equilibrium;
  EXPECT_EQ(methane.n[3], 0);
  EXPECT_GT(methane.n[4], 0.1);
  const EquilibriumResult traces = SolveByExtents(water).equilibrium;
  EXPECT_NEAR(traces.n[1] / traces.n[2], 2, 1e-12);
  EXPECT_GT(traces.n[2], 0);
  EXPECT_NEAR(SolveByExtents(inert).equilibrium.n[3] / 1e-20, 1, 1e-14);
  EXPECT_GT(SolveByExtents(solid).equilibrium.n[1], 0.1);
}

// The simplest flash: a pure liquid beside its own vapour and no other gas, a little below or above
// its boiling point (the vapour at x = 1 less or more stable than the liquid by delta(R)z/RT), fed
// without vapour, with a trace of it, or with some. The vapour's amount is a direction along which
// G is linear: both procedures go to its bound at once, and NAPHTALI's, which once took log steps
// there (up by e^2 or less at a time, down by e^200 and then by -A per iteration), settles within a
// few iterations, not at its limit.
TEST(ByExtents, SettlesALiquidBoilingIntoItsOwnVapourAlone) {
  for (const double affinity : {-1e-3, -1e-6, -1e-9, -1e-11, 1e-11, 1e-9, 1e-6, 1e-3})
    for (const double vapour : {0.0, 1e-24, 0.01}) {
      SCOPED_TRACE(testing::Message() << affinity << ", vapour " << vapour);
      EquilibriumProblem p = Problem({{-1}, {1}}, {1, vapour}, {0, affinity}, {true, false});
      ExpectSameEquilibrium(p);
      const EquilibriumResult res = SolveByExtents(p).equilibrium;
      ASSERT_EQ(res.status, EquilibriumStatus::Converged);
      EXPECT_LE(res.iterations, 4);
      // Below the boiling point all is liquid, above it all is vapour.
      EXPECT_EQ(res.n[affinity > 0 ? 1 : 0], 0);
      EXPECT_EQ(res.n[affinity > 0 ? 0 : 1], 1 + vapour);
    }
}

// Systems, found by random search, that lead the potentials procedure astray (the rows as found):
// with constant volume, a trace of gas and pure phases that convert into one another, where the
// pure phase of the higher G can be taken; with constant volume, a stop short of a pure phase's
// equilibrium with the gas; a used-up gas that can only return with an absent pure phase forming
// beside it; a pure phase bound to a trace of the gas by a law of value zero, which must not be
// reported as zero; a pure phase that the laws take to zero exactly, which must not stay present at
// zero, and the liquid that needs it as its partner in a law of value zero, which is stable (G/RT
// reaches -8.45, not -0.70).
TEST(ByExtents, AgreesWhereThePotentialsProcedureWentWrong) {
  struct Case {
    const char* what;
    std::vector<Vec> nu;
    Vec n0, mu0, vCond;
    std::vector<bool> pure;
    HeldConstant held;
    double V;
    MixingPhase mixing = MixingPhase::IdealGas;
  };
  // clang-format off
  const Case cases[] = {
      {"pure phases converting beside a trace of gas",
       {{-2, -1, -1, 0, 0}, {0, 0, -1, -2, -1}, {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0},
        {0, 0, 0, 0, 1}},
       {0, 0, 0, 2.6684770493235845, 0, 0, 0},
       {41.642153353703407, -54.361076386112295, -49.705853782714534, -63.391225723335531, -61.685685874761234,
        79.202449617311885, -1.0463632556755198},
       {0, 0, 0.018224712546814424, 0.020794221894485185, 0, 0, 0},
       {false, false, true, true, false, false, false}, HeldConstant::TemperatureVolume, 153.27861216836916},
      {"a pure phase and the gas in a vessel",
       {{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}},
       {0, 2.7940671551228058, 2.5441967204216205, 1.9812006942937583, 1.4710150461305509},
       {6.0668481857756333, 8.4163198141273199, 10.302513295563081, 12.316786001900232, 14.398862393108475},
       {0, 0.011718152233408993, 0.020882295466166382, 0.026631418006805116, 0},
       {false, true, true, true, false}, HeldConstant::TemperatureVolume, 504.92940015038482},
      {"a gas that returns only with a pure phase",
       {{-1, -2, 0, -1, 0}, {-1, 0, -1, -1, -2}, {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0},
        {0, 0, 0, 0, 1}},
       {0, 0, 1.1513244500579298, 0, 0, 0.11747548466019572, 0},
       {-10.400241950737442, 13.011510377795005, -6.0827068428515298, -6.1350434946976371, 9.2986413392934715,
        -3.3495753126914156, 2.7453020661988314},
       {0, 0, 0.013859019995203298, 0, 0.017798192176992855, 0, 0.025310500405833821},
       {false, false, true, false, true, false, true}, HeldConstant::TemperaturePressure, 0},
      {"a pure phase bound to a trace of the gas",
       {{-2, -1, 0, 0, 0}, {-2, 0, -1, -2, -1}, {0, -1, 0, -2, 0}, {-2, 0, -1, -2, -1}, {1, 0, 0, 0, 0},
        {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}},
       {0.39159732804304764, 0, 0, 0, 2.4945621530864117, 2.5027678977884844, 1.6766165991882689,
        1.0644726427930504, 0.066848805086130558},
       {-7.3062535706574732, 74.798037886723918, 10.966423764722899, -29.15952792593184, -4.9058091826033152,
        -50.032091919477772, 27.806781974406913, 67.179882676279917, -83.441342128147838},
       {0, 0, 0, 0.015639218658038218, 0.013031890709458257, 0, 0, 0.02750451755301693, 0},
       {false, false, false, true, true, false, false, true, false}, HeldConstant::TemperaturePressure, 0},
      {"a liquid whose partner the laws took to zero",
       {{-1, -1}, {0, 0}, {-1, -1}, {-1, -2}, {1, 0}, {0, 1}},
       {0, 0.47319227387829693, 0, 0.99637067786456801, 1.4174398475223557, 0},
       {-2.7674659844617273, -10.883083522483544, -5.745665248178554, 7.5400164962920977, 13.507030667240439,
        -1.2436488423257208},
       {0, 0.023238159403546635, 0.024803892370218229, 0, 0.017488322329614864, 0.019435968839630124},
       {false, true, true, false, true, true}, HeldConstant::TemperaturePressure, 0, MixingPhase::IdealLiquid},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EquilibriumProblem p = Problem(c.nu, c.n0, c.mu0, c.pure);
    p.vCond = c.vCond;
    p.held = c.held;
    p.V = c.V;
    p.mixing = c.mixing;
    ExpectSameEquilibrium(p);
  }
}

// A trace of 1E-12 of the feed that can hold every step of the potentials procedure back: two pure
// phases converting into one another in a law of traces at constant volume, and a trace law that
// only the liquid carries (it cannot be used up). Both procedures converge, to the same equilibrium.
TEST(ByExtents, AgreesWhereATraceHeldThePotentialsProcedureBack) {
  EquilibriumProblem vessel =
      Problem({{-1, 0, -1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
              {0.30640569742271517, 0, 0, 1e-12, 1.2807294712782795},
              {-6.3384650145189738, 14.030037772977879, 2.1019997395511658, 9.3898491492866114, 7.5561890858007272},
              {false, true, false, true, false});
  vessel.vCond = {0, 0.014672450554204049, 0, 0.024347832041014796, 0};
  vessel.held = HeldConstant::TemperatureVolume;
  vessel.V = 91.165811616749011;
  EquilibriumProblem liquid = Problem({{-1}, {-1}, {-1}, {1}}, {0, 1e-12, 0, 1.1208362373267562},
                                      {13.513891706056864, -2.6435247194242013, 14.73434688014175, -2.1846647545419149},
                                      {false, false, false, true});
  liquid.mixing = MixingPhase::IdealLiquid;
  for (const EquilibriumProblem& p : {vessel, liquid}) {
    ExpectSameEquilibrium(p);
    EXPECT_EQ(SolveEquilibrium(p).limiting, -1);
  }
  EXPECT_NEAR(SolveEquilibrium(vessel).n[3] / 1e-12, 1, 1e-12);  // all of the trace in the stabler phase
}

// Practically complete only where an amount lies below what a double holds of the feed.
TEST(ByExtents, PracticallyCompleteOnlyBeyondDoublePrecision) {
  for (double lnK : {-800.0, -650.0, -600.0, 0.0, 600.0, 650.0, 800.0}) {
    SCOPED_TRACE(lnK);
    const EquilibriumProblem p = Problem({{-1}, {1}}, {1, 1}, {0, -lnK});
    const EquilibriumResult res = SolveByExtents(p).equilibrium;
    const bool beyond = std::fabs(lnK) > -std::log(1e-300);
    EXPECT_EQ(res.status, beyond ? EquilibriumStatus::PracticallyComplete : EquilibriumStatus::Converged);
    EXPECT_EQ(res.reactionComplete[0], beyond);
    ExpectSameEquilibrium(p);
  }
}

// Random mass-balanced systems (test::RandomSystem): combined reactions, pure phases, traces of
// 1E-12, constants up to e^100, ideal gas or ideal liquid, constant pressure or constant volume.
TEST(ByExtents, ReachesTheOtherProcedureOnRandomSystems) {
  std::mt19937 rng(4242);
  int compared = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const EquilibriumProblem p = test::RandomSystem(rng, trial);
    if (!Reached(SolveEquilibrium(p).status)) continue;  // the other procedure says it did not converge
    SCOPED_TRACE(trial);
    ExpectSameEquilibrium(p);
    ++compared;
  }
  EXPECT_GT(compared, 550);
}

}  // namespace
}  // namespace qv::thermo
