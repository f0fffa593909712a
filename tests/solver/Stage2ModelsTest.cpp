// The second stage with the real models, through both stages and the main program's files:
// - ammonia synthesis at 723.15 K and 300 atm: with the virial equation, SRK and PR the NH3 mole
//   fraction lies above the ideal-gas value, near the measured 35.5 % (Larson and Dodge, 1923), and
//   the mass-action law holds with the fugacity coefficients;
// - the esterification in the liquid at 350 K: the product of activities equals K with UNIFAC
//   (both methods), NRTL and Wilson;
// - vapour and liquid: methanol synthesis condenses at low temperature and not at high, ammonia
//   with excess nitrogen splits into a vapour and a liquid whose potentials agree, and the
//   two-phase G lies below both homogeneous ones;
// - a real gas at constant volume fills the start volume; given extents; the refusals.
#include "DatabaseSamples.h"
#include "SolverRun.h"
#include "UnifacFiles.h"
#include "calculation/SolverStages.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "exchange/DiagramDataFile.h"
#include "exchange/Stage2Files.h"
#include "solver/Constants.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::thermo {
namespace {

namespace stage1 = solverfiles::stage1;
namespace stage2 = solverfiles::stage2;

using test::SolverRun;

constexpr double kAtm = 101.325;

SolverRun Ammonia(double T, double p, std::vector<double> n0 = {1, 3, 0}, PhaseChoiceCode phaseChoice = kPhaseVapour,
                  ReactionTypeCode type = kIsothermalIsobaric) {
  return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, n0, T, p, phaseChoice, type);
}

