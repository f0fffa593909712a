#include "diagrams/Graph2DFurniture.h"

namespace qv {

using namespace chart;

Graph2DFurniture SetUpFurniture(ChartModel& chart, Graph2DDesign& design) {
  Graph2DFurniture f;
  SetGridKind(chart, f.axes, design.GitterMuster, 3);
  SetChartFrameType(chart, 0);
  SetFrameWidth(chart, kFrameWidths.min);
  SetLegendOrientation(chart, 1);
  SetLegendFramed(chart, true);
  SetYNumberRotation(chart, 0);
  SetYTitleRotation(chart, 1);
  SetLegendShown(chart, false);
  SetDiagramFramed(chart, true);
  SetGridPattern(chart, f.axes, design.GitterMuster, 0);
  SetLegendTransparent(chart, design.LegendeHFarbe, false);
  SetStandardOrigin(chart, f.axes, 0);
  SetNumberPlacement(chart, AxisId::X, 0);
  SetNumberPlacement(chart, AxisId::Y, 0);
  SetAutoBorders(chart, f.colours, true);
  f.colours.plotSwatch = chart.plotArea.background;
  f.colours.innerSwatch = chart.chartArea.background;
  SetScaling(chart, f.axes, 0, {}, {});
  return f;
}

}  // namespace qv
