// The non-isothermal reaction types through the solver files: the end temperature that the
// start's entropy, enthalpy or internal energy fixes, checked against an isothermal run at that
// temperature (the round trip) and against an energy balance the test does itself from the
// same data (the adiabatic flame temperature of methane in air).
#include "DatabaseSamples.h"
#include "SolverRun.h"
#include "common/TextFile.h"
#include "exchange/CodeNames.h"
#include "exchange/DiagramDataFile.h"
#include "solver/Constants.h"
#include "solver/EnergyBalance.h"
#include "solver/Stage1.h"
#include "solver/Stage2.h"
#include "solver/Stage2Phases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace qv::thermo {
namespace {

using test::SolverRun;

double Relative(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-300); }

// Stoichiometric methane in air (O2 : N2 = 21 : 79) over CH4, O2, N2, CO2, H2O, CO, H2: the
// combustion, and the dissociation of CO2 and of water.
SolverRun MethaneInAir(ReactionTypeCode reactionType, double T = kStandardTemperature, double p = kStandardPressure) {
  return SolverRun({"methane", "oxygen", "nitrogen", "carbon dioxide", "water", "carbon monoxide", "hydrogen"},
                   {1, 1, 1, 1, 1, 1, 1},
                   {{-1, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {1, -2, 0}, {2, 0, -2}, {0, 2, 0}, {0, 0, 2}},
                   {1, 2, 2 * 79.0 / 21.0, 0, 0, 0, 0}, T, p, kPhaseVapour, reactionType);
}

// Ammonia from nitrogen and hydrogen 1 : 3 with some ammonia already formed.
SolverRun Ammonia(ReactionTypeCode reactionType, double T, double p) {
  return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0.2}, T, p, kPhaseVapour,
                   reactionType);
}

// Ethanol and acetic acid to ethyl acetate and water in a liquid mixture at 350 K and 1 atm.
SolverRun Esterification(ReactionTypeCode reactionType) {
  return SolverRun({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                   {1, 1, 0, 0}, 350, kStandardPressure, kPhaseLiquid, reactionType);
}

std::string Message(const SolverRun& run) {
  const std::vector<std::string> lines = SplitLines(run.File("FROM_DL2.DAT"));
  return lines.empty() ? "" : lines.back();
}

// The tasks a run wrote, for runs of the stages in this process at temperatures the task file
// cannot carry exactly (it writes T with seven digits).
struct Tasks {
  solverfiles::ToDal1 first;
  solverfiles::ToDal2 second;
  std::vector<SubstanceData> substances;
};

Tasks TasksOf(const SolverRun& run) {
  Tasks t;
  EXPECT_TRUE(solverfiles::ParseToDal1(run.File("TO_DAL1.DAT"), t.first));
  EXPECT_TRUE(solverfiles::ParseToDal2(run.File("TO_DAL2.DAT"), t.second));
  t.substances = test::AsLoaded(run.substances);
  return t;
}

// The task of the second stage of reaction type `type` from T and p, the first stage run.
Stage2Task SecondTask(Tasks t, ReactionTypeCode type, double T, double p) {
  t.first.T = t.second.T = T;
  t.first.p = t.second.p = p;
  const Stage1Result first = RunStage1(t.first, t.substances);
  EXPECT_TRUE(stage1::HasValues(first.code)) << first.code;
  t.second.pure = first.pure;
  t.second.deltaRG0 = first.deltaRG0;
  t.second.reactionType = type;
  return t.second;
}

// Both stages of reaction type `type` from T and p.
Stage2Output RunAt(const Tasks& t, ReactionTypeCode type, double T, double p) {
  const Stage2Result second = RunStage2(SecondTask(t, type, T, p), t.substances);
  EXPECT_PRED1(test::ValuesComplete, second.file.code) << second.file.message;
  return second.file.head;
}

// The function a type holds, from the numeric head: at the start (as a mixture) and at the end.
double Held(const Stage2Output& o, ReactionTypeCode type, bool start) {
  using enum solverfiles::HeadScalar;
  const auto& v = o.scalars;
  switch (type) {
    case kIsentropicIsobaric:
    case kIsentropicIsochoric: return start ? v[SStart] : v[SEqu];
    case kIsenthalpicIsobaric: return start ? v[HStart] : v[HEqu];
    default: return start ? v[UStart] : v[UEqu];
  }
}

// Each non-isothermal type from T0 ends at the T whose isothermal equilibrium has the start's
// entropy, enthalpy or internal energy: the isothermal run at that T gives the same composition,
// and the held function of its end equals the start's.
const std::vector<ReactionTypeCode> kAllTypes = {kIsentropicIsobaric, kIsentropicIsochoric, kIsenthalpicIsobaric,
                                                 kIsoenergeticIsochoric};

struct RoundTripCase {
  const char* what;
  std::function<SolverRun(ReactionTypeCode)> make;
  double T0, p0;
  std::vector<ReactionTypeCode> types;
  // The liquid's enthalpy of vaporisation comes from single-precision vapour pressures, whose
  // rounding (1E-7) makes its state functions step by about that much: the liquid agrees that far.
  double rounding;
  std::function<void(ProjectState&)> model;  // a phase model other than the ideal one
};

void ExpectRoundTrips(const RoundTripCase& c) {
  for (ReactionTypeCode type : c.types) {
    SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(CodeNumber(type)));
    SolverRun run = c.make(type);
    if (c.model) c.model(run.st);
    ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);  // the whole path through the files
    const Tasks tasks = TasksOf(run);
    const Stage2Output end = RunAt(tasks, type, c.T0, c.p0);
    const double T = end.T;
    EXPECT_GT(std::fabs(T - c.T0), 0.5) << "the reaction moves the temperature";
    // The files' run: T from a seven-digit task, and a liquid's rounding on top.
    EXPECT_NEAR(T / run.st.T_Calc, 1, std::max(1e-6, 1e-9 * c.rounding));
    const double scale = std::fabs(Held(end, type, true)) + T * std::fabs(end.scalars[solverfiles::HeadScalar::SStart]);
    EXPECT_LT(std::fabs(Held(end, type, false) - Held(end, type, true)), 1e-10 * c.rounding * scale);
    EXPECT_DOUBLE_EQ(end.tMean, (T - c.T0) / std::log(T / c.T0));

    // At constant volume the end fills the start's volume; the isothermal run at T and the end's
    // pressure then has the same equilibrium (G at T, p is least where A at T, V is).
    const bool isochoric = type == kIsentropicIsochoric || type == kIsoenergeticIsochoric;
    if (isochoric) {
      EXPECT_LT(Relative(end.scalars[solverfiles::HeadScalar::VEqu], end.scalars[solverfiles::HeadScalar::VStart]),
                1e-8)
          << "V(end) = V(start)";
    }
    const Stage2Output check = RunAt(tasks, kIsothermalIsobaric, T, isochoric ? end.p : c.p0);
    for (std::size_t i = 0; i < end.nGlobal.size(); ++i)
      EXPECT_LT(Relative(end.nGlobal[i], check.nGlobal[i]), 1e-8 * c.rounding) << "substance " << i + 1;
    EXPECT_LT(std::fabs(Held(check, type, false) - Held(end, type, true)), 1e-8 * c.rounding * scale);
  }
}

