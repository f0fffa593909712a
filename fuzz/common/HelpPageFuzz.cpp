// Feeds arbitrary bytes to the check of the help pages: it never reads beyond the page, stops one
// past its limits, measures no more than the page has tags (and counts for a table taken every cell
// written, no more than the window builds), and takes a page only when every '<' in it begins a tag
// or a comment as our pages write them.
#include "common/HelpFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether every '<' outside the comments of the page is followed by a letter or by '/' and a letter.
bool EveryLessThanBeginsATag(std::string_view page) {
  for (std::size_t at = page.find('<'); at != std::string_view::npos; at = page.find('<', at + 1)) {
    if (page.substr(at, 4) == "<!--") {
      at = page.find("-->", at + 4);
      if (at == std::string_view::npos) return false;
      continue;
    }
    const std::size_t name = at + 1 < page.size() && page[at + 1] == '/' ? at + 2 : at + 1;
    if (name >= page.size() || !IsLetter(page[name])) return false;
  }
  return true;
}

// The start tags of cells outside the comments of a page taken: "<td" or "<th", in any letter case,
// and no letter or digit after them.
long long CellsWritten(std::string_view page) {
  long long cells = 0;
  for (std::size_t at = page.find('<'); at != std::string_view::npos; at = page.find('<', at + 1)) {
    if (page.substr(at, 4) == "<!--") {
      at = page.find("-->", at + 4);
      if (at == std::string_view::npos) break;
      continue;
    }
    if (at + 3 >= page.size() || std::tolower(static_cast<unsigned char>(page[at + 1])) != 't') continue;
    const char second = static_cast<char>(std::tolower(static_cast<unsigned char>(page[at + 2])));
    const char after = page[at + 3];
    if ((second == 'd' || second == 'h') && !IsLetter(after) && !(after >= '0' && after <= '9')) ++cells;
  }
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const qv::HelpPageCheck check = qv::CheckHelpPage(page);
  const qv::HtmlShape& shape = check.shape;
  const auto tags = std::count(page.begin(), page.end(), '<');
  if (shape.depth < 0 || shape.depth > shape.elements || shape.elements > tags || shape.tables > shape.depth)
    std::abort();
  // The cells of the tables are at most every row as wide as the widest.
  if (shape.cells < 0 || shape.cells > static_cast<long long>(shape.elements) * shape.elements) std::abort();
  // The check stops one past a limit: one more row or cell adds at most what the elements allow.
  if (shape.depth > qv::kMaxHelpPageNesting + 1 || shape.elements > qv::kMaxHelpPageElements + 1 ||
      shape.tables > qv::kMaxHelpTableNesting + 1 || shape.cells > qv::kMaxHelpPageCells + qv::kMaxHelpPageElements)
    std::abort();
  if (check.verdict.ok != check.verdict.reason.empty()) std::abort();
  if (!check.verdict) return 0;
  // A page taken is within every limit, every '<' in it begins a tag, and one more '<' at its end
  // (a tag the help window would read, ours would not) is refused.
  if (shape.depth > qv::kMaxHelpPageNesting || shape.elements > qv::kMaxHelpPageElements ||
      shape.tables > qv::kMaxHelpTableNesting || shape.cells > qv::kMaxHelpPageCells || !EveryLessThanBeginsATag(page))
    std::abort();
  if (qv::CheckHelpPage(std::string(page) + "< p>").verdict) std::abort();
  // The tables of a page taken build at least the cells written.
  if (shape.cells < CellsWritten(page)) std::abort();
  return 0;
}
