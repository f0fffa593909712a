#include "exchange/SharedCodes.h"

struct Task {
  int ulichOption;
};
bool ChosenTemperature(const Task& task) { return task.ulichOption == 4; }
