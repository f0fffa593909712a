#pragma once
// The program's way of running a solver: a real process started from the program folder by its
// absolute path, both named by their bytes (a folder named in Latin-1 included), without a shell,
// with the session's working folder as its working directory, nothing to read on its standard
// input, and none of the main program's open files. The wait runs an event loop that repaints the
// windows but takes no input from the user, so no second run can start meanwhile; at the time
// limit the process is killed.
#include "calculation/SolverRunner.h"

namespace qv {

class ChildProgram;

class ProcessLauncher : public ProgramLauncher {
 public:
  ProgramEnd Run(const std::string& programFolder, const std::string& workFolder, const std::string& name,
                 std::chrono::milliseconds limit) override;
  void EndRunning() override;

 private:
  ChildProgram* running_ = nullptr;  // while Run waits for it
};

}  // namespace qv
