#include "solver/Stage2Phases.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "exchange/CodeNames.h"
#include "solver/Coexistence.h"
#include "solver/Constants.h"
#include "solver/DiagramData.h"
#include "solver/Equilibrium.h"
#include "solver/GasModelChecks.h"
#include "solver/HeatCapacityCheck.h"
#include "solver/PathDiagram.h"
#include "solver/Stage2Common.h"
#include "solver/SystemState.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace qv::thermo {

using namespace stage2detail;

namespace {

constexpr double R = kGasConstant;
// A phase holding less than this share of the mixing amount counts as absent.
constexpr double kAbsentShare = 1e-14;
// The pressure iterations: the bubble and dew points, and the pressure of a real gas at
// constant volume.
constexpr int kPressureIterations = 200;
constexpr double kPressureSettled = 1e-13;
constexpr double kVolumeSettled = 1e-12;
// A state mixed across a jump of the volume fills it to what the pressures a rounding apart on
// either side of the jump allow.
constexpr double kMixedVolumeSettled = 1e-10;
// Relative step of the temperature difference quotient of the residual heat capacity.
constexpr double kCpStep = 1e-4;

enum class Layout { Vapour, Liquid, Both };
enum class Place : char { Pure, Gas, Liquid };

// One problem of the stage: the species are the substances (in their own phase) and, with
// vapour and liquid, the liquid species of the substances that have a vapour pressure.
struct System {
  EquilibriumProblem problem;
  std::vector<int> origin;              // per species its substance
  std::vector<Place> place;             // per species
  std::vector<int> vapourOf, liquidOf;  // per substance its species in that phase, -1: none
  std::vector<SpeciesData> data;        // per species, at T and the task's pressure
  int gasPhase = -1, liquidPhase = -1;  // in problem.phases
  // Which stage's system (its serial) of which kind this is a copy of, pressure and feed aside
  // (0: none, or changed since).
  std::uint64_t stage = 0;
  int kind = -1;
};

// A number of its own for every stage made, so that a system copied from one is known again.
std::uint64_t NextStageSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Everything the stage derives from the task once.
struct Stage {
  const Stage2Task& t;
  // The models do not change with T (they take it as an argument): a stage moved to another
  // temperature keeps them (see MoveStage).
  std::shared_ptr<const PhaseModelSet> models;
  std::vector<int> member;       // per substance its position in the models, -1: pure phase
  std::vector<SpeciesData> own;  // per substance its data in the task's phase
  Vec psat, hvap, lnPhiSat;      // per substance
  bool energies = true;
  bool independent = true;
  double RT = 0;
  // The systems BuildSystem made, per layout and with or without the reactions: the same species
  // and reactions at every pressure and feed, so each is made once.
  mutable std::array<std::optional<System>, 6> built;
  std::uint64_t serial = NextStageSerial();
  explicit Stage(const Stage2Task& task) : t(task) {}

  bool VapourLiquid() const { return t.phaseChoice == kPhaseVapourLiquid; }
  bool LiquidOnly() const { return t.phaseChoice == kPhaseLiquid; }
  bool CanCondense(int i) const { return member[Idx(i)] >= 0 && psat[Idx(i)] > 0; }

