// The end state of the non-isothermal reaction types where the held function is nearly a step of
// the temperature: a pure liquid boiling at the end (into a trace of gas, or into its own vapour
// alone), two liquids boiling together into their vapours, and a liquid that fills a closed vessel.
// Both procedures end at the state that holds the start's function to what the amounts resolve
// (1E-9 of n R T), checked against balances the test does itself from the first stage's functions of
// the substances (OwnEndState.h).
#include "DatabaseSamples.h"
#include "OwnEndState.h"
#include "SampleSubstances.h"
#include "SolverRun.h"
#include "TaskFolder.h"
#include "calculation/SolverFiles.h"
#include "common/Index.h"
#include "exchange/SolverCodes.h"
#include "solver/Constants.h"
#include "solver/EnergyBalance.h"
#include "solver/Stage2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::thermo {
namespace {

using test::InfoSays;
using test::OwnEndState;
using test::ReadTaskFolder;
using test::TaskFolder;

double FeedAmount(const Stage2Task& t) {
  double amount = 0;
  for (double n : t.n0) amount += n;
  return amount;
}

// What the end must hold of the start's function: 1E-9 of n R T.
double Resolution(const Stage2Task& t, double T) { return 1e-9 * FeedAmount(t) * kGasConstant * T; }

// The root of f between a and b (f(a) and f(b) of opposite signs), by bisection to the last digit.
double Bisect(const std::function<double(double)>& f, double a, double b) {
  const bool rising = f(b) > 0;
  for (int k = 0; k < 200; ++k) {
    const double m = 0.5 * (a + b);
    if (m == a || m == b) break;
    ((f(m) > 0) == rising ? b : a) = m;
  }
  return 0.5 * (a + b);
}

// The flash of the tert-butanol task, by the test's own balance: substance 1 the pure liquid,
// 2 its vapour, 3 a gas that does not react (hydrogen), 4 a solid that cannot form. At constant
// p the vapour, with the inert gas beside it, is at equilibrium with the liquid where
// g(vapour) + R T ln(y p/p0) = g(liquid) (the liquid's standard state at p, as the first stage
// gives it), and the enthalpy of the end equals that of the start. Returns the end temperature
// and the amount evaporated.
struct Flash {
  double T = 0, evaporated = 0;
};
Flash OwnFlash(const TaskFolder& f) {
  const Stage2Task& t = f.task;
  const StandardTable table(t, f.substances);
  auto at = [&](double T) {
    std::vector<StandardValues> v;
    std::string why;
    EXPECT_TRUE(table.At(T, t.p, v, why)) << why;
    return v;
  };
  const std::vector<StandardValues> start = at(t.T);
  double H0 = 0;
  for (int i = 0; i < t.substances; ++i) H0 += t.n0[Idx(i)] * start[Idx(i)].h;
  // At T: the amount that the energy balance leaves to evaporate, and the phase condition there.
  auto evaporated = [&](const std::vector<StandardValues>& v) {
    double rest = H0;
    for (int i = 0; i < t.substances; ++i) rest -= t.n0[Idx(i)] * v[Idx(i)].h;
    return rest / (v[1].h - v[0].h);
  };
  auto condition = [&](double T) {
    const std::vector<StandardValues> v = at(T);
    const double vapour = t.n0[1] + evaporated(v);
    const double y = vapour / (vapour + t.n0[2]);
    return v[1].g - v[0].g + kGasConstant * T * std::log(y * t.p / kStandardPressure);
  };
  Flash flash;
  flash.T = Bisect(condition, t.T - 1, t.T);
  flash.evaporated = evaporated(at(flash.T));
  return flash;
}

// An outside balance from the same data gave this much evaporated (kmol), to 1E-7 kmol.
constexpr double kOutsideBalance = 3.5176e-4;
// The phase condition holds at the end to the runs' tolerance of 1E-9 R T: at 40 kJ/kmol per kelvin
// the boiling point is known to 1E-7 K, and the amount evaporated (9E-3 kmol per kelvin) to 2.5E-6
// of itself.
constexpr double kAmountAgreement = 5e-6;

// Liquid tert-butanol at 421.5 K and 1151.5 kPa, a little above its boiling point there, beside
// its vapour (1E-24 kmol) and 1E-12 kmol of hydrogen, at constant H and p. Where the vapour of
// the evaporating liquid dilutes the hydrogen, the equilibrium amounts move by 3E+3 kmol per kelvin,
// so that neighbouring doubles of T give enthalpies 1E-6 apart: the end is the lever rule across
// the two. NEWTON once took the midpoint's equilibrium (2.443E-4 kmol evaporated, delta H -1.8 kJ),
// NAPHTALI 3.5184E-4 (delta H 1.4E-4 kJ). Without the hydrogen the enthalpy steps at the boiling
// point, and the end is the liquid and its vapour there (once code 10, no end temperature).
TEST(Stage2EndState, BoilingFlashHoldsItsEnthalpyByEitherProcedure) {
  for (const bool trace : {true, false}) {
    TaskFolder f = ReadTaskFolder("boiling-flash-tbutanol");
    ASSERT_EQ(f.task.reactionType, kIsenthalpicIsobaric);
    if (!trace) f.task.n0[2] = 0;
    const Flash own = OwnFlash(f);
    std::vector<std::vector<double>> amounts;
    for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
      SCOPED_TRACE(testing::Message() << (trace ? "hydrogen beside it" : "no gas beside it") << ", procedure "
                                      << CodeNumber(procedure));
      f.task.gMinProcedure = procedure;
      const Stage2Result r = RunStage2(f.task, f.substances);
      ASSERT_PRED1(test::ValuesComplete, r.file.code) << r.file.message;
      const Stage2Output& o = r.file.head;
      EXPECT_LE(std::fabs(o.dH), Resolution(f.task, o.T));
      EXPECT_NEAR(o.T, own.T, 1e-9 * own.T);
      const double evaporated = o.nGlobal[1] - f.task.n0[1];
      EXPECT_NEAR(evaporated, own.evaporated, kAmountAgreement * own.evaporated);
      EXPECT_NEAR(evaporated, kOutsideBalance, 1e-7);
      EXPECT_NEAR(o.nGlobal[0] + o.nGlobal[1], f.task.n0[0] + f.task.n0[1], 1e-15);
      EXPECT_GT(o.nGlobal[0], 0) << "the liquid is left beside its vapour";
      EXPECT_FALSE(test::InfoSays(r.file, "Not converged"));
      amounts.push_back(o.nGlobal);
    }
    for (std::size_t i = 0; i < amounts[0].size(); ++i)
      EXPECT_NEAR(amounts[0][i], amounts[1][i], kAmountAgreement * amounts[0][i]) << "substance " << i + 1;
  }
}

