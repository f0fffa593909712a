#include "solver/Naphtali.h"

#include "solver/Constants.h"
#include "solver/DenseAlgebra.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The largest extent (in units of the feed) the start-point search considers: the element
// balance bounds every extent of a balanced system far below it.
constexpr double kExtentBound = 1e4;
// A step never goes more than this part of the way to a mixing species' zero: its logarithm
// keeps it inside.
constexpr double kFractionToBoundary = 0.99;
// Bisections of the line search on the affinity along the step.
constexpr int kLineSearchSteps = 60;
// Amounts below this part of the feed are at the rounding of the extents.
constexpr double kRoundingFloor = 1e-15;
// The procedure goes on until the affinities are this part of the tolerance, so that the
// amounts agree with the other procedure's well inside it.
constexpr double kAffinityShare = 1e-2;

struct State {
  Vec xi, n;
  std::vector<bool> held;   // the amount is held at zero (a pure phase absent, a species that cannot form, a trace)
  std::vector<bool> trace;  // a mixing species below what the extents resolve
};

bool IsMixing(const EquilibriumProblem& pr, int i) { return !pr.pure[U(i)]; }

// Row "n_i(xi) >= slack" of a linear programme over (xi, slack): -nu_i xi + slack <= n0_i.
Vec AmountRow(const EquilibriumProblem& pr, int i, double slack) {
  Vec row;
  for (int r = 0; r < pr.reactions; ++r) row.push_back(-pr.nu[U(i)][U(r)]);
  row.push_back(slack);
  return row;
}

// A start inside: the extents at which the smallest amount of the mixing species that can form
// at all is largest (every amount >= 0). Species that cannot form are held at zero.
bool StartPoint(const EquilibriumProblem& pr, State& s) {
  const int N = pr.substances, R = pr.reactions;
  s.held.assign(U(N), false);
  s.trace.assign(U(N), false);
  std::vector<Vec> rows;
  Vec b;
  for (int i = 0; i < N; ++i) {
    rows.push_back(AmountRow(pr, i, 0));
    b.push_back(pr.n0[U(i)]);
  }
  for (int i = 0; i < N; ++i) {
    if (!IsMixing(pr, i) || pr.n0[U(i)] > 0) continue;
    Vec c(U(R + 1), 0.0), x;
    for (int r = 0; r < R; ++r) c[U(r)] = pr.nu[U(i)][U(r)];
    double most = 0;
    if (!MaximiseLinear(rows, b, c, kExtentBound, x, most)) return false;
    s.held[U(i)] = !(most > 0);
  }
  for (int i = 0; i < N; ++i)
    if (IsMixing(pr, i) && !s.held[U(i)]) rows[U(i)] = AmountRow(pr, i, 1);
  Vec c(U(R + 1), 0.0), x;
  c[U(R)] = 1;
  double smallest = 0;
  if (!MaximiseLinear(rows, b, c, kExtentBound, x, smallest)) return false;
  s.xi.assign(x.begin(), x.begin() + R);
  s.n = AmountsAt(pr, s.xi);
  for (int i = 0; i < N; ++i)
    if (s.held[U(i)] || (!IsMixing(pr, i) && s.n[U(i)] <= 0)) {
      s.n[U(i)] = 0;
      if (!IsMixing(pr, i)) s.held[U(i)] = true;
    }
  return true;
}

// The affinities (delta(R)z / RT) at the amounts n.
bool Affinities(const EquilibriumProblem& pr, const Vec& n, Vec& a, Vec& muRT, double& p) {
  if (!ChemicalPotentials(pr, n, muRT, p)) return false;
  a.assign(U(pr.reactions), 0.0);
  for (int r = 0; r < pr.reactions; ++r)
    for (int i = 0; i < pr.substances; ++i)
      if (pr.nu[U(i)][U(r)] != 0) a[U(r)] += pr.nu[U(i)][U(r)] * muRT[U(i)];
  for (double x : a)
    if (!std::isfinite(x)) return false;
  return true;
}

