#pragma once
// TO_DAL1.DAT, the task of the first solver stage, and FROM_DL1.DAT, its result.
//
// TO_DAL1.DAT, one value per line: integers as a numeric print writes them (" 3 ", "-5 "), reals
// in the form ".2981500E+03"; the file ends with an empty line.
//    0 | N | reference system | N heat-capacity codes | heat-capacity option | its temperature
//    | phase choice | gas-model code | N vapour pressures (kPa) | N vapour-pressure codes
//    (negative: Henry's law) | enthalpy-of-vaporisation method | N condensed molar volumes |
//    R | R x N stoichiometric coefficients (reaction outer) | T (K) | p (kPa) | empty line
// In the special case of a single given quantity the missing one of T and p is negative (the
// negative of the Kx of the entered composition).
//
// FROM_DL1.DAT, fields separated by line ends or commas: the return code, N per-substance codes;
// for 0 and the warnings above 100 then seven columns of N values (Stage1Pure1..7), R values of
// delta(R)G0 (kJ/kmol), T and p (the missing one computed), and per substance a line of three
// trailing values; last, when there is one, a line that says what went wrong.
#include "exchange/ExchangeFiles.h"
#include "exchange/SolverCodes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::solverfiles {

struct ToDal1 {
  int substances = 0;
  ReferenceSystemCode refSystem = kRefFormation;  // kRefNone for a project without database
  std::vector<int> cpEquation;
  UlichOptionCode ulichOption = kUlichExact;
  double constantCpTemperature = 0;
  PhaseChoiceCode phaseChoice = kPhaseVapour;
  VapourModelCode gasModel = kGasIdeal;  // the gas-model code of the files
  std::vector<double> vapourPressure;    // kPa at T
  std::vector<int> vpEquation;           // negative for Henry's law
  VaporisationMethodCode hlvMethod = kHvapFromVapourPressure;
  std::vector<double> molarVolume;  // condensed molar volumes at T
  int reactions = 0;
  std::vector<std::vector<double>> nu;  // nu[i][r]
  double T = 0, p = 0;                  // one of them negative: -Kx of the given composition
};

// The lines of the file (the last one empty).
std::vector<std::string> FormatToDal1(const ToDal1& task);
// Not ok, with the line and the value that is wrong, when the file is not a usable task (the
// task then stays as it was).
ReadResult ParseToDal1(std::string_view bytes, ToDal1& task);

struct FromDl1 {
  ReturnCode code = stage1::kOk;
  std::vector<int> substanceCodes;
  std::array<std::vector<double>, 7> pure;  // pure[k][i]: Stage1Pure(k+1) of substance i
  std::vector<double> deltaRG0;             // kJ/kmol per reaction
  double T = 0, p = 0;
  std::vector<std::array<double, 3>> tails;  // Stage1Tail1..3 per substance
  std::string message;                       // what went wrong, in the solver's words
  // Why the file could not be read (codes 99 and 100): the value and its line ("line 4:
  // first-stage result"); "" when it was.
  std::string unread;
};

std::string FormatFromDl1(const FromDl1& result);

// Reads the file for `substances` and `reactions` as the main program reads it. Returns the code
// the main program takes: the file's code, 100 when not even that can be read, 99 when a later
// value cannot be read. Every value the file did not deliver is kNotRead (kIntNotRead for the
// per-substance codes); after an error code only the per-substance codes are read. The message
// line, when the file has one, is read after the values (after the codes for an error code).
ReturnCode ParseFromDl1(std::string_view bytes, int substances, int reactions, FromDl1& result);

}  // namespace qv::solverfiles
