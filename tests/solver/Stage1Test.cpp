// The first stage: standard functions against hand calculations and independent numerical
// integration, every heat-capacity option, both reference systems, the liquid standard state,
// the special case of one degree of freedom, and every error and warning code.
#include "SampleSubstances.h"
#include "solver/Constants.h"
#include "solver/GasModelChecks.h"
#include "solver/HeatCapacityIntegrals.h"
#include "solver/Stage1.h"
#include "solver/StandardState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace qv::thermo {
namespace {

using test::AsLoaded;
using test::Sample;

struct Case {
  std::vector<SubstanceData> substances;
  Stage1Task task;
};

// A task over the named substances with one heat-capacity code each and the reactions as
// columns of nu (nu[i][r]).
Case Make(const std::vector<std::string>& names, std::vector<int> cp, std::vector<std::vector<double>> nu, double T,
          double p, PhaseChoiceCode phaseChoice = kPhaseVapour) {
  Case c;
  for (const std::string& n : names) c.substances.push_back(Sample(n));
  c.substances = AsLoaded(c.substances);
  Stage1Task& t = c.task;
  t.substances = static_cast<int>(names.size());
  t.refSystem = kRefFormation;
  t.cpEquation = std::move(cp);
  t.phaseChoice = phaseChoice;
  t.hlvMethod = kHvapFromVapourPressure;
  t.vapourPressure.assign(names.size(), 0.0);
  t.molarVolume.assign(names.size(), 0.0);
  for (const SubstanceData& s : c.substances) t.vpEquation.push_back(s.wagner.THi > 0 ? 5 : 0);
  t.reactions = static_cast<int>(nu.front().size());
  t.nu = std::move(nu);
  t.T = T;
  t.p = p;
  return c;
}

Stage1Result RunCase(const Case& c) { return RunStage1(c.task, c.substances); }

Case Ammonia(double T, double p = kStandardPressure) {
  return Make({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, T, p);
}

// The polynomial cp of a sample, evaluated here on its own, for an independent integration.
double PolyCp(const CpRec& c, double T) { return c.C0 + T * (c.C1 + T * (c.C2 + T * (c.C3 + T * c.C4))); }

// delta(R)G0 from the formation quantities and Simpson integration of the sample polynomials.
double SimpsonDeltaRG0(const std::vector<std::string>& names, const std::vector<double>& nu, double T) {
  const int steps = 2000;
  double g = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const SubstanceData s = Sample(names[i]);
    double dh = 0, ds = 0;
    const double h = (T - kStandardTemperature) / steps;
    for (int k = 0; k <= steps; ++k) {
      const double t = kStandardTemperature + k * h;
      const double w = (k == 0 || k == steps) ? 1 : (k % 2 ? 4 : 2);
      dh += w * PolyCp(s.cpIgPoly, t);
      ds += w * PolyCp(s.cpIgPoly, t) / t;
    }
    dh *= h / 3;
    ds *= h / 3;
    const double h0 = s.komp.DhfIG, s0 = (static_cast<double>(s.komp.DhfIG) - s.komp.DgfIG) / kStandardTemperature;
    g += nu[i] * (h0 + dh - T * (s0 + ds));
  }
  return g;
}

TEST(Stage1, AmmoniaStandardGibbsFunctionAt298IsTwiceTheGibbsFunctionOfFormation) {
  const Stage1Result r = RunCase(Ammonia(kStandardTemperature));
  ASSERT_EQ(r.code, stage1::kOk);
  EXPECT_NEAR(r.deltaRG0[0], 2 * -16400.0, 1e-9 * 32800);
  // The decomposition written the other way round gives -2 x DgfIG(NH3).
  Case back = Ammonia(kStandardTemperature);
  back.task.nu = {{1}, {3}, {-2}};
  EXPECT_NEAR(RunCase(back).deltaRG0[0], -2 * -16400.0, 1e-9 * 32800);
}

TEST(Stage1, AmmoniaAt700KMatchesNumericalIntegrationAndTheLiterature) {
  const Stage1Result r = RunCase(Ammonia(700));
  ASSERT_EQ(r.code, stage1::kOk);
  const double expected = SimpsonDeltaRG0({"nitrogen", "hydrogen", "ammonia"}, {-1, -3, 2}, 700);
  EXPECT_NEAR(r.deltaRG0[0], expected, 1e-6 * std::fabs(expected));
  const double lnK = -r.deltaRG0[0] / (kGasConstant * 700);
  EXPECT_GT(lnK, -9.8);  // about -9.3 from the JANAF tables
  EXPECT_LT(lnK, -8.8);
  // The columns are consistent: g = h - T s, and the ideal gas has no condensed volume.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.pure[0][i], r.pure[1][i] - 700 * r.pure[2][i], 1e-9 * std::fabs(r.pure[1][i]) + 1e-6);
    EXPECT_EQ(r.pure[4][i], 0);
    EXPECT_GT(r.pure[3][i], 28);
  }
  EXPECT_DOUBLE_EQ(r.T, 700);
}

