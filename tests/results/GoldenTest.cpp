// The result views of every result case against their golden files: the list of results and
// what the result window shows, for an ideal gas, an ideal liquid, a pure solid phase, projects
// without database (reaction types 1 and 2), two reactions, given extents, manual constants and
// the return codes 1, 2, 50, 90, 92, 101 and 162.
#include "Golden.h"
#include "ResultCases.h"
#include "calculation/SolverFiles.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "results/ResultList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

namespace qv::test {
namespace {

// A line with each number in it replaced by "#", and those numbers: the builds may differ in a
// number's last digit, never in its words.
struct NumbersOfLine {
  std::string words;
  std::vector<double> numbers;
};
NumbersOfLine SplitNumbers(const std::string& line) {
  static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)?)");
  NumbersOfLine split;
  std::size_t done = 0;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it) {
    const auto at = static_cast<std::size_t>(it->position());
    // A digit within a name ("N2", "GLS2_CALC", "H3N") is no number.
    if (at > 0 && (std::isalpha(static_cast<unsigned char>(line[at - 1])) || line[at - 1] == '_')) continue;
    std::string text = it->str();
    std::replace(text.begin(), text.end(), 'D', 'E');
    double value = 0;
    if (!ParseNumber(text, value)) continue;
    split.words += line.substr(done, at - done) + "#";
    split.numbers.push_back(value);
    done = at + it->str().size();
  }
  split.words += line.substr(done);
  return split;
}

// The text with the working folder of the run that wrote it (a temporary folder, named in a
// message about a file) replaced by one name.
std::string WithoutRunFolder(const std::string& text) {
  static const std::regex folder(R"([^\s:]*qvtest-\d+)");
  return std::regex_replace(text, folder, "<working folder>");
}

// Whether two numbers of a result file agree to the digits the builds share (7 significant
// digits, or both within 1E-9 of 0: the rounding noise of a balance).
bool SameNumber(double a, double b) {
  constexpr double kRelative = 2e-6, kNoise = 1e-9;
  return std::fabs(a - b) <= kRelative * std::max(std::fabs(a), std::fabs(b)) + kNoise;
}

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

// The fixtures hold what the solver stages of this build write for their projects: text for text,
// every number to the digits the builds share. A change of the solver's results or wording makes
// this fail until make_results_fixtures has written the fixtures anew.
TEST(ResultFixtures, AreWhatTheSolverWrites) {
  for (const ResultCase& c : ResultCases()) {
    SCOPED_TRACE(c.name);
    SolverRun run = c.project();
    ASSERT_EQ(RunResultCase(c, run), "");
    for (const char* file : {kFromDl1, kFromDl2}) {
      if (!c.firstStage && std::string(file) == kFromDl1) continue;
      SCOPED_TRACE(file);
      std::string fixture, written;
      ASSERT_TRUE(ReadFileBytes(FixtureFolder() + "/" + c.name + "/" + file, fixture));
      ASSERT_TRUE(ReadFileBytes(run.dir.file(file), written));
      const std::vector<std::string> expected = SplitLines(WithoutRunFolder(fixture)),
                                     actual = SplitLines(WithoutRunFolder(written));
      for (std::size_t k = 0; k < std::min(expected.size(), actual.size()); ++k) {
        const NumbersOfLine want = SplitNumbers(expected[k]), got = SplitNumbers(actual[k]);
        ASSERT_EQ(got.words, want.words) << "line " << k + 1 << ": " << actual[k];
        for (std::size_t n = 0; n < want.numbers.size(); ++n)
          EXPECT_TRUE(SameNumber(got.numbers[n], want.numbers[n]))
              << "line " << k + 1 << ": " << actual[k] << " for " << expected[k];
      }
      EXPECT_EQ(actual.size(), expected.size());
    }
  }
}

}  // namespace
}  // namespace qv::test
