#include "solver/ConservationBasis.h"

#include "common/Index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace qv::thermo {

namespace {

constexpr int kMaxDecimalDigits = 7;                // the digits of a coefficient in the files
constexpr double kExactLimit = 4503599627370496.0;  // 2^52: whole numbers above it lose exactness
constexpr double kInexactZero = 1e-12;              // relative size of a remainder taken as zero without exactness
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kReduceAbove = 67108864.0;  // 2^26: combinations are reduced once they grow past it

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
    if (ar.IsZero(v[Idx(q)], scale)) continue;
    ar.Combine(v, echelon[m][Idx(q)], echelon[m], v[Idx(q)]);
  }
  const double rest = ar.Scale(v);
  if (ar.IsZero(rest, scale)) return false;
  // Exact: the first entry left; otherwise the largest.
  pivot = -1;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (ar.IsZero(v[i], scale)) continue;
    if (pivot < 0 || (!ar.exact && std::fabs(v[i]) > std::fabs(v[Idx(pivot)]))) pivot = static_cast<int>(i);
    if (ar.exact) break;
  }
  return pivot >= 0;
}

// Every column has an entry in a row where all other columns are zero.
bool EachHasItsOwnSpecies(const std::vector<Vec>& cols) {
  if (cols.empty()) return true;
  const std::size_t rows = cols.front().size();
  for (std::size_t c = 0; c < cols.size(); ++c) {
    bool own = false;
    for (std::size_t i = 0; i < rows && !own; ++i) {
      if (cols[c][i] == 0) continue;
      own = true;
      for (std::size_t d = 0; d < cols.size() && own; ++d) own = d == c || cols[d][i] == 0;
    }
    if (!own) return false;
  }
  return true;
}

}  // namespace

Reachability FindReachable(const IntegerReactions& reactions, const std::vector<Vec>& nu, const Vec& n0) {
  const int N = static_cast<int>(nu.size()), R = static_cast<int>(reactions.columns.size());
  Reachability out;
  std::vector<bool>& reached = out.reached;
  std::vector<bool>& locked = out.locked;
  std::vector<std::pair<int, int>>& runs = out.runs;
  reached.assign(Idx(N), false);
  for (int i = 0; i < N; ++i) reached[Idx(i)] = n0[Idx(i)] > 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < R; ++r) {
      const Vec& column = reactions.columns[Idx(r)];  // the reaction, as whole numbers of the same signs
      for (int dir : {1, -1}) {
        bool runs_ = true, produces = false;
        for (int i = 0; i < N && runs_; ++i) {
          const double v = dir * column[Idx(i)];
          if (v < 0 && !reached[Idx(i)]) runs_ = false;
          if (v > 0 && !reached[Idx(i)]) produces = true;
        }
        if (!runs_ || !produces) continue;
        for (int i = 0; i < N; ++i)
          if (dir * column[Idx(i)] > 0) reached[Idx(i)] = true;
        runs.emplace_back(r, dir);
        changed = true;
      }
    }
  }
  locked.assign(Idx(N), false);
  // The support of such a law: only species that no run reached (every other one can form, so a
  // law over absent species has no weight on it).
  std::vector<int> zero;
  for (int i = 0; i < N; ++i)
    if (!reached[Idx(i)]) zero.push_back(i);
  for (;;) {
    Vec objective(zero.size(), 0.0);
    bool open = false;
    for (std::size_t z = 0; z < zero.size(); ++z)
      if (!locked[Idx(zero[z])]) {
        objective[z] = 1;
        open = true;
      }
    if (!open) return out;
    // y >= 0 on the absent species with nu^T y = 0.
    std::vector<Vec> rows;
    Vec rhs;
    for (int r = 0; r < R; ++r) {
      Vec row(zero.size());
      for (std::size_t z = 0; z < zero.size(); ++z) row[z] = nu[Idx(zero[z])][Idx(r)];
      rows.push_back(row);
      for (double& v : row) v = -v;
      rows.push_back(row);
      rhs.insert(rhs.end(), {0.0, 0.0});
    }
    for (std::size_t z = 0; z < zero.size(); ++z) {
      Vec row(zero.size(), 0.0);
      row[z] = -1;
      rows.push_back(row);
      rhs.push_back(0);
    }
    Vec yLaw;
    double value = 0;
    if (!MaximiseLinear(rows, rhs, objective, 1, yLaw, value) || !(value > 1e-9)) return out;
    bool more = false;
    for (std::size_t z = 0; z < zero.size(); ++z)
      if (yLaw[z] > 1e-9 && !locked[Idx(zero[z])]) {
        locked[Idx(zero[z])] = true;
        more = true;
      }
    if (!more) return out;
  }
}

