#pragma once
// The substance data editor as the windows that list substances open it: on a substance of the
// project (the main window's editor menu, the model window, the conditions and the result window)
// or on the display slot of the component selection. The editor provides it.
#include "project/Capability.h"

namespace qv {

class SubstanceEditing {
 public:
  virtual ~SubstanceEditing() = default;
  // The editor, shown modeless, edits substance k (1..N) of the project.
  virtual void EditSubstance(int k) = 0;
  // The editor opens anew on the display slot (the database record the component selection
  // shows, not a substance of the project) and takes the focus.
  virtual void ShowDisplaySlot() = 0;
};

// The edits of the open substance editor that are not applied yet. Every action that closes the
// editor with the project (the program's end, a new project, a project or the last session opened,
// another database, a changed mixture) asks about them first, before it asks anything else or
// closes anything. The editor provides it while it is open.
class UnappliedEdits {
 public:
  virtual ~UnappliedEdits() = default;
  // The editor's Close question, when it holds edits not applied: Yes lets them go (the action
  // goes on, and closes the editor without asking again); No keeps them, the editor in front with
  // the keyboard in its box, and the action stops (false).
  virtual bool MayGo() = 0;
};

// True when nothing in the substance editor holds the action back: no editor open, nothing not
// applied, or Yes to its Close question.
inline bool EditsMayGo(const Capabilities& windows) {
  auto* edits = windows.Get<UnappliedEdits>();
  return !edits || edits->MayGo();
}

}  // namespace qv