TEST(Stage1, HeatCapacityOptions) {
  // Ammonia synthesis at 700 K: each option against its own closed form.
  const std::vector<std::string> names = {"nitrogen", "hydrogen", "ammonia"};
  const std::vector<double> nu = {-1, -3, 2};
  const double T = 700, T0 = kStandardTemperature;
  auto constantCp = [&](double at) {
    double g = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const SubstanceData s = Sample(names[i]);
      const double c = PolyCp(s.cpIgPoly, at);
      const double s0 = (static_cast<double>(s.komp.DhfIG) - s.komp.DgfIG) / T0;
      g += nu[i] * (s.komp.DhfIG + c * (T - T0) - T * (s0 + c * std::log(T / T0)));
    }
    return g;
  };
  // delta(R)cp = 0: g(T) = h0 - T s0 with s0 = (h0 - g0)/T0.
  double zeroCp = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const SubstanceData s = Sample(names[i]);
    const double s0 = (static_cast<double>(s.komp.DhfIG) - s.komp.DgfIG) / T0;
    zeroCp += nu[i] * (s.komp.DhfIG - T * s0);
  }
  struct Option {
    UlichOptionCode ulich;
    double cpTemperature;
    double expected;
  };
  const std::vector<Option> options = {
      {kUlichZeroDeltaCp, 0, zeroCp},
      {kUlichAt298, 0, constantCp(T0)},
      {kUlichAtMean, 0, constantCp(0.5 * (T0 + T))},
      {kUlichAtChosenTemperature, 550, constantCp(550)},
      {kUlichHeldAboveLimit, 0, SimpsonDeltaRG0(names, nu, T)},  // below the upper limit: as exact
  };
  for (const Option& o : options) {
    SCOPED_TRACE(CodeNumber(o.ulich));
    Case c = Ammonia(T);
    c.task.ulichOption = o.ulich;
    c.task.constantCpTemperature = o.cpTemperature;
    const Stage1Result r = RunCase(c);
    ASSERT_EQ(r.code, stage1::kOk);
    EXPECT_NEAR(r.deltaRG0[0], o.expected, 1e-6 * std::fabs(o.expected));
  }
}

TEST(Stage1, PolynomialHeldAboveItsUpperLimit) {
  // At 2000 K, 500 K above the limit of 1500 K: option 5 continues with cp(1500 K).
  const CpRec set = Sample("ammonia").cpIgPoly;
  const HeatCapacityFunction f(set, CpForm::IdealGasPolynomial, 100);
  const Increments held = HeatIncrements(f, kUlichHeldAboveLimit, 0, kStandardTemperature, 2000);
  const Increments exact = HeatIncrements(f, kUlichExact, 0, kStandardTemperature, 2000);
  const double cpTop = PolyCp(set, 1500);
  EXPECT_NEAR(held.cp, cpTop, 1e-9 * cpTop);
  EXPECT_NEAR(held.dh, f.H(1500) - f.H(kStandardTemperature) + cpTop * 500, 1e-9 * held.dh);
  EXPECT_NEAR(held.ds, f.S(1500) - f.S(kStandardTemperature) + cpTop * std::log(2000.0 / 1500), 1e-9 * held.ds);
  EXPECT_GT(std::fabs(held.dh - exact.dh), 1);
}

