#pragma once
// The group-contribution estimation without a window: the group counts as the user typed them,
// and what the increments give for them.
#include "common/Outcome.h"
#include "editor/GroupIncrements.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// The texts of the 41 count boxes.
using CountTexts = std::array<std::string, kGroupCount>;

// How often each group occurs in the molecule.
struct GroupCounts {
  std::array<int, kGroupCount> n{};
  // Whether "-N= (nonring)" and "=NH" are present: the values of their texts above 0 (not their
  // rounded counts, so 0.3 counts).
  bool chainNitrogen = false, imine = false;
  bool AnyPositive() const;
};

// The counts of the texts, each value rounded to a whole number (a half to the even neighbour);
// refused, naming the group, when a count holds no number (an empty one is 0) or leaves the
// 16-bit range.
struct CountsRead {
  Outcome outcome;
  GroupCounts counts;
};
CountsRead ReadCounts(const CountTexts& texts);

// The sums below are rounded to 12 significant digits: beyond them a sum of the increments holds
// only the noise of the binary addition.
// The molar mass summed from the groups, kg/kmol.
double GroupMolarMass(const GroupCounts& c);

// The standard enthalpy and Gibbs function of formation of the ideal gas (298.15 K), kJ/kmol. The
// Gibbs function is not known when "-N= (nonring)" is present.
struct FormationEstimate {
  double H = 0;
  std::optional<double> G;
};
FormationEstimate EstimateFormation(const GroupCounts& c);

// The coefficients C0 to C3 of cp = C0 + C1 T + C2 T^2 + C3 T^3 of the ideal gas (kJ/(kmol K), T
// in K); not known when "-N= (nonring)" is present.
std::optional<std::array<double, 4>> EstimateCpCoefficients(const GroupCounts& c);

// The sums of the critical-data increments and the number of atoms.
struct CriticalSums {
  int atoms = 0;
  double Tc = 0, pc = 0;
  int Vc = 0;  // cm^3/mol
  double Tb = 0, Tf = 0;
};
CriticalSums SumCriticalIncrements(const GroupCounts& c);
// The normal boiling temperature the increments give, K.
double EstimatedBoilingTemperature(const CriticalSums& s);

// The critical data from the sums, the molar mass and the normal boiling temperature the user
// accepted. A value the correlations give none for (a denominator of zero, a critical temperature
// below zero, a density without a volume, the missing increments of "-N= (nonring)") is empty.
struct CriticalEstimate {
  std::optional<double> Tc;    // K
  std::optional<double> pc;    // kPa
  std::optional<double> Vc;    // m^3/kmol
  std::optional<double> rhoc;  // kg/m^3
  std::optional<double> Tf;    // K
};
CriticalEstimate EstimateCriticalData(const CriticalSums& s, double M, double Tb, bool chainNitrogen);

// The acentric factor by the Lee-Kesler correlation from the critical temperature (K), the normal
// boiling temperature (K) and the critical pressure (atm); empty where it has no value.
std::optional<double> LeeKeslerOmega(double Tc, double Tb, double pAtm);

}  // namespace qv
