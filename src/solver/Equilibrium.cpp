#include "solver/Equilibrium.h"

#include "common/Index.h"
#include "solver/ConservationBasis.h"
#include "solver/Minimiser.h"
#include "solver/Naphtali.h"
#include "solver/PhaseModels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace qv::thermo {

namespace {

// Below 1E-300 of the feed an amount is beyond what the results can hold: its reactions are
// practically complete.
const double kLnSmallest = std::log(1e-300);
constexpr double kFloorShare = 1e-300;   // ... and the share of its phase a missing species counts as
constexpr double kMajorFraction = 1e-8;  // species above this mole fraction limit the step
constexpr double kMaxLnChange = 2;       // ... to a rise by a factor e^2
constexpr double kFallWeight = 0.2;
constexpr double kMaxMinorFall = 200;           // or a fall by e^10 (its linear model errs to the safe side)
const double kLnMinorCeiling = std::log(1e-4);  // a minor species rises to this mole fraction at most
constexpr double kStepTolerance = 1e-11;        // converged when no logarithm of an amount moves more
constexpr double kLooseStepTolerance = 1e-7;    // ... or when steps this small stop shrinking
constexpr double kQuadraticStep = 1e-7;         // ... or when a step this small is a hundredth of the one before
constexpr double kQuadraticRate = 1e-2;
constexpr double kLawTolerance = 1e-12;  // relative remainder of a conservation law at convergence
// Converged, too, where every present species' formation from the components has an affinity below
// this (a thousandth of the tolerance) and the step is below kSettlingStep: along a direction in
// which G is nearly flat (a liquid boiling into its own vapour beside a trace of gas, whose amount
// moves the vapour's potential by the trace's share only) the rounding of the potentials makes steps
// that do not shrink, however settled the state.
constexpr double kSettledAffinity = 1e-12;
constexpr double kSettlingStep = 1e-3;
constexpr double kLooseLawTolerance = 1e-9;
constexpr double kUnboundedAmount = 1e12;  // relative to the feed: the stoichiometry is not balanced
constexpr double kStrongEntry = -5;        // mu - potentials below which a pure phase enters at once
constexpr int kSettlingSteps = 3;          // ... unless it was used up fewer steps ago
constexpr int kEmptyingSteps = 3;
constexpr double kEmptyingMargin = 1e-6;  // a model that takes a phase to zero within rounding
constexpr double kSettledStep = 1;        // steps below this: the laws follow the largest species
constexpr int kRefreshEvery = 8;
constexpr double kNormalTotal = 1e-280;  // a phase total summed directly above this
constexpr double kLnLargest = 700;       // exponents kept below the top of the double range
constexpr double kSingularStep = 1e4;
constexpr double kRounding = std::numeric_limits<double>::epsilon();
constexpr double kSmallestRoot = 1e-150;  // a root of a mole fraction that can still be divided by
// The smallest pivot of a Newton system that a trace in a real phase makes singular to working
// precision (see SingularByATrace): the share of a trace far below the range of a double.
constexpr double kTracePivot = 1e-300;

// Whether a run stopped without reaching the equilibrium (iteration limit, no further descent,
// phases cycling).
bool Stopped(EquilibriumStatus status) {
  return status == EquilibriumStatus::IterationLimit || status == EquilibriumStatus::NoDescent ||
         status == EquilibriumStatus::ActiveSetCycling;
}

// The sums of the factorisation and the substitutions below are chains of dependent additions:
// several of them are run side by side (lanes), each with its terms in their own order, so the
// processor overlaps them and the results are those of one sum after the other.
constexpr int kLanes = 4;

// Factorises the leading n x n block of the symmetric matrix a, given by its lower triangle, in
// place (Cholesky: the lower triangle becomes L, a = L L^T). False when it is not positive definite.
bool FactorPositiveDefinite(Mat& a, int n) {
  for (int j = 0; j < n; ++j) {
    double* rowJ = a.Row(j);
    double d = rowJ[j];
    for (int k = 0; k < j; ++k) d -= rowJ[k] * rowJ[k];
    if (!(d > 1e-12)) return false;
    d = std::sqrt(d);
    rowJ[j] = d;
    int i = j + 1;
    for (; i + kLanes <= n; i += kLanes) {
      double *r0 = a.Row(i), *r1 = a.Row(i + 1), *r2 = a.Row(i + 2), *r3 = a.Row(i + 3);
      double v0 = r0[j], v1 = r1[j], v2 = r2[j], v3 = r3[j];
      for (int k = 0; k < j; ++k) {
        const double f = rowJ[k];
        v0 -= r0[k] * f;
        v1 -= r1[k] * f;
        v2 -= r2[k] * f;
        v3 -= r3[k] * f;
      }
      r0[j] = v0 / d;
      r1[j] = v1 / d;
      r2[j] = v2 / d;
      r3[j] = v3 / d;
    }
    for (; i < n; ++i) {
      double* rowI = a.Row(i);
      double v = rowI[j];
      for (int k = 0; k < j; ++k) v -= rowI[k] * rowJ[k];
      rowI[j] = v / d;
    }
  }
  return true;
}

// The columns of b rounded up to whole lanes: SolveFactoredColumns solves those (the extra ones
// hold zeros and stay so).
int LaneColumns(int k) { return (k + kLanes - 1) / kLanes * kLanes; }

// Solves L L^T z = b in place for the leading n rows of every column of b (LaneColumns of them), L
// the lower triangle FactorPositiveDefinite left in the leading n x n block of l.
void SolveFactoredColumns(const Mat& l, int n, Mat& b) {
  static_assert(kLanes == 4, "the lanes are written out");
  for (int j0 = 0; j0 + kLanes <= b.Cols(); j0 += kLanes) {
    for (int r = 0; r < n; ++r) {
      const double* row = l.Row(r);
      double* z = b.Row(r) + j0;
      double v0 = z[0], v1 = z[1], v2 = z[2], v3 = z[3];
      for (int m = 0; m < r; ++m) {
        const double f = row[m];
        const double* zm = b.Row(m) + j0;
        v0 -= f * zm[0];
        v1 -= f * zm[1];
        v2 -= f * zm[2];
        v3 -= f * zm[3];
      }
      z[0] = v0 / row[r];
      z[1] = v1 / row[r];
      z[2] = v2 / row[r];
      z[3] = v3 / row[r];
    }
    for (int r = n - 1; r >= 0; --r) {
      double* z = b.Row(r) + j0;
      double v0 = z[0], v1 = z[1], v2 = z[2], v3 = z[3];
      for (int m = r + 1; m < n; ++m) {
        const double f = l(m, r);
        const double* zm = b.Row(m) + j0;
        v0 -= f * zm[0];
        v1 -= f * zm[1];
        v2 -= f * zm[2];
        v3 -= f * zm[3];
      }
      const double diagonal = l(r, r);
      z[0] = v0 / diagonal;
      z[1] = v1 / diagonal;
      z[2] = v2 / diagonal;
      z[3] = v3 / diagonal;
    }
  }
}

// Solves a X = b for the leading n x n block of a and the first k columns of b, both in place
// (a is spoilt), by Gaussian elimination with partial pivoting. False when a pivot is not clearly
// above the rounding of the largest entry (b is then spoilt).
bool SolveColumns(Mat& a, int n, Mat& b, int k) {
  double largest = 0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) largest = std::max(largest, std::fabs(a(r, c)));
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a(r, c)) > std::fabs(a(pivot, c))) pivot = r;
    if (!(std::fabs(a(pivot, c)) > 1e-13 * largest)) return false;
    if (pivot != c) {
      for (int j = 0; j < n; ++j) std::swap(a(pivot, j), a(c, j));
      for (int j = 0; j < k; ++j) std::swap(b(pivot, j), b(c, j));
    }
    for (int r = c + 1; r < n; ++r) {
      const double f = a(r, c) / a(c, c);
      if (f == 0) continue;
      for (int j = c; j < n; ++j) a(r, j) -= f * a(c, j);
      for (int j = 0; j < k; ++j) b(r, j) -= f * b(c, j);
    }
  }
  for (int c = n - 1; c >= 0; --c)
    for (int j = 0; j < k; ++j) {
      double v = b(c, j);
      for (int m = c + 1; m < n; ++m) v -= a(c, m) * b(m, j);
      b(c, j) = v / a(c, c);
      if (!std::isfinite(b(c, j))) return false;
    }
  return true;
}

constexpr std::size_t kKeptBases = 32;  // enough for every choice one system meets

}  // namespace

namespace potentials {

// What a solve derives from the stoichiometry and from which species the feed holds, not from
// the numbers: the reactions as whole numbers, the species that can form and the order in which
// reactions make them, the reaction space, and the component bases chosen so far. A diagram or a
// series of states solves the same system again and again, so the last one is kept per thread.
struct Structure {
  int N = 0, R = 0;
  std::vector<Vec> nu;
  std::vector<char> fed;  // n0 > 0
  IntegerReactions integers;
  Reachability reach;
  ReactionSpace space;
  // A basis with the factorisation its extents need.
  struct KeptBasis {
    std::vector<int> order;  // of the species it was chosen for (the choice depends on nothing else)
    ComponentBasis basis;
    FormedRows formedRows;
  };
  bool hasOwn = false;  // the laws from formation reactions exist
  KeptBasis own;
  std::vector<KeptBasis> chosen;  // at most kKeptBases, never moved

  bool Fits(const EquilibriumProblem& p, const Vec& n0) const {
    if (p.substances != N || p.reactions != R || p.nu != nu) return false;
    for (int i = 0; i < N; ++i)
      if ((n0[Idx(i)] > 0) != (fed[Idx(i)] != 0)) return false;
    return true;
  }
};

}  // namespace potentials

namespace {

// The phases of the problem: every species that forms no pure phase in one of them (with its place
// in the phase's model), real or several phases only at constant T and p.
bool ValidLayout(const EquilibriumProblem& P) {
  const int N = P.substances;
  if (P.phases.empty()) return P.phaseOf.empty() && P.modelIndex.empty();
  if (P.held != HeldConstant::TemperaturePressure) return false;
  if (static_cast<int>(P.phaseOf.size()) != N || static_cast<int>(P.modelIndex.size()) != N) return false;
  for (const MixingPhaseSpec& f : P.phases)
    if (f.model && f.model->Size() != f.modelSize) return false;
  for (int i = 0; i < N; ++i) {
    const int f = P.phaseOf[Idx(i)];
    if (P.pure[Idx(i)] != (f < 0)) return false;
    if (f >= static_cast<int>(P.phases.size())) return false;
    if (f >= 0 && P.phases[Idx(f)].model &&
        (P.modelIndex[Idx(i)] < 0 || P.modelIndex[Idx(i)] >= P.phases[Idx(f)].modelSize))
      return false;
  }
  return true;
}

}  // namespace

