#include "common/SinglePrecision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kInfSingle = std::numeric_limits<float>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();
// A stand-in for a caller's "no value" mark.
constexpr float kNoValueMark = -9999;

// The conversions are exact: every value is compared as it is (tolerance 0), NaN equal to NaN.
bool Same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

struct SingleCase {
  double v;
  bool fits;
  float orInfinity, clamped, orNoValue;
  double rounded;  // RoundToSingle
};

TEST(SinglePrecision, EachOverflowPolicyOnTheEdgesOfTheRange) {
  const double justBeyond = std::nextafter(kMaxSingle, kInf);  // a float conversion would round it to the largest
  const SingleCase cases[] = {
      // v           fits   orInfinity    clamped  orNoValue     rounded
      {1.5, true, 1.5f, 1.5f, 1.5f, 1.5},
      {-2.5, true, -2.5f, -2.5f, -2.5f, -2.5},
      {0.1, true, 0.1f, 0.1f, 0.1f, static_cast<double>(0.1f)},
      {1e-50, true, 0, 0, 0, 0},  // below the smallest single: 0, no overflow
      {kMaxSingle, true, kMax, kMax, kMax, kMaxSingle},
      {-kMaxSingle, true, -kMax, -kMax, -kMax, -kMaxSingle},
      {justBeyond, false, kInfSingle, kMax, kNoValueMark, kInf},
      {1e39, false, kInfSingle, kMax, kNoValueMark, kInf},
      {-1e300, false, -kInfSingle, -kMax, kNoValueMark, -kInf},
      {kInf, false, kInfSingle, kMax, kNoValueMark, kInf},
      {-kInf, false, -kInfSingle, -kMax, kNoValueMark, -kInf},
      {kNaN, false, std::numeric_limits<float>::quiet_NaN(), 0, kNoValueMark, kNaN},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(FitsSingle(c.v), c.fits);
    EXPECT_PRED2(Same, SingleOrInfinity(c.v), c.orInfinity);
    EXPECT_PRED2(Same, SingleClamped(c.v), c.clamped);
    EXPECT_PRED2(Same, SingleOr(c.v, kNoValueMark), c.orNoValue);
    EXPECT_PRED2(Same, RoundToSingle(c.v), c.rounded);
  }
  // The calculator stores 0 for what a single cannot hold.
  EXPECT_EQ(SingleOr(1E39, 0), 0);
  EXPECT_EQ(SingleOr(-2.5, 0), -2.5f);
}

// Below the smallest normal single a value keeps fewer digits, and far enough below becomes 0:
// what must not change without a word is refused first.
TEST(SinglePrecision, BelowTheSmallestNormalSingle) {
  const double smallest = kMinSingle;
  const std::pair<double, bool> cases[] = {
      {0, false},
      {-0.0, false},
      {smallest, false},
      {-smallest, false},
      {1e-37, false},
      {1e-39, true},
      {-1e-40, true},
      {1e-50, true},
      {kNaN, false},
      {kMaxSingle, false},
      {std::nextafter(smallest, 0.0), true},
  };
  for (const auto& [v, below] : cases) {
    SCOPED_TRACE(v);
    EXPECT_EQ(BelowSingle(v), below);
  }
  EXPECT_EQ(SingleOrInfinity(1e-50), 0) << "the value the check keeps from becoming 0";
}

// The rounding holds in a loop an optimiser may turn into vector conversions.
TEST(SinglePrecision, RoundingHoldsOverWholeArrays) {
  std::vector<double> values, rounded;
  for (int k = 1; k <= 64; ++k) values.push_back(1.0 / 3.0 * k + 1e-9 * k);
  for (double v : values) rounded.push_back(RoundToSingle(v));
  for (std::size_t k = 0; k < values.size(); ++k) {
    EXPECT_EQ(rounded[k], static_cast<float>(rounded[k]));                         // a single value
    EXPECT_NE(rounded[k], values[k]);                                              // not the double it came from
    EXPECT_LE(std::fabs(rounded[k] - values[k]), std::fabs(values[k]) * 0x1p-24);  // the nearest single
  }
}

}  // namespace
}  // namespace qv
