#pragma once
// The pieces of the second stage that the path of the ideal phases (Stage2.cpp) and the path with
// phase models (Stage2Phases.cpp) share.
#include "solver/Equilibrium.h"
#include "solver/Stage2.h"
#include "solver/SystemState.h"

#include <string>
#include <vector>

namespace qv::thermo::stage2detail {

// The standard functions of the substances at one temperature (see solver/StandardState.h).
struct PureColumns {
  std::vector<double> g, h, cp, v, psat;
};
// The columns the first stage computed at the task's temperature (zeros without a database).
PureColumns ColumnsOfTask(const Stage2Task& t);
// Substance i at T from the columns, with g made consistent with the reactions; its vapour
// pressure (or Henry's constant), 0 when not known.
SpeciesData SpeciesFrom(const Stage2Task& t, const PureColumns& c, double g, double T, int i);
double VapourPressureFrom(const Stage2Task& t, const PureColumns& c, int i);

// exp(x), 1E+308 beyond what a double holds, 0 for NaN.
double SafeExp(double x);
// The standard potentials g made consistent with delta(R)G0; false when the reactions are not
// independent.
bool ConsistentPotentials(const Stage2Task& t, const std::vector<double>& deltaRG0, std::vector<double>& g);
int CodeOf(EquilibriumStatus status);
const char* StatusText(EquilibriumStatus status);
std::vector<std::string> FormulasOf(const std::vector<SubstanceData>& substances);

// The scalars 10 to 37 of the head and the differences end - start, from the states of the start
// and the end as mixtures (sm, em) and as pure substances (sp, ep); n the end amounts.
void FillStateScalars(const Stage2Task& t, bool energies, const Vec& n, const SystemState<double>& sm,
                      const SystemState<double>& sp, const SystemState<double>& em, const SystemState<double>& ep,
                      Stage2Output& o);

// For a head filled up to its state values: the mean temperature, the figures of the record of
// calculations, the exergy analysis and the section of the thermodynamic analysis. False when a
// value of the head is not finite (nothing is written then).
bool CompleteHead(const Stage2Task& t, const std::vector<SubstanceData>& substances, bool energies,
                  solverfiles::FromDl2& res);

}  // namespace qv::thermo::stage2detail
