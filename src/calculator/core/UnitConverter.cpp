#include "calculator/core/UnitConverter.h"

#include "calculator/core/CalcHelpers.h"
#include "calculator/core/UnitDefinitions.h"
#include "calculator/core/UnitTable.h"
#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vantu {

std::vector<double> ConvertByFactors(const VantuState& st, int category, int chosen, double x) {
  const int n = UnitCount(st, category);
  std::vector<double> out;
  if (chosen < 1 || chosen > n || st.EinheitFaktor[category][chosen] == 0) return out;
  const double base = x / st.EinheitFaktor[category][chosen];
  for (int r = 1; r <= n; ++r) out.push_back(base * st.EinheitFaktor[category][r]);
  return out;
}

namespace {

// A temperature unit: how many of it make a kelvin, and the value of the ice point (0 degC) in
// it: degF = 1.8 (T/K - 273.15) + 32.
struct TemperatureScale {
  double perKelvin, icePoint;
};
constexpr TemperatureScale kScales[7] = {
    {0, 0}, {1, 273.15}, {1000, 273150}, {1, 0}, {1.8, 32}, {1.8, 491.67}, {0.8, 0},
};

// A sum or difference that cancels to within the rounding of its operands is exactly 0, so that
// absolute zero and the other exact points (0 degC, 32 degF) come out exact. An overflowing value
// stays an overflow (it cancels nothing), and the window shows it as one.
double Shifted(double value, double shift) {
  const double sum = value + shift;
  if (!std::isfinite(sum)) return sum;
  constexpr double kRounding = 1E-12;
  return std::fabs(sum) <= kRounding * std::max(std::fabs(value), std::fabs(shift)) ? 0.0 : sum;
}

// The temperature x in unit `from` in unit `to`, by way of its distance from the ice point: a
// temperature near the ice point keeps its digits in every unit (1E-10 degC is 8E-11 degRe, not
// the 0 that 273.15 K would leave of it).
double InUnit(const TemperatureScale& from, const TemperatureScale& to, double x) {
  return Shifted((x - from.icePoint) / from.perKelvin * to.perKelvin, to.icePoint);
}

}  // namespace

TemperatureResult ConvertTemperature(int chosen, double x) {
  TemperatureResult t;
  if (chosen < kKelvin || chosen > kReaumur) return t;
  // Exact relations (1 degF = 5/9 K, 0 degC = 273.15 K = 32 degF = 491.67 degR, 1 degRe = 5/4 K),
  // and a value within rounding of 0 K is 0 K.
  const TemperatureScale& from = kScales[chosen];
  t.belowAbsoluteZero = InUnit(from, kScales[kKelvin], x) < 0;
  for (int u = kKelvin; u <= kReaumur; ++u) {
    if (u == chosen) continue;
    t.value[static_cast<std::size_t>(u)] = InUnit(from, kScales[u], x);
  }
  return t;
}

std::string PatternText(double y) {
  if (!std::isfinite(y)) return kOverflowText;
  if (y == 0) return " 0";
  constexpr int kMantissaDigits = 6;
  const qv::ScientificParts parts = qv::SplitScientific(y, kMantissaDigits);
  const int exponent = parts.exponent - (kMantissaDigits - 1);
  return (y < 0 ? "-" : "") + parts.digits + " E" + (exponent < 0 ? "-" : "+") + qv::ZeroPadded(std::abs(exponent), 3);
}

std::string ResultText(double y) {
  const double m = std::fabs(y);
  if (y == 0) return " 0";
  if (m > 1E-37 && m <= qv::kMaxSingle) return PlainSingle(static_cast<float>(y));
  return PatternText(y);
}

namespace {

const char* const kDegNote = " deg = delta(°F) = delta(°R) = 5/9 K ";
const char* const kLitreNote = " \"Litre\" is not allowed for specifications with a rel. uncertainty of < 5*10^-5 ";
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
  using namespace units;
  struct Line {
    const char* unit;
    double size;  // one of the unit in J/(mol K)
    bool inE5;    // shown as a multiple of 1E-5
  };
  static const Line kLines[] = {
      {"Pa m^3/(mol K)", 1, false},
      {"J/(mol K)", 1, false},
      {"kPa m^3/(kmol K)", 1, false},
      {"kJ/(kmol K)", 1, false},
      {"kPa L/(mol K)", 1, false},
      {"bar m^3/(mol K)", 1e5, true},
      {"cal/(mol K)", kCalorie, false},
      {"atm m^3/(mol K)", kAtm, true},
      {"(kp/cm^2) m^3/(mol K)", 1e4 * kGravity, true},
      {"(kp/m^2) m^3/(mol K)", kGravity, false},
      {"L atm/(mol K)", kAtm * 1e-3, false},
      {"(dyn/cm^2) L/(mol K)", 1e-4, false},
      {"Torr L/(mol K)", kTorr * 1e-3, false},
      {"BTU/(lbmol GrdF)", kBtu / (1000 * kPound * kDegF), false},
  };
  // R has ten significant digits; each line shows its value with as many.
  constexpr int kDigits = 10;
  constexpr std::size_t kValueWidth = 19;
  std::vector<std::string> lines;
  for (const Line& line : kLines) {
    const double value = kR / line.size;
    std::string text = "   " + qv::PlainGeneral(line.inE5 ? value * 1e5 : value, kDigits) + (line.inE5 ? " E-5" : "");
    if (lines.empty()) text.erase(0, 1);  // the first line stands one column further left
    lines.push_back(qv::PadRight(text, lines.empty() ? kValueWidth - 1 : kValueWidth) + line.unit);
  }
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
