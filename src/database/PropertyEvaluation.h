#pragma once
// The property functions of the project's substances: the pure functions of
// database/PropertyFunctions.h bound to the live property-function arrays or to the data editor's
// working copies (the Edit... arrays). Substance i is a position 0..N of the component arrays; an
// index outside the sized arrays gives the evaluator's failure value.
#include "common/Outcome.h"
#include "dbcore/PropertyFunctions.h"
#include "project/ProjectState.h"

#include <optional>
#include <string>

namespace qv {

// Fits the AUGUST line of substance i through its Tb and its critical point into the live
// AugustVp(i). False (AugustVp(i) unchanged) when the data give no finite line.
bool EstimateAugustEquation(ProjectState& st, int i);

// Vapour pressure of substance i at T in kPa by the equation code (1, 2, 4, 5, 6), from the
// editor's working copies when `editorSet`, else from the live arrays: the value, how far T lies
// outside the set's validity range (whole K), and whether there is no value (failed, value 0).
VpResult EvalVapourPressure(const ProjectState& st, int i, double T, int equation, bool editorSet);
// The warning on a vapour pressure of substance i computed more than 5 K above its equation's
// range; nothing to tell otherwise.
Outcome VapourPressureWarning(const ProjectState& st, int i, const VpResult& vapourPressure);
// The text of that warning.
std::string VapourPressureWarningText(int deviation);

// Molar volume M/rho of the liquid of substance i at T (live set), m^3/kmol; none above the
// substance's Tc or without a density.
std::optional<float> EvalRhoLiquid(const ProjectState& st, int i, double T);
// Liquid density (kg/m^3) from the editor's copy and its validity range; -9999 without a value.
float EvalRhoLiquidEdit(const ProjectState& st, int i, double T, int& lo, int& hi);
// Solid density (kg/m^3) from the editor's copy and its validity range.
float EvalRhoSolidEdit(const ProjectState& st, int i, double T, int& lo, int& hi);
// Enthalpy of vaporisation from the editor's copy; -9999 above its Tc or without a value.
float EvalHvapEdit(const ProjectState& st, int i, double T);
// Heat capacity from the editor's copies: kind 1 ideal-gas polynomial, 2 ideal-gas sinh/cosh,
// 4 solid, 5 liquid; -9999 without a value; 0 for any other kind.
float EvalCpEdit(const ProjectState& st, int i, int kind, double T);

// Before a calculation: the vapour pressure (VapourPressureT) and the condensed-phase molar volume
// (MolVolCond) of every substance at T_Input.
struct CondensedPhases {
  // The numbers of the substances whose chosen vapour-pressure equation has no value while a
  // liquid phase can form, and of those without a liquid density (project with database); each
  // number is followed by a blank.
  std::string vapourPressureFailures, densityFailures;
  Outcome warnings;  // on vapour pressures computed far above their range, substance by substance
};
CondensedPhases PrepareCondensedPhases(ProjectState& st);

}  // namespace qv
