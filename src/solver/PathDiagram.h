#pragma once
// The diagram data of a one-reaction system of a non-isothermal reaction type: along the extent
// of reaction the temperature follows from the function the type holds (S, H or U of the start)
// at the start's pressure or volume, and every column of ksi_z_dz.gra is taken on that path. The
// function of reaction is the derivative of the type's characteristic function along it: H at
// constant p and S, U at constant V and S, S at constant p and H or V and U.
#include "solver/Stage2.h"
#include "solver/SystemState.h"

#include <functional>

namespace qv::thermo {

// The substances' model and the problem (for the volume and the coefficients) at a temperature;
// false where the data are not usable.
using ModelAt = std::function<bool(double T, SystemModel& model, EquilibriumProblem& problem)>;

// `startModel`: the substances at the start temperature; `held`: the value of the held function
// of the start; `out`: the numeric head of the run (end temperature, pressure and amounts).
solverfiles::DiagramData PathDiagram(const Stage2Task& task, const ModelAt& modelAt, const SystemModel& startModel,
                                     double held, const Stage2Output& out);

}  // namespace qv::thermo
