/*
 * Gives the tests their own fugacity coefficients and residual functions for a task's gas. The
 * constructor sets the model kind and mixing rule from the task's codes and lists the gas members,
 * which are the substances not in a liquid or solid phase. For a real gas it also stores each
 * member's critical data in the same order as the members. LnPhi and ResidualOf then build Pitzer
 * B matrices (Virial) or a, da/dT and b (Cubic) at T, and cubics get their Z from CubicRoot. Where
 * Known() is false, construction stops early and critical_ may be empty or incomplete.
 */
#include "OwnGas.h"

#include "common/Index.h"
#include "exchange/CodeNames.h"
#include "solver/Constants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv::test {

namespace {

// The solver's own gas constant, so these formulas share its units.
constexpr double R = kGasConstant;
const double kSqrt2 = std::sqrt(2.0);

// Soave-Redlich-Kwong and Peng-Robinson: Omega(a), Omega(b) and Soave's m(omega).
struct CubicConstants {
  double omegaA, omegaB, m0, m1, m2;
  // Soave's m as a quadratic in the acentric factor; for example SRK at omega 0 gives m = 0.480.
  double M(double w) const { return m0 + m1 * w + m2 * w * w; }
};
constexpr CubicConstants kSrkConstants{0.42748, 0.08664, 0.480, 1.574, -0.176};
constexpr CubicConstants kPrConstants{0.45724, 0.07780, 0.37464, 1.54226, -0.26992};

// Any cp source other than liquid or solid counts as gas.
bool IsCondensed(const thermo::Stage2Task& t, int i) {
  const int cp = t.cpSource[Idx(i)];
  return cp == kCpLiquid || cp == kCpSolid;
}

}  // namespace

OwnGas::OwnGas(const thermo::Stage2Task& task, const std::vector<SubstanceData>& substances) {
  // critical_ is filled in this order too, so critical_[k] and y[k] always belong to members_[k].
  for (int i = 0; i < task.substances; ++i)
    if (!IsCondensed(task, i)) members_.push_back(i);
  // A model code with no row falls back to the ideal gas.
  const VapourModelRow* row = VapourModelRowOf(task.gasModel);
  const VapourModelCode model = row ? row->code : kGasIdeal;
  switch (model) {
    case kGasIdeal: kind_ = Kind::Ideal; break;
    case kGasVirial: kind_ = Kind::Virial; break;
    case kGasSoaveRedlichKwong: kind_ = Kind::SoaveRedlichKwong; break;
    case kGasPengRobinson: kind_ = Kind::PengRobinson; break;
    default:
      // Returns with members_ set but kind_ left at Ideal, so Known() must be checked before the
      // gas is used.
      known_ = false;
      why_ = std::string("the tests have no formulas of their own for the gas model ") + (row ? row->window : "?");
      return;
  }
  // The virial variants of the files name the van der Waals rule themselves.
  const bool virialVariant = task.gasModel == kGasVirialVanDerWaals || task.gasModel == kGasVirialVanDerWaalsKij;
  // For the virial variants the task's mixing rule is ignored.
  const MixingRuleCode mixing = virialVariant ? kMixVanDerWaals : task.mixingRule;
  if (task.gasModel == kGasVirialVanDerWaalsKij || mixing == kMixVanDerWaalsKij || mixing == kMixChuehKij) {
    known_ = false;
    why_ = "the tests' own gas takes no k(ij)";
    return;
  }
  // Every other mixing code, an unset one included, means van der Waals.
  rule_ = mixing == kMixLewis ? Rule::Lewis : mixing == kMixChueh ? Rule::Chueh : Rule::VanDerWaals;
  // The ideal gas needs no critical data.
  if (kind_ == Kind::Ideal) return;
  for (int i : members_) {
    if (Idx(i) >= substances.size()) {
      known_ = false;
      why_ = "no critical data";
      return;
    }
    const KompRec& k = substances[Idx(i)].komp;
    Critical c;
    c.Tc = k.Tc;
    c.pc = k.pc;
    c.omega = k.Omega;
    // A missing density or molar mass leaves vc at 0, and Combined then estimates vc from z.
    c.vc = k.RhoC > 0 && k.M > 0 ? static_cast<double>(k.M) / k.RhoC : 0;
    critical_.push_back(c);
  }
}

