#pragma once
// Golden files of the result tests: the expected texts lie in tests/results/fixtures. Running the
// tests with QV_UPDATE_GOLDEN=1 writes them anew (review the difference before committing).
#include "SolverRun.h"

#include <string>

namespace qv::test {

// Compares `actual` byte for byte with the golden file at `path` (relative to the fixture
// folder) and reports the first line that differs.
void ExpectGolden(const std::string& path, const std::string& actual);

// What the result window shows after the second-stage run with `code`, as readable text: the
// message, the reaction rows, the mixture in each output quantity, the start-state values and
// the analysis. Runs the window's steps on the state (phase sums, refresh).
std::string DescribeResultWindow(SolverRun& run, ReturnCode code, const std::string& resultFile);

}  // namespace qv::test