bool UsableProblem(const EquilibriumProblem& P) {
  const int N = P.substances, R = P.reactions;
  if (N < 1 || R < 1 || static_cast<int>(P.nu.size()) != N || static_cast<int>(P.n0.size()) != N ||
      static_cast<int>(P.mu0.size()) != N || static_cast<int>(P.pure.size()) != N ||
      static_cast<int>(P.vCond.size()) != N)
    return false;
  if (!(P.T > 0) || !std::isfinite(P.T)) return false;
  if (P.held == HeldConstant::TemperaturePressure && !(P.p > 0 && std::isfinite(P.p))) return false;
  if (P.held == HeldConstant::TemperatureVolume &&
      (!(P.V > 0 && std::isfinite(P.V)) || !(P.feedGasRoom >= 0 && P.feedGasRoom <= P.V) ||
       P.mixing == MixingPhase::IdealLiquid))
    return false;
  if (!std::isfinite(P.pRef)) return false;
  for (int i = 0; i < N; ++i) {
    if (static_cast<int>(P.nu[Idx(i)].size()) != R) return false;
    if (!(P.n0[Idx(i)] >= 0) || !std::isfinite(P.n0[Idx(i)]) || !std::isfinite(P.mu0[Idx(i)]) ||
        !std::isfinite(P.vCond[Idx(i)]) || P.vCond[Idx(i)] < 0)
      return false;
    for (double v : P.nu[Idx(i)])
      if (!std::isfinite(v)) return false;
  }
  return ValidLayout(P);
}

namespace potentials {

void Minimiser::SetLayout() {
  if (!P.phases.empty()) {
    specs = P.phases;
    layout = P.phaseOf;
    modelAt = P.modelIndex;
    return;
  }
  specs.assign(1, MixingPhaseSpec{P.mixing, nullptr, 0});
  layout.assign(Idx(N), 0);
  modelAt.assign(Idx(N), 0);
  for (int i = 0; i < N; ++i)
    if (P.pure[Idx(i)]) layout[Idx(i)] = -1;
}

// Amounts relative to a power of two near the total feed: exact, and the same problem at any scale.
bool Minimiser::Normalise() {
  scale = FeedScale(P.n0);
  if (!(scale > 0)) return false;
  n0.resize(Idx(N));
  isPure.resize(Idx(N));
  for (int i = 0; i < N; ++i) {
    n0[Idx(i)] = P.n0[Idx(i)] / scale;
    isPure[Idx(i)] = P.pure[Idx(i)] ? 1 : 0;
  }
  volume = P.V / scale;
  feedRoom = FeedGasRoom(P) / scale;
  return true;
}

void Minimiser::BuildPhases() {
  phaseOf.assign(Idx(N), -1);
  phases.assign(specs.size(), MixPhase{});
  for (std::size_t f = 0; f < specs.size(); ++f) {
    phases[f].gas = specs[f].kind == MixingPhase::IdealGas;
    phases[f].model = specs[f].model;
    phases[f].modelSize = specs[f].modelSize;
  }
  for (int i = 0; i < N; ++i) {
    if (Pure(i)) continue;
    phaseOf[Idx(i)] = layout[Idx(i)];
    if (!locked[Idx(i)]) phases[Idx(layout[Idx(i)])].species.push_back(i);
  }
  for (MixPhase& ph : phases) ph.absent = ph.species.empty();
  // The coefficients of each species alone in its phase (1 for an activity coefficient).
  lnCoef.assign(Idx(N), 0.0);
  pureLnCoef.assign(Idx(N), 0.0);
  for (int i = 0; i < N; ++i) {
    if (Pure(i)) continue;
    const MixPhase& ph = phases[Idx(phaseOf[Idx(i)])];
    if (ph.model) pureLnCoef[Idx(i)] = ph.model->PureLnCoefficients(P.T, P.p)[Idx(modelAt[Idx(i)])];
  }
}

// The structure of the problem: the one kept from the last solve when it is the same system.
void Minimiser::FindStructure() {
  thread_local std::shared_ptr<Structure> last;
  if (last && last->Fits(P, n0)) {
    st = last;
    return;
  }
  st = std::make_shared<Structure>();
  Structure& s = *st;
  s.N = N;
  s.R = R;
  s.nu = P.nu;
  s.fed.resize(Idx(N));
  for (int i = 0; i < N; ++i) s.fed[Idx(i)] = n0[Idx(i)] > 0 ? 1 : 0;
  s.integers = ScaleToIntegers(P.nu, N, R);
  s.reach = FindReachable(s.integers, P.nu, n0);
  s.space = AllowedReactions(s.integers, N, s.reach.locked);
  s.hasOwn = ComponentsFromOwnSpecies(s.space, N, s.reach.locked, s.own.basis);
  s.chosen.reserve(kKeptBases);
  last = st;
}

// The phases, flags and counters of a run at its start (the amounts come from the start chosen).
void Minimiser::StartRun() {
  BuildPhases();
  absent.assign(Idx(N), 0);
  removedAt.assign(Idx(N), -100);
  partnerReleases.assign(Idx(N), 0);
  limitedSteps.assign(Idx(N), 0);
  y.assign(Idx(N), -kInf);
  nFromY.assign(Idx(N), std::numeric_limits<double>::quiet_NaN());
}

// The start: every species that can form gets a positive amount (see InteriorStart).
bool Minimiser::FindStart() {
  locked.assign(st->reach.locked.begin(), st->reach.locked.end());
  if (!InteriorStart(P.nu, st->integers, st->reach, n0, n)) return false;
  if (!ConstantPressure()) {
    noRoom = !StartLeavesRoomForTheGas(P, scale, n0, n);
    if (noRoom) return false;
  }
  StartRun();
  for (int i = 0; i < N; ++i) {
    if (locked[Idx(i)]) {
      n[Idx(i)] = 0;
      continue;
    }
    if (!(n[Idx(i)] > 0)) return false;
    if (!Pure(i)) y[Idx(i)] = std::log(n[Idx(i)]);
  }
  return true;
}

// The start at the state the extents' procedure reached: its pure phases present or absent, its
// mixing species at their logarithms (a phase without any of them absent).
bool Minimiser::StartAt(const ExtentsResult& extents) {
  if (extents.lnN.size() != Idx(N) || extents.equilibrium.n.size() != Idx(N)) return false;
  locked.assign(st->reach.locked.begin(), st->reach.locked.end());
  n.assign(Idx(N), 0.0);
  StartRun();
  // Laws of the largest species from the first step: at the equilibrium, laws from formation
  // reactions whose components are traces or absent would round the traces away.
  firstLaws = false;
  const double lnScale = std::log(scale);
  for (int i = 0; i < N; ++i) {
    if (locked[Idx(i)]) continue;
    if (Pure(i)) {
      n[Idx(i)] = extents.equilibrium.n[Idx(i)] / scale;
      absent[Idx(i)] = n[Idx(i)] > 0 ? 0 : 1;
    } else if (std::isfinite(extents.lnN[Idx(i)])) {
      y[Idx(i)] = extents.lnN[Idx(i)] - lnScale;
    }
  }
  for (MixPhase& ph : phases) {
    double top = -kInf;
    for (int i : ph.species) top = std::max(top, y[Idx(i)]);
    ph.absent = !std::isfinite(top);
    // A species of a present phase counts at least at the share its potentials give a missing one.
    if (!ph.absent)
      for (int i : ph.species) y[Idx(i)] = std::max(y[Idx(i)], top + std::log(kFloorShare));
  }
  return true;
}

void Minimiser::UpdateRoles() {
  role.assign(Idx(N), kOut);
  for (int i = 0; i < N; ++i) {
    if (locked[Idx(i)]) continue;
    if (Pure(i))
      role[Idx(i)] = absent[Idx(i)] ? kOut : kPurePresent;
    else
      role[Idx(i)] = phases[Idx(phaseOf[Idx(i)])].absent ? kOut : kInMixture;
  }
}

double Minimiser::LnSize(int i) const {
  if (locked[Idx(i)]) return -kInf;
  if (Pure(i)) return absent[Idx(i)] || !(n[Idx(i)] > 0) ? -kInf : std::log(n[Idx(i)]);
  return InPresentPhase(i) ? y[Idx(i)] : -kInf;
}

// The conservation laws with the present largest species as components.
void Minimiser::RefreshBasis() {
  std::vector<int> order;
  Vec size(Idx(N));
  for (int i = 0; i < N; ++i) {
    size[Idx(i)] = LnSize(i);
    if (!locked[Idx(i)]) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int c) { return size[Idx(a)] < size[Idx(c)]; });
  // The first laws need not have the largest species as components (that only matters once the
  // state settles): formation reactions give them without elimination.
  formedRows = nullptr;
  if (firstLaws && st->hasOwn) {
    basis = st->own.basis;
    formedRows = &st->own.formedRows;
  } else {
    auto kept = std::find_if(st->chosen.begin(), st->chosen.end(), [&](const auto& c) { return c.order == order; });
    if (kept != st->chosen.end()) {
      basis = kept->basis;
      formedRows = &kept->formedRows;
    } else {
      basis = ChooseComponents(st->space, N, order);
      if (st->chosen.size() < kKeptBases) {
        st->chosen.push_back(Structure::KeptBasis{order, basis, {}});
        formedRows = &st->chosen.back().formedRows;
      }
    }
  }
  firstLaws = false;
  const int M = static_cast<int>(basis.components.size());
  b.assign(Idx(M), 0.0);
  for (int k = 0; k < M; ++k) b[Idx(k)] = LawValue(basis.law, k, n0);
  mu0 = P.mu0;
  for (int i = 0; i < N; ++i)
    for (int k = 0; k < M; ++k)
      if (basis.law(k, i) != 0) mu0[Idx(i)] -= basis.law(k, i) * P.mu0[Idx(basis.components[Idx(k)])];
  for (int c : basis.components) mu0[Idx(c)] = 0;
}

// The components must stay the largest species of their laws; a formed species that has grown
// to twice its component calls for new laws.
bool Minimiser::BasisStale() {
  const double lnTwo = std::log(2.0);
  formedSize.resize(basis.formed.size());
  for (std::size_t j = 0; j < basis.formed.size(); ++j) formedSize[j] = LnSize(basis.formed[j]);
  for (int k = 0; k < static_cast<int>(basis.components.size()); ++k) {
    const double c = LnSize(basis.components[Idx(k)]);
    for (std::size_t j = 0; j < basis.formed.size(); ++j)
      if (basis.law(k, basis.formed[j]) != 0 && formedSize[j] > c + lnTwo) return true;
  }
  return false;
}

// mu of species i as the only species of its mixing phase (x = 1), / RT.
double Minimiser::StandardPotential(int i) const {
  const bool gas = phases[Idx(phaseOf[Idx(i)])].gas;
  const double m = gas ? mu0[Idx(i)] + std::log(pressure / kStandardPressure)
                       : mu0[Idx(i)] + P.vCond[Idx(i)] * (pressure - P.pRef) / (kGasConstant * P.T);
  return pureLnCoef[Idx(i)] == 0 ? m : m + pureLnCoef[Idx(i)];
}

