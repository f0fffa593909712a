#include "definition/ComponentLists.h"

#include "common/FixedText.h"
#include "common/Index.h"
#include "definition/DatabaseLink.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"

namespace qv {
namespace {

constexpr std::size_t kNamePart = 23;  // database-line columns before the name field

}  // namespace

std::string DatabaseLine(const ProjectState& st, int position) {
  return PadRight(std::to_string(position), 6) + st.DbFormula.at(Idx(position)).str() + " " +
         st.DbName.at(Idx(position)).str();
}

std::string MixtureLine(int position, const std::string& databaseLine) {
  return PadRight(std::to_string(position), 6) + (databaseLine.size() > kNamePart ? databaseLine.substr(kNamePart) : "");
}

std::string IndexName(const ProjectState& st, int position) {
  const std::string name = st.DbName.at(Idx(position)).trimmed();
  return Trim(name.substr(0, name.find(';')));
}

bool ConfirmMixture(Env& env, const std::vector<int>& positions) {
  ProjectState& st = env.st;
  st.KompSetChanged = true;
  const int count = static_cast<int>(positions.size());
  if (count < 2) {
    env.dlg.Message("First selct all reaction components!" + kCrLf + "(vgl. <Hilfe>)", "Execution not possible",
                    MsgIcon::Critical);
    return false;
  }
  st.KompCount = count;
  RedimComponents(st, count);
  for (int i = 1; i <= count; ++i) st.KompDbIndex[Idx(i)] = positions[Idx(i - 1)];
  LoadMixtureData(env);
  for (Menu m : {Menu::mnuOptions, Menu::mnuEdit, Menu::mnuDatensituation}) env.ui.SetMenuEnabled(m, true);
  ShowKompNames(st, env.ui);
  st.ProjectChanged = true;
  return true;
}

}  // namespace qv
