#pragma once
// The first solver stage: the standard functions of every substance and the standard Gibbs
// function of every reaction at the given temperature and pressure, and in the special case of
// a single given quantity the missing one of T and p.
//
// The seven per-substance result columns (written to FROM_DL1.DAT and handed on unchanged to the
// second stage) mean, for substance i in the state of its role (see solver/StandardState.h):
//   Stage1Pure1  g, standard Gibbs function at T (and p for condensed phases), kJ/kmol
//   Stage1Pure2  h, enthalpy, kJ/kmol
//   Stage1Pure3  s, entropy, kJ/(kmol K)
//   Stage1Pure4  cp, heat capacity, kJ/(kmol K)
//   Stage1Pure5  v, molar volume of the condensed phase (pure phase or liquid), m^3/kmol; 0 unknown
//   Stage1Pure6  vapour pressure (Henry's constant for Henry's law) at T, kPa; 0 not evaluated
//   Stage1Pure7  enthalpy of vaporisation at T, kJ/kmol; 0 not evaluated
// g, h and s are scaled by the reference system used (quantities of formation, or enthalpy of
// formation with conventional entropy), so delta(R)G0 = sum nu g is the same in both.
// The three trailing values per substance describe how far the data were stretched:
//   Stage1Tail1  K by which T lies above the upper limit of the heat-capacity function used
//   Stage1Tail2  K by which T lies below its lower limit
//   Stage1Tail3  K by which T lies outside the range of the vapour-pressure equation (signed)
#include "database/core/SubstanceRecord.h"

#include <string>
#include <vector>

namespace qv::thermo {

// TO_DAL1.DAT: the task of the first stage.
struct Stage1Task {
  int substances = 0;
  int refSystem = 1;           // 0 (project without database) counts as 1
  std::vector<int> cpEquation;
  int ulichOption = 0;
  double constantCpTemperature = 0;
  int phaseChoice = 1;         // 1 vapour, 2 liquid, 3 vapour and liquid
  int gasModel = 0;
  std::vector<double> vapourPressure;  // kPa at T (from the main program)
  std::vector<int> vpEquation;         // negative for Henry's law
  int hlvMethod = 2;
  std::vector<double> molarVolume;     // condensed molar volumes at T (from the main program)
  int reactions = 0;
  std::vector<std::vector<double>> nu;  // nu[i][r]
  double T = 0, p = 0;                  // one of them negative: -Kx of the given composition
};

// Return codes of the first stage.
namespace stage1 {
constexpr int kOk = 0;
constexpr int kNoResult = 1;          // no result (an unexpected failure)
constexpr int kTaskUnreadable = 2;    // TO_DAL1.DAT missing or not readable
constexpr int kDatabaseUnreadable = 3;  // TRAVDA00.Z06 missing, not readable or not matching
constexpr int kSinhNegative = 4;      // a sinh/cosh heat capacity with a negative parameter
constexpr int kUlichOption = 5;       // unknown heat-capacity option, or no temperature for it
constexpr int kNoTemperaturePressure = 9;
constexpr int kVirialUnsuited = 11;   // virial volume below the co-volume b (per substance: 1)
constexpr int kNegativeCp = 12;       // a polynomial heat capacity below zero (per substance: 2)
constexpr int kVirialAndNegativeCp = 23;  // both (per substance: 1, 2, or 3 for both)
constexpr int kDataMissing = 40;      // formation, heat-capacity or vapour-pressure data missing
constexpr int kNoTemperatureFound = 90;  // special case: no T gives the composition's Kx
constexpr int kNoPressureFound = 91;     // special case: no p gives it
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
}  // namespace stage1

struct Stage1Result {
  int code = stage1::kOk;
  std::vector<int> substanceCodes;
  std::vector<std::vector<double>> pure;   // pure[k][i], k = 0..6 (Stage1Pure1..7)
  std::vector<double> deltaRG0;            // kJ/kmol per reaction
  double T = 0, p = 0;
  std::vector<std::vector<double>> tails;  // tails[i][0..2]
  std::string message;                     // what went wrong, for the record of the file
};

// Runs the stage on a task and the substances of the working database (one per substance of
// the task, in order).
Stage1Result RunStage1(const Stage1Task& task, const std::vector<SubstanceData>& substances);

}  // namespace qv::thermo
