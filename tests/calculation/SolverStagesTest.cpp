// The solver stages as the program runs them, with programs faked in place: the files written,
// removed and read around each start, the codes of the main program itself, the mapping of the
// short convergence warnings, and the message tables of both stages.
#include "SampleProject.h"
#include "calculation/CalculationStart.h"
#include "calculation/SolverFiles.h"
#include "calculation/SolverStages.h"
#include "common/Ansi.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "project/ProjectReset.h"
#include "solver/GasModelChecks.h"
#include "solver/Programs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace qv {
namespace {

namespace stage1 = solverfiles::stage1;
namespace stage2 = solverfiles::stage2;

using test::FakeLauncher;
using test::ResultFile;
using test::SampleProject;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The one message a first-stage code of a three-substance project tells.
Message Stage1Message(ReturnCode code, const std::vector<int>& codes, VapourModelCode vapourModel) {
  const Outcome told = Stage1Outcome(code, codes, 3, vapourModel);
  EXPECT_EQ(told.messages.size(), 1u) << code;
  return told.messages.empty() ? Message{} : told.messages[0];
}

// ------------------------------------------------------------------------------------------
// Message tables

struct Stage1Case {
  int number;              // as the result file holds it
  std::vector<int> codes;  // per substance 1..3
  const char* text;        // the whole text
};

TEST(Stage1Messages, ErrorTextsByCode) {
  const std::string A =
      "virial equation not suited (v0V(i) < b(PengRo)\r\nProposals for a solution:\r\n"
      "- increasing of the temperature | decreasing of the pressure\r\n"
      "- using EOS or (formal) ideal-gas equation\r\n";
  const std::string B =
      "Calculation of the heat capacity by using a polynomial gives a wrong result (cp < 0)\r\n"
      "Proposals for a solution:\r\n- using sinh/cosh model for cp(iG)(i) (if available)\r\n"
      "- cp(cond. phase)(i) = const (via data editor)\r\n- use a better polynomial if available (via Data Editor)\r\n"
      "- use Ulich's 1st approximation (window \"Models\")\r\n";
  const std::vector<std::pair<Stage1Case, std::string>> cases = {
      {{1, {0, 0, 0}, ""}, "no result obtained\r\n"},
      {{6, {0, 0, 0}, ""},
       "GLS1_CALC ended with the return code 6,\r\nwhich this version of the program does not know."},
      {{-7, {0, 0, 0}, ""},
       "GLS1_CALC ended with the return code -7,\r\nwhich this version of the program does not know."},
      {{10, {0, 0, 0}, ""}, "file GLS1_CALC.EXE not found in the working directory of QUORVEL "},
      {{11, {0, 2, 0}, ""}, "concerning component(s) 2 :\r\n" + A},
      {{12, {1, 0, 4}, ""}, "concerning component(s) 1 3 :\r\n" + B},
      {{23, {1, 2, 3}, ""}, "concerning component(s) 1 3 :\r\n" + A + "\r\n\r\nconcerning component(s) 2 3 :\r\n" + B},
      {{91, {0, 0, 0}, ""},
       "Special case \"Pure Substance Phase\", 1 degree of freedom:\r\nThe aim of the calculation Kx could not be "
       "reached;\r\nNo solution existing."},
      {{99, {0, 0, 0}, ""}, "Errror reading FROM_DL1.DAT"},
      {{100, {0, 0, 0}, ""}, "no (readable) return file FROM_DL1.DAT"},
  };
  for (const auto& [c, text] : cases) {
    std::vector<int> codes = {0};
    codes.insert(codes.end(), c.codes.begin(), c.codes.end());
    const Outcome error = Stage1Outcome(ReturnCodeOf(c.number), codes, 3, kGasIdeal);
    EXPECT_FALSE(error.ok) << c.number;
    const Message m = Stage1Message(ReturnCodeOf(c.number), codes, kGasIdeal);
    EXPECT_EQ(m.text, text) << c.number;
    EXPECT_EQ(m.title, "Execution not possible (Error GLS1-" + std::to_string(c.number) + ")");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
  }
}

TEST(Stage1Messages, WarningsNameTheirSubstancesAndModel) {
  const std::vector<int> codes = {0, 1, 4, 5};
  const Outcome none = Stage1Outcome(stage1::kOk, codes, 3, kGasIdeal);
  EXPECT_TRUE(none.ok);
  EXPECT_TRUE(none.messages.empty());
  EXPECT_TRUE(Stage1Outcome(ReturnCodeOf(150), codes, 3, kGasIdeal).ok);  // a warning lets the run go on
  const Message unknown = Stage1Message(ReturnCodeOf(150), codes, kGasIdeal);
  EXPECT_EQ(unknown.title, "WARNING (GLS1-150)");
  EXPECT_EQ(unknown.text,
            "GLS1_CALC ended with the return code 150,\r\nwhich this version of the program does not know.");
  EXPECT_EQ(unknown.icon, MsgIcon::Exclamation);

  const std::string q = Stage1Message(stage1::kBelowCriticalVolume, codes, kGasVirial).text;
  EXPECT_EQ(q.rfind("Concerns substance(s) no. 1 2 3 :\r\nVirial Equation(T < Tcr): not possible", 0), 0u) << q;
  EXPECT_TRUE(
      Contains(Stage1Message(stage1::kBelowCriticalVolume, codes, kGasSoaveRedlichKwong).text, " cubic EOS (T < Tcr)"));

  const std::string both = Stage1Message(stage1::kBelowCriticalAndCp, codes, kGasSoaveRedlichKwong).text;
  EXPECT_EQ(both.rfind("concerning component(s) 1 3 :\r\n cubic EOS ", 0), 0u) << both;
  EXPECT_TRUE(Contains(both, "\r\n\r\nconcerning component(s) 2 3 :\r\ngas-phase heat capacities are lower"));
}

// Every warning of the virial equation at high pressure states the condition the first stage
// tests: the pressure lies above its limit.
TEST(Stage1Messages, TheVirialWarningStatesThePressureAboveTheLimit) {
  const std::vector<int> codes = {0, 1, 4, 5};
  const std::string condition = "p > " + GeneralNumber(thermo::kVirialPressureLimit) + " kPa";
  ASSERT_EQ(condition, "p > 4000 kPa");
  for (ReturnCode code : {stage1::kVirialHighPressure, stage1::kVirialAndBelowCritical, stage1::kVirialAndCpBelowLimit,
                          stage1::kAllThreeWarnings}) {
    const std::string text = Stage1Message(code, codes, kGasVirial).text;
    EXPECT_EQ(text.rfind(condition + ", virial gas equation not recommended", 0), 0u) << code << ": " << text;
    EXPECT_FALSE(Contains(text, "p <")) << code;
  }
}

// Missing data for a substance whose only heat capacity is that of a condensed phase: the
// message says which mark to tick for it, and keeps the database editor for the others.
TEST(Stage1Messages, MissingDataNamesThePurePhaseToTick) {
  ProjectState st;
  st.KompCount = 3;
  RedimComponents(st, 3);
  st.Komp[1].Name = "carbon (graphite)";
  st.CpSolidAvailable[1] = true;  // graphite: the solid's heat capacity only
  st.Komp[2].Name = "water";
  st.CpLiquidAvailable[2] = true;  // here: the liquid's only
  st.Komp[3].Name = "unknown";     // no heat capacity at all
  const std::string editor = "caloric data unsufficient, cf. Database editor ";
  const std::string graphite =
      "Substance 1 (carbon (graphite)) has a heat capacity for the solid phase only:\r\n"
      "tick \"Pure S-phase\" for it in the window \"Initial State and Conditions of Reaction\".\r\n";
  const std::string water =
      "Substance 2 (water) has a heat capacity for the liquid phase only:\r\n"
      "tick \"Pure L-phase\" for it in the window \"Initial State and Conditions of Reaction\".\r\n";
  struct Case {
    const char* name;
    std::vector<int> codes;
    bool graphiteMarked;
    std::string text;
  };
  const Case cases[] = {
      {"graphite", {0, 1, 0, 0}, false, "caloric data unsufficient\r\n\r\n" + graphite},
      {"graphite and water", {0, 1, 1, 0}, false, "caloric data unsufficient\r\n\r\n" + graphite + water},
      {"graphite and one without data", {0, 1, 0, 1}, false, editor + "\r\n\r\n" + graphite},
      {"only the one without data", {0, 0, 0, 1}, false, editor},
      {"graphite marked already", {0, 1, 0, 0}, true, editor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st.PureS[1] = c.graphiteMarked;
    const Outcome told = Stage1Outcome(st, stage1::kDataMissing, c.codes);
    EXPECT_FALSE(told.ok);
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_EQ(told.messages[0].text, c.text);
    EXPECT_EQ(told.messages[0].title, "Execution not possible (Error GLS1-40)");
  }
}

struct Stage2Case {
  int number;  // as the result file holds it
  Solver2Class cls;
  MsgIcon icon;
  const char* title;
  const char* textStart;
};

TEST(Solver2Messages, ClassIconTitleAndTextByCode) {
  ProjectState st;
  st.ReactionCount = 1;
  st.P_LV = 1500;
  st.P_VL = 800.5;
  const Stage2Case cases[] = {
      {0, Solver2Class::Success, MsgIcon::None, "", ""},
      {1, Solver2Class::Warning, MsgIcon::Exclamation, "Warning (GLS2-1)", "NO CALCULATION OF THE EQUILIBRIUM"},
      {2, Solver2Class::Error, MsgIcon::Critical, "Error occured (GLS2-2)",
       "error when opening/reading the file TO_DAL2.DAT (T,p = 0)"},
      {57, Solver2Class::Error, MsgIcon::Critical, "Error occured (GLS2-57)",
       "GLS2_CALC ended with the return code 57,\r\nwhich this version of the program does not know."},
      {73, Solver2Class::Error, MsgIcon::Critical, "Error occured (GLS2-73)",
       "criterion for convergence not reached (pure"},
      {100, Solver2Class::Error, MsgIcon::Critical, "Error occured (GLS2-100)",
       "error occured (No return-file FROM_DL2.DAT)"},
      {-3, Solver2Class::Error, MsgIcon::Critical, "Error occured (GLS2--3)",
       "GLS2_CALC ended with the return code -3,\r\nwhich this version of the program does not know."},
      {101, Solver2Class::Warning, MsgIcon::Exclamation, "Warning (GLS2-101)",
       "An active reaction is practically complete"},
      {103, Solver2Class::Warning, MsgIcon::Exclamation, "Warning (GLS2-103)",
       "VLE calculation in subroutine NEWTON\r\nbut p < p(VL)"},
      {163, Solver2Class::Warning, MsgIcon::Exclamation, "Warning (GLS2-163)",
       "criterion for convergence not reached (mixture)\r\n\r\n"},
      {200, Solver2Class::Warning, MsgIcon::Exclamation, "Warning (GLS2-200)",
       "GLS2_CALC ended with the return code 200,\r\nwhich this version of the program does not know."},
      {201, Solver2Class::Hint, MsgIcon::Information, "Hint (GLS2-201)",
       "GLS2_CALC ended with the return code 201,\r\nwhich this version of the program does not know."},
      {212, Solver2Class::Hint, MsgIcon::Information, "Hint (GLS2-212)",
       "Reference that the initial mixture under these\r\nconditions exists as homogenious V phase"},
  };
  for (const Stage2Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ClassOfSolver2Code(ReturnCodeOf(c.number)), c.cls);
    const Message m = Solver2Message(ReturnCodeOf(c.number), st);
    EXPECT_EQ(m.icon, c.icon);
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.text.rfind(c.textStart, 0), 0u) << m.text;
  }
  EXPECT_TRUE(Contains(Solver2Message(stage2::kHomogeneousVapour, st).text,
                       "p(LV)/kPa =  1500\r\nCalculated pressure of condensation p(VL)/kPa =  800.5"));
}

