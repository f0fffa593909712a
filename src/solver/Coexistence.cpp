#include "solver/Coexistence.h"

#include "common/Index.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qv::thermo {

namespace {

constexpr int kSteps = 12;
constexpr int kHeldSteps = 3;          // at T held
constexpr double kDifference = 1e-7;   // of T, and of the smallest amount a reaction moves
constexpr double kNear = 1e-6;         // of T: the coexistence a rounding of the runs' phase tests away
constexpr double kSettled = 1e-12;     // every residual below this: the state holds to its digits
constexpr double kLargestShare = 0.5;  // of its own amount, no present species moves by more
// The held function's residual is taken relative to this many times what the amounts resolve of it
// (HeldResolution): n R T (n R for the entropy), n the feed.
constexpr double kHeldScale = 1e9;

// The Newton's steps of SettleAcrossTheStep over one path's states.
class Settling {
 public:
  Settling(SettlingPath& path, const EquilibriumProblem& problem, EndCondition held, double amount,
           EquilibriumResult& state)
      : path_(path), problem_(problem), held_(held), amount_(amount), eq_(state) {
    const std::size_t N = Idx(problem.substances);
    for (std::size_t i = 0; i < N; ++i) present_.push_back(eq_.n[i] > 0 && !eq_.cannotForm[i]);
    for (int r = 0; r < problem.reactions; ++r) {
      bool all = true, any = false;
      for (std::size_t i = 0; i < N; ++i)
        if (problem.nu[i][Idx(r)] != 0) {
          any = true;
          all = all && present_[i];
        }
      if (any && all) among_.push_back(r);
    }
  }

  // The temperature at which the state settles, from T; `state` moved there.
  std::optional<double> From(double T) {
    if (among_.empty()) return std::nullopt;
    start_ = at_ = T;
    if (!Residuals(at_, eq_.n, F_)) return std::nullopt;
    for (int step = 0; step < kSteps && MaxAbs(F_) > kSettled; ++step)
      if (!Step(false, -1)) return std::nullopt;
    // Where a substance's functions are rough in T (the liquid of one that is solid at 25 degC, from
    // single-precision vapour pressures, steps with a single-precision T), the steps in T cannot
    // settle every reaction: at the temperature reached the extents alone hold the function, and the
    // reaction furthest off stays where the data leave it (the caller judges it to that).
    if (MaxAbs(F_) > kSettled) {
      const int K = Unknowns();
      int dropped = 0;
      for (int q = 1; q + 1 < K; ++q)
        if (std::fabs(F_[Idx(q)]) > std::fabs(F_[Idx(dropped)])) dropped = q;
      for (int step = 0; step < kHeldSteps; ++step)
        if (!Step(true, dropped)) return std::nullopt;
    }
    return at_;  // judged by the path, as a run's end and by what it holds
  }

 private:
  // The extents of the reactions among the present species and the temperature.
  int Unknowns() const { return static_cast<int>(among_.size()) + 1; }

  // The residuals of the amounts n at T: the affinity (/RT) of every reaction among the present
  // species, then the held function less the start's relative to kHeldScale of its resolution.
  bool Residuals(double T, const Vec& n, Vec& F) {
    Vec mu;
    double excess = 0;
    if (!path_.AmountsAt(T, n, mu, excess) || mu.size() != n.size()) return false;
    F.assign(among_.size() + 1, 0.0);
    for (std::size_t k = 0; k < among_.size(); ++k)
      for (std::size_t i = 0; i < n.size(); ++i)
        if (const double nu = problem_.nu[i][Idx(among_[k])]; nu != 0) F[k] += nu * mu[i];
    const double scale = kHeldScale * HeldResolution(held_, amount_, T);
    if (!(scale > 0)) return false;
    F.back() = excess / scale;
    return std::all_of(F.begin(), F.end(), [](double f) { return std::isfinite(f); });
  }

  // The extent of reaction k of `among_` moved by d in `state`.
  void Move(std::size_t k, double d, EquilibriumResult& state) const {
    const std::size_t r = Idx(among_[k]);
    state.xi[r] += d;
    for (std::size_t i = 0; i < state.n.size(); ++i) state.n[i] += problem_.nu[i][r] * d;
  }

