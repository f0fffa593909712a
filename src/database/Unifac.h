#pragma once
// The UNIFAC parameter files of the program folder, the activity coefficients of the project's
// substances by both methods, and the check whether each method can be used for the mixture.
#include "common/Outcome.h"
#include "dbcore/UnifacCore.h"
#include "project/Env.h"

#include <string>
#include <vector>

namespace qv {

constexpr const char* kFileNotFound = "(not found)";

// The readers: fill `tables` from the program folder's file; the reason says why a file cannot be
// read, or names the file and the line where it is damaged. ReadModUnifacParChosen reads the file
// named by UnifModFile in the layout of other modified files.
ReadResult ReadModUnifacPar(const ProjectState& st, UnifacTables& tables);
ReadResult ReadModUnifacParChosen(const ProjectState& st, UnifacTables& tables);
ReadResult ReadOrigUnifacPar(const ProjectState& st, UnifacTables& tables);

// Modified UNIFAC (Dortmund) of the project's substances from their ModUnifGruppen: x(1..N)
// mole fractions, gamma resized to 0..N and filled for 1..N; false when the parameter file
// cannot be read or the calculation fails (gamma then 0 where not computed). T = 0 is taken as
// 300 K.
bool ModUnifacGamma(ProjectState& st, double T, const std::vector<double>& x, std::vector<double>& gamma);
// The same with tables read before.
bool ModUnifacGammaWith(const UnifacTables& tables, const ProjectState& st, double T, const std::vector<double>& x,
                        std::vector<double>& gamma);

// Original UNIFAC from the group texts groups(1..N): gamma(1..N) must be sized. False when
// OUNIF1.PAR cannot be read or the calculation has no value (gamma unchanged), or when an
// interaction parameter of the mixture is missing (gamma computed with 0 for it). A mole fraction
// of 0 is replaced by 1E-10 in x.
bool OrigUnifacGamma(ProjectState& st, const std::vector<std::string>& groups, float T, std::vector<double>& x,
                     std::vector<double>& gamma);
bool OrigUnifacGammaWith(const UnifacTables& tables, const ProjectState& st, const std::vector<std::string>& groups,
                         float T, std::vector<double>& x, std::vector<double>& gamma);

// Tests both methods on the equimolar mixture of the project's substances; a missing parameter
// file, and one that cannot be read (named with the line where it is damaged), are reported in one
// warning. A file that cannot be read gives no parameters: its method is not usable.
struct UnifacUsability {
  bool modUsable = false, origUsable = false;
  bool origGroupsOk = true, origParamsOk = true, modGroupsOk = true, modParamsOk = true;
  std::string modFileFault, origFileFault;  // why a file cannot be read; empty when it reads
};
UnifacUsability CheckUnifacUsability(Env& env);
// The same check into the six UNIFAC flags and the two file faults of the project state.
void CheckUnifacParameters(Env& env);

}  // namespace qv
