// The phase models against the identities every model must obey, one table of models:
// - ln phi_i or ln gamma_i is the partial molar quantity of n g(res)/RT: d(n g/RT)/d n_i;
// - Gibbs-Duhem: sum over i of x_i d ln coefficient_i / d n_j = 0, and the derivatives are
//   symmetric (they are second derivatives of one function);
// - the ideal limits: a gas at p -> 0, a substance alone in the liquid (gamma -> 1);
// - the residual enthalpy and volume of a gas are the temperature and pressure derivatives of its
//   residual Gibbs function.
#include "DatabaseSamples.h"
#include "SampleSubstances.h"
#include "exchange/CodeNames.h"
#include "solver/Constants.h"
#include "solver/PhaseModels.h"
#include "solver/Stage2Phases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qv::thermo {
namespace {

using test::DatabaseSample;
using test::Sample;

struct Case {
  const char* name;
  std::function<std::unique_ptr<PhaseModel>()> make;
  double T, p;
  Vec x;
};

std::vector<CriticalData> Gases() {
  return {CriticalDataOf(Sample("nitrogen").komp), CriticalDataOf(Sample("hydrogen").komp),
          CriticalDataOf(Sample("ammonia").komp)};
}

std::unique_ptr<PhaseModel> Gas(VapourModelCode gasModel, MixingRuleKind rule, bool withKij) {
  GasModelSpec s;
  s.model = gasModel;
  s.rule = rule;
  s.substances = Gases();
  if (withKij) s.kij = {{0.02, 1e-4, -1e-7, 3, 0.001}, {-0.01, 0, 0, 0, 0}, {0.05, -2e-5, 0, 0, -0.002}};
  return MakeGasModel(s);
}

const char* kLiquids[4] = {"ethanol", "acetic acid", "ethyl acetate", "water"};

std::unique_ptr<PhaseModel> PairLiquid(LiquidModelKind kind, GeParUnitCode unit) {
  LiquidModelSpec s;
  s.kind = kind;
  s.unit = unit;
  s.size = 4;
  const bool dimensionless = unit == kParDimensionless;
  for (int k = 0; k < 6; ++k) {
    std::array<double, 20> pair{};
    const double a = 300 + 150 * k, b = 900 - 120 * k;
    if (kind == LiquidModelKind::Wilson) {
      pair = {dimensionless ? 0.4 + 0.1 * k : a,
              1.5,
              0.002,
              dimensionless ? 1.3 - 0.1 * k : b,
              -0.8,
              0,
              0.2,
              1e-3,
              0,
              15,
              -0.01};
    } else {
      pair = {dimensionless ? 0.3 + 0.1 * k : a, 2, 0, dimensionless ? 0.8 - 0.1 * k : b, -1, 0, 0.3, 1e-4};
    }
    s.pairs.push_back(pair);
  }
  s.wilsonVolumes = [](double T, Vec& v) {
    v = {0.0585 * (1 + 1e-3 * (T - 298)), 0.0575, 0.098 * (1 + 1.3e-3 * (T - 298)), 0.018};
    return true;
  };
  return MakeLiquidModel(s);
}

std::unique_ptr<PhaseModel> Unifac(bool modified) {
  LiquidModelSpec s;
  s.kind = modified ? LiquidModelKind::ModifiedUnifac : LiquidModelKind::OriginalUnifac;
  s.size = 4;
  s.unifac = test::ShippedUnifacTables(modified);
  for (const char* name : kLiquids) {
    const KompRec k = DatabaseSample(name).komp;
    Molecule m;
    EXPECT_TRUE(DecodeGroupString(modified ? k.ModUnifGruppen.str() : k.OrigUnifGruppen.str(), modified, m));
    s.molecules.push_back(m);
  }
  return MakeLiquidModel(s);
}

std::vector<Case> Cases() {
  const Vec gasX = {0.2, 0.55, 0.25}, liquidX = {0.15, 0.2, 0.35, 0.3};
  const double T = 723.15, p = 30397.5, TL = 350;
  using M = MixingRuleKind;
  using L = LiquidModelKind;
  return {
      {"virial, Lewis rule", [] { return Gas(kGasVirial, M::Lewis, false); }, T, 3000, gasX},
      {"virial, van der Waals", [] { return Gas(kGasVirial, M::VanDerWaals, false); }, T, 3000, gasX},
      {"virial, van der Waals with k(ij)", [] { return Gas(kGasVirial, M::VanDerWaals, true); }, T, 3000, gasX},
      {"SRK, Lewis rule", [] { return Gas(kGasSoaveRedlichKwong, M::Lewis, false); }, T, p, gasX},
      {"SRK, van der Waals with k(ij)", [] { return Gas(kGasSoaveRedlichKwong, M::VanDerWaals, true); }, T, p, gasX},
      {"SRK, Chueh", [] { return Gas(kGasSoaveRedlichKwong, M::Chueh, false); }, T, p, gasX},
      {"PR, Lewis rule", [] { return Gas(kGasPengRobinson, M::Lewis, false); }, T, p, gasX},
      {"PR, van der Waals", [] { return Gas(kGasPengRobinson, M::VanDerWaals, false); }, T, p, gasX},
      {"PR, van der Waals with k(ij)", [] { return Gas(kGasPengRobinson, M::VanDerWaals, true); }, T, p, gasX},
      {"PR, Chueh with k(ij)", [] { return Gas(kGasPengRobinson, M::Chueh, true); }, T, p, gasX},
      {"Wilson with Porter's term, J/mol", [] { return PairLiquid(L::Wilson, kParJoulePerMol); }, TL, 100, liquidX},
      {"Wilson, cal/mol", [] { return PairLiquid(L::Wilson, kParCalPerMol); }, TL, 100, liquidX},
      {"Wilson, dimensionless", [] { return PairLiquid(L::Wilson, kParDimensionless); }, TL, 100, liquidX},
      {"NRTL, K", [] { return PairLiquid(L::Nrtl, kParKelvin); }, TL, 100, liquidX},
      {"NRTL, J/mol", [] { return PairLiquid(L::Nrtl, kParJoulePerMol); }, TL, 100, liquidX},
      {"NRTL, dimensionless", [] { return PairLiquid(L::Nrtl, kParDimensionless); }, TL, 100, liquidX},
      {"original UNIFAC", [] { return Unifac(false); }, TL, 100, liquidX},
      {"modified UNIFAC", [] { return Unifac(true); }, TL, 100, liquidX},
  };
}

// n g(res)/RT for amounts n.
double TotalGOverRT(const PhaseModel& m, double T, double p, const Vec& n) {
  ResidualProperties r;
  EXPECT_TRUE(PhaseResidual(&m, T, p, n, r));
  return r.g / (kGasConstant * T);
}

TEST(PhaseModels, EveryModelObeysTheThermodynamicIdentities) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<PhaseModel> model = c.make();
    ASSERT_TRUE(model);
    const int n = model->Size();
    Vec lnc;
    Mat d;
    ASSERT_TRUE(model->LnCoefficientsAndDerivatives(c.T, c.p, c.x, lnc, d));
    double largest = 0;
    for (double v : lnc) largest = std::max(largest, std::fabs(v));
    EXPECT_GT(largest, 1e-3);  // the model is not ideal at these conditions

