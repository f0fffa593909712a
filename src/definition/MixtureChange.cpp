#include "definition/MixtureChange.h"

#include "definition/CalculationRecord.h"

#include <utility>

namespace qv {

Outcome MixtureChanged(Env& env, MixtureChange change) {
  env.ui.CloseWindows(kWindowsOfTheMixture);
  if (change == MixtureChange::Substances) env.ui.CloseWindows(kSubstanceEditorWindow);
  Outcome told;
  if (auto* record = env.ui.Get<CalculationRecord>())
    for (Message& m : record->StartNextRecordFile().messages) told.Tell(std::move(m));
  ShowConditionsAnew(env);
  return told;
}

void ShowConditionsAnew(Env& env) {
  if (auto* conditions = env.ui.Get<ConditionsRows>()) conditions->ShowProjectAnew();
}

}  // namespace qv