TEST(Stage2Energy, RoundTripsOfEveryNonIsothermalType) {
  const std::vector<RoundTripCase> cases = {
      {"ammonia", [](ReactionTypeCode type) { return Ammonia(type, 600, 20000); }, 600, 20000, kAllTypes, 1, {}},
      {"methane in air",
       [](ReactionTypeCode type) { return MethaneInAir(type, 900, 500); },
       900,
       500,
       kAllTypes,
       1,
       {}},
      {"Boudouard with graphite",
       [](ReactionTypeCode type) {
         return SolverRun({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, {2, 1, 0.5},
                          1000, kStandardPressure, kPhaseVapour, type);
       },
       1000,
       kStandardPressure,
       kAllTypes,
       1,
       {}},
      {"esterification in an ideal liquid (no liquid at constant volume)",
       Esterification,
       350,
       kStandardPressure,
       {kIsentropicIsobaric, kIsenthalpicIsobaric},
       1e4,
       {}},
  };
  for (const RoundTripCase& c : cases) ExpectRoundTrips(c);
}

// The same with the Peng-Robinson gas: its residual enthalpy, entropy and volume enter the
// energy balance (at 200 bar they move the end temperature by several kelvin).
TEST(Stage2Energy, RoundTripsWithPengRobinson) {
  ExpectRoundTrips({"ammonia, Peng-Robinson", [](ReactionTypeCode type) { return Ammonia(type, 600, 20000); }, 600,
                    20000, kAllTypes, 1, [](ProjectState& st) { st.VapourModel = kGasPengRobinson; }});
}

// NRTL for the esterification with pair parameters of plausible size (in K) and alpha 0.3.
void EsterificationNrtl(ProjectState& st) {
  st.GEModel = kGeNrtl;
  st.GEParUnit = kParKelvin;
  for (int i = 1; i <= 4; ++i)
    for (int j = i + 1; j <= 4; ++j) {
      st.BinaryPar(1, i, j) = 150.0f * i - 40.0f * j;
      st.BinaryPar(2, j, i) = 90.0f * j - 30.0f * i;
      st.BinaryPar(3, j, i) = 0.3f;
    }
}

// The esterification with an NRTL liquid at constant pressure, a case of both the round trips and
// the diagram along the path.
RoundTripCase EsterificationNrtlCase() {
  return {
      "esterification, NRTL", Esterification, 350, kStandardPressure, {kIsentropicIsobaric, kIsenthalpicIsobaric}, 1e4,
      EsterificationNrtl};
}

// The other real gases, and a real liquid mixture (at constant pressure: see below).
TEST(Stage2Energy, RoundTripsWithTheOtherPhaseModels) {
  auto gas = [](VapourModelCode model) {
    return [model](ProjectState& st) {
      st.VapourModel = model;
      st.MixingRule = kMixVanDerWaals;
    };
  };
  const std::vector<RoundTripCase> cases = {
      {"ammonia, virial", [](ReactionTypeCode type) { return Ammonia(type, 600, 3000); }, 600, 3000, kAllTypes, 1,
       gas(kGasVirial)},
      {"ammonia, SRK", [](ReactionTypeCode type) { return Ammonia(type, 600, 20000); }, 600, 20000, kAllTypes, 1,
       gas(kGasSoaveRedlichKwong)},
      EsterificationNrtlCase(),
  };
  for (const RoundTripCase& c : cases) ExpectRoundTrips(c);
}

// Vapour and liquid together: ammonia near its equilibrium at 250 K and 10 MPa reacts a little
// further; the end is still a liquid beside the vapour of nitrogen, hydrogen and ammonia, and the
// phase split moves with the temperature it settles at.
TEST(Stage2Energy, RoundTripsWithVapourAndLiquid) {
  auto nearEquilibrium = [](ReactionTypeCode type) {
    return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {2, 0.05, 2}, 250, 10000,
                     kPhaseVapourLiquid, type);
  };
  auto gas = [](VapourModelCode model) {
    return [model](ProjectState& st) {
      st.VapourModel = model;
      st.MixingRule = kMixVanDerWaals;
    };
  };
  for (VapourModelCode model : {kGasIdeal, kGasPengRobinson}) {
    ExpectRoundTrips({"ammonia, vapour and liquid", nearEquilibrium, 250, 10000, kAllTypes, 1e4, gas(model)});
    for (ReactionTypeCode type : kAllTypes) {
      SolverRun run = nearEquilibrium(type);
      gas(model)(run.st);
      ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
      EXPECT_EQ(run.st.PhaseStateEqu, kPhaseVapourLiquid) << "type " << CodeNumber(type);
      EXPECT_LT(std::fabs(run.st.FuLV), 1e-8);
    }
  }
}

