// GLS2_CALC: the second solver stage, run by the main program in the session's working folder; the
// UNIFAC parameter files lie beside the program. The exit status says whether every file was
// written.
#include "solver/Programs.h"

int main(int, char** argv) {
  return qv::thermo::RunSecondStageIn(".", qv::thermo::OwnProgramFolder(argv[0])).filesWritten ? 0 : 1;
}