// Amounts, phase totals, pressure and chemical potentials of the current state. False when no
// room is left for the gas (constant volume).
bool Minimiser::Evaluate() {
  const double RT = kGasConstant * P.T;
  // Only the amounts whose logarithms moved since they were last taken (most came with the step).
  for (int i = 0; i < N; ++i) {
    if (Pure(i)) continue;
    if (!InPresentPhase(i)) {
      n[Idx(i)] = 0;
      nFromY[Idx(i)] = std::numeric_limits<double>::quiet_NaN();
    } else if (y[Idx(i)] != nFromY[Idx(i)]) {
      n[Idx(i)] = std::exp(y[Idx(i)]);
      nFromY[Idx(i)] = y[Idx(i)];
    }
  }
  for (MixPhase& ph : phases) {
    if (ph.absent) {
      ph.total = 0;
      ph.lnTotal = -kInf;
      continue;
    }
    double sum = 0;
    for (int i : ph.species) sum += n[Idx(i)];
    if (sum > kNormalTotal) {
      ph.total = sum;
      ph.lnTotal = std::log(sum);
      continue;
    }
    // A phase of amounts near the bottom of the double range: its total from the logarithms.
    double top = -kInf;
    for (int i : ph.species) top = std::max(top, y[Idx(i)]);
    sum = 0;
    for (int i : ph.species) sum += std::exp(y[Idx(i)] - top);
    ph.lnTotal = top + std::log(sum);
    ph.total = std::exp(ph.lnTotal);
  }
  const bool tp = ConstantPressure();
  if (tp) {
    pressure = P.p;
  } else {
    gasVolume = GasRoomAt(P, feedRoom, n0, n);
    if (!(gasVolume > 0)) return false;
    pressure = phases[0].total * RT / gasVolume;
  }
  if (!Coefficients()) return false;
  mu.assign(Idx(N), 0.0);
  const double pressureTerm = (pressure - P.pRef) / RT;  // per unit of condensed volume
  const double lnPressure = tp ? std::log(pressure / kStandardPressure) : 0;
  for (int i = 0; i < N; ++i) {
    double m;
    if (Pure(i)) {
      m = mu0[Idx(i)] + P.vCond[Idx(i)] * pressureTerm;
    } else if (!InPresentPhase(i)) {
      m = StandardPotential(i);
    } else {
      const MixPhase& ph = phases[Idx(phaseOf[Idx(i)])];
      if (!ph.gas) {
        m = mu0[Idx(i)] + y[Idx(i)] - ph.lnTotal + P.vCond[Idx(i)] * pressureTerm;
      } else {
        const double gasTerm = tp ? lnPressure - ph.lnTotal : std::log(RT / (kStandardPressure * gasVolume));
        m = mu0[Idx(i)] + y[Idx(i)] + gasTerm;
      }
      if (ph.model) m += lnCoef[Idx(i)];
    }
    if (!std::isfinite(m)) return false;
    mu[Idx(i)] = m;
  }
  return true;
}

// The mole fractions of a present phase in its model's order (0 for species not present).
void Minimiser::PhaseFractions(const MixPhase& ph, Vec& x) const {
  x.assign(Idx(ph.modelSize), 0.0);
  for (int i : ph.species)
    x[Idx(modelAt[Idx(i)])] = ph.total > kNormalTotal ? n[Idx(i)] / ph.total : std::exp(y[Idx(i)] - ph.lnTotal);
}

// The coefficients of the species of the present real phases. False when a model has no value at
// the state.
bool Minimiser::Coefficients() {
  Vec &x = phaseX, &lnc = phaseLnc;
  for (MixPhase& ph : phases) {
    if (!ph.model || ph.absent) continue;
    PhaseFractions(ph, x);
    if (!ph.model->LnCoefficients(P.T, pressure, x, lnc)) return false;
    for (int i = 0; i < N; ++i)
      if (!Pure(i) && &phases[Idx(phaseOf[Idx(i)])] == &ph) lnCoef[Idx(i)] = lnc[Idx(modelAt[Idx(i)])];
  }
  return true;
}

// The step of the logarithms in a real phase is (I + G X)^-1 (potentials - mu) (see the head of
// Equilibrium.h): here that matrix is applied to every law's column and to mu. Where the phase is
// not stable in itself (H = I + X^1/2 G X^1/2 not positive definite) the step keeps the ideal form,
// which still leads downhill. False when no present phase has a model: the laws and mu as they are.
// G is symmetric (n d ln coefficient_i / d n_j are second derivatives of G), so
// I + G X = X^-1/2 H X^1/2, and the factors of H that the test for stability leaves serve the step
// as well: (I + G X)^-1 v = X^-1/2 H^-1 X^1/2 v. Only where a mole fraction is too small for its root
// to be divided by does the step take the elimination of I + G X itself.
bool Minimiser::PrepareSteps(int M) {
  bool copied = false;
  for (MixPhase& ph : phases) {
    if (!ph.model || ph.absent) continue;
    if (!copied) {
      if (tLaw.Rows() != M || tLaw.Cols() != N) tLaw = Mat(M, N);
      for (int k = 0; k < M; ++k)
        for (int i = 0; i < N; ++i) tLaw(k, i) = basis.law(k, i);
      tMu = mu;
      copied = true;
    }
    const int S = static_cast<int>(ph.species.size());
    Vec& x = phaseX;
    PhaseFractions(ph, x);
    // The derivatives only here, where a step is built, at the state Evaluate has just taken the
    // coefficients of.
    if (!ph.model->Derivatives(P.T, pressure, x, ph.derivative)) continue;
    if (stable.Rows() < S) stable = Mat(S, S);
    rootX.resize(Idx(S));
    bool rooted = true;
    for (int a = 0; a < S; ++a) {
      rootX[Idx(a)] = std::sqrt(x[Idx(modelAt[Idx(ph.species[Idx(a)])])]);
      rooted = rooted && rootX[Idx(a)] > kSmallestRoot;
    }
    // The factorisation reads the lower triangle only.
    for (int a = 0; a < S; ++a)
      for (int c = 0; c <= a; ++c) {
        const int ma = modelAt[Idx(ph.species[Idx(a)])], mc = modelAt[Idx(ph.species[Idx(c)])];
        const double g = 0.5 * (ph.derivative(ma, mc) + ph.derivative(mc, ma));
        stable(a, c) = (a == c ? 1 : 0) + rootX[Idx(a)] * rootX[Idx(c)] * g;
      }
    if (!FactorPositiveDefinite(stable, S)) continue;
    // One solve for every right-hand side: mu first, then the laws' columns (the lanes' extra
    // columns zero).
    const int lanes = LaneColumns(M + 1);
    if (sides.Rows() < S || sides.Cols() != lanes) sides = Mat(std::max(S, sides.Rows()), lanes);
    for (int a = 0; a < S; ++a) {
      const int i = ph.species[Idx(a)];
      const double r = rooted ? rootX[Idx(a)] : 1.0;
      sides(a, 0) = mu[Idx(i)] * r;
      for (int k = 0; k < M; ++k) sides(a, k + 1) = basis.law(k, i) * r;
      for (int k = M + 1; k < lanes; ++k) sides(a, k) = 0;
    }
    bool solved = true;
    if (rooted) {
      SolveFactoredColumns(stable, S, sides);
      for (int a = 0; a < S; ++a)
        for (int k = 0; k <= M; ++k) sides(a, k) /= rootX[Idx(a)];
    } else {
      Mat& step = stable;  // its factors are no longer needed
      for (int a = 0; a < S; ++a)
        for (int c = 0; c < S; ++c) {
          const int ma = modelAt[Idx(ph.species[Idx(a)])], mc = modelAt[Idx(ph.species[Idx(c)])];
          step(a, c) = (a == c ? 1 : 0) + ph.derivative(ma, mc) * x[Idx(mc)];
        }
      solved = SolveColumns(step, S, sides, M + 1);
    }
    if (!solved) continue;
    for (int a = 0; a < S; ++a) {
      const int i = ph.species[Idx(a)];
      tMu[Idx(i)] = sides(a, 0);
      for (int k = 0; k < M; ++k) tLaw(k, i) = sides(a, k + 1);
    }
  }
  return copied;
}

// The size of the largest law pure phase i belongs to (0: none carries it).
double Minimiser::CarriedBy(int i) const {
  double carried = 0;
  for (int k = 0; k < static_cast<int>(basis.components.size()); ++k)
    if (basis.law(k, i) != 0) carried = std::max(carried, lawSize[Idx(k)] * std::exp(lawScale[Idx(k)]));
  return carried;
}

void Minimiser::SetAmount(int i, double lnAmount) {
  y[Idx(i)] = lnAmount;
  n[Idx(i)] = std::exp(lnAmount);
  nFromY[Idx(i)] = lnAmount;
}

// One Newton step of the element-potential method, with the test for convergence and for phases
// to be let in.
Minimiser::StepResult Minimiser::NewtonStep(EquilibriumStatus& failure) {
  const int partner = AbsentPartner();
  if (partner >= 0) {
    ++partnerReleases[Idx(partner)];
    return LetIn(partner, failure);
  }
  const NewtonSystem system = AssembleSystem();
  if (const std::optional<StepResult> moved = SolveSystem(system.size, failure)) return *moved;
  double w = 0;  // constant volume: the relative shrinking of the gas's room
  const double step = LogarithmSteps(system, w);
  // A step of a logarithm beyond the range of a double: the system is singular to working
  // precision (a phase of fixed composition beside pure phases, balanced but for rounding).
  // So is a step of a pure phase far beyond the laws it belongs to (pure phases that convert into
  // one another in a law of traces, with only the volume of the condensed phases to tell them
  // apart): without the move, each step would be cut to the size of the trace.
  if (step > kSingularStep) {
    bool moved = false;
    if (LinearMove(moved, failure) && moved) return StepResult::Moved;
    if (moved || failure == EquilibriumStatus::ActiveSetCycling) return StepResult::Failed;
  }
  const double remainder = LawRemainder();
  if (remainder <= kLooseLawTolerance) KeepBalancedState();
  // A small step at potentials that leave every present species' formation settled far below the
  // tolerance is the last (see kSettledAffinity), whatever steps the rounding of the potentials makes.
  const bool converged = ConvergedAt(step, remainder) || (step <= kSettlingStep && remainder <= kLawTolerance &&
                                                          LargestFormationAffinity() <= kSettledAffinity);
  if (converged && BasisStale()) {
    // Converged on laws whose components are no longer the largest: once more with the right ones.
    RefreshBasis();
    lastStep = kInf;
    return StepResult::Moved;
  }
  if (converged) return Settle(system, failure);
  // A pure phase that the potentials favour strongly is let in at once: without it the remaining
  // phases may have no state that satisfies the conservation laws.
  const int favoured = MostFavouredAbsentPure(kStrongEntry, kSettlingSteps);
  if (favoured >= 0) return LetIn(favoured, failure);
  int limiter = -1;  // the species whose bound shortens the step most
  int blockingPhase = -1;
  double alpha = StepLength(w, limiter, blockingPhase);
  if (!(alpha > 0) && blockingPhase < 0) {
    failure = EquilibriumStatus::NoDescent;
    return StepResult::Failed;
  }
  const int used = UsedUpWithinStep(system, alpha, limiter, blockingPhase);
  return TakeStep(alpha, limiter, blockingPhase, used, failure);
}

