#include "solver/PhaseModels.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "dbcore/PropertyFunctions.h"
#include "exchange/CodeNames.h"
#include "exchange/SolverCodes.h"
#include "solver/Constants.h"
#include "solver/CubicEquation.h"
#include "solver/GasModelChecks.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

namespace {

constexpr double R = kGasConstant;
constexpr double kParameterT0 = 273.15;  // K, the origin of the parameters' temperature functions
// The gas constant in the units of the Wilson and NRTL energy parameters.
constexpr double kRJoule = 8.31451;     // J/(mol K)
constexpr double kRCalorie = 1.987216;  // cal/(mol K)
// Steps of the difference quotients: composition (central, and forward next to x = 0) and
// temperature (relative).
constexpr double kCompositionStep = 1e-5;
constexpr double kForwardStep = 1e-7;
constexpr double kTemperatureStep = 1e-4;
constexpr double kPressureStep = 1e-5;

// The index of pair (i, j), i < j, of n substances in the order (0, 1), (0, 2), ..., (1, 2), ...
std::size_t PairIndex(int i, int j, int n) {
  if (i > j) std::swap(i, j);
  return Idx(i * n - i * (i + 1) / 2 + (j - i - 1));
}

// ---- A number with its derivative with respect to T ----------------------------------------------

struct D {
  double v = 0, d = 0;
  D() = default;
  D(double value, double derivative = 0) : v(value), d(derivative) {}
};
D operator+(D a, D b) { return {a.v + b.v, a.d + b.d}; }
D operator-(D a, D b) { return {a.v - b.v, a.d - b.d}; }
D operator*(D a, D b) { return {a.v * b.v, a.d * b.v + a.v * b.d}; }
D operator/(D a, D b) { return {a.v / b.v, (a.d - a.v / b.v * b.d) / b.v}; }
D Sqrt(D a) {
  const double s = std::sqrt(a.v);
  return {s, a.d / (2 * s)};
}
D Pow(D a, double c) { return {std::pow(a.v, c), c * std::pow(a.v, c - 1) * a.d}; }
D Log(D a) { return {std::log(a.v), a.d / a.v}; }

// k(ij) of its temperature function.
D Kij(const std::array<double, 5>& a, D T) {
  const D t = T - D(kParameterT0);
  return D(a[0]) + D(a[1]) * t + D(a[2]) * t * t + D(a[3]) / T + D(a[4]) * Log(T);
}

// ---- Gas ---------------------------------------------------------------------------------------

// m as an n x n matrix of zeros, its storage kept when it has that size (the models are evaluated
// many times over).
// The state (T, p, x) of a model's last coefficients, whose mixture sums it keeps: derivatives
// asked for at that state take them instead of summing again.
class LastState {
 public:
  void Forget() { T_ = -1; }
  void Keep(double T, double p, const Vec& x) {
    T_ = T;
    p_ = p;
    x_ = x;
  }
  bool At(double T, double p, const Vec& x) const { return T == T_ && p == p_ && x == x_; }

 private:
  double T_ = -1, p_ = -1;
  Vec x_;
};

// out_i = sum over j of term(j, a_ij), each sum from j = 0 up. Four rows are summed side by side:
// a sum is a chain of dependent additions, and the processor overlaps four chains; each keeps the
// order of its terms, so the sums are those of one row after the other.
template <class Term>
void SumRows(const Mat& a, int n, Term term, Vec& out) {
  out.resize(Idx(n));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const double *r0 = a.Row(i), *r1 = a.Row(i + 1), *r2 = a.Row(i + 2), *r3 = a.Row(i + 3);
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (int j = 0; j < n; ++j) {
      s0 += term(j, r0[j]);
      s1 += term(j, r1[j]);
      s2 += term(j, r2[j]);
      s3 += term(j, r3[j]);
    }
    out[Idx(i)] = s0;
    out[Idx(i + 1)] = s1;
    out[Idx(i + 2)] = s2;
    out[Idx(i + 3)] = s3;
  }
  for (; i < n; ++i) {
    const double* row = a.Row(i);
    double sum = 0;
    for (int j = 0; j < n; ++j) sum += term(j, row[j]);
    out[Idx(i)] = sum;
  }
}

