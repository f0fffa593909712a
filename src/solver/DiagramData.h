#pragma once
// The diagram data of a one-reaction system: its state functions along the extent of reaction,
// with their derivatives, for the diagram window (the columns are those of ksi_z_dz.gra, see
// solver/files/DiagramDataFile.h).
#include "solver/Stage2.h"
#include "solver/SystemState.h"

namespace qv::thermo {

solverfiles::DiagramData ExtentDiagram(const SystemModel& model, const EquilibriumProblem& problem,
                                       const Stage2Task& task, const Stage2Output& out);

}  // namespace qv::thermo