// Methanol is the one substance that condenses from carbon monoxide, hydrogen and methanol: at a
// given pressure the reacting mixture of methanol's own composition boils at one temperature, and
// at a given temperature at one pressure, where the liquid and the vapour lie side by side. An end
// that falls there is the liquid and the vapour in the shares that hold the start's function.
TEST(Stage2Energy, EndWhereTheMixtureBoilsAtOneTemperature) {
  auto methanol = [](ReactionTypeCode type, double T, std::vector<double> n0) {
    return SolverRun({"carbon monoxide", "hydrogen", "methanol"}, {1, 1, 1}, {{-1}, {-2}, {1}}, n0, T, 5000,
                     kPhaseVapourLiquid, type);
  };
  double boiling = 0;
  for (ReactionTypeCode type : {kIsentropicIsobaric, kIsenthalpicIsobaric}) {
    SCOPED_TRACE(CodeNumber(type));
    SolverRun run = methanol(type, 520, {0, 0, 1.5});
    ASSERT_EQ(run.Both(), stage2::kStartIsVapour) << Message(run);  // the start is a vapour
    const ProjectState& st = run.st;
    EXPECT_EQ(st.PhaseStateEqu, kPhaseVapourLiquid);
    EXPECT_GT(st.EtaV, 0.1);
    EXPECT_LT(st.EtaV, 0.95);
    EXPECT_LT(std::fabs(st.FuLV), 1e-7);
    if (type == kIsentropicIsobaric) {
      EXPECT_LT(std::fabs(st.S_Equ - st.S_Start), 1e-6 * std::fabs(st.S_Start));
    } else {
      EXPECT_LT(std::fabs(st.H_Equ - st.H_Start), 1e-8 * std::fabs(st.H_Start));
    }
    // Both types end at the one temperature where the mixture boils at 5 MPa: a little below it
    // all is liquid, a little above all is vapour.
    if (boiling == 0) boiling = st.T_Calc;
    EXPECT_NEAR(st.T_Calc, boiling, 1e-6 * boiling);
  }
  EXPECT_EQ(methanol(kIsothermalIsobaric, boiling * (1 - 1e-6), {0, 0, 1.5}).Both(), stage2::kHomogeneousLiquid);
  EXPECT_EQ(methanol(kIsothermalIsobaric, boiling * (1 + 1e-6), {0, 0, 1.5}).Both(), stage2::kHomogeneousVapour);

  // At 400 K in the vessel of the start the same happens in the pressure: the vessel holds the
  // liquid and the vapour at the one pressure where both exist.
  SolverRun vessel = methanol(kIsothermalIsochoric, 400, {1, 2, 0.5});
  ASSERT_EQ(vessel.Both(), stage2::kStartIsVapour) << Message(vessel);
  EXPECT_NEAR(vessel.st.V_Equ / vessel.st.V_Start, 1, 1e-9);
  EXPECT_EQ(vessel.st.PhaseStateEqu, kPhaseVapourLiquid);
  EXPECT_GT(vessel.st.EtaV, 0.1);
  EXPECT_LT(vessel.st.EtaV, 0.9);
  EXPECT_LT(std::fabs(vessel.st.FuLV), 1e-7);
  EXPECT_NEAR(vessel.st.ProdP[1] * vessel.st.ProdPhi[1] / vessel.st.K_Equ[1], 1, 1e-7);
}

