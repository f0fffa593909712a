#pragma once
// The project status report of the main window.
#include "project/Env.h"

#include <optional>
#include <string>

namespace qv {

// The report text. `stoechioTest` is the stoichiometry test's result while the stoichiometry
// window is open (nullopt otherwise); the UNIFAC flags of the state must be fresh.
std::string BuildStatusReport(const ProjectState& st, std::optional<int> stoechioTest);

// Refreshes the UNIFAC flags, builds the report and shows it; refuses without a database path
// for the kind in use.
void ShowStatusReport(Env& env, std::optional<int> stoechioTest);

}  // namespace qv
