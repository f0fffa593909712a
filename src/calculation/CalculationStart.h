#pragma once
// "Continue >" and "<Calculate" of the conditions window: the checks of the input in their fixed
// order, the two solver stages, the start-state values and what the result window shows.
#include "calculation/Conditions.h"
#include "calculation/SolverStages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// What the window knows that the state does not.
struct StartInput {
  bool xiFrameOpen = false;              // the frame of the given extents is shown
  bool specialCase = false;              // only one of T and p is given
  double kxOfInput = 1;                  // Kx of the entered composition
  std::string tText, pText;              // the T and p boxes
  std::vector<std::string> amountTexts;  // the amount boxes, from substance 1
};

// The checks before the first stage, in their order: the messages shown (warnings let the run
// go on; not ok when the last message ended the run), and whether the run skips the first stage.
struct StartCheck {
  Outcome outcome;
  bool xiReset = false;         // the given extents were refused: back to "up to equilibrium"
  bool skipFirstStage = false;  // a project without database has no first stage
};
StartCheck CheckCalculationStart(Env& env, const StartInput& in);

// The two texts of the checks that the run merely warns about (empty when there is nothing to
// say) and the refusal of supercritical substances in a liquid calculation.
std::string CpRangeWarning(const ProjectState& st);
std::string SupercriticalRefusal(const ProjectState& st);

// Hooks of the windows while the stages run.
struct StartHooks {
  std::function<void(bool)> firstStageRunning;   // "... wait" on the Continue button
  std::function<void(bool)> secondStageRunning;  // the conditions window's caption
};

enum class StartEnd {
  Refused,          // a check or the first stage ended the run
  StartStateShown,  // "<Calculate": the start-state values are in the outcome
  ManualInput,      // the result window waits for the user's K
  Results,          // the result window runs the second stage now (its own button's run)
};

struct StartOutcome {
  StartEnd end = StartEnd::Refused;
  bool xiReset = false;
  // "<Calculate": the start-state labels (the second only when it changed).
  std::string vStart;
  std::optional<std::string> shuStart;
};

// "Continue >" (startStateOnly false) and the run of "<Calculate" after its own checks. Shows its
// messages through env.dlg. The result windows of an earlier calculation are closed before the
// result window opens; that window then runs the second stage (or waits for the user's K).
StartOutcome RunCalculationStart(Env& env, SolverRunner& runner, const StartInput& in, bool startStateOnly,
                                 const StartHooks& hooks = {});
// "<Calculate": its own checks first; refusals are shown.
StartOutcome RunStartState(Env& env, SolverRunner& runner, const StartInput& in, const StartHooks& hooks = {});

}  // namespace qv
