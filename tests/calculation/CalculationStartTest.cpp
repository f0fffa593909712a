// "Continue >" and "<Calculate" on the sample project: the checks in their order (the first
// refusal ends the run, warnings let it go on), the texts of the heat-capacity and supercritical
// checks, and the run with the solvers faked in process.
#include "SampleProject.h"
#include "calculation/CalculationStart.h"
#include "results/ResultWindowView.h"
#include "solver/Programs.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

using test::FakeLauncher;
using test::SampleProject;

struct Start : ::testing::Test {
  SampleProject p;
  ProjectState& st = p.st;
  StartInput in;
  FakeLauncher launcher;
  SolverRunner runner{p.env, launcher};

  void SetUp() override {
    NormaliseConditions(st);
    in.tText = " 700";
    in.pText = " 30000";
    in.kxOfInput = CalcKxOfInput(st);
    launcher.programs[kStage1Program] = [](const std::string& f) {
      thermo::RunFirstStageIn(f);
      return ProgramEnd::Finished;
    };
    launcher.programs[kStage2Program] = [](const std::string& f) {
      thermo::RunSecondStageIn(f);
      return ProgramEnd::Finished;
    };
  }
  std::string FirstText() const { return p.dlg.messages.empty() ? "" : p.dlg.messages.front().text; }
};

// One case of the check sequence: a change to the sample, and the first message (or none).
struct CheckCase {
  const char* name;
  std::function<void(ProjectState&, StartInput&)> change;
  const char* message;  // the start of the first message; "" when the checks pass
  bool refused;
  const char* box = "";  // the box the refusal gives the keyboard to, by its control
};