    // ln coefficient_i = d(n g/RT)/d n_i.
    for (int i = 0; i < n; ++i) {
      const double h = 1e-5;
      Vec up = c.x, down = c.x;
      up[i] += h;
      down[i] -= h;
      const double partial = (TotalGOverRT(*model, c.T, c.p, up) - TotalGOverRT(*model, c.T, c.p, down)) / (2 * h);
      EXPECT_NEAR(lnc[i], partial, 1e-7) << "substance " << i;
    }
    // Gibbs-Duhem and symmetry of the derivatives.
    for (int j = 0; j < n; ++j) {
      double gibbsDuhem = 0;
      for (int i = 0; i < n; ++i) gibbsDuhem += c.x[i] * d(i, j);
      EXPECT_NEAR(gibbsDuhem, 0, 1e-7) << "column " << j;
      for (int i = 0; i < n; ++i) EXPECT_NEAR(d(i, j), d(j, i), 1e-6 * (1 + std::fabs(d(i, j))));
    }
    // The ideal limits.
    if (model->IsGas()) {
      ASSERT_TRUE(model->LnCoefficients(c.T, c.p * 1e-9, c.x, lnc));
      for (double v : lnc) EXPECT_NEAR(v, 0, 1e-9);
    } else {
      for (int i = 0; i < n; ++i) {
        Vec alone(n, 0.0);
        alone[i] = 1;
        ASSERT_TRUE(model->LnCoefficients(c.T, c.p, alone, lnc));
        // (The original UNIFAC routine computes a mole fraction of 0 as 1E-10.)
        EXPECT_NEAR(lnc[i], 0, 1e-9) << "substance " << i << " alone";
      }
    }
    // H(res) = -R T^2 d(G(res)/RT)/dT and V(res) = dG(res)/dp.
    ResidualProperties r;
    ASSERT_TRUE(model->Residual(c.T, c.p, c.x, r));
    auto gOverRT = [&](double T, double p) {
      ResidualProperties at;
      EXPECT_TRUE(model->Residual(T, p, c.x, at));
      return at.g / (kGasConstant * T);
    };
    const double dT = 1e-3 * c.T, dp = 1e-4 * c.p;
    const double h = -kGasConstant * c.T * c.T * (gOverRT(c.T + dT, c.p) - gOverRT(c.T - dT, c.p)) / (2 * dT);
    EXPECT_NEAR(r.h, h, 1e-5 * (std::fabs(h) + kGasConstant * c.T));
    EXPECT_NEAR(r.s, (r.h - r.g) / c.T, 1e-9 * (std::fabs(r.s) + 1));
    const double v = kGasConstant * c.T * (gOverRT(c.T, c.p + dp) - gOverRT(c.T, c.p - dp)) / (2 * dp);
    EXPECT_NEAR(r.v, v, 1e-6 * (std::fabs(v) + kGasConstant * c.T / c.p));
  }
}