// Liquid cyclohexane fills a closed vessel at 465.6 K with traces of gas (1E-12 and 1E-18 kmol):
// its vapour and the traces have a room of 3E-10 m^3 beside 0.24 m^3 of liquid, and a liquid that
// expands by 3E-4 m^3/K leaves them another room with every 1E-6 K of the end temperature. The end
// holds U and V, the end temperature is known to what U resolves, and the room to that over the
// liquid's expansion: both procedures end at the pressure of the isothermal vessel (988 kPa), with
// the warning that the room, and with it pressure and amounts, are uncertain. (Once NEWTON ended at
// 965 kPa and NAPHTALI at 134,725 kPa, both without a warning: the liquid's volume at the start, from
// the task's seven digits, lay 1E-8 m^3 off its volume from the data at every other temperature.)
TEST(Stage2EndState, FilledVesselHoldsItsEnergyAndWarnsOfItsRoom) {
  TaskFolder f = ReadTaskFolder("filled-vessel-uv-cyclohexane");
  ASSERT_EQ(f.task.reactionType, kIsoenergeticIsochoric);
  std::vector<double> pressures;
  for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
    SCOPED_TRACE(CodeNumber(procedure));
    f.task.gMinProcedure = procedure;
    const Stage2Result r = RunStage2(f.task, f.substances);
    ASSERT_EQ(r.file.code, stage2::kGasRoomUnresolved) << r.file.message;
    EXPECT_NE(r.file.message.find("expansion over the uncertainty of the end temperature"), std::string::npos)
        << r.file.message;
    const Stage2Output& o = r.file.head;
    EXPECT_LE(std::fabs(o.dU), Resolution(f.task, o.T));
    EXPECT_EQ(o.dV, 0);
    EXPECT_NEAR(o.T, f.task.T, 1e-6);
    pressures.push_back(o.p);
  }
  EXPECT_NEAR(pressures[0], pressures[1], 1e-6 * pressures[0]);
  // The isothermal vessel at the task's temperature: the same pressure to the room's uncertainty.
  f.task.reactionType = kIsothermalIsochoric;
  const Stage2Result isothermal = RunStage2(f.task, f.substances);
  ASSERT_EQ(isothermal.file.code, stage2::kGasRoomUnresolved) << isothermal.file.message;
  EXPECT_NEAR(pressures[0], isothermal.file.head.p, 1e-3 * isothermal.file.head.p);
}