void SquareZeros(Mat& m, int n) {
  if (m.Rows() != n || m.Cols() != n) {
    m = Mat(n, n);
    return;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m(i, j) = 0;
}

// A pair coefficient and its T-derivative into the symmetric tables; false when not finite.
bool StorePair(D value, int i, int j, Mat& values, Mat& derivatives) {
  if (!std::isfinite(value.v) || !std::isfinite(value.d)) return false;
  values(i, j) = values(j, i) = value.v;
  derivatives(i, j) = derivatives(j, i) = value.d;
  return true;
}

// The critical compressibility: from the critical volume, else Pitzer's estimate.
double CriticalZ(const CriticalData& c) {
  if (c.vc > 0) return c.pc * c.vc / (R * c.Tc);
  return 0.291 - 0.080 * c.omega;
}

// The pseudo-critical data of a pair by the combining rules of Prausnitz and Chueh (k(ij) shifts
// the critical temperature).
struct PairCritical {
  D Tc, pc;
  double omega = 0;
};
PairCritical CombinedCritical(const CriticalData& a, const CriticalData& b, D k) {
  PairCritical c;
  c.Tc = D(std::sqrt(a.Tc * b.Tc)) * (D(1) - k);
  c.omega = 0.5 * (a.omega + b.omega);
  const double za = CriticalZ(a), zb = CriticalZ(b);
  const double va = a.vc > 0 ? a.vc : za * R * a.Tc / a.pc;
  const double vb = b.vc > 0 ? b.vc : zb * R * b.Tc / b.pc;
  const double v = std::pow(0.5 * (std::cbrt(va) + std::cbrt(vb)), 3);
  c.pc = D(0.5 * (za + zb) * R / v) * c.Tc;
  return c;
}

// Pitzer's correlation of B in Abbott's form for critical data (Tc may carry a T-derivative).
D PitzerB(D Tc, D pc, double omega, D T) {
  const D Tr = T / Tc;
  const D B0 = D(0.083) - D(0.422) / Pow(Tr, 1.6);
  const D B1 = D(0.139) - D(0.172) / Pow(Tr, 4.2);
  return D(R) * Tc / pc * (B0 + D(omega) * B1);
}

class VirialModel final : public PhaseModel {
 public:
  explicit VirialModel(const GasModelSpec& s) : PhaseModel(static_cast<int>(s.substances.size())), spec_(s) {}
  bool IsGas() const override { return true; }

  bool LnCoefficients(double T, double p, const Vec& x, Vec& lnc) const override {
    last_.Forget();
    if (!Prepare(T)) return false;
    const int n = Size();
    lnc.assign(Idx(n), 0.0);
    const double f = p / (R * T);
    if (spec_.rule == MixingRuleKind::Lewis) {
      for (int i = 0; i < n; ++i) lnc[Idx(i)] = B_(i, i) * f;
      return true;
    }
    const double Bmix = Mixture(x, B_);
    SumRows(
        B_, n, [&](int j, double bij) { return x[Idx(j)] * bij; }, sums_);
    for (int i = 0; i < n; ++i) lnc[Idx(i)] = (2 * sums_[Idx(i)] - Bmix) * f;
    last_.Keep(T, p, x);
    return true;
  }

  // In closed form: with s_i = sum_j x_j B_ij and B the mixture's, n d ln phi_i / d n_j =
  // 2 (B_ij - s_i - s_j + B) p / RT (zero under the Lewis rule, whose coefficients do not depend on
  // the composition). The sums s_i serve the coefficients, B and the derivatives alike.
  bool LnCoefficientsAndDerivatives(double T, double p, const Vec& x, Vec& lnc, Mat& d) const override {
    const int n = Size();
    if (spec_.rule == MixingRuleKind::Lewis) {
      SquareZeros(d, n);
      return LnCoefficients(T, p, x, lnc);
    }
    if (!Prepare(T)) return false;
    const double f = p / (R * T);
    const double Bmix = RowSums(T, p, x);
    lnc.resize(Idx(n));
    for (int i = 0; i < n; ++i) lnc[Idx(i)] = (2 * sums_[Idx(i)] - Bmix) * f;
    DerivativesOfSums(Bmix, f, d);
    return true;
  }

  bool Derivatives(double T, double p, const Vec& x, Mat& d) const override {
    if (spec_.rule == MixingRuleKind::Lewis) {
      SquareZeros(d, Size());
      return Prepare(T);
    }
    if (!Prepare(T)) return false;
    DerivativesOfSums(RowSums(T, p, x), p / (R * T), d);
    return true;
  }

  // Z = 1 + B p / RT: g = B p, h = p (B - T dB/dT), s = -p dB/dT, v = B.
  bool Residual(double T, double p, const Vec& x, ResidualProperties& out) const override {
    if (!Prepare(T)) return false;
    const double B = Mixture(x, B_), dB = Mixture(x, dB_);
    out.g = B * p;
    out.h = p * (B - T * dB);
    out.s = -p * dB;
    out.v = B;
    return true;
  }

 protected:
  // Alone in the phase a substance's sum and the mixture's B are its own B_ii.
  void ComputePureLnCoefficients(double T, double p, Vec& out) const override {
    if (!Prepare(T)) return;
    const double f = p / (R * T);
    for (int i = 0; i < Size(); ++i) out[Idx(i)] = B_(i, i) * f;
  }

 private:
  // The sums s_i = sum_j x_j B_ij into sums_; returns B of the mixture as sum of x_i s_i.
  // (Those of the last coefficients when they were taken at this state.)
  double RowSums(double T, double p, const Vec& x) const {
    const int n = Size();
    if (!last_.At(T, p, x)) {
      SumRows(
          B_, n, [&](int j, double bij) { return x[Idx(j)] * bij; }, sums_);
      last_.Keep(T, p, x);
    }
    double Bmix = 0;
    for (int i = 0; i < n; ++i) Bmix += x[Idx(i)] * sums_[Idx(i)];
    return Bmix;
  }

  // n d ln phi_i / d n_j from the sums RowSums left, B of the mixture and f = p / RT.
  void DerivativesOfSums(double Bmix, double f, Mat& d) const {
    const int n = Size();
    if (d.Rows() != n || d.Cols() != n) d = Mat(n, n);  // every entry is set below
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) d(i, j) = 2 * (B_(i, j) - sums_[Idx(i)] - sums_[Idx(j)] + Bmix) * f;
  }

  // B of the mixture: sum of x_i x_j B_ij (the Lewis rule: sum of x_i B_ii).
  double Mixture(const Vec& x, const Mat& B) const {
    double s = 0;
    for (int i = 0; i < Size(); ++i) {
      if (spec_.rule == MixingRuleKind::Lewis) {
        s += x[Idx(i)] * B(i, i);
        continue;
      }
      for (int j = 0; j < Size(); ++j) s += x[Idx(i)] * x[Idx(j)] * B(i, j);
    }
    return s;
  }

  bool Prepare(double T) const {
    if (T == cachedT_) return true;
    const int n = Size();
    SquareZeros(B_, n);
    SquareZeros(dB_, n);
    const D t(T, 1);
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j) {
        const CriticalData& a = spec_.substances[Idx(i)];
        D B;
        if (i == j) {
          B = PitzerB(D(a.Tc), D(a.pc), a.omega, t);
        } else {
          const D k = spec_.kij.empty() ? D(0) : Kij(spec_.kij[PairIndex(i, j, n)], t);
          const PairCritical c = CombinedCritical(a, spec_.substances[Idx(j)], k);
          B = PitzerB(c.Tc, c.pc, c.omega, t);
        }
        if (!StorePair(B, i, j, B_, dB_)) return false;
      }
    cachedT_ = T;
    return true;
  }

  GasModelSpec spec_;
  // The model is used by one thread; its coefficients are kept for the last temperature.
  mutable double cachedT_ = -1;
  mutable Mat B_, dB_;
  mutable Vec sums_;
  mutable LastState last_;  // the state of sums_
};

// The generic cubic P = RT/(v - b) - a/((v + d1 b)(v + d2 b)), with its critical
// compressibility.
struct CubicForm {
  double omegaA, omegaB, d1, d2, zc;
  double Kappa(double w) const {
    return d1 == 1 && d2 == 0 ? 0.480 + 1.574 * w - 0.176 * w * w : 0.37464 + 1.54226 * w - 0.26992 * w * w;
  }
};
const CubicForm kSrk{0.42748, 0.08664, 1, 0, 1.0 / 3};
const CubicForm kPr{0.45724, 0.07780, 1 + std::sqrt(2.0), 1 - std::sqrt(2.0), 0.30740};

// a(T) of critical data by the form's alpha function.
D CubicA(const CubicForm& f, D Tc, D pc, double omega, D T) {
  const D m = D(1) + D(f.Kappa(omega)) * (D(1) - Sqrt(T / Tc));
  return D(f.omegaA * R * R) * Tc * Tc / pc * m * m;
}

// The root of a(T) with its sign: the alpha function's root turns negative far above the critical
// temperature (nitrogen's near 1030 K under Soave-Redlich-Kwong).
D SignedRootOfCubicA(const CubicForm& f, D Tc, D pc, double omega, D T) {
  const D m = D(1) + D(f.Kappa(omega)) * (D(1) - Sqrt(T / Tc));
  return Sqrt(D(f.omegaA * R * R) * Tc * Tc / pc) * m;
}

class CubicModel final : public PhaseModel {
 public:
  CubicModel(const GasModelSpec& s, const CubicForm& f)
      : PhaseModel(static_cast<int>(s.substances.size())), spec_(s), form_(f) {}
  bool IsGas() const override { return true; }