// A model keeps what it computed for the last temperatures and pressures (its pure coefficients,
// the temperature's part of modified UNIFAC, its work arrays): asked at state after state, more
// temperatures than it keeps and back to the first, it answers as a model made for that state. The
// derivatives asked for alone are those that come with the coefficients.
TEST(PhaseModels, WhatAModelKeepsFollowsTheStateItIsAskedAt) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<PhaseModel> model = c.make();
    ASSERT_TRUE(model);
    const int n = model->Size();
    const double states[][2] = {{1, 1}, {1, 2}, {1.1, 1}, {0.9, 1}, {1.2, 1}, {1.05, 0.5}, {1, 1}, {1.1, 1}};
    for (const auto& state : states) {
      const double T = c.T * state[0], p = c.p * state[1];
      SCOPED_TRACE(T);
      SCOPED_TRACE(p);
      const std::unique_ptr<PhaseModel> fresh = c.make();
      Vec lnc, expected, lncWithDerivatives, expectedWithDerivatives;
      Mat d, expectedD, dAlone;
      ASSERT_TRUE(fresh->LnCoefficients(T, p, c.x, expected));
      ASSERT_TRUE(fresh->LnCoefficientsAndDerivatives(T, p, c.x, expectedWithDerivatives, expectedD));
      ASSERT_TRUE(model->LnCoefficients(T, p, c.x, lnc));
      ASSERT_TRUE(model->LnCoefficientsAndDerivatives(T, p, c.x, lncWithDerivatives, d));
      ASSERT_TRUE(model->Derivatives(T, p, c.x, dAlone));
      const Vec& pure = model->PureLnCoefficients(T, p);
      ASSERT_EQ(static_cast<int>(pure.size()), n);
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(lnc[i], expected[i]) << "substance " << i;
        EXPECT_EQ(lncWithDerivatives[i], expectedWithDerivatives[i]) << "substance " << i;
        for (int j = 0; j < n; ++j) {
          EXPECT_EQ(d(i, j), expectedD(i, j)) << i << ", " << j;
          EXPECT_EQ(dAlone(i, j), expectedD(i, j)) << i << ", " << j << " alone";
        }
        Vec alone(n, 0.0), lncAlone;
        alone[i] = 1;
        ASSERT_TRUE(fresh->LnCoefficients(T, p, alone, lncAlone));
        EXPECT_EQ(pure[i], lncAlone[i]) << "substance " << i << " alone";
      }
      // The derivatives at another composition than the last coefficients' are that composition's.
      const Vec other(c.x.rbegin(), c.x.rend());
      Vec lncOther;
      Mat dOther, expectedOther;
      ASSERT_TRUE(model->LnCoefficients(T, p, c.x, lnc));
      ASSERT_TRUE(model->Derivatives(T, p, other, dOther));
      ASSERT_TRUE(fresh->LnCoefficientsAndDerivatives(T, p, other, lncOther, expectedOther));
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          EXPECT_NEAR(dOther(i, j), expectedOther(i, j), 1e-12 * (std::fabs(expectedOther(i, j)) + 1))
              << i << ", " << j;
    }
  }
}

