#pragma once
// The real roots of a monic cubic z^3 + c2 z^2 + c1 z + c0, as the cubic equations of state need
// them: every one, whatever the shape of the cubic (one real root below its shoulder, where a
// fluid is liquid-like, as well as three), each to the last bits. The stationary points split the
// real line into stretches on which the cubic is monotone; each root is found in its own stretch
// by Newton's method inside a bracket whose ends keep their signs, bisecting where a step would
// leave it. Whatever a caller takes as a root it checks with IsCubicRoot first.
#include <array>
#include <limits>

namespace qv::thermo {

struct CubicRealRoots {
  int count = 0;              // distinct real roots (a double root counts once)
  std::array<double, 3> z{};  // the first `count` of them, ascending
};

// The real roots above `floor` (all of them by default); none when a coefficient is not finite.
CubicRealRoots CubicRoots(double c2, double c1, double c0, double floor = -std::numeric_limits<double>::infinity());

// Whether z is a root to rounding: the cubic's value at z within a few roundings of the size of
// its terms there, |z|^3 + |c2| z^2 + |c1| |z| + |c0|.
bool IsCubicRoot(double c2, double c1, double c0, double z);

}  // namespace qv::thermo
