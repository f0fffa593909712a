#pragma once
// What a run of the second stage shows in the conditions window: the conditions window provides it
// while it is open, the result window's run asks for it.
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
};

}  // namespace qv
