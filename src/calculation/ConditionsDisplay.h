#pragma once
// What others show in the conditions window: the conditions window provides it while it is open;
// the result window's run shows its state, the main window a project's new name.
#include <optional>
#include <string>

namespace qv {

class ConditionsDisplay {
 public:
  virtual ~ConditionsDisplay() = default;
  // The caption says whether a calculation runs.
  virtual void ShowRunning(bool running) = 0;
  // The start state's volume and, when there is one, its kept function (entropy, enthalpy or
  // internal energy); texts in the system's encoding.
  virtual void ShowStartState(const std::string& volume, const std::optional<std::string>& keptFunction) = 0;
  // The status bar names the database and the project file as they are now (after "Save as").
  virtual void ShowProjectName() = 0;
};

}  // namespace qv
