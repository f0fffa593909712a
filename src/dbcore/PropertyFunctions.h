#pragma once
// The temperature functions of one substance, evaluated on its property-function records: vapour
// pressure by each equation, heat capacity by each form, liquid and solid density, enthalpy of
// vaporisation. Pure functions: T in K, pressures in kPa, densities in kg/m^3; heat capacities and
// enthalpies come out in the units of their coefficients (kJ/(kmol K), kJ/kmol in the databases).
// Arithmetic is done in double precision on the single-precision coefficients; results are single
// precision. A result that is not a finite single-precision number always counts as a failure.
#include "dbcore/Records.h"

namespace qv {

// The no-value marker of the heat-capacity, density and enthalpy evaluators.
constexpr float kNoValue = -9999.0f;

// ---- Vapour pressure ----------------------------------------------------------------------------

struct VpResult {
  float p0 = 0;         // kPa; 0 when failed
  int deviation = 0;    // 0 inside the validity range, T - TLo below it, T - THi above it (whole K)
  bool failed = false;  // no value (the value is 0)
  // False when the evaluation broke off with an arithmetic failure; only a value that was
  // computed (even one that rounds to 0) may warn about its validity range.
  bool computed = false;
  bool WarnsOutsideRange() const { return computed && deviation > 5; }
};

// The five vapour-pressure sets of one substance.
struct VpSets {
  const AntoineRec& antoineLow;
  const AntoineRec& antoineHigh;
  const FrostKalkwarfRec& frostKalkwarf;
  const WagnerRec& wagner;
  const AugustRec& august;
};

// lg(p/kPa) = A - B / (t/degC + C).
VpResult VapourPressureAntoine(const AntoineRec& a, double T);
// ln(p/kPa) = A + B / T; only a temperature below TLo (= Tb) counts as outside.
VpResult VapourPressureAugust(const AugustRec& a, double T);
// lg p = A + B/(t + C) + D lg T + E p / T^(F + 2) + G T + H T^I, solved for p by Newton's method
// when E is not 0 (at most kFrostKalkwarfMaxSteps steps).
VpResult VapourPressureFrostKalkwarf(const FrostKalkwarfRec& f, double T);
constexpr int kFrostKalkwarfMaxSteps = 200;
// p = pc exp((A1 tau + A2 tau^1.5 + A3 tau^n3 + A4 tau^n4 + A5 tau^n5) Tc / T), tau = 1 - T/Tc.
VpResult VapourPressureWagner(const WagnerRec& w, double T);
// By the code of VpEquation (1, 2, 4, 5, 6); any other code fails.
VpResult VapourPressure(const VpSets& sets, int equation, double T);

// ---- Heat capacity ------------------------------------------------------------------------------

// The forms of the heat-capacity evaluator; not the CpEquation codes (where solid is 3, liquid 4).
enum class CpForm { IdealGasPolynomial = 1, IdealGasSinh = 2, Solid = 4, Liquid = 5 };

// cp at T; kNoValue when T < 0 or the arithmetic fails. The polynomial forms: C0 = 0:
// C1 + C2 T + C3 T^2 + C4/T^2; else C0 + C1 T + C2 T^2 + C3 T^3 + C4 T^4 while |C4| <= bound
// (1 for the ideal gas, 10 for solid and liquid), else C0 + ... + C3 T^3 + C4/T^2. Solid and
// liquid sets whose |C2| reaches `dipprC2Limit` use the sinh/cosh form
// C0 + C1 ((C2/T)/sinh(C2/T))^2 + C3 ((C4/T)/cosh(C4/T))^2.
float HeatCapacity(const CpRec& cp, CpForm form, double T, float dipprC2Limit);

// The two terms of the sinh/cosh form, (x / sinh x)^2 and (x / cosh x)^2, finite for every x:
// 1 and 0 at x = 0 (a set with C2 or C4 = 0 keeps its C1 or drops its C3), 0 for large x. The
// evaluator and the solver's integrals of the form both take them, so they agree at the limits.
double XOverSinhSquared(double x);
double XOverCoshSquared(double x);

double SinhD(double x);
double CoshD(double x);

// ---- Densities ----------------------------------------------------------------------------------

// A density set whose limits are both 0 holds one point: the density A at the reference
// temperature C and the slope B. It is evaluated as the line (A - B C) + B T, valid from C - 10 K
// to C + 10 K.
bool IsSinglePointSet(const RhoRec& r);

// Liquid density in kg/m^3 with the set's validity range (the single-point range for a
// single-point set); kNoValue when there is no value at T.
float LiquidDensity(const RhoRec& r, double T, int& lo, int& hi);

// Molar volume M / rho of the liquid in m^3/kmol, or failed (value 0): above the substance's
// critical temperature `substanceTc`, with a density below 1e-6 kg/m^3, or on any arithmetic
// failure.
float LiquidMolarVolume(const RhoRec& r, float M, float substanceTc, double T, bool& failed);

// Solid density A + B T + C T^2 + D T^3 in kg/m^3 with the set's limits; kNoValue only when the
// value is not a finite number.
float SolidDensity(const RhoRec& r, double T, int& lo, int& hi);

// ---- Enthalpy of vaporisation -------------------------------------------------------------------

// A exp(-Alpha Tr) (1 - Tr)^(Beta + C Tr + D Tr^2 + E Tr^3), Tr = T / Tc of the set; kNoValue
// above Tc or on an arithmetic failure.
float EnthalpyOfVaporisation(const HvapRec& h, double T);

}  // namespace qv
