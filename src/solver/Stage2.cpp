#include "solver/Stage2.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "exchange/CodeNames.h"
#include "solver/Coexistence.h"
#include "solver/Constants.h"
#include "solver/DiagramData.h"
#include "solver/EnergyBalance.h"
#include "solver/Equilibrium.h"
#include "solver/ExergyAnalysis.h"
#include "solver/HeatCapacityCheck.h"
#include "solver/Naphtali.h"
#include "solver/PathDiagram.h"
#include "solver/Stage2Common.h"
#include "solver/Stage2Phases.h"
#include "solver/SystemState.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

using namespace stage2detail;

namespace {

constexpr double kLnLargest = 709.78;  // ln(1E+308): K beyond it is written as 1E+308

// Two volumes closer than this share of the larger are one volume: what lies between them is the
// rounding of the sums behind each (a constant-volume run holds its vessel to about 1E-12 of it).
constexpr double kSameVolume = 1e-9;

// end - start, or 0 where the two are one volume: a constant-volume run changes no volume, not
// even by the rounding of its sums.
double VolumeChange(double end, double start) {
  const double change = end - start;
  return std::fabs(change) <= kSameVolume * std::max(std::fabs(end), std::fabs(start)) ? 0.0 : change;
}

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

double Amount(const Vec& n) {
  double amount = 0;
  for (double x : n) amount += x;
  return amount;
}

double SafeExp(double x) {
  if (std::isnan(x)) return 0;
  if (x > kLnLargest) return 1e308;
  return std::exp(x);
}

}  // namespace stage2detail

namespace {

// What the task asks that the stage cannot compute: a reaction type this version has not, a
// liquid at constant volume, conditions or constants out of every range, a non-isothermal type
// without the substances' data.
std::optional<Fault> TaskFault(const Stage2Task& t, const std::vector<SubstanceData>& substances) {
  if (!IsOneOf(t.reactionType, kTaskReactionTypes))
    return Fault{stage2::kNotAvailable,
                 "reaction type " + std::to_string(CodeNumber(t.reactionType)) + " is not available in this version"};
  if (std::optional<Fault> fault = LiquidAtConstantVolume(t)) return fault;
  if (!TemperatureInRange(t.T) || !PressureInRange(t.p))
    return Fault{stage2::kTemperaturePressure, std::string("temperature or pressure outside ") + RangeText()};
  for (int r = 0; r < t.reactions; ++r)
    if (!(std::fabs(t.deltaRG0[Idx(r)]) <= kLargestLnK * kGasConstant * t.T))
      return Fault{stage2::kTaskUnreadable,
                   "delta(R)G0 of reaction " + std::to_string(r + 1) + " outside |delta(R)G0| <= 1E+05 R T"};
  if (NonIsothermal(t) && (t.kSource != solverfiles::kKFromData || substances.size() != Idx(t.substances)))
    return Fault{stage2::kTaskUnreadable,
                 "the non-isothermal reaction types need the substances' data (no given delta(R)G0)"};
  return std::nullopt;
}

// Everything the stage works with at one temperature, derived from the task.
struct Setup {
  SystemModel model;
  EquilibriumProblem problem;
  std::vector<double> psat;
  std::vector<double> deltaRG0;  // per reaction at T, kJ/kmol
  bool energies = true;          // false without a database: only volumes and amounts are known
  // At constant volume, the condensed feed fills the vessel: the gas was given the room that the
  // rounding of their volume leaves (see MinimiseInVessel).
  bool roomOfTheRounding = false;
};

// The amounts at the end: at the given extents, or at equilibrium.
struct EndComposition {
  EquilibriumResult eq;
  // The task's procedure ended so, and the equilibrium is that of the other one (see Minimise).
  std::optional<EquilibriumStatus> askedEnded;
  GMinProcedureCode procedure = kGMinNewton;  // whose equilibrium `eq` is
  Vec n, xi;
  double p = 0;
  ReturnCode code = stage2::kOk;
  std::string message;
  // The end of a non-isothermal type was found by the other procedure, after the task's found none
  // that holds the start's function: the line that says so.
  std::string otherProcedure;
  // The end is the lever mixture of the equilibria a rounding below and above a step of the held
  // function (see EndStates::Mix): how each of them came about (below, above; none for an end that
  // is an equilibrium of its own), and whether the mixture was moved to where the phases it holds
  // coexist (EndStates::Settle).
  struct Side {
    double T = 0;
    GMinProcedureCode procedure = kGMinNewton;
    int iterations = 0;
    std::optional<EquilibriumStatus> askedEnded;
    std::optional<RestartFromExtents> restart;
  };
  std::vector<Side> sides;
  double belowShare = 0;  // of the amounts of the mixture, before it was moved
  bool settled = false;
};

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

// The columns the first stage computed at the task's temperature.
PureColumns ColumnsOfTask(const Stage2Task& t) {
  const std::size_t N = Idx(t.substances);
  if (t.kSource == solverfiles::kKWithoutDatabase)
    return {std::vector<double>(N, 0.0), std::vector<double>(N, 0.0), std::vector<double>(N, 0.0),
            std::vector<double>(N, 0.0), std::vector<double>(N, 0.0)};
  return {t.pure[0], t.pure[1], t.pure[3], t.pure[4], t.pure[5]};
}

}  // namespace stage2detail

namespace {

PureColumns ColumnsOf(const std::vector<StandardValues>& values) {
  PureColumns c;
  for (const StandardValues& v : values) {
    c.g.push_back(v.g);
    c.h.push_back(v.h);
    c.cp.push_back(v.cp);
    c.v.push_back(v.v);
    c.psat.push_back(v.psat);
  }
  return c;
}

std::vector<double> ReactionSums(const Stage2Task& t, const std::vector<double>& g) {
  std::vector<double> sums(Idx(t.reactions), 0.0);
  for (int r = 0; r < t.reactions; ++r)
    for (int i = 0; i < t.substances; ++i) sums[Idx(r)] += t.nu[Idx(i)][Idx(r)] * g[Idx(i)];
  return sums;
}

// The columns of the start. A non-isothermal type takes them from the substances' functions at the
// task's temperature (`table`), as it takes those of its end at every other: the task carries the
// heat capacities and molar volumes with seven digits only, and at constant volume a liquid's volume
// at the start seven digits off its volume at the end would shift the room of a trace of gas beside
// it by more than that room.
PureColumns StartColumns(const Stage2Task& t, const StandardTable* table) {
  std::vector<StandardValues> values;
  std::string unusable;
  if (!table || !table->At(t.T, t.p, values, unusable)) return ColumnsOfTask(t);
  return ColumnsOf(values);
}

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

// Standard potentials made consistent with the delta(R)G0 the task gives (from the data, typed
// by the user, or alone without a database): the correction nu c with nu^T nu c = the
// difference is the smallest change that makes sum nu g match every reaction. False when the
// reactions are not independent.
bool ConsistentPotentials(const Stage2Task& t, const std::vector<double>& deltaRG0, std::vector<double>& g) {
  const int N = t.substances, R = t.reactions;
  Mat normal(R, R);
  Vec diff(Idx(R), 0.0);
  for (int r = 0; r < R; ++r) {
    diff[Idx(r)] = deltaRG0[Idx(r)];
    for (int i = 0; i < N; ++i) diff[Idx(r)] -= t.nu[Idx(i)][Idx(r)] * g[Idx(i)];
    for (int q = 0; q < R; ++q)
      for (int i = 0; i < N; ++i) normal(r, q) += t.nu[Idx(i)][Idx(r)] * t.nu[Idx(i)][Idx(q)];
  }
  Vec c;
  if (!SolveGeneral(normal, diff, c, 1e-10)) return false;
  for (int i = 0; i < N; ++i)
    for (int r = 0; r < R; ++r) g[Idx(i)] += t.nu[Idx(i)][Idx(r)] * c[Idx(r)];
  return true;
}

SpeciesData SpeciesFrom(const Stage2Task& t, const PureColumns& c, double g, double T, int i) {
  SpeciesData sp;
  sp.pure = t.cpSource[Idx(i)] == kCpSolid || t.cpSource[Idx(i)] == kCpLiquid;
  sp.g = g;
  sp.h = c.h[Idx(i)];
  sp.s = (sp.h - sp.g) / T;
  sp.cp = c.cp[Idx(i)];
  sp.v = c.v[Idx(i)] > 0 ? c.v[Idx(i)] : std::max(0.0, t.molarVolume[Idx(i)]);
  return sp;
}

double VapourPressureFrom(const Stage2Task& t, const PureColumns& c, int i) {
  const double p0 = c.psat[Idx(i)];
  return p0 > 0 ? p0 : std::max(0.0, t.vapourPressure[Idx(i)]);
}

}  // namespace stage2detail

