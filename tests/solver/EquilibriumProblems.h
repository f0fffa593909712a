#pragma once
// Small equilibrium problems for the tests of the minimisers: an ideal mixing phase with pure
// phases at 700 K and p0, the function both minimise, and random systems of them.
#include "solver/Equilibrium.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// The draws of the random systems, from the engine's numbers alone: the engine's sequence is the
// same on every platform, but the standard library's distributions are not (their algorithms are
// the library's own), so the systems a seed gives are drawn here. These are the draws of the
// library the seeds of these tests were first run with (GCC's): a double in [0, 1) from two 32-bit
// numbers, and a whole number below `range` by multiplying a 32-bit number up (rejecting the few
// that would favour some values), so that every seed gives the systems it always gave.
inline double Unit(std::mt19937& rng) {
  constexpr double kTwoTo32 = 4294967296.0;
  const double low = static_cast<double>(rng());
  const double high = static_cast<double>(rng());
  const double u = (low + high * kTwoTo32) / (kTwoTo32 * kTwoTo32);
  return u < 1 ? u : std::nextafter(1.0, 0.0);
}

inline int Below(std::mt19937& rng, std::uint32_t range) {
  std::uint64_t product = static_cast<std::uint64_t>(rng()) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(rng()) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

// Mass-balanced random reactions: K base species and one compound per reaction made of them (none
// to two of each, at least one in all), as the columns of nu over K + R species.
inline std::vector<Vec> RandomFormations(std::mt19937& rng, int K, int R) {
  constexpr std::uint32_t kCounts = 3;  // 0, 1 or 2 of a base species
  std::vector<Vec> nu(static_cast<std::size_t>(K + R), Vec(static_cast<std::size_t>(R), 0.0));
  for (int r = 0; r < R; ++r) {
    int atoms = 0;
    for (int k = 0; k < K; ++k) {
      const int c = Below(rng, kCounts);
      nu[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = -c;
      atoms += c;
    }
    if (atoms == 0) nu[static_cast<std::size_t>(r % K)][static_cast<std::size_t>(r)] = -1;
    nu[static_cast<std::size_t>(K + r)][static_cast<std::size_t>(r)] = 1;
  }
  return nu;
}

// What random systems range over (see RandomSystem). The defaults are those of the everyday random
// tests; a range of one value takes no draw, so those tests see the same systems as ever.
struct RandomRanges {
  double traceLargest = 1e-12, traceSmallest = 1e-12;  // kmol, spread evenly in the logarithm
  double wideMu0 = 100;                                // |mu0| up to this on every third trial, else 15
  double vesselSmallest = 1, vesselLargest = 1;        // constant volume: times the feed's gas volume
};

// A draw spread evenly in the logarithm between lo and hi (lo itself when they are equal).
inline double LogUniform(std::mt19937& rng, double lo, double hi) {
  if (!(hi > lo)) return lo;
  return lo * std::pow(hi / lo, Unit(rng));
}

// The reactions of trial `trial` of the random systems: K = 2 to 4 base species and 1 to 6
// compounds formed from them (by the trial), the formation reactions combined at random (so a move
// may need several of them together); nu[i][r] over the K + R species.
inline std::vector<Vec> RandomReactions(std::mt19937& rng, int trial) {
  const int K = 2 + trial % 3, R = std::min(12 - K, 1 + (trial / 3) % 6), N = K + R;
  std::vector<Vec> nu = RandomFormations(rng, K, R);
  for (int t = 0; t < R; ++t) {
    const int a = static_cast<int>(rng() % static_cast<unsigned>(R)),
              b = static_cast<int>(rng() % static_cast<unsigned>(R));
    if (a == b) continue;
    const double f = rng() % 2 ? 1 : -1;
    for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i)
      nu[i][static_cast<std::size_t>(a)] += f * nu[i][static_cast<std::size_t>(b)];
  }
  return nu;
}

// Trial `trial` of a series of random mass-balanced systems: K = 2 to 4 base species and compounds
// formed from them, the formation reactions combined at random (so a move may need several of
// them together), some species pure phases (molar volume 0.01), some fed at zero or as traces,
// wide constants on every third trial, ideal gas or ideal liquid, every fourth a gas in a vessel.
inline EquilibriumProblem RandomSystem(std::mt19937& rng, int trial, const RandomRanges& ranges = {}) {
  std::vector<Vec> nu = RandomReactions(rng, trial);
  const int N = static_cast<int>(nu.size());
  Vec n0(static_cast<std::size_t>(N)), mu0(static_cast<std::size_t>(N));
  std::vector<bool> pure(static_cast<std::size_t>(N), false);
  for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i) {
    const double u = Unit(rng);
    n0[i] = u < 0.3 ? 0 : (u < 0.38 ? LogUniform(rng, ranges.traceSmallest, ranges.traceLargest) : Unit(rng) * 3);
    mu0[i] = (Unit(rng) - 0.5) * 2 * (trial % 3 ? 15 : ranges.wideMu0);
    pure[i] = i > 0 && Unit(rng) < 0.3;
  }
  EquilibriumProblem p = Problem(std::move(nu), n0, std::move(mu0), pure);
  for (std::size_t i = 0; i < pure.size(); ++i)
    if (pure[i]) p.vCond[i] = 0.01;
  p.mixing = trial % 2 ? MixingPhase::IdealLiquid : MixingPhase::IdealGas;
  if (trial % 4 == 2) {
    p.held = HeldConstant::TemperatureVolume;
    double feed = 0;
    for (double v : n0) feed += v;
    p.V = feed * kGasConstant * p.T / p.p * LogUniform(rng, ranges.vesselSmallest, ranges.vesselLargest);
  }
  return p;
}

// Trial `trial` of a series of vessels charged with pure condensed phases and no gas (or, with
// `gasTrace`, traces of 1E-24 to 1E-12 kmol of some of the gas's species), as full as the charge
// makes them: the random formations of RandomSystem, half of the species pure phases of molar
// volumes 0.005 to 0.2 m^3/kmol, the vessel the volume of the charge at 700 K and p0.
inline EquilibriumProblem RandomFullVessel(std::mt19937& rng, int trial, bool gasTrace) {
  std::vector<Vec> nu = RandomReactions(rng, trial);
  const std::size_t n = nu.size();
  Vec n0(n), mu0(n), v(n, 0.0);
  std::vector<bool> pure(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    pure[i] = Unit(rng) < 0.5;
    mu0[i] = (Unit(rng) - 0.5) * 2 * (trial % 3 ? 15 : 100);
    n0[i] = pure[i] && Unit(rng) >= 0.3 ? Unit(rng) * 3 : 0;
    if (pure[i]) v[i] = 0.005 * std::pow(40.0, Unit(rng));
  }
  if (gasTrace)
    for (std::size_t i = 0; i < n; ++i)
      if (!pure[i] && Unit(rng) < 0.5) n0[i] = LogUniform(rng, 1e-24, 1e-12);
  EquilibriumProblem p = Problem(std::move(nu), n0, std::move(mu0), pure);
  p.vCond = v;
  p.held = HeldConstant::TemperatureVolume;
  double condensed = 0, gas = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (pure[i])
      condensed += v[i] * n0[i];
    else
      gas += n0[i];
  }
  p.V = condensed + gas * kGasConstant * p.T / p.p;
  return p;
}

}  // namespace qv::thermo::test
