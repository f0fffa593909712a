#pragma once
// The windows built for the project's mixture as it was: the conditions window shows the
// substances, their amounts and the extents of the active reactions row by row, the windows of the
// last calculation show its substances and reactions by their places, the record file names the
// substances of its rows once in its head, and the substance editor edits a substance by its place.
// When the mixture changes, none of them may go on showing (or taking input for) the mixture as it
// was.
#include "common/Outcome.h"
#include "project/Env.h"

namespace qv {

// The conditions window, while it is open: built anew from the state, every row shows the
// substance that now stands in its place, with that substance's amount.
class ConditionsRows {
 public:
  virtual ~ConditionsRows() = default;
  virtual void ShowProjectAnew() = 0;
};

enum class MixtureChange {
  Substances,  // which substances, or their order
  Reactions,   // the active reactions or their coefficients
};

// The mixture changed: the windows of the last calculation and the minimum amounts close (and the
// substance editor, when the substances moved), the record file of the calculations so far ends,
// so the next calculation starts a file of its own, and an open conditions window is built anew.
// Tells what the record's end has to say (a record that could not be written).
Outcome MixtureChanged(Env& env, MixtureChange change);

// An open conditions window is built anew from the state: the definition goes on to it with
// models or reactions that may have changed what it shows (the pure phases of the heat
// capacities chosen, the extents of the active reactions).
void ShowConditionsAnew(Env& env);

}  // namespace qv
