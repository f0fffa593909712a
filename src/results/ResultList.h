#pragma once
// The list of results: the whole last calculation as one printable text (Windows-1252, lines
// broken by CR LF and a blank) built from the state and the text part of FROM_DL2.DAT.
#include "project/ProjectState.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The text of FROM_DL2.DAT in the working folder; nullopt when it cannot be read (a file larger than
// any result of the solver included).
std::optional<std::string> ReadResultFileText(const ProjectState& st);

// Builds the list. `resultFile` is the text of FROM_DL2.DAT (nullopt when missing: the list then
// ends without the solver's additional information). Writes ActCoeffL, the activity coefficients
// of the L phase, as the activity-coefficient section computes them (UNIFAC reads its parameter
// files from the program folder); nothing else of the state changes.
// After a run that ended with an error (Solver2Failed) the list holds the project and a note
// instead of the result values, which belong to an earlier run.
std::string BuildResultList(ProjectState& st, std::optional<std::string_view> resultFile);

}  // namespace qv
