#pragma once
// The main program's side of the solver files, in the session's working folder (ProjectState::WorkDir):
// the input files TO_DAL1.DAT and TO_DAL2.DAT written from the project state, and the result
// files FROM_DL1.DAT and FROM_DL2.DAT (its numeric head) read back into it. The formats
// themselves are coded once, with the solver programs (exchange); here the project state is
// mapped to and from them.
#include "common/Dialogs.h"
#include "exchange/ExchangeFiles.h"
#include "exchange/SolverCodes.h"
#include "exchange/Stage1Files.h"
#include "exchange/Stage2Files.h"
#include "project/ProjectState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A solver's result file (FROM_DL1.DAT, FROM_DL2.DAT) of the working folder, read whole when it is
// no larger than any result a solver writes (kMaxResultFileBytes); a larger one is refused after
// that many bytes, whatever its size.
ReadResult ReadResultFile(const ProjectState& st, const char* name, std::string& bytes);

// The task of the first stage from the project state, and the lines of TO_DAL1.DAT (the last
// one empty).
solverfiles::ToDal1 ToDal1Of(const ProjectState& st);
std::vector<std::string> ToDal1Lines(const ProjectState& st);
// Writes TO_DAL1.DAT; a failure shows the system's error text under the title "error to_DAL1".
void WriteToDal1(const ProjectState& st, Dialogs& dlg);

// How far, relative, the temperature or pressure a first-stage result repeats may lie from the
// task's: the task file carries 7 significant digits.
constexpr double kSameCondition = 1e-6;

// What the first stage returned.
struct Stage1Run {
  ReturnCode code = solverfiles::stage1::kOk;
  std::vector<int> codes;                   // per-substance codes, 1..N
  std::vector<double> tail1, tail2, tail3;  // the three trailing values per substance, 1..N
  std::string reason;                       // the solver's own line saying what went wrong, if any
  // Set when the run gave no result for a reason of its own (an input file not written, the
  // program missing or not executable, its time limit, its result not written): the text says
  // which and why, in place of the code's message.
  std::optional<std::string> failure;
};

// Reads FROM_DL1.DAT: the solver's return code (100 when the file or its first value cannot be
// read, 99 when a later value cannot be read). For 0 and for warnings above 100 it fills
// Stage1Pure1..7, DeltaRG0Calc and DeltaRG0, T_Input and p_Input; the per-substance codes and
// the three trailing values are handed back (indexed 1..KompCount). Values read before a failure
// stay. A result whose given temperature or pressure is not the task's (T_Input, p_Input, within
// kSameCondition) belongs to another task: nothing of it is taken, and the run has no result.
Stage1Run ReadFromDl1(ProjectState& st);

// The same on the file's bytes (an empty file cannot give a first value: code 100).
Stage1Run ReadFromDl1Text(ProjectState& st, std::string_view bytes);

// The task of the second stage from the project state, and the lines of TO_DAL2.DAT.
solverfiles::ToDal2 ToDal2Of(const ProjectState& st);
std::vector<std::string> ToDal2Lines(const ProjectState& st);
// Writes TO_DAL2.DAT; a failure shows the system's error text under the title "error to_DAL2".
void WriteToDal2(const ProjectState& st, Dialogs& dlg);

// Reads the numeric head of FROM_DL2.DAT into the result values and returns the solver's code
// (100 when the file cannot be opened, 99 when the head cannot be read to its end). An error code
// 2 to 100 leaves every result value as it was.
ReturnCode ReadFromDl2(ProjectState& st);

// The same on the file's bytes, and on its lines.
ReturnCode ReadFromDl2Text(ProjectState& st, std::string_view bytes);
ReturnCode ReadFromDl2Lines(ProjectState& st, std::vector<std::string> lines);
// The same with why a file that cannot be read to its end stopped the reader.
struct Stage2HeadRead {
  ReturnCode code;
  std::string unread;  // with 99: the value that stopped the reader and its line ("line 9: temperature")
};
Stage2HeadRead ReadFromDl2Head(ProjectState& st, std::vector<std::string> lines);

// The solver files' names.
using solverfiles::kFromDl1;
using solverfiles::kFromDl2;
using solverfiles::kToDal1;
using solverfiles::kToDal2;

}  // namespace qv
