#pragma once
// The two solver stages as the program runs them and the messages made of their return codes.
// The first stage's messages are shown by the calculation start; the second stage returns its
// message and leaves the showing to its caller.
#include "calculation/SolverRunner.h"
#include "common/Outcome.h"
#include "exchange/SharedCodes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qv {

// The longest line of its own a solver writes: its findings for each of the most substances a
// task holds, some 130 characters each. A message quotes a longer line cut (Excerpt): a line of
// any length would keep the message from being laid out.
constexpr std::size_t kLongestSolverLine = 160 * static_cast<std::size_t>(kMaxSubstances);

// The first stage with the hourglass on. The per-substance codes and the tails are sized 1..N.
Stage1Run RunStage1(Env& env, SolverRunner& runner);

// What a first-stage code tells: an error (codes 1 to 100 and negative codes) refuses the run
// with its message, a warning (above 100) lets it go on with its message, 0 says nothing.
// `codes` are the per-substance codes, 1..N; `reason`, the solver's own line, follows the code's
// text. A code this version does not know is named.
Outcome Stage1Outcome(ReturnCode code, const std::vector<int>& codes, int substances, VapourModelCode vapourModel,
                      const std::string& reason = {});
// The same for the project's calculation, with what the project adds: where data are missing
// (code 40) for a substance whose only heat capacity is that of the solid or the liquid, the
// message says which pure phase to tick for it instead of sending the user to the database.
Outcome Stage1Outcome(const ProjectState& st, ReturnCode code, const std::vector<int>& codes,
                      const std::string& reason = {});

// The message class of a second-stage code.
enum class Solver2Class { Success, Error, Warning, Hint };
Solver2Class ClassOfSolver2Code(ReturnCode code);

// What a second-stage run returns: the code and, for every code but 0, its message.
struct Solver2Outcome {
  ReturnCode code = solverfiles::stage2::kOk;
  Message message;
};

// The message of a second-stage code; `reason` is the solver's own line after an error code (shown
// after the code's text), or the closing line of a result that names what the solver found. A
// code this version does not know is named.
Message Solver2Message(ReturnCode code, const ProjectState& st, const std::string& reason = {});

// The second stage once: the conditions window's caption says that the stage runs (through
// `running`, told true before the start and false afterwards); after an error (codes 2 to 100 and
// negative codes) the result window is closed and Solver2Failed is set. Shows nothing.
Solver2Outcome RunSolver2(Env& env, SolverRunner& runner, const std::function<void(bool)>& running = {});

}  // namespace qv
