#pragma once
// Units of the solver files: kmol, K, kPa, m^3, kJ, kJ/kmol. The standard state is the one both
// programs share (exchange/SharedCodes.h).
#include "exchange/SharedCodes.h"

namespace qv::thermo {

// The conditions the solver computes at, far beyond every property function's range: outside
// them a temperature or pressure is an input error, never a number that overflows somewhere.
constexpr double kLowestTemperature = 1;     // K
constexpr double kHighestTemperature = 1e5;  // K
constexpr double kLowestPressure = 1e-10;    // kPa
constexpr double kHighestPressure = 1e10;    // kPa
inline bool TemperatureInRange(double T) { return T >= kLowestTemperature && T <= kHighestTemperature; }
inline bool PressureInRange(double p) { return p >= kLowestPressure && p <= kHighestPressure; }
// An equilibrium constant beyond e^(+-1E5) is no chemistry: its delta(R)G0 is an input error.
constexpr double kLargestLnK = 1e5;
// The ranges as the messages of the solver files name them.
inline const char* RangeText() { return "1 K <= T <= 1E+05 K, 1E-10 kPa <= p <= 1E+10 kPa"; }

}  // namespace qv::thermo
