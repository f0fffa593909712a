#pragma once
// The point set of the diagram window: chart group 2, series 1, drawn as single points against
// the Y2 axis, which follows Y. The X-Y editor hands its points over into it.
#include "diagrams/ChartModel.h"

#include <vector>

namespace qv {

struct PointSet {
  int PunktsetNr = 1;
  int PunktsetAnzahl = 0;

  // Shows `points` in `colour` (an empty hand-over leaves the series as it was).
  void Show(chart::ChartModel& chart, const std::vector<chart::Point>& points, chart::Colour colour);
  void Delete(chart::ChartModel& chart);
};

}  // namespace qv
