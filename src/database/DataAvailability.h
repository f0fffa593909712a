#pragma once
// Which data the project's substances have, and the report of it.
#include "project/Env.h"

#include <string>

namespace qv {

// Recomputes VpAvailable of every substance and the project-wide flags (AllCritical, AllOmega,
// AllCpIg, AllWilsonVolume, AllRhoLiquid, AllFormationH, AllFormationG, AllVapourPressure,
// WilsonVolumeFixed), and narrows VapourModel to what the data allow.
void CheckDataAvailability(ProjectState& st);

// The data-situation report: one message box.
struct DataSituationReport {
  std::string text;
  std::string title;
  MsgIcon icon = MsgIcon::Information;
};
DataSituationReport BuildDataSituation(const ProjectState& st);
// Shows the report.
void DatenSituation(Env& env);

}  // namespace qv
