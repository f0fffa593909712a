#pragma once
// The two solver programs as functions of the folder they work in (the program folder, their
// current directory when the main program starts them). Each reads its input files, always
// writes its result file, and never throws.
#include <string>

namespace qv::thermo {

// GLS1_CALC: reads TO_DAL1.DAT and TRAVDA00.Z06, writes FROM_DL1.DAT and then creates the
// completion marker WRITEEND.END. Returns the return code written.
int RunFirstStageIn(const std::string& folder);

// GLS2_CALC: reads TO_DAL2.DAT (and TRAVDA00.Z06 for projects with a database), writes
// FROM_DL2.DAT and, when asked for, the diagram data ksi_z_dz.gra. Returns the return code.
int RunSecondStageIn(const std::string& folder);

}  // namespace qv::thermo
