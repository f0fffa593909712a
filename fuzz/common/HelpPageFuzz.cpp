// Feeds arbitrary bytes to the nesting count of the help pages: it never reads beyond the page,
// stops at its limit, and counts no more levels than the page has tags.
#include "common/HelpFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const int unlimited = qv::HtmlNestingDepth(page, static_cast<int>(size) + 1);
  const int limited = qv::HtmlNestingDepth(page);
  const auto tags = std::count(page.begin(), page.end(), '<');
  if (unlimited < 0 || unlimited > tags || limited != std::min(unlimited, qv::kMaxHelpPageNesting + 1)) std::abort();
  return 0;
}
