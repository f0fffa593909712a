#pragma once
// What the property diagrams (kinds 101 to 109) need of one substance: the data editor's working
// copies of its property-function records, the project's own records, its selected
// vapour-pressure equation, molar mass and critical temperature. The values come from the
// database's property functions; this is only the binding to one substance's records.
#include "dbcore/PropertyFunctions.h"
#include "dbcore/Records.h"

namespace qv {

struct PropertySubstance {
  // The data editor's working copies.
  CpRec editCpIgPoly, editCpIgSinh, editCpSolid, editCpLiquid;
  RhoRec editRhoLiquid, editRhoSolid;
  HvapRec editHvap;
  AntoineRec editAntoineLow, editAntoineHigh;
  AugustRec editAugust;
  FrostKalkwarfRec editFrostKalkwarf;
  WagnerRec editWagner;
  // The project's own records.
  CpRec cpIgPoly, cpSolid, cpLiquid;
  RhoRec rhoLiquid;
  HvapRec hvap;
  AntoineRec antoineLow, antoineHigh;
  AugustRec august;
  FrostKalkwarfRec frostKalkwarf;
  WagnerRec wagner;
  int vpEquation = 0;
  float M = 0, Tc = 0;
  // From this |C2| on, solid and liquid heat-capacity sets are the sinh/cosh form (the program
  // starts with 100; the state's DipprC2Limit holds the value in use).
  float dipprC2Limit = 100;

  // Heat capacity from the working copy of the form's record; -9999 without a value.
  float CpEdit(CpForm form, double T) const;
  float RhoLiquidEdit(double T, int& lo, int& hi) const;
  float RhoSolidEdit(double T, int& lo, int& hi) const;
  float HvapEdit(double T) const;
  // Molar volume M / rho of the liquid from the project's record; `failed` (0) above Tc.
  float RhoLiquidMolarVolume(double T, bool& failed) const;
  // Vapour pressure by the selected equation on the working copies; `failed` (0) without a value.
  float VapourPressureEdit(double T, bool& failed) const;
  // The validity limits of the project's record of the selected vapour-pressure equation
  // (AUGUST: Tb and Tc); both 0 for an equation code without a record.
  void VapourPressureLimits(double& lo, double& hi) const;
};

}  // namespace qv