// ---- The table of end states ----------------------------------------------------------------

// A task of the table as the program writes it (seven digits of T and p): the project run through
// the first stage, the second stage's task from the project state.
TaskFolder TaskOfRun(test::SolverRun& run) {
  EXPECT_EQ(run.Stage1(), solverfiles::stage1::kOk);
  TaskFolder f;
  std::string bytes;
  for (const std::string& line : ToDal2Lines(run.st)) bytes += line + "\r\n";
  EXPECT_TRUE(solverfiles::ParseToDal2(bytes, f.task));
  f.substances = test::AsLoaded(run.substances);
  return f;
}

// Liquid methanol beside nothing else, a little above its boiling point at 500 kPa (its vapour
// pressure 2 % below the task's): at constant H and p it cools to its boiling point and boils
// partly, the end the lever mixture of the liquid and its vapour.
TaskFolder MethanolFlash() {
  const SubstanceData methanol = test::DatabaseSample("methanol");
  test::SolverRun run({methanol, methanol}, {kCpLiquid, kCpIdealGasPolynomial}, {{-1}, {1}}, {1, 0}, 420, 0.98 * 1064.5,
                      kPhaseVapour, kIsenthalpicIsobaric);
  run.st.NP = 0;
  return TaskOfRun(run);
}

// A pure liquid beside its vapour and a trace of a gas that does not react, with a real gas: the
// liquid, its vapour and the gas by name and amount, T, p; and a second liquid beside its vapour
// where one is named.
struct LiquidBesideATrace {
  const char* liquid;
  double nLiquid, nVapour;
  const char* gas;
  double nGas;
  double T, p;
  VapourModelCode gasModel;
  MixingRuleCode rule;
  const char* secondLiquid = nullptr;
  double nSecondLiquid = 0, nSecondVapour = 0;
};
TaskFolder TaskOf(const LiquidBesideATrace& c) {
  const SubstanceData liquid = test::DatabaseSample(c.liquid), gas = test::DatabaseSample(c.gas);
  std::vector<SubstanceData> data = {liquid, liquid, gas};
  std::vector<int> cp = {kCpLiquid, kCpIdealGasPolynomial, kCpIdealGasPolynomial};
  std::vector<std::vector<double>> nu = {{-1}, {1}, {0}};
  std::vector<double> n0 = {c.nLiquid, c.nVapour, c.nGas};
  if (c.secondLiquid) {
    const SubstanceData second = test::DatabaseSample(c.secondLiquid);
    data.insert(data.begin() + 2, {second, second});
    cp.insert(cp.begin() + 2, {kCpLiquid, kCpIdealGasPolynomial});
    nu = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
    n0.insert(n0.begin() + 2, {c.nSecondLiquid, c.nSecondVapour});
  }
  test::SolverRun run(data, cp, nu, n0, c.T, c.p, kPhaseVapour, kIsentropicIsobaric);
  run.st.NP = 0;
  run.st.VapourModel = c.gasModel;
  run.st.MixingRule = c.rule;
  return TaskOfRun(run);
}

// With a real gas, the trace's share of the gas below what the doubles resolve beside the vapour
// made the Newton system of the potentials' procedure singular, and it stepped along its
// least-squares solution: the liquid boiled off far below its boiling point, and far above it the
// vapour grew by a few units in its last place per step (both "not converged", with no other
// procedure to take over). Cyclohexane 4 K above its boiling point cools to it, MTBE 2.7 K above it
// boils off as a whole.
const LiquidBesideATrace kCyclohexaneBesideATrace{"cyclohexane", 0.63,    0.0066,     "nitrogen",     3e-22,
                                                  400.5,         313.267, kGasVirial, kMixVanDerWaals};
