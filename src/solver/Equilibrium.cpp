#include "solver/Equilibrium.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::thermo {

namespace {

constexpr double kAmountFloor = 1e-300;     // amount used for the potential of a missing species
constexpr double kVanished = 1e-280;        // smallest relative amount a species is driven to
constexpr double kFractionToBoundary = 0.99;
constexpr int kMaxPhaseChanges = 200;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

struct State {
  Vec mu;        // mu / RT per species
  double p = 0;  // kPa
  double gasVolume = 0;
  double mixAmount = 0;
  double f = 0;  // objective / RT
};

// The state for given amounts. False when no gas volume is left (constant volume).
bool EvaluateState(const EquilibriumProblem& P, const Vec& amounts, State& s) {
  const int N = P.substances;
  const double RT = kGasConstant * P.T;
  double mix = 0, condensedVolume = 0;
  for (int i = 0; i < N; ++i) {
    if (P.pure[U(i)]) condensedVolume += amounts[U(i)] * P.vCond[U(i)];
    else mix += std::max(amounts[U(i)], 0.0);
  }
  s.mixAmount = mix;
  if (P.held == HeldConstant::TemperaturePressure) {
    s.p = P.p;
  } else {
    s.gasVolume = P.V - condensedVolume;
    if (!(s.gasVolume > 0)) return false;
    s.p = mix * RT / s.gasVolume;
  }
  const double mixOrFloor = std::max(mix, kAmountFloor);
  s.mu.assign(U(N), 0.0);
  double f = 0;
  for (int i = 0; i < N; ++i) {
    const double a = std::max(amounts[U(i)], kAmountFloor);
    double mu = P.mu0[U(i)];
    if (P.pure[U(i)]) {
      mu += P.vCond[U(i)] * (s.p - P.pRef) / RT;
      f += amounts[U(i)] * (P.held == HeldConstant::TemperaturePressure
                                ? mu
                                : P.mu0[U(i)] - P.vCond[U(i)] * P.pRef / RT);
    } else if (P.mixing == MixingPhase::IdealLiquid) {
      mu += std::log(a / mixOrFloor) + P.vCond[U(i)] * (s.p - P.pRef) / RT;
      f += amounts[U(i)] * mu;
    } else if (P.held == HeldConstant::TemperaturePressure) {
      mu += std::log(a / mixOrFloor) + std::log(s.p / kStandardPressure);
      f += amounts[U(i)] * mu;
    } else {
      mu += std::log(a * RT / (kStandardPressure * s.gasVolume));
      f += amounts[U(i)] * (mu - 1);
    }
    s.mu[U(i)] = mu;
  }
  s.f = f;
  return std::isfinite(f);
}

// Minimises the function by the element-potential (RAND) method on the conservation laws of
// the reaction system. The reactions allow exactly the amounts n = n0 + nu xi; equivalently
// B n = B n0 for a basis B of the combinations that no reaction changes ("generalised
// elements"). A Newton step solves for the potentials pi of these combinations (and the change
// of the mixing-phase amount and of each pure phase), and every mixing species moves by
// d ln n = B^T pi - mu. Each species enters the Newton system with its amount as weight, so
// species of 1e-200 kmol beside species of 1 kmol keep the system well conditioned.
//
// Directions of the extents along which the function is linear (a pure phase converted into
// another, or a mixing phase of fixed composition growing at the expense of pure phases) make
// the Newton system singular; they are taken first, straight to the bound where a phase is used
// up. A pure phase whose potential lies below what the element potentials allow is let in
// again, and so is an emptied mixing phase that would be stable.
class Minimiser {
 public:
  Minimiser(const EquilibriumProblem& problem, const EquilibriumOptions& options)
      : P(problem), opt(options), N(problem.substances), R(problem.reactions) {}

  EquilibriumResult Run();

 private:
  enum class Outcome { Moved, Converged, Failed };

