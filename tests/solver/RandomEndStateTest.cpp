// A random search of the non-isothermal reaction types (constant H and p, S and p, S and V, U and V)
// on pure liquids near and past their boiling points: one or two of them, each with or without its
// vapour, with and without other gases beside them (from traces of 1E-24 kmol to bulk amounts), by
// both minimisation procedures, with every gas model of the code table (exchange/CodeNames.h), a
// real gas under each mixing rule the model window offers. Beside the random searches of the
// isothermal equilibrium (RandomSearchTest.cpp), the family where the held function is nearly a
// step of the temperature, or one (a liquid boiling into its own vapour alone, two liquids boiling
// into theirs at the one temperature where they boil together).
//
// Every result that calls itself converged is checked by the test's own sums (OwnEndState.h, with
// the gas's residual functions and fugacity coefficients by the tests' own formulas, OwnGas.h): it
// holds the start's function to 1E-9 of n R T and every reaction is at its equilibrium. Where the
// liquids only boil (no reaction beyond that) and the gas model leaves one equilibrium at each
// temperature (OwnGas::OneBranch: every model but a cubic under a mixing rule, whose gas may take its
// liquid root), the test finds the end itself, the lever mixture of the sides of a step included,
// and every such task must have an answer, that end, by both procedures: "no end temperature"
// (code 10) only where there is none.
#include "DatabaseSamples.h"
#include "OwnEndState.h"
#include "SampleSubstances.h"
#include "SolverRun.h"
#include "TaskFolder.h"
#include "calculation/SolverFiles.h"
#include "common/Index.h"
#include "exchange/CodeNames.h"
#include "exchange/SolverCodes.h"
#include "solver/Constants.h"
#include "solver/Stage2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace qv::thermo {
namespace {

using test::OwnEndState;
using test::SolverRun;

// A liquid of the sample database, and a reaction of its vapour to gases (or graphite) that the
// search may add when the liquid is alone, the products as traces (none for carbon disulfide).
struct Liquid {
  const char* name;
  std::vector<const char*> products;
  std::vector<double> nu;  // per product
};

const std::vector<Liquid>& Liquids() {
  static const std::vector<Liquid> liquids = {
      {"methanol", {"carbon monoxide", "hydrogen"}, {1, 2}},
      {"ethanol", {"ethylene", "water"}, {1, 1}},
      {"benzene", {"carbon (graphite)", "hydrogen"}, {6, 3}},
      {"toluene", {"carbon (graphite)", "hydrogen"}, {7, 4}},
      {"cyclohexane", {"benzene", "hydrogen"}, {1, 3}},
      {"styrene", {"carbon (graphite)", "hydrogen"}, {8, 4}},
      {"ethyl acetate", {"acetic acid", "ethylene"}, {1, 1}},
      {"water", {"hydrogen", "oxygen"}, {1, 0.5}},
      {"diethyl ether", {"ethylene", "water"}, {2, 1}},
      {"tert-butanol", {"isobutene", "water"}, {1, 1}},
      {"methyl tert-butyl ether", {"isobutene", "methanol"}, {1, 1}},
      {"acetic acid", {"carbon monoxide", "methanol"}, {1, 1}},
      {"carbon disulfide", {}, {}},
  };
  return liquids;
}

// The other gases: beside the liquids, they do not react.
constexpr const char* kGases[] = {"nitrogen", "hydrogen", "argon"};

constexpr ReactionTypeCode kNonIsothermalTypes[] = {kIsentropicIsobaric, kIsentropicIsochoric, kIsenthalpicIsobaric,
                                                    kIsoenergeticIsochoric};

// One task of the search: per liquid the pure liquid and its vapour, then the products of the
// vapour's reaction when it has one, then the other gas when there is one.
struct Task {
  std::string what;
  std::vector<SubstanceData> data;
  std::vector<int> cpCodes;
  std::vector<std::vector<double>> nu;
  std::vector<double> n0;
  ReactionTypeCode type = kReactionTypeUnset;
  VapourModelCode gasModel = kGasIdeal;
  MixingRuleCode mixingRule = kMixingRuleUnset;
  int liquids = 1;
  double T = 0, boilingShare = 0;  // the start's pressure as a share of the liquids' boiling pressure at T
};

double LogUniform(std::mt19937& rng, double lo, double hi) {
  return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng));
}