TEST(PhaseModels, SharedNamesOfTheModelCodes) {
  // the virial code names its rule
  EXPECT_EQ(GasSpecFromCodes(kGasVirialVanDerWaals, kMixLewis).rule, MixingRuleKind::VanDerWaals);
  EXPECT_EQ(GasSpecFromCodes(kGasVirial, kMixLewis).rule, MixingRuleKind::Lewis);
  EXPECT_EQ(GasSpecFromCodes(kGasPengRobinson, kMixChuehKij).rule, MixingRuleKind::Chueh);
  // The model each gas-model code of the files names: every model its own, the virial variants the
  // virial equation, a code without a real gas the ideal gas (one no model has only a cast makes).
  std::vector<std::pair<VapourModelCode, VapourModelCode>> models = {
      {kVapourModelUnset, kGasIdeal}, {kGasVirialVanDerWaals, kGasVirial}, {kGasVirialVanDerWaalsKij, kGasVirial}};
  int largest = 0;
  for (VapourModelCode code : kTaskGasModels) largest = std::max(largest, CodeNumber(code));
  for (const VapourModelRow& row : kVapourModelRows) models.emplace_back(row.code, row.code);
  models.emplace_back(VapourModelCode{largest + 1}, kGasIdeal);
  ASSERT_EQ(models.size(), kTaskGasModels.size() + 1);  // every code of the files, and one beyond
  for (const auto& [code, model] : models)
    EXPECT_EQ(GasSpecFromCodes(code, kMixLewis).model, model) << CodeNumber(code);
  EXPECT_FALSE(MakeGasModel(GasSpecFromCodes(kGasIdeal, kMixVanDerWaals)));  // the ideal gas has no model object
}

// Every vapour model of the table both programs read is one the solver makes: a real gas of the
// row's family by its factory line, the ideal gas as none. (A row added without its factory line
// would be computed as the ideal gas under the model's name.)
TEST(PhaseModels, EveryVapourModelOfTheSharedTableIsMade) {
  for (const VapourModelRow& row : kVapourModelRows) {
    SCOPED_TRACE(row.window);
    GasModelSpec spec = GasSpecFromCodes(row.code, kMixVanDerWaals);
    spec.substances = Gases();
    const std::unique_ptr<PhaseModel> model = MakeGasModel(spec);
    EXPECT_EQ(model != nullptr, row.family != GasFamily::Ideal);
    EXPECT_EQ(IsRealGasModel(row.code), row.family != GasFamily::Ideal);
    if (!model) continue;
    EXPECT_TRUE(model->IsGas());
    Vec lnPhi;
    ASSERT_TRUE(model->LnCoefficients(723.15, 3000, {0.2, 0.55, 0.25}, lnPhi));
    for (double v : lnPhi) EXPECT_NE(v, 0);  // a real gas at 30 bar
  }
}

}  // namespace
}  // namespace qv::thermo

