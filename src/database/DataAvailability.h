#pragma once
// Which data the project's substances have, and the report of it.
#include "common/Outcome.h"
#include "dbcore/SubstanceRecord.h"
#include "project/Env.h"

#include <string>

namespace qv {

// The vapour-pressure sets of a substance that can be used, by equation code: a set with its
// first constant and both limits above 1E-6, the AUGUST line with the normal boiling and the
// critical temperature and the critical pressure. The one rule for the editor, Apply and loading.
VpFlags UsableVapourPressureSets(const KompRec& c, const AntoineRec& low, const AntoineRec& high,
                                 const FrostKalkwarfRec& frostKalkwarf, const WagnerRec& wagner);

// Recomputes VpAvailable of every substance and the project-wide flags (AllCritical, AllOmega,
// AllCpIg, AllWilsonVolume, AllRhoLiquid, AllFormationH, AllFormationG, AllVapourPressure); no
// choice of the user changes.
void RefreshDataAvailability(ProjectState& st);

// The vapour model the user chose: the one the data took away, else the one in use.
VapourModelCode ChosenVapourModel(const ProjectState& st);
// What the project's data flags allow of a vapour model: the ideal gas without every critical
// temperature and pressure, the virial equation for a cubic one without every acentric factor; a
// model not chosen yet becomes Soave-Redlich-Kwong when the data allow every model.
VapourModelCode AllowedVapourModel(const ProjectState& st, VapourModelCode model);

// The same, and the choices follow the data: VapourModel becomes what the data allow of the
// model the user chose, which is kept (VapourModelTakenByData) and comes back once the data allow
// it; the fixed Wilson volumes need a volume for every substance. The user's choice of the Wilson
// volumes stays otherwise: it is project data.
void CheckDataAvailability(ProjectState& st);

// The data-situation report: one message box.
Message BuildDataSituation(const ProjectState& st);
// Shows the report.
void DatenSituation(Env& env);

}  // namespace qv
