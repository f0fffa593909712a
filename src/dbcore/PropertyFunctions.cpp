#include "dbcore/PropertyFunctions.h"

#include "common/SinglePrecision.h"
#include "dbcore/SubstanceRecord.h"

#include <cmath>

namespace qv {
namespace {

constexpr double kLn10 = 2.302585092994046;
constexpr float kTiny = 1e-6f;

VpResult Failed() {
  VpResult r;
  r.failed = true;
  return r;
}

// The deviation from a validity range in whole kelvins; false when it is no 16-bit whole number.
bool RangeDeviation(double T, int lo, int hi, int& deviation) {
  if (T < lo && !ToInteger16(T - lo, deviation)) return false;
  if (T > hi && !ToInteger16(T - hi, deviation)) return false;
  return true;
}

// The final step of every vapour-pressure equation: the value as a single-precision number.
VpResult Finish(double p, int deviation) {
  if (!FitsSingle(p)) return Failed();
  VpResult r;
  r.computed = true;
  r.deviation = deviation;
  r.p0 = static_cast<float>(p);
  if (r.p0 == 0) r.failed = true;
  return r;
}

bool SetLimitsApply(int lo, int hi) { return lo > kTiny && hi > kTiny; }

double Polynomial(const CpRec& cp, double T, double c4Bound) {
  const double T2 = T * T;
  if (cp.C0 == 0) return cp.C1 + cp.C2 * T + cp.C3 * T2 + cp.C4 / T2;
  const double cubic = cp.C0 + cp.C1 * T + cp.C2 * T2 + cp.C3 * T2 * T;
  if (std::fabs(cp.C4) <= c4Bound) return cubic + cp.C4 * T2 * T2;
  return cubic + cp.C4 / T2;
}

double SinhCosh(const CpRec& cp, double T) {
  if (!(T > 0)) return NAN;
  return cp.C0 + cp.C1 * XOverSinhSquared(cp.C2 / T) + cp.C3 * XOverCoshSquared(cp.C4 / T);
}

// The single-point rule: the stored point and slope become the line (A - B C) + B T.
RhoRec AsLine(const RhoRec& r) {
  RhoRec line = r;
  line.A = SingleOrInfinity(static_cast<double>(r.A) - static_cast<double>(r.B) * r.C);
  line.C = line.D = line.E = line.F = line.G = line.Tc = 0;
  return line;
}

// The set to evaluate and its validity range; false when the range is no pair of whole numbers.
bool EffectiveDensitySet(const RhoRec& r, RhoRec& set, int& lo, int& hi) {
  if (!IsSinglePointSet(r)) {
    set = r;
    lo = r.TLo;
    hi = r.THi;
    return true;
  }
  set = AsLine(r);
  return ToInteger16(static_cast<double>(r.C) - 10, lo) && ToInteger16(static_cast<double>(r.C) + 10, hi);
}

double Cubic(const RhoRec& r, double T) { return r.A + r.B * T + r.C * T * T + r.D * T * T * T; }

// DIPPR equation 105: B / C^(1 + (1 - T/Tc)^D).
double Dippr105(const RhoRec& r, double T) {
  if (r.Tc == 0) return NAN;
  return r.B / std::pow(static_cast<double>(r.C), 1 + std::pow(1 - T / r.Tc, r.D));
}

}  // namespace

VpResult VapourPressureAntoine(const AntoineRec& a, double T) {
  int deviation = 0;
  if (!RangeDeviation(T, a.TLo, a.THi, deviation)) return Failed();
  const double denominator = (T - 273.15) + a.C;
  if (denominator == 0) return Failed();
  return Finish(std::pow(10.0, a.A - a.B / denominator), deviation);
}

VpResult VapourPressureAugust(const AugustRec& a, double T) {
  int deviation = 0;
  if (SingleOrInfinity(T) < a.TLo && !ToInteger16(T - a.TLo, deviation)) return Failed();
  if (T == 0) return Failed();
  return Finish(std::exp(a.A + a.B / T), deviation);
}

VpResult VapourPressureFrostKalkwarf(const FrostKalkwarfRec& f, double T) {
  int deviation = 0;
  if (SetLimitsApply(f.TLo, f.THi) && !RangeDeviation(T, f.TLo, f.THi, deviation)) return Failed();
  const double denominator = (T - 273.15) + f.C;
  if (denominator == 0 || !(T > 0)) return Failed();
  const double K = f.A + f.B / denominator + f.D * std::log10(T) + f.G * T + f.H * std::pow(T, f.I);
  if (!std::isfinite(K)) return Failed();
  double p = std::pow(10.0, K);
  if (std::fabs(f.E) > 1e-37) {
    const double Tm = std::pow(T, f.F + 2.0);
    bool converged = false;
    for (int step = 0; step < kFrostKalkwarfMaxSteps && !converged; ++step) {
      if (!(p >= 1e-120)) return Failed();
      const double fx = K + f.E * p / Tm - std::log10(p);
      const double slope = f.E / Tm - 1 / (p * kLn10);
      if (!std::isfinite(fx) || !(std::fabs(slope) >= 1e-50)) return Failed();
      const double dp = -fx / slope;
      p += dp;
      converged = std::fabs(dp / p) < 1e-4;
    }
    if (!converged || p > 3.403e38) return Failed();
  }
  return Finish(p, deviation);
}

VpResult VapourPressureWagner(const WagnerRec& w, double T) {
  int deviation = 0;
  if (SetLimitsApply(w.TLo, w.THi) && !RangeDeviation(T, w.TLo, w.THi, deviation)) return Failed();
  if (w.Tc == 0 || T == 0) return Failed();
  const double tau = 1 - T / w.Tc;
  if (!(tau >= 0)) return Failed();
  const double S = w.A1 * tau + w.A2 * std::pow(tau, 1.5) + w.A3 * std::pow(tau, w.n3) + w.A4 * std::pow(tau, w.n4) +
                   w.A5 * std::pow(tau, w.n5);
  if (!(std::fabs(S) <= 50)) return Failed();
  return Finish(w.pc * std::exp(S * w.Tc / T), deviation);
}

VpResult VapourPressure(const VpSets& sets, int equation, double T) {
  switch (equation) {
    case kVpAntoineLow: return VapourPressureAntoine(sets.antoineLow, T);
    case kVpAntoineHigh: return VapourPressureAntoine(sets.antoineHigh, T);
    case kVpFrostKalkwarf: return VapourPressureFrostKalkwarf(sets.frostKalkwarf, T);
    case kVpWagner: return VapourPressureWagner(sets.wagner, T);
    case kVpAugust: return VapourPressureAugust(sets.august, T);
    default: return Failed();
  }
}

float HeatCapacity(const CpRec& cp, CpForm form, double T, float dipprC2Limit) {
  if (T < 0) return kNoValue;
  switch (form) {
    case CpForm::IdealGasPolynomial: return SingleOr(Polynomial(cp, T, 1), kNoValue);
    case CpForm::IdealGasSinh: return SingleOr(SinhCosh(cp, T), kNoValue);
    case CpForm::Solid:
    case CpForm::Liquid:
      if (std::fabs(cp.C2) >= dipprC2Limit) return SingleOr(SinhCosh(cp, T), kNoValue);
      return SingleOr(Polynomial(cp, T, 10), kNoValue);
  }
  return 0;
}

// Below kSmallArgument the series 1 - x^2/3 holds to the last digit; beyond kLargeArgument the
// hyperbolic function overflows while its square under x^2 is far below the smallest double.
constexpr double kSmallArgument = 1e-4, kLargeArgument = 700;

double XOverSinhSquared(double x) {
  x = std::fabs(x);
  if (x < kSmallArgument) return 1 - x * x / 3;
  if (x > kLargeArgument) return 0;
  const double r = x / std::sinh(x);
  return r * r;
}

double XOverCoshSquared(double x) {
  x = std::fabs(x);
  if (x > kLargeArgument) return 0;
  const double r = x / std::cosh(x);
  return r * r;
}

double SinhD(double x) { return (std::exp(x) - std::exp(-x)) * 0.5; }
double CoshD(double x) { return (std::exp(-x) + std::exp(x)) * 0.5; }

bool IsSinglePointSet(const RhoRec& r) { return r.TLo == 0 && r.THi == 0; }

float LiquidDensity(const RhoRec& r, double T, int& lo, int& hi) {
  RhoRec set;
  if (!EffectiveDensitySet(r, set, lo, hi)) return kNoValue;
  double rho;
  if (std::fabs(set.A) > 1e-37) {
    rho = Cubic(set, T);
    if (std::fabs(set.F) + std::fabs(set.E) + std::fabs(set.G) > 1e-37) {
      if (set.Tc == 0) return kNoValue;
      const double Tr = T / set.Tc;
      if (Tr > 1) return kNoValue;
      rho += set.E / (set.F + T) + set.G * std::cbrt(1 - Tr);
    }
  } else {
    rho = Dippr105(set, T);
  }
  return SingleOr(rho, kNoValue);
}

float LiquidMolarVolume(const RhoRec& r, float M, float substanceTc, double T, bool& failed) {
  failed = true;
  if (SingleOrInfinity(T) > substanceTc) return 0;
  const RhoRec set = IsSinglePointSet(r) ? AsLine(r) : r;
  double rho;
  if (std::fabs(set.A) > kTiny) {
    rho = Cubic(set, T) + set.E / (set.F + T);
    if (std::fabs(set.G) > kTiny && T <= set.Tc) rho += set.G * std::cbrt(1 - T / set.Tc);
  } else {
    rho = Dippr105(set, T);
  }
  if (!std::isfinite(rho) || rho < 1e-6) return 0;
  const double volume = M / rho;
  if (!FitsSingle(volume)) return 0;
  failed = false;
  return static_cast<float>(volume);
}

float SolidDensity(const RhoRec& r, double T, int& lo, int& hi) {
  RhoRec set;
  if (!EffectiveDensitySet(r, set, lo, hi)) return kNoValue;
  return SingleOr(Cubic(set, T), kNoValue);
}

float EnthalpyOfVaporisation(const HvapRec& h, double T) {
  if (h.Tc == 0) return kNoValue;
  const double Tr = T / h.Tc;
  if (Tr > 1) return kNoValue;
  const double exponent = h.Beta + h.C * Tr + h.D * Tr * Tr + h.E * Tr * Tr * Tr;
  return SingleOr(h.A * std::exp(-h.Alpha * Tr) * std::pow(1 - Tr, exponent), kNoValue);
}

}  // namespace qv
