#pragma once
// What the substance data editor does to the project: Apply with its marks for empty boxes and
// values given as zero, the private database file, the questions of Close and the steps to the
// previous and next substance.
#include "common/Outcome.h"
#include "editor/SubstanceEditor.h"
#include "project/Env.h"

namespace qv {

// Takes the boxes into the project's substance: the record fields, the Wilson volume and every
// working copy; decides which sets are usable, keeps a vapour-pressure equation that has a usable
// set (or chooses the first usable one) and recomputes the project's data flags. A box whose text
// cannot be stored (no number, beyond what its field holds) refuses the whole step, naming the
// box; nothing changes then, as for a text box holding a control character (a line end: a file
// keeps the text on one line; the box named), a name holding ";" (a database file keeps synonyms
// behind it) and for a CAS number this Apply gives that another substance of the project holds,
// no number included (named). A normal boiling point not
// below the critical point, or a temperature, critical pressure or molar mass not above 0, is
// applied with a warning; so is a substance whose
// data take the project's vapour model away (named, with the model the data allow instead, which
// a later Apply gives back with a note). A CAS number changed away from the one under which the
// database holds the substance is applied with a note: a saved project and the last session find
// the substance by the database's number. Empty boxes show "<>" afterwards (no
// value) and boxes holding zero " 0" (a value given as zero, stored as 1E-37). The display slot
// is only viewed: applying it changes nothing.
Outcome ApplyEdits(Env& env, SubstanceEditor& editor);

// Whether the editor offers the private database file: only on a substance of the project. The
// display slot shows a database record, which is no substance of the project.
bool OffersPrivateDatabase(const SubstanceEditor& editor);
// Applies, then writes the project's substances into a private database file *.Z07 chosen in a
// save dialog. Cancelled: nothing written (the data stay applied). Refused on the display slot.
Outcome ApplyAndWritePrivateDatabase(Env& env, SubstanceEditor& editor);

// Close's note when some substances of the project have a standard exergy and some have none.
Outcome StandardExergyCheck(const ProjectState& st);
// Leaving the substance with changes not applied (Close, Esc, the close box, the arrows, another
// opener) asks whether to drop them; true when the editor may close.
bool CloseConfirmed(Dialogs& dlg, const SubstanceEditor& editor);

// The substance the previous (-1) or next (+1) button goes to; `moves` false (and a beep) at the
// first or last substance.
struct NavigationStep {
  int substance = 0;
  bool moves = false;
};
NavigationStep Navigate(int shown, int count, int direction);

}  // namespace qv
