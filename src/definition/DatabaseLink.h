#pragma once
// What the definition windows need of the substance database: the record shown in the
// component selection, the search by serial number, name or CAS number, and the loading and
// checking of the chosen components.
#include "shell/Env.h"

#include <string>

namespace qv {

// The index position of the first entry with the serial number; 0 when none.
int FindPositionByNumber(const ProjectState& st, int number);

// The CAS line and the structure line the selection window shows for an index position.
struct RecordDisplay {
  std::string casLine, structureLine;
};
RecordDisplay ShowRecord(Env& env, int position);

// Searches the index (and the synonyms) for a typed name or CAS number. True with the position
// found; false after the search has told the user why.
bool SearchSubstance(Env& env, const std::string& text, int& position);

// Loads the record of an index position into the display slot 0 for the data editor.
void LoadDisplaySlot(Env& env, int position);

// Loads every component's record and checks the data situation of the mixture.
void LoadMixtureData(Env& env);

// Recomputes the data-availability flags (and narrows the vapour model to the data).
void CheckAvailability(Env& env);

// Checks the mixture against both UNIFAC parameter files.
void CheckUnifac(Env& env);

}  // namespace qv
