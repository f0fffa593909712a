#pragma once
// The second stage with phase models: a real gas (virial, SRK, PR), a real liquid mixture
// (Wilson, NRTL, UNIFAC), and vapour and liquid together. Each substance that forms no pure phase
// is a species of the vapour and, when it has a vapour pressure, one more species of the liquid;
// a transfer "reaction" vapour -> liquid per such substance joins the chemical reactions, so the
// one equilibrium minimises G over the reactions and the phase split at once. The standard state
// of the liquid species is the pure liquid: the gas's at p0 moved to the vapour pressure (with
// the gas model's fugacity coefficient of the saturated vapour) and compressed to p.
#include "solver/PhaseModels.h"
#include "solver/Stage2.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::thermo {

// Whether the task needs the phase models: a real gas in the vapour, a real liquid mixture, or
// vapour and liquid.
bool NeedsPhaseModels(const Stage2Task& t);

// A liquid mixture at constant volume: the incompressible liquid fixes the volume by its amounts,
// so no pressure balances the reactions and the equilibrium is not defined; the fault says so.
std::optional<Fault> LiquidAtConstantVolume(const Stage2Task& t);

void ComputeWithPhaseModels(const Stage2Task& t, const std::vector<SubstanceData>& substances,
                            const UnifacInput& unifac, Stage2Result& result);

// The vapour-liquid data of the substances of the mixing phases (in the models' order): K_i =
// psat_i phiSat_i exp(v_i (p - psat_i)/RT) gamma_i(x) / (phi_i(y, p) p).
struct VapourLiquidData {
  double T = 0;
  Vec psat, lnPhiSat, v;  // kPa, -, m^3/kmol
  const PhaseModel* gas = nullptr;
  const PhaseModel* liquid = nullptr;
};

// The bubble pressure p(LV) of the liquid x with its vapour y, and the dew pressure p(VL) of the
// vapour y with its liquid x. False when a substance of the given phase has no vapour pressure
// or the iteration does not settle.
bool BubblePressure(const VapourLiquidData& d, const Vec& x, double& p, Vec& y);
bool DewPressure(const VapourLiquidData& d, const Vec& y, double& p, Vec& x);

}  // namespace qv::thermo
