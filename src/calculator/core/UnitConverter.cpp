#include "calculator/core/UnitConverter.h"

#include "calculator/core/CalcHelpers.h"
#include "calculator/core/UnitTable.h"
#include "common/Ansi.h"
#include "common/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantu {

std::vector<double> ConvertByFactors(const VantuState& st, int category, int chosen, double x) {
  const int n = UnitCount(st, category);
  std::vector<double> out;
  if (chosen < 1 || chosen > n || st.EinheitFaktor[category][chosen] == 0) return out;
  const double base = x / st.EinheitFaktor[category][chosen];
  for (int r = 1; r <= n; ++r) out.push_back(base * st.EinheitFaktor[category][r]);
  return out;
}

TemperatureResult ConvertTemperature(int chosen, double x) {
  // Exact relations: 1 degF = 5/9 K, 0 degC = 273.15 K, 0 degF = 459.67 degR.
  TemperatureResult t;
  auto& v = t.value;
  switch (chosen) {
    case kKelvin:
      t.belowAbsoluteZero = x < 0;
      v[kMilliKelvin] = x * 1000;
      v[kCelsius] = x - 273.15;
      v[kFahrenheit] = 1.8 * x - 459.67;
      v[kRankine] = 1.8 * x;
      v[kReaumur] = (x - 273.15) * 4 / 5;
      break;
    case kMilliKelvin:
      t.belowAbsoluteZero = x < 0;
      v[kKelvin] = x / 1000;
      v[kCelsius] = x / 1000 - 273.15;
      v[kFahrenheit] = 1.8 * x / 1000 - 459.67;
      v[kRankine] = 1.8 * x / 1000;
      v[kReaumur] = (x / 1000 - 273.15) * 4 / 5;
      break;
    case kCelsius:
      t.belowAbsoluteZero = x < -273.15;
      v[kKelvin] = x + 273.15;
      v[kMilliKelvin] = (x + 273.15) * 1000;
      v[kFahrenheit] = 1.8 * x + 32;
      v[kRankine] = 1.8 * x + 491.67;
      v[kReaumur] = x * 4 / 5;
      break;
    case kFahrenheit:
      t.belowAbsoluteZero = x < -459.67;
      v[kKelvin] = (x + 459.67) * 5 / 9;
      v[kMilliKelvin] = (x + 459.67) * 5 / 9 * 1000;
      v[kCelsius] = (x - 32) * 5 / 9;
      v[kRankine] = x + 459.67;
      v[kReaumur] = (x - 32) * 4 / 9;
      break;
    case kRankine:
      t.belowAbsoluteZero = x < 0;
      v[kKelvin] = x * 5 / 9;
      v[kMilliKelvin] = x * 5 / 9 * 1000;
      v[kCelsius] = (x - 491.67) * 5 / 9;
      v[kFahrenheit] = x - 459.67;
      v[kReaumur] = (x - 491.67) * 4 / 9;
      break;
    case kReaumur:
      t.belowAbsoluteZero = x < -273.15 * 4 / 5;
      v[kKelvin] = x * 5 / 4 + 273.15;
      v[kMilliKelvin] = (x * 5 / 4 + 273.15) * 1000;
      v[kCelsius] = x * 5 / 4;
      v[kFahrenheit] = x * 5 / 4 * 1.8 + 32;
      v[kRankine] = x * 5 / 4 * 1.8 + 491.67;
      break;
    default:
      break;
  }
  return t;
}

std::string PatternText(double y) {
  if (!std::isfinite(y)) return " overflow";
  if (y == 0) return " 0";
  constexpr int kMantissaDigits = 6;
  const qv::ScientificParts parts = qv::SplitScientific(y, kMantissaDigits);
  const int exponent = parts.exponent - (kMantissaDigits - 1);
  return (y < 0 ? "-" : "") + parts.digits + " E" + (exponent < 0 ? "-" : "+") + qv::ZeroPadded(std::abs(exponent), 3);
}

std::string ResultText(double y) {
  const double m = std::fabs(y);
  if (y == 0) return " 0";
  if (m > 1E-37 && m <= std::numeric_limits<float>::max()) return PlainSingle(static_cast<float>(y));
  return PatternText(y);
}