SolverRun Esterification(double T) {
  return SolverRun({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                   {1, 1, 0, 0}, T, kAtm, kPhaseLiquid);
}

SolverRun Methanol(double T, double p) {
  return SolverRun({"carbon monoxide", "hydrogen", "methanol"}, {1, 1, 1}, {{-1}, {-2}, {1}}, {1, 2, 0}, T, p,
                   kPhaseVapourLiquid);
}

double Fraction(const ProjectState& st, int i, int N) {
  double total = 0;
  for (int k = 1; k <= N; ++k) total += st.Nres_Glob[Idx(k)];
  return st.Nres_Glob[Idx(i)] / total;
}

TEST(Stage2Models, AmmoniaAt723KAnd300AtmLiesAboveTheIdealGas) {
  SolverRun ideal = Ammonia(723.15, 300 * kAtm);
  ASSERT_EQ(ideal.Both(), stage2::kOk);
  const double yIdeal = Fraction(ideal.st, 3, 3);
  struct Case {
    const char* name;
    VapourModelCode model;
    MixingRuleCode rule;
  };
  for (const Case& c :
       {Case{"virial", kGasVirial, kMixVanDerWaals}, Case{"virial, Lewis rule", kGasVirial, kMixLewis},
        Case{"SRK", kGasSoaveRedlichKwong, kMixVanDerWaals}, Case{"SRK, Chueh", kGasSoaveRedlichKwong, kMixChueh},
        Case{"PR", kGasPengRobinson, kMixVanDerWaals}, Case{"PR, Lewis rule", kGasPengRobinson, kMixLewis}}) {
    SCOPED_TRACE(c.name);
    SolverRun run = Ammonia(723.15, 300 * kAtm);
    run.st.VapourModel = c.model;
    run.st.MixingRule = c.rule;
    const ReturnCode code = run.Both();
    ASSERT_TRUE(code == stage2::kOk || code == stage2::kInteractionsZero) << code;
    const ProjectState& st = run.st;
    const double y = Fraction(st, 3, 3);
    EXPECT_GT(y, yIdeal + 0.02);
    EXPECT_NEAR(y, 0.355, 0.012);
    // The mass-action law with the fugacity coefficients: K = Prod(p_i/p0)^nu Prod(phi^nu).
    EXPECT_NEAR(st.ProdP[1] * st.ProdPhi[1] / st.K_Equ[1], 1, 1e-8);
    EXPECT_LT(st.ProdPhi[1], 0.8);  // the real gas favours the smaller volume
    EXPECT_NEAR(st.DeltaRZ[1] / (kGasConstant * 723.15), 0, 1e-8);
    // The fugacities the result list divides into phi*.
    const double total = st.Nres_V[1] + st.Nres_V[2] + st.Nres_V[3];
    double lnProdPhi = 0;
    const double nu[3] = {-1, -3, 2};
    for (int i = 1; i <= 3; ++i)
      lnProdPhi += nu[i - 1] * std::log(st.FugV[Idx(i)] * total / (st.P_Equ * st.Nres_V[Idx(i)]));
    EXPECT_NEAR(std::exp(lnProdPhi) / st.ProdPhi[1], 1, 1e-5);  // P_Equ is single precision
    EXPECT_NEAR(2 * st.Nres_Glob[1] + st.Nres_Glob[3], 2, 1e-12);
    EXPECT_NEAR(2 * st.Nres_Glob[2] + 3 * st.Nres_Glob[3], 6, 1e-12);
  }
}

// Every vapour model of the table both programs read, taken through both solver stages and their
// files as the main program runs them, meets the ideal gas where every gas is one: at 0.01 kPa the
// same equilibrium, end temperature and enthalpy, at constant T and p and in the energy balance of
// the isenthalpic type. At 300 atm a real gas departs from it and the solver names the model. A
// model that a solver's reader refuses, or one a solver computes as another, fails here by name.
TEST(Stage2Models, EveryVapourModelMeetsTheIdealGasAtLowPressure) {
  namespace codes = solverfiles::stage2;
  constexpr double kLowPressure = 0.01;  // kPa: ln(phi) of these gases at 723 K below 1E-7
  const std::vector<double> n0 = {1, 3, 0.5};
  for (ReactionTypeCode type : {kIsothermalIsobaric, kIsenthalpicIsobaric}) {
    SolverRun ideal = Ammonia(723.15, kLowPressure, n0, kPhaseVapour, type);
    ASSERT_EQ(ideal.Both(), codes::kOk) << ideal.reason;
    for (const VapourModelRow& row : kVapourModelRows) {
      SCOPED_TRACE(std::string(row.window) + ", reaction type " + std::to_string(CodeNumber(type)));
      SolverRun run = Ammonia(723.15, kLowPressure, n0, kPhaseVapour, type);
      run.st.VapourModel = row.code;
      run.st.MixingRule = kMixVanDerWaals;
      ASSERT_EQ(run.Both(), codes::kOk) << run.reason;
      const ProjectState &st = run.st, &gas = ideal.st;
      for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(st.Nres_Glob[Idx(i)] / gas.Nres_Glob[Idx(i)], 1, 1e-6) << "substance " << i;
      EXPECT_NEAR(st.T_Calc / gas.T_Calc, 1, 1e-7);
      EXPECT_NEAR(st.ProdPhi[1], 1, 1e-6);
      EXPECT_NEAR(st.H_Equ, gas.H_Equ, 1e-6 * std::fabs(gas.H_Equ));
      EXPECT_NEAR(st.V_Equ / gas.V_Equ, 1, 1e-6);
    }
  }
  for (const VapourModelRow& row : kVapourModelRows) {
    SCOPED_TRACE(row.window);
    SolverRun run = Ammonia(723.15, 300 * kAtm);
    run.st.VapourModel = row.code;
    run.st.MixingRule = kMixVanDerWaals;
    const ReturnCode code = run.Both();
    ASSERT_TRUE(code == codes::kOk || code == codes::kInteractionsZero) << code << " " << run.reason;
    if (row.family == GasFamily::Ideal) {
      EXPECT_EQ(run.st.ProdPhi[1], 1);
      continue;
    }
    EXPECT_LT(run.st.ProdPhi[1], 0.95);  // a real gas favours the side of fewer molecules
    EXPECT_NE(run.File("FROM_DL2.DAT").find(std::string("Gas phase: ") + row.solver), std::string::npos);
  }
}

// Every activity-coefficient model of the table, through both stages: a substance alone in the
// liquid is a pure liquid, its activity coefficient 1 (ln(gamma) falls with the square of the
// others' fractions), while a trace in it has the coefficient of its dilution, which only the ideal
// mixture takes as 1.
TEST(Stage2Models, EveryLiquidModelMeetsThePureLiquid) {
  namespace codes = solverfiles::stage2;
  for (const GeModelNames& row : kGeModelNames) {
    SCOPED_TRACE(row.window);
    SolverRun run({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                  {1, 1e-6, 0, 0}, 350, kAtm, kPhaseLiquid);
    ASSERT_TRUE(test::ProvideUnifac(run));
    run.st.GEModel = row.code;
    run.st.GEParUnit = kParKelvin;
    for (int i = 1; i <= 4; ++i)
      for (int j = i + 1; j <= 4; ++j) {
        run.st.BinaryPar(1, i, j) = 150.0f * i - 40.0f * j;
        run.st.BinaryPar(2, j, i) = 90.0f * j - 30.0f * i;
        run.st.BinaryPar(3, j, i) = 0.3f;
      }
    ASSERT_EQ(run.Both(), codes::kOk) << run.reason;
    const ProjectState& st = run.st;
    EXPECT_EQ(st.PhaseStateEqu, kPhaseLiquid);
    EXPECT_NEAR(st.Nres_L[1], 1, 1e-5);
    EXPECT_NEAR(st.Dl2KompWert5[1], 0, 1e-9) << "ln(gamma) of the ethanol";
    if (row.code == kGeIdealMixture)
      EXPECT_EQ(st.Dl2KompWert5[4], 0);
    else
      EXPECT_GT(std::fabs(st.Dl2KompWert5[4]), 0.01) << "ln(gamma) of the water";
  }
}

TEST(Stage2Models, EsterificationProductOfActivitiesIsK) {
  struct Case {
    const char* name;
    GeModelCode model;
    GeParUnitCode unit;
  };
  double idealX = 0;
  for (const Case& c :
       {Case{"ideal", kGeIdealMixture, kParKelvin}, Case{"original UNIFAC", kGeOriginalUnifac, kParKelvin},
        Case{"modified UNIFAC", kGeModifiedUnifac, kParKelvin}, Case{"NRTL, K", kGeNrtl, kParKelvin},
        Case{"NRTL, J/mol", kGeNrtl, kParJoulePerMol}, Case{"Wilson, cal/mol", kGeWilson, kParCalPerMol},
        Case{"Wilson, dimensionless", kGeWilson, kParDimensionless}}) {
    SCOPED_TRACE(c.name);
    SolverRun run = Esterification(350);
    ASSERT_TRUE(test::ProvideUnifac(run));
    run.st.GEModel = c.model;
    run.st.GEParUnit = c.unit;
    const bool dimensionless = c.unit == kParDimensionless;
    for (int i = 1; i <= 4; ++i)
      for (int j = i + 1; j <= 4; ++j) {
        // Pair parameters of plausible size; alpha 0.3 for NRTL.
        run.st.BinaryPar(1, i, j) = dimensionless ? 0.6f + 0.1f * i : 150.0f * i - 40.0f * j;
        run.st.BinaryPar(2, j, i) = dimensionless ? 1.2f - 0.1f * j : 90.0f * j - 30.0f * i;
        run.st.BinaryPar(3, j, i) = c.model == kGeNrtl ? 0.3f : 0.0f;
      }
    ASSERT_EQ(run.Both(), stage2::kOk);
    const ProjectState& st = run.st;
    EXPECT_EQ(st.PhaseStateEqu, kPhaseLiquid);
    EXPECT_NEAR(st.ProdXV[1] * st.ProdPhi[1] / st.K_Equ[1], 1, 1e-8);
    EXPECT_NEAR(st.ProdXL[1] * st.ProdF[1] / st.K_Equ[1], 1, 1e-8);
    double activities = 1;
    const double nu[4] = {-1, -1, 1, 1};
    for (int i = 1; i <= 4; ++i) activities *= std::pow(st.ActL[Idx(i)], nu[i - 1]);
    EXPECT_NEAR(activities / st.K_Equ[1], 1, 1e-8);
    if (c.model == kGeIdealMixture)
      idealX = st.ProdXV[1];
    else
      EXPECT_GT(std::fabs(st.ProdXV[1] / idealX - 1), 0.01);  // the model changes the composition
  }
}

// The unit of the NRTL parameters reaches the solver: parameters in K and the same times R in
// J/mol give one equilibrium; taken as J/mol unchanged they give another.
TEST(Stage2Models, UnitOfTheActivityParametersReachesTheSolver) {
  auto run = [](GeParUnitCode unit, float factor) {
    SolverRun r = Esterification(350);
    r.st.GEModel = kGeNrtl;
    r.st.GEParUnit = unit;
    for (int i = 1; i <= 4; ++i)
      for (int j = i + 1; j <= 4; ++j) {
        r.st.BinaryPar(1, i, j) = factor * (60.0f * i - 25.0f * j);
        r.st.BinaryPar(2, j, i) = factor * (40.0f * j - 15.0f * i);
        r.st.BinaryPar(3, j, i) = 0.3f;
      }
    EXPECT_EQ(r.Both(), stage2::kOk);
    return r.st.ProdXV[1];
  };
  const double kelvin = run(kParKelvin, 1), joule = run(kParJoulePerMol, 8.31451f), plain = run(kParJoulePerMol, 1);
  EXPECT_NEAR(joule / kelvin, 1, 1e-5);
  EXPECT_GT(std::fabs(plain / kelvin - 1), 1e-3);
}

// Line 7 of TO_DAL2.DAT carries the unit of the NRTL parameters from the main program to the
// solver: one mixture written in each unit gives the ln gamma of an NRTL written here, at the
// composition and temperature of the result. The values of each unit describe the same mixture
// (g/R in K times the unit's R; dimensionless: tau at 350 K), rounded to single precision as the
// project keeps them, so every unit gives one equilibrium.
TEST(Stage2Models, NrtlInEveryUnitAgreesWithAnIndependentNrtl) {
  constexpr double T = 350, T0 = 273.15;
  struct Unit {
    const char* name;
    GeParUnitCode code;
    double R;  // the gas constant in the unit, K for K; 0: dimensionless
  };
  const int N = 4;
  // g(i-j)/R in K and its slope with T, per ordered pair; alpha and its slope per pair.
  auto g = [](int i, int j) { return 60.0 * i - 25.0 * j + 15.0 * (i - j) * (i - j); };
  auto slope = [](int i, int j) { return 0.2 * (i - j); };
  auto alpha = [](int i, int j) { return 0.2 + 0.05 * (i + j); };
  double reference = 0;
  for (const Unit& u : {Unit{"K", kParKelvin, 1}, Unit{"J/mol", kParJoulePerMol, 8.31451},
                        Unit{"cal/mol", kParCalPerMol, 1.987216}, Unit{"dimensionless", kParDimensionless, 0}}) {
    SCOPED_TRACE(u.name);
    SolverRun run = Esterification(T);
    run.st.GEModel = kGeNrtl;
    run.st.GEParUnit = u.code;
    for (int i = 1; i <= N; ++i)
      for (int j = i + 1; j <= N; ++j) {
        // Par(i-j) a0, a1 at positions 1, 2; Par(j-i) a0, a1 at 4, 5; alpha a0, a1 at 7, 8.
        auto& P = run.st.BinaryPar;
        const bool plain = u.R == 0;
        P(1, i, j) = static_cast<float>(plain ? (g(i, j) + slope(i, j) * (T - T0)) / T : u.R * g(i, j));
        P(2, i, j) = static_cast<float>(plain ? 0 : u.R * slope(i, j));
        P(2, j, i) = static_cast<float>(plain ? (g(j, i) + slope(j, i) * (T - T0)) / T : u.R * g(j, i));
        P(3, i, j) = static_cast<float>(plain ? 0 : u.R * slope(j, i));
        P(3, j, i) = static_cast<float>(alpha(i, j));
      }
    ASSERT_EQ(run.Both(), stage2::kOk) << run.File("FROM_DL2.DAT");
    const ProjectState& st = run.st;
    // The parameters as the task file carries them to the solver, its line 7 the unit.
    solverfiles::ToDal2 task;
    ASSERT_TRUE(solverfiles::ParseToDal2(run.File("TO_DAL2.DAT"), task));
    EXPECT_EQ(task.parameterUnit, u.code);
    EXPECT_EQ(SplitLines(run.File("TO_DAL2.DAT"))[6], " " + std::to_string(CodeNumber(u.code)) + " ");
    // Per pair i < j (in the order (1, 2), (1, 3), ...): Par(i-j) a0, a1, a2, Par(j-i) a0, a1, a2,
    // alpha a0, a1, a2.
    auto pair = [&](int i, int j) -> const std::array<double, 20>& {
      const int a = std::min(i, j), b = std::max(i, j);
      return task.binaryPairs[Idx((a - 1) * N - (a - 1) * a / 2 + (b - a - 1))];
    };
    auto tau = [&](int i, int j) {
      const auto& pr = pair(i, j);
      const std::size_t first = i < j ? 0 : 3;
      return u.R == 0 ? pr[first] : (pr[first] + pr[first + 1] * (T - T0)) / (u.R * T);
    };
    double total = 0;
    for (int i = 1; i <= N; ++i) total += st.Nres_L[Idx(i)];
    std::vector<double> x(Idx(N + 1), 0.0);
    for (int i = 1; i <= N; ++i) x[Idx(i)] = st.Nres_L[Idx(i)] / total;
    auto G = [&](int i, int j) { return i == j ? 1.0 : std::exp(-pair(i, j)[6] * tau(i, j)); };
    auto t = [&](int i, int j) { return i == j ? 0.0 : tau(i, j); };
    for (int i = 1; i <= N; ++i) {
      // ln gamma_i = sum_j x_j t_ji G_ji / sum_k x_k G_ki
      //            + sum_j x_j G_ij / sum_k x_k G_kj (t_ij - sum_m x_m t_mj G_mj / sum_k x_k G_kj)
      double num = 0, den = 0;
      for (int j = 1; j <= N; ++j) {
        num += x[Idx(j)] * t(j, i) * G(j, i);
        den += x[Idx(j)] * G(j, i);
      }
      double lnGamma = num / den;
      for (int j = 1; j <= N; ++j) {
        double numJ = 0, denJ = 0;
        for (int m = 1; m <= N; ++m) {
          numJ += x[Idx(m)] * t(m, j) * G(m, j);
          denJ += x[Idx(m)] * G(m, j);
        }
        lnGamma += x[Idx(j)] * G(i, j) / denJ * (t(i, j) - numJ / denJ);
      }
      EXPECT_NEAR(st.Dl2KompWert5[Idx(i)], lnGamma, 1e-12) << "substance " << i;
      EXPECT_GT(std::fabs(lnGamma), 0.01);  // a real mixture
    }
    // The same mixture in every unit: the same equilibrium, to the rounding of the parameters.
    if (reference == 0) reference = st.ProdXL[1];
    EXPECT_NEAR(st.ProdXL[1] / reference, 1, 1e-5);
  }
}

TEST(Stage2Models, MethanolSynthesisCondensesOnlyAtLowTemperature) {
  for (VapourModelCode gasModel : {kGasIdeal, kGasPengRobinson}) {
    SCOPED_TRACE(CodeNumber(gasModel));
    SolverRun cold = Methanol(400, 5000);
    cold.st.VapourModel = gasModel;
    cold.st.MixingRule = kMixVanDerWaals;
    EXPECT_EQ(cold.Both(),
              stage2::kHomogeneousLiquid);  // the whole mixture condenses: methanol at 400 K boils at 0.77 MPa
    EXPECT_EQ(cold.st.PhaseStateEqu, kPhaseLiquid);
    EXPECT_NEAR(cold.st.Nres_L[3], 1, 1e-9);
    EXPECT_EQ(cold.st.EtaV, 0);

    SolverRun hot = Methanol(500, 5000);
    hot.st.VapourModel = gasModel;
    hot.st.MixingRule = kMixVanDerWaals;
    EXPECT_EQ(hot.Both(), stage2::kHomogeneousVapour);
    EXPECT_EQ(hot.st.PhaseStateEqu, kPhaseVapour);
    EXPECT_EQ(hot.st.Nres_L[3], 0);
    EXPECT_GT(hot.st.Nres_V[1], 0.1);
    EXPECT_EQ(hot.st.EtaV, 1);
  }
}

TEST(Stage2Models, AmmoniaWithExcessNitrogenSplitsIntoVapourAndLiquid) {
  for (VapourModelCode gasModel : {kGasIdeal, kGasSoaveRedlichKwong, kGasPengRobinson}) {
    SCOPED_TRACE(CodeNumber(gasModel));
    SolverRun run = Ammonia(260, 10000, {3, 3, 0}, kPhaseVapourLiquid);
    run.st.VapourModel = gasModel;
    run.st.MixingRule = kMixVanDerWaals;
    // A hint: the start mixture is all vapour at these conditions.
    ASSERT_EQ(run.Both(), stage2::kStartIsVapour);
    const ProjectState& st = run.st;
    EXPECT_EQ(st.PhaseStateEqu, kPhaseVapourLiquid);
    EXPECT_GT(st.EtaV, 0.3);
    EXPECT_LT(st.EtaV, 0.9);
    EXPECT_GT(st.Nres_L[3], 1);
    EXPECT_EQ(st.Nres_L[1], 0);  // nitrogen has no vapour pressure at 260 K: it stays in the vapour
    EXPECT_NEAR(st.Nres_V[3] + st.Nres_L[3], st.Nres_Glob[3], 1e-14);
    EXPECT_LT(std::fabs(st.FuLV), 1e-8);  // equal potentials of ammonia in both phases
    EXPECT_NEAR(st.ProdP[1] * st.ProdPhi[1] / st.K_Equ[1], 1, 1e-8);
    EXPECT_NEAR(2 * st.Nres_Glob[1] + st.Nres_Glob[3], 6, 1e-12);
    // The Gibbs window: the global minimum below both homogeneous phases; its parts.
    EXPECT_LT(st.G_Global, st.G_HomV);
    EXPECT_LT(st.G_Global, st.G_HomL);
    EXPECT_NEAR(st.G_V + st.G_L, st.G_Global, 1e-9 * std::fabs(st.G_Global));
  }
}

// The esterification with vapour and liquid, UNIFAC in the liquid: the mass-action law holds in
// both phases (the liquid's with its own constant Ka(L)), the potentials agree between them.
TEST(Stage2Models, EsterificationWithVapourAndLiquid) {
  // Below the dew pressure all vapour (103), between dew and bubble pressure both phases (with
  // the hint that the start, ethanol and acetic acid, is a liquid), above it all liquid (104).
  const struct {
    double p;
    ReturnCode code;
    PhaseChoiceCode phases;
  } cases[] = {{60, stage2::kHomogeneousVapour, kPhaseVapour},
               {101.325, stage2::kStartIsLiquid, kPhaseVapourLiquid},
               {300, stage2::kHomogeneousLiquid, kPhaseLiquid}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    SolverRun run({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                  {1, 1, 0, 0}, 350, c.p, kPhaseVapourLiquid);
    ASSERT_TRUE(test::ProvideUnifac(run));
    run.st.GEModel = kGeModifiedUnifac;
    ASSERT_EQ(run.Both(), c.code);
    const ProjectState& st = run.st;
    EXPECT_EQ(st.PhaseStateEqu, c.phases);
    EXPECT_LT(std::fabs(st.FuLV), 1e-8);
    if (c.phases != kPhaseLiquid) {
      EXPECT_NEAR(st.ProdP[1] * st.ProdPhi[1] / st.K_Equ[1], 1, 1e-8);
    }
    if (c.phases != kPhaseVapour) {
      EXPECT_NEAR(st.ProdXL[1] * st.ProdF[1] / st.KaL[1], 1, 1e-8);
    }
    EXPECT_LT(st.P_VL, st.P_LV);
    if (c.phases == kPhaseVapourLiquid) {
      EXPECT_LT(st.P_VL, c.p);
      EXPECT_GT(st.P_LV, c.p);
      EXPECT_GT(st.EtaV, 0);
      EXPECT_LT(st.EtaV, 1);
    }
  }
}

// Near the dew point a liquid that the start lets in is not kept: ammonia with excess nitrogen at
// 380 K (below its vapour pressure there), and methanol synthesis with the water-gas shift at 420 K
// and 2 to 2.5 MPa. The minimisation must not lose its way while the liquid empties: each result is
// the vapour alone, and its amounts are the feed moved by the extents found.
TEST(Stage2Models, ALiquidThatEmptiesLeavesTheVapourBalanced) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::vector<double>> nu;
    std::vector<double> n0;
    double T;
    std::vector<double> pressures;
  };
  const Case cases[] = {
      {{"nitrogen", "hydrogen", "ammonia"}, {{-1}, {-3}, {2}}, {3, 3, 0}, 380, {5000, 6500, 8000}},
      {{"carbon monoxide", "hydrogen", "methanol", "water", "carbon dioxide", "nitrogen"},
       {{-1, 1}, {-2, -1}, {1, 0}, {0, 1}, {0, -1}, {0, 0}},
       {1, 2.5, 0, 0, 0.3, 0.2},
       420,
       {2000, 2500}},
  };
  for (const Case& c : cases)
    for (double p : c.pressures) {
      SCOPED_TRACE(c.names.front() + ", " + std::to_string(p));
      const int N = static_cast<int>(c.names.size()), R = static_cast<int>(c.nu.front().size());
      SolverRun run(c.names, std::vector<int>(Idx(N), 1), c.nu, c.n0, c.T, p, kPhaseVapourLiquid);
      ASSERT_EQ(run.Both(), stage2::kHomogeneousVapour);
      const ProjectState& st = run.st;
      EXPECT_EQ(st.EtaV, 1);
      for (int i = 1; i <= N; ++i) {
        double n = c.n0[Idx(i - 1)];
        for (int r = 1; r <= R; ++r) n += c.nu[Idx(i - 1)][Idx(r - 1)] * st.Xi_Equ[Idx(r)];
        EXPECT_NEAR(st.Nres_Glob[Idx(i)], n, 1e-12) << "substance " << i;
      }
      for (int r = 1; r <= R; ++r) EXPECT_NEAR(st.ProdP[Idx(r)] * st.ProdPhi[Idx(r)] / st.K_Equ[Idx(r)], 1, 1e-8);
    }
}

// The esterification at 60 kPa between its bubble and dew temperatures: the vapour share grows
// steadily with the temperature (each a converged two-phase equilibrium, not a phase lost on the way).
TEST(Stage2Models, TheVapourShareGrowsThroughTheTwoPhaseRange) {
  double before = 0;
  for (double T : {334.0, 337.0, 339.0, 341.0}) {
    SCOPED_TRACE(T);
    SolverRun run({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                  {1, 1, 0, 0}, T, 60, kPhaseVapourLiquid);
    ASSERT_TRUE(test::ProvideUnifac(run));
    run.st.GEModel = kGeModifiedUnifac;
    ASSERT_EQ(run.Both(), stage2::kStartIsLiquid);
    EXPECT_EQ(run.st.PhaseStateEqu, kPhaseVapourLiquid);
    EXPECT_GT(run.st.EtaV, before);
    EXPECT_LT(run.st.EtaV, 1);
    EXPECT_LT(std::fabs(run.st.FuLV), 1e-8);
    before = run.st.EtaV;
  }
}

TEST(Stage2Models, RealGasAtConstantVolumeFillsTheStartVolume) {
  SolverRun ideal = Ammonia(700, 30000, {1, 3, 0}, kPhaseVapour, kIsothermalIsochoric);
  ASSERT_EQ(ideal.Both(), stage2::kOk);
  SolverRun run = Ammonia(700, 30000, {1, 3, 0}, kPhaseVapour, kIsothermalIsochoric);
  run.st.VapourModel = kGasPengRobinson;
  run.st.MixingRule = kMixVanDerWaals;
  ASSERT_EQ(run.Both(), stage2::kOk);
  const ProjectState& st = run.st;
  EXPECT_NEAR(st.V_Equ / st.V_Start, 1, 1e-9);
  EXPECT_LT(st.P_Equ, 30000);  // the gas shrinks by reacting
  EXPECT_GT(std::fabs(st.P_Equ / ideal.st.P_Equ - 1), 1e-3);
  EXPECT_NEAR(st.ProdP[1] * st.ProdPhi[1] / st.K_Equ[1], 1, 1e-8);
}

// The heat capacities of the real gas: at low pressure those of the ideal gas (Cp - Cv = n R); at
// 30 MPa Cp exceeds the ideal gas's.
TEST(Stage2Models, HeatCapacitiesOfTheRealGas) {
  for (double p : {10.0, 30000.0}) {
    SCOPED_TRACE(p);
    SolverRun ideal = Ammonia(700, p);
    ASSERT_EQ(ideal.Both(), stage2::kOk);
    SolverRun run = Ammonia(700, p);
    run.st.VapourModel = kGasPengRobinson;
    run.st.MixingRule = kMixVanDerWaals;
    ASSERT_EQ(run.Both(), stage2::kOk);
    const ProjectState &a = ideal.st, &b = run.st;
    const double n = b.Nres_Glob[1] + b.Nres_Glob[2] + b.Nres_Glob[3];
    const double cpIdeal = a.Dl2Wert[solverfiles::HeadScalar::CpEqu];
    const double cp = b.Dl2Wert[solverfiles::HeadScalar::CpEqu], cv = b.Dl2Wert[solverfiles::HeadScalar::CvEqu];
    if (p < 100) {
      EXPECT_NEAR(cp / cpIdeal, 1, 1e-3);
      EXPECT_NEAR(cp - cv, kGasConstant * n, 1e-3 * kGasConstant * n);
    } else {
      EXPECT_GT(cp / (cv + kGasConstant * n), 1.0);
    }
  }
}

TEST(Stage2Models, GivenExtentsWithARealGas) {
  SolverRun run = Ammonia(700, 30000);
  run.st.VapourModel = kGasSoaveRedlichKwong;
  run.st.MixingRule = kMixVanDerWaals;
  ASSERT_EQ(run.Stage1(), stage1::kOk);
  run.st.XiGiven = true;
  run.st.XiInput[1] = 0.25;
  ASSERT_EQ(run.Stage2(), stage2::kOk);
  EXPECT_NEAR(run.st.Nres_Glob[3], 0.5, 1e-12);
  EXPECT_NEAR(run.st.Nres_Glob[1], 0.75, 1e-12);
  EXPECT_TRUE(std::isfinite(run.st.DeltaRZ[1]));
  EXPECT_LT(run.st.ProdPhi[1], 1);
}

// The diagram over the extent with the real models: at every point the slope of G (or of A at
// constant volume) is RT (ln of the mass-action product - ln K), the two computed apart (differences
// of the state functions, chemical potentials); the header's end is the result.
TEST(Stage2Models, DiagramOverTheExtentWithTheRealModels) {
  struct Case {
    const char* name;
    ReactionTypeCode type;
    VapourModelCode gasModel;
    GeModelCode geModel;
  };
  for (const Case& c : {Case{"PR, constant p", kIsothermalIsobaric, kGasPengRobinson, kGeIdealMixture},
                        Case{"SRK, constant V", kIsothermalIsochoric, kGasSoaveRedlichKwong, kGeIdealMixture},
                        Case{"UNIFAC liquid", kIsothermalIsobaric, kGasIdeal, kGeOriginalUnifac}}) {
    SCOPED_TRACE(c.name);
    const bool liquid = c.geModel != kGeIdealMixture;
    SolverRun run = liquid ? Esterification(350) : Ammonia(700, 30000, {1, 3, 0}, kPhaseVapour, c.type);
    if (liquid) {
      ASSERT_TRUE(test::ProvideUnifac(run));
    }
    run.st.VapourModel = c.gasModel;
    run.st.MixingRule = kMixVanDerWaals;
    run.st.GEModel = c.geModel;
    run.st.NP = 40;
    ASSERT_EQ(run.Both(), stage2::kOk);
    solverfiles::DiagramData d;
    std::string why;
    ASSERT_TRUE(solverfiles::ParseDiagramData(run.File("ksi_z_dz.gra"), 40, d, &why)) << why;
    ASSERT_GT(d.rows.size(), 30u);
    const double RT = kGasConstant * run.st.T_Calc, lnK = std::log(run.st.K_Equ[1]);
    const double first = d.rows.front().xi, last = d.rows.back().xi;
    for (const auto& row : d.rows) {
      const double z = row.values[12 - 2], lnProduct = row.values[13 - 2];
      EXPECT_NEAR(z, RT * (lnProduct - lnK), 1e-7 * RT * (1 + std::fabs(lnProduct - lnK)));
      if (row.xi < first + 0.05 * (last - first) || row.xi > last - 0.05 * (last - first)) continue;
      // Away from the ends: the difference quotient of G (or A at constant volume) is delta(R)z.
      const double difference = row.values[(c.type == kIsothermalIsochoric ? 15 : 14) - 2];
      EXPECT_NEAR(difference, z, 1e-5 * (std::fabs(z) + RT));
      EXPECT_GT(row.values[22 - 2], 0);  // G convex along Xi
    }
    EXPECT_NEAR(d.header[2].xi, run.st.Xi_Equ[1], 1e-12);
    EXPECT_NEAR(d.header[2].values[8 - 2], run.st.G_Global, 1e-9 * std::fabs(run.st.G_Global));
  }
}

// A vapour alone below its saturation: ammonia at 300 K and 2026.5 kPa lies above its vapour
// pressure (1061 kPa), and the cubic equations take their liquid root for the "vapour". The
// second stage says so, as the first stage's warning 102 does for the pure gas; at 350 K, above
// the vapour pressure (3760 kPa), it is a gas and nothing is said.
TEST(Stage2Models, AVapourOnTheLiquidRootIsPointedOut) {
  struct Case {
    VapourModelCode model;
    double T;
    ReturnCode code;
  };
  for (const Case& c :
       {Case{kGasPengRobinson, 300, stage2::kVapourLiquidLike},
        Case{kGasSoaveRedlichKwong, 300, stage2::kVapourLiquidLike}, Case{kGasPengRobinson, 350, stage2::kOk}}) {
    SCOPED_TRACE(std::to_string(CodeNumber(c.model)) + " at " + std::to_string(c.T));
    SolverRun run = Ammonia(c.T, 2026.5, {0.001, 0.003, 1});
    run.st.VapourModel = c.model;
    run.st.MixingRule = kMixVanDerWaals;
    ASSERT_EQ(run.Both(), c.code) << run.File("FROM_DL2.DAT");
    if (c.code == stage2::kOk) continue;
    EXPECT_EQ(run.reason.rfind("The vapour at T/K = ", 0), 0u) << run.reason;
    EXPECT_NE(run.reason.find("is liquid-like: the equation of state took its liquid root (below T(cr): (3) H3N)"),
              std::string::npos)
        << run.reason;
    EXPECT_NE(Solver2Message(c.code, run.st, run.reason).text.find(run.reason), std::string::npos);
  }
}

// Mixtures whose cubic (of the mixture, or of a pure substance under the Lewis rule) has its only
// root below the shoulder, and one hot enough for an alpha function to be negative, against an
// independent solution: the mass-action law with the run's own
// K (which the first stage computes from the data; the cubic does not enter it) solved for the
// extent by bisection in 50-digit arithmetic (Python's mpmath), the fugacity coefficients from the
// textbook forms of Soave-Redlich-Kwong with the critical data of these substances, the cubic's
// roots by mpmath.polyroots and the stable one (least residual Gibbs function) taken. V = sum n Z
// RT/p. An iterate between the cubic's extrema taken for its root gives ammonia V 0.182 m^3 and the
// water-gas shift CO 2.2 times too low, under both procedures.
// At 1200 K carbon monoxide lies above the temperature where Soave's alpha function turns negative
// (its root m = 1 + kappa (1 - sqrt(T/Tc)) passes zero at 1054 K; m = -0.10395 at 1200 K): the cross
// attraction a_ij of the van der Waals rule is the product of the signed roots of a_i and a_j, which
// the same mpmath solution takes. The textbook sqrt(a_i a_j) would give n(CO) 0.5428179 kmol and
// V 0.7081291 m^3.
TEST(Stage2Models, RealGasesWithALiquidLikeRootAgainstAnIndependentSolution) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::vector<double> nu, n0;
    double T, p;
    MixingRuleCode rule;
    double K;               // the run's K, to 1E-12
    std::vector<double> n;  // kmol, to 1E-8 of each
    double V;               // m^3, to 1E-8
    ReturnCode code;
  };
  const std::vector<Case> cases = {
      {"ammonia-rich gas",
       {"nitrogen", "hydrogen", "ammonia"},
       {-1, -3, 2},
       {0.01, 0.03, 1},
       250,
       2500,
       kMixVanDerWaals,
       638503244.91277874,
       {2.03127469934e-7, 6.09382409802e-7, 1.01999959375},
       0.0327042076286,  // Z 0.0385626
       stage2::kVapourLiquidLike},
      {"benzene + 3 H2 = cyclohexane",
       {"benzene", "hydrogen", "cyclohexane"},
       {-1, -3, 1},
       {1, 3, 0},
       440,
       2250,
       kMixVanDerWaals,
       185524.40105536493,
       {0.000138906446666, 0.000416719339999, 0.999861093553},
       0.146070423405,  // Z 0.0898
       stage2::kVapourLiquidLike},
      {"benzene + 3 H2 = cyclohexane, Lewis rule",
       {"benzene", "hydrogen", "cyclohexane"},
       {-1, -3, 1},
       {1, 3, 0},
       440,
       2250,
       kMixLewis,
       185524.40105536493,
       {0.00202947295087, 0.00608841885261, 0.997970527049},
       0.155963379752,
       stage2::kVapourLiquidLike},
      {"water-gas shift, Lewis rule",
       {"carbon monoxide", "water", "carbon dioxide", "hydrogen"},
       {-1, -1, 1, 1},
       {1, 1, 0, 0},
       350,
       2651,
       kMixLewis,
       8907.6811945529225,
       {0.0796533665887, 0.0796533665887, 0.920346633411, 0.920346633411},
       2.04497394956,  // pure water's Z 0.0226
       stage2::kOk},
      {"water-gas shift at 1200 K, carbon monoxide's alpha function negative",
       {"carbon monoxide", "water", "carbon dioxide", "hydrogen"},
       {-1, -1, 1, 1},
       {1, 1, 0, 0},
       1200,
       30000,
       kMixVanDerWaals,
       0.73273050957252728,
       {0.541433283556, 0.541433283556, 0.458566716444, 0.458566716444},
       0.709347904724,  // Z 1.06643
       stage2::kOk},
  };
  for (const Case& c : cases)
    for (GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(CodeNumber(procedure));
      std::vector<SubstanceData> data;
      std::vector<std::vector<double>> nu;
      for (std::size_t i = 0; i < c.names.size(); ++i) {
        data.push_back(test::DatabaseSample(c.names[i]));
        nu.push_back({c.nu[i]});
      }
      SolverRun run(data, std::vector<int>(c.names.size(), 1), nu, c.n0, c.T, c.p);
      run.st.VapourModel = kGasSoaveRedlichKwong;
      run.st.MixingRule = c.rule;
      run.st.GMinProcedure = procedure;
      ASSERT_EQ(run.Both(), c.code) << run.reason;
      const ProjectState& st = run.st;
      ASSERT_NEAR(st.K_Equ[1] / c.K, 1, 1e-12);  // else the data changed and the table must be made anew
      for (std::size_t i = 0; i < c.n.size(); ++i) EXPECT_NEAR(st.Nres_Glob[i + 1] / c.n[i], 1, 1e-8) << i + 1;
      EXPECT_NEAR(st.V_Equ / c.V, 1, 1e-8);
    }
}

