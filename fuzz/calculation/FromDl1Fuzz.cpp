// Feeds arbitrary bytes to the main program's reader of FROM_DL1.DAT.
#include "FuzzProject.h"
#include "calculation/SolverFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  qv::ProjectState st;
  const std::string_view bytes = qv::fuzz::ProjectFromFirstByte(data, size, st);
  std::vector<int> codes;
  std::vector<double> t1, t2, t3;
  int code = 0;
  qv::ReadFromDl1Text(st, bytes, code, codes, t1, t2, t3);
  return 0;
}
