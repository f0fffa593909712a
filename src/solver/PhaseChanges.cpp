// The phase changes of the potentials' procedure: which phases enter and which leave (the method
// is described at the head of solver/Minimiser.h).
#include "common/Index.h"
#include "solver/Minimiser.h"
#include "solver/PhaseModels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace qv::thermo::potentials {

namespace {

constexpr double kReturnShare = 1e-8;  // a mixing phase that returns starts at this share of its laws
constexpr int kMaxPhaseChanges = 200;
constexpr int kPartnerReleases = 2;  // a partner the laws keep turning out is not let in again
// A phase's content in a law below this share of its terms is the rounding of a balanced
// composition: a trace of 1E-12 of the feed in that law is no rounding.
constexpr double kBalancedShare = 64 * std::numeric_limits<double>::epsilon();
constexpr double kTieShare = 1e-12;  // a phase left with less of itself than this reached the bound too

}  // namespace

// The limits the absent pure phases set to the potentials of the free laws (see StabilityAtMinimum):
// the gap of each (its potential less what the fixed laws give it).
void Minimiser::LimitFreeLaws(FreeLaws& free) const {
  for (int i = 0; i < N; ++i)
    if (Pure(i) && !locked[Idx(i)] && absent[Idx(i)]) free.AddLimit(basis.law, i, mu[Idx(i)] - Bpi[Idx(i)]);
}

// Whether mixing phase f is the only present carrier of a law that the feed fills (however small
// its part): such a phase cannot be used up.
bool Minimiser::CarriesALawAlone(int f) const {
  for (int k = 0; k < static_cast<int>(basis.components.size()); ++k) {
    if (b[Idx(k)] == 0) continue;
    bool in = false, elsewhere = false;
    for (int i = 0; i < N && !elsewhere; ++i) {
      if (basis.law(k, i) == 0) continue;
      if (!Pure(i) && phaseOf[Idx(i)] == f && InPresentPhase(i))
        in = true;
      else if (PurePresent(i) || InPresentPhase(i))
        elsewhere = true;
    }
    if (in && !elsewhere) return true;
  }
  return false;
}

bool Minimiser::CountPhaseChange(EquilibriumStatus& failure) {
  if (++phaseChanges <= kMaxPhaseChanges) return true;
  failure = EquilibriumStatus::ActiveSetCycling;
  return false;
}

// The stability test of an absent mixing phase: ln of D = sum over its species of
// exp(potentials - mu at x = 1); the phase forms when D > 1, with mole fractions proportional to
// the terms. The potentials of laws that no present species carries are not fixed: a phase can
// only form with no net content of them, so D is taken at its minimum over those potentials
// (a small convex problem, solved by Newton's method). Returns ln D and the ln x of the species.
double Minimiser::TrialPhase(const MixPhase& ph, const Vec& lawSize, Vec& lnX) const {
  const int M = static_cast<int>(basis.components.size());
  FreeLaws free;
  bool needed = false;  // a law no present species carries still holds some content: only this phase can
  for (int k = 0; k < M; ++k) {
    if (lawSize[Idx(k)] > 0) continue;
    for (int i : ph.species)
      if (basis.law(k, i) != 0) {
        if (b[Idx(k)] == 0)
          free.laws.push_back(k);
        else
          needed = true;
        break;
      }
  }
  LimitFreeLaws(free);
  const std::size_t S = ph.species.size();
  Vec g(S);
  for (std::size_t j = 0; j < S; ++j) g[j] = Bpi[Idx(ph.species[j])] - StandardPotential(ph.species[j]);
  double lnD = StabilityAtMinimum(basis.law, free, ph.species, g, needed, lnX);
  if (!ph.model || !std::isfinite(lnD)) return lnD;
  // A real phase: the coefficients at the trial composition move it; successive substitution to
  // the stationary point of the tangent-plane distance.
  constexpr int kSubstitutions = 100;
  constexpr double kSettled = 1e-10;
  Vec x(Idx(ph.modelSize)), lnc, next, gAt(S);
  for (int round = 0; round < kSubstitutions; ++round) {
    x.assign(Idx(ph.modelSize), 0.0);
    for (std::size_t j = 0; j < S; ++j) x[Idx(modelAt[Idx(ph.species[j])])] = std::exp(lnX[j]);
    if (!ph.model->LnCoefficients(P.T, pressure, x, lnc)) break;
    for (std::size_t j = 0; j < S; ++j) {
      const int i = ph.species[j];
      gAt[j] = g[j] + pureLnCoef[Idx(i)] - lnc[Idx(modelAt[Idx(i)])];
    }
    lnD = StabilityAtMinimum(basis.law, free, ph.species, gAt, needed, next);
    if (!std::isfinite(lnD)) return lnD;
    double moved = 0;
    for (std::size_t j = 0; j < S; ++j) moved = std::max(moved, std::fabs(next[j] - lnX[j]));
    lnX = next;
    if (moved < kSettled) break;
  }
  return lnD;
}

