#pragma once
// frmGraph2D: the diagram window. A chart, a row of buttons, the menu bar and the floating design
// panels; the window maps its controls to the widget-free Graph2DLogic and shows the logic's
// chart after each handler, with one redraw.
#include "diagrams/DiagramKinds.h"
#include "diagrams/DiagramWindows.h"
#include "diagrams/Graph2DLogic.h"
#include "frame/FormBase.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;

namespace qv {

namespace chart {
class ChartView;
}

class FrmGraph2D : public FormWindow {
  Q_OBJECT
 public:
  FrmGraph2D(App& app, DiagramWindows& windows);

  Graph2DLogic& logic() { return logic_; }

  // Handlers other windows press or call.
  void cmdDraw_Click();
  void cmdManuKurve_Click();
  void cmdManuPoints_Click();
  void cmdEscGraph_Click();
  void mnuHaupt_Click();
  void PanelsVerbergen();

  // Menu handlers.
  void mnuMark_Click();
  void mnuDelete_Click();
  void mnuSubGraf_Click(int index);
  void mnuSubSubGraf_Click(int index);
  void mnuSubDelKurv_Click(int index);
  void mnuDelTotal_Click();
  void mnuDelPoints_Click();
  void mnuMarkReinstoffe_Click(bool atEnd);
  void mnuDelReinstoffe_Click(bool atEnd);
  void mnuAddLabels_Click();
  void mnuDelLabels_Click();
  void cmdFarbVorwahl_Click();

  chart::ChartView* Chart2D1;
  QPushButton *cmdDraw, *cmdFarbe, *cmdFarbVorwahl, *cmdZoom, *cmdZoomReset;
  QPushButton *cmdManuPoints, *cmdManuKurve, *cmdEscGraph;
  QLabel *lblMausPosNr, *lblMausPosX, *lblMausPosY;
  QMenuBar* menuBar;
  QMenu *mnuBildsenden, *mnuMark, *mnuDelete, *mnuDesign, *mnuChartGraph, *SubmenuedRz, *mnuDelKurvMenu, *mnuTxt;
  QAction *mnuCoord, *mnuHaupt;
  QAction *mnuAddLegend, *mnuAddLabels, *mnuAddText, *mnuMarkXiMin, *mnuMarkxi0, *mnuMarkXiEq, *mnuMarkXiMax,
      *mnuMarkReinstoffeStart, *mnuMarkReinstoffeEnd, *mnuMarky0, *mnuManuXY;
  QAction *mnuDelTotal, *mnuDelKurv, *mnuDelPoints, *mnuDelMarkLabels, *mnuDelXiEq, *mnuDelxi0, *mnuDelXiMin,
      *mnuDelXiMax, *mnuDelReinstoffeStart, *mnuDelReinstoffeEnd, *mnuDely0, *mnuDelLegendZeile, *mnuDelLegend,
      *mnuDelLabels;
  std::array<QAction*, kQuantityItems + 1> mnuSubGraf{};             // 1..13
  std::array<QAction*, kReactionFunctionItems + 1> mnuSubSubGraf{};  // 1..8
  std::array<QAction*, chart::kCurveSlots + 1> mnuSubDelKurv{};      // 0 "All", 1..24
  QGroupBox *fraTabs, *fraKurven, *fraPunkte, *fraSchrift, *fraCoordInput, *fraPrintIt;
  QTabWidget *tabDesign, *tabKurven, *tabPunkte;

 protected:
  bool QueryUnload() override;                     // Form_QueryUnload
  void resizeEvent(QResizeEvent* event) override;  // Form_Resize
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildPanels();
  QGroupBox* Panel(const QString& caption, const QString& name, int widthTwips, int heightTwips);
  void Form_Load();
  // The chart's size follows the window; the chart area and the legend follow the chart.
  void LayOutChart();
  // Menus and buttons from the logic's states, then the chart: one redraw.
  void Refresh();
  void ShowPreset();

  Env& env_;
  DiagramWindows& windows_;
  Graph2DLogic logic_;
  QPoint dragGrip_;  // where the panel being dragged was taken (DragX, DragY)
  QSize designed_;   // the size the set-up gave the window
  bool placed_ = false;
};

}  // namespace qv
