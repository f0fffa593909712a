// The result views of every result case against their golden files: the list of results and
// what the result window shows, for an ideal gas, an ideal liquid, a pure solid phase, projects
// without database (reaction types 1 and 2), two reactions, given extents, manual constants and
// the return codes 1, 2, 50, 90, 92, 101 and 162.
#include "Golden.h"
#include "ResultCases.h"
#include "results/ResultList.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(ResultGolden, EveryCase) {
  for (const ResultCase& c : ResultCases()) {
    SCOPED_TRACE(c.name);
    SolverRun run = c.project();
    std::string resultFile;
    const int code = LoadResultCase(c, run, resultFile);
    run.st.AppPath = ProgramFolder();  // the UNIFAC parameter files lie beside the program
    ExpectGolden(c.name + "/window.txt", DescribeResultWindow(run, code, resultFile));
    ExpectGolden(c.name + "/list.txt", BuildResultList(run.st, resultFile));
  }
}

}  // namespace
}  // namespace qv::test
