#pragma once
// What a return code of the second solver stage means for the result window: which of its four
// states it takes, whether the extents of reaction are shown, the message with its extensions and
// the guidance text of a practically complete reaction.
#include "common/Outcome.h"
#include "exchange/SolverCodes.h"

#include <string>
#include <string_view>

namespace qv {

// The four states of the result window after a second-stage run.
enum class ResultLayout {
  Full,       // 0 and 102 up: constants, mixture, extents of reaction, record frame, every button
  Shortened,  // 1 to 98 and negative codes: the constants only
  Guidance,   // 101: the guidance text in place of the mixture
  Closed,     // 99 and 100: nothing to show
};

// Codes 2 to 100 are errors; a negative code is no code the solver defines, so it is an error
// too: its result values must not be shown as the result of the run.
bool IsStage2Error(ReturnCode code);
ResultLayout LayoutForCode(ReturnCode code);

// Whether the refresh shows the column of the extents of reaction: not for warnings 1 to 98 and
// 162 to 165, not for errors, not with manual equilibrium constants.
bool ShowsXiColumn(ReturnCode code, bool manualK);

// What the result window tells after a run, from the message the run handed back: nothing for 0
// and 101. After an error (not ok) the text gets the hint that nothing can be shown (99, 100) or
// that the constants are a rough guide only. A negative code is an error, and gets the code as
// its text when the run handed back none.
Outcome Stage2Outcome(ReturnCode code, const Message& returned, bool solver2Failed);

// The guidance text of code 101, chosen by the equilibrium constant of the first reaction as its
// box shows it (the overflow text counts as a very large constant). Lines end with CR LF.
std::string Guidance101Text(std::string_view firstKText);

}  // namespace qv