  bool LnCoefficients(double T, double p, const Vec& x, Vec& lnc) const override {
    last_.Forget();
    if (!Prepare(T)) return false;
    const int n = Size();
    lnc.assign(Idx(n), 0.0);
    if (spec_.rule == MixingRuleKind::Lewis) {
      for (int i = 0; i < n; ++i) {
        State s;
        if (!Solve(T, p, a_(i, i), b_[Idx(i)], s)) return false;
        lnc[Idx(i)] = s.lnPhiPure;
      }
      return true;
    }
    double a = 0, b = 0;
    Vec& sumA = sums_;
    SumRows(
        a_, n, [&](int j, double aij) { return x[Idx(j)] * aij; }, sumA);
    for (int i = 0; i < n; ++i) {
      b += x[Idx(i)] * b_[Idx(i)];
      a += x[Idx(i)] * sumA[Idx(i)];
    }
    State s;
    if (!Solve(T, p, a, b, s)) return false;
    // The terms shared by every substance once (the logarithm is a call the loop would repeat).
    const double lnFree = std::log(s.Z - s.B), attraction = s.A / (s.B * (form_.d1 - form_.d2));
    for (int i = 0; i < n; ++i) {
      const double bi = b_[Idx(i)] / b;
      lnc[Idx(i)] = bi * (s.Z - 1) - lnFree - attraction * (2 * sumA[Idx(i)] / a - bi) * s.logRatio;
      if (!std::isfinite(lnc[Idx(i)])) return false;
    }
    last_.Keep(T, p, x);
    lastState_ = s;
    return true;
  }

  // The derivatives in closed form from the residual Helmholtz function of the amounts x at the
  // volume V of the root, per RT: F = -n ln(1 - B/V) - D h(V, B), B = sum x_i b_i,
  // D = sum x_i x_j a_ij / RT, h = ln((V + d1 B)/(V + d2 B)) / ((d1 - d2) B); then
  // n dln phi_i/dn_j at T and p = n (F_ij + 1/n + P_i P_j / P_V), P = p/RT as a function of V and
  // the amounts (the second derivatives at constant V turned to constant p).
  bool LnCoefficientsAndDerivatives(double T, double p, const Vec& x, Vec& lnc, Mat& d) const override {
    return LnCoefficients(T, p, x, lnc) && Derivatives(T, p, x, d);
  }

  bool Derivatives(double T, double p, const Vec& x, Mat& d) const override {
    if (spec_.rule == MixingRuleKind::Lewis) {  // composition-free coefficients
      SquareZeros(d, Size());
      return Prepare(T);
    }
    if (!Prepare(T)) return false;
    const int n = Size();
    const double RT = R * T, d1 = form_.d1, d2 = form_.d2, delta = d1 - d2;
    double amount = 0, B = 0, D = 0;
    Vec& Di = di_;  // dD/dn_i = 2 sum_j x_j a_ij / RT
    // At the state of the last coefficients their mixture sums and root serve (the usual case: a
    // Newton step at the state just evaluated).
    const bool evaluated = last_.At(T, p, x);
    if (evaluated) {
      Di.resize(Idx(n));
      for (int i = 0; i < n; ++i) Di[Idx(i)] = 2 * sums_[Idx(i)] / RT;
    } else {
      SumRows(
          a_, n, [&](int j, double aij) { return 2 * x[Idx(j)] * aij / RT; }, Di);
    }
    for (int i = 0; i < n; ++i) {
      amount += x[Idx(i)];
      B += x[Idx(i)] * b_[Idx(i)];
    }
    for (int i = 0; i < n; ++i) D += 0.5 * x[Idx(i)] * Di[Idx(i)];
    State s = lastState_;
    if (!evaluated && !Solve(T, p, D * RT / (amount * amount), B / amount, s)) return false;
    const double V = s.Z * amount * RT / p;
    const double e1 = V + d1 * B, e2 = V + d2 * B, VB = V - B;
    const double L = std::log(e1 / e2);
    const double LB = d1 / e1 - d2 / e2, LV = 1 / e1 - 1 / e2;
    const double LBB = -d1 * d1 / (e1 * e1) + d2 * d2 / (e2 * e2);
    const double LBV = -d1 / (e1 * e1) + d2 / (e2 * e2);
    const double LVV = -1 / (e1 * e1) + 1 / (e2 * e2);
    const double hB = LB / (delta * B) - L / (delta * B * B);
    const double hBB = LBB / (delta * B) - 2 * LB / (delta * B * B) + 2 * L / (delta * B * B * B);
    const double hV = LV / (delta * B), hVV = LVV / (delta * B), hBV = LBV / (delta * B) - LV / (delta * B * B);
    const double FVV = amount * B * (2 * V - B) / (V * V * VB * VB) - D * hVV;
    const double PV = -FVV - amount / (V * V);
    Vec& Pi = slopes_;
    Pi.resize(Idx(n));
    for (int i = 0; i < n; ++i) {
      const double bi = b_[Idx(i)];
      const double FiV = -B / (V * VB) - amount * bi / (VB * VB) - Di[Idx(i)] * hV - D * hBV * bi;
      Pi[Idx(i)] = -FiV + 1 / V;
    }
    // F_ij with the factors that do not depend on the pair taken out of the loop.
    if (d.Rows() != n || d.Cols() != n) d = Mat(n, n);  // every entry is set below
    const double overVB = 1 / VB, bb = amount / (VB * VB) - D * hBB, aa = 2 / RT * (L / (delta * B));
    const double pp = amount / PV;
    Vec& u = shares_;  // dD/dn_j hB
    u.resize(Idx(n));
    for (int j = 0; j < n; ++j) u[Idx(j)] = Di[Idx(j)] * hB;
    bool finite = true;
    for (int i = 0; i < n; ++i) {
      const double bi = b_[Idx(i)], ui = u[Idx(i)], pi = Pi[Idx(i)] * pp, bbi = bb * bi;
      const double* ai = a_.Row(i);
      double* di = d.Row(i);
      for (int j = 0; j < n; ++j) {
        const double bj = b_[Idx(j)];
        const double Fij = (bi + bj) * overVB + bbi * bj - aa * ai[j] - ui * bj - u[Idx(j)] * bi;
        di[j] = amount * Fij + 1 + pi * Pi[Idx(j)];
        finite &= std::isfinite(di[j]);
      }
    }
    return finite;
  }

  // Below the pseudo-critical temperature (Kay's rule) the root the model takes lies below the
  // equation's critical volume, zc/omegaB co-volumes; for the vapour root it must be the only one
  // (of three, the largest is the vapour's).
  bool LiquidLike(double T, double p, const Vec& x) const override {
    if (!Prepare(T)) return false;
    double a = 0, b = 0, Tpc = 0;
    for (int i = 0; i < Size(); ++i) {
      b += x[Idx(i)] * b_[Idx(i)];
      Tpc += x[Idx(i)] * spec_.substances[Idx(i)].Tc;
      for (int j = 0; j < Size(); ++j) a += x[Idx(i)] * x[Idx(j)] * a_(i, j);
    }
    State s;
    if (T >= Tpc || !Solve(T, p, a, b, s) || (spec_.root == CubicRoot::Vapour && s.roots > 1)) return false;
    return s.Z * R * T / p < form_.zc / form_.omegaB * b;
  }

