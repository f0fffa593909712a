#pragma once
// TO_DAL2.DAT, the task of the second solver stage, and FROM_DL2.DAT, its result.
//
// TO_DAL2.DAT, one value per line (integers as a numeric print writes them, reals ".0000000E+00",
// the long forms ".00000000000000D+00" and "...E+00"):
//    0 | N | phase choice | reaction type negated | gas-model code | mixing rule | parameter
//    unit | 0 | 0 |
//    activity-coefficient model | reference system | N heat-capacity sources | heat-capacity
//    option | its temperature | state definition | N vapour pressures | N vapour-pressure codes |
//    enthalpy-of-vaporisation method | N molar volumes | [UNIQUAC: per substance r, q, 10] |
//    [Wilson: N volumes] | Stage1Pure1..3 (N each, long D) | element exergy table | R |
//    R x N coefficients | source of K | R delta(R)G0 (long D) | T | T | p | p | 0 | 0 | N initial
//    amounts | R extents (.9999900E+05: not given) | minimisation procedure | Stage1Pure4..7
//    (N each) | Tu, pu (long E) | diagram range of Xi | points per curve ("0": no diagram) |
//    empty line | [per pair i < j: an empty line and 20 binary parameters]
// Line 7, which the format leaves 0, carries the unit of the Wilson and NRTL parameters (0 J/mol,
// 1 cal/mol, 2 dimensionless, 3 K): the solver cannot read the parameters without it. It stays 0
// for every other model, so a task of those models is the format's own.
//
// FROM_DL2.DAT: the return code; for every code but the errors 2 to 100 the numeric head, then
// the additional information (its first line names "info"; it ends with an empty line), then,
// when there is one, a line with the mark "§D" and the analysis in German up to an empty line,
// then a line with the mark "§E" and the thermodynamic analysis; last, when there is one, a line
// that says what went wrong. For an error only the code and that line.
#include "exchange/ExchangeFiles.h"
#include "exchange/SolverCodes.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::solverfiles {

// The text of the extent of a reaction that is not given, and its value.
inline constexpr const char* kExtentNotGivenText = ".9999900E+05";
constexpr double kExtentNotGiven = 99999;

// The source of the equilibrium constants (kSource).
enum class KSourceCode : int { kKFromData = 0, kKGiven = 1, kKWithoutDatabase = 2 };
using enum KSourceCode;
inline constexpr std::array kKSources = {kKFromData, kKGiven, kKWithoutDatabase};

struct ToDal2 {
  int substances = 0;
  PhaseChoiceCode phaseChoice = kPhaseVapour;           // a stored kPhaseUnset counts as vapour
  ReactionTypeCode reactionType = kIsothermalIsobaric;  // not isosteric; written negated
  VapourModelCode gasModel = kGasIdeal;                 // the gas-model code of the files
  MixingRuleCode mixingRule = kMixingRuleUnset;
  // The unit of the Wilson and NRTL parameters on line 7 (see above); kParJoulePerMol (0) for
  // every other model.
  GeParUnitCode parameterUnit = kParJoulePerMol;
  GeModelCode geModel = kGeIdealMixture;
  ReferenceSystemCode refSystem = kRefFormation;
  std::vector<int> cpSource;  // per substance: 3 pure solid, 4 pure liquid, else mixing phase
  UlichOptionCode ulichOption = kUlichExact;
  double constantCpTemperature = 0;
  StateDefinitionCode stateDefinition = kMixtureToMixture;
  std::vector<double> vapourPressure;
  std::vector<int> vpEquation;
  VaporisationMethodCode hlvMethod = kHvapFromVapourPressure;
  std::vector<double> molarVolume;
  std::vector<double> uniquacR, uniquacQ;   // written only for the UNIQUAC model
  std::vector<double> wilsonVolume;         // written only for the Wilson model
  std::array<std::vector<double>, 7> pure;  // the first stage's seven columns
  ExergyTableCode exergyTable = kExergyTableUnset;
  int reactions = 0;
  std::vector<std::vector<double>> nu;  // nu[i][r]
  KSourceCode kSource = kKFromData;
  std::vector<double> deltaRG0;
  double T = 0, p = 0;  // K, kPa
  std::vector<double> n0;
  bool xiGiven = false;
  std::vector<double> xi;  // used when given
  GMinProcedureCode gMinProcedure = kGMinNewton;
  double Tu = 298.15, pu = 101.325;
  double xiBegin = 0, xiEnd = 0;  // both 0: the standard range
  bool diagramOffered = false;    // false: the points line holds the text "0"
  int diagramPoints = 0;
  std::vector<std::array<double, 20>> binaryPairs;  // per pair i < j, when the models need them
};

