#include "results/Analysis.h"

#include "common/TextFile.h"

#include <vector>

namespace qv {
namespace {

constexpr std::string_view kMark =
    "\xA7"
    "E";  // the section sign of Windows-1252, then E
const std::string kIndent(8, ' ');

}  // namespace

std::string BuildAnalysisText(std::optional<std::string_view> resultFile, const std::string& previous) {
  if (!resultFile) return previous;
  const std::vector<std::string> lines = SplitLines(*resultFile);
  std::size_t k = 0;
  while (k < lines.size() && lines[k].find(kMark) == std::string::npos) ++k;
  if (k == lines.size()) return previous;
  const std::string separator = "\r\n" + kIndent;
  std::string text = kIndent;
  for (++k; k < lines.size(); ++k) {
    text += lines[k] + separator;
    if (lines[k].empty()) break;
  }
  return text;
}

}  // namespace qv