// The mixing rules the model window offers (the k(ij) variants it does not list).
std::vector<MixingRuleCode> OfferedMixingRules() {
  std::vector<MixingRuleCode> rules;
  for (const MixingRuleNames& row : kMixingRuleNames)
    if (*row.window != '\0') rules.push_back(row.code);
  return rules;
}

// A task with the gas of `gasModel`; a real gas under a mixing rule drawn last (the draws of the
// ideal gas's tasks are those of the series before the real gases joined it).
Task RandomTask(std::mt19937& rng, VapourModelCode gasModel) {
  std::uniform_real_distribution<double> unit(0, 1);
  auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng); };
  Task t;
  t.gasModel = gasModel;
  t.type = kNonIsothermalTypes[pick(4)];
  t.liquids = unit(rng) < 0.5 ? 1 : 2;
  std::vector<std::size_t> chosen = {pick(Liquids().size())};
  if (t.liquids == 2) {
    std::size_t second = pick(Liquids().size() - 1);
    chosen.push_back(second >= chosen[0] ? second + 1 : second);
  }
  const bool reacting = t.liquids == 1 && !Liquids()[chosen[0]].products.empty() && unit(rng) < 0.2;
  const int R = t.liquids + (reacting ? 1 : 0);
  auto add = [&](const SubstanceData& data, int cp, double n) {
    t.data.push_back(data);
    t.cpCodes.push_back(cp);
    t.nu.emplace_back(Idx(R), 0.0);
    t.n0.push_back(n);
  };
  double Tb = 0, Tc = 1e9;
  t.what.clear();
  for (int k = 0; k < t.liquids; ++k) {
    const Liquid& liquid = Liquids()[chosen[Idx(k)]];
    const SubstanceData data = test::DatabaseSample(liquid.name);
    Tb = std::max(Tb, static_cast<double>(data.komp.Tb));
    Tc = std::min(Tc, static_cast<double>(data.komp.Tc));
    const double amount = LogUniform(rng, 0.05, 5);
    // Its vapour: none, a trace, or some.
    const double side = unit(rng);
    const double vapour = side < 0.3   ? 0.0
                          : side < 0.6 ? LogUniform(rng, 1e-24, 1e-12)
                                       : amount * LogUniform(rng, 1e-3, 0.3);
    add(data, kCpLiquid, amount);
    add(data, kCpIdealGasPolynomial, vapour);
    t.nu[t.nu.size() - 2][Idx(k)] = -1;
    t.nu.back()[Idx(k)] = 1;
    t.what += std::string(k == 0 ? "" : " and ") + liquid.name + (vapour > 0 ? " with vapour" : "");
  }
  if (reacting) {
    const Liquid& liquid = Liquids()[chosen[0]];
    t.nu[1][1] = -1;
    for (std::size_t k = 0; k < liquid.products.size(); ++k) {
      const bool graphite = std::string(liquid.products[k]) == "carbon (graphite)";
      add(test::DatabaseSample(liquid.products[k]), graphite ? kCpSolid : kCpIdealGasPolynomial,
          graphite || unit(rng) < 0.3 ? 0.0 : LogUniform(rng, 1e-20, 1e-10));
      t.nu.back()[1] = liquid.nu[k];
    }
    t.what += " reacting";
  }
  // Another gas: none, a trace down to 1E-24 kmol, or a bulk amount.
  const double other = unit(rng);
  if (other >= 0.4) {
    const double amount = other < 0.7 ? LogUniform(rng, 1e-24, 1e-6) : LogUniform(rng, 0.01, 1);
    add(test::DatabaseSample(kGases[pick(3)]), kCpIdealGasPolynomial, amount);
    t.what += std::string(amount < 1e-6 ? " with a trace of gas" : " with a gas");
  }
  // Between the highest normal boiling point and nine tenths of the lowest critical temperature; the
  // start's pressure a little below the liquids' boiling pressure there (they boil partly off), a
  // little above it (they stay liquid, or their vapour condenses), or at it to seven digits.
  t.T = Tb + unit(rng) * std::max(0.0, 0.9 * Tc - Tb);
  const double side = unit(rng);
  t.boilingShare = side < 0.45 ? 1 - LogUniform(rng, 1e-5, 0.05) : side < 0.9 ? 1 + LogUniform(rng, 1e-5, 0.05) : 1;
  t.what += ", type " + std::to_string(CodeNumber(t.type));
  if (IsRealGasModel(gasModel)) {
    const std::vector<MixingRuleCode> rules = OfferedMixingRules();
    t.mixingRule = rules[pick(rules.size())];
    t.what += std::string(", ") + VapourModelRowOf(gasModel)->window + " (" +
              NameOf(kMixingRuleNames, t.mixingRule, &MixingRuleNames::window) + ")";
  }
  return t;
}

