#include "solver/DenseAlgebra.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

double Dot(const Vec& a, const Vec& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

double MaxAbs(const Vec& a) {
  double m = 0;
  for (double v : a) m = std::max(m, std::fabs(v));
  return m;
}

bool SolveSemiDefinite(const Mat& A, const Vec& b, Vec& x, double ridge, bool* ridged) {
  if (ridged) *ridged = false;
  const int n = A.Rows();
  Vec d(Idx(n), 1.0);
  for (int i = 0; i < n; ++i) {
    const double aii = A(i, i);
    if (!std::isfinite(aii) || !std::isfinite(b[Idx(i)])) return false;
    if (aii > 0) d[Idx(i)] = 1 / std::sqrt(aii);
  }
  Mat L(n, n);
  for (int j = 0; j < n; ++j) {
    const double dj = d[Idx(j)];
    double s = A(j, j) * dj * dj;
    for (int k = 0; k < j; ++k) s -= L(j, k) * L(j, k);
    if (!(s > ridge)) {
      s = ridge;
      if (ridged) *ridged = true;
    }
    L(j, j) = std::sqrt(s);
    for (int i = j + 1; i < n; ++i) {
      const double aij = A(i, j);
      if (!std::isfinite(aij)) return false;
      double t = aij * d[Idx(i)] * dj;
      for (int k = 0; k < j; ++k) t -= L(i, k) * L(j, k);
      L(i, j) = t / L(j, j);
    }
  }
  Vec z(Idx(n));
  for (int i = 0; i < n; ++i) {
    double t = b[Idx(i)] * d[Idx(i)];
    for (int k = 0; k < i; ++k) t -= L(i, k) * z[Idx(k)];
    z[Idx(i)] = t / L(i, i);
  }
  x.assign(Idx(n), 0.0);
  for (int i = n - 1; i >= 0; --i) {
    double t = z[Idx(i)];
    for (int k = i + 1; k < n; ++k) t -= L(k, i) * x[Idx(k)];
    x[Idx(i)] = t / L(i, i);
  }
  for (int i = 0; i < n; ++i) {
    x[Idx(i)] *= d[Idx(i)];
    if (!std::isfinite(x[Idx(i)])) return false;
  }
  return true;
}

bool SolveGeneral(const Mat& A, const Vec& b, Vec& x, double tolerance) {
  GeneralSolver solver;
  solver.Reserve(A.Rows());
  return solver.Solve(A, b, A.Rows(), x, tolerance);
}

void GeneralSolver::Reserve(int n) {
  if (a_.Rows() == n) return;  // every array is set before it is read
  const auto size = Idx(n);
  a_ = Mat(n, n);
  multiplier_ = Mat(n, n);
  rowScale_.assign(size, 0.0);
  rhs_.assign(size, 0.0);
  col_.assign(size, 0.0);
  y_.assign(size, 0.0);
  order_.assign(size, 0);
  rowSwap_.assign(size, 0);
}

bool GeneralSolver::Factor(const Mat& A, int n, double tolerance) {
  n_ = n;
  for (int i = 0; i < n; ++i) {
    double m = 0;
    for (int j = 0; j < n; ++j) {
      if (!std::isfinite(A(i, j))) return false;
      m = std::max(m, std::fabs(A(i, j)));
    }
    const double s = m > 0 ? 1 / m : 1;
    for (int j = 0; j < n; ++j) a_(i, j) = A(i, j) * s;
    rowScale_[Idx(i)] = s;
  }
  for (int j = 0; j < n; ++j) {
    double m = 0;
    for (int i = 0; i < n; ++i) m = std::max(m, std::fabs(a_(i, j)));
    col_[Idx(j)] = m > 0 ? 1 / m : 1;
    for (int i = 0; i < n; ++i) a_(i, j) *= col_[Idx(j)];
    order_[Idx(j)] = j;
  }
  for (int k = 0; k < n; ++k) {
    int pr = k, pc = k;
    double best = 0;
    for (int i = k; i < n; ++i)
      for (int j = k; j < n; ++j)
        if (std::fabs(a_(i, j)) > best) {
          best = std::fabs(a_(i, j));
          pr = i;
          pc = j;
        }
    if (!(best > tolerance)) return false;
    rowSwap_[Idx(k)] = pr;
    if (pr != k)
      for (int j = 0; j < n; ++j) std::swap(a_(k, j), a_(pr, j));
    if (pc != k) {
      for (int i = 0; i < n; ++i) std::swap(a_(i, k), a_(i, pc));
      std::swap(order_[Idx(k)], order_[Idx(pc)]);
    }
    for (int i = k + 1; i < n; ++i) {
      const double f = a_(i, k) / a_(k, k);
      multiplier_(i, k) = f;
      if (f == 0) continue;
      for (int j = k; j < n; ++j) a_(i, j) -= f * a_(k, j);
    }
  }
  return true;
}

bool GeneralSolver::SolveFactored(const Vec& b, Vec& x) {
  const int n = n_;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(b[Idx(i)])) return false;
    rhs_[Idx(i)] = b[Idx(i)] * rowScale_[Idx(i)];
  }
  for (int k = 0; k < n; ++k) {
    const int pr = rowSwap_[Idx(k)];
    if (pr != k) std::swap(rhs_[Idx(k)], rhs_[Idx(pr)]);
    for (int i = k + 1; i < n; ++i) {
      const double f = multiplier_(i, k);
      if (f == 0) continue;
      rhs_[Idx(i)] -= f * rhs_[Idx(k)];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    double t = rhs_[Idx(i)];
    for (int j = i + 1; j < n; ++j) t -= a_(i, j) * y_[Idx(j)];
    y_[Idx(i)] = t / a_(i, i);
  }
  x.assign(Idx(n), 0.0);
  for (int k = 0; k < n; ++k) {
    const int j = order_[Idx(k)];
    x[Idx(j)] = y_[Idx(k)] * col_[Idx(j)];
    if (!std::isfinite(x[Idx(j)])) return false;
  }
  return true;
}