const LiquidBesideATrace kMtbeBesideATrace{
    "methyl tert-butyl ether", 2.878, 8.6e-13, "nitrogen", 8.6e-24, 353.41, 204.32, kGasVirial, kMixVanDerWaals};
// In a vessel the pressure at which the end fills it lay between two a rounding apart, the liquid
// without its vapour below, with it above: their mixture, all but the trace as it was on both
// sides, was refused for the trace's share of the gas, which no equilibrium reads ("no pressure
// at which the mixture fills the volume ... choose vapour and liquid as the phases").
const LiquidBesideATrace kTolueneVesselWithATrace{"toluene", 0.069682, 0.00011,    "argon",  1.05e-23,
                                                  503.5967,  1009.236, kGasVirial, kMixLewis};
// Water beside its vapour and benzene without its own, a trace of nitrogen, in a vessel: the
// pressure at which the end fills it lay between two a rounding apart, and their mixture, taken at
// the pressure of one side, overfilled it by more than a rounding for the trace's share of the gas
// ("no end temperature at which U of the end state equals that of the start").
const LiquidBesideATrace kWaterAndBenzeneVesselWithATrace{"water",
                                                          4.4328727031482122,
                                                          0.0087345390331485129,
                                                          "nitrogen",
                                                          2.6002029601790529e-09,
                                                          386.2340159,
                                                          381.8771,
                                                          kGasVirial,
                                                          kMixLewis,
                                                          "benzene",
                                                          1.8090152079086721,
                                                          0};
// MTBE and carbon disulfide beside their vapours and a trace of nitrogen in a vessel: the search of
// the pressure ended beside a jump of the volume on a state that fills the vessel to 3E-12, its
// equilibrium's rounding, and took neither it nor the mixture across the jump, which holds other
// phases ("no end temperature at which S of the end state equals that of the start").
const LiquidBesideATrace kMtbeAndCarbonDisulfideVesselWithATrace{"methyl tert-butyl ether",
                                                                 0.10108736422702846,
                                                                 0.00090893158584810254,
                                                                 "nitrogen",
                                                                 8.4630101480431678e-07,
                                                                 351.6398018,
                                                                 438.4262,
                                                                 kGasVirial,
                                                                 kMixVanDerWaals,
                                                                 "carbon disulfide",
                                                                 0.077501504002217503,
                                                                 0.0099580283384117681};
// Tert-butanol, whose rough data step with T, boiling in a vessel beside argon: the sides of the
// step fill the vessel at pressures apart, and their mixture taken at the pressure of the side above
// once called itself converged with a volume 8E-8 of the vessel's off.
const LiquidBesideATrace kTertButanolVesselWithArgon{"tert-butanol", 1.0152011014364102,   0.3039691477652518,
                                                     "argon",        0.077163364950787572, 416.6912931,
                                                     692.9877,       kGasVirial,           kMixVanDerWaals};

// A row of the table: a task (a folder of tests/solver/fixtures, or a project run here), the
// reaction type it is run at, and what the end is known to be besides what every row checks.
struct EndRow {
  const char* what;
  std::function<TaskFolder()> task;
  ReactionTypeCode type;
  std::function<void(const TaskFolder&, const Stage2Result&)> known;  // may be empty
};

TaskFolder Folder(const char* name) { return ReadTaskFolder(name); }

// The three-phase state of the shared case (the README of the task's folder where it was found):
// both liquids and their vapour at 325.724 K, the lever mixture of the sides of the step (moved to
// where the three phases coexist where a side's run placed its phases only to its tolerance).
void ThreePhaseStateOfTheMtbeFlash(const TaskFolder&, const Stage2Result& r) {
  const Stage2Output& o = r.file.head;
  EXPECT_NEAR(o.T, 325.724, 5e-4);
  const double known[] = {0.2282432, 0.04037452, 0.5280552, 7.710993e-4};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(o.nGlobal[i], known[i], 5e-7 * known[i]) << "substance " << i + 1;
  EXPECT_TRUE(InfoSays(r.file, "Equilibrium: converged, the lever mixture of the equilibria"));
}