TEST(Solver2Messages, DependentReactionsAreNamedOnlyWithSeveralReactions) {
  ProjectState st;
  st.ReactionCount = 1;
  EXPECT_TRUE(Solver2Message(stage2::kNoComposition, st).text.ends_with("  auszuwerten."));
  st.ReactionCount = 2;
  EXPECT_TRUE(Solver2Message(stage2::kNoComposition, st)
                  .text.ends_with("  auszuwerten.\r\n\r\n- possibly there are dependent reactions in your stoich. "
                                  "matrix\r\n  (test it under "
                                  "\"Stoichiometry\")"));
}

TEST(Solver2Messages, NotInThisVersionNamesTheSolversReason) {
  ProjectState st;
  const Message m = Solver2Message(stage2::kNotAvailable, st, "vapour and liquid phase are not computed");
  EXPECT_EQ(m.title, "Error occured (GLS2-50)");
  EXPECT_EQ(m.text, "Not computed in this version of the solver:\r\nvapour and liquid phase are not computed");
  EXPECT_EQ(Solver2Message(stage2::kNotAvailable, st).text, "Not computed in this version of the solver.");
}

// The codes whose solver line names what it found (the substances, the temperature, the limits)
// show it after their text; the others keep their fixed text.
TEST(Solver2Messages, FindingsOfTheSolverFollowTheirText) {
  ProjectState st;
  const std::string found = "Heat-capacity data at the end temperature T/K = 4097.3: (1) H2: THi = 1500 K passed";
  struct Case {
    ReturnCode code;
    MsgIcon icon;
    const char* textStart;
    bool named;
  };
  for (const Case& c : {
           Case{stage2::kActivityDataWrong, MsgIcon::Critical,
                "Data for the calculation of activity coefficients are not correct.", true},
           Case{stage2::kNegativeCp, MsgIcon::Critical,
                "Calculation of the heat capacity by using a polynomial gives a wrong result", true},
           Case{stage2::kModelDataMissing, MsgIcon::Critical, "caloric data not complete", true},
           Case{stage2::kModelDataInvalid, MsgIcon::Critical, "critical data not valid (T(cr) < 0 or p(cr) <= 0)",
                true},
           Case{stage2::kCpBeyondRange, MsgIcon::Exclamation, "Exceeding the valid range of the cp-function", true},
           Case{stage2::kCpBelowLimit, MsgIcon::Exclamation,
                "gas-phase heat capacities are lower than molecular limiting values", true},
           Case{stage2::kLiquidCompressed, MsgIcon::Exclamation,
                "A liquid at the end is compressed far beyond the incompressible model", true},
           Case{stage2::kVapourLiquidLike, MsgIcon::Information,
                "Reference that the equilibrium mixture under these conditions is no vapour", true},
           Case{stage2::kInteractionsZero, MsgIcon::Exclamation, "Despite of selected options", false},
       }) {
    SCOPED_TRACE(c.code);
    const Message m = Solver2Message(c.code, st, found);
    EXPECT_EQ(m.icon, c.icon);
    EXPECT_EQ(m.text.rfind(c.textStart, 0), 0u) << m.text;
    EXPECT_EQ(m.text.ends_with("\r\n\r\n" + found), c.named) << m.text;
    EXPECT_FALSE(Contains(m.text, "\r\n\r\n\r\n"));
  }
}

