#pragma once
// The arithmetic and the fixed texts of the unit converter window.
#include "calculator/core/VantuState.h"

#include <array>
#include <string>
#include <vector>

namespace vantu {

// Value of x (given in unit `chosen` of `category`) in every unit 1..n of the category;
// empty when the chosen unit has no factor.
std::vector<double> ConvertByFactors(const VantuState& st, int category, int chosen, double x);

// Temperature units, in the order of category 5.
enum TemperatureUnit { kKelvin = 1, kMilliKelvin, kCelsius, kFahrenheit, kRankine, kReaumur };
struct TemperatureResult {
  std::array<double, 7> value{};  // indexed by TemperatureUnit; the chosen unit's entry is unused
  bool belowAbsoluteZero = false;
};
TemperatureResult ConvertTemperature(int chosen, double x);

// A converted value as the converter shows it: 0 as " 0", magnitudes in the single-precision
// range as plain number text, all others in the form "###### E+000".
std::string ResultText(double y);
// "###### E+000": a whole-number mantissa of six digits, a blank, E, the exponent's sign and
// three digits at least: 1.23456789E+45 -> "123457 E+040".
std::string PatternText(double y);

// The tool tip of unit row `row` of `category`: the " deg" note or a note on the single unit.
std::string UnitToolTip(const VantuState& st, int category, int row);

// The fixed table of the molar gas constant in many units (category 34), lines joined by CR LF.
std::string GasConstantTable();
// The note on temperature differences shown with category 5, lines joined by CR LF.
std::string TemperatureDifferenceNote();

}  // namespace vantu