// The shared case with a real gas (the fixture's mixing rule, van der Waals', or another).
TaskFolder MtbeFlashWith(VapourModelCode gasModel, MixingRuleCode rule = kMixVanDerWaals) {
  TaskFolder f = Folder("two-liquids-flash-mtbe");
  f.task.gasModel = gasModel;
  f.task.mixingRule = rule;
  return f;
}

// With the virial equation the phases coexist 1.2 K below the ideal gas's three-phase state: both
// liquids and their vapour, the lever mixture of the sides of the step moved to where they coexist
// (once code 10, no mixture of the sides an equilibrium that holds the function).
void ThreePhaseStateSettled(const TaskFolder&, const Stage2Result& r) {
  const Stage2Output& o = r.file.head;
  for (std::size_t i = 0; i < 4; ++i) EXPECT_GT(o.nGlobal[i], 0) << "substance " << i + 1;
  EXPECT_TRUE(InfoSays(r.file, "Newton's steps in the temperature and the extents of reaction moved it"));
}

// Peng-Robinson's root of the lower Gibbs function makes the MTBE-rich gas a liquid: all the
// MTBE is taken up in it, and the result says so.
void LiquidLikeGas(const TaskFolder&, const Stage2Result& r) {
  EXPECT_EQ(r.file.code, stage2::kVapourLiquidLike) << r.file.message;
  EXPECT_EQ(r.file.head.nGlobal[0], 0);
}

// Both liquids remain beside their vapour in the vessel: the pressure is the sum of their vapour
// pressures at the end temperature.
void BothLiquidsRemain(const TaskFolder&, const Stage2Result& r) {
  EXPECT_GT(r.file.head.nGlobal[0], 0);
  EXPECT_GT(r.file.head.nGlobal[2], 0);
}

// The liquid boils partly at its boiling point, beside a trace of ammonia: the lever mixture there.
void CarbonDisulfideBoilsPartly(const TaskFolder&, const Stage2Result& r) {
  const Stage2Output& o = r.file.head;
  EXPECT_NEAR(o.T, 386.0262, 1e-3);
  EXPECT_GT(o.nGlobal[0], 1.4);
  EXPECT_GT(o.nGlobal[1], 0.2);
}

// The vessel ends converged, its room beside the liquid said to be unresolved (112) where it is.
void VesselConverges(const TaskFolder&, const Stage2Result& r) {
  EXPECT_TRUE(r.file.code == stage2::kOk || r.file.code == stage2::kGasRoomUnresolved) << r.file.code;
  EXPECT_FALSE(InfoSays(r.file, "Not converged"));
  EXPECT_FALSE(InfoSays(r.file, "not converged"));
}

// NAPHTALI's procedure settles each side of the methanol's boiling by itself, and the first line
// of the information names whose equilibria the mixture takes.
void NaphtaliSettlesTheFlash(const TaskFolder& f, const Stage2Result& r) {
  const std::string procedure = f.task.gMinProcedure == kGMinNaphtali ? "NAPHTALI's" : "NEWTON's";
  EXPECT_TRUE(InfoSays(r.file, "Equilibrium: converged, the lever mixture of the equilibria"));
  EXPECT_TRUE(InfoSays(r.file, "iterations of " + procedure + " procedure (")) << procedure;
  EXPECT_FALSE(InfoSays(r.file, "ended short"));
  EXPECT_FALSE(InfoSays(r.file, "Restarted"));
}

