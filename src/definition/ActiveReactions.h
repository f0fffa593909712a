#pragma once
// The active reactions of the project and the matrices built from them.
#include "shell/ProjectState.h"

namespace qv {

// NuActive(i, r) := Nu(i, ActiveReaction(r)) for the active reactions; errors are skipped.
void CopyActiveReactions(ProjectState& st);

}  // namespace qv