  // The pure liquid at T and the task's pressure, from the substance's gas data.
  SpeciesData Liquid(int i) const {
    SpeciesData d = own[Idx(i)];
    const double compression = d.v * (t.p - psat[Idx(i)]);
    d.g += RT * (std::log(psat[Idx(i)] / kStandardPressure) + lnPhiSat[Idx(i)]) + compression;
    d.h += compression - hvap[Idx(i)];
    d.s = (d.h - d.g) / t.T;
    return d;
  }
};

// The substances' data at the task's temperature (the models built).
void SubstancesAtT(Stage& st) {
  const Stage2Task& t = st.t;
  const int N = t.substances;
  st.RT = R * t.T;
  st.energies = t.kSource != solverfiles::kKWithoutDatabase;
  const PureColumns columns = ColumnsOfTask(t);
  std::vector<double> g = columns.g;
  st.independent = ConsistentPotentials(t, t.deltaRG0, g);
  st.own.clear();
  st.psat.clear();
  st.hvap.clear();
  st.lnPhiSat.clear();
  const PhaseModelSet& models = *st.models;
  for (int i = 0; i < N; ++i) {
    st.own.push_back(SpeciesFrom(t, columns, g[Idx(i)], t.T, i));
    st.psat.push_back(VapourPressureFrom(t, columns, i));
    st.hvap.push_back(st.energies ? t.pure[6][Idx(i)] : 0);
    double lnPhi = 0;
    Vec x, lnc;
    if (models.gas && st.member[Idx(i)] >= 0 && st.psat.back() > 0) {
      x.assign(models.members.size(), 0.0);
      x[Idx(st.member[Idx(i)])] = 1;
      if (models.gas->LnCoefficients(t.T, st.psat.back(), x, lnc)) lnPhi = lnc[Idx(st.member[Idx(i)])];
    }
    st.lnPhiSat.push_back(lnPhi);
  }
}

std::optional<Fault> BuildStage(const Stage2Task& t, const std::vector<SubstanceData>& substances,
                                const UnifacInput& unifac, Stage& st) {
  auto models = std::make_shared<PhaseModelSet>();
  if (std::optional<Fault> fault = BuildPhaseModels(t, substances, unifac.tables, *models)) {
    if (fault->code == solverfiles::stage2::kUnifacFileMissing && unifac.unreadable)
      *fault = Fault{solverfiles::stage2::kUnifacFileUnreadable, unifac.why};
    return fault;
  }
  st.models = std::move(models);
  st.member.assign(Idx(t.substances), -1);
  for (std::size_t k = 0; k < st.models->members.size(); ++k)
    st.member[Idx(st.models->members[k])] = static_cast<int>(k);
  SubstancesAtT(st);
  return std::nullopt;
}

// The data of species k of `sys` at the stage's temperature: its substance in the substance's own
// phase, or as the pure liquid beside the gas.
void SetSpeciesData(const Stage& st, System& sys, std::size_t k) {
  const int i = sys.origin[k];
  const Place place = sys.place[k];
  const SpeciesData d = place == Place::Liquid && !st.LiquidOnly() ? st.Liquid(i) : st.own[Idx(i)];
  sys.data[k] = d;
  sys.problem.mu0[k] = d.g / st.RT;
  sys.problem.vCond[k] = place == Place::Gas ? 0.0 : d.v;
}

// The problem of `layout` (its pressure and feed still to be set); `chemical`: with the reactions of
// the task (else only the transfers between the phases).
System NewSystem(const Stage& st, Layout layout, bool chemical) {
  const Stage2Task& t = st.t;
  const int N = t.substances;
  System sys;
  EquilibriumProblem& pr = sys.problem;
  // (The substances without a vapour pressure stay in the gas under every layout.)
  const bool gasPhase = !st.LiquidOnly();
  const bool liquidPhase = st.LiquidOnly() || layout != Layout::Vapour;
  const int members = static_cast<int>(st.models->members.size());
  if (gasPhase) {
    sys.gasPhase = static_cast<int>(pr.phases.size());
    pr.phases.push_back({MixingPhase::IdealGas, st.models->gas.get(), members});
  }
  if (liquidPhase) {
    sys.liquidPhase = static_cast<int>(pr.phases.size());
    pr.phases.push_back({MixingPhase::IdealLiquid, st.models->liquid.get(), members});
  }
  sys.vapourOf.assign(Idx(N), -1);
  sys.liquidOf.assign(Idx(N), -1);
  auto add = [&](int i, Place place) {
    const int k = static_cast<int>(sys.origin.size());
    sys.origin.push_back(i);
    sys.place.push_back(place);
    sys.data.emplace_back();
    pr.mu0.push_back(0);
    pr.vCond.push_back(0);
    SetSpeciesData(st, sys, Idx(k));
    pr.pure.push_back(place == Place::Pure);
    pr.phaseOf.push_back(place == Place::Pure ? -1 : place == Place::Gas ? sys.gasPhase : sys.liquidPhase);
    pr.modelIndex.push_back(place == Place::Pure ? 0 : st.member[Idx(i)]);
    pr.n0.push_back(0);
    (place == Place::Liquid ? sys.liquidOf : sys.vapourOf)[Idx(i)] = k;
    return k;
  };
  for (int i = 0; i < N; ++i) {
    if (st.own[Idx(i)].pure)
      add(i, Place::Pure);
    else if (st.LiquidOnly() || (layout == Layout::Liquid && st.CanCondense(i)))
      add(i, Place::Liquid);
    else
      add(i, Place::Gas);
  }
  std::vector<int> transfers;
  if (layout == Layout::Both && !st.LiquidOnly())
    for (int i = 0; i < N; ++i)
      if (st.CanCondense(i)) {
        transfers.push_back(i);
        add(i, Place::Liquid);
      }
  const int S = static_cast<int>(sys.origin.size());
  const int chemicalReactions = chemical ? t.reactions : 0;
  pr.substances = S;
  pr.reactions = chemicalReactions + static_cast<int>(transfers.size());
  pr.nu.assign(Idx(S), Vec(Idx(pr.reactions), 0.0));
  for (int r = 0; r < chemicalReactions; ++r)
    for (int i = 0; i < N; ++i) pr.nu[Idx(i)][Idx(r)] = t.nu[Idx(i)][Idx(r)];
  for (std::size_t k = 0; k < transfers.size(); ++k) {
    const int i = transfers[k], r = chemicalReactions + static_cast<int>(k);
    pr.nu[Idx(sys.vapourOf[Idx(i)])][Idx(r)] = -1;
    pr.nu[Idx(sys.liquidOf[Idx(i)])][Idx(r)] = 1;
  }
  pr.mixing = st.LiquidOnly() ? MixingPhase::IdealLiquid : MixingPhase::IdealGas;
  pr.held = HeldConstant::TemperaturePressure;
  pr.T = t.T;
  pr.pRef = t.p;
  return sys;
}

// The problem of `layout` at pressure p for the feed (per substance, the first species of each),
// into `sys` (whose storage a search over the pressure or the temperature uses again and again).
void BuildSystemInto(const Stage& st, Layout layout, double p, const Vec& feed, bool chemical, System& sys) {
  const int kind = static_cast<int>(layout) * 2 + (chemical ? 1 : 0);
  std::optional<System>& kept = st.built[Idx(kind)];
  if (!kept) {
    kept = NewSystem(st, layout, chemical);
    kept->stage = st.serial;
    kept->kind = kind;
  }
  if (sys.stage != st.serial || sys.kind != kind) sys = *kept;  // else only the pressure and feed differ
  sys.problem.p = p;
  for (int i = 0; i < st.t.substances; ++i) sys.problem.n0[Idx(i)] = feed[Idx(i)];
}

// Which substances can condense: the species of the systems with vapour and liquid.
std::vector<bool> Condensable(const Stage& st) {
  std::vector<bool> can;
  for (int i = 0; i < st.t.substances; ++i) can.push_back(st.CanCondense(i));
  return can;
}

// The species of `sys` with their data at the stage's temperature.
void SpeciesDataAt(const Stage& st, System& sys) {
  for (std::size_t k = 0; k < sys.origin.size(); ++k) SetSpeciesData(st, sys, k);
  sys.problem.T = st.t.T;
}

// The stage moved to the temperature its task now has (the task's columns there): the models stay,
// the substances' data are taken anew, and the systems made keep their species and reactions (while
// the same substances can condense) with the species' data at the new temperature.
void MoveStage(Stage& st) {
  const std::vector<bool> condensable = Condensable(st);
  SubstancesAtT(st);
  st.serial = NextStageSerial();
  const bool sameSpecies = Condensable(st) == condensable;
  for (std::optional<System>& kept : st.built) {
    if (!kept) continue;
    if (!sameSpecies) {
      kept.reset();
      continue;
    }
    SpeciesDataAt(st, *kept);
    kept->stage = st.serial;
  }
}

System BuildSystem(const Stage& st, Layout layout, double p, const Vec& feed, bool chemical) {
  System sys;
  BuildSystemInto(st, layout, p, feed, chemical, sys);
  return sys;
}

// The amounts of the phases per substance.
struct Split {
  Vec global, vapour, liquid;
  double vapourTotal = 0, liquidTotal = 0;
};

Split SplitOf(const System& sys, const Vec& n, int N) {
  Split s;
  s.global.assign(Idx(N), 0.0);
  s.vapour.assign(Idx(N), 0.0);
  s.liquid.assign(Idx(N), 0.0);
  for (std::size_t k = 0; k < n.size(); ++k) {
    const int i = sys.origin[k];
    const double a = std::max(0.0, n[k]);
    s.global[Idx(i)] += a;
    if (sys.place[k] == Place::Gas) {
      s.vapour[Idx(i)] += a;
      s.vapourTotal += a;
    } else if (sys.place[k] == Place::Liquid) {
      s.liquid[Idx(i)] += a;
      s.liquidTotal += a;
    }
  }
  return s;
}

// ---- State functions ---------------------------------------------------------------------------

// The state functions of a system; Close completes G, U and A from H, S and V.
using State = SystemState<double>;
void Close(State& s, double T, double p) {
  s.G = s.H - T * s.S_;
  s.U = s.H - p * s.V;
  s.A = s.G - p * s.V;
}

// The slopes of the system's volume at constant amounts: (dV/dT) at p and (dV/dp) at T.
struct VolumeSlopes {
  double dT = 0, dp = 0;
};

// What an evaluation of a state is for: the functions alone (the searches over temperature and
// pressure compare H, S, U or V), or with the heat capacities as well (four more evaluations of
// each model, for the differences in T and p).
enum class Needs { Functions, HeatCapacities };

// Adds the residual (gas) or excess (liquid) functions of a phase of amounts n (model order), and
// the slopes of its residual volume.
bool AddResidual(const PhaseModel* model, double T, double p, const Vec& n, Needs needs, State& s,
                 VolumeSlopes& slopes) {
  if (!model) return true;
  ResidualProperties r, up, down, high, low;
  if (!PhaseResidual(model, T, p, n, r)) return false;
  s.H += r.h;
  s.S_ += r.s;
  s.V += r.v;
  if (model->IsGas()) s.gasVolume += r.v;
  if (needs == Needs::Functions) return true;
  const double dT = kCpStep * T, dp = kCpStep * p;
  if (!PhaseResidual(model, T + dT, p, n, up) || !PhaseResidual(model, T - dT, p, n, down) ||
      !PhaseResidual(model, T, p + dp, n, high) || !PhaseResidual(model, T, p - dp, n, low))
    return false;
  s.Cp += (up.h - down.h) / (2 * dT);
  slopes.dT += (up.v - down.v) / (2 * dT);
  slopes.dp += (high.v - low.v) / (2 * dp);
  return true;
}

// The state of the system with amounts n (per species) at p: the ideal parts of every species
// and the models' residual and excess functions.
bool Evaluate(const Stage& st, const System& sys, const Vec& n, double p, State& s,
              Needs needs = Needs::HeatCapacities) {
  const double T = st.t.T;
  const int members = static_cast<int>(st.models->members.size());
  Vec gasAmounts(Idx(members), 0.0), liquidAmounts(Idx(members), 0.0);
  double gasTotal = 0, liquidTotal = 0;
  for (std::size_t k = 0; k < n.size(); ++k) {
    if (sys.place[k] == Place::Gas) gasTotal += std::max(0.0, n[k]);
    if (sys.place[k] == Place::Liquid) liquidTotal += std::max(0.0, n[k]);
  }
  s = State{};
  for (std::size_t k = 0; k < n.size(); ++k) {
    const double a = n[k];
    if (!(a > 0)) continue;
    const SpeciesData& d = sys.data[k];
    double h = d.h, entropy = d.s, v = d.v;
    if (sys.place[k] == Place::Gas) {
      entropy -= R * std::log(a / gasTotal * p / kStandardPressure);
      v = R * T / p;
      s.gasAmount += a;
      s.gasVolume += a * v;
      gasAmounts[Idx(sys.problem.modelIndex[k])] += a;
    } else {
      h += d.v * (p - st.t.p);
      if (sys.place[k] == Place::Liquid) {
        entropy -= R * std::log(a / liquidTotal);
        liquidAmounts[Idx(sys.problem.modelIndex[k])] += a;
      }
    }
    s.H += a * h;
    s.S_ += a * entropy;
    s.V += a * v;
    s.Cp += a * d.cp;
  }
  // The gas's volume nRT/p + V(res); the condensed phases' volumes do not change with T and p.
  VolumeSlopes slopes{R * s.gasAmount / p, -R * T * s.gasAmount / (p * p)};
  if (!AddResidual(st.models->gas.get(), T, p, gasAmounts, needs, s, slopes) ||
      !AddResidual(st.models->liquid.get(), T, p, liquidAmounts, needs, s, slopes))
    return false;
  // Cv = Cp - T (dV/dT)^2 / (-dV/dp): for the ideal gas Cp - n R.
  s.Cv = slopes.dp < 0 ? s.Cp + T * slopes.dT * slopes.dT / slopes.dp : s.Cp;
  Close(s, T, p);
  return true;
}

// The substances as pure substances at T and p, each in the phase of the task (with vapour and
// liquid: the liquid when its vapour pressure lies below p).
bool EvaluateSeparated(const Stage& st, const Vec& amounts, double p, State& s, Needs needs = Needs::HeatCapacities) {
  const int N = st.t.substances;
  s = State{};
  for (int i = 0; i < N; ++i) {
    const double a = amounts[Idx(i)];
    if (!(a > 0)) continue;
    Vec alone(Idx(N), 0.0);
    alone[Idx(i)] = a;
    const bool liquid = st.VapourLiquid() && st.CanCondense(i) && st.psat[Idx(i)] < p;
    const System one = BuildSystem(st, liquid ? Layout::Liquid : Layout::Vapour, p, alone, false);
    State part;
    if (!Evaluate(st, one, one.problem.n0, p, part, needs)) return false;
    s.H += part.H;
    s.S_ += part.S_;
    s.V += part.V;
    s.Cp += part.Cp;
    s.Cv += part.Cv;
    s.gasAmount += part.gasAmount;
    s.gasVolume += part.gasVolume;
  }
  Close(s, st.t.T, p);
  return true;
}

// ---- Solving ------------------------------------------------------------------------------------

// The equilibrium of `sys` at its pressure; at constant volume (`volume` > 0) the pressure is
// found at which the equilibrium fills the volume (A is least where G at that pressure is).
struct Solved {
  System sys;
  EquilibriumResult eq;
  Vec n;
  double p = 0;
  bool ok = false;
};

void Solve(Solved& out) {
  out.eq = SolveEquilibrium(out.sys.problem);
  out.ok = CodeOf(out.eq.status) != solverfiles::stage2::kNoEquilibrium;
  out.n = out.eq.n;
}

// Converged: a state the searches over the pressure and the temperature may go by (one the
// minimisation left at its iteration limit may lie anywhere).
bool Converged(const Solved& s) { return Reached(s.eq.status); }

Solved SolveAt(const Stage& st, Layout layout, double p, const Vec& feed, bool chemical);

// With vapour and liquid the minimisation can lose its way near a phase boundary, hunting a phase
// that is not there. The equilibrium in the vapour alone, or in the liquid alone, is then the
// answer when the other phase does not form from it: its chemical potentials are those of a
// chemical equilibrium, and a flash of its amounts (the same test of the missing phase) keeps it
// whole. `out` becomes that state, in the species of the vapour-and-liquid system.
void OnePhaseInstead(const Stage& st, double p, const Vec& feed, Solved& out) {
  const int N = st.t.substances;
  for (const Layout one : {Layout::Vapour, Layout::Liquid}) {
    const Solved single = SolveAt(st, one, p, feed, true);
    if (!Converged(single)) continue;
    const Split sp = SplitOf(single.sys, single.n, N);
    const Solved flash = SolveAt(st, Layout::Both, p, sp.global, false);
    const Split kept = SplitOf(flash.sys, flash.n, N);
    const double mixing = kept.vapourTotal + kept.liquidTotal;
    const double other = one == Layout::Vapour ? kept.liquidTotal : kept.vapourTotal;
    if (!Converged(flash) || other > kAbsentShare * mixing) continue;
    // The amounts by substance and place; the transfers' extents are what went into the liquid.
    Vec n(out.n.size(), 0.0);
    for (std::size_t k = 0; k < single.n.size(); ++k) {
      const int i = single.sys.origin[k];
      const Place place = single.sys.place[k];
      const int at = place == Place::Liquid ? out.sys.liquidOf[Idx(i)] : out.sys.vapourOf[Idx(i)];
      if (at < 0) return;
      n[Idx(at)] += single.n[k];
    }
    Vec xi(Idx(out.sys.problem.reactions), 0.0);
    for (int r = 0; r < st.t.reactions && Idx(r) < single.eq.xi.size(); ++r) xi[Idx(r)] = single.eq.xi[Idx(r)];
    for (int r = st.t.reactions; r < out.sys.problem.reactions; ++r)
      for (std::size_t k = 0; k < n.size(); ++k)
        if (out.sys.problem.nu[k][Idx(r)] > 0) xi[Idx(r)] = n[k] - out.sys.problem.n0[k];
    out.n = n;
    out.eq = single.eq;
    out.eq.n = n;
    out.eq.xi = xi;
    out.ok = true;
    return;
  }
}

// The equilibrium of `layout` at p, into `out` (its storage used again).
void SolveAt(const Stage& st, Layout layout, double p, const Vec& feed, bool chemical, Solved& out) {
  BuildSystemInto(st, layout, p, feed, chemical, out.sys);
  out.p = p;
  if (out.sys.problem.reactions == 0) {
    out.n = out.sys.problem.n0;
    out.eq = EquilibriumResult{};
    out.eq.status = EquilibriumStatus::Converged;
    out.eq.n = out.n;
    out.ok = true;
    return;
  }
  Solve(out);
  if (layout == Layout::Both && chemical && !Converged(out)) OnePhaseInstead(st, p, feed, out);
}

Solved SolveAt(const Stage& st, Layout layout, double p, const Vec& feed, bool chemical) {
  Solved out;
  SolveAt(st, layout, p, feed, chemical, out);
  return out;
}

// The mole fractions of the vapour of a solved system over the gas model's substances; false
// when it has no vapour.
bool VapourFractions(const Stage& st, const Solved& s, Vec& y) {
  y.assign(st.models->members.size(), 0.0);
  double total = 0;
  for (std::size_t k = 0; k < s.n.size(); ++k)
    if (s.sys.place[k] == Place::Gas) {
      y[Idx(s.sys.problem.modelIndex[k])] += std::max(0.0, s.n[k]);
      total += std::max(0.0, s.n[k]);
    }
  if (!(total > 0)) return false;
  for (double& v : y) v /= total;
  return true;
}

// Whether the gas model finds the vapour of a solved system at p liquid-like.
bool VapourLiquidLike(const Stage& st, const Solved& s, double p) {
  Vec y;
  return st.models->gas && s.ok && VapourFractions(st, s, y) && st.models->gas->LiquidLike(st.t.T, p, y);
}

// Vapour and liquid: a vapour phase that the gas model finds liquid-like is the liquid in
// disguise (the equation of state's only root lies on its liquid branch); the condensable
// substances are then taken as the liquid mixture.
Solved SolvePhases(const Stage& st, Layout layout, double p, const Vec& feed, bool chemical) {
  Solved out = SolveAt(st, layout, p, feed, chemical);
  if (layout != Layout::Both || !out.ok || !VapourLiquidLike(st, out, p)) return out;
  Solved liquid = SolveAt(st, Layout::Liquid, p, feed, chemical);
  return liquid.ok ? liquid : out;
}

// The equilibria a and b lie a rounding apart in T or p on either side of a jump of the state (a
// substance condensing as a whole at one temperature or pressure, as a pure substance does): both
// coexist there, and so does any mixture of them, w of a and 1 - w of b, as long as mixing them
// leaves the composition of every phase as it was. False when it does not (then the jump is no
// such coexistence) or the two are not states of the same species.
bool MixAcrossJump(const Solved& a, const Solved& b, double w, Solved& mixed) {
  if (!a.ok || !b.ok || a.sys.origin != b.sys.origin || a.sys.place != b.sys.place || !(w >= 0 && w <= 1)) return false;
  mixed = b;
  for (std::size_t k = 0; k < b.n.size(); ++k) mixed.n[k] = w * std::max(0.0, a.n[k]) + (1 - w) * std::max(0.0, b.n[k]);
  mixed.eq.n = mixed.n;
  if (a.eq.xi.size() == b.eq.xi.size())
    for (std::size_t r = 0; r < b.eq.xi.size(); ++r) mixed.eq.xi[r] = w * a.eq.xi[r] + (1 - w) * b.eq.xi[r];
  // The same compositions give the same chemical potentials: each species of the mixture keeps
  // those it had in a and in b. (A species in no reaction, a gas beside the others, may change its
  // share: no equilibrium reads its potential. A trace of it beside a liquid boiling into its own
  // vapour is all of the gas on one side, a share of a rounding of the vapour on the other.)
  constexpr double kSamePotential = 1e-7;  // of mu / RT
  Vec muA, muB, muMixed;
  double pA = 0, pB = 0, pMixed = 0;
  if (!ChemicalPotentials(a.sys.problem, a.n, muA, pA) || !ChemicalPotentials(b.sys.problem, b.n, muB, pB) ||
      !ChemicalPotentials(mixed.sys.problem, mixed.n, muMixed, pMixed))
    return false;
  const EquilibriumProblem& pr = mixed.sys.problem;
  auto reacts = [&](std::size_t k) {
    return std::any_of(pr.nu[k].begin(), pr.nu[k].end(), [](double nu) { return nu != 0; });
  };
  for (std::size_t k = 0; k < mixed.n.size(); ++k) {
    if (!(mixed.n[k] > 0) || !reacts(k)) continue;
    if (a.n[k] > 0 && !(std::fabs(muMixed[k] - muA[k]) <= kSamePotential)) return false;
    if (b.n[k] > 0 && !(std::fabs(muMixed[k] - muB[k]) <= kSamePotential)) return false;
  }
  // And the two coexist: every reaction among present species, the transfers between the phases
  // included, is at equilibrium in the mixture.
  for (int r = 0; r < pr.reactions; ++r) {
    double affinity = 0;
    bool present = true;
    for (std::size_t k = 0; k < mixed.n.size(); ++k) {
      const double nu = pr.nu[k][Idx(r)];
      if (nu == 0) continue;
      present = present && mixed.n[k] > 0;
      affinity += nu * muMixed[k];
    }
    if (present && !(std::fabs(affinity) <= kSamePotential)) return false;
  }
  return true;
}

// The vessel of the isochoric types: its volume and, apart from it, the room of the start's gas
// (beside a bulk condensed phase a trace of gas has less room than the rounding of the whole
// volume), with the start's condensed amount (pure phase or liquid) and molar volume of every
// substance. No vessel (V 0) at constant pressure.
struct Vessel {
  double V = 0, room = 0;
  Vec condensed, volumes;  // per substance
  bool Held() const { return V > 0; }
};

// The condensed amount of each substance of a solved system: its pure phase or its liquid.
Vec CondensedAmounts(const Stage& st, const Solved& s) {
  Vec condensed(Idx(st.t.substances), 0.0);
  for (std::size_t k = 0; k < s.n.size(); ++k)
    if (s.sys.place[k] != Place::Gas) condensed[Idx(s.sys.origin[k])] += std::max(0.0, s.n[k]);
  return condensed;
}

// The molar volume of every substance condensed, at the stage's temperature.
Vec CondensedVolumes(const Stage& st) {
  Vec volumes;
  for (const SpeciesData& d : st.own) volumes.push_back(d.v);
  return volumes;
}

// The vessel that the start `start` of state `s` fills.
Vessel VesselOf(const Stage& st, const Solved& start, const State& s) {
  return {s.V, s.gasVolume, CondensedAmounts(st, start), CondensedVolumes(st)};
}

// The gas's volume of the solved state `at` at p, and the room the vessel leaves it: the start's
// room less what the condensed phases took since, by their amounts and by their expansion to the
// stage's temperature, each difference taken apart (the room of a trace of gas keeps its own
// digits). None where the state has no value.
struct GasInVessel {
  double gas = 0, room = 0;
};
std::optional<GasInVessel> GasInVesselAt(const Stage& st, const Vessel& vessel, const Solved& at, double p) {
  State s;
  if (!Converged(at) || !Evaluate(st, at.sys, at.n, p, s, Needs::Functions)) return std::nullopt;
  const Vec condensed = CondensedAmounts(st, at);
  double taken = 0;
  for (int i = 0; i < st.t.substances; ++i) {
    const double v = st.own[Idx(i)].v, was = vessel.condensed[Idx(i)];
    taken += v * (condensed[Idx(i)] - was) + was * (v - vessel.volumes[Idx(i)]);
  }
  return GasInVessel{s.gasVolume, vessel.room - taken};
}

// The warning where the room of the gas of `at` is below the rounding of its condensed amounts
// and their `expansion` over the uncertainty of the end temperature.
void NoteUnresolvedRoomIn(const Stage& st, const Vessel& vessel, const Solved& at, solverfiles::FromDl2& res,
                          double expansion) {
  const std::optional<GasInVessel> in = GasInVesselAt(st, vessel, at, at.p);
  if (in && in->room > 0)
    NoteUnresolvedRoom(in->room, CondensedRounding(CondensedVolumes(st), vessel.condensed, CondensedAmounts(st, at)),
                       res, false, expansion);
}

// How far the gas of the state overfills its room: zero where it fills the vessel, ln of the
// gas's volume over its room about there, and bounded where either vanishes (a state all
// condensed, or one whose condensed phases take the whole vessel).
std::optional<double> Overfill(const Stage& st, const Vessel& vessel, const Solved& at, double p) {
  const std::optional<GasInVessel> in = GasInVesselAt(st, vessel, at, p);
  if (!in || !(in->gas + std::fabs(in->room) > 0)) return std::nullopt;
  return 2 * (in->gas - in->room) / (in->gas + std::fabs(in->room));
}

// The pressure at which `solve(p, out)` (the state at p, into out) fills the vessel: its gas fills
// the room the condensed phases leave. First secant steps on ln V over ln p from the ideal-gas
// estimate (a gas, or a liquid beside it, settles in a few); where they fail (a phase appearing
// bends the curve), a bracketing search: the volume of an equilibrium falls as the pressure rises,
// so the root is bracketed and a jump of the volume is found where it happens.
// Where the secant steps start: the pressure (0: the task's) and the slope d(ln V)/d(ln p) there, the
// ideal gas's -1 unless a search nearby found it; after a search, the slope it found.
struct PressureGuess {
  double p = 0;
  double slope = -1;
};
// A secant step this long in ln p gives a slope above the rounding in the volumes.
constexpr double kSlopeStep = 1e-6;

template <class Solve>
bool SecantPressure(const Stage& st, const Vessel& vessel, Solve solve, Solved& out, PressureGuess& guess) {
  auto overfillAt = [&](double p, double& f) {
    solve(p, out);
    const std::optional<double> over = Overfill(st, vessel, out, p);
    f = over.value_or(0);
    return over.has_value();
  };
  const double p0 = guess.p > 0 ? guess.p : st.t.p;
  double lnP0 = std::log(p0), f0 = 0;
  if (!overfillAt(p0, f0)) return false;
  if (std::fabs(f0) < kVolumeSettled) return true;
  double lnP1 = lnP0 - f0 / guess.slope, f1 = 0;  // Newton's step (the ideal gas: V proportional to 1/p)
  for (int k = 0; k < kPressureIterations; ++k) {
    if (!overfillAt(std::exp(lnP1), f1)) return false;
    if (std::fabs(f1) < kVolumeSettled) return true;
    const double slope = f1 == f0 ? -1 : (f1 - f0) / (lnP1 - lnP0);
    if (slope < 0 && std::fabs(lnP1 - lnP0) > kSlopeStep) guess.slope = slope;
    lnP0 = lnP1;
    f0 = f1;
    lnP1 -= f1 / (slope < 0 ? slope : -1);
  }
  return false;
}

// The amounts n held as they are at `pressure`, into `out`: a state whose pressure is searched with
// its amounts fixed.
void HoldAt(double pressure, const Vec& n, Solved& out) {
  out.sys.problem.p = out.p = pressure;
  out.n = out.eq.n = n;
  out.eq.status = EquilibriumStatus::Converged;
  out.ok = true;
}

// `jumpsAt`: where the volume of the equilibrium jumps across the vessel's at one pressure (between
// two a rounding apart) and no mixture of the states on either side fills it, that pressure: a
// vapour and a liquid would form there, which a gas phase alone does not take.
template <class Solve>
bool BracketedPressure(const Stage& st, const Vessel& vessel, Solve solve, Solved& out,
                       std::optional<double>* jumpsAt) {
  Solved trial;  // its storage serves every pressure tried
  auto shortfall = [&](double p) -> std::optional<double> {
    solve(p, trial);
    const std::optional<double> over = Overfill(st, vessel, trial, p);
    return over ? std::optional<double>(-*over) : std::nullopt;
  };
  const std::optional<RisingRoot> root = SolveRising(shortfall, st.t.p, {kLowestPressure, kHighestPressure});
  if (!root) return false;
  solve(root->x, out);
  const std::optional<double> over = Overfill(st, vessel, out, root->x);
  if (over && std::fabs(*over) < kVolumeSettled) return true;
  if (!root->bracket) return false;
  // Beside a jump the search may end on a state whose volume its equilibrium's rounding (a trace's
  // share of the gas) settles no closer: one that fills the vessel as closely as a mixture across
  // the jump must is taken as such a mixture would be.
  if (over && std::fabs(*over) < kMixedVolumeSettled) return true;
  // The volume jumps at this pressure: the two states beside it, in the shares that fill the vessel
  // (the gas's volume and its room are both linear in the amounts).
  Solved low, high;
  solve(root->bracket->lo, low);
  solve(root->bracket->hi, high);
  const std::optional<GasInVessel> a = GasInVesselAt(st, vessel, low, root->bracket->lo),
                                   b = GasInVesselAt(st, vessel, high, root->bracket->hi);
  if (!a || !b || !(a->gas > a->room && b->gas < b->room)) return false;
  const double overfilled = a->gas - a->room, underfilled = b->room - b->gas;
  if (!MixAcrossJump(low, high, underfilled / (overfilled + underfilled), out)) {
    if (jumpsAt) *jumpsAt = root->x;
    return false;
  }
  // The sides fill the vessel at pressures a rounding apart: the mixture, its amounts held, at the
  // pressure at which it fills it (at the side's, a trace's share of the gas a rounding off the
  // other side's overfills it by more than the rounding).
  const Vec n = out.n;
  Solved settled = out;
  PressureGuess fromTheSide{out.p};
  auto held = [&](double p, Solved& at) { HoldAt(p, n, at); };
  if (SecantPressure(st, vessel, held, settled, fromTheSide)) out = std::move(settled);
  const std::optional<double> mixed = Overfill(st, vessel, out, out.p);
  return mixed && std::fabs(*mixed) < kMixedVolumeSettled;
}

// `guess`: where the secant steps start instead of the task's pressure (the bracketing search
// starts there in any case), and the slope they found; `jumpsAt`: see BracketedPressure.
template <class Solve>
bool PressureForVolume(const Stage& st, const Vessel& vessel, Solve solve, Solved& out, PressureGuess* guess = nullptr,
                       std::optional<double>* jumpsAt = nullptr) {
  PressureGuess fromTask;
  return SecantPressure(st, vessel, solve, out, guess ? *guess : fromTask) ||
         BracketedPressure(st, vessel, solve, out, jumpsAt);
}

// ---- Vapour and liquid ---------------------------------------------------------------------------

// ln K_i of every substance at p for the liquid x and the vapour y.
bool LnK(const VapourLiquidData& d, double p, const Vec& x, const Vec& y, Vec& lnK) {
  const std::size_t n = d.psat.size();
  Vec lnGamma, lnPhi;
  if (!LnCoefficientsOf(d.liquid, d.T, p, x, lnGamma) || !LnCoefficientsOf(d.gas, d.T, p, y, lnPhi)) return false;
  lnK.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    if (!(d.psat[i] > 0)) continue;  // absent from both phases (see SaturationPressure)
    lnK[i] = std::log(d.psat[i] / p) + d.lnPhiSat[i] + d.v[i] * (p - d.psat[i]) / (R * d.T) + lnGamma[i] - lnPhi[i];
  }
  return true;
}

