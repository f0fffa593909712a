#pragma once
// The substance data editor as the windows that list substances open it: on a substance of the
// project (the main window's editor menu, the model window, the conditions and the result window)
// or on the display slot of the component selection. The editor provides it.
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

}  // namespace qv
