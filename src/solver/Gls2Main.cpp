// GLS2_CALC: the second solver stage, run by the main program in its program folder. The exit
// status says whether every file was written.
#include "solver/Programs.h"

int main() { return qv::thermo::RunSecondStageIn(".").filesWritten ? 0 : 1; }
