#pragma once
// The second solver stage: the equilibrium composition (or the state at given extents), the
// state functions of start and end, the per-reaction products and the diagram data.
//
// In this version: the isothermal reaction types (1 isothermal-isobaric, 2 isothermal-isochoric;
// the isosteric type arrives as 1 with given extents) and the non-isothermal ones (3
// isentropic-isobaric, 4 isentropic-isochoric, 5 isenthalpic-isobaric, 6 isoenergetic-isochoric),
// whose end holds the start's entropy, enthalpy or internal energy to what its amounts resolve
// (solver/EnergyBalance.h, FindEndState: across a liquid boiling at once, by the lever rule); any pure
// solid and pure liquid phases, equilibrium constants from the data, from a given delta(R)G0
// (isothermal types), or for a project without database. Every type takes the ideal or a real gas
// (virial, SRK, PR), the ideal or a real liquid mixture (Wilson, NRTL, UNIFAC) and vapour and
// liquid together (solver/Stage2Phases.h). A liquid mixture at constant volume has no
// equilibrium (code kNoEquilibrium). The heat-capacity data are checked where the result used
// them (solver/HeatCapacityCheck.h).
#include "dbcore/SubstanceRecord.h"
#include "dbcore/UnifacCore.h"
#include "exchange/DiagramDataFile.h"
#include "exchange/SolverCodes.h"
#include "exchange/Stage2Files.h"

#include <memory>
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

// The UNIFAC tables of the chosen method for the activity coefficients.
struct UnifacInput {
  std::shared_ptr<const UnifacTables> tables;  // null: the parameter file was not found
  bool unreadable = false;                     // the file is there but not a parameter table
  std::string why;                             // unreadable: the file and the line where it is damaged
};

// Runs the stage; `substances` are those of the working database (empty for a project without
// database; the non-isothermal reaction types and the real models need them).
Stage2Result RunStage2(const Stage2Task& task, const std::vector<SubstanceData>& substances,
                       const UnifacInput& unifac = {});

// A warning found on a result with values (its line goes into the additional information apart):
// it becomes the result's code and message where the result has no other code; where the result's
// code is a warning that names its findings as well, the warning's line joins that message, so
// that both are said.
void NoteWarning(ReturnCode code, const std::string& line, solverfiles::FromDl2& result);

}  // namespace qv::thermo
