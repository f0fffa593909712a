// The property functions against values worked out by hand.
#include "dbcore/PropertyFunctions.h"
#include "dbcore/SubstanceRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

// Water, ANTOINE in kPa (the classic mmHg constants less lg(760/101.325)).
AntoineRec WaterAntoine() { return {7.19625f, 1730.63f, 233.426f, 274, 373}; }

TEST(VapourPressure, AntoineWaterAtItsBoilingPoint) {
  const VpResult r = VapourPressureAntoine(WaterAntoine(), 373.15);
  EXPECT_FALSE(r.failed);
  EXPECT_NEAR(r.p0, 101.325, 0.05);
  EXPECT_EQ(r.deviation, 0);
}

TEST(VapourPressure, DeviationFromTheValidityRange) {
  struct Case {
    double T;
    int deviation;
    bool warns;
  };
  for (const Case& c : {Case{380.0, 7, true}, Case{378.0, 5, false}, Case{254.0, -20, false}, Case{300.0, 0, false},
                        Case{373.6, 1, false}}) {
    const VpResult r = VapourPressureAntoine(WaterAntoine(), c.T);
    EXPECT_EQ(r.deviation, c.deviation) << c.T;
    EXPECT_EQ(r.WarnsOutsideRange(), c.warns) << c.T;
  }
  // Limits both 0: every temperature lies above the range.
  AntoineRec open = WaterAntoine();
  open.TLo = open.THi = 0;
  EXPECT_EQ(VapourPressureAntoine(open, 300.4).deviation, 300);
  EXPECT_TRUE(VapourPressureAntoine(open, 300.4).WarnsOutsideRange());
}

TEST(VapourPressure, AugustLineThroughBoilingAndCriticalPoint) {
  AugustRec a;
  ASSERT_TRUE(FitAugustLine(373.15f, 647.1f, 22064.0f, a));
  EXPECT_NEAR(VapourPressureAugust(a, 373.15).p0, 101.325, 101.325 * 1e-5);
  EXPECT_NEAR(VapourPressureAugust(a, 647.1).p0, 22064, 22064 * 1e-5);
  const VpResult hot = VapourPressureAugust(a, 700);
  EXPECT_EQ(hot.deviation, 0);  // no upper limit
  EXPECT_FALSE(hot.WarnsOutsideRange());
  EXPECT_EQ(VapourPressureAugust(a, 350).deviation, -23);
  AugustRec unchanged = a;
  EXPECT_FALSE(FitAugustLine(400, 400, 5000, unchanged));
  EXPECT_FALSE(FitAugustLine(373, 0, 5000, unchanged));
  EXPECT_FALSE(FitAugustLine(373, 647, 0, unchanged));
  EXPECT_EQ(unchanged, a);
}

// DIPPR-101 water (ChemSep) rewritten as FROST/KALKWARF: lg p = A + B/T + D lg T + H T^I.
FrostKalkwarfRec WaterFrostKalkwarf() {
  FrostKalkwarfRec f;
  f.A = static_cast<float>(73.649 / std::log(10.0) - 3);
  f.B = static_cast<float>(-7258.2 / std::log(10.0));
  f.C = 273.15f;
  f.D = -7.3037f;
  f.H = static_cast<float>(4.1653e-06 / std::log(10.0));
  f.I = 2;
  f.TLo = 273;
  f.THi = 647;
  return f;
}

TEST(VapourPressure, FrostKalkwarfWithoutAndWithTheImplicitTerm) {
  FrostKalkwarfRec f = WaterFrostKalkwarf();
  const VpResult plain = VapourPressureFrostKalkwarf(f, 373.15);
  EXPECT_NEAR(plain.p0, 101.325, 1.0);
  // With E the value solves lg p = K + E p / T^(F+2): check the residual.
  f.E = 0.5f;
  f.F = 0;
  const VpResult implicit = VapourPressureFrostKalkwarf(f, 373.15);
  ASSERT_FALSE(implicit.failed);
  const double K = std::log10(plain.p0);
  const double residual = K + 0.5 * implicit.p0 / (373.15 * 373.15) - std::log10(implicit.p0);
  EXPECT_NEAR(residual, 0, 1e-4);
  EXPECT_GT(implicit.p0, plain.p0);
  // A strongly negative E drives Newton's p towards zero: no value, no warning.
  f.E = -1e30f;
  const VpResult broken = VapourPressureFrostKalkwarf(f, 900);
  EXPECT_TRUE(broken.failed);
  EXPECT_EQ(broken.p0, 0);
  EXPECT_FALSE(broken.WarnsOutsideRange());
}

