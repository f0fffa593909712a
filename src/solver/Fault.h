#pragma once
// The solver's error shape. A solver program tells the main program how a run ended through its
// result file only: the return code (exchange/SolverCodes.h) and a line that says why. A step of
// the solver that can end the run returns its Fault, none (an empty optional) when it went
// through; what the step builds goes into the object it is given. The stage that ran the step
// writes the fault into its result (code and message) and stops.
#include "exchange/SolverCodes.h"

#include <string>

namespace qv::thermo {

struct Fault {
  ReturnCode code{};  // the return code the result file carries
  std::string why;    // the result file's last line
};

}  // namespace qv::thermo