TEST(Stage1, ExactIntegralsOfEveryHeatCapacityShape) {
  // d/dT of the antiderivatives is the database's own heat capacity, for every shape.
  struct Shape {
    CpRec set;
    CpForm form;
    HeatCapacityFunction::Shape shape;
  };
  CpRec poly = Sample("water").cpIgPoly;
  CpRec inverse = poly;
  inverse.C0 = 0;
  inverse.C1 = 30;
  inverse.C4 = -2e5;
  CpRec cubic = Sample("graphite").cpSolid;
  CpRec sinh;
  sinh.C0 = 33.363f;
  sinh.C1 = 26.79f;
  sinh.C2 = 2610.5f;
  sinh.C3 = 8.896f;
  sinh.C4 = 1169;
  sinh.TLo = 100;
  sinh.THi = 2273;
  CpRec dipprLiquid = sinh;
  // A constant cp written in the sinh/cosh form (argon: C1 = C3 = 0, C2 = C4 = 1000 K), and a set
  // at the limits of its terms (C2 = C4 = 0: the sinh term is C1, the cosh term 0).
  CpRec argon{20.786f, 0, 1000, 0, 1000, 200, 6000};
  CpRec limits = sinh;
  limits.C2 = limits.C4 = 0;
  const std::vector<Shape> shapes = {
      {poly, CpForm::IdealGasPolynomial, HeatCapacityFunction::Shape::Power4},
      {inverse, CpForm::IdealGasPolynomial, HeatCapacityFunction::Shape::InverseSquare},
      {cubic, CpForm::Solid, HeatCapacityFunction::Shape::Cubic},
      {sinh, CpForm::IdealGasSinh, HeatCapacityFunction::Shape::SinhCosh},
      {dipprLiquid, CpForm::Liquid, HeatCapacityFunction::Shape::SinhCosh},
      {argon, CpForm::IdealGasSinh, HeatCapacityFunction::Shape::SinhCosh},
      {limits, CpForm::IdealGasSinh, HeatCapacityFunction::Shape::SinhCosh},
  };
  for (const Shape& s : shapes) {
    const HeatCapacityFunction f(s.set, s.form, 100);
    EXPECT_EQ(f.GetShape(), s.shape);
    const bool sinhForm = s.shape == HeatCapacityFunction::Shape::SinhCosh;
    // The sinh/cosh form down to where its terms have vanished (C2/T beyond what sinh holds).
    std::vector<double> temperatures = {150.0, 298.15, 700.0, 1400.0};
    if (sinhForm) temperatures.insert(temperatures.end(), {1.0, 3.0, 6000.0});
    for (double T : temperatures) {
      const double h = 1e-3;
      const double cp = HeatCapacity(s.set, s.form, T, 100);
      EXPECT_NEAR((f.H(T + h) - f.H(T - h)) / (2 * h), cp, 2e-6 * std::fabs(cp) + 1e-6) << T;
      EXPECT_NEAR(T * (f.S(T + h) - f.S(T - h)) / (2 * h), cp, 2e-6 * std::fabs(cp) + 1e-6) << T;
      EXPECT_NEAR(f.Cp(T), cp, 1e-6 * std::fabs(cp));
    }
  }
}

TEST(Stage1, ConventionalReferenceStateAndItsFallback) {
  // With conventional entropies delta(R)G0(298) = delta(R)H0 - T0 sum nu S: the data's small
  // inconsistency with the Gibbs functions of formation shows; without an entropy the stage
  // falls back on the quantities of formation and warns.
  Case c = Ammonia(kStandardTemperature);
  c.task.refSystem = kRefConventionalEntropy;
  const Stage1Result r = RunCase(c);
  ASSERT_EQ(r.code, stage1::kOk);
  const double expected = 2 * -45898.0 - kStandardTemperature * (2.0 * 192.66f - 191.5f - 3.0 * 130.571f);
  EXPECT_NEAR(r.deltaRG0[0], expected, 1e-6);
  EXPECT_NEAR(r.pure[2][2], 192.66, 1e-4);  // the absolute entropy of ammonia
  c.substances[1].komp.SIG = 0;
  const Stage1Result fallback = RunCase(c);
  EXPECT_EQ(fallback.code, stage1::kReferenceChanged);
  EXPECT_EQ(fallback.substanceCodes, (std::vector<int>{0, 1, 0}));
  EXPECT_NEAR(fallback.deltaRG0[0], 2 * -16400.0, 1e-6);
}

