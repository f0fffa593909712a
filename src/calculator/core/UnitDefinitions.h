#pragma once
// The definitions every unit factor is derived from: exact where a unit is defined exactly (the
// international yard and pound of 1959, the standard acceleration of free fall, the international
// table calorie and BTU, the exact constants of the SI since 2019), otherwise the values of NIST
// Special Publication 811 and CODATA 2018. A factor is computed from these, never typed as a
// rounded decimal, so that related units agree with each other (16 oz = 1 lb, CHU = 1.8 BTU).
#include <numbers>

namespace vantu::units {

inline constexpr double kPi = std::numbers::pi;

// length, mass, force
inline constexpr double kInch = 0.0254;  // m
inline constexpr double kFoot = 12 * kInch;
inline constexpr double kYard = 3 * kFoot;
inline constexpr double kMile = 5280 * kFoot;
inline constexpr double kPound = 0.45359237;  // kg
inline constexpr double kGrain = kPound / 7000;
inline constexpr double kGravity = 9.80665;  // m/s^2, standard acceleration of free fall
inline constexpr double kPoundForce = kPound * kGravity;
inline constexpr double kGallonUK = 4.54609e-3;  // m^3
inline constexpr double kGallonUS = 231 * kInch * kInch * kInch;
inline constexpr double kXUnit = 1.00207697e-13;                      // m, the copper x unit (CODATA 2018)
inline constexpr double kAstronomicalUnit = 149597870700;             // m (IAU 2012)
inline constexpr double kSpeedOfLight = 299792458;                    // m/s
inline constexpr double kLightYear = kSpeedOfLight * 365.25 * 86400;  // a Julian year of light (IAU)
inline constexpr double kParsec = kAstronomicalUnit * 648000 / kPi;   // IAU 2015

// energy and power
inline constexpr double kCalorie = 4.1868;       // J, international table calorie
inline constexpr double kThermoCalorie = 4.184;  // J, thermochemical calorie
inline constexpr double kDegF = 5.0 / 9.0;       // K in a temperature difference of 1 degF
// The BTU is the calorie per gram and kelvin carried over to the pound and degree Fahrenheit:
// 1055.05585262 J (international table), 1054.350264 J (thermochemical).
inline constexpr double kBtu = kCalorie * 1000 * kPound * kDegF;
inline constexpr double kThermoBtu = kThermoCalorie * 1000 * kPound * kDegF;
inline constexpr double kChu = 1.8 * kBtu;                  // centigrade heat unit: a pound of water by 1 K
inline constexpr double kMetricHorsepower = 75 * kGravity;  // W

// pressure
inline constexpr double kAtm = 101325;  // Pa
inline constexpr double kTorr = kAtm / 760;
inline constexpr double kMmHg = 13.5951 * kGravity;  // Pa, conventional millimetre of mercury

// electricity and atoms (exact in the SI since 2019, the atomic mass unit from CODATA 2018)
inline constexpr double kElementaryCharge = 1.602176634e-19;  // C
inline constexpr double kAtomicMassUnit = 1.66053906660e-27;  // kg

// The molar gas constant (CODATA 2018, exact: Avogadro constant times Boltzmann constant), J/(mol K),
// and the molar volume of an ideal gas at the normal conditions 273.15 K and 101325 Pa, m^3/mol.
inline constexpr double kR = 8.314462618;
inline constexpr double kNormalTemperature = 273.15;
inline constexpr double kNormalMolarVolume = kR * kNormalTemperature / kAtm;

constexpr double sq(double x) { return x * x; }
constexpr double cube(double x) { return x * x * x; }

}  // namespace vantu::units
