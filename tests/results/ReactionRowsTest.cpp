// The reaction rows of the result window: the manual conversions between K and delta(R)G0, the
// refresh with its overflow cases, K values that cannot be shown, error runs, the extents of
// reaction by code, the Kp* column and the labels of the constant columns.
#include "ResultCases.h"
#include "common/NumberText.h"
#include "results/ReactionRows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::test {
namespace {

constexpr double kR = 8.31451;

TEST(ManualConstants, ConversionsAtTheStartTemperature) {
  LoadedCase c("ideal_gas");
  ProjectState& st = c.st;
  st.ManualK = true;
  st.T_Input = 298.15;
  struct Case {
    const char* typed;
    bool kIsTyped;
    std::string other;  // the text of the other box
    double deltaRG0;    // DeltaRG0 afterwards
  };
  const Case cases[] = {
      {"0", false, "1.000000E+00", 0},
      {" -1 0 0 0 ", false, ExpNumber(std::exp(1000 / (298.15 * kR))), -1000},
      // No number: never read as 0, the value before stays and no K can be formed from the text.
      {"abc", false, "", -1000},
      {"-", false, "", -1000},
      {"", false, "", -1000},  // an empty box is no 0 either
      {"373-", false, "", -1000},
      {"-2000000", false, kOverflowText, -2000000},
      {"1e999", false, "", -2000000},  // beyond the range of numbers: keeps the value before
      {"1E+10", true, ExpNumber(-kR * 298.15 * std::log(1e10)), -kR * 298.15 * std::log(1e10)},
      {"2.5D+03", true, ExpNumber(-kR * 298.15 * std::log(2500)), -kR * 298.15 * std::log(2500)},
      {"0", true, kOverflowText, -kR * 298.15 * std::log(2500)},  // keeps the value before
      {"", true, "", -kR * 298.15 * std::log(2500)},
      {"e", true, "", -kR * 298.15 * std::log(2500)},
      {"-5", true, kOverflowText, -kR * 298.15 * std::log(2500)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    st.InputModeK = k.kIsTyped;
    const auto c1 = k.kIsTyped ? ApplyKText(st, 1, k.typed) : ApplyDeltaG0Text(st, 1, k.typed);
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->otherText, k.other);
    EXPECT_EQ(c1->failed, k.other == kOverflowText);
    EXPECT_NEAR(st.DeltaRG0[1], k.deltaRG0, 1e-9 * std::fabs(k.deltaRG0));
  }
  // K = 1E+10 at 298.15 K is about -57080 kJ/kmol.
  EXPECT_NEAR(-kR * 298.15 * std::log(1e10), -57080, 1);
}

// "Calculate Equilibrium mixture" runs only on the constants the input boxes show: a box that gives
// none is refused, naming it, and the run does not take the value from before.
TEST(ManualConstants, CalculateRefusesAnInputBoxThatGivesNoConstant) {
  LoadedCase c("ideal_gas");
  ProjectState& st = c.st;
  st.ManualK = true;
  st.T_Input = 298.15;
  struct Case {
    bool kIsTyped;
    const char* typed;
    const char* said;  // "" when Calculate runs
  };
  const Case cases[] = {
      {false, "-2000", ""},
      {false, "e", "The delta(R)g0 of reaction 1, \"e\", is not a number. The equilibrium mixture is not calculated."},
      {false, " ", "The delta(R)g0 of reaction 1 is empty. The equilibrium mixture is not calculated."},
      {false, "1e999", "The delta(R)g0 of reaction 1, \"1e999\", lies beyond the range of numbers."},
      {false, "-2e6", ""},  // a K beyond the range of numbers, from a delta(R)G0 that is one
      {true, "1E+10", ""},
      {true, "e", "The K of reaction 1, \"e\", is not a number. The equilibrium mixture is not calculated."},
      {true, "0", "The K of reaction 1, \"0\", is not above 0. The equilibrium mixture is not calculated."},
      {true, "-5", "The K of reaction 1, \"-5\", is not above 0."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    st.InputModeK = k.kIsTyped;
    const Outcome checked = CheckManualConstants(st, {k.typed});
    EXPECT_EQ(checked.ok, !*k.said);
    if (!*k.said) continue;
    ASSERT_EQ(checked.messages.size(), 1u);
    EXPECT_EQ(checked.messages[0].text.rfind(k.said, 0), 0u) << checked.messages[0].text;
    EXPECT_EQ(checked.messages[0].box, k.kIsTyped ? "txtK(1)" : "txtdeltaG0(1)");
  }
  st.ManualK = false;  // no manual input: nothing to refuse
  EXPECT_TRUE(CheckManualConstants(st, {"e"}).ok);
}

TEST(ManualConstants, InactiveWithoutManualInputOrInTheOtherColumn) {
  LoadedCase c("ideal_gas");
  ProjectState& st = c.st;
  const double before = st.DeltaRG0[1];
  EXPECT_FALSE(ApplyDeltaG0Text(st, 1, "0"));
  EXPECT_FALSE(ApplyKText(st, 1, "5"));
  EXPECT_FALSE(SelectInputColumn(st, 1));
  EXPECT_FALSE(st.InputModeK);
  st.NoDbProject = true;  // without database the input is always manual
  EXPECT_TRUE(SelectInputColumn(st, 1));
  EXPECT_TRUE(st.InputModeK);
  EXPECT_FALSE(ApplyDeltaG0Text(st, 1, "0"));  // the computed column does not convert
  EXPECT_EQ(st.DeltaRG0[1], before);
  EXPECT_TRUE(ApplyKText(st, 1, "1"));
  EXPECT_EQ(st.DeltaRG0[1], 0);
}

TEST(Refresh, ConstantsOfARegularRun) {
  LoadedCase c("ideal_gas");
  const double deltaRG0 = c.st.DeltaRG0[1];
  const ReactionRowsView v = BuildReactionRows(c.st, c.code);
  ApplyRefresh(c.st, v);
  ASSERT_EQ(v.rows.size(), 1u);
  EXPECT_EQ(v.rows[0].label, "Reaction 1");
  EXPECT_EQ(v.rows[0].kText, ExpNumber3(c.st.K_Equ[1]));
  EXPECT_EQ(v.rows[0].deltaG0Text, ShortExpNumber(-kR * c.st.T_Calc * std::log(c.st.K_Equ[1])));
  EXPECT_EQ(c.st.DeltaRG0[1], deltaRG0);  // the refresh itself changes nothing
}

TEST(Refresh, ConstantsThatCannotBeShown) {
  struct Case {
    const char* what;
    double K;
    ReactionTypeCode reactionType;
    const char* deltaG0;  // nullptr: delta(R)G0 in the short exponent pattern
    const char* kText;
    TextColour kColour, deltaG0Colour;
  };
  const Case cases[] = {
      {"overflow marker, isothermal", kOverflowMarker, kIsothermalIsobaric, nullptr, kOverflowText, TextColour::Red,
       TextColour::Black},
      {"overflow marker, isenthalpic", kOverflowMarker, kIsenthalpicIsobaric, "see list of results", kOverflowText,
       TextColour::Red, TextColour::Black},
      {"zero", 0, kIsothermalIsobaric, kOverflowText, kOverflowText, TextColour::DarkRed, TextColour::DarkRed},
      {"negative", -3, kIsothermalIsobaric, kOverflowText, kOverflowText, TextColour::DarkRed, TextColour::DarkRed},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    LoadedCase c("ideal_gas");
    c.st.K_Equ[1] = k.K;
    c.st.ReakTyp = k.reactionType;
    const ReactionRowsView v = BuildReactionRows(c.st, solverfiles::stage2::kOk);
    EXPECT_EQ(v.rows[0].kText, k.kText);
    EXPECT_EQ(v.rows[0].kColour, k.kColour);
    EXPECT_EQ(v.rows[0].deltaG0Text, k.deltaG0 ? k.deltaG0 : ShortExpNumber(c.st.DeltaRG0[1]));
    EXPECT_EQ(v.rows[0].deltaG0Colour, k.deltaG0Colour);
  }
}

TEST(Refresh, AfterAnErrorTheConstantsAreThoseTheRunStartedFrom) {
  LoadedCase c("ideal_gas");
  c.st.K_Equ[1] = 42;  // left from an earlier run
  c.st.Solver2Failed = true;
  const ReactionRowsView v = BuildReactionRows(c.st, solverfiles::stage2::kNoEquilibrium);
  EXPECT_EQ(v.rows[0].deltaG0Text, ShortExpNumber(c.st.DeltaRG0[1]));
  EXPECT_EQ(v.rows[0].kText, ExpNumber3(std::exp(-c.st.DeltaRG0[1] / (kR * c.st.T_Input))));
  EXPECT_FALSE(v.kpVisible);
  EXPECT_FALSE(v.xiVisible);
}

TEST(Refresh, ExtentsOfReactionByCode) {
  LoadedCase c("ideal_gas");
  struct Case {
    int number;  // the code as a result file holds it
    bool manualK;
    bool shown;
  };
  const Case cases[] = {{0, false, true},    {0, true, false},   {1, false, false},  {50, false, false},
                        {98, false, false},  {101, false, true}, {102, false, true}, {162, false, false},
                        {165, false, false}, {166, false, true}, {-1, false, false}, {210, false, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    c.st.ManualK = k.manualK;
    EXPECT_EQ(BuildReactionRows(c.st, ReturnCodeOf(k.number)).xiVisible, k.shown);
  }
}

TEST(Refresh, ManualInputFollowsTheWrittenTexts) {
  // delta(R)G0 typed: the text the refresh writes is read back (seven digits) and K follows it
  // at the start temperature with a two-digit exponent.
  LoadedCase c("manual_k");
  const double stored = c.st.DeltaRG0[1];
  const ReactionRowsView v = BuildReactionRows(c.st, c.code);
  EXPECT_EQ(c.st.DeltaRG0[1], stored);  // building the view changes nothing
  ApplyRefresh(c.st, v);
  const double shown = NumericPrefix(v.rows[0].deltaG0Text);
  EXPECT_EQ(c.st.DeltaRG0[1], shown);
  EXPECT_EQ(v.rows[0].kText, ExpNumber(std::exp(-shown / (kR * c.st.T_Input))));
  // K typed: delta(R)G0 is taken from the K text as shown.
  LoadedCase d("manual_k");
  d.st.InputModeK = true;
  const ReactionRowsView w = BuildReactionRows(d.st, d.code);
  ApplyRefresh(d.st, w);
  EXPECT_EQ(w.rows[0].kText, ExpNumber3(d.st.K_Equ[1]));
  EXPECT_NEAR(d.st.DeltaRG0[1], -kR * d.st.T_Input * std::log(NumericPrefix(w.rows[0].kText)), 1e-9);
  // The overflow text of a non-isothermal type is no number: DeltaRG0 stays as it was.
  LoadedCase e("manual_k");
  e.st.ReakTyp = kIsenthalpicIsobaric;
  e.st.K_Equ[1] = kOverflowMarker;
  const double before = e.st.DeltaRG0[1];
  ApplyRefresh(e.st, BuildReactionRows(e.st, solverfiles::stage2::kOk));
  EXPECT_EQ(e.st.DeltaRG0[1], before);
}

TEST(Refresh, ProjectWithoutDatabaseTakesTheStartState) {
  LoadedCase c("no_database_type2");
  c.st.T_Calc = 1;
  c.st.P_Equ = 1;
  const ReactionRowsView v = BuildReactionRows(c.st, solverfiles::stage2::kOk);
  EXPECT_EQ(c.st.T_Calc, 1);  // building the view changes nothing
  ApplyRefresh(c.st, v);
  EXPECT_EQ(c.st.T_Calc, c.st.T_Input);
  EXPECT_FLOAT_EQ(c.st.P_Equ, static_cast<float>(c.st.p_Input));
}

TEST(Refresh, KpColumnNeedsVapour) {
  LoadedCase c("ideal_gas");
  EXPECT_TRUE(BuildReactionRows(c.st, solverfiles::stage2::kOk).kpVisible);
  c.st.SumN_V = 1E-8;  // the comparison is strictly greater
  EXPECT_FALSE(BuildReactionRows(c.st, solverfiles::stage2::kOk).kpVisible);
  c.st.SumN_V = 2;
  c.st.KpAvailable = 0;
  EXPECT_FALSE(BuildReactionRows(c.st, solverfiles::stage2::kOk).kpVisible);
}

TEST(Refresh, LabelsOfTheConstantColumns) {
  struct Case {
    PhaseChoiceCode phases;
    VapourModelCode gas;
    GeModelCode liquidModel;
    double sumV, sumL;
    const char* kLabel;
    bool phi, phiAsF, kpPhi;
  };
  const Case cases[] = {
      {kPhaseVapour, kGasIdeal, kGeIdealMixture, 1, 0, " constant  K", false, false, false},
      {kPhaseVapour, kGasPengRobinson, kGeIdealMixture, 1, 0, " constant  K", true, false, true},
      {kPhaseLiquid, kGasIdeal, kGeIdealMixture, 0, 1, " constant  K", false, false, true},
      {kPhaseLiquid, kGasIdeal, kGeModifiedUnifac, 0, 1, " constant  K", true, true, true},
      {kPhaseVapourLiquid, kGasIdeal, kGeIdealMixture, 1, 1, " product  K", false, false, false},
      {kPhaseVapourLiquid, kGasPengRobinson, kGeIdealMixture, 1, 1, " constant  K", true, false, true},
      {kPhaseVapourLiquid, kGasIdeal, kGeIdealMixture, 0, 1, " product  K", false, false, true},
      {kPhaseVapourLiquid, kGasIdeal, kGeWilson, 0, 1, " constant  K", true, true, true},
      {kPhaseVapourLiquid, kGasIdeal, kGeIdealMixture, 1, 0, " product  K", false, false, false},
  };
  LoadedCase c("ideal_gas");
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(CodeNumber(k.phases)) + " " + std::to_string(CodeNumber(k.gas)) + " " +
                 std::to_string(CodeNumber(k.liquidModel)) + " " + std::to_string(k.sumV) + " " +
                 std::to_string(k.sumL));
    c.st.PhaseChoice = k.phases;
    c.st.VapourModel = k.gas;
    c.st.GEModel = k.liquidModel;
    c.st.SumN_V = k.sumV;
    c.st.SumN_L = k.sumL;
    const ReactionRowsView v = BuildReactionRows(c.st, solverfiles::stage2::kOk);
    EXPECT_EQ(v.labels.kLabel, k.kLabel);
    EXPECT_EQ(v.labels.kpLabel, std::string(k.kLabel) == " product  K" ? "product  K" : " constant K");
    EXPECT_EQ(v.labels.phiVisible, k.phi);
    EXPECT_EQ(v.labels.phiAsF, k.phiAsF);
    EXPECT_EQ(v.labels.kpPhiVisible, k.kpPhi);
    EXPECT_EQ(v.etaVisible, k.phases == kPhaseVapourLiquid);
  }
}

TEST(Refresh, SubstanceRowsOfPurePhases) {
  LoadedCase c("pure_solid");
  c.st.PureL[2] = true;
  const ReactionRowsView v = BuildReactionRows(c.st, solverfiles::stage2::kOk);
  EXPECT_EQ(v.substanceStyles,
            (std::vector<SubstanceRowStyle>{SubstanceRowStyle::PureSolid, SubstanceRowStyle::PureLiquid,
                                            SubstanceRowStyle::Mixing}));
  EXPECT_TRUE(v.pureSumVisible);
}

}  // namespace
}  // namespace qv::test
