#pragma once
#include "exchange/SharedCodes.h"
struct ProjectState {
  int PhaseChoice = kPhaseUnset;
};
