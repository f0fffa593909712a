// The small dense algebra of the solver: badly scaled systems, null spaces and linear programs.
#include "solver/DenseAlgebra.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::thermo {
namespace {

TEST(DenseAlgebra, SolvesBadlyScaledPositiveSystems) {
  // Entries from 1e30 to 1: the Newton matrices of species with tiny amounts look like this.
  Mat A(3, 3);
  const double big = 1e30;
  A(0, 0) = big + 2;
  A(0, 1) = 1;
  A(0, 2) = big;
  A(1, 0) = 1;
  A(1, 1) = 3;
  A(1, 2) = 1;
  A(2, 0) = big;
  A(2, 1) = 1;
  A(2, 2) = big + 5;
  const Vec x0 = {1e-30, 2, -3e-30};
  Vec b(3, 0.0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) b[i] += A(i, j) * x0[j];
  Vec x;
  ASSERT_TRUE(SolveSemiDefinite(A, b, x));
  EXPECT_NEAR(x[1], 2, 1e-9);
  Vec r(3, 0.0);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r[i] += A(i, j) * x[j];
    EXPECT_NEAR(r[i], b[i], 1e-9 * std::fabs(b[i]) + 1e-9);
  }
}

TEST(DenseAlgebra, DirectionWithoutCurvatureGetsALongStep) {
  Mat A(2, 2);
  A(0, 0) = 4;
  Vec x;
  ASSERT_TRUE(SolveSemiDefinite(A, {8, -1}, x));
  EXPECT_NEAR(x[0], 2, 1e-12);
  EXPECT_LT(x[1], -1e8);
  EXPECT_FALSE(SolveSemiDefinite(A, {std::nan(""), 1}, x));
}

TEST(DenseAlgebra, NullSpaceIsOrthonormalAndOrthogonalToTheRows) {
  const std::vector<Vec> rows = {{1, 2, 0, -1}, {2, 4, 0, -2}, {0, 1, 1, 0}};
  const Mat q = NullSpace(rows, 4);
  ASSERT_EQ(q.Cols(), 2);  // the second row depends on the first
  for (int c = 0; c < q.Cols(); ++c) {
    for (const Vec& r : rows) {
      double s = 0;
      for (int i = 0; i < 4; ++i) s += r[i] * q(i, c);
      EXPECT_NEAR(s, 0, 1e-12);
    }
    for (int d = 0; d < q.Cols(); ++d) {
      double s = 0;
      for (int i = 0; i < 4; ++i) s += q(i, c) * q(i, d);
      EXPECT_NEAR(s, c == d ? 1 : 0, 1e-12);
    }
  }
  EXPECT_EQ(NullSpace({{1, 0}, {0, 1}}, 2).Cols(), 0);
}

TEST(DenseAlgebra, GeneralSystemsWithCompletePivoting) {
  // Rows of very different size and a zero on the diagonal.
  Mat A(3, 3);
  A(0, 0) = 0;
  A(0, 1) = 1e-20;
  A(0, 2) = 2e-20;
  A(1, 0) = 3e15;
  A(1, 1) = 0;
  A(1, 2) = 1e15;
  A(2, 0) = 1;
  A(2, 1) = 1;
  A(2, 2) = 1;
  const Vec x0 = {0.5, -2, 3};
  Vec b(3, 0.0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) b[i] += A(i, j) * x0[j];
  Vec x;
  ASSERT_TRUE(SolveGeneral(A, b, x));
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], x0[i], 1e-12);
  Mat S(2, 2);
  S(0, 0) = 1;
  S(0, 1) = 2;
  S(1, 0) = 2;
  S(1, 1) = 4;
  EXPECT_FALSE(SolveGeneral(S, {1, 2}, x));
}

TEST(DenseAlgebra, LinearProgramsWithFreeVariablesAndBounds) {
  // max x + y subject to x + 2y <= 4, 3x + y <= 6 (x, y free within +-100): x = 1.6, y = 1.2.
  Vec x;
  double value = 0;
  ASSERT_TRUE(MaximiseLinear({{1, 2}, {3, 1}}, {4, 6}, {1, 1}, 100, x, value));
  EXPECT_NEAR(x[0], 1.6, 1e-12);
  EXPECT_NEAR(x[1], 1.2, 1e-12);
  EXPECT_NEAR(value, 2.8, 1e-12);
  // max -x subject to x >= -3 (written -x <= 3): x = -3.
  ASSERT_TRUE(MaximiseLinear({{-1}}, {3}, {-1}, 100, x, value));
  EXPECT_NEAR(x[0], -3, 1e-12);
  // Degenerate: a zero right-hand side pins x.
  ASSERT_TRUE(MaximiseLinear({{1}, {-1}}, {0, 0}, {1}, 100, x, value));
  EXPECT_NEAR(x[0], 0, 1e-15);
  // Only the bound limits it.
  ASSERT_TRUE(MaximiseLinear({{0}}, {1}, {1}, 7, x, value));
  EXPECT_NEAR(x[0], 7, 1e-12);
}

}  // namespace
}  // namespace qv::thermo
