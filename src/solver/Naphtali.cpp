#include "solver/Naphtali.h"

#include "common/Index.h"
#include "solver/ConservationBasis.h"
#include "solver/DenseAlgebra.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::thermo {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kStepTolerance = 1e-11;  // converged when no logarithm of an amount moves more
constexpr double kQuadraticStep = 1e-7;   // ... or when a step this small is a hundredth of the one before
constexpr double kQuadraticRate = 1e-2;
constexpr double kFullStep = 1e-3;            // a Newton step this small is taken whole
constexpr double kFractionToBoundary = 0.99;  // a mixing component goes at most this part of the way to zero
constexpr double kRidge = 1e-10;              // curvature of a flat direction: a long step, cut at a bound
constexpr int kLineSearchSteps = 60;
constexpr double kSlopeShare = 0.1;  // the line search ends where the slope is this share of the first
constexpr double kMajorFraction = 1e-8;
constexpr double kMaxRise = 2;                  // a major species rises by a factor e^2 at most in one step
const double kLnMinorCeiling = std::log(1e-4);  // a minor species rises to this mole fraction at most
constexpr double kMaxFall = 200;                // a fall by e^200 at most in one step
constexpr double kLongest = 1e300;              // a step along a flat direction, cut at a bound
// The square root of an amount below e^-1400 underflows: such a trace takes its own step, the
// Newton step of its formation reaction alone (its bond to the others is below e^-700).
constexpr double kLnOwnStep = -1400;
constexpr double kVolumeShare = 0.9;       // at constant volume a step takes at most 90 % of the gas's room
constexpr double kUnboundedAmount = 1e12;  // relative to the feed: the stoichiometry is not balanced
constexpr double kRoundingShare = 1e-12;   // a pure component this far below zero of its law is at zero
constexpr double kReturnShare = 1e-8;      // a mixing phase that returns starts at this share of its laws
constexpr double kTrialShare = 1e-6;       // the accuracy of the composition of the stability test
constexpr int kMaxPhaseChanges = 200;
constexpr std::size_t kKeptBases = 32;
constexpr double kSingularStep = 1e4;       // a step this long comes from a flat direction
constexpr double kSettledAffinity = 1e-12;  // a thousandth of the tolerance: settled whatever the step
// A phase's content in a law below this share of its terms is the rounding of a balanced
// composition: a trace of 1E-12 of the feed in that law is no rounding.
constexpr double kBalancedShare = 64 * std::numeric_limits<double>::epsilon();
const double kPureBias = std::log(4.0);

// The amounts of a state, relative to the feed.
struct State {
  Vec y;                     // ln of the amount of each mixing species (-inf: none)
  Vec n;                     // amounts
  std::vector<char> absent;  // a pure phase absent
  bool phaseAbsent = false;  // the mixing phase absent (at constant T and p only)
};

// What the potentials of a state depend on besides the amounts.
struct Conditions {
  double lnTotal = -kInf;  // ln of the amount of the mixing phase
  double pressure = 0;
  double gasVolume = 0;  // constant volume: the room of the gas
};

// A move of the formed species: d ln n of a mixing one, dn of a pure one (per species; the
// components follow from the laws).
struct Move {
  Vec d;
  bool newton = true;  // the Newton step, or a direction that lets phases in
  // The Newton matrix has a direction without curvature (a pivot raised to the ridge): G is linear
  // along it, and the step's length there says nothing of how far the minimum lies.
  bool flat = false;
};

class ExtentsMinimiser {
 public:
  ExtentsMinimiser(const EquilibriumProblem& problem, const EquilibriumOptions& options)
      : P(problem), opt(options), N(problem.substances), R(problem.reactions) {}
  ExtentsResult Run();

 private:
  // How an iteration ended: it moved the state, found the equilibrium, or cannot go on.
  enum class StepResult { Moved, Converged, Failed };

  bool Prepare();
  bool Mixing(int i) const { return !P.pure[Idx(i)]; }
  bool Present(const State& s, int i) const;
  double LnSize(const State& s, int i) const;
  double OrderSize(int i) const;
  void ChooseBasis();
  bool BasisStale() const;
  bool IsComponent(int i) const;
  double LawSize(int component) const;
  bool SetComponents(State& s, double rounding = kRoundingShare) const;
  bool MoveTo(const State& t, double rounding);
  bool Potentials(const State& s, Vec& mu, Conditions& c) const;
  double StandardPotential(int i, const Conditions& c) const;
  Vec Affinities(const Vec& mu) const;
  bool NewtonMove(const Vec& a, Move& m, double& size) const;
  bool ComponentChanges(const State& s, const Move& m, Vec& dn) const;
  double LongestStep(const Move& m, const Vec& dn) const;
  bool Along(const Move& m, double alpha, State& t) const;
  bool Slope(const State& t, const Move& m, double& slope) const;
  bool TakeStep(const Move& m, const Vec& a);
  bool UsesUpAPurePhase(const State& t) const;
  bool LinearMove(const Vec& a);
  bool LinearMoveAlong(const Vec& a, bool gasWithItsRoom);
  bool LetPurePhasesIn(const Vec& a);
  bool LetMixingPhaseIn(const Vec& mu, const Conditions& c);
  bool TowardsStart(State& t, double share) const;
  bool NewLaws();
  StepResult Settle(const Move& m, const Vec& a, EquilibriumStatus& failure);
  double LargestSettlingAffinity(const Vec& potentials) const;
  StepResult Iterate(double& lastStep, EquilibriumStatus& failure);
  ExtentsResult Finish(EquilibriumStatus status);

  const EquilibriumProblem& P;
  EquilibriumOptions opt;
  int N, R;
  double scale = 1;     // a power of two near the total feed: amounts are relative to it
  double volume = 0;    // the fixed volume relative to the feed
  double feedRoom = 0;  // constant volume: the room of the feed's gas relative to the feed
  bool tp = true;       // constant T and p (else T and V)
  Vec n0;
  IntegerReactions integers;
  Reachability reach;
  ReactionSpace space;
  ComponentBasis basis;
  Vec b;  // the laws' values
  std::vector<std::pair<std::vector<int>, ComponentBasis>> kept;
  State s;
  Vec mu;
  Conditions cond;
  int iterations = 0;
  int phaseChanges = 0;
  bool noRoom = false;  // constant volume: no state of the feed leaves the gas room
};

bool ExtentsMinimiser::Present(const State& st, int i) const {
  if (reach.locked[Idx(i)]) return false;
  return Mixing(i) ? !st.phaseAbsent : !st.absent[Idx(i)];
}

