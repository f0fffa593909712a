#pragma once
// Values the definition windows keep for the whole run of the program, also while they are
// closed: they live with the application object.
#include "definition/Stoichiometry.h"
#include "shell/frame/App.h"

#include <QObject>

namespace qv {

class DefinitionMemory : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  RankMemory rank;
  int ActiveCountAtLoad = 0;  // ActiveReactionCount when the matrix window was last loaded
};

// The memory of this application object, created on first use.
DefinitionMemory& Memory(App& app);

}  // namespace qv