// Successive substitution on the pressure and the other phase's composition; `bubble`: the
// given composition is the liquid's.
bool SaturationPressure(const VapourLiquidData& d, const Vec& given, bool bubble, double& p, Vec& other) {
  const std::size_t n = d.psat.size();
  other = given;
  p = 0;
  double inverse = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (given[i] == 0) continue;
    if (!(d.psat[i] > 0)) return false;
    p += given[i] * d.psat[i];
    inverse += given[i] / d.psat[i];
  }
  if (!bubble) p = 1 / inverse;
  Vec lnK;
  for (int k = 0; k < kPressureIterations; ++k) {
    if (!(p > 0) || !std::isfinite(p)) return false;
    if (!(bubble ? LnK(d, p, given, other, lnK) : LnK(d, p, other, given, lnK))) return false;
    double sum = 0;
    Vec next(n);
    for (std::size_t i = 0; i < n; ++i) {
      next[i] = bubble ? given[i] * std::exp(lnK[i]) : given[i] / std::exp(lnK[i]);
      sum += next[i];
    }
    double moved = std::fabs(sum - 1);
    for (std::size_t i = 0; i < n; ++i) {
      moved = std::max(moved, std::fabs(next[i] / sum - other[i]));
      other[i] = next[i] / sum;
    }
    p = bubble ? p * sum : p / sum;
    if (moved < kPressureSettled) return true;
  }
  return false;
}