// ------------------------------------------------------------------------------------------
// Runs with fake programs in place

struct FakeRuns : ::testing::Test {
  SampleProject p;
  FakeLauncher launcher;
  SolverRunner runner{p.env, launcher};

  // The real solvers, in process: the files they read and write are the real ones.
  void RealStage1() {
    launcher.programs[kStage1Program] = [](const std::string& f) {
      thermo::RunFirstStageIn(f);
      return ProgramEnd::Finished;
    };
  }
  void RealStage2() {
    launcher.programs[kStage2Program] = [](const std::string& f) {
      thermo::RunSecondStageIn(f);
      return ProgramEnd::Finished;
    };
  }
  // A second stage that answers with `bytes`.
  void Stage2Answers(std::string bytes) {
    launcher.programs[kStage2Program] = [this, bytes](const std::string&) {
      p.dir.write(kFromDl2, bytes);
      return ProgramEnd::Finished;
    };
  }
  // The real second stage's answer to the sample project with its first line replaced by `code`.
  std::string RealAnswerWithCode(int code) {
    RealStage1();
    EXPECT_EQ(RunStage1(p.env, runner).code, stage1::kOk);
    RealStage2();
    EXPECT_EQ(RunSolver2(p.env, runner).code, stage2::kOk);
    const std::string bytes = p.dir.read(kFromDl2);
    return std::to_string(code) + bytes.substr(bytes.find('\r'));
  }
};

