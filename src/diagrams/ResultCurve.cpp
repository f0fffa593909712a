#include "diagrams/ResultCurve.h"

#include "common/Index.h"
#include "diagrams/DiagramKinds.h"

#include <string>

namespace qv {
namespace {

using namespace chart;

struct CurvePoints {
  std::vector<Point> points;
  bool allOutside = true;
  Outcome refusal;  // a value beyond the single range refuses the whole curve
};

// The rows in single precision. A point lies inside when its X lies within the scale's x limits
// and its Y within the chart's y range.
CurvePoints ResultCurvePoints(const ResultCurveInput& in, const Axis& y) {
  CurvePoints c;
  const int n = in.data ? in.data->Rows() : 0;
  c.points.reserve(Idx(n));
  for (int i = 1; i <= n; ++i) {
    for (double v : {in.data->Xi(i), in.data->Value(i, in.kind)})
      if (!FitsSingle(v)) {
        c.refusal = Outcome::Refused(BeyondSinglePrecision("row " + std::to_string(i) + " of the diagram data", v));
        return c;
      }
    const Point p = SinglePoint(in.data->Xi(i), in.data->Value(i, in.kind));
    c.points.push_back(p);
    if (StrictlyInside(p.x, in.scale.XMin, in.scale.XMax) && StrictlyInside(p.y, y.min, y.max)) c.allOutside = false;
  }
  return c;
}

}  // namespace

DrawResult DrawResultCurve(Graph2DLogic& window, const ResultCurveInput& in) {
  ChartModel& chart = window.chart;
  const CurvePoints c = ResultCurvePoints(in, chart.y);
  if (!c.refusal.ok) return {c.refusal};
  DrawResult drawn = window.KurveAnlegen(c.points, in.scale.XMax);
  if (!drawn.outcome.ok) return drawn;
  if (c.points.empty()) {
    window.curves.GiveBack(chart, drawn.slot);
    return {};
  }
  const int slot = drawn.slot;
  CurveSlots::ZeigeKurve(chart, slot, c.points);
  chart.curve(slot).legendText = std::to_string(slot);
  if (chart.label(slot).shown) {
    window.menus.CurveLabelDrawn();
    chart.label(slot).text = CurveSymbol(in.kind, in.phaseChoice);
  }
  if (HasHeaderValues(in.kind) && in.data) {
    if (StartsAsPure(in.stateDefinition)) window.MarkPureSubstances(false, in.kind, *in.data);
    if (EndsAsPure(in.stateDefinition)) window.MarkPureSubstances(true, in.kind, *in.data);
  }
  if (c.allOutside) drawn.outcome.Tell(CurveOutsideWarning());
  return drawn;
}

}  // namespace qv