double ExtentsMinimiser::LnSize(const State& st, int i) const {
  if (!Present(st, i)) return -kInf;
  if (Mixing(i)) return st.y[Idx(i)];
  return st.n[Idx(i)] > 0 ? std::log(st.n[Idx(i)]) : -kInf;
}

// The structure of the problem and the start: every species that can form at a positive amount.
bool ExtentsMinimiser::Prepare() {
  if (!UsableProblem(P) || !P.phases.empty()) return false;
  scale = FeedScale(P.n0);
  if (!(scale > 0)) return false;
  n0.resize(Idx(N));
  for (int i = 0; i < N; ++i) n0[Idx(i)] = P.n0[Idx(i)] / scale;
  volume = P.V / scale;
  feedRoom = FeedGasRoom(P) / scale;
  tp = P.held == HeldConstant::TemperaturePressure;
  integers = ScaleToIntegers(P.nu, N, R);
  reach = FindReachable(integers, P.nu, n0);
  space = AllowedReactions(integers, N, reach.locked);
  if (!InteriorStart(P.nu, integers, reach, n0, s.n)) return false;
  if (!tp) {
    noRoom = !StartLeavesRoomForTheGas(P, scale, n0, s.n);
    if (noRoom) return false;
  }
  s.y.assign(Idx(N), -kInf);
  s.absent.assign(Idx(N), 0);
  s.phaseAbsent = true;
  for (int i = 0; i < N; ++i) {
    if (reach.locked[Idx(i)]) {
      s.n[Idx(i)] = 0;
      continue;
    }
    if (!(s.n[Idx(i)] > 0)) return false;
    if (!Mixing(i)) continue;
    s.y[Idx(i)] = std::log(s.n[Idx(i)]);
    s.phaseAbsent = false;
  }
  ChooseBasis();
  return true;
}

// A pure phase counts as a little larger than it is: beside a mixing species of its size it is the
// component, and the mixing species moves by its logarithm.
double ExtentsMinimiser::OrderSize(int i) const { return LnSize(s, i) + (Mixing(i) ? 0 : kPureBias); }

// The conservation laws with the largest present species as components: each formed species
// changes alone with the extent of its own formation reaction from them.
void ExtentsMinimiser::ChooseBasis() {
  std::vector<int> order;
  Vec size(Idx(N));
  for (int i = 0; i < N; ++i) {
    size[Idx(i)] = OrderSize(i);
    if (!reach.locked[Idx(i)]) order.push_back(i);
  }
  // Of equal sizes (species at zero) the mixing ones first: they are formed from the pure phases.
  std::stable_sort(order.begin(), order.end(), [&](int a, int c) {
    return size[Idx(a)] < size[Idx(c)] || (size[Idx(a)] == size[Idx(c)] && Mixing(a) && !Mixing(c));
  });
  auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == order; });
  if (found != kept.end()) {
    basis = found->second;
  } else {
    basis = ChooseComponents(space, N, order);
    if (kept.size() < kKeptBases) kept.emplace_back(order, basis);
  }
  b.assign(basis.components.size(), 0.0);
  for (std::size_t k = 0; k < b.size(); ++k) b[k] = LawValue(basis.law, static_cast<int>(k), n0);
}

// A formed species grown to twice its component (each counted as the order of the basis counts
// it) calls for new laws.
bool ExtentsMinimiser::BasisStale() const {
  const double lnTwo = std::log(2.0);
  for (std::size_t k = 0; k < basis.components.size(); ++k) {
    const double c = OrderSize(basis.components[k]);
    for (int j : basis.formed)
      if (basis.law(static_cast<int>(k), j) != 0 && OrderSize(j) > c + lnTwo) return true;
  }
  return false;
}

bool ExtentsMinimiser::IsComponent(int i) const {
  return std::find(basis.components.begin(), basis.components.end(), i) != basis.components.end();
}

// The size of the law of a component: its value and the formed species' parts, at the state.
double ExtentsMinimiser::LawSize(int component) const {
  const auto k = static_cast<int>(std::find(basis.components.begin(), basis.components.end(), component) -
                                  basis.components.begin());
  double size = std::fabs(b[Idx(k)]);
  for (int j : basis.formed) size += std::fabs(basis.law(k, j) * s.n[Idx(j)]);
  return size;
}

// The state t with the laws of its largest species. Its components' amounts come from the present
// laws (a pure phase at zero that a law of the new amounts needs forms with them), or where those
// are not the largest of the new state, from its own. False (and nothing changed) when that state
// is not feasible.
bool ExtentsMinimiser::MoveTo(const State& t, double rounding) {
  const State before = s;
  const ComponentBasis basisBefore = basis;
  const Vec bBefore = b;
  s = t;
  const bool present = SetComponents(s, rounding);
  if (!present) s = t;
  ChooseBasis();
  if (SetComponents(s, rounding)) return true;
  s = before;
  basis = basisBefore;
  b = bBefore;
  return false;
}

// The components' amounts from the laws and the formed species' amounts. False when a mixing
// component is not positive or a pure one below zero beyond rounding.
bool ExtentsMinimiser::SetComponents(State& st, double rounding) const {
  for (std::size_t k = 0; k < basis.components.size(); ++k) {
    const int c = basis.components[k];
    double v = b[k], size = std::fabs(b[k]);
    for (int j : basis.formed) {
      const double a = basis.law(static_cast<int>(k), j);
      if (a == 0 || st.n[Idx(j)] == 0) continue;
      v -= a * st.n[Idx(j)];
      size += std::fabs(a * st.n[Idx(j)]);
    }
    if (Mixing(c)) {
      if (st.phaseAbsent) {
        if (std::fabs(v) > rounding * size) return false;
        st.n[Idx(c)] = 0;
        continue;
      }
      if (!(v > 0)) return false;
      st.n[Idx(c)] = v;
      st.y[Idx(c)] = std::log(v);
      continue;
    }
    if (v < -rounding * size || !std::isfinite(v)) return false;
    st.n[Idx(c)] = std::max(v, 0.0);
    if (v > 0) st.absent[Idx(c)] = 0;  // a law that only it can carry now brings it back
  }
  return true;
}

// mu / RT of mixing species i as the only species of its phase (x = 1).
double ExtentsMinimiser::StandardPotential(int i, const Conditions& c) const {
  if (P.mixing == MixingPhase::IdealLiquid)
    return P.mu0[Idx(i)] + P.vCond[Idx(i)] * (c.pressure - P.pRef) / (kGasConstant * P.T);
  return P.mu0[Idx(i)] + std::log(c.pressure / kStandardPressure);
}

