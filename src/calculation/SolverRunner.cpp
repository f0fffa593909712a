#include "calculation/SolverRunner.h"

#include "calculation/SolverFiles.h"
#include "common/Ansi.h"
#include "common/ChildProgram.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "database/WorkDatabase.h"
#include "exchange/SolverCodes.h"
#include "exchange/Stage2Files.h"
#include "project/Helpers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace qv {
namespace {

// Holds back the messages of the file writers, so the run can report one failure in one message
// of its own (and learn that the writer failed, which the writers' signatures do not say).
class HeldMessages : public Dialogs {
 public:
  explicit HeldMessages(Dialogs& inner) : inner_(inner) {}
  MsgAnswer Message(const std::string& text, const std::string&, MsgIcon, MsgButtons) override {
    texts.push_back(text);
    return MsgAnswer::Ok;
  }
  std::optional<std::string> Input(const std::string& p, const std::string& t, const std::string& d) override {
    return inner_.Input(p, t, d);
  }
  std::optional<std::string> OpenFile(const FileDialogRequest& r) override { return inner_.OpenFile(r); }
  std::optional<std::string> SaveFile(const FileDialogRequest& r) override { return inner_.SaveFile(r); }

  std::vector<std::string> texts;

 private:
  Dialogs& inner_;
};

std::string InputFailure(const std::string& file, const HeldMessages& held, const char* program) {
  std::string text = file + " could not be written";
  for (const std::string& why : held.texts) text += ":" + kCrLf + why;
  return text + kCrLf + kCrLf + program + " was not started, so it cannot work on an old task.";
}

// Below this much free space the disk of the working folder counts as full: the solver's result
// files of a large run need about this much.
constexpr std::uintmax_t kFullDiskBytes = 1u << 20;
constexpr int kMsPerSecond = 1000;

std::uintmax_t FreeBytes(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::space_info space = std::filesystem::space(folder, ec);
  return ec ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

// A solver may write the convergence warnings in their short form, 62 to 65 for 162 to 165.
constexpr int kShortFormOffset = 100;

// The first line of a result file as a code, a convergence warning in its short form as that
// warning; nullopt when it is none.
std::optional<ReturnCode> HeadCode(const std::vector<std::string>& lines) {
  long long value = 0;
  if (lines.empty() || !ParseInteger(lines[0], value, -32768, 32767)) return std::nullopt;
  const int number = static_cast<int>(value);
  const ReturnCode longForm = ReturnCodeOf(number + kShortFormOffset);
  return solverfiles::stage2::IsConvergenceWarning(longForm) ? longForm : ReturnCodeOf(number);
}

// The first negative amount of the result the state now holds, naming its substance and phase;
// nullopt when every amount is 0 or more. A solver that gives one has gone wrong: no mixture is
// made of its values.
std::optional<std::string> NegativeAmountText(const ProjectState& st) {
  const std::pair<const std::vector<double>*, const char*> columns[] = {
      {&st.Nres_Glob, "in all phases together"}, {&st.Nres_V, "in the V phase"}, {&st.Nres_L, "in the L phase"}};
  for (int i = 1; i <= st.KompCount; ++i)
    for (const auto& [column, where] : columns) {
      if (Idx(i) >= column->size() || !((*column)[Idx(i)] < 0)) continue;
      const std::string name = Idx(i) < st.Komp.size() ? " (" + st.Komp[Idx(i)].Name.trimmed() + ")" : "";
      return std::string(kStage2Program) + " gave a negative amount of substance " + std::to_string(i) + name + " " +
             where + ": n = " + ExpNumber((*column)[Idx(i)]) + " kmol." + kCrLf +
             "An amount is never negative: this calculation has no result.";
    }
  return std::nullopt;
}

// The first sum of the amounts of a phase, or of their masses, that lies beyond the range of
// numbers, naming the phase and the largest amount in it; nullopt when every sum is a number. A
// faulty solver's amounts of 1E+308 add up to infinity, which no sum can show.
std::optional<std::string> UnboundedSumText(const ProjectState& st) {
  const std::pair<const std::vector<double>*, const char*> columns[] = {
      {&st.Nres_Glob, "in all phases together"}, {&st.Nres_V, "in the V phase"}, {&st.Nres_L, "in the L phase"}};
  for (const auto& [column, where] : columns) {
    double amounts = 0, masses = 0;
    int largest = 0;
    for (int i = 1; i <= st.KompCount && Idx(i) < column->size(); ++i) {
      const double n = (*column)[Idx(i)];
      const double m = Idx(i) < st.Komp.size() ? static_cast<double>(st.Komp[Idx(i)].M) : 0.0;
      amounts += n;
      masses += m * n;
      if (largest == 0 || n > (*column)[Idx(largest)]) largest = i;
    }
    if (std::isfinite(amounts) && std::isfinite(masses)) continue;
    const std::string name = Idx(largest) < st.Komp.size() ? " (" + st.Komp[Idx(largest)].Name.trimmed() + ")" : "";
    return std::string(kStage2Program) + " gave amounts of substance " + where +
           " whose sum, or the sum of their masses, lies beyond the range of numbers: substance " +
           std::to_string(largest) + name + " n = " + ExpNumber((*column)[Idx(largest)]) + " kmol." + kCrLf +
           "No mixture has such amounts: this calculation has no result.";
  }
  return std::nullopt;
}

// What makes the values the state now holds no result, when anything does.
std::optional<std::string> NoResultText(const ProjectState& st) {
  if (std::optional<std::string> negative = NegativeAmountText(st)) return negative;
  return UnboundedSumText(st);
}

// What to say of a result file larger than any a solver writes (a faulty solver that wrote without
// end): it is not read. nullopt when it is within the bound, or not there.
std::optional<std::string> OversizeResultText(const ProjectState& st, const char* name, const char* program) {
  std::error_code ec;
  const std::filesystem::path path = InWorkDir(st, name);
  if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size <= solverfiles::kMaxResultFileBytes) return std::nullopt;
  return std::string(name) + ", the result file of " + program + ", holds " + std::to_string(size) +
         " bytes, more than any result of " + program + " (at most " +
         std::to_string(solverfiles::kMaxResultFileBytes) + " bytes)." + kCrLf +
         "It is not read: this calculation has no result.";
}

}  // namespace