TEST(Stage1, LiquidStandardStateFromTheVapourPressure) {
  // Water in the liquid mixing phase at 298.15 K and 101.325 kPa: g(l) = g(ig) + RT ln(p0/p0)
  // + v (p - p0(T)), h(l) = h(ig) - delta(LV)h; the result lies near the tabulated liquid.
  const double T = kStandardTemperature, p = kStandardPressure;
  Case c = Make({"water", "methanol"}, {1, 1}, {{1}, {-1}}, T, p, kPhaseLiquid);
  const Stage1Result r = RunCase(c);
  ASSERT_EQ(r.code, stage1::kOk);
  const double psat = r.pure[5][0];
  EXPECT_NEAR(psat, 3.17, 0.03);
  const double v = r.pure[4][0];
  EXPECT_NEAR(v, 18.015 / 997, 2e-4);
  const double gIG = -228590;
  EXPECT_NEAR(r.pure[0][0], gIG + kGasConstant * T * std::log(psat / kStandardPressure) + v * (p - psat),
              1e-6 * 228590);
  EXPECT_NEAR(r.pure[0][0], -237176, 30);   // liquid water at 25 degC
  EXPECT_NEAR(r.pure[1][0], -285790, 400);  // h(ig) - delta(LV)h from the vapour-pressure slope
  EXPECT_NEAR(r.pure[6][0], 43976, 400);
  // The other methods of the enthalpy of vaporisation give other h, the same g.
  for (VaporisationMethodCode method : {kHvapDatabase, kHvapChen, kHvapKobayashi}) {
    SCOPED_TRACE(CodeNumber(method));
    c.task.hlvMethod = method;
    const Stage1Result m = RunCase(c);
    ASSERT_EQ(m.code, stage1::kOk);
    EXPECT_DOUBLE_EQ(m.pure[0][0], r.pure[0][0]);
    EXPECT_NEAR(m.pure[6][0], 43976, 0.07 * 43976);  // correlations: within a few per cent for water
  }
  // Henry's law (negative code) takes the same function as a Henry constant.
  c.task.hlvMethod = kHvapFromVapourPressure;
  c.task.vpEquation[0] = -5;
  EXPECT_DOUBLE_EQ(RunCase(c).pure[0][0], r.pure[0][0]);
}

