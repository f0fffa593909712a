#pragma once
// The result window as a whole: what it shows when it loads, what the calculation start writes
// into it, its run of the second stage and what it shows after a run. The window maps these
// views onto its controls and computes nothing itself.
#include "calculation/SolverRunner.h"
#include "results/Mixture.h"
#include "results/ReactionRows.h"
#include "results/ResultCodes.h"

#include <functional>
#include <string>
#include <vector>

namespace qv {

// The window as it loads, before the calculation start or a run writes into it.
struct ResultWindowLoadView {
  std::string recordFile;                   // the record file's name in the record frame
  bool globalEnabled = true;                // the global column and its header: not without database
  bool gibbsEnabled = false;                // the G-function button: vapour and liquid only
  bool inputOptionsVisible = false;         // the choice of the input column: with manual constants
  int inputOption = 0;                      // 0 delta(R)G0 is typed, 1 K is typed
  bool diagramVisible = true;               // the diagram button: not with manual constants
  int separatorIndex = 0;                   // "Semicolon", "Comma", "Tab"
  bool openNewEnabled = false;              // a record is pending
  int quantity = 0;                         // the output quantity chosen
  std::vector<std::string> substanceNames;  // the row labels of the mixture, one per substance
};
ResultWindowLoadView BuildResultWindowLoadView(const ProjectState& st);

// Which box of a reaction row takes the user's input: with manual constants the chosen column is
// white and editable and the other light yellow and locked; otherwise both are locked.
struct InputColumns {
  bool deltaG0Editable = false;
  bool kEditable = false;
};
InputColumns InputColumnsOf(const ProjectState& st);

// What the calculation start writes into the freshly loaded window.
struct CalculationStartView {
  std::string frameCaption;
  bool runButtonVisible = false;  // with manual constants the user starts the second stage
  bool kpVisible = false;         // the Kp* header and boxes
  std::vector<ReactionRowView> rows;
};
CalculationStartView BuildCalculationStartView(const ProjectState& st);
// The calculation start writes that view into the window: the view, after what writing its rows
// does to the state (ApplyWrittenRows: with manual input DeltaRG0 becomes the value shown).
CalculationStartView ApplyCalculationStart(ProjectState& st);

// The caption the calculation start gives the reaction frame.
std::string ReactionFrameCaption(const ProjectState& st);

// The window's run of the second stage ("Calculate Equilibrium mixture"): the stage with the
// hourglass, `running` told true before and false after it (the conditions window's caption),
// then its message unless the code is 0 or 101, extended after an error, and the hint of a liquid
// that would boil. Returns the code.
ReturnCode RunResultWindowStage(Env& env, SolverRunner& runner, const std::function<void(bool)>& running = {});

// What the window shows after a run with `code`: the mixture, the reaction rows (the refresh) and
// the guidance of a practically complete reaction.
struct ResultRunView {
  ResultLayout layout = ResultLayout::Full;
  ReactionRowsView rows;
  bool xiVisible = false;  // the extents of reaction: shown with the mixture and with the guidance
  MixtureView mixture;
  StartStateTexts startState;  // for the conditions window; " Error" after an error
  std::string guidance;        // the guidance text of code 101, else empty
};
// The view of a run whose phase sums are computed (ComputePhaseSums).
ResultRunView BuildResultRunView(const ProjectState& st, ReturnCode code);
// A run taken into the state, and what the window then shows: the phase sums are computed, the
// view is built, the refresh does what it does to the state (ApplyRefresh), and the run is
// finished (manual constants end after 101; the diagram data must be read again).
ResultRunView ApplyResultRun(ProjectState& st, ReturnCode code);

}  // namespace qv
