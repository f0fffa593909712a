#pragma once
// The chemical equilibrium of one ideal mixing phase (ideal gas or ideal liquid mixture) with any
// number of pure condensed phases, at constant temperature and pressure (Gibbs function
// minimised) or at constant temperature and volume (Helmholtz function minimised, ideal gas).
//
// The method works with element potentials: a Newton step solves for the potentials of the
// conservation laws (and the change of each mixing phase's total and of each pure phase), and
// every mixing species moves by its logarithm, d ln n = (laws' potentials) - mu. The unknowns of
// the mixing phases are the logarithms of the amounts, so a species of 1E-27 kmol carries its
// own relative accuracy; the conservation laws are solved relative to their own component (see
// solver/ConservationBasis.h), the amounts relative to the feed (any scale gives the same
// answer), and a species that cannot form at all is known from the stoichiometry alone, never
// from its size. Pure phases appear and vanish as the minimum requires, and so does a mixing
// phase at constant pressure.
//
// Real mixing phases (constant T and p) plug into the same step: the fugacity or activity
// coefficients of a phase's model add to mu, and their composition derivatives turn the step of
// the logarithms, d ln n = potentials - mu, into d ln n = (I + G X)^-1 (potentials - mu) per phase
// (G the derivatives n d ln coefficient_i / d n_j, X the mole fractions), which is Newton's step
// on the real Gibbs function. Several mixing phases (vapour and liquid) are phases with their own
// totals in the same system of laws; a phase that would lower G by forming (the tangent-plane
// test with the phase's own coefficients) enters, one that empties leaves.
#include "solver/Constants.h"
#include "solver/DenseAlgebra.h"

#include <optional>
#include <vector>