// d(mu_i/RT)/dn_j of the ideal models, for the species that move.
Mat PotentialDerivatives(const EquilibriumProblem& pr, const State& s, double p) {
  const int N = pr.substances;
  Mat d(N, N);
  double mix = 0, condensedVolume = 0;
  for (int i = 0; i < N; ++i) {
    if (IsMixing(pr, i))
      mix += s.n[U(i)];
    else
      condensedVolume += s.n[U(i)] * pr.vCond[U(i)];
  }
  const bool isochoric = pr.held == HeldConstant::TemperatureVolume;
  const double gasVolume = pr.V - condensedVolume;
  const double RT = kGasConstant * pr.T;
  for (int i = 0; i < N; ++i) {
    if (s.held[U(i)]) continue;
    for (int j = 0; j < N; ++j) {
      if (s.held[U(j)]) continue;
      const bool mi = IsMixing(pr, i), mj = IsMixing(pr, j);
      double v = 0;
      if (mi && mj) {
        v = (i == j ? 1 / s.n[U(i)] : 0) - (isochoric ? 0 : 1 / mix);
      } else if (isochoric) {
        // The pressure couples the gas and the condensed phases that share the volume.
        if (mi)
          v = pr.vCond[U(j)] / gasVolume;
        else if (mj)
          v = pr.vCond[U(i)] / gasVolume;
        else
          v = pr.vCond[U(i)] * pr.vCond[U(j)] * p / (RT * gasVolume);
      }
      d(i, j) = v;
    }
  }
  return d;
}

// The Newton step in the extents with the held amounts kept at zero; `multipliers` of the held
// pure phases (negative: forming the phase lowers the function); `freeAffinity`: the largest
// affinity in the directions the held amounts leave free.
bool NewtonStep(const EquilibriumProblem& pr, const State& s, const Vec& a, double p, Vec& step, Vec& multipliers,
                std::vector<int>& heldPure, double& freeAffinity) {
  const int N = pr.substances, R = pr.reactions;
  const Mat d = PotentialDerivatives(pr, s, p);
  Mat H(R, R);
  for (int r = 0; r < R; ++r)
    for (int q = 0; q < R; ++q) {
      double sum = 0;
      for (int i = 0; i < N; ++i) {
        const double nir = pr.nu[U(i)][U(r)];
        if (nir == 0) continue;
        for (int j = 0; j < N; ++j) sum += nir * d(i, j) * pr.nu[U(j)][U(q)];
      }
      H(r, q) = sum;
    }
  std::vector<Vec> constraints;
  heldPure.clear();
  for (int i = 0; i < N; ++i) {
    if (!s.held[U(i)]) continue;
    Vec row;
    for (int r = 0; r < R; ++r) row.push_back(pr.nu[U(i)][U(r)]);
    constraints.push_back(row);
    if (!IsMixing(pr, i)) heldPure.push_back(i);
  }
  const Mat Z = NullSpace(constraints, R);
  const int M = Z.Cols();
  Mat reduced(M, M);
  Vec rhs(U(M), 0.0);
  for (int k = 0; k < M; ++k) {
    for (int r = 0; r < R; ++r) rhs[U(k)] -= Z(r, k) * a[U(r)];
    for (int l = 0; l < M; ++l) {
      double sum = 0;
      for (int r = 0; r < R; ++r)
        for (int q = 0; q < R; ++q) sum += Z(r, k) * H(r, q) * Z(q, l);
      reduced(k, l) = sum;
    }
  }
  Vec y;
  if (M > 0 && !SolveSemiDefinite(reduced, rhs, y)) return false;
  step.assign(U(R), 0.0);
  freeAffinity = 0;
  for (int r = 0; r < R; ++r) {
    double projected = 0;
    for (int k = 0; k < M; ++k) {
      step[U(r)] += Z(r, k) * y[U(k)];
      projected -= Z(r, k) * rhs[U(k)];
    }
    freeAffinity = std::max(freeAffinity, std::fabs(projected));
  }
  // The multipliers of the held pure phases from the affinities the step leaves:
  // a + H step = sum over held phases of lambda nu_phase (least squares).
  multipliers.assign(heldPure.size(), 0.0);
  if (heldPure.empty()) return true;
  Vec left = a;
  for (int r = 0; r < R; ++r)
    for (int q = 0; q < R; ++q) left[U(r)] += H(r, q) * step[U(q)];
  const int P = static_cast<int>(heldPure.size());
  Mat normal(P, P);
  Vec projected(U(P), 0.0);
  for (int k = 0; k < P; ++k) {
    for (int r = 0; r < R; ++r) projected[U(k)] += pr.nu[U(heldPure[U(k)])][U(r)] * left[U(r)];
    for (int l = 0; l < P; ++l)
      for (int r = 0; r < R; ++r) normal(k, l) += pr.nu[U(heldPure[U(k)])][U(r)] * pr.nu[U(heldPure[U(l)])][U(r)];
  }
  // The amount of a held phase falls as its multiplier rises: n_k = n0_k + nu_k xi, and
  // dG = a.dxi = lambda nu_k.dxi = lambda dn_k, so lambda < 0 means forming it lowers G.
  if (!SolveGeneral(normal, projected, multipliers, 1e-12)) multipliers.assign(U(P), 0.0);
  return true;
}