TEST_F(FakeRuns, FirstStageReadsItsResultOnlyAfterTheMarkerOfThisRun) {
  p.dir.write(kCompletionMarker, "old\r\n");
  p.dir.write(kFromDl1, ResultFile(0));
  // A solver that writes a result but no marker: the old marker was removed, so nothing counts.
  launcher.programs[kStage1Program] = [this](const std::string&) {
    p.dir.write(kFromDl1, ResultFile(12, {"0", "0", "0"}));
    return ProgramEnd::Finished;
  };
  EXPECT_EQ(RunStage1(p.env, runner).code, runcode::kNoResult);
  EXPECT_EQ(p.st.WaitNesting, 0);

  launcher.programs[kStage1Program] = [this](const std::string&) {
    p.dir.write(kFromDl1, ResultFile(12, {"1", "0", "2"}));
    p.dir.write(kCompletionMarker, "");
    return ProgramEnd::Finished;
  };
  const Stage1Run run = RunStage1(p.env, runner);
  EXPECT_EQ(run.code, stage1::kNegativeCp);
  EXPECT_EQ(run.codes, (std::vector<int>{0, 1, 0, 2}));
  EXPECT_FALSE(run.failure);
  EXPECT_TRUE(p.dlg.messages.empty());
}

TEST_F(FakeRuns, ProgramsThatDoNotStartOrDoNotEnd) {
  EXPECT_EQ(RunStage1(p.env, runner).code, runcode::kStage1NotStarted);  // no program at all
  launcher.programs[kStage1Program] = [](const std::string&) { return ProgramEnd::TimedOut; };
  EXPECT_EQ(RunStage1(p.env, runner).code, runcode::kNoResult);
  const Solver2Outcome missing = RunSolver2(p.env, runner);
  EXPECT_EQ(missing.code, runcode::kNoResult);
  EXPECT_TRUE(p.st.Solver2Failed);
  EXPECT_EQ(p.ui.closed, std::vector<WindowSet>{kCalculationResultWindow});  // the result window closes
  launcher.programs[kStage2Program] = [](const std::string&) { return ProgramEnd::TimedOut; };
  EXPECT_EQ(RunSolver2(p.env, runner).code, runcode::kNoResult);
}

