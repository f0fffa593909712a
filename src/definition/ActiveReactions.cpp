#include "definition/ActiveReactions.h"

#include "shell/ProjectReset.h"

namespace qv {

void CopyActiveReactions(ProjectState& st) {
  for (int r = 1; r <= st.ActiveReactionCount && r <= 12; ++r)
    for (int i = 1; i <= st.KompCount && i <= 12; ++i)
      SkipOnError([&] {
        const int col = st.ActiveReaction.at(static_cast<std::size_t>(r));
        if (col >= 1 && col <= 12) st.NuActive[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] =
            st.Nu[static_cast<std::size_t>(i)][static_cast<std::size_t>(col)];
      });
}

}  // namespace qv
