#pragma once
// The sample project (ammonia synthesis, AMMONIA.PJ6) loaded from a temporary program folder that
// holds the sample database, as the program holds it after start-up with the project named on its
// command line. Solver programs, real or fake, are put into that folder by the tests, which also
// serves as the session's working folder for the solver files.
#include "calculation/SolverRunner.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <functional>
#include <map>
#include <string>

namespace qv::test {

struct SampleProject {
  SampleProject();

  // Copies a program of the build's program folder (GLS1_CALC, GLS2_CALC) into this folder.
  void CopyProgram(const std::string& name) const;
  // Writes an executable shell script as program `name`.
  void WriteScript(const std::string& name, const std::string& body) const;

  TempDir dir;
  ProjectState st;
  TestDialogs dlg;
  TestUi ui;
  Env env{st, dlg, ui};
};

// A launcher that runs functions in place of programs: each gets the working folder and says how
// the "program" ended. A name without a function cannot be started.
class FakeLauncher : public ProgramLauncher {
 public:
  std::map<std::string, std::function<ProgramEnd(const std::string&)>> programs;
  std::vector<std::string> started;
  ProgramEnd Run(const std::string&, const std::string& workFolder, const std::string& name,
                 std::chrono::milliseconds) override {
    started.push_back(name);
    auto it = programs.find(name);
    return it == programs.end() ? ProgramEnd::NotStarted : it->second(workFolder);
  }
};

// The result files of the fake programs: a code line, then `rest`, each line ending in CR LF.
std::string ResultFile(int code, std::initializer_list<std::string> rest = {});

}  // namespace qv::test