// The radicals have no critical point: with a real gas they are refused by name, never computed
// with zeros; the ideal gas takes them.
TEST(Stage2Models, RadicalsAreRefusedByARealGas) {
  std::vector<SubstanceData> data;
  for (const char* name : {"hydrogen", "oxygen", "water", "hydroxyl"}) data.push_back(test::DatabaseSample(name));
  const std::vector<std::vector<double>> nu = {{-1, -0.5}, {-0.5, -0.5}, {1, 0}, {0, 1}};
  for (const VapourModelRow& row : kVapourModelRows) {
    SCOPED_TRACE(row.window);
    SolverRun run(data, {2, 2, 2, 2}, nu, {2, 1, 0, 0}, 3000, kAtm);
    run.st.VapourModel = row.code;
    run.st.MixingRule = kMixVanDerWaals;
    if (!IsRealGasModel(row.code)) {
      EXPECT_EQ(run.Both(), stage2::kOk);
      EXPECT_GT(run.st.Nres_Glob[4], 0.01);
      continue;
    }
    EXPECT_EQ(run.Both(), stage2::kModelDataMissing);
    EXPECT_EQ(run.reason, "the real gas needs the critical temperature and pressure, which substance 4 (HO) has not");
  }
}

TEST(Stage2Models, WhatTheModelsCannotComputeIsReported) {
  {  // No UNIFAC parameter file in the program folder.
    SolverRun run = Esterification(350);
    run.st.GEModel = kGeOriginalUnifac;
    EXPECT_EQ(run.Both(), stage2::kUnifacFileMissing);
  }
  {  // A damaged UNIFAC parameter file: named with its line, not taken as missing.
    SolverRun run = Esterification(350);
    ASSERT_TRUE(test::ProvideUnifac(run));
    run.dir.write(kOriginalUnifacFile, "1\r\n1, 2,\r\n x, 0, 0, 0, 0, 0\r\n0\r\n");
    run.st.GEModel = kGeOriginalUnifac;
    EXPECT_EQ(run.Both(), stage2::kUnifacFileUnreadable);
    EXPECT_EQ(run.reason,
              "the UNIFAC parameter file OUNIF1.PAR is damaged: line 3: interaction record 1: a(m,n) \"x\" is not a "
              "number");
  }
  {  // A substance without UNIFAC groups.
    SolverRun run = Esterification(350);
    ASSERT_TRUE(test::ProvideUnifac(run));
    run.st.Komp[2].OrigUnifGruppen = "";
    run.st.GEModel = kGeOriginalUnifac;
    EXPECT_EQ(run.Both(), stage2::kActivityDataWrong);
  }
  {  // NRTL chosen, every parameter 0: computed as the ideal mixture, with the warning.
    SolverRun run = Esterification(350);
    run.st.GEModel = kGeNrtl;
    EXPECT_EQ(run.Both(), stage2::kInteractionsZero);
    EXPECT_NEAR(run.st.ProdF[1], 1, 1e-12);
  }
  // Data a model cannot be computed with are refused, naming the substance (or the pair): a
  // negative Wilson volume, a negative NRTL alpha or one whose factors exp(-alpha tau) leave the
  // numbers, critical data that cannot be right.
  {
    SolverRun run = Esterification(350);
    run.st.GEModel = kGeWilson;
    run.st.GEParUnit = kParKelvin;
    for (int i = 1; i <= 4; ++i)
      for (int j = i + 1; j <= 4; ++j) run.st.BinaryPar(1, i, j) = 100.0f * i;
    run.st.WilsonVolumeFixed = true;
    for (int i = 1; i <= 4; ++i) run.st.WilsonVolume[Idx(i)] = 50;
    run.st.WilsonVolume[3] = -98;
    EXPECT_EQ(run.Both(), stage2::kActivityDataWrong);
    EXPECT_EQ(run.reason, "the Wilson volume of substance 3 (C4H8O2) is negative: -98");
  }
  struct Alpha {
    float value;
    const char* reason;
  };
  for (const Alpha& a :
       {Alpha{-0.2f, "the NRTL alpha of substance 2 (C2H4O2) and substance 4 (H2O) is negative at T/K = 350: -0.2"},
        Alpha{1e30f,
              "the NRTL alpha of substance 2 (C2H4O2) and substance 4 (H2O) takes exp(-alpha tau) beyond the "
              "numbers at T/K = 350: 1E+30"}}) {
    SCOPED_TRACE(a.value);
    SolverRun run = Esterification(350);
    run.st.GEModel = kGeNrtl;
    run.st.GEParUnit = kParKelvin;
    for (int i = 1; i <= 4; ++i)
      for (int j = i + 1; j <= 4; ++j) {
        run.st.BinaryPar(1, i, j) = 100.0f * i;
        run.st.BinaryPar(3, j, i) = 0.3f;
      }
    run.st.BinaryPar(3, 4, 2) = a.value;  // alpha of the pair (2, 4)
    EXPECT_EQ(run.Both(), stage2::kActivityDataWrong);
    EXPECT_EQ(run.reason, a.reason);
  }
  struct Critical {
    float Tc, pc;
    ReturnCode code;
    const char* reason;
  };
  for (const Critical& c : {Critical{-126.2f, 3390, stage2::kModelDataInvalid,
                                     "the critical data of substance 1 (N2) are not valid: "
                                     "T(cr)/K = -126.2, p(cr)/kPa = 3390"},
                            Critical{126.2f, 0, stage2::kModelDataInvalid,
                                     "the critical data of substance 1 (N2) are not valid: "
                                     "T(cr)/K = 126.2, p(cr)/kPa = 0"},
                            Critical{126.2f, -3390, stage2::kModelDataInvalid,
                                     "the critical data of substance 1 (N2) are not valid: "
                                     "T(cr)/K = 126.2, p(cr)/kPa = -3390"},
                            Critical{0, 0, stage2::kModelDataMissing,
                                     "the real gas needs the critical temperature and pressure, which "
                                     "substance 1 (N2) has not"}}) {
    SCOPED_TRACE(c.reason);
    SolverRun run = Ammonia(723.15, 300 * kAtm);
    run.st.VapourModel = kGasPengRobinson;
    run.st.MixingRule = kMixVanDerWaals;
    run.st.Komp[1].Tc = c.Tc;
    run.st.Komp[1].pc = c.pc;
    EXPECT_EQ(run.Both(), c.code);
    EXPECT_EQ(run.reason, c.reason);
  }
  // A vessel filled with liquid: a liquid mixture, or vapour and liquid with a start that is all
  // liquid, at constant volume (isothermal or not).
  for (const auto& [phases, type] :
       {std::pair{kPhaseLiquid, kIsothermalIsochoric}, std::pair{kPhaseVapourLiquid, kIsothermalIsochoric},
        std::pair{kPhaseVapourLiquid, kIsoenergeticIsochoric}}) {
    SCOPED_TRACE(CodeNumber(phases) * 10 + CodeNumber(type));
    SolverRun run = SolverRun({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1},
                              {{-1}, {-1}, {1}, {1}}, {1, 1, 0, 0}, 350, 300, phases, type);
    EXPECT_EQ(run.Both(), stage2::kNoEquilibrium);
    EXPECT_NE(run.File("FROM_DL2.DAT").find("constant volume"), std::string::npos);
  }
}

