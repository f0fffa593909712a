#pragma once
// The codes that the main program and the solver programs both read and write: the model
// choices, the conditions of reaction and their ranges, the standard state and the size of a
// reaction system.
// The project files and the task files hold them as numbers (CodeNumber); in the program each is
// a value of its own enumeration, so that no number passes where a code is meant. The readers
// take a number only when it is one of the codes listed for its field (CodeFromNumber; the arrays
// below, and for a field with a name table the codes of its table, exchange/CodeNames.h). The
// small predicates below are the one place that groups the codes. The names under which the
// program shows them are in exchange/CodeNames.h.
#include "common/CodeNumber.h"

#include <array>
#include <string>

namespace qv {

// Activity-coefficient models of the liquid (GEModel). UNIQUAC is no choice of the model window;
// the task file carries its parameters when a project holds it.
enum class GeModelCode : int {
  kGeIdealMixture = 0,
  kGeWilson = 1,
  kGeNrtl = 2,
  kGeOriginalUnifac = 5,
  kGeModifiedUnifac = 6,
  kGeUniquac = 9
};
using enum GeModelCode;
constexpr bool IsUnifacGeModel(GeModelCode geModel) {
  return geModel == kGeOriginalUnifac || geModel == kGeModifiedUnifac;
}
// The models with parameters for each pair of substances, which the files carry in their block of
// binary parameters (the UNIFAC methods take theirs from the groups).
constexpr bool HasBinaryActivityParameters(GeModelCode geModel) {
  return geModel == kGeWilson || geModel == kGeNrtl || geModel == kGeUniquac;
}
// Units of the activity-coefficient parameters (GEParUnit).
enum class GeParUnitCode : int { kParJoulePerMol = 0, kParCalPerMol = 1, kParDimensionless = 2, kParKelvin = 3 };
using enum GeParUnitCode;
// Vapour-phase models (VapourModel). kVapourModelUnset: not chosen yet; the data check picks the
// model the data allow. The solver files tell the virial equation apart by its mixing rule: the
// gas model 1 with Lewis' rule, 2 with van der Waals', 3 with van der Waals' and k(ij) (a stored
// 2 or 3 is the virial equation). Each model's family (virial, cubic) and names are its row in
// exchange/CodeNames.h, with the predicates that group them.
enum class VapourModelCode : int {
  kVapourModelUnset = -1,
  kGasIdeal = 0,
  kGasVirial = 1,
  kGasVirialVanDerWaals = 2,
  kGasVirialVanDerWaalsKij = 3,
  kGasSoaveRedlichKwong = 4,
  kGasPengRobinson = 5
};
using enum VapourModelCode;
// The ideal gas: chosen, or no model chosen yet, which the solvers compute as the ideal gas.
constexpr bool TakesIdealGas(VapourModelCode gasModel) {
  return gasModel == kGasIdeal || gasModel == kVapourModelUnset;
}
// Mixing rules of the vapour models (MixingRule); each k(ij) variant follows its rule.
// kMixingRuleUnset: none chosen yet.
enum class MixingRuleCode : int {
  kMixingRuleUnset = 0,
  kMixLewis = 1,
  kMixVanDerWaals = 2,
  kMixVanDerWaalsKij = 3,
  kMixChueh = 4,
  kMixChuehKij = 5
};
using enum MixingRuleCode;

// The heat capacity of reaction, delta(R)cp (UlichOption): from each cp(T) at every temperature;
// zero (Ulich's first approximation); from the heat capacities at 298.15 K (his second), at the
// mean of 298.15 K and T (his third), or at a temperature the user chooses; or from cp(T) with a
// polynomial held at its value above its upper limit.
enum class UlichOptionCode : int {
  kUlichExact = 0,
  kUlichZeroDeltaCp = 1,
  kUlichAt298 = 2,
  kUlichAtMean = 3,
  kUlichAtChosenTemperature = 4,
  kUlichHeldAboveLimit = 5
};
using enum UlichOptionCode;

// The phases a calculation supposes (PhaseChoice), and the phases of the equilibrium mixture
// (PhaseStateEqu). A stored 0 counts as vapour.
enum class PhaseChoiceCode : int { kPhaseUnset = 0, kPhaseVapour = 1, kPhaseLiquid = 2, kPhaseVapourLiquid = 3 };
using enum PhaseChoiceCode;
// Whether the phases hold a liquid mixture (alone or beside the vapour).
constexpr bool IncludesLiquid(PhaseChoiceCode phases) { return phases == kPhaseLiquid || phases == kPhaseVapourLiquid; }

// How the second stage minimises the Gibbs function (GMinProcedure): in the potentials of the
// conservation laws (NEWTON), or in the extents of reaction (NAPHTALI).
// kGMinUnset: none chosen yet (the standard options choose NEWTON).
enum class GMinProcedureCode : int { kGMinUnset = 0, kGMinNewton = 1, kGMinNaphtali = 2 };
using enum GMinProcedureCode;

// The reaction types (ReakTyp), in the order the conditions window lists them.
enum class ReactionTypeCode : int {
  kReactionTypeUnset = 0,
  kIsothermalIsobaric = 1,
  kIsothermalIsochoric = 2,
  kIsentropicIsobaric = 3,
  kIsentropicIsochoric = 4,
  kIsenthalpicIsobaric = 5,
  kIsoenergeticIsochoric = 6,
  kIsosteric = 7
};
using enum ReactionTypeCode;
constexpr bool IsIsochoric(ReactionTypeCode reactionType) {
  return reactionType == kIsothermalIsochoric || reactionType == kIsentropicIsochoric ||
         reactionType == kIsoenergeticIsochoric;
}
// The types whose end temperature the second stage finds by an energy balance (constant S, H or U).
constexpr bool IsNonIsothermal(ReactionTypeCode reactionType) {
  return reactionType == kIsentropicIsobaric || reactionType == kIsentropicIsochoric ||
         reactionType == kIsenthalpicIsobaric || reactionType == kIsoenergeticIsochoric;
}
constexpr bool IsIsothermal(ReactionTypeCode reactionType) { return !IsNonIsothermal(reactionType); }
// The types whose end conditions the stages find: the non-isothermal types by an energy balance,
// the isosteric one by the T or p at which the composition's Kx holds. Their equilibrium constants
// are those of the end so found, not of the temperature given.
constexpr bool FindsEndConditions(ReactionTypeCode reactionType) {
  return IsNonIsothermal(reactionType) || reactionType == kIsosteric;
}
// The types that take equilibrium constants given by hand: a K holds at the temperature it is given
// for, which only the types that keep the given conditions keep to their end.
constexpr bool TakesManualK(ReactionTypeCode reactionType) { return !FindsEndConditions(reactionType); }
// The types a project without database computes: it has no first stage, which finds the isosteric
// type's T or p, and no enthalpies and entropies, which the non-isothermal types hold.
constexpr bool ComputedWithoutDatabase(ReactionTypeCode reactionType) { return !FindsEndConditions(reactionType); }
// The type computed with vapour and liquid together.
constexpr bool TakesVapourAndLiquid(ReactionTypeCode reactionType) { return reactionType == kIsothermalIsobaric; }

// How the start and the end of a calculation are taken (StateDefinition): as the pure
// substances side by side or as their mixture.
enum class StateDefinitionCode : int { kPureToPure = 0, kMixtureToMixture = 1, kPureToMixture = 2, kMixtureToPure = 3 };
using enum StateDefinitionCode;
constexpr bool StartsAsPure(StateDefinitionCode stateDefinition) {
  return stateDefinition == kPureToPure || stateDefinition == kPureToMixture;
}
constexpr bool EndsAsPure(StateDefinitionCode stateDefinition) {
  return stateDefinition == kPureToPure || stateDefinition == kMixtureToPure;
}

// The reference system of the standard functions (RefSystem): the quantities of formation, or the
// conventional (absolute) entropies of the elements; a project without database writes 0 into the
// solver files.
enum class ReferenceSystemCode : int { kRefNone = 0, kRefFormation = 1, kRefConventionalEntropy = 2 };
using enum ReferenceSystemCode;

// How the enthalpy of vaporisation is taken (HLV_Method): the database's function of T; from the
// vapour-pressure equation by Clausius and Clapeyron; by Chen's rule; by Pitzer's correlation in
// the form of Carruth and Kobayashi. kHvapUnset: none chosen yet.
enum class VaporisationMethodCode : int {
  kHvapUnset = 0,
  kHvapDatabase = 1,
  kHvapFromVapourPressure = 2,
  kHvapChen = 3,
  kHvapKobayashi = 4
};
using enum VaporisationMethodCode;

// The table of element exergies an exergy analysis takes (ExergieTabelle): each substance record
// holds its chemical exergy by table 1, 2 and 3 (Ex0Chem, DbWert1, DbWert2). kExergyTableUnset:
// none chosen, as when no table serves every substance.
enum class ExergyTableCode : int { kExergyTableUnset = 0, kExergyTable1 = 1, kExergyTable2 = 2, kExergyTable3 = 3 };
using enum ExergyTableCode;
constexpr int kExergyTables = 3;

// The codes each field without a name table may hold in the files, in the order of their numbers:
// a reader takes a number only when it is one of them (a field that takes fewer lists its own
// beside its reader). The fields with a name table take the codes of their table
// (exchange/CodeNames.h).
inline constexpr std::array kGeParUnits = {kParJoulePerMol, kParCalPerMol, kParDimensionless, kParKelvin};
inline constexpr std::array kGMinProcedures = {kGMinNewton, kGMinNaphtali};
inline constexpr std::array kReferenceSystems = {kRefNone, kRefFormation, kRefConventionalEntropy};
inline constexpr std::array kVaporisationMethods = {kHvapUnset, kHvapDatabase, kHvapFromVapourPressure, kHvapChen,
                                                    kHvapKobayashi};
inline constexpr std::array kExergyTableCodes = {kExergyTableUnset, kExergyTable1, kExergyTable2, kExergyTable3};

// The gas constant, kJ/(kmol K), and the standard state: T in K, p in kPa.
constexpr double kGasConstant = 8.31451;
constexpr double kStandardTemperature = 298.15;
constexpr double kStandardPressure = 101.325;

// The conditions the solvers compute at, far beyond every property function's range: outside
// them a temperature or pressure is an input error, never a number that overflows somewhere. The
// main program refuses such a condition before anything is computed with it.
constexpr double kLowestTemperature = 1;     // K
constexpr double kHighestTemperature = 1e5;  // K
constexpr double kLowestPressure = 1e-10;    // kPa
constexpr double kHighestPressure = 1e10;    // kPa
inline bool TemperatureInRange(double T) { return T >= kLowestTemperature && T <= kHighestTemperature; }
inline bool PressureInRange(double p) { return p >= kLowestPressure && p <= kHighestPressure; }
// The ranges as the messages of both programs name them.
inline const char* TemperatureRangeText() { return "1 K <= T <= 1E+05 K"; }
inline const char* PressureRangeText() { return "1E-10 kPa <= p <= 1E+10 kPa"; }
inline std::string RangeText() { return std::string(TemperatureRangeText()) + ", " + PressureRangeText(); }
// The largest initial amount of a substance the main program takes, kmol: the largest number a
// project file keeps. The solvers compute with it (a feed of 1E+300 kmol), and the sum of the
// amounts of every substance stays finite.
constexpr double kLargestAmount = 1e300;
inline const char* LargestAmountText() { return "1E+300 kmol"; }

// How far, K, a heat-capacity function may be used beyond its limits before the programs warn:
// a polynomial soon turns away from the data it was fitted to, the bounded sinh/cosh function
// only slowly.
constexpr int kCpRangeMarginPolynomial = 25;
constexpr int kCpRangeMarginSinh = 1000;

// The size of a reaction system: the matrices are fixed 1..12 x 1..12 (substance, reaction); a
// project holds at most 12 substances with a database (8 without) and 10 reactions.
constexpr int kMatrixSize = 12;
constexpr int kMaxSubstances = kMatrixSize;
constexpr int kMaxSubstancesNoDb = 8;
constexpr int kMaxReactions = 10;

}  // namespace qv
