#pragma once
// What the diagram window keeps beside its chart for the chart's furniture: the axis pages'
// choices, the zoom, the text panel, the legend and label pages and the colour swatches. Each part
// has its unit (Graph2DAxes, Graph2DZoom, Graph2DTexts, Graph2DLegend, Graph2DColours); the
// window's load chooses its first settings here.
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DAxes.h"
#include "diagrams/Graph2DColours.h"
#include "diagrams/Graph2DDesign.h"
#include "diagrams/Graph2DLegend.h"
#include "diagrams/Graph2DTexts.h"
#include "diagrams/Graph2DZoom.h"

namespace qv {

struct Graph2DFurniture {
  AxesDesign axes;
  ZoomState zoom;
  TextsDesign texts;
  LegendDesign legend;
  ColoursDesign colours;
};

// The settings the window's load chooses: full dotted grid, Y title vertical and Y numbers
// horizontal, origins and numbers in the minimum, automatic spacings and margins, the plot area
// boxed and the chart without a frame of width 1, the legend framed, vertical and opaque, the
// labels unframed; the swatches show the chart's colours.
Graph2DFurniture SetUpFurniture(chart::ChartModel& chart, Graph2DDesign& design);

}  // namespace qv