// The Newton system at the state: the laws, the totals of the present mixing phases (constant T
// and p), the present pure phases.
Minimiser::NewtonSystem Minimiser::AssembleSystem() {
  pures.clear();
  for (int i = 0; i < N; ++i)
    if (PurePresent(i)) pures.push_back(i);
  phaseColumn.assign(phases.size(), -1);
  NewtonSystem system;
  int size = Laws();
  if (ConstantPressure())
    for (std::size_t f = 0; f < phases.size(); ++f)
      if (!phases[f].absent) phaseColumn[f] = size++;
  system.firstPure = size;
  size += static_cast<int>(pures.size());
  system.size = size;
  for (int r = 0; r < size; ++r) {
    rhs[Idx(r)] = 0;
    for (int c = 0; c < size; ++c) A(r, c) = 0;
  }
  system.transformed = PrepareSteps(Laws());
  LawRows(system);
  PhaseTotalRows(system);
  PureRows(system);
  return system;
}

// Laws: sum over the mixing species of n B (B.pi + u) + sum over pure phases of B dn
//       = residual + sum of n B mu,
// each divided by the amount of its component (computed from the logarithms), so a law of
// traces of 1E-1000 of the feed is a row of numbers of order 1 like that of the bulk.
void Minimiser::LawRows(const NewtonSystem& s) {
  const bool tp = ConstantPressure();
  const int M = Laws();
  const Mat& stepLaw = StepLaw(s);
  const Vec& stepMu = StepMu(s);
  lawScale.assign(Idx(M), 0.0);
  lawSize.assign(Idx(M), 0.0);
  residual.assign(Idx(M), 0.0);
  nB.assign(Idx(M), 0.0);
  for (int k = 0; k < M; ++k) {
    const double scale = LnSize(basis.components[Idx(k)]);
    const double l = std::isfinite(scale) ? scale : 0;
    lawScale[Idx(k)] = l;
    // Amounts in the double range are simply divided; only traces beyond it take logarithms.
    const double inverse = std::exp(-l);
    const bool direct = l > -kLnLargest && l < kLnLargest;
    auto relative = [&](double amount, double lnAmount) {
      if (direct && amount > kNormalTotal) return amount * inverse;
      return std::exp(std::min(kLnLargest, lnAmount - l));
    };
    double r =
        b[Idx(k)] == 0 ? 0 : std::copysign(relative(std::fabs(b[Idx(k)]), std::log(std::fabs(b[Idx(k)]))), b[Idx(k)]);
    double lawTerms = 0, pureTerms = 0;
    for (int i = 0; i < N; ++i) {
      const double a = basis.law(k, i);
      if (a == 0) continue;
      double w = 0;  // the amount relative to the component
      if (InPresentPhase(i))
        w = relative(n[Idx(i)], y[Idx(i)]);
      else if (PurePresent(i) && n[Idx(i)] > 0)
        w = relative(n[Idx(i)], std::log(n[Idx(i)]));
      lawTerms += std::fabs(a) * w;
      if (PurePresent(i)) pureTerms += std::fabs(a) * w;
      r -= a * w;
      if (!InPresentPhase(i)) continue;
      const double wb = w * a;
      rhs[Idx(k)] += wb * stepMu[Idx(i)];
      for (int m = 0; m < M; ++m) A(k, m) += wb * stepLaw(m, i);
      const int u = phaseColumn[Idx(phaseOf[Idx(i)])];
      if (u >= 0) A(k, u) += wb;
      nB[Idx(k)] += n[Idx(i)] * a;  // unscaled, for the room of the gas at constant volume
    }
    lawSize[Idx(k)] = lawTerms;
    residual[Idx(k)] = r;
    // At constant volume a change of the pure phases moves the gas's room. A remainder below the
    // rounding of the pure phases' amounts in the law is one they cannot take up: in the step it
    // would move the gas for a change of theirs that never comes (by a share of a percent where a
    // trace of gas shares the vessel with a bulk solid), and the gas would never settle.
    if (tp || std::fabs(r) > kRounding * pureTerms) rhs[Idx(k)] += r;
  }
  // A law that no present species carries (its component is used up): its potential is free.
  for (int k = 0; k < M; ++k)
    if (!(lawSize[Idx(k)] > 0)) {
      for (int m = 0; m < s.size; ++m) A(k, m) = 0;
      A(k, k) = 1;
      rhs[Idx(k)] = 0;
    }
}

// Phase totals, divided by the phase's amount: sum over it of x B.pi = sum of x mu.
void Minimiser::PhaseTotalRows(const NewtonSystem& s) {
  const int M = Laws();
  const Mat& stepLaw = StepLaw(s);
  const Vec& stepMu = StepMu(s);
  nMu.assign(phases.size(), 0.0);
  for (int i = 0; i < N; ++i) {
    if (!InPresentPhase(i)) continue;
    const std::size_t f = Idx(phaseOf[Idx(i)]);
    nMu[f] += n[Idx(i)] * mu[Idx(i)];
    const int u = phaseColumn[f];
    if (u < 0) continue;
    const double xi =
        phases[f].total > kNormalTotal ? n[Idx(i)] / phases[f].total : std::exp(y[Idx(i)] - phases[f].lnTotal);
    rhs[Idx(u)] += xi * stepMu[Idx(i)];
    for (int m = 0; m < M; ++m) A(u, m) += xi * stepLaw(m, i);
  }
}

// Pure phases: B.pi = mu, at constant volume less what the gas's room, shrinking with them, takes.
void Minimiser::PureRows(const NewtonSystem& s) {
  const bool tp = ConstantPressure();
  for (std::size_t c = 0; c < pures.size(); ++c) {
    const int i = pures[c], col = s.firstPure + static_cast<int>(c);
    const double share = tp ? 0 : P.vCond[Idx(i)] / gasVolume;  // constant volume: the gas's room shrinks
    for (int k = 0; k < Laws(); ++k) {
      if (!(lawSize[Idx(k)] > 0)) continue;
      const double entry = basis.law(k, i) - share * nB[Idx(k)];
      A(col, k) = entry;
      A(k, col) = entry * std::exp(-lawScale[Idx(k)]);
    }
    rhs[Idx(col)] = mu[Idx(i)] - share * (phases.empty() ? 0 : nMu[0]);
  }
}

// Whether the Newton system may be singular to working precision only by the share of a trace in a
// real mixing phase, which ties that phase's total to the potential of the trace's law (a vapour
// beside its liquid with a trace of gas, the law of the gas carried by the trace alone): its exact
// solution is then the step, huge along the phase's total, which the step's limits cut to a move
// of the bulk of the phase, the trace held. (A problem of ideal phases has the extents' procedure
// to go on from where this one stops, see SolveEquilibrium; one with a real phase has not.)
bool Minimiser::SingularByATrace() const {
  for (const MixPhase& ph : phases) {
    if (ph.absent || !ph.model) continue;
    for (int i : ph.species)
      if (InPresentPhase(i) && y[Idx(i)] - ph.lnTotal < std::log(kSingularPivot)) return true;
  }
  return false;
}

// Solves the Newton system into x. Where it is singular, a move along the direction on which the
// function is linear, else (in a real phase, where a trace makes it singular) its exact solution,
// else the least-squares solution; nothing when x holds the step, else the outcome of the step.
std::optional<Minimiser::StepResult> Minimiser::SolveSystem(int size, EquilibriumStatus& failure) {
  leastSquares = false;
  if (solver.Solve(A, rhs, size, x, kSingularPivot)) return std::nullopt;
  bool moved = false;
  if (LinearMove(moved, failure) && moved) return StepResult::Moved;
  if (moved || failure == EquilibriumStatus::ActiveSetCycling || failure == EquilibriumStatus::Unbounded)
    return StepResult::Failed;
  if (SingularByATrace() && solver.Solve(A, rhs, size, x, kTracePivot)) return std::nullopt;
  // Potentials not fixed by the present species: the least-squares solution.
  Mat AtA(size, size);
  Vec Atb(Idx(size), 0.0);
  for (int i = 0; i < size; ++i)
    for (int k = 0; k < size; ++k) {
      Atb[Idx(i)] += A(k, i) * rhs[Idx(k)];
      for (int j = 0; j < size; ++j) AtA(i, j) += A(k, i) * A(k, j);
    }
  if (!SolveSemiDefinite(AtA, Atb, x, 1e-14)) {
    failure = EquilibriumStatus::NoDescent;  // no step from here; the last balanced state stands
    return StepResult::Failed;
  }
  leastSquares = true;
  return std::nullopt;
}

// From the solution x: the laws' potentials of every species (Bpi), the step of each logarithm
// (dy) and at constant volume the relative shrinking of the gas's room (w). Returns how far from
// convergence the step shows the state to be.
double Minimiser::LogarithmSteps(const NewtonSystem& s, double& w) {
  const bool tp = ConstantPressure();
  const int M = Laws();
  const Mat& stepLaw = StepLaw(s);
  const Vec& stepMu = StepMu(s);
  for (int i = 0; i < N; ++i) {
    double sum = 0;
    for (int k = 0; k < M; ++k) sum += basis.law(k, i) * x[Idx(k)];
    Bpi[Idx(i)] = sum;
  }
  w = 0;
  if (!tp)
    for (std::size_t c = 0; c < pures.size(); ++c) w += P.vCond[Idx(pures[c])] * PureStep(s, c) / gasVolume;
  dy.assign(Idx(N), 0.0);
  double step = 0;
  for (int i = 0; i < N; ++i) {
    if (!InPresentPhase(i)) continue;
    const int u = phaseColumn[Idx(phaseOf[Idx(i)])];
    double tBpi = Bpi[Idx(i)];
    if (phases[Idx(phaseOf[Idx(i)])].model) {
      tBpi = 0;
      for (int k = 0; k < M; ++k) tBpi += stepLaw(k, i) * x[Idx(k)];
    }
    dy[Idx(i)] = tBpi - stepMu[Idx(i)] + (tp ? (u >= 0 ? x[Idx(u)] : 0) : -w);
    step = std::max(step, std::fabs(dy[Idx(i)]));
  }
  for (std::size_t f = 0; f < phases.size(); ++f)
    if (phaseColumn[f] >= 0) step = std::max(step, std::fabs(x[Idx(phaseColumn[f])]));
  // A pure phase's step counts relative to the largest law it belongs to. (A phase in laws that
  // nothing present carries has no business moving at all: its step counts as it stands.)
  for (std::size_t c = 0; c < pures.size(); ++c) {
    const double carried = CarriedBy(pures[c]);
    step = std::max(step, std::fabs(PureStep(s, c)) / (carried > 0 ? carried : 1));
  }
  return step;
}