std::string SolverReasonLine(const std::string& bytes) {
  // Only the first two lines matter.
  std::size_t end = bytes.find_first_of("\r\n");
  if (end != std::string::npos) end = bytes.find_first_of("\r\n", bytes.find_first_not_of("\r\n", end));
  return SolverReasonLine(SplitLines(std::string_view(bytes).substr(0, end)));
}

std::string SolverReasonLine(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return "";
  std::string reason = lines[1];
  const auto first = reason.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  reason.erase(0, first);
  reason.erase(reason.find_last_not_of(' ') + 1);
  return reason;
}

std::string NotStartedText(const std::string& programFolder, const char* program) {
  const std::filesystem::path path = std::filesystem::path(programFolder) / program;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return "file " + std::string(program) + " not found in the working directory of QUORVEL " + kCrLf + "(" +
           PathText(programFolder) + ")";
  if (::access(path.c_str(), X_OK) != 0)
    return std::string(program) + " in the working directory of QUORVEL cannot be started:" + kCrLf +
           PathText(path.string()) + " is not executable.";
  return std::string(program) + " could not be started by the system:" + kCrLf + PathText(path.string());
}

std::string TimeLimitText(const char* program, std::chrono::milliseconds limit) {
  return std::string(program) + " did not finish within its time limit of " +
         GeneralNumber(static_cast<double>(limit.count()) / kMsPerSecond) + " s and was stopped." + kCrLf +
         "No result of this calculation is available.";
}

std::string NotWrittenText(const char* program, const std::string& workFolder, std::uintmax_t freeBytes) {
  std::string text = std::string(program) + " could not write its result files in " + PathText(workFolder) + ".";
  if (freeBytes < kFullDiskBytes) text += kCrLf + "The disk is full: free some space and calculate again.";
  return text;
}

std::string AbnormalEndText(const char* program, int signal) {
  return std::string(program) + " ended abnormally, by the signal " + SignalName(signal) + "." + kCrLf +
         "No result of this calculation is available.";
}

std::chrono::milliseconds SolverRunner::Stage1Limit() const {
  return limits_.stage1PerReaction * std::max(1, env_.st.ActiveReactionCount);
}

bool SolverRunner::RemoveEarlierResults(std::initializer_list<const char*> names) {
  bool gone = true;
  for (const char* name : names) {
    std::error_code ec;
    const std::filesystem::path path = InWorkDir(env_.st, name);
    std::filesystem::remove(path, ec);
    if (std::filesystem::exists(path, ec)) gone = false;
  }
  return gone;
}

std::string SolverRunner::EndText(ProgramEnd end, const char* program, std::chrono::milliseconds limit) const {
  switch (end.kind()) {
    case ProgramEnd::NotStarted: return NotStartedText(env_.st.AppPath, program);
    case ProgramEnd::TimedOut: return TimeLimitText(program, limit);
    case ProgramEnd::Failed: return NotWrittenText(program, env_.st.WorkDir, FreeBytes(env_.st.WorkDir));
    case ProgramEnd::Signalled: return AbnormalEndText(program, end.signal());
    case ProgramEnd::Finished: break;
  }
  return "";
}

