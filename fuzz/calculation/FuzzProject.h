#pragma once
// The project a fuzz input reads into: its first byte chooses 1..12 substances and 1..10
// reactions and whether the result arrays are sized for them (they may also be too small).
#include "project/ProjectReset.h"

#include <cstdint>
#include <string_view>

namespace qv::fuzz {

inline std::string_view ProjectFromFirstByte(const std::uint8_t* data, std::size_t size, ProjectState& st) {
  const int n = 1 + data[0] % 12, r = 1 + data[0] / 12 % 10;
  st.KompCount = n;
  st.ActiveReactionCount = r;
  if (data[0] & 0x80) {
    RedimComponents(st, n);
    RedimReactions(st, r);
    RedimReactionData(st, r);
  }
  return std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
}

}  // namespace qv::fuzz
