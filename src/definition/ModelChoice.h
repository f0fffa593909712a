#pragma once
// Which models the model window offers for the data of the project, and the codes behind its
// lists. Every list holds codes in display order; the window shows their names.
#include "project/Env.h"

#include <string>
#include <vector>

namespace qv {

// Position of `code` in a list of codes; 0 when it is not listed.
int ListPosition(const std::vector<int>& codes, int code);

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
std::vector<int> GEModelChoices(bool origUnifacUsable, bool modUnifacUsable);
// A stored UNIFAC model that is not usable becomes Wilson.
int UsableGEModel(int model, bool origUnifacUsable, bool modUnifacUsable);
// Names of the activity-coefficient models by code (3 and 4 name none).
std::string GEModelName(int code);
// The pair parameters are entered for Wilson and NRTL only.
inline bool GEModelHasParameters(int model) { return model == kGeWilson || model == kGeNrtl; }

// Vapour-phase models offered: the ideal gas, and the virial, Soave-Redlich-Kwong and
// Peng-Robinson equations only when every substance has critical data and an acentric factor.
std::vector<int> VapourModelChoices(bool allCritical, bool allOmega);
// List position of a stored vapour model; a model the list does not offer (or none chosen yet)
// selects the ideal gas at position 0.
int VapourModelPosition(int model, const std::vector<int>& choices);
std::string VapourModelName(const ProjectState& st, int code);

// Mixing rules offered for a vapour model: none for the ideal gas; Lewis and van der Waals for
// the virial equation; Lewis, van der Waals and Chueh for the cubic equations.
std::vector<int> MixingRuleChoices(int vapourModel);
// List position of a mixing rule (its k(ij) variant included); -1 when the list has none for it.
int MixingRulePosition(int rule, int vapourModel);
std::string MixingRuleName(const ProjectState& st, int code);

// k(ij) values are present when positions 13 to 16 of some pair are not all zero.
bool KijPresent(const ProjectState& st);
// The mixing rule with or without its k(ij) variant, as the k(ij) values require.
int MixingRuleForKij(int rule, bool kijPresent);

// Wilson with dimensionless parameters needs both LAMBDA of every pair.
bool WilsonParametersOk(const ProjectState& st);

// The list position of an option for the heat capacity of reaction (exchange/CodeNames.h); the
// first for a code the list does not hold.
int UlichPosition(int option);

// Asks for the temperature of the option "cp(k) = const, T chosen" until it is not negative;
// 0 (also an empty answer or Cancel) turns the option into the first Ulich approximation.
void AskDeltaCpTemperature(Env& env);

}  // namespace qv