bool InteriorStart(const std::vector<Vec>& nu, const IntegerReactions& reactions, const Reachability& reach,
                   const Vec& n0, Vec& n) {
  constexpr double kStartShare = 0.1;  // share of its scarcest reactant a reaction takes at the start
  const int N = static_cast<int>(nu.size()), R = static_cast<int>(reactions.columns.size());
  const std::vector<bool>& reached = reach.reached;
  const std::vector<bool>& locked = reach.locked;
  n = n0;
  for (const auto& [r, dir] : reach.runs) {
    const Vec& column = reactions.columns[Idx(r)];
    double extent = kInf;
    for (int i = 0; i < N; ++i) {
      const double v = dir * column[Idx(i)];
      if (v < 0) extent = std::min(extent, n[Idx(i)] / -v);
    }
    if (!std::isfinite(extent)) extent = 1;  // nothing consumed: a reaction that is not balanced
    extent *= kStartShare;
    for (int i = 0; i < N; ++i) {
      const double v = dir * column[Idx(i)];
      if (v > 0)
        n[Idx(i)] += extent * v;
      else if (v < 0)
        n[Idx(i)] = std::max(n[Idx(i)] * (1 - kStartShare), n[Idx(i)] + extent * v);
    }
  }
  std::vector<Vec> points;
  double minNu = kInf;
  for (int i = 0; i < N; ++i)
    for (double v : nu[Idx(i)])
      if (v != 0) minNu = std::min(minNu, std::fabs(v));
  for (int i = 0; i < N; ++i) {
    if (reached[Idx(i)] || locked[Idx(i)] || !std::isfinite(minNu)) continue;
    std::vector<Vec> a(Idx(N), Vec(Idx(R)));
    for (int k = 0; k < N; ++k)
      for (int r = 0; r < R; ++r) a[Idx(k)][Idx(r)] = -nu[Idx(k)][Idx(r)];
    Vec xi;
    double value = 0;
    const double bound = 1e6 / minNu;
    if (!MaximiseLinear(a, n0, nu[Idx(i)], bound, xi, value)) return false;
    if (value >= 0.5 * bound) return false;  // amounts without limit: not mass-balanced
    Vec at = n0;
    for (int k = 0; k < N; ++k)
      for (int r = 0; r < R; ++r) at[Idx(k)] += nu[Idx(k)][Idx(r)] * xi[Idx(r)];
    points.push_back(at);
  }
  if (!points.empty()) {
    const double w = 1.0 / static_cast<double>(points.size() + 1);
    for (int i = 0; i < N; ++i) {
      n[Idx(i)] *= w;
      for (const Vec& at : points) n[Idx(i)] += w * std::max(0.0, at[Idx(i)]);
    }
  }
  return true;
}