  bool Evaluate(const Vec& amounts, State& s) const { return EvaluateState(P, amounts, s); }
  bool Valid() const;
  bool FindStart();
  void BuildConservation();
  bool InMixture(int i) const { return !P.pure[U(i)] && !locked[U(i)] && !mixtureAbsent; }
  bool PurePresent(int i) const { return P.pure[U(i)] && !locked[U(i)] && !absent[U(i)]; }
  bool Constrained(int i) const {
    return locked[U(i)] || absent[U(i)] || floored[U(i)] || (!P.pure[U(i)] && mixtureAbsent);
  }
  Vec Affinities(const State& s) const;
  Vec ConstraintResidual() const;
  bool ReducedStationary(const Vec& g) const;
  Outcome LinearMove(const State& s, bool& moved, EquilibriumStatus& failure);
  // With `polish` the step is taken without the tests: one last step that brings the
  // conservation laws down to rounding after convergence.
  Outcome NewtonStep(const State& s, EquilibriumStatus& failure, bool polish = false);
  double StandardPotential(int i, const State& s) const;
  EquilibriumResult Finish(EquilibriumStatus status) const;

  const EquilibriumProblem& P;
  EquilibriumOptions opt;
  int N, R;
  double scale = 1;
  std::vector<bool> locked;   // held at zero for good: the species cannot exist (or vanished)
  std::vector<bool> absent;   // a pure phase that is absent at the moment
  std::vector<bool> floored;  // a mixing species resting on the smallest amount resolved
  std::vector<int> removedAt; // iteration at which a pure phase was last removed
  bool mixtureAbsent = false; // the mixing phase is used up (constant T and p only)
  Vec n;
  std::vector<Vec> B;         // conservation rows over all species (zero for locked ones)
  Vec b;                      // their values
  int iterations = 0;
  int phaseChanges = 0;
};

bool Minimiser::Valid() const {
  if (N < 1 || R < 1 || static_cast<int>(P.nu.size()) != N || static_cast<int>(P.n0.size()) != N ||
      static_cast<int>(P.mu0.size()) != N || static_cast<int>(P.pure.size()) != N ||
      static_cast<int>(P.vCond.size()) != N)
    return false;
  if (!(P.T > 0) || !std::isfinite(P.T)) return false;
  if (P.held == HeldConstant::TemperaturePressure && !(P.p > 0 && std::isfinite(P.p))) return false;
  if (P.held == HeldConstant::TemperatureVolume &&
      (!(P.V > 0 && std::isfinite(P.V)) || P.mixing == MixingPhase::IdealLiquid))
    return false;
  if (!std::isfinite(P.pRef)) return false;
  for (int i = 0; i < N; ++i) {
    if (static_cast<int>(P.nu[U(i)].size()) != R) return false;
    if (!(P.n0[U(i)] >= 0) || !std::isfinite(P.n0[U(i)]) || !std::isfinite(P.mu0[U(i)]) ||
        !std::isfinite(P.vCond[U(i)]) || P.vCond[U(i)] < 0)
      return false;
    for (double v : P.nu[U(i)])
      if (!std::isfinite(v)) return false;
  }
  return true;
}

Vec Minimiser::Affinities(const State& s) const {
  Vec g(U(R), 0.0);
  for (int i = 0; i < N; ++i)
    for (int r = 0; r < R; ++r) g[U(r)] += P.nu[U(i)][U(r)] * s.mu[U(i)];
  return g;
}

// The start: a point at which every species that can exist at all has a positive amount. A
// species that is zero at the outset is tested by maximising its amount over the feasible
// extents; one that cannot become positive is held at zero for good.
bool Minimiser::FindStart() {
  scale = 0;
  double minNu = std::numeric_limits<double>::infinity();
  for (int i = 0; i < N; ++i) {
    scale += P.n0[U(i)];
    for (double v : P.nu[U(i)])
      if (v != 0) minNu = std::min(minNu, std::fabs(v));
  }
  if (!(scale > 0) || !std::isfinite(minNu)) return false;
  const double extentBound = 1e6 * scale / minNu;
  locked.assign(U(N), false);
  absent.assign(U(N), false);
  floored.assign(U(N), false);
  removedAt.assign(U(N), -100);

  std::vector<Vec> a(U(N), Vec(U(R)));
  for (int i = 0; i < N; ++i)
    for (int r = 0; r < R; ++r) a[U(i)][U(r)] = -P.nu[U(i)][U(r)];
  std::vector<bool> reached(U(N));
  for (int i = 0; i < N; ++i) reached[U(i)] = P.n0[U(i)] > 0;
  std::vector<Vec> points;
  for (int i = 0; i < N; ++i) {
    if (reached[U(i)]) continue;
    Vec x;
    double value = 0;
    if (!MaximiseLinear(a, P.n0, P.nu[U(i)], extentBound, x, value)) return false;
    if (P.n0[U(i)] + value <= 1e-12 * scale) {
      locked[U(i)] = true;
      continue;
    }
    if (value >= 0.5 * extentBound) return false;  // amounts without limit: not mass-balanced
    const Vec at = AmountsAt(P, x);
    for (int k = 0; k < N; ++k)
      if (at[U(k)] > 1e-9 * scale) reached[U(k)] = true;
    points.push_back(x);
  }
  Vec xi(U(R), 0.0);
  for (const Vec& x : points)
    for (int r = 0; r < R; ++r) xi[U(r)] += x[U(r)] / static_cast<double>(points.size() + 1);
  n = AmountsAt(P, xi);
  for (int i = 0; i < N; ++i) {
    if (locked[U(i)]) n[U(i)] = 0;
    else if (!(n[U(i)] > 0)) return false;
  }
  return true;
}

// The conservation rows for the species not held at zero: the combinations that no allowed
// change of the extents alters, with their values at the (feasible) start.
void Minimiser::BuildConservation() {
  std::vector<Vec> lockedRows;
  for (int i = 0; i < N; ++i)
    if (locked[U(i)]) lockedRows.push_back(P.nu[U(i)]);
  const Mat QL = lockedRows.empty() ? Mat::Identity(R) : NullSpace(lockedRows, R);
  std::vector<Vec> directions;  // the allowed changes of the amounts, one per free direction
  for (int c = 0; c < QL.Cols(); ++c) {
    Vec dn(U(N), 0.0);
    for (int i = 0; i < N; ++i) {
      if (locked[U(i)]) continue;
      for (int r = 0; r < R; ++r) dn[U(i)] += P.nu[U(i)][U(r)] * QL(r, c);
    }
    directions.push_back(dn);
  }
  // Held species are fixed coordinates: they join the rows to be orthogonal to.
  for (int i = 0; i < N; ++i)
    if (locked[U(i)]) {
      Vec e(U(N), 0.0);
      e[U(i)] = 1;
      directions.push_back(e);
    }
  const Mat basis = NullSpace(directions, N);
  B.assign(U(basis.Cols()), Vec(U(N), 0.0));
  b.assign(U(basis.Cols()), 0.0);
  for (int k = 0; k < basis.Cols(); ++k)
    for (int i = 0; i < N; ++i) {
      B[U(k)][U(i)] = basis(i, k);
      b[U(k)] += basis(i, k) * n[U(i)];
    }
}

Vec Minimiser::ConstraintResidual() const {
  Vec r(b.size());
  for (std::size_t k = 0; k < B.size(); ++k) r[k] = b[k] - Dot(B[k], n);
  return r;
}

// Stationary on the current set of phases: no free direction of the extents lowers the function.
bool Minimiser::ReducedStationary(const Vec& g) const {
  std::vector<Vec> rows;
  for (int i = 0; i < N; ++i)
    if (Constrained(i)) rows.push_back(P.nu[U(i)]);
  const Mat Q = rows.empty() ? Mat::Identity(R) : NullSpace(rows, R);
  for (int c = 0; c < Q.Cols(); ++c) {
    double t = 0;
    for (int r = 0; r < R; ++r) t += Q(r, c) * g[U(r)];
    if (!(std::fabs(t) < opt.tolerance)) return false;
  }
  return MaxAbs(ConstraintResidual()) <= 1e-13 * scale;
}

// mu of species i as the only species of the mixing phase (x = 1), / RT.
double Minimiser::StandardPotential(int i, const State& s) const {
  if (P.mixing == MixingPhase::IdealGas) return P.mu0[U(i)] + std::log(s.p / kStandardPressure);
  return P.mu0[U(i)] + P.vCond[U(i)] * (s.p - P.pRef) / (kGasConstant * P.T);
}

// A move along a direction on which the function is linear, to the bound it reaches. Such
// directions keep the composition of the mixing phase (only its amount may change, at constant
// T and p) and, at constant volume, the pressure.
Minimiser::Outcome Minimiser::LinearMove(const State& s, bool& moved, EquilibriumStatus& failure) {
  moved = false;
  const bool scalable = P.held == HeldConstant::TemperaturePressure && !mixtureAbsent && s.mixAmount > 0;
  // Unknowns (d, t): d the change of the extents, t the relative change of the mixing phase.
  std::vector<Vec> rows;
  for (int i = 0; i < N; ++i) {
    Vec row(U(R + 1), 0.0);
    for (int r = 0; r < R; ++r) row[U(r)] = P.nu[U(i)][U(r)];
    if (Constrained(i)) rows.push_back(row);
    else if (!P.pure[U(i)]) {
      row[U(R)] = scalable ? -n[U(i)] : 0;
      rows.push_back(row);
    }
  }
  if (P.held == HeldConstant::TemperatureVolume) {
    Vec row(U(R + 1), 0.0);
    for (int i = 0; i < N; ++i)
      if (P.pure[U(i)])
        for (int r = 0; r < R; ++r) row[U(r)] += P.vCond[U(i)] * P.nu[U(i)][U(r)];
    rows.push_back(row);
  }
  if (!scalable) {
    Vec row(U(R + 1), 0.0);
    row[U(R)] = 1;
    rows.push_back(row);
  }
  const Mat L = NullSpace(rows, R + 1);
  if (L.Cols() == 0) return Outcome::Moved;
  // Orthonormal basis of the d parts, then the steepest direction among them.
  std::vector<Vec> dParts;
  for (int c = 0; c < L.Cols(); ++c) {
    Vec v(U(R + 1));
    for (int r = 0; r <= R; ++r) v[U(r)] = L(r, c);
    dParts.push_back(v);
  }
  const Vec g = Affinities(s);
  Vec dir(U(R + 1), 0.0);
  for (const Vec& v : dParts) {
    double t = 0;
    for (int r = 0; r < R; ++r) t -= v[U(r)] * g[U(r)];
    for (int r = 0; r <= R; ++r) dir[U(r)] += t * v[U(r)];
  }
  Vec d(dir.begin(), dir.begin() + R);
  double slope = Dot(g, d);
  if (!(slope < -1e-14 * MaxAbs(g) * MaxAbs(d)) || MaxAbs(d) == 0) {
    // Flat: any point of the segment is as good; go to the nearer end to lose the freedom.
    dir = dParts.front();
    d.assign(dir.begin(), dir.begin() + R);
    slope = 0;
  }
  // Step to the first bound, in the chosen direction (or, when flat, in either).
  for (int sign : {1, -1}) {
    if (sign < 0 && slope != 0) break;
    double alpha = std::numeric_limits<double>::infinity();
    int blocking = -1;  // N for the mixing phase
    for (int i = 0; i < N; ++i) {
      if (!PurePresent(i)) continue;
      double dn = 0;
      for (int r = 0; r < R; ++r) dn += sign * P.nu[U(i)][U(r)] * d[U(r)];
      if (dn < 0 && n[U(i)] / -dn < alpha) {
        alpha = n[U(i)] / -dn;
        blocking = i;
      }
    }
    const double t = sign * dir[U(R)];
    if (scalable && t < 0 && -1 / t < alpha) {
      alpha = -1 / t;
      blocking = N;
    }
    if (!std::isfinite(alpha)) continue;
    for (int i = 0; i < N; ++i) {
      if (PurePresent(i)) {
        double dn = 0;
        for (int r = 0; r < R; ++r) dn += sign * P.nu[U(i)][U(r)] * d[U(r)];
        n[U(i)] = std::max(0.0, n[U(i)] + alpha * dn);
      } else if (InMixture(i)) {
        n[U(i)] *= std::max(0.0, 1 + alpha * t);
      }
    }
    if (blocking == N) {
      mixtureAbsent = true;
      for (int i = 0; i < N; ++i)
        if (!P.pure[U(i)]) n[U(i)] = 0;
    } else {
      n[U(blocking)] = 0;
      absent[U(blocking)] = true;
    }
    moved = true;
    if (++phaseChanges > kMaxPhaseChanges) {
      failure = EquilibriumStatus::ActiveSetCycling;
      return Outcome::Failed;
    }
    return Outcome::Moved;
  }
  failure = EquilibriumStatus::Unbounded;
  return Outcome::Failed;
}

// One Newton step of the element-potential method, with the test for convergence and for
// phases to be let in.
Minimiser::Outcome Minimiser::NewtonStep(const State& s, EquilibriumStatus& failure, bool polish) {
  const int M = static_cast<int>(B.size());
  const bool tp = P.held == HeldConstant::TemperaturePressure;
  const bool mixture = !mixtureAbsent && s.mixAmount > 0;
  std::vector<int> pures;
  for (int i = 0; i < N; ++i)
    if (PurePresent(i)) pures.push_back(i);
  const int uIndex = (tp && mixture) ? M : -1;
  const int first = M + (uIndex >= 0 ? 1 : 0);
  const int size = first + static_cast<int>(pures.size());
  const double vg = s.gasVolume;
  const Vec r = ConstraintResidual();

  Mat A(size, size);
  Vec rhs(U(size), 0.0);
  Vec nB(U(M), 0.0);  // sum over the mixture of n_i B_k,i
  double nMu = 0;     // sum over the mixture of n_i mu_i
  for (int i = 0; i < N; ++i)
    if (InMixture(i)) nMu += n[U(i)] * s.mu[U(i)];
  for (int k = 0; k < M; ++k) {
    rhs[U(k)] = r[U(k)];
    for (int i = 0; i < N; ++i) {
      if (!InMixture(i)) continue;
      const double w = n[U(i)] * B[U(k)][U(i)];
      nB[U(k)] += w;
      rhs[U(k)] += w * s.mu[U(i)];
      for (int j = 0; j < M; ++j) A(k, j) += w * B[U(j)][U(i)];
    }
    if (uIndex >= 0) A(k, uIndex) = nB[U(k)];
    for (std::size_t c = 0; c < pures.size(); ++c) {
      const int i = pures[c];
      A(k, first + static_cast<int>(c)) =
          B[U(k)][U(i)] - (tp ? 0.0 : nB[U(k)] * P.vCond[U(i)] / vg);
    }
  }
  if (uIndex >= 0) {
    for (int j = 0; j < M; ++j) A(uIndex, j) = nB[U(j)];
    rhs[U(uIndex)] = nMu;
  }
  for (std::size_t c = 0; c < pures.size(); ++c) {
    const int i = pures[c];
    const int row = first + static_cast<int>(c);
    if (tp) {
      for (int j = 0; j < M; ++j) A(row, j) = B[U(j)][U(i)];
      rhs[U(row)] = s.mu[U(i)];
    } else {
      const double f = P.vCond[U(i)] / vg;
      for (int j = 0; j < M; ++j) A(row, j) = f * nB[U(j)] - B[U(j)][U(i)];
      rhs[U(row)] = -s.mu[U(i)] + f * nMu;
    }
  }
  Vec x;
  if (!SolveGeneral(A, rhs, x)) {
    // Potentials not fixed by the present species: take the least-squares solution.
    Mat AtA(size, size);
    Vec Atb(U(size), 0.0);
    for (int i = 0; i < size; ++i)
      for (int k = 0; k < size; ++k) {
        Atb[U(i)] += A(k, i) * rhs[U(k)];
        for (int j = 0; j < size; ++j) AtA(i, j) += A(k, i) * A(k, j);
      }
    if (!SolveSemiDefinite(AtA, Atb, x, 1e-14)) {
      failure = EquilibriumStatus::Invalid;
      return Outcome::Failed;
    }
  }
  Vec Bpi(U(N), 0.0);
  for (int i = 0; i < N; ++i)
    for (int k = 0; k < M; ++k) Bpi[U(i)] += B[U(k)][U(i)] * x[U(k)];
  const double u = uIndex >= 0 ? x[U(uIndex)] : 0;
  double w = 0;  // relative change of the gas volume (constant volume)
  if (!tp)
    for (std::size_t c = 0; c < pures.size(); ++c)
      w += P.vCond[U(pures[c])] * x[U(first + static_cast<int>(c))] / vg;

  // Converged on this set of phases: let in a phase that the potentials favour, else done.
  if (!polish && ReducedStationary(Affinities(s))) {
    int release = -1;
    double most = -10 * opt.tolerance;
    for (int i = 0; i < N; ++i) {
      if (!P.pure[U(i)] || locked[U(i)] || !absent[U(i)]) continue;
      const double gap = s.mu[U(i)] - Bpi[U(i)];
      if (gap < most) {
        most = gap;
        release = i;
      }
    }
    bool mixtureReturns = false;
    if (release < 0 && mixtureAbsent) {
      double sum = 0;
      for (int i = 0; i < N; ++i)
        if (!P.pure[U(i)] && !locked[U(i)]) sum += std::exp(std::min(700.0, Bpi[U(i)] - StandardPotential(i, s)));
      mixtureReturns = sum > 1 + 1e-9;
      if (mixtureReturns) {
        mixtureAbsent = false;
        for (int i = 0; i < N; ++i)
          if (!P.pure[U(i)] && !locked[U(i)])
            n[U(i)] = 1e-8 * scale * std::exp(std::min(700.0, Bpi[U(i)] - StandardPotential(i, s))) / sum;
      }
    }
    if (release < 0 && !mixtureReturns) return Outcome::Converged;
    if (release >= 0) absent[U(release)] = false;
    if (++phaseChanges > kMaxPhaseChanges) {
      failure = EquilibriumStatus::ActiveSetCycling;
      return Outcome::Failed;
    }
    return Outcome::Moved;
  }

  // A pure phase that the current potentials favour strongly is let in at once: without it the
  // remaining phases may have no state that satisfies the conservation laws.
  {
    int release = -1;
    double most = -5;
    for (int i = 0; i < N; ++i) {
      if (!P.pure[U(i)] || locked[U(i)] || !absent[U(i)] || iterations - removedAt[U(i)] < 3) continue;
      const double gap = s.mu[U(i)] - Bpi[U(i)];
      if (gap < most) {
        most = gap;
        release = i;
      }
    }
    if (release >= 0) {
      absent[U(release)] = false;
      if (++phaseChanges > kMaxPhaseChanges) {
        failure = EquilibriumStatus::ActiveSetCycling;
        return Outcome::Failed;
      }
      return Outcome::Moved;
    }
  }

  // Step length: no major species changes by more than a factor e^2 in one step, no minor one
  // rises above a mole fraction of 1e-4, no pure phase below zero (it is then removed), and at
  // constant volume the gas keeps some room.
  Vec dln(U(N), 0.0);
  double dlnN = u;
  if (!tp && s.mixAmount > 0) {
    double dN = 0;
    for (int i = 0; i < N; ++i)
      if (InMixture(i)) dN += n[U(i)] * (Bpi[U(i)] - s.mu[U(i)] - w);
    dlnN = dN / s.mixAmount;
  }
  double biggest = 5 * std::fabs(dlnN);
  for (int i = 0; i < N; ++i) {
    if (!InMixture(i)) continue;
    dln[U(i)] = Bpi[U(i)] - s.mu[U(i)] + (tp ? u : -w);
    if (n[U(i)] > 1e-8 * s.mixAmount) biggest = std::max(biggest, std::fabs(dln[U(i)]));
  }
  double alpha = biggest > 2 ? 2 / biggest : 1;
  for (int i = 0; i < N; ++i) {
    if (!InMixture(i) || n[U(i)] > 1e-8 * s.mixAmount) continue;
    const double rise = dln[U(i)] - dlnN;
    const double room = std::log(1e-4) - std::log(n[U(i)] / s.mixAmount);
    if (rise > 0 && room / rise < alpha) alpha = std::max(room / rise, 0.0);
  }
  int blocking = -1;
  for (std::size_t c = 0; c < pures.size(); ++c) {
    const double delta = x[U(first + static_cast<int>(c))];
    const int i = pures[c];
    if (delta < 0 && n[U(i)] / -delta < alpha) {
      alpha = n[U(i)] / -delta;
      blocking = i;
    }
  }
  if (!tp && w < 0) alpha = std::min(alpha, kFractionToBoundary / -w);
  if (!(alpha > 0) && blocking < 0) {
    failure = EquilibriumStatus::NoDescent;
    return Outcome::Failed;
  }
  for (int i = 0; i < N; ++i)
    if (InMixture(i)) n[U(i)] *= std::exp(alpha * dln[U(i)]);
  for (std::size_t c = 0; c < pures.size(); ++c) {
    const int i = pures[c];
    n[U(i)] = std::max(0.0, n[U(i)] + alpha * x[U(first + static_cast<int>(c))]);
  }
  if (blocking >= 0) {
    n[U(blocking)] = 0;
    absent[U(blocking)] = true;
    removedAt[U(blocking)] = iterations;
    if (++phaseChanges > kMaxPhaseChanges) {
      failure = EquilibriumStatus::ActiveSetCycling;
      return Outcome::Failed;
    }
  }
  // A species is not driven below what a double resolves: it rests on that floor (and counts
  // as held there while it would go lower); at constant pressure a mixing phase that has all
  // but vanished is taken as used up.
  double mix = 0;
  for (int i = 0; i < N; ++i) {
    if (!InMixture(i)) continue;
    const double floor = kVanished * scale;
    floored[U(i)] = n[U(i)] <= floor && dln[U(i)] < 0;
    n[U(i)] = std::max(n[U(i)], floor);
    mix += n[U(i)];
  }
  if (tp && !mixtureAbsent && mix < 1e-14 * scale && dlnN < 0) {
    mixtureAbsent = true;
    for (int i = 0; i < N; ++i)
      if (!P.pure[U(i)]) n[U(i)] = 0;
  }
  return Outcome::Moved;
}

EquilibriumResult Minimiser::Finish(EquilibriumStatus status) const {
  EquilibriumResult res;
  res.n = n;
  res.iterations = iterations;
  for (int i = 0; i < N; ++i)
    if (floored[U(i)]) res.n[U(i)] = 0;  // below anything a double resolves
  // The extents that give these amounts (least squares; exact when the amounts are feasible).
  Mat normal(R, R);
  Vec rhs(U(R), 0.0);
  for (int i = 0; i < N; ++i)
    for (int r = 0; r < R; ++r) {
      rhs[U(r)] += P.nu[U(i)][U(r)] * (res.n[U(i)] - P.n0[U(i)]);
      for (int q = 0; q < R; ++q) normal(r, q) += P.nu[U(i)][U(r)] * P.nu[U(i)][U(q)];
    }
  if (!SolveSemiDefinite(normal, rhs, res.xi, 1e-14)) res.xi.assign(U(R), 0.0);
  State s;
  if (!Evaluate(n, s)) {
    res.status = EquilibriumStatus::Invalid;
    return res;
  }
  res.p = s.p;
  res.affinity = Affinities(s);
  res.reactionAtBound.assign(U(R), false);
  bool anyAtBound = false;
  for (int r = 0; r < R; ++r)
    if (!(std::fabs(res.affinity[U(r)]) < opt.tolerance)) {
      res.reactionAtBound[U(r)] = true;
      anyAtBound = true;
    }
  if (status == EquilibriumStatus::Converged && anyAtBound) status = EquilibriumStatus::AtBound;
  res.status = status;
  return res;
}

EquilibriumResult Minimiser::Run() {
  if (!Valid() || !FindStart()) return EquilibriumResult{};
  BuildConservation();
  EquilibriumStatus failure = EquilibriumStatus::Invalid;
  while (iterations < opt.maxIterations) {
    ++iterations;
    State s;
    if (!Evaluate(n, s)) return Finish(EquilibriumStatus::Invalid);
    bool moved = false;
    Outcome o = LinearMove(s, moved, failure);
    if (o == Outcome::Failed) return Finish(failure);
    if (moved) continue;
    o = NewtonStep(s, failure);
    if (o == Outcome::Converged) {
      if (MaxAbs(ConstraintResidual()) > 1e-15 * scale) NewtonStep(s, failure, true);
      return Finish(EquilibriumStatus::Converged);
    }
    if (o == Outcome::Failed) return Finish(failure);
  }
  return Finish(EquilibriumStatus::IterationLimit);
}

}  // namespace

EquilibriumResult SolveEquilibrium(const EquilibriumProblem& problem, const EquilibriumOptions& options) {
  return Minimiser(problem, options).Run();
}

Vec AmountsAt(const EquilibriumProblem& problem, const Vec& xi) {
  Vec n = problem.n0;
  for (int i = 0; i < problem.substances; ++i)
    for (int r = 0; r < problem.reactions; ++r) n[U(i)] += problem.nu[U(i)][U(r)] * xi[U(r)];
  return n;
}

bool ChemicalPotentials(const EquilibriumProblem& problem, const Vec& n, Vec& muRT, double& p) {
  State s;
  if (!EvaluateState(problem, n, s)) return false;
  muRT = s.mu;
  p = s.p;
  return true;
}

void ExtentRange(const EquilibriumProblem& problem, int reaction, double& lo, double& hi) {
  lo = -1e37;
  hi = 1e37;
  for (int i = 0; i < problem.substances; ++i) {
    const double nu = problem.nu[U(i)][U(reaction)];
    if (nu < 0) hi = std::min(hi, problem.n0[U(i)] / -nu);
    else if (nu > 0) lo = std::max(lo, -problem.n0[U(i)] / nu);
  }
}

}  // namespace qv::thermo
