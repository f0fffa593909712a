#pragma once
// Which data the project's substances have, and the report of it.
#include "common/Outcome.h"
#include "project/Env.h"

#include <string>

namespace qv {

// Recomputes VpAvailable of every substance and the project-wide flags (AllCritical, AllOmega,
// AllCpIg, AllWilsonVolume, AllRhoLiquid, AllFormationH, AllFormationG, AllVapourPressure); no
// choice of the user changes.
void RefreshDataAvailability(ProjectState& st);

// The same, and the choices follow the data: VapourModel is narrowed to what the data allow (a
// model not chosen yet becomes Soave-Redlich-Kwong when every substance has the data for it), and
// the fixed Wilson volumes need a volume for every substance. The user's choice of the Wilson
// volumes stays otherwise: it is project data.
void CheckDataAvailability(ProjectState& st);

// The data-situation report: one message box.
Message BuildDataSituation(const ProjectState& st);
// Shows the report.
void DatenSituation(Env& env);

}  // namespace qv
