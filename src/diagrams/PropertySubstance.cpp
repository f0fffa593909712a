#include "diagrams/PropertySubstance.h"

#include "dbcore/SubstanceRecord.h"

namespace qv {

float PropertySubstance::CpEdit(CpForm form, double T) const {
  const CpRec* cp = nullptr;
  switch (form) {
    case CpForm::IdealGasPolynomial: cp = &editCpIgPoly; break;
    case CpForm::IdealGasSinh: cp = &editCpIgSinh; break;
    case CpForm::Solid: cp = &editCpSolid; break;
    case CpForm::Liquid: cp = &editCpLiquid; break;
  }
  if (!cp) return 0;
  return HeatCapacity(*cp, form, T, dipprC2Limit);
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
    case kVpAntoineLow: lo = antoineLow.TLo, hi = antoineLow.THi; break;
    case kVpAntoineHigh: lo = antoineHigh.TLo, hi = antoineHigh.THi; break;
    case kVpFrostKalkwarf: lo = frostKalkwarf.TLo, hi = frostKalkwarf.THi; break;
    case kVpWagner: lo = wagner.TLo, hi = wagner.THi; break;
    case kVpAugust: lo = august.TLo, hi = august.THi; break;
    default: break;
  }
}

}  // namespace qv
