#pragma once
// The return codes of the two solver programs, as the main program reads them from the first
// value of FROM_DL1.DAT and FROM_DL2.DAT. 1 to 100 (and negative values) are errors, codes above
// 100 warnings; the results are complete for 0 and the warnings.
#include "common/CodeNumber.h"

#include <ostream>

namespace qv {

// A return code. The files hold it as a number: a writer writes CodeNumber(code), a reader takes
// whatever number the file holds, ReturnCodeOf(number) (a code this version does not know is
// still one, and its message names it). The program compares a code by the names below and the
// predicates beside them, never by its number: a digit does not compile where a code is meant.
enum class ReturnCode : int {};
constexpr ReturnCode ReturnCodeOf(int number) { return ReturnCode{number}; }
// A code as a number, for the messages of tests.
inline std::ostream& operator<<(std::ostream& out, ReturnCode code) { return out << CodeNumber(code); }

// A negative code is none a solver defines: an error.
constexpr bool IsNegative(ReturnCode code) { return CodeNumber(code) < 0; }

// Codes the main program gives a run itself (the solvers' own codes are read from their files).
namespace runcode {
constexpr ReturnCode kStage1NotStarted{10};  // the first solver could not be run
constexpr ReturnCode kUnreadable{99};        // the result file ends early or holds a bad value
constexpr ReturnCode kNoResult{100};         // no result: not started, time limit, no result file
}  // namespace runcode

}  // namespace qv