TEST(Stage1, PureSolidFromItsRealStateData) {
  // Graphite at 1000 K and 2 MPa: h = int cp, s = S298 + int cp/T, g = h - T s + v (p - p0).
  Case c = Make({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, 1000, 2000);
  const Stage1Result r = RunCase(c);
  ASSERT_EQ(r.code, stage1::kOk);
  const HeatCapacityFunction f(Sample("graphite").cpSolid, CpForm::Solid, 100);
  const double v = 12.0107 / 2260;
  EXPECT_NEAR(r.pure[4][0], v, 1e-9);
  const double h = f.H(1000) - f.H(kStandardTemperature) + v * (2000 - kStandardPressure);
  const double s = 0 + (f.S(1000) - f.S(kStandardTemperature));  // formation entropy 0
  EXPECT_NEAR(r.pure[1][0], h, 1e-6 * h);
  EXPECT_NEAR(r.pure[0][0], h - 1000 * s, 1e-6 * std::fabs(h));
  EXPECT_NEAR(r.pure[1][0], 11800 + v * (2000 - kStandardPressure), 150);  // JANAF H(1000) - H(298) = 11.795 kJ/mol
}

TEST(Stage1, SpecialCaseFindsTemperatureOrPressure) {
  // Ammonia synthesis with a composition whose Kx is 0.01 (mole fractions of the first reaction):
  // at p = 30 MPa the temperature, at T = 700 K the pressure, at which it is at equilibrium.
  const double Kx = 0.01;
  Case c = Ammonia(-Kx, 30000);
  Stage1Result r = RunCase(c);
  ASSERT_EQ(r.code, stage1::kOk);
  EXPECT_DOUBLE_EQ(r.p, 30000);
  double lnK = -r.deltaRG0[0] / (kGasConstant * r.T);
  EXPECT_NEAR(lnK, std::log(Kx) - 2 * std::log(30000 / kStandardPressure), 1e-8);
  EXPECT_GT(r.T, 300);
  EXPECT_LT(r.T, 1500);
  c = Ammonia(700, -Kx);
  r = RunCase(c);
  ASSERT_EQ(r.code, stage1::kOk);
  EXPECT_DOUBLE_EQ(r.T, 700);
  lnK = -r.deltaRG0[0] / (kGasConstant * 700);
  EXPECT_NEAR(std::log(Kx) - 2 * std::log(r.p / kStandardPressure), lnK, 1e-8);
  // The water-gas shift keeps its amount of gas: no pressure can change Kx.
  Case shift =
      Make({"carbon monoxide", "water", "carbon dioxide", "hydrogen"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}}, 900, -3.7);
  EXPECT_EQ(RunCase(shift).code, stage1::kNoPressureFound);
  // A Kx beyond what any temperature between 100 and 6000 K gives.
  EXPECT_EQ(RunCase(Ammonia(-1e-300, 100)).code, stage1::kNoTemperatureFound);
}

// A real-gas model and conditions; ammonia gets its critical density for the volume check.
void Conditions(Case& c, VapourModelCode gasModel, double T, double p) {
  c.task.gasModel = gasModel;
  c.task.T = T;
  c.task.p = p;
  c.substances[2].komp.RhoC = 235.01f;
}

// Nitrogen's ideal-gas cp as a sinh/cosh set with the first parameter `first`.
void SinhSet(Case& c, float first) {
  c.task.cpEquation[0] = kCpIdealGasSinh;
  c.substances[0].cpIgSinh = {first, 8.6f, 1701.6f, 0.1f, 909.8f, 50, 1500};
  c.substances[0].cpIgSinhAvailable = true;
}

