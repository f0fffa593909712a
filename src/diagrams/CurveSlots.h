#pragma once
// The 24 curve slots of the diagram window's chart (chart group 1, series 1 to 24, each with its
// chart label): which slots hold a curve, and a curve's way into its slot and out again.
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// What drawing a curve gives back: refused with the warning when all 24 slots are taken, the
// messages to show in their order, and the slot drawn last (0: none).
struct DrawResult {
  Outcome outcome;
  int slot = 0;
};

// The warning of a curve drawn with no point strictly inside the axis ranges.
Message CurveOutsideWarning();
// The refusal of a curve that holds a value beyond the single-precision range of the diagram's
// numbers; `where` names the point ("point 3", "row 5 of the diagram data").
Message BeyondSinglePrecision(const std::string& where, double value);
// Strictly between the limits: a point on the border counts as outside.
constexpr bool StrictlyInside(double v, double lo, double hi) { return v > lo && v < hi; }

class CurveSlots {
 public:
  CurveSlots();

  int KurvenAnzahl = 0;
  std::array<bool, chart::kCurveSlots + 1> KurveFrei{};  // 1..24
  int AktKurve = 0;

  bool Occupied(int slot) const;
  bool AnyOccupied() const;

  // KurveAnlegen: the lowest free slot is reserved for a curve of `points` (their count; the points
  // follow with ZeigeKurve), its series takes `colour` and its label a visible point, left of
  // `xMax`. Refused with the warning when all 24 slots are taken.
  DrawResult KurveAnlegen(chart::ChartModel& chart, const std::vector<chart::Point>& points, float xMax,
                          chart::Colour colour);
  // Copies the points into the slot's series and shows the series and its label.
  static void ZeigeKurve(chart::ChartModel& chart, int slot, const std::vector<chart::Point>& points);
  // A reserved slot that receives no points is free again, its series as before the reservation:
  // no legend entry stands for a curve that is not there.
  void GiveBack(chart::ChartModel& chart, int slot);
  // Delete > Curves: 1..24 one curve, 0 all curves. False when `index` names a free slot or none.
  bool Delete(chart::ChartModel& chart, int index);
  // Every slot free again without touching the chart: the next curves take slots from 1 on.
  void FreeAll();
  // The labels of all 24 slots, occupied or not.
  static void ShowLabels(chart::ChartModel& chart, bool show);

 private:
  void Free(chart::ChartModel& chart, int slot);
};

}  // namespace qv
