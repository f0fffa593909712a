#pragma once
// The codes that the main program and the solver programs both read and write: the model
// choices, the conditions of reaction, the standard state and the size of a reaction system.
// The project files and the task files hold them as plain ints; these names say what each value
// means, and the small predicates below are the one place that groups them. Where a window or a
// list shows a code by name, its name table lies with that window's logic.

namespace qv {

// Activity-coefficient models of the liquid (GEModel).
enum GeModelCode { kGeIdealMixture = 0, kGeWilson = 1, kGeNrtl = 2, kGeOriginalUnifac = 5, kGeModifiedUnifac = 6 };
// Units of the activity-coefficient parameters (GEParUnit).
enum GeParUnitCode { kParJoulePerMol = 0, kParCalPerMol = 1, kParDimensionless = 2, kParKelvin = 3 };
// Vapour-phase models (VapourModel). kVapourModelUnset: not chosen yet; the data check picks the
// model the data allow.
enum VapourModelCode {
  kVapourModelUnset = -1,
  kGasIdeal = 0,
  kGasVirial = 1,
  kGasSoaveRedlichKwong = 4,
  kGasPengRobinson = 5
};
// Mixing rules of the vapour models (MixingRule); each k(ij) variant follows its rule.
enum MixingRuleCode { kMixLewis = 1, kMixVanDerWaals = 2, kMixVanDerWaalsKij = 3, kMixChueh = 4, kMixChuehKij = 5 };

// The phases a calculation supposes (PhaseChoice). A stored 0 counts as vapour.
enum PhaseChoiceCode { kPhaseUnset = 0, kPhaseVapour = 1, kPhaseLiquid = 2, kPhaseVapourLiquid = 3 };

// The reaction types (ReakTyp), in the order the conditions window lists them.
enum ReactionTypeCode {
  kReactionTypeUnset = 0,
  kIsothermalIsobaric = 1,
  kIsothermalIsochoric = 2,
  kIsentropicIsobaric = 3,
  kIsentropicIsochoric = 4,
  kIsenthalpicIsobaric = 5,
  kIsoenergeticIsochoric = 6,
  kIsosteric = 7
};
constexpr bool IsIsochoric(int reactionType) {
  return reactionType == kIsothermalIsochoric || reactionType == kIsentropicIsochoric ||
         reactionType == kIsoenergeticIsochoric;
}
// The types whose end temperature the second stage finds (constant S, H or U).
constexpr bool IsNonIsothermal(int reactionType) {
  return reactionType >= kIsentropicIsobaric && reactionType <= kIsoenergeticIsochoric;
}
constexpr bool IsIsothermal(int reactionType) { return !IsNonIsothermal(reactionType); }

// How the start and the end of a calculation are taken (StateDefinition): as the pure
// substances side by side or as their mixture.
enum StateDefinitionCode { kPureToPure = 0, kMixtureToMixture = 1, kPureToMixture = 2, kMixtureToPure = 3 };
constexpr bool StartsAsPure(int stateDefinition) {
  return stateDefinition == kPureToPure || stateDefinition == kPureToMixture;
}
constexpr bool EndsAsPure(int stateDefinition) {
  return stateDefinition == kPureToPure || stateDefinition == kMixtureToPure;
}

// The minimisation procedures of the second stage (GMinProcedure): in the potentials of the
// conservation laws, or in the extents of reaction.
enum MinimisationProcedureCode { kProcedureNewton = 1, kProcedureNaphtali = 2 };

// The gas constant, kJ/(kmol K), and the standard state: T in K, p in kPa.
constexpr double kGasConstant = 8.31451;
constexpr double kStandardTemperature = 298.15;
constexpr double kStandardPressure = 101.325;

// The size of a reaction system: the matrices are fixed 1..12 x 1..12 (substance, reaction); a
// project holds at most 12 substances with a database (8 without) and 10 reactions.
constexpr int kMatrixSize = 12;
constexpr int kMaxSubstances = kMatrixSize;
constexpr int kMaxSubstancesNoDb = 8;
constexpr int kMaxReactions = 10;

}  // namespace qv
