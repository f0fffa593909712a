// The head of FROM_DL2.DAT against its own columns: the phase amounts, the vapour fraction, the
// phase state, the G of each phase and delta(R)z that the head states are those its per-substance
// columns add up to. Every reaction type with every phase choice, on small tasks run through both
// stages and read back by the main program's reader. A head whose vapour and liquid amounts
// changed places contradicts itself.
#include "SolverRun.h"
#include "common/Index.h"
#include "exchange/CodeNames.h"
#include "exchange/Stage2Files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace qv::test {
namespace {

namespace stage2 = solverfiles::stage2;
using solverfiles::FromDl2Head;
using solverfiles::HeadScalar;

// How closely a sum of the columns meets the head's value: the rounding of a sum of doubles
// (amounts), and of the potentials at an equilibrium held to 1E-8 of RT (energies).
constexpr double kAmountTolerance = 1e-12;
constexpr double kEnergyTolerance = 1e-8;

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// Sum of n(i) mu(i) over the substances, and its scale (the sum of the terms' magnitudes).
struct Weighted {
  double sum = 0, scale = 0;
};
Weighted SumOf(const std::vector<double>& n, const std::vector<double>& mu) {
  Weighted w;
  for (std::size_t i = 0; i < n.size() && i < mu.size(); ++i) {
    w.sum += n[i] * mu[i];
    w.scale += std::fabs(n[i] * mu[i]);
  }
  return w;
}

// What the head says against its own columns, one line per identity that does not hold; empty
// when the head agrees with itself. `nu[i][r]`: the stoichiometric coefficients.
std::vector<std::string> Contradictions(const FromDl2Head& h, const std::vector<std::vector<double>>& nu) {
  std::vector<std::string> found;
  const auto check = [&found](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };
  const auto meets = [](double value, double expected, double scale) {
    return std::fabs(value - expected) <= kAmountTolerance * scale;
  };
  const double vapour = Sum(h.nV), liquid = Sum(h.nL), global = Sum(h.nGlobal);
  const double mixing = vapour + liquid;
  const auto& v = h.scalars;
  check(meets(v[HeadScalar::AmountPhaseV], vapour, global), "amount of the V phase against the V column");
  check(meets(v[HeadScalar::AmountPhaseL], liquid, global), "amount of the L phase against the L column");
  check(meets(v[HeadScalar::AmountEqu], global, global), "amount at equilibrium against the global column");
  check(meets(h.zeta, mixing, global), "amount of the mixing phases against the V and L columns");
  check(meets(h.etaV, mixing > 0 ? vapour / mixing : 0, 1), "eta(V) against the V and L columns");
  for (std::size_t i = 0; i < h.nGlobal.size(); ++i)
    check(h.nV[i] + h.nL[i] <= h.nGlobal[i] * (1 + kAmountTolerance),
          "substance " + std::to_string(i + 1) + " has more in V and L than in all phases");
  if (h.phaseState == kPhaseVapour) check(vapour >= liquid, "the V phase alone holds less than the L phase");
  if (h.phaseState == kPhaseLiquid) check(liquid >= vapour, "the L phase alone holds less than the V phase");
  if (h.phaseState == kPhaseVapourLiquid) check(vapour > 0 && liquid > 0, "V and L, one of them empty");
  const auto energyMeets = [](double value, const Weighted& expected) {
    return std::fabs(value - expected.sum) <= kEnergyTolerance * (expected.scale + std::fabs(expected.sum));
  };
  check(energyMeets(v[HeadScalar::GPhaseV], SumOf(h.nV, h.mu)), "G of the V phase against n(V) mu");
  check(energyMeets(v[HeadScalar::GPhaseL], SumOf(h.nL, h.mu)), "G of the L phase against n(L) mu");
  check(energyMeets(v[HeadScalar::GEqu], SumOf(h.nGlobal, h.mu)), "G at equilibrium against n mu");
  for (std::size_t r = 0; r < h.deltaRZ.size(); ++r) {
    std::vector<double> column;
    for (const auto& row : nu) column.push_back(row[r]);
    check(energyMeets(h.deltaRZ[r], SumOf(column, h.mu)), "delta(R)z of reaction " + std::to_string(r + 1));
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "; ";
  return text;
}

// A small system for every phase choice and reaction type.
struct System {
  const char* name;
  std::vector<std::string> substances;
  std::vector<int> cpCodes;
  std::vector<std::vector<double>> nu;
  std::vector<double> n0;
  double T, p;
  std::vector<PhaseChoiceCode> phases;
  bool startsLiquid;  // with vapour and liquid, the start is a liquid alone
};

TEST(ResultHead, TheHeadsSumsAreThoseOfItsColumns) {
  constexpr auto kEveryPhase = CodesOf(kPhaseChoiceNames);
  const System systems[] = {
      // Vapour alone, liquid alone, and both supposed, where at 1 atm the ideal mixture stays liquid
      // from start to end (the vapour species' potentials then are none of the end state's).
      {"esterification",
       {"ethanol", "acetic acid", "ethyl acetate", "water"},
       {1, 1, 1, 1},
       {{-1}, {-1}, {1}, {1}},
       {1, 1, 0, 0},
       350,
       kStandardPressure,
       {kEveryPhase.begin(), kEveryPhase.end()},
       true},
      // Graphite as a pure phase beside the gas: the global column holds what V and L do not.
      {"Boudouard reaction",
       {"graphite", "carbon dioxide", "carbon monoxide"},
       {3, 1, 1},
       {{-1}, {-1}, {2}},
       {5, 1, 0},
       1000,
       kStandardPressure,
       {kPhaseVapour},
       false},
      // Ammonia with excess nitrogen splits into a vapour and a liquid of different amounts.
      {"ammonia from excess nitrogen",
       {"nitrogen", "hydrogen", "ammonia"},
       {1, 1, 1},
       {{-1}, {-3}, {2}},
       {3, 3, 0},
       260,
       10000,
       {kPhaseVapourLiquid},
       false},
  };
  int checked = 0, swapped = 0;
  for (const System& s : systems)
    for (PhaseChoiceCode phases : s.phases)
      for (const ReactionTypeNames& type : kReactionTypeNames) {
        SCOPED_TRACE(std::string(s.name) + ", " + NameOf(kPhaseChoiceNames, phases, &PhaseChoiceNames::window) + ", " +
                     type.window);
        SolverRun run(s.substances, s.cpCodes, s.nu, s.n0, s.T, s.p, phases, type.code);
        if (type.code == kIsosteric) {  // the composition held: the extents given as 0
          run.st.XiGiven = true;
          run.st.XiInput[1] = 0;
        }
        const ReturnCode code = run.Both();
        // A liquid alone at the start fills no vessel.
        const bool liquidStart = phases == kPhaseLiquid || (phases == kPhaseVapourLiquid && s.startsLiquid);
        if (liquidStart && IsIsochoric(type.code)) {
          EXPECT_EQ(code, stage2::kNoEquilibrium);
          continue;
        }
        ASSERT_TRUE(stage2::HasValues(code) && !IsNegative(code)) << code << " " << run.reason;
        FromDl2Head head;
        ASSERT_EQ(solverfiles::ParseFromDl2Head(run.File("FROM_DL2.DAT"), static_cast<int>(s.substances.size()),
                                                static_cast<int>(s.nu[0].size()), head),
                  code);
        EXPECT_EQ(Joined(Contradictions(head, s.nu)), "");
        ++checked;
        // The same head with its vapour and liquid amounts changed places contradicts itself.
        if (Sum(head.nV) == Sum(head.nL)) continue;
        std::swap(head.nV, head.nL);
        EXPECT_NE(Joined(Contradictions(head, s.nu)), "");
        ++swapped;
      }
  EXPECT_GE(checked, 20);
  EXPECT_EQ(swapped, checked);
}

}  // namespace
}  // namespace qv::test
