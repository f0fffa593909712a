// The minimisation in the extents of reaction (NAPHTALI) against the one in the potentials of the
// conservation laws: two formulations of the same minimum, so on every system both reach they give
// the same amounts (each to 1E-9 of itself, however small), the same status and never a higher G.
// The shapes a minimisation in the extents can miss (a pure phase that is absent at the
// start and forms, a move that only a combination of reactions makes, water from pure water at
// 300 K with its traces of H2 and O2 in the ratio the feed fixes).
#include "solver/Equilibrium.h"
#include "solver/Naphtali.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::thermo {
namespace {

EquilibriumProblem Problem(std::vector<Vec> nu, Vec n0, Vec mu0, std::vector<bool> pure = {}) {
  EquilibriumProblem p;
  p.substances = static_cast<int>(nu.size());
  p.reactions = static_cast<int>(nu.front().size());
  p.nu = std::move(nu);
  p.n0 = std::move(n0);
  p.mu0 = std::move(mu0);
  p.pure = pure.empty() ? std::vector<bool>(p.n0.size(), false) : std::move(pure);
  p.vCond.assign(p.n0.size(), 0.0);
  for (std::size_t i = 0; i < p.pure.size(); ++i)
    if (p.pure[i]) p.vCond[i] = 0.01;
  p.T = 700;
  p.p = kStandardPressure;
  p.pRef = kStandardPressure;
  return p;
}

double GibbsRT(const EquilibriumProblem& p, const Vec& n) {
  Vec mu;
  double pressure = 0;
  EXPECT_TRUE(ChemicalPotentials(p, n, mu, pressure));
  double g = 0;
  for (int i = 0; i < p.substances; ++i)
    if (n[i] > 0) g += n[i] * mu[i];
  return g;
}

bool Solved(EquilibriumStatus s) {
  return s == EquilibriumStatus::Converged || s == EquilibriumStatus::PracticallyComplete;
}

// Both procedures on p: the same status, every amount to 1E-9 of itself, the extents mapped to the
// amounts, zeta the amount of the mixing phase, and G of the extents no higher.
void ExpectSameEquilibrium(const EquilibriumProblem& p) {
  const EquilibriumResult a = SolveEquilibrium(p);
  const ExtentsResult extents = SolveByExtents(p);
  const EquilibriumResult& b = extents.equilibrium;
  ASSERT_TRUE(Solved(a.status)) << static_cast<int>(a.status);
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

}  // namespace
}  // namespace qv::thermo
