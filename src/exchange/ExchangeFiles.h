#pragma once
// The files through which the main program and the two solver programs talk, in the program
// folder under these bare names. Each file's format is coded once, in this folder, and both
// sides use it: the main program writes the tasks and reads the results, the solver programs
// read the tasks and write the results.
//
//   TO_DAL1.DAT   task of the first stage        Stage1Files.h
//   FROM_DL1.DAT  result of the first stage      Stage1Files.h
//   WRITEEND.END  completion marker of the first stage (its content is not read)
//   TO_DAL2.DAT   task of the second stage       Stage2Files.h
//   FROM_DL2.DAT  result of the second stage     Stage2Files.h
//   ksi_z_dz.gra  diagram data of the second stage  DiagramDataFile.h
// (and the working database TRAVDA00.Z06, in the record format of the *.Z06 databases).
//
// The files are written whole under a temporary name and then renamed (WriteSafety::Atomic):
// a reader sees the old file or the new one, never a part. They are rewritten at every run, so
// they are not flushed to the disk first.
#include "common/Outcome.h"
#include "exchange/SharedCodes.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qv::solverfiles {

inline constexpr const char* kToDal1 = "TO_DAL1.DAT";
inline constexpr const char* kFromDl1 = "FROM_DL1.DAT";
inline constexpr const char* kCompletionMarker = "WRITEEND.END";
inline constexpr const char* kToDal2 = "TO_DAL2.DAT";
inline constexpr const char* kFromDl2 = "FROM_DL2.DAT";
inline constexpr const char* kDiagramData = "ksi_z_dz.gra";
inline constexpr const char* kWorkDatabase = "TRAVDA00.Z06";

// The largest result file (FROM_DL1.DAT, FROM_DL2.DAT) the main program reads from a solver. The
// largest task (kMaxSubstances substances, kMaxReactions reactions) gives the second stage's
// largest file: a numeric head of 65 + 10 R + 7 N = 249 values, each on a line of at most 26
// bytes (6.5 KB); the additional information, a line per reaction and a few per substance, some
// 90 lines of at most 200 bytes (18 KB); the analysis in two languages, some 50 lines (7 KB); the
// closing line, at most 160 bytes per substance (2 KB): some 34 KB in all, the first stage's file
// less. The bound leaves a margin of thirty times that. A larger file is no result (a faulty
// solver that writes without end): it is refused before it is read whole, so that no reader
// splits megabytes into lines while the program cannot answer.
constexpr std::uintmax_t kMaxResultFileBytes = std::uintmax_t{1} << 20;

// What a result reader leaves in a value the file did not deliver (it stopped before it), so
// that the main program can keep its own value there.
constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();
constexpr int kIntNotRead = std::numeric_limits<int>::min();

// A number as the solver programs write their results: the shortest text that reads back to the
// same double, with "." and "E" whatever the locale ("1.5E+01", "3.8E-27"); a value beyond the
// double range as +-1E+308, so that every reader can read it back.
std::string ResultNumber(double x);
// The same, appended to `out` (the fast path of long files).
void AppendResultNumber(std::string& out, double x);

}  // namespace qv::solverfiles