bool OwnGas::OneBranch() const {
  const bool cubic = kind_ == Kind::SoaveRedlichKwong || kind_ == Kind::PengRobinson;
  // True for the ideal gas and the virial equation under every rule; a cubic qualifies only under
  // Lewis.
  return !cubic || rule_ == Rule::Lewis;
}

bool OwnGas::Fractions(const std::vector<double>& n, std::vector<double>& y) const {
  double total = 0;
  y.clear();
  for (int i : members_) {
    // Negative amounts count as 0. For example n = {1, 3} gives y = {0.25, 0.75}.
    y.push_back(std::max(0.0, n[Idx(i)]));
    total += y.back();
  }
  // A zero or NaN total returns false and leaves the clipped amounts in y unnormalised.
  if (!(total > 0)) return false;
  for (double& v : y) v /= total;
  return true;
}

// The combined critical data of a pair (Prausnitz and Chueh): the geometric mean of the critical
// temperatures, the mean acentric factor and critical compressibility, the critical volume from the
// mean of the cube roots.
OwnGas::Pair OwnGas::Combined(std::size_t a, std::size_t b) const {
  // Without vc, z comes from omega; for example omega 0 gives z = 0.291.
  auto z = [](const Critical& c) { return c.vc > 0 ? c.pc * c.vc / (R * c.Tc) : 0.291 - 0.080 * c.omega; };
  auto v = [&](const Critical& c) { return c.vc > 0 ? c.vc : z(c) * R * c.Tc / c.pc; };
  const Critical &i = critical_[a], &j = critical_[b];
  Pair pair;
  pair.Tc = std::sqrt(i.Tc * j.Tc);
  pair.omega = 0.5 * (i.omega + j.omega);
  // For example vc of 1 and 8 give (0.5 (1 + 2))^3 = 3.375.
  const double vc = std::pow(0.5 * (std::cbrt(v(i)) + std::cbrt(v(j))), 3);
  pair.pc = 0.5 * (z(i) + z(j)) * R * pair.Tc / vc;
  return pair;
}

// B = R Tc/pc (B0 + omega B1), B0 = 0.083 - 0.422/Tr^1.6, B1 = 0.139 - 0.172/Tr^4.2.
void OwnGas::Virial(double T, std::vector<std::vector<double>>& B, std::vector<std::vector<double>>& dB) const {
  const std::size_t n = critical_.size();
  B.assign(n, std::vector<double>(n, 0.0));
  dB = B;
  auto pitzer = [&](double Tc, double pc, double w, double& b, double& db) {
    const double Tr = T / Tc;
    b = R * Tc / pc * (0.083 - 0.422 * std::pow(Tr, -1.6) + w * (0.139 - 0.172 * std::pow(Tr, -4.2)));
    // This is the T-derivative of b: 0.422 × 1.6 = 0.6752 and 0.172 × 4.2 = 0.7224. The step to
    // Tr^-2.6 and Tr^-5.2 comes from d Tr/dT = 1/Tc.
    db = R / pc * (0.6752 * std::pow(Tr, -2.6) + w * 0.7224 * std::pow(Tr, -5.2));
  };
  // Only the upper triangle is computed and then mirrored, so B and dB are symmetric. The cross
  // terms are built even under Lewis's rule, which never reads them.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j) {
      if (i == j) {
        pitzer(critical_[i].Tc, critical_[i].pc, critical_[i].omega, B[i][i], dB[i][i]);
        continue;
      }
      const Pair c = Combined(i, j);
      pitzer(c.Tc, c.pc, c.omega, B[i][j], dB[i][j]);
      B[j][i] = B[i][j];
      dB[j][i] = dB[i][j];
    }
}