// mu / RT of every species at the state (a mixing species of an absent phase at x = 1), with the
// phase's amount and the pressure. False when no room is left for the gas or a value is not finite.
bool ExtentsMinimiser::Potentials(const State& st, Vec& m, Conditions& c) const {
  const double RT = kGasConstant * P.T;
  double top = -kInf;
  for (int i = 0; i < N; ++i)
    if (Mixing(i) && Present(st, i)) top = std::max(top, st.y[Idx(i)]);
  c.lnTotal = -kInf;
  if (top > -kInf) {
    double sum = 0;
    for (int i = 0; i < N; ++i)
      if (Mixing(i) && Present(st, i)) sum += std::exp(st.y[Idx(i)] - top);
    c.lnTotal = top + std::log(sum);
  }
  if (tp) {
    c.pressure = P.p;
  } else {
    c.gasVolume = GasRoomAt(P, feedRoom, n0, st.n);
    if (!(c.gasVolume > 0)) return false;
    c.pressure = std::exp(c.lnTotal) * RT / c.gasVolume;
  }
  m.assign(Idx(N), 0.0);
  const double pressureTerm = (c.pressure - P.pRef) / RT;
  for (int i = 0; i < N; ++i) {
    double v = P.mu0[Idx(i)];
    if (!Mixing(i))
      v += P.vCond[Idx(i)] * pressureTerm;
    else if (!Present(st, i))
      v = StandardPotential(i, c);
    else if (P.mixing == MixingPhase::IdealLiquid)
      v += st.y[Idx(i)] - c.lnTotal + P.vCond[Idx(i)] * pressureTerm;
    else if (tp)
      v += st.y[Idx(i)] - c.lnTotal + std::log(c.pressure / kStandardPressure);
    else
      v += st.y[Idx(i)] + std::log(RT / (kStandardPressure * c.gasVolume));
    if (!std::isfinite(v)) return false;
    m[Idx(i)] = v;
  }
  return true;
}

// The affinity (delta(R)z / RT) of each formed species' formation reaction from the components,
// per species (0 for the components).
Vec ExtentsMinimiser::Affinities(const Vec& m) const {
  Vec a(Idx(N), 0.0);
  for (int j : basis.formed) {
    double v = m[Idx(j)];
    for (std::size_t k = 0; k < basis.components.size(); ++k) {
      const double l = basis.law(static_cast<int>(k), j);
      if (l != 0) v -= l * m[Idx(basis.components[k])];
    }
    a[Idx(j)] = v;
  }
  return a;
}

// The Newton step in the extents of the formation reactions of the formed species that move
// (mixing ones of a present phase, present pure ones). With r = sqrt(n) for a mixing species and 1
// for a pure one, the system (r H r) z = -r a (H the second derivatives of G/RT along the
// reactions) has a unit diagonal for every mixing species however small it is, and its solution
// gives d ln n = z / r and dn = z. `size`: how far from convergence the step shows the state.
bool ExtentsMinimiser::NewtonMove(const Vec& a, Move& m, double& size) const {
  m.d.assign(Idx(N), 0.0);
  m.newton = true;
  size = 0;
  std::vector<int> vars;
  for (int j : basis.formed) {
    if (!Present(s, j)) continue;
    if (Mixing(j) && s.y[Idx(j)] < kLnOwnStep) {
      m.d[Idx(j)] = -a[Idx(j)];  // its own step
      size = std::max(size, std::fabs(m.d[Idx(j)]));
      continue;
    }
    vars.push_back(j);
  }
  const int V = static_cast<int>(vars.size());
  if (V == 0) return true;
  const int M = static_cast<int>(basis.components.size());
  const double RT = kGasConstant * P.T;
  // Per variable: ln r, its change of the mixing phase's amount and of the condensed volume.
  Vec lnR(Idx(V)), mixingChange(Idx(V)), volumeChange(Idx(V));
  for (int v = 0; v < V; ++v) {
    const int j = vars[Idx(v)];
    lnR[Idx(v)] = Mixing(j) ? 0.5 * s.y[Idx(j)] : 0;
    double dm = Mixing(j) ? 1 : 0, dv = Mixing(j) ? 0 : P.vCond[Idx(j)];
    for (int k = 0; k < M; ++k) {
      const double l = basis.law(k, j);
      const int c = basis.components[Idx(k)];
      if (l == 0) continue;
      if (Mixing(c))
        dm -= l;
      else
        dv -= l * P.vCond[Idx(c)];
    }
    mixingChange[Idx(v)] = dm;
    volumeChange[Idx(v)] = dv;
  }
  Mat K(V, V);
  Vec rhs(Idx(V));
  for (int v = 0; v < V; ++v) {
    const int j = vars[Idx(v)];
    rhs[Idx(v)] = -std::exp(lnR[Idx(v)]) * a[Idx(j)];
    for (int w = 0; w <= v; ++w) {
      const int l = vars[Idx(w)];
      const double lnRR = lnR[Idx(v)] + lnR[Idx(w)];
      double h = v == w && Mixing(j) ? 1 : 0;
      for (int k = 0; k < M; ++k) {
        const int c = basis.components[Idx(k)];
        const double lj = basis.law(k, j), ll = basis.law(k, l);
        if (lj == 0 || ll == 0 || !Mixing(c) || !Present(s, c)) continue;
        h += lj * ll * std::exp(lnRR - s.y[Idx(c)]);
      }
      const double rr = std::exp(lnRR);
      if (tp) {
        if (!s.phaseAbsent) h -= mixingChange[Idx(v)] * mixingChange[Idx(w)] * std::exp(lnRR - cond.lnTotal);
      } else {
        // The pressure couples the gas and the condensed phases that share the volume.
        h += (mixingChange[Idx(v)] * volumeChange[Idx(w)] + volumeChange[Idx(v)] * mixingChange[Idx(w)]) * rr /
             cond.gasVolume;
        h += volumeChange[Idx(v)] * volumeChange[Idx(w)] * cond.pressure / (RT * cond.gasVolume) * rr;
      }
      K(v, w) = K(w, v) = h;
    }
  }
  Vec z;
  if (!SolveSemiDefinite(K, rhs, z, kRidge, &m.flat)) return false;
  for (int v = 0; v < V; ++v) {
    const int j = vars[Idx(v)];
    m.d[Idx(j)] = Mixing(j) ? z[Idx(v)] * std::exp(-lnR[Idx(v)]) : z[Idx(v)];
    if (!std::isfinite(m.d[Idx(j)])) m.d[Idx(j)] = std::copysign(kLongest, z[Idx(v)]);
    // A pure phase's step counts relative to the largest law it belongs to.
    double carried = 1;
    if (!Mixing(j)) {
      carried = 0;
      for (int k = 0; k < M; ++k)
        if (basis.law(k, j) != 0) carried = std::max(carried, std::fabs(b[Idx(k)]));
      carried = std::max(carried, s.n[Idx(j)]);
    }
    if (carried > 0) size = std::max(size, std::fabs(m.d[Idx(j)]) / carried);
  }
  // The components move with them: a mixing one relative to itself, a pure one to its law.
  Vec dn;
  if (!ComponentChanges(s, m, dn)) return false;
  for (int k = 0; k < M; ++k) {
    const int c = basis.components[Idx(k)];
    if (!Present(s, c) || dn[Idx(k)] == 0) continue;
    const double own = Mixing(c) ? s.n[Idx(c)] : std::max(s.n[Idx(c)], LawSize(c));
    size = std::max(size, std::fabs(dn[Idx(k)]) / own);
  }
  return true;
}

