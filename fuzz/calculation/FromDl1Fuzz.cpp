// Feeds arbitrary bytes to the main program's reader of FROM_DL1.DAT.
#include "FuzzProject.h"
#include "calculation/SolverFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  qv::ProjectState st;
  const std::string_view bytes = qv::fuzz::ProjectFromFirstByte(data, size, st);
  qv::ReadFromDl1Text(st, bytes);
  return 0;
}
