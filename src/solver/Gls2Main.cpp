// GLS2_CALC: the second solver stage, run by the main program in its program folder.
#include "solver/Programs.h"

int main() {
  qv::thermo::RunSecondStageIn(".");
  return 0;
}
