#include "definition/ComponentLists.h"

#include "common/FixedText.h"
#include "common/Index.h"
#include "database/DatabaseFiles.h"
#include "definition/BinaryParameters.h"
#include "definition/DatabaseLink.h"
#include "definition/MixtureChange.h"
#include "editor/SubstanceEditing.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::size_t kNamePart = 23;  // database-line columns before the name field

// Where each substance of the new mixture stood in the project (element i for substance i, 1..n):
// the project substance with the same database position, 0 for a substance that is new.
std::vector<int> EarlierPlaces(const ProjectState& st, const std::vector<int>& positions) {
  std::vector<int> from(positions.size() + 1, 0);
  const int earlier = std::min(st.KompCount, static_cast<int>(st.KompDbIndex.size()) - 1);
  for (std::size_t i = 1; i < from.size(); ++i)
    for (int k = 1; k <= earlier; ++k)
      if (st.KompDbIndex[Idx(k)] == positions[i - 1]) from[i] = k;
  return from;
}

// A new order of the rows of a matrix by substance: row i takes the earlier row from[i]; the rows
// of new substances and the rows beyond the mixture are empty.
template <class Rows>
Rows Rearranged(const Rows& rows, const std::vector<int>& from) {
  Rows out{};
  for (std::size_t i = 1; i < from.size() && i < rows.size(); ++i)
    if (from[i] > 0) out[i] = rows[Idx(from[i])];
  return out;
}

// The pair parameters of the new order: each parameter goes with its ordered pair of substances.
// A pair whose substances change their order is the earlier pair seen from its other side, so
// the parameters of 1-2 and of 2-1 change places, not the slots (k, i, j) and (k, j, i), which
// hold different coefficients of a pair.
BinaryParArray RearrangedPairs(const BinaryParArray& earlier, const std::vector<int>& from) {
  BinaryParArray pairs;
  pairs.Redim(static_cast<int>(from.size()) - 1);
  for (const SubstancePair& pair : PairList(pairs.N())) {
    const int a = from[Idx(pair.i)], b = from[Idx(pair.j)];
    if (a < 1 || b < 1 || a == b || a > earlier.N() || b > earlier.N()) continue;
    const bool sameOrder = a < b;
    const SubstancePair was = sameOrder ? SubstancePair{a, b} : SubstancePair{b, a};
    for (int p = 1; p <= kPairPositions; ++p)
      ParameterAt(pairs, pair, p) = ParameterAt(earlier, was, sameOrder ? p : PositionFromOtherSide(p));
  }
  return pairs;
}

}  // namespace

void RearrangeSubstances(ProjectState& st, const std::vector<int>& from) {
  const int n = static_cast<int>(from.size()) - 1;
  // Element 0, the display slot of the component selection, stays where it is.
#define QV_REARRANGE(Type, name)                                                                              \
  {                                                                                                           \
    std::vector<Type> moved(Idx(n + 1));                                                                      \
    if (!st.name.empty()) moved[0] = st.name[0];                                                              \
    for (int i = 1; i <= n; ++i)                                                                              \
      if (from[Idx(i)] > 0 && Idx(from[Idx(i)]) < st.name.size()) moved[Idx(i)] = st.name[Idx(from[Idx(i)])]; \
    st.name = std::move(moved);                                                                               \
  }
  QV_SUBSTANCE_VECTORS(QV_REARRANGE)
#undef QV_REARRANGE
  st.BinaryPar = RearrangedPairs(st.BinaryPar, from);
  st.Nu = Rearranged(st.Nu, from);
  st.NuActive = Rearranged(st.NuActive, from);
  st.KompNotInvolved = Rearranged(st.KompNotInvolved, from);
  // The substance the editor was opened on stays the one its estimates and diagrams reach, at its
  // new place (none once it has left the mixture); the display slot stays the display slot.
  if (st.EditKompIndex > 0) {
    const auto to = std::find(from.begin() + 1, from.end(), st.EditKompIndex);
    st.EditKompIndex = to == from.end() ? 0 : static_cast<int>(to - from.begin());
  }
}

std::string DatabaseLine(const ProjectState& st, int position) {
  return PadRight(std::to_string(position), 6) + st.DbFormula.at(Idx(position)).str() + " " +
         st.DbName.at(Idx(position)).str();
}

std::string MixtureLine(int position, const std::string& databaseLine) {
  return PadRight(std::to_string(position), 6) +
         (databaseLine.size() > kNamePart ? databaseLine.substr(kNamePart) : "");
}

std::string IndexName(const ProjectState& st, int position) {
  const std::string name = st.DbName.at(Idx(position)).trimmed();
  return Trim(name.substr(0, name.find(';')));
}

std::string SelectionCaption(const ProjectState& st) {
  const std::string offered = std::to_string(st.DbCount);
  const int notOffered = SubstancesNotOffered(st);
  if (notOffered == 0) return "Selection of Components (from " + offered + " substances)";
  return "Selection of Components (from the first " + offered + " of " + std::to_string(st.DbCount + notOffered) +
         " substances; " + std::to_string(notOffered) + " are not offered)";
}

Outcome ConfirmMixture(Env& env, const std::vector<int>& positions) {
  ProjectState& st = env.st;
  st.KompSetChanged = true;
  const int count = static_cast<int>(positions.size());
  if (count < 2)
    return Outcome::Refused({"First selct all reaction components!" + kCrLf + "(vgl. <Hilfe>)",
                             "Execution not possible", MsgIcon::Critical});
  const std::vector<int> from = EarlierPlaces(st, positions);
  const bool unchanged = count == st.KompCount && std::is_sorted(from.begin() + 1, from.end()) &&
                         std::find(from.begin() + 1, from.end(), 0) == from.end();
  const bool allNew = std::count(from.begin() + 1, from.end(), 0) == count;
  // A changed mixture closes the substance editor, which edits a substance by its place: its edits
  // not applied are asked about before anything changes, and No keeps the mixture as it was.
  if (!unchanged && !EditsMayGo(env.ui)) return {false, {}};
  RearrangeSubstances(st, from);
  st.KompCount = count;
  for (int i = 1; i <= count; ++i) st.KompDbIndex[Idx(i)] = positions[Idx(i - 1)];
  LoadMixtureData(env);
  // The Wilson volumes are fixed by default when every substance of a new mixture has one;
  // substances that stay keep the user's choice.
  if (allNew) st.WilsonVolumeFixed = st.AllWilsonVolume;
  for (Menu m : {Menu::mnuOptions, Menu::mnuEdit, Menu::mnuDatensituation}) env.ui.SetMenuEnabled(m, true);
  ShowKompNames(st, env.ui);
  if (unchanged) return {};
  st.ProjectChanged = true;
  return MixtureChanged(env, MixtureChange::Substances);
}

}  // namespace qv
