#pragma once
// The option values: their standard values and the rules of the options window.
#include "project/Env.h"
#include "project/StandardOptions.h"

#include <array>

namespace qv {

// Table k (0..2) of the element exergies is usable when every substance has a non-zero chemical
// standard exergy for it (Ex0Chem, DbWert1, DbWert2).
std::array<bool, 3> UsableExergyTables(const ProjectState& st);

// The table button (0..2) the options window selects for the stored ExergieTabelle; -1 selects
// none (no table usable, or a stored value outside 0..3). An unusable choice falls back to the
// first usable table of a fixed order.
int ExergyTableButton(int stored, const std::array<bool, 3>& usable);

// What the user set in the options window, as Apply stores it.
struct OptionsEntry {
  int gMinButton = 0;      // 1 NEWTON, 2 NAPHTALI, 0 none selected
  int refButton = -1;      // 0 or 1, -1 none
  int exergyButton = -1;   // 0..2, -1 none
  double tu = 0, pu = 0;   // the typed surroundings
  int hlvButton = -1;      // 0..3, -1 none
  double xiBegin = 0, xiEnd = 0;
  int np = 120;
  bool manualK = false;
  bool cpWarningOff = false;
  bool tcritCheckOff = false;
  bool stoechTestOff = false;
};

struct OptionsApplyResult {
  bool refused = false;             // a check failed: the window stays open
  bool closeResultWindows = false;  // the G-minimisation procedure changed
  bool manualKRefused = false;      // manual K was ticked for a non-isothermal reaction type
  bool manualKChanged = false;      // the project windows close
  bool resetXiBoxes = false;        // the Xi boxes show the stored values again
};

// Apply of the options window, steps 1 to 12: stores the entry in the options, in order, and stops
// at the first refusal with its message (the values stored before it stay).
OptionsApplyResult ApplyOptions(Env& env, const OptionsEntry& entry, int gMinAtOpen,
                                bool manualKAtOpen);

}  // namespace qv
