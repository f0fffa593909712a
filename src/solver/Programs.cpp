#include "solver/Programs.h"

#include "common/CheckedFile.h"
#include "common/TextFile.h"
#include "exchange/DiagramDataFile.h"
#include "exchange/ExchangeFiles.h"
#include "solver/PhaseModels.h"
#include "solver/Stage1.h"
#include "solver/Stage2.h"
#include "solver/WorkDatabaseReader.h"

#include <exception>
#include <filesystem>
#include <initializer_list>

namespace qv::thermo {

namespace {

namespace files = solverfiles;

std::string In(const std::string& folder, const char* name) { return (std::filesystem::path(folder) / name).string(); }

// Removes the result files of an earlier run, so that none can be taken for this run's. False
// when one is there and cannot be removed.
bool RemoveEarlier(const std::string& folder, std::initializer_list<const char*> names) {
  bool removed = true;
  for (const char* name : names) {
    std::error_code ec;
    std::filesystem::remove(In(folder, name), ec);
    removed = removed && !ec;
  }
  return removed;
}

bool Write(const std::string& folder, const char* name, std::string_view bytes) {
  return WriteFixedFile(In(folder, name), bytes, nullptr, WriteSafety::Atomic);
}

// The substances of the working database.
ReadResult ReadSubstances(const std::string& folder, int expected, std::vector<SubstanceData>& substances) {
  std::string bytes;
  if (const ReadResult read = ReadFixedFile(In(folder, files::kWorkDatabase), bytes); !read) return read;
  return ReadWorkDatabase(bytes, expected, substances);
}

// The task file; the reason names the file.
template <class Task>
ReadResult ReadTask(const std::string& folder, const char* name, ReadResult (*parse)(std::string_view, Task&),
                    Task& task) {
  std::string bytes;
  ReadResult read = ReadFixedFile(In(folder, name), bytes);
  if (read) read = parse(bytes, task);
  if (!read) read.reason = std::string(name) + ": " + read.reason;
  return read;
}

// The UNIFAC tables of the method from the program folder: none when the file is not there,
// marked unreadable when it is no parameter table.
UnifacInput ReadUnifacTables(const std::string& folder, GeModelCode geModel) {
  UnifacInput input;
  std::string bytes;
  if (!ReadCheckedFile(In(folder, UnifacParameterFile(geModel)), bytes)) return input;
  auto tables = std::make_shared<UnifacTables>();
  const UnifacParLayout layout =
      geModel == kGeModifiedUnifac ? UnifacParLayout::ModifiedStandard : UnifacParLayout::Original;
  if (const ReadResult read = ParseUnifacParameters(bytes, layout, *tables); read) {
    input.tables = std::move(tables);
  } else {
    input.unreadable = true;
    input.why =
        std::string("the UNIFAC parameter file ") + UnifacParameterFile(geModel) + " is damaged: " + read.reason;
  }
  return input;
}

Stage1Result FirstStage(const std::string& folder) {
  Stage1Result res;
  Stage1Task task;
  if (const ReadResult read = ReadTask(folder, files::kToDal1, files::ParseToDal1, task); !read) {
    res.code = stage1::kTaskUnreadable;
    res.message = read.reason;
    return res;
  }
  res.substanceCodes.assign(static_cast<std::size_t>(task.substances), 0);
  std::vector<SubstanceData> substances;
  if (const ReadResult read = ReadSubstances(folder, task.substances, substances); !read) {
    res.code = stage1::kDatabaseUnreadable;
    res.message = std::string(files::kWorkDatabase) + ": " + read.reason;
    return res;
  }
  return RunStage1(task, substances);
}

Stage2Result SecondStage(const std::string& folder, const std::string& programFolder) {
  Stage2Result res;
  Stage2Task task;
  if (const ReadResult read = ReadTask(folder, files::kToDal2, files::ParseToDal2, task); !read) {
    res.file.code = stage2::kTaskUnreadable;
    res.file.message = read.reason;
    return res;
  }
  std::vector<SubstanceData> substances;
  if (task.kSource != files::kKWithoutDatabase) {
    if (const ReadResult read = ReadSubstances(folder, task.substances, substances); !read) {
      res.file.code = stage2::kDatabaseUnreadable;
      res.file.message = std::string(files::kWorkDatabase) + ": " + read.reason;
      return res;
    }
  }
  UnifacInput unifac;
  if (task.phaseChoice != kPhaseVapour && IsUnifacGeModel(task.geModel))
    unifac = ReadUnifacTables(programFolder, task.geModel);
  return RunStage2(task, substances, unifac);
}

}  // namespace

ProgramOutcome RunFirstStageIn(const std::string& folder) {
  ProgramOutcome outcome;
  const bool cleared = RemoveEarlier(folder, {files::kFromDl1, files::kCompletionMarker});
  Stage1Result res;
  try {
    res = FirstStage(folder);
  } catch (const std::exception& e) {
    res = Stage1Result{};
    res.code = stage1::kNoResult;
    res.message = e.what();
  }
  outcome.code = res.code;
  // The main program reads the result once the marker exists: the marker comes last, and only
  // after a complete result file.
  outcome.filesWritten = cleared && Write(folder, files::kFromDl1, files::FormatFromDl1(res)) &&
                         Write(folder, files::kCompletionMarker, "end\r\n");
  return outcome;
}

ProgramOutcome RunSecondStageIn(const std::string& folder, const std::string& programFolder) {
  ProgramOutcome outcome;
  const bool cleared = RemoveEarlier(folder, {files::kFromDl2, files::kDiagramData});
  Stage2Result res;
  try {
    res = SecondStage(folder, programFolder.empty() ? folder : programFolder);
  } catch (const std::exception& e) {
    res = Stage2Result{};
    res.file.code = stage2::kNoEquilibrium;
    res.file.message = e.what();
  }
  bool diagramWritten = true;
  if (res.diagram) {
    diagramWritten = Write(folder, files::kDiagramData, files::FormatDiagramData(*res.diagram));
    if (!diagramWritten) res.file.info.push_back("The diagram data file ksi_z_dz.gra could not be written.");
  }
  outcome.code = res.file.code;
  outcome.filesWritten = Write(folder, files::kFromDl2, files::FormatFromDl2(res.file)) && cleared && diagramWritten;
  return outcome;
}

std::string OwnProgramFolder(const char* argv0) {
  // The main program starts a solver by its path in the program folder; a program linked there
  // from elsewhere still finds the files beside that path.
  if (argv0 != nullptr) {
    const std::filesystem::path given(argv0);
    if (given.has_parent_path()) return given.parent_path().string();
  }
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && self.has_parent_path()) return self.parent_path().string();
  return ".";
}

}  // namespace qv::thermo
