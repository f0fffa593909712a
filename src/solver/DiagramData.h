#pragma once
// The diagram data file ksi_z_dz.gra: the state functions of a one-reaction system along its
// extent of reaction, with their derivatives, for the diagram window.
//
// Layout: four lines of description; four header records (label, Xi, then columns 2 to 11);
// data records (label, Xi, then columns 2 to 26); an empty line. Columns: 2 amount of substance
// (kmol), 3 T (K), 4 p (kPa), 5 V (m^3), 6 S (kJ/K), 7 T*S, 8 G, 9 A, 10 H, 11 U (kJ),
// 12 delta(R)z = dZ/dXi (Z = G at constant T, p; A at constant T, V), 13 ln of the mass-action
// product of fugacities (gas) or activities (liquid), 14 to 17 dG/dXi, dA/dXi, dH/dXi, dU/dXi
// (kJ/kmol), 18 dS/dXi (kJ/(kmol K)), 19 dV/dXi (m^3/kmol), 20 dp/dXi (kPa/kmol), 21 dT/dXi
// (K/kmol), 22 d2G/dXi^2 (kJ/kmol^2), 23 Cp, 24 Cv (kJ/K), 25 dCp/dXi, 26 dCv/dXi (kJ/(kmol K)),
// all along the path at the constant pair of the reaction type. Header records: 0 the start as
// pure substances, 1 the start as a mixture, 2 the end (equilibrium) as a mixture, 3 the end as
// pure substances.
#include "solver/Stage2.h"
#include "solver/SystemState.h"

#include <string>

namespace qv::thermo {

std::string DiagramFile(const SystemModel& model, const EquilibriumProblem& problem, const Stage2Task& task,
                        const Stage2Output& out);

}  // namespace qv::thermo