TEST(VapourPressure, FrostKalkwarfLimitsCountOnlyWhenBothAreSet) {
  FrostKalkwarfRec f = WaterFrostKalkwarf();
  f.THi = 0;
  EXPECT_EQ(VapourPressureFrostKalkwarf(f, 700).deviation, 0);
}

WagnerRec WaterWagner() {
  // Wagner 2.5-5 constants of water (Reid, Prausnitz, Poling).
  return {-7.77224f, 1.45684f, -2.71942f, 3, -1.41336f, 6, 0, 0, 647.3f, 22048, 275, 647};
}

TEST(VapourPressure, WagnerAtAndAboveTheCriticalPoint) {
  const WagnerRec w = WaterWagner();
  EXPECT_FLOAT_EQ(VapourPressureWagner(w, w.Tc).p0, 22048);
  EXPECT_TRUE(VapourPressureWagner(w, 650).failed);
  EXPECT_NEAR(VapourPressureWagner(w, 373.15).p0, 101.325, 1.0);
}

TEST(VapourPressure, UnknownEquationCodesFail) {
  const AntoineRec a = WaterAntoine();
  const FrostKalkwarfRec f;
  const WagnerRec w;
  const AugustRec g;
  const VpSets sets{a, a, f, w, g};
  for (int code : {0, 3, 7, -1}) {
    const VpResult r = VapourPressure(sets, code, 300);
    EXPECT_TRUE(r.failed) << code;
    EXPECT_EQ(r.p0, 0) << code;
    EXPECT_FALSE(r.WarnsOutsideRange());
  }
  EXPECT_FALSE(VapourPressure(sets, 1, 300).failed);
}

TEST(VapourPressure, ArithmeticFailuresGiveNoValue) {
  AntoineRec pole = WaterAntoine();
  pole.C = 0;
  EXPECT_TRUE(VapourPressureAntoine(pole, 273.15).failed);  // division by zero
  AntoineRec huge = WaterAntoine();
  huge.A = 60;
  EXPECT_TRUE(VapourPressureAntoine(huge, 373.15).failed);  // beyond single precision
  AntoineRec tiny = WaterAntoine();
  tiny.A = -60;
  const VpResult zero = VapourPressureAntoine(tiny, 373.15);
  EXPECT_TRUE(zero.failed);
  EXPECT_TRUE(zero.computed);                                        // a value that rounds to 0 may still warn
  EXPECT_TRUE(VapourPressureAntoine(WaterAntoine(), 40000).failed);  // deviation beyond 16 bits
}

TEST(HeatCapacity, PolynomialForms) {
  CpRec cp{29, 0.01f, 1e-5f, 0, 5, 200, 1500};
  const double T = 400;
  const double cubic = 29 + 0.01f * T + 1e-5f * T * T;
  // C4 = 5: above the ideal-gas bound 1 it is a C4/T^2 term, within the bound 10 of the
  // condensed phases a C4 T^4 term.
  EXPECT_NEAR(HeatCapacity(cp, CpForm::IdealGasPolynomial, T, 100), cubic + 5 / (T * T), 1e-4);
  EXPECT_NEAR(HeatCapacity(cp, CpForm::Liquid, T, 100), static_cast<float>(cubic + 5 * T * T * T * T), 1e6);
  EXPECT_NEAR(HeatCapacity(cp, CpForm::Solid, T, 100), static_cast<float>(cubic + 5 * T * T * T * T), 1e6);
  cp.C4 = 0.5f;
  EXPECT_NEAR(HeatCapacity(cp, CpForm::IdealGasPolynomial, T, 100), cubic + 0.5f * T * T * T * T, 2e3);
  // C0 = 0 shifts the coefficients: C1 + C2 T + C3 T^2 + C4/T^2.
  const CpRec shifted{0, 29, 0.01f, 0, 2e5f, 200, 1500};
  EXPECT_NEAR(HeatCapacity(shifted, CpForm::IdealGasPolynomial, T, 100), 29 + 0.01f * T + 2e5f / (T * T), 1e-4);
  EXPECT_EQ(HeatCapacity(shifted, CpForm::IdealGasPolynomial, 0, 100), kNoValue);
  EXPECT_EQ(HeatCapacity(cp, CpForm::IdealGasPolynomial, -1, 100), kNoValue);
}

