#pragma once
// The diagram data of a one-reaction system: its state functions along the extent of reaction,
// with their derivatives, for the diagram window (the columns are those of ksi_z_dz.gra, see
// exchange/DiagramDataFile.h).
#include "solver/Stage2.h"
#include "solver/SystemState.h"

namespace qv::thermo {

// A header record: columns 2 to 11 of a state of amounts n.
solverfiles::DiagramHeader DiagramHeaderOf(const char* label, double xi, const std::vector<double>& n, double T,
                                           double p, const SystemState<double>& s);
// The four header records: the start (at the task's T and p) and the end (at the run's) as pure
// substances and as the mixture.
std::array<solverfiles::DiagramHeader, 4> DiagramHeaders(const Stage2Task& task, const Stage2Output& out,
                                                         const SystemState<double>& startPure,
                                                         const SystemState<double>& start,
                                                         const SystemState<double>& end,
                                                         const SystemState<double>& endPure);
// The four description lines of the file, the second naming the conditions of the path.
std::array<std::string, 4> DiagramDescription(const std::string& conditions);

// The range of the extent of reaction the diagram spans: the standard range, or the task's
// within it. False when there is none to draw (no finite range, fewer than two points).
bool DiagramRange(const EquilibriumProblem& problem, const Stage2Task& task, double& a, double& b);

solverfiles::DiagramData ExtentDiagram(const SystemModel& model, const EquilibriumProblem& problem,
                                       const Stage2Task& task, const Stage2Output& out);

}  // namespace qv::thermo
