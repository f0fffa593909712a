#pragma once
// The diagram window's chart with the row of buttons above it: "Draw curve", the preset colour,
// zoom, the mouse read-out and the hidden buttons other windows press. It lays them out as the
// window's size changes and shows what the logic decides of them; the chart's own events (the
// mouse read-out, zooming) come here with their commands. The window inherits it, as it inherits
// its menu bar.
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DMenus.h"

class QLabel;
class QPushButton;
class QWidget;

namespace qv {

namespace chart {
class ChartView;
}

struct Graph2DChartArea {
  chart::ChartView* Chart2D1 = nullptr;
  QPushButton *cmdDraw = nullptr, *cmdFarbe = nullptr, *cmdFarbVorwahl = nullptr, *cmdZoom = nullptr,
              *cmdZoomReset = nullptr;
  // Pressed by other windows only: the X-Y editor hands its curve or its points over; Esc.
  QPushButton *cmdManuPoints = nullptr, *cmdManuKurve = nullptr, *cmdEscGraph = nullptr;
  QLabel *lblMausPosNr = nullptr, *lblMausPosX = nullptr, *lblMausPosY = nullptr;

  void BuildChartArea(QWidget* window);
  // The buttons at `top` in their design places, the chart below them filling a window of `width`
  // by `height` pixels.
  void LayOutChartArea(int top, int width, int height);
  // The buttons the logic shows for the diagram's origin.
  void ShowButtons(const Graph2DMenus& menus);
  // The swatch of the preset colour of the next curve.
  void ShowPreset(const chart::Colour& preset);
};

}  // namespace qv