// The components' changes per unit step at the state (the linear model).
bool ExtentsMinimiser::ComponentChanges(const State& st, const Move& m, Vec& dn) const {
  dn.assign(basis.components.size(), 0.0);
  for (std::size_t k = 0; k < basis.components.size(); ++k)
    for (int j : basis.formed) {
      const double l = basis.law(static_cast<int>(k), j);
      if (l == 0 || m.d[Idx(j)] == 0) continue;
      dn[k] -= l * (Mixing(j) ? st.n[Idx(j)] * m.d[Idx(j)] : m.d[Idx(j)]);
    }
  for (double v : dn)
    if (!std::isfinite(v)) return false;
  return true;
}

// How far the step may go: no major mixing species rises by more than e^2, no minor one above a
// mole fraction of 1E-4, none falls by more than e^200 at once; no pure phase below zero (it goes
// there), no mixing component more than most of the way to zero, and at constant volume the gas
// keeps some room.
double ExtentsMinimiser::LongestStep(const Move& m, const Vec& dn) const {
  double alpha = 1;
  auto limit = [&](double at) { alpha = std::min(alpha, at); };
  for (int j : basis.formed) {
    const double d = m.d[Idx(j)];
    if (d == 0 || !Present(s, j)) continue;
    if (!Mixing(j)) {
      if (d < 0) limit(s.n[Idx(j)] / -d);
      continue;
    }
    const double lnX = s.y[Idx(j)] - cond.lnTotal;
    if (d > 0)
      limit(lnX > std::log(kMajorFraction) ? kMaxRise / d : std::max(0.0, kLnMinorCeiling - lnX) / d);
    else if (d < -kMaxFall)
      limit(kMaxFall / -d);
  }
  double mixingLimit = kInf;
  double condensedChange = 0;
  for (std::size_t k = 0; k < basis.components.size(); ++k) {
    const int c = basis.components[k];
    if (!Mixing(c)) condensedChange += dn[k] * P.vCond[Idx(c)];
    if (!(dn[k] < 0) || !Present(s, c)) continue;
    if (Mixing(c))
      mixingLimit = std::min(mixingLimit, kFractionToBoundary * s.n[Idx(c)] / -dn[k]);
    else
      limit(s.n[Idx(c)] / -dn[k]);
  }
  limit(mixingLimit);
  if (!tp) {
    for (int j : basis.formed)
      if (!Mixing(j)) condensedChange += m.d[Idx(j)] * P.vCond[Idx(j)];
    if (condensedChange > 0) limit(kVolumeShare * cond.gasVolume / condensedChange);
  }
  return alpha;
}

// The state `alpha` along the move: formed mixing species by their logarithms, pure ones
// linearly, the components from the laws. False when that state is not feasible.
bool ExtentsMinimiser::Along(const Move& m, double alpha, State& t) const {
  t = s;
  for (int j : basis.formed) {
    if (!Present(s, j) || m.d[Idx(j)] == 0) continue;
    if (Mixing(j)) {
      t.y[Idx(j)] = s.y[Idx(j)] + alpha * m.d[Idx(j)];
      t.n[Idx(j)] = std::exp(t.y[Idx(j)]);
    } else {
      const double v = s.n[Idx(j)] + alpha * m.d[Idx(j)];
      if (v < -kRoundingShare * std::max(s.n[Idx(j)], std::fabs(alpha * m.d[Idx(j)]))) return false;
      t.n[Idx(j)] = std::max(v, 0.0);
    }
  }
  return SetComponents(t);
}

// The slope of G/RT along the move at the state t: the affinities times the rates of the extents.
bool ExtentsMinimiser::Slope(const State& t, const Move& m, double& slope) const {
  Vec mt;
  Conditions c;
  if (!Potentials(t, mt, c)) return false;
  const Vec a = Affinities(mt);
  slope = 0;
  for (int j : basis.formed)
    if (m.d[Idx(j)] != 0) slope += a[Idx(j)] * (Mixing(j) ? t.n[Idx(j)] * m.d[Idx(j)] : m.d[Idx(j)]);
  return std::isfinite(slope);
}

// The step along the move: as far as the bounds let it, short of where the slope turns (found by
// bisection). Pure phases that the step takes to zero within rounding go. False when no step is
// possible.
bool ExtentsMinimiser::TakeStep(const Move& m, const Vec& a) {
  Vec dn;
  if (!ComponentChanges(s, m, dn)) return false;
  double alpha = LongestStep(m, dn);
  State t;
  if (!Along(m, alpha, t)) {
    // Beyond a bound that the linear model put further on: the largest feasible step, found by
    // bisection (a pure component then ends at its zero).
    double lo = 0, hi = alpha;
    for (int k = 0; k < kLineSearchSteps; ++k) {
      const double mid = 0.5 * (lo + hi);
      (Along(m, mid, t) ? lo : hi) = mid;
    }
    if (!(lo > 0) || !Along(m, lo, t)) return false;
    alpha = lo;
  }
  bool atBound = true;
  double first = 0;
  for (int j : basis.formed)
    if (Present(s, j)) first += a[Idx(j)] * (Mixing(j) ? s.n[Idx(j)] * m.d[Idx(j)] : m.d[Idx(j)]);
  double slope = 0;
  const bool small = m.newton && MaxAbs(m.d) <= kFullStep && alpha == 1;
  if (!small && (!Slope(t, m, slope) || slope > kSlopeShare * std::fabs(first))) {
    double lo = 0, hi = alpha;
    State mid;
    for (int k = 0; k < kLineSearchSteps; ++k) {
      const double at = 0.5 * (lo + hi);
      if (!Along(m, at, mid) || !Slope(mid, m, slope) || slope > 0) {
        hi = at;
      } else {
        lo = at;
        if (-slope <= kSlopeShare * std::fabs(first)) break;
      }
    }
    if (!(lo > 0)) return false;
    atBound = false;
    Along(m, lo, t);
  }
  for (int i = 0; i < N; ++i) {
    if (Mixing(i) || !Present(t, i)) continue;
    const double rounding = kRoundingShare * (IsComponent(i) ? std::max(s.n[Idx(i)], LawSize(i)) : s.n[Idx(i)]);
    if (!(t.n[Idx(i)] > (atBound ? rounding : 0))) {
      t.n[Idx(i)] = 0;
      t.absent[Idx(i)] = 1;
    }
  }
  s = t;
  return true;
}

