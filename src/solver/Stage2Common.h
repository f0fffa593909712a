#pragma once
// The pieces of the second stage that the ideal path (Stage2.cpp) and the path with phase models
// (Stage2Phases.cpp) share.
#include "solver/Equilibrium.h"
#include "solver/Stage2.h"

#include <vector>

namespace qv::thermo::stage2detail {

// exp(x), 1E+308 beyond what a double holds, 0 for NaN.
double SafeExp(double x);
// The standard potentials g made consistent with the task's delta(R)G0; false when the
// reactions are not independent.
bool ConsistentPotentials(const Stage2Task& t, std::vector<double>& g);
int CodeOf(EquilibriumStatus status);
const char* StatusText(EquilibriumStatus status);
// The figures of the record of calculations from the differences of the head.
void EfficiencyFigures(const Stage2Task& t, Stage2Output& o);
// The section of the thermodynamic analysis.
void AnalysisLines(const Stage2Task& t, bool energies, solverfiles::FromDl2& res);
// Every number of the numeric head is finite.
bool AllFinite(const Stage2Output& o);

}  // namespace qv::thermo::stage2detail
