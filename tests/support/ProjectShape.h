#pragma once
// A project of the given size, as the definition windows leave it: counts set, every array sized.
#include "project/ProjectReset.h"
#include "project/ProjectState.h"

namespace qv::test {

inline void SizeProject(ProjectState& st, int substances, int reactions) {
  st.KompCount = substances;
  st.ReactionCount = reactions;
  st.ActiveReactionCount = reactions;
  RedimComponents(st, substances);
  RedimReactions(st, reactions);
  RedimReactionData(st, reactions);
}

}  // namespace qv::test
