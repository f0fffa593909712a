#include "diagrams/PropertySubstance.h"

#include "dbcore/PropertyFunctions.h"

namespace qv {

float PropertySubstance::CpEdit(int code, double T) const {
  const CpRec* cp = nullptr;
  switch (code) {
    case 1: cp = &editCpIgPoly; break;
    case 2: cp = &editCpIgSinh; break;
    case 4: cp = &editCpSolid; break;
    case 5: cp = &editCpLiquid; break;
    default: return 0;
  }
  return HeatCapacity(*cp, static_cast<CpForm>(code), T, dipprC2Limit);
}

float PropertySubstance::RhoLiquidEdit(double T, int& lo, int& hi) const {
  return LiquidDensity(editRhoLiquid, T, lo, hi);
}

float PropertySubstance::RhoSolidEdit(double T, int& lo, int& hi) const {
  return SolidDensity(editRhoSolid, T, lo, hi);
}

float PropertySubstance::HvapEdit(double T) const { return EnthalpyOfVaporisation(editHvap, T); }

float PropertySubstance::RhoLiquidMolarVolume(double T, bool& failed) const {
  return LiquidMolarVolume(rhoLiquid, M, Tc, T, failed);
}

float PropertySubstance::VapourPressureEdit(double T, bool& failed) const {
  const VpResult r =
      VapourPressure({editAntoineLow, editAntoineHigh, editFrostKalkwarf, editWagner, editAugust}, vpEquation, T);
  failed = r.failed;
  return r.p0;
}

void PropertySubstance::VapourPressureLimits(double& lo, double& hi) const {
  lo = hi = 0;
  switch (vpEquation) {
    case 1: lo = antoineLow.TLo, hi = antoineLow.THi; break;
    case 2: lo = antoineHigh.TLo, hi = antoineHigh.THi; break;
    case 4: lo = frostKalkwarf.TLo, hi = frostKalkwarf.THi; break;
    case 5: lo = wagner.TLo, hi = wagner.THi; break;
    case 6: lo = august.TLo, hi = august.THi; break;
    default: break;
  }
}

}  // namespace qv