// Liquid ethyl acetate beside its vapour, which gives acetic acid and ethylene, a rounding below the
// temperature at which the liquid boils away (found by the random search of the end states): the
// potentials' procedure converged there with the liquid at its feed beside the vapour it had made,
// 0.032 kmol more ester than fed, and a search for the end that went by called it its end. Beside
// a vapour at its own liquid's saturation its Newton system is near singular in the liquid's
// amount, and the liquid takes the amount the conservation laws give it.
TEST(Stage2Energy, ALiquidAtItsBoilingPointKeepsTheBalance) {
  constexpr double kFeed = 0.2991011, kBelowTheBoiling = 421.76103383063639, kP = 846.3337;
  std::vector<SubstanceData> data;
  for (const char* name : {"ethyl acetate", "ethyl acetate", "acetic acid", "ethylene"})
    data.push_back(test::DatabaseSample(name));
  SolverRun run(data, {4, 1, 1, 1}, {{-1, 0}, {1, -1}, {0, 1}, {0, 1}}, {kFeed, 0, 2.69155e-20, 0}, 420, kP);
  ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
  const Tasks tasks = TasksOf(run);
  for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
    SCOPED_TRACE(CodeNumber(procedure));
    Stage2Task t = SecondTask(tasks, kIsothermalIsobaric, kBelowTheBoiling, kP);
    t.gMinProcedure = procedure;
    const Stage2Result r = RunStage2(t, tasks.substances);
    ASSERT_PRED1(test::ValuesComplete, r.file.code) << r.file.message;
    const std::vector<double>& n = r.file.head.nGlobal;
    EXPECT_NEAR(n[0] + n[1] + n[2], kFeed + 2.69155e-20, 1e-15);
    EXPECT_GT(n[0], 0);
    EXPECT_GT(n[1], 0);
  }
}

// A liquid mixture at constant volume has no equilibrium at any temperature: the isochoric
// non-isothermal types say so as the isothermal one does, instead of searching in vain.
TEST(Stage2Energy, NoLiquidMixtureAtConstantVolume) {
  for (ReactionTypeCode type : {kIsentropicIsochoric, kIsoenergeticIsochoric}) {
    SCOPED_TRACE(CodeNumber(type));
    SolverRun run = Esterification(type);
    EXPECT_EQ(run.Both(), stage2::kNoEquilibrium);
    EXPECT_NE(Message(run).find("constant volume"), std::string::npos) << Message(run);
  }
}

// The test's own thermodynamics of one ideal gas from its data record: enthalpy of formation
// plus the integral of its heat-capacity polynomial, entropy from the quantities of formation at
// 298.15 K, both integrals by Gauss-Legendre quadrature (exact for cp, far below 1E-10 for cp/T).
struct OwnGas {
  double dhf, s298, c[5];
  explicit OwnGas(const SubstanceData& d)
      : dhf(d.komp.DhfIG),
        s298((static_cast<double>(d.komp.DhfIG) - d.komp.DgfIG) / kStandardTemperature),
        c{d.cpIgPoly.C0, d.cpIgPoly.C1, d.cpIgPoly.C2, d.cpIgPoly.C3, d.cpIgPoly.C4} {}
  double Cp(double T) const { return c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4]))); }
  template <class F>
  static double Integral(F f, double a, double b) {
    static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831, 0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                0.2369268850561891};
    const int pieces = 64;
    double sum = 0;
    for (int k = 0; k < pieces; ++k) {
      const double lo = a + (b - a) * k / pieces, hi = a + (b - a) * (k + 1) / pieces;
      for (int j = 0; j < 5; ++j) sum += 0.5 * (hi - lo) * w[j] * f(0.5 * (lo + hi) + 0.5 * (hi - lo) * x[j]);
    }
    return sum;
  }
  double H(double T) const {
    return dhf + Integral([&](double t) { return Cp(t); }, kStandardTemperature, T);
  }
  double S(double T) const {
    return s298 + Integral([&](double t) { return Cp(t) / t; }, kStandardTemperature, T);
  }
  double G(double T) const { return H(T) - T * S(T); }
};

// The root of a function that changes sign between a and b, by bisection.
template <class F>
double Bisect(F f, double a, double b) {
  const bool rising = f(b) > 0;
  for (int k = 0; k < 200; ++k) {
    const double m = 0.5 * (a + b);
    ((f(m) > 0) == rising ? b : a) = m;
  }
  return 0.5 * (a + b);
}

// The adiabatic flame temperature of 1 CH4 + 2 O2 + 2 (79/21) N2 from 298.15 K at 101.325 kPa by
// a balance of the test's own: the methane burns completely (its equilibrium amount at flame
// temperatures is far below 1E-15 kmol), CO2 and water dissociate by CO2 = CO + 1/2 O2 and H2O =
// H2 + 1/2 O2 with x kmol CO and y kmol H2 formed, and the enthalpy of the products at T equals
// that of the feed at 298.15 K.
double OwnFlameTemperature() {
  const OwnGas ch4(test::Sample("methane")), o2(test::Sample("oxygen")), n2(test::Sample("nitrogen")),
      co2(test::Sample("carbon dioxide")), h2o(test::Sample("water")), co(test::Sample("carbon monoxide")),
      h2(test::Sample("hydrogen"));
  const double nitrogen = 2 * 79.0 / 21.0, T0 = kStandardTemperature;
  const double feed = ch4.H(T0) + 2 * o2.H(T0) + nitrogen * n2.H(T0);
  auto productsEnthalpy = [&](double T) {
    const double R = kGasConstant;
    const double lnK1 = -(co.G(T) + 0.5 * o2.G(T) - co2.G(T)) / (R * T);
    const double lnK2 = -(h2.G(T) + 0.5 * o2.G(T) - h2o.G(T)) / (R * T);
    // ln of the mass-action product less ln K of each dissociation at 1 atm.
    auto residual1 = [&](double x, double y) {
      const double total = 1 + 2 + 0.5 * (x + y) + nitrogen, oxygen = 0.5 * (x + y);
      return std::log(x / (1 - x)) + 0.5 * std::log(oxygen / total) - lnK1;
    };
    auto residual2 = [&](double x, double y) {
      const double total = 1 + 2 + 0.5 * (x + y) + nitrogen, oxygen = 0.5 * (x + y);
      return std::log(y / (2 - y)) + 0.5 * std::log(oxygen / total) - lnK2;
    };
    auto yOf = [&](double x) { return Bisect([&](double y) { return residual2(x, y); }, 1e-15, 2 - 1e-15); };
    const double x = Bisect([&](double x) { return residual1(x, yOf(x)); }, 1e-15, 1 - 1e-15);
    const double y = yOf(x);
    return (1 - x) * co2.H(T) + x * co.H(T) + (2 - y) * h2o.H(T) + y * h2.H(T) + 0.5 * (x + y) * o2.H(T) +
           nitrogen * n2.H(T);
  };
  return Bisect([&](double T) { return productsEnthalpy(T) - feed; }, 1000, 4000);
}