bool RoomForTheGas(const std::vector<Vec>& nu, const Vec& n0, const Vec& volumeOf, const FeedRoom& feedRoom, Vec& n) {
  constexpr double kClearRoom = 1e-6;  // of the volume: room enough to start from
  constexpr double kRoomRounding = 64 * std::numeric_limits<double>::epsilon();
  constexpr double kHalf = 0.5;
  const int N = static_cast<int>(nu.size());
  if (N == 0) return true;
  const int R = static_cast<int>(nu.front().size());
  const double V = feedRoom.vessel;
  // Each n - n0 on its own, so that a trace's room is not the difference of two bulk volumes.
  auto grown = [&](const Vec& amounts) {
    double sum = 0, size = 0;
    for (int i = 0; i < N; ++i) {
      const double term = (amounts[Idx(i)] - n0[Idx(i)]) * volumeOf[Idx(i)];
      sum += term;
      size += std::fabs(term);
    }
    return std::pair{sum, size};
  };
  auto room = [&](const Vec& amounts) { return feedRoom.feed - grown(amounts).first; };
  // The rounding of the room at `amounts`: of the vessel where the feed's room is its difference
  // with the condensed feed, else of the feed's room and the volumes the condensed phases moved.
  auto rounding = [&](const Vec& amounts) {
    return kRoomRounding * ((feedRoom.givenApart ? feedRoom.feed : V) + grown(amounts).second);
  };
  const double here = room(n);
  if (here > kClearRoom * V) return true;
  // The extents of the most room with every amount >= 0 (each species a row: -nu xi <= n0).
  std::vector<Vec> a(Idx(N), Vec(Idx(R)));
  Vec c(Idx(R), 0.0);
  double smallestNu = kInf;
  for (int i = 0; i < N; ++i)
    for (int r = 0; r < R; ++r) {
      a[Idx(i)][Idx(r)] = -nu[Idx(i)][Idx(r)];
      c[Idx(r)] -= volumeOf[Idx(i)] * nu[Idx(i)][Idx(r)];
      if (nu[Idx(i)][Idx(r)] != 0) smallestNu = std::min(smallestNu, std::fabs(nu[Idx(i)][Idx(r)]));
    }
  if (!std::isfinite(smallestNu)) return here > rounding(n);
  Vec xi;
  double gained = 0;
  if (!MaximiseLinear(a, n0, c, 1e6 / smallestNu, xi, gained)) return true;  // the start as it is
  Vec most = n0;
  for (int i = 0; i < N; ++i) {
    for (int r = 0; r < R; ++r) most[Idx(i)] += nu[Idx(i)][Idx(r)] * xi[Idx(r)];
    most[Idx(i)] = std::max(0.0, most[Idx(i)]);
  }
  const double best = room(most);
  if (!(best > rounding(most))) return false;
  const double target = kHalf * best;
  if (here >= target) return true;
  // The share of the start that leaves the gas `target` (the room is linear in the amounts).
  const double w = (best - target) / (best - here);
  for (int i = 0; i < N; ++i) n[Idx(i)] = w * n[Idx(i)] + (1 - w) * most[Idx(i)];
  return true;
}

