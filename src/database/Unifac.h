#pragma once
// The UNIFAC parameter files of the program folder, the activity coefficients of the project's
// substances by both methods, and the check whether each method can be used for the mixture.
#include "database/core/UnifacCore.h"
#include "project/Env.h"

#include <string>
#include <vector>

namespace qv {

constexpr const char* kModUnifacFile = "MODUNIF4B.PAR";
constexpr const char* kOrigUnifacFile = "OUNIF1.PAR";
constexpr const char* kFileNotFound = "(not found)";

// The readers: fill `tables` from the program folder's file; `error` is set on any failure and
// left alone on success. ReadModUnifacParChosen reads the file named by UnifModFile in the layout
// of other modified files.
void ReadModUnifacPar(const ProjectState& st, UnifacTables& tables, bool& error);
void ReadModUnifacParChosen(const ProjectState& st, UnifacTables& tables, bool& error);
void ReadOrigUnifacPar(const ProjectState& st, UnifacTables& tables, bool& error);

// Modified UNIFAC (Dortmund) of the project's substances from their ModUnifGruppen: x(1..N)
// mole fractions, gamma resized to 0..N and filled for 1..N; `error` when the parameter file
// cannot be read or the calculation fails (gamma then 0 where not computed). T = 0 is taken as
// 300 K.
void ModUnifacGamma(ProjectState& st, double T, const std::vector<double>& x,
                    std::vector<double>& gamma, bool& error);

// Original UNIFAC from the group texts groups(1..N): gamma(1..N) must be sized. `error` when
// OUNIF1.PAR cannot be read or the calculation has no value (gamma unchanged), or when an
// interaction parameter of the mixture is missing (gamma computed with 0 for it). A mole fraction
// of 0 is replaced by 1E-10 in x.
void OrigUnifacGamma(ProjectState& st, const std::vector<std::string>& groups, float T,
                     std::vector<double>& x, std::vector<double>& gamma, bool& error);

// Tests both methods on the equimolar mixture of the project's substances and sets the six flags;
// a missing parameter file is reported in one warning.
// The same check into the six UNIFAC flags of the project state.
void CheckUnifacParameters(Env& env);
void CheckUnifacParameters(Env& env, bool& modUnifUsable, bool& origUnifUsable,
                           bool& origUnifGroupsOk, bool& origUnifParamsOk, bool& modUnifGroupsOk,
                           bool& modUnifParamsOk);

}  // namespace qv
