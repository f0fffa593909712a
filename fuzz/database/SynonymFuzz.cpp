// Feeds arbitrary bytes to the synonym search: the first line is the typed name, the rest the
// synonym file.
#include "common/TextFile.h"
#include "database/SubstanceSearch.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = qv::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (lines.empty()) return 0;
  const qv::SynonymKeys keys = qv::NormaliseSynonymKeys(lines.front());
  lines.erase(lines.begin());
  std::string cas, descr;
  (void)qv::LookupSynonym(lines, keys, cas, descr);
  (void)qv::NotInDatabaseText(descr, cas);
  return 0;
}