std::string Fixed(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

// The models' names in the report; a code that names no model is computed as the ideal phase.
const char* GasModelName(VapourModelCode code, PhaseChoiceCode phaseChoice) {
  if (phaseChoice == kPhaseLiquid) return nullptr;
  const VapourModelRow* row = VapourModelRowOf(code);
  return (row ? row : VapourModelRowOf(kGasIdeal))->solver;
}

const char* LiquidModelName(GeModelCode code, PhaseChoiceCode phaseChoice) {
  if (phaseChoice == kPhaseVapour) return nullptr;
  const GeModelNames* row = NamesOf(kGeModelNames, code);
  return (row ? row : NamesOf(kGeModelNames, kGeIdealMixture))->solver;
}

// ---- The outputs --------------------------------------------------------------------------------

// The end of a run: the equilibrium (or the amounts at given extents) solved, with each species'
// chemical potential and ln coefficient there and its split into the phases.
struct SolvedEnd {
  Solved end;
  Vec muRT, lnCoef;  // per species
  Split split;
  std::optional<double> jumpsAt;  // no pressure filled the vessel: where its volume jumps across it, kPa
};

// Per substance a value of its species (the chemical potential, the ln of its coefficient) in the
// phase that holds it: the vapour's where the vapour holds it (where the liquid holds it too, the
// two agree at equilibrium), else the liquid's; of a substance neither holds, that of the phase
// present. The species of a phase that is absent at the end has no value of the end state.
double SubstanceValue(const System& sys, const Split& sp, const Vec& perSpecies, int i) {
  const int v = sys.vapourOf[Idx(i)], l = sys.liquidOf[Idx(i)];
  if (v < 0 || l < 0) return perSpecies[Idx(v < 0 ? l : v)];
  const bool vapourHolds = sp.vapour[Idx(i)] > 0 || (!(sp.liquid[Idx(i)] > 0) && sp.vapourTotal > 0);
  return perSpecies[Idx(vapourHolds ? v : l)];
}

void Products(const Stage& st, const SolvedEnd& out, Stage2Output& o) {
  const Stage2Task& t = st.t;
  const System& sys = out.end.sys;
  const Split& sp = out.split;
  const double p = out.end.p;
  for (int r = 0; r < t.reactions; ++r) {
    double lnXV = 0, lnPhi = 0, lnXL = 0, lnF = 0, deltaNuMix = 0, lnKaL = 0;
    for (int i = 0; i < t.substances; ++i) {
      const double nu = t.nu[Idx(i)][Idx(r)];
      if (nu == 0) continue;
      if (st.member[Idx(i)] < 0) {
        lnKaL -= nu * sys.problem.mu0[Idx(sys.vapourOf[Idx(i)])];
        continue;
      }
      deltaNuMix += nu;
      auto lnFraction = [&](double amount, double total) {
        return amount > 0 && total > 0 ? nu * std::log(amount / total) : (nu > 0 ? -INFINITY : INFINITY);
      };
      if (const int k = sys.vapourOf[Idx(i)]; k >= 0) {
        lnXV += lnFraction(sp.vapour[Idx(i)], sp.vapourTotal);
        lnPhi += nu * out.lnCoef[Idx(k)];
      }
      if (const int k = sys.liquidOf[Idx(i)]; k >= 0) {
        lnXL += lnFraction(sp.liquid[Idx(i)], sp.liquidTotal);
        lnF += nu * out.lnCoef[Idx(k)];
        lnKaL -= nu * (sys.problem.mu0[Idx(k)] + sys.data[Idx(k)].v * (p - t.p) / st.RT);
      }
    }
    double condensedVolume = 0;
    for (int i = 0; i < t.substances; ++i)
      if (st.member[Idx(i)] < 0 || st.LiquidOnly()) condensedVolume += t.nu[Idx(i)][Idx(r)] * st.own[Idx(i)].v;
    const double lnK = -(t.deltaRG0[Idx(r)] + condensedVolume * (p - t.p)) / st.RT;
    const double K = SafeExp(lnK);
    std::array<double, 8> row{};
    if (st.LiquidOnly())
      row = {SafeExp(lnXL), SafeExp(lnF), K, 0, lnK, SafeExp(lnXL), SafeExp(lnF), K};
    else if (!st.VapourLiquid())
      row = {
          SafeExp(lnXV), SafeExp(lnPhi), K, SafeExp(lnXV + deltaNuMix * std::log(p / kStandardPressure)), lnK, 0, 0, 0};
    else
      row = {SafeExp(lnXV),
             SafeExp(lnPhi),
             K,
             SafeExp(lnXV + deltaNuMix * std::log(p / kStandardPressure)),
             lnK,
             SafeExp(lnXL),
             SafeExp(lnF),
             SafeExp(lnKaL)};
    o.products.push_back(row);
  }
}

// The vapour-liquid data of the members at T.
VapourLiquidData VapourLiquidOf(const Stage& st) {
  VapourLiquidData d;
  d.T = st.t.T;
  d.gas = st.models->gas.get();
  d.liquid = st.models->liquid.get();
  for (int i : st.models->members) {
    d.psat.push_back(st.psat[Idx(i)]);
    d.lnPhiSat.push_back(st.lnPhiSat[Idx(i)]);
    d.v.push_back(st.own[Idx(i)].v);
  }
  return d;
}

// p(LV) and p(VL) of the mixing phases' overall composition; 0 where they are not defined.
void SaturationPressures(const Stage& st, const Split& sp, Stage2Output& o) {
  Vec z;
  double total = 0;
  for (int i : st.models->members) {
    z.push_back(sp.global[Idx(i)]);
    total += sp.global[Idx(i)];
  }
  if (!(total > 0)) return;
  for (double& v : z) v /= total;
  const VapourLiquidData d = VapourLiquidOf(st);
  Vec other;
  double bubble = 0, dew = 0;
  if (BubblePressure(d, z, bubble, other) && DewPressure(d, z, dew, other)) {
    o.pBubble = bubble;
    o.pDew = dew;
  }
}

void FillHead(const Stage& st, const SolvedEnd& out, Stage2Output& o) {
  const Stage2Task& t = st.t;
  const int N = t.substances;
  const System& sys = out.end.sys;
  const Split& sp = out.split;
  const double p = out.end.p;
  o.T = t.T;
  o.p = p;
  const double mixing = sp.vapourTotal + sp.liquidTotal;
  const bool vapour = sp.vapourTotal > kAbsentShare * mixing, liquid = sp.liquidTotal > kAbsentShare * mixing;
  o.phaseState = st.LiquidOnly()      ? kPhaseLiquid
                 : !st.VapourLiquid() ? kPhaseVapour
                 : vapour && liquid   ? kPhaseVapourLiquid
                 : liquid             ? kPhaseLiquid
                                      : kPhaseVapour;
  o.zeta = mixing;
  o.etaV = mixing > 0 ? sp.vapourTotal / mixing : 0;
  o.nGlobal = sp.global;
  o.nV = sp.vapour;
  o.nL = sp.liquid;
  o.mu.clear();
  o.lnCoefficient.clear();
  o.fugacityV.assign(Idx(N), 0.0);
  o.activityL.assign(Idx(N), 0.0);
  double fu = 0;
  for (int i = 0; i < N; ++i) {
    o.mu.push_back(SubstanceValue(sys, sp, out.muRT, i) * st.RT);
    o.lnCoefficient.push_back(st.member[Idx(i)] < 0 ? 0 : SubstanceValue(sys, sp, out.lnCoef, i));
    const int v = sys.vapourOf[Idx(i)], l = sys.liquidOf[Idx(i)];
    if (v >= 0 && sys.place[Idx(v)] == Place::Gas && sp.vapourTotal > 0)
      o.fugacityV[Idx(i)] = sp.vapour[Idx(i)] / sp.vapourTotal * std::exp(out.lnCoef[Idx(v)]) * p;
    if (l >= 0 && sp.liquidTotal > 0)
      o.activityL[Idx(i)] = sp.liquid[Idx(i)] / sp.liquidTotal * std::exp(out.lnCoef[Idx(l)]);
    if (v >= 0 && l >= 0 && sys.place[Idx(v)] == Place::Gas && sp.vapour[Idx(i)] > 0 && sp.liquid[Idx(i)] > 0)
      fu = std::max(fu, std::fabs(out.muRT[Idx(v)] - out.muRT[Idx(l)]));
  }
  o.fuLV = fu;
  SaturationPressures(st, sp, o);
  o.deltaRZ.clear();
  for (int r = 0; r < t.reactions; ++r) {
    double a = 0;
    for (int i = 0; i < N; ++i) a += t.nu[Idx(i)][Idx(r)] * o.mu[Idx(i)];
    o.deltaRZ.push_back(a);
  }
  Products(st, out, o);
}

// The G of the phases: per mixing phase the sum of n mu and its amount.
void PhaseGibbs(const Stage& st, const SolvedEnd& out, double& gV, double& gL) {
  gV = gL = 0;
  const System& sys = out.end.sys;
  for (std::size_t k = 0; k < out.end.n.size(); ++k) {
    const double g = std::max(0.0, out.end.n[k]) * out.muRT[k] * st.RT;
    if (sys.place[k] == Place::Gas) gV += g;
    if (sys.place[k] == Place::Liquid) gL += g;
  }
}

// G and the mixing amount of the equilibrium in one phase only.
struct OnePhaseOnly {
  double G = 0, amount = 0;
};

void FillScalars(const Stage& st, const SolvedEnd& out, const State& end, const State& endPure, const State& start,
                 const State& startPure, const OnePhaseOnly& vapourOnly, const OnePhaseOnly& liquidOnly,
                 Stage2Output& o) {
  const double e = st.energies ? 1 : 0;
  double gV = 0, gL = 0;
  PhaseGibbs(st, out, gV, gL);
  using enum solverfiles::HeadScalar;
  auto& v = o.scalars;
  v[GReactionV] = e * vapourOnly.G;
  v[AmountReactionV] = vapourOnly.amount;
  v[GReactionL] = e * liquidOnly.G;
  v[AmountReactionL] = liquidOnly.amount;
  v[GPhaseV] = e * gV;
  v[AmountPhaseV] = out.split.vapourTotal;
  v[GPhaseL] = e * gL;
  v[AmountPhaseL] = out.split.liquidTotal;
  v[GEqu] = e * end.G;
  FillStateScalars(st.t, st.energies, out.split.global, start, startPure, end, endPure, o);
}

void InfoLines(const Stage& st, const std::vector<std::string>& formulas, const SolvedEnd& out, bool given,
               solverfiles::FromDl2& res) {
  const Stage2Task& t = st.t;
  const Stage2Output& o = res.head;
  auto& L = res.info;
  auto name = [&](int i) {
    const std::string f = Idx(i) < formulas.size() ? formulas[Idx(i)] : "";
    return "(" + std::to_string(i + 1) + ") " + (f.empty() ? "substance " + std::to_string(i + 1) : f);
  };
  L.push_back("Additional information (info) of the second stage GLS2_CALC");
  if (const char* gas = GasModelName(t.gasModel, t.phaseChoice)) L.push_back(std::string("Gas phase: ") + gas);
  if (const char* liquid = LiquidModelName(t.geModel, t.phaseChoice))
    L.push_back(std::string("Liquid phase: ") + liquid);
  if (st.VapourLiquid())
    L.push_back("Liquid standard state: pure liquid at its vapour pressure, compressed to p; gas at p0 = 101.325 kPa");
  if (given)
    L.push_back("State at the given extents of reaction (no equilibrium calculated)");
  else
    L.push_back(std::string("Equilibrium: ") + StatusText(out.end.eq.status) + ", " +
                std::to_string(out.end.eq.iterations) + " iterations of " + ProcedureText(t, true) +
                "; minimised: G at constant T and p" +
                (IsIsochoric(t.reactionType) ? " (the pressure at which it fills the volume)" : ""));
  if (!given && t.gMinProcedure == kGMinNaphtali)
    L.push_back("NAPHTALI's procedure does not take the phase models: NEWTON's procedure (potentials) was used");
  for (int r = 0; r < t.reactions; ++r)
    L.push_back("Reaction " + std::to_string(r + 1) + ": ln K = " + ExpNumber(o.products[Idx(r)][4]) +
                ", delta(R)z/RT = " + ExpNumber(o.deltaRZ[Idx(r)] / st.RT) +
                (!given && PracticallyComplete(out.end.eq, r) ? "  (practically complete)" : ""));
  const System& sys = out.end.sys;
  for (int i = 0; i < t.substances; ++i) {
    std::string line = Fixed(name(i), 22) + " n/kmol = " + ExpNumber(o.nGlobal[Idx(i)]);
    const int v = sys.vapourOf[Idx(i)], l = sys.liquidOf[Idx(i)];
    if (st.member[Idx(i)] < 0) line += "  pure phase, activity 1";
    if (v >= 0 && sys.place[Idx(v)] == Place::Gas) line += "  ln phi*(i)_V = " + ExpNumber(out.lnCoef[Idx(v)]);
    if (l >= 0) line += "  ln f(i)_L = " + ExpNumber(out.lnCoef[Idx(l)]);
    line += ", mu/(kJ/kmol) = " + ExpNumber(o.mu[Idx(i)]);
    L.push_back(line);
  }
  if (st.VapourLiquid()) L.push_back("Phases: eta(V) = " + ExpNumber(o.etaV) + ", Fu(LV) = " + ExpNumber(o.fuLV));
  if (o.pBubble > 0)
    L.push_back("Mixing phases: p(LV)/kPa = " + ExpNumber(o.pBubble) + ", p(VL)/kPa = " + ExpNumber(o.pDew));
  if (!st.energies) L.push_back("Project without database: energies and entropies are not known");
}

// What the hint on a liquid-like vapour says: the conditions, and the substances of the vapour
// below their critical temperature (those that make it a liquid).
std::string LiquidLikeLine(const Stage& st, const Stage2Output& o, const std::vector<SubstanceData>& substances) {
  std::string below;
  for (int i = 0; i < st.t.substances; ++i)
    if (o.nV[Idx(i)] > 0 && Idx(i) < substances.size() && o.T < substances[Idx(i)].komp.Tc)
      below += " (" + std::to_string(i + 1) + ") " + substances[Idx(i)].komp.Formel.trimmed();
  return "The vapour at T/K = " + ExpNumber(o.T) + ", p/kPa = " + ExpNumber(o.p) +
         " is liquid-like: the equation of state took its liquid root (below T(cr):" + below + ")";
}

// The hint on the start mixture of a vapour-liquid run: one phase only at T and p.
ReturnCode StartHint(const Stage& st, const Solved& start) {
  namespace codes = solverfiles::stage2;
  const Split sp = SplitOf(start.sys, start.n, st.t.substances);
  const double mixing = sp.vapourTotal + sp.liquidTotal;
  if (!(sp.liquidTotal > kAbsentShare * mixing)) return codes::kStartIsVapour;
  if (!(sp.vapourTotal > kAbsentShare * mixing)) return codes::kStartIsLiquid;
  return codes::kOk;
}

bool Finish(const Stage& st, SolvedEnd& out) {
  double p = 0;
  if (!ChemicalPotentials(out.end.sys.problem, out.end.n, out.muRT, p) ||
      !LnCoefficientsAt(out.end.sys.problem, out.end.n, out.lnCoef))
    return false;
  out.split = SplitOf(out.end.sys, out.end.n, st.t.substances);
  return true;
}

// The equilibrium in one phase only (0, 0 when it fails).
OnePhaseOnly Homogeneous(const Stage& st, Layout layout, double p) {
  Solved one = SolveAt(st, layout, p, st.t.n0, true);
  State s;
  if (!one.ok || !Evaluate(st, one.sys, one.n, p, s, Needs::Functions)) return {};
  const Split sp = SplitOf(one.sys, one.n, st.t.substances);
  return {s.G, sp.vapourTotal + sp.liquidTotal};
}

// The end at the stage's temperature: the equilibrium of the feed (the feed itself at given
// extents) at the task's pressure, or at the pressure at which it fills the vessel (where one is
// held), its search starting at `guess` (else the task's pressure).
bool SolveEnd(const Stage& st, Layout layout, const Vec& feed, bool given, const Vessel& vessel, SolvedEnd& out,
              PressureGuess* guess = nullptr) {
  auto solve = [&](double p, Solved& at) { at = SolvePhases(st, layout, p, feed, !given); };
  const bool solved = vessel.Held() ? PressureForVolume(st, vessel, solve, out.end, guess, &out.jumpsAt)
                                    : (solve(st.t.p, out.end), out.end.ok);
  return solved && Finish(st, out);
}

// The end state the state definition asks for: the mixture, or the substances apart.
bool EndStateOf(const Stage& st, const SolvedEnd& out, State& s, Needs needs = Needs::HeatCapacities) {
  return EndAsPure(st.t) ? EvaluateSeparated(st, out.split.global, out.end.p, s, needs)
                         : Evaluate(st, out.end.sys, out.end.n, out.end.p, s, needs);
}

// The stage of the task at temperature T (the end of a non-isothermal type); `task` holds the
// task the stage refers to.
std::optional<Fault> BuildStageAt(const Stage2Task& t, const StandardTable& table, double T,
                                  const std::vector<SubstanceData>& substances, const UnifacInput& unifac,
                                  Stage2Task& task, std::optional<Stage>& stage) {
  std::string why;
  if (!TaskAt(t, table, T, task, why)) return Fault{solverfiles::stage2::kNoEquilibrium, why};
  stage.emplace(task);
  return BuildStage(task, substances, unifac, *stage);
}

// What the end of a non-isothermal run depends on besides its temperature.
struct EndInputs {
  const Stage2Task& t;
  const StandardTable& table;
  const std::vector<SubstanceData>& substances;
  const UnifacInput& unifac;
  Layout layout;
  const Vec& feed;
  bool given;
  const Vessel& vessel;
};

// The stage of a non-isothermal task at the temperatures a search tries, one after another. The
// task and the stage are kept and moved to each temperature: the models are not built again
// (without a liquid mixture's model, whose making checks its parameters at the temperature), nor
// the systems the stage has made.
class MovingStage {
 public:
  explicit MovingStage(const EndInputs& in) : in_(in) {}
  // The stage at T; null where the data are not usable there.
  const Stage* At(double T) {
    if (T == at_) return &*stage_;
    at_ = NAN;
    std::string why;
    if (!(stage_ ? MoveTask : TaskAt)(in_.t, in_.table, T, task_, why)) return nullptr;
    if (stage_ && !stage_->models->liquid) {
      MoveStage(*stage_);
    } else {
      stage_.emplace(task_);
      if (BuildStage(task_, in_.substances, in_.unifac, *stage_)) {
        stage_.reset();
        return nullptr;
      }
    }
    at_ = T;
    return &*stage_;
  }

 private:
  const EndInputs& in_;
  Stage2Task task_;
  std::optional<Stage> stage_;
  double at_ = NAN;  // the temperature of the stage, NAN: none
};

// The end at temperature T with the stage there (`task` and `stage` keep what the end refers to).
bool EndAt(const EndInputs& in, double T, Stage2Task& task, std::optional<Stage>& stage, SolvedEnd& out) {
  return !BuildStageAt(in.t, in.table, T, in.substances, in.unifac, task, stage) &&
         SolveEnd(*stage, in.layout, in.feed, in.given, in.vessel, out);
}

// Where the searches for the pressure that fills the volume start, at every temperature the search
// for the end temperature tries: at the task's pressure, or at the last pressure found, moved to the
// temperature as the ideal gas's at constant volume, with the slope found there (a few steps fewer
// each).
enum class PressureStart { Task, Last };

// A system solved by another stage (a rounding away in temperature), bound to this stage's models.
void BindModels(const Stage& st, System& sys) {
  if (sys.gasPhase >= 0) sys.problem.phases[Idx(sys.gasPhase)].model = st.models->gas.get();
  if (sys.liquidPhase >= 0) sys.problem.phases[Idx(sys.liquidPhase)].model = st.models->liquid.get();
  sys.stage = 0;  // no longer the other stage's system as it was made
}

// A system of another stage (at another temperature) moved to this stage: its models and the data
// of its species there.
void MoveSystem(const Stage& st, System& sys) {
  BindModels(st, sys);
  SpeciesDataAt(st, sys);
}

// The amounts n (per species of `at.sys`, a system of the stage) held as they are, into `at`: at the
// task's pressure, or at the one at which they fill the vessel (its search starting at p).
bool HeldAmounts(const Stage& st, const Vessel& vessel, const Vec& n, double p, Solved& at) {
  if (!vessel.Held()) {
    HoldAt(st.t.p, n, at);
    return true;
  }
  // (The bracketing search, where the secant steps fail, solves at its pressures into a state of
  // its own: of the same system.)
  const System sys = at.sys;
  auto inVessel = [&](double pressure, Solved& out) {
    if (&out != &at) out.sys = sys;
    HoldAt(pressure, n, out);
  };
  PressureGuess guess{p};
  return PressureForVolume(st, vessel, inVessel, at, &guess);
}

// An end kept by the search for the end temperature: the task and the stage at its temperature
// (its systems refer to them) and the end solved there.
struct KeptEnd {
  Stage2Task task;
  std::optional<Stage> stage;
  SolvedEnd out;
  // The lever mixture of the ends beside a step, moved to where the phases it holds coexist (see
  // EndStates::Settle).
  bool settled = false;
};

// The ends the search for the end temperature of a non-isothermal type tries (see FindEndState):
// the end state with the models' residual and excess functions at each temperature, its held
// function less the start's (`target`). The tries move one stage from temperature to temperature;
// the ends kept have stages of their own. At constant volume the tries start their search for the
// pressure that fills the vessel at the task's pressure, or at the last one found (`start`).
class PhaseEnds : public EndStates, private SettlingPath {
 public:
  PhaseEnds(const EndInputs& in, double target, PressureStart start)
      : in_(in), held_(EndConditionOf(in.t.reactionType)), target_(target), start_(start), moving_(in) {}

  std::optional<double> Try(double T) override {
    tried.Add(T);
    const Stage* stage = moving_.At(T);
    SolvedEnd out;
    State s;
    PressureGuess guess;
    if (start_ == PressureStart::Last && lastT_ > 0) guess = {last_.p * T / lastT_, last_.slope};
    if (!stage || !SolveEnd(*stage, in_.layout, in_.feed, in_.given, in_.vessel, out, &guess) || !Converged(out.end) ||
        !EndStateOf(*stage, out, s, Needs::Functions))
      return std::nullopt;
    lastT_ = T;
    last_ = {out.end.p, guess.slope};
    return HeldExcess(held_, s, target_);
  }
  // The end kept is solved from the task's pressure, as the isothermal type solves it.
  std::optional<double> Keep(double T, Slot slot) override {
    std::unique_ptr<KeptEnd>& k = kept_[SlotIndex(slot)];
    k = std::make_unique<KeptEnd>();
    if (!EndAt(in_, T, k->task, k->stage, k->out) || !Converged(k->out.end)) return std::nullopt;
    return ExcessOf(*k);
  }
  std::optional<double> Mix(double w, double T) override {
    const std::unique_ptr<KeptEnd>&below = kept_[SlotIndex(Slot::Below)], &above = kept_[SlotIndex(Slot::Above)];
    std::unique_ptr<KeptEnd>& mixed = kept_[SlotIndex(Slot::Mixed)];
    if (!SidesOfTheStep()) return std::nullopt;
    // The mixtures the search tries at one temperature share its stage.
    if (!mixed || !mixed->stage || mixedAt_ != T) {
      mixed = std::make_unique<KeptEnd>();
      mixedAt_ = NAN;
      if (BuildStageAt(in_.t, in_.table, T, in_.substances, in_.unifac, mixed->task, mixed->stage)) return std::nullopt;
      mixedAt_ = T;
    }
    Solved& end = mixed->out.end;
    end = above->out.end;
    BindModels(*mixed->stage, end.sys);
    // In the vessel the sides fill it at pressures a rounding apart, or farther where the data step
    // with T: the mixture is taken at the pressure at which it fills it.
    if (!LeverMixture(end.sys.problem, below->out.end.eq, above->out.end.eq, w, end.eq) ||
        !HeldAmounts(*mixed->stage, in_.vessel, end.eq.n, end.p, end) ||
        !EquilibriumBetween(end.sys.problem, below->out.end.sys.problem, above->out.end.sys.problem, end.eq))
      return std::nullopt;
    if (!Finish(*mixed->stage, mixed->out)) return std::nullopt;
    return ExcessOf(*mixed);
  }
  std::optional<Settled> Settle(double w, double T) override {
    return SettleAcrossTheStep(*this, held_, Amount(in_.t.n0), w, T);
  }
  std::unique_ptr<KeptEnd> Take(Slot slot) { return std::move(kept_[SlotIndex(slot)]); }

  TriedTemperatures tried;

 private:
  // What the settling of the mixture asks (see SettlingPath): the states of its amounts are those
  // of the system of the side Above, moved to each temperature. (Sides of the same species, which
  // the lever rule mixes as well.)
  std::optional<SideStates> SidesOfTheStep() const override {
    const std::unique_ptr<KeptEnd>&below = kept_[SlotIndex(Slot::Below)], &above = kept_[SlotIndex(Slot::Above)];
    if (!below || !above || in_.given || below->out.end.sys.origin != above->out.end.sys.origin ||
        below->out.end.sys.place != above->out.end.sys.place)
      return std::nullopt;
    return SideStates{below->out.end.eq, above->out.end.eq, above->out.end.sys.problem};
  }
  bool AmountsAt(double T, const Vec& n, Vec& muRT, double& excess) override {
    const Stage* stage = moving_.At(T);
    if (!stage) return false;
    settling_.end.sys = kept_[SlotIndex(Slot::Above)]->out.end.sys;
    const std::optional<double> held = StateOfAmounts(*stage, n, settling_);
    if (!held) return false;
    muRT = settling_.muRT;
    excess = *held;
    return true;
  }
  std::optional<double> KeepSettled(double T, double /*w*/, const EquilibriumResult& state) override {
    const KeptEnd &below = *kept_[SlotIndex(Slot::Below)], &above = *kept_[SlotIndex(Slot::Above)];
    auto settled = std::make_unique<KeptEnd>();
    if (BuildStageAt(in_.t, in_.table, T, in_.substances, in_.unifac, settled->task, settled->stage))
      return std::nullopt;
    SolvedEnd& out = settled->out;
    out.end.sys = above.out.end.sys;
    if (!StateOfAmounts(*settled->stage, state.n, out)) return std::nullopt;
    out.end.eq = state;
    if (!EquilibriumBetween(out.end.sys.problem, below.out.end.sys.problem, above.out.end.sys.problem, out.end.eq))
      return std::nullopt;
    settled->settled = true;
    kept_[SlotIndex(Slot::Mixed)] = std::move(settled);
    mixedAt_ = T;
    return ExcessOf(*kept_[SlotIndex(Slot::Mixed)]);
  }
  // The amounts n held as they are in the system `out.end.sys` (of another stage) moved to the
  // stage, at the sides' pressure or in the vessel, into `out`: its held function less the start's.
  std::optional<double> StateOfAmounts(const Stage& stage, const Vec& n, SolvedEnd& out) const {
    const double p = kept_[SlotIndex(Slot::Above)]->out.end.p;
    MoveSystem(stage, out.end.sys);
    State s;
    if (!HeldAmounts(stage, in_.vessel, n, p, out.end) || !Finish(stage, out) ||
        !EndStateOf(stage, out, s, Needs::Functions))
      return std::nullopt;
    return HeldExcess(held_, s, target_);
  }
  std::optional<double> ExcessOf(const KeptEnd& k) const {
    State s;
    if (!EndStateOf(*k.stage, k.out, s, Needs::Functions)) return std::nullopt;
    return HeldExcess(held_, s, target_);
  }

  const EndInputs& in_;
  EndCondition held_;
  double target_;
  PressureStart start_;
  MovingStage moving_;
  double lastT_ = NAN;    // the temperature of the last end found by a try
  PressureGuess last_;    // its pressure and slope
  double mixedAt_ = NAN;  // the temperature of the stage of the mixture kept
  std::array<std::unique_ptr<KeptEnd>, kEndSlots> kept_;
  SolvedEnd settling_;  // the states of the steps that settle a mixture
};

// The end of a non-isothermal type found: the end kept (none where none was found) and how it
// stands.
struct PhaseEndFound {
  std::unique_ptr<KeptEnd> end;
  EndStanding standing;
};

// The end state of a non-isothermal type with the phase models (see FindEndState). At constant
// volume the search tries its pressures from the last one found; where its end does not hold the
// start's function (the pressures from the last one went another way, near a phase appearing),
// the search is made again with every pressure from the task's.
PhaseEndFound FindPhaseEnd(const EndInputs& in, double target) {
  const Stage2Task& t = in.t;
  const EndCondition held = EndConditionOf(t.reactionType);
  const double amount = Amount(t.n0);
  std::vector<PressureStart> starts = {PressureStart::Task};
  if (IsIsochoric(t.reactionType)) starts.insert(starts.begin(), PressureStart::Last);
  PhaseEndFound best;
  std::optional<EndFound> bestFound;
  for (const PressureStart start : starts) {
    PhaseEnds ends(in, target, start);
    const EndFound found = FindEndState(ends, held, amount, t.T, {kLowestTemperature, kHighestTemperature});
    if (found.outcome == EndFound::Outcome::None) {
      if (!bestFound) best.standing.fault = NoEndTemperatureFault(t, in.table, ends.tried, FormulasOf(in.substances));
    } else if (!bestFound || bestFound->outcome != EndFound::Outcome::Misses ||
               std::fabs(found.excess) < std::fabs(bestFound->excess)) {
      bestFound = found;
      best.end = ends.Take(found.slot);
    }
    if (bestFound && bestFound->outcome == EndFound::Outcome::Holds) break;
  }
  if (!bestFound) return best;
  State s;
  if (!EndStateOf(*best.end->stage, best.end->out, s)) {
    best.end.reset();
    best.standing.fault = Fault{solverfiles::stage2::kNoEquilibrium, "the models have no value at the result"};
    return best;
  }
  best.standing = StandingOf(t, *bestFound, s.Cp, s.Cv);
  if (best.standing.fault) best.end.reset();
  return best;
}

// ---- The diagram over the extent of reaction ------------------------------------------------------

// The real system at amounts n (per substance) along the path: its state, pressure, and ln of the
// mass-action product of fugacities (gas) or activities (liquid) of the one reaction.
struct PathPoint {
  State s;
  double p = 0, lnProduct = 0;
  double affinity = 0;  // sum of nu mu, kJ/kmol
};

// The system at amounts n (per substance, held as they are) at the task's pressure, or at the
// pressure at which it fills the vessel (where one is held), and its state there.
bool StillAt(const Stage& st, Layout layout, const Vec& n, const Vessel& vessel, Solved& at, State& s,
             Needs needs = Needs::HeatCapacities) {
  auto still = [&](double p, Solved& out) { SolveAt(st, layout, p, n, false, out); };
  if (vessel.Held()) {
    if (!PressureForVolume(st, vessel, still, at)) return false;
  } else {
    still(st.t.p, at);
  }
  return at.ok && Evaluate(st, at.sys, at.n, at.p, s, needs);
}

// The point of the system `at` (amounts held as they are, solved by StillAt) whose state is `s`.
bool PointOf(const Stage& st, const Solved& at, const State& s, PathPoint& pt) {
  pt.s = s;
  pt.p = at.p;
  Vec lnc, muRT;
  double unused = 0;
  if (!LnCoefficientsAt(at.sys.problem, at.n, lnc) || !ChemicalPotentials(at.sys.problem, at.n, muRT, unused))
    return false;
  // ln a = mu - mu0 at the system's pressure (the condensed terms cancel in the product as in K).
  pt.lnProduct = pt.affinity = 0;
  for (std::size_t k = 0; k < at.n.size(); ++k) {
    const double nu = st.t.nu[Idx(at.sys.origin[k])][0];
    pt.affinity += nu * muRT[k] * st.RT;
    if (nu != 0 && at.sys.place[k] != Place::Pure) pt.lnProduct += nu * (muRT[k] - at.sys.problem.mu0[k]);
  }
  return std::isfinite(pt.lnProduct);
}

bool PointAt(const Stage& st, Layout layout, const Vec& n, const Vessel& vessel, PathPoint& pt) {
  Solved at;
  State s;
  return StillAt(st, layout, n, vessel, at, s) && PointOf(st, at, s, pt);
}

// The one reaction over the substances in their own phases at the stage's T, held at constant T
// and p, or in the vessel: the ideal system whose extent range and points the diagrams share.
EquilibriumProblem PathProblem(const Stage& st, const Vessel& vessel) {
  const Stage2Task& t = st.t;
  EquilibriumProblem path;
  path.substances = t.substances;
  path.reactions = 1;
  path.nu = t.nu;
  path.n0 = t.n0;
  path.held = vessel.Held() ? HeldConstant::TemperatureVolume : HeldConstant::TemperaturePressure;
  path.T = t.T;
  path.p = path.pRef = t.p;
  path.V = vessel.V;
  path.feedGasRoom = vessel.room <= vessel.V ? vessel.room : 0;
  for (const SpeciesData& d : st.own) {
    path.pure.push_back(d.pure);
    path.mu0.push_back(d.g / st.RT);
    path.vCond.push_back(d.pure || st.LiquidOnly() ? d.v : 0.0);
  }
  return path;
}

// The ideal builder gives the range of Xi, the points and the labels; every value is then the
// real system's, the derivatives along Xi by central differences.
std::optional<solverfiles::DiagramData> RealDiagram(const Stage& st, Layout layout, const Vessel& vessel,
                                                    const State& start, const State& startPure, const State& end,
                                                    const State& endPure, const Stage2Output& o) {
  const Stage2Task& t = st.t;
  SystemModel ideal;
  ideal.T = t.T;
  ideal.pRef = t.p;
  ideal.mixing = st.LiquidOnly() ? MixingPhase::IdealLiquid : MixingPhase::IdealGas;
  ideal.species = st.own;
  solverfiles::DiagramData d = ExtentDiagram(ideal, PathProblem(st, vessel), t, o);
  d.header = DiagramHeaders(t, o, startPure, start, end, endPure);
  constexpr double kStepShare = 1e-4;  // of the range of the points
  const double range = d.rows.size() > 1 ? d.rows.back().xi - d.rows.front().xi : 0;
  std::vector<solverfiles::DiagramRow> rows;
  for (solverfiles::DiagramRow& row : d.rows) {
    // A step that keeps every amount positive.
    double h = kStepShare * range;
    Vec n(Idx(t.substances));
    for (int i = 0; i < t.substances; ++i) {
      const double nu = t.nu[Idx(i)][0];
      n[Idx(i)] = t.n0[Idx(i)] + nu * row.xi;
      if (nu != 0) h = std::min(h, 0.5 * n[Idx(i)] / std::fabs(nu));
    }
    if (!(h > 0)) continue;
    PathPoint c, up, down;
    auto at = [&](double shift, PathPoint& pt) {
      Vec m = n;
      for (int i = 0; i < t.substances; ++i) m[Idx(i)] += t.nu[Idx(i)][0] * shift;
      return PointAt(st, layout, m, vessel, pt);
    };
    if (!at(0, c) || !at(h, up) || !at(-h, down)) continue;
    auto slope = [&](double State::*f) { return (up.s.*f - down.s.*f) / (2 * h); };
    const double dG = slope(&State::G), dA = slope(&State::A);
    auto& v = row.values;
    v = {v[0],
         t.T,
         c.p,
         c.s.V,
         c.s.S_,
         t.T * c.s.S_,
         c.s.G,
         c.s.A,
         c.s.H,
         c.s.U,
         c.affinity,  // the slope of G at constant p, of A at constant V
         c.lnProduct,
         dG,
         dA,
         slope(&State::H),
         slope(&State::U),
         slope(&State::S_),
         slope(&State::V),
         (up.p - down.p) / (2 * h),
         0,
         (up.s.G - 2 * c.s.G + down.s.G) / (h * h),
         c.s.Cp,
         c.s.Cv,
         slope(&State::Cp),
         slope(&State::Cv)};
    bool finite = true;
    for (double x : v) finite = finite && std::isfinite(x);
    if (finite) rows.push_back(std::move(row));
  }
  d.rows = std::move(rows);
  return d;
}

// What a row of the path diagram holds of the start's function: what a 1E-4 relative error of its
// temperature T makes of it at the state `s` (the rows draw a curve; the single-precision data of a
// liquid step by more than the amounts resolve, which would leave out every row).
double RowTolerance(EndCondition held, const State& s, double T) {
  constexpr double kRelativeTemperature = 1e-4;
  // dH = Cp dT at constant p, dU = Cv dT at constant V, dS = Cp dT / T.
  const double heatCapacity = std::fabs(held == EndCondition::InternalEnergy ? s.Cv : s.Cp);
  return kRelativeTemperature * heatCapacity * (held == EndCondition::Entropy ? 1 : T);
}

// The diagram of a non-isothermal type along its path: per extent the temperature at which the
// real system of those amounts (held, not in equilibrium) has the start's S, H or U (`target`) at
// the start's pressure or in its vessel, and every column of the real system there.
solverfiles::DiagramData RealPathDiagram(const EndInputs& in, double target, const State& start, const State& startPure,
                                         const State& end, const State& endPure, const Stage& startStage,
                                         const Stage2Output& o) {
  const Stage2Task& t = in.t;
  const Layout layout = in.layout;
  const EndCondition held = EndConditionOf(t.reactionType);
  const bool endAsPure = EndAsPure(t);
  solverfiles::DiagramData d;
  d.description = PathDescription(t, o);
  d.header = DiagramHeaders(t, o, startPure, start, end, endPure);
  // The last two points found: the search for the next starts on the line through them (the rows
  // and the difference steps about them come in order of the extent, mostly close together).
  double lastXi[2] = {NAN, NAN}, lastT[2] = {NAN, NAN};
  MovingStage moving(in);  // the stage at every temperature tried
  const PathAt at = [&](double xi, double guess) -> std::optional<PathState> {
    Vec n(Idx(t.substances));
    double amount = 0;
    for (int i = 0; i < t.substances; ++i) {
      n[Idx(i)] = t.n0[Idx(i)] + t.nu[Idx(i)][0] * xi;
      amount += n[Idx(i)];
    }
    // The state whose S, H or U is held: the amounts as they are at T, or the substances apart.
    Solved still;   // its storage serves every temperature tried
    State mixture;  // the state of `still`
    const Stage* stage = nullptr;
    auto heldState = [&](double T, State& s, Needs needs) {
      stage = moving.At(T);
      if (!stage || !StillAt(*stage, layout, n, in.vessel, still, mixture, needs)) return false;
      if (!endAsPure) s = mixture;
      return !endAsPure || EvaluateSeparated(*stage, n, still.p, s, needs);
    };
    auto difference = [&](double T) -> std::optional<double> {
      State s;
      if (!heldState(T, s, Needs::Functions)) return std::nullopt;
      return HeldExcess(held, s, target);
    };
    const double line = lastT[1] + (lastT[1] - lastT[0]) / (lastXi[1] - lastXi[0]) * (xi - lastXi[1]);
    if (std::isfinite(line) && line > 0) guess = line;
    const std::optional<RisingRoot> root = SolveRising(difference, guess, {kLowestTemperature, kHighestTemperature});
    // Where a phase appears at once along the path (a substance boiling as a whole), or a model's
    // function steps with T, no temperature holds the start's function at these amounts: the row is
    // left out. (The heat capacity there, a difference across the step, widens the tolerance by half
    // the step, so that the side nearer the target passes: a step beyond the tolerance is one beyond
    // twice what a smooth function allows.)
    State s;
    if (!root) return std::nullopt;
    const double T = root->x;
    if (!heldState(T, s, Needs::HeatCapacities)) return std::nullopt;
    const double tolerance = RowTolerance(held, s, T);
    if (!(std::fabs(HeldValue(held, s) - target) <= tolerance) || EndedOnJump(*root, tolerance)) return std::nullopt;
    PathPoint pt;  // the amounts as they are at T, the state the last call of heldState left
    if (!PointOf(*stage, still, mixture, pt)) return std::nullopt;
    lastXi[0] = lastXi[1];
    lastT[0] = lastT[1];
    lastXi[1] = xi;
    lastT[1] = T;
    return PathState{T, pt.p, amount, pt.lnProduct, pt.s};
  };
  AddPathRows(t, PathProblem(startStage, in.vessel), at, d);
  return d;
}
}  // namespace

