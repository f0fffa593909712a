#pragma once
// The lever mixture of the states on either side of a step of the held function moved to where the
// phases it holds coexist (see EndStates::Settle), written once for the ideal path and the path with
// phase models: each provides its sides, the state of given amounts at any temperature, and keeps
// the state found.
#include "solver/DenseAlgebra.h"
#include "solver/EnergyBalance.h"
#include "solver/Equilibrium.h"

#include <optional>

namespace qv::thermo {

// What a path's end states provide for settling the mixture of the states kept Below and Above.
class SettlingPath {
 public:
  virtual ~SettlingPath() = default;
  // The equilibria kept a rounding below and above the step and the problem whose species and
  // reactions they are states of; nothing where their mixture cannot be settled (given extents,
  // sides of other species or of another room for the gas).
  struct SideStates {
    const EquilibriumResult& below;
    const EquilibriumResult& above;
    const EquilibriumProblem& problem;
  };
  virtual std::optional<SideStates> SidesOfTheStep() const = 0;
  // The state of the amounts n (per species, held as they are) at T, with the sides' pressure or in
  // their vessel: the chemical potential / RT of every species and the held function less the
  // start's. False where it has no value there.
  virtual bool AmountsAt(double T, const Vec& n, Vec& muRT, double& excess) = 0;
  // The state `state` (amounts, extents, the species that cannot form) at T kept as the mixture
  // that the lever rule in the shares w and 1 - w of the sides began from, judged as a run's end is
  // judged at its temperature to what the data of the sides' temperatures allow
  // (EquilibriumBetween): its held function less the start's; nothing where it is no equilibrium.
  virtual std::optional<double> KeepSettled(double T, double w, const EquilibriumResult& state) = 0;
};

// EndStates::Settle of a path: the lever mixture of its sides in the shares w and 1 - w at T, moved
// by Newton's steps in the temperature and the extents of the reactions among the present species
// to where those reactions are at equilibrium and the held function is the start's (the Jacobian
// by differences; the reactions held by a missing species stay where they are), kept by the path.
// `held` and `amount` (the feed's) give the scale of the held function (HeldResolution). Nothing
// where the steps leave the neighbourhood of T (the phases do not coexist near it), take a present
// phase to zero, or end on no equilibrium.
std::optional<EndStates::Settled> SettleAcrossTheStep(SettlingPath& path, EndCondition held, double amount, double w,
                                                      double T);

}  // namespace qv::thermo