void OwnGas::Cubic(double T, std::vector<std::vector<double>>& a, std::vector<std::vector<double>>& da,
                   std::vector<double>& b) const {
  const CubicConstants& k = kind_ == Kind::SoaveRedlichKwong ? kSrkConstants : kPrConstants;
  const std::size_t n = critical_.size();
  // The signed root of a(T) and its slope: sqrt(Omega(a) R^2 Tc^2/pc) (1 + m (1 - sqrt(T/Tc))).
  auto root = [&](double Tc, double pc, double w, double& r, double& dr) {
    const double scale = std::sqrt(k.omegaA * R * R * Tc * Tc / pc), m = k.M(w);
    // r is signed and goes negative far above Tc. Because a(ij) stays the product r_i r_j, a and
    // its slope pass through alpha = 0 without a step.
    r = scale * (1 + m * (1 - std::sqrt(T / Tc)));
    // This is d r/dT, since d sqrt(T/Tc)/dT = 1/(2 sqrt(T Tc)).
    dr = -scale * m / (2 * std::sqrt(T * Tc));
  };
  std::vector<double> r(n), dr(n);
  b.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    root(critical_[i].Tc, critical_[i].pc, critical_[i].omega, r[i], dr[i]);
    b[i] = k.omegaB * R * critical_[i].Tc / critical_[i].pc;
  }
  a.assign(n, std::vector<double>(n, 0.0));
  da = a;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      // Under Chueh's rule only the cross terms come from the combined critical data; the diagonal
      // stays r_i^2.
      if (rule_ == Rule::Chueh && i != j) {
        const Pair c = Combined(i, j);
        double rc = 0, drc = 0;
        root(c.Tc, c.pc, c.omega, rc, drc);
        a[i][j] = rc * rc;
        da[i][j] = 2 * rc * drc;
        continue;
      }
      a[i][j] = r[i] * r[j];
      da[i][j] = dr[i] * r[j] + r[i] * dr[j];
    }
}

// d1 - d2 is 1 - 0 for SRK and (1 + sqrt 2) - (1 - sqrt 2) = 2 sqrt 2 for PR.
double OwnGas::Delta() const { return kind_ == Kind::SoaveRedlichKwong ? 1 : 2 * kSqrt2; }

double OwnGas::CubicLogRatio(double Z, double B) const {
  if (kind_ == Kind::SoaveRedlichKwong) return std::log((Z + B) / Z);
  return std::log((Z + (1 + kSqrt2) * B) / (Z + (1 - kSqrt2) * B));
}

double OwnGas::CubicG(double Z, double A, double B) const {
  // Gives ln phi of a pure fluid at Z, and also serves as its residual g/RT when choosing between
  // roots.
  return Z - 1 - std::log(Z - B) - A / (Delta() * B) * CubicLogRatio(Z, B);
}

// The roots of Z^3 + c2 Z^2 + c1 Z + c0 above B (Cardano, each polished by Newton's steps); of two
// or three, the smallest or the largest, whichever has the lower Gibbs function.
bool OwnGas::CubicRoot(double T, double p, double a, double b, Root& root) const {
  const double RT = R * T, A = a * p / (RT * RT), B = b * p / RT;
  double c2 = 0, c1 = 0, c0 = 0;
  if (kind_ == Kind::SoaveRedlichKwong) {
    c2 = -1;
    c1 = A - B - B * B;
    c0 = -A * B;
  } else {
    c2 = -(1 - B);
    c1 = A - 3 * B * B - 2 * B;
    c0 = -(A * B - B * B - B * B * B);
  }
  // Z = t - c2/3 reduces the cubic to t^3 + P t + Q. D > 0 gives one real root; otherwise there
  // are three, found by the trigonometric form.
  const double P = c1 - c2 * c2 / 3, Q = 2 * c2 * c2 * c2 / 27 - c2 * c1 / 3 + c0;
  const double D = Q * Q / 4 + P * P * P / 27;
  std::vector<double> t;
  if (D > 0) {
    t.push_back(std::cbrt(-Q / 2 + std::sqrt(D)) + std::cbrt(-Q / 2 - std::sqrt(D)));
  } else {
    const double m = 2 * std::sqrt(-P / 3);
    // The clamp keeps acos defined when rounding pushes its argument just past ±1.
    const double theta = std::acos(std::clamp(3 * Q / (P * m), -1.0, 1.0));
    for (int k = 0; k < 3; ++k) t.push_back(m * std::cos((theta - 2 * M_PI * k) / 3));
  }
  std::vector<double> roots;
  for (double x : t) {
    double Z = x - c2 / 3;
    // Four Newton steps polish each root; a zero slope skips the step.
    for (int k = 0; k < 4; ++k) {
      const double f = ((Z + c2) * Z + c1) * Z + c0, df = (3 * Z + 2 * c2) * Z + c1;
      if (df != 0) Z -= f / df;
    }
    // Only roots above B are kept, since ln(Z - B) needs Z > B.
    if (Z > B && std::isfinite(Z)) roots.push_back(Z);
  }
  if (roots.empty()) return false;
  const auto [small, big] = std::minmax_element(roots.begin(), roots.end());
  // The smaller root is taken only when there are two or more and it has the strictly lower G; a
  // tie goes to the larger root.
  root.liquid = roots.size() > 1 && CubicG(*small, A, B) < CubicG(*big, A, B);
  root.Z = root.liquid ? *small : *big;
  return true;
}