// A run without a result names its true cause: the program missing or not executable, its time
// limit, its files not written (a full disk said so), the signal that ended it, a result file
// larger than any the solver writes (refused unread, by its name); the code's own text stays
// where it is true (a program that ended without a return file). Each under its code's title.
TEST_F(FakeRuns, ARunWithoutAResultNamesItsTrueCause) {
  namespace fs = std::filesystem;
  const std::string folder = p.st.AppPath;
  // A program that writes a result file one byte beyond the bound (and the first stage's marker).
  const auto writesBeyondTheBound = [this](const char* file) {
    return [this, file](const std::string&) {
      p.dir.write(file, std::string(solverfiles::kMaxResultFileBytes + 1, '0'));
      p.dir.write(kCompletionMarker, "");
      return ProgramEnd::Finished;
    };
  };
  const std::string beyond =
      " holds " + std::to_string(solverfiles::kMaxResultFileBytes + 1) + " bytes, more than any result of ";
  const struct {
    const char* name;
    const char* program;
    std::function<void()> setUp;
    ReturnCode code;
    std::string text;  // the start of the message's text
  } cases[] = {
      {"first stage missing", kStage1Program, [] {}, runcode::kStage1NotStarted,
       "file GLS1_CALC not found in the working directory of QUORVEL \r\n(" + folder + ")"},
      {"first stage not executable", kStage1Program, [this] { p.dir.write(kStage1Program, "#!/bin/sh\n"); },
       runcode::kStage1NotStarted,
       "GLS1_CALC in the working directory of QUORVEL cannot be started:\r\n" + folder +
           "/GLS1_CALC is not executable."},
      {"first stage at its time limit", kStage1Program,
       [this] { launcher.programs[kStage1Program] = [](const std::string&) { return ProgramEnd::TimedOut; }; },
       runcode::kNoResult, "GLS1_CALC did not finish within its time limit of 10 s and was stopped."},
      {"first stage could not write", kStage1Program,
       [this] { launcher.programs[kStage1Program] = [](const std::string&) { return ProgramEnd::Failed; }; },
       runcode::kNoResult, "GLS1_CALC could not write its result files in " + folder + "."},
      {"first stage ended by a signal", kStage1Program,
       [this] { launcher.programs[kStage1Program] = [](const std::string&) { return ProgramEnd::BySignal(SIGSEGV); }; },
       runcode::kNoResult, "GLS1_CALC ended abnormally, by the signal SIGSEGV (segmentation fault).\r\n"},
      {"first stage's result larger than any", kStage1Program,
       [&] { launcher.programs[kStage1Program] = writesBeyondTheBound(kFromDl1); }, runcode::kNoResult,
       "FROM_DL1.DAT, the result file of GLS1_CALC," + beyond + "GLS1_CALC"},
      {"second stage missing", kStage2Program, [] {}, runcode::kNoResult,
       "file GLS2_CALC not found in the working directory of QUORVEL \r\n(" + folder + ")"},
      {"second stage at its time limit", kStage2Program,
       [this] { launcher.programs[kStage2Program] = [](const std::string&) { return ProgramEnd::TimedOut; }; },
       runcode::kNoResult, "GLS2_CALC did not finish within its time limit of 20 s and was stopped."},
      {"second stage could not write", kStage2Program,
       [this] { launcher.programs[kStage2Program] = [](const std::string&) { return ProgramEnd::Failed; }; },
       runcode::kNoResult, "GLS2_CALC could not write its result files in " + folder + "."},
      {"second stage ended by a signal", kStage2Program,
       [this] { launcher.programs[kStage2Program] = [](const std::string&) { return ProgramEnd::BySignal(SIGKILL); }; },
       runcode::kNoResult, "GLS2_CALC ended abnormally, by the signal SIGKILL (killed).\r\n"},
      {"second stage's result larger than any", kStage2Program,
       [&] { launcher.programs[kStage2Program] = writesBeyondTheBound(kFromDl2); }, runcode::kNoResult,
       "FROM_DL2.DAT, the result file of GLS2_CALC," + beyond + "GLS2_CALC"},
      {"second stage ended without a return file", kStage2Program,
       [this] { launcher.programs[kStage2Program] = [](const std::string&) { return ProgramEnd::Finished; }; },
       runcode::kNoResult, "error occured (No return-file FROM_DL2.DAT)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    launcher.programs.clear();
    fs::remove(p.dir.file(kStage1Program));
    RealStage1();
    c.setUp();
    const bool first = std::string(c.program) == kStage1Program;
    if (first) {
      if (c.code == runcode::kStage1NotStarted) launcher.programs.erase(kStage1Program);
      p.dlg.messages.clear();
      StartInput in;
      in.tText = " 700";
      in.pText = " 30000";
      NormaliseConditions(p.st);
      in.kxOfInput = CalcKxOfInput(p.st);
      EXPECT_EQ(RunCalculationStart(p.env, runner, in, false).end, StartEnd::Refused);
      ASSERT_EQ(p.dlg.messages.size(), 1u);
      EXPECT_EQ(p.dlg.messages[0].title,
                "Execution not possible (Error GLS1-" + std::to_string(CodeNumber(c.code)) + ")");
      EXPECT_EQ(p.dlg.messages[0].text.rfind(c.text, 0), 0u) << p.dlg.messages[0].text;
    } else {
      ASSERT_EQ(RunStage1(p.env, runner).code, stage1::kOk);
      const Solver2Outcome second = RunSolver2(p.env, runner);
      EXPECT_EQ(second.code, c.code);
      EXPECT_EQ(second.message.title, "Error occured (GLS2-100)");
      EXPECT_EQ(second.message.text.rfind(c.text, 0), 0u) << second.message.text;
    }
  }
}

TEST(SolverMessages, AFullDiskIsNamed) {
  EXPECT_TRUE(Contains(NotWrittenText(kStage2Program, "/w", 0), "The disk is full"));
  EXPECT_TRUE(Contains(NotWrittenText(kStage2Program, "/w", 4096), "The disk is full"));
  EXPECT_FALSE(Contains(NotWrittenText(kStage2Program, "/w", std::uintmax_t{1} << 30), "disk"));
}

// A program that says it could not write every file may still have given its result file last:
// that result counts.
TEST_F(FakeRuns, AResultWrittenDespiteAFailureCounts) {
  RealStage1();
  ASSERT_EQ(RunStage1(p.env, runner).code, stage1::kOk);
  launcher.programs[kStage2Program] = [](const std::string& f) {
    thermo::RunSecondStageIn(f);
    return ProgramEnd::Failed;
  };
  EXPECT_EQ(RunSolver2(p.env, runner).code, stage2::kOk);
}

TEST_F(FakeRuns, EarlierResultsNeverCountForALaterRun) {
  p.dir.write(kFromDl2, RealAnswerWithCode(0));
  p.dir.write(kDiagramDataFile, "old diagram\r\n");
  launcher.programs[kStage2Program] = [](const std::string&) { return ProgramEnd::Finished; };  // writes nothing
  EXPECT_EQ(RunSolver2(p.env, runner).code, runcode::kNoResult);
  EXPECT_FALSE(std::filesystem::exists(p.dir.file(kDiagramDataFile)));
}

// A warning with values and an error: the solver's findings come with the code's text, from the
// closing line of the result or the line after the error code.
TEST_F(FakeRuns, TheSolversFindingsAreShownWithTheirCode) {
  const std::string found = "Heat-capacity data at the given temperature T/K = 1600.0: (2) H2: THi = 1500 K passed";
  Stage2Answers(RealAnswerWithCode(110) + found + "\r\n");
  p.st.Nres_Glob[3] = 0;
  const Solver2Outcome warning = RunSolver2(p.env, runner);
  EXPECT_EQ(warning.code, stage2::kCpBeyondRange);
  EXPECT_TRUE(warning.message.text.ends_with(found)) << warning.message.text;
  EXPECT_GT(p.st.Nres_Glob[3], 0.1);  // the values were read
  EXPECT_FALSE(p.st.Solver2Failed);

  Stage2Answers("12\r\n" + found + "\r\n");
  const Solver2Outcome error = RunSolver2(p.env, runner);
  EXPECT_EQ(error.code, stage2::kNegativeCp);
  EXPECT_EQ(error.message.icon, MsgIcon::Critical);
  EXPECT_TRUE(error.message.text.ends_with(found)) << error.message.text;
  EXPECT_TRUE(p.st.Solver2Failed);

  // A result without a closing line names nothing.
  Stage2Answers(RealAnswerWithCode(110));
  EXPECT_TRUE(RunSolver2(p.env, runner).message.text.ends_with("(for the T-limits of validity => Database editor)"));
}

// A first stage that ends with an error writes why after its codes: the message shows its code's
// fixed text and then the solver's own words. The second stage's reason follows every error's text.
TEST_F(FakeRuns, TheSolversReasonFollowsTheFixedTextOfAnError) {
  RealStage1();
  p.st.T_Input = 3e9;  // beyond the solvers, as a task written before the conditions were checked
  const Stage1Run run = RunStage1(p.env, runner);
  EXPECT_EQ(run.code, solverfiles::stage1::kNoTemperaturePressure);
  const Outcome refused = Stage1Outcome(p.st, run.code, run.codes, run.reason);
  ASSERT_FALSE(refused.ok);
  EXPECT_EQ(refused.messages.at(0).text,
            "wrong data frome file to_da1.dat (T, p =0)\r\n\r\n"
            "temperature or pressure missing or outside 1 K <= T <= 1E+05 K, 1E-10 kPa <= p <= 1E+10 kPa");

  Stage2Answers("2\r\ntemperature or pressure outside 1 K <= T <= 1E+05 K, 1E-10 kPa <= p <= 1E+10 kPa\r\n");
  EXPECT_EQ(RunSolver2(p.env, runner).message.text,
            "error when opening/reading the file TO_DAL2.DAT (T,p = 0)\r\n\r\n"
            "temperature or pressure outside 1 K <= T <= 1E+05 K, 1E-10 kPa <= p <= 1E+10 kPa");
  Stage2Answers("-3\r\nthe task asks for a model this program has not\r\n");
  EXPECT_EQ(RunSolver2(p.env, runner).message.text,
            "GLS2_CALC ended with the return code -3,\r\nwhich this version of the program does not know.\r\n\r\n"
            "the task asks for a model this program has not");
  // A faulty solver's control bytes are shown by their codes, never raw.
  Stage2Answers("-3\r\nthe screen\x1B[2J\acleared\r\n");
  EXPECT_TRUE(RunSolver2(p.env, runner).message.text.ends_with("\r\n\r\nthe screen<0x1B>[2J<0x07>cleared"));
}

// A result file with a value that cannot be read: the message names the value and its line, for
// every line of a real result of each stage damaged in turn (a line of free text, as the analysis,
// may take any text).
TEST_F(FakeRuns, AResultValueThatCannotBeReadIsNamedWithItsLine) {
  const auto damagedLines = [](const std::string& bytes) {
    std::vector<std::string> files;
    const std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t damaged = 0; damaged < lines.size(); ++damaged) {
      std::string file;
      for (std::size_t i = 0; i < lines.size(); ++i) file += (i == damaged ? "#?" : lines[i]) + "\r\n";
      files.push_back(file);
    }
    return files;
  };
  // A value is named at its line; a line of the sections of text after the values (read to their
  // empty line and mark) breaks them where the reader next misses its line end or mark.
  const auto namesItsLine = [](const std::string& text, const std::string& fixed, std::size_t line) {
    const std::string head = fixed + "\r\n\r\nline ";
    if (!text.starts_with(head)) return false;
    std::size_t named = 0;
    const std::size_t colon = text.find(": ", head.size());
    if (colon == std::string::npos || colon + 2 == text.size()) return false;
    named = std::stoul(text.substr(head.size(), colon - head.size()));
    const std::string what = text.substr(colon + 2);
    const bool section = what == "analysis" || what == "mark of the analysis" || what == "additional information";
    return named == line || (section && named > line);
  };
  const std::string second = RealAnswerWithCode(0);
  const std::vector<std::string> secondFiles = damagedLines(second);
  int refused = 0;
  for (std::size_t k = 0; k < secondFiles.size(); ++k) {
    Stage2Answers(secondFiles[k]);
    const Solver2Outcome run = RunSolver2(p.env, runner);
    if (run.code == stage2::kOk) continue;
    ++refused;
    EXPECT_EQ(run.code, runcode::kUnreadable) << k;
    EXPECT_TRUE(namesItsLine(run.message.text, "error when reading FROM_DL2.DAT", k + 1)) << run.message.text;
  }
  EXPECT_GT(refused, 40);

  RealStage1();
  ASSERT_EQ(RunStage1(p.env, runner).code, stage1::kOk);
  const std::vector<std::string> firstFiles = damagedLines(p.dir.read(kFromDl1));
  for (std::size_t k = 0; k < firstFiles.size(); ++k) {
    launcher.programs[kStage1Program] = [this, &firstFiles, k](const std::string&) {
      p.dir.write(kFromDl1, firstFiles[k]);
      p.dir.write(kCompletionMarker, "");
      return ProgramEnd::Finished;
    };
    const Stage1Run run = RunStage1(p.env, runner);
    if (run.code == stage1::kOk) continue;
    const Outcome told = Stage1Outcome(p.st, run.code, run.codes, run.reason);
    ASSERT_EQ(told.messages.size(), 1u) << k;
    const char* fixed = k == 0 ? "no (readable) return file FROM_DL1.DAT" : "Errror reading FROM_DL1.DAT";
    EXPECT_TRUE(namesItsLine(told.messages[0].text, fixed, k + 1)) << told.messages[0].text;
  }
}