const std::vector<EndRow>& EndRows() {
  static const std::vector<EndRow> rows = {
      // Two pure liquids that boil together into their vapours, no other gas: at constant H or S and
      // p the end is the three-phase state at the one temperature where both boil; in the vessel of
      // the start both stay beside their vapour.
      {"two liquids flash, constant S and p", [] { return Folder("two-liquids-flash-mtbe"); }, kIsentropicIsobaric, {}},
      {"two liquids flash, constant S and V", [] { return Folder("two-liquids-flash-mtbe"); }, kIsentropicIsochoric,
       BothLiquidsRemain},
      {"two liquids flash, constant H and p", [] { return Folder("two-liquids-flash-mtbe"); }, kIsenthalpicIsobaric,
       ThreePhaseStateOfTheMtbeFlash},
      {"two liquids flash, constant U and V", [] { return Folder("two-liquids-flash-mtbe"); }, kIsoenergeticIsochoric,
       BothLiquidsRemain},
      // The same with a real gas: the virial equation, whose phases coexist as the ideal gas's do
      // (in the vessel too), and Peng-Robinson, whose gas takes the MTBE up on its liquid branch
      // (by each mixing rule: under Lewis's the test finds the end itself, see OwnGas::OneBranch).
      {"two liquids flash, virial equation, constant S and p", [] { return MtbeFlashWith(kGasVirial); },
       kIsentropicIsobaric, ThreePhaseStateSettled},
      {"two liquids flash, virial equation, constant H and p", [] { return MtbeFlashWith(kGasVirial); },
       kIsenthalpicIsobaric, ThreePhaseStateSettled},
      {"two liquids flash, virial equation, constant S and V", [] { return MtbeFlashWith(kGasVirial); },
       kIsentropicIsochoric, BothLiquidsRemain},
      {"two liquids flash, virial equation, constant U and V", [] { return MtbeFlashWith(kGasVirial); },
       kIsoenergeticIsochoric, BothLiquidsRemain},
      {"two liquids flash, Peng-Robinson, constant S and p", [] { return MtbeFlashWith(kGasPengRobinson); },
       kIsentropicIsobaric, LiquidLikeGas},
      {"two liquids flash, Peng-Robinson, constant H and p", [] { return MtbeFlashWith(kGasPengRobinson); },
       kIsenthalpicIsobaric, LiquidLikeGas},
      {"two liquids flash, Peng-Robinson under Lewis's rule, constant S and p",
       [] { return MtbeFlashWith(kGasPengRobinson, kMixLewis); }, kIsentropicIsobaric, LiquidLikeGas},
      {"two liquids flash, Peng-Robinson under Lewis's rule, constant H and p",
       [] { return MtbeFlashWith(kGasPengRobinson, kMixLewis); }, kIsenthalpicIsobaric, LiquidLikeGas},
      // A liquid beside its vapour and a trace of gas, with a real gas.
      {"cyclohexane beside a trace of nitrogen, virial equation, constant S and p",
       [] { return TaskOf(kCyclohexaneBesideATrace); },
       kIsentropicIsobaric,
       {}},
      {"MTBE beside a trace of nitrogen, virial equation, constant S and p",
       [] { return TaskOf(kMtbeBesideATrace); },
       kIsentropicIsobaric,
       {}},
      {"water and benzene vessel with a trace of nitrogen, virial equation, constant U and V",
       [] { return TaskOf(kWaterAndBenzeneVesselWithATrace); }, kIsoenergeticIsochoric, BothLiquidsRemain},
      {"MTBE and carbon disulfide vessel with a trace of nitrogen, virial equation, constant S and V",
       [] { return TaskOf(kMtbeAndCarbonDisulfideVesselWithATrace); }, kIsentropicIsochoric, BothLiquidsRemain},
      {"toluene vessel with a trace of argon, virial equation, constant S and V",
       [] { return TaskOf(kTolueneVesselWithATrace); },
       kIsentropicIsochoric,
       {}},
      // A boiling liquid beside its vapour and a trace of 1E-24 kmol of ammonia: the search once
      // ended on the foot of the step, the runs at points beside it without an end.
      {"carbon disulfide boiling beside a trace, constant S and p", [] { return Folder("boiling-trace-cs2"); },
       kIsentropicIsobaric, CarbonDisulfideBoilsPartly},
      // Ethanol filling a vessel near its boiling point beside 1E-12 kmol of nitrogen: the liquid
      // moves in units of its last place, and the room they free is a share 1E-6 of the gas's; both
      // procedures once stopped "not converged" 4E-9 from the equilibrium.
      {"ethanol vessel with a trace of nitrogen, constant T and V", [] { return Folder("vessel-trace-ethanol"); },
       kIsothermalIsochoric, VesselConverges},
      {"ethanol vessel with a trace of nitrogen, constant U and V", [] { return Folder("vessel-trace-ethanol"); },
       kIsoenergeticIsochoric, VesselConverges},
      // The simplest flash, methanol alone at constant H and p: NAPHTALI settles it by itself.
      {"methanol flash, constant H and p", MethanolFlash, kIsenthalpicIsobaric, NaphtaliSettlesTheFlash},
  };
  return rows;
}

