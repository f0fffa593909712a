#include "calculation/ReactionChecks.h"

#include "calculation/Conditions.h"
#include "common/Ansi.h"
#include "common/Index.h"
#include "definition/Stoichiometry.h"
#include "project/Helpers.h"

#include <algorithm>
#include <utility>

namespace qv {
namespace {

// The first two substances that are one database substance; {0, 0} when there are none.
std::pair<int, int> SameSubstance(const ProjectState& st) {
  if (st.NoDbProject) return {0, 0};  // its substances are the user's names, not database entries
  const int n = std::min(st.KompCount, static_cast<int>(st.KompDbIndex.size()) - 1);
  for (int j = 2; j <= n; ++j)
    for (int i = 1; i < j; ++i)
      if (st.KompDbIndex[Idx(i)] > 0 && st.KompDbIndex[Idx(i)] == st.KompDbIndex[Idx(j)]) return {i, j};
  return {0, 0};
}

}  // namespace

Outcome CheckReactionsAtStart(const ProjectState& st) {
  if (const auto [i, j] = SameSubstance(st); i > 0) {
    const std::string cas = Idx(i) < st.Komp.size() ? st.Komp[Idx(i)].CASNr.trimmed() : std::string();
    return Outcome::Refused({"Substances " + std::to_string(i) + " and " + std::to_string(j) +
                                 " are the same substance of the database (CAS-RN " + VisibleExcerpt(cas) + ")." +
                                 kCrLf + "Each substance can be in the project only once: correct the project.",
                             kNotPossible, MsgIcon::Critical});
  }
  return MassBalanceCheck(st, "in the window 'Stoichiometry'");
}

}  // namespace qv
