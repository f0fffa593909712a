#pragma once
// How long a test waits for something that must happen before it calls the wait a hang. The test
// goes on as soon as the thing has happened, which on a quiet machine takes well under a second;
// the limit is for a loaded two-core machine, where other builds take the processors for seconds
// at a time, so that a test fails only where the program would wait for ever. How fast something
// happens is a benchmark's question (bench/), not a test's.
#include <chrono>

namespace qv::test {

inline constexpr std::chrono::milliseconds kHangAfter{30000};
// The same for Qt's waits, which take milliseconds as an int.
inline constexpr int kHangAfterMs = static_cast<int>(kHangAfter.count());

}  // namespace qv::test
