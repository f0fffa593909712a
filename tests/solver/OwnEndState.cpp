#include "OwnEndState.h"

#include "common/Index.h"
#include "solver/Constants.h"
#include "solver/EnergyBalance.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

namespace qv::test {

namespace {

using thermo::EndCondition;
using thermo::StandardValues;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

bool IsochoricType(ReactionTypeCode type) {
  return type == kIsothermalIsochoric || type == kIsentropicIsochoric || type == kIsoenergeticIsochoric;
}

}  // namespace

OwnEndState::OwnEndState(const thermo::Stage2Task& task, const std::vector<SubstanceData>& substances)
    : t_(task), table_(task, substances), gas_(task, substances), isochoric_(IsochoricType(task.reactionType)) {
  for (double n : t_.n0) feed_ += n;
  // Each reaction a pure liquid going to a gas (its vapour), every other gas in no reaction.
  for (int r = 0; r < t_.reactions; ++r) {
    std::vector<int> in;
    for (int i = 0; i < t_.substances; ++i)
      if (t_.nu[Idx(i)][Idx(r)] != 0) in.push_back(i);
    const bool pair = in.size() == 2 && t_.nu[Idx(in[0])][Idx(r)] == -1 && t_.nu[Idx(in[1])][Idx(r)] == 1 &&
                      t_.cpSource[Idx(in[0])] == kCpLiquid && !Condensed(in[1]);
    if (pair)
      pairs_.push_back({in[0], in[1]});
    else
      reacting_ = true;
  }
  for (int i = 0; i < t_.substances; ++i)
    if (Condensed(i) && std::none_of(pairs_.begin(), pairs_.end(), [&](const Pair& q) { return q.liquid == i; }))
      reacting_ = true;  // a condensed phase of its own: not the kind of task OwnEnd takes
  std::vector<StandardValues> v;
  if (Data(t_.T, v)) {
    At(t_.n0, t_.T, t_.p, start_);
  } else {
    start_.H = start_.S = start_.U = start_.V = NAN;
  }
}

bool OwnEndState::Condensed(int i) const {
  const int cp = t_.cpSource[Idx(i)];
  return cp == kCpLiquid || cp == kCpSolid;
}

bool OwnEndState::Data(double T, std::vector<StandardValues>& v) const {
  std::string why;
  return table_.At(T, t_.p, v, why);
}

bool OwnEndState::At(const std::vector<double>& n, double T, double p, Functions& f) const {
  std::vector<StandardValues> v;
  if (!Data(T, v)) return false;
  double gas = 0;
  for (int i = 0; i < t_.substances; ++i)
    if (!Condensed(i)) gas += std::max(0.0, n[Idx(i)]);
  f = Functions{};
  for (int i = 0; i < t_.substances; ++i) {
    const double amount = n[Idx(i)];
    if (!(amount > 0)) continue;
    const StandardValues& s = v[Idx(i)];
    if (Condensed(i)) {
      f.H += amount * (s.h + s.v * (p - t_.p));
      f.S += amount * s.s;
      f.V += amount * s.v;
    } else {
      f.H += amount * s.h;
      f.S += amount * (s.s - kGasConstant * std::log(amount / gas * p / kStandardPressure));
      f.V += amount * kGasConstant * T / p;
    }
  }
  OwnGas::Residual residual;
  if (!gas_.ResidualOf(T, p, n, residual)) return false;
  f.H += residual.H;
  f.S += residual.S;
  f.V += residual.V;
  f.U = f.H - p * f.V;
  return std::isfinite(f.H) && std::isfinite(f.S);
}

double OwnEndState::Held(const Functions& f) const {
  switch (thermo::EndConditionOf(t_.reactionType)) {
    case EndCondition::Entropy: return f.S - start_.S;
    case EndCondition::Enthalpy: return f.H - start_.H;
    case EndCondition::InternalEnergy: return f.U - start_.U;
    case EndCondition::Temperature: break;
  }
  return NAN;
}

double OwnEndState::Resolution(double T) const {
  const bool entropy = thermo::EndConditionOf(t_.reactionType) == EndCondition::Entropy;
  return 1e-9 * feed_ * kGasConstant * (entropy ? 1 : T);
}

std::vector<double> OwnEndState::Affinities(const std::vector<double>& n, double T, double p,
                                            const std::vector<StandardValues>& v) const {
  const double RT = kGasConstant * T;
  double gas = 0;
  for (int i = 0; i < t_.substances; ++i)
    if (!Condensed(i)) gas += std::max(0.0, n[Idx(i)]);
  std::vector<double> mu(Idx(t_.substances)), lnPhi;
  if (!gas_.LnPhi(T, p, n, lnPhi)) return std::vector<double>(Idx(t_.reactions), NAN);
  for (int i = 0; i < t_.substances; ++i) {
    const StandardValues& s = v[Idx(i)];
    if (Condensed(i)) {
      mu[Idx(i)] = (s.g + s.v * (p - t_.p)) / RT;
      continue;
    }
    // A gas species that is missing from a gas that is there has no potential to speak of (-inf);
    // with the whole gas missing, that of the species alone at p.
    const double x = gas > 0 ? n[Idx(i)] / gas : 1;
    mu[Idx(i)] = x > 0 ? s.g / RT + std::log(x * p / kStandardPressure) + lnPhi[Idx(i)] : -kInf;
  }
  std::vector<double> a(Idx(t_.reactions), 0.0);
  for (int r = 0; r < t_.reactions; ++r)
    for (int i = 0; i < t_.substances; ++i) {
      const double nu = t_.nu[Idx(i)][Idx(r)];
      if (nu != 0) a[Idx(r)] += nu * mu[Idx(i)];
    }
  return a;
}

OwnEndState::Roughness OwnEndState::RoughnessAt(const std::vector<double>& n, double T, double p) const {
  constexpr double kRoughReach = 2e-7;  // of T: a few units in the last place of a single-precision T
  constexpr int kPoints = 8;            // on either side
  Roughness rough;
  rough.affinity.assign(Idx(t_.reactions), 0.0);
  std::vector<double> at, held;
  std::vector<std::vector<double>> affinities;
  for (int k = -kPoints; k <= kPoints; ++k) {
    const double x = T * (1 + kRoughReach * k / kPoints);
    std::vector<StandardValues> v;
    Functions f;
    if (!Data(x, v) || !At(n, x, p, f)) continue;
    at.push_back(x);
    held.push_back(Held(f));
    affinities.push_back(Affinities(n, x, p, v));
  }
  if (at.size() < 3) return rough;
  auto departure = [&](const std::function<double(std::size_t)>& y) {
    const double slope = (y(at.size() - 1) - y(0)) / (at.back() - at.front());
    double largest = 0;
    for (std::size_t k = 0; k < at.size(); ++k) {
      const double d = std::fabs(y(k) - (y(0) + slope * (at[k] - at.front())));
      if (std::isfinite(d)) largest = std::max(largest, d);
    }
    return largest;
  };
  rough.held = departure([&](std::size_t k) { return held[k]; });
  for (int r = 0; r < t_.reactions; ++r)
    rough.affinity[Idx(r)] = departure([&](std::size_t k) { return affinities[k][Idx(r)]; });
  return rough;
}

::testing::AssertionResult OwnEndState::Holds(const thermo::Stage2Output& end) const {
  const double T = end.T;
  const std::vector<double>& n = end.nGlobal;
  const double p = isochoric_ ? end.p : t_.p;
  std::vector<StandardValues> v;
  Functions f;
  if (!gas_.Known()) return ::testing::AssertionFailure() << gas_.Why();
  if (!Data(T, v) || !At(n, T, p, f) || !std::isfinite(start_.H))
    return ::testing::AssertionFailure() << "no data at T/K = " << T;
  std::ostringstream why;
  why.precision(10);
  // The function held, and where it misses: whether the substances' functions step at T across the
  // start's with the amounts held (then the end holds it to what the data allow).
  // An isothermal type's end is at the task's temperature; the others hold their function.
  const bool isothermal = thermo::EndConditionOf(t_.reactionType) == EndCondition::Temperature;
  if (isothermal && T != t_.T) return ::testing::AssertionFailure() << "T/K = " << T << " of a task at " << t_.T;
  // Rough data (see End::roughData) hold the function and the equilibria only to their roughness.
  const Roughness rough = RoughnessAt(n, T, p);
  const double excess = isothermal ? 0 : Held(f), resolution = Resolution(T) * (1 + 1e-6) + 2 * rough.held;
  constexpr double kBeside = 4e-12;  // of T: a rounding of the search to either side
  double dataStep = 0;
  std::vector<double> besideLo, besideHi;
  if (!(std::fabs(excess) <= resolution)) {
    Functions lo, hi;
    std::vector<StandardValues> vLo, vHi;
    const bool stepped = At(n, T * (1 - kBeside), p, lo) && At(n, T * (1 + kBeside), p, hi) &&
                         Data(T * (1 - kBeside), vLo) && Data(T * (1 + kBeside), vHi) &&
                         std::min(Held(lo), Held(hi)) <= resolution && std::max(Held(lo), Held(hi)) >= -resolution &&
                         std::fabs(Held(hi) - Held(lo)) >= std::fabs(excess);
    if (!stepped)
      return ::testing::AssertionFailure() << "the held function misses the start's by " << excess << " (resolution "
                                           << resolution << ") at T/K = " << T;
    dataStep = std::fabs(Held(hi) - Held(lo));
    besideLo = Affinities(n, T * (1 - kBeside), p, vLo);
    besideHi = Affinities(n, T * (1 + kBeside), p, vHi);
  }
  // The affinities to kAffinity, and to what the data's step moves them, and at constant volume to
  // the share of the gas's room that the rounding of the condensed amounts leaves open.
  double room = 0, rounding = 0, gasChange = 0;
  for (int i = 0; i < t_.substances; ++i) {
    if (Condensed(i))
      rounding += v[Idx(i)].v * kEpsilon * std::max(std::fabs(t_.n0[Idx(i)]), std::fabs(n[Idx(i)]));
    else
      room += n[Idx(i)] * kGasConstant * T / p;
  }
  for (int r = 0; r < t_.reactions; ++r) {
    double change = 0;
    for (int i = 0; i < t_.substances; ++i)
      if (!Condensed(i)) change += t_.nu[Idx(i)][Idx(r)];
    gasChange = std::max(gasChange, std::fabs(change));
  }
  const double roomShare = isochoric_ && room > 0 ? 2 * rounding / room : 0;
  const std::vector<double> a = Affinities(n, T, p, v);
  for (int r = 0; r < t_.reactions; ++r) {
    double tolerance = kAffinity + roomShare * gasChange + 2 * rough.affinity[Idx(r)];
    if (dataStep > 0) tolerance += std::fabs(besideHi[Idx(r)] - besideLo[Idx(r)]);
    bool reactantMissing = false, productMissing = false;
    for (int i = 0; i < t_.substances; ++i) {
      const double nu = t_.nu[Idx(i)][Idx(r)];
      if (nu == 0 || n[Idx(i)] > 0) continue;
      (nu < 0 ? reactantMissing : productMissing) = true;
    }
    const double ar = a[Idx(r)];
    const bool held = (reactantMissing && productMissing) || (reactantMissing && ar <= tolerance) ||
                      (productMissing && ar >= -tolerance) ||
                      (!reactantMissing && !productMissing && std::fabs(ar) <= tolerance);
    if (!held)
      return ::testing::AssertionFailure() << "reaction " << r + 1 << ": delta(R)z/RT = " << ar << " (tolerance "
                                           << tolerance << ", a reactant missing " << reactantMissing
                                           << ", a product missing " << productMissing << ") at T/K = " << T;
  }
  if (isochoric_ && !(std::fabs(f.V - start_.V) <= 1e-9 * start_.V + rounding))
    return ::testing::AssertionFailure() << "V/m^3 = " << f.V << " of a vessel of " << start_.V;
  return ::testing::AssertionSuccess();
}

bool OwnEndState::RoughAt(const thermo::Stage2Output& end) const {
  return RoughnessAt(end.nGlobal, end.T, isochoric_ ? end.p : t_.p).held > Resolution(end.T);
}

bool OwnEndState::ResolvedRoom() const {
  if (!isochoric_) return true;
  std::vector<StandardValues> v;
  if (!Data(t_.T, v)) return false;
  double room = 0, rounding = 0;
  for (int i = 0; i < t_.substances; ++i) {
    if (Condensed(i))
      rounding += v[Idx(i)].v * kEpsilon * t_.n0[Idx(i)];
    else
      room += t_.n0[Idx(i)] * kGasConstant * t_.T / t_.p;
  }
  constexpr double kResolved = 1e-9;  // the room to a share below the affinities' tolerance
  return room > 0 && rounding <= kResolved * room;
}

// The equilibrium of the liquids and the gas at T: at constant pressure at the task's, at constant
// volume at the start's volume (p found with it). Each set of present liquids in turn, the one
// whose state stands (each liquid there at its vapour pressure and not more of it in the gas than the
// feed holds, each other liquid's vapour below its vapour pressure). The vapour of a present liquid
// has y phi p = p(sat); the fugacity coefficients and the gas's residual volume are taken anew
// from the gas found until they settle (at once for the ideal gas).
bool OwnEndState::Flash(double T, std::vector<double>& n, double& p) const {
  std::vector<StandardValues> v;
  if (!Data(T, v)) return false;
  const double RT = kGasConstant * T;
  const std::size_t K = pairs_.size();
  std::vector<double> total(K);
  for (std::size_t k = 0; k < K; ++k) total[k] = t_.n0[Idx(pairs_[k].liquid)] + t_.n0[Idx(pairs_[k].vapour)];
  double inert = 0;
  for (int i = 0; i < t_.substances; ++i)
    if (!Condensed(i) && std::none_of(pairs_.begin(), pairs_.end(), [&](const Pair& q) { return q.vapour == i; }))
      inert += t_.n0[Idx(i)];
  auto psat = [&](std::size_t k, double at) {
    const StandardValues &l = v[Idx(pairs_[k].liquid)], &g = v[Idx(pairs_[k].vapour)];
    return kStandardPressure * std::exp((l.g + l.v * (at - t_.p) - g.g) / RT);
  };
  constexpr int kRounds = 200;
  constexpr double kSettled = 1e-15;
  for (unsigned set = 0; set < (1U << K); ++set) {
    auto present = [&](std::size_t k) { return (set >> k & 1U) != 0; };
    bool usable = true;
    for (std::size_t k = 0; k < K; ++k) usable = usable && (total[k] > 0 || !present(k));
    if (!usable) continue;
    double away = inert;  // the gas not at a liquid's vapour pressure
    for (std::size_t k = 0; k < K; ++k)
      if (!present(k)) away += total[k];
    // The gas as amounts (per substance), its pressure, and at them ln phi and the residual volume.
    std::vector<double> gas = t_.n0, lnPhi(Idx(t_.substances), 0.0);
    for (int i = 0; i < t_.substances; ++i)
      if (Condensed(i)) gas[Idx(i)] = 0;
    double pressure = t_.p, vResidual = 0;  // m^3 per kmol of gas
    auto y = [&](std::size_t k, double at) { return psat(k, at) / (std::exp(lnPhi[Idx(pairs_[k].vapour)]) * at); };
    bool found = false, stands = true, noGas = false;
    for (int round = 0; round < kRounds && !found; ++round) {
      double G = 0, next = pressure;
      if (!isochoric_) {
        double share = 0;
        for (std::size_t k = 0; k < K; ++k)
          if (present(k)) share += y(k, pressure);
        if ((away > 0 && !(share < 1)) || (away == 0 && share > 1)) {  // the gas would form
          stands = false;
          break;
        }
        // Without gas beside the liquids the coefficients are those of the gas that would form.
        noGas = away == 0;
        G = noGas ? 1 : away / (1 - share);
      } else {
        double condensed = start_.V, shrink = 0;
        for (std::size_t k = 0; k < K; ++k)
          if (present(k)) {
            condensed -= total[k] * v[Idx(pairs_[k].liquid)].v;
            shrink += y(k, pressure) * v[Idx(pairs_[k].liquid)].v;
          }
        G = condensed / (RT / pressure + vResidual - shrink);
        if (!(condensed > 0) || !(G > 0)) {
          stands = false;
          break;
        }
        next = away * (RT + pressure * (vResidual - shrink)) / condensed;
        for (std::size_t k = 0; k < K; ++k)
          if (present(k)) next += y(k, pressure) * pressure;
      }
      for (std::size_t k = 0; k < K; ++k) gas[Idx(pairs_[k].vapour)] = present(k) ? G * y(k, pressure) : total[k];
      std::vector<double> lnPhiNext;
      OwnGas::Residual residual;
      if (!(next > 0) || !gas_.LnPhi(T, next, gas, lnPhiNext) || !gas_.ResidualOf(T, next, gas, residual)) {
        stands = false;
        break;
      }
      double moved = std::fabs(next - pressure) / next;
      for (std::size_t i = 0; i < lnPhi.size(); ++i) moved = std::max(moved, std::fabs(lnPhiNext[i] - lnPhi[i]));
      lnPhi = lnPhiNext;
      double amount = 0;
      for (int i = 0; i < t_.substances; ++i)
        if (!Condensed(i)) amount += gas[Idx(i)];
      vResidual = residual.V / amount;
      pressure = next;
      found = moved <= kSettled;
    }
    if (!found || !stands) continue;
    double gasAmount = 0;
    for (int i = 0; i < t_.substances; ++i)
      if (!Condensed(i)) gasAmount += noGas ? 0 : gas[Idx(i)];
    for (std::size_t k = 0; k < K && stands; ++k) {
      const double inGas = noGas ? 0 : gas[Idx(pairs_[k].vapour)];
      if (present(k))
        stands = inGas <= total[k];
      else if (total[k] > 0)
        stands =
            inGas / gasAmount * std::exp(lnPhi[Idx(pairs_[k].vapour)]) * pressure <= psat(k, pressure) * (1 + 1e-14);
    }
    if (!stands) continue;
    n = t_.n0;
    for (std::size_t k = 0; k < K; ++k) {
      const double inGas = noGas ? 0 : gas[Idx(pairs_[k].vapour)];
      n[Idx(pairs_[k].vapour)] = inGas;
      n[Idx(pairs_[k].liquid)] = present(k) ? total[k] - inGas : 0;
    }
    p = pressure;
    return true;
  }
  return false;
}

std::optional<OwnEndState::End> OwnEndState::OwnEnd() const {
  if (!Boiling() || !gas_.Known() || !gas_.OneBranch() || !std::isfinite(start_.H) || !ResolvedRoom() ||
      thermo::EndConditionOf(t_.reactionType) == EndCondition::Temperature)
    return std::nullopt;
  struct Point {
    double T = 0, f = 0, p = 0;
    std::vector<double> n;
  };
  auto at = [&](double T, Point& point) {
    Functions f;
    point.T = T;
    return Flash(T, point.n, point.p) && At(point.n, T, point.p, f) && std::isfinite(point.f = Held(f));
  };
  // A bracket from the start outwards, then halving to the last digits.
  constexpr double kLowest = 100, kHighest = 5000, kFactor = 1.02;
  Point lo, hi, next;
  if (!at(t_.T, lo)) return std::nullopt;
  auto rootAt = [&](const Point& point) {
    return End{point.T, point.n, false, false, RoughnessAt(point.n, point.T, point.p).held > Resolution(point.T)};
  };
  if (std::fabs(lo.f) <= Resolution(lo.T)) return rootAt(lo);
  hi = lo;
  const bool up = lo.f < 0;
  for (double T = t_.T;;) {
    T = up ? T * kFactor : T / kFactor;
    if (T < kLowest || T > kHighest || !at(T, next)) return std::nullopt;
    if ((next.f < 0) != up) break;
    (up ? lo : hi) = next;
  }
  (up ? hi : lo) = next;
  for (int k = 0; k < 200 && hi.T - lo.T > 1e-13 * hi.T; ++k) {
    Point mid;
    if (!at(0.5 * (lo.T + hi.T), mid)) return std::nullopt;
    if (std::fabs(mid.f) <= Resolution(mid.T)) return rootAt(mid);
    (mid.f < 0 ? lo : hi) = std::move(mid);
  }
  // Across a step: the lever mixture of its sides, where their amounts differ; where they are alike
  // the function steps with the data.
  double apart = 0;
  for (std::size_t i = 0; i < lo.n.size(); ++i) apart = std::max(apart, std::fabs(hi.n[i] - lo.n[i]));
  End end;
  end.T = 0.5 * (lo.T + hi.T);
  end.acrossAStep = true;
  if (apart <= 1e-12 * feed_) {
    end.dataStep = true;
    end.n = lo.n;
  } else {
    const double w = hi.f / (hi.f - lo.f);
    end.n.resize(lo.n.size());
    for (std::size_t i = 0; i < lo.n.size(); ++i) end.n[i] = w * lo.n[i] + (1 - w) * hi.n[i];
  }
  end.roughData = RoughnessAt(end.n, end.T, lo.p).held > Resolution(end.T);
  return end;
}

}  // namespace qv::test
