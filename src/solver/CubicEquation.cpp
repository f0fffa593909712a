#include "solver/CubicEquation.h"

#include "common/Index.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// The cubic's value at a root computed to the last bits, of the size of its terms: the rounding
// of the evaluation (about 3 epsilon) and of the root itself (its slope times half a unit in the
// last place: at most 1.5 epsilon), with room for an iterate a few units from the nearest double.
constexpr double kRootResidual = 32 * kEpsilon;
// Newton's steps converge quadratically and bisection halves the bracket: either ends long before.
constexpr int kRootIterations = 100;
// How often an outer bracket end may be moved out when rounding left it on the root's near side.
constexpr int kWidenings = 64;

struct Cubic {
  double c2, c1, c0;
  double operator()(double z) const { return ((z + c2) * z + c1) * z + c0; }
  double Slope(double z) const { return (3 * z + 2 * c2) * z + c1; }
};

// A stretch on which the cubic changes its sign once.
struct Bracket {
  double lo, hi;
  bool rising;
};

// Whether the cubic's value fz says that its point lies at or above the root of the bracket.
bool AtOrAboveRoot(const Bracket& b, double fz) { return b.rising ? fz >= 0 : fz <= 0; }

// Newton's method from z within the bracket, which every value narrows; a step that would leave it
// bisects instead (near a double root, where the slope vanishes).
double RootIn(const Cubic& f, Bracket b, double z) {
  for (int k = 0; k < kRootIterations; ++k) {
    const double fz = f(z);
    if (fz == 0) return z;
    (AtOrAboveRoot(b, fz) ? b.hi : b.lo) = z;
    const double step = fz / f.Slope(z);
    double next = z - step;
    if (std::fabs(step) <= kEpsilon * std::fabs(z)) return next;
    if (!(next > b.lo && next < b.hi)) {
      next = b.lo + 0.5 * (b.hi - b.lo);
      if (!(next > b.lo && next < b.hi)) return z;  // the bracket's ends are neighbouring doubles
    }
    z = next;
  }
  return z;
}

// The bracket narrowed to the part above `floor`; false when its root lies at or below it.
bool AboveFloor(const Cubic& f, double floor, Bracket& b) {
  if (b.hi <= floor) return false;
  if (b.lo >= floor) return true;
  if (AtOrAboveRoot(b, f(floor))) return false;
  b.lo = floor;
  return true;
}

// A distance d at which linear d + quadratic d^2 + d^3 (no term negative) reaches g: each term
// alone reaches it at its own d, the least of which is enough.
double Reach(double g, double linear, double quadratic) {
  double d = std::cbrt(g);
  if (linear > 0) d = std::min(d, g / linear);
  if (quadratic > 0) d = std::min(d, std::sqrt(g / quadratic));
  return d;
}

// The far end of an outer stretch, d from `from` in `direction` (+1 or -1), where the cubic must
// be positive (`positive`) or negative to bracket the root: moved further while rounding in its
// Taylor form left it short.
double OuterEnd(const Cubic& f, double from, double d, int direction, bool positive) {
  double end = from + direction * d;
  for (int k = 0; k < kWidenings && (positive ? f(end) < 0 : f(end) > 0); ++k) {
    d *= 2;
    end = from + direction * d;
  }
  return end;
}

}  // namespace

CubicRealRoots CubicRoots(double c2, double c1, double c0, double floor) {
  CubicRealRoots out;
  if (!std::isfinite(c2) || !std::isfinite(c1) || !std::isfinite(c0)) return out;
  const Cubic f{c2, c1, c0};
  auto add = [&](double z) {
    if (z > floor) out.z[Idx(out.count++)] = z;
  };
  auto solve = [&](Bracket b, double start) {
    if (AboveFloor(f, floor, b)) add(RootIn(f, b, std::clamp(start, b.lo, b.hi)));
  };
  const double inflection = -c2 / 3;
  // The slope 3 z^2 + 2 c2 z + c1 vanishes at (-c2 -+ s)/3, s^2 = c2^2 - 3 c1; their product is
  // c1/3, which gives the smaller in magnitude without cancellation.
  const double spread = c2 * c2 - 3 * c1;
  if (spread > 0) {
    const double s = std::sqrt(spread);
    const double q = -(c2 + std::copysign(s, c2));
    const double zMax = std::min(q / 3, c1 / q), zMin = std::max(q / 3, c1 / q);
    const double fMax = f(zMax), fMin = f(zMin);
    // (Where the two lie a rounding apart their values may come out in the wrong order: the
    // cubic is monotone to rounding there, as below.)
    if (fMax >= fMin) {
      // About the extrema: f(zMax - d) = fMax - s d^2 - d^3 and f(zMin + d) = fMin + s d^2 + d^3.
      if (fMax == 0) {
        add(zMax);
      } else if (fMax > 0) {
        const double lo = OuterEnd(f, zMax, Reach(fMax, 0, s), -1, false);
        solve({lo, zMax, true}, lo);  // from below, where the cubic bends down: no overshoot
      }
      if (fMax > 0 && fMin < 0) solve({zMax, zMin, false}, inflection);
      if (fMin == 0) {
        add(zMin);
      } else if (fMin < 0) {
        const double hi = OuterEnd(f, zMin, Reach(-fMin, 0, s), +1, true);
        solve({zMin, hi, true}, hi);  // from above, where the cubic bends up
      }
      return out;
    }
  }
  // Monotone (to rounding): one real root. About the inflection f(zi + d) = f(zi) + m d + d^3,
  // m = -spread/3 the slope there.
  const double fi = f(inflection);
  if (fi == 0) {
    add(inflection);
    return out;
  }
  const double d = Reach(std::fabs(fi), -spread / 3, 0);
  if (fi < 0) {
    const double hi = OuterEnd(f, inflection, d, +1, true);
    solve({inflection, hi, true}, hi);
  } else {
    const double lo = OuterEnd(f, inflection, d, -1, false);
    solve({lo, inflection, true}, lo);
  }
  return out;
}

bool IsCubicRoot(double c2, double c1, double c0, double z) {
  const double a = std::fabs(z);
  const double size = ((a + std::fabs(c2)) * a + std::fabs(c1)) * a + std::fabs(c0);
  return std::isfinite(size) && std::fabs(Cubic{c2, c1, c0}(z)) <= kRootResidual * size;
}

}  // namespace qv::thermo