  bool Residual(double T, double p, const Vec& x, ResidualProperties& out) const override {
    if (!Prepare(T)) return false;
    const int n = Size();
    out = ResidualProperties{};
    if (spec_.rule == MixingRuleKind::Lewis) {
      for (int i = 0; i < n; ++i) {
        if (x[Idx(i)] == 0) continue;
        ResidualProperties pure;
        if (!Departure(T, p, a_(i, i), da_(i, i), b_[Idx(i)], pure)) return false;
        out.g += x[Idx(i)] * pure.g;
        out.h += x[Idx(i)] * pure.h;
        out.s += x[Idx(i)] * pure.s;
        out.v += x[Idx(i)] * pure.v;
      }
      return true;
    }
    double a = 0, da = 0, b = 0;
    for (int i = 0; i < n; ++i) {
      b += x[Idx(i)] * b_[Idx(i)];
      for (int j = 0; j < n; ++j) {
        a += x[Idx(i)] * x[Idx(j)] * a_(i, j);
        da += x[Idx(i)] * x[Idx(j)] * da_(i, j);
      }
    }
    return Departure(T, p, a, da, b, out);
  }

 private:
  struct State {
    double A = 0, B = 0, Z = 0, logRatio = 0, lnPhiPure = 0;
    int roots = 1;  // real roots above the co-volume
  };

  // The root for the phase and what the fugacity coefficients need of it.
  bool Solve(double T, double p, double a, double b, State& s) const {
    const double RT = R * T;
    s.A = a * p / (RT * RT);
    s.B = b * p / RT;
    const double d1 = form_.d1, d2 = form_.d2, A = s.A, B = s.B;
    const double c2 = (d1 + d2 - 1) * B - 1;
    const double c1 = A + d1 * d2 * B * B - (d1 + d2) * B * (B + 1);
    const double c0 = -(A * B + d1 * d2 * B * B * (B + 1));
    if (!(B > 0)) return false;
    // The roots above the co-volume that are roots to rounding: the largest and the smallest.
    const CubicRealRoots roots = CubicRoots(c2, c1, c0, B);
    double big = 0, small = 0;
    s.roots = 0;
    for (int k = 0; k < roots.count; ++k) {
      const double z = roots.z[Idx(k)];
      if (!IsCubicRoot(c2, c1, c0, z)) continue;
      if (s.roots++ == 0) small = z;
      big = z;
    }
    if (s.roots == 0) return false;
    auto g = [&](double z) {  // g(residual)/RT of the fluid at root z
      return z - 1 - std::log(z - B) - A / (B * (d1 - d2)) * std::log((z + d1 * B) / (z + d2 * B));
    };
    s.Z = spec_.root == CubicRoot::Stable && s.roots > 1 && g(small) < g(big) ? small : big;
    s.logRatio = std::log((s.Z + d1 * B) / (s.Z + d2 * B));
    s.lnPhiPure = g(s.Z);
    return std::isfinite(s.lnPhiPure);
  }

  bool Departure(double T, double p, double a, double da, double b, ResidualProperties& out) const {
    State s;
    if (!Solve(T, p, a, b, s)) return false;
    const double RT = R * T;
    out.g = RT * s.lnPhiPure;
    out.h = RT * (s.Z - 1) + (T * da - a) / (b * (form_.d1 - form_.d2)) * s.logRatio;
    out.s = (out.h - out.g) / T;
    out.v = (s.Z - 1) * RT / p;
    return std::isfinite(out.h) && std::isfinite(out.v);
  }

  bool Prepare(double T) const {
    if (T == cachedT_) return true;
    const int n = Size();
    SquareZeros(a_, n);
    SquareZeros(da_, n);
    b_.assign(Idx(n), 0.0);
    const D t(T, 1);
    std::vector<D>& pure = pure_;
    std::vector<D>& root = root_;
    pure.resize(Idx(n));
    root.resize(Idx(n));
    for (int i = 0; i < n; ++i) {
      const CriticalData& c = spec_.substances[Idx(i)];
      b_[Idx(i)] = form_.omegaB * R * c.Tc / c.pc;
      pure[Idx(i)] = CubicA(form_, D(c.Tc), D(c.pc), c.omega, t);
      root[Idx(i)] = SignedRootOfCubicA(form_, D(c.Tc), D(c.pc), c.omega, t);
    }
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j) {
        D a = pure[Idx(i)];
        if (i != j) {
          const D k = spec_.kij.empty() ? D(0) : Kij(spec_.kij[PairIndex(i, j, n)], t);
          if (spec_.rule == MixingRuleKind::Chueh) {
            const PairCritical c = CombinedCritical(spec_.substances[Idx(i)], spec_.substances[Idx(j)], k);
            a = CubicA(form_, c.Tc, c.pc, c.omega, t);
          } else {
            // The geometric mean is the product of the signed roots: where one has turned negative
            // the root of the product would turn back at zero, and the slope of a_ij, with the
            // residual enthalpy, would step there. Elsewhere both give the same, and the root of
            // the product is kept for its last bits.
            const bool turned = root[Idx(i)].v * root[Idx(j)].v <= 0;
            a = (turned ? root[Idx(i)] * root[Idx(j)] : Sqrt(pure[Idx(i)] * pure[Idx(j)])) * (D(1) - k);
          }
        }
        if (!StorePair(a, i, j, a_, da_)) return false;
      }
    cachedT_ = T;
    return true;
  }

  GasModelSpec spec_;
  CubicForm form_;
  mutable double cachedT_ = -1;
  mutable Mat a_, da_;
  mutable Vec b_;
  mutable Vec sums_, slopes_, shares_, di_;  // work arrays of one evaluation
  mutable LastState last_;                   // the state of sums_ and lastState_
  mutable State lastState_;
  mutable std::vector<D> pure_, root_;
};

// ---- Liquid ------------------------------------------------------------------------------------

// A parameter's temperature function a0 + a1 (T - T0) + a2 (T - T0)^2 from `first` on.
double Quadratic(const std::array<double, 20>& pair, int first, double T) {
  const double t = T - kParameterT0;
  return pair[Idx(first)] + pair[Idx(first + 1)] * t + pair[Idx(first + 2)] * t * t;
}

// The NRTL non-randomness alpha of a pair at T: a constant when the parameters are
// dimensionless, else its temperature function.
double NrtlAlpha(const std::array<double, 20>& pair, GeParUnitCode unit, double T) {
  return unit == kParDimensionless ? pair[6] : Quadratic(pair, 6, T);
}

// An energy parameter divided by RT in the model window's unit.
double OverRT(double value, GeParUnitCode unit, double T) {
  switch (unit) {
    case kParJoulePerMol: return value / (kRJoule * T);
    case kParCalPerMol: return value / (kRCalorie * T);
    case kParKelvin: return value / T;
    case kParDimensionless: break;
  }
  return value;
}

// The NRTL tau of a pair at T, from its parameters at `first` on (0: tau(i, j), 3: tau(j, i)).
double NrtlTau(const std::array<double, 20>& pair, GeParUnitCode unit, double T, int first) {
  if (unit == kParDimensionless) return pair[Idx(first)];
  return OverRT(Quadratic(pair, first, T), unit, T);
}

// Whether the NRTL factors of a pair, G = exp(-alpha tau) both ways, are numbers the model can
// take (positive, and their product finite).
bool NrtlFactorsUsable(double alpha, double tauIJ, double tauJI) {
  const double gIJ = std::exp(-alpha * tauIJ), gJI = std::exp(-alpha * tauJI);
  return std::isfinite(gIJ * gJI) && gIJ > 0 && gJI > 0;
}

