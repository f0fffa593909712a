#pragma once
// The two solver programs as functions of the folder they work in (the program folder, their
// current directory when the main program starts them). Each removes its own result files of an
// earlier run first, reads its input files, writes every result file whole (temporary file, then
// rename), and never throws.
#include <string>

namespace qv::thermo {

struct ProgramOutcome {
  int code = 0;               // the return code written into the result file
  bool filesWritten = false;  // every file of the run was written: the program's exit status is 0
};

// GLS1_CALC: reads TO_DAL1.DAT and TRAVDA00.Z06, writes FROM_DL1.DAT and then, only when that
// succeeded, the completion marker WRITEEND.END.
ProgramOutcome RunFirstStageIn(const std::string& folder);

// GLS2_CALC: reads TO_DAL2.DAT (and TRAVDA00.Z06 for projects with a database), writes the
// diagram data ksi_z_dz.gra when asked for, and FROM_DL2.DAT last.
ProgramOutcome RunSecondStageIn(const std::string& folder);

}  // namespace qv::thermo
