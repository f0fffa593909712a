// Feeds arbitrary bytes to the reader of the working database TRAVDA00.Z06.
#include "solver/WorkDatabaseReader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<qv::SubstanceData> substances;
  for (int expected : {1, 2, 3}) (void)qv::thermo::ReadWorkDatabase(bytes, expected, substances);
  return 0;
}
