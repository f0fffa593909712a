// The cubics of the equations of state and the roots the gas models take of them:
// - CubicRoots over a grid of A and B of both equations (Soave-Redlich-Kwong and Peng-Robinson in
//   their textbook forms) and a few cubics with double and triple roots: every root it returns is
//   a root to rounding (the cubic's value at it, computed in long double, against the size of its
//   terms), they ascend, and there are as many as the discriminant says;
// - a pure fluid over 0.6 <= Tr <= 1 and Pr <= 2 (where a Newton iteration from above all roots
//   ends between the cubic's extrema at a few states in a hundred): the compressibility of the
//   model's residual volume is a root, the vapour's choice the largest and the single phase's the
//   one of least Gibbs function.
#include "SampleSubstances.h"
#include "exchange/SharedCodes.h"
#include "solver/Constants.h"
#include "solver/CubicEquation.h"
#include "solver/PhaseModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qv::thermo {
namespace {

using test::Sample;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

struct Coefficients {
  double c2, c1, c0;
};

// z^3 + c2 z^2 + c1 z + c0 of the two equations at A = a p/(RT)^2, B = b p/(RT).
Coefficients SrkCubic(double A, double B) { return {-1, A - B - B * B, -A * B}; }
Coefficients PrCubic(double A, double B) { return {B - 1, A - 3 * B * B - 2 * B, -(A * B - B * B - B * B * B)}; }

long double ValueAt(const Coefficients& c, long double z) { return ((z + c.c2) * z + c.c1) * z + c.c0; }
long double SizeAt(const Coefficients& c, long double z) {
  const long double a = std::fabs(z);
  return ((a + std::fabs(c.c2)) * a + std::fabs(c.c1)) * a + std::fabs(c.c0);
}

// The cubic's value at a returned root against the size of its terms, in units of the double's
// epsilon: the nearest double to a simple root gives at most 1.5 (its slope times half a unit in
// the last place); the roots over the grid below stay within 1.
constexpr double kRootUnits = 4;

// The discriminant's sign where it is clear of the rounding of its terms: +1 three distinct real
// roots, -1 one, 0 not clear.
int DiscriminantSign(const Coefficients& c) {
  const long double b = c.c2, cc = c.c1, d = c.c0;
  const long double terms[] = {18 * b * cc * d, -4 * b * b * b * d, b * b * cc * cc, -4 * cc * cc * cc, -27 * d * d};
  long double sum = 0, size = 0;
  for (long double t : terms) {
    sum += t;
    size += std::fabs(t);
  }
  if (std::fabs(sum) <= 1e-9L * size) return 0;
  return sum > 0 ? 1 : -1;
}

// Checks the roots of one cubic; returns the discriminant's sign.
int CheckRoots(const Coefficients& c) {
  const CubicRealRoots roots = CubicRoots(c.c2, c.c1, c.c0);
  EXPECT_GE(roots.count, 1);
  for (int k = 0; k < roots.count; ++k) {
    const double z = roots.z[k];
    SCOPED_TRACE(z);
    EXPECT_LE(std::fabs(ValueAt(c, z)), kRootUnits * kEpsilon * SizeAt(c, z));
    EXPECT_TRUE(IsCubicRoot(c.c2, c.c1, c.c0, z));  // the check a model makes accepts it
    if (k > 0) {
      EXPECT_LT(roots.z[k - 1], z);
    }
  }
  const int sign = DiscriminantSign(c);
  if (sign != 0) {
    EXPECT_EQ(roots.count, sign > 0 ? 3 : 1);
  }
  return sign;
}

TEST(CubicEquation, EveryRootOverAGridOfTheEquationsOfState) {
  int three = 0, one = 0;
  for (auto form : {&SrkCubic, &PrCubic})
    for (double A = 1e-4; A < 2e3; A *= 1.25)
      for (double B = 1e-5; B < 3; B *= 1.3) {
        SCOPED_TRACE(A);
        SCOPED_TRACE(B);
        const int sign = CheckRoots(form(A, B));
        three += sign > 0;
        one += sign < 0;
      }
  // Both shapes are on the grid: a third of the points have three roots.
  EXPECT_GT(three, 600);
  EXPECT_GT(one, 1500);
}

TEST(CubicEquation, MultipleAndSpreadRoots) {
  struct Case {
    const char* what;
    Coefficients c;
    std::vector<double> roots;
  };
  const Case cases[] = {
      {"(z - 1)^3", {-3, 3, -1}, {1}},
      {"(z - 1)^2 (z - 2)", {-4, 5, -2}, {1, 2}},
      {"(z - 1) (z - 2)^2", {-5, 8, -4}, {1, 2}},
      {"z^3", {0, 0, 0}, {0}},
      {"(z - 1E-3)(z - 1)(z - 1E3)", {-1001.001, 1001.001, -1}, {1e-3, 1, 1e3}},
      {"(z + 2)(z^2 + 1)", {2, 1, 2}, {-2}},
      {"z^3 - 1E-30", {0, 0, -1e-30}, {1e-10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CheckRoots(c.c);
    const CubicRealRoots roots = CubicRoots(c.c.c2, c.c.c1, c.c.c0);
    ASSERT_EQ(roots.count, static_cast<int>(c.roots.size()));
    // A double root is found to half the digits (the cubic is flat there), a triple to a third.
    for (int k = 0; k < roots.count; ++k) EXPECT_NEAR(roots.z[k], c.roots[k], 1e-5 * std::fabs(c.roots[k]));
  }
  // The roots above a floor only; none for coefficients that are not numbers.
  const CubicRealRoots above = CubicRoots(-1001.001, 1001.001, -1, 0.5);
  ASSERT_EQ(above.count, 2);
  EXPECT_NEAR(above.z[0], 1, 1e-15);
  EXPECT_NEAR(above.z[1], 1e3, 1e-12);
  EXPECT_EQ(CubicRoots(NAN, 1, 1).count, 0);
  EXPECT_EQ(CubicRoots(1, INFINITY, 1).count, 0);
  EXPECT_FALSE(IsCubicRoot(-3, 3, -1, 1.01));
}

// The pure fluid's compressibility from the model's residual volume, V(res) = (Z - 1) RT/p, and
// the cubic of the test's own A and B. Z carries the rounding of Z - 1 (a few units of 1, not of
// Z), which the value at it shows magnified by the slope over the size of the terms (up to 1E-14
// on this grid); an iterate that is no root gives up to a few percent.
constexpr double kResidualOfTheVolume = 1e-13;

struct PureCase {
  VapourModelCode model;
  const char* name;
};

TEST(CubicEquation, PureFluidBelowItsCriticalTemperatureTakesARoot) {
  for (const PureCase c : {PureCase{kGasSoaveRedlichKwong, "nitrogen"}, PureCase{kGasSoaveRedlichKwong, "ammonia"},
                           PureCase{kGasSoaveRedlichKwong, "water"}, PureCase{kGasPengRobinson, "nitrogen"},
                           PureCase{kGasPengRobinson, "ammonia"}, PureCase{kGasPengRobinson, "ethanol"}})
    for (const CubicRoot choice : {CubicRoot::Vapour, CubicRoot::Stable}) {
      const bool srk = c.model == kGasSoaveRedlichKwong;
      SCOPED_TRACE(srk ? "SRK" : "PR");
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(choice == CubicRoot::Vapour ? "the vapour's root" : "the stable root");
      GasModelSpec spec;
      spec.model = c.model;
      spec.root = choice;
      spec.substances = {CriticalDataOf(Sample(c.name).komp)};
      const CriticalData& k = spec.substances[0];
      const std::unique_ptr<PhaseModel> model = MakeGasModel(spec);
      ASSERT_TRUE(model);
      const double omegaA = srk ? 0.42748 : 0.45724, omegaB = srk ? 0.08664 : 0.07780;
      const double m = srk ? 0.480 + 1.574 * k.omega - 0.176 * k.omega * k.omega
                           : 0.37464 + 1.54226 * k.omega - 0.26992 * k.omega * k.omega;
      int states = 0;
      for (int t = 0; t <= 20; ++t)
        for (int r = 1; r <= 100; ++r) {
          const double Tr = 0.6 + 0.02 * t, Pr = 0.02 * r, T = Tr * k.Tc, p = Pr * k.pc;
          const double alpha = std::pow(1 + m * (1 - std::sqrt(Tr)), 2);
          const double A = omegaA * alpha * Pr / (Tr * Tr), B = omegaB * Pr / Tr;
          const Coefficients cubic = srk ? SrkCubic(A, B) : PrCubic(A, B);
          ResidualProperties residual;
          ASSERT_TRUE(model->Residual(T, p, {1.0}, residual)) << Tr << ", " << Pr;
          const long double Z = 1 + residual.v * p / (kGasConstant * T);
          EXPECT_LE(std::fabs(ValueAt(cubic, Z)), kResidualOfTheVolume * SizeAt(cubic, Z)) << Tr << ", " << Pr;
          EXPECT_GT(Z, B);
          ++states;
          // The other roots, from the quadratic that remains: below Z for the vapour, of no lower
          // Gibbs function (ln phi = g(res)/RT) for the single phase.
          const long double q1 = cubic.c2 + Z, q0 = cubic.c1 + Z * q1, disc = q1 * q1 - 4 * q0;
          if (disc < 0) continue;
          for (const long double other : {(-q1 - std::sqrt(disc)) / 2, (-q1 + std::sqrt(disc)) / 2}) {
            if (!(other > B)) continue;
            if (choice == CubicRoot::Vapour) {
              EXPECT_LE(other, Z * (1 + 1e-9L)) << Tr << ", " << Pr;
            } else {
              const double d1 = srk ? 1 : 1 + std::sqrt(2.0), d2 = srk ? 0 : 1 - std::sqrt(2.0);
              auto g = [&](long double z) {
                return z - 1 - std::log(z - B) - A / (B * (d1 - d2)) * std::log((z + d1 * B) / (z + d2 * B));
              };
              EXPECT_LE(g(Z), g(other) + 1e-9L) << Tr << ", " << Pr;
            }
          }
        }
      EXPECT_EQ(states, 21 * 100);
    }
}

}  // namespace
}  // namespace qv::thermo