// How far along the step the amounts stay: mixing species short of zero, pure phases up to it.
// `stopper`: the pure phase that the longest step empties (-1: none).
double LongestStep(const EquilibriumProblem& pr, const State& s, const Vec& dn, int& stopper) {
  double alpha = 1e300;
  stopper = -1;
  for (int i = 0; i < pr.substances; ++i) {
    if (s.held[U(i)] || !(dn[U(i)] < 0)) continue;
    const double toZero = s.n[U(i)] / -dn[U(i)];
    const double limit = IsMixing(pr, i) ? kFractionToBoundary * toZero : toZero;
    if (limit < alpha) {
      alpha = limit;
      stopper = IsMixing(pr, i) ? -1 : i;
    }
  }
  return alpha;
}

State Moved(const EquilibriumProblem& pr, const State& s, const Vec& step, double alpha) {
  State t = s;
  for (int r = 0; r < pr.reactions; ++r) t.xi[U(r)] += alpha * step[U(r)];
  t.n = AmountsAt(pr, t.xi);
  for (int i = 0; i < pr.substances; ++i)
    if (t.held[U(i)] || t.n[U(i)] < 0) t.n[U(i)] = 0;
  return t;
}

// The slope of the function along the step at the state: a . step.
bool Slope(const EquilibriumProblem& pr, const State& s, const Vec& step, double& slope) {
  Vec a, mu;
  double p = 0;
  if (!Affinities(pr, s.n, a, mu, p)) return false;
  slope = Dot(a, step);
  return true;
}

// A mixing species that the step took below what the extents resolve is held there: its amount
// follows at the end from the equilibrium of a reaction it takes part in.
void HoldTraces(const EquilibriumProblem& pr, State& s) {
  for (int i = 0; i < pr.substances; ++i)
    if (IsMixing(pr, i) && !s.held[U(i)] && s.n[U(i)] < kRoundingFloor) {
      s.held[U(i)] = true;
      s.trace[U(i)] = true;
      s.n[U(i)] = 0;
    }
}

// The amounts of the traces from the equilibrium of a reaction each takes part in (the one with
// its largest coefficient): with the potential at a known small amount, ln n follows from the
// logarithm in the potential of a mixing species.
void TraceAmounts(const EquilibriumProblem& pr, State& s) {
  constexpr double kProbe = 1e-200;
  for (int i = 0; i < pr.substances; ++i) {
    if (!s.trace[U(i)]) continue;
    int best = -1;
    for (int r = 0; r < pr.reactions; ++r)
      if (pr.nu[U(i)][U(r)] != 0 && (best < 0 || std::fabs(pr.nu[U(i)][U(r)]) > std::fabs(pr.nu[U(i)][U(best)])))
        best = r;
    if (best < 0) continue;
    Vec probe = s.n, mu;
    probe[U(i)] = kProbe;
    double p = 0;
    if (!ChemicalPotentials(pr, probe, mu, p)) continue;
    double others = 0;
    for (int j = 0; j < pr.substances; ++j)
      if (j != i) others += pr.nu[U(j)][U(best)] * mu[U(j)];
    const double wanted = -others / pr.nu[U(i)][U(best)];
    // Below the floor it was held at; an amount too small for a double is 0.
    const double lnAmount = std::log(kProbe) + wanted - mu[U(i)];
    s.n[U(i)] = std::isfinite(lnAmount) ? std::exp(std::min(lnAmount, std::log(kRoundingFloor))) : 0;
  }
}

// The problem with the feed scaled to 1 kmol (the result scales back): the answer does not
// depend on the size of the feed.
EquilibriumProblem Scaled(const EquilibriumProblem& pr, double feed) {
  EquilibriumProblem s = pr;
  for (double& x : s.n0) x /= feed;
  s.V /= feed;
  return s;
}

bool FiniteProblem(const EquilibriumProblem& pr) {
  if (pr.substances <= 0 || U(pr.substances) != pr.n0.size() || U(pr.substances) != pr.mu0.size()) return false;
  for (int i = 0; i < pr.substances; ++i)
    if (!std::isfinite(pr.n0[U(i)]) || pr.n0[U(i)] < 0 || !std::isfinite(pr.mu0[U(i)])) return false;
  return std::isfinite(pr.T) && pr.T > 0;
}

}  // namespace

