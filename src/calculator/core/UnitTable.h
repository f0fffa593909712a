#pragma once
// The unit table: 34 quantity categories, each a title (entry 0) and 4 to 24 units with their
// conversion factors (entries 1..n). Filled once at start-up, read-only afterwards.
#include "calculator/core/VantuState.h"

namespace vantu {

void LiesGroessenTabelle(VantuState& st);

// Number of units of a category: entries 1, 2, ... up to the first empty name (0 for a category
// outside 1..34).
int UnitCount(const VantuState& st, int category);

}  // namespace vantu
