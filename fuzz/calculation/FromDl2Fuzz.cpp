// Feeds arbitrary bytes to the main program's reader of the numeric head of FROM_DL2.DAT.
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
    qv::RedimReactionData(st, r);
  }
  int code = 0;
  qv::ReadFromDl2Text(st, bytes, code);
  return 0;
}
