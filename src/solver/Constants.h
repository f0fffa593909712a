#pragma once
// Units of the solver files: kmol, K, kPa, m^3, kJ, kJ/kmol.
namespace qv::thermo {

constexpr double kGasConstant = 8.31451;          // kJ/(kmol K)
constexpr double kStandardPressure = 101.325;     // kPa
constexpr double kReferenceTemperature = 298.15;  // K

}  // namespace qv::thermo
