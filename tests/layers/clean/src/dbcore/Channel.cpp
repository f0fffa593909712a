#include "dbcore/Records.h"

// The database core's codes by name; a comment may say dbKind == 6.
bool Z06(int dbKind) { return dbKind == kDbZ06; }
bool Liquid(const KompRec& k) { return k.Phase == kAggregationLiquid; }
int phases[7];
bool Counted(int PhaseCount) { return PhaseCount > 0 && phases[2] == 0; }
