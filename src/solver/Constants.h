#pragma once
// Units of the solver files: kmol, K, kPa, m^3, kJ, kJ/kmol. The standard state and the ranges of
// temperature, pressure and amounts are the ones both programs share (exchange/SharedCodes.h).
#include "exchange/SharedCodes.h"

namespace qv::thermo {

// An equilibrium constant beyond e^(+-1E5) is no chemistry: its delta(R)G0 is an input error.
constexpr double kLargestLnK = 1e5;

}  // namespace qv::thermo