// The pressure at which the task's liquids boil together at its temperature, by the first stage's
// functions: the sum of their vapour pressures, where g(vapour) + R T ln(p(i)/p0) = g(liquid) at p
// (the liquid's standard state moves with p, so three times).
double BoilingPressure(SolverRun& run, int liquids) {
  double p = run.st.p_Input;
  for (int round = 0; round < 3; ++round) {
    run.st.p_Input = p;
    if (run.Stage1() != solverfiles::stage1::kOk) return 0;
    p = 0;
    for (int k = 0; k < liquids; ++k) {
      const double gLiquid = run.st.Stage1Pure1[Idx(2 * k + 1)], gVapour = run.st.Stage1Pure1[Idx(2 * k + 2)];
      p += kStandardPressure * std::exp((gLiquid - gVapour) / (kGasConstant * run.st.T_Input));
    }
  }
  return p;
}

// A result with values that does not say it stopped short of the end.
bool CallsItselfConverged(ReturnCode code) {
  namespace codes = solverfiles::stage2;
  return codes::HasValues(code) && !codes::IsConvergenceWarning(code);
}

double Feed(const std::vector<double>& n0) {
  double amount = 0;
  for (double n : n0) amount += n;
  return amount;
}

// The amounts of two ends agree: the bulk to what the end temperature's resolution moves it (the
// boiling amount to 5E-6 of itself, see Stage2EndStateTest.cpp), the traces, which follow the
// temperature far more steeply, to 1E-9 of the feed.
::testing::AssertionResult SameAmounts(const std::vector<double>& a, const std::vector<double>& b, double feed) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(std::fabs(a[i] - b[i]) <= 5e-6 * std::max(std::fabs(a[i]), std::fabs(b[i])) + 1e-9 * feed))
      return ::testing::AssertionFailure() << "substance " << i + 1 << ": " << a[i] << " and " << b[i];
  return ::testing::AssertionSuccess();
}

// The tasks run, those both procedures answered, those the test found the end of itself, and
// those that failed a check.
struct Tally {
  int tasks = 0, answered = 0, ownEnds = 0, failures = 0;
  int oneBranch = 0;      // the tasks whose gas leaves one equilibrium (OwnGas::OneBranch)
  int otherAnswered = 0;  // the runs whose procedure ended short, answered by the other's equilibrium
};

// Where NAPHTALI's procedure, asked for, ended short and NEWTON's equilibrium is the answer, the line
// of the equilibrium names NEWTON's procedure as the one whose iterations gave it (for a mixture across
// a step, on the side whose run it was).
::testing::AssertionResult NamesWhoseEquilibriumWasTaken(const solverfiles::FromDl2& r) {
  const std::string endedShort = "NAPHTALI's procedure ended short of the equilibrium";
  const auto equilibrium = std::find_if(r.info.begin(), r.info.end(),
                                        [](const std::string& line) { return line.starts_with("Equilibrium: "); });
  for (const std::string& line : r.info) {
    if (line.find(endedShort) == std::string::npos) continue;
    const std::string side = line.starts_with("Below") ? "below \\d+ " : line.starts_with("Above") ? "above \\d+ " : "";
    if (equilibrium == r.info.end() ||
        !std::regex_search(*equilibrium, std::regex(side + "iterations of NEWTON's procedure")))
      return ::testing::AssertionFailure()
             << "\"" << line << "\" beside \"" << (equilibrium == r.info.end() ? "" : *equilibrium) << "\"";
  }
  return ::testing::AssertionSuccess();
}

