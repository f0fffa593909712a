#pragma once
// The return codes of the two solver programs, as the main program reads them from the first
// value of FROM_DL1.DAT and FROM_DL2.DAT. 1 to 100 (and negative values) are errors, codes above
// 100 warnings; the results are complete for 0 and the warnings.
namespace qv::solverfiles {

// The last error code of both stages; the codes above it are warnings (and the second stage's hints).
constexpr int kLastError = 100;

namespace stage1 {
constexpr int kOk = 0;
constexpr int kNoResult = 1;               // no result (an unexpected failure)
constexpr int kTaskUnreadable = 2;         // TO_DAL1.DAT missing or not readable
constexpr int kDatabaseUnreadable = 3;     // TRAVDA00.Z06 missing, not readable or not matching
constexpr int kSinhNegative = 4;           // a sinh/cosh heat capacity with a negative parameter
constexpr int kUlichOption = 5;            // unknown heat-capacity option, or no temperature for it
constexpr int kNoTemperaturePressure = 9;  // T or p missing, not positive or out of every range
constexpr int kVirialUnsuited = 11;        // virial volume below the co-volume b (per substance: 1)
constexpr int kNegativeCp = 12;            // a heat capacity below zero (per substance: 2)
constexpr int kVirialAndNegativeCp = 23;   // both (per substance: 1, 2, or 3 for both)
constexpr int kDataMissing = 40;           // formation, heat-capacity or vapour-pressure data missing
constexpr int kNoTemperatureFound = 90;    // special case: no T gives the composition's Kx
constexpr int kNoPressureFound = 91;       // special case: no p gives it
// Warnings; the combinations add their single codes' meanings. Per substance: 1 a gas below its
// critical temperature with a model volume below the critical volume, 4 a heat capacity below
// the molecular limit, 5 both.
constexpr int kVirialHighPressure = 101;  // the virial equation above 4000 kPa
constexpr int kBelowCriticalVolume = 102;
constexpr int kCpBelowLimit = 103;
constexpr int kVirialAndBelowCritical = 203;
constexpr int kVirialAndCpBelowLimit = 204;
constexpr int kBelowCriticalAndCp = 205;
constexpr int kAllThreeWarnings = 306;
constexpr int kReferenceChanged = 140;  // conventional entropies missing, formation used

// Results (with a warning) are written for these codes.
constexpr bool HasValues(int code) { return code == kOk || code > kLastError; }
}  // namespace stage1

namespace stage2 {
constexpr int kOk = 0;
constexpr int kNoComposition = 1;        // K available, no composition (dependent reactions)
constexpr int kTemperaturePressure = 2;  // T or p not positive or out of every range
constexpr int kActivityDataWrong = 4;    // the activity-coefficient model has no value with its data
constexpr int kNoEquilibrium = 10;       // the equilibrium cannot be computed
// A heat capacity below zero between 298.15 K and the temperature of the result (the first
// stage's code 12, at the temperature it was given or the end temperature the energy balance found).
constexpr int kNegativeCp = 12;
constexpr int kUnifacFileMissing = 30;  // the UNIFAC parameter file of the chosen method is not there
constexpr int kModelDataMissing = 40;   // data a model needs are missing (critical data of a real gas)
constexpr int kModelDataInvalid = 41;   // data a model needs are not valid (Tc < 0, pc <= 0)
constexpr int kNotAvailable = 50;       // model, phase choice or reaction type not in this version
constexpr int kTaskUnreadable = 90;
constexpr int kDatabaseUnreadable = 92;
constexpr int kUnifacFileUnreadable = 93;
// An active reaction practically complete: its equilibrium lies so far to one side (K beyond
// what a double resolves) that an amount of a species it needs is below every number the
// result can hold. The main program shows the extents and a guidance instead of the mixture.
constexpr int kPracticallyComplete = 101;
// A real liquid or k(ij) chosen, but every interaction parameter is 0.
constexpr int kInteractionsZero = 102;
// Vapour and liquid asked for, the equilibrium is a single phase: p below the pressure of
// condensation (vapour) or above the vapour pressure of the mixture (liquid).
constexpr int kHomogeneousVapour = 103;
constexpr int kHomogeneousLiquid = 104;
// The heat-capacity data at the temperature of the result (the given one, the end temperature
// found, or along the path diagram): used beyond the validity limits of a set, or below the
// molecular limit of a gas (the first stage's warning 103).
constexpr int kCpBeyondRange = 110;
constexpr int kCpBelowLimit = 111;
// At constant volume the gas has less room than the rounding of the condensed phases' amounts
// leaves open (a trace of gas beside a bulk solid): the volume a condensed phase frees or takes
// below the last digit of its amount is not seen, and pressure and amounts are uncertain by the
// share the message names.
constexpr int kGasRoomUnresolved = 112;
// A liquid at the end is taken far beyond its incompressible model: v (p - p0)/RT above 10 (its
// standard state carried from p0 to p by a factor beyond e^10, which no real liquid keeps): its
// chemical potential, and with it the equilibrium, are uncertain.
constexpr int kLiquidCompressed = 113;
constexpr int kIterationLimit = 162;  // not converged: iteration limit
constexpr int kNoDescent = 163;       // not converged: no further descent
constexpr int kPhaseCycling = 164;    // not converged: phases kept appearing and vanishing
// Not converged either: this solver does not write the code; a result file that holds it is read
// as the three above.
constexpr int kNotConvergedOther = 165;
constexpr bool IsConvergenceWarning(int code) { return code >= kIterationLimit && code <= kNotConvergedOther; }
// The last warning code; the codes above it are hints.
constexpr int kLastWarning = 200;
// Hints on the initial mixture of a vapour-liquid calculation at the conditions of the reaction.
constexpr int kStartNotComputed = 210;  // its state could not be computed
constexpr int kStartFlashFailed = 211;  // its phase split did not converge
constexpr int kStartIsVapour = 212;     // it is a homogeneous vapour
constexpr int kStartIsLiquid = 213;     // it is a homogeneous liquid
// A vapour alone below its saturation: the equation of state took its liquid-like root (the
// first stage's warning 102 at the end of the reaction).
constexpr int kVapourLiquidLike = 214;

// The whole numeric head of FROM_DL2.DAT is written for every code but the errors 2 to 100.
constexpr bool HasValues(int code) { return code < kTemperaturePressure || code > kLastError; }
// The codes whose message (the line after an error code, the closing line of a result) names
// what the solver found: the substances, the temperature and the limits. The main program shows
// it with the code's text.
constexpr bool NamesItsFindings(int code) {
  return code == kActivityDataWrong || code == kNegativeCp || code == kModelDataMissing || code == kModelDataInvalid ||
         code == kCpBeyondRange || code == kCpBelowLimit || code == kGasRoomUnresolved || code == kLiquidCompressed ||
         code == kVapourLiquidLike;
}
}  // namespace stage2

}  // namespace qv::solverfiles