ExtentsResult SolveByExtents(const EquilibriumProblem& original, const EquilibriumOptions& options) {
  ExtentsResult out;
  EquilibriumResult& res = out.equilibrium;
  res.status = EquilibriumStatus::Invalid;
  if (!FiniteProblem(original)) return out;
  double feed = 0;
  for (double x : original.n0) feed += x;
  if (!(feed > 0)) return out;
  const EquilibriumProblem pr = Scaled(original, feed);
  const int N = pr.substances, R = pr.reactions;
  State s;
  if (!StartPoint(pr, s)) return out;

  Vec a, mu, step, multipliers;
  std::vector<int> heldPure;
  double p = 0;
  EquilibriumStatus status = EquilibriumStatus::IterationLimit;
  int iterations = 0;
  int releases = 0;
  for (; iterations < options.maxIterations; ++iterations) {
    double freeAffinity = 0;
    if (!Affinities(pr, s.n, a, mu, p) || !NewtonStep(pr, s, a, p, step, multipliers, heldPure, freeAffinity)) {
      status = EquilibriumStatus::NoDescent;
      break;
    }
    // Converged when no free direction lowers the function: the affinities the held phases do
    // not balance are below the tolerance, and forming no held phase helps.
    int release = -1;
    double mostNegative = -options.tolerance;
    for (std::size_t k = 0; k < heldPure.size(); ++k)
      if (multipliers[k] < mostNegative) {
        mostNegative = multipliers[k];
        release = heldPure[k];
      }
    if (freeAffinity < kAffinityShare * options.tolerance) {
      if (release < 0) {
        status = EquilibriumStatus::Converged;
        break;
      }
      if (++releases > 4 * N + 10) {
        status = EquilibriumStatus::ActiveSetCycling;
        break;
      }
      s.held[U(release)] = false;
      continue;
    }
    Vec dn(U(N), 0.0);
    for (int i = 0; i < N; ++i)
      for (int r = 0; r < R; ++r) dn[U(i)] += pr.nu[U(i)][U(r)] * step[U(r)];
    int stopper = -1;
    const double longest = LongestStep(pr, s, dn, stopper);
    double alpha = std::min(1.0, longest);
    double slopeThere = 0;
    if (!Slope(pr, Moved(pr, s, step, alpha), step, slopeThere)) slopeThere = 1;
    if (slopeThere > 0) {
      // The minimum along the step lies short of alpha: the slope changes sign there.
      double lo = 0, hi = alpha;
      for (int k = 0; k < kLineSearchSteps; ++k) {
        const double mid = 0.5 * (lo + hi);
        double slope = 0;
        if (Slope(pr, Moved(pr, s, step, mid), step, slope) && slope < 0)
          lo = mid;
        else
          hi = mid;
      }
      alpha = lo > 0 ? lo : hi;
      stopper = -1;
    }
    State next = Moved(pr, s, step, alpha);
    if (stopper >= 0 && alpha == longest) {
      next.n[U(stopper)] = 0;
      next.held[U(stopper)] = true;
    }
    HoldTraces(pr, next);
    double change = 0;
    for (int i = 0; i < N; ++i) change = std::max(change, std::fabs(next.n[U(i)] - s.n[U(i)]));
    s = next;
    if (change <= kRoundingFloor * 1e-2 && stopper < 0) {
      // The extents no longer move the amounts: what is left is rounding.
      status = EquilibriumStatus::Converged;
      ++iterations;
      break;
    }
  }
  TraceAmounts(pr, s);
  Affinities(pr, s.n, a, mu, p);
  res.status = status;
  res.iterations = iterations;
  res.xi = s.xi;
  res.n = s.n;
  for (double& x : res.xi) x *= feed;
  for (double& x : res.n) x *= feed;
  res.affinity = a;
  res.p = p;
  res.reactionComplete.assign(U(R), false);
  res.cannotForm.assign(U(N), false);
  for (int i = 0; i < N; ++i) res.cannotForm[U(i)] = IsMixing(pr, i) && s.held[U(i)] && !s.trace[U(i)];
  bool complete = false;
  for (int r = 0; r < R; ++r) {
    if (std::fabs(a[U(r)]) < options.tolerance) continue;
    for (int i = 0; i < N; ++i)
      if (pr.nu[U(i)][U(r)] != 0 && IsMixing(pr, i) && s.trace[U(i)] && !(s.n[U(i)] > 0))
        res.reactionComplete[U(r)] = true;
    complete = complete || res.reactionComplete[U(r)];
  }
  if (res.status == EquilibriumStatus::Converged && complete) res.status = EquilibriumStatus::PracticallyComplete;
  double mix = 0;
  for (int i = 0; i < N; ++i)
    if (IsMixing(pr, i)) mix += res.n[U(i)];
  out.zeta = mix;
  return out;
}

}  // namespace qv::thermo
