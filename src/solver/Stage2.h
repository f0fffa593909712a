#pragma once
// The second solver stage: the equilibrium composition (or the state at given extents), the
// state functions of start and end, the per-reaction products and the diagram data.
//
// In this version: the reaction types isothermal-isobaric (1; the isosteric type arrives as 1
// with given extents) and isothermal-isochoric (2), one mixing phase (ideal gas, or ideal liquid
// mixture), any pure solid and pure liquid phases, equilibrium constants from the data, from a
// given delta(R)G0, or for a project without database. Other reaction types, real-gas and
// activity-coefficient models and the vapour-liquid phase choice are refused with code
// kNotAvailable, never answered with a number.
#include "solver/files/DiagramDataFile.h"
#include "solver/files/SolverCodes.h"
#include "solver/files/Stage2Files.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::thermo {

// The task and the result are those of the files TO_DAL2.DAT and FROM_DL2.DAT (and ksi_z_dz.gra).
using Stage2Task = solverfiles::ToDal2;
using Stage2Output = solverfiles::FromDl2Head;
namespace stage2 = solverfiles::stage2;

struct Stage2Result {
  solverfiles::FromDl2 file;                        // the code, the numeric head (complete for 0, 1 and codes above
                                                    // 100), the text sections and what went wrong
  std::optional<solverfiles::DiagramData> diagram;  // when asked for and possible
};

// Runs the stage; `formulas` are the substances' formulas (may be empty).
Stage2Result RunStage2(const Stage2Task& task, const std::vector<std::string>& formulas);

}  // namespace qv::thermo
