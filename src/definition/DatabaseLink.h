#pragma once
// What the definition windows need of the substance database beyond its own procedures: the
// record line shown in the component selection, and the loading and checking of the mixture.
#include "project/Env.h"

#include <string>

namespace qv {

// The CAS line and the structure line the selection window shows for an index position: read
// from the open database record; from the index when the record cannot be read.
struct RecordDisplay {
  std::string casLine, structureLine;
};
RecordDisplay ShowRecord(Env& env, int position);

// Loads the record of an index position into the display slot 0 for the data editor, in the
// format of the open database.
void LoadDisplaySlot(Env& env, int position);

// Loads every component's record and checks the data situation of the mixture.
void LoadMixtureData(Env& env);

}  // namespace qv
