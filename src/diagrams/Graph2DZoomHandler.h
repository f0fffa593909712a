#pragma once
// The zoom of the diagram window: its buttons "Zoom" and "Reset", the chart's left button pressed,
// dragged and released while zooming, and Esc. Each event makes one call to the zoom's logic
// (diagrams/Graph2DZoom.h); the band follows the pointer on the chart's overlay, the zoomed view
// is drawn by the window's refresh. The chart shows a crosshair while the zoom mode is on.
#include <QPointF>

class QPushButton;

namespace qv {

class Graph2DHost;
class Graph2DLogic;
struct Graph2DChartArea;
struct Graph2DPanels;

namespace chart {
class ChartView;
}

class Graph2DZoomHandler {
 public:
  Graph2DZoomHandler(Graph2DHost& host, Graph2DPanels& panels, Graph2DChartArea& area);

  void Show(const Graph2DLogic& logic);

  void cmdZoom_Click();
  void cmdZoomReset_Click();
  // Esc: drops the band, else ends the zoom mode; false when the zoom is off.
  bool Escape();

  void Pressed(QPointF pixel);
  void Dragged(QPointF pixel);
  void Released(QPointF pixel);

 private:
  Graph2DHost& host_;
  Graph2DPanels& panels_;
  chart::ChartView* chart_;
};

}  // namespace qv
