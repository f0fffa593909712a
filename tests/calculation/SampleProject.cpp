#include "SampleProject.h"

#include "shell/MainLogic.h"
#include "shell/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {

namespace fs = std::filesystem;

SampleProject::SampleProject() {
  st.AppPath = st.WorkDir = dir.str();
  fs::copy_file(ProgramFolder() + "/QUORVEL.Z07", dir.file("QUORVEL.Z07"));
  fs::copy_file(SourceFolder() + "/data/program/AMMONIA.PJ6", dir.file("AMMONIA.PJ6"));
  InitialiseAtStartup(env, false);
  bool allFound = true;
  st.ProjectFile = dir.file("AMMONIA.PJ6");
  EXPECT_EQ(LoadProject(env, st.ProjectFile, allFound, false), LoadOutcome::Loaded);
  CompleteProjectLoad(env);
  dlg.messages.clear();
}

void SampleProject::CopyProgram(const std::string& name) const {
  fs::copy_file(ProgramFolder() + "/" + name, dir.file(name), fs::copy_options::overwrite_existing);
}

void SampleProject::WriteScript(const std::string& name, const std::string& body) const {
  dir.write(name, "#!/bin/sh\n" + body + "\n");
  fs::permissions(dir.file(name), fs::perms::owner_all, fs::perm_options::add);
}

std::string ResultFile(int code, std::initializer_list<std::string> rest) {
  std::string bytes = std::to_string(code) + "\r\n";
  for (const std::string& line : rest) bytes += line + "\r\n";
  return bytes;
}

}  // namespace qv::test