bool OwnGas::LnPhi(double T, double p, const std::vector<double>& n, std::vector<double>& lnPhi) const {
  lnPhi.assign(n.size(), 0.0);
  if (kind_ == Kind::Ideal) return true;
  std::vector<double> y;
  // With no gas amounts, each member gets its pure value; the recursive call sees one mole and so
  // has fractions.
  if (!Fractions(n, y)) {
    // No gas: each gas substance alone at T and p.
    for (int i : members_) {
      std::vector<double> alone(n.size(), 0.0), pure;
      alone[Idx(i)] = 1;
      if (!LnPhi(T, p, alone, pure)) return false;
      lnPhi[Idx(i)] = pure[Idx(i)];
    }
    return true;
  }
  const std::size_t m = members_.size();
  const double RT = R * T;
  std::vector<double> out(m, 0.0);
  if (kind_ == Kind::Virial) {
    std::vector<std::vector<double>> B, dB;
    Virial(T, B, dB);
    double Bmix = 0;
    std::vector<double> sum(m, 0.0);
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < m; ++j) {
        sum[i] += y[j] * B[i][j];
        Bmix += y[i] * y[j] * B[i][j];
      }
    // Under Lewis's rule each gas behaves as its pure self at T and p; otherwise this is the
    // mixture's partial molar form 2 sum_j y_j B(ij) - Bmix.
    for (std::size_t i = 0; i < m; ++i) out[i] = (rule_ == Rule::Lewis ? B[i][i] : 2 * sum[i] - Bmix) * p / RT;
  } else {
    std::vector<std::vector<double>> a, da;
    std::vector<double> b;
    Cubic(T, a, da, b);
    if (rule_ == Rule::Lewis) {
      for (std::size_t i = 0; i < m; ++i) {
        Root root;
        // Each member solves its own pure cubic at T and p.
        if (!CubicRoot(T, p, a[i][i], b[i], root)) return false;
        out[i] = CubicG(root.Z, a[i][i] * p / (RT * RT), b[i] * p / RT);
      }
    } else {
      double amix = 0, bmix = 0;
      std::vector<double> sum(m, 0.0);
      for (std::size_t i = 0; i < m; ++i) {
        bmix += y[i] * b[i];
        for (std::size_t j = 0; j < m; ++j) {
          sum[i] += y[j] * a[i][j];
          amix += y[i] * y[j] * a[i][j];
        }
      }
      Root root;
      if (!CubicRoot(T, p, amix, bmix, root)) return false;
      const double A = amix * p / (RT * RT), B = bmix * p / RT, Z = root.Z;
      const double L = CubicLogRatio(Z, B);
      for (std::size_t i = 0; i < m; ++i) {
        const double bi = b[i] / bmix;
        // The partial molar ln phi of the one-fluid mixture, taken at the mixture's single root.
        out[i] = bi * (Z - 1) - std::log(Z - B) - A / (Delta() * B) * (2 * sum[i] / amix - bi) * L;
      }
    }
  }
  for (std::size_t k = 0; k < m; ++k) {
    // One non-finite member fails the whole call and leaves lnPhi partly filled.
    if (!std::isfinite(out[k])) return false;
    lnPhi[Idx(members_[k])] = out[k];
  }
  return true;
}

