#pragma once
// What the non-isothermal reaction types need beyond the isothermal equilibrium: the standard
// functions of the task's substances at any temperature (computed from the working database as
// the first stage computes them at the given one), and the temperature at which a function of
// the end state (its entropy, enthalpy or internal energy) takes the value of the start.
#include "dbcore/SubstanceRecord.h"
#include "exchange/Stage2Files.h"
#include "solver/StandardState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::thermo {

// The reaction types of the task file by what they hold constant.
enum class EndCondition { Temperature, Entropy, Enthalpy, InternalEnergy };
// What the end state shares with the start for a reaction type (1..7).
EndCondition EndConditionOf(ReactionTypeCode reactionType);

// The substances of a task with the options of its first stage.
class StandardTable {
 public:
  StandardTable(const solverfiles::ToDal2& task, const std::vector<SubstanceData>& substances);

  int Size() const { return static_cast<int>(inputs_.size()); }
  // The standard functions of every substance at T and the pressure the condensed states are
  // taken at; false, naming the first substance whose data are not usable there.
  bool At(double T, double p, std::vector<StandardValues>& values, std::string& why) const;
  // The same with the first stage's checks of the heat capacities at T (a polynomial negative on
  // the way from 298.15 K, a gas below its molecular limit), for the end state found.
  std::vector<StandardValues> CheckedAt(double T, double p) const;
  // h - Tu s of every substance alone at the state of the surroundings (a gas at pu, a condensed
  // substance as its pure phase at pu), kJ/kmol.
  bool DeadState(double Tu, double pu, std::vector<double>& hMinusTuS, std::string& why) const;

 private:
  std::vector<SubstanceInput> inputs_;
  std::vector<Role> roles_;
  StandardOptions options_;
};

// The temperature at which f(T) = 0 for a function f that rises with T (the entropy, enthalpy or
// internal energy of the equilibrium state less the value it must have), searched from `start`
// within [lowest, highest]. f answers nothing where the state cannot be computed; the search
// then stays on the side it came from. Converged when the step is below 1E-12 of T.
struct TemperatureSearch {
  double lowest = 0, highest = 0;
  int maxEvaluations = 200;
};
std::optional<double> SolveTemperature(const std::function<std::optional<double>(double)>& f, double start,
                                       const TemperatureSearch& range);

// The same search for any positive variable, with the two closest points on either side of the
// root when it ended between them: a function that jumps across zero (a phase appearing at one
// temperature or pressure) ends there with lo and hi a rounding apart and f(lo) < 0 < f(hi).
struct RisingBracket {
  double lo = 0, hi = 0, fLo = 0, fHi = 0;
};
struct RisingRoot {
  double x = 0;
  std::optional<RisingBracket> bracket;
};
std::optional<RisingRoot> SolveRising(const std::function<std::optional<double>(double)>& f, double start,
                                      const TemperatureSearch& range);
// Whether the search ended on a jump of f rather than on a root: between two points a rounding
// apart (where the bracket ends it), across which f rises by more than `smoothRise`.
bool EndedOnJump(const RisingRoot& root, double smoothRise);

// What an end state holds of the start's entropy, enthalpy or internal energy: what the digits of
// its amounts resolve, 1E-9 of n R T (of n R for the entropy), n the amount of the feed. The search
// for the end state accepts no state farther from the start's value.
double HeldResolution(EndCondition held, double amount, double T);
// The letter of the function a reaction type holds: S, H, U (T for the isothermal types).
const char* HeldLetter(EndCondition held);

// The end states that a search for the end temperature tries, at the caller's: each answers with
// its held function less the start's, nothing where there is no end state at that temperature.
class EndStates {
 public:
  // Where a state the search may answer with is kept: the one at the temperature found, the two
  // a rounding below and above it, and the two of those mixed.
  enum class Slot { Found, Below, Above, Mixed };
  virtual ~EndStates() = default;
  // The end at T, for a step of the search (not kept).
  virtual std::optional<double> Try(double T) = 0;
  // The end at T, kept in `slot`.
  virtual std::optional<double> Keep(double T, Slot slot) = 0;
  // The lever rule across a jump: the states kept Below and Above, in the shares w and 1 - w, at T
  // (between them), kept as Mixed. Nothing where that mixture is not an equilibrium.
  virtual std::optional<double> Mix(double w, double T) = 0;
  // Where that mixture holds phases that neither side holds together (two pure liquids and their
  // vapour, below the step the liquids alone, above it the vapour beside one of them): those phases
  // coexist at one temperature only, which each side's run places only to its tolerance for letting
  // a phase in, so the mixture at T misses their equilibrium by about that much. The mixture moved
  // to the state at which the phases it holds are at equilibrium together and the held function is
  // the start's (its temperature and amounts found from it by Newton's steps), kept as Mixed: its
  // temperature and its held function less the start's. Nothing where there is no such state
  // beside the mixture.
  struct Settled {
    double T = 0, excess = 0;
  };
  virtual std::optional<Settled> Settle(double /*w*/, double /*T*/) { return std::nullopt; }
};
// The slots as positions (of an array of kept states).
constexpr std::size_t kEndSlots = 4;
constexpr std::size_t SlotIndex(EndStates::Slot slot) { return static_cast<std::size_t>(slot); }

// The end state of a non-isothermal type: the temperature at which the end (equilibrium, or the
// given extents) has the start's S, H or U to the resolution (HeldResolution), searched from
// `start`. Where that function jumps at one temperature (a pure substance boiling, a phase
// appearing at once), no temperature holds it, and no smooth end does where it is so steep that
// neighbouring doubles of T lie farther apart in it than the resolution (a liquid boiling into a
// trace of gas): the states a rounding below and above it, mixed by the lever rule, hold it.
struct EndFound {
  enum class Outcome {
    Holds,   // the state in `slot` holds the function to the resolution
    Misses,  // the state in `slot` is the closest found, `why` says why it is not closer
    None,    // no temperature gives an end state, or none the function crosses the start's value at
  };
  Outcome outcome = Outcome::None;
  EndStates::Slot slot = EndStates::Slot::Found;
  double T = 0;
  double excess = 0;  // the held function of that state less the start's
  double resolution = 0;
  // Holds: the function steps at T by this much with the amounts alike on either side (the
  // substances' functions step there): the end's amounts are exact, and it holds the function to
  // what the data allow, `why` says so.
  double dataStep = 0;
  std::string why;
};
EndFound FindEndState(EndStates& states, EndCondition held, double amount, double start,
                      const TemperatureSearch& range);

// The thermodynamic mean temperature of a change from T1 to T2: (T2 - T1) / ln(T2 / T1), T1 when
// both are the same.
double MeanTemperature(double T1, double T2);

}  // namespace qv::thermo
