#pragma once
// The exergy of the start and the end state of a process and the shares of the exergy brought
// in that the analysis reports.
//
// The exergy of a state of a closed system with amounts n at T and p, surroundings at Tu and pu:
//   E = sum n_i e_ch,i + (U + pu V - Tu S) - sum n_i (h_i - Tu s_i)(Tu, pu)
// with e_ch the standard chemical exergy of each substance (its formation Gibbs function plus its
// elements' exergies from the chosen table; values 133 to 135 of the database record) and the
// last sum the substances separated at the state of the surroundings (the "dead state"). With
// the surroundings at 298.15 K and 101.325 kPa, E(end) - E(start) = delta U + pu delta V - Tu
// delta S for every balanced reaction, the chemical terms cancelling with the formation functions.
#include "dbcore/SubstanceRecord.h"
#include "exchange/SharedCodes.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::thermo {

// The standard chemical exergy of every substance by element table 1, 2 or 3 (ExergyTableCode),
// kJ/kmol; none for a substance whose elements are missing from the table (or for a code that
// names no table).
std::vector<std::optional<double>> ChemicalExergies(const std::vector<SubstanceData>& substances,
                                                    ExergyTableCode exergyTable);

// What the dead state of each substance contributes per kmol: h - Tu s at Tu and pu, kJ/kmol.
struct DeadState {
  std::vector<double> hMinusTuS;
};

// The exergy of a state: its amounts, and U + pu V - Tu S of the state as computed by the solver.
double StateExergy(const std::vector<double>& n, double availableEnergy, const std::vector<double>& chemical,
                   const DeadState& dead);

// The four shares of the record of calculations, in percent of the exergy of the start, each
// counted as given off by the process: the standard reaction Gibbs function of the reactions run
// (-sum delta(R)G0 xi), the exergy of the heat (`heatExergy` is that of the heat taken in), the
// heat and work a reversible process between the same states gives off (E(start) - E(end):
// for an isothermal process the electrical work -delta G of a reversible cell less the exergy of
// its reversible heat taken in), and the exergy lost. The balance: heat + lost = heat and work.
struct ExergyShares {
  double reactionGibbs = 0, heat = 0, heatAndWork = 0, lost = 0;
};
ExergyShares SharesOf(double start, double end, double reactionGibbs, double heatExergy, double lost);

}  // namespace qv::thermo