// Each finding of a run is said where it holds, in the closing line the main program shows after the
// code's text:
// - a real gas at constant volume whose end lies in its two-phase region (water from 1 kmol of H2
//   and 0.5 of O2 at 400 K, the start at 1000 kPa: 1 kmol of water in 4.99 m^3 at 400 K, where
//   water condenses above its vapour pressure of 245.6 kPa) has no pressure at which the gas alone
//   fills the vessel: the run says that a vapour and a liquid would form, and with vapour and
//   liquid as the phases the same task has its equilibrium;
// - a liquid compressed far beyond the incompressible model: liquid methanol at 400 K (679 kg/m^3,
//   v = 0.0472 m^3/kmol) at 1E6 kPa has v (p - p0)/RT = 0.0472 * (1E6 - 101.3) / (8.31451 * 400) =
//   14.2; at constant U and V the end (T 422.4 K, p 1.70E6 kPa, 26.3 ... 24) passes the cp data
//   of methanol's liquid too, and both are said;
// - an NRTL tau of +-1E30 (alpha 0.3) is named as the tau it is, not as alpha;
// - a trace of oxygen beside graphite in a vessel at 1600 K: the gas's room is below the rounding of
//   the graphite's volume (112) and the polynomials pass their 1500 K (110): both are said;
// - an amount below 1E-300 kmol (a feed of 1E-310 kmol of CO2 that cannot react) is written as 0.
TEST(Stage2Models, EachFindingIsSaidWhereItHolds) {
  namespace codes = solverfiles::stage2;
  auto water = [](PhaseChoiceCode phases) {
    std::vector<SubstanceData> data;
    for (const char* name : {"hydrogen", "oxygen", "water"}) data.push_back(test::DatabaseSample(name));
    return SolverRun(data, {1, 1, 1}, {{-1}, {-0.5}, {1}}, {1, 0.5, 0}, 400, 1000, phases, kIsothermalIsochoric);
  };
  auto realGas = [](VapourModelCode model) {
    return [model](SolverRun& run) {
      run.st.VapourModel = model;
      run.st.MixingRule = kMixVanDerWaals;
    };
  };
  auto methanol = [](ReactionTypeCode type) {
    std::vector<SubstanceData> data;
    for (const char* name : {"methanol", "carbon monoxide", "hydrogen"}) data.push_back(test::DatabaseSample(name));
    return SolverRun(data, {kCpLiquid, 1, 1}, {{1}, {-1}, {-2}}, {1, 1, 2}, 400, 1e6, kPhaseVapour, type);
  };
  auto nrtl = [](float tau) {
    return [tau](SolverRun& run) {
      run.st.GEModel = kGeNrtl;
      run.st.GEParUnit = kParDimensionless;
      for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j) {
          run.st.BinaryPar(1, i, j) = 0.6f + 0.1f * static_cast<float>(i);
          run.st.BinaryPar(3, j, i) = 0.3f;
        }
      run.st.BinaryPar(1, 2, 4) = tau;
    };
  };
  auto graphite = [] {
    return SolverRun({"graphite", "oxygen", "carbon monoxide", "carbon dioxide"}, {3, 1, 1, 1},
                     {{-1, -1}, {-1, 0}, {0, 2}, {1, -1}}, {1, 1e-18, 0, 0}, 1600, kAtm, kPhaseVapour,
                     kIsothermalIsochoric);
  };
  auto tinyFeed = [] {
    return SolverRun({"carbon monoxide", "water", "carbon dioxide", "hydrogen"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                     {0, 0, 1e-310, 0}, 800, kAtm);
  };
  const std::function<void(SolverRun&)> asIs = [](SolverRun&) {};
  struct Row {
    const char* what;
    std::function<SolverRun()> make;
    std::function<void(SolverRun&)> set;
    ReturnCode code;
    std::vector<std::string> said;  // in the closing line, in this order
  };
  const std::vector<Row> rows = {
      {"SRK in its two-phase region",
       [&] { return water(kPhaseVapour); },
       realGas(kGasSoaveRedlichKwong),
       codes::kNoEquilibrium,
       {"equilibrium: no pressure at which the mixture fills the volume: at p/kPa = ",
        "where a vapour and a liquid would form, which the gas phase alone does not take at constant volume (choose "
        "vapour and liquid as the phases)"}},
      {"PR in its two-phase region",
       [&] { return water(kPhaseVapour); },
       realGas(kGasPengRobinson),
       codes::kNoEquilibrium,
       {"a vapour and a liquid would form"}},
      {"SRK with vapour and liquid",
       [&] { return water(kPhaseVapourLiquid); },
       realGas(kGasSoaveRedlichKwong),
       codes::kStartIsVapour,
       {}},
      {"liquid methanol at 1E6 kPa",
       [&] { return methanol(kIsothermalIsobaric); },
       asIs,
       codes::kLiquidCompressed,
       {"The liquids are taken as incompressible, and at p/kPa = 1.000000E+06 v (p - p0)/RT lies far beyond what that "
        "model holds (above 10): (1) CH4O 14.2;"}},
      {"liquid methanol at constant U and V from 1E6 kPa",
       [&] { return methanol(kIsoenergeticIsochoric); },
       asIs,
       codes::kCpBeyondRange,
       {"Heat-capacity data at the end temperature T/K = 422.4: (1) CH4O: THi = 387 K passed",
        ". Also: The liquids are taken as incompressible", "(1) CH4O 24;"}},
      {"NRTL tau of 1E30",
       [] { return Esterification(350); },
       nrtl(1e30f),
       codes::kActivityDataWrong,
       {"the NRTL tau of substance 2 (C2H4O2) and substance 4 (H2O) takes exp(-alpha tau) beyond the numbers at T/K "
        "= 350: tau(2,4) = 1E+30, tau(4,2) = 0, alpha = 0.3"}},
      {"NRTL tau of -1E30",
       [] { return Esterification(350); },
       nrtl(-1e30f),
       codes::kActivityDataWrong,
       {"the NRTL tau of substance 2 (C2H4O2) and substance 4 (H2O) takes exp(-alpha tau) beyond the numbers at T/K "
        "= 350: tau(2,4) = -1E+30, tau(4,2) = 0, alpha = 0.3"}},
      {"a trace beside graphite at 1600 K",
       graphite,
       asIs,
       codes::kGasRoomUnresolved,
       {"The gas has V/m^3 = ", ": pressure and amounts are uncertain by as much",
        ". Also: Heat-capacity data at the given temperature T/K = 1600.0: "}},
      {"a feed of 1E-310 kmol", tinyFeed, asIs, codes::kOk, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SolverRun run = row.make();
    row.set(run);
    ASSERT_EQ(run.Both(), row.code) << run.reason;
    std::size_t from = 0;
    for (const std::string& part : row.said) {
      const std::size_t at = run.reason.find(part, from);
      ASSERT_NE(at, std::string::npos) << part << "\nin: " << run.reason;
      from = at + part.size();
    }
    if (codes::NamesItsFindings(row.code)) {
      EXPECT_NE(Solver2Message(row.code, run.st, run.reason).text.find(run.reason), std::string::npos);
    }
    // No amount of the file below 1E-300 kmol but 0.
    if (!codes::HasValues(row.code)) continue;
    const ProjectState& st = run.st;
    auto written = [](double n) { return n == 0 || std::fabs(n) >= 1e-300; };
    for (int i = 1; i <= st.KompCount; ++i) {
      EXPECT_PRED1(written, st.Nres_Glob[Idx(i)]) << "substance " << i;
      EXPECT_PRED1(written, st.Nres_V[Idx(i)]) << "substance " << i;
      EXPECT_PRED1(written, st.Nres_L[Idx(i)]) << "substance " << i;
    }
    for (int r = 1; r <= st.ActiveReactionCount; ++r) EXPECT_PRED1(written, st.Xi_Equ[Idx(r)]) << "reaction " << r;
    EXPECT_PRED1(written, st.ZetaNaphtali);
  }
}

}  // namespace
}  // namespace qv::thermo
