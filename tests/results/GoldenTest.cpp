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
    LoadedCase loaded(c.name);
    const std::string window = DescribeResultWindow(loaded.run, loaded.code, loaded.resultFile);
    const std::string list = BuildResultList(loaded.st, loaded.resultFile);
    ExpectGolden(c.name + "/window.txt", window);
    ExpectGolden(c.name + "/list.txt", list);
    for (const char* bad : {"NaN", "Infinity"}) {
      EXPECT_EQ(window.find(bad), std::string::npos) << bad;
      EXPECT_EQ(list.find(bad), std::string::npos) << bad;
    }
  }
}

}  // namespace
}  // namespace qv::test