bool NeedsPhaseModels(const Stage2Task& t) {
  return t.phaseChoice == kPhaseVapourLiquid || (t.phaseChoice != kPhaseLiquid && !TakesIdealGas(t.gasModel)) ||
         (t.phaseChoice == kPhaseLiquid && t.geModel != kGeIdealMixture);
}

namespace {

// Why a vessel filled with liquid alone has no equilibrium.
std::string NoLiquidAtConstantVolume(const Stage2Task& t, const char* what) {
  return std::string(what) +
         " at constant volume has no equilibrium: the incompressible liquid fixes the volume by its amounts and "
         "no pressure balances the reactions; choose " +
         (t.reactionType == kIsothermalIsochoric ? "the isothermal-isobaric reaction type"
                                                 : "the reaction type at constant pressure");
}

}  // namespace

std::optional<Fault> LiquidAtConstantVolume(const Stage2Task& t) {
  if (!(t.phaseChoice == kPhaseLiquid && IsIsochoric(t.reactionType))) return std::nullopt;
  return Fault{solverfiles::stage2::kNoEquilibrium, NoLiquidAtConstantVolume(t, "a liquid mixture")};
}

bool BubblePressure(const VapourLiquidData& d, const Vec& x, double& p, Vec& y) {
  return SaturationPressure(d, x, true, p, y);
}

