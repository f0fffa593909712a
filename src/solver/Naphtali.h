#pragma once
// The second minimisation procedure (NAPHTALI): the same equilibrium as SolveEquilibrium, found
// in the other formulation. Where SolveEquilibrium works with the potentials of the conservation
// laws, this one works in the extents of reaction: the Gibbs function (Helmholtz at constant
// volume) is minimised over the extents by Newton's method on the affinities and their
// derivatives along the reactions, with the conservation laws holding at every step.
//
// The reactions it moves along are the formation reactions of the smaller species from the largest
// ones (the components, chosen anew as the amounts change; solver/ConservationBasis.h), so each
// formed species changes alone with its own extent: a mixing species moves by the logarithm of its
// amount and keeps its own relative accuracy however small it is (water from pure water at 300 K
// gives H2 and O2 of 1E-28 in the ratio 2 to the last digit), the components follow from the laws.
// Pure phases enter where forming them, alone or with others as only a combination of reactions
// allows, lowers the function (a linear programme over the extents decides), and leave at zero;
// along a direction on which the function is linear (pure phases converting into one another, the
// mixing phase as a whole against them) the step goes to the first bound; a used-up mixing phase
// returns when its stability test says so. The auxiliary variable zeta is the total amount of the
// mixing phase.
//
// It takes one ideal mixing phase (gas or liquid) with pure condensed phases; problems with
// several or real mixing phases are not for it (Invalid).
#include "solver/Equilibrium.h"

namespace qv::thermo {

struct ExtentsResult {
  EquilibriumResult equilibrium;
  double zeta = 0;  // kmol of the mixing phase at the end
  // ln of each amount in kmol (-inf: none): a mixing species to its own accuracy, however far below
  // the range of a double it lies.
  Vec lnN;
};

ExtentsResult SolveByExtents(const EquilibriumProblem& problem, const EquilibriumOptions& options = {});

}  // namespace qv::thermo