// The largest remainder of a law relative to its size, with the mixing species at their amounts
// and the pure phases at `pureAmounts` (per pure phase).
double Minimiser::LawRemainderWith(const Vec& pureAmounts) const {
  Vec amounts(Idx(N), 0.0);
  for (int i = 0; i < N; ++i)
    if (InPresentPhase(i)) amounts[Idx(i)] = std::exp(y[Idx(i)]);
  for (std::size_t c = 0; c < pures.size(); ++c) amounts[Idx(pures[c])] = std::max(0.0, pureAmounts[c]);
  double remainder = 0;
  for (int k = 0; k < static_cast<int>(basis.components.size()); ++k) {
    double size = std::fabs(b[Idx(k)]);
    for (int i = 0; i < N; ++i) size += std::fabs(basis.law(k, i) * amounts[Idx(i)]);
    if (size > 0) remainder = std::max(remainder, std::fabs(b[Idx(k)] - LawValue(basis.law, k, amounts)) / size);
  }
  return remainder;
}

// The largest remainder of a law relative to its size. A law that the feed fills but no present
// species carries is broken in full: a state that lost its only carriers (a phase gone with the
// last of an element) is neither converged nor balanced.
double Minimiser::LawRemainder() const {
  double remainder = 0;
  for (int k = 0; k < Laws(); ++k)
    if (lawSize[Idx(k)] > 0)
      remainder = std::max(remainder, std::fabs(residual[Idx(k)]) / lawSize[Idx(k)]);
    else if (b[Idx(k)] != 0)
      remainder = std::max(remainder, 1.0);
  return remainder;
}

// Converged: the step is below the tolerance, or small and falling quadratically (the step taken
// then brings it there, the laws' remainder with it: they are linear in the amounts, and what the
// step leaves of them is of the order of its square), or small and no longer falling (rounding).
bool Minimiser::ConvergedAt(double step, double remainder) {
  const bool quadratic = step <= kQuadraticStep && step <= kQuadraticRate * lastStep && remainder <= kQuadraticStep;
  const bool stalled = step <= kLooseStepTolerance && step > 0.1 * lastStep && remainder <= kLooseLawTolerance;
  const bool converged = (step <= kStepTolerance && remainder <= kLawTolerance) || quadratic || stalled;
  lastStep = step;
  return converged;
}

// The largest |delta(R)z/RT| at the potentials of the formation of a present species from the
// components.
double Minimiser::LargestFormationAffinity() const {
  double largest = 0;
  for (int j : basis.formed) {
    if (locked[Idx(j)] || !(Pure(j) ? PurePresent(j) : InPresentPhase(j))) continue;
    double a = mu[Idx(j)];
    for (int k = 0; k < Laws(); ++k)
      if (basis.law(k, j) != 0) a -= basis.law(k, j) * mu[Idx(basis.components[Idx(k)])];
    largest = std::max(largest, std::fabs(a));
  }
  return largest;
}

// The largest |delta(R)z/RT| at the potentials of the reactions whose species are all present (the
// potentials are those of the laws' components: the reactions keep every law, so their sums are the
// same).
double Minimiser::LargestSettlingAffinity() const {
  double largest = 0;
  for (int r = 0; r < R; ++r) {
    double a = 0;
    bool present = true;
    for (int i = 0; i < N && present; ++i) {
      const double v = P.nu[Idx(i)][Idx(r)];
      if (v == 0) continue;
      present = Pure(i) ? PurePresent(i) && n[Idx(i)] > 0 : InPresentPhase(i);
      a += v * mu[Idx(i)];
    }
    if (present) largest = std::max(largest, std::fabs(a));
  }
  return largest;
}

// The converged state: the last step taken, then a pure phase that the potentials favour is let
// in, or a mixing phase that would be stable; else the minimum is reached.
Minimiser::StepResult Minimiser::Settle(const NewtonSystem& s, EquilibriumStatus& failure) {
  const double affinityBefore = ConstantPressure() ? 0 : LargestSettlingAffinity();
  // The last step is tiny: taking it gains the digits quadratic convergence gives.
  for (int i = 0; i < N; ++i)
    if (InPresentPhase(i)) SetAmount(i, y[Idx(i)] + dy[Idx(i)]);
  // The pure phases follow the laws at the final amounts of the mixing species where the laws
  // fix them: a trace phase bound to a trace species by a law of its own is exact only so (its
  // step in the Newton system is accurate to the rounding of the largest law it is in). Where
  // they do not (phases that the laws leave free to convert into one another), the step stands,
  // unless it breaks a law that the laws' amounts keep: beside a vapour at its own liquid's
  // saturation the system is near singular in the liquid's amount, and its step is no amount.
  Vec pure, stepped;
  bool byLaws = PureAmountsAt(0, dy, -1, pure);
  bool agree = byLaws;
  for (std::size_t c = 0; c < pures.size(); ++c) {
    stepped.push_back(n[Idx(pures[c])] + PureStep(s, c));
    agree = agree && std::fabs(pure[c] - stepped[c]) <= kLooseLawTolerance * CarriedBy(pures[c]);
  }
  byLaws = agree ||
           (byLaws && LawRemainderWith(stepped) > kLooseLawTolerance && LawRemainderWith(pure) <= kLooseLawTolerance);
  // Pure phases that came in at zero, at potentials of a singular system (see
  // ReturnsBesideIdlePures).
  std::vector<int> idle;
  for (int i : pures)
    if (!(n[Idx(i)] > 0) && (leastSquares || InUncarriedLaw(i))) idle.push_back(i);
  for (std::size_t c = 0; c < pures.size(); ++c) n[Idx(pures[c])] = std::max(0.0, byLaws ? pure[c] : stepped[c]);
  // At constant volume the last step may fall short: a pure phase moves in units of its last place,
  // and where its share of the step is below one (a liquid that fills a vessel beside a trace of
  // gas) it does not move, nor frees the room that the step reckoned with. Where the reactions are
  // not settled after the step but it brought them at least halfway, the steps go on.
  if (!ConstantPressure() && Evaluate()) {
    const double after = LargestSettlingAffinity();
    if (after > opt.tolerance && after <= 0.5 * affinityBefore) {
      lastStep = kInf;
      return StepResult::Moved;
    }
  }
  const int favoured = MostFavouredAbsentPure(-10 * opt.tolerance, 0);
  if (favoured >= 0) return LetIn(favoured, failure);
  if (FavouredTogether(10 * opt.tolerance)) return CountPhaseChange(failure) ? StepResult::Moved : StepResult::Failed;
  if (MixingPhaseReturns(false) || ReturnsBesideIdlePures(idle))
    return CountPhaseChange(failure) ? StepResult::Moved : StepResult::Failed;
  return StepResult::Converged;
}

// Step length: no major species changes by more than a factor e^2, no minor one rises above a
// mole fraction of 1E-4, no pure phase and no mixing phase (by its linear model) below zero
// (it is then removed), and at constant volume the gas keeps some room.
// A mixing phase whose linear model empties it in full does not limit the step while another
// mixing phase stays: its species fall as far as the model says (they are logarithms), and whether it
// goes is decided below by the emptying count. Limited by its own steep fall, every step would
// be tiny, the laws would never be restored, and the phase would never be seen to empty.
double Minimiser::StepLength(double w, int& limiter, int& blockingPhase) {
  emptyingByModel.assign(phases.size(), 0);
  {
    bool anotherStays = false;
    for (std::size_t f = 0; f < phases.size(); ++f) {
      const int u = phaseColumn[f];
      emptyingByModel[f] = u >= 0 && x[Idx(u)] <= -1 + kEmptyingMargin;
      anotherStays = anotherStays || (u >= 0 && !emptyingByModel[f]);
    }
    if (!anotherStays) emptyingByModel.assign(phases.size(), 0);
  }
  auto limitsStep = [&](int i) { return InPresentPhase(i) && !emptyingByModel[Idx(phaseOf[Idx(i)])]; };
  double biggest = 0;
  for (std::size_t f = 0; f < phases.size(); ++f)
    if (phaseColumn[f] >= 0 && !emptyingByModel[f]) biggest = std::max(biggest, std::fabs(x[Idx(phaseColumn[f])]));
  for (int i = 0; i < N; ++i) {
    if (!limitsStep(i)) continue;
    const double change = dy[Idx(i)] > 0 ? dy[Idx(i)] : -dy[Idx(i)] * kFallWeight;
    if (y[Idx(i)] - phases[Idx(phaseOf[Idx(i)])].lnTotal > std::log(kMajorFraction) && change > biggest) {
      biggest = change;
      limiter = i;
    }
  }
  double alpha = biggest > kMaxLnChange ? kMaxLnChange / biggest : 1;
  for (int i = 0; i < N; ++i) {
    if (!limitsStep(i)) continue;
    const MixPhase& ph = phases[Idx(phaseOf[Idx(i)])];
    const double lnX = y[Idx(i)] - ph.lnTotal;
    if (lnX > std::log(kMajorFraction)) continue;
    const int u = phaseColumn[Idx(phaseOf[Idx(i)])];
    const double rise = dy[Idx(i)] - (u >= 0 ? x[Idx(u)] : 0);
    const double before = alpha;
    if (rise > 0) alpha = std::min(alpha, std::max(0.0, (kLnMinorCeiling - lnX) / rise));
    // A minor species may fall far in one step, but not without end: a fall beyond e^-200 comes
    // from a system near singularity, and the next step should look again.
    if (dy[Idx(i)] < -kMaxMinorFall) alpha = std::min(alpha, kMaxMinorFall / -dy[Idx(i)]);
    if (alpha < before) limiter = i;
  }
  // A mixing phase whose linear model, taken in full, empties it step after step is used up: it
  // goes at the point where the model empties it. (A model cut short by the step limits is no
  // evidence, and a phase that is stable but small comes with a model above zero.)
  for (std::size_t f = 0; f < phases.size(); ++f) {
    const int u = phaseColumn[f];
    if (u < 0) continue;
    MixPhase& ph = phases[f];
    ph.emptying = alpha >= 1 && x[Idx(u)] <= -1 + kEmptyingMargin ? ph.emptying + 1 : 0;
    if (ph.emptying >= kEmptyingSteps && !CarriesALawAlone(static_cast<int>(f))) {
      alpha = std::min(alpha, -1 / std::min(x[Idx(u)], -1.0));
      blockingPhase = static_cast<int>(f);
    }
  }
  if (!ConstantPressure() && w > 0) alpha = std::min(alpha, kVolumeShare / w);
  return alpha;
}

