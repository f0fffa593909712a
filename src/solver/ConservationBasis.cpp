#include "solver/ConservationBasis.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qv::thermo {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

constexpr int kMaxDecimalDigits = 7;       // the digits of a coefficient in the files
constexpr double kExactLimit = 4503599627370496.0;  // 2^52: whole numbers above it lose exactness
constexpr double kInexactZero = 1e-12;
constexpr double kReduceAbove = 67108864.0;  // 2^26: combinations are reduced once they grow past it     // relative size of a remainder taken as zero without exactness

// The greatest common divisor of whole numbers held in doubles.
double Gcd(double a, double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  while (b > 0) {
    const double t = std::fmod(a, b);
    a = b;
    b = t;
  }
  return a;
}

// Linear combinations of vectors of whole numbers without fractions: each result is divided by
// the greatest common divisor of its entries so the numbers stay small. Without exactness (or
// once a number grows past 2^52) plain floating-point combinations with a relative zero test.
struct WholeArithmetic {
  bool exact = true;

  bool IsZero(double v, double scale) const { return exact ? v == 0 : std::fabs(v) <= kInexactZero * scale; }

  // v := a v - b w, reduced once its numbers grow; `tail` is combined alongside with the same
  // factors.
  void Combine(Vec& v, double a, const Vec& w, double b, Vec* tail = nullptr, const Vec* tailW = nullptr) {
    double m = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      v[i] = a * v[i] - b * w[i];
      m = std::max(m, std::fabs(v[i]));
    }
    if (tail)
      for (std::size_t i = 0; i < tail->size(); ++i) (*tail)[i] = a * (*tail)[i] - b * (*tailW)[i];
    if (m > kExactLimit) exact = false;
    if (m <= kReduceAbove) return;
    // Divided by the greatest common divisor of the entries (exact), or brought near 1 (not
    // exact) so nothing overflows.
    double g = m;
    if (exact) {
      g = 0;
      for (double x : v) g = Gcd(g, x);
    }
    if (g > 1) {
      for (double& x : v) x /= g;
      if (tail)
        for (double& x : *tail) x /= g;
    }
  }

  double Scale(const Vec& v) const {
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
  }
};

// Reduces v against rows of an echelon form built from earlier vectors (each with its pivot);
// true when something is left, and then v is the new echelon vector with its pivot.
bool ReduceAgainst(WholeArithmetic& ar, Vec& v, const std::vector<Vec>& echelon, const std::vector<int>& pivots,
                   int& pivot) {
  const double scale = std::max(1.0, ar.Scale(v));
  for (std::size_t m = 0; m < echelon.size(); ++m) {
    const int q = pivots[m];
    if (ar.IsZero(v[U(q)], scale)) continue;
    ar.Combine(v, echelon[m][U(q)], echelon[m], v[U(q)]);
  }
  const double rest = ar.Scale(v);
  if (ar.IsZero(rest, scale)) return false;
  // Exact: the first entry left; otherwise the largest.
  pivot = -1;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (ar.IsZero(v[i], scale)) continue;
    if (pivot < 0 || (!ar.exact && std::fabs(v[i]) > std::fabs(v[U(pivot)]))) pivot = static_cast<int>(i);
    if (ar.exact) break;
  }
  return pivot >= 0;
}

}  // namespace

IntegerReactions ScaleToIntegers(const std::vector<Vec>& nu, int substances, int reactions) {
  IntegerReactions out;
  for (int r = 0; r < reactions; ++r) {
    Vec column(U(substances));
    for (int i = 0; i < substances; ++i) column[U(i)] = nu[U(i)][U(r)];
    bool whole = false;
    double factor = 1, used = 1;
    for (int d = 0; d <= kMaxDecimalDigits && !whole; ++d, factor *= 10) {
      whole = true;
      for (double v : column) {
        const double x = v * factor;
        if (!(std::fabs(x) < kExactLimit) || std::fabs(x - std::round(x)) > 1e-9 * std::max(1.0, std::fabs(x))) {
          whole = false;
          break;
        }
      }
      if (whole) {
        double g = 0;
        for (double& v : column) {
          v = std::round(v * factor);
          g = Gcd(g, v);
        }
        if (g > 1)
          for (double& v : column) v /= g;
        used = factor / std::max(g, 1.0);
      }
    }
    if (!whole) out.exact = false;
    out.columns.push_back(column);
    out.factor.push_back(whole ? used : 1);
  }
  return out;
}

ReactionSpace AllowedReactions(const IntegerReactions& reactions, int substances, const std::vector<bool>& held) {
  WholeArithmetic ar{reactions.exact};
  const int R = static_cast<int>(reactions.columns.size());
  std::vector<Vec> cols = reactions.columns;
  std::vector<Vec> comb(U(R), Vec(U(R), 0.0));
  for (int r = 0; r < R; ++r) comb[U(r)][U(r)] = 1;
  // Combinations of the reactions that leave every held species unchanged.
  for (int l = 0; l < substances; ++l) {
    if (!held[U(l)]) continue;
    int p = -1;
    for (std::size_t c = 0; c < cols.size(); ++c) {
      const double v = cols[c][U(l)];
      if (!ar.IsZero(v, ar.Scale(cols[c])) && (p < 0 || std::fabs(v) < std::fabs(cols[U(p)][U(l)])))
        p = static_cast<int>(c);
    }
    if (p < 0) continue;
    for (std::size_t c = 0; c < cols.size(); ++c) {
      if (static_cast<int>(c) == p || cols[c][U(l)] == 0) continue;
      const double a = cols[U(p)][U(l)], b = cols[c][U(l)];
      ar.Combine(cols[c], a, cols[U(p)], b, &comb[c], &comb[U(p)]);
      cols[c][U(l)] = 0;
    }
    cols.erase(cols.begin() + p);
    comb.erase(comb.begin() + p);
  }
  // Independent columns only (dependent reactions add nothing to the space).
  ReactionSpace out;
  std::vector<Vec> echelon;
  std::vector<int> pivots;
  for (std::size_t c = 0; c < cols.size(); ++c) {
    Vec v = cols[c];
    int pivot = -1;
    if (!ReduceAgainst(ar, v, echelon, pivots, pivot)) continue;
    echelon.push_back(v);
    pivots.push_back(pivot);
    out.columns.push_back(cols[c]);
    out.combination.push_back(comb[c]);
  }
  out.exact = ar.exact;
  return out;
}