TEST(Stage2Energy, AdiabaticFlameTemperatureOfMethaneInAir) {
  SolverRun run = MethaneInAir(kIsenthalpicIsobaric);
  // The flame lies beyond the polynomials' 1500 K: computed, with the warning that says so.
  ASSERT_EQ(run.Both(), stage2::kCpBeyondRange) << Message(run);
  EXPECT_NE(Message(run).find("(1) CH4: THi = 1500 K passed"), std::string::npos) << Message(run);
  const ProjectState& st = run.st;
  const double own = OwnFlameTemperature();
  // Both from the same data: they agree far inside the 0.5 % a second method would need.
  EXPECT_LT(Relative(st.T_Calc, own), 1e-6) << "solver " << st.T_Calc << " K, own balance " << own << " K";
  // Published values lie near 2225 K with every radical; CO and H2 alone take less heat away.
  EXPECT_GT(st.T_Calc, 2200);
  EXPECT_LT(st.T_Calc, 2330);
  // Adiabatic: the energy balance closes to round-off, and the methane is gone.
  EXPECT_LT(std::fabs(st.DeltaH), 1e-9 * std::fabs(st.H_Start));
  EXPECT_LT(st.Nres_Glob[1], 1e-15);
  EXPECT_GT(st.Nres_Glob[6], 1e-3);  // some CO from the dissociation of CO2
}

// The state definition says whether start and end are the mixture or the separated pure
// substances: the entropy held is that of the chosen start and end, so the mixing entropy moves
// the end temperature, and every difference is end minus start in the chosen forms.
TEST(Stage2Energy, StateDefinitionsChooseWhatIsHeld) {
  std::vector<double> temperatures;
  for (StateDefinitionCode definition : kStateDefinitions) {
    SCOPED_TRACE(CodeNumber(definition));
    SolverRun run = Ammonia(kIsentropicIsobaric, 600, 20000);
    run.st.StateDefinition = definition;
    ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
    const ProjectState& st = run.st;
    const bool startPure = StartsAsPure(definition), endPure = EndsAsPure(definition);
    const double start = startPure ? st.S0Pure : st.S_Start;
    const double end = endPure ? st.Dl2Wert[solverfiles::HeadScalar::SEndPure] : st.S_Equ;
    EXPECT_LT(std::fabs(end - start), 1e-9 * std::fabs(start));
    EXPECT_LT(std::fabs(st.DeltaS), 1e-9 * std::fabs(start));
    EXPECT_NEAR(
        st.DeltaH,
        (endPure ? st.Dl2Wert[solverfiles::HeadScalar::HEndPure] : st.H_Equ) - (startPure ? st.H0Pure : st.H_Start),
        1e-9 * std::fabs(st.H_Start));
    EXPECT_GT(st.S_Start, st.S0Pure);  // the entropy of mixing
    temperatures.push_back(st.T_Calc);
  }
  // Pure to pure and mixture to mixture differ by the mixing entropies of start and end.
  EXPECT_GT(std::fabs(temperatures[0] - temperatures[1]), 0.01);
  EXPECT_GT(std::fabs(temperatures[2] - temperatures[3]), 1);
}

// Standard chemical exergies of the sample substances by element table 1 (per kmol of H2, N2,
// O2 and graphite), from their formation Gibbs functions: e = DgfIG + sum of the elements' values.
void SetTableOneExergies(SolverRun& run) {
  const std::map<std::string, double> element = {{"H2", 234683}, {"N2", 743}, {"O2", 4967}, {"C", 405552}};
  const std::map<std::string, std::map<std::string, double>> atoms = {
      {"methane", {{"C", 1}, {"H2", 2}}},  {"oxygen", {{"O2", 1}}},
      {"nitrogen", {{"N2", 1}}},           {"carbon dioxide", {{"C", 1}, {"O2", 1}}},
      {"water", {{"H2", 1}, {"O2", 0.5}}}, {"carbon monoxide", {{"C", 1}, {"O2", 0.5}}},
      {"hydrogen", {{"H2", 1}}},           {"ammonia", {{"N2", 0.5}, {"H2", 1.5}}}};
  for (int i = 1; i <= run.st.KompCount; ++i) {
    KompRec& k = run.st.Komp[static_cast<std::size_t>(i)];
    double e = k.DgfIG;
    for (const auto& [name, count] : atoms.at(run.substances[static_cast<std::size_t>(i - 1)].komp.Name.trimmed()))
      e += count * element.at(name);
    k.Ex0Chem = static_cast<float>(e);
  }
  run.st.ExergieTabelle = kExergyTable1;
}