// The pure phases follow the conservation laws at the new amounts of the mixing species (into
// pureAt). One that the laws take below zero within the step is used up: the step ends where it
// reaches zero (found by bisection on the step length), and the phase goes. Returns that phase
// (-1: none).
int Minimiser::UsedUpWithinStep(const NewtonSystem& s, double& alpha, int& limiter, int& blockingPhase) {
  Vec& pure = pureAt;
  int used = -1;
  if (!PureAmountsAt(alpha, dy, blockingPhase, pure)) {
    pure.assign(pures.size(), 0.0);
    for (std::size_t c = 0; c < pures.size(); ++c) pure[c] = n[Idx(pures[c])] + alpha * PureStep(s, c);
    return used;
  }
  // A phase the Newton step lets grow is not used up by what the logarithms of the others add
  // beyond the linear estimate: the step is shortened until the laws keep it positive.
  auto growingBelowZero = [&]() {
    for (std::size_t c = 0; c < pures.size(); ++c)
      if (pure[c] < 0 && PureStep(s, c) >= 0) return true;
    return false;
  };
  // At constant volume the gas keeps most of its room with the amounts the laws give the pure
  // phases, not only with the Newton step's linear estimate: far from the balance of the laws
  // the two differ, and a step into a vessel without room for the gas ends the run.
  auto crowdingTheGas = [&]() {
    if (ConstantPressure()) return false;
    double grown = 0;
    for (std::size_t c = 0; c < pures.size(); ++c) grown += P.vCond[Idx(pures[c])] * (pure[c] - n[Idx(pures[c])]);
    return grown > kVolumeShare * gasVolume;
  };
  for (int half = 0; half < 40 && (growingBelowZero() || crowdingTheGas()); ++half) {
    for (std::size_t c = 0; c < pures.size(); ++c)
      if (pure[c] < 0) limiter = pures[c];
    alpha /= 2;
    blockingPhase = -1;
    PureAmountsAt(alpha, dy, -1, pure);
  }
  double shortest = alpha;
  Vec& trial = trialPure;
  // A phase that the laws take to zero exactly is used up too: left present at zero it would
  // carry nothing, and a law that only it fixes would count as free (a mixing phase that needs
  // it as a partner could then never return).
  for (std::size_t c = 0; c < pures.size(); ++c) {
    if (!(pure[c] <= 0)) continue;
    double lo = 0, hi = alpha;
    if (PureAmountsAt(0, dy, -1, trial) && trial[c] > 0) {
      for (int half = 0; half < 50; ++half) {
        const double mid = 0.5 * (lo + hi);
        if (!PureAmountsAt(mid, dy, -1, trial)) break;
        (trial[c] > 0 ? lo : hi) = mid;
      }
    } else {
      hi = 0;
    }
    if (hi < shortest || used < 0) {
      shortest = std::min(hi, shortest);
      used = pures[c];
    }
  }
  if (used >= 0) {
    alpha = shortest;
    limiter = used;
    blockingPhase = -1;  // the phase that goes first decides the step
    PureAmountsAt(alpha, dy, -1, pure);
  }
  return used;
}

// Takes the step: the mixing species by `alpha` times their logarithms' steps, the pure phases to
// the amounts UsedUpWithinStep found; the emptied mixing phase and the used-up pure phase go.
Minimiser::StepResult Minimiser::TakeStep(double alpha, int limiter, int blockingPhase, int used,
                                          EquilibriumStatus& failure) {
  const Vec& pure = pureAt;
  for (int i = 0; i < N; ++i)
    if (InPresentPhase(i)) SetAmount(i, y[Idx(i)] + alpha * dy[Idx(i)]);
  for (std::size_t c = 0; c < pures.size(); ++c) n[Idx(pures[c])] = std::max(0.0, pure[c]);
  if (blockingPhase >= 0) {
    phases[Idx(blockingPhase)].absent = true;
    phases[Idx(blockingPhase)].emptying = 0;
    if (!CountPhaseChange(failure)) return StepResult::Failed;
  }
  if (alpha < 1 && limiter >= 0) ++limitedSteps[Idx(limiter)];
  if (used >= 0) {
    n[Idx(used)] = 0;
    absent[Idx(used)] = true;
    removedAt[Idx(used)] = iterations;
    if (!CountPhaseChange(failure)) return StepResult::Failed;
  }
  return StepResult::Moved;
}

// The amounts of the present pure phases that the conservation laws give with the mixing species
// moved by `alpha` times their step (least squares, each law divided by its own size): a pure
// phase follows a trace species it is bound to exactly, where the Newton step's linear estimate
// would overshoot the step of a logarithm. The species of mixing phase `gone` count as used up.
bool Minimiser::PureAmountsAt(double alpha, const Vec& dy, int gone, Vec& amounts) const {
  const int count = static_cast<int>(pures.size()), M = static_cast<int>(basis.components.size());
  amounts.assign(Idx(count), 0.0);
  if (count == 0) return true;
  Vec mixing(Idx(N), 0.0);
  for (int i = 0; i < N; ++i)
    if (InPresentPhase(i) && phaseOf[Idx(i)] != gone) mixing[Idx(i)] = std::exp(y[Idx(i)] + alpha * dy[Idx(i)]);
  Mat normal(count, count);
  Vec rhsP(Idx(count), 0.0);
  // Per law what the pure phases carry, and its size: kept only for the refinement at constant
  // volume below, as the searches call this in loops.
  const bool refine = !ConstantPressure();
  Vec carried, size;
  if (refine) {
    carried.assign(Idx(M), 0.0);
    size.assign(Idx(M), 0.0);
  }
  for (int k = 0; k < M; ++k) {
    double c = b[Idx(k)], s = 0;
    for (int i = 0; i < N; ++i) {
      const double a = basis.law(k, i);
      if (a == 0) continue;
      if (Pure(i)) {
        s += std::fabs(a) * std::max(n[Idx(i)], 0.0);
      } else {
        c -= a * mixing[Idx(i)];
        s += std::fabs(a) * mixing[Idx(i)];
      }
    }
    s += std::fabs(c);  // what the pure phases must carry counts, whatever they hold now
    if (refine) {
      carried[Idx(k)] = c;
      size[Idx(k)] = s;
    }
    if (!(s > 0)) continue;
    // The law divided by its size, so every law counts relative to itself.
    for (int p = 0; p < count; ++p) {
      const double a = basis.law(k, pures[Idx(p)]) / s;
      if (a == 0) continue;
      rhsP[Idx(p)] += a * (c / s);
      for (int q = 0; q < count; ++q) normal(p, q) += a * (basis.law(k, pures[Idx(q)]) / s);
    }
  }
  if (!SolveSemiDefinite(normal, rhsP, amounts, 1e-14)) return false;
  if (!refine) return true;
  // At constant volume the gas's room is what the pure phases leave, and where a trace of gas
  // shares the vessel with a bulk solid, a unit in the last place of the solid is a share of a
  // percent of that room: the amounts are refined once with what the laws leave of them, so
  // that they are the laws' own to the last place and do not flip from one step to the next.
  rhsP.assign(Idx(count), 0.0);
  for (int k = 0; k < M; ++k) {
    if (!(size[Idx(k)] > 0)) continue;
    double left = carried[Idx(k)];
    for (int p = 0; p < count; ++p) left -= basis.law(k, pures[Idx(p)]) * amounts[Idx(p)];
    for (int p = 0; p < count; ++p) {
      const double a = basis.law(k, pures[Idx(p)]) / size[Idx(k)];
      if (a != 0) rhsP[Idx(p)] += a * (left / size[Idx(k)]);
    }
  }
  Vec correction;
  if (SolveSemiDefinite(normal, rhsP, correction, 1e-14))
    for (int p = 0; p < count; ++p) amounts[Idx(p)] += correction[Idx(p)];
  return true;
}

// The last state whose conservation laws hold: what a run that does not converge reports, so
// that its amounts are at least those the feed allows.
void Minimiser::KeepBalancedState() {
  balancedKept = true;
  balanced.y = y;
  balanced.n = n;
  balanced.absent = absent;
  balanced.phaseAbsent.clear();
  for (const MixPhase& ph : phases) balanced.phaseAbsent.push_back(ph.absent);
}

// The species that cut the steps short most often, when that was at least a tenth of them (-1:
// none).
int Minimiser::LimitingSpecies() const {
  const auto most = std::max_element(limitedSteps.begin(), limitedSteps.end());
  if (most == limitedSteps.end() || *most * 10 < iterations) return -1;
  return static_cast<int>(most - limitedSteps.begin());
}

// A run converges with each law balanced to what its steps left (up to 1E-7 of its size where they
// fell quadratically): a law that only traces carry (an element present only as a trace) would
// keep its element to that share of its own total. The component of each law in a present mixing
// phase follows instead from the law at the formed species' amounts, so that every law holds to
// the rounding of its own terms, as in the extents' procedure. `relative` the amounts relative to
// the feed, `amounts` in kmol.
void Minimiser::ComponentsByTheLaws(Vec& relative, Vec& amounts) const {
  constexpr double kLargestCorrection = 1e-6;  // of the component: beyond it the laws are not balanced
  for (std::size_t k = 0; k < basis.components.size(); ++k) {
    const int c = basis.components[k];
    if (locked[Idx(c)] || Pure(c) || !InPresentPhase(c) || !(relative[Idx(c)] > kNormalTotal)) continue;
    const double remainder = b[k] - LawValue(basis.law, static_cast<int>(k), relative);
    if (!(std::fabs(remainder) <= kLargestCorrection * relative[Idx(c)])) continue;
    relative[Idx(c)] += remainder / basis.law(static_cast<int>(k), c);
    amounts[Idx(c)] = relative[Idx(c)] * scale;
  }
}