// A solver's reason line of any length (a million characters) is quoted cut with "…" beyond the
// longest line the solver writes (its findings for every substance, shown whole): the message is
// laid out at once. Each stage's result file, and the text of a code this version leaves out.
TEST_F(FakeRuns, ALongReasonLineIsQuotedCut) {
  const std::string reason(1'000'000, 'r');
  const std::string quoted = "\r\n\r\n" + std::string(kLongestSolverLine, 'r') + "\x85";
  Stage2Answers("12\r\n" + reason + "\r\n");
  const Solver2Outcome second = RunSolver2(p.env, runner);
  EXPECT_EQ(second.code, stage2::kNegativeCp);
  EXPECT_TRUE(second.message.text.ends_with(quoted)) << second.message.text.substr(0, 100);

  launcher.programs[kStage1Program] = [this, &reason](const std::string&) {
    std::string bytes = ResultFile(CodeNumber(solverfiles::stage1::kNoTemperaturePressure));
    for (int i = 1; i <= kMaxSubstances; ++i) bytes += "0\r\n";  // the codes of the substances
    p.dir.write(kFromDl1, bytes + reason + "\r\n");
    p.dir.write(kCompletionMarker, "");
    return ProgramEnd::Finished;
  };
  const Stage1Run run = RunStage1(p.env, runner);
  EXPECT_EQ(run.code, solverfiles::stage1::kNoTemperaturePressure);
  const Outcome first = Stage1Outcome(p.st, run.code, run.codes, run.reason);
  ASSERT_EQ(first.messages.size(), 1u) << run.code;
  EXPECT_TRUE(first.messages[0].text.ends_with(quoted)) << first.messages[0].text.substr(0, 100);

  EXPECT_TRUE(Solver2Message(stage2::kNotAvailable, p.st, reason).text.ends_with("\r\n" + quoted.substr(4)));
}