namespace qv::thermo {

class PhaseModel;

enum class MixingPhase { IdealGas, IdealLiquid };
enum class HeldConstant { TemperaturePressure, TemperatureVolume };

// One mixing phase of a problem with several or real ones: gas (mu0 of the ideal gas at p0) or
// liquid (mu0 of the pure liquid at T and pRef), with its model (null: ideal) over `modelSize`
// substances.
struct MixingPhaseSpec {
  MixingPhase kind = MixingPhase::IdealGas;
  const PhaseModel* model = nullptr;
  int modelSize = 0;
};

struct EquilibriumProblem {
  int substances = 0;
  int reactions = 0;
  std::vector<Vec> nu;  // nu[i][r]: coefficient of substance i in reaction r
  Vec n0;               // initial amounts, kmol
  // Standard chemical potential / RT at T: mixing-phase gas species as ideal gas at p0, liquid
  // species and pure phases at T and pRef.
  Vec mu0;
  std::vector<bool> pure;  // substance forms a pure condensed phase of its own
  Vec vCond;               // molar volume of condensed species (pure phases, liquid), m^3/kmol
  MixingPhase mixing = MixingPhase::IdealGas;
  HeldConstant held = HeldConstant::TemperaturePressure;
  double T = 0;     // K
  double p = 0;     // kPa, the fixed pressure at constant T and p
  double pRef = 0;  // kPa, the pressure at which mu0 of the condensed species holds
  double V = 0;     // m^3, the fixed volume at constant T and V
  // m^3, at constant T and V: the part of V that the feed's gas fills, where the caller knows it
  // apart (0: V less the feed's condensed volume). A trace of gas beside a bulk condensed phase
  // keeps its room so to its own rounding, not to the rounding of V (see GasRoomAt).
  double feedGasRoom = 0;
  // Several or real mixing phases (constant T and p only). Per species its phase in `phases`
  // (-1 for a pure phase) and its position in that phase's model. Empty: every species that forms
  // no pure phase is in the one ideal phase of kind `mixing`.
  std::vector<MixingPhaseSpec> phases;
  std::vector<int> phaseOf;
  std::vector<int> modelIndex;
};

enum class EquilibriumStatus {
  Converged,            // every reaction at equilibrium (or held by a phase that is not stable)
  PracticallyComplete,  // converged, but a reaction lies so far to one side that an amount it
                        // needs is below 1E-300 of the feed: K beyond what a double resolves
  IterationLimit,       // no convergence within the iteration limit
  NoDescent,            // the step found no further decrease
  ActiveSetCycling,     // phases kept appearing and disappearing
  Unbounded,            // the amounts grow without limit (stoichiometry not mass-balanced)
  NoRoomForGas,         // constant volume: the condensed phases fill the vessel (no state of the feed
                        // leaves the gas room, or the minimum lies where the gas is gone): the
                        // pressure of incompressible condensed phases is not defined
  Invalid,              // data not usable (no substance, non-finite values, no feasible state)
};

// Whether a run reached the equilibrium (converged, practically complete or not).
inline bool Reached(EquilibriumStatus status) {
  return status == EquilibriumStatus::Converged || status == EquilibriumStatus::PracticallyComplete;
}

// How a run of the potentials' procedure that ended short of the equilibrium was finished (see
// SolveEquilibrium).
struct RestartFromExtents {
  EquilibriumStatus stopped = EquilibriumStatus::IterationLimit;  // how the first run ended
  int stoppedAfter = 0;                                           // ... after so many iterations
  int extentsIterations = 0;  // the iterations of the extents' procedure it started again from
  // The run from there stopped as well (how, after so many iterations): the result is the extents'
  // procedure's equilibrium, which passed the same test of every reaction (EveryReactionSettled).
  bool extentsAnswer = false;
  EquilibriumStatus againStopped = EquilibriumStatus::IterationLimit;
  int againStoppedAfter = 0;
};

struct EquilibriumResult {
  EquilibriumStatus status = EquilibriumStatus::Invalid;
  Vec xi;                              // extents, kmol
  Vec n;                               // amounts, kmol
  Vec affinity;                        // delta(R)z / RT per reaction
  std::vector<bool> reactionComplete;  // the reaction is practically complete (see above)
  std::vector<bool> cannotForm;        // the species cannot form from the feed at all
  double p = 0;                        // equilibrium pressure, kPa
  int iterations = 0;
  // Not converged: the species whose bound cut the last step short (a trace every direction from
  // there would take below zero, -1: none).
  int limiting = -1;
  std::optional<RestartFromExtents> restart;  // the run was finished from the extents' equilibrium
};

struct EquilibriumOptions {
  double tolerance = 1e-9;
  int maxIterations = 600;
};

// Whether reaction r of a result is held away from its equilibrium by a missing species: one that
// the reaction would use up is absent (a reactant where delta(R)z < 0, a product where it is > 0),
// or one of its species cannot form from the feed at all.
bool HeldByAMissingSpecies(const EquilibriumProblem& problem, const EquilibriumResult& result, int r);

// Whether every reaction of a result is at equilibrium (|delta(R)z/RT| below `tolerance`),
// practically complete, or held by a missing species, and no combination of the reactions that the
// missing species allow lowers the function (two reactions each held by a missing reactant may
// combine into one without it): what a run must show before it is called converged. (A step that no
// longer moves is no proof: where the function is linear along a reaction, its Newton step is
// empty however far from the equilibrium the state lies.)
bool EveryReactionSettled(const EquilibriumProblem& problem, const EquilibriumResult& result, double tolerance);

// The end of a run of either procedure, into `res` (its amounts and the species that cannot form
// set): the affinity of every reaction at the end state, which reactions are practically complete
// (an amount they need below 1E-300 of the feed), and the status the run ends with: `status`, how
// its steps ended, but practically complete where a converged run has such a reaction, and no
// descent where its steps converged yet not every reaction is settled (EveryReactionSettled).
// `mu`: the chemical potential / RT of every species at the end state, a mixing species that cannot
// form at that of its phase alone (x = 1); `lnMixing`: ln of the amount of every species of a
// present mixing phase relative to the feed (+inf for the other species).
void CloseRun(const EquilibriumProblem& problem, const Vec& mu, const Vec& lnMixing, EquilibriumStatus status,
              double tolerance, EquilibriumResult& res);

// The state of the amounts `state.n` (extents `state.xi`, the species that cannot form
// `state.cannotForm`) of `problem`, judged as the end of a run that converged is judged (CloseRun,
// at `tolerance`): `state` receives its pressure, affinities and status. True where it is an
// equilibrium.
bool JudgeAsEquilibrium(const EquilibriumProblem& problem, double tolerance, EquilibriumResult& state);

// The state `state` (its amounts, extents and the species that cannot form) of `problem`, which lies
// between `below` and `above`, problems a rounding apart on either side of a jump of an equilibrium,
// judged as a converged run's end is judged (JudgeAsEquilibrium) to the run's tolerance and what
// the reactions' affinities at the state change by from `below` to `above` (substance data that
// step with T, a vessel whose room moves), each reaction among species all present to what its own
// affinity changes by. True where it is an equilibrium: `state` then holds its pressure and
// affinities.
bool EquilibriumBetween(const EquilibriumProblem& problem, const EquilibriumProblem& below,
                        const EquilibriumProblem& above, EquilibriumResult& state,
                        const EquilibriumOptions& options = {});

// The lever rule: the equilibria a and b of the species of `problem` mixed in the shares w and 1 - w,
// their amounts and extents, the species that neither can form; the rest as b's. False where they
// are not states of those species with the same reactions, either is not an equilibrium reached,
// or w is no share.
bool LeverMixture(const EquilibriumProblem& problem, const EquilibriumResult& a, const EquilibriumResult& b, double w,
                  EquilibriumResult& mixed);

// The lever rule across a jump of an equilibrium (a phase appearing at once at one temperature or
// pressure, as a pure substance boils): the equilibria a of `below` and b of `above`, problems a
// rounding apart on either side of the jump, mixed in the shares w and 1 - w, as a state of
// `problem` (between them). True where that mixture is an equilibrium of `problem` between them
// (EquilibriumBetween): `mixed` then holds it, with its pressure and affinities.
bool MixedEquilibrium(const EquilibriumProblem& problem, const EquilibriumProblem& below,
                      const EquilibriumProblem& above, const EquilibriumResult& a, const EquilibriumResult& b, double w,
                      EquilibriumResult& mixed, const EquilibriumOptions& options = {});

// The equilibrium by the potentials' procedure. A run that stops without converging (iteration
// limit, no further descent, phases cycling), finds no state to start from or takes the amounts for
// unbounded, on a problem the extents' procedure takes (one ideal mixing phase, see
// solver/Naphtali.h), is not the end: where that procedure reaches the equilibrium, this one runs
// again from there, so the answer is this procedure's, converged by its own criteria. Where that
// run stops too, the answer is the extents' procedure's equilibrium: it passed the same test of
// every reaction a converged run must pass (EveryReactionSettled). `restart` says how the answer
// came about. Runs that converge are not touched by this.
EquilibriumResult SolveEquilibrium(const EquilibriumProblem& problem, const EquilibriumOptions& options = {});

// Whether the problem's data are usable: sizes that agree, finite values, a positive temperature,
// pressure or volume, every species in one phase.
bool UsableProblem(const EquilibriumProblem& problem);

// The power of two near the total feed to which the minimisers take the amounts relative (exact,
// and the same problem at any scale); 0 when the feed is not positive.
double FeedScale(const Vec& n0);

// Chemical potentials / RT of every species and the pressure for given amounts; species with
// zero amount in a mixing phase get the potential of an amount of 1e-300 of that phase, so the
// result stays finite. False when the state is not physical (no volume left for the gas) or a
// phase's model has no value there.
bool ChemicalPotentials(const EquilibriumProblem& problem, const Vec& n, Vec& muRT, double& p);

// The ln coefficients of every species at the amounts n (0 for pure phases and ideal phases).
bool LnCoefficientsAt(const EquilibriumProblem& problem, const Vec& n, Vec& lnCoefficient);

// At constant T and V, the room of the feed's gas: feedGasRoom, or V less the feed's condensed
// volume where it is not given.
double FeedGasRoom(const EquilibriumProblem& problem);

// At constant T and V, whether some state of the feed leaves the gas room; where the start n
// leaves hardly any, n moves towards the state with the most (see RoomForTheGas). n0 and n in
// units of `scale` of amount.
bool StartLeavesRoomForTheGas(const EquilibriumProblem& problem, double scale, const Vec& n0, Vec& n);

// At constant T and V, the room of the gas at amounts n: `feedRoom` (that of the feed n0) less the
// condensed volume by which the pure phases at n exceed the feed's. Each n - n0 is exact where an
// amount moved by less than half of itself, so the room of a trace of gas beside a bulk solid is
// not the difference of two volumes of the solid's size, where a unit in their last place can be
// a percent of it. (n0, n and feedRoom in one unit of amount: the minimisers take them relative
// to the feed; S a double, or a number carrying derivatives.)
template <class S>
S GasRoomAt(const EquilibriumProblem& problem, double feedRoom, const Vec& n0, const std::vector<S>& n) {
  S grown = S(0);
  for (std::size_t i = 0; i < n.size(); ++i)
    if (problem.pure[i] && problem.vCond[i] != 0) grown += S(problem.vCond[i]) * (n[i] - S(n0[i]));
  return S(feedRoom) - grown;
}

// The volume that the rounding of condensed amounts leaves open: per species its molar volume v
// times a unit in the last place of the larger of its amounts n0 and n. A condensed phase that
// moves by less than that (a bulk solid beside a trace of gas) does not show the volume it frees
// or takes: at constant volume the gas's room is uncertain by as much.
double CondensedRounding(const Vec& v, const Vec& n0, const Vec& n);

// The amounts that the extents give (n0 + nu xi).
Vec AmountsAt(const EquilibriumProblem& problem, const Vec& xi);

// The standard range of the extent of a single reaction: the extents at which the first
// substance is used up going backwards and forwards (every amount >= 0 in between).
void ExtentRange(const EquilibriumProblem& problem, int reaction, double& lo, double& hi);

}  // namespace qv::thermo
