// Feeds arbitrary bytes to the measure of the help pages: it never reads beyond the page, stops at
// its limits, and counts no more levels and elements than the page has tags.
#include "common/HelpFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const int beyond = static_cast<int>(size) + 1;
  const qv::HtmlShape unlimited = qv::MeasureHtml(page, beyond, beyond);
  const auto tags = std::count(page.begin(), page.end(), '<');
  if (unlimited.depth < 0 || unlimited.depth > unlimited.elements || unlimited.elements > tags) std::abort();
  // With the element count unlimited the depth stops one level past its limit.
  const qv::HtmlShape byDepth = qv::MeasureHtml(page, qv::kMaxHelpPageNesting, beyond);
  if (byDepth.depth != std::min(unlimited.depth, qv::kMaxHelpPageNesting + 1)) std::abort();
  // The limits stop the count one past them, never before.
  const qv::HtmlShape limited = qv::MeasureHtml(page);
  if (limited.depth > qv::kMaxHelpPageNesting + 1 || limited.elements > qv::kMaxHelpPageElements + 1) std::abort();
  if ((limited.depth <= qv::kMaxHelpPageNesting && limited.elements <= qv::kMaxHelpPageElements) &&
      (limited.depth != unlimited.depth || limited.elements != unlimited.elements))
    std::abort();
  return 0;
}
