#include "definition/ActiveReactions.h"

#include "common/Index.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double kNoLimit = 1e37;

int Substances(const ProjectState& st) { return std::clamp(st.KompCount, 0, kMatrixSize); }

// The active reactions as far as the list of active reactions holds them.
int ActiveHeld(const ProjectState& st) {
  return std::clamp(std::min(st.ActiveReactionCount, static_cast<int>(st.ActiveReaction.size()) - 1), 0, kMatrixSize);
}

// Column `column` of `target` := column `reaction` of Nu over the involved substances.
void FillRankColumn(const ProjectState& st, Matrix12& target, int column, int reaction) {
  if (column < 1 || column > kMatrixSize || reaction < 1 || reaction > kMatrixSize) return;
  int k = 0;
  for (int i = 1; i <= Substances(st); ++i) {
    if (st.KompNotInvolved[Idx(i)]) continue;
    target[Idx(++k)][Idx(column)] = st.Nu[Idx(i)][Idx(reaction)];
  }
  for (int row = k + 1; row <= kMatrixSize; ++row) target[Idx(row)][Idx(column)] = 0;
}

// The values -n0(i) / NuActive(i, 1) of the substances whose coefficient has the sign wanted.
template <class Keep>
std::vector<double> ExtentLimits(const ProjectState& st, Keep keep) {
  std::vector<double> values;
  for (int i = 1; i <= Substances(st); ++i) {
    const double nu = st.NuActive[Idx(i)][1];
    if (keep(nu)) values.push_back(-st.n0.at(Idx(i)) / nu);
  }
  return values;
}

}  // namespace

void CopyActiveReactions(ProjectState& st) {
  for (int r = 1; r <= ActiveHeld(st); ++r) {
    const int col = st.ActiveReaction[Idx(r)];
    if (col < 1 || col > kMatrixSize) continue;
    for (int i = 1; i <= Substances(st); ++i) st.NuActive[Idx(i)][Idx(r)] = st.Nu[Idx(i)][Idx(col)];
  }
}

void BuildRankMatrixActive(ProjectState& st) {
  for (int r = 1; r <= ActiveHeld(st); ++r) FillRankColumn(st, st.RankMatrixActive, r, st.ActiveReaction[Idx(r)]);
}

void BuildRankMatrixAll(ProjectState& st) {
  for (int r = 1; r <= st.ReactionCount && r <= kMatrixSize; ++r) FillRankColumn(st, st.RankMatrixAll, r, r);
}

double XiMax(const ProjectState& st) {
  double result = kNoLimit;
  for (double x : ExtentLimits(st, [](double nu) { return nu < 0; })) result = std::min(result, x);
  return result;
}

double XiMin(const ProjectState& st) {
  double result = -kNoLimit;
  for (double x : ExtentLimits(st, [](double nu) { return nu > 0; })) result = std::max(result, x);
  return result;
}

}  // namespace qv
