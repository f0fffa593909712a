#pragma once
// The program counts substances, reactions and list positions with ints (substance 1..N,
// reaction 1..R, as its files and windows do); the vectors of the state take std::size_t.
// Idx(i) is the vector index of position i. A negative position becomes an index no vector has,
// so at() refuses it.
#include <cstddef>

namespace qv {

constexpr std::size_t Idx(int i) { return static_cast<std::size_t>(i); }

}  // namespace qv
