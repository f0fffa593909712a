#pragma once
// frmGraph2D: the diagram window. Its state lives in the widget-free Graph2DLogic; its widgets
// are parts it inherits: the menu bar (Graph2DMenuBar), the chart with its row of buttons
// (Graph2DChartArea), the floating design panels (Graph2DPanels) and the contents of some of them
// (Graph2DCurvePanel, Graph2DPrintPanel, Graph2DMarkerPage); the mouse on the chart is
// Graph2DPicking's, the chart's furniture (axes and zoom, texts, legend and labels, colours) is
// Graph2DFurnitureUi's. A handler makes one change to the logic, then Refresh shows the logic's
// state on the widgets and the chart, in one redraw. The handlers of the markers, the curve design
// and the mouse, and of export and design files live in files of their own.
#include "diagrams/DiagramWindows.h"
#include "diagrams/Graph2DChartArea.h"
#include "diagrams/Graph2DCurvePanel.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DMarkerPage.h"
#include "diagrams/Graph2DMenuBar.h"
#include "diagrams/Graph2DPanels.h"
#include "diagrams/Graph2DPrintPanel.h"
#include "diagrams/Graph2DReadout.h"
#include "frame/FormBase.h"

#include <memory>

namespace qv {

class Graph2DPicking;

class FrmGraph2D : public FormWindow,
                   public Graph2DMenuBar,
                   public Graph2DChartArea,
                   public Graph2DPanels,
                   public Graph2DCurvePanel,
                   public Graph2DPrintPanel,
                   public Graph2DMarkerPage,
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
  // The window comes to the front with the keyboard on its chart, also when it opens from a modal
  // window (the keyboard comes here when that one closes).
  void TakeKeyboard();
  // As a child of the main window: its designed size (as far as the main window's area reaches)
  // at the top left of that area, or at the top of its right edge. False when it is no child of
  // the main window.
  bool StandAt(Graph2DPlace place);

  // Menu handlers.
  void mnuMark_Click();
  void mnuDelete_Click();
  void mnuSubGraf_Click(int index);
  void mnuSubSubGraf_Click(int index);
  void mnuSubDelKurv_Click(int index);
  void mnuDelTotal_Click();
  void mnuDelPoints_Click();
  void mnuMarkReinstoffe_Click(bool atEnd);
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

  // Markers (Graph2DMarkHandlers.cpp).
  void mnuMarkLine_Click(Marker m);  // mnuMarkXiEq, mnuMarkXiMin, mnuMarkXiMax, mnuMarkxi0, mnuMarky0
  void mnuDelMarker_Click(Marker m);
  void mnuDelMarkLabels_Click();
  void chkMarkerText_Click();
  void cmdMarkerSchrift_Click();

  // Curve and point-set design, the mouse (Graph2DDesignHandlers.cpp).
  void mnuDesign_Click();
  void mnuKurvenDesign_Click();
  void mnuPunktDesign_Click();
  void mnuDesignMore_Click();
  void cmbKStil_Click(int slot, int entry);
  void UpDown1_KBreite_Change(int slot, int width);
  void cmdKurvenFarbe_Click(int slot);
  void cmbPunktStil_Click(int entry);
  void UpDown1_PointSize_Change(int size);
  void cmdPunktFarbe_Click();
  void txtLegPoints_Change(const QString& text);
  void cmdDelKurv_Click();
  void cmdMsgDelPoint_Click();
  // A curve point the mouse picked: deleted after the question.
  void KurvenPunktLoeschen(int slot, int point);
  // The panel a right click on the chart opens.
  void OpenDesignPanel(const RightClickTarget& target);

  // Export, printing and design files (Graph2DExportHandlers.cpp).
  void mnuBild_Click(ImageTarget target);
  void optSM_Click(PrintScaling mode);
  void cmdPrint_Click();
  void cmdPrint_Esc_Click();
  void mnuSaveCFG_Click();
  void mnuLoadCFG_Click();

 protected:
  bool QueryUnload() override;  // Form_QueryUnload
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;  // Form_Resize

 private:
  void ConnectMenus();
  void ConnectButtons();
  void ConnectMarkers();
  void ConnectDesign();
  void ConnectExport();
  void FocusChart();
  // The curve whose page the curve panel shows; 0 when none.
  int SelectedCurve() const;
  // Hands the chart on (clipboard, image file, printer); false with the reason shown.
  void CopyToClipboard();
  void SaveImageFile();
  // A print the panel refuses keeps the panel open on the box to mend.
  void PrintChart();
  void Form_Load();
  // The menu bar across the window, the chart area below it.
  void LayOut();
  // The delimiter list refilled from the program's delimiter (every activation of the window).
  void FillDelimiters();

  Env& env_;
  DiagramWindows& windows_;
  Graph2DLogic logic_;
  std::unique_ptr<Graph2DFurnitureUi> furniture_;
  Graph2DPicking* picking_ = nullptr;
  ImageTarget BildZiel = ImageTarget::Clipboard;  // the command the print panel executes
  QSize designed_;                                // the size the set-up gave the window
  bool awaitingKeyboard_ = false;                 // the keyboard comes once the main window is active again
};

}  // namespace qv