// A law whose value is zero can only hold species of both signs together. When every present
// species of it has the same sign, those would be driven to zero (one factor e per step); an
// absent pure phase of the other sign forms with them instead (their mixing makes any trace of
// both favourable), so it is let in. Returns that phase, or -1.
int Minimiser::AbsentPartner() const {
  const int M = static_cast<int>(basis.components.size());
  for (int k = 0; k < M; ++k) {
    if (b[Idx(k)] != 0) continue;
    int sign = 0;
    bool mixed = false;
    for (int i = 0; i < N && !mixed; ++i) {
      const double a = basis.law(k, i);
      const bool present = Pure(i) ? PurePresent(i) : InPresentPhase(i);
      if (a == 0 || !present) continue;
      const int s = a > 0 ? 1 : -1;
      mixed = sign != 0 && s != sign;
      sign = s;
    }
    if (sign == 0 || mixed) continue;
    for (int i = 0; i < N; ++i)
      if (Pure(i) && !locked[Idx(i)] && absent[Idx(i)] && basis.law(k, i) * sign < 0 &&
          partnerReleases[Idx(i)] < kPartnerReleases)
        return i;
  }
  return -1;
}

// ln of the amount a returning mixing phase of composition lnX starts with: a small share of
// the smallest law it draws on (all of a law that only it can carry), so that a phase of trace
// species comes back on the scale of its trace, not on that of the feed.
double Minimiser::ReturnAmount(const MixPhase& ph, const Vec& lnX, const Vec& lawSize, bool withPartners) const {
  const int M = static_cast<int>(basis.components.size());
  double lnLargestCarried = -kInf;
  for (int k = 0; k < M; ++k)
    if (lawSize[Idx(k)] > 0)
      lnLargestCarried = std::max(lnLargestCarried, std::log(lawSize[Idx(k)]) + lawScale[Idx(k)]);
  double lnTotal = kInf;
  for (int k = 0; k < M; ++k) {
    double content = 0;
    for (std::size_t j = 0; j < ph.species.size(); ++j) content += basis.law(k, ph.species[j]) * std::exp(lnX[j]);
    if (content == 0) continue;
    const bool onlyThisPhase = !(lawSize[Idx(k)] > 0);
    // A law of value zero that nothing present carries: where partners return with the phase,
    // its content there is balanced by them, and they draw on the laws that are carried, the
    // largest of them at most.
    const bool byPartner = withPartners && onlyThisPhase && b[Idx(k)] == 0;
    const double lnSize = byPartner       ? lnLargestCarried
                          : onlyThisPhase ? std::log(std::fabs(b[Idx(k)]))
                                          : std::log(lawSize[Idx(k)]) + lawScale[Idx(k)];
    if (!std::isfinite(lnSize)) continue;
    lnTotal = std::min(
        lnTotal, std::log(onlyThisPhase && !byPartner ? 1.0 : kReturnShare) + lnSize - std::log(std::fabs(content)));
  }
  return std::isfinite(lnTotal) ? lnTotal : std::log(kReturnShare);
}

// A move along a direction on which the function is linear (the Newton matrix is singular
// there): pure phases converted into one another, or a mixing phase of fixed composition growing
// at the expense of pure phases (constant T and p). At constant volume the gas of fixed
// composition grows with the room the condensed phases free (its concentrations, and with them
// every potential, stay as they are): a vessel charged with a pure liquid and no gas, whose
// reaction frees room for the gas it makes, has A linear along the reaction. It goes to the first
// bound, where a phase is used up. False when there is no such direction.
bool Minimiser::LinearMove(bool& moved, EquilibriumStatus& failure) {
  const bool found = LinearMoveAlong(false, moved, failure);
  if (found || moved || failure == EquilibriumStatus::Unbounded || ConstantPressure() || phases[0].absent) return found;
  return LinearMoveAlong(true, moved, failure);
}