namespace {

// Removes from v its parts along the orthonormal vectors in `basis` (twice, for accuracy).
void Orthogonalise(Vec& v, const std::vector<Vec>& basis) {
  for (int pass = 0; pass < 2; ++pass)
    for (const Vec& q : basis) {
      const double c = Dot(q, v);
      for (std::size_t i = 0; i < v.size(); ++i) v[i] -= c * q[i];
    }
}

double Norm(const Vec& v) { return std::sqrt(Dot(v, v)); }

}  // namespace

Vec DescentWithin(const Mat& L, const Vec& slope, bool& flat) {
  constexpr double kFlatShare = 1e-10;  // a descent below this share of its terms is flat
  const int cols = L.Rows();
  Vec dir(Idx(cols), 0.0);
  for (int c = 0; c < L.Cols(); ++c) {
    double t = 0;
    for (int j = 0; j < cols; ++j) t -= L(j, c) * slope[Idx(j)];
    for (int j = 0; j < cols; ++j) dir[Idx(j)] += t * L(j, c);
  }
  double descent = 0, terms = 0;
  for (int j = 0; j < cols; ++j) {
    descent += dir[Idx(j)] * slope[Idx(j)];
    terms += std::fabs(dir[Idx(j)] * slope[Idx(j)]);
  }
  flat = !(descent < -kFlatShare * terms) || terms == 0;
  if (flat)
    for (int j = 0; j < cols; ++j) dir[Idx(j)] = L(j, 0);
  return dir;
}

