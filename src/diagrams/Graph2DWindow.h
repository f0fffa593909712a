#pragma once
// frmGraph2D: the diagram window. Its state lives in the widget-free Graph2DLogic; its widgets
// are three parts it inherits: the menu bar (Graph2DMenuBar), the chart with its row of buttons
// (Graph2DChartArea) and the floating design panels (Graph2DPanels). A handler makes one change
// to the logic, then Refresh shows the logic's state on the widgets and the chart, in one redraw.
#include "diagrams/DiagramWindows.h"
#include "diagrams/Graph2DChartArea.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DMenuBar.h"
#include "diagrams/Graph2DPanels.h"
#include "frame/FormBase.h"

#include <memory>

namespace qv {

class FrmGraph2D : public FormWindow,
                   public Graph2DMenuBar,
                   public Graph2DChartArea,
                   public Graph2DPanels,
                   public Graph2DHost {
  Q_OBJECT
 public:
  FrmGraph2D(App& app, DiagramWindows& windows);
  ~FrmGraph2D() override;

  Graph2DLogic& logic() { return logic_; }
  // The chart's furniture: axes and zoom, texts, legend and labels, colours and margins.
  Graph2DFurnitureUi& furniture() { return *furniture_; }

  // Graph2DHost
  Graph2DLogic& Logic() override { return logic_; }
  Env& HostEnv() override { return env_; }
  QWidget* HostWindow() override { return this; }
  chart::PlotFrame ChartFrame() override;
  // The logic's state on the menus, the buttons and the panels, then the chart: one redraw.
  void Refresh() override;
  void OpenCurveDesign() override;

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
  // The X-Y editor opened anew.
  void mnuManuXY_Click();
  // The curve shown on the curves panel, as text: to the clipboard or into an X-Y file written
  // with the delimiter chosen there.
  void cmdClipboard_Click();
  void cmdSaveCurveAsXY_Click();
  void cmbSep_Click(int index);

 protected:
  bool QueryUnload() override;                     // Form_QueryUnload
  void resizeEvent(QResizeEvent* event) override;  // Form_Resize
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectMenus();
  void ConnectButtons();
  void Form_Load();
  // The menu bar across the window, the chart area below it.
  void LayOut();
  // The delimiter list refilled from the program's delimiter (every activation of the window).
  void FillDelimiters();

  Env& env_;
  DiagramWindows& windows_;
  Graph2DLogic logic_;
  std::unique_ptr<Graph2DFurnitureUi> furniture_;
  QSize designed_;  // the size the set-up gave the window
  bool placed_ = false;
};

}  // namespace qv