std::string AnalysisText(const SolverRun& run) {
  const std::string file = run.File("FROM_DL2.DAT");
  return file.substr(
      file.find("\xA7"
                "E"));
}

// The exergy shares of the record of calculations against the test's own exergy of the start:
// chemical exergies, the state's U + pu V - Tu S, and the substances at the surroundings from
// the test's own thermodynamics. Burning methane in air adiabatically loses between a fifth and
// two fifths of the exergy brought in (published analyses give about 30 %).
TEST(Stage2Energy, ExergySharesOfAdiabaticAndIsothermalCombustion) {
  for (ReactionTypeCode type : {kIsothermalIsobaric, kIsenthalpicIsobaric}) {
    SCOPED_TRACE(CodeNumber(type));
    SolverRun run = MethaneInAir(type, type == kIsothermalIsobaric ? 1500 : kStandardTemperature);
    SetTableOneExergies(run);
    ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
    const ProjectState& st = run.st;
    const std::vector<std::string> names = {"methane", "oxygen",          "nitrogen", "carbon dioxide",
                                            "water",   "carbon monoxide", "hydrogen"};
    const double Tu = st.Tu, pu = st.pu;
    double start = st.U_Start + pu * st.V_Start - Tu * st.S_Start;
    double end = st.Dl2Wert[solverfiles::HeadScalar::UEqu] + pu * st.V_Equ - Tu * st.S_Equ;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const OwnGas gas(test::Sample(names[i]));
      const double perKmol = st.Komp[i + 1].Ex0Chem - gas.G(Tu) - kGasConstant * Tu * std::log(pu / kStandardPressure);
      start += st.n0[i + 1] * perKmol;
      end += st.Nres_Glob[i + 1] * perKmol;
    }
    const auto& e = st.EffValues;
    EXPECT_NEAR(e[8], -100 * e[3] / start, 1e-9 * std::fabs(e[8]) + 1e-9);
    EXPECT_NEAR(e[9], 100 * (start - end) / start, 1e-8 * std::fabs(e[9]));
    EXPECT_NEAR(e[10], 100 * e[4] / start, 1e-9 * e[10]);
    // The exergy balance closes: what the process gives off as heat and loses is what a
    // reversible process between the same states would give off.
    EXPECT_NEAR(e[8] + e[10], e[9], 1e-8 * e[9]);
    if (type == kIsenthalpicIsobaric) {
      EXPECT_NEAR(e[8], 0, 1e-9);  // adiabatic: no heat
      EXPECT_GT(e[10], 20);
      EXPECT_LT(e[10], 40);
    }
    const std::string text = AnalysisText(run);
    EXPECT_NE(text.find("Exergy analysis (element exergy table 1"), std::string::npos);
    EXPECT_NE(run.File("FROM_DL2.DAT")
                  .find("\xA7"
                        "D\r\nThermodynamische Analyse"),
              std::string::npos);
  }
}

// A substance without a chemical exergy in the chosen table: the analysis says so, and the
// shares are not made up from a zero.
TEST(Stage2Energy, NoExergyAnalysisWithoutEverySubstancesExergy) {
  SolverRun run = MethaneInAir(kIsenthalpicIsobaric);
  SetTableOneExergies(run);
  run.st.Komp[6].Ex0Chem = 0;  // carbon monoxide
  ASSERT_EQ(run.Both(), stage2::kCpBeyondRange) << Message(run);
  for (int k = 7; k <= 10; ++k) EXPECT_EQ(run.st.EffValues[static_cast<std::size_t>(k)], 0);
  EXPECT_NE(AnalysisText(run).find("gives no standard chemical exergy for substance(s) (6)"), std::string::npos);
  EXPECT_GT(run.st.EffValues[4], 0);  // the exergy lost needs no chemical exergies
}

// The diagram of an isenthalpic-isobaric and an isentropic-isochoric run: along the extent the
// temperature keeps H (S) of the start, so dH/dXi (dS/dXi) vanishes on the path; the path meets
// the end state at its extent and temperature, where the characteristic function (S at constant
// p and H, U at constant V and S) has its extremum.
TEST(Stage2Energy, DiagramAlongThePathOfTheReactionType) {
  struct Case {
    ReactionTypeCode type;
    int heldColumn;  // of the row values: 14 dH/dXi, 16 dS/dXi
    bool maximum;    // the characteristic function at equilibrium: S a maximum, U a minimum
  };
  for (const Case& c : {Case{kIsenthalpicIsobaric, 14, true}, Case{kIsentropicIsochoric, 16, false}}) {
    SCOPED_TRACE(CodeNumber(c.type));
    SolverRun run = Ammonia(c.type, 600, 20000);
    ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
    solverfiles::DiagramData d;
    ASSERT_TRUE(solverfiles::ParseDiagramData(run.File("ksi_z_dz.gra"), 1000, d));
    ASSERT_GT(d.rows.size(), 100u);
    const double xiEnd = run.st.Xi_Equ[1];
    EXPECT_EQ(d.header[2].values[1], run.st.T_Calc);
    bool crossed = false;
    for (std::size_t k = 0; k + 1 < d.rows.size(); ++k) {
      const auto& row = d.rows[k];
      EXPECT_LT(std::fabs(row.values[static_cast<std::size_t>(c.heldColumn)]), 1e-6 * std::fabs(row.values[12]) + 1e-6);
      const auto& next = d.rows[k + 1];
      if (row.xi <= xiEnd && next.xi > xiEnd) {
        // The temperature of the path at the end's extent, and the extremum there.
        const double T = row.values[1] + (next.values[1] - row.values[1]) * (xiEnd - row.xi) / (next.xi - row.xi);
        EXPECT_NEAR(T / run.st.T_Calc, 1, 1e-4);
        crossed = true;
        EXPECT_EQ(row.values[10] > 0, c.maximum);
        EXPECT_EQ(next.values[10] > 0, !c.maximum);
      }
    }
    EXPECT_TRUE(crossed);
  }
}

