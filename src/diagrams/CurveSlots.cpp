#include "diagrams/CurveSlots.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

namespace qv {
namespace {

using namespace chart;

constexpr int kMaxCurves = kCurveSlots;
// The curve label sits at this share of the visible points for slot 1, less for every later slot.
constexpr double kLabelShareDivisor = 1.2, kLabelShareStepPerSlot = 0.03;

Message AllSlotsTaken() {
  return {"Maximum " + std::string(" ") + std::to_string(kMaxCurves) + " curves possible" + "\n\r" +
              "Delete existing curves",
          "WARNING", MsgIcon::Exclamation};
}

// The count of the points up to the last one left of `xMax`.
int VisiblePoints(const std::vector<Point>& points, float xMax) {
  for (int i = static_cast<int>(points.size()); i >= 1; --i)
    if (static_cast<float>(points[Idx(i - 1)].x) < xMax) return i;
  return 0;
}

}  // namespace

Message CurveOutsideWarning() {
  return {"    This curve is not within the actual range of coordinates." + kCrLf + " " +
              "Change the coordinates of the diagram to make this curve visible.",
          "Warning", MsgIcon::Exclamation};
}

Message BeyondSinglePrecision(const std::string& where, double value) {
  return {"The curve is not drawn: " + where + " holds the value " + GeneralNumber(value) + "," + kCrLf +
              "beyond the range of the diagram's numbers (" + MaxSingleText() + " in magnitude).",
          "Execution not possible", MsgIcon::Exclamation};
}

CurveSlots::CurveSlots() { KurveFrei.fill(true); }

bool CurveSlots::Occupied(int slot) const { return slot >= 1 && slot <= kCurveSlots && !KurveFrei[Idx(slot)]; }

bool CurveSlots::AnyOccupied() const {
  for (int k = 1; k <= kCurveSlots; ++k)
    if (Occupied(k)) return true;
  return false;
}

DrawResult CurveSlots::KurveAnlegen(ChartModel& chart, const std::vector<Point>& points, float xMax, Colour colour) {
  if (KurvenAnzahl >= kMaxCurves) {
    KurvenAnzahl = kMaxCurves;
    return {Outcome::Refused(AllSlotsTaken())};
  }
  ++KurvenAnzahl;
  int slot = 0;
  for (int k = 1; k <= kCurveSlots; ++k)
    if (KurveFrei[Idx(k)]) {
      slot = k;
      break;
    }
  AktKurve = slot;
  Series& series = chart.curve(slot);
  series.legendText = std::to_string(slot);
  series.points.assign(points.size(), Point{});
  KurveFrei[Idx(slot)] = false;
  series.style.lineColour = series.style.symbolColour = colour;
  const int p = VisiblePoints(points, xMax);
  chart.label(slot).pointIndex = RoundHalfEven(p / kLabelShareDivisor - kLabelShareStepPerSlot * p * slot);
  return {{}, slot};
}

void CurveSlots::ZeigeKurve(ChartModel& chart, int slot, const std::vector<Point>& points) {
  Series& series = chart.curve(slot);
  series.shown = true;
  series.points = points;
  chart.label(slot).shown = true;
}

void CurveSlots::GiveBack(ChartModel& chart, int slot) {
  Series& series = chart.curve(slot);
  series.legendText.clear();
  series.points.clear();
  KurveFrei[Idx(slot)] = true;
  --KurvenAnzahl;
}

void CurveSlots::Free(ChartModel& chart, int slot) {
  Series& series = chart.curve(slot);
  series.points.clear();
  series.shown = false;
  chart.label(slot).text = std::to_string(slot);
  KurveFrei[Idx(slot)] = true;
}

bool CurveSlots::Delete(ChartModel& chart, int index) {
  if (index == 0) {
    KurvenAnzahl = 0;
    for (int k = 1; k <= kCurveSlots; ++k) Free(chart, k);
    return true;
  }
  if (!Occupied(index)) return false;
  --KurvenAnzahl;
  Free(chart, index);
  return true;
}

void CurveSlots::FreeAll() {
  KurvenAnzahl = 0;
  KurveFrei.fill(true);
}

void CurveSlots::ShowLabels(ChartModel& chart, bool show) {
  for (int n = 1; n <= kCurveSlots; ++n) chart.label(n).shown = show;
}

}  // namespace qv