namespace qv::thermo {
namespace {

// The virial equation and the cubic equations give their composition derivatives in closed form:
// they must equal the difference quotients of the coefficients.
TEST(PhaseModels, ClosedFormDerivativesOfTheCubicsMatchDifferenceQuotients) {
  struct Numeric : PhaseModel {
    const PhaseModel& m;
    explicit Numeric(const PhaseModel& model) : PhaseModel(model.Size()), m(model) {}
    bool IsGas() const override { return true; }
    bool LnCoefficients(double T, double p, const Vec& x, Vec& lnc) const override {
      return m.LnCoefficients(T, p, x, lnc);
    }
  };
  for (const VapourModelRow& row : kVapourModelRows)
    for (MixingRuleKind rule : {MixingRuleKind::Lewis, MixingRuleKind::VanDerWaals, MixingRuleKind::Chueh})
      for (double p : {3000.0, 30397.5}) {
        if (!IsRealGasModel(row.code)) continue;
        SCOPED_TRACE(row.window);
        const std::unique_ptr<PhaseModel> model = Gas(row.code, rule, true);
        const Numeric numeric(*model);
        Vec lnc, lncNumeric;
        Mat d, dNumeric;
        const Vec x = {0.2, 0.55, 0.25};
        ASSERT_TRUE(model->LnCoefficientsAndDerivatives(723.15, p, x, lnc, d));
        ASSERT_TRUE(numeric.LnCoefficientsAndDerivatives(723.15, p, x, lncNumeric, dNumeric));
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) EXPECT_NEAR(d(i, j), dNumeric(i, j), 1e-7 * (1 + std::fabs(d(i, j))));
      }
}

}  // namespace
}  // namespace qv::thermo

