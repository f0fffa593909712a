#include "exchange/SharedCodes.h"

struct Task {
  int gasModel;
};
const char* Name(const Task& task) {
  switch (task.gasModel) {
    case kGasIdeal: return "ideal gas";
    case 4: return "Soave-Redlich-Kwong";
    default: return "";
  }
}