Mat NullSpace(const std::vector<Vec>& rows, int n, double tolerance) {
  std::vector<Vec> basis;
  for (const Vec& r : rows) {
    const double len = Norm(r);
    if (!(len > 0)) continue;
    Vec v = r;
    Orthogonalise(v, basis);
    const double rest = Norm(v);
    if (rest > tolerance * len) {
      for (double& x : v) x /= rest;
      basis.push_back(v);
    }
  }
  const int rank = static_cast<int>(basis.size());
  std::vector<Vec> nulls;
  // Candidates: the unit vectors, taking first those with the largest part outside the span.
  for (int added = 0; added < n - rank; ++added) {
    Vec best;
    double bestNorm = 0;
    for (int k = 0; k < n; ++k) {
      Vec v(Idx(n), 0.0);
      v[Idx(k)] = 1;
      Orthogonalise(v, basis);
      Orthogonalise(v, nulls);
      const double len = Norm(v);
      if (len > bestNorm) {
        bestNorm = len;
        best = v;
      }
    }
    if (!(bestNorm > 1e-8)) break;
    for (double& x : best) x /= bestNorm;
    nulls.push_back(best);
  }
  Mat q(n, static_cast<int>(nulls.size()));
  for (std::size_t c = 0; c < nulls.size(); ++c)
    for (int i = 0; i < n; ++i) q(i, static_cast<int>(c)) = nulls[c][Idx(i)];
  return q;
}

bool MaximiseLinear(const std::vector<Vec>& a, const Vec& b, const Vec& c, double bound, Vec& x, double& value) {
  // Columns: x+ (n), x- (n), slacks of the a rows (m), slacks of the bound rows (2n), rhs.
  const int n = static_cast<int>(c.size());
  const int m = static_cast<int>(a.size());
  const int rows = m + 2 * n;
  const int cols = 2 * n + rows + 1;
  const int rhs = cols - 1;
  Mat t(rows + 1, cols);  // last row: objective (reduced costs)
  std::vector<int> basis(Idx(rows));
  for (int k = 0; k < m; ++k) {
    if (!(b[Idx(k)] >= 0) || !std::isfinite(b[Idx(k)])) return false;
    for (int j = 0; j < n; ++j) {
      const double v = a[Idx(k)][Idx(j)];
      if (!std::isfinite(v)) return false;
      t(k, j) = v;
      t(k, n + j) = -v;
    }
    t(k, 2 * n + k) = 1;
    t(k, rhs) = b[Idx(k)];
    basis[Idx(k)] = 2 * n + k;
  }
  for (int j = 0; j < 2 * n; ++j) {
    const int k = m + j;
    t(k, j) = 1;
    t(k, 2 * n + k) = 1;
    t(k, rhs) = bound;
    basis[Idx(k)] = 2 * n + k;
  }
  for (int j = 0; j < n; ++j) {
    if (!std::isfinite(c[Idx(j)])) return false;
    t(rows, j) = -c[Idx(j)];
    t(rows, n + j) = c[Idx(j)];
  }
  double cmax = 0;
  for (double v : c) cmax = std::max(cmax, std::fabs(v));
  const double eps = 1e-12 * std::max(1.0, cmax);
  for (int iteration = 0; iteration < 5000; ++iteration) {
    int enter = -1;
    for (int j = 0; j < rhs; ++j)
      if (t(rows, j) < -eps) {
        enter = j;
        break;
      }
    if (enter < 0) {
      x.assign(Idx(n), 0.0);
      for (int k = 0; k < rows; ++k) {
        const int v = basis[Idx(k)];
        if (v < n)
          x[Idx(v)] += t(k, rhs);
        else if (v < 2 * n)
          x[Idx(v - n)] -= t(k, rhs);
      }
      value = Dot(c, x);
      return std::isfinite(value);
    }
    int leave = -1;
    double best = 0;
    for (int k = 0; k < rows; ++k) {
      const double pivot = t(k, enter);
      if (pivot > 1e-12) {
        const double ratio = t(k, rhs) / pivot;
        if (leave < 0 || ratio < best - 1e-15 || (ratio <= best + 1e-15 && basis[Idx(k)] < basis[Idx(leave)])) {
          leave = k;
          best = ratio;
        }
      }
    }
    if (leave < 0) return false;  // unbounded: cannot happen with the bound rows
    const double pivot = t(leave, enter);
    for (int j = 0; j < cols; ++j) t(leave, j) /= pivot;
    for (int k = 0; k <= rows; ++k) {
      if (k == leave) continue;
      const double f = t(k, enter);
      if (f == 0) continue;
      for (int j = 0; j < cols; ++j) t(k, j) -= f * t(leave, j);
    }
    basis[Idx(leave)] = enter;
  }
  return false;
}

}  // namespace qv::thermo
