#include "solver/Programs.h"

#include "common/TextFile.h"
#include "solver/SolverFiles.h"
#include "solver/Stage1.h"
#include "solver/Stage2.h"

#include <exception>
#include <filesystem>
#include <fstream>

namespace qv::thermo {

namespace {

std::string In(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

// The substances of the working database, or false with a reason.
bool ReadSubstances(const std::string& folder, int expected, std::vector<SubstanceData>& substances,
                    std::string& why) {
  std::string bytes;
  if (!ReadFileBytes(In(folder, "TRAVDA00.Z06"), bytes, &why)) return false;
  return ReadWorkDatabase(bytes, expected, substances, &why);
}

// The task file, or false with a reason.
template <class Task>
bool ReadTask(const std::string& folder, const char* name, bool (*read)(std::string_view, Task&, std::string*),
              Task& task, std::string& why) {
  std::string bytes;
  if (ReadFileBytes(In(folder, name), bytes, &why) && read(bytes, task, &why)) return true;
  why = std::string(name) + ": " + why;
  return false;
}

Stage1Result FirstStage(const std::string& folder) {
  Stage1Result res;
  std::string why;
  Stage1Task task;
  if (!ReadTask(folder, "TO_DAL1.DAT", ReadStage1Task, task, why)) {
    res.code = stage1::kTaskUnreadable;
    res.message = why;
    return res;
  }
  res.substanceCodes.assign(static_cast<std::size_t>(task.substances), 0);
  std::vector<SubstanceData> substances;
  if (!ReadSubstances(folder, task.substances, substances, why)) {
    res.code = stage1::kDatabaseUnreadable;
    res.message = "TRAVDA00.Z06: " + why;
    return res;
  }
  return RunStage1(task, substances);
}

Stage2Result SecondStage(const std::string& folder) {
  Stage2Result res;
  std::string why;
  Stage2Task task;
  if (!ReadTask(folder, "TO_DAL2.DAT", ReadStage2Task, task, why)) {
    res.code = stage2::kTaskUnreadable;
    res.message = why;
    return res;
  }
  std::vector<std::string> formulas;
  if (task.kSource != 2) {
    std::vector<SubstanceData> substances;
    if (!ReadSubstances(folder, task.substances, substances, why)) {
      res.code = stage2::kDatabaseUnreadable;
      res.message = "TRAVDA00.Z06: " + why;
      return res;
    }
    for (const SubstanceData& s : substances) formulas.push_back(s.komp.Formel.trimmed());
  }
  return RunStage2(task, formulas);
}

}  // namespace

int RunFirstStageIn(const std::string& folder) {
  Stage1Result res;
  try {
    res = FirstStage(folder);
  } catch (const std::exception& e) {
    res = Stage1Result{};
    res.code = stage1::kNoResult;
    res.message = e.what();
  }
  // The main program reads only after the marker exists, so the marker comes last, also when
  // the result could not be written (the main program then finds no readable result).
  WriteFileAtomic(In(folder, "FROM_DL1.DAT"), FormatStage1Result(res));
  std::ofstream(In(folder, "WRITEEND.END"), std::ios::binary) << "end\r\n";
  return res.code;
}

int RunSecondStageIn(const std::string& folder) {
  Stage2Result res;
  try {
    res = SecondStage(folder);
    if (!res.diagram.empty()) WriteFileAtomic(In(folder, "ksi_z_dz.gra"), res.diagram);
  } catch (const std::exception& e) {
    res = Stage2Result{};
    res.code = stage2::kNoEquilibrium;
    res.message = e.what();
  }
  WriteFileAtomic(In(folder, "FROM_DL2.DAT"), FormatStage2Result(res));
  return res.code;
}

}  // namespace qv::thermo
