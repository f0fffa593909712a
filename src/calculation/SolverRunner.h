#pragma once
// One run of a solver program through its files: write the input files into the session's
// working folder, remove what an earlier run left there (result files and completion marker),
// start the program of the program folder in the working folder and wait for it within a time
// limit, then read its result back. How a program is started is the
// ProgramLauncher's business: the program uses real processes, tests plug in fakes.
#include "calculation/SolverFiles.h"
#include "exchange/ExchangeFiles.h"
#include "project/Env.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// How a started program ended: one of the kinds, and for a signal which one.
class ProgramEnd {
 public:
  enum Kind {
    Finished,    // it ended by itself within the limit
    Failed,      // it ended by itself within the limit, saying it could not write its files
    Signalled,   // a signal ended it within the limit (a crash, or killed from outside)
    TimedOut,    // it was still running at the limit and has been ended
    NotStarted,  // it could not be started (missing, not executable)
  };
  // The kinds are its values: a launcher returns ProgramEnd::Finished.
  constexpr ProgramEnd(Kind kind) : kind_(kind) {}  // NOLINT(google-explicit-constructor)
  static constexpr ProgramEnd BySignal(int signal) {
    ProgramEnd end(Signalled);
    end.signal_ = signal;
    return end;
  }
  constexpr Kind kind() const { return kind_; }
  constexpr int signal() const { return signal_; }  // the signal that ended it (Signalled)
  // It ended by itself or by a signal without a result of its own.
  constexpr bool Abnormal() const { return kind_ == Failed || kind_ == Signalled; }
  friend constexpr bool operator==(ProgramEnd, ProgramEnd) = default;

 private:
  Kind kind_;
  int signal_ = 0;
};

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // Runs the program `name` that lies in `programFolder`, with `workFolder` as its working
  // directory, and waits at most `limit` for it. A program still running at the limit is ended
  // before the call returns, so it can never write into a later run.
  virtual ProgramEnd Run(const std::string& programFolder, const std::string& workFolder, const std::string& name,
                         std::chrono::milliseconds limit) = 0;
  // Ends the program that runs now, at once, as the session's end would (the display gone, which
  // ends the session without waiting for the run); nothing when none runs.
  virtual void EndRunning() {}
};

// The solver programs and their files, by the names they have in the program folder.
inline constexpr const char* kStage1Program = "GLS1_CALC";
inline constexpr const char* kStage2Program = "GLS2_CALC";
using solverfiles::kCompletionMarker;
inline constexpr const char* kDiagramDataFile = solverfiles::kDiagramData;

// The time limits: the first stage gets a fixed time per active reaction, the second a fixed time.
struct SolverLimits {
  std::chrono::milliseconds stage1PerReaction{10000};
  std::chrono::milliseconds stage2{20000};
};

// What the second stage returned, before any message is made of it.
struct Stage2Run {
  ReturnCode code = solverfiles::stage2::kOk;
  // The solver's own line after an error code, or its closing line naming what it found beside a
  // warning or hint that has one (exchange/SolverCodes.h), when it wrote one.
  std::string reason;
  // Set when the run gave no result for a reason of its own (see Stage1Run::failure).
  std::optional<std::string> failure;
};

class SolverRunner {
 public:
  SolverRunner(Env& env, ProgramLauncher& launcher, SolverLimits limits = {})
      : env_(env), launcher_(launcher), limits_(limits) {}

  // TRAVDA00.Z06 and TO_DAL1.DAT, GLS1_CALC, FROM_DL1.DAT after the completion marker.
  Stage1Run RunFirstStage();
  // TO_DAL2.DAT, GLS2_CALC, FROM_DL2.DAT. Codes 62 to 65 are read as 162 to 165 (their values
  // are read); a negative code is an error whose values are not read.
  Stage2Run RunSecondStage();

  const SolverLimits& limits() const { return limits_; }

 private:
  // Removes the files an earlier run left; false when one of them is still there.
  bool RemoveEarlierResults(std::initializer_list<const char*> names);
  std::chrono::milliseconds Stage1Limit() const;
  // The true cause of a run that did not finish well, for its message.
  std::string EndText(ProgramEnd end, const char* program, std::chrono::milliseconds limit) const;

  Env& env_;
  ProgramLauncher& launcher_;
  SolverLimits limits_;
};

// FROM_DL2.DAT's bytes read as a run reads them: codes 62 to 65 as 162 to 165 with their values,
// a negative code as an error without them, the solver's reason after an error code. A result
// with a negative amount is no result (code 99): its failure names the substance and the phase.
// A result whose amounts add up beyond the range of numbers (a faulty solver's amounts of 1E+308)
// is none either. The file is split into lines once, and every part is read from those lines.
Stage2Run ReadSecondStageResult(ProjectState& st, std::string_view bytes);

// The first line after the code of a result file (the solver's reason for an error code), ""
// when there is none; from the file's bytes or its lines.
std::string SolverReasonLine(const std::string& bytes);
std::string SolverReasonLine(const std::vector<std::string>& lines);

// Why a program that was not started could not be: missing from the program folder, not
// executable, or neither (then the system refused it).
std::string NotStartedText(const std::string& programFolder, const char* program);
// A program stopped at its time limit.
std::string TimeLimitText(const char* program, std::chrono::milliseconds limit);
// A program that said it could not write its files; `freeBytes` is the space left on the disk
// of its working folder, which names a full disk as the cause.
std::string NotWrittenText(const char* program, const std::string& workFolder, std::uintmax_t freeBytes);
// A program that a signal ended before it gave a result.
std::string AbnormalEndText(const char* program, int signal);

}  // namespace qv