// The pair parameters of a liquid model, kept per temperature: P(i, j) for every ordered pair.
class PairModel : public PhaseModel {
 public:
  explicit PairModel(const LiquidModelSpec& s) : PhaseModel(s.size), spec_(s) {}
  bool IsGas() const override { return false; }

 protected:
  const std::array<double, 20>& Pair(int i, int j) const { return spec_.pairs[PairIndex(i, j, Size())]; }
  bool Dimensionless() const { return spec_.unit == kParDimensionless; }
  // The tables of temperature T, computed once per temperature.
  bool Prepare(double T) const {
    if (T == cachedT_) return true;
    if (!Tabulate(T, Size())) return false;
    cachedT_ = T;
    return true;
  }
  virtual bool Tabulate(double T, int n) const = 0;
  LiquidModelSpec spec_;

 private:
  mutable double cachedT_ = -1;
};

// Wilson's equation with Porter's term A(i-j) x_i x_j added to G(E)/RT.
class WilsonModel final : public PairModel {
 public:
  using PairModel::PairModel;

  bool LnCoefficients(double T, double, const Vec& x, Vec& lnc) const override {
    if (!Prepare(T)) return false;
    const int n = Size();
    lnc.assign(Idx(n), 0.0);
    Vec s(Idx(n), 0.0);  // sum over j of x_j Lambda(i, j)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) s[Idx(i)] += x[Idx(j)] * lambda_(i, j);
    double porter = 0;  // sum over pairs of A x_i x_j
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) porter += porter_(i, j) * x[Idx(i)] * x[Idx(j)];
    for (int i = 0; i < n; ++i) {
      double t = 0, a = 0;
      for (int k = 0; k < n; ++k) {
        t += x[Idx(k)] * lambda_(k, i) / s[Idx(k)];
        a += porter_(i, k) * x[Idx(k)];
      }
      lnc[Idx(i)] = 1 - std::log(s[Idx(i)]) - t + a - porter;
      if (!std::isfinite(lnc[Idx(i)])) return false;
    }
    return true;
  }

 private:
  bool Tabulate(double T, int n) const override {
    lambda_ = Mat(n, n);
    porter_ = Mat(n, n);
    Vec v;
    if (!Dimensionless() && !(spec_.wilsonVolumes && spec_.wilsonVolumes(T, v) && static_cast<int>(v.size()) == n))
      return false;
    for (int i = 0; i < n; ++i) {
      lambda_(i, i) = 1;
      for (int j = i + 1; j < n; ++j) {
        const auto& pr = Pair(i, j);
        if (Dimensionless()) {
          lambda_(i, j) = pr[0];
          lambda_(j, i) = pr[3];
        } else {
          lambda_(i, j) = v[Idx(j)] / v[Idx(i)] * std::exp(-OverRT(Quadratic(pr, 0, T), spec_.unit, T));
          lambda_(j, i) = v[Idx(i)] / v[Idx(j)] * std::exp(-OverRT(Quadratic(pr, 3, T), spec_.unit, T));
        }
        const double t = T - kParameterT0;
        porter_(i, j) = porter_(j, i) = pr[6] + pr[7] * t + pr[8] * t * t + pr[9] / T + pr[10] * std::log(T);
        if (!(lambda_(i, j) > 0) || !(lambda_(j, i) > 0) || !std::isfinite(lambda_(i, j) * lambda_(j, i)) ||
            !std::isfinite(porter_(i, j)))
          return false;
      }
    }
    return true;
  }
  mutable Mat lambda_, porter_;
};

class NrtlModel final : public PairModel {
 public:
  using PairModel::PairModel;

  bool LnCoefficients(double T, double, const Vec& x, Vec& lnc) const override {
    if (!Prepare(T)) return false;
    const int n = Size();
    lnc.assign(Idx(n), 0.0);
    Vec den(Idx(n), 0.0), num(Idx(n), 0.0);  // per j: sum_k x_k G(k, j); sum_k x_k tau(k, j) G(k, j)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) {
        den[Idx(j)] += x[Idx(k)] * g_(k, j);
        num[Idx(j)] += x[Idx(k)] * tau_(k, j) * g_(k, j);
      }
    for (int i = 0; i < n; ++i) {
      double v = num[Idx(i)] / den[Idx(i)];
      for (int j = 0; j < n; ++j) v += x[Idx(j)] * g_(i, j) / den[Idx(j)] * (tau_(i, j) - num[Idx(j)] / den[Idx(j)]);
      if (!std::isfinite(v)) return false;
      lnc[Idx(i)] = v;
    }
    return true;
  }

 private:
  bool Tabulate(double T, int n) const override {
    tau_ = Mat(n, n);
    g_ = Mat(n, n);
    for (int i = 0; i < n; ++i) {
      g_(i, i) = 1;
      for (int j = i + 1; j < n; ++j) {
        const auto& pr = Pair(i, j);
        const double alpha = NrtlAlpha(pr, spec_.unit, T);
        if (!(alpha >= 0)) return false;  // no NRTL mixture has a negative non-randomness
        tau_(i, j) = NrtlTau(pr, spec_.unit, T, 0);
        tau_(j, i) = NrtlTau(pr, spec_.unit, T, 3);
        if (!NrtlFactorsUsable(alpha, tau_(i, j), tau_(j, i))) return false;
        g_(i, j) = std::exp(-alpha * tau_(i, j));
        g_(j, i) = std::exp(-alpha * tau_(j, i));
      }
    }
    return true;
  }
  mutable Mat tau_, g_;
};

// Both UNIFAC methods through the database core's routines.
class UnifacModel final : public PhaseModel {
 public:
  UnifacModel(const LiquidModelSpec& s, bool modified)
      : PhaseModel(s.size), spec_(s), modified_(modified), mixture_(*s.unifac, s.molecules) {}
  bool IsGas() const override { return false; }

  bool LnCoefficients(double T, double, const Vec& x, Vec& lnc) const override {
    const int n = Size();
    if (modified_) {
      if (ModifiedUnifacLnGammas(mixture_, AtT(T), x, lnc) != kModUnifacOk) return false;
      // A coefficient beyond the double range is no value.
      for (double v : lnc) {
        const double coefficient = std::exp(v);
        if (!(coefficient > 0) || !std::isfinite(coefficient)) return false;
      }
      return true;
    }
    Vec& gamma = gamma_;
    gamma.assign(Idx(n), 0.0);
    Vec xCopy = x;  // the routine replaces a zero mole fraction by 1E-10
    if (OriginalUnifacGammas(*spec_.unifac, mixture_, static_cast<float>(T), xCopy, gamma) != OrigUnifacStatus::Ok)
      return false;
    lnc.assign(Idx(n), 0.0);
    for (int i = 0; i < n; ++i) {
      if (!(gamma[Idx(i)] > 0)) return false;
      lnc[Idx(i)] = std::log(gamma[Idx(i)]);
    }
    return true;
  }

 protected:
  double ModelTemperature(double T) const override { return modified_ ? T : static_cast<float>(T); }

