#pragma once
// The two solver programs as functions of the folder they work in (the calling session's working
// folder, their current directory when the main program starts them). Each removes its own result
// files of an earlier run first, reads its input files, writes every result file whole (temporary
// file, then rename; a link planted at a name is replaced, never followed), and never throws.
#include "exchange/SolverCodes.h"

#include <string>

namespace qv::thermo {

struct ProgramOutcome {
  ReturnCode code{};          // the return code written into the result file
  bool filesWritten = false;  // every file of the run was written: the program's exit status is 0
};

// GLS1_CALC: reads TO_DAL1.DAT and TRAVDA00.Z06, writes FROM_DL1.DAT and then, only when that
// succeeded, the completion marker WRITEEND.END.
ProgramOutcome RunFirstStageIn(const std::string& folder);

// GLS2_CALC: reads TO_DAL2.DAT (and TRAVDA00.Z06 for projects with a database), writes the
// diagram data ksi_z_dz.gra when asked for, and FROM_DL2.DAT last. The UNIFAC parameter files
// are read from `programFolder` (where they are installed; `folder` when it is empty).
ProgramOutcome RunSecondStageIn(const std::string& folder, const std::string& programFolder = "");

// The folder a solver program was started from: the folder of `argv0` (else the system's record
// of the running program, else the current folder).
std::string OwnProgramFolder(const char* argv0);

}  // namespace qv::thermo
