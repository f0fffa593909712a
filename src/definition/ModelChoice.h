#pragma once
// Which models the model window offers for the data of the project, and the codes behind its
// lists. Every list holds codes in display order; the window shows their names.
#include "project/Env.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

// Position of `code` in a list of codes; -1 when it is not listed.
template <class Code>
int IndexIn(const std::vector<Code>& codes, Code code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}
// Position of `code` in a list of codes; 0 when it is not listed.
template <class Code>
int ListPosition(const std::vector<Code>& codes, Code code) {
  return std::max(IndexIn(codes, code), 0);
}

// Vapour-pressure equations of substance i in list order (FROST/KALKWARF, WAGNER, ANTOINE low-p,
// ANTOINE high-p, AUGUST), each where VpAvailable; {0} ("none") when there is none.
std::vector<int> VpEquationChoices(const ProjectState& st, int i);

// Heat-capacity functions of substance i: the ideal-gas functions that exist; without them the
// solid function of a pure solid or of a substance with no other heat capacity, the liquid
// function of a pure liquid, else "none".
std::vector<int> CpChoices(const ProjectState& st, int i);
// CpEquation brought into line with the ideal-gas data (3 and 4 stay).
int AlignedCpEquation(int code, bool polynomial, bool sinh);
// List position selected for the heat-capacity code.
int CpPosition(int code, bool polynomial);

// Activity-coefficient models offered: ideal mixture, Wilson, NRTL, and the UNIFAC variants
// that are usable for the mixture.
std::vector<GeModelCode> GEModelChoices(bool origUnifacUsable, bool modUnifacUsable);
// A stored UNIFAC model that is not usable becomes Wilson.
GeModelCode UsableGEModel(GeModelCode model, bool origUnifacUsable, bool modUnifacUsable);
// Names of the activity-coefficient models by code.
std::string GEModelName(GeModelCode code);
// The pair parameters are entered for Wilson and NRTL only.
inline bool GEModelHasParameters(GeModelCode model) { return model == kGeWilson || model == kGeNrtl; }

// Vapour-phase models offered: the ideal gas, and the virial, Soave-Redlich-Kwong and
// Peng-Robinson equations only when every substance has critical data and an acentric factor.
std::vector<VapourModelCode> VapourModelChoices(bool allCritical, bool allOmega);
// List position of a stored vapour model; a model the list does not offer (or none chosen yet)
// selects the ideal gas at position 0.
int VapourModelPosition(VapourModelCode model, const std::vector<VapourModelCode>& choices);
std::string VapourModelName(const ProjectState& st, VapourModelCode code);

// Mixing rules offered for a vapour model: none for the ideal gas; Lewis and van der Waals for
// the virial equation; Lewis, van der Waals and Chueh for the cubic equations.
std::vector<MixingRuleCode> MixingRuleChoices(VapourModelCode vapourModel);
// List position of a mixing rule (its k(ij) variant included); -1 when the list has none for it.
int MixingRulePosition(MixingRuleCode rule, VapourModelCode vapourModel);
std::string MixingRuleName(const ProjectState& st, MixingRuleCode code);

// k(ij) values are present when positions 13 to 16 of some pair are not all zero.
bool KijPresent(const ProjectState& st);
// The mixing rule with or without its k(ij) variant, as the k(ij) values require.
MixingRuleCode MixingRuleForKij(MixingRuleCode rule, bool kijPresent);

// Wilson with dimensionless parameters needs both LAMBDA of every pair.
bool WilsonParametersOk(const ProjectState& st);

// The list position of an option for the heat capacity of reaction (exchange/CodeNames.h); the
// first for a code the list does not hold.
int UlichPosition(UlichOptionCode option);

// Asks for the temperature of the option "cp(k) = const, T chosen" until it is not negative;
// 0 (also an empty answer or Cancel) turns the option into the first Ulich approximation.
void AskDeltaCpTemperature(Env& env);

}  // namespace qv
