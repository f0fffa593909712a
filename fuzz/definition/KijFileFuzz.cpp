// Feeds arbitrary bytes to the reader of the k(ij) literature files, looking for a pair that is
// in the corpus files, one that is not, and the empty pair.
#include "definition/KijFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& [a, b] :
       {std::pair<const char*, const char*>{"7727-37-9", "1333-74-0"}, {"64-17-5", "7732-18-5"}, {"", ""}}) {
    const qv::KijSearch s = qv::FindKijInText(bytes, a, b);
    if (s.status == qv::KijSearch::Status::Found && !std::isfinite(s.k)) std::abort();
  }
  return 0;
}