ComponentBasis ChooseComponents(const ReactionSpace& space, int substances, const std::vector<int>& order) {
  ComponentBasis out;
  WholeArithmetic ar{space.exact};
  const int Rs = static_cast<int>(space.columns.size());
  auto row = [&](int i) {
    Vec v(U(Rs));
    for (int c = 0; c < Rs; ++c) v[U(c)] = space.columns[U(c)][U(i)];
    return v;
  };
  // The formed species: the smallest whose rows of the reaction space are independent.
  std::vector<Vec> echelon;
  std::vector<int> pivots;
  std::vector<bool> isFormed(U(substances), false);
  for (int i : order) {
    if (static_cast<int>(out.formed.size()) == Rs) break;
    Vec v = row(i);
    int pivot = -1;
    if (!ReduceAgainst(ar, v, echelon, pivots, pivot)) continue;
    echelon.push_back(v);
    pivots.push_back(pivot);
    out.formed.push_back(i);
    isFormed[U(i)] = true;
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!isFormed[U(*it)]) out.components.push_back(*it);
  const int M = static_cast<int>(out.components.size());
  const int J = static_cast<int>(out.formed.size());
  out.law = Mat(M, substances);
  for (int k = 0; k < M; ++k) out.law(k, out.components[U(k)]) = 1;
  if (J == 0) {
    out.exact = ar.exact;
    return out;
  }
  // W_J^T Z = W_C^T by Gauss-Jordan on whole numbers: each row ends as d_j z_j = y_j, so every
  // coefficient beta = -z is one correctly rounded division.
  std::vector<Vec> a(U(J), Vec(U(J + M), 0.0));
  for (int j = 0; j < J; ++j)
    for (int c = 0; c < J; ++c) a[U(j)][U(c)] = space.columns[U(j)][U(out.formed[U(c)])];
  for (int j = 0; j < J; ++j)
    for (int k = 0; k < M; ++k) a[U(j)][U(J + k)] = space.columns[U(j)][U(out.components[U(k)])];
  for (int k = 0; k < J; ++k) {
    int p = -1;
    for (int i = k; i < J; ++i) {
      const double v = std::fabs(a[U(i)][U(k)]);
      if (v > 0 && (p < 0 || (ar.exact ? v < std::fabs(a[U(p)][U(k)]) : v > std::fabs(a[U(p)][U(k)])))) p = i;
    }
    if (p < 0) {  // cannot happen for independent rows; leave the laws as the components alone
      out.exact = false;
      return out;
    }
    std::swap(a[U(k)], a[U(p)]);
    for (int i = 0; i < J; ++i) {
      if (i == k || a[U(i)][U(k)] == 0) continue;
      const double f = a[U(i)][U(k)];
      ar.Combine(a[U(i)], a[U(k)][U(k)], a[U(k)], f);
      a[U(i)][U(k)] = 0;
    }
  }
  for (int j = 0; j < J; ++j)
    for (int k = 0; k < M; ++k) out.law(k, out.formed[U(j)]) = -a[U(j)][U(J + k)] / a[U(j)][U(j)];
  out.exact = ar.exact;
  return out;
}

double LawValue(const Mat& law, int k, const Vec& n) {
  // Neumaier's summation of the exact products (each split by a fused multiply-add).
  double sum = 0, carry = 0, size = 0;
  auto add = [&](double t) {
    const double s = sum + t;
    carry += std::fabs(sum) >= std::fabs(t) ? (sum - s) + t : (t - s) + sum;
    sum = s;
  };
  for (int i = 0; i < law.Cols(); ++i) {
    const double c = law(k, i);
    if (c == 0 || n[U(i)] == 0) continue;
    const double p = c * n[U(i)];
    add(p);
    add(std::fma(c, n[U(i)], -p));
    size += std::fabs(p);
  }
  const double value = sum + carry;
  constexpr double kRoundingOfTerms = 4 * 2.220446049250313e-16;
  return std::fabs(value) <= kRoundingOfTerms * size ? 0 : value;
}

bool ExtentsFromFormed(const ReactionSpace& space, const ComponentBasis& basis, const Vec& n0, const Vec& n,
                       Vec& xiSpace) {
  const int J = static_cast<int>(basis.formed.size());
  xiSpace.assign(U(J), 0.0);
  if (J == 0) return true;
  Mat a(J, J);
  Vec rhs(U(J));
  for (int j = 0; j < J; ++j) {
    const int i = basis.formed[U(j)];
    rhs[U(j)] = n[U(i)] - n0[U(i)];
    for (int c = 0; c < J; ++c) a(j, c) = space.columns[U(c)][U(i)];
  }
  return SolveGeneral(a, rhs, xiSpace);
}

}  // namespace qv::thermo