TEST_F(Start, ChecksInTheirOrder) {
  const CheckCase cases[] = {
      {"passes", [](ProjectState&, StartInput&) {}, "", false},
      {"xi frame open before anything else",
       [](ProjectState& s, StartInput& i) {
         i.xiFrameOpen = true;
         i.tText = "0";
       },
       "Please close Xi-input window.", true},
      {"given extents too large",
       [](ProjectState& s, StartInput&) {
         s.XiGiven = true;
         s.XiInput[1] = 2;
       },
       "the extent of reaction |Xi|", true},
      {"a temperature beyond the solvers before anything else",
       [](ProjectState&, StartInput& i) {
         i.xiFrameOpen = true;
         i.tText = "3E9";
       },
       "The solvers do not compute with these values:\r\n- the box \"Temperature T /K\"", true, "txtTP(0)"},
      {"a temperature without a number before anything else",
       [](ProjectState&, StartInput& i) {
         i.xiFrameOpen = true;
         i.tText = "-";
       },
       "The box \"Temperature T /K\", \"-\", is not a number. The calculation is not started.", true, "txtTP(0)"},
      {"an empty temperature box", [](ProjectState&, StartInput& i) { i.tText = "  "; },
       "The box \"Temperature T /K\" is empty. The calculation is not started.", true, "txtTP(0)"},
      {"an amount without a number",
       [](ProjectState&, StartInput& i) {
         i.amountTexts = {" 1", "3x", " 0"};
       },
       "The amount box of substance 2 (hydrogen), \"3x\", is not a number.", true, "txtCInput(2)"},
      {"an empty amount box",
       [](ProjectState&, StartInput& i) {
         i.amountTexts = {" 1", "", " 0"};
       },
       "The amount box of substance 2 (hydrogen) is empty.", true, "txtCInput(2)"},
      {"a mass without a number",
       [](ProjectState& s, StartInput& i) {
         s.InputUnit = kInputMass;
         i.amountTexts = {" 1", "373-", " 0"};
       },
       "The mass box of substance 2 (hydrogen), \"373-\", is not a number.", true, "txtCInput(2)"},
      {"a temperature below 1 K", [](ProjectState&, StartInput& i) { i.tText = "0.5"; },
       "The solvers do not compute with these values:\r\n- the box \"Temperature T /K\"", true, "txtTP(0)"},
      {"a pressure beyond the solvers", [](ProjectState&, StartInput& i) { i.pText = "1E11"; },
       "The solvers do not compute with these values:\r\n- the box \"Pressure p/kPa\"", true, "txtTP(1)"},
      {"an amount beyond the solvers", [](ProjectState& s, StartInput&) { s.n0[2] = 1e301; },
       "The solvers do not compute with these values:\r\n- the amount box of substance 2", true, "txtCInput(2)"},
      {"a mass beyond the solvers",
       [](ProjectState& s, StartInput&) {
         s.InputUnit = kInputMass;
         s.n0[2] = 1e301;
       },
       "The solvers do not compute with these values:\r\n- the mass box of substance 2 (hydrogen): 1E+301 kmol", true,
       "txtCInput(2)"},
      {"the highest temperature and pressure and the largest amount pass",
       [](ProjectState& s, StartInput& i) {
         i.tText = "1E5";
         i.pText = "1E10";
         s.n0[1] = kLargestAmount;
         s.CpWarnungAus = true;
       },
       "", false},
      {"no temperature", [](ProjectState&, StartInput& i) { i.tText = "0"; }, "Check your  T- and p-Input!", true},
      {"a temperature beyond the range of numbers", [](ProjectState&, StartInput& i) { i.tText = "1e999"; },
       "The box \"Temperature T /K\", \"1e999\", lies beyond the range of numbers.", true, "txtTP(0)"},
      {"a pressure beyond the range of numbers", [](ProjectState&, StartInput& i) { i.pText = "-1e400"; },
       "The box \"Pressure p/kPa\", \"-1e400\", lies beyond the range of numbers.", true, "txtTP(1)"},
      {"special case: T given and p negative passes",
       [](ProjectState& s, StartInput& i) {
         s.n0[3] = 0.5;
         i.specialCase = true;
         i.tText = " 500";
         i.pText = "-.35";
       },
       "", false},
      {"special case: p zero refused",
       [](ProjectState& s, StartInput& i) {
         s.n0[3] = 0.5;
         i.specialCase = true;
         i.tText = " 500";
         i.pText = "0";
       },
       "Check your  T- and p-Input!", true},
      {"special case: Kx too small",
       [](ProjectState& s, StartInput& i) {
         s.n0[3] = 0.5;
         i.specialCase = true;
         i.kxOfInput = 1e-21;
         i.pText = "-1e-21";
       },
       "The Kx, calculated by using the specifated values is too small  (Kx =1E-21).", true},
      {"special case: a mixture substance without amount",
       [](ProjectState& s, StartInput& i) {
         i.specialCase = true;
         s.n0[3] = 0;
         s.PureS[3] = false;
       },
       "In this case the amounts of all substances have to be >0", true},
      {"special case without database cannot compute the missing quantity",
       [](ProjectState& s, StartInput& i) {
         s.NoDbProject = true;
         s.n0[3] = 0.5;
         i.specialCase = true;
         i.pText = "-.35";
       },
       "In a project without database support the temperature and the pressure", true},
      {"liquid and isochoric",
       [](ProjectState& s, StartInput&) {
         s.PhaseChoice = kPhaseLiquid;
         s.ReakTyp = kIsentropicIsochoric;
       },
       "The combination of L-phase and V = const is not acceptable.", true},
      {"negative amount", [](ProjectState& s, StartInput&) { s.n0[3] = -0.1; }, "amount of substances not in order",
       true},
      {"pure phase without amount", [](ProjectState& s, StartInput&) { s.PureS[3] = true; },
       "For each pure substance an initial amount > 0 is required; ", true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    SampleProject fresh;
    NormaliseConditions(fresh.st);
    StartInput input = in;
    c.change(fresh.st, input);
    const StartCheck check = CheckCalculationStart(fresh.env, input);
    EXPECT_EQ(!check.outcome.ok, c.refused);
    const std::vector<Message>& messages = check.outcome.messages;
    if (*c.message) {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages.front().text.rfind(c.message, 0), 0u) << messages.front().text;
      EXPECT_EQ(messages.front().box, c.box);
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
}

// A temperature beyond what an int holds (typed, or loaded and shown in the box), a pressure and
// an amount beyond the solvers: one message names every box, before the heat-capacity check
// computes with the temperature, and no solver starts; "<Calculate" refuses the same way.
TEST_F(Start, ValuesBeyondTheSolversAreRefusedNamingTheirBoxes) {
  st.CpIgPoly[1].THi = 300;
  st.T_Input = 3e9;
  in.tText = BuildConditionsView(st).tText;  // what the box shows of the state
  in.pText = "1E11";
  st.n0[2] = 1e301;
  const std::string expected =
      "The solvers do not compute with these values:\r\n"
      "- the box \"Temperature T /K\": 3000000000 K, outside 1 K <= T <= 1E+05 K\r\n"
      "- the box \"Pressure p/kPa\": 100000000000 kPa, outside 1E-10 kPa <= p <= 1E+10 kPa\r\n"
      "- the amount box of substance 2 (hydrogen): 1E+301 kmol, more than 1E+300 kmol";
  for (const bool startStateOnly : {false, true}) {
    SCOPED_TRACE(startStateOnly);
    p.dlg.messages.clear();
    const StartOutcome outcome =
        startStateOnly ? RunStartState(p.env, runner, in) : RunCalculationStart(p.env, runner, in, false);
    EXPECT_EQ(outcome.end, StartEnd::Refused);
    ASSERT_EQ(p.dlg.messages.size(), 1u);
    EXPECT_EQ(p.dlg.messages[0].text, expected);
    EXPECT_EQ(p.dlg.messages[0].title, "Execution not possible");
    EXPECT_TRUE(launcher.started.empty());
  }
  // The sum the window shows of such amounts is their number, not the single range's infinity.
  EXPECT_EQ(MixtureTotalText(st), " 1E+301");
  EXPECT_EQ(AmountText(st, 2, true), " 1E+301");
}

// The heat-capacity check on a limit as low as the database holds: the difference, beyond what an
// int holds, is listed as it is.
TEST_F(Start, HeatCapacityLimitsFarBelowTheTemperatureAreListed) {
  st.CpEquation = {0, 1, 0, 0};
  st.CpIgPoly[1].THi = std::numeric_limits<int>::min();
  const std::string warning = CpRangeWarning(st);
  EXPECT_NE(warning.find("Substance 1:  2147484348 K  (Polynomial!)"), std::string::npos) << warning;
}

TEST_F(Start, RefusedExtentsReturnToEquilibrium) {
  st.XiGiven = true;
  st.XiInput[1] = 2;
  const StartCheck check = CheckCalculationStart(p.env, in);
  EXPECT_TRUE(check.xiReset);
  EXPECT_FALSE(st.XiGiven);
}

TEST_F(Start, HeatCapacityRangeWarnsAbove25KAndListsAbove20K) {
  st.CpEquation = {0, 1, 2, 1};
  st.CpIgPoly[1].THi = 700 - 22;
  st.CpIgSinh[2].THi = 700 - 21;
  st.CpIgPoly[3].THi = 1000;
  EXPECT_EQ(CpRangeWarning(st), "");
  st.CpIgPoly[1].THi = 700 - 26;
  EXPECT_EQ(CpRangeWarning(st),
            "Exceeding the valid range of the cp-function (esp. in the case\r\n"
            "of the polynomial equation) can cause a considerable error of the calculated\r\n"
            " equilibrium constant(s).\r\n\r\nThe following exceeding(s) is/are stated: \r\n"
            "Substance 1:  26 K  (Polynomial!)\r\nSubstance 2:  21 K\r\n\r\n"
            "(for the T-limits of validity => Database editor)");
  st.CpWarnungAus = true;
  EXPECT_EQ(CpRangeWarning(st), "");
  st.CpWarnungAus = false;
  // A warning lets the run go on.
  const StartCheck check = CheckCalculationStart(p.env, in);
  EXPECT_TRUE(check.outcome.ok);
  ASSERT_EQ(check.outcome.messages.size(), 1u);
  EXPECT_EQ(check.outcome.messages[0].title, "Warning");
}

TEST_F(Start, SupercriticalSubstancesInALiquidCalculation) {
  st.PhaseChoice = kPhaseVapourLiquid;
  st.T_Input = 700;  // above the critical temperatures of all three
  const std::string all = SupercriticalRefusal(st);
  EXPECT_EQ(all.rfind("All substances with n0(i) > 0 are supercritical;", 0), 0u);
  EXPECT_TRUE(all.ends_with("\r\n\r\n\r\nFor testing purposes this option can be switched off."));
  st.Komp[2].Tc = 800;
  const std::string some = SupercriticalRefusal(st);
  EXPECT_EQ(some.rfind("Following substances with n0(i) > 0 are supercritical (T > T(i)(crit)):   1\r\n", 0), 0u)
      << some;
  EXPECT_NE(some.find("in the case HENRY constant is used instead of vapour pressure."), std::string::npos);
  st.UseHenry[1] = true;  // every supercritical one uses Henry's law: silent
  EXPECT_EQ(SupercriticalRefusal(st), "");
  st.TcritCheckAus = true;
  st.UseHenry[1] = false;
  EXPECT_EQ(SupercriticalRefusal(st), "");
}

TEST_F(Start, ContinueRunsTheFirstStageAndTheResultWindowTheSecond) {
  const StartOutcome outcome = RunCalculationStart(p.env, runner, in, false);
  EXPECT_EQ(outcome.end, StartEnd::Results);
  EXPECT_TRUE(p.dlg.messages.empty()) << FirstText();
  EXPECT_TRUE(st.ProjectComplete);
  EXPECT_EQ(launcher.started, (std::vector<std::string>{kStage1Program}));
  const CalculationStartView start = ApplyCalculationStart(st);
  ASSERT_EQ(start.rows.size(), 1u);
  EXPECT_EQ(start.rows[0].label, "Reaction 1");

  EXPECT_EQ(RunResultWindowStage(p.env, runner), solverfiles::stage2::kOk);
  EXPECT_EQ(launcher.started, (std::vector<std::string>{kStage1Program, kStage2Program}));
  const ResultRunView v = ApplyResultRun(st, solverfiles::stage2::kOk);
  ASSERT_EQ(v.rows.rows.size(), 1u);
  EXPECT_NE(v.rows.rows[0].kText, kOverflowText);
  EXPECT_NE(v.rows.rows[0].deltaG0Text, kOverflowText);
  EXPECT_EQ(v.mixture.frameCaption, "Final mixture at T = 700.00 K, p = 30000 kPa");
  EXPECT_EQ(v.mixture.table.cells.size(), 3u);
}

TEST_F(Start, FirstStageErrorsEndTheRunAndWarningsDoNot) {
  launcher.programs[kStage1Program] = [this](const std::string&) {
    p.dir.write("FROM_DL1.DAT", test::ResultFile(12, {"0", "1", "0"}));
    p.dir.write("WRITEEND.END", "");
    return ProgramEnd::Finished;
  };
  EXPECT_EQ(RunCalculationStart(p.env, runner, in, false).end, StartEnd::Refused);
  ASSERT_EQ(p.dlg.messages.size(), 1u);
  EXPECT_EQ(p.dlg.messages[0].title, "Execution not possible (Error GLS1-12)");
  EXPECT_EQ(launcher.started.size(), 1u);
}

TEST_F(Start, NonIsothermalTypesRunTheSecondStageBeforeTheResults) {
  st.ReakTyp = kIsentropicIsobaric;
  EXPECT_EQ(RunCalculationStart(p.env, runner, in, false).end, StartEnd::Results);
  // The second run is the result window's.
  EXPECT_EQ(launcher.started, (std::vector<std::string>{kStage1Program, kStage2Program}));
}

TEST_F(Start, StartStateFillsTheVolumeOnlyForTheIsothermalTypes) {
  const StartOutcome outcome = RunStartState(p.env, runner, in);
  EXPECT_EQ(outcome.end, StartEnd::StartStateShown);
  EXPECT_NE(outcome.vStart, "");
  EXPECT_NE(outcome.vStart, " Error");
  EXPECT_FALSE(outcome.shuStart);
  EXPECT_EQ(st.ReakTyp, kIsothermalIsobaric);
  in.tText = "0";
  EXPECT_EQ(RunStartState(p.env, runner, in).end, StartEnd::Refused);
  EXPECT_EQ(p.dlg.messages.back().text, "First Input of T and p!");
  in.tText = "1e";
  EXPECT_EQ(RunStartState(p.env, runner, in).end, StartEnd::Refused);
  EXPECT_EQ(p.dlg.messages.back().text,
            "The box \"Temperature T /K\", \"1e\", is not a number. The calculation is not started.");
}

TEST_F(Start, ResultStageExtendsItsErrorMessage) {
  launcher.programs[kStage2Program] = [](const std::string&) { return ProgramEnd::NotStarted; };
  EXPECT_EQ(RunResultWindowStage(p.env, runner), runcode::kNoResult);
  ASSERT_EQ(p.dlg.messages.size(), 1u);
  EXPECT_TRUE(p.dlg.messages[0].text.ends_with("\r\n\r\nno output of results possible"));
  EXPECT_EQ(p.st.WaitNesting, 0);
}

// What the calculation start writes into the result window for constants that cannot be shown.
TEST_F(Start, ResultValuesThatCannotBeShownReadOverflow) {
  st.ActiveReactionCount = 1;
  st.T_Calc = 0;
  st.K_Equ[1] = 0;
  EXPECT_EQ(BuildStartReactionRows(st)[0].deltaG0Text, kOverflowText);
  st.K_Equ[1] = 1e308;
  EXPECT_EQ(BuildStartReactionRows(st)[0].kText, kOverflowText);
  st.K_Equ[1] = 2;
  EXPECT_EQ(BuildStartReactionRows(st)[0].deltaG0Text, "0.0E+00");  // not "0.E+00"
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A loaded project reaches "Continue >" without the stoichiometry window: every start checks the
// reactions again, before the first solver stage. With the blocking switched off (a switch of the
// session, not of the project) an unbalanced reaction is warned about at every start.
TEST_F(Start, EveryStartChecksTheReactionsBeforeTheFirstStage) {
  const struct {
    const char* name;
    std::function<void(ProjectState&)> change;
    const char* message;  // the start of the first message; "" when none
    bool runs;
  } cases[] = {
      {"balanced", [](ProjectState&) {}, "", true},
      {"nu(NH3) 3 instead of 2", [](ProjectState& s) { s.Nu[3][1] = s.NuActive[3][1] = 3; },
       "The stoichiometry of the reaction is not in order.", false},
      {"unbalanced with the blocking switched off",
       [](ProjectState& s) {
         s.Nu[3][1] = s.NuActive[3][1] = 3;
         s.StoechTestAus = true;
       },
       "\r\nfaulty stoichiometric matrix", true},
      {"hydrogen with nitrogen's database entry", [](ProjectState& s) { s.KompDbIndex[2] = s.KompDbIndex[1]; },
       "Substances 1 and 2 are the same substance of the database (CAS-RN ", false},
      {"the same, a control byte in the CAS number",
       [](ProjectState& s) {
         s.KompDbIndex[2] = s.KompDbIndex[1];
         s.Komp[1].CASNr =
             "7727\x1B"
             "37-9";
       },
       "Substances 1 and 2 are the same substance of the database (CAS-RN 7727<0x1B>37-9).", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SampleProject fresh;
    NormaliseConditions(fresh.st);
    c.change(fresh.st);
    FakeLauncher solvers;
    solvers.programs = launcher.programs;
    SolverRunner run{fresh.env, solvers};
    for (int start = 1; start <= 2; ++start) {
      fresh.dlg.messages.clear();
      solvers.started.clear();
      const StartOutcome outcome = RunCalculationStart(fresh.env, run, in, false);
      EXPECT_EQ(outcome.end != StartEnd::Refused, c.runs) << start;
      EXPECT_EQ(solvers.started.empty(), !c.runs) << start;
      if (*c.message) {
        ASSERT_FALSE(fresh.dlg.messages.empty()) << start;
        EXPECT_EQ(fresh.dlg.messages.front().text.rfind(c.message, 0), 0u) << fresh.dlg.messages.front().text;
      } else {
        EXPECT_TRUE(fresh.dlg.messages.empty()) << fresh.dlg.messages.front().text;
      }
    }
  }
}

}  // namespace
}  // namespace qv
