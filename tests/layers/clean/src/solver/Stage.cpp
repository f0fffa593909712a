#include "common/Text.h"
#include "exchange/SharedCodes.h"

// A comment may say phaseChoice == 2; the code compares by name.
bool Liquid(int phaseChoice) { return phaseChoice == kPhaseLiquid; }
bool Shifted(int phaseChoice) { return (phaseChoice << 2) != 0 && 1 < phaseChoiceCount; }
int k2 = 0;
bool Named(int reactionType2) { return k2 == reactionType2; }
