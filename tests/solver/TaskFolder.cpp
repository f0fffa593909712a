/*
 * Loads a fixture folder's second-stage task and its working database into a TaskFolder, and
 * searches a result's info lines for a text. Unreadable files fail the test through EXPECT but
 * still return what was parsed.
 */
#include "TaskFolder.h"

#include "common/CheckedFile.h"
#include "solver/WorkDatabaseReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qv::test {

TaskFolder ReadTaskFolder(const std::string& name) {
  const std::string folder = SourceFolder() + "/tests/solver/fixtures/" + name + "/";
  TaskFolder f;
  std::string bytes;
  EXPECT_TRUE(ReadCheckedFile(folder + "TO_DAL2.DAT", bytes)) << folder;
  EXPECT_TRUE(solverfiles::ParseToDal2(bytes, f.task));
  EXPECT_TRUE(ReadCheckedFile(folder + "TRAVDA00.Z06", bytes)) << folder;
  // Reads the database for the substances the parsed task names, so the task must be parsed first.
  EXPECT_TRUE(thermo::ReadWorkDatabase(bytes, f.task.substances, f.substances));
  return f;
}

bool InfoSays(const solverfiles::FromDl2& res, const std::string& text) {
  for (const std::string& line : res.info)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace qv::test