namespace qv::solverfiles {

// The last error code of both stages; the codes above it are warnings (and the second stage's hints).
constexpr ReturnCode kLastError{100};

namespace stage1 {
constexpr ReturnCode kOk{0};
constexpr ReturnCode kNoResult{1};               // no result (an unexpected failure)
constexpr ReturnCode kTaskUnreadable{2};         // TO_DAL1.DAT missing or not readable
constexpr ReturnCode kDatabaseUnreadable{3};     // TRAVDA00.Z06 missing, not readable or not matching
constexpr ReturnCode kSinhNegative{4};           // a sinh/cosh heat capacity with a negative parameter
constexpr ReturnCode kUlichOption{5};            // unknown heat-capacity option, or no temperature for it
constexpr ReturnCode kNoTemperaturePressure{9};  // T or p missing, not positive or out of every range
constexpr ReturnCode kVirialUnsuited{11};        // virial volume below the co-volume b (per substance: 1)
constexpr ReturnCode kNegativeCp{12};            // a heat capacity below zero (per substance: 2)
constexpr ReturnCode kVirialAndNegativeCp{23};   // both (per substance: 1, 2, or 3 for both)
constexpr ReturnCode kDataMissing{40};           // formation, heat-capacity or vapour-pressure data missing
constexpr ReturnCode kNoTemperatureFound{90};    // special case: no T gives the composition's Kx
constexpr ReturnCode kNoPressureFound{91};       // special case: no p gives it
// Warnings; the combinations add their single codes' meanings. Per substance: 1 a gas below its
// critical temperature with a model volume below the critical volume, 4 a heat capacity below
// the molecular limit, 5 both.
constexpr ReturnCode kVirialHighPressure{101};  // the virial equation above 4000 kPa
constexpr ReturnCode kBelowCriticalVolume{102};
constexpr ReturnCode kCpBelowLimit{103};
constexpr ReturnCode kVirialAndBelowCritical{203};
constexpr ReturnCode kVirialAndCpBelowLimit{204};
constexpr ReturnCode kBelowCriticalAndCp{205};
constexpr ReturnCode kAllThreeWarnings{306};
constexpr ReturnCode kReferenceChanged{140};  // conventional entropies missing, formation used

// Results (with a warning) are written for these codes.
constexpr bool HasValues(ReturnCode code) { return code == kOk || code > kLastError; }
}  // namespace stage1

namespace stage2 {
constexpr ReturnCode kOk{0};
constexpr ReturnCode kNoComposition{1};        // K available, no composition (dependent reactions)
constexpr ReturnCode kTemperaturePressure{2};  // T or p not positive or out of every range
constexpr ReturnCode kActivityDataWrong{4};    // the activity-coefficient model has no value with its data
constexpr ReturnCode kNoEquilibrium{10};       // the equilibrium cannot be computed
// A heat capacity below zero between 298.15 K and the temperature of the result (the first
// stage's code 12, at the temperature it was given or the end temperature the energy balance found).
constexpr ReturnCode kNegativeCp{12};
constexpr ReturnCode kUnifacFileMissing{30};  // the UNIFAC parameter file of the chosen method is not there
constexpr ReturnCode kModelDataMissing{40};   // data a model needs are missing (critical data of a real gas)
constexpr ReturnCode kModelDataInvalid{41};   // data a model needs are not valid (Tc < 0, pc <= 0)
constexpr ReturnCode kNotAvailable{50};       // model, phase choice or reaction type not in this version
constexpr ReturnCode kTaskUnreadable{90};
constexpr ReturnCode kDatabaseUnreadable{92};
constexpr ReturnCode kUnifacFileUnreadable{93};
// An active reaction practically complete: its equilibrium lies so far to one side (K beyond
// what a double resolves) that an amount of a species it needs is below every number the
// result can hold. The main program shows the extents and a guidance instead of the mixture.
constexpr ReturnCode kPracticallyComplete{101};
// A real liquid or k(ij) chosen, but every interaction parameter is 0.
constexpr ReturnCode kInteractionsZero{102};
// Vapour and liquid asked for, the equilibrium is a single phase: p below the pressure of
// condensation (vapour) or above the vapour pressure of the mixture (liquid).
constexpr ReturnCode kHomogeneousVapour{103};
constexpr ReturnCode kHomogeneousLiquid{104};
// The heat-capacity data at the temperature of the result (the given one, the end temperature
// found, or along the path diagram): used beyond the validity limits of a set, or below the
// molecular limit of a gas (the first stage's warning 103).
constexpr ReturnCode kCpBeyondRange{110};
constexpr ReturnCode kCpBelowLimit{111};
// At constant volume the gas has less room than the rounding of the condensed phases' amounts
// leaves open (a trace of gas beside a bulk solid): the volume a condensed phase frees or takes
// below the last digit of its amount is not seen, and pressure and amounts are uncertain by the
// share the message names.
constexpr ReturnCode kGasRoomUnresolved{112};
// A liquid at the end is taken far beyond its incompressible model: v (p - p0)/RT above 10 (its
// standard state carried from p0 to p by a factor beyond e^10, which no real liquid keeps): its
// chemical potential, and with it the equilibrium, are uncertain.
constexpr ReturnCode kLiquidCompressed{113};
constexpr ReturnCode kIterationLimit{162};  // not converged: iteration limit
constexpr ReturnCode kNoDescent{163};       // not converged: no further descent
constexpr ReturnCode kPhaseCycling{164};    // not converged: phases kept appearing and vanishing
// Not converged either: this solver does not write the code; a result file that holds it is read
// as the three above.
constexpr ReturnCode kNotConvergedOther{165};
constexpr bool IsConvergenceWarning(ReturnCode code) { return code >= kIterationLimit && code <= kNotConvergedOther; }
// The last warning code; the codes above it are hints.
constexpr ReturnCode kLastWarning{200};
// Hints on the initial mixture of a vapour-liquid calculation at the conditions of the reaction.
constexpr ReturnCode kStartNotComputed{210};  // its state could not be computed
constexpr ReturnCode kStartFlashFailed{211};  // its phase split did not converge
constexpr ReturnCode kStartIsVapour{212};     // it is a homogeneous vapour
constexpr ReturnCode kStartIsLiquid{213};     // it is a homogeneous liquid
// A vapour alone below its saturation: the equation of state took its liquid-like root (the
// first stage's warning 102 at the end of the reaction).
constexpr ReturnCode kVapourLiquidLike{214};

// Codes of the solver's former versions, which this one does not write: the main program still
// says what each means, should a result file hold one.
constexpr ReturnCode kDatabaseNotRead{3};           // TRAVDA00.Z06 not read
constexpr ReturnCode kResultsNotWritten{5};         // the output of the results failed
constexpr ReturnCode kPressureOutsideTwoPhases{7};  // p(VL) < p < p(LV) does not hold
constexpr ReturnCode kTpIterationsMixture{20};      // too many T,p iterations for the mixture
constexpr ReturnCode kTpIterationsPure{21};         // too many for the pure substances
constexpr ReturnCode kUnifacInputNotWritten{31};    // the file UNIFAC.INP not written
constexpr ReturnCode kFirstPureNotConverged{72};    // 72 to 75: the pure substances not converged
constexpr ReturnCode kLastPureNotConverged{75};
constexpr ReturnCode kModifiedTaskNotWritten{81};     // the file TO_DAL2.MOD not written
constexpr ReturnCode kBinarySystemsMissing{82};       // a binary system missing from WW_PARAM.BIN
constexpr ReturnCode kBinaryFileUnreadable{83};       // WW_PARAM.BIN not read
constexpr ReturnCode kInteractionFileUnreadable{94};  // the file of interaction parameters not read
constexpr ReturnCode kNoExtentsOfReaction{105};       // NAPHTALI's composition without the extents
constexpr ReturnCode kGibbsFilesNotWritten{106};      // proj_nam.ngi, proj_nam.xgi not written
constexpr bool IsPureNotConverged(ReturnCode code) {
  return code >= kFirstPureNotConverged && code <= kLastPureNotConverged;
}

// The whole numeric head of FROM_DL2.DAT is written for every code but the errors 2 to 100.
constexpr bool HasValues(ReturnCode code) { return code < kTemperaturePressure || code > kLastError; }
// The codes whose message (the line after an error code, the closing line of a result) names
// what the solver found: the substances, the temperature and the limits. The main program shows
// it with the code's text.
constexpr bool NamesItsFindings(ReturnCode code) {
  return code == kActivityDataWrong || code == kNegativeCp || code == kModelDataMissing || code == kModelDataInvalid ||
         code == kCpBeyondRange || code == kCpBelowLimit || code == kGasRoomUnresolved || code == kLiquidCompressed ||
         code == kVapourLiquidLike;
}
}  // namespace stage2

}  // namespace qv::solverfiles
