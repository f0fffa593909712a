#pragma once
// The standard functions of one substance at a temperature and pressure: Gibbs function,
// enthalpy, entropy and heat capacity in the state in which the substance takes part in the
// reactions, from its formation quantities at 298.15 K and its heat-capacity function.
//
// States (the standard state of each):
// - a species of the gas phase: the ideal gas at T and p0 = 101.325 kPa;
// - a species of the liquid mixing phase: the pure liquid at T and the system pressure p, from
//   the ideal gas through the vapour pressure (or Henry's constant when the vapour-pressure code
//   is negative): g = g(ig) + RT ln(p0(T)/p0) + v (p - p0(T)), h = h(ig) - delta(LV)h(T) +
//   v (p - p0(T));
// - a pure solid or pure liquid phase: the pure phase at T and p, from its real-state formation
//   quantities at 298.15 K and its own heat capacity, plus v (p - p0); a pure liquid whose state
//   at 25 degC is not liquid is taken from the ideal gas as above.
// Condensed phases are taken at the system pressure so that the activity of a pure phase is 1 and
// that of a species of the liquid mixture is x, as the result window shows them.
#include "dbcore/SubstanceRecord.h"
#include "exchange/SharedCodes.h"
#include "solver/HeatCapacityIntegrals.h"

namespace qv::thermo {

enum class Role { GasMixture, LiquidMixture, PureSolid, PureLiquid };

// The role that a heat-capacity code (kCpSolid pure solid, kCpLiquid pure liquid) and the phase
// choice (kPhaseLiquid: liquid mixing phase) give a substance.
Role RoleOf(int cpEquation, PhaseChoiceCode phaseChoice);

struct StandardOptions {
  ReferenceSystemCode refSystem = kRefFormation;  // or kRefConventionalEntropy
  UlichOptionCode ulich = kUlichExact;
  double constantCpTemperature = 0;                            // K, for kUlichAtChosenTemperature
  VaporisationMethodCode hlvMethod = kHvapFromVapourPressure;  // how the enthalpy of vaporisation is taken
  // Whether a heat-capacity polynomial is searched for negative values on the way from 298.15 K
  // (the first stage warns of them; the searches of the second stage need only the values).
  bool checkNegativeCp = true;
};

// A substance as the solver files and the working database give it.
struct SubstanceInput {
  SubstanceData data;
  int cpEquation = 0;             // 0 none, 1 polynomial, 2 sinh/cosh, 3 solid, 4 liquid
  int vpEquation = 0;             // vapour-pressure code, negative for Henry's law
  double fileMolarVolume = 0;     // condensed molar volume from the input file (at its temperature)
  bool liquidDataWanted = false;  // a gas-phase species of a calculation with a liquid phase too
};

// Why a value could not be computed, or is doubtful (bits).
enum Problem : unsigned {
  kNoFormationData = 1u << 0,   // quantities of formation missing
  kNoHeatCapacity = 1u << 1,    // no usable heat-capacity function
  kNegativeCp = 1u << 2,        // the heat capacity turns negative where it is used
  kSinhNegative = 1u << 3,      // a sinh/cosh function with a negative parameter
  kNoVapourPressure = 1u << 4,  // no vapour pressure (or Henry constant) at T
  kNoEnthalpyOfVaporisation = 1u << 5,
  kNoEntropy = 1u << 6,  // no conventional entropy for the conventional reference state
  kCpBelowMolecularLimit = 1u << 7,
};
constexpr unsigned kDataMissing = kNoFormationData | kNoHeatCapacity | kNoVapourPressure | kNoEnthalpyOfVaporisation;

// The heat-capacity function a value was computed with: where it was evaluated and the
// validity range of its set.
struct CpUse {
  double at = 0;            // the temperature whose cp was taken, K; 0 when no cp was taken
  double tLo = 0, tHi = 0;  // the set's limits, K (0: not given)
  bool sinh = false;        // the ideal-gas sinh/cosh function (a bounded form)
};

struct StandardValues {
  double g = 0, h = 0, s = 0, cp = 0;  // kJ/kmol, kJ/(kmol K)
  double v = 0;                        // molar volume of the condensed phase, m^3/kmol (0 when not known)
  double psat = 0;                     // vapour pressure or Henry constant at T, kPa (0 when not evaluated)
  double hvap = 0;                     // enthalpy of vaporisation at T, kJ/kmol (0 when not evaluated)
  double aboveCpRange = 0;             // T above the upper limit of the heat-capacity function, K
  double belowCpRange = 0;             // T below its lower limit, K
  int vpDeviation = 0;                 // how far T lies outside the vapour-pressure range, K
  CpUse cpUse;
  double negativeCpAt = 0;  // K, where cp turns negative on the way from 298.15 K (kNegativeCp)
  unsigned problems = 0;
};

StandardValues ComputeStandard(const SubstanceInput& in, Role role, const StandardOptions& options, double T, double p);

// Whether the conventional reference state can be used: every substance has the absolute
// entropy its state needs.
bool HasConventionalEntropy(const SubstanceInput& in, Role role);

// Number of atoms in an empirical formula ("H3N" -> 4), 0 when it cannot be read.
int AtomCount(const std::string& formula);

// The heat capacity below which an ideal gas of that many atoms cannot lie: translation plus
// rotation (5/2 R, 7/2 R, 4 R), less a small tolerance for fitted functions and linear molecules.
double MolecularCpLimit(int atoms);

}  // namespace qv::thermo
