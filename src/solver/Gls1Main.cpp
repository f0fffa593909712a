// GLS1_CALC: the first solver stage, run by the main program in its program folder.
#include "solver/Programs.h"

int main() {
  qv::thermo::RunFirstStageIn(".");
  return 0;
}