TEST(Stage1, ErrorAndWarningCodes) {
  struct Bad {
    const char* what;
    std::function<void(Case&)> spoil;
    ReturnCode code;
    std::vector<int> substanceCodes;
  };
  const std::vector<Bad> cases = {
      {"T and p zero", [](Case& c) { c.task.T = 0; }, stage1::kNoTemperaturePressure, {0, 0, 0}},
      {"both negative",
       [](Case& c) {
         c.task.T = -1;
         c.task.p = -1;
       },
       stage1::kNoTemperaturePressure,
       {0, 0, 0}},
      {"unknown option", [](Case& c) { c.task.ulichOption = UlichOptionCode{6}; }, stage1::kUlichOption, {0, 0, 0}},
      {"option 4 without temperature",
       [](Case& c) { c.task.ulichOption = kUlichAtChosenTemperature; },
       stage1::kUlichOption,
       {0, 0, 0}},
      {"no heat capacity", [](Case& c) { c.task.cpEquation[1] = 0; }, stage1::kDataMissing, {0, 1, 0}},
      {"no formation data",
       [](Case& c) {
         c.substances[2].komp.DhfIG = 0;
         c.substances[2].komp.DgfIG = 0;
       },
       stage1::kDataMissing,
       {0, 0, 1}},
      {"negative cp", [](Case& c) { c.substances[0].cpIgPoly.C2 = -1e-3f; }, stage1::kNegativeCp, {2, 0, 0}},
      {"sinh parameter negative",
       [](Case& c) {
         c.task.cpEquation[0] = 2;
         c.substances[0].cpIgSinh = {29.1f, 8.6f, 1701.6f, 0.1f, -909.8f, 50, 1500};
         c.substances[0].cpIgSinhAvailable = true;
       },
       stage1::kSinhNegative,
       {1, 0, 0}},
      {"cp below the molecular limit",
       [](Case& c) { c.substances[1].cpIgPoly.C0 = 20; },
       stage1::kCpBelowLimit,
       {0, 4, 0}},
      // A sinh/cosh set whose parameters are all positive but its first: cp = -38 kJ/(kmol K) at
      // 700 K; with a first of 20 it is positive, but below the limit of nitrogen's molecule.
      {"sinh/cosh cp negative", [](Case& c) { SinhSet(c, -40); }, stage1::kNegativeCp, {2, 0, 0}},
      {"sinh/cosh cp below the molecular limit", [](Case& c) { SinhSet(c, 20); }, stage1::kCpBelowLimit, {4, 0, 0}},
      // A set whose limits stand the wrong way round is valid nowhere: not usable, in any form.
      {"sinh/cosh limits the wrong way round",
       [](Case& c) {
         SinhSet(c, 29.1f);
         std::swap(c.substances[0].cpIgSinh.TLo, c.substances[0].cpIgSinh.THi);
       },
       stage1::kDataMissing,
       {1, 0, 0}},
      {"polynomial limits the wrong way round",
       [](Case& c) { std::swap(c.substances[2].cpIgPoly.TLo, c.substances[2].cpIgPoly.THi); },
       stage1::kDataMissing,
       {0, 0, 1}},
      {"liquid without vapour pressure",
       [](Case& c) {
         c.task.phaseChoice = kPhaseLiquid;
         c.task.vpEquation[2] = 0;
       },
       stage1::kDataMissing,
       {1, 1, 1}},
      // The real-gas models on the pure gases: ammonia's virial volume at 300 K and 30 MPa is
      // below the co-volume; at 350 K and 5 MPa ammonia is a liquid for Peng-Robinson.
      {"virial unsuited", [](Case& c) { Conditions(c, kGasVirial, 300, 30000); }, stage1::kVirialUnsuited, {0, 0, 1}},
      {"virial unsuited and negative cp",
       [](Case& c) {
         Conditions(c, kGasVirialVanDerWaals, 300, 30000);
         c.substances[0].cpIgPoly.C2 = -1e-3f;
       },
       stage1::kVirialAndNegativeCp,
       {2, 0, 1}},
      {"virial above 4000 kPa",
       [](Case& c) { Conditions(c, kGasVirialVanDerWaalsKij, 700, 30000); },
       stage1::kVirialHighPressure,
       {0, 0, 0}},
      {"below the critical volume",
       [](Case& c) { Conditions(c, kGasPengRobinson, 350, 5000); },
       stage1::kBelowCriticalVolume,
       {0, 0, 1}},
      {"virial above 4000 kPa and below the critical volume",
       [](Case& c) { Conditions(c, kGasVirial, 380, 20000); },
       stage1::kVirialAndBelowCritical,
       {0, 0, 1}},
      {"virial above 4000 kPa and low cp",
       [](Case& c) {
         Conditions(c, kGasVirial, 700, 30000);
         c.substances[1].cpIgPoly.C0 = 20;
       },
       stage1::kVirialAndCpBelowLimit,
       {0, 4, 0}},
      {"below the critical volume and low cp",
       [](Case& c) {
         Conditions(c, kGasSoaveRedlichKwong, 350, 5000);
         c.substances[1].cpIgPoly.C0 = 20;
       },
       stage1::kBelowCriticalAndCp,
       {0, 4, 1}},
      {"all three warnings",
       [](Case& c) {
         Conditions(c, kGasVirial, 380, 20000);
         c.substances[1].cpIgPoly.C0 = 20;
       },
       stage1::kAllThreeWarnings,
       {0, 4, 1}},
  };
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.what);
    Case c = Ammonia(700, 30000);
    b.spoil(c);
    const Stage1Result r = RunCase(c);
    EXPECT_EQ(r.code, b.code);
    EXPECT_EQ(r.substanceCodes, b.substanceCodes);
    if (!stage1::HasValues(r.code)) {
      EXPECT_FALSE(r.message.empty());
    }
  }
  // Delta(R)cp = 0 needs no heat capacity at all.
  Case c = Ammonia(700);
  c.task.cpEquation = {0, 0, 0};
  c.task.ulichOption = kUlichZeroDeltaCp;
  EXPECT_EQ(RunCase(c).code, stage1::kOk);
}

