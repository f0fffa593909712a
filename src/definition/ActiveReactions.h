#pragma once
// The active reactions of the project and the matrices built from them.
#include "project/ProjectState.h"

namespace qv {

// NuActive(i, r) := Nu(i, ActiveReaction(r)) for the active reactions; errors are skipped.
void CopyActiveReactions(ProjectState& st);

// Rank-test inputs: the columns of the active reactions (of every entered reaction), holding the
// coefficients of the involved substances (KompNotInvolved False) in rows 1, 2, ... and zeros in
// the rows after them. A reaction number outside 1..12 leaves its column as it was.
void BuildRankMatrixActive(ProjectState& st);
void BuildRankMatrixAll(ProjectState& st);

// Limits of the extent of the first active reaction that the initial amounts n0 allow.
// XiMax: where the first reactant is used up; 1E37 when the reaction has no reactant.
double XiMax(const ProjectState& st);
// XiMin: where the first product is used up going backwards (the largest of the non-positive
// values); -1E37 when the reaction has no product.
double XiMin(const ProjectState& st);

}  // namespace qv