IntegerReactions ScaleToIntegers(const std::vector<Vec>& nu, int substances, int reactions) {
  IntegerReactions out;
  out.columns.reserve(Idx(reactions));
  out.factor.reserve(Idx(reactions));
  for (int r = 0; r < reactions; ++r) {
    Vec column(Idx(substances));
    bool whole = true;  // the common case: whole numbers as they stand
    for (int i = 0; i < substances; ++i) {
      const double v = nu[Idx(i)][Idx(r)];
      column[Idx(i)] = v;
      whole = whole && std::fabs(v) < kExactLimit && v == static_cast<double>(static_cast<long long>(v));
    }
    if (whole) {
      out.columns.push_back(column);
      out.factor.push_back(1);
      continue;
    }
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
        for (double& v : column) v = std::round(v * factor);
        used = factor;
        if (factor > 1) {  // a decimal coefficient: the common divisor keeps the numbers small
          double g = 0;
          for (double v : column) g = Gcd(g, v);
          if (g > 1) {
            for (double& v : column) v /= g;
            used = factor / g;
          }
        }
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
  std::vector<Vec> comb(Idx(R), Vec(Idx(R), 0.0));
  for (int r = 0; r < R; ++r) comb[Idx(r)][Idx(r)] = 1;
  // Combinations of the reactions that leave every held species unchanged.
  for (int l = 0; l < substances; ++l) {
    if (!held[Idx(l)]) continue;
    int p = -1;
    for (std::size_t c = 0; c < cols.size(); ++c) {
      const double v = cols[c][Idx(l)];
      if (!ar.IsZero(v, ar.Scale(cols[c])) && (p < 0 || std::fabs(v) < std::fabs(cols[Idx(p)][Idx(l)])))
        p = static_cast<int>(c);
    }
    if (p < 0) continue;
    for (std::size_t c = 0; c < cols.size(); ++c) {
      if (static_cast<int>(c) == p || cols[c][Idx(l)] == 0) continue;
      const double a = cols[Idx(p)][Idx(l)], b = cols[c][Idx(l)];
      ar.Combine(cols[c], a, cols[Idx(p)], b, &comb[c], &comb[Idx(p)]);
      cols[c][Idx(l)] = 0;
    }
    cols.erase(cols.begin() + p);
    comb.erase(comb.begin() + p);
  }
  // Independent columns only (dependent reactions add nothing to the space). Reactions that each
  // have a species of their own (as formation reactions do) are independent as they stand.
  ReactionSpace out;
  if (EachHasItsOwnSpecies(cols)) {
    out.columns = std::move(cols);
    out.combination = std::move(comb);
    out.exact = ar.exact;
    return out;
  }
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
  // Gauss-Jordan on the reactions of the space (one row each), the species taken smallest first:
  // a species with an entry left in a free row becomes formed, with that row as its pivot. Each
  // pivot row ends as the formation reaction of its species from the components alone.
  std::vector<Vec> a = space.columns;
  std::vector<int> pivotRow;
  std::vector<char> used(Idx(Rs), 0), isFormed(Idx(substances), 0);
  for (int i : order) {
    if (static_cast<int>(out.formed.size()) == Rs) break;
    int p = -1;
    for (int r = 0; r < Rs; ++r) {
      if (used[Idx(r)]) continue;
      const double mag = std::fabs(a[Idx(r)][Idx(i)]);
      if (ar.IsZero(mag, std::max(1.0, ar.Scale(a[Idx(r)])))) continue;
      if (p < 0 || (ar.exact ? mag < std::fabs(a[Idx(p)][Idx(i)]) : mag > std::fabs(a[Idx(p)][Idx(i)]))) p = r;
    }
    if (p < 0) continue;
    used[Idx(p)] = 1;
    pivotRow.push_back(p);
    out.formed.push_back(i);
    isFormed[Idx(i)] = 1;
    for (int r = 0; r < Rs; ++r) {
      if (r == p || a[Idx(r)][Idx(i)] == 0) continue;
      const double f = a[Idx(r)][Idx(i)];
      ar.Combine(a[Idx(r)], a[Idx(p)][Idx(i)], a[Idx(p)], f);
      a[Idx(r)][Idx(i)] = 0;
    }
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!isFormed[Idx(*it)]) out.components.push_back(*it);
  const int M = static_cast<int>(out.components.size());
  out.law = Mat(M, substances);
  for (int k = 0; k < M; ++k) out.law(k, out.components[Idx(k)]) = 1;
  // A formed species' law coefficients: what its formation reaction takes of each component.
  for (std::size_t j = 0; j < out.formed.size(); ++j) {
    const Vec& row = a[Idx(pivotRow[j])];
    const double d = row[Idx(out.formed[j])];
    for (int k = 0; k < M; ++k) {
      const double v = row[Idx(out.components[Idx(k)])];
      if (v != 0) out.law(k, out.formed[j]) = -v / d;
    }
  }
  out.exact = ar.exact;
  return out;
}

bool ComponentsFromOwnSpecies(const ReactionSpace& space, int substances, const std::vector<bool>& held,
                              ComponentBasis& out) {
  const int Rs = static_cast<int>(space.columns.size());
  out = ComponentBasis{};
  out.exact = space.exact;
  std::vector<int> own(Idx(Rs), -1);
  std::vector<char> isFormed(Idx(substances), 0);
  for (int i = 0; i < substances; ++i) {
    if (held[Idx(i)]) continue;
    int only = -1, count = 0;
    for (int c = 0; c < Rs; ++c)
      if (space.columns[Idx(c)][Idx(i)] != 0) {
        only = c;
        ++count;
      }
    if (count == 1 && own[Idx(only)] < 0) {
      own[Idx(only)] = i;
      isFormed[Idx(i)] = 1;
    }
  }
  for (int c = 0; c < Rs; ++c)
    if (own[Idx(c)] < 0) return false;
  for (int i = 0; i < substances; ++i)
    if (!held[Idx(i)] && !isFormed[Idx(i)]) out.components.push_back(i);
  out.formed = own;
  const int M = static_cast<int>(out.components.size());
  out.law = Mat(M, substances);
  for (int k = 0; k < M; ++k) out.law(k, out.components[Idx(k)]) = 1;
  for (int c = 0; c < Rs; ++c) {
    const double d = space.columns[Idx(c)][Idx(own[Idx(c)])];
    for (int k = 0; k < M; ++k) out.law(k, own[Idx(c)]) = -space.columns[Idx(c)][Idx(out.components[Idx(k)])] / d;
  }
  return true;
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
    if (c == 0 || n[Idx(i)] == 0) continue;
    const double p = c * n[Idx(i)];
    add(p);
    add(std::fma(c, n[Idx(i)], -p));
    size += std::fabs(p);
  }
  const double value = sum + carry;
  constexpr double kRoundingOfTerms = 4 * 2.220446049250313e-16;
  return std::fabs(value) <= kRoundingOfTerms * size ? 0 : value;
}