// The move of LinearMove; `gasWithItsRoom` (constant volume): the gas scales with its room.
bool Minimiser::LinearMoveAlong(bool gasWithItsRoom, bool& moved, EquilibriumStatus& failure) {
  moved = false;
  const bool tp = ConstantPressure();
  const int M = static_cast<int>(basis.components.size());
  std::vector<int> scalable;  // mixing phases that may grow or shrink as a whole
  if (tp || gasWithItsRoom)
    for (int f = 0; f < static_cast<int>(phases.size()); ++f)
      if (!phases[Idx(f)].absent) scalable.push_back(f);
  const int cols = static_cast<int>(pures.size() + scalable.size());
  if (cols == 0) return false;
  // Columns: the laws' content of each pure phase and of each phase as it is.
  std::vector<Vec> rows(Idx(M), Vec(Idx(cols), 0.0));
  for (int k = 0; k < M; ++k) {
    for (std::size_t c = 0; c < pures.size(); ++c) rows[Idx(k)][c] = basis.law(k, pures[c]);
    for (std::size_t s = 0; s < scalable.size(); ++s) {
      double content = 0, terms = 0;
      for (int i : phases[Idx(scalable[s])].species) {
        content += basis.law(k, i) * n[Idx(i)];
        terms += std::fabs(basis.law(k, i) * n[Idx(i)]);
      }
      // A content that cancels to rounding is none (a composition balanced in that law).
      rows[Idx(k)][pures.size() + s] = std::fabs(content) <= kBalancedShare * terms ? 0 : content;
    }
  }
  // Every law relative to its own size, every pure phase in units of the smallest law it fills:
  // a move of a trace phase in a trace law is then as well resolved as one of the bulk.
  Vec scale(Idx(cols), 1.0);
  for (int k = 0; k < M; ++k) {
    double size = 0;
    for (int i = 0; i < N; ++i) size += std::fabs(basis.law(k, i)) * n[Idx(i)];
    if (!(size > 0)) continue;
    for (int j = 0; j < cols; ++j) rows[Idx(k)][Idx(j)] /= size;
    for (std::size_t c = 0; c < pures.size(); ++c)
      if (rows[Idx(k)][c] != 0) scale[c] = std::min(scale[c] == 1.0 ? kInf : scale[c], 1 / std::fabs(rows[Idx(k)][c]));
  }
  for (double& v : scale)
    if (!std::isfinite(v) || !(v > 0)) v = 1;
  if (gasWithItsRoom) {  // the room the condensed phases free is the gas's growth, relative to the vessel
    Vec room(Idx(cols), 0.0);
    for (std::size_t c = 0; c < pures.size(); ++c) room[c] = P.vCond[Idx(pures[c])] / volume;
    room[pures.size()] = gasVolume / volume;
    rows.push_back(room);
  }
  for (auto& row : rows)
    for (int j = 0; j < cols; ++j) row[Idx(j)] *= scale[Idx(j)];
  const Mat L = NullSpace(rows, cols);
  if (L.Cols() == 0) return false;
  // The change of the function per scaled unit of each column.
  Vec slope(Idx(cols), 0.0);
  for (std::size_t c = 0; c < pures.size(); ++c) slope[c] = mu[Idx(pures[c])] * scale[c];
  for (std::size_t s = 0; s < scalable.size(); ++s)
    for (int i : phases[Idx(scalable[s])].species) slope[pures.size() + s] += n[Idx(i)] * mu[Idx(i)];
  bool flat = false;
  Vec dir = DescentWithin(L, slope, flat);
  for (int j = 0; j < cols; ++j) dir[Idx(j)] *= scale[Idx(j)];  // back to amounts
  // The first bound in a direction: the column that reaches zero, and how far. At constant volume
  // the condensed phases also keep most of the gas's room (`cols`: that bound): the move changes the
  // gas's potentials only through its room, and not at all to working precision when the gas is a
  // trace, where the Newton matrix is singular.
  auto bound = [&](int sign, double& alpha) {
    alpha = kInf;
    int blocking = -1;
    for (int j = 0; j < cols; ++j) {
      const double d = sign * dir[Idx(j)];
      if (!(d < 0)) continue;
      const double room = j < static_cast<int>(pures.size()) ? n[Idx(pures[Idx(j)])] / -d : 1 / -d;
      if (room < alpha) {
        alpha = room;
        blocking = j;
      }
    }
    double condensed = 0;
    for (std::size_t c = 0; c < pures.size() && !tp && !gasWithItsRoom; ++c)
      condensed += P.vCond[Idx(pures[c])] * sign * dir[c];
    if (condensed > 0 && kVolumeShare * gasVolume / condensed < alpha) {
      alpha = kVolumeShare * gasVolume / condensed;
      blocking = cols;
    }
    return blocking;
  };
  double alpha = 0, back = 0;
  int sign = 1, blocking = bound(1, alpha);
  // Flat: the end that the move reaches, not one where it stands already (that only turns a
  // phase out that was just let in).
  if (flat) {
    const int other = bound(-1, back);
    if (blocking < 0 || (other >= 0 && back > alpha)) {
      sign = -1;
      blocking = other;
      alpha = back;
    }
  }
  if (blocking < 0) {
    failure = EquilibriumStatus::Unbounded;
    return false;
  }
  // At constant volume the gas cannot go: it is what the pressure is made of. A move towards a
  // vessel full of condensed phases (the gas at its bound, or with a pure phase used up there) is
  // not taken: the function is linear only along this line, and the minimum may lie beside it.
  if (gasWithItsRoom && !(1 + alpha * sign * dir[pures.size()] > kTieShare)) return false;
  for (std::size_t c = 0; c < pures.size(); ++c) {
    const int i = pures[c];
    n[Idx(i)] = std::max(0.0, n[Idx(i)] + alpha * sign * dir[c]);
  }
  for (std::size_t s = 0; s < scalable.size(); ++s) {
    const double factor = 1 + alpha * sign * dir[pures.size() + s];
    // Used up at the bound, or with it (a tie): the phase goes.
    if (!(factor > kTieShare) && !CarriesALawAlone(scalable[s]))
      phases[Idx(scalable[s])].absent = true;
    else if (!(factor > kTieShare))
      return false;  // the phase is all that carries a trace of the feed: it stays
    else
      for (int i : phases[Idx(scalable[s])].species) y[Idx(i)] += std::log(factor);
  }
  if (blocking < static_cast<int>(pures.size())) {
    n[Idx(pures[Idx(blocking)])] = 0;
    absent[Idx(pures[Idx(blocking)])] = true;
  } else if (blocking < cols) {
    phases[Idx(scalable[Idx(blocking - static_cast<int>(pures.size()))])].absent = true;
  }

  moved = true;
  return CountPhaseChange(failure);
}

