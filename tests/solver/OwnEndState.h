#pragma once
// The end states of the non-isothermal reaction types checked by the tests themselves, not by what
// the solver says of them: for a task of a gas beside pure condensed phases, the functions H, S, U
// and V of a state and the affinity of every reaction from the substances' standard functions at
// its temperature (the first stage's, StandardTable) and the gas model's residual functions and
// fugacity coefficients by the tests' own formulas (OwnGas.h), with the tests' own sums; and for a
// task whose reactions are pure liquids boiling into their own vapours (beside gases that do not
// react), the end state found by the tests' own flash and search for the end temperature, where
// the gas's model leaves that end the one (OwnGas::OneBranch).
#include "OwnGas.h"
#include "solver/EnergyBalance.h"
#include "solver/Stage2.h"
#include "solver/StandardState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::test {

class OwnEndState {
 public:
  OwnEndState(const thermo::Stage2Task& task, const std::vector<SubstanceData>& substances);

  struct Functions {
    double H = 0, S = 0, U = 0, V = 0;
  };
  // The state of amounts n at T and p: false where the data are not usable at T.
  bool At(const std::vector<double>& n, double T, double p, Functions& f) const;
  // The function the task's type holds (S, H or U) of a state, less the start's.
  double Held(const Functions& f) const;
  // What an end holds of the start's function: 1E-9 of n R T (of n R for the entropy), n the feed.
  double Resolution(double T) const;

  // Whether an end (the amounts n at T, the pressure p the solver gives) holds the start's
  // function and every reaction is at its equilibrium or held by a missing species, by the tests'
  // own sums: the function to the resolution (or, where the substances' functions step at T with the
  // amounts held, to that step, which is checked too; an isothermal type's end at the task's T),
  // every affinity to kAffinity (more where the room of a gas beside bulk condensed phases is not
  // resolved by their amounts, by that share), at constant volume the start's volume.
  static constexpr double kAffinity = 1e-8;
  ::testing::AssertionResult Holds(const thermo::Stage2Output& end) const;

  // The tests' own end state, for a task whose reactions are each a pure liquid boiling into its
  // vapour (the rest gases that do not react): the equilibrium of the liquids and the gas at every
  // temperature (at constant volume, at the room of a gas that the start resolves), the temperature
  // at which it holds the start's function, and across a step of that function the lever mixture of
  // its sides there. Nothing where the task is not of that kind or no temperature in range has it.
  struct End {
    double T = 0;
    std::vector<double> n;
    bool acrossAStep = false;  // the lever mixture of the sides of a step
    bool dataStep = false;     // the function steps with the substances' data, the amounts alike
    // The substances' functions are rough about T beyond what the amounts resolve (the liquid of a
    // substance that is solid at 25 degC, from single-precision vapour pressures, steps with every
    // few units in the last place of a single-precision T): the end is known only to that.
    bool roughData = false;
  };
  std::optional<End> OwnEnd() const;
  // Whether the substances' functions are rough about an end beyond what its amounts resolve (see
  // End::roughData).
  bool RoughAt(const thermo::Stage2Output& end) const;
  // The gas by the tests' own formulas.
  const OwnGas& Gas() const { return gas_; }
  // Whether the task is of the kind OwnEnd takes.
  bool Boiling() const { return !pairs_.empty() && !reacting_; }
  // At constant volume, whether the start's gas has a room its condensed phases resolve.
  bool ResolvedRoom() const;

 private:
  struct Pair {
    int liquid = 0, vapour = 0;
  };
  bool Data(double T, std::vector<thermo::StandardValues>& v) const;
  // How rough the data are about T at the amounts n: the largest departure of the held function and
  // of each affinity from the straight line through their values a little below and above T
  // (kRoughReach of T to either side), where smooth data depart by their curvature only.
  struct Roughness {
    double held = 0;
    std::vector<double> affinity;
  };
  Roughness RoughnessAt(const std::vector<double>& n, double T, double p) const;
  std::vector<double> Affinities(const std::vector<double>& n, double T, double p,
                                 const std::vector<thermo::StandardValues>& v) const;
  bool Flash(double T, std::vector<double>& n, double& p) const;
  bool Condensed(int i) const;

  const thermo::Stage2Task& t_;
  thermo::StandardTable table_;
  OwnGas gas_;
  std::vector<Pair> pairs_;
  bool reacting_ = false;
  bool isochoric_ = false;
  Functions start_;
  double feed_ = 0;
};

}  // namespace qv::test
