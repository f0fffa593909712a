#pragma once
// The codes of the project's model choices and the fixed values the program works with. The
// fields of the state hold plain ints (as the project files store them); these names say what
// each value means. The vapour-pressure and heat-capacity codes and the database kinds live with
// the database core (VpCode, CpCode, DbKindCode), which the solver programs share.

namespace qv {

// Activity-coefficient models (GEModel).
enum GeModelCode { kGeIdealMixture = 0, kGeWilson = 1, kGeNrtl = 2, kGeOriginalUnifac = 5, kGeModifiedUnifac = 6 };
// Units of the activity-coefficient parameters (GEParUnit).
enum GeParUnitCode { kParJoulePerMol = 0, kParCalPerMol = 1, kParDimensionless = 2, kParKelvin = 3 };
// Vapour-phase models (VapourModel).
// kVapourModelUnset: not chosen yet; the data check picks the model the data allow.
enum VapourModelCode {
  kVapourModelUnset = -1,
  kGasIdeal = 0,
  kGasVirial = 1,
  kGasSoaveRedlichKwong = 4,
  kGasPengRobinson = 5
};
// Mixing rules of the vapour models (MixingRule); each k(ij) variant follows its rule.
enum MixingRuleCode { kMixLewis = 1, kMixVanDerWaals = 2, kMixVanDerWaalsKij = 3, kMixChueh = 4, kMixChuehKij = 5 };

// The stoichiometric matrices are fixed 1..12 x 1..12 (substance, reaction).
constexpr int kMatrixSize = 12;

// The standard state: T in K, p in kPa.
constexpr double kStandardTemperature = 298.15;
constexpr double kStandardPressure = 101.325;
// The temperature of a constant heat capacity of reaction until the user chooses one, K.
constexpr double kDefaultDeltaCpTemperature = 273.15;

}  // namespace qv
