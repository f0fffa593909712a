#include "calculation/SolverRunner.h"

#include "calculation/SolverFiles.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "database/WorkDatabase.h"
#include "exchange/SolverCodes.h"
#include "exchange/Stage2Files.h"
#include "project/Helpers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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

bool IsMappedWarning(int code) { return code >= 62 && code <= 65; }
constexpr int kWarningOffset = 100;

// The first line of a result file as a code; false when it is none.
bool HeadCode(const std::string& bytes, int& code) {
  const std::string_view first = std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
  long long value = 0;
  if (!ParseInteger(first, value, -32768, 32767)) return false;
  code = static_cast<int>(value);
  return true;
}

// The file with its first line replaced by `code`.
std::string WithHeadCode(const std::string& bytes, int code) {
  const std::size_t end = bytes.find_first_of("\r\n");
  return PrintInteger(code) + (end == std::string::npos ? std::string() : bytes.substr(end));
}

}  // namespace

std::string SolverReasonLine(const std::string& bytes) {
  // Only the first two lines matter.
  std::size_t end = bytes.find_first_of("\r\n");
  if (end != std::string::npos) end = bytes.find_first_of("\r\n", bytes.find_first_not_of("\r\n", end));
  const std::vector<std::string> lines = SplitLines(std::string_view(bytes).substr(0, end));
  if (lines.size() < 2) return "";
  std::string reason = lines[1];
  const auto first = reason.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  reason.erase(0, first);
  reason.erase(reason.find_last_not_of(' ') + 1);
  return reason;
}

std::chrono::milliseconds SolverRunner::Stage1Limit() const {
  return limits_.stage1PerReaction * std::max(1, env_.st.ActiveReactionCount);
}

bool SolverRunner::RemoveEarlierResults(std::initializer_list<const char*> names) {
  bool gone = true;
  for (const char* name : names) {
    std::error_code ec;
    const std::filesystem::path path = InAppPath(env_.st, name);
    std::filesystem::remove(path, ec);
    if (std::filesystem::exists(path, ec)) gone = false;
  }
  return gone;
}

Stage1Run SolverRunner::RunFirstStage() {
  ProjectState& st = env_.st;
  Stage1Run run;
  HeldMessages held(env_.dlg);
  Env quiet{st, held, env_.ui};
  if (!WriteWorkDatabase(quiet, 6, kWorkDatabaseName)) {
    run.code = runcode::kNoResult;
    run.inputFailure = InputFailure(kWorkDatabaseName, held, kStage1Program);
    return run;
  }
  WriteToDal1(st, held);
  if (!held.texts.empty()) {
    run.code = runcode::kNoResult;
    run.inputFailure = InputFailure(kToDal1, held, kStage1Program);
    return run;
  }
  if (!RemoveEarlierResults({kCompletionMarker, kFromDl1})) {
    run.code = runcode::kNoResult;
    return run;
  }
  switch (launcher_.Run(st.AppPath, kStage1Program, Stage1Limit())) {
    case ProgramEnd::NotStarted: run.code = runcode::kStage1NotStarted; return run;
    case ProgramEnd::TimedOut: run.code = runcode::kNoResult; return run;
    case ProgramEnd::Finished: break;
  }
  // The solver makes the marker after its result file; without it the result is not complete.
  if (!FileExists(st, kCompletionMarker)) {
    run.code = runcode::kNoResult;
    return run;
  }
  return ReadFromDl1(st);
}

Stage2Run SolverRunner::RunSecondStage() {
  ProjectState& st = env_.st;
  Stage2Run run;
  HeldMessages held(env_.dlg);
  WriteToDal2(st, held);
  if (!held.texts.empty()) {
    run.code = runcode::kNoResult;
    run.inputFailure = InputFailure(kToDal2, held, kStage2Program);
    return run;
  }
  if (!RemoveEarlierResults({kFromDl2, kDiagramDataFile})) {
    run.code = runcode::kNoResult;
    return run;
  }
  if (launcher_.Run(st.AppPath, kStage2Program, limits_.stage2) != ProgramEnd::Finished) {
    run.code = runcode::kNoResult;
    return run;
  }
  std::string bytes;
  if (!ReadProgramFile(st, kFromDl2, bytes)) {
    run.code = runcode::kNoResult;
    return run;
  }
  return ReadSecondStageResult(st, std::move(bytes));
}

Stage2Run ReadSecondStageResult(ProjectState& st, std::string bytes) {
  Stage2Run run;
  int head = 0;
  if (!HeadCode(bytes, head)) {
    run.code = runcode::kUnreadable;
    return run;
  }
  if (head < 0) {  // an error: the values after it are not the result of this task
    run.code = head;
    run.reason = SolverReasonLine(bytes);
    return run;
  }
  // The convergence warnings are told in the short form; read as warnings, their values count.
  if (IsMappedWarning(head)) bytes = WithHeadCode(bytes, head + kWarningOffset);
  run.code = ReadFromDl2Text(st, bytes);
  if (run.code >= 2 && run.code <= 100)
    run.reason = SolverReasonLine(bytes);
  else if (solverfiles::stage2::NamesItsFindings(run.code))
    run.reason = solverfiles::FromDl2ClosingLine(bytes);
  return run;
}

}  // namespace qv