TEST(Stage1, GasVolumesOfTheRealGasModels) {
  KompRec nh3 = Sample("ammonia").komp;
  nh3.RhoC = 235.01f;
  const double vc = 17.031 / 235.01;
  for (VapourModelCode model : {kGasVirial, kGasSoaveRedlichKwong, kGasPengRobinson}) {
    SCOPED_TRACE(CodeNumber(model));
    // Near the ideal gas at low pressure.
    EXPECT_NEAR(ModelGasVolume(nh3, model, 700, 1), kGasConstant * 700, 1e-3 * kGasConstant * 700);
    // Gas below the vapour pressure (about 3.9 MPa at 350 K).
    EXPECT_GT(ModelGasVolume(nh3, model, 350, 1000), vc);
  }
  // Above it the cubic equations give the liquid, the virial series a small gas volume.
  for (VapourModelCode model : {kGasSoaveRedlichKwong, kGasPengRobinson})
    EXPECT_LT(ModelGasVolume(nh3, model, 350, 6000), vc);
  EXPECT_EQ(ModelGasVolume(nh3, kGasIdeal, 350, 1000), 0);
  EXPECT_FALSE(CheckPureGas(nh3, kGasIdeal, 350, 6000).belowCritical);
}

TEST(Stage1, AtomCountsAndMolecularLimits) {
  EXPECT_EQ(AtomCount("H3N"), 4);
  EXPECT_EQ(AtomCount("Ar"), 1);
  EXPECT_EQ(AtomCount("C2H6O"), 9);
  EXPECT_EQ(AtomCount("CO2"), 3);
  EXPECT_EQ(AtomCount("c2"), 0);
  EXPECT_EQ(AtomCount(""), 0);
  EXPECT_NEAR(MolecularCpLimit(2), 0.97 * 3.5 * kGasConstant, 1e-12);
  EXPECT_EQ(MolecularCpLimit(0), 0);
  // A gas's cp below the limit of its molecule whatever its sign, a negative one an error besides,
  // for every form of the function.
  struct Row {
    int cpCode;
    CpRec set;
    unsigned problems;
  };
  const CpRec polynomial = Sample("nitrogen").cpIgPoly;
  const Row rows[] = {
      {kCpIdealGasSinh, {29.1f, 8.6f, 1701.6f, 0.1f, 909.8f, 50, 1500}, 0},
      {kCpIdealGasSinh, {20, 8.6f, 1701.6f, 0.1f, 909.8f, 50, 1500}, kCpBelowMolecularLimit},
      {kCpIdealGasSinh, {-40, 8.6f, 1701.6f, 0.1f, 909.8f, 50, 1500}, kCpBelowMolecularLimit | kNegativeCp},
      {kCpIdealGasPolynomial, polynomial, 0},
      {kCpIdealGasPolynomial, {-40, 0, 0, 0, 0, 50, 1500}, kCpBelowMolecularLimit | kNegativeCp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.set.C0);
    SubstanceInput in;
    in.data = AsLoaded({Sample("nitrogen")}).front();
    in.cpEquation = row.cpCode;
    in.data.cpIgSinh = row.set;
    in.data.cpIgSinhAvailable = true;
    if (row.cpCode == kCpIdealGasPolynomial) in.data.cpIgPoly = row.set;
    const StandardValues v = ComputeStandard(in, Role::GasMixture, StandardOptions{}, 700, kStandardPressure);
    EXPECT_EQ(v.problems & (kCpBelowMolecularLimit | kNegativeCp), row.problems);
  }
}

}  // namespace
}  // namespace qv::thermo
