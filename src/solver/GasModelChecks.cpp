#include "solver/GasModelChecks.h"

#include "exchange/CodeNames.h"
#include "solver/Constants.h"
#include "solver/PhaseModels.h"

#include <cmath>

namespace qv::thermo {

// The pure gas by the same model the second stage computes with; the cubic takes its stable root.
double ModelGasVolume(const KompRec& k, VapourModelCode gasModel, double T, double p) {
  if (!(k.Tc > 0 && k.pc > 0 && T > 0 && p > 0)) return 0;
  if (!IsRealGasModel(gasModel)) return 0;
  GasModelSpec spec = GasSpecFromCodes(gasModel, kMixVanDerWaals);
  spec.root = CubicRoot::Stable;
  spec.substances = {CriticalDataOf(k)};
  const std::unique_ptr<PhaseModel> model = MakeGasModel(spec);
  ResidualProperties r;
  if (!model || !model->Residual(T, p, {1.0}, r)) return 0;
  const double v = kGasConstant * T / p + r.v;
  return std::isfinite(v) ? v : 0;
}

GasModelFindings CheckPureGas(const KompRec& k, VapourModelCode gasModel, double T, double p) {
  GasModelFindings f;
  if (!IsRealGasModel(gasModel)) return f;
  if (!(k.Tc > 0 && k.pc > 0)) return f;
  const double v = ModelGasVolume(k, gasModel, T, p);
  if (IsVirialGasModel(gasModel)) f.virialUnsuited = v < PengRobinsonCoVolume(CriticalDataOf(k));
  if (T < k.Tc && k.RhoC > 0 && k.M > 0) f.belowCritical = v < k.M / k.RhoC;
  return f;
}

}  // namespace qv::thermo