EquilibriumResult Minimiser::Finish(EquilibriumStatus status) {
  const bool failed = Stopped(status);
  const int limiting = failed ? LimitingSpecies() : -1;
  if (failed && balancedKept) {
    y = balanced.y;
    n = balanced.n;
    nFromY.assign(Idx(N), std::numeric_limits<double>::quiet_NaN());
    absent = balanced.absent;
    for (std::size_t f = 0; f < phases.size(); ++f) phases[f].absent = balanced.phaseAbsent[f];
  }
  UpdateRoles();
  EquilibriumResult res;
  res.iterations = iterations;
  res.limiting = limiting;
  res.cannotForm.assign(locked.begin(), locked.end());
  res.n.assign(Idx(N), 0.0);
  const double lnScale = std::log(scale);
  for (int i = 0; i < N; ++i) {
    if (locked[Idx(i)]) continue;
    if (Pure(i)) {
      res.n[Idx(i)] = absent[Idx(i)] ? 0 : n[Idx(i)] * scale;
    } else if (InPresentPhase(i)) {
      const double relative = std::exp(y[Idx(i)]);
      res.n[Idx(i)] = relative > std::numeric_limits<double>::min() ? relative * scale : std::exp(y[Idx(i)] + lnScale);
    }
  }
  // The extents from the formed species (the small ones, each accurate to itself), mapped back
  // to the reactions as given.
  Vec relative(Idx(N), 0.0);
  for (int i = 0; i < N; ++i) relative[Idx(i)] = res.n[Idx(i)] / scale;
  if (BasisStale()) RefreshBasis();
  if (status == EquilibriumStatus::Converged) ComponentsByTheLaws(relative, res.n);
  mu0 = P.mu0;  // the potentials as given, for the affinities
  res.xi = ExtentsOfReactions(st->space, st->integers, basis, n0, relative, scale, formedRows);
  if (!Evaluate()) {
    res.status = EquilibriumStatus::Invalid;
    return res;
  }
  res.p = pressure;
  Vec lnMixing(Idx(N), kInf);
  for (int i = 0; i < N; ++i)
    if (InPresentPhase(i)) lnMixing[Idx(i)] = y[Idx(i)];
  CloseRun(P, mu, lnMixing, status, opt.tolerance, res);
  return res;
}

EquilibriumResult Minimiser::Run() {
  if (!UsableProblem(P) || !Normalise()) return EquilibriumResult{};
  FindStructure();
  SetLayout();
  if (!(from_ ? StartAt(*from_) : FindStart())) {
    EquilibriumResult none;
    if (noRoom) none.status = EquilibriumStatus::NoRoomForGas;
    return none;
  }
  // The Newton system: the laws, the phase totals, the pure phases.
  int capacity = static_cast<int>(phases.size()) - static_cast<int>(st->space.columns.size());
  for (int i = 0; i < N; ++i) capacity += (locked[Idx(i)] ? 0 : 1) + (Pure(i) ? 1 : 0);
  capacity = std::max(capacity, 1);
  solver.Reserve(capacity);
  if (A.Rows() != capacity) A = Mat(capacity, capacity);
  rhs.assign(Idx(capacity), 0.0);
  Bpi.assign(Idx(N), 0.0);
  UpdateRoles();
  RefreshBasis();
  EquilibriumStatus failure = EquilibriumStatus::Invalid;
  while (iterations < opt.maxIterations) {
    ++iterations;
    UpdateRoles();
    // New laws once the state has settled (before the potentials: the basis shifts them); far
    // from the minimum any valid basis does, and the steps are the same.
    if ((lastStep < kSettledStep || iterations % kRefreshEvery == 0) && BasisStale()) RefreshBasis();
    if (!Evaluate()) return Finish(balancedKept ? EquilibriumStatus::NoDescent : EquilibriumStatus::Invalid);
    for (int i = 0; i < N; ++i)
      if (n[Idx(i)] > kUnboundedAmount) return Finish(EquilibriumStatus::Unbounded);
    const StepResult o = NewtonStep(failure);
    if (o == StepResult::Converged) return Finish(EquilibriumStatus::Converged);
    if (o == StepResult::Failed) return Finish(failure);
  }
  return Finish(EquilibriumStatus::IterationLimit);
}

}  // namespace potentials

namespace {

using potentials::Minimiser;
using potentials::WorkArrays;

// The minimiser on the problem, from the interior start or from `from`.
EquilibriumResult RunMinimiser(const EquilibriumProblem& problem, const EquilibriumOptions& options,
                               const ExtentsResult* from) {
  // The arrays of the last solve on this thread, so that a solve allocates little more than its
  // result; a solve started while one runs (from a phase model) gets arrays of its own.
  thread_local WorkArrays kept;
  thread_local bool busy = false;
  if (busy) return Minimiser(problem, options, WorkArrays{}, from).Run();
  struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
  } guard(busy);
  Minimiser minimiser(problem, options, std::move(kept), from);
  EquilibriumResult result = minimiser.Run();
  kept = minimiser.Release();
  return result;
}

// Whether a run ended short of the equilibrium of a problem whose data are usable: it stopped, took
// the amounts as growing without limit, or found no state to start from (so that another procedure
// that reaches an equilibrium shows they do not, or starts where this one could not).
bool EndedShort(EquilibriumStatus status) {
  return Stopped(status) || status == EquilibriumStatus::Unbounded || status == EquilibriumStatus::Invalid;
}

}  // namespace

EquilibriumResult SolveEquilibrium(const EquilibriumProblem& problem, const EquilibriumOptions& options) {
  EquilibriumResult first = RunMinimiser(problem, options, nullptr);
  // The extents' procedure takes one ideal mixing phase with pure phases.
  if (!EndedShort(first.status) || !problem.phases.empty()) return first;
  const ExtentsResult extents = SolveByExtents(problem, options);
  if (!Reached(extents.equilibrium.status)) return first;
  RestartFromExtents how{first.status, first.iterations, extents.equilibrium.iterations};
  EquilibriumResult again = RunMinimiser(problem, options, &extents);
  if (Reached(again.status)) {
    again.restart = how;
    return again;
  }
  // Reached: the extents' run passed EveryReactionSettled on its result, as a converged run here must.
  how.extentsAnswer = true;
  how.againStopped = again.status;
  how.againStoppedAfter = again.iterations;
  EquilibriumResult answer = extents.equilibrium;
  answer.restart = how;
  return answer;
}

bool HeldByAMissingSpecies(const EquilibriumProblem& problem, const EquilibriumResult& result, int r) {
  const double affinity = result.affinity[Idx(r)];
  for (int i = 0; i < problem.substances; ++i) {
    const double nu = problem.nu[Idx(i)][Idx(r)];
    if (nu == 0) continue;
    if (result.cannotForm[Idx(i)]) return true;
    if (!(result.n[Idx(i)] > 0) && nu * affinity > 0) return true;
  }
  return false;
}

bool EveryReactionSettled(const EquilibriumProblem& problem, const EquilibriumResult& result, double tolerance) {
  const int N = problem.substances, R = problem.reactions;
  bool allAtZero = true;
  for (int r = 0; r < R; ++r) {
    const double a = result.affinity[Idx(r)];
    if (!std::isfinite(a)) return false;
    allAtZero = allAtZero && (std::fabs(a) < tolerance || result.reactionComplete[Idx(r)]);
  }
  if (allAtZero) return true;
  // Some reactions are away from zero: no combination of the reactions (extents up to 1 each) that
  // the missing species allow (they can only form) may lower the function by the tolerance. One
  // reaction alone is such a combination where its missing species are on the side it would make.
  std::vector<Vec> rows;
  Vec limits;
  for (int i = 0; i < N; ++i) {
    if (result.n[Idx(i)] > 0 && !result.cannotForm[Idx(i)]) continue;
    Vec used(Idx(R));
    for (int r = 0; r < R; ++r) used[Idx(r)] = -problem.nu[Idx(i)][Idx(r)];
    rows.push_back(used);
    limits.push_back(0);
  }
  for (int r = 0; r < R; ++r) {
    if (!result.reactionComplete[Idx(r)]) continue;
    Vec held(Idx(R), 0.0);  // so far to one side that its amounts are beyond a double: it stays
    held[Idx(r)] = 1;
    rows.push_back(held);
    held[Idx(r)] = -1;
    rows.push_back(held);
    limits.insert(limits.end(), 2, 0.0);
  }
  Vec fall(Idx(R));
  for (int r = 0; r < R; ++r) fall[Idx(r)] = -result.affinity[Idx(r)];
  Vec xi;
  double value = 0;
  return MaximiseLinear(rows, limits, fall, 1, xi, value) && value < tolerance;
}

void CloseRun(const EquilibriumProblem& problem, const Vec& mu, const Vec& lnMixing, EquilibriumStatus status,
              double tolerance, EquilibriumResult& res) {
  const int N = problem.substances, R = problem.reactions;
  // Potentials with every missing species at 1E-300 of its phase, so every affinity is finite.
  Vec potential = mu;
  for (int i = 0; i < N; ++i)
    if (!problem.pure[Idx(i)] && res.cannotForm[Idx(i)]) potential[Idx(i)] += kLnSmallest;
  res.affinity.assign(Idx(R), 0.0);
  res.reactionComplete.assign(Idx(R), false);
  bool complete = false;
  for (int r = 0; r < R; ++r) {
    for (int i = 0; i < N; ++i) {
      const double v = problem.nu[Idx(i)][Idx(r)];
      if (v == 0) continue;
      res.affinity[Idx(r)] += v * potential[Idx(i)];
      if (lnMixing[Idx(i)] < kLnSmallest) res.reactionComplete[Idx(r)] = true;
    }
    complete = complete || res.reactionComplete[Idx(r)];
  }
  if (status == EquilibriumStatus::Converged && complete) status = EquilibriumStatus::PracticallyComplete;
  // Converged by the steps, yet a reaction away from its equilibrium: no step leads on from here.
  if (Reached(status) && !EveryReactionSettled(problem, res, tolerance)) status = EquilibriumStatus::NoDescent;
  res.status = status;
}

double FeedScale(const Vec& n0) {
  double total = 0;
  for (double v : n0) total += v;
  if (!(total > 0) || !std::isfinite(total)) return 0;
  int exponent = 0;
  std::frexp(total, &exponent);
  return std::ldexp(1.0, exponent);
}

double FeedGasRoom(const EquilibriumProblem& problem) {
  if (problem.feedGasRoom > 0) return problem.feedGasRoom;
  double condensed = 0;
  for (int i = 0; i < problem.substances; ++i)
    if (problem.pure[Idx(i)]) condensed += problem.n0[Idx(i)] * problem.vCond[Idx(i)];
  return problem.V - condensed;
}

double CondensedRounding(const Vec& v, const Vec& n0, const Vec& n) {
  double rounding = 0;
  for (std::size_t i = 0; i < v.size(); ++i) rounding += v[i] * kRounding * std::max(std::fabs(n0[i]), std::fabs(n[i]));
  return rounding;
}

bool StartLeavesRoomForTheGas(const EquilibriumProblem& problem, double scale, const Vec& n0, Vec& n) {
  Vec volumeOf(n0.size(), 0.0);
  for (std::size_t i = 0; i < n0.size(); ++i)
    if (problem.pure[i]) volumeOf[i] = problem.vCond[i];
  const FeedRoom room{problem.V / scale, FeedGasRoom(problem) / scale, problem.feedGasRoom > 0};
  return RoomForTheGas(problem.nu, n0, volumeOf, room, n);
}

Vec AmountsAt(const EquilibriumProblem& problem, const Vec& xi) {
  Vec n = problem.n0;
  for (int i = 0; i < problem.substances; ++i)
    for (int r = 0; r < problem.reactions; ++r) n[Idx(i)] += problem.nu[Idx(i)][Idx(r)] * xi[Idx(r)];
  return n;
}