// A move along a direction on which G/RT is linear (the Newton matrix is singular there): pure
// phases converted into one another, or the mixing phase growing or shrinking as a whole at the
// expense of pure phases (constant T and p). At constant volume the gas of fixed composition grows
// with the room the condensed phases free (its concentrations, and with them every potential, stay
// as they are): a vessel charged with a pure liquid and no gas, whose reaction frees room for the
// gas it makes, has A linear along the reaction. It goes to the first bound, where a phase is used
// up. False when there is no such direction or no such move.
bool ExtentsMinimiser::LinearMove(const Vec& a) {
  return LinearMoveAlong(a, false) || (!tp && !s.phaseAbsent && LinearMoveAlong(a, true));
}

// The move of LinearMove; `gasWithItsRoom` (constant volume): the gas scales with its room.
bool ExtentsMinimiser::LinearMoveAlong(const Vec& a, bool gasWithItsRoom) {
  std::vector<int> pures;  // the present pure phases among the formed species
  for (int j : basis.formed)
    if (!Mixing(j) && Present(s, j)) pures.push_back(j);
  const bool scalable = (tp || gasWithItsRoom) && !s.phaseAbsent;
  const int nPure = static_cast<int>(pures.size()), cols = nPure + (scalable ? 1 : 0);
  if (cols == 0) return false;
  const int M = static_cast<int>(basis.components.size());
  // Rows: the mixing components do not change but with the phase as a whole; each law relative to
  // its own size.
  std::vector<Vec> rows;
  for (int k = 0; k < M; ++k) {
    if (!Mixing(basis.components[Idx(k)])) continue;
    double size = 0, content = 0, terms = 0;
    for (int i = 0; i < N; ++i) {
      const double l = basis.law(k, i);
      if (l == 0) continue;
      size += std::fabs(l) * s.n[Idx(i)];
      if (Mixing(i)) {
        content += l * s.n[Idx(i)];
        terms += std::fabs(l * s.n[Idx(i)]);
      }
    }
    if (!(size > 0)) size = 1;
    Vec row(Idx(cols), 0.0);
    for (int p = 0; p < nPure; ++p) row[Idx(p)] = basis.law(k, pures[Idx(p)]) / size;
    // A content that cancels to rounding is none (a composition balanced in that law).
    if (scalable) row[Idx(nPure)] = std::fabs(content) <= kBalancedShare * terms ? 0 : content / size;
    rows.push_back(row);
  }
  // Per pure component, what the mixing phase as a whole holds of its law: scaled with the phase, it
  // moves the component the other way (at constant pressure too: a liquid boiling into its own vapour
  // goes as the vapour grows, which is the bound of that move).
  Vec gasInLaw(Idx(M), 0.0);
  if (scalable)
    for (int k = 0; k < M; ++k)
      if (!Mixing(basis.components[Idx(k)]))
        for (int j : basis.formed)
          if (Mixing(j)) gasInLaw[Idx(k)] += basis.law(k, j) * s.n[Idx(j)];
  if (!tp) {  // the gas keeps its room, or grows with the room the condensed phases free
    Vec row(Idx(cols), 0.0);
    for (int p = 0; p < nPure; ++p) {
      row[Idx(p)] = P.vCond[Idx(pures[Idx(p)])];
      for (int k = 0; k < M; ++k)
        if (!Mixing(basis.components[Idx(k)]))
          row[Idx(p)] -= basis.law(k, pures[Idx(p)]) * P.vCond[Idx(basis.components[Idx(k)])];
    }
    if (gasWithItsRoom) {
      double room = cond.gasVolume, terms = volume;  // the gas's room is the vessel less the condensed phases
      for (int k = 0; k < M; ++k) {
        room -= gasInLaw[Idx(k)] * P.vCond[Idx(basis.components[Idx(k)])];
        terms += std::fabs(gasInLaw[Idx(k)] * P.vCond[Idx(basis.components[Idx(k)])]);
      }
      // A room that cancels to the rounding of the vessel is none: the gas grows exactly into what the
      // components free.
      row[Idx(nPure)] = std::fabs(room) <= kBalancedShare * terms ? 0 : room;
    }
    rows.push_back(row);
  }
  // Every pure phase in units of the smallest law it fills.
  Vec scale(Idx(cols), 1.0);
  for (int p = 0; p < nPure; ++p) {
    double smallest = kInf;
    for (const Vec& row : rows)
      if (row[Idx(p)] != 0) smallest = std::min(smallest, 1 / std::fabs(row[Idx(p)]));
    if (std::isfinite(smallest) && smallest > 0) scale[Idx(p)] = smallest;
  }
  for (Vec& row : rows)
    for (int j = 0; j < cols; ++j) row[Idx(j)] *= scale[Idx(j)];
  const Mat L = NullSpace(rows, cols);
  if (L.Cols() == 0) return false;
  Vec slope(Idx(cols), 0.0);
  for (int p = 0; p < nPure; ++p) slope[Idx(p)] = a[Idx(pures[Idx(p)])] * scale[Idx(p)];
  if (scalable)
    for (int j : basis.formed)
      if (Mixing(j)) slope[Idx(nPure)] += a[Idx(j)] * s.n[Idx(j)];
  bool flat = false;
  Vec dir = DescentWithin(L, slope, flat);
  for (int j = 0; j < cols; ++j) dir[Idx(j)] *= scale[Idx(j)];  // back to amounts
  // The pure components' changes, and the first bound in a direction.
  Vec dn(Idx(M), 0.0);
  for (int k = 0; k < M; ++k) {
    for (int p = 0; p < nPure; ++p) dn[Idx(k)] -= basis.law(k, pures[Idx(p)]) * dir[Idx(p)];
    if (scalable) dn[Idx(k)] -= gasInLaw[Idx(k)] * dir[Idx(nPure)];
  }
  auto bound = [&](double sign) {
    double alpha = kInf;
    for (int p = 0; p < nPure; ++p)
      if (sign * dir[Idx(p)] < 0) alpha = std::min(alpha, s.n[Idx(pures[Idx(p)])] / -(sign * dir[Idx(p)]));
    if (scalable && sign * dir[Idx(nPure)] < 0) alpha = std::min(alpha, 1 / -(sign * dir[Idx(nPure)]));
    for (int k = 0; k < M; ++k) {
      const int c = basis.components[Idx(k)];
      if (!Mixing(c) && sign * dn[Idx(k)] < 0) alpha = std::min(alpha, s.n[Idx(c)] / -(sign * dn[Idx(k)]));
    }
    return alpha;
  };
  double sign = 1, alpha = bound(1);
  // Flat: the end that the move reaches, not one where it stands already.
  if (flat) {
    const double back = bound(-1);
    if (!std::isfinite(alpha) || (std::isfinite(back) && back > alpha)) {
      sign = -1;
      alpha = back;
    }
  }
  if (!std::isfinite(alpha) || !(alpha > 0)) return false;
  // At constant volume the gas cannot go: it is what the pressure is made of. A move towards a
  // vessel full of condensed phases is not taken (the function is linear only along this line, and
  // the minimum may lie beside it, with some gas).
  if (gasWithItsRoom && !(1 + alpha * sign * dir[Idx(nPure)] > kRoundingShare)) return false;
  State t = s;
  for (int p = 0; p < nPure; ++p) {
    const int j = pures[Idx(p)];
    t.n[Idx(j)] = s.n[Idx(j)] + alpha * sign * dir[Idx(p)];
    if (!(t.n[Idx(j)] > kRoundingShare * s.n[Idx(j)])) t.n[Idx(j)] = 0;
  }
  if (scalable) {
    const double factor = 1 + alpha * sign * dir[Idx(nPure)];
    for (int i = 0; i < N; ++i) {
      if (!Mixing(i) || !Present(s, i)) continue;
      if (factor > kRoundingShare) {
        t.y[Idx(i)] += std::log(factor);
        t.n[Idx(i)] = std::exp(t.y[Idx(i)]);
      } else {
        t.y[Idx(i)] = -kInf;
        t.n[Idx(i)] = 0;
      }
    }
    t.phaseAbsent = !(factor > kRoundingShare);
  }
  for (int k = 0; k < M; ++k) {
    const int c = basis.components[Idx(k)];
    if (Mixing(c)) continue;
    const double v = s.n[Idx(c)] + alpha * sign * dn[Idx(k)];
    t.n[Idx(c)] = v > kRoundingShare * std::max(s.n[Idx(c)], LawSize(c)) ? v : 0;
  }
  if (t.phaseAbsent && !s.phaseAbsent) {
    if (!MoveTo(t, kRoundingShare)) return false;  // the pure phases carry the laws now
  } else {
    if (!SetComponents(t)) return false;
    s = t;
  }
  for (int i = 0; i < N; ++i)
    if (!Mixing(i) && Present(s, i) && !(s.n[Idx(i)] > 0)) {
      s.n[Idx(i)] = 0;
      s.absent[Idx(i)] = 1;
    }
  return true;
}

