#pragma once
// Small dense linear algebra for the equilibrium solver: systems of at most a few dozen unknowns,
// so plain row-major storage and textbook algorithms are fast enough and easy to verify.
#include "common/Index.h"

#include <vector>

namespace qv::thermo {

using Vec = std::vector<double>;

// A row-major matrix.
class Mat {
 public:
  Mat() = default;
  Mat(int rows, int cols) : rows_(rows), cols_(cols), a_(Idx(rows * cols), 0.0) {}
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  double& operator()(int i, int j) { return a_[Idx(i * cols_ + j)]; }
  double operator()(int i, int j) const { return a_[Idx(i * cols_ + j)]; }
  // Row i as contiguous storage, for loops along a row.
  double* Row(int i) { return a_.data() + Idx(i * cols_); }
  const double* Row(int i) const { return a_.data() + Idx(i * cols_); }

 private:
  int rows_ = 0, cols_ = 0;
  std::vector<double> a_;
};

double Dot(const Vec& a, const Vec& b);
double MaxAbs(const Vec& a);

// Solves A x = b for a symmetric positive semi-definite A. The matrix is scaled to a unit
// diagonal first (so entries of very different size do not spoil the factorisation), and a
// pivot that is not clearly positive is raised to `ridge` (relative to the unit diagonal): along
// directions without curvature the solution then becomes very long, which the caller's step
// limits turn into a move to the nearest bound. False when A or b hold non-finite values.
// `ridged` (where given) tells whether a pivot was raised so: whether A has such a direction.
bool SolveSemiDefinite(const Mat& A, const Vec& b, Vec& x, double ridge = 1e-10, bool* ridged = nullptr);

// Solves the square system A x = b by Gaussian elimination with complete pivoting, rows and
// columns scaled to unit maximum first. False when a pivot falls below `tolerance` relative to
// the largest scaled entry (the matrix is singular to working precision) or a value is not finite.
bool SolveGeneral(const Mat& A, const Vec& b, Vec& x, double tolerance = 1e-13);

// The same with its work arrays kept between calls, for small systems solved many times: the
// leading n x n block of A (n at most the size reserved).
// The factorisation can also be kept for further right-hand sides: Factor once, then SolveFactored
// for each, with exactly the operations Solve performs.
class GeneralSolver {
 public:
  void Reserve(int n);
  bool Solve(const Mat& A, const Vec& b, int n, Vec& x, double tolerance = 1e-13) {
    return Factor(A, n, tolerance) && SolveFactored(b, x);
  }
  bool Factor(const Mat& A, int n, double tolerance = 1e-13);
  bool SolveFactored(const Vec& b, Vec& x);

 private:
  int n_ = 0;
  Mat a_, multiplier_;
  Vec rowScale_, rhs_, col_, y_;
  std::vector<int> order_, rowSwap_;
};

// An orthonormal basis of the vectors orthogonal to all `rows` (each of length n), as the
// columns of an n x m matrix (m = n - rank). Rows whose part outside the span of the earlier
// rows is below `tolerance` (relative to their length) count as dependent.
Mat NullSpace(const std::vector<Vec>& rows, int n, double tolerance = 1e-10);

// The steepest descent of a linear function of the given slope within the span of the orthonormal
// columns of L (minus the slope projected there). `flat` when the descent is no more than the
// rounding of its terms; the direction is then L's first column (any point along it is as good,
// and a move to an end of the segment loses the freedom).
Vec DescentWithin(const Mat& L, const Vec& slope, bool& flat);

// Maximises c.x subject to a_k.x <= b_k (every b_k >= 0, so x = 0 is feasible) and
// -bound <= x_r <= bound, by the simplex method with Bland's rule. False when the iteration
// limit is reached or the data are not finite.
bool MaximiseLinear(const std::vector<Vec>& a, const Vec& b, const Vec& c, double bound, Vec& x, double& value);

}  // namespace qv::thermo
