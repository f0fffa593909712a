#include "definition/NewProject.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"

#include <cmath>

namespace qv {
namespace {

constexpr const char* kAppTitle = "QUORVEL";
constexpr const char* kRefused = "Execution not possible";
// The first substance whose molar mass is missing (0), negative or beyond the number range; 0 when
// every substance has a positive mass.
int FirstBadMolarMass(const ProjectState& st) {
  for (int i = 1; i <= st.KompCount; ++i) {
    const float m = st.Komp.at(Idx(i)).M;
    if (!(m > 0) || !std::isfinite(m)) return i;
  }
  return 0;
}

void SwitchToManualK(Env& env) {
  ProjectState& st = env.st;
  st.ManualK = true;
  if (auto* kStop = env.ui.Get<ManualKButton>()) kStop->SetKStopVisible(false);
  env.ui.SetMenuEnabled(Menu::mnuStoechio, true);
  env.ui.SetMenuEnabled(Menu::mnuModell, false);
  st.CpWarnungAus = true;
  env.ui.CloseWindows(kComponentSelectionWindow);
  env.ui.SetMenuEnabled(Menu::mnuEdit, true);
  ShowKompNames(st, env.ui);
}

bool ContinueWithoutDatabase(Env& env, bool molarMassesOpened, bool substancesValid) {
  ProjectState& st = env.st;
  if (!molarMassesOpened) {
    env.dlg.Message("First Input of Molar Masses!", kRefused, MsgIcon::Critical);
    return false;
  }
  if (!SubstanceCountAllowed(env, substancesValid)) return false;
  st.DbLoaded = false;
  SizeIndexForProjectWithoutDatabase(st);
  for (int i = 1; i <= st.KompCount; ++i) {
    st.KompDbIndex.at(Idx(i)) = i;
    st.DbName.at(Idx(i)) = st.Komp.at(Idx(i)).Name.str();
  }
  if (const int bad = FirstBadMolarMass(st)) {
    const float m = st.Komp.at(Idx(bad)).M;
    const std::string why = m == 0  ? "Input of molar masses for ALL substances!"
                            : m < 0 ? "The molar mass of " + st.Komp.at(Idx(bad)).Name.trimmed() + " is negative (" +
                                          GeneralSingle(m) + "); molar masses are positive."
                                    : std::string("The molar masses are out of range.");
    env.dlg.Message(why + st.NL + "Go to input via button \"Molar Masses\"", kRefused, MsgIcon::Critical);
    return false;
  }
  SwitchToManualK(env);
  return true;
}

}  // namespace

std::optional<int> TypedCount(std::string_view text) {
  const double v = std::nearbyint(NumericPrefix(text));
  if (!std::isfinite(v) || v < -32768 || v > 32767) return std::nullopt;
  return static_cast<int>(v);
}

bool SetSubstanceCount(Env& env, std::optional<int> typed) {
  if (!typed || *typed < 0) return false;
  ProjectState& st = env.st;
  st.KompCount = *typed;
  if (st.KompCount > kMaxSubstancesNoDb) {
    st.KompCount = kMaxSubstancesNoDb;
    env.dlg.Message(
        "At most " + std::to_string(kMaxSubstancesNoDb) + " substances are possible in a project without database.",
        kAppTitle, MsgIcon::None);
  }
  RedimComponents(st, st.KompCount);
  st.ProjectChanged = true;
  return true;
}

bool SubstanceCountAllowed(Env& env, bool boxValid) {
  const int n = env.st.KompCount;
  if (boxValid && n >= 2 && n <= kMaxSubstances) return true;
  env.dlg.Message("... the number of the substances has to be between 2 and " + std::to_string(kMaxSubstances) + " .",
                  kRefused, MsgIcon::Critical);
  return false;
}

bool ContinueNewProject(Env& env, std::optional<int> reactionsTyped, bool molarMassesOpened, bool substancesValid) {
  ProjectState& st = env.st;
  st.DbLoaded = false;
  int reactions = reactionsTyped.value_or(0);
  if (reactions < 1 || reactions > kMaxReactionsTyped) return false;
  if (reactions > kMaxReactions) {
    reactions = kMaxReactions;
    env.dlg.Message("At most " + std::to_string(kMaxReactions) + " reactions are possible.", kAppTitle, MsgIcon::None);
  }
  st.ReactionCount = reactions;
  RedimReactions(st, reactions);
  if (st.NoDbProject && !ContinueWithoutDatabase(env, molarMassesOpened, substancesValid)) return false;
  for (int r = 1; r <= st.ReactionCount; ++r) st.ActiveReaction.at(Idx(r)) = r;
  st.ProjectChanged = true;
  return true;
}

void DefaultSubstanceNames(ProjectState& st) {
  for (int i = 1; i <= st.KompCount; ++i) {
    KompRec& k = st.Komp.at(Idx(i));
    const std::string symbol = "K" + std::to_string(i);
    if (k.Name.blank()) k.Name = symbol;
    if (k.Formel.blank()) k.Formel = symbol;
  }
}

}  // namespace qv