// Every row by both procedures: an answer that holds the start's function and has every reaction at
// its equilibrium by the test's own sums; where the test finds the end itself, that end; the same
// amounts by both.
TEST(Stage2EndState, TableOfEndStatesByEitherProcedure) {
  for (const EndRow& row : EndRows()) {
    SCOPED_TRACE(row.what);
    TaskFolder f = row.task();
    f.task.reactionType = row.type;
    const OwnEndState own(f.task, f.substances);
    const std::optional<OwnEndState::End> ownEnd = own.OwnEnd();
    std::vector<std::vector<double>> amounts;
    double feed = 0;
    for (double n : f.task.n0) feed += n;
    for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
      SCOPED_TRACE(CodeNumber(procedure));
      f.task.gMinProcedure = procedure;
      const Stage2Result r = RunStage2(f.task, f.substances);
      if (!stage2::HasValues(r.file.code) || stage2::IsConvergenceWarning(r.file.code)) {
        ADD_FAILURE() << "code " << r.file.code << ": " << r.file.message;
        continue;
      }
      EXPECT_TRUE(own.Holds(r.file.head));
      if (ownEnd && !ownEnd->dataStep) {
        EXPECT_NEAR(r.file.head.T, ownEnd->T, 1e-7 * ownEnd->T);
        for (std::size_t i = 0; i < ownEnd->n.size(); ++i)
          EXPECT_NEAR(r.file.head.nGlobal[i], ownEnd->n[i], 5e-6 * ownEnd->n[i] + 1e-9 * feed) << "substance " << i + 1;
      }
      if (row.known) row.known(f, r);
      amounts.push_back(r.file.head.nGlobal);
    }
    if (amounts.size() == 2) {
      for (std::size_t i = 0; i < amounts[0].size(); ++i)
        EXPECT_NEAR(amounts[0][i], amounts[1][i], 5e-6 * amounts[0][i] + 1e-9 * feed) << "substance " << i + 1;
    }
  }
}

// A mixture across the step of a real gas's vessel fills the vessel: where the sides fill it at
// different pressures, no answer that does not (the data are rough here, so no answer is required).
TEST(Stage2EndState, AMixtureAcrossTheStepFillsTheVessel) {
  TaskFolder f = TaskOf(kTertButanolVesselWithArgon);
  f.task.reactionType = kIsentropicIsochoric;
  const OwnEndState own(f.task, f.substances);
  for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
    SCOPED_TRACE(CodeNumber(procedure));
    f.task.gMinProcedure = procedure;
    const Stage2Result r = RunStage2(f.task, f.substances);
    if (stage2::HasValues(r.file.code) && !stage2::IsConvergenceWarning(r.file.code)) {
      EXPECT_TRUE(own.Holds(r.file.head));
    }
  }
}

// The checks of the table refuse an end a little off: the three-phase state of the MTBE flash
// 1E-6 K warmer (its enthalpy then 1E-4 kJ off, fifty times what the amounts resolve), or with
// 1E-8 kmol more MTBE in the vapour.
TEST(Stage2EndState, TheTablesChecksRefuseAnEndALittleOff) {
  TaskFolder f = ReadTaskFolder("two-liquids-flash-mtbe");
  const OwnEndState own(f.task, f.substances);
  const Stage2Result r = RunStage2(f.task, f.substances);
  ASSERT_EQ(r.file.code, stage2::kOk) << r.file.message;
  ASSERT_TRUE(own.Holds(r.file.head));
  Stage2Output warmer = r.file.head;
  warmer.T += 1e-6;
  EXPECT_FALSE(own.Holds(warmer));
  Stage2Output moved = r.file.head;
  moved.nGlobal[0] -= 1e-8;
  moved.nGlobal[1] += 1e-8;
  EXPECT_FALSE(own.Holds(moved));
}

}  // namespace
}  // namespace qv::thermo
