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

#include <array>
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
  return (geModel > kGeIdealMixture && geModel != kGeOriginalUnifac && geModel != kGeModifiedUnifac) ||
         gasModel > kGasIdeal;
}

std::vector<std::string> FormatToDal2(const ToDal2& task);
// Not ok, with the line and the value that is wrong, when the file is not a usable task (the
// task then stays as it was).
ReadResult ParseToDal2(std::string_view bytes, ToDal2& task);

// The numeric head of FROM_DL2.DAT, in the order of the file (the main program's names in
// brackets). The scalars without a name in the main program are, by position in `scalars`
// (1..37):
//    1 G for the reaction in the V phase alone       2 amount of that phase, kmol
//    3 G for the reaction in the L phase alone       4 amount of that phase, kmol
//    5 G of the V phase                              6 amount of the V phase, kmol
//    7 G of the L mixing phase                       8 amount of the L mixing phase, kmol
//    9 G of the whole equilibrium system (minimised)
//   10 G of the start (mixture)       11 A of the start (mixture)
//   12 U at equilibrium               13 A at equilibrium
//   14 G of the end state as pure substances          15 A of the end state as pure substances
//   16 H at equilibrium               17 H of the start
//   18 H of the end state as pure substances          19 Cp at equilibrium, kJ/K
//   20 Cp of the start, kJ/K          21 Cv at equilibrium, kJ/K
//   22 S at equilibrium               23 S of the start
//   24 S of the end state as pure substances          25 Cv of the start, kJ/K
//   26 amount of substance at equilibrium, kmol       27 G of the start as pure substances
//   28 V at equilibrium               29 V of the start
//   30 V of the end state as pure substances          31 U of the start
//   32 U of the end state as pure substances
//   33 H, 34 S, 35 V of the start as pure substances  36 A of the start as pure substances
//   37 U of the start as pure substances
// Energies kJ, entropies kJ/K, volumes m^3.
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
  std::array<double, 38> scalars{};     // 1..37
  std::vector<double> deltaRZ;          // kJ/kmol
  double fuLV = 0;
  // Per reaction: x-product of the V phase, coefficient product, K (1E+308: overflow), product of
  // (p_i/p0)^nu, a fifth value, x-product of the L phase, activity-coefficient product, Ka(L).
  std::vector<std::array<double, 8>> products;
  std::vector<double> fugacityV, activityL;
  double tMean = 0;
  double dG = 0, dH = 0, dS = 0, dV = 0, dA = 0, dU = 0;
  std::array<double, 11> effValues{};
};

struct FromDl2 {
  int code = 0;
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
// file holds it (kIntNotRead when it cannot be read). Every value the file did not deliver is
// kNotRead (phaseState nullopt).
int ParseFromDl2Head(std::string_view bytes, int substances, int reactions, FromDl2Head& head, int* fileCode = nullptr);
// The same on the file's lines.
int ParseFromDl2Head(std::vector<std::string> lines, int substances, int reactions, FromDl2Head& head,
                     int* fileCode = nullptr);

}  // namespace qv::solverfiles