bool OwnGas::ResidualOf(double T, double p, const std::vector<double>& n, Residual& r) const {
  r = Residual{};
  std::vector<double> y;
  // The ideal gas, or a phase with no gas, has a zero residual and still succeeds.
  if (kind_ == Kind::Ideal || !Fractions(n, y)) return true;
  double total = 0;
  for (int i : members_) total += std::max(0.0, n[Idx(i)]);
  const std::size_t m = members_.size();
  const double RT = R * T;
  double h = 0, s = 0, v = 0;  // per mole of the gas
  if (kind_ == Kind::Virial) {
    std::vector<std::vector<double>> B, dB;
    Virial(T, B, dB);
    double Bmix = 0, dBmix = 0;
    for (std::size_t i = 0; i < m; ++i) {
      // Under Lewis's rule Bmix is linear in y with no cross terms.
      if (rule_ == Rule::Lewis) {
        Bmix += y[i] * B[i][i];
        dBmix += y[i] * dB[i][i];
        continue;
      }
      for (std::size_t j = 0; j < m; ++j) {
        Bmix += y[i] * y[j] * B[i][j];
        dBmix += y[i] * y[j] * dB[i][j];
      }
    }
    // Z = 1 + B p/RT: h = p (B - T dB/dT), s = -p dB/dT, v = B.
    h = p * (Bmix - T * dBmix);
    s = -p * dBmix;
    v = Bmix;
  } else {
    std::vector<std::vector<double>> a, da;
    std::vector<double> b;
    Cubic(T, a, da, b);
    // The departure of a fluid of a, da/dT and b.
    auto departure = [&](double aa, double daa, double bb, double share) {
      Root root;
      if (!CubicRoot(T, p, aa, bb, root)) return false;
      const double B = bb * p / RT, Z = root.Z, L = CubicLogRatio(Z, B);
      const double g = RT * CubicG(Z, aa * p / (RT * RT), B);
      // h(res) = RT(Z - 1) + (T da/dT - a)/(b Delta) L, and s(res) then follows from (h - g)/T.
      const double hh = RT * (Z - 1) + (T * daa - aa) / (bb * Delta()) * L;
      h += share * hh;
      s += share * (hh - g) / T;
      v += share * (Z - 1) * RT / p;
      return true;
    };
    if (rule_ == Rule::Lewis) {
      for (std::size_t i = 0; i < m; ++i)
        if (y[i] > 0 && !departure(a[i][i], da[i][i], b[i], y[i])) return false;
    } else {
      double amix = 0, damix = 0, bmix = 0;
      for (std::size_t i = 0; i < m; ++i) {
        bmix += y[i] * b[i];
        for (std::size_t j = 0; j < m; ++j) {
          amix += y[i] * y[j] * a[i][j];
          damix += y[i] * y[j] * da[i][j];
        }
      }
      if (!departure(amix, damix, bmix, 1)) return false;
    }
  }
  // h, s and v are per mole of gas, so they are scaled by the clipped total amount of the gas.
  r = {total * h, total * s, total * v};
  return std::isfinite(r.H) && std::isfinite(r.S) && std::isfinite(r.V);
}

bool OwnGas::LiquidRoot(double T, double p, const std::vector<double>& n) const {
  std::vector<double> y;
  // Always false for a one-branch gas or a phase with no gas. Otherwise the mixture's a uses the
  // same a(ij) as Cubic, Chueh's cross terms included.
  if (OneBranch() || !Fractions(n, y)) return false;
  std::vector<std::vector<double>> a, da;
  std::vector<double> b;
  Cubic(T, a, da, b);
  double amix = 0, bmix = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    bmix += y[i] * b[i];
    for (std::size_t j = 0; j < y.size(); ++j) amix += y[i] * y[j] * a[i][j];
  }
  Root root;
  return CubicRoot(T, p, amix, bmix, root) && root.liquid;
}

}  // namespace qv::test
