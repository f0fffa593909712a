#pragma once
// The first solver stage: the standard functions of every substance and the standard Gibbs
// function of every reaction at the given temperature and pressure, and in the special case of
// a single given quantity the missing one of T and p.
//
// The seven per-substance result columns (written to FROM_DL1.DAT and handed on unchanged to the
// second stage) mean, for substance i in the state of its role (see solver/StandardState.h):
//   Stage1Pure1  g, standard Gibbs function at T (and p for condensed phases), kJ/kmol
//   Stage1Pure2  h, enthalpy, kJ/kmol
//   Stage1Pure3  s, entropy, kJ/(kmol K)
//   Stage1Pure4  cp, heat capacity, kJ/(kmol K)
//   Stage1Pure5  v, molar volume of the condensed phase (pure phase or liquid), m^3/kmol; 0 unknown
//   Stage1Pure6  vapour pressure (Henry's constant for Henry's law) at T, kPa; 0 not evaluated
//   Stage1Pure7  enthalpy of vaporisation at T, kJ/kmol; 0 not evaluated
// g, h and s are scaled by the reference system used (quantities of formation, or enthalpy of
// formation with conventional entropy), so delta(R)G0 = sum nu g is the same in both.
// The three trailing values per substance describe how far the data were stretched:
//   Stage1Tail1  K by which T lies above the upper limit of the heat-capacity function used
//   Stage1Tail2  K by which T lies below its lower limit
//   Stage1Tail3  K by which T lies outside the range of the vapour-pressure equation (signed)
#include "dbcore/SubstanceRecord.h"
#include "exchange/SolverCodes.h"
#include "exchange/Stage1Files.h"

#include <string>
#include <vector>

namespace qv::thermo {

// The task and the result are those of the files TO_DAL1.DAT and FROM_DL1.DAT.
using Stage1Task = solverfiles::ToDal1;
using Stage1Result = solverfiles::FromDl1;
namespace stage1 = solverfiles::stage1;

// Runs the stage on a task and the substances of the working database (one per substance of
// the task, in order).
Stage1Result RunStage1(const Stage1Task& task, const std::vector<SubstanceData>& substances);

}  // namespace qv::thermo
