// A random search of the non-isothermal reaction types (constant H and p, S and p, S and V, U and V)
// on pure liquids near and past their boiling points, with and without traces of gas beside them,
// by both minimisation procedures: beside the random searches of the isothermal equilibrium
// (RandomSearchTest.cpp), the family where the held function is nearly a step of the temperature.
// Every result that calls itself converged holds the start's function to 1E-9 of n R T, is at its
// phase equilibrium, and has the amounts the other procedure gives; wherever one procedure finds
// the end, the other answers too.
#include "DatabaseSamples.h"
#include "SolverRun.h"
#include "common/Index.h"
#include "exchange/SolverCodes.h"
#include "solver/Constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace qv::thermo {
namespace {

using test::SolverRun;

// A liquid of the sample database, and a reaction of its vapour to gases (or graphite) that
// the search may add, the products as traces.
struct Liquid {
  const char* name;
  std::vector<const char*> products;
  std::vector<double> nu;  // per product
};

const std::vector<Liquid>& Liquids() {
  static const std::vector<Liquid> liquids = {
      {"methanol", {"carbon monoxide", "hydrogen"}, {1, 2}},  {"ethanol", {"ethylene", "water"}, {1, 1}},
      {"benzene", {"carbon (graphite)", "hydrogen"}, {6, 3}}, {"toluene", {"carbon (graphite)", "hydrogen"}, {7, 4}},
      {"cyclohexane", {"benzene", "hydrogen"}, {1, 3}},       {"styrene", {"carbon (graphite)", "hydrogen"}, {8, 4}},
      {"ethyl acetate", {"acetic acid", "ethylene"}, {1, 1}}, {"water", {"hydrogen", "oxygen"}, {1, 0.5}},
      {"diethyl ether", {"ethylene", "water"}, {2, 1}},       {"tert-butanol", {"isobutene", "water"}, {1, 1}},
  };
  return liquids;
}

constexpr ReactionTypeCode kNonIsothermalTypes[] = {kIsentropicIsobaric, kIsentropicIsochoric, kIsenthalpicIsobaric,
                                                    kIsoenergeticIsochoric};

// One task of the search: substance 1 the pure liquid, 2 its vapour, then the products of the
// vapour's reaction when it has one, then an inert gas when there is a trace of one.
struct Task {
  std::string what;
  std::vector<SubstanceData> data;
  std::vector<int> cpCodes;
  std::vector<std::vector<double>> nu;
  std::vector<double> n0;
  ReactionTypeCode type = kReactionTypeUnset;
  double T = 0, boilingShare = 0;  // the start's pressure as a share of the boiling pressure at T
};

double LogUniform(std::mt19937& rng, double lo, double hi) {
  return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng));
}

Task RandomTask(std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  const Liquid& liquid = Liquids()[std::uniform_int_distribution<std::size_t>(0, Liquids().size() - 1)(rng)];
  Task t;
  t.type = kNonIsothermalTypes[std::uniform_int_distribution<int>(0, 3)(rng)];
  const SubstanceData data = test::DatabaseSample(liquid.name);
  t.data = {data, data};
  t.cpCodes = {kCpLiquid, kCpIdealGasPolynomial};
  const bool reacting = unit(rng) < 0.25;
  t.nu = {{-1}, {1}};
  if (reacting)
    for (std::vector<double>& column : t.nu) column.push_back(0);
  t.n0 = {LogUniform(rng, 0.05, 5), unit(rng) < 0.5 ? 0.0 : 1e-24};
  if (reacting) {
    t.nu[1][1] = -1;
    for (std::size_t k = 0; k < liquid.products.size(); ++k) {
      const bool graphite = std::string(liquid.products[k]) == "carbon (graphite)";
      t.data.push_back(test::DatabaseSample(liquid.products[k]));
      t.cpCodes.push_back(graphite ? kCpSolid : kCpIdealGasPolynomial);
      t.nu.push_back({0, liquid.nu[k]});
      t.n0.push_back(graphite || unit(rng) < 0.3 ? 0.0 : LogUniform(rng, 1e-20, 1e-10));
    }
  }
  const bool trace = unit(rng) < 0.6;
  if (trace) {
    t.data.push_back(test::DatabaseSample(unit(rng) < 0.5 ? "nitrogen" : "hydrogen"));
    t.cpCodes.push_back(kCpIdealGasPolynomial);
    t.nu.emplace_back(t.nu.front().size(), 0.0);
    t.n0.push_back(LogUniform(rng, 1e-20, 1e-6));
  }
  // Between its normal boiling point and nine tenths of its critical temperature; the start's
  // pressure a little below the boiling pressure there (the liquid boils partly off), a little
  // above it (it stays liquid, or its vapour condenses), or at it to seven digits.
  const double Tb = data.komp.Tb, Tc = data.komp.Tc;
  t.T = Tb + unit(rng) * (0.9 * Tc - Tb);
  const double side = unit(rng);
  t.boilingShare = side < 0.45 ? 1 - LogUniform(rng, 1e-5, 0.05) : side < 0.9 ? 1 + LogUniform(rng, 1e-5, 0.05) : 1;
  t.what = std::string(liquid.name) + (reacting ? " reacting" : "") + (trace ? " with a trace of gas" : "") +
           ", type " + std::to_string(CodeNumber(t.type));
  return t;
}

