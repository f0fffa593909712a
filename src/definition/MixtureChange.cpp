#include "definition/MixtureChange.h"

namespace qv {

void MixtureChanged(Env& env, MixtureChange change) {
  env.ui.CloseWindows(kWindowsOfTheMixture);
  if (change == MixtureChange::Substances) env.ui.CloseWindows(kSubstanceEditorWindow);
  ShowConditionsAnew(env);
}

void ShowConditionsAnew(Env& env) {
  if (auto* conditions = env.ui.Get<ConditionsRows>()) conditions->ShowProjectAnew();
}

}  // namespace qv
