#include "solver/HeatCapacityIntegrals.h"

#include "solver/Constants.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

namespace {

// x coth x, which tends to 1 as x -> 0.
double XCoth(double x) {
  x = std::fabs(x);
  return x < 1e-4 ? 1 + x * x / 3 : x / std::tanh(x);
}
// x tanh x.
double XTanh(double x) { return x * std::tanh(x); }
// ln(sinh(x) / x), without overflow for large x.
double LnSinhOverX(double x) {
  x = std::fabs(x);
  if (x < 1e-4) return x * x / 6;
  if (x < 20) return std::log(std::sinh(x) / x);
  return x + std::log1p(-std::exp(-2 * x)) - std::log(2.0) - std::log(x);
}
// ln cosh x, without overflow for large x.
double LnCosh(double x) {
  x = std::fabs(x);
  return x + std::log1p(std::exp(-2 * x)) - std::log(2.0);
}

}  // namespace

HeatCapacityFunction::HeatCapacityFunction(const CpRec& set, CpForm form, float dipprC2Limit) {
  c_[0] = set.C0;
  c_[1] = set.C1;
  c_[2] = set.C2;
  c_[3] = set.C3;
  c_[4] = set.C4;
  tLo_ = set.TLo;
  tHi_ = set.THi;
  const bool condensed = form == CpForm::Solid || form == CpForm::Liquid;
  if (form == CpForm::IdealGasSinh || (condensed && std::fabs(set.C2) >= dipprC2Limit)) {
    shape_ = Shape::SinhCosh;
    return;
  }
  const double c4Bound = condensed ? 10 : 1;
  if (set.C0 == 0)
    shape_ = Shape::InverseSquare;
  else if (std::fabs(set.C4) <= c4Bound)
    shape_ = Shape::Power4;
  else
    shape_ = Shape::Cubic;
}

double HeatCapacityFunction::Cp(double T) const {
  const double* c = c_;
  const double T2 = T * T;
  switch (shape_) {
    case Shape::None: return 0;
    case Shape::Power4: return c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4])));
    case Shape::InverseSquare: return c[1] + c[2] * T + c[3] * T2 + c[4] / T2;
    case Shape::Cubic: return c[0] + T * (c[1] + T * (c[2] + T * c[3])) + c[4] / T2;
    case Shape::SinhCosh: return c[0] + c[1] * XOverSinhSquared(c[2] / T) + c[3] * XOverCoshSquared(c[4] / T);
  }
  return 0;
}

double HeatCapacityFunction::H(double T) const {
  const double* c = c_;
  switch (shape_) {
    case Shape::None: return 0;
    case Shape::Power4: return T * (c[0] + T * (c[1] / 2 + T * (c[2] / 3 + T * (c[3] / 4 + T * c[4] / 5))));
    case Shape::InverseSquare: return T * (c[1] + T * (c[2] / 2 + T * c[3] / 3)) - c[4] / T;
    case Shape::Cubic: return T * (c[0] + T * (c[1] / 2 + T * (c[2] / 3 + T * c[3] / 4))) - c[4] / T;
    case Shape::SinhCosh:
      // C1 C2 coth(C2/T) - C3 C4 tanh(C4/T), written so that C2 -> 0 stays finite.
      return c[0] * T + c[1] * T * XCoth(c[2] / T) - c[3] * T * XTanh(c[4] / T);
  }
  return 0;
}

double HeatCapacityFunction::S(double T) const {
  const double* c = c_;
  const double lnT = std::log(T);
  switch (shape_) {
    case Shape::None: return 0;
    case Shape::Power4: return c[0] * lnT + T * (c[1] + T * (c[2] / 2 + T * (c[3] / 3 + T * c[4] / 4)));
    case Shape::InverseSquare: return c[1] * lnT + T * (c[2] + T * c[3] / 2) - c[4] / (2 * T * T);
    case Shape::Cubic: return c[0] * lnT + T * (c[1] + T * (c[2] / 2 + T * c[3] / 3)) - c[4] / (2 * T * T);
    case Shape::SinhCosh: {
      // C1 (x coth x - ln sinh x) - C3 (y tanh y - ln cosh y), x = C2/T, y = C4/T; ln sinh x is
      // taken as ln(sinh(x)/x) + ln C2 - ln T, and the constant ln C2 dropped.
      const double x = c[2] / T, y = c[4] / T;
      return c[0] * lnT + c[1] * (XCoth(x) - LnSinhOverX(x) + lnT) - c[3] * (XTanh(y) - LnCosh(y));
    }
  }
  return 0;
}

Increments HeatIncrements(const HeatCapacityFunction& f, UlichOptionCode option, double constantCpTemperature,
                          double T0, double T) {
  Increments inc;
  auto constant = [&](double at) {
    const double c = f.Cp(at);
    inc.cp = c;
    inc.dh = c * (T - T0);
    inc.ds = c * std::log(T / T0);
    inc.cpAt = at;
  };
  switch (option) {
    case kUlichZeroDeltaCp: return inc;
    case kUlichAt298: constant(kStandardTemperature); return inc;
    case kUlichAtMean: constant(0.5 * (T0 + T)); return inc;
    case kUlichAtChosenTemperature: constant(constantCpTemperature); return inc;
    case kUlichHeldAboveLimit:
      if (f.IsPolynomial() && f.THi() > 0) {
        const double top = f.THi();
        const double cpTop = f.Cp(top);
        auto h = [&](double t) { return f.H(std::min(t, top)) + cpTop * std::max(0.0, t - top); };
        auto s = [&](double t) { return f.S(std::min(t, top)) + cpTop * std::log(std::max(t, top) / top); };
        inc.dh = h(T) - h(T0);
        inc.ds = s(T) - s(T0);
        inc.cpAt = std::min(T, top);
        inc.cp = f.Cp(inc.cpAt);
        return inc;
      }
      break;
    case kUlichExact: break;
  }
  inc.dh = f.H(T) - f.H(T0);
  inc.ds = f.S(T) - f.S(T0);
  inc.cp = f.Cp(T);
  inc.cpAt = T;
  return inc;
}

std::optional<double> WhereCpTurnsNegative(const HeatCapacityFunction& f, double from, double to) {
  constexpr int kSteps = 200, kBisections = 60;
  if (f.Cp(from) < 0) return from;
  double before = from;
  for (int k = 1; k <= kSteps; ++k) {
    const double T = k == kSteps ? to : from + (to - from) * k / kSteps;
    if (!(f.Cp(T) < 0)) {
      before = T;
      continue;
    }
    double ok = before, negative = T;
    for (int b = 0; b < kBisections; ++b) {
      const double mid = 0.5 * (ok + negative);
      (f.Cp(mid) < 0 ? negative : ok) = mid;
    }
    return negative;
  }
  return std::nullopt;
}

}  // namespace qv::thermo
