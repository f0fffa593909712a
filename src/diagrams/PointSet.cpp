#include "diagrams/PointSet.h"

#include <string>

namespace qv {

using namespace chart;

void PointSet::Show(ChartModel& chart, const std::vector<Point>& points, Colour colour) {
  PunktsetNr = 1;
  PunktsetAnzahl = 1;
  Series& set = chart.series(2, PunktsetNr);
  set.legendText = std::to_string(PunktsetNr);
  chart.y2.max = chart.y.max;
  chart.y2.min = chart.y.min;
  if (points.empty()) return;
  set.style.symbolColour = colour;
  set.style.pattern = LinePattern::None;
  set.shown = true;
  set.points = points;
}

void PointSet::Delete(ChartModel& chart) {
  PunktsetAnzahl = 0;
  Series& set = chart.series(2, 1);
  set.legendText.clear();
  set.points.clear();
}

}  // namespace qv