// The same path with the phase models, for every non-isothermal type: the real system at the
// amounts of each extent keeps the start's S, H or U at the start's pressure or volume, meets the
// end of the run at its extent and temperature, and the function of reaction (the derivative of
// the characteristic function along the path) changes sign there. A liquid's state functions step
// with T by about `rounding` times 1E-10 (see RoundTripCase): its derivatives along the path, taken
// over steps of 1E-4 of the range, carry that noise (the ideal liquid's path as well), so there
// only the values are checked.
void ExpectPathDiagram(const RoundTripCase& c) {
  constexpr int kPoints = 40;
  constexpr std::size_t kFunctionOfReaction = 10, kV = 3, kS = 4, kH = 8, kU = 9, kT = 1, kP = 2, kDeltaRG = 12,
                        kSlopeOfH = 14, kSlopeOfU = 15, kSlopeOfS = 16, kSlopeOfT = 19;
  for (ReactionTypeCode type : c.types) {
    SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(CodeNumber(type)));
    SolverRun run = c.make(type);
    c.model(run.st);
    run.st.NP = kPoints;
    ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
    solverfiles::DiagramData d;
    std::string why;
    ASSERT_TRUE(solverfiles::ParseDiagramData(run.File("ksi_z_dz.gra"), kPoints, d, &why)) << why;
    ASSERT_EQ(d.rows.size(), std::size_t{kPoints});
    const auto& start = d.header[1].values;
    const std::size_t held = type == kIsentropicIsobaric || type == kIsentropicIsochoric ? kS
                             : type == kIsenthalpicIsobaric                              ? kH
                                                                                         : kU;
    const bool isochoric = type == kIsentropicIsochoric || type == kIsoenergeticIsochoric;
    const double scale = std::fabs(start[held]) + c.T0 * std::fabs(start[kS]);
    const std::size_t heldSlope = held == kS ? kSlopeOfS : held == kH ? kSlopeOfH : kSlopeOfU;
    const bool smooth = c.rounding == 1;
    for (const auto& row : d.rows) {
      EXPECT_LT(std::fabs(row.values[held] - start[held]), 1e-10 * c.rounding * scale) << row.label;
      if (smooth) {
        EXPECT_LT(std::fabs(row.values[heldSlope]), 1e-6 * std::fabs(row.values[kDeltaRG])) << row.label;
      }
      if (isochoric)
        EXPECT_LT(Relative(row.values[kV], start[kV]), 1e-8) << row.label;
      else
        EXPECT_EQ(row.values[kP], c.p0) << row.label;
    }
    const double xiEnd = run.st.Xi_Equ[1], TEnd = run.st.T_Calc;
    EXPECT_EQ(d.header[2].values[kT], TEnd);
    bool crossed = false;
    for (std::size_t k = 0; k + 1 < d.rows.size(); ++k) {
      const auto &row = d.rows[k].values, &next = d.rows[k + 1].values;
      if (!(d.rows[k].xi <= xiEnd && d.rows[k + 1].xi > xiEnd)) continue;
      crossed = true;
      const double share = (xiEnd - d.rows[k].xi) / (d.rows[k + 1].xi - d.rows[k].xi);
      // The nearer row lies within the temperature step of one row spacing of the end.
      const auto& nearest = share < 0.5 ? row : next;
      EXPECT_LT(std::fabs(nearest[kT] - TEnd), std::fabs(next[kT] - row[kT]));
      // Between the two rows with their slopes dT/dXi (cubic Hermite), the path reaches the end
      // temperature; without the slopes, on the line between them, to what its curvature allows.
      const double h = d.rows[k + 1].xi - d.rows[k].xi, t = share;
      if (smooth) {
        const double T = (2 * t * t * t - 3 * t * t + 1) * row[kT] + (t * t * t - 2 * t * t + t) * h * row[kSlopeOfT] +
                         (3 * t * t - 2 * t * t * t) * next[kT] + (t * t * t - t * t) * h * next[kSlopeOfT];
        EXPECT_NEAR(T / TEnd, 1, 1e-6);
        EXPECT_LT(row[kFunctionOfReaction] * next[kFunctionOfReaction], 0) << "changes sign at the equilibrium";
      } else {
        EXPECT_NEAR((row[kT] + (next[kT] - row[kT]) * t) / TEnd, 1, 1e-4);
      }
    }
    EXPECT_TRUE(crossed);
  }
}