TEST(HeatCapacity, SinhCoshForm) {
  // Water, DIPPR 107 (kJ/(kmol K)): cp(298.15) = 33.58.
  const CpRec cp{33.363f, 26.79f, 2610.5f, 8.896f, 1169, 100, 2273};
  EXPECT_NEAR(HeatCapacity(cp, CpForm::IdealGasSinh, 298.15, 100), 33.58, 0.02);
  // A liquid set with a large C2 is of the same form.
  EXPECT_NEAR(HeatCapacity(cp, CpForm::Liquid, 298.15, 100), 33.58, 0.02);
  // The limits of the terms, not 0/0 or an overflow: C2 = 0 keeps C1, C4 = 0 drops C3, and near
  // 0 K (C2/T beyond what sinh holds) both terms vanish.
  CpRec limits = cp;
  limits.C2 = limits.C4 = 0;
  EXPECT_FLOAT_EQ(HeatCapacity(limits, CpForm::IdealGasSinh, 298.15, 100), 33.363f + 26.79f);
  EXPECT_FLOAT_EQ(HeatCapacity(cp, CpForm::IdealGasSinh, 0.5, 100), 33.363f);
  EXPECT_EQ(HeatCapacity(cp, CpForm::IdealGasSinh, 0, 100), kNoValue);
  EXPECT_DOUBLE_EQ(SinhD(1), std::sinh(1.0));
  EXPECT_DOUBLE_EQ(CoshD(-2), std::cosh(2.0));
}

TEST(Density, SinglePointSet) {
  const RhoRec point{1000, -1, 300, 0, 0, 0, 0, 0, 0, 0, 0};
  int lo = 0, hi = 0;
  EXPECT_FLOAT_EQ(LiquidDensity(point, 310, lo, hi), 990);
  EXPECT_EQ(lo, 290);
  EXPECT_EQ(hi, 310);
  EXPECT_FLOAT_EQ(SolidDensity(point, 310, lo, hi), 990);
  bool failed = true;
  EXPECT_FLOAT_EQ(LiquidMolarVolume(point, 18, 647, 310, failed), 18.0f / 990);
  EXPECT_FALSE(failed);
}

TEST(Density, DipprAndPolynomialForms) {
  // Benzene, DIPPR 105 in kg/m^3: rho = B / C^(1 + (1 - T/Tc)^D).
  const RhoRec benzene{0, 1.0259f * 78.114f, 0.266666f, 0.28394f, 0, 0, 0, 562.05f, 279, 562, 0};
  const double expected = 1.0259 * 78.114 / std::pow(0.266666, 1 + std::pow(1 - 298.15 / 562.05, 0.28394));
  int lo = 0, hi = 0;
  EXPECT_NEAR(LiquidDensity(benzene, 298.15, lo, hi), expected, 0.05);
  EXPECT_NEAR(expected, 873, 5);
  EXPECT_EQ(lo, 279);
  bool failed = true;
  EXPECT_NEAR(LiquidMolarVolume(benzene, 78.114f, 562.05f, 298.15, failed), 78.114 / expected, 1e-6);
  EXPECT_FALSE(failed);
  LiquidMolarVolume(benzene, 78.114f, 562.05f, 563, failed);
  EXPECT_TRUE(failed);  // above the substance's Tc
  LiquidMolarVolume(benzene, 78.114f, 0, 300, failed);
  EXPECT_TRUE(failed);  // no Tc: fails at every temperature

  // A polynomial set with a (1 - Tr)^(1/3) term.
  const RhoRec poly{500, 0.5f, 0, 0, 0, 0, 100, 600, 273, 600, 0};
  EXPECT_NEAR(LiquidDensity(poly, 300, lo, hi), 500 + 150 + 100 * std::cbrt(0.5), 1e-3);
  EXPECT_EQ(LiquidDensity(poly, 601, lo, hi), kNoValue);
  EXPECT_NEAR(LiquidMolarVolume(poly, 50, 600, 300, failed), 50 / (650 + 100 * std::cbrt(0.5)), 1e-7);
}

TEST(Density, EmptySetHasNoValue) {
  const RhoRec none{};
  int lo = 0, hi = 0;
  EXPECT_EQ(LiquidDensity(none, 300, lo, hi), kNoValue);
  bool failed = false;
  EXPECT_EQ(LiquidMolarVolume(none, 18, 647, 300, failed), 0);
  EXPECT_TRUE(failed);
}

TEST(EnthalpyOfVaporisation, CriticalPointAndBeyond) {
  const HvapRec water{52053, 0, 0.3199f, -0.212f, 0.25795f, 0, 647.13f, 273, 647};
  EXPECT_NEAR(EnthalpyOfVaporisation(water, 373.15), 40660, 300);
  EXPECT_EQ(EnthalpyOfVaporisation(water, water.Tc), 0);
  EXPECT_EQ(EnthalpyOfVaporisation(water, 647.2), kNoValue);
  EXPECT_EQ(EnthalpyOfVaporisation(HvapRec{}, 300), kNoValue);
}

}  // namespace
}  // namespace qv
