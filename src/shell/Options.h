#pragma once
// The option values: their standard values and the rules of the options window.
#include "common/Outcome.h"
#include "project/Env.h"
#include "project/StandardOptions.h"

#include <array>
#include <string>

namespace qv {

// Table k (0..2) of the element exergies is usable when every substance has a non-zero chemical
// standard exergy for it (Ex0Chem, DbWert1, DbWert2).
std::array<bool, kExergyTables> UsableExergyTables(const ProjectState& st);

// The table button (0..2) the options window selects for the stored ExergieTabelle, none chosen
// counting as table 1; -1 selects none (no table usable, or a stored value that is no table's
// code). An unusable choice falls back to the first usable table of a fixed order.
int ExergyTableButton(ExergyTableCode exergyTable, const std::array<bool, kExergyTables>& usable);

// The points per curve the window offers.
constexpr int kMinPointsPerCurve = 50, kMaxPointsPerCurve = 250;

// What the options window shows, built from the state; building it changes nothing.
struct OptionsView {
  bool manualK = false, manualKEnabled = true;  // a project without database: ticked and fixed
  bool cpWarningOff = false, cpWarningEnabled = true;
  bool tcritCheckOff = false;  // shown, never enabled
  bool stoechTestOff = false;
  bool procedureEnabled = true;        // not with both phases
  int gMinButton = 0;                  // the number of kGMinNewton or kGMinNaphtali, 0 none selected
  int hlvButton = -1;                  // 0..3, -1 none
  int refButton = -1;                  // 0 or 1, -1 none
  int xiButton = 0;                    // 0 Xi(min) ... Xi(max), 1 the user's range
  std::string tu, pu, xiBegin, xiEnd;  // the texts of the boxes
  int np = 120;
  std::array<bool, kExergyTables> exergyEnabled{};
  int exergyButton = -1;  // 0..2, -1 none
  std::string exergyWarning;
};
OptionsView BuildOptionsView(const ProjectState& st);

// What the user set in the options window when Apply is pressed.
struct OptionsEntry {
  int gMinButton = 0;
  int refButton = -1;
  int exergyButton = -1;
  std::string tu, pu;  // the typed texts
  int hlvButton = -1;
  std::string xiBegin, xiEnd;
  int np = 120;
  bool manualK = false;
  bool cpWarningOff = false;
  bool tcritCheckOff = false;
  bool stoechTestOff = false;
};

struct OptionsApplyResult {
  Outcome outcome;                  // not ok: a check failed, the window stays open
  bool closeResultWindows = false;  // the G-minimisation procedure changed
  bool manualKRefused = false;      // manual K was ticked for a non-isothermal reaction type
  bool manualKChanged = false;      // the project windows close
  bool resetXiBoxes = false;        // the Xi boxes show the stored values again
};

// Apply of the options window. Stores, in order, what the user changed against what the window
// showed (`shown`), and only that: a value the user did not touch stays exactly as stored. Stops
// at the first refusal (the values stored before it stay). A typed number must be finite and in
// its range before it is stored.
OptionsApplyResult ApplyOptions(Env& env, const OptionsView& shown, const OptionsEntry& entry);

}  // namespace qv
