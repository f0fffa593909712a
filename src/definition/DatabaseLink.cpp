#include "definition/DatabaseLink.h"

#include "common/FixedText.h"
#include "shell/MainLogic.h"

namespace qv {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

int FindPositionByNumber(const ProjectState& st, int number) {
  for (int p = 1; p <= st.DbCount && At(p) < st.DbNumber.size(); ++p)
    if (st.DbNumber[At(p)] == number) return p;
  return 0;
}

RecordDisplay ShowRecord(Env& env, int position) {
  const ProjectState& st = env.st;
  if (position < 1 || At(position) >= st.DbCAS.size()) return {};
  if (st.DbKind == 7)
    return {"CAS-RN:   " + st.DbCAS[At(position)].str() + " ", "Struktur: " + st.DbStruktur.at(At(position)).trimmed()};
  return {" CAS-RN: " + st.DbCAS[At(position)].trimmed(), ""};
}

bool SearchSubstance(Env& env, const std::string& text, int& position) {
  const ProjectState& st = env.st;
  const std::string s = TrimRight(text);
  for (int p = 1; p <= st.DbCount && At(p) < st.DbName.size(); ++p)
    if (TrimRight(st.DbCAS.at(At(p)).str()) == s || TrimRight(st.DbName[At(p)].str()) == s) {
      position = p;
      return true;
    }
  env.dlg.Message("Nothing found.", "ERROR: Selection of a substance", MsgIcon::Exclamation);
  return false;
}

void LoadDisplaySlot(Env&, int) {}

void LoadMixtureData(Env& env) {
  LoadProjectSubstanceData(env);
  CheckProjectData(env);
}

void CheckAvailability(Env& env) { CheckProjectData(env); }

void CheckUnifac(Env& env) { RefreshUnifacFlags(env); }

}  // namespace qv