namespace {

// The setup at temperature T from the substances' columns there and delta(R)G0 per reaction.
// False when the reactions are not independent (the setup is complete all the same).
bool BuildSetup(const Stage2Task& t, const PureColumns& c, double T, const std::vector<double>& deltaRG0, Setup& s,
                std::string& why) {
  const int N = t.substances;
  s.energies = t.kSource != solverfiles::kKWithoutDatabase;
  s.deltaRG0 = deltaRG0;
  std::vector<double> g = c.g;
  const bool independent = ConsistentPotentials(t, deltaRG0, g);
  if (!independent) why = "the reactions are not independent: no composition, only the constants";
  const double RT = kGasConstant * T;
  s.model.T = T;
  s.model.pRef = t.p;
  s.model.mixing = t.phaseChoice == kPhaseLiquid ? MixingPhase::IdealLiquid : MixingPhase::IdealGas;
  EquilibriumProblem& pr = s.problem;
  pr.substances = N;
  pr.reactions = t.reactions;
  pr.nu = t.nu;
  pr.n0 = t.n0;
  pr.mixing = s.model.mixing;
  pr.held = IsIsochoric(t.reactionType) ? HeldConstant::TemperatureVolume : HeldConstant::TemperaturePressure;
  pr.T = T;
  pr.p = t.p;
  pr.pRef = t.p;
  for (int i = 0; i < N; ++i) {
    const SpeciesData sp = SpeciesFrom(t, c, g[Idx(i)], T, i);
    s.model.species.push_back(sp);
    s.psat.push_back(VapourPressureFrom(t, c, i));
    pr.mu0.push_back(sp.g / RT);
    pr.pure.push_back(sp.pure);
    pr.vCond.push_back(sp.pure || pr.mixing == MixingPhase::IdealLiquid ? sp.v : 0.0);
  }
  return independent;
}

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

bool NonIsothermal(const Stage2Task& t) { return EndConditionOf(t.reactionType) != EndCondition::Temperature; }
bool StartAsPure(const Stage2Task& t) { return StartsAsPure(t.stateDefinition); }
bool EndAsPure(const Stage2Task& t) { return EndsAsPure(t.stateDefinition); }

ReturnCode CodeOf(EquilibriumStatus status) {
  switch (status) {
    case EquilibriumStatus::Converged: return stage2::kOk;
    case EquilibriumStatus::PracticallyComplete: return stage2::kPracticallyComplete;
    case EquilibriumStatus::IterationLimit: return stage2::kIterationLimit;
    case EquilibriumStatus::NoDescent: return stage2::kNoDescent;
    case EquilibriumStatus::ActiveSetCycling: return stage2::kPhaseCycling;
    case EquilibriumStatus::Unbounded:
    case EquilibriumStatus::NoRoomForGas:
    case EquilibriumStatus::Invalid: break;
  }
  return stage2::kNoEquilibrium;
}

bool PracticallyComplete(const EquilibriumResult& eq, int reaction) {
  return Idx(reaction) < eq.reactionComplete.size() && eq.reactionComplete[Idx(reaction)];
}

void ZeroBelowTheSmallestAmount(Stage2Output& o) {
  constexpr double kSmallestAmount = 1e-300;  // kmol
  auto zeroIfBelow = [](double& n) {
    if (std::fabs(n) < kSmallestAmount) n = 0;
  };
  for (std::vector<double>* column : {&o.nGlobal, &o.nV, &o.nL, &o.xi})
    for (double& n : *column) zeroIfBelow(n);
  zeroIfBelow(o.zeta);
  for (const solverfiles::HeadScalar amount : solverfiles::kAmountScalars) zeroIfBelow(o.scalars[amount]);
}

void ZeroWherePracticallyComplete(const EquilibriumResult& eq, std::vector<double>& deltaRZ) {
  for (std::size_t r = 0; r < deltaRZ.size(); ++r)
    if (PracticallyComplete(eq, static_cast<int>(r))) deltaRZ[r] = 0;
}

const char* StatusText(EquilibriumStatus status) {
  switch (status) {
    case EquilibriumStatus::Converged: return "converged";
    case EquilibriumStatus::PracticallyComplete:
      return "converged; a reaction is practically complete (an amount below 1E-300 of the feed)";
    case EquilibriumStatus::IterationLimit: return "not converged within the iteration limit";
    case EquilibriumStatus::NoDescent: return "not converged: no further decrease found";
    case EquilibriumStatus::ActiveSetCycling: return "not converged: phases kept appearing and vanishing";
    case EquilibriumStatus::Unbounded: return "the amounts grow without limit (stoichiometry not balanced)";
    case EquilibriumStatus::NoRoomForGas:
      return "the condensed phases fill the volume, no room is left for a gas (the pressure is not defined)";
    case EquilibriumStatus::Invalid: return "no state to start from";
  }
  return "";
}

}  // namespace stage2detail

namespace {

// ln K of reaction r at pressure p: the condensed standard states are taken at the system
// pressure, so K moves with p by the volume of reaction of the condensed species.
double LnK(const Stage2Task& t, const Setup& s, int r, double p) {
  double condensedVolume = 0;
  for (int i = 0; i < t.substances; ++i)
    if (s.problem.vCond[Idx(i)] > 0) condensedVolume += t.nu[Idx(i)][Idx(r)] * s.problem.vCond[Idx(i)];
  return -(s.deltaRG0[Idx(r)] + condensedVolume * (p - t.p)) / (kGasConstant * s.model.T);
}

void Products(const Stage2Task& t, const Setup& s, const Vec& n, double p, Stage2Output& o) {
  const bool gas = s.model.mixing == MixingPhase::IdealGas;
  double mix = 0;
  for (int i = 0; i < t.substances; ++i)
    if (!s.problem.pure[Idx(i)]) mix += n[Idx(i)];
  for (int r = 0; r < t.reactions; ++r) {
    double lnX = 0, deltaNuMix = 0;
    for (int i = 0; i < t.substances; ++i) {
      const double nu = t.nu[Idx(i)][Idx(r)];
      if (s.problem.pure[Idx(i)] || nu == 0) continue;
      deltaNuMix += nu;
      const double x = mix > 0 ? n[Idx(i)] / mix : 0;
      lnX += x > 0 ? nu * std::log(x) : (nu > 0 ? -INFINITY : INFINITY);
    }
    const double lnK = LnK(t, s, r, p);
    const double K = SafeExp(lnK);
    std::array<double, 8> row{};
    if (gas)
      row = {SafeExp(lnX), 1, K, SafeExp(lnX + deltaNuMix * std::log(p / kStandardPressure)), lnK, 0, 0, 0};
    else
      row = {SafeExp(lnX), 1, K, 0, lnK, SafeExp(lnX), 1, K};
    o.products.push_back(row);
  }
}

// `startModel`: the substances at the start temperature (that of `s` for the isothermal types).
void FillStateValues(const Stage2Task& t, const SystemModel& startModel, const Setup& s, const Vec& n, double pEnd,
                     Stage2Output& o) {
  const SystemModel& m = s.model;
  const SystemState<double> sm = EvaluateSystem<double>(startModel, t.n0, t.p, false);
  const SystemState<double> sp = EvaluateSystem<double>(startModel, t.n0, t.p, true);
  const SystemState<double> em = EvaluateSystem<double>(m, n, pEnd, false);
  const SystemState<double> ep = EvaluateSystem<double>(m, n, pEnd, true);
  const bool gas = m.mixing == MixingPhase::IdealGas;
  const double e = s.energies ? 1 : 0;  // energies are not known without a database
  double gMix = 0;
  for (int i = 0; i < t.substances; ++i)
    if (!m.species[Idx(i)].pure && n[Idx(i)] > 0) gMix += n[Idx(i)] * o.mu[Idx(i)];
  using enum solverfiles::HeadScalar;
  auto& v = o.scalars;
  v[GReactionV] = gas ? e * em.G : 0;
  v[AmountReactionV] = gas ? em.mixAmount : 0;
  v[GReactionL] = gas ? 0 : e * em.G;
  v[AmountReactionL] = gas ? 0 : em.mixAmount;
  v[GPhaseV] = gas ? e * gMix : 0;
  v[AmountPhaseV] = gas ? em.mixAmount : 0;
  v[GPhaseL] = gas ? 0 : e * gMix;
  v[AmountPhaseL] = gas ? 0 : em.mixAmount;
  v[GEqu] = e * em.G;
  FillStateScalars(t, s.energies, n, sm, sp, em, ep, o);
}

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

void FillStateScalars(const Stage2Task& t, bool energies, const Vec& n, const SystemState<double>& sm,
                      const SystemState<double>& sp, const SystemState<double>& em, const SystemState<double>& ep,
                      Stage2Output& o) {
  const double e = energies ? 1 : 0;  // energies are not known without a database
  using enum solverfiles::HeadScalar;
  auto& v = o.scalars;
  v[GStart] = e * sm.G;
  v[AStart] = e * sm.A;
  v[UEqu] = e * em.U;
  v[AEqu] = e * em.A;
  v[GEndPure] = e * ep.G;
  v[AEndPure] = e * ep.A;
  v[HEqu] = e * em.H;
  v[HStart] = e * sm.H;
  v[HEndPure] = e * ep.H;
  v[CpEqu] = e * em.Cp;
  v[CpStart] = e * sm.Cp;
  v[CvEqu] = e * em.Cv;
  v[SEqu] = e * em.S_;
  v[SStart] = e * sm.S_;
  v[SEndPure] = e * ep.S_;
  v[CvStart] = e * sm.Cv;
  double total = 0;
  for (double x : n) total += x;
  v[AmountEqu] = total;
  v[GStartPure] = e * sp.G;
  v[VEqu] = em.V;
  v[VStart] = sm.V;
  v[VEndPure] = ep.V;
  v[UStart] = e * sm.U;
  v[UEndPure] = e * ep.U;
  v[HStartPure] = e * sp.H;
  v[SStartPure] = e * sp.S_;
  v[VStartPure] = sp.V;
  v[AStartPure] = e * sp.A;
  v[UStartPure] = e * sp.U;
  const bool startPure = StartAsPure(t), endPure = EndAsPure(t);
  const SystemState<double>& a = startPure ? sp : sm;
  const SystemState<double>& b = endPure ? ep : em;
  o.dG = e * (b.G - a.G);
  o.dH = e * (b.H - a.H);
  o.dS = e * (b.S_ - a.S_);
  o.dV = VolumeChange(b.V, a.V);
  o.dA = e * (b.A - a.A);
  o.dU = e * (b.U - a.U);
}

}  // namespace stage2detail