Stage1Run SolverRunner::RunFirstStage() {
  ProjectState& st = env_.st;
  env_.ui.KeepWorkFolder(st);
  Stage1Run run;
  HeldMessages held(env_.dlg);
  Env quiet{st, held, env_.ui};
  if (!WriteWorkDatabase(quiet, 6, kWorkDatabaseName)) {
    run.code = runcode::kNoResult;
    run.failure = InputFailure(kWorkDatabaseName, held, kStage1Program);
    return run;
  }
  WriteToDal1(st, held);
  if (!held.texts.empty()) {
    run.code = runcode::kNoResult;
    run.failure = InputFailure(kToDal1, held, kStage1Program);
    return run;
  }
  if (!RemoveEarlierResults({kCompletionMarker, kFromDl1})) {
    run.code = runcode::kNoResult;
    return run;
  }
  const ProgramEnd end = launcher_.Run(st.AppPath, st.WorkDir, kStage1Program, Stage1Limit());
  if (end == ProgramEnd::NotStarted || end == ProgramEnd::TimedOut) {
    run.code = end == ProgramEnd::NotStarted ? runcode::kStage1NotStarted : runcode::kNoResult;
    run.failure = EndText(end, kStage1Program, Stage1Limit());
    return run;
  }
  // The solver makes the marker after its result file; without it the result is not complete.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(InWorkDir(st, kCompletionMarker), ec))) {
    run.code = runcode::kNoResult;
    if (end.Abnormal()) run.failure = EndText(end, kStage1Program, Stage1Limit());
    return run;
  }
  if (std::optional<std::string> oversize = OversizeResultText(st, kFromDl1, kStage1Program)) {
    run.code = runcode::kNoResult;
    run.failure = std::move(oversize);
    return run;
  }
  return ReadFromDl1(st);
}

Stage2Run SolverRunner::RunSecondStage() {
  ProjectState& st = env_.st;
  env_.ui.KeepWorkFolder(st);
  Stage2Run run;
  HeldMessages held(env_.dlg);
  WriteToDal2(st, held);
  if (!held.texts.empty()) {
    run.code = runcode::kNoResult;
    run.failure = InputFailure(kToDal2, held, kStage2Program);
    return run;
  }
  if (!RemoveEarlierResults({kFromDl2, kDiagramDataFile})) {
    run.code = runcode::kNoResult;
    return run;
  }
  const ProgramEnd end = launcher_.Run(st.AppPath, st.WorkDir, kStage2Program, limits_.stage2);
  if (end == ProgramEnd::NotStarted || end == ProgramEnd::TimedOut) {
    run.code = runcode::kNoResult;
    run.failure = EndText(end, kStage2Program, limits_.stage2);
    return run;
  }
  // FROM_DL2.DAT comes last: a program that could not write another file may still have given it.
  if (std::optional<std::string> oversize = OversizeResultText(st, kFromDl2, kStage2Program)) {
    run.code = runcode::kNoResult;
    run.failure = std::move(oversize);
    return run;
  }
  std::string bytes;
  if (!ReadResultFile(st, kFromDl2, bytes)) {
    run.code = runcode::kNoResult;
    if (end.Abnormal()) run.failure = EndText(end, kStage2Program, limits_.stage2);
    return run;
  }
  return ReadSecondStageResult(st, std::move(bytes));
}

Stage2Run ReadSecondStageResult(ProjectState& st, std::string_view bytes) {
  std::vector<std::string> lines = SplitLines(bytes);  // the one split of the file
  Stage2Run run;
  const std::optional<ReturnCode> head = HeadCode(lines);
  if (!head) {
    run.code = runcode::kUnreadable;
    run.reason = LineMessage(1, "return code");
    return run;
  }
  if (IsNegative(*head)) {  // an error: the values after it are not the result of this task
    run.code = *head;
    run.reason = SolverReasonLine(lines);
    return run;
  }
  // A convergence warning told in the short form is read as the warning: its values count.
  lines[0] = PrintInteger(CodeNumber(*head));
  // Taken before the reader takes the lines.
  std::string reasonLine = SolverReasonLine(lines), closingLine = solverfiles::FromDl2ClosingLine(lines);
  Stage2HeadRead read = ReadFromDl2Head(st, std::move(lines));
  run.code = read.code;
  if (solverfiles::stage2::HasValues(run.code))
    if (std::optional<std::string> noResult = NoResultText(st)) {
      run.code = runcode::kUnreadable;
      run.failure = std::move(noResult);
      return run;
    }
  // A file that cannot be read to its end: the value that stopped the reader is the reason.
  if (!read.unread.empty())
    run.reason = std::move(read.unread);
  else if (!solverfiles::stage2::HasValues(run.code))
    run.reason = std::move(reasonLine);
  else if (solverfiles::stage2::NamesItsFindings(run.code))
    run.reason = std::move(closingLine);
  return run;
}

}  // namespace qv
