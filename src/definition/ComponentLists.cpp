#include "definition/ComponentLists.h"

#include "common/FixedText.h"
#include "common/Index.h"
#include "definition/DatabaseLink.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::size_t kNamePart = 23;  // database-line columns before the name field
constexpr int kBinaryParLast = 10;     // BinaryPar(k, i, j) holds k = 0..10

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
  BinaryParArray pairs;
  pairs.Redim(n);
  const int earlier = st.BinaryPar.N();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const int a = from[Idx(i)], b = from[Idx(j)];
      if (a < 1 || b < 1 || a > earlier || b > earlier) continue;
      for (int k = 0; k <= kBinaryParLast; ++k) pairs(k, i, j) = st.BinaryPar(k, a, b);
    }
  st.BinaryPar = std::move(pairs);
  st.Nu = Rearranged(st.Nu, from);
  st.NuActive = Rearranged(st.NuActive, from);
  st.KompNotInvolved = Rearranged(st.KompNotInvolved, from);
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
  RearrangeSubstances(st, from);
  st.KompCount = count;
  for (int i = 1; i <= count; ++i) st.KompDbIndex[Idx(i)] = positions[Idx(i - 1)];
  LoadMixtureData(env);
  // The Wilson volumes are fixed by default when every substance of a new mixture has one;
  // substances that stay keep the user's choice.
  if (allNew) st.WilsonVolumeFixed = st.AllWilsonVolume;
  for (Menu m : {Menu::mnuOptions, Menu::mnuEdit, Menu::mnuDatensituation}) env.ui.SetMenuEnabled(m, true);
  ShowKompNames(st, env.ui);
  if (!unchanged) st.ProjectChanged = true;
  return {};
}

}  // namespace qv