 private:
  // The temperature's part of the modified method, once for all the compositions at it (a Newton
  // step asks for many). A few temperatures are kept: the excess enthalpy and heat capacity take
  // differences about T, and the next state at T comes after them.
  const ModifiedUnifacAtT& AtT(double T) const {
    for (const ModifiedUnifacAtT& at : atT_)
      if (at.T == T) return at;
    ModifiedUnifacAtT& oldest = atT_[nextAtT_];
    nextAtT_ = (nextAtT_ + 1) % atT_.size();
    PrepareModifiedUnifac(*spec_.unifac, mixture_, T, oldest);
    return oldest;
  }

  LiquidModelSpec spec_;
  bool modified_;
  UnifacMixture mixture_;  // the groups of the mixture, taken once
  // The model is used by one thread: the last temperatures' parts and a work array are kept.
  mutable std::array<ModifiedUnifacAtT, 4> atT_;
  mutable std::size_t nextAtT_ = 0;
  mutable Vec gamma_;
};

bool AllZero(const std::array<double, 20>& pair, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (pair[Idx(k)] != 0) return false;
  return true;
}

}  // namespace

// ---- The interface -------------------------------------------------------------------------------

bool PhaseModel::Derivatives(double T, double p, const Vec& x, Mat& d) const {
  return LnCoefficientsAndDerivatives(T, p, x, lnc_, d);
}

bool PhaseModel::LnCoefficientsAndDerivatives(double T, double p, const Vec& x, Vec& lnc, Mat& d) const {
  if (!LnCoefficients(T, p, x, lnc)) return false;
  const int n = Size();
  if (d.Rows() != n || d.Cols() != n) d = Mat(n, n);  // every entry is set below
  Vec &moved = moved_, &up = up_, &down = down_;
  moved.resize(Idx(n));
  // One more mole fraction unit of substance j in a phase of one mole: x' = (x + h e_j)/(1 + h).
  auto shifted = [&](int j, double h, Vec& out) {
    for (int k = 0; k < n; ++k) moved[Idx(k)] = x[Idx(k)] / (1 + h);
    moved[Idx(j)] += h / (1 + h);
    return LnCoefficients(T, p, moved, out);
  };
  for (int j = 0; j < n; ++j) {
    const bool central = x[Idx(j)] > 2 * kCompositionStep;
    const double h = central ? kCompositionStep : kForwardStep;
    if (!shifted(j, h, up)) return false;
    if (central && !shifted(j, -h, down)) return false;
    for (int i = 0; i < n; ++i)
      d(i, j) = central ? (up[Idx(i)] - down[Idx(i)]) / (2 * h) : (up[Idx(i)] - lnc[Idx(i)]) / h;
  }
  return true;
}

const Vec& PhaseModel::PureLnCoefficients(double T, double p) const {
  if (T == pureT_ && p == pureP_ && static_cast<int>(pure_.size()) == Size()) return pure_;
  pure_.assign(Idx(Size()), 0.0);
  ComputePureLnCoefficients(T, p, pure_);
  pureT_ = T;
  pureP_ = p;
  return pure_;
}

void PhaseModel::ComputePureLnCoefficients(double T, double p, Vec& out) const {
  const int n = Size();
  Vec x, lnc;
  for (int i = 0; i < n; ++i) {
    x.assign(Idx(n), 0.0);
    x[Idx(i)] = 1;
    if (LnCoefficients(T, p, x, lnc)) out[Idx(i)] = lnc[Idx(i)];
  }
}

// G(E) = RT sum x ln coefficient; H(E) = -R T^2 d(G(E)/RT)/dT at constant p and x; V(E) from the
// pressure derivative (zero for the activity-coefficient models, which do not depend on p).
bool PhaseModel::Residual(double T, double p, const Vec& x, ResidualProperties& out) const {
  const int n = Size();
  auto gOverRT = [&](double t, double pressure, double& value) {
    Vec lnc;
    if (!LnCoefficients(t, pressure, x, lnc)) return false;
    value = 0;
    for (int i = 0; i < n; ++i)
      if (x[Idx(i)] > 0) value += x[Idx(i)] * lnc[Idx(i)];
    return true;
  };
  double g = 0, up = 0, down = 0;
  const double dT = kTemperatureStep * T;
  if (!gOverRT(T, p, g) || !gOverRT(T + dT, p, up) || !gOverRT(T - dT, p, down)) return false;
  const double slope = (up - down) / (ModelTemperature(T + dT) - ModelTemperature(T - dT));
  out.g = R * T * g;
  out.h = -R * T * T * slope;
  out.s = (out.h - out.g) / T;
  out.v = 0;
  if (IsGas()) {
    const double dp = kPressureStep * p;
    if (!gOverRT(T, p + dp, up) || !gOverRT(T, p - dp, down)) return false;
    out.v = R * T * (up - down) / (2 * dp);
  }
  return std::isfinite(out.h) && std::isfinite(out.s);
}

bool PhaseModel::LiquidLike(double, double, const Vec&) const { return false; }

bool LnCoefficientsOf(const PhaseModel* model, double T, double p, const Vec& x, Vec& lnc) {
  if (model) return model->LnCoefficients(T, p, x, lnc);
  lnc.assign(x.size(), 0.0);
  return true;
}

bool PhaseResidual(const PhaseModel* model, double T, double p, const Vec& n, ResidualProperties& out) {
  out = ResidualProperties{};
  double total = 0;
  for (double v : n) total += std::max(v, 0.0);
  if (!model || !(total > 0)) return true;
  Vec x(n.size());
  for (std::size_t i = 0; i < n.size(); ++i) x[i] = std::max(n[i], 0.0) / total;
  ResidualProperties molar;
  if (!model->Residual(T, p, x, molar)) return false;
  out = {molar.g * total, molar.h * total, molar.s * total, molar.v * total};
  return true;
}

CriticalData CriticalDataOf(const KompRec& k) {
  CriticalData c;
  c.Tc = k.Tc;
  c.pc = k.pc;
  c.omega = k.Omega;
  c.vc = k.RhoC > 0 && k.M > 0 ? static_cast<double>(k.M) / k.RhoC : 0;
  return c;
}

namespace {

// The mixing rule of a task: the virial codes of the van der Waals rule name it themselves.
MixingRuleCode VirialRuleOrMixingRule(VapourModelCode gasModelCode, MixingRuleCode mixingRule) {
  switch (gasModelCode) {
    case kGasVirialVanDerWaals: return kMixVanDerWaals;
    case kGasVirialVanDerWaalsKij: return kMixVanDerWaalsKij;
    default: return mixingRule;
  }
}

// The real-gas models, one line each: the vapour model's code and how its model is made.
struct GasModelMaker {
  VapourModelCode model;
  std::unique_ptr<PhaseModel> (*make)(const GasModelSpec& spec);
};
template <const CubicForm& form>
std::unique_ptr<PhaseModel> MakeCubic(const GasModelSpec& spec) {
  return std::make_unique<CubicModel>(spec, form);
}
std::unique_ptr<PhaseModel> MakeVirial(const GasModelSpec& spec) { return std::make_unique<VirialModel>(spec); }
const GasModelMaker kGasModelMakers[] = {
    {kGasVirial, &MakeVirial},
    {kGasSoaveRedlichKwong, &MakeCubic<kSrk>},
    {kGasPengRobinson, &MakeCubic<kPr>},
};

}  // namespace