// Whether a present pure phase of the state `s` is at zero in t.
bool ExtentsMinimiser::UsesUpAPurePhase(const State& t) const {
  for (int i = 0; i < N; ++i)
    if (!Mixing(i) && Present(s, i) && s.n[Idx(i)] > 0 && !(t.n[Idx(i)] > 0)) return true;
  return false;
}

// Converged with every moving species at its minimum: a pure phase (or several together, as only
// a combination of reactions may form them) enters when forming it lowers G. A linear programme
// over the extents of the formation reactions finds the steepest such move, with every absent
// pure phase and every component at zero kept from falling below it.
bool ExtentsMinimiser::LetPurePhasesIn(const Vec& a) {
  const int J = static_cast<int>(basis.formed.size());
  bool anyAbsent = false;
  for (int i = 0; i < N; ++i) anyAbsent = anyAbsent || (!Mixing(i) && !reach.locked[Idx(i)] && !Present(s, i));
  if (!anyAbsent || J == 0) return false;
  std::vector<Vec> rows;
  Vec rhs, c(Idx(J), 0.0);
  // The mixing species stay (their potentials are at their minimum); pure phases at zero may only grow.
  for (int f = 0; f < J; ++f) {
    const int j = basis.formed[Idx(f)];
    Vec row(Idx(J), 0.0);
    row[Idx(f)] = -1;
    if (Mixing(j)) {
      rows.push_back(row);
      rhs.push_back(0);
      row[Idx(f)] = 1;
    } else {
      c[Idx(f)] = -a[Idx(j)];
      if (s.n[Idx(j)] > 0) continue;
    }
    rows.push_back(row);
    rhs.push_back(0);
  }
  for (std::size_t k = 0; k < basis.components.size(); ++k) {
    const int comp = basis.components[k];
    if (Mixing(comp) || s.n[Idx(comp)] > 0) continue;
    Vec row(Idx(J), 0.0);
    for (int f = 0; f < J; ++f) row[Idx(f)] = basis.law(static_cast<int>(k), basis.formed[Idx(f)]);
    rows.push_back(row);
    rhs.push_back(0);
  }
  Vec d;
  double value = 0;
  if (!MaximiseLinear(rows, rhs, c, 1, d, value) || !(value > 10 * opt.tolerance)) return false;
  Move m;
  m.d.assign(Idx(N), 0.0);
  m.newton = false;
  for (int f = 0; f < J; ++f) {
    const int j = basis.formed[Idx(f)];
    if (Mixing(j)) continue;
    if (d[Idx(f)] > 0) s.absent[Idx(j)] = 0;
    m.d[Idx(j)] = d[Idx(f)];
  }
  for (std::size_t k = 0; k < basis.components.size(); ++k) s.absent[Idx(basis.components[k])] = 0;
  TakeStep(m, a);
  return true;
}

