// GLS1_CALC: the first solver stage, run by the main program in the session's working folder. The
// exit status says whether every file was written.
#include "solver/Programs.h"

int main() { return qv::thermo::RunFirstStageIn(".").filesWritten ? 0 : 1; }
