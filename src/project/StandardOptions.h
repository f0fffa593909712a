#pragma once
// The standard values of the options, which every project reset restores.
#include "project/Env.h"

namespace qv {

void SetStandardOptions(ProjectState& st, ShellUi& ui);

// The main window shows its manual-K button exactly for a database project with ManualK.
inline bool KStopVisible(const ProjectState& st) { return !st.NoDbProject && st.ManualK; }

}  // namespace qv
