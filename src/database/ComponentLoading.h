#pragma once
// Loading substances of the open database into the component slots of the project.
#include "dbcore/SubstanceRecord.h"
#include "project/Env.h"

#include <string>

namespace qv {

// Slot i of the project (component record, property-function sets, Wilson volume, VpEquation and
// the availability flags a record gives) as one substance, and back. The arrays must hold the
// slot (HoldsSubstance).
SubstanceData SlotData(const ProjectState& st, int i);
void StoreSlotData(ProjectState& st, int i, const SubstanceData& s);

// Loads a database record into slot compIndex: record KompDbIndex(compIndex) + 1 for a project
// substance (compIndex >= 1), record dbIndex + 1 for the display slot 0. The record is read in the
// format of the open file. A record that cannot be read loads nothing; values that cannot be
// taken keep the slot's previous ones. Either is reported in one message.
void LadeKomp(Env& env, int compIndex, int dbIndex);
// The same; kept under its own name for the callers that choose by the database kind.
void LadeKompZ07(Env& env, int compIndex, int dbIndex);
// Loads every project substance 1..KompCount from the open database.
void LadeAlleKomp(Env& env);

// The message of a load with wrong database values, by the format of the database.
std::string LoadFailureText(int kind, const std::string& name);

}  // namespace qv