bool DewPressure(const VapourLiquidData& d, const Vec& y, double& p, Vec& x) {
  return SaturationPressure(d, y, false, p, x);
}

namespace {

// Per substance the molar volume of its liquid where one is present at the end (a pure liquid, or
// the liquid mixture), else 0.
Vec LiquidVolumesAt(const Stage& st, const Stage2Output& o) {
  Vec v(Idx(st.t.substances), 0.0);
  for (int i = 0; i < st.t.substances; ++i) {
    const bool pure = st.member[Idx(i)] < 0;
    const bool liquid = pure ? st.t.cpSource[Idx(i)] == kCpLiquid && o.nGlobal[Idx(i)] > 0 : o.nL[Idx(i)] > 0;
    if (liquid) v[Idx(i)] = st.own[Idx(i)].v;
  }
  return v;
}

// Why the end at the task's temperature failed.
std::string NoEndState(bool isochoric, Layout layout, const SolvedEnd& out) {
  if (!out.end.ok) return std::string("equilibrium: ") + StatusText(out.end.eq.status);
  if (!isochoric) return "equilibrium: the models have no value at the result";
  const std::string none = "equilibrium: no pressure at which the mixture fills the volume";
  if (!out.jumpsAt || layout != Layout::Vapour) return none;
  return none + ": at p/kPa = " + ExpNumber(*out.jumpsAt) +
         " its volume jumps from above the vessel's to below it, where a vapour and a liquid would form, which the "
         "gas phase alone does not take at constant volume (choose vapour and liquid as the phases)";
}

}  // namespace

