#pragma once
// The potentials' procedure of SolveEquilibrium (see solver/Equilibrium.h) as a class, in two
// files by job: solver/Equilibrium.cpp starts a run, takes the Newton steps of the laws' potentials
// and ends the run; solver/PhaseChanges.cpp decides which phases enter and which leave. Only these
// two include this header; the procedure's callers use solver/Equilibrium.h.
//
// The phase changes. A pure phase enters where the laws' potentials favour it, its mu below what
// they give it (MostFavouredAbsentPure): at once where that gap is large, else once the steps have
// converged. Pure phases in a law that only absent pure phases can carry have no potential of their
// own there; they enter only together, in the combination without net content of that law that
// lowers the function most (a linear programme over their amounts, FavouredTogether). A law of
// value zero whose present species all have one sign lets in an absent pure phase of the other
// sign as their partner (AbsentPartner). An absent mixing phase returns where its tangent-plane
// test finds it stable (TrialPhase: ln D over its species at the laws' potentials, at its minimum
// over the potentials of laws nothing present carries, a real phase's coefficients taken at the
// trial composition by successive substitution), at a small share of the smallest law it draws on
// (ReturnAmount). Pure phases that came in at zero and stay idle there leave the potentials of a
// singular system, so the test is made again without them (ReturnsBesideIdlePures). Phases leave
// along a direction on which the function is linear: pure phases converted into one another, a
// mixing phase of fixed composition growing against them, or at constant volume the gas growing
// with the room they free; the move goes to the first bound, where a phase is used up (LinearMove).
// A mixing phase that alone carries a law the feed fills never leaves (CarriesALawAlone). (A phase
// used up within a Newton step goes with the step: StepLength, UsedUpWithinStep.) Each change
// counts, and a run of more changes than kMaxPhaseChanges ends with the phases cycling
// (CountPhaseChange).
#include "solver/ConservationBasis.h"
#include "solver/DenseAlgebra.h"
#include "solver/Equilibrium.h"

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qv::thermo {

struct ExtentsResult;

namespace potentials {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kVolumeShare = 0.9;  // at constant volume a step takes at most 90 % of the gas's room
constexpr double kSingularPivot = 1e-13;

struct Structure;

// A mixing phase: its species, its kind and whether it is present.
struct MixPhase {
  std::vector<int> species;
  bool gas = true;
  const PhaseModel* model = nullptr;  // null: ideal
  int modelSize = 0;
  Mat derivative;  // n d ln coefficient / d n in the model's order, at the current state
  bool absent = false;
  double total = 0;  // sum of the amounts (relative to the feed)
  double lnTotal = 0;
  int emptying = 0;  // steps in a row whose linear model takes the phase below zero
};

// The arrays of a solve. Every solve sets each one before it reads it; they are kept from one solve
// to the next (see SolveEquilibrium) only so that a solve need not allocate them again.
struct WorkArrays {
  enum Role : char { kOut = 0, kInMixture = 1, kPurePresent = 2 };
  Vec n0;                    // the feed relative to `scale`
  std::vector<int> phaseOf;  // mixing phase of a species, -1 for a pure phase
  std::vector<MixPhase> phases;
  // The mixing phases as the problem gives them (the one ideal phase when it names none), and per
  // species its phase and its position in the phase's model.
  std::vector<MixingPhaseSpec> specs;
  std::vector<int> layout, modelAt;
  Vec lnCoef;      // per species: ln of its fugacity or activity coefficient now (0: ideal)
  Vec pureLnCoef;  // per species: the same as the only species of its phase
  // The Newton step's view of the mixing species: per species (I + G X)^-1 applied to the laws'
  // columns and to mu within its phase (the laws and mu themselves in an ideal phase).
  Mat tLaw;
  Vec tMu;
  std::vector<char> isPure;
  std::vector<char> role;
  // Flags as chars, not bits: they are read in every loop of a step.
  std::vector<char> locked;  // cannot form at all: stays zero
  std::vector<char> absent;  // a pure phase absent at the moment
  std::vector<int> removedAt;
  std::vector<int> partnerReleases;  // times a pure phase was let in as the partner of a law
  std::vector<int> limitedSteps;     // per species: the steps its bound cut short
  ComponentBasis basis;
  Vec b;  // the laws' values
  // The standard potentials / RT shifted by a combination of the laws so that every component's
  // is zero: the same equilibrium, but the potentials of the bulk are of order 1, and a step of
  // a logarithm is not the small difference of two numbers of several hundred.
  Vec mu0;
  Vec y;           // ln of the amount (mixing species)
  Vec n;           // amounts
  Vec nFromY;      // per mixing species: the y of which n holds the exponential now (NaN: none)
  Vec formedSize;  // ln of the amount of each formed species, while the basis is checked
  Vec mu;          // mu / RT
  struct {         // the last state whose laws held (valid when the solve says it kept one)
    Vec y, n;
    std::vector<char> absent;
    std::vector<bool> phaseAbsent;
  } balanced;
  // Work arrays of the Newton step.
  GeneralSolver solver;
  Mat A;
  Vec rhs, x, Bpi, dy, lawSize, lawScale, residual, nB, nMu;
  std::vector<int> pures, phaseColumn;
  std::vector<char> emptyingByModel;
  Vec pureAt, trialPure;
  // Work arrays of the step's transform in a real phase.
  Mat stable, sides;
  Vec phaseX, phaseLnc, rootX;
};

class Minimiser : private WorkArrays {
 public:
  // `from`: the state to start at (the equilibrium of the extents' procedure), else the interior
  // start.
  Minimiser(const EquilibriumProblem& problem, const EquilibriumOptions& options, WorkArrays&& arrays,
            const ExtentsResult* from)
      : WorkArrays(std::move(arrays)),
        P(problem),
        opt(options),
        N(problem.substances),
        R(problem.reactions),
        from_(from) {}

  EquilibriumResult Run();
  WorkArrays Release() { return std::move(static_cast<WorkArrays&>(*this)); }

 private:
  // How a Newton step ended: it moved the state, found the equilibrium, or cannot go on.
  enum class StepResult { Moved, Converged, Failed };

  void SetLayout();
  bool Normalise();
  void BuildPhases();
  void FindStructure();
  bool FindStart();
  void StartRun();
  bool StartAt(const ExtentsResult& extents);
  void RefreshBasis();
  bool BasisStale();
  bool Evaluate();
  bool Coefficients();
  void PhaseFractions(const MixPhase& ph, Vec& x) const;
  bool PrepareSteps(int M);
  double LnSize(int i) const;
  bool Pure(int i) const { return isPure[Idx(i)] != 0; }
  // The roles of the species in the current set of phases (UpdateRoles after every change).
  void UpdateRoles();
  bool InPresentPhase(int i) const { return role[Idx(i)] == kInMixture; }
  bool PurePresent(int i) const { return role[Idx(i)] == kPurePresent; }
  double StandardPotential(int i) const;
  bool ConstantPressure() const { return P.held == HeldConstant::TemperaturePressure; }
  int Laws() const { return static_cast<int>(basis.components.size()); }
  // The Newton system of a step: its size, where the columns of the pure phases begin, and whether
  // a real phase's model transformed the mixing species' view of it (see PrepareSteps).
  struct NewtonSystem {
    int size = 0, firstPure = 0;
    bool transformed = false;
  };
  const Mat& StepLaw(const NewtonSystem& s) const { return s.transformed ? tLaw : basis.law; }
  const Vec& StepMu(const NewtonSystem& s) const { return s.transformed ? tMu : mu; }
  double PureStep(const NewtonSystem& s, std::size_t c) const { return x[Idx(s.firstPure + static_cast<int>(c))]; }
  StepResult NewtonStep(EquilibriumStatus& failure);
  NewtonSystem AssembleSystem();
  void LawRows(const NewtonSystem& s);
  void PhaseTotalRows(const NewtonSystem& s);
  void PureRows(const NewtonSystem& s);
  std::optional<StepResult> SolveSystem(int size, EquilibriumStatus& failure);
  double LogarithmSteps(const NewtonSystem& s, double& w);
  double LawRemainder() const;
  double LawRemainderWith(const Vec& pureAmounts) const;
  bool ConvergedAt(double step, double remainder);
  StepResult Settle(const NewtonSystem& s, EquilibriumStatus& failure);
  double LargestSettlingAffinity() const;
  bool SingularByATrace() const;
  double LargestFormationAffinity() const;
  int MostFavouredAbsentPure(double below, int settling) const;
  bool InUncarriedLaw(int i) const;
  bool LawOfAbsentPures(int k) const;
  bool InLawOfAbsentPures(int i) const;
  bool FavouredTogether(double by);
  bool MixingPhaseReturns(bool withPartners);
  bool ReturnsBesideIdlePures(const std::vector<int>& idle);
  StepResult LetIn(int pure, EquilibriumStatus& failure);
  double StepLength(double w, int& limiter, int& blockingPhase);
  int UsedUpWithinStep(const NewtonSystem& s, double& alpha, int& limiter, int& blockingPhase);
  StepResult TakeStep(double alpha, int limiter, int blockingPhase, int used, EquilibriumStatus& failure);
  bool LinearMove(bool& moved, EquilibriumStatus& failure);
  bool LinearMoveAlong(bool gasWithItsRoom, bool& moved, EquilibriumStatus& failure);
  bool CountPhaseChange(EquilibriumStatus& failure);
  double CarriedBy(int i) const;
  bool CarriesALawAlone(int f) const;
  bool PureAmountsAt(double alpha, const Vec& dy, int gone, Vec& amounts) const;
  void KeepBalancedState();
  double TrialPhase(const MixPhase& ph, const Vec& lawSize, Vec& lnX) const;
  void LimitFreeLaws(FreeLaws& free) const;
  double ReturnAmount(const MixPhase& ph, const Vec& lnX, const Vec& lawSize, bool withPartners) const;
  int AbsentPartner() const;
  void SetAmount(int i, double lnAmount);
  int LimitingSpecies() const;
  EquilibriumResult Finish(EquilibriumStatus status);
  void ComponentsByTheLaws(Vec& relative, Vec& amounts) const;

  const EquilibriumProblem& P;
  EquilibriumOptions opt;
  int N, R;
  const ExtentsResult* from_;
  double scale = 1;     // a power of two near the total feed: amounts are relative to it
  double volume = 0;    // the fixed volume relative to the feed
  double feedRoom = 0;  // constant volume: the room of the feed's gas relative to the feed
  std::shared_ptr<Structure> st;
  FormedRows* formedRows = nullptr;  // kept with the basis in `st`, when it is kept
  double pressure = 0;
  double gasVolume = 0;  // constant volume: the room of the gas
  int iterations = 0;
  int phaseChanges = 0;
  double lastStep = kInf;
  bool firstLaws = true;
  bool balancedKept = false;
  bool leastSquares = false;  // the step's potentials are the least-squares solution of a singular system
  bool noRoom = false;        // constant volume: no state of the feed leaves the gas room
};

}  // namespace potentials
}  // namespace qv::thermo
