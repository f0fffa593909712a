// The solver stages through real processes: fake programs (shell scripts written into a
// temporary program folder) for the time limit, missing and unreadable results, every message
// class, the short convergence warnings, a negative code, unwritable input files and the
// descriptors a solver inherits; and the real GLS1_CALC and GLS2_CALC on the sample project.
#include "SampleProject.h"
#include "calculation/CalculationStart.h"
#include "calculation/ProcessLauncher.h"
#include "calculation/SolverFiles.h"
#include "common/NumberText.h"
#include "results/ResultList.h"
#include "results/ResultWindowView.h"
#include "solver/Programs.h"
#include "support/HangLimit.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace qv {
namespace {

namespace stage1 = solverfiles::stage1;
namespace stage2 = solverfiles::stage2;

using test::ResultFile;
using test::SampleProject;

constexpr double R = 8.31451;

struct Processes : ::testing::Test {
  SampleProject p;
  ProcessLauncher launcher;
  // A solver that has not ended by then never does: the real ones take milliseconds here.
  SolverLimits limits{test::kHangAfter, test::kHangAfter};
  SolverRunner runner{p.env, launcher, limits};

  // A first stage that answers with `bytes` and its marker.
  void Stage1Answers(const std::string& bytes) {
    p.dir.write("ANSWER1.TXT", bytes);
    p.WriteScript(kStage1Program, "cp ANSWER1.TXT FROM_DL1.DAT\n: > WRITEEND.END");
  }
  void Stage2Answers(const std::string& bytes) {
    p.dir.write("ANSWER2.TXT", bytes);
    p.WriteScript(kStage2Program, "cp ANSWER2.TXT FROM_DL2.DAT");
  }
  // The real second stage's answer to the sample project, with its code line replaced.
  std::string RealAnswerWithCode(int code) {
    p.CopyProgram(kStage1Program);
    p.CopyProgram(kStage2Program);
    EXPECT_EQ(RunStage1(p.env, runner).code, stage1::kOk);
    EXPECT_EQ(RunSolver2(p.env, runner).code, stage2::kOk);
    const std::string bytes = p.dir.read(kFromDl2);
    return std::to_string(code) + bytes.substr(bytes.find('\r'));
  }
};

// Solvers that would run for a minute: each run ends at its time limit and says so, and the solver
// is gone when the run returns, so it can never write into a later run.
TEST_F(Processes, ASolverAtItsTimeLimitIsEndedAndGivesCode100) {
  SolverRunner runner(p.env, launcher, {std::chrono::milliseconds(300), std::chrono::milliseconds(300)});
  for (const char* program : {kStage1Program, kStage2Program})
    p.WriteScript(program, "echo $$ > RUNNING.TXT\nexec sleep 60");
  const auto solverGone = [&]() -> ::testing::AssertionResult {
    const std::string pid = p.dir.read("RUNNING.TXT");
    if (pid.empty()) return ::testing::AssertionFailure() << "the solver did not start";
    if (::kill(std::stoi(pid), 0) == 0 || errno != ESRCH) return ::testing::AssertionFailure() << "still running";
    return ::testing::AssertionSuccess();
  };
  const std::string atTheLimit = "did not finish within its time limit";
  const Stage1Run first = RunStage1(p.env, runner);
  EXPECT_EQ(first.code, runcode::kNoResult);
  EXPECT_NE(first.failure.value_or("").find(atTheLimit), std::string::npos) << first.failure.value_or("");
  EXPECT_TRUE(solverGone());
  std::filesystem::remove(p.dir.file("RUNNING.TXT"));
  const Solver2Outcome second = RunSolver2(p.env, runner);
  EXPECT_EQ(second.code, runcode::kNoResult);
  EXPECT_NE(second.message.text.find(atTheLimit), std::string::npos) << second.message.text;
  EXPECT_TRUE(solverGone());
}

TEST_F(Processes, MissingAndUnreadableResults) {
  EXPECT_EQ(RunStage1(p.env, runner).code, runcode::kStage1NotStarted);  // no program
  EXPECT_EQ(RunSolver2(p.env, runner).code, runcode::kNoResult);
  p.WriteScript(kStage1Program, ": > WRITEEND.END");  // marker, no result
  EXPECT_EQ(RunStage1(p.env, runner).code, runcode::kNoResult);
  Stage1Answers(ResultFile(0, {"0", "0", "0", "1.5"}));  // ends early
  EXPECT_EQ(RunStage1(p.env, runner).code, runcode::kUnreadable);
  p.WriteScript(kStage2Program, "exit 0");
  EXPECT_EQ(RunSolver2(p.env, runner).code, runcode::kNoResult);
  Stage2Answers(ResultFile(0, {"0", "1", "700"}));
  EXPECT_EQ(RunSolver2(p.env, runner).code, runcode::kUnreadable);
}

TEST_F(Processes, EveryMessageClassOfTheSecondStage) {
  const struct {
    int written;  // the number of the result file
    ReturnCode read;
    Solver2Class cls;
  } cases[] = {{0, stage2::kOk, Solver2Class::Success},
               {1, stage2::kNoComposition, Solver2Class::Warning},
               {7, stage2::kPressureOutsideTwoPhases, Solver2Class::Error},
               {62, stage2::kIterationLimit, Solver2Class::Warning},
               {65, stage2::kNotConvergedOther, Solver2Class::Warning},
               {212, stage2::kStartIsVapour, Solver2Class::Hint},
               {-2, ReturnCodeOf(-2), Solver2Class::Error}};
  const std::string real = RealAnswerWithCode(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    p.st.K_Equ[1] = -1;
    Stage2Answers(std::to_string(c.written) + real.substr(real.find('\r')));
    const Solver2Outcome outcome = RunSolver2(p.env, runner);
    EXPECT_EQ(outcome.code, c.read);
    EXPECT_EQ(ClassOfSolver2Code(outcome.code), c.cls);
    // Values are read for success, warnings and hints; never after an error.
    EXPECT_EQ(p.st.K_Equ[1] > 0, c.cls != Solver2Class::Error);
    EXPECT_EQ(p.st.Solver2Failed, c.cls == Solver2Class::Error);
  }
}

TEST_F(Processes, EveryMessageClassOfTheFirstStage) {
  p.CopyProgram(kStage1Program);
  ASSERT_EQ(RunStage1(p.env, runner).code, stage1::kOk);
  const std::string real = p.dir.read(kFromDl1);
  for (ReturnCode code : {stage1::kOk, stage1::kNegativeCp, stage1::kCpBelowLimit, ReturnCodeOf(-1)}) {
    SCOPED_TRACE(code);
    const bool values = stage1::HasValues(code);
    const int number = CodeNumber(code);
    Stage1Answers(values ? std::to_string(number) + real.substr(real.find('\r')) : ResultFile(number, {"0", "1", "0"}));
    p.st.DeltaRG0[1] = 1;
    const Stage1Run run = RunStage1(p.env, runner);
    EXPECT_EQ(run.code, code);
    EXPECT_EQ(p.st.DeltaRG0[1] != 1, values);  // values are read for success and warnings only
  }
}

TEST_F(Processes, AnUnwritableInputFileStopsTheRunBeforeTheSolverStarts) {
  p.WriteScript(kStage1Program, ": > STARTED1");
  p.WriteScript(kStage2Program, ": > STARTED2");
  for (const char* name : {"TRAVDA00.Z06", kToDal1, kToDal2}) {
    SCOPED_TRACE(name);
    std::filesystem::remove(p.dir.file(name));
    std::filesystem::create_directory(p.dir.file(name));
    const bool first = std::string(name) != kToDal2;
    if (first)
      EXPECT_TRUE(RunStage1(p.env, runner).failure);
    else
      EXPECT_EQ(RunSolver2(p.env, runner).message.text.rfind("TO_DAL2.DAT could not be written:", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(p.dir.file(first ? "STARTED1" : "STARTED2")));
    std::filesystem::remove(p.dir.file(name));
  }
}

// The solver is the program of the program folder, run in the session's own working folder.
TEST_F(Processes, TheSolverRunsInTheWorkingFolderWithoutTheProgramsFiles) {
  const std::string work = p.dir.file("session");
  std::filesystem::create_directory(work);
  p.st.WorkDir = work;
  // A descriptor the main program holds open without close-on-exec.
  const int held = open(p.dir.file("AMMONIA.PJ6").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  const int high = dup2(held, 57);
  ASSERT_EQ(high, 57);
  p.WriteScript(kStage2Program, "pwd > WHERE.TXT\nls /proc/$$/fd > FDS.TXT\nread line || echo no-input > INPUT.TXT");
  RunSolver2(p.env, runner);
  close(held);
  close(high);
  const std::string where = p.dir.read("session/WHERE.TXT");
  EXPECT_EQ(std::filesystem::path(where.substr(0, where.find('\n'))), std::filesystem::canonical(work));
  EXPECT_TRUE(std::filesystem::exists(p.dir.file("session/TO_DAL2.DAT")));
  EXPECT_FALSE(std::filesystem::exists(p.dir.file("TO_DAL2.DAT")));
  const std::string fds = "\n" + p.dir.read("session/FDS.TXT");
  EXPECT_EQ(fds.find("\n57\n"), std::string::npos) << fds;
  EXPECT_EQ(p.dir.read("session/INPUT.TXT"), "no-input\n");
}

// A program that ends with a failure status gives no result of its own: its message says it
// could not write its files. One that a signal ends (a crash, a kill from outside) is named as
// ended abnormally, by that signal. Either stage.
TEST_F(Processes, AProgramThatEndsWithAFailureStatusOrBySignalSaysSo) {
  const struct {
    const char* script;
    const char* says;  // after the program's name
  } cases[] = {
      {"exit 1", " could not write its result files in "},
      {"ulimit -c 0\nkill -SEGV $$", " ended abnormally, by the signal SIGSEGV (segmentation fault).\r\n"},
      {"kill -KILL $$", " ended abnormally, by the signal SIGKILL (killed).\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    for (const char* program : {kStage1Program, kStage2Program}) p.WriteScript(program, c.script);
    const Stage1Run first = RunStage1(p.env, runner);
    EXPECT_EQ(first.code, runcode::kNoResult);
    EXPECT_EQ(first.failure.value_or("").rfind(kStage1Program + std::string(c.says), 0), 0u)
        << first.failure.value_or("");
    const Solver2Outcome second = RunSolver2(p.env, runner);
    EXPECT_EQ(second.code, runcode::kNoResult);
    EXPECT_EQ(second.message.text.rfind(kStage2Program + std::string(c.says), 0), 0u) << second.message.text;
  }
  std::filesystem::permissions(p.dir.file(kStage2Program), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::remove);
  EXPECT_NE(RunSolver2(p.env, runner).message.text.find("is not executable"), std::string::npos);
}

// The real solver programs on the sample project, through "Continue >".
TEST_F(Processes, ContinueOnTheSampleProjectThroughTheRealSolvers) {
  p.CopyProgram(kStage1Program);
  p.CopyProgram(kStage2Program);
  // The programs of the program folder, at work in the session's own folder.
  p.st.WorkDir = p.dir.file("session");
  std::filesystem::create_directory(p.st.WorkDir);
  ProjectState& st = p.st;
  NormaliseConditions(st);
  StartInput in;
  in.tText = " 700";
  in.pText = " 30000";
  in.kxOfInput = CalcKxOfInput(st);
  const StartOutcome outcome = RunCalculationStart(p.env, runner, in, false);
  ASSERT_EQ(outcome.end, StartEnd::Results);
  // The result window's run of the second stage.
  ASSERT_EQ(RunResultWindowStage(p.env, runner), stage2::kOk);
  EXPECT_TRUE(p.dlg.messages.empty());

  // K of the second stage against delta(R)G0 of the first.
  const double K = st.K_Equ[1];
  EXPECT_NEAR(K / std::exp(-st.DeltaRG0[1] / (R * 700)), 1, 1e-6);
  // Element balance: 2 N and 6 H at the start.
  const double nN2 = st.Nres_Glob[1], nH2 = st.Nres_Glob[2], nNH3 = st.Nres_Glob[3];
  EXPECT_NEAR(2 * nN2 + nNH3, 2, 1e-9);
  EXPECT_NEAR(2 * nH2 + 3 * nNH3, 6, 1e-9);
  EXPECT_GT(nNH3, 0.1);
  // The ideal-gas mass-action law at 30000 kPa.
  const double n = nN2 + nH2 + nNH3, P = 30000 / 101.325;
  const double Kx = std::pow(nNH3 / n, 2) / ((nN2 / n) * std::pow(nH2 / n, 3));
  EXPECT_NEAR(Kx * std::pow(P, -2) / K, 1, 1e-5);
  const ResultRunView v = ApplyResultRun(st, stage2::kOk);
  EXPECT_EQ(v.rows.rows[0].kText, ExpNumber3(K));
}

// The sample project with vapour and liquid at low temperature, through the real solvers: the
// ammonia condenses, and the list of results shows the liquid phase. (A feed of supercritical
// substances alone is refused before the solvers run, and the sample database has no vapour
// pressure of hydrogen at 250 K: the project is fed with ammonia, and nitrogen and hydrogen go
// without a vapour-pressure equation, as gases that do not condense.)
TEST_F(Processes, SampleProjectWithVapourAndLiquidAtLowTemperatureShowsALiquid) {
  p.CopyProgram(kStage1Program);
  p.CopyProgram(kStage2Program);
  ProjectState& st = p.st;
  st.PhaseChoice = kPhaseVapourLiquid;
  st.n0[1] = st.n0[2] = 0;
  st.n0[3] = 2;
  st.VpEquation[1] = st.VpEquation[2] = 0;
  NormaliseConditions(st);
  StartInput in;
  in.tText = " 250";
  in.pText = " 10000";
  in.kxOfInput = CalcKxOfInput(st);
  const StartOutcome outcome = RunCalculationStart(p.env, runner, in, false);
  ASSERT_EQ(outcome.end, StartEnd::Results);
  // The result window's run: all liquid, the warning says so with p(LV) and p(VL).
  EXPECT_EQ(RunResultWindowStage(p.env, runner), stage2::kHomogeneousLiquid);
  EXPECT_GT(st.P_LV, 0);
  EXPECT_LT(st.P_LV, 10000);
  EXPECT_GE(st.PhaseStateEqu, kPhaseLiquid);
  EXPECT_GT(st.Nres_L[3], 1.9);  // nearly all of the 2 kmol of ammonia, as liquid
  EXPECT_NEAR(2 * st.Nres_Glob[1] + st.Nres_Glob[3], 2, 1e-9);
  const std::string list = BuildResultList(st, p.dir.read("FROM_DL2.DAT"));
  EXPECT_NE(list.find("activity coefficients f(i)_L"), std::string::npos);
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
