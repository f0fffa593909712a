// Feeds arbitrary bytes to the main program's reader of FROM_DL1.DAT, for projects of one to
// twelve substances, with result arrays sized as the project sizes them and too small.
#include "calculation/SolverFiles.h"
#include "shell/ProjectReset.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int n = 1 + data[0] % 12, r = 1 + data[0] / 12 % 10;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  qv::ProjectState st;
  st.KompCount = n;
  st.ActiveReactionCount = r;
  if (data[0] & 0x80) {
    qv::RedimComponents(st, n);
    qv::RedimReactions(st, r);
  }
  std::vector<int> codes;
  std::vector<double> t1, t2, t3;
  int code = 0;
  qv::ReadFromDl1Text(st, bytes, code, codes, t1, t2, t3);
  return 0;
}