// The stability test of the absent mixing phase (see StabilityAtMinimum): it returns when it would
// lower G, with the composition of the test, at a small share of the smallest law it draws on.
bool ExtentsMinimiser::LetMixingPhaseIn(const Vec& m, const Conditions& c) {
  if (!s.phaseAbsent) return false;
  const int M = static_cast<int>(basis.components.size());
  FreeLaws free;
  bool needed = false;  // a law that no present species carries still holds some content
  for (int k = 0; k < M; ++k) {
    if (Present(s, basis.components[Idx(k)])) continue;
    if (b[Idx(k)] != 0)
      needed = true;
    else
      free.laws.push_back(k);
  }
  // The absent pure phases limit the free laws' potentials (with the fixed ones at their values).
  std::vector<int> limited;  // the pure phase of each limit
  for (int i = 0; i < N; ++i) {
    if (Mixing(i) || reach.locked[Idx(i)] || Present(s, i)) continue;
    double gap = m[Idx(i)];
    for (int k = 0; k < M; ++k)
      if (basis.law(k, i) != 0 && Present(s, basis.components[Idx(k)]))
        gap -= basis.law(k, i) * m[Idx(basis.components[Idx(k)])];
    if (free.AddLimit(basis.law, i, gap)) limited.push_back(i);
  }
  std::vector<int> species;
  Vec g;
  for (int i = 0; i < N; ++i) {
    if (!Mixing(i) || reach.locked[Idx(i)]) continue;
    double v = -StandardPotential(i, c);
    for (int k = 0; k < M; ++k)
      if (basis.law(k, i) != 0 && Present(s, basis.components[Idx(k)]))
        v += basis.law(k, i) * m[Idx(basis.components[Idx(k)])];
    species.push_back(i);
    g.push_back(v);
  }
  if (species.empty()) return false;
  Vec lnX, partners;
  const double lnD = StabilityAtMinimum(basis.law, free, species, g, needed, lnX, &partners);
  if (!(lnD > opt.tolerance)) return false;
  double lnTotal = std::log(kReturnShare);
  for (int k = 0; k < M; ++k) {
    double content = 0;
    for (std::size_t q = 0; q < species.size(); ++q) content += basis.law(k, species[q]) * std::exp(lnX[q]);
    if (content == 0 || !(std::fabs(b[Idx(k)]) > 0)) continue;
    const double share = Present(s, basis.components[Idx(k)]) ? kReturnShare : 1.0;  // all of a law only it carries
    lnTotal = std::min(lnTotal, std::log(share * std::fabs(b[Idx(k)]) / std::fabs(content)));
  }
  State t = s;
  t.phaseAbsent = false;
  for (std::size_t q = 0; q < species.size(); ++q) {
    t.y[Idx(species[q])] = lnTotal + lnX[q];
    t.n[Idx(species[q])] = std::exp(t.y[Idx(species[q])]);
  }
  // The composition of the test holds no net content of the free laws to the accuracy of its
  // minimum: a pure phase at zero that carries such a law stays there.
  if (MoveTo(t, kTrialShare)) return true;
  // A phase found stable comes back (else the run would end as converged without it). Where the
  // laws do not balance so, it returns with its partners: the absent pure phases whose limits hold
  // take up its content of the free laws. Its traces in a law that nothing else carries are placed
  // only to the accuracy of the minimum and may still not balance: a small share of the way to the
  // start (where every species is present and every law holds) balances them, and the steps that
  // follow let go of the pure phases that do not stand.
  for (std::size_t q = 0; q < limited.size(); ++q)
    if (partners[q] > 0) {
      t.n[Idx(limited[q])] = partners[q] * std::exp(lnTotal);
      t.absent[Idx(limited[q])] = 0;
    }
  if (MoveTo(t, kTrialShare)) return true;
  return TowardsStart(t, kReturnShare * std::exp(lnTotal)) && MoveTo(t, kTrialShare);
}

// The state t a share of the way to the start (every species that can form present). False when
// there is no start.
bool ExtentsMinimiser::TowardsStart(State& t, double share) const {
  Vec start;
  if (!InteriorStart(P.nu, integers, reach, n0, start)) return false;
  const State from = t;
  t.phaseAbsent = false;
  for (int i = 0; i < N; ++i) {
    if (reach.locked[Idx(i)]) continue;
    t.n[Idx(i)] = (1 - share) * (Present(from, i) ? from.n[Idx(i)] : 0) + share * start[Idx(i)];
    if (Mixing(i))
      t.y[Idx(i)] = std::log(t.n[Idx(i)]);
    else
      t.absent[Idx(i)] = 0;
  }
  return true;
}

ExtentsResult ExtentsMinimiser::Finish(EquilibriumStatus status) {
  ExtentsResult out;
  EquilibriumResult& res = out.equilibrium;
  res.iterations = iterations;
  res.cannotForm = reach.locked;
  res.n.assign(Idx(N), 0.0);
  out.lnN.assign(Idx(N), -kInf);
  const double lnScale = std::log(scale);
  for (int i = 0; i < N; ++i) {
    if (!Present(s, i)) continue;
    if (!Mixing(i)) {
      res.n[Idx(i)] = s.n[Idx(i)] * scale;
      out.lnN[Idx(i)] = res.n[Idx(i)] > 0 ? std::log(res.n[Idx(i)]) : -kInf;
      continue;
    }
    const double relative = std::exp(s.y[Idx(i)]);
    res.n[Idx(i)] = relative > std::numeric_limits<double>::min() ? relative * scale : std::exp(s.y[Idx(i)] + lnScale);
    out.lnN[Idx(i)] = s.y[Idx(i)] + lnScale;
  }
  Vec relative(Idx(N), 0.0);
  for (int i = 0; i < N; ++i) relative[Idx(i)] = res.n[Idx(i)] / scale;
  res.xi = ExtentsOfReactions(space, integers, basis, n0, relative, scale);
  if (!Potentials(s, mu, cond)) {
    res.status = EquilibriumStatus::Invalid;
    return out;
  }
  res.p = cond.pressure;
  Vec lnMixing(Idx(N), kInf);
  for (int i = 0; i < N; ++i)
    if (Mixing(i) && Present(s, i)) lnMixing[Idx(i)] = s.y[Idx(i)];
  CloseRun(P, mu, lnMixing, status, opt.tolerance, res);
  out.zeta = s.phaseAbsent ? 0 : std::exp(cond.lnTotal) * scale;
  return out;
}

// New laws for the state (after a phase change, or when others have become the largest species).
bool ExtentsMinimiser::NewLaws() {
  ChooseBasis();
  return SetComponents(s);
}

