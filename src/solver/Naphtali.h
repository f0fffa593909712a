#pragma once
// The second minimisation procedure (NAPHTALI): the same equilibrium as SolveEquilibrium, found
// in the other formulation. Where SolveEquilibrium works with the potentials of the
// conservation laws, this one works in the extents of reaction: the Gibbs function (Helmholtz at
// constant volume) is minimised over the extents, with a Newton step on the affinities and their
// derivatives along the reactions, an exact line search on the affinity along the step, and the
// pure phases held at zero while forming them would raise the function. The auxiliary variable
// zeta is the total amount of the mixing phase, the quantity that couples the species in the
// Newton matrix.
//
// Both procedures must agree where both converge. The extents carry the amounts to about 1E-15
// of the feed; a species that falls below that is held there and its amount follows at the end
// from the equilibrium of a reaction it takes part in.
#include "solver/Equilibrium.h"

namespace qv::thermo {

struct ExtentsResult {
  EquilibriumResult equilibrium;
  double zeta = 0;  // kmol of the mixing phase at the end
};

ExtentsResult SolveByExtents(const EquilibriumProblem& problem, const EquilibriumOptions& options = {});

}  // namespace qv::thermo
