#pragma once
// Single precision: the project keeps most of its values as floats (database records, project,
// diagram and X-Y files, the diagram's curves). A double goes to single precision only through
// here. Converting a double beyond the single range to float is undefined, so each conversion is
// named by what it makes of such a value; a caller that must refuse it asks FitsSingle first.
//
// The conversions are compiled apart from their callers, and the rounding of RoundToSingle goes
// through a float object the compiler must write and read back: a narrowing followed by a widening
// in one piece of code is a pair an optimiser may drop (GCC 12 at -O2 turned the two of a diagram
// point into vector conversions, then folded the pair away and kept the unrounded doubles).
#include <cmath>
#include <limits>
#include <string>

namespace qv {

// The largest single-precision value.
constexpr double kMaxSingle = std::numeric_limits<float>::max();

// Whether a double has a single-precision value: finite and within the single range.
inline bool FitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxSingle; }

// The smallest normal single-precision magnitude.
constexpr double kMinSingle = std::numeric_limits<float>::min();

// The limits as the messages write them, with a single's seven digits: "3.402823E+38" and
// "1.175494E-38".
std::string MaxSingleText();
std::string MinSingleText();
// Whether a value other than 0 lies closer to 0 than the smallest normal single: single precision
// keeps fewer of its digits, and below about 1.4E-45 makes it 0. A caller that must not let a
// typed value turn into another (or into "no value") refuses it.
inline bool BelowSingle(double v) { return v != 0 && std::fabs(v) < kMinSingle; }

// Beyond the single range: the infinity of its sign, as single arithmetic would make it (every
// reader of stored values refuses it). NaN stays NaN.
float SingleOrInfinity(double v);

// Beyond the single range: the largest single of its sign. NaN, which has no nearest single: 0.
float SingleClamped(double v);

// Without a single-precision value (beyond the range, infinite, NaN): `otherwise`.
float SingleOr(double v, float otherwise);

// The value as single precision keeps it, as a double; beyond the single range the infinity of
// its sign (callers refuse such values first).
double RoundToSingle(double v);

// Whether single precision makes 0 of a value that is not 0 (one below about 7E-46): a caller that
// must not let a value vanish without a word refuses it.
inline bool VanishesInSingle(double v) {
  return v != 0 && std::fabs(v) <= double{std::numeric_limits<float>::denorm_min()} / 2;
}

}  // namespace qv