namespace qv::thermo {
namespace {

// Against measured and defining values:
// - the acentric factor is defined by the vapour pressure at Tr = 0.7, log10(psat/pc) = -1 - omega,
//   which both cubics were fitted to reproduce; their own vapour pressure (where the liquid root
//   becomes the stable one) must meet it;
// - Pitzer's second virial coefficients against measured ones at 300 K (Dymond and Smith):
//   nitrogen -4.2, methane -42.8, carbon dioxide -122.7 cm^3/mol.
TEST(PhaseModels, CubicsMeetTheAcentricFactorAndVirialCoefficientsMeetMeasurements) {
  for (const char* name : {"nitrogen", "methane", "carbon dioxide", "ethanol", "water"})
    for (const VapourModelRow& row : kVapourModelRows) {
      if (row.family != GasFamily::Cubic) continue;
      SCOPED_TRACE(std::string(name) + ", " + row.window);
      GasModelSpec spec;
      spec.model = row.code;
      spec.root = CubicRoot::Stable;
      spec.substances = {CriticalDataOf(Sample(name).komp)};
      const CriticalData& c = spec.substances[0];
      const std::unique_ptr<PhaseModel> stable = MakeGasModel(spec);
      spec.root = CubicRoot::Vapour;
      const std::unique_ptr<PhaseModel> vapour = MakeGasModel(spec);
      const double T = 0.7 * c.Tc;
      auto liquidStable = [&](double p) {
        Vec a, b;
        EXPECT_TRUE(stable->LnCoefficients(T, p, {1.0}, a) && vapour->LnCoefficients(T, p, {1.0}, b));
        return a[0] < b[0] - 1e-12;
      };
      double lo = 1e-3 * c.pc, hi = 0.5 * c.pc;
      for (int k = 0; k < 100; ++k) {
        const double mid = std::sqrt(lo * hi);
        (liquidStable(mid) ? hi : lo) = mid;
      }
      EXPECT_NEAR(std::log10(lo / c.pc), -1 - c.omega, 0.02);
    }
  const struct {
    const char* name;
    double B;  // cm^3/mol at 300 K
    double tolerance;
  } measured[] = {{"nitrogen", -4.2, 2}, {"methane", -42.8, 4}, {"carbon dioxide", -122.7, 8}};
  for (const auto& m : measured) {
    SCOPED_TRACE(m.name);
    EXPECT_NEAR(1000 * SecondVirialCoefficient(CriticalDataOf(Sample(m.name).komp), 300), m.B, m.tolerance);
  }
}

// Bubble and dew pressures against the test's own solution of the same model: the bubble
// pressure of an ideal vapour over the liquid x is sum x gamma(x) psat exactly; the dew pressure
// of y is found by bisection on p with the liquid from x_i = y_i p / (gamma_i psat_i).
TEST(PhaseModels, BubbleAndDewPressuresAgreeWithAnIndependentSolution) {
  struct Case {
    const char* name;
    std::unique_ptr<PhaseModel> liquid;
    Vec psat;  // kPa at 350 K
  };
  LiquidModelSpec unifac;
  unifac.kind = LiquidModelKind::OriginalUnifac;
  unifac.size = 2;
  unifac.unifac = test::ShippedUnifacTables(false);
  for (const char* name : {"ethanol", "water"}) {
    Molecule m;
    EXPECT_TRUE(DecodeGroupString(DatabaseSample(name).komp.OrigUnifGruppen.str(), false, m));
    unifac.molecules.push_back(m);
  }
  std::vector<Case> cases;
  cases.push_back({"benzene-toluene, ideal", nullptr, {91.6, 35.5}});
  cases.push_back({"ethanol-water, UNIFAC", MakeLiquidModel(unifac), {88.0, 41.7}});
  for (const Case& c : cases)
    for (double x1 : {0.1, 0.5, 0.9}) {
      SCOPED_TRACE(c.name);
      VapourLiquidData d;
      d.T = 350;
      d.psat = c.psat;
      d.lnPhiSat = {0, 0};
      d.v = {0, 0};
      d.liquid = c.liquid.get();
      const Vec z = {x1, 1 - x1};
      double bubble = 0, dew = 0;
      Vec y, x;
      ASSERT_TRUE(BubblePressure(d, z, bubble, y));
      ASSERT_TRUE(DewPressure(d, z, dew, x));
      Vec lnGamma;
      ASSERT_TRUE(LnCoefficientsOf(d.liquid, d.T, bubble, z, lnGamma));
      const double expectedBubble = z[0] * std::exp(lnGamma[0]) * c.psat[0] + z[1] * std::exp(lnGamma[1]) * c.psat[1];
      EXPECT_NEAR(bubble / expectedBubble, 1, 1e-6);
      // Dew: sum of x(p) = 1, x from the fixed point at each p.
      auto excess = [&](double p) {
        Vec liquid = z, lnG;
        for (int k = 0; k < 200; ++k) {
          EXPECT_TRUE(LnCoefficientsOf(d.liquid, d.T, p, liquid, lnG));
          Vec next(2);
          double sum = 0;
          for (int i = 0; i < 2; ++i) sum += next[i] = z[i] * p / (std::exp(lnG[i]) * c.psat[i]);
          for (int i = 0; i < 2; ++i) liquid[i] = next[i] / sum;
          if (k == 199) return sum - 1;
        }
        return 0.0;
      };
      double lo = 1, hi = 200;
      for (int k = 0; k < 80; ++k) {
        const double mid = 0.5 * (lo + hi);
        (excess(mid) > 0 ? hi : lo) = mid;
      }
      EXPECT_NEAR(dew / lo, 1, 1e-6);
      EXPECT_LE(dew, bubble * (1 + 1e-12));
    }
}

// Far above its critical temperature a substance's alpha function of the cubics passes zero
// (nitrogen near 1030 K under Soave-Redlich-Kwong, 1390 K under Peng-Robinson); the mixture's attraction term and its
// temperature slope go through it without a step, so the residual enthalpy of a hot gas has no jump for the energy
// balance.
TEST(PhaseModels, TheCubicsResidualEnthalpyHasNoStepWhereAnAlphaFunctionPassesZero) {
  for (const VapourModelRow& row : kVapourModelRows) {
    if (row.family != GasFamily::Cubic) continue;
    SCOPED_TRACE(row.window);
    const std::unique_ptr<PhaseModel> model = Gas(row.code, MixingRuleKind::VanDerWaals, false);
    ASSERT_TRUE(model);
    const Vec x = {0.25, 0.5, 0.25};
    constexpr double p = 20000, step = 0.25;  // kPa, K
    double steepest = 0;
    ResidualProperties before;
    ASSERT_TRUE(model->Residual(900, p, x, before));
    for (double T = 900 + step; T <= 1500; T += step) {
      ResidualProperties at;
      ASSERT_TRUE(model->Residual(T, p, x, at));
      steepest = std::max(steepest, std::fabs(at.h - before.h) / step);
      before = at;
    }
    // The residual heat capacity of this gas is a fraction of R; a step would show as a slope
    // of its height over one grid step.
    EXPECT_LT(steepest, kGasConstant);
  }
}

}  // namespace
}  // namespace qv::thermo