bool ExtentsFromFormed(const ReactionSpace& space, const ComponentBasis& basis, const Vec& n0, const Vec& n,
                       Vec& xiSpace, FormedRows* kept) {
  const int J = static_cast<int>(basis.formed.size());
  xiSpace.assign(Idx(J), 0.0);
  if (J == 0) return true;
  Mat a(J, J);
  Vec rhs(Idx(J));
  bool own = true;  // each formed species in one reaction of the space only (formation reactions)
  for (int j = 0; j < J; ++j) {
    const int i = basis.formed[Idx(j)];
    rhs[Idx(j)] = n[Idx(i)] - n0[Idx(i)];
    int entries = 0;
    for (int c = 0; c < J; ++c) {
      a(j, c) = space.columns[Idx(c)][Idx(i)];
      entries += a(j, c) != 0 ? 1 : 0;
    }
    own = own && entries == 1;
  }
  if (!own && !kept) return SolveGeneral(a, rhs, xiSpace);
  if (!own) {
    if (!kept->factored) {
      kept->solver.Reserve(J);
      kept->singular = !kept->solver.Factor(a, J);
      kept->factored = true;
    }
    return !kept->singular && kept->solver.SolveFactored(rhs, xiSpace);
  }
  for (int j = 0; j < J; ++j)
    for (int c = 0; c < J; ++c)
      if (a(j, c) != 0) xiSpace[Idx(c)] = rhs[Idx(j)] / a(j, c);
  return true;
}

