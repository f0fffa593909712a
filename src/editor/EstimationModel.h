#pragma once
// The group-contribution window's state without widgets: the texts of its boxes, the results it can
// hand on, and its steps. A step changes the state and returns the messages to show; the window
// then shows the state.
#include "common/Dialogs.h"
#include "common/Outcome.h"
#include "editor/EstimationTarget.h"
#include "editor/GroupEstimation.h"
#include "project/ProjectState.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// What a result box shows where the increments give no value.
inline constexpr const char* kNotEstimated = " ---";
// The tool tip of the critical-density box until a calculation gives the density.
inline constexpr const char* kCriticalDensityTip = " critical density ";

// The texts of the result boxes.
struct EstimationBoxes {
  std::string H, G;              // formation quantities, kJ/kmol
  std::array<std::string, 4> C;  // cp coefficients C0 to C3
  std::string M;                 // molar mass, kg/kmol
  std::string Tc, pc, Vc, Tb, Tf, rhoc;
  std::string rhocTip = kCriticalDensityTip;
  bool operator==(const EstimationBoxes&) const = default;
};

// What a transfer hands on: the results the boxes show, nothing else.
struct EstimationOffer {
  std::optional<double> H, G;
  std::optional<CpPolynomialEstimate> cp;
};

// The boxes of the critical data that the user may type into.
enum class TypedCriticalBox { Tc, pc, Tb };

class EstimationModel {
 public:
  // `task` as JobackMode gives it; an unknown code is the formation task.
  explicit EstimationModel(int task);
  int Task() const { return task_; }

  // What the user types.
  void SetCount(int group, std::string text);
  void SetTyped(TypedCriticalBox box, std::string text);

  // Every count " 0", every result box empty; nothing is left to transfer.
  void Reset();
  Outcome CalculateFormation();
  Outcome CalculateCp();
  // Asks for the normal boiling temperature on its way.
  Outcome CalculateCriticalData(Dialogs& dlg);
  // The acentric factor from the critical temperature, pressure and boiling temperature shown.
  Outcome AcentricFactor() const;
  // Into the data editor while it is open (`editor`), else into the project's data of substance
  // EditKompIndex.
  Outcome Transfer(ProjectState& st, EstimationTarget* editor) const;

  const CountTexts& Counts() const { return counts_; }
  // The group's label is bold while its count is not 0.
  bool GroupMarked(int group) const;
  const EstimationBoxes& Boxes() const { return boxes_; }

 private:
  Outcome CriticalDataFor(const GroupCounts& counts, Dialogs& dlg);

  int task_;
  CountTexts counts_;
  EstimationBoxes boxes_;
  EstimationOffer offer_;
};

// The transfer while the data editor is closed: the offered formation quantities into the
// component record and the offered polynomial into the live ideal-gas cp record of substance k,
// which then counts as usable; the project's data flags follow.
Outcome TransferToProject(ProjectState& st, int k, const EstimationOffer& offer);

}  // namespace qv