GasModelSpec GasSpecFromCodes(VapourModelCode gasModelCode, MixingRuleCode mixingRule) {
  GasModelSpec s;
  if (IsRealGasModel(gasModelCode)) s.model = VapourModelRowOf(gasModelCode)->code;
  const MixingRuleCode rule = VirialRuleOrMixingRule(gasModelCode, mixingRule);
  s.rule = rule == kMixLewis                             ? MixingRuleKind::Lewis
           : (rule == kMixChueh || rule == kMixChuehKij) ? MixingRuleKind::Chueh
                                                         : MixingRuleKind::VanDerWaals;
  return s;
}

bool MixingRuleUsesKij(MixingRuleCode mixingRule) {
  return mixingRule == kMixVanDerWaalsKij || mixingRule == kMixChuehKij;
}

std::unique_ptr<PhaseModel> MakeGasModel(const GasModelSpec& spec) {
  for (const GasModelMaker& maker : kGasModelMakers)
    if (maker.model == spec.model) return maker.make(spec);
  return nullptr;
}

double SecondVirialCoefficient(const CriticalData& c, double T, double* dBdT) {
  const D B = PitzerB(D(c.Tc), D(c.pc), c.omega, D(T, 1));
  if (dBdT) *dBdT = B.d;
  return B.v;
}

double PengRobinsonCoVolume(const CriticalData& c) { return kPr.omegaB * R * c.Tc / c.pc; }

std::unique_ptr<PhaseModel> MakeLiquidModel(const LiquidModelSpec& spec, std::string* why) {
  auto refuse = [&](const std::string& reason) -> std::unique_ptr<PhaseModel> {
    if (why) *why = reason;
    return nullptr;
  };
  const int n = spec.size;
  const std::size_t pairs = Idx(n * (n - 1) / 2);
  switch (spec.kind) {
    case LiquidModelKind::Ideal: return nullptr;
    case LiquidModelKind::Wilson:
      if (spec.pairs.size() != pairs) return refuse("the Wilson parameters of every pair are needed");
      return std::make_unique<WilsonModel>(spec);
    case LiquidModelKind::Nrtl:
      if (spec.pairs.size() != pairs) return refuse("the NRTL parameters of every pair are needed");
      return std::make_unique<NrtlModel>(spec);
    case LiquidModelKind::OriginalUnifac:
    case LiquidModelKind::ModifiedUnifac:
      if (!spec.unifac) return refuse("no UNIFAC parameter table");
      if (spec.molecules.size() != Idx(n)) return refuse("the UNIFAC groups of every substance are needed");
      return std::make_unique<UnifacModel>(spec, spec.kind == LiquidModelKind::ModifiedUnifac);
  }
  return nullptr;
}

const char* UnifacParameterFile(GeModelCode geModel) {
  return geModel == kGeModifiedUnifac ? kModifiedUnifacFile : kOriginalUnifacFile;
}

// ---- The models of a task ------------------------------------------------------------------------

namespace {

namespace codes = solverfiles::stage2;

// The digits of a value the project keeps in single precision, in a message.
constexpr int kSingleDigits = 7;

// "substance 3 (HO)": the number in the project and the formula, where the database gives one.
std::string SubstanceName(const std::vector<SubstanceData>& substances, int i) {
  std::string name = "substance " + std::to_string(i + 1);
  if (Idx(i) < substances.size() && !substances[Idx(i)].komp.Formel.blank())
    name += " (" + substances[Idx(i)].komp.Formel.trimmed() + ")";
  return name;
}

// Critical data a real gas can be computed with, data that are not there (a radical or an atom
// has no critical point), or data that cannot be right.
enum class CriticalDataState { Usable, Missing, Invalid };
CriticalDataState StateOf(const CriticalData& c) {
  if (c.Tc > 0 && c.pc > 0) return CriticalDataState::Usable;
  if (c.Tc < 0 || c.pc < 0 || c.Tc > 0) return CriticalDataState::Invalid;  // Tc < 0, or pc <= 0 with a Tc
  return CriticalDataState::Missing;
}

std::optional<Fault> BuildGas(const solverfiles::ToDal2& t, const std::vector<SubstanceData>& substances,
                              PhaseModelSet& out) {
  if (t.phaseChoice == kPhaseLiquid || TakesIdealGas(t.gasModel)) return std::nullopt;
  if (!IsRealGasModel(t.gasModel))
    return Fault{codes::kTaskUnreadable,
                 "gas-model code " + std::to_string(CodeNumber(t.gasModel)) + " names no model"};
  if (substances.empty())
    return Fault{codes::kModelDataMissing,
                 "a real gas needs the substances' critical data (a project with a database)"};
  GasModelSpec spec = GasSpecFromCodes(t.gasModel, t.mixingRule);
  spec.root = t.phaseChoice == kPhaseVapourLiquid ? CubicRoot::Vapour : CubicRoot::Stable;
  const int n = static_cast<int>(out.members.size());
  for (int m : out.members) {
    const CriticalData c = CriticalDataOf(substances[Idx(m)].komp);
    switch (StateOf(c)) {
      case CriticalDataState::Usable: break;
      case CriticalDataState::Missing:
        return Fault{codes::kModelDataMissing, "the real gas needs the critical temperature and pressure, which " +
                                                   SubstanceName(substances, m) + " has not"};
      case CriticalDataState::Invalid:
        return Fault{codes::kModelDataInvalid, "the critical data of " + SubstanceName(substances, m) +
                                                   " are not valid: T(cr)/K = " + PlainGeneral(c.Tc, kSingleDigits) +
                                                   ", p(cr)/kPa = " + PlainGeneral(c.pc, kSingleDigits)};
    }
    spec.substances.push_back(c);
  }
  const bool withKij = MixingRuleUsesKij(VirialRuleOrMixingRule(t.gasModel, t.mixingRule));
  if (withKij) {
    bool allZero = true;
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b) {
        const std::size_t at = PairIndex(out.members[Idx(a)], out.members[Idx(b)], t.substances);
        std::array<double, 5> k{};
        if (at < t.binaryPairs.size())
          for (int c = 0; c < 5; ++c) k[Idx(c)] = t.binaryPairs[at][Idx(12 + c)];
        for (double v : k) allZero = allZero && v == 0;
        spec.kij.push_back(k);
      }
    out.interactionsAllZero = out.interactionsAllZero || allZero;
  }
  out.gas = MakeGasModel(spec);
  return std::nullopt;
}

// The Wilson volumes: fixed (the database's value at 25 degC) when every one is given, else the
// liquid densities at T, else the molar volumes of the task at its temperature.
std::function<bool(double, Vec&)> WilsonVolumes(const solverfiles::ToDal2& t,
                                                const std::vector<SubstanceData>& substances,
                                                const std::vector<int>& members) {
  bool fixed = t.wilsonVolume.size() == Idx(t.substances);
  for (int m : members) fixed = fixed && t.wilsonVolume[Idx(m)] > 0;
  if (fixed) {
    Vec v;
    for (int m : members) v.push_back(t.wilsonVolume[Idx(m)]);
    return [v](double, Vec& out) {
      out = v;
      return true;
    };
  }
  const Vec taskVolumes = t.molarVolume;
  return [taskVolumes, substances, members](double T, Vec& out) {
    out.clear();
    for (int m : members) {
      bool failed = true;
      double v = 0;
      if (Idx(m) < substances.size()) {
        const SubstanceData& s = substances[Idx(m)];
        v = LiquidMolarVolume(s.rhoLiquid, s.komp.M, s.komp.Tc, T, failed);
      }
      if (failed || !(v > 0)) v = Idx(m) < taskVolumes.size() ? taskVolumes[Idx(m)] : 0;
      if (!(v > 0)) return false;
      out.push_back(v);
    }
    return true;
  };
}

