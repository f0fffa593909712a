#pragma once
// Runs with an activity-coefficient model of the UNIFAC family: the parameter files and the groups.
#include "SolverRun.h"

#include <string>

namespace qv::test {

// The UNIFAC parameter files in the run's folder and the groups of the sample database's
// substances (in the project and in `run.substances`).
bool ProvideUnifac(SolverRun& run);

// A substance by name: a sample, or else from the sample database (with its groups).
SubstanceData SampleOrDatabase(const std::string& name);

}  // namespace qv::test
