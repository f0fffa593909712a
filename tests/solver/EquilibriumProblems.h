#pragma once
// Small equilibrium problems for the tests of the minimisers: an ideal mixing phase with pure
// phases at 700 K and p0, and the function both minimise.
#include "solver/Equilibrium.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace qv::thermo::test {

// nu[i][r] per species and reaction; `pure`: the species that form pure phases (none when empty).
inline EquilibriumProblem Problem(std::vector<Vec> nu, Vec n0, Vec mu0, std::vector<bool> pure = {}) {
  EquilibriumProblem p;
  p.substances = static_cast<int>(nu.size());
  p.reactions = static_cast<int>(nu.front().size());
  p.nu = std::move(nu);
  p.n0 = std::move(n0);
  p.mu0 = std::move(mu0);
  p.pure = pure.empty() ? std::vector<bool>(p.n0.size(), false) : std::move(pure);
  p.vCond.assign(p.n0.size(), 0.0);
  p.T = 700;
  p.p = kStandardPressure;
  p.pRef = kStandardPressure;
  return p;
}

// G/RT (A/RT at constant volume) of the amounts n.
inline double GibbsRT(const EquilibriumProblem& p, const Vec& n) {
  Vec mu;
  double pressure = 0;
  EXPECT_TRUE(ChemicalPotentials(p, n, mu, pressure));
  double g = 0;
  for (int i = 0; i < p.substances; ++i)
    if (n[static_cast<std::size_t>(i)] > 0) g += n[static_cast<std::size_t>(i)] * mu[static_cast<std::size_t>(i)];
  return g;
}

// Mass-balanced random reactions: K base species and one compound per reaction made of them (none
// to two of each, at least one in all), as the columns of nu over K + R species.
inline std::vector<Vec> RandomFormations(std::mt19937& rng, int K, int R) {
  std::uniform_int_distribution<int> count(0, 2);
  std::vector<Vec> nu(static_cast<std::size_t>(K + R), Vec(static_cast<std::size_t>(R), 0.0));
  for (int r = 0; r < R; ++r) {
    int atoms = 0;
    for (int k = 0; k < K; ++k) {
      const int c = count(rng);
      nu[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = -c;
      atoms += c;
    }
    if (atoms == 0) nu[static_cast<std::size_t>(r % K)][static_cast<std::size_t>(r)] = -1;
    nu[static_cast<std::size_t>(K + r)][static_cast<std::size_t>(r)] = 1;
  }
  return nu;
}

}  // namespace qv::thermo::test