// A first-stage result repeats the temperature and pressure it was computed for. One for another
// temperature or pressure than the task's (beyond the 7 digits the task file carries) is another
// task's: nothing of it is taken, and the run names both. The quantity to be found (-Kx in the
// task) is the solver's to give.
TEST_F(FakeRuns, AFirstStageResultOfAnotherTaskIsNotTaken) {
  RealStage1();
  ASSERT_EQ(RunStage1(p.env, runner).code, stage1::kOk);
  const std::string at700 = p.dir.read(kFromDl1);
  launcher.programs[kStage1Program] = [this, at700](const std::string&) {
    p.dir.write(kFromDl1, at700);
    p.dir.write(kCompletionMarker, "");
    return ProgramEnd::Finished;
  };
  struct Case {
    double T, p;
    bool taken;
  };
  for (const Case& c : {Case{700.0006, 30000, true}, Case{700.001, 30000, false}, Case{500, 30000, false},
                        Case{700, 30100, false}, Case{-0.35, 30000, true}}) {
    SCOPED_TRACE(std::to_string(c.T) + " K, " + std::to_string(c.p) + " kPa");
    p.st.T_Input = c.T;
    p.st.p_Input = c.p;
    p.st.DeltaRG0[1] = 12345;
    const Stage1Run run = RunStage1(p.env, runner);
    EXPECT_EQ(run.code, c.taken ? stage1::kOk : runcode::kNoResult);
    EXPECT_EQ(p.st.DeltaRG0[1] != 12345, c.taken);
    if (c.taken) {
      EXPECT_NEAR(p.st.T_Input, 700, 1e-9);
      continue;
    }
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->rfind("FROM_DL1.DAT holds a result for T = 700 K and p = 30000 kPa,\r\n"
                                 "not for this calculation's T = ",
                                 0),
              0u)
        << *run.failure;
    EXPECT_TRUE(run.failure->ends_with("it is the result of another task and is not used.")) << *run.failure;
    EXPECT_EQ(p.st.T_Input, c.T);
  }
}

