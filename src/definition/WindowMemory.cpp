/*
 * Returns the application object's DefinitionMemory child, creating it when none exists.
 */
#include "definition/WindowMemory.h"

namespace qv {

DefinitionMemory& Memory(App& app) {
  if (auto* memory = app.findChild<DefinitionMemory*>(QString(), Qt::FindDirectChildrenOnly)) return *memory;
  return *new DefinitionMemory(&app);
}

}  // namespace qv