  // The Jacobian of the residuals at the state, by differences.
  bool Jacobian(Mat& J) {
    const int K = Unknowns();
    J = Mat(K, K);
    Vec G;
    const double dT = kDifference * at_;
    if (!Residuals(at_ + dT, eq_.n, G)) return false;
    for (int row = 0; row < K; ++row) J(row, K - 1) = (G[Idx(row)] - F_[Idx(row)]) / dT;
    EquilibriumResult moved;
    for (std::size_t k = 0; k + 1 < Idx(K); ++k) {
      double smallest = INFINITY;
      for (std::size_t i = 0; i < eq_.n.size(); ++i) {
        const double v = problem_.nu[i][Idx(among_[k])];
        if (v != 0) smallest = std::min(smallest, eq_.n[i] / std::fabs(v));
      }
      const double d = kDifference * smallest;
      moved = eq_;
      Move(k, d, moved);
      if (!(d > 0) || !Residuals(at_, moved.n, G)) return false;
      for (int row = 0; row < K; ++row) J(row, static_cast<int>(k)) = (G[Idx(row)] - F_[Idx(row)]) / d;
    }
    return true;
  }

  // One Newton step: in the extents and T, or at T held in the extents alone without the row of the
  // reaction `dropped`.
  bool Step(bool holdT, int dropped) {
    const int K = Unknowns();
    Mat J;
    if (!Jacobian(J)) return false;
    std::vector<int> rows, cols;
    for (int q = 0; q < K; ++q) {
      if (!(holdT && q == dropped)) rows.push_back(q);
      if (!(holdT && q == K - 1)) cols.push_back(q);
    }
    const int size = static_cast<int>(rows.size());
    Mat A(size, size);
    Vec minusF(Idx(size)), d;
    for (int q = 0; q < size; ++q) {
      minusF[Idx(q)] = -F_[Idx(rows[Idx(q)])];
      for (int c = 0; c < size; ++c) A(q, c) = J(rows[Idx(q)], cols[Idx(c)]);
    }
    if (!SolveGeneral(A, minusF, d)) return false;
    const double nextT = holdT ? at_ : at_ + d.back();
    if (!(std::fabs(nextT - start_) <= kNear * start_)) return false;
    EquilibriumResult next = eq_;
    for (std::size_t k = 0; k + 1 < Idx(K); ++k) Move(k, d[k], next);
    for (std::size_t i = 0; i < next.n.size(); ++i)
      if (present_[i] && !(next.n[i] > 0 && std::fabs(next.n[i] - eq_.n[i]) <= kLargestShare * eq_.n[i])) return false;
    eq_ = std::move(next);
    at_ = nextT;
    return Residuals(at_, eq_.n, F_);
  }

  SettlingPath& path_;
  const EquilibriumProblem& problem_;
  EndCondition held_;
  double amount_;
  EquilibriumResult& eq_;
  std::vector<bool> present_;  // per species: present in the mixture, and can form
  std::vector<int> among_;     // the reactions whose species are all present
  double start_ = 0, at_ = 0;  // the temperature the steps began at, and the one they reached
  Vec F_;                      // the residuals at at_ and eq_
};

}  // namespace

std::optional<EndStates::Settled> SettleAcrossTheStep(SettlingPath& path, EndCondition held, double amount, double w,
                                                      double T) {
  const std::optional<SettlingPath::SideStates> sides = path.SidesOfTheStep();
  EquilibriumResult state;
  if (!sides || !LeverMixture(sides->problem, sides->below, sides->above, w, state) ||
      state.xi.size() != Idx(sides->problem.reactions))
    return std::nullopt;
  const std::optional<double> at = Settling(path, sides->problem, held, amount, state).From(T);
  if (!at) return std::nullopt;
  const std::optional<double> excess = path.KeepSettled(*at, w, state);
  if (!excess) return std::nullopt;
  return EndStates::Settled{*at, *excess};
}

}  // namespace qv::thermo