// An absent mixing phase that would be stable at the laws' potentials (see TrialPhase) returns.
// Returns whether one did.
bool Minimiser::MixingPhaseReturns(bool withPartners) {
  for (MixPhase& ph : phases) {
    if (!ph.absent || ph.species.empty()) continue;
    Vec lnX;
    const double lnD = TrialPhase(ph, lawSize, lnX);
    if (!(lnD > 1e-9)) continue;
    ph.absent = false;
    ph.emptying = 0;
    const double lnTotal = ReturnAmount(ph, lnX, lawSize, withPartners);
    for (std::size_t k = 0; k < ph.species.size(); ++k) y[Idx(ph.species[k])] = lnTotal + lnX[k];
    return true;
  }
  return false;
}

// A pure phase let in at zero can stay there (idle) at potentials that are not those of a regular
// system: where it has a part in a law that nothing else carries, that law counts as free and the
// phase's row loses its potential; where more pure phases are present than the laws they carry
// fix, the potentials are a least-squares compromise. The mixing phases were tested at those,
// without the limit an idle phase sets as an absent one (see TrialPhase), and can be missed where
// they are stable. They are tested again at the potentials of the state without the idle phases;
// one that returns comes with them, its partners (they stay present, as they were). Returns
// whether one returned.
bool Minimiser::ReturnsBesideIdlePures(const std::vector<int>& idle) {
  const bool anyAbsent =
      std::any_of(phases.begin(), phases.end(), [](const MixPhase& ph) { return ph.absent && !ph.species.empty(); });
  if (!anyAbsent || idle.empty()) return false;
  for (int i : idle) absent[Idx(i)] = 1;
  UpdateRoles();
  bool returned = false;
  if (Evaluate()) {
    const NewtonSystem without = AssembleSystem();
    if (solver.Solve(A, rhs, without.size, x, kSingularPivot)) {
      double w = 0;
      LogarithmSteps(without, w);
      returned = MixingPhaseReturns(true);
    }
  }
  for (int i : idle) absent[Idx(i)] = 0;
  UpdateRoles();
  return returned;
}

