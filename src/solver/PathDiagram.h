#pragma once
// The diagram data of a one-reaction system of a non-isothermal reaction type: along the extent
// of reaction the temperature follows from the function the type holds (S, H or U of the start)
// at the start's pressure or volume, and every column of ksi_z_dz.gra is taken on that path. The
// function of reaction is the derivative of the type's characteristic function along it: H at
// constant p and S, U at constant V and S, S at constant p and H or V and U.
#include "solver/Stage2.h"
#include "solver/SystemState.h"

#include <functional>
#include <optional>

namespace qv::thermo {

// The substances' model and the problem (for the volume and the coefficients) at a temperature;
// false where the data are not usable.
using ModelAt = std::function<bool(double T, SystemModel& model, EquilibriumProblem& problem)>;

// `startModel`: the substances at the start temperature; `held`: the value of the held function
// of the start; `out`: the numeric head of the run (end temperature, pressure and amounts).
solverfiles::DiagramData PathDiagram(const Stage2Task& task, const ModelAt& modelAt, const SystemModel& startModel,
                                     double held, const Stage2Output& out);

// ---- The pieces every path shares (the ideal phases above, the phase models elsewhere) ----------

// A point of the path: the system at the amounts of one extent and the temperature where it holds
// the start's function, with the ln of the mass-action product of the reaction there.
struct PathState {
  double T = 0, p = 0, amount = 0, lnProduct = 0;
  SystemState<double> state{};
};
// The point of the path at extent xi, its temperature searched from `guess`; nothing where the
// state cannot be computed or no temperature holds the function.
using PathAt = std::function<std::optional<PathState>(double xi, double guess)>;

// The description lines, naming what the type holds and the start and end temperatures.
std::array<std::string, 4> PathDescription(const Stage2Task& task, const Stage2Output& out);
// The rows over the extent range of `rangeProblem` (its amounts and coefficients), every value
// taken on the path and the derivatives as central differences along it.
void AddPathRows(const Stage2Task& task, const EquilibriumProblem& rangeProblem, const PathAt& at,
                 solverfiles::DiagramData& d);

}  // namespace qv::thermo