namespace {

// The phase of each species (-1: pure) and the phases' specifications, the one ideal phase of
// `mixing` when the problem names none.
void LayoutOf(const EquilibriumProblem& problem, std::vector<int>& phaseOf, std::vector<MixingPhaseSpec>& specs) {
  if (!problem.phases.empty()) {
    phaseOf = problem.phaseOf;
    specs = problem.phases;
    return;
  }
  specs.assign(1, MixingPhaseSpec{problem.mixing, nullptr, 0});
  phaseOf.assign(Idx(problem.substances), 0);
  for (int i = 0; i < problem.substances; ++i)
    if (problem.pure[Idx(i)]) phaseOf[Idx(i)] = -1;
}

}  // namespace

bool JudgeAsEquilibrium(const EquilibriumProblem& problem, double tolerance, EquilibriumResult& state) {
  const std::size_t N = Idx(problem.substances);
  if (state.n.size() != N || state.cannotForm.size() != N) return false;
  Vec mu;
  if (!ChemicalPotentials(problem, state.n, mu, state.p)) return false;
  // ln of the amounts of the present mixing phases relative to the feed, as a run ends with them.
  std::vector<int> phaseOf;
  std::vector<MixingPhaseSpec> specs;
  LayoutOf(problem, phaseOf, specs);
  Vec phaseAmount(specs.size(), 0.0);
  for (std::size_t i = 0; i < N; ++i)
    if (phaseOf[i] >= 0) phaseAmount[Idx(phaseOf[i])] += state.n[i];
  const double scale = FeedScale(problem.n0);
  Vec lnMixing(N, potentials::kInf);
  for (std::size_t i = 0; i < N; ++i)
    if (phaseOf[i] >= 0 && phaseAmount[Idx(phaseOf[i])] > 0 && !state.cannotForm[i])
      lnMixing[i] = std::log(state.n[i] / scale);
  CloseRun(problem, mu, lnMixing, EquilibriumStatus::Converged, tolerance, state);
  return Reached(state.status);
}

bool EquilibriumBetween(const EquilibriumProblem& problem, const EquilibriumProblem& below,
                        const EquilibriumProblem& above, EquilibriumResult& state, const EquilibriumOptions& options) {
  const std::size_t N = Idx(problem.substances);
  if (state.n.size() != N) return false;
  // How far the two sides' problems lie apart, as the affinities they give the state: each
  // reaction's own (the data of one substance that step between the sides leave the others' as
  // they are), and the largest for the test of the whole.
  Vec muBelow, muAbove;
  double pBelow = 0, pAbove = 0, apart = 0;
  if (!ChemicalPotentials(below, state.n, muBelow, pBelow) || !ChemicalPotentials(above, state.n, muAbove, pAbove))
    return false;
  Vec apartOf(Idx(problem.reactions), 0.0);
  for (int r = 0; r < problem.reactions; ++r) {
    double change = 0;
    for (std::size_t i = 0; i < N; ++i) change += problem.nu[i][Idx(r)] * (muAbove[i] - muBelow[i]);
    apartOf[Idx(r)] = std::fabs(change);
    apart = std::max(apart, apartOf[Idx(r)]);
  }
  if (!std::isfinite(apart) || !JudgeAsEquilibrium(problem, options.tolerance + apart, state)) return false;
  // A reaction among species all present holds to its own part of it.
  for (int r = 0; r < problem.reactions; ++r) {
    bool present = true;
    for (std::size_t i = 0; i < N && present; ++i)
      present = problem.nu[i][Idx(r)] == 0 || (state.n[i] > 0 && !state.cannotForm[i]);
    if (present && !state.reactionComplete[Idx(r)] &&
        !(std::fabs(state.affinity[Idx(r)]) < options.tolerance + apartOf[Idx(r)]))
      return false;
  }
  return true;
}

bool LeverMixture(const EquilibriumProblem& problem, const EquilibriumResult& a, const EquilibriumResult& b, double w,
                  EquilibriumResult& mixed) {
  const std::size_t N = Idx(problem.substances);
  const bool alike = a.n.size() == N && b.n.size() == N && a.cannotForm.size() == N && b.cannotForm.size() == N &&
                     a.xi.size() == b.xi.size();
  if (!alike || !Reached(a.status) || !Reached(b.status) || !(w >= 0 && w <= 1)) return false;
  mixed = b;
  for (std::size_t i = 0; i < N; ++i) {
    mixed.n[i] = w * std::max(0.0, a.n[i]) + (1 - w) * std::max(0.0, b.n[i]);
    mixed.cannotForm[i] = a.cannotForm[i] && b.cannotForm[i];
  }
  for (std::size_t r = 0; r < b.xi.size(); ++r) mixed.xi[r] = w * a.xi[r] + (1 - w) * b.xi[r];
  return true;
}

bool MixedEquilibrium(const EquilibriumProblem& problem, const EquilibriumProblem& below,
                      const EquilibriumProblem& above, const EquilibriumResult& a, const EquilibriumResult& b, double w,
                      EquilibriumResult& mixed, const EquilibriumOptions& options) {
  return LeverMixture(problem, a, b, w, mixed) && EquilibriumBetween(problem, below, above, mixed, options);
}

bool LnCoefficientsAt(const EquilibriumProblem& problem, const Vec& n, Vec& lnCoefficient) {
  const int N = problem.substances;
  std::vector<int> phaseOf;
  std::vector<MixingPhaseSpec> specs;
  LayoutOf(problem, phaseOf, specs);
  lnCoefficient.assign(Idx(N), 0.0);
  const double p = problem.held == HeldConstant::TemperaturePressure ? problem.p : 0;
  for (std::size_t f = 0; f < specs.size(); ++f) {
    if (!specs[f].model) continue;
    Vec x(Idx(specs[f].modelSize), 0.0), lnc;
    double total = 0;
    for (int i = 0; i < N; ++i)
      if (phaseOf[Idx(i)] == static_cast<int>(f)) total += std::max(n[Idx(i)], 0.0);
    for (int i = 0; i < N; ++i)
      if (phaseOf[Idx(i)] == static_cast<int>(f) && total > 0)
        x[Idx(problem.modelIndex[Idx(i)])] = std::max(n[Idx(i)], 0.0) / total;
    if (total > 0) {
      if (!specs[f].model->LnCoefficients(problem.T, p, x, lnc)) return false;
    } else {
      lnc.assign(Idx(specs[f].modelSize), 0.0);
    }
    for (int i = 0; i < N; ++i) {
      if (phaseOf[Idx(i)] != static_cast<int>(f)) continue;
      const int at = problem.modelIndex[Idx(i)];
      if (total > 0) {
        lnCoefficient[Idx(i)] = lnc[Idx(at)];
        continue;
      }
      // An empty phase: the coefficient of the species alone in it.
      x.assign(Idx(specs[f].modelSize), 0.0);
      x[Idx(at)] = 1;
      if (!specs[f].model->LnCoefficients(problem.T, p, x, lnc)) return false;
      lnCoefficient[Idx(i)] = lnc[Idx(at)];
    }
  }
  return true;
}

bool ChemicalPotentials(const EquilibriumProblem& problem, const Vec& n, Vec& muRT, double& p) {
  const int N = problem.substances;
  const double RT = kGasConstant * problem.T;
  std::vector<int> phaseOf;
  std::vector<MixingPhaseSpec> specs;
  LayoutOf(problem, phaseOf, specs);
  Vec mix(specs.size(), 0.0);
  double total = 0;
  for (int i = 0; i < N; ++i) {
    total += std::max(n[Idx(i)], 0.0);
    if (!problem.pure[Idx(i)]) mix[Idx(phaseOf[Idx(i)])] += std::max(n[Idx(i)], 0.0);
  }
  double gasVolume = 0;
  if (problem.held == HeldConstant::TemperaturePressure) {
    p = problem.p;
  } else {
    gasVolume = GasRoomAt(problem, FeedGasRoom(problem), problem.n0, n);
    if (!(gasVolume > 0)) return false;
    p = mix[0] * RT / gasVolume;
  }
  Vec lnc;
  if (!LnCoefficientsAt(problem, n, lnc)) return false;
  muRT.assign(Idx(N), 0.0);
  for (int i = 0; i < N; ++i) {
    double m = problem.mu0[Idx(i)];
    if (problem.pure[Idx(i)]) {
      m += problem.vCond[Idx(i)] * (p - problem.pRef) / RT;
      muRT[Idx(i)] = m;
      continue;
    }
    const int f = phaseOf[Idx(i)];
    const bool liquid = specs[Idx(f)].kind == MixingPhase::IdealLiquid;
    const bool byShare = liquid || problem.held == HeldConstant::TemperaturePressure;
    // A species counts as at least 1E-300 of its phase (or of the whole, where that is larger), so
    // that every potential is finite. An amount below the normal doubles (a species missing from a
    // feed under 1E-8 kmol) is taken in logarithms: as a product that floor would lose its digits,
    // and at 1E-24 kmol vanish (and a vessel of such a feed would have no finite inverse).
    const double larger = std::max({mix[Idx(f)], total, std::numeric_limits<double>::min()});
    const double floor = kFloorShare * larger;
    const double a = std::max(n[Idx(i)], floor);
    double lnAmount = 0;  // ln of the mole fraction, or at constant volume of n RT / (p0 V)
    if (a >= std::numeric_limits<double>::min()) {
      const double phaseAmount = std::max(mix[Idx(f)], floor);
      lnAmount = byShare ? std::log(a / phaseAmount) : std::log(a * RT / (kStandardPressure * gasVolume));
    } else {
      const double lnFloor = std::log(kFloorShare) + std::log(larger);
      const double lnA = std::max(std::log(std::max(n[Idx(i)], 0.0)), lnFloor);
      lnAmount = byShare ? lnA - std::max(std::log(mix[Idx(f)]), lnFloor)
                         : lnA + std::log(RT / kStandardPressure) - std::log(gasVolume);
    }
    if (liquid)
      m += lnAmount + problem.vCond[Idx(i)] * (p - problem.pRef) / RT;
    else if (byShare)
      m += lnAmount + std::log(p / kStandardPressure);
    else
      m += lnAmount;
    muRT[Idx(i)] = m + lnc[Idx(i)];
  }
  return true;
}

void ExtentRange(const EquilibriumProblem& problem, int reaction, double& lo, double& hi) {
  lo = -1e37;
  hi = 1e37;
  for (int i = 0; i < problem.substances; ++i) {
    const double nu = problem.nu[Idx(i)][Idx(reaction)];
    if (nu < 0)
      hi = std::min(hi, problem.n0[Idx(i)] / -nu);
    else if (nu > 0)
      lo = std::max(lo, -problem.n0[Idx(i)] / nu);
  }
}

}  // namespace qv::thermo
