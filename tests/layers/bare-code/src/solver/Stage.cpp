#include "common/Text.h"
#include "exchange/SharedCodes.h"

struct Task {
  int phaseChoice, reactionType, gasModel;
};
bool Gas(const Task& task) { return task.phaseChoice != 2; }
bool Flame(const Task* task) { return 5 == task->reactionType; }
bool Real(const Task& t) { return t.gasModel > 0; }