namespace {

// The figures the record of calculations keeps: T, the Carnot factor of heat at the mean
// temperature of the process, delta(R)G0 of the first reaction at the end temperature, and the
// exergy of the heat of the process (its enthalpy change at constant p, internal-energy change
// at constant V) with the exergy lost by running the process irreversibly; the reversible heat
// T(m) dS and its exergy. The shares of the exergy analysis (the last four) follow from the
// exergies of start and end (AnalyseExergy).
void EfficiencyFigures(const Stage2Task& t, const Setup& s, Stage2Output& o) {
  const double T = o.tMean;
  const double carnot = 1 - t.Tu / T;
  const double heat = IsIsochoric(t.reactionType) ? o.dU : o.dH;
  const double reversibleHeat = T * o.dS;
  o.effValues = {o.T,
                 carnot,
                 s.deltaRG0[0],
                 heat * carnot,
                 t.Tu * (o.dS - heat / T),
                 reversibleHeat,
                 reversibleHeat * carnot,
                 0,
                 0,
                 0,
                 0};
}

std::string Fixed(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

bool ByExtents(const Stage2Task& t) { return t.gMinProcedure == kGMinNaphtali; }

// The equilibrium found, and how the procedure the task asks for ended where the other one's is
// the answer.
struct Minimised {
  EquilibriumResult eq;
  std::optional<EquilibriumStatus> askedEnded;
};

// The equilibrium by one procedure: NEWTON in the potentials of the conservation laws, NAPHTALI in
// the extents of reaction.
EquilibriumResult MinimiseBy(GMinProcedureCode procedure, const EquilibriumProblem& problem) {
  return procedure == kGMinNaphtali ? SolveByExtents(problem).equilibrium : SolveEquilibrium(problem);
}

// The procedures to try, the task's first: where NAPHTALI's ends short of the equilibrium, NEWTON's
// answers where it reaches it (NEWTON's runs again from NAPHTALI's equilibrium by itself).
std::vector<GMinProcedureCode> ProceduresOf(const Stage2Task& t) {
  if (ByExtents(t)) return {kGMinNaphtali, kGMinNewton};
  return {kGMinNewton};
}

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

constexpr const char* kNewtonText = "NEWTON's procedure (potentials of the conservation laws)";
constexpr const char* kNaphtaliText = "NAPHTALI's procedure (extents of reaction)";

std::string ProcedureText(const Stage2Task& t, bool phaseModels) {
  return !phaseModels && ByExtents(t) ? kNaphtaliText : kNewtonText;
}

const char* HeldFunction(const Stage2Task& t) { return HeldLetter(EndConditionOf(t.reactionType)); }

std::string EndTemperatureLine(const Stage2Task& t, const Stage2Output& o) {
  return std::string("End temperature from ") + HeldFunction(t) + "(end) = " + HeldFunction(t) +
         "(start) at constant " + (IsIsochoric(t.reactionType) ? "V" : "p") + ": T/K = " + ExpNumber(o.T) + " (start " +
         ExpNumber(t.T) + ")";
}

double HeldValue(EndCondition held, const SystemState<double>& st) {
  switch (held) {
    case EndCondition::Entropy: return st.S_;
    case EndCondition::Enthalpy: return st.H;
    case EndCondition::InternalEnergy: return st.U;
    case EndCondition::Temperature: break;
  }
  return 0;
}

std::optional<double> HeldExcess(EndCondition held, const SystemState<double>& st, double target) {
  const double value = HeldValue(held, st) - target;
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

EndStanding StandingOf(const Stage2Task& t, const EndFound& found, double Cp, double Cv) {
  // Beyond this share of T an end that misses the start's function is no end temperature.
  constexpr double kFarFromTheEnd = 1e-4;
  const EndCondition held = EndConditionOf(t.reactionType);
  // dU = Cv dT at constant V, dH = Cp dT at constant p, dS = Cp dT / T.
  const double slope = std::fabs(held == EndCondition::InternalEnergy ? Cv
                                 : held == EndCondition::Enthalpy     ? Cp
                                                                      : Cp / found.T);
  EndStanding standing;
  // An end across a step of the data has exact amounts: its temperature is known as that of any end.
  const double miss = found.dataStep > 0 ? found.resolution : std::max(found.resolution, std::fabs(found.excess));
  standing.uncertainty = slope > 0 ? miss / slope : 0;
  if (found.dataStep > 0)
    standing.dataStep = found.why + "; the end holds " + HeldFunction(t) + " to " + ExpNumber(std::fabs(found.excess));
  if (found.outcome == EndFound::Outcome::Holds) return standing;
  if (!(standing.uncertainty <= kFarFromTheEnd * found.T)) {
    standing.fault = Fault{stage2::kNoEquilibrium, NoEndTemperature(t) + ": " + found.why};
    return standing;
  }
  standing.notHeld =
      "Not converged: " + found.why + "; the end temperature is uncertain by dT/K = " + ExpNumber(standing.uncertainty);
  return standing;
}

void NoteHeld(const EndStanding& standing, solverfiles::FromDl2& res) {
  if (!stage2::HasValues(res.code)) return;
  if (!standing.dataStep.empty()) res.info.push_back(standing.dataStep);
  if (standing.notHeld.empty()) return;
  res.info.push_back(standing.notHeld);
  res.code = stage2::kNoDescent;
  res.message = standing.notHeld;
}

double CondensedExpansion(const StandardTable& table, double T, double p, const Vec& condensed, double dT) {
  constexpr double kSlopeStep = 1e-6;  // of T: the molar volumes are smooth in T
  std::vector<StandardValues> above, below;
  std::string ignored;
  const double h = kSlopeStep * T;
  if (!(dT > 0) || !table.At(T + h, p, above, ignored) || !table.At(T - h, p, below, ignored)) return 0;
  double expansion = 0;
  for (std::size_t i = 0; i < condensed.size() && i < above.size(); ++i)
    expansion += std::fabs(condensed[i]) * std::fabs(above[i].v - below[i].v) / (2 * h) * dT;
  return expansion;
}

std::string SettledMixtureLine(const Stage2Task& t) {
  return std::string("The mixture holds phases that neither side holds together, which coexist at one ") +
         "temperature only: Newton's steps in the temperature and the extents of reaction moved it to where " +
         "they are at equilibrium together and hold " + HeldFunction(t) + "(start)";
}

std::string NoEndTemperature(const Stage2Task& t) {
  return std::string("no end temperature at which ") + HeldFunction(t) + " of the end state equals that of the start";
}

Fault NoEndTemperatureFault(const Stage2Task& t, const StandardTable& table, const TriedTemperatures& tried,
                            const std::vector<std::string>& formulas) {
  const CpCheck negative = CheckWhereNoEndTemperature(table, t.p, tried, formulas);
  if (negative.code != stage2::kOk) return Fault{negative.code, negative.message};
  return Fault{stage2::kNoEquilibrium, NoEndTemperature(t)};
}

void NoteUnresolvedRoom(double room, double rounding, solverfiles::FromDl2& res, bool roomOfTheRounding,
                        double expansion) {
  constexpr double kRoomResolution = 1e-7;  // the results show seven digits
  const double share = (rounding + expansion) / room;
  if (!(share > kRoomResolution) || !stage2::HasValues(res.code)) return;
  const std::string uncertain =
      roomOfTheRounding ? "the condensed feed fills the vessel, and the gas it makes was given the room of that "
                          "rounding: its partial pressures are those of the equilibrium whatever that room, its "
                          "amounts are in proportion to it"
                        : "pressure and amounts are uncertain by as much";
  const std::string shown =
      expansion > 0 ? "whose amounts, and their expansion over the uncertainty of the end temperature (V/m^3 = " +
                          ExpNumber(expansion) + "), show the volume they free or take only to a share "
                    : "whose amounts show the volume they free or take only to a share ";
  res.info.push_back("The gas has V/m^3 = " + ExpNumber(room) + " of room beside the condensed phases, " + shown +
                     ExpNumber(share) + " of it: " + uncertain);
  NoteWarning(stage2::kGasRoomUnresolved, res.info.back(), res);
}

void NoteCompressedLiquids(const std::vector<double>& liquidVolumes, double p, double T,
                           const std::vector<std::string>& formulas, solverfiles::FromDl2& res) {
  constexpr double kFarCompressed = 10;  // v (p - p0) / RT
  constexpr int kShownDigits = 3;
  std::string found;
  for (int i = 0; i < static_cast<int>(liquidVolumes.size()); ++i) {
    const double compression = liquidVolumes[Idx(i)] * (p - kStandardPressure) / (kGasConstant * T);
    if (!(compression > kFarCompressed)) continue;
    found += (found.empty() ? "" : ", ") + NameOf(formulas, i) + " " + PlainGeneral(compression, kShownDigits);
  }
  if (found.empty() || !stage2::HasValues(res.code)) return;
  res.info.push_back("The liquids are taken as incompressible, and at p/kPa = " + ExpNumber(p) +
                     " v (p - p0)/RT lies far beyond what that model holds (above " +
                     PlainGeneral(kFarCompressed, kShownDigits) + "): " + found +
                     "; their chemical potentials, and the equilibrium with them, are uncertain");
  NoteWarning(stage2::kLiquidCompressed, res.info.back(), res);
}

std::vector<std::string> FormulasOf(const std::vector<SubstanceData>& substances) {
  std::vector<std::string> formulas;
  for (const SubstanceData& s : substances) formulas.push_back(s.komp.Formel.trimmed());
  return formulas;
}

}  // namespace stage2detail

namespace {

// The mark of a reaction away from zero delta(R)z in a run that looked for the equilibrium. A
// converged run has every reaction at its equilibrium or held by a missing species (a pure phase
// absent, a phase empty, a species that cannot form), by its own potentials; a run that did not
// converge holds nothing, it stopped.
const char* AwayFromZeroMark(const EquilibriumProblem& problem, const EquilibriumResult& eq, int r) {
  if (!Reached(eq.status)) return "  (not at equilibrium)";
  if (HeldByAMissingSpecies(problem, eq, r)) return "  (held: a phase it needs is absent or a species cannot form)";
  return "";  // at its equilibrium by the run's potentials: the value above is their rounding
}

// How a run of NEWTON's procedure that stopped came to its equilibrium after all.
std::string RestartLine(const RestartFromExtents& r) {
  const std::string restarted = "Restarted: NEWTON's procedure stopped after " + std::to_string(r.stoppedAfter) +
                                " iterations (" + StatusText(r.stopped) +
                                ") and ran again from the equilibrium that NAPHTALI's procedure reached in " +
                                std::to_string(r.extentsIterations) + " iterations";
  if (!r.extentsAnswer) return restarted;
  return restarted + ", where it stopped after " + std::to_string(r.againStoppedAfter) + " iterations (" +
         StatusText(r.againStopped) +
         "): the result is NAPHTALI's equilibrium, which passed the same test of every reaction";
}

// The procedure whose equilibrium a run's result is: the one that answered, or NAPHTALI's where
// NEWTON's restart from its equilibrium stopped.
std::string ResultProcedureText(GMinProcedureCode procedure, const std::optional<RestartFromExtents>& restart) {
  const bool extents = procedure == kGMinNaphtali || (restart && restart->extentsAnswer);
  return extents ? kNaphtaliText : kNewtonText;
}

// How NAPHTALI's procedure, asked for, ended where NEWTON's equilibrium is the answer.
std::string OtherAnswerLine(EquilibriumStatus askedEnded) {
  return std::string("NAPHTALI's procedure ended short of the equilibrium (") + StatusText(askedEnded) +
         "): the result is the equilibrium of NEWTON's procedure, which passed the same test of every reaction";
}

void InfoLines(const Stage2Task& t, const Setup& s, const std::vector<std::string>& formulas, const EndComposition& e,
               bool given, solverfiles::FromDl2& res) {
  const EquilibriumResult& eq = e.eq;
  const Stage2Output& o = res.head;
  auto& L = res.info;
  auto name = [&](int i) {
    const std::string f = Idx(i) < formulas.size() ? formulas[Idx(i)] : "";
    return "(" + std::to_string(i + 1) + ") " + (f.empty() ? "substance " + std::to_string(i + 1) : f);
  };
  const bool gas = s.model.mixing == MixingPhase::IdealGas;
  L.push_back("Additional information (info) of the second stage GLS2_CALC");
  L.push_back(gas ? "Model: ideal gas (phi = 1) with pure condensed phases"
                  : "Model: ideal liquid mixture (f = 1) with pure condensed phases");
  L.push_back(std::string("Condensed standard states at the system pressure; gas at p0 = 101.325 kPa"));
  if (given) {
    L.push_back("State at the given extents of reaction (no equilibrium calculated)");
  } else if (e.sides.size() == 2) {
    // A mixture across a step: whose equilibria it mixes, each as it came about.
    const char* where[] = {"below", "above"};
    std::string line = std::string("Equilibrium: ") + StatusText(eq.status) + ", the lever mixture of the equilibria " +
                       "a rounding below and above the step of " + HeldFunction(t) +
                       " at T/K = " + ExpNumber(e.sides[0].T) + ", " + ExpNumber(e.belowShare) + " of the one below:";
    for (std::size_t k = 0; k < 2; ++k)
      line += std::string(k == 0 ? " " : "; ") + where[k] + " " + std::to_string(e.sides[k].iterations) +
              " iterations of " + ResultProcedureText(e.sides[k].procedure, e.sides[k].restart);
    L.push_back(line);
    for (std::size_t k = 0; k < 2; ++k) {
      const std::string side = std::string(k == 0 ? "Below" : "Above") + " the step: ";
      if (e.sides[k].askedEnded) L.push_back(side + OtherAnswerLine(*e.sides[k].askedEnded));
      if (e.sides[k].restart) L.push_back(side + RestartLine(*e.sides[k].restart));
    }
    if (e.settled) L.push_back(SettledMixtureLine(t));
    if (!e.otherProcedure.empty()) L.push_back(e.otherProcedure);
    L.push_back(IsIsochoric(t.reactionType) ? "Minimised: Helmholtz function A at constant T and V"
                                            : "Minimised: Gibbs function G at constant T and p");
  } else {
    L.push_back(std::string("Equilibrium: ") + StatusText(eq.status) + ", " + std::to_string(eq.iterations) +
                " iterations of " + ResultProcedureText(e.procedure, eq.restart));
    if (e.askedEnded) L.push_back(OtherAnswerLine(*e.askedEnded));
    if (eq.restart) L.push_back(RestartLine(*eq.restart));
    if (!e.otherProcedure.empty()) L.push_back(e.otherProcedure);
    L.push_back(IsIsochoric(t.reactionType) ? "Minimised: Helmholtz function A at constant T and V"
                                            : "Minimised: Gibbs function G at constant T and p");
    if (eq.limiting >= 0)
      L.push_back("Not converged: every step was cut short by " + name(eq.limiting) +
                  ", n/kmol = " + ExpNumber(eq.n[Idx(eq.limiting)]) + ", which the step would take below zero");
  }
  if (NonIsothermal(t)) L.push_back(EndTemperatureLine(t, o));
  for (int r = 0; r < t.reactions; ++r) {
    const double affinity = o.deltaRZ[Idx(r)] / (kGasConstant * o.T);
    std::string line = "Reaction " + std::to_string(r + 1) + ": ln K = " + ExpNumber(o.products[Idx(r)][4]) +
                       ", delta(R)z/RT = " + ExpNumber(affinity);
    if (!given && PracticallyComplete(eq, r))
      line += "  (practically complete)";
    else if (!given && !(std::fabs(affinity) < EquilibriumOptions{}.tolerance))
      line += AwayFromZeroMark(s.problem, eq, r);
    L.push_back(line);
  }
  for (int i = 0; i < t.substances; ++i) {
    const bool pure = s.problem.pure[Idx(i)];
    std::string line = Fixed(name(i), 22) + " n/kmol = " + ExpNumber(o.nGlobal[Idx(i)]);
    if (!given && eq.cannotForm[Idx(i)])
      line += "  cannot form from the feed";
    else if (pure)
      line += "  pure phase, activity 1";
    else if (gas)
      line += "  ln phi*(i)_V = 0";
    else
      line += "  ln f(i)_L = 0";
    line += ", mu/(kJ/kmol) = " + ExpNumber(o.mu[Idx(i)]);
    L.push_back(line);
  }
  double residual = 0;
  const Vec again = AmountsAt(s.problem, o.xi);
  double scale = 0;
  for (int i = 0; i < t.substances; ++i) {
    residual = std::max(residual, std::fabs(again[Idx(i)] - o.nGlobal[Idx(i)]));
    scale += t.n0[Idx(i)];
  }
  L.push_back("Amount balance n - n0 - nu Xi: largest deviation " + ExpNumber(residual) + " kmol of " +
              ExpNumber(scale) + " kmol");
  if (o.pBubble > 0)
    L.push_back("Mixing phase: p(LV)/kPa = " + ExpNumber(o.pBubble) + ", p(VL)/kPa = " + ExpNumber(o.pDew));
  if (!s.energies) L.push_back("Project without database: energies and entropies are not known");
}

// The exergy of start and end and the shares of the record of calculations.
struct ExergyReport {
  bool done = false;
  std::string why, whyGerman;  // why there is no exergy analysis
  double start = 0, end = 0;
};

// The state's U + pu V - Tu S from the numeric head: the start and end as the state definition
// takes them.
double AvailableEnergy(const Stage2Task& t, const Stage2Output& o, bool start) {
  using enum solverfiles::HeadScalar;
  const auto& v = o.scalars;
  const bool pure = start ? StartAsPure(t) : EndAsPure(t);
  const double U = start ? (pure ? v[UStartPure] : v[UStart]) : (pure ? v[UEndPure] : v[UEqu]);
  const double V = start ? (pure ? v[VStartPure] : v[VStart]) : (pure ? v[VEndPure] : v[VEqu]);
  const double S = start ? (pure ? v[SStartPure] : v[SStart]) : (pure ? v[SEndPure] : v[SEqu]);
  return U + t.pu * V - t.Tu * S;
}

ExergyReport AnalyseExergy(const Stage2Task& t, const std::vector<SubstanceData>& substances, const Setup& s,
                           Stage2Output& o) {
  ExergyReport r;
  if (!s.energies || substances.size() != Idx(t.substances)) {
    r.why = "Without a database there are no chemical exergies.";
    r.whyGerman = "Ohne Datenbank sind keine chemischen Exergien bekannt.";
    return r;
  }
  if (!TemperatureInRange(t.Tu) || !PressureInRange(t.pu)) {
    r.why = "The surroundings T(u), p(u) lie outside " + std::string(RangeText()) + ".";
    r.whyGerman = "Die Umgebung T(u), p(u) liegt ausserhalb " + std::string(RangeText()) + ".";
    return r;
  }
  const std::vector<std::optional<double>> exergies = ChemicalExergies(substances, t.exergyTable);
  std::string missing;
  std::vector<double> chemical;
  for (int i = 0; i < t.substances; ++i) {
    if (!exergies[Idx(i)]) missing += " (" + std::to_string(i + 1) + ")";
    chemical.push_back(exergies[Idx(i)].value_or(0));
  }
  if (!missing.empty()) {
    const std::string table = std::to_string(CodeNumber(t.exergyTable));
    r.why = "No exergy analysis: element exergy table " + table +
            " gives no standard chemical exergy for substance(s)" + missing + ".";
    r.whyGerman = "Keine Exergieanalyse: die Tabelle der Elementexergien " + table +
                  " gibt keine chemische Standardexergie fuer Stoff(e)" + missing + ".";
    return r;
  }
  DeadState dead;
  std::string why;
  if (!StandardTable(t, substances).DeadState(t.Tu, t.pu, dead.hMinusTuS, why)) {
    r.why = "No exergy analysis: " + why + " (surroundings).";
    r.whyGerman = "Keine Exergieanalyse: Stoffdaten bei T(u) nicht verwendbar.";
    return r;
  }
  r.done = true;
  r.start = StateExergy(t.n0, AvailableEnergy(t, o, true), chemical, dead);
  r.end = StateExergy(o.nGlobal, AvailableEnergy(t, o, false), chemical, dead);
  double reactionGibbs = 0;
  for (int k = 0; k < t.reactions; ++k) reactionGibbs += s.deltaRG0[Idx(k)] * o.xi[Idx(k)];
  const ExergyShares shares = SharesOf(r.start, r.end, reactionGibbs, o.effValues[3], o.effValues[4]);
  o.effValues[7] = shares.reactionGibbs;
  o.effValues[8] = shares.heat;
  o.effValues[9] = shares.heatAndWork;
  o.effValues[10] = shares.lost;
  return r;
}

// The analysis in English and, as its second-language version, in German, line by line.
struct TwoLanguages {
  std::vector<std::string>& english;
  std::vector<std::string>& german;
  void Add(const std::string& en, const std::string& de) {
    english.push_back(en);
    german.push_back(de);
  }
};

void AnalysisLines(const Stage2Task& t, const ExergyReport& exergy, const Setup& s, solverfiles::FromDl2& res) {
  const Stage2Output& o = res.head;
  TwoLanguages L{res.analysis, res.analysisGerman};
  L.Add("Thermodynamic analysis", "Thermodynamische Analyse");
  if (!s.energies) {
    L.Add("Without a database only the volume change is known:",
          "Ohne Datenbank ist nur die Volumenaenderung bekannt:");
    L.Add("  delta V / m^3 = " + ExpNumber(o.dV), "  delta V / m^3 = " + ExpNumber(o.dV));
    return;
  }
  const bool isochoric = IsIsochoric(t.reactionType);
  if (NonIsothermal(t))
    L.Add("Energy balance of the process from T = " + ExpNumber(t.T) + " K to T = " + ExpNumber(o.T) +
              " K (mean temperature " + ExpNumber(o.tMean) + " K):",
          "Energiebilanz des Prozesses von T = " + ExpNumber(t.T) + " K bis T = " + ExpNumber(o.T) +
              " K (mittlere Temperatur " + ExpNumber(o.tMean) + " K):");
  else
    L.Add("Energy balance of the process at T = " + ExpNumber(t.T) + " K:",
          "Energiebilanz des Prozesses bei T = " + ExpNumber(t.T) + " K:");
  const std::string heat = ExpNumber(isochoric ? o.dU : o.dH);
  L.Add(std::string(isochoric ? "  heat exchanged Q = delta U" : "  heat exchanged Q = delta H") + " = " + heat + " kJ",
        std::string(isochoric ? "  ausgetauschte Waerme Q = delta U" : "  ausgetauschte Waerme Q = delta H") + " = " +
            heat + " kJ");
  L.Add("  reversible heat T(m) delta S    = " + ExpNumber(o.tMean * o.dS) + " kJ",
        "  reversible Waerme T(m) delta S  = " + ExpNumber(o.tMean * o.dS) + " kJ");
  const std::string work = ExpNumber(-(isochoric ? o.dA : o.dG));
  if (!NonIsothermal(t))
    L.Add(std::string(isochoric ? "  maximum work -delta A" : "  maximum useful work -delta G") + "      = " + work +
              " kJ",
          std::string(isochoric ? "  maximale Arbeit -delta A" : "  maximale Nutzarbeit -delta G") + "    = " + work +
              " kJ");
  L.Add("  Carnot factor 1 - T(u)/T(m)     = " + ExpNumber(o.effValues[1]),
        "  Carnotfaktor 1 - T(u)/T(m)      = " + ExpNumber(o.effValues[1]));
  L.Add("  exergy of the heat ex(q)        = " + ExpNumber(o.effValues[3]) + " kJ",
        "  Exergie der Waerme ex(q)        = " + ExpNumber(o.effValues[3]) + " kJ");
  L.Add("  exergy lost ex(V) = T(u) S(gen) = " + ExpNumber(o.effValues[4]) + " kJ",
        "  Exergieverlust ex(V) = T(u) S(irr) = " + ExpNumber(o.effValues[4]) + " kJ");
  if (!exergy.done) {
    L.Add(exergy.why, exergy.whyGerman);
    return;
  }
  const std::string surroundings = "T(u) = " + ExpNumber(t.Tu) + " K, p(u) = " + ExpNumber(t.pu) + " kPa";
  const std::string table = std::to_string(CodeNumber(t.exergyTable));
  L.Add("Exergy analysis (element exergy table " + table + ", " + surroundings + "):",
        "Exergieanalyse (Tabelle der Elementexergien " + table + ", " + surroundings + "):");
  L.Add("  exergy of the start   E(start)/kJ = " + ExpNumber(exergy.start),
        "  Exergie des Anfangszustands E/kJ  = " + ExpNumber(exergy.start));
  L.Add("  exergy of the end     E(end)/kJ   = " + ExpNumber(exergy.end),
        "  Exergie des Endzustands E/kJ      = " + ExpNumber(exergy.end));
  L.Add("  change                delta E/kJ  = " + ExpNumber(exergy.end - exergy.start),
        "  Aenderung             delta E/kJ  = " + ExpNumber(exergy.end - exergy.start));
  const auto& e = o.effValues;
  L.Add("  given off, in % of E(start):", "  abgegeben, in % von E(Anfang):");
  L.Add("    -sum delta(R)g0 Xi          " + ExpNumber(e[7]), "    -Summe delta(R)g0 Xi        " + ExpNumber(e[7]));
  L.Add("    exergy of the heat ex(q)    " + ExpNumber(e[8]), "    Exergie der Waerme ex(q)    " + ExpNumber(e[8]));
  L.Add("    reversible ex(q) + w(el)    " + ExpNumber(e[9]), "    reversibel ex(q) + w(el)    " + ExpNumber(e[9]));
  L.Add("    exergy lost ex(V)           " + ExpNumber(e[10]), "    Exergieverlust ex(V)        " + ExpNumber(e[10]));
}

// Every number of the numeric head is finite (the text sections show the same numbers).
bool AllFinite(const Stage2Output& o) {
  auto finite = [](const auto& values) {
    for (double v : values)
      if (!std::isfinite(v)) return false;
    return true;
  };
  for (const auto* column :
       {&o.xi, &o.nGlobal, &o.nV, &o.nL, &o.mu, &o.lnCoefficient, &o.deltaRZ, &o.fugacityV, &o.activityL})
    if (!finite(*column)) return false;
  for (const auto& row : o.products)
    if (!finite(row)) return false;
  return finite(o.scalars) && finite(o.effValues) &&
         finite(std::array<double, 14>{o.T, o.p, o.zeta, o.etaV, o.pBubble, o.pDew, o.fuLV, o.tMean, o.dG, o.dH, o.dS,
                                       o.dV, o.dA, o.dU});
}

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

bool CompleteHead(const Stage2Task& t, const std::vector<double>& endDeltaRG0,
                  const std::vector<SubstanceData>& substances, bool energies, solverfiles::FromDl2& res) {
  Setup s;
  s.energies = energies;
  s.deltaRG0 = endDeltaRG0;
  Stage2Output& o = res.head;
  o.tMean = MeanTemperature(t.T, o.T);
  EfficiencyFigures(t, s, o);
  const ExergyReport exergy = AnalyseExergy(t, substances, s, o);
  if (!AllFinite(o)) return false;
  AnalysisLines(t, exergy, s, res);
  return true;
}

}  // namespace stage2detail

namespace {

// The room that the rounding of the condensed feed's volume leaves: the vessel, whose volume is
// that of the feed, is not known closer.
double RoomOfTheRounding(const EquilibriumProblem& pr) { return CondensedRounding(pr.vCond, pr.n0, pr.n0); }

// The equilibrium by the task's procedure (see ProceduresOf). At constant volume a vessel that the
// condensed feed fills (no gas, or a trace whose room is below the rounding of their volume) leaves
// the gas no room beyond that rounding; where the liquid's reactions are unfavourable, the gas they
// make in the room they free has a fixed concentration along them (the function is linear there),
// above that of their equilibrium, and both procedures stop. Its equilibrium is then no reaction,
// the products at their equilibrium partial pressures in the room the liquid leaves: the procedure
// runs again with the gas given the room of the rounding (before the other procedure is tried), and
// where it converges (every reaction settled) that state is the answer, `s` the problem it holds
// for.
Minimised MinimiseInVessel(const Stage2Task& t, Setup& s) {
  const EquilibriumProblem& pr = s.problem;
  const bool filled = pr.held == HeldConstant::TemperatureVolume && std::fabs(FeedGasRoom(pr)) < RoomOfTheRounding(pr);
  EquilibriumProblem roomy = pr;
  roomy.feedGasRoom = RoomOfTheRounding(pr);
  std::optional<EquilibriumResult> asked;
  for (const GMinProcedureCode procedure : ProceduresOf(t)) {
    const std::optional<EquilibriumStatus> askedEnded =
        asked ? std::optional<EquilibriumStatus>(asked->status) : std::nullopt;
    EquilibriumResult eq = MinimiseBy(procedure, s.problem);
    if (Reached(eq.status)) return {std::move(eq), askedEnded};
    if (filled) {
      EquilibriumResult inRoom = MinimiseBy(procedure, roomy);
      if (Reached(inRoom.status)) {
        s.problem = std::move(roomy);
        s.roomOfTheRounding = true;
        return {std::move(inRoom), askedEnded};
      }
    }
    if (!asked) asked = std::move(eq);
  }
  return {std::move(*asked), std::nullopt};
}

// False, with the code and message of the failure, when there is no end state.
bool EndAmounts(const Stage2Task& t, Setup& s, bool given, bool independent, EndComposition& e) {
  const int N = t.substances;
  const double amount = Amount(t.n0);
  if (given) {
    e.xi.assign(Idx(t.reactions), 0.0);
    if (t.xiGiven) e.xi = t.xi;
    e.n = AmountsAt(s.problem, e.xi);
    for (int i = 0; i < N; ++i) {
      if (e.n[Idx(i)] < -1e-6 * amount) {
        e.code = stage2::kTaskUnreadable;
        e.message = "the given extents of reaction use up more than substance " + std::to_string(i + 1) + " holds";
        return false;
      }
      e.n[Idx(i)] = std::max(0.0, e.n[Idx(i)]);
    }
    e.code = independent ? stage2::kOk : stage2::kNoComposition;
  } else {
    Minimised found = MinimiseInVessel(t, s);
    e.eq = std::move(found.eq);
    e.askedEnded = found.askedEnded;
    const bool byExtents = ByExtents(t) != found.askedEnded.has_value();  // the other procedure answered
    e.procedure = byExtents ? kGMinNaphtali : kGMinNewton;
    e.code = CodeOf(e.eq.status);
    if (e.code == stage2::kNoEquilibrium) {
      e.message = std::string("equilibrium: ") + StatusText(e.eq.status);
      return false;
    }
    e.n = e.eq.n;
    e.xi = e.eq.xi;
  }
  Vec muRT;
  if (!ChemicalPotentials(s.problem, e.n, muRT, e.p)) {
    e.code = stage2::kNoEquilibrium;
    e.message = "the condensed phases fill the volume";
    return false;
  }
  return true;
}

// The vessel of the isochoric types: the volume of the start mixture, the room its gas fills
// (apart from the volume: beside a bulk solid the room of a trace of gas is below the rounding
// of the whole), and the start's molar volumes of the pure phases.
struct Vessel {
  double V = 0, room = 0;
  std::vector<double> startVolumes;  // per substance, m^3/kmol (0 for the mixing phase's)
};

Vessel VesselOf(const Stage2Task& t, const SystemModel& startModel) {
  const SystemState<double> start = EvaluateSystem<double>(startModel, t.n0, t.p, false);
  Vessel vessel{start.V, start.gasVolume, {}};
  for (const SpeciesData& sp : startModel.species) vessel.startVolumes.push_back(sp.pure ? sp.v : 0.0);
  return vessel;
}

// The vessel held by a problem at the problem's temperature: the feed's gas has the start's room
// less what the pure phases of the feed expanded by since the start.
void HoldVessel(const Stage2Task& t, const Vessel& vessel, EquilibriumProblem& pr) {
  pr.V = vessel.V;
  double expanded = 0;
  for (int i = 0; i < t.substances; ++i)
    if (pr.pure[Idx(i)]) expanded += t.n0[Idx(i)] * (pr.vCond[Idx(i)] - vessel.startVolumes[Idx(i)]);
  const double room = vessel.room - expanded;
  pr.feedGasRoom = room > 0 && room <= pr.V ? room : 0;  // (0: from V, where no gas has room either)
}

// The setup of a non-isothermal type at temperature T from the database; false when the data
// are not usable there.
bool SetupAt(const Stage2Task& t, const StandardTable& table, double T, const Vessel& vessel, Setup& s,
             std::string& why) {
  std::vector<StandardValues> values;
  if (!table.At(T, t.p, values, why)) return false;
  const PureColumns c = ColumnsOf(values);
  std::string dependent;
  s = Setup{};
  BuildSetup(t, c, T, ReactionSums(t, c.g), s, dependent);
  HoldVessel(t, vessel, s.problem);
  return true;
}

}  // namespace

namespace stage2detail {  // shared with the phase models' path, see Stage2Common.h

}  // namespace stage2detail

namespace {

// `at` as t at temperature T (`copy`), or only its temperature and what the first stage computed
// there when it is such a copy already.
bool TaskMoved(const Stage2Task& t, const StandardTable& table, double T, bool copy, Stage2Task& at, std::string& why) {
  std::vector<StandardValues> values;
  if (!table.At(T, t.p, values, why)) return false;
  if (copy) at = t;
  at.T = T;
  std::vector<double> g;
  for (auto& column : at.pure) column.assign(Idx(t.substances), 0.0);
  for (int i = 0; i < t.substances; ++i) {
    const StandardValues& v = values[Idx(i)];
    const double column[] = {v.g, v.h, v.s, v.cp, v.v, v.psat, v.hvap};
    for (std::size_t k = 0; k < at.pure.size(); ++k) at.pure[k][Idx(i)] = column[k];
    g.push_back(v.g);
  }
  at.deltaRG0 = ReactionSums(t, g);
  return true;
}

}  // namespace

namespace stage2detail {

bool TaskAt(const Stage2Task& t, const StandardTable& table, double T, Stage2Task& at, std::string& why) {
  return TaskMoved(t, table, T, true, at, why);
}

bool MoveTask(const Stage2Task& t, const StandardTable& table, double T, Stage2Task& at, std::string& why) {
  return TaskMoved(t, table, T, false, at, why);
}

}  // namespace stage2detail

namespace {

// The entropy, enthalpy or internal energy of the start that a non-isothermal type holds.
double HeldTarget(const Stage2Task& t, const SystemModel& startModel) {
  return HeldValue(EndConditionOf(t.reactionType), EvaluateSystem<double>(startModel, t.n0, t.p, StartAsPure(t)));
}

// What the end state of a non-isothermal reaction type is found from.
struct EndStateInputs {
  const Stage2Task& t;
  const StandardTable& table;  // the substances at every temperature
  const SystemModel& startModel;
  const Vessel& vessel;               // the isochoric types hold the start's
  bool given;                         // the end at the given extents, not at equilibrium (see EndAmounts)
  bool independent;                   // the reactions are independent (see BuildSetup)
  std::vector<std::string> formulas;  // the substances', for the text of a fault
};

// The end of a non-isothermal type at one temperature: the setup there and the amounts.
struct EndAt {
  Setup s;
  EndComposition e;
};

// The ends the search for the end temperature tries (see FindEndState): the equilibrium at each
// temperature by the task's procedure (or the amounts at the given extents), with the start's
// pressure or in its vessel.
class IdealEnds : public EndStates, private SettlingPath {
 public:
  IdealEnds(const EndStateInputs& in, double target)
      : in_(in), held_(EndConditionOf(in.t.reactionType)), target_(target) {}

  std::optional<double> Try(double T) override {
    tried.Add(T);
    trialT_ = T;
    trialExcess_ = Solve(T, trial_);
    return trialExcess_;
  }
  // (The search keeps the end it tried last, mostly: that end is not solved again.)
  std::optional<double> Keep(double T, Slot slot) override {
    if (T != trialT_) return Solve(T, kept_[SlotIndex(slot)]);
    kept_[SlotIndex(slot)] = trial_;
    return trialExcess_;
  }
  std::optional<double> Mix(double w, double T) override {
    const EndAt &below = kept_[SlotIndex(Slot::Below)], &above = kept_[SlotIndex(Slot::Above)];
    EndAt& mixed = kept_[SlotIndex(Slot::Mixed)];
    std::string ignored;
    if (!SidesOfTheStep() || !SetupAt(in_.t, in_.table, T, in_.vessel, mixed.s, ignored)) return std::nullopt;
    mixed.s.problem.feedGasRoom = above.s.problem.feedGasRoom;
    mixed.s.roomOfTheRounding = above.s.roomOfTheRounding;
    mixed.e = above.e;
    if (!MixedEquilibrium(mixed.s.problem, below.s.problem, above.s.problem, below.e.eq, above.e.eq, w, mixed.e.eq))
      return std::nullopt;
    return TakeMixture(mixed, w, false);
  }
  std::optional<Settled> Settle(double w, double T) override {
    return SettleAcrossTheStep(*this, held_, Amount(in_.t.n0), w, T);
  }
  EndAt& At(Slot slot) { return kept_[SlotIndex(slot)]; }

  TriedTemperatures tried;

 private:
  // The mixture whose equilibrium `mixed.e.eq` holds (in the shares w of the side Below and 1 - w,
  // settled or not) taken as the end: its held function less the start's.
  std::optional<double> TakeMixture(EndAt& mixed, double w, bool settled) const {
    mixed.e.n = mixed.e.eq.n;
    mixed.e.xi = mixed.e.eq.xi;
    mixed.e.p = mixed.e.eq.p;
    mixed.e.code = CodeOf(mixed.e.eq.status);
    Sides(mixed, w, settled);
    return HeldExcess(held_, EndState(mixed), target_);
  }
  // The sides whose equilibria `mixed` mixes, as they came about (see EndComposition::sides).
  void Sides(EndAt& mixed, double w, bool settled) const {
    mixed.e.sides.clear();
    for (const Slot slot : {Slot::Below, Slot::Above}) {
      const EndAt& side = kept_[SlotIndex(slot)];
      mixed.e.sides.push_back(
          {side.s.model.T, side.e.procedure, side.e.eq.iterations, side.e.askedEnded, side.e.eq.restart});
    }
    mixed.e.askedEnded.reset();
    mixed.e.eq.restart.reset();
    mixed.e.belowShare = w;
    mixed.e.settled = settled;
  }
  // What the settling of the mixture asks (see SettlingPath). (Sides the lever rule mixes as well.)
  std::optional<SideStates> SidesOfTheStep() const override {
    const EndAt &below = kept_[SlotIndex(Slot::Below)], &above = kept_[SlotIndex(Slot::Above)];
    if (in_.given || below.s.roomOfTheRounding != above.s.roomOfTheRounding) return std::nullopt;
    return SideStates{below.e.eq, above.e.eq, above.s.problem};
  }
  bool AmountsAt(double T, const Vec& n, Vec& muRT, double& excess) override {
    const std::optional<double> held = StateOfAmounts(T, n, settling_, muRT);
    excess = held.value_or(0);
    return held.has_value();
  }
  std::optional<double> KeepSettled(double T, double w, const EquilibriumResult& state) override {
    const EndAt &below = kept_[SlotIndex(Slot::Below)], &above = kept_[SlotIndex(Slot::Above)];
    EndAt& mixed = kept_[SlotIndex(Slot::Mixed)];
    Vec muRT;
    mixed.e = above.e;
    mixed.e.eq = state;
    if (!StateOfAmounts(T, state.n, mixed, muRT) ||
        !EquilibriumBetween(mixed.s.problem, below.s.problem, above.s.problem, mixed.e.eq))
      return std::nullopt;
    return TakeMixture(mixed, w, true);
  }
  // The amounts n held as they are at T, into `end` (the setup there with the room of the gas that
  // the side Above has, see Mix, and the amounts' pressure): the species' potentials and the held
  // function less the start's.
  std::optional<double> StateOfAmounts(double T, const Vec& n, EndAt& end, Vec& muRT) const {
    const Setup& side = kept_[SlotIndex(Slot::Above)].s;
    std::string ignored;
    if (!SetupAt(in_.t, in_.table, T, in_.vessel, end.s, ignored)) return std::nullopt;
    end.s.problem.feedGasRoom = side.problem.feedGasRoom;
    end.s.roomOfTheRounding = side.roomOfTheRounding;
    double p = 0;
    if (!ChemicalPotentials(end.s.problem, n, muRT, p)) return std::nullopt;
    end.e.n = n;
    end.e.p = p;
    return HeldExcess(held_, EndState(end), target_);
  }

  // The end at T into `end`: its held function less the start's. Nothing where the end is no
  // equilibrium reached (the search goes by converged states only).
  std::optional<double> Solve(double T, EndAt& end) {
    std::string ignored;
    end = EndAt{};
    if (!SetupAt(in_.t, in_.table, T, in_.vessel, end.s, ignored) ||
        !EndAmounts(in_.t, end.s, in_.given, in_.independent, end.e) || (!in_.given && !Reached(end.e.eq.status)))
      return std::nullopt;
    return HeldExcess(held_, EndState(end), target_);
  }
  SystemState<double> EndState(const EndAt& end) const {
    return EvaluateSystem<double>(end.s.model, end.e.n, end.e.p, EndAsPure(in_.t));
  }

  const EndStateInputs& in_;
  EndCondition held_;
  double target_;
  EndAt trial_;  // the end tried last, at trialT_
  double trialT_ = NAN;
  std::optional<double> trialExcess_;
  std::array<EndAt, kEndSlots> kept_;
  EndAt settling_;  // the states of the steps that settle a mixture
};

// The end state of a non-isothermal reaction type: the temperature at which the end state
// (equilibrium, or the given extents) has the entropy, enthalpy or internal energy of the start,
// at the start's pressure or volume (see FindEndState). `s` and `e` receive that state; the
// standing says how it holds the function.
EndStanding SolveEndState(const EndStateInputs& in, Setup& s, EndComposition& e) {
  const Stage2Task& t = in.t;
  IdealEnds ends(in, HeldTarget(t, in.startModel));
  const EndCondition held = EndConditionOf(t.reactionType);
  const EndFound found = FindEndState(ends, held, Amount(t.n0), t.T, {kLowestTemperature, kHighestTemperature});
  if (found.outcome == EndFound::Outcome::None) {
    EndStanding none;
    none.fault = NoEndTemperatureFault(t, in.table, ends.tried, in.formulas);
    return none;
  }
  EndAt& end = ends.At(found.slot);
  s = std::move(end.s);
  e = std::move(end.e);
  const SystemState<double> state = EvaluateSystem<double>(s.model, e.n, e.p, EndAsPure(t));
  return StandingOf(t, found, state.Cp, state.Cv);
}

// The end state of a non-isothermal type by the task's procedure. Where that finds none that holds
// the start's function (an isothermal equilibrium it does not reach sends its search elsewhere),
// the whole search runs again by the other procedure, whose end is the answer where it holds the
// function; `e` then names it.
EndStanding SolveEndStateByEither(const EndStateInputs& in, Setup& s, EndComposition& e) {
  EndStanding asked = SolveEndState(in, s, e);
  if (in.given || (!asked.fault && asked.notHeld.empty())) return asked;
  Stage2Task other = in.t;
  other.gMinProcedure = ByExtents(in.t) ? kGMinNewton : kGMinNaphtali;
  const EndStateInputs otherIn{other, in.table, in.startModel, in.vessel, in.given, in.independent, in.formulas};
  Setup otherSetup;
  EndComposition otherEnd;
  EndStanding answer = SolveEndState(otherIn, otherSetup, otherEnd);
  if (answer.fault || !answer.notHeld.empty()) return asked;
  s = std::move(otherSetup);
  e = std::move(otherEnd);
  const std::string askedName = ByExtents(in.t) ? "NAPHTALI" : "NEWTON";
  e.otherProcedure = "The search for the end temperature by " + askedName +
                     "'s procedure found no end state that holds " + HeldFunction(in.t) + " (" +
                     (asked.fault ? asked.fault->why : asked.notHeld) + "): the end is that of the other procedure";
  return answer;
}

// The amounts of the pure condensed phases (0 for the mixing phase's species).
Vec PureAmounts(const EquilibriumProblem& pr, const Vec& n) {
  Vec pure(n.size(), 0.0);
  for (std::size_t i = 0; i < n.size(); ++i)
    if (pr.pure[i]) pure[i] = n[i];
  return pure;
}

// Per substance the molar volume of its liquid where one is present at the end amounts n (a pure
// liquid, or the liquid mixture), else 0.
std::vector<double> LiquidVolumes(const Stage2Task& t, const Setup& s, const Vec& n) {
  std::vector<double> v(Idx(t.substances), 0.0);
  for (int i = 0; i < t.substances; ++i) {
    const bool pure = s.problem.pure[Idx(i)];
    const bool liquid = pure ? t.cpSource[Idx(i)] == kCpLiquid : s.model.mixing == MixingPhase::IdealLiquid;
    if (liquid && n[Idx(i)] > 0) v[Idx(i)] = s.problem.vCond[Idx(i)];
  }
  return v;
}

// The stage on a task in its scope; `res.code` says how it ended.
void Compute(const Stage2Task& t, const std::vector<SubstanceData>& substances, Stage2Result& result) {
  solverfiles::FromDl2& res = result.file;
  std::string why;
  const double amount = Amount(t.n0);
  if (!(amount > 0)) {
    res.code = stage2::kTaskUnreadable;
    res.message = "no initial amounts";
    return;
  }
  const bool nonIsothermal = NonIsothermal(t);
  std::optional<StandardTable> table;  // the substances at every T, for the non-isothermal types
  if (nonIsothermal) table.emplace(t, substances);
  Setup s;
  const bool independent = BuildSetup(t, StartColumns(t, table ? &*table : nullptr), t.T, t.deltaRG0, s, why);
  const int N = t.substances;
  Stage2Output& o = res.head;

  // The volume held at constant V is that of the start mixture.
  const SystemModel startModel = s.model;
  const Vessel vessel = VesselOf(t, startModel);
  HoldVessel(t, vessel, s.problem);
  const bool given = t.xiGiven || !independent;
  EndComposition e;
  EndStanding standing;  // of the end of a non-isothermal type
  if (nonIsothermal) {
    const EndStateInputs in{t, *table, startModel, vessel, given, independent, FormulasOf(substances)};
    standing = SolveEndStateByEither(in, s, e);
    if (standing.fault) {
      res.code = standing.fault->code;
      res.message = standing.fault->why;
      return;
    }
  } else if (!EndAmounts(t, s, given, independent, e)) {
    res.code = e.code;
    res.message = e.message;
    return;
  }
  res.code = e.code;
  const Vec& n = e.n;
  const double pEnd = e.p;
  o.xi = e.xi;
  Vec muRT;
  double pAgain = 0;
  ChemicalPotentials(s.problem, n, muRT, pAgain);
  const double RT = kGasConstant * s.model.T;
  const bool gas = s.model.mixing == MixingPhase::IdealGas;
  o.phaseState = gas ? kPhaseVapour : kPhaseLiquid;
  o.T = s.model.T;
  o.p = pEnd;
  double mix = 0;
  for (int i = 0; i < N; ++i)
    if (!s.problem.pure[Idx(i)]) mix += n[Idx(i)];
  o.zeta = mix;
  o.etaV = gas ? 1 : 0;
  o.nGlobal = n;
  o.nV.assign(Idx(N), 0.0);
  o.nL.assign(Idx(N), 0.0);
  o.fugacityV.assign(Idx(N), 0.0);
  o.activityL.assign(Idx(N), 0.0);
  o.lnCoefficient.assign(Idx(N), 0.0);
  o.mu.clear();
  double bubble = 0, dewSum = 0;
  bool vapourPressures = mix > 0;
  for (int i = 0; i < N; ++i) {
    o.mu.push_back(muRT[Idx(i)] * RT);
    if (s.problem.pure[Idx(i)]) continue;
    const double x = mix > 0 ? n[Idx(i)] / mix : 0;
    (gas ? o.nV : o.nL)[Idx(i)] = n[Idx(i)];
    if (gas)
      o.fugacityV[Idx(i)] = x * pEnd;
    else
      o.activityL[Idx(i)] = x;
    if (x > 0) {
      if (s.psat[Idx(i)] > 0) {
        bubble += x * s.psat[Idx(i)];
        dewSum += x / s.psat[Idx(i)];
      } else {
        vapourPressures = false;
      }
    }
  }
  if (vapourPressures && dewSum > 0) {
    o.pBubble = bubble;
    o.pDew = 1 / dewSum;
  }
  o.deltaRZ.clear();
  for (int r = 0; r < t.reactions; ++r) {
    double a = 0;
    for (int i = 0; i < N; ++i) a += t.nu[Idx(i)][Idx(r)] * muRT[Idx(i)];
    o.deltaRZ.push_back(a * RT);
  }
  if (!given) ZeroWherePracticallyComplete(e.eq, o.deltaRZ);
  Products(t, s, n, pEnd, o);
  FillStateValues(t, startModel, s, n, pEnd, o);
  ZeroBelowTheSmallestAmount(o);
  o.tMean = MeanTemperature(t.T, o.T);
  EfficiencyFigures(t, s, o);
  const ExergyReport exergy = AnalyseExergy(t, substances, s, o);
  if (!AllFinite(o)) {
    res.code = stage2::kNoEquilibrium;
    res.message = "a result value is not a finite number at these conditions";
    return;
  }
  InfoLines(t, s, FormulasOf(substances), e, given, res);
  AnalysisLines(t, exergy, s, res);
  NoteHeld(standing, res);
  if (IsIsochoric(t.reactionType)) {
    const EquilibriumProblem& pr = s.problem;
    const double expansion =
        table ? CondensedExpansion(*table, o.T, t.p, PureAmounts(pr, n), standing.uncertainty) : 0.0;
    NoteUnresolvedRoom(GasRoomAt(pr, FeedGasRoom(pr), pr.n0, n), CondensedRounding(pr.vCond, pr.n0, n), res,
                       s.roomOfTheRounding, expansion);
  }
  if (!independent) res.message = why;
  if (t.diagramPoints > 0 && t.reactions == 1 && s.energies) {
    if (!nonIsothermal) {
      result.diagram = ExtentDiagram(s.model, s.problem, t, o);
    } else {
      const ModelAt modelAt = [&](double T, SystemModel& model, EquilibriumProblem& problem) {
        Setup at;
        std::string ignored;
        if (!SetupAt(t, *table, T, vessel, at, ignored)) return false;
        model = at.model;
        problem = at.problem;
        return true;
      };
      result.diagram = PathDiagram(t, modelAt, startModel, HeldTarget(t, startModel), o);
    }
  }
  CheckResultHeatCapacities(t, substances, table ? &*table : nullptr, result.diagram ? &*result.diagram : nullptr, res);
  NoteCompressedLiquids(LiquidVolumes(t, s, n), pEnd, o.T, FormulasOf(substances), res);
}

}  // namespace

void NoteWarning(ReturnCode code, const std::string& line, solverfiles::FromDl2& result) {
  if (!stage2::HasValues(result.code)) return;
  if (result.code == stage2::kOk) {
    result.code = code;
    result.message = line;
  } else if (stage2::NamesItsFindings(result.code) && result.code != code) {
    result.message += ". Also: " + line;
  }
}

Stage2Result RunStage2(const Stage2Task& t, const std::vector<SubstanceData>& substances, const UnifacInput& unifac) {
  Stage2Result result;
  solverfiles::FromDl2& res = result.file;
  if (std::optional<Fault> fault = TaskFault(t, substances)) {
    res.code = fault->code;
    res.message = fault->why;
    return result;
  }
  if (NeedsPhaseModels(t))
    ComputeWithPhaseModels(t, substances, unifac, result);
  else
    Compute(t, substances, result);
  if (!stage2::HasValues(res.code)) {
    res.head = Stage2Output{};
    result.diagram.reset();
  }
  return result;
}

}  // namespace qv::thermo