// The pressure at which the task's liquid boils at its temperature, by the first stage's
// functions: where g(vapour) + R T ln(p/p0) = g(liquid) at p (the liquid's standard state moves
// with p, so twice).
double BoilingPressure(SolverRun& run) {
  double p = run.st.p_Input;
  for (int k = 0; k < 3; ++k) {
    run.st.p_Input = p;
    if (run.Stage1() != solverfiles::stage1::kOk) return 0;
    const double gLiquid = run.st.Stage1Pure1[1], gVapour = run.st.Stage1Pure1[2];
    p = kStandardPressure * std::exp((gLiquid - gVapour) / (kGasConstant * run.st.T_Input));
  }
  return p;
}

// A result with values that does not say it stopped short of the end.
bool CallsItselfConverged(ReturnCode code) {
  namespace codes = solverfiles::stage2;
  return codes::HasValues(code) && !codes::IsConvergenceWarning(code);
}

// The function the type holds, end less start (the state definition: mixture to mixture).
double HeldChange(const ProjectState& st, ReactionTypeCode type) {
  return type == kIsenthalpicIsobaric ? st.DeltaH : type == kIsoenergeticIsochoric ? st.DeltaU : st.DeltaS;
}

double Feed(const Task& t) {
  double amount = 0;
  for (double n : t.n0) amount += n;
  return amount;
}

// What the end holds of the start's function: 1E-9 of n R T (of n R for the entropy).
double Resolution(const Task& t, double T) {
  return 1e-9 * Feed(t) * kGasConstant * (t.type == kIsentropicIsobaric || t.type == kIsentropicIsochoric ? 1 : T);
}

// Where the result says that the substances' functions step at its end temperature (the liquid of
// a substance that is solid at 25 degC comes from its single-precision vapour pressures), what it
// holds the function to; 0 where it says nothing of the kind. Its amounts are those on either side
// of the step.
double HeldToTheDataStep(const std::string& result) {
  const std::string mark = "the substances' functions step there; the end holds ";
  const std::size_t at = result.find(mark);
  if (at == std::string::npos) return 0;
  const std::size_t to = result.find(" to ", at + mark.size());
  return to == std::string::npos ? 0 : std::strtod(result.c_str() + to + 4, nullptr);
}

// The phase equilibrium of the liquid with its vapour, by the result's delta(R)z of the first
// reaction: zero where both are there, and where one is missing, of the sign that keeps it away.
::testing::AssertionResult AtItsPhaseEquilibrium(const ProjectState& st) {
  constexpr double kSettled = 1e-7;  // of R T
  const double affinity = st.DeltaRZ[1] / (kGasConstant * st.T_Calc);
  const bool liquid = st.Nres_Glob[1] > 0, vapour = st.Nres_Glob[2] > 0;
  const bool held = (liquid && vapour && std::fabs(affinity) <= kSettled) || (!liquid && affinity <= kSettled) ||
                    (!vapour && affinity >= -kSettled);
  if (held) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "delta(R)z/RT of the boiling " << affinity << " with liquid "
                                       << st.Nres_Glob[1] << " and vapour " << st.Nres_Glob[2];
}

// The amounts of two runs agree: the bulk to what the end temperature's resolution moves it
// (the boiling amount to 5E-6 of itself, see Stage2EndStateTest.cpp), the traces, which follow the
// temperature far more steeply, to 1E-9 of the feed.
::testing::AssertionResult SameAmounts(const ProjectState& a, const ProjectState& b, double feed) {
  for (int i = 1; i <= a.KompCount; ++i) {
    const double x = a.Nres_Glob[Idx(i)], y = b.Nres_Glob[Idx(i)];
    if (!(std::fabs(x - y) <= 5e-6 * std::max(std::fabs(x), std::fabs(y)) + 1e-9 * feed))
      return ::testing::AssertionFailure() << "substance " << i << ": " << x << " and " << y;
  }
  return ::testing::AssertionSuccess();
}