// Whether the models need the binary parameters, so that the file carries them.
constexpr bool BinaryPairsWritten(GeModelCode geModel, VapourModelCode gasModel) {
  return HasBinaryActivityParameters(geModel) || !TakesIdealGas(gasModel);
}

std::vector<std::string> FormatToDal2(const ToDal2& task);
// Not ok, with the line and the value that is wrong, when the file is not a usable task (the
// task then stays as it was).
ReadResult ParseToDal2(std::string_view bytes, ToDal2& task);

// The 37 scalars of the numeric head of FROM_DL2.DAT, by their place in the file's block of
// scalars (1..37). The solver writes them and the main program reads them by these names only,
// so that a value cannot slip to its neighbour's line. Energies kJ, entropies kJ/K, volumes m^3,
// amounts kmol; "pure" is the state taken as the pure substances.
enum class HeadScalar : std::size_t {
  GReactionV = 1,   // G for the reaction in the V phase alone (G_HomV)
  AmountReactionV,  // amount of that phase
  GReactionL,       // G for the reaction in the L phase alone (G_HomL)
  AmountReactionL,  // amount of that phase
  GPhaseV,          // G of the V phase (G_V)
  AmountPhaseV,     // amount of the V phase
  GPhaseL,          // G of the L mixing phase (G_L)
  AmountPhaseL,     // amount of the L mixing phase
  GEqu,             // G of the whole equilibrium system, the minimised function (G_Global)
  GStart,           // G of the start (mixture)
  AStart,           // A of the start (mixture)
  UEqu,             // U at equilibrium
  AEqu,             // A at equilibrium
  GEndPure,         // G of the end state as pure substances
  AEndPure,         // A of the end state as pure substances
  HEqu,             // H at equilibrium (H_Equ)
  HStart,           // H of the start (H_Start)
  HEndPure,         // H of the end state as pure substances
  CpEqu,            // Cp at equilibrium, kJ/K
  CpStart,          // Cp of the start, kJ/K
  CvEqu,            // Cv at equilibrium, kJ/K
  SEqu,             // S at equilibrium (S_Equ)
  SStart,           // S of the start (S_Start)
  SEndPure,         // S of the end state as pure substances
  CvStart,          // Cv of the start, kJ/K
  AmountEqu,        // amount of substance at equilibrium
  GStartPure,       // G of the start as pure substances
  VEqu,             // V at equilibrium (V_Equ)
  VStart,           // V of the start (V_Start)
  VEndPure,         // V of the end state as pure substances
  UStart,           // U of the start (U_Start)
  UEndPure,         // U of the end state as pure substances
  HStartPure,       // H of the start as pure substances (H0Pure)
  SStartPure,       // S of the start as pure substances (S0Pure)
  VStartPure,       // V of the start as pure substances (V0Pure)
  AStartPure,       // A of the start as pure substances
  UStartPure,       // U of the start as pure substances (U0Pure)
};
inline constexpr std::size_t kHeadScalarCount = static_cast<std::size_t>(HeadScalar::UStartPure);

// The scalars that are amounts (kmol), not energies.
inline constexpr HeadScalar kAmountScalars[] = {HeadScalar::AmountReactionV, HeadScalar::AmountReactionL,
                                                HeadScalar::AmountPhaseV, HeadScalar::AmountPhaseL,
                                                HeadScalar::AmountEqu};

// The block of the head's scalars: addressed by name, iterated in the order of the file.
class HeadScalars {
 public:
  constexpr double& operator[](HeadScalar s) { return values_[Slot(s)]; }
  constexpr double operator[](HeadScalar s) const { return values_[Slot(s)]; }
  constexpr void fill(double value) { values_.fill(value); }
  constexpr auto begin() { return values_.begin(); }
  constexpr auto end() { return values_.end(); }
  constexpr auto begin() const { return values_.begin(); }
  constexpr auto end() const { return values_.end(); }
  bool operator==(const HeadScalars&) const = default;

