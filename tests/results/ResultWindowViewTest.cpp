// The result window as a whole, without widgets: what it shows when it loads, what the
// calculation start writes into it (with the manual conversions folded in) and what it shows
// after a run of each kind of return code.
#include "ResultCases.h"
#include "calculation/SolverRunner.h"
#include "common/NumberText.h"
#include "results/ResultWindowView.h"
#include "solver/Programs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::test {
namespace {

namespace stage1 = solverfiles::stage1;

constexpr double kR = 8.31451;

TEST(ResultWindowView, WhatTheWindowShowsWhenItLoads) {
  struct Case {
    const char* what;
    bool manualK, noDb, inputModeK, pending;
    PhaseChoiceCode phases;
    const char* separator;
    bool options, diagram, gibbs, global;
    int option, separatorIndex;
  };
  const Case cases[] = {
      {"calculated constants", false, false, false, false, kPhaseVapour, ";", false, true, false, true, 0, 0},
      {"vapour and liquid, a pending record", false, false, false, true, kPhaseVapourLiquid, ",", false, true, true,
       true, 0, 1},
      {"manual K typed as K", true, false, true, false, kPhaseLiquid, "\t", true, false, false, true, 1, 2},
      {"without database", true, true, false, false, kPhaseVapour, "|", true, false, false, false, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    LoadedCase c("ideal_gas");
    c.st.ManualK = k.manualK;
    c.st.NoDbProject = k.noDb;
    c.st.InputModeK = k.inputModeK;
    c.st.RecordPending = k.pending;
    c.st.PhaseChoice = k.phases;
    c.st.Trennzeichen = k.separator;
    c.st.RecordFile = "26010101.CSV";
    c.st.ResUnit = 3;
    const ResultWindowLoadView v = BuildResultWindowLoadView(c.st);
    EXPECT_EQ(v.inputOptionsVisible, k.options);
    EXPECT_EQ(v.diagramVisible, k.diagram);
    EXPECT_EQ(v.gibbsEnabled, k.gibbs);
    EXPECT_EQ(v.globalEnabled, k.global);
    EXPECT_EQ(v.inputOption, k.option);
    EXPECT_EQ(v.separatorIndex, k.separatorIndex);
    EXPECT_EQ(v.openNewEnabled, k.pending);
    EXPECT_EQ(v.recordFile, "26010101.CSV");
    EXPECT_EQ(v.quantity, 3);
    EXPECT_EQ(v.substanceNames, (std::vector<std::string>{"nitrogen", "hydrogen", "ammonia"}));
    const InputColumns input = InputColumnsOf(c.st);
    EXPECT_EQ(input.deltaG0Editable, (k.manualK || k.noDb) && !k.inputModeK);
    EXPECT_EQ(input.kEditable, (k.manualK || k.noDb) && k.inputModeK);
  }
}

TEST(ResultWindowView, TheCalculationStartsCaptions) {
  struct Case {
    bool manualK, noDb;
    int reactions;
    ReactionTypeCode type;
    PhaseChoiceCode phases;
    const char* caption;
    bool kp;
  };
  const Case cases[] = {
      {false, false, 1, kIsothermalIsobaric, kPhaseVapour, "Gibbs Function(s) of reaction, Equilibrium constant(s)",
       true},
      {false, false, 1, kIsothermalIsochoric, kPhaseLiquid, "Gibbs Function(s) of reaction, Equilibrium constant(s)",
       false},
      {false, false, 1, kIsentropicIsobaric, kPhaseVapourLiquid,
       "Gibbs Function(s) of reaction, Equil. constant(s), Enthalpy(ies), Equil. constant(s) for reaction end-state",
       true},
      {true, false, 1, kIsothermalIsobaric, kPhaseVapour, "the calculated K (or delta(R)G0 resp.) can be modified now",
       false},
      {true, true, 1, kIsothermalIsobaric, kPhaseVapour, " Input Equilibrium Constant or delta(R)G0) resp. ", false},
      {true, true, 2, kIsothermalIsobaric, kPhaseVapour, " Input Equilibrium Constants or delta(R)G0) resp. ", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    LoadedCase c("ideal_gas");
    c.st.ManualK = k.manualK;
    c.st.NoDbProject = k.noDb;
    c.st.ActiveReactionCount = k.reactions;
    c.st.ReakTyp = k.type;
    c.st.PhaseChoice = k.phases;
    const CalculationStartView v = BuildCalculationStartView(c.st);
    EXPECT_EQ(v.frameCaption, k.caption);
    EXPECT_EQ(v.kpVisible, k.kp);
    EXPECT_EQ(v.runButtonVisible, k.manualK);
    EXPECT_EQ(v.rows.size(), static_cast<std::size_t>(k.reactions));
  }
}

// The calculation start writes K, then delta(R)G0; with manual input the box that takes the input
// converts, so DeltaRG0 becomes the value shown (seven digits) and the other box follows it at the
// start temperature.
TEST(ResultWindowView, TheCalculationStartFoldsInTheManualConversions) {
  LoadedCase c("manual_k");
  ProjectState& st = c.st;
  st.T_Calc = 700;
  st.T_Input = 650;
  st.K_Equ[1] = 2.5e-5;
  st.InputModeK = false;
  const double before = st.DeltaRG0[1];
  std::vector<ReactionRowView> rows = BuildStartReactionRows(st);
  EXPECT_EQ(st.DeltaRG0[1], before);  // building the rows changes nothing; writing them does
  ApplyWrittenRows(st, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].deltaG0Text, ShortExpNumber(-kR * 700 * std::log(2.5e-5)));
  EXPECT_EQ(st.DeltaRG0[1], ManualNumber(rows[0].deltaG0Text));
  EXPECT_EQ(rows[0].kText, ExpNumber(std::exp(-st.DeltaRG0[1] / (kR * 650))));

  st.InputModeK = true;
  rows = ApplyCalculationStart(st).rows;
  EXPECT_EQ(rows[0].kText, ExpNumber(2.5e-5));
  EXPECT_NEAR(st.DeltaRG0[1], -kR * 650 * std::log(2.5e-5), 1e-9);
  EXPECT_EQ(rows[0].deltaG0Text, ShortExpNumber(-kR * 700 * std::log(2.5e-5)));

  // Without manual input the texts change nothing; a K that has no logarithm reads overflow.
  st.ManualK = false;
  st.DeltaRG0[1] = 123;
  st.K_Equ[1] = -1;
  rows = ApplyCalculationStart(st).rows;
  EXPECT_EQ(rows[0].kText, kOverflowText);
  EXPECT_EQ(rows[0].deltaG0Text, kOverflowText);
  EXPECT_EQ(rows[0].kColour, TextColour::DarkRed);
  EXPECT_EQ(st.DeltaRG0[1], 123);
}

TEST(ResultWindowView, WhatARunShowsByItsCode) {
  struct Case {
    const char* fixture;
    ResultLayout layout;
    bool xi, mixture, guidance, startStateError;
  };
  const Case cases[] = {
      {"ideal_gas", ResultLayout::Full, true, true, false, false},
      {"code_162", ResultLayout::Full, true, true, false, false},
      {"code_1", ResultLayout::Shortened, false, false, false, false},
      {"code_50", ResultLayout::Shortened, false, false, false, true},
      {"code_101", ResultLayout::Guidance, true, false, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fixture);
    LoadedCase c(k.fixture);
    c.st.ManualK = true;
    c.st.GraDatenGelesen = true;
    c.st.SumN_V = c.st.SumN_Glob = -1;  // the run computes the phase sums afresh
    const ResultRunView v = ApplyResultRun(c.st, c.code);
    EXPECT_EQ(v.layout, k.layout);
    EXPECT_EQ(v.xiVisible, k.xi);
    EXPECT_EQ(v.mixture.mixtureVisible, k.mixture);
    EXPECT_EQ(!v.guidance.empty(), k.guidance);
    EXPECT_GE(c.st.SumN_Glob, 0);
    EXPECT_EQ(v.startState.volume == " Error", k.startStateError);
    // After the guidance the constants are no longer manual; after any other run the diagram data
    // must be read again.
    EXPECT_EQ(c.st.ManualK, !k.guidance);
    EXPECT_EQ(c.st.GraDatenGelesen, k.guidance);
  }
}

// The window's run of the esterification as a liquid at 350 K, whose equilibrium mixture boils at
// about 70 kPa by the second stage's own models: below that the hint names both pressures, at the
// pressure of the fixture (101.325 kPa) nothing is said, nor for the same mixture as a vapour.
TEST(ResultWindowView, ALiquidBelowTheBubblePressureOfItsMixtureIsNamed) {
  class InProcess : public ProgramLauncher {
   public:
    ProgramEnd Run(const std::string& programFolder, const std::string& workFolder, const std::string&,
                   std::chrono::milliseconds) override {
      thermo::RunSecondStageIn(workFolder, programFolder);
      return ProgramEnd::Finished;
    }
  };
  struct Case {
    double p;
    PhaseChoiceCode phases;
    const char* hint;  // the pressure the hint names; nullptr: no hint
  };
  const Case cases[] = {{101.325, kPhaseLiquid, nullptr},
                        {60, kPhaseLiquid, "60"},
                        {30, kPhaseLiquid, "30"},
                        {30, kPhaseVapour, nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.p) + " kPa, phases " + std::to_string(CodeNumber(k.phases)));
    SolverRun run = FindResultCase("ideal_liquid").project();
    run.st.p_Input = k.p;
    run.st.PhaseChoice = k.phases;
    ASSERT_EQ(run.Stage1(), stage1::kOk);
    Env env{run.st, run.dlg, run.ui};
    InProcess solvers;
    SolverRunner runner(env, solvers);
    run.dlg.messages.clear();
    ASSERT_EQ(RunResultWindowStage(env, runner), solverfiles::stage2::kOk);
    ASSERT_EQ(run.dlg.messages.size(), k.hint ? 1u : 0u);
    if (!k.hint) continue;
    const Message& hint = run.dlg.messages[0];
    EXPECT_EQ(hint.title, "Hint");
    EXPECT_EQ(hint.icon, MsgIcon::Exclamation);
    EXPECT_EQ(hint.text.rfind("The liquid would boil: the bubble pressure of the equilibrium mixture, p(LV) = ", 0), 0u)
        << hint.text;
    EXPECT_NE(hint.text.find(" kPa at T = 350.00 K, lies above the pressure p = " + std::string(k.hint) + " kPa."),
              std::string::npos)
        << hint.text;
    EXPECT_GT(run.st.P_LV, 65);
    EXPECT_LT(run.st.P_LV, 75);
  }
}

}  // namespace
}  // namespace qv::test