TEST_F(FakeRuns, ShortConvergenceWarningsAreReadWithTheirValues) {
  const std::string answer = RealAnswerWithCode(63);
  p.st.K_Equ[1] = 0;
  p.st.Nres_Glob[3] = 0;
  Stage2Answers(answer);
  const Solver2Outcome outcome = RunSolver2(p.env, runner);
  EXPECT_EQ(outcome.code, stage2::kNoDescent);
  EXPECT_EQ(outcome.message.title, "Warning (GLS2-163)");
  EXPECT_GT(p.st.K_Equ[1], 0);  // the values were read
  EXPECT_GT(p.st.Nres_Glob[3], 0.1);
  EXPECT_FALSE(p.st.Solver2Failed);
}

TEST_F(FakeRuns, ANegativeSecondStageCodeIsAnErrorAndItsValuesAreNotRead) {
  constexpr int kNegative = -4;  // a number no solver writes
  const std::string answer = RealAnswerWithCode(kNegative);
  p.st.K_Equ[1] = 12345;
  Stage2Answers(answer);
  const Solver2Outcome outcome = RunSolver2(p.env, runner);
  EXPECT_EQ(outcome.code, ReturnCodeOf(kNegative));
  EXPECT_EQ(outcome.message.icon, MsgIcon::Critical);
  EXPECT_EQ(p.st.K_Equ[1], 12345);
  EXPECT_TRUE(p.st.Solver2Failed);
}

TEST_F(FakeRuns, ErrorCodesKeepTheEarlierValuesAndPassTheSolversReason) {
  p.st.K_Equ[1] = 12345;
  Stage2Answers(ResultFile(50, {"the reaction type 3 is not computed in this version"}));
  const Solver2Outcome outcome = RunSolver2(p.env, runner);
  EXPECT_EQ(outcome.code, stage2::kNotAvailable);
  EXPECT_EQ(outcome.message.text,
            "Not computed in this version of the solver:\r\nthe reaction type 3 is not computed in this version");
  EXPECT_EQ(p.st.K_Equ[1], 12345);
  Stage2Answers(ResultFile(0, {"1"}));  // ends inside its head
  EXPECT_EQ(RunSolver2(p.env, runner).code, runcode::kUnreadable);
  Stage2Answers("");
  EXPECT_EQ(RunSolver2(p.env, runner).code, runcode::kUnreadable);
}

TEST_F(FakeRuns, CaptionSaysTheSecondStageRunsAndComesBack) {
  std::vector<bool> told;
  RunSolver2(p.env, runner, [&](bool running) { told.push_back(running); });
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// An input file that cannot be written (a folder of its name stands in the way) stops the run
// before the solver starts, with one message that names the file.
TEST_F(FakeRuns, AnInputFileThatCannotBeWrittenStopsTheRun) {
  RealStage1();
  RealStage2();
  for (const char* name : {"TRAVDA00.Z06", kToDal1, kToDal2}) {
    SCOPED_TRACE(name);
    std::filesystem::remove(p.dir.file(name));
    std::filesystem::create_directory(p.dir.file(name));
    launcher.started.clear();
    const Stage1Run first = RunStage1(p.env, runner);
    const Solver2Outcome second = RunSolver2(p.env, runner);
    const bool firstStageFile = std::string(name) != kToDal2;
    if (firstStageFile) {
      ASSERT_TRUE(first.failure);
      EXPECT_EQ(first.failure->rfind(std::string(name) + " could not be written:", 0), 0u) << *first.failure;
      EXPECT_TRUE(Contains(*first.failure, "GLS1_CALC was not started"));
      EXPECT_EQ(launcher.started, (std::vector<std::string>{kStage2Program}));
    } else {
      EXPECT_FALSE(first.failure);
      EXPECT_EQ(second.code, runcode::kNoResult);
      EXPECT_EQ(second.message.text.rfind("TO_DAL2.DAT could not be written:", 0), 0u) << second.message.text;
      EXPECT_EQ(launcher.started, (std::vector<std::string>{kStage1Program}));
    }
    EXPECT_TRUE(p.dlg.messages.empty());  // the writers' own boxes are folded into the run's message
    std::filesystem::remove(p.dir.file(name));
  }
}

}  // namespace
}  // namespace qv