// The largest |delta(R)z/RT| at the potentials of the reactions whose species are all present.
double ExtentsMinimiser::LargestSettlingAffinity(const Vec& potentials) const {
  double largest = 0;
  for (int r = 0; r < R; ++r) {
    double v = 0;
    bool present = true;
    for (int i = 0; i < N && present; ++i) {
      const double nu = P.nu[Idx(i)][Idx(r)];
      if (nu == 0) continue;
      present = Present(s, i) && s.n[Idx(i)] > 0;
      v += nu * potentials[Idx(i)];
    }
    if (present) largest = std::max(largest, std::fabs(v));
  }
  return largest;
}

// Converged on the current set of phases: the last, tiny Newton step taken (it gains the digits
// quadratic convergence gives), then phases let in where forming them lowers G.
ExtentsMinimiser::StepResult ExtentsMinimiser::Settle(const Move& m, const Vec& a, EquilibriumStatus& failure) {
  const double affinityBefore = tp ? 0 : LargestSettlingAffinity(mu);
  State t;
  if (!Along(m, 1, t) || UsesUpAPurePhase(t)) {
    // The step takes a pure phase to zero: it goes first.
    if (!TakeStep(m, a) || !NewLaws()) return StepResult::Failed;
    return StepResult::Moved;
  }
  s = t;
  if (BasisStale()) return NewLaws() ? StepResult::Moved : StepResult::Failed;
  if (!Potentials(s, mu, cond)) return StepResult::Failed;
  // At constant volume the last step may fall short: a pure component moves in units of its last
  // place, and where its share of the step is below one (a liquid that fills a vessel beside a trace
  // of gas) it does not move, nor frees the room that the step reckoned with. Where the reactions
  // are not settled after the step but it brought them at least halfway, the steps go on.
  if (!tp) {
    const double after = LargestSettlingAffinity(mu);
    if (after > opt.tolerance && after <= 0.5 * affinityBefore) return StepResult::Moved;
  }
  if (!LetPurePhasesIn(Affinities(mu)) && !LetMixingPhaseIn(mu, cond)) return StepResult::Converged;
  if (++phaseChanges > kMaxPhaseChanges) {
    failure = EquilibriumStatus::ActiveSetCycling;
    return StepResult::Failed;
  }
  return NewLaws() ? StepResult::Moved : StepResult::Failed;
}

// One iteration: a Newton step in the extents (or a linear move where the Newton matrix is
// singular), or the end.
ExtentsMinimiser::StepResult ExtentsMinimiser::Iterate(double& lastStep, EquilibriumStatus& failure) {
  if (BasisStale() && !NewLaws()) return StepResult::Failed;
  if (!Potentials(s, mu, cond)) return StepResult::Failed;
  for (double v : s.n)
    if (v > kUnboundedAmount) {
      failure = EquilibriumStatus::Unbounded;
      return StepResult::Failed;
    }
  const Vec a = Affinities(mu);
  Move m;
  double size = 0;
  if (!NewtonMove(a, m, size)) return StepResult::Failed;
  const bool quadratic = size <= kQuadraticStep && size <= kQuadraticRate * lastStep;
  lastStep = size;
  // A small step at affinities far below the tolerance is the last, whatever steps the rounding of
  // the potentials makes along a direction in which G is nearly flat (a liquid boiling into its own
  // vapour beside a trace of gas, whose amount moves the vapour's potential by the trace's share
  // only: the steps would stay at the rounding of the affinity over that share).
  // (Such a step, where it is not small, is the rounding's: it is not taken.)
  double largest = 0;
  for (int j : basis.formed)
    if (Present(s, j)) largest = std::max(largest, std::fabs(a[Idx(j)]));
  const bool settled = largest <= kSettledAffinity;
  if (settled && size > kFullStep) std::fill(m.d.begin(), m.d.end(), 0.0);
  if (size <= kStepTolerance || quadratic || settled) {
    const StepResult o = Settle(m, a, failure);
    if (o == StepResult::Moved) lastStep = kInf;
    return o;
  }
  const auto absentBefore = std::count(s.absent.begin(), s.absent.end(), 1);
  // Along a direction without curvature the step goes to the first bound (a phase used up). The
  // ridged step is long there only where the affinity along it is: one of 1E-6 gives a step of
  // 1E+4, a smaller one a step that looks like Newton's, so the matrix tells it, not the length. (A
  // liquid near its boiling point beside its own vapour and no other gas: the vapour's amount is
  // such a direction, and log steps would take the vapour up by e^2 or down by e^200 at a time,
  // then its own step of -A per iteration below e^-1400, never to its bound.)
  const bool phaseChanged = (size > kSingularStep || m.flat) && LinearMove(a);
  // A direction nearly without curvature that no linear move takes (a trace of gas beside the boiling
  // liquid's vapour): the ridged step along it is as short as the affinity is small, and would creep
  // to the minimum; it goes as far as the step's bounds and the slope along it let it.
  if (!phaseChanged && m.flat && size < kMaxRise)
    for (double& d : m.d) d *= kMaxRise / size;
  if (!phaseChanged && !TakeStep(m, a)) return StepResult::Failed;
  if (!phaseChanged && std::count(s.absent.begin(), s.absent.end(), 1) == absentBefore) return StepResult::Moved;
  lastStep = kInf;
  if (++phaseChanges > kMaxPhaseChanges) {
    failure = EquilibriumStatus::ActiveSetCycling;
    return StepResult::Failed;
  }
  return NewLaws() ? StepResult::Moved : StepResult::Failed;
}

ExtentsResult ExtentsMinimiser::Run() {
  if (!Prepare() || !SetComponents(s)) {
    ExtentsResult none;
    if (noRoom) none.equilibrium.status = EquilibriumStatus::NoRoomForGas;
    return none;
  }
  double lastStep = kInf;
  while (iterations < opt.maxIterations) {
    ++iterations;
    EquilibriumStatus failure = EquilibriumStatus::NoDescent;
    const StepResult o = Iterate(lastStep, failure);
    if (o == StepResult::Converged) return Finish(EquilibriumStatus::Converged);
    if (o == StepResult::Failed) return Finish(failure);
  }
  return Finish(EquilibriumStatus::IterationLimit);
}

}  // namespace

ExtentsResult SolveByExtents(const EquilibriumProblem& problem, const EquilibriumOptions& options) {
  return ExtentsMinimiser(problem, options).Run();
}

}  // namespace qv::thermo