namespace {

// ln D at its minimum over the potentials of the `free` laws (their values there in t).
double MinimumOverFree(const Mat& law, const std::vector<int>& free, const std::vector<int>& species, const Vec& g,
                       bool needed, Vec& lnX, Vec& t) {
  const double kLnNegligible = std::log(1e-300);
  const std::size_t S = species.size(), F = free.size();
  t.assign(F, 0.0);
  auto lnTerms = [&](const Vec& at, Vec& out) {
    out.assign(S, 0.0);
    double top = -kInf;
    for (std::size_t j = 0; j < S; ++j) {
      out[j] = g[j];
      for (std::size_t f = 0; f < F; ++f) out[j] += law(free[f], species[j]) * at[f];
      top = std::max(top, out[j]);
    }
    double sum = 0;
    for (double v : out) sum += std::exp(v - top);
    return top + std::log(sum);
  };
  double lnD = lnTerms(t, lnX);
  constexpr int kNewtonSteps = 50;
  for (int step = 0; step < kNewtonSteps && F > 0; ++step) {
    // Gradient and Hessian of ln D over the free potentials.
    Vec grad(F, 0.0);
    Mat hess(static_cast<int>(F), static_cast<int>(F));
    for (std::size_t j = 0; j < S; ++j) {
      const double w = std::exp(lnX[j] - lnD);
      for (std::size_t f = 0; f < F; ++f) {
        const double a = law(free[f], species[j]);
        grad[f] += w * a;
        for (std::size_t h = 0; h < F; ++h)
          hess(static_cast<int>(f), static_cast<int>(h)) += w * a * law(free[h], species[j]);
      }
    }
    for (std::size_t f = 0; f < F; ++f)
      for (std::size_t h = 0; h < F; ++h) hess(static_cast<int>(f), static_cast<int>(h)) -= grad[f] * grad[h];
    if (MaxAbs(grad) < 1e-15) break;
    // Halve the step until ln D falls; a D that falls without end means the phase cannot form.
    Vec trial(F), terms;
    auto falls = [&](const Vec& dt, double first) {
      double lambda = first, next = lnD;
      for (int half = 0; half < 60; ++half, lambda /= 2) {
        for (std::size_t f = 0; f < F; ++f) trial[f] = t[f] - lambda * dt[f];
        next = lnTerms(trial, terms);
        if (next < lnD) return next;
      }
      return next;
    };
    Vec dt;
    double next = lnD;
    if (SolveSemiDefinite(hess, grad, dt, 1e-12)) next = falls(dt, 1);
    // Where one term outweighs the others by far, ln D is linear to working precision and its
    // curvature is rounding: the step goes down the slope, as far as ln D keeps falling there
    // (where the other terms take over), found by doubling from a unit fall.
    if (!(next < lnD)) {
      const double slope = Dot(grad, grad);
      Vec down = grad;
      for (double& v : down) v /= slope;
      double lambda = 1;
      next = falls(down, lambda);
      if (!(next < lnD)) break;
      for (int twice = 0; twice < 60; ++twice) {
        Vec further(F), furtherTerms;
        for (std::size_t f = 0; f < F; ++f) further[f] = t[f] - 2 * lambda * down[f];
        const double there = lnTerms(further, furtherTerms);
        if (!(there < next)) break;
        lambda *= 2;
        trial = further;
        terms = furtherTerms;
        next = there;
      }
    }
    if (!(next < lnD)) break;
    t = trial;
    lnX = terms;
    lnD = next;
    if (lnD < kLnNegligible && !needed) return -kInf;  // far below 1: no amount of this phase is stable
  }
  for (double& v : lnX) v -= lnD;
  return needed ? kInf : lnD;
}

}  // namespace

bool FreeLaws::AddLimit(const Mat& law, int i, double gap) {
  Vec limit;
  bool any = false;
  for (int k : laws) {
    limit.push_back(law(k, i));
    any = any || law(k, i) != 0;
  }
  if (!any) return false;
  limits.push_back(limit);
  limitValues.push_back(gap);
  return true;
}

