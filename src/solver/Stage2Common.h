#pragma once
// The pieces of the second stage that the ideal path (Stage2.cpp) and the path with phase models
// (Stage2Phases.cpp) share.
#include "solver/Equilibrium.h"
#include "solver/Stage2.h"
#include "solver/SystemState.h"

#include <vector>

namespace qv::thermo::stage2detail {

// exp(x), 1E+308 beyond what a double holds, 0 for NaN.
double SafeExp(double x);
// The standard potentials g made consistent with the task's delta(R)G0; false when the
// reactions are not independent.
bool ConsistentPotentials(const Stage2Task& t, std::vector<double>& g);
int CodeOf(EquilibriumStatus status);
const char* StatusText(EquilibriumStatus status);
// Substance i's standard data at T from the first stage's columns (g made consistent with the
// task), and its vapour pressure (or Henry's constant), 0 when not known.
SpeciesData SpeciesOf(const Stage2Task& t, bool energies, double g, int i);
double VapourPressureOf(const Stage2Task& t, bool energies, int i);
// The scalars 10 to 37 of the head and the differences end - start, from the states of the start
// and the end as mixtures (sm, em) and as pure substances (sp, ep); n the end amounts.
void FillStateScalars(const Stage2Task& t, bool energies, const Vec& n, const SystemState<double>& sm,
                      const SystemState<double>& sp, const SystemState<double>& em, const SystemState<double>& ep,
                      Stage2Output& o);
// The figures of the record of calculations from the differences of the head.
void EfficiencyFigures(const Stage2Task& t, Stage2Output& o);
// The section of the thermodynamic analysis.
void AnalysisLines(const Stage2Task& t, bool energies, solverfiles::FromDl2& res);
// Every number of the numeric head is finite.
bool AllFinite(const Stage2Output& o);

}  // namespace qv::thermo::stage2detail