TEST(Stage2Energy, DiagramAlongThePathWithThePhaseModels) {
  const std::vector<RoundTripCase> cases = {
      {"ammonia, Peng-Robinson (200 bar)", [](ReactionTypeCode type) { return Ammonia(type, 600, 20000); }, 600, 20000,
       kAllTypes, 1, [](ProjectState& st) { st.VapourModel = kGasPengRobinson; }},
      EsterificationNrtlCase(),
  };
  for (const RoundTripCase& c : cases) ExpectPathDiagram(c);
}

// Soave-Redlich-Kwong's enthalpy steps with T where nitrogen's term 1 + m (1 - sqrt(T/Tc)) passes
// zero (near 1031 K): the paths at constant p and H and at constant V and U cross that temperature,
// where no temperature holds the start's function at the amounts of the extent. Those rows are left
// out, whichever side of the step the search ends on; every row shown holds the function.
TEST(Stage2Energy, PathLeavesOutTheRowsWhereAModelsFunctionSteps) {
  constexpr int kPoints = 120, kStepRows = 3;
  constexpr std::size_t kH = 8, kU = 9, kT = 1;
  constexpr double kStepTemperature = 1031.36;  // K
  for (ReactionTypeCode type : {kIsenthalpicIsobaric, kIsoenergeticIsochoric}) {
    SCOPED_TRACE(CodeNumber(type));
    SolverRun run = Ammonia(type, 600, 20000);
    run.st.VapourModel = kGasSoaveRedlichKwong;
    run.st.MixingRule = kMixVanDerWaals;
    run.st.NP = kPoints;
    ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
    solverfiles::DiagramData d;
    ASSERT_TRUE(solverfiles::ParseDiagramData(run.File("ksi_z_dz.gra"), kPoints, d));
    const std::size_t held = type == kIsenthalpicIsobaric ? kH : kU;
    const double start = d.header[1].values[held];
    bool below = false, above = false;
    for (const auto& row : d.rows) {
      EXPECT_LT(std::fabs(row.values[held] - start), 1e-9 * std::fabs(start)) << row.label;
      below = below || row.values[kT] < kStepTemperature;
      above = above || row.values[kT] > kStepTemperature;
    }
    EXPECT_TRUE(below && above) << "the path crosses the step";
    EXPECT_GE(d.rows.size(), std::size_t{kPoints - kStepRows});
  }
}

// With the ideal gas the phase models' path is the ideal one: the same rows, temperatures and
// state functions to the precision of the temperature search, and the same derivatives to that of
// the difference quotients.
TEST(Stage2Energy, PathWithThePhaseModelsIsTheIdealPathForTheIdealGas) {
  constexpr int kPoints = 30;
  constexpr std::size_t kDeltaRG = 12, kCurvature = 20;
  SolverRun run = Ammonia(kIsothermalIsobaric, 600, 20000);
  run.st.NP = kPoints;
  ASSERT_PRED1(test::ValuesComplete, run.Both()) << Message(run);
  const Tasks tasks = TasksOf(run);
  for (ReactionTypeCode type : kAllTypes) {
    SCOPED_TRACE(CodeNumber(type));
    const Stage2Task task = SecondTask(tasks, type, 600, 20000);
    const Stage2Result ideal = RunStage2(task, tasks.substances);
    Stage2Result models;
    ComputeWithPhaseModels(task, tasks.substances, {}, models);
    ASSERT_PRED1(test::ValuesComplete, ideal.file.code) << ideal.file.message;
    ASSERT_EQ(models.file.code, ideal.file.code) << models.file.message;
    ASSERT_TRUE(ideal.diagram && models.diagram);
    const solverfiles::DiagramData &a = *ideal.diagram, &b = *models.diagram;
    ASSERT_EQ(a.rows.size(), std::size_t{kPoints});  // every row: none lost to a search started on its root
    ASSERT_EQ(b.rows.size(), a.rows.size());
    for (std::size_t k = 0; k < a.header.size(); ++k)
      for (std::size_t c = 0; c < a.header[k].values.size(); ++c)
        EXPECT_NEAR(b.header[k].values[c], a.header[k].values[c], 1e-9 * (1 + std::fabs(a.header[k].values[c])))
            << a.header[k].label << ", value " << c;
    for (std::size_t k = 0; k < a.rows.size(); ++k) {
      EXPECT_EQ(b.rows[k].label, a.rows[k].label);
      EXPECT_EQ(b.rows[k].xi, a.rows[k].xi);
      for (std::size_t c = 0; c < a.rows[k].values.size(); ++c) {
        // The values; the derivatives, differences at steps of 1E-4 of the range that magnify the
        // 1E-12 to which each temperature is found (a derivative that vanishes on the path is
        // such noise, measured against delta(R)g); the second derivative of G the more so.
        const double value = std::fabs(a.rows[k].values[c]), scale = std::fabs(a.rows[k].values[kDeltaRG]);
        const double tolerance = c < 10 || c == 11 ? 1e-9 * (1 + value)
                                 : c == kCurvature ? 1e-3 * (1 + value)
                                                   : 1e-6 * (1 + value + scale);
        EXPECT_NEAR(b.rows[k].values[c], a.rows[k].values[c], tolerance) << a.rows[k].label << ", value " << c;
      }
    }
  }
}

}  // namespace
}  // namespace qv::thermo