namespace {

const char* const kDegNote = " deg = delta(°F) = delta(°R) = 5/9 K ";
const char* const kLitreNote =
    " \"Litre\" is not allowed for specifications with a rel. uncertainty of < 5*10^-5 ";
const char* const kChuNote =
    " Centigrade Heat Unit (1 CHU = 1 CTU increases the temp. of 1 lb water from 14.5 to 15.5 °C) ";

struct UnitNote {
  int category, row;
  const char* text;
};

const UnitNote kUnitNotes[] = {
    {1, 11, " 1 inch = 10 line (UK) = 1000 thou "},
    {1, 18, " = seamile "},
    {1, 22, " Parallaxensekunde "},
    {9, 1, " = Fm (Festmeter) = Rm (Raummeter) "},
    {9, 5, kLitreNote},
    {9, 6, kLitreNote},
    {9, 7, kLitreNote},
    {11, 7, " 'Große Kalorie' "},
    {11, 21, kChuNote},
    {12, 6, " = hp(metric) = ch (cheval-vapeur (horse power) (Fr)) "},
    {14, 20, " = Knots = Seamiles/h "},
    {15, 5, kLitreNote},
    {15, 6, kLitreNote},
    {16, 6, kChuNote},
    {16, 7, " (m^3)NB is equivalent to an amount of substance (Norm-Conditions NC: Normal pressure and T = 273.15 K "},
    {16, 8, " (m^3)NB is equivalent to an amount of substance (Norm-Conditions NC: Normal pressure and T = 273.15 K "},
    {18, 6, kChuNote},
    {24, 6, " \"Standard-cm^3 per minute\" (Volume at normal pressure and measuring temperatur) "},
    {24, 7, " \"Standard-L per minute\" (Volume at normal pressure and measuring temperatur) "},
    {24, 8, " amount of substance n at T = 273.15 K (n = (p V)/(R T)) "},
    {24, 9, " \"Standard-ft^3 per hour\" (Volume at normal pressure and measurung temperature) "},
    {32, 2, " cd = candela, SI unit of the Luminous Intensity; sr = steradian (solid angle) "},
};

}  // namespace

std::string UnitToolTip(const VantuState& st, int category, int row) {
  for (const UnitNote& note : kUnitNotes)
    if (note.category == category && note.row == row) return qv::ansi(note.text);
  if (category < 1 || category > kCategoryCount || row < 1 || row > kMaxUnits) return "";
  if (st.EinheitName[category][row].find(" deg") != std::string::npos) return qv::ansi(kDegNote);
  return "";
}

std::string GasConstantTable() {
  static const char* const kLines[][2] = {
      {"  8.3144727     ", "Pa m^3/(mol K)"},
      {"   8.3144727     ", "J/(mol K)"},
      {"   8.3144727     ", "kPa m^3/(kmol K)"},
      {"   8.3144727     ", "kJ/(kmol K)"},
      {"   8.3144727     ", "kPa L/(mol K)"},
      {"   8.3144727 E-5 ", "bar m^3/(mol K)"},
      {"   1.98584       ", "cal/(mol K)"},
      {"   8.20574 E-5   ", "atm m^3/(mol K)"},
      {"   8.47827 E-5   ", "(kp/cm^2) m^3/(mol K)"},
      {"   0.847827      ", "(kp/m^2) m^3/(mol K)"},
      {"   0.0820561     ", "L atm/(mol K)"},
      {"   83144.7       ", "(dyn/cm^2) L/(mol K)"},
      {"   62.3626       ", "Torr L/(mol K)"},
      {"   1.9882        ", "BTU/(lbmol GrdF)"},
  };
  std::vector<std::string> lines;
  for (const auto& line : kLines) lines.push_back(std::string(line[0]) + line[1]);
  return JoinCrLf(lines);
}

std::string TemperatureDifferenceNote() {
  static const char* const kLines[] = {
      "difference 1 °C = 1 grad = 1 K",
      "difference 1 °F = 1 degF = 5/9 K",
      "difference 1 °R = 1 degR = 5/9 K",
      "",
      "\"grd\" is obsolete, it should be used \"K\".",
      "",
      "(see heat capacity, heat conductivity, heat transfer coefficient)",
  };
  std::vector<std::string> lines;
  for (const char* line : kLines) lines.push_back(qv::ansi(line));
  return JoinCrLf(lines);
}

}  // namespace vantu