// The tasks run, those both procedures answered, and those that failed a check.
struct Tally {
  int tasks = 0, answered = 0, failures = 0;
};
// The result of one task by both procedures, checked; `report` prints the failures instead of
// failing (the wider search).
void CheckTask(const Task& task, Tally& tally, bool report) {
  SolverRun run(task.data, task.cpCodes, task.nu, task.n0, task.T, kStandardPressure, kPhaseVapour, task.type);
  run.st.NP = 0;  // no diagram along the path: the end is what is searched
  const double pBoiling = BoilingPressure(run);
  if (!(pBoiling > 0.1 && pBoiling < 5e4)) return;
  run.st.p_Input = pBoiling * task.boilingShare;
  if (run.Stage1() != solverfiles::stage1::kOk) return;
  ++tally.tasks;
  std::vector<ProjectState> ends;
  std::vector<ReturnCode> codes;
  std::vector<std::string> files;
  for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
    run.st.GMinProcedure = procedure;
    codes.push_back(run.Stage2());
    ends.push_back(run.st);
    files.push_back(run.File("FROM_DL2.DAT"));
  }
  std::vector<std::string> faults;
  for (std::size_t k = 0; k < ends.size(); ++k) {
    if (!CallsItselfConverged(codes[k])) continue;
    const ProjectState& st = ends[k];
    const std::string who = k == 0 ? "NEWTON" : "NAPHTALI";
    const double held = std::max(Resolution(task, st.T_Calc), HeldToTheDataStep(files[k]) * (1 + 1e-6));
    if (!(std::fabs(HeldChange(st, task.type)) <= held))
      faults.push_back(who + " holds the function only to " + std::to_string(HeldChange(st, task.type)));
    if (const ::testing::AssertionResult phases = AtItsPhaseEquilibrium(st); !phases)
      faults.push_back(who + ": " + phases.message());
  }
  const bool both = CallsItselfConverged(codes[0]) && CallsItselfConverged(codes[1]);
  if (CallsItselfConverged(codes[0]) != CallsItselfConverged(codes[1]))
    faults.push_back("codes " + std::to_string(CodeNumber(codes[0])) + " and " + std::to_string(CodeNumber(codes[1])));
  if (both)
    if (const ::testing::AssertionResult same = SameAmounts(ends[0], ends[1], Feed(task)); !same)
      faults.push_back(same.message());
  if (both) ++tally.answered;
  if (faults.empty()) return;
  ++tally.failures;
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  if (report)
    std::printf("%s at T/K = %.10g, p/kPa = %.10g:%s\n", task.what.c_str(), task.T, run.st.p_Input, all.c_str());
  else
    ADD_FAILURE() << task.what << " at T/K = " << task.T << ", p/kPa = " << run.st.p_Input << all;
}

// A seeded series, fast enough for every run.
TEST(RandomEndSearch, BoilingLiquidsHoldTheirFunctionByEitherProcedure) {
  constexpr unsigned kSeed = 5209;
  constexpr int kTrials = 30;
  std::mt19937 rng(kSeed);
  Tally tally;
  for (int trial = 0; trial < kTrials; ++trial) {
    const Task task = RandomTask(rng);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << task.what);
    CheckTask(task, tally, false);
  }
  EXPECT_GT(tally.answered, kTrials / 2);  // the series compares, not skips
}

// The search over further seeds, for a local run in an optimised build
// (--gtest_also_run_disabled_tests): it prints the tasks that fail and counts them.
TEST(RandomEndSearch, DISABLED_CountsOverFurtherSeeds) {
  constexpr unsigned kFirstSeed = 5210;
  constexpr int kSeeds = 20, kTrials = 100;
  Tally tally;
  for (int s = 0; s < kSeeds; ++s) {
    std::mt19937 rng(kFirstSeed + static_cast<unsigned>(s));
    for (int trial = 0; trial < kTrials; ++trial) CheckTask(RandomTask(rng), tally, true);
  }
  std::printf("tasks %d, both answered %d, failures %d\n", tally.tasks, tally.answered, tally.failures);
}

}  // namespace
}  // namespace qv::thermo
