#include "solver/GasModelChecks.h"

#include "solver/Constants.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

namespace {

constexpr double R = kGasConstant;

// Largest real root of z^3 + c2 z^2 + c1 z + c0 by Newton's method from above all roots.
double LargestRoot(double c2, double c1, double c0) {
  double z = 1 + std::fabs(c2) + std::fabs(c1) + std::fabs(c0);
  for (int k = 0; k < 200; ++k) {
    const double f = ((z + c2) * z + c1) * z + c0;
    const double d = (3 * z + 2 * c2) * z + c1;
    if (!(d > 0)) break;
    const double step = f / d;
    z -= step;
    if (std::fabs(step) < 1e-14 * std::max(1.0, std::fabs(z))) break;
  }
  return z;
}

}  // namespace

bool IsVirialModel(int gasModel) { return gasModel >= 1 && gasModel <= 3; }
bool IsCubicModel(int gasModel) { return gasModel == 4 || gasModel == 5; }

double ModelGasVolume(const KompRec& k, int gasModel, double T, double p) {
  if (!(k.Tc > 0 && k.pc > 0 && T > 0 && p > 0)) return 0;
  const double Tr = T / k.Tc;
  if (IsVirialModel(gasModel)) {
    // Pitzer's correlation in Abbott's form.
    const double B0 = 0.083 - 0.422 / std::pow(Tr, 1.6);
    const double B1 = 0.139 - 0.172 / std::pow(Tr, 4.2);
    return R * T / p + R * k.Tc / k.pc * (B0 + k.Omega * B1);
  }
  if (!IsCubicModel(gasModel)) return 0;
  const bool pr = gasModel == 5;
  const double w = k.Omega;
  const double kappa = pr ? 0.37464 + 1.54226 * w - 0.26992 * w * w : 0.480 + 1.574 * w - 0.176 * w * w;
  const double alpha = std::pow(1 + kappa * (1 - std::sqrt(Tr)), 2);
  const double a = (pr ? 0.45724 : 0.42748) * R * R * k.Tc * k.Tc / k.pc * alpha;
  const double b = (pr ? 0.07780 : 0.08664) * R * k.Tc / k.pc;
  const double A = a * p / (R * R * T * T), Bb = b * p / (R * T);
  const double c2 = pr ? -(1 - Bb) : -1;
  const double c1 = pr ? A - 3 * Bb * Bb - 2 * Bb : A - Bb - Bb * Bb;
  const double c0 = pr ? -(A * Bb - Bb * Bb - Bb * Bb * Bb) : -A * Bb;
  // Of the largest and the smallest root, the stable one: the lower fugacity.
  const double zBig = LargestRoot(c2, c1, c0);
  double z = zBig;
  const double q1 = c2 + zBig, q0 = c1 + zBig * q1;  // the remaining quadratic z^2 + q1 z + q0
  const double disc = q1 * q1 - 4 * q0;
  if (disc >= 0) {
    const double zSmall = (-q1 - std::sqrt(disc)) / 2;
    auto lnPhi = [&](double zz) {
      const double s2 = std::sqrt(2.0);
      return pr ? zz - 1 - std::log(zz - Bb) -
                      A / (2 * s2 * Bb) * std::log((zz + (1 + s2) * Bb) / (zz + (1 - s2) * Bb))
                : zz - 1 - std::log(zz - Bb) - A / Bb * std::log(1 + Bb / zz);
    };
    if (zSmall > Bb && lnPhi(zSmall) < lnPhi(zBig)) z = zSmall;
  }
  return std::isfinite(z) && z > 0 ? z * R * T / p : 0;
}

GasModelFindings CheckPureGas(const KompRec& k, int gasModel, double T, double p) {
  GasModelFindings f;
  if (!IsVirialModel(gasModel) && !IsCubicModel(gasModel)) return f;
  if (!(k.Tc > 0 && k.pc > 0)) return f;
  const double v = ModelGasVolume(k, gasModel, T, p);
  if (IsVirialModel(gasModel)) f.virialUnsuited = v < 0.07780 * R * k.Tc / k.pc;
  if (T < k.Tc && k.RhoC > 0 && k.M > 0) f.belowCritical = v < k.M / k.RhoC;
  return f;
}

}  // namespace qv::thermo
