#include "definition/NewProject.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "definition/BinaryParameters.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"

#include <algorithm>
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

Outcome Refused(std::string text) { return Outcome::Refused({std::move(text), kRefused, MsgIcon::Critical}); }

Outcome ContinueWithoutDatabase(Env& env, bool molarMassesOpened, bool substancesValid) {
  ProjectState& st = env.st;
  if (!molarMassesOpened) return Refused("First Input of Molar Masses!");
  if (Outcome allowed = SubstanceCountAllowed(st, substancesValid); !allowed.ok) return allowed;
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
    return Refused(why + st.NL + "Go to input via button \"Molar Masses\"");
  }
  SwitchToManualK(env);
  return {};
}

}  // namespace

std::optional<int> TypedCount(std::string_view text) {
  const TypedNumber typed = ReadTypedNumber(text);
  if (typed.read != TypedRead::Number) return std::nullopt;
  const double v = std::nearbyint(typed.value);
  if (v < -32768 || v > 32767) return std::nullopt;
  return static_cast<int>(v);
}

Outcome CheckTypedCount(std::string_view box, std::string_view text, std::string_view control) {
  const TypedRead read = ReadTypedNumber(text).read;
  if (read == TypedRead::Number) return {};
  Outcome refused = Refused(TypedRefusalText(box, text, read, ""));
  refused.messages.front().box = std::string(control);
  return refused;
}

Outcome TakeMolarMasses(ProjectState& st, const std::vector<std::string>& typed) {
  const int rows = std::min(st.KompCount, static_cast<int>(typed.size()));
  for (int i = 1; i <= rows; ++i) {
    const std::string& text = typed[Idx(i - 1)];
    if (const TypedRead read = ReadTypedNumber(text).read;
        read == TypedRead::NoNumber || read == TypedRead::BeyondRange) {
      Outcome refused = Refused(
          TypedRefusalText("The molar mass of substance K" + std::to_string(i), text, read, "No molar mass is taken."));
      refused.messages.front().box = ControlName("txtM", i - 1);
      return refused;
    }
  }
  // A mass beyond the single-precision range counts as missing, so Continue asks for it again.
  for (int i = 1; i <= rows; ++i) st.Komp.at(Idx(i)).M = ParameterValue(typed[Idx(i - 1)]).value_or(0.0f);
  return {};
}

Outcome CheckSubstanceTexts(const std::vector<std::string>& names, const std::vector<std::string>& formulas) {
  for (const auto& [box, texts] : {std::pair{"name", &names}, std::pair{"formula", &formulas}})
    for (std::size_t i = 0; i < texts->size(); ++i)
      if (const std::string control = ControlCharacterIn((*texts)[i]); !control.empty())
        return Refused("The " + std::string(box) + " of substance K" + std::to_string(i + 1) + " holds " + control +
                       ": " + QuotedExcerpt((*texts)[i]) + ". A project file keeps it on one line." + kCrLf +
                       "Nothing is taken.");
  return {};
}

Outcome SetSubstanceCount(ProjectState& st, std::optional<int> typed) {
  if (!typed || *typed < 0) return {false, {}};
  Outcome outcome;
  st.KompCount = *typed;
  if (st.KompCount > kMaxSubstancesNoDb) {
    st.KompCount = kMaxSubstancesNoDb;
    outcome.Tell(
        {"At most " + std::to_string(kMaxSubstancesNoDb) + " substances are possible in a project without database.",
         kAppTitle});
  }
  RedimComponents(st, st.KompCount);
  st.ProjectChanged = true;
  return outcome;
}

Outcome SubstanceCountAllowed(const ProjectState& st, bool boxValid) {
  const int n = st.KompCount;
  if (boxValid && n >= 2 && n <= kMaxSubstances) return {};
  return Refused("... the number of the substances has to be between 2 and " + std::to_string(kMaxSubstances) + " .");
}

Outcome ContinueNewProject(Env& env, std::optional<int> reactionsTyped, bool molarMassesOpened, bool substancesValid) {
  ProjectState& st = env.st;
  st.DbLoaded = false;
  int reactions = reactionsTyped.value_or(0);
  if (reactions < 1 || reactions > kMaxReactionsTyped) return {false, {}};
  Outcome outcome;
  if (reactions > kMaxReactions) {
    reactions = kMaxReactions;
    outcome.Tell({"At most " + std::to_string(kMaxReactions) + " reactions are possible.", kAppTitle});
  }
  st.ReactionCount = reactions;
  RedimReactions(st, reactions);
  if (st.NoDbProject && !outcome.Then(ContinueWithoutDatabase(env, molarMassesOpened, substancesValid)).ok)
    return outcome;
  for (int r = 1; r <= st.ReactionCount; ++r) st.ActiveReaction.at(Idx(r)) = r;
  st.ProjectChanged = true;
  return outcome;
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