void ComputeWithPhaseModels(const Stage2Task& t, const std::vector<SubstanceData>& substances,
                            const UnifacInput& unifac, Stage2Result& result) {
  namespace codes = solverfiles::stage2;
  solverfiles::FromDl2& res = result.file;
  const double amount = Amount(t.n0);
  if (!(amount > 0)) {
    res.code = codes::kTaskUnreadable;
    res.message = "no initial amounts";
    return;
  }
  // A non-isothermal type takes its start from the substances' functions as it takes its end (see
  // StartColumns).
  const bool nonIsothermal = NonIsothermal(t);
  std::optional<StandardTable> table;  // the substances at every T, for the non-isothermal types
  Stage2Task startTask;
  if (nonIsothermal) table.emplace(t, substances);
  std::string unusable;
  const Stage2Task& task = table && TaskAt(t, *table, t.T, startTask, unusable) ? startTask : t;
  Stage st(task);
  if (std::optional<Fault> fault = BuildStage(task, substances, unifac, st)) {
    res.code = fault->code;
    res.message = fault->why;
    return;
  }
  const Layout layout = st.VapourLiquid() ? Layout::Both : st.LiquidOnly() ? Layout::Liquid : Layout::Vapour;
  const bool given = t.xiGiven || !st.independent;
  const bool isochoric = IsIsochoric(t.reactionType);

  // The start: the feed at T and p, split into vapour and liquid when both are asked for. With
  // vapour and liquid a start that cannot be split or computed is only a hint: the start is then
  // taken as vapour, or left at zero.
  Solved start = SolvePhases(st, layout, t.p, t.n0, false);
  ReturnCode startHint = codes::kOk;
  if (st.VapourLiquid() && !start.ok) {
    startHint = codes::kStartFlashFailed;
    start = SolveAt(st, Layout::Vapour, t.p, t.n0, false);
  }
  State startState, startPure;
  if (!start.ok || !Evaluate(st, start.sys, start.n, t.p, startState) || !EvaluateSeparated(st, t.n0, t.p, startPure)) {
    if (!st.VapourLiquid()) {
      res.code = codes::kNoEquilibrium;
      res.message = "the models have no value for the start mixture";
      return;
    }
    startHint = codes::kStartNotComputed;
    startState = startPure = State{};
  }
  if (st.VapourLiquid() && startHint == codes::kOk) startHint = StartHint(st, start);
  // A start without vapour fills the vessel with liquid alone: the same as a liquid mixture.
  if (isochoric && startHint == codes::kStartIsLiquid) {
    res.code = codes::kNoEquilibrium;
    res.message = NoLiquidAtConstantVolume(t, "a start mixture that is all liquid");
    return;
  }

  SolvedEnd out;
  Vec feed = t.n0;
  if (given) {
    Vec xi(Idx(t.reactions), 0.0);
    if (t.xiGiven) xi = t.xi;
    EquilibriumProblem plain;
    plain.substances = t.substances;
    plain.reactions = t.reactions;
    plain.nu = t.nu;
    plain.n0 = t.n0;
    feed = AmountsAt(plain, xi);
    for (int i = 0; i < t.substances; ++i) {
      if (feed[Idx(i)] < -1e-6 * amount) {
        res.code = codes::kTaskUnreadable;
        res.message = "the given extents of reaction use up more than substance " + std::to_string(i + 1) + " holds";
        return;
      }
      feed[Idx(i)] = std::max(0.0, feed[Idx(i)]);
    }
    res.head.xi = xi;
  }
  // The end: at the task's temperature, or at the one where it holds the start's S, H or U.
  const Vessel vessel = isochoric ? VesselOf(st, start, startState) : Vessel{};
  std::unique_ptr<KeptEnd> endKept;  // the end of a non-isothermal type, with its stage
  EndStanding standing;              // how it holds the start's function
  double target = 0;                 // the start's S, H or U that a non-isothermal type holds
  if (nonIsothermal) {
    if (startHint == codes::kStartNotComputed) {
      res.code = codes::kNoEquilibrium;
      res.message = "the models have no value for the start mixture";
      return;
    }
    target = HeldValue(EndConditionOf(t.reactionType), StartAsPure(t) ? startPure : startState);
    PhaseEndFound found = FindPhaseEnd({t, *table, substances, unifac, layout, feed, given, vessel}, target);
    if (found.standing.fault) {
      res.code = found.standing.fault->code;
      res.message = found.standing.fault->why;
      return;
    }
    standing = found.standing;
    endKept = std::move(found.end);
    out = std::move(endKept->out);
  } else if (!SolveEnd(st, layout, feed, given, vessel, out)) {
    res.code = codes::kNoEquilibrium;
    res.message = NoEndState(isochoric, layout, out);
    return;
  }
  const Stage& es = endKept ? *endKept->stage : st;
  res.code = given ? (es.independent ? codes::kOk : codes::kNoComposition) : CodeOf(out.end.eq.status);
  if (!given) {
    res.head.xi.assign(Idx(t.reactions), 0.0);
    for (int r = 0; r < t.reactions && Idx(r) < out.end.eq.xi.size(); ++r) res.head.xi[Idx(r)] = out.end.eq.xi[Idx(r)];
  }
  Stage2Output& o = res.head;
  State endState, endPure;
  if (!Evaluate(es, out.end.sys, out.end.n, out.end.p, endState)) {
    res.code = codes::kNoEquilibrium;
    res.message = "the models have no value at the result";
    return;
  }
  FillHead(es, out, o);
  if (!given) ZeroWherePracticallyComplete(out.end.eq, o.deltaRZ);
  if (!EvaluateSeparated(es, o.nGlobal, out.end.p, endPure)) endPure = State{};
  OnePhaseOnly vapourOnly, liquidOnly;
  if (st.VapourLiquid()) {
    vapourOnly = Homogeneous(es, Layout::Vapour, t.p);
    liquidOnly = Homogeneous(es, Layout::Liquid, t.p);
  } else {
    (st.LiquidOnly() ? liquidOnly : vapourOnly) = {endState.G, out.split.vapourTotal + out.split.liquidTotal};
  }
  FillScalars(es, out, endState, endPure, startState, startPure, vapourOnly, liquidOnly, o);
  ZeroBelowTheSmallestAmount(o);
  // The diagram over the extent of the one reaction (at the task's temperature, or along the path
  // of a non-isothermal type; the program asks for none with vapour and liquid).
  if (t.diagramPoints > 0 && t.reactions == 1 && st.energies && !st.VapourLiquid()) {
    if (!nonIsothermal)
      result.diagram = RealDiagram(st, layout, vessel, startState, startPure, endState, endPure, o);
    else
      result.diagram = RealPathDiagram({t, *table, substances, unifac, layout, feed, given, vessel}, target, startState,
                                       startPure, endState, endPure, st, o);
  }
  if (!CompleteHead(t, es.t.deltaRG0, substances, st.energies, res)) {
    res.code = codes::kNoEquilibrium;
    res.message = "a result value is not a finite number at these conditions";
    return;
  }
  if (st.VapourLiquid() && res.code == codes::kOk) {
    if (o.phaseState == kPhaseVapour)
      res.code = codes::kHomogeneousVapour;
    else if (o.phaseState == kPhaseLiquid)
      res.code = codes::kHomogeneousLiquid;
    else
      res.code = startHint;
  }
  const std::string modelNote = st.models->interactionsAllZero ? "every interaction parameter is 0" : "";
  if (res.code == codes::kOk && st.models->interactionsAllZero) res.code = codes::kInteractionsZero;
  // A vapour alone: the root the equation of state took may be its liquid one.
  const bool liquidLike = layout == Layout::Vapour && VapourLiquidLike(es, out.end, out.end.p);
  InfoLines(es, FormulasOf(substances), out, given, res);
  if (endKept && endKept->settled) res.info.push_back(SettledMixtureLine(t));
  if (nonIsothermal) res.info.push_back(EndTemperatureLine(t, o));
  if (liquidLike) res.info.push_back(LiquidLikeLine(es, o, substances));
  if (res.code == codes::kOk && liquidLike) {
    res.code = codes::kVapourLiquidLike;
    res.message = res.info.back();
  }
  if (!st.independent)
    res.message = "the reactions are not independent: no composition, only the constants";
  else if (!modelNote.empty() && res.code == codes::kInteractionsZero)
    res.message = modelNote;
  NoteHeld(standing, res);
  if (vessel.Held()) {
    const double expansion =
        table ? CondensedExpansion(*table, o.T, t.p, CondensedAmounts(es, out.end), standing.uncertainty) : 0.0;
    NoteUnresolvedRoomIn(es, vessel, out.end, res, expansion);
  }
  CheckResultHeatCapacities(t, substances, table ? &*table : nullptr, result.diagram ? &*result.diagram : nullptr, res);
  NoteCompressedLiquids(LiquidVolumesAt(es, o), o.p, o.T, FormulasOf(substances), res);
}

}  // namespace qv::thermo
