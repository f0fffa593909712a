#include "exchange/SolverCodes.h"

bool UnifacUnreadable(ReturnCode rc) { return rc == ReturnCodeOf(93); }
ReturnCode Fine() { return ReturnCode{0}; }
ReturnCode Warned() { return static_cast<ReturnCode>(110); }
bool Converged(ReturnCode rc) { return !IsConvergenceWarning(rc); }