// The result of one task by both procedures, checked; `report` prints the failures instead of
// failing (the wider search).
void CheckTask(const Task& task, Tally& tally, bool report) {
  SolverRun run(task.data, task.cpCodes, task.nu, task.n0, task.T, kStandardPressure, kPhaseVapour, task.type);
  run.st.NP = 0;  // no diagram along the path: the end is what is searched
  run.st.VapourModel = task.gasModel;
  run.st.MixingRule = task.mixingRule;
  const double pBoiling = BoilingPressure(run, task.liquids);
  if (!(pBoiling > 0.1 && pBoiling < 5e4)) return;
  run.st.p_Input = pBoiling * task.boilingShare;
  if (run.Stage1() != solverfiles::stage1::kOk) return;
  // The task as the program writes it (seven digits of T and p), run here for every digit of the end.
  Stage2Task t;
  std::string bytes;
  for (const std::string& line : ToDal2Lines(run.st)) bytes += line + "\r\n";
  if (!solverfiles::ParseToDal2(bytes, t)) return;
  const std::vector<SubstanceData> substances = test::AsLoaded(run.substances);
  ++tally.tasks;
  const OwnEndState own(t, substances);
  if (own.Gas().OneBranch()) ++tally.oneBranch;
  const std::optional<OwnEndState::End> ownEnd = own.OwnEnd();
  // The end the test finds itself, where the data pin it (see OwnEndState::End).
  const bool ownAnswer = ownEnd && !ownEnd->dataStep && !ownEnd->roughData;
  if (ownAnswer) ++tally.ownEnds;
  std::vector<std::string> faults;
  std::vector<Stage2Result> ends;
  for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
    t.gMinProcedure = procedure;
    ends.push_back(RunStage2(t, substances));
    const solverfiles::FromDl2& r = ends.back().file;
    const std::string who = procedure == kGMinNewton ? "NEWTON" : "NAPHTALI";
    if (!CallsItselfConverged(r.code)) {
      if (ownAnswer)
        faults.push_back(who + ": code " + std::to_string(CodeNumber(r.code)) + " (" + r.message +
                         ") where the end is at T/K = " + std::to_string(ownEnd->T));
      continue;
    }
    if (const ::testing::AssertionResult holds = own.Holds(r.head); !holds)
      faults.push_back(who + ": " + holds.message());
    if (test::InfoSays(r, "ended short of the equilibrium")) ++tally.otherAnswered;
    if (const ::testing::AssertionResult named = NamesWhoseEquilibriumWasTaken(r); !named)
      faults.push_back(who + ": " + named.message());
    if (ownAnswer) {
      const double dT = std::fabs(r.head.T - ownEnd->T);
      if (!(dT <= 1e-7 * ownEnd->T))
        faults.push_back(who + ": T/K = " + std::to_string(r.head.T) + ", the test's end at " +
                         std::to_string(ownEnd->T));
      else if (const ::testing::AssertionResult same = SameAmounts(r.head.nGlobal, ownEnd->n, Feed(t.n0)); !same)
        faults.push_back(who + " and the test's end: " + same.message());
    }
  }
  const bool first = CallsItselfConverged(ends[0].file.code), second = CallsItselfConverged(ends[1].file.code);
  if (first != second)
    faults.push_back("codes " + std::to_string(CodeNumber(ends[0].file.code)) + " and " +
                     std::to_string(CodeNumber(ends[1].file.code)));
  if (first && second) {
    ++tally.answered;
    // Where the data are rough about the end, the procedures may end a step of theirs apart.
    const bool rough = own.RoughAt(ends[0].file.head) || own.RoughAt(ends[1].file.head);
    if (const ::testing::AssertionResult same =
            SameAmounts(ends[0].file.head.nGlobal, ends[1].file.head.nGlobal, Feed(t.n0));
        !rough && !same)
      faults.push_back("the procedures: " + std::string(same.message()));
  }
  if (report && !(first && second) && faults.empty())
    std::printf(
        "no answer (the test finds no end of its own to require): %s at T/K = %.10g, p/kPa = %.10g: %d, %d %s\n",
        task.what.c_str(), task.T, run.st.p_Input, CodeNumber(ends[0].file.code), CodeNumber(ends[1].file.code),
        ends[0].file.message.c_str());
  if (faults.empty()) return;
  ++tally.failures;
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  if (report)
    std::printf("%s at T/K = %.10g, p/kPa = %.10g:%s\n", task.what.c_str(), task.T, run.st.p_Input, all.c_str());
  else
    ADD_FAILURE() << task.what << " at T/K = " << task.T << ", p/kPa = " << run.st.p_Input << all;
}