double StabilityAtMinimum(const Mat& law, const FreeLaws& free, const std::vector<int>& species, const Vec& g,
                          bool needed, Vec& lnX, Vec* partners) {
  constexpr double kLimitTolerance = 1e-12;
  const int F = static_cast<int>(free.laws.size());
  const std::size_t Q = free.limits.size();
  if (partners) partners->assign(Q, 0.0);
  // An active set of the limits: those held as equalities. A limit whose multiplier turns negative
  // is let go, the most violated one is added.
  std::vector<char> active(Q, 0);
  double lnD = 0;
  for (std::size_t round = 0; round <= 2 * Q + 1; ++round) {
    std::vector<Vec> rows;
    Vec values;
    for (std::size_t q = 0; q < Q; ++q)
      if (active[q]) {
        rows.push_back(free.limits[q]);
        values.push_back(free.limitValues[q]);
      }
    // t = t0 + Z u: t0 meets the active limits, Z spans what they leave free.
    const Mat Z = NullSpace(rows, F);
    Vec t0(Idx(F), 0.0);
    if (!rows.empty()) {
      const int W = static_cast<int>(rows.size());
      Mat normal(W, W);
      for (int a = 0; a < W; ++a)
        for (int c = 0; c < W; ++c) normal(a, c) = Dot(rows[Idx(a)], rows[Idx(c)]);
      Vec yW;
      if (!SolveSemiDefinite(normal, values, yW, 1e-12)) return -kInf;
      for (int a = 0; a < W; ++a)
        for (int f = 0; f < F; ++f) t0[Idx(f)] += rows[Idx(a)][Idx(f)] * yW[Idx(a)];
    }
    Mat lawU(Z.Cols(), law.Cols());
    std::vector<int> directions;
    Vec gAt = g;
    for (std::size_t j = 0; j < species.size(); ++j)
      for (int f = 0; f < F; ++f) gAt[j] += law(free.laws[Idx(f)], species[j]) * t0[Idx(f)];
    for (int u = 0; u < Z.Cols(); ++u) {
      directions.push_back(u);
      for (int i : species)
        for (int f = 0; f < F; ++f) lawU(u, i) += law(free.laws[Idx(f)], i) * Z(f, u);
    }
    Vec tu;
    lnD = MinimumOverFree(lawU, directions, species, gAt, needed, lnX, tu);
    Vec t = t0;
    for (int f = 0; f < F; ++f)
      for (int u = 0; u < Z.Cols(); ++u) t[Idx(f)] += Z(f, u) * tu[Idx(u)];
    // The most violated limit that is not held.
    int add = -1;
    double worst = 0;
    for (std::size_t q = 0; q < Q; ++q) {
      if (active[q]) continue;
      const double over = Dot(free.limits[q], t) - free.limitValues[q];
      if (over > kLimitTolerance * (1 + std::fabs(free.limitValues[q])) && over > worst) {
        worst = over;
        add = static_cast<int>(q);
      }
    }
    if (add >= 0) {
      active[Idx(add)] = 1;
      continue;
    }
    if (!std::isfinite(lnD) || rows.empty()) return lnD;
    // The multipliers of the held limits: the content of the trial phase in the free laws (the
    // gradient of ln D) = -sum of lambda times the limits.
    const int W = static_cast<int>(rows.size());
    Vec content(Idx(F), 0.0);
    for (int f = 0; f < F; ++f)
      for (std::size_t j = 0; j < species.size(); ++j)
        content[Idx(f)] += law(free.laws[Idx(f)], species[j]) * std::exp(lnX[j]);
    Mat normal(W, W);
    Vec rhs(Idx(W), 0.0);
    for (int a = 0; a < W; ++a) {
      rhs[Idx(a)] = -Dot(rows[Idx(a)], content);
      for (int c = 0; c < W; ++c) normal(a, c) = Dot(rows[Idx(a)], rows[Idx(c)]);
    }
    Vec lambda;
    if (!SolveSemiDefinite(normal, rhs, lambda, 1e-12)) return lnD;
    int drop = -1;
    double most = 0;
    for (int a = 0; a < W; ++a)
      if (lambda[Idx(a)] < most) {
        most = lambda[Idx(a)];
        drop = a;
      }
    if (drop < 0) {
      if (partners)
        for (std::size_t q = 0, a = 0; q < Q; ++q)
          if (active[q]) (*partners)[q] = lambda[a++];
      return lnD;
    }
    for (std::size_t q = 0, a = 0; q < Q; ++q)
      if (active[q] && static_cast<int>(a++) == drop) active[q] = 0;
  }
  return lnD;
}

Vec ExtentsOfReactions(const ReactionSpace& space, const IntegerReactions& reactions, const ComponentBasis& basis,
                       const Vec& n0, const Vec& n, double scale, FormedRows* kept) {
  const std::size_t R = reactions.factor.size();
  Vec xi(R, 0.0), xiSpace;
  if (ExtentsFromFormed(space, basis, n0, n, xiSpace, kept)) {
    for (std::size_t c = 0; c < xiSpace.size(); ++c)
      for (std::size_t r = 0; r < R; ++r) xi[r] += space.combination[c][r] * reactions.factor[r] * xiSpace[c] * scale;
  }
  return xi;
}

}  // namespace qv::thermo