 private:
  static constexpr std::size_t Slot(HeadScalar s) { return static_cast<std::size_t>(s) - 1; }
  std::array<double, kHeadScalarCount> values_{};
};

// Every scalar, in the order of the file.
constexpr std::array<HeadScalar, kHeadScalarCount> AllHeadScalars() {
  std::array<HeadScalar, kHeadScalarCount> all{};
  for (std::size_t k = 0; k < kHeadScalarCount; ++k) all[k] = static_cast<HeadScalar>(k + 1);
  return all;
}

// The numeric head of FROM_DL2.DAT, in the order of the file (the main program's names in
// brackets).
struct FromDl2Head {
  // The phases at equilibrium: kPhaseVapour, kPhaseLiquid or kPhaseVapourLiquid; nullopt where
  // the file gave no phase code.
  std::optional<PhaseChoiceCode> phaseState = kPhaseVapour;
  double T = 0, p = 0;  // p fits a single-precision value
  std::vector<double> xi;
  double zeta = 0;                      // auxiliary variable of the NAPHTALI procedure
  double etaV = 0;                      // vapour fraction
  double pBubble = 0, pDew = 0;         // p(LV), p(VL)
  std::vector<double> nGlobal, nV, nL;  // per substance, kmol
  std::vector<double> mu;               // 4th column: chemical potential, kJ/kmol
  std::vector<double> lnCoefficient;    // 5th column: ln of the fugacity or activity coefficient
  HeadScalars scalars;                  // see HeadScalar
  std::vector<double> deltaRZ;          // kJ/kmol
  double fuLV = 0;
  // Per reaction: x-product of the V phase, coefficient product, K (1E+308: overflow), product of
  // (p_i/p0)^nu, a fifth value, x-product of the L phase, activity-coefficient product, Ka(L).
  std::vector<std::array<double, 8>> products;
  std::vector<double> fugacityV, activityL;
  double tMean = 0;
  double dG = 0, dH = 0, dS = 0, dV = 0, dA = 0, dU = 0;
  std::array<double, 11> effValues{};
  // Why the file could not be read to its end, the value and its line ("line 9: temperature");
  // "" when it was.
  std::string unread;
};

struct FromDl2 {
  ReturnCode code = stage2::kOk;
  FromDl2Head head;                         // written for every code but the errors 2 to 100
  std::vector<std::string> info;            // lines of the additional information
  std::vector<std::string> analysis;        // lines of the thermodynamic analysis
  std::vector<std::string> analysisGerman;  // its second-language version (before the analysis)
  std::string message;                      // what went wrong
};

// The line that marks the thermodynamic analysis: the section sign of Windows-1252, then E; its
// second-language version stands before it, after a line with the section sign and D.
inline constexpr const char* kAnalysisMark =
    "\xA7"
    "E";
inline constexpr const char* kSecondLanguageMark =
    "\xA7"
    "D";

std::string FormatFromDl2(const FromDl2& result);

// The closing line of a FROM_DL2.DAT with values: the line after the thermodynamic analysis
// (what the solver found beside its code), "" when the file has none.
std::string FromDl2ClosingLine(std::string_view bytes);
std::string FromDl2ClosingLine(const std::vector<std::string>& lines);

// Reads the numeric head for `substances` and `reactions` as the main program reads it. Returns
// the code the main program takes: the file's code (after an error code 2 to 100 nothing else is
// read), 99 when the code or a later value cannot be read, or when the file ends before the
// sections its head promises have ended (the additional information and the analysis, each with
// its empty line): a file cut short is no result. `fileCode` receives the code as the
// file holds it (nullopt when it cannot be read). Every value the file did not deliver is
// kNotRead (phaseState nullopt); with 99, `head.unread` names the value that stopped the reader.
ReturnCode ParseFromDl2Head(std::string_view bytes, int substances, int reactions, FromDl2Head& head,
                            std::optional<ReturnCode>* fileCode = nullptr);
// The same on the file's lines.
ReturnCode ParseFromDl2Head(std::vector<std::string> lines, int substances, int reactions, FromDl2Head& head,
                            std::optional<ReturnCode>* fileCode = nullptr);

}  // namespace qv::solverfiles