// A seeded series per gas model of the table, fast enough for every run (the tasks differ in every
// draw, so a count of some dozens already passes every kind: one and two liquids, each type, traces
// and bulk gases, each mixing rule).
TEST(RandomEndSearch, BoilingLiquidsHoldTheirFunctionByEitherProcedure) {
  constexpr unsigned kSeed = 5209;
  constexpr int kTrials = 40;
  for (const VapourModelRow& model : kVapourModelRows) {
    SCOPED_TRACE(model.window);
    // Each model its own series (the ideal gas's the first seed).
    std::mt19937 rng(kSeed + static_cast<unsigned>(&model - kVapourModelRows.data()));
    Tally tally;
    for (int trial = 0; trial < kTrials; ++trial) {
      const Task task = RandomTask(rng, model.code);
      SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << task.what);
      CheckTask(task, tally, false);
    }
    // The series runs (the first stage takes most draws: a cubic's pure vapour denser than at its
    // critical point it warns of), compares, not skips, and finds ends of its own to compare with.
    EXPECT_GT(tally.tasks, kTrials / 4);
    EXPECT_GT(tally.answered, tally.tasks / 2);
    EXPECT_GT(tally.ownEnds, tally.oneBranch / 4);
  }
}

// The first seed of the wider search below.
constexpr unsigned kFirstSeed = 5210;

// A task of the wider search on which NAPHTALI's procedure, asked for, ends short of the equilibrium
// and NEWTON's is the answer (the fifth draw of its first seed: methyl tert-butyl ether reacting at
// constant H and p; some dozens of its 2,000 ideal-gas tasks go that way, none of the series above):
// the line of the equilibrium names NEWTON's procedure, whose iterations gave it.
TEST(RandomEndSearch, WhereNewtonsEquilibriumAnswersTheInformationNamesIt) {
  constexpr int kDraw = 4;
  std::mt19937 rng(kFirstSeed);
  Task task;
  for (int trial = 0; trial <= kDraw; ++trial) task = RandomTask(rng, kGasIdeal);
  SCOPED_TRACE(task.what);
  Tally tally;
  CheckTask(task, tally, false);
  EXPECT_EQ(tally.otherAnswered, 1) << "NAPHTALI now settles this task itself: pin another on which it ends short";
}

// The search over further seeds and every gas model, for a local run in an optimised build
// (--gtest_also_run_disabled_tests): it prints the tasks that fail and counts them.
TEST(RandomEndSearch, DISABLED_CountsOverFurtherSeeds) {
  constexpr int kSeeds = 20, kTrials = 100;
  for (const VapourModelRow& model : kVapourModelRows) {
    Tally tally;
    for (int s = 0; s < kSeeds; ++s) {
      std::mt19937 rng(kFirstSeed + static_cast<unsigned>(s));
      for (int trial = 0; trial < kTrials; ++trial) CheckTask(RandomTask(rng, model.code), tally, true);
    }
    std::printf(
        "%s: tasks %d, both answered %d, ends of the test's own %d, answered by the other procedure %d, "
        "failures %d\n",
        model.window, tally.tasks, tally.answered, tally.ownEnds, tally.otherAnswered, tally.failures);
  }
}

}  // namespace
}  // namespace qv::thermo