// Whether law k is one that nothing present carries and no mixing species takes part in: only
// absent pure phases can hold it (and its value is zero, or the state would not be balanced).
bool Minimiser::LawOfAbsentPures(int k) const {
  if (lawSize[Idx(k)] > 0) return false;
  for (int i = 0; i < N; ++i)
    if (!Pure(i) && !locked[Idx(i)] && basis.law(k, i) != 0) return false;
  return true;
}

bool Minimiser::InLawOfAbsentPures(int i) const {
  for (int k = 0; k < Laws(); ++k)
    if (basis.law(k, i) != 0 && LawOfAbsentPures(k)) return true;
  return false;
}

// Absent pure phases in laws that only they can carry form only together, with no net content of
// those laws: a linear programme over their amounts finds the combination that lowers the function
// most, whatever the unfixed potentials of those laws. Its phases come in at zero. True when a
// combination lowers it by more than `by` per unit of the phases' amounts.
bool Minimiser::FavouredTogether(double by) {
  std::vector<int> candidates;
  for (int i = 0; i < N; ++i)
    if (Pure(i) && !locked[Idx(i)] && absent[Idx(i)] && InLawOfAbsentPures(i)) candidates.push_back(i);
  if (candidates.empty()) return false;
  const int Z = static_cast<int>(candidates.size());
  std::vector<Vec> rows;
  Vec limits;
  for (int k = 0; k < Laws(); ++k) {
    if (!LawOfAbsentPures(k)) continue;
    Vec content(Idx(Z), 0.0);
    bool any = false;
    for (int c = 0; c < Z; ++c) {
      content[Idx(c)] = basis.law(k, candidates[Idx(c)]);
      any = any || content[Idx(c)] != 0;
    }
    if (!any) continue;
    rows.push_back(content);  // no net content: <= 0 and >= 0
    for (double& v : content) v = -v;
    rows.push_back(content);
    limits.insert(limits.end(), 2, 0.0);
  }
  Vec total(Idx(Z), 1.0);
  rows.push_back(total);  // the amounts add up to at most one
  limits.push_back(1);
  for (int c = 0; c < Z; ++c) {
    Vec nonNegative(Idx(Z), 0.0);
    nonNegative[Idx(c)] = -1;
    rows.push_back(nonNegative);
    limits.push_back(0);
  }
  Vec fall(Idx(Z));
  for (int c = 0; c < Z; ++c) fall[Idx(c)] = Bpi[Idx(candidates[Idx(c)])] - mu[Idx(candidates[Idx(c)])];
  Vec z;
  double value = 0;
  if (!MaximiseLinear(rows, limits, fall, 1, z, value) || !(value > by)) return false;
  for (int c = 0; c < Z; ++c)
    if (z[Idx(c)] > 0) absent[Idx(candidates[Idx(c)])] = 0;
  return true;
}

// Whether species i has a part in a law that no present species carries.
bool Minimiser::InUncarriedLaw(int i) const {
  for (int k = 0; k < Laws(); ++k)
    if (basis.law(k, i) != 0 && !(lawSize[Idx(k)] > 0)) return true;
  return false;
}

// The absent pure phase that the potentials favour most (its mu below the laws' potentials by more
// than -`below`), leaving out one used up fewer than `settling` steps ago; -1: none. A phase with a
// part in a law that only absent pure phases can carry is left out too: that law's potential is not
// fixed (the step sets it to zero), so its gap means nothing alone (see FavouredTogether).
int Minimiser::MostFavouredAbsentPure(double below, int settling) const {
  int favoured = -1;
  double most = below;
  for (int i = 0; i < N; ++i) {
    if (!Pure(i) || locked[Idx(i)] || !absent[Idx(i)] || iterations - removedAt[Idx(i)] < settling) continue;
    if (InLawOfAbsentPures(i)) continue;
    const double gap = mu[Idx(i)] - Bpi[Idx(i)];
    if (gap < most) {
      most = gap;
      favoured = i;
    }
  }
  return favoured;
}

Minimiser::StepResult Minimiser::LetIn(int pure, EquilibriumStatus& failure) {
  absent[Idx(pure)] = false;
  return CountPhaseChange(failure) ? StepResult::Moved : StepResult::Failed;
}

}  // namespace qv::thermo::potentials