// What the Wilson and NRTL parameters cannot be: a negative Wilson volume (0 is "not given"), a
// negative NRTL alpha at the task's temperature, or an alpha and tau whose factors exp(-alpha tau)
// lie beyond the numbers. The fault names the parameter: of alpha and the pair's two tau, the one
// furthest from 0.
std::optional<Fault> PairDataFault(const solverfiles::ToDal2& t, const std::vector<SubstanceData>& substances,
                                   const std::vector<int>& members, const LiquidModelSpec& spec) {
  if (spec.kind == LiquidModelKind::Wilson && t.wilsonVolume.size() == Idx(t.substances))
    for (int m : members)
      if (t.wilsonVolume[Idx(m)] < 0)
        return Fault{codes::kActivityDataWrong,
                     "the Wilson volume of " + SubstanceName(substances, m) +
                         " is negative: " + PlainGeneral(t.wilsonVolume[Idx(m)], kSingleDigits)};
  if (spec.kind != LiquidModelKind::Nrtl) return std::nullopt;
  const int n = static_cast<int>(members.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      const auto& pair = spec.pairs[PairIndex(a, b, n)];
      const double alpha = NrtlAlpha(pair, spec.unit, t.T);
      const double tauAB = NrtlTau(pair, spec.unit, t.T, 0), tauBA = NrtlTau(pair, spec.unit, t.T, 3);
      const bool negative = !(alpha >= 0);
      if (!negative && NrtlFactorsUsable(alpha, tauAB, tauBA)) continue;
      const std::string pairName =
          SubstanceName(substances, members[Idx(a)]) + " and " + SubstanceName(substances, members[Idx(b)]);
      const std::string at = " at T/K = " + PlainGeneral(t.T, kSingleDigits) + ": ";
      if (negative || std::fabs(alpha) >= std::max(std::fabs(tauAB), std::fabs(tauBA)))
        return Fault{codes::kActivityDataWrong,
                     "the NRTL alpha of " + pairName +
                         (negative ? " is negative" : " takes exp(-alpha tau) beyond the numbers") + at +
                         PlainGeneral(alpha, kSingleDigits)};
      const std::string i = std::to_string(members[Idx(a)] + 1), j = std::to_string(members[Idx(b)] + 1);
      return Fault{codes::kActivityDataWrong,
                   "the NRTL tau of " + pairName + " takes exp(-alpha tau) beyond the numbers" + at + "tau(" + i + "," +
                       j + ") = " + PlainGeneral(tauAB, kSingleDigits) + ", tau(" + j + "," + i +
                       ") = " + PlainGeneral(tauBA, kSingleDigits) + ", alpha = " + PlainGeneral(alpha, kSingleDigits)};
    }
  return std::nullopt;
}

std::optional<Fault> BuildLiquid(const solverfiles::ToDal2& t, const std::vector<SubstanceData>& substances,
                                 std::shared_ptr<const UnifacTables> unifac, PhaseModelSet& out) {
  if ((t.phaseChoice != kPhaseLiquid && t.phaseChoice != kPhaseVapourLiquid) || t.geModel == kGeIdealMixture)
    return std::nullopt;  // no liquid mixture
  const int n = static_cast<int>(out.members.size());
  LiquidModelSpec spec;
  spec.size = n;
  spec.unit = t.parameterUnit;
  if (t.geModel == kGeWilson || t.geModel == kGeNrtl) {
    spec.kind = t.geModel == kGeWilson ? LiquidModelKind::Wilson : LiquidModelKind::Nrtl;
    bool allZero = true;
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b) {
        const std::size_t at = PairIndex(out.members[Idx(a)], out.members[Idx(b)], t.substances);
        std::array<double, 20> pair{};
        if (at < t.binaryPairs.size()) pair = t.binaryPairs[at];
        allZero = allZero && AllZero(pair, 0, t.geModel == kGeWilson ? 10 : 8);
        spec.pairs.push_back(pair);
      }
    out.interactionsAllZero = out.interactionsAllZero || allZero;
    if (std::optional<Fault> fault = PairDataFault(t, substances, out.members, spec)) return fault;
    if (spec.kind == LiquidModelKind::Wilson) spec.wilsonVolumes = WilsonVolumes(t, substances, out.members);
  } else if (IsUnifacGeModel(t.geModel)) {
    spec.kind = t.geModel == kGeModifiedUnifac ? LiquidModelKind::ModifiedUnifac : LiquidModelKind::OriginalUnifac;
    if (!unifac)
      return Fault{codes::kUnifacFileMissing,
                   std::string("the UNIFAC parameter file ") + UnifacParameterFile(t.geModel) + " was not found"};
    spec.unifac = std::move(unifac);
    for (int m : out.members) {
      Molecule molecule;
      const bool modified = t.geModel == kGeModifiedUnifac;
      if (Idx(m) < substances.size()) {
        const KompRec& k = substances[Idx(m)].komp;
        DecodeGroupString(modified ? k.ModUnifGruppen.str() : k.OrigUnifGruppen.str(), modified, molecule);
      }
      if (molecule.empty())
        return Fault{codes::kActivityDataWrong, SubstanceName(substances, m) + " has no UNIFAC groups"};
      spec.molecules.push_back(molecule);
    }
  } else {
    // (UNIQUAC and the other codes the files allow are not offered by the model window.)
    return Fault{codes::kNotAvailable, "activity-coefficient model " + std::to_string(CodeNumber(t.geModel)) +
                                           " is not available in this version"};
  }
  std::string why;
  out.liquid = MakeLiquidModel(spec, &why);
  // The model must give values for the mixture: the equimolar one at T is tried.
  Vec lnc;
  if (!out.liquid || !out.liquid->LnCoefficients(t.T, t.p, Vec(Idx(n), 1.0 / n), lnc)) {
    if (why.empty()) why = "the activity coefficients have no value with these parameters (a missing pair, a volume)";
    out.liquid.reset();
    return Fault{codes::kActivityDataWrong, why};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Fault> BuildPhaseModels(const solverfiles::ToDal2& t, const std::vector<SubstanceData>& substances,
                                      std::shared_ptr<const UnifacTables> unifac, PhaseModelSet& out) {
  out = PhaseModelSet{};
  for (int i = 0; i < t.substances; ++i)
    if (t.cpSource[Idx(i)] != kCpSolid && t.cpSource[Idx(i)] != kCpLiquid) out.members.push_back(i);
  if (out.members.empty()) return std::nullopt;
  if (std::optional<Fault> fault = BuildGas(t, substances, out)) return fault;
  return BuildLiquid(t, substances, std::move(unifac), out);
}

}  // namespace qv::thermo
