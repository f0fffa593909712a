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
EndCondition EndConditionOf(int reactionType);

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

// The thermodynamic mean temperature of a change from T1 to T2: (T2 - T1) / ln(T2 / T1), T1 when
// both are the same.
double MeanTemperature(double T1, double T2);

}  // namespace qv::thermo
