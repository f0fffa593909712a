#pragma once
// The second solver stage: the equilibrium composition (or the state at given extents), the
// state functions of start and end, the per-reaction products and the diagram data.
//
// In this version: the reaction types isothermal-isobaric (1; the isosteric type arrives as 1
// with given extents) and isothermal-isochoric (2), one mixing phase (ideal gas, or ideal liquid
// mixture), any pure solid and pure liquid phases, equilibrium constants from the data, from a
// given delta(R)G0, or for a project without database. Other reaction types, real-gas and
// activity-coefficient models and the vapour-liquid phase choice are refused with code
// kNotAvailable, never answered with a number.
#include "database/core/SubstanceRecord.h"

#include <array>
#include <string>
#include <vector>

namespace qv::thermo {

// TO_DAL2.DAT.
struct Stage2Task {
  int substances = 0;
  int phaseChoice = 1;
  int reactionType = 1;    // 1..6 (the isosteric type arrives as 1)
  int gasModel = 0;
  int mixingRule = 0;
  int geModel = 0;
  int refSystem = 1;
  std::vector<int> cpSource;  // per substance: 3 pure solid, 4 pure liquid, else mixing phase
  int ulichOption = 0;
  double constantCpTemperature = 0;
  int stateDefinition = 1;    // 0 pure -> pure, 1 mixture -> mixture, 2 pure -> mixture, 3 mixture -> pure
  std::vector<double> vapourPressure;
  std::vector<int> vpEquation;
  int hlvMethod = 2;
  std::vector<double> molarVolume;
  std::vector<double> uniquacR, uniquacQ;  // UNIQUAC model only
  std::vector<double> wilsonVolume;        // Wilson model only
  std::array<std::vector<double>, 7> pure;  // the first stage's seven columns
  int exergyTable = 0;
  int reactions = 0;
  std::vector<std::vector<double>> nu;      // nu[i][r]
  int kSource = 0;                          // 0 data, 1 given delta(R)G0, 2 without database
  std::vector<double> deltaRG0;
  double T = 0, p = 0;                      // K, kPa
  std::vector<double> n0;
  bool xiGiven = false;
  std::vector<double> xi;
  int gMinProcedure = 1;
  double Tu = 298.15, pu = 101.325;
  double xiBegin = 0, xiEnd = 0;            // both 0: the standard range
  int diagramPoints = 0;                    // 0: no diagram data
  std::vector<std::array<double, 20>> binaryPairs;  // per pair i < j, when the models need them
};

namespace stage2 {
constexpr int kOk = 0;
constexpr int kNoComposition = 1;      // K available, no composition (dependent reactions)
constexpr int kTemperaturePressure = 2;  // T or p not positive
constexpr int kNoEquilibrium = 10;     // the equilibrium cannot be computed
constexpr int kNotAvailable = 50;      // model, phase choice or reaction type not in this version
constexpr int kTaskUnreadable = 90;
constexpr int kDatabaseUnreadable = 92;
constexpr int kAtBound = 101;          // a reaction driven to a bound: a phase used up
constexpr int kIterationLimit = 162;   // not converged: iteration limit
constexpr int kNoDescent = 163;        // not converged: no further descent
constexpr int kPhaseCycling = 164;     // not converged: phases kept appearing and vanishing
}  // namespace stage2

// The numeric head of FROM_DL2.DAT, in the order of the file. The scalars without a name in the
// main program (its Dl2Wert02 .. Dl2Wert36) are, by position in `scalars` (1..37):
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
// Energies kJ, entropies kJ/K, volumes m^3. Projects without database have no energies: those
// values are 0, the volumes are computed.
struct Stage2Output {
  int phaseState = 1;           // 1 V, 2 L
  double T = 0, p = 0;
  std::vector<double> xi;
  double zeta = 0;              // amount of the mixing phase at equilibrium (the total that a
                                // Naphtali-type iteration carries as its auxiliary variable)
  double etaV = 0;              // vapour fraction
  double pBubble = 0, pDew = 0; // p(LV), p(VL) of the mixing phase from the vapour pressures
  std::vector<double> nGlobal, nV, nL, mu, lnCoefficient;  // per substance
  std::array<double, 38> scalars{};  // 1..37
  std::vector<double> deltaRZ;  // kJ/kmol
  double fuLV = 0;
  // Per reaction: x-product of the V phase (of the L phase when only L), coefficient product,
  // K, product of (p_i/p0)^nu, ln K, x-product of the L phase, activity-coefficient product, Ka(L).
  std::vector<std::array<double, 8>> products;
  std::vector<double> fugacityV, activityL;
  double tMean = 0;
  double dG = 0, dH = 0, dS = 0, dV = 0, dA = 0, dU = 0;
  std::array<double, 11> effValues{};
};

struct Stage2Result {
  int code = stage2::kOk;
  Stage2Output out;          // complete for codes 0, 1, 101 and 162..165
  std::vector<std::string> info;      // lines of the additional information
  std::vector<std::string> analysis;  // lines of the thermodynamic analysis
  std::string diagram;       // ksi_z_dz.gra, empty when none is asked for or possible
  std::string message;       // why an error code was given
};

// Runs the stage; `formulas` are the substances' formulas (may be empty).
Stage2Result RunStage2(const Stage2Task& task, const std::vector<std::string>& formulas);

}  // namespace qv::thermo
