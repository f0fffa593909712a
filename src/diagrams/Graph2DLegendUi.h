#pragma once
// The legend's and the curve labels' widgets of the diagram window: the design panel's pages
// "Legend" and "Curve label", each curve's legend and label boxes on its page of the curve panel,
// and the legend items of the Add and Delete menus. Each handler makes one call to the legend's
// logic (diagrams/Graph2DLegend.h), then the window refreshes.
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DUiKit.h"

#include <array>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qv {

class Graph2DHost;
class Graph2DLogic;
struct DesignDialogs;
struct Graph2DMenuBar;
struct Graph2DPanels;

class Graph2DLegendUi {
 public:
  Graph2DLegendUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus, DesignDialogs& dialogs);

  // "Legend"
  QCheckBox* chkLegend = nullptr;
  OptionGroup optLegOrient;
  QSpinBox *scrLegH = nullptr, *scrlegV = nullptr;
  QCheckBox *chkLegFrame = nullptr, *chkLegTransparent = nullptr;
  QPushButton *cmdLegFont = nullptr, *cmdLegBColor = nullptr, *cmdLegFColor = nullptr;
  // "Curve label"
  QCheckBox *chkLabelNotVisible = nullptr, *chkLabelFrame = nullptr;
  QPushButton *cmdLabelFColor = nullptr, *cmdLabelBColor = nullptr, *cmdFontLabel = nullptr;
  // Each curve's page, 1-based (chkLegend1 counts from 0 as the curve pages do).
  std::array<QLineEdit*, chart::kCurveSlots + 1> txtLegend{}, txtLabel{};
  std::array<QCheckBox*, chart::kCurveSlots> chkLegend1{};
  std::array<QCheckBox*, chart::kCurveSlots + 1> chkEinzelLabelSichtbar{};
  std::array<QSpinBox*, chart::kCurveSlots + 1> scrShiftLab{};
  QAction *mnuAddLegend = nullptr, *mnuDelLegend = nullptr, *mnuDelLegendZeile = nullptr;

  void Show(const Graph2DLogic& logic);

  void mnuAddLegend_Click();
  void mnuDelLegendZeile_Click();
  void LegendColour_Click(bool background);
  void cmdLegFont_Click();
  void LabelColour_Click(bool foreground);
  void cmdFontLabel_Click();

 private:
  void BuildLegendPage(Graph2DPanels& panels);
  void BuildLabelPage(Graph2DPanels& panels);
  void BuildCurvePage(Graph2DPanels& panels, int curve);

  Graph2DHost& host_;
  DesignDialogs& dialogs_;
};

}  // namespace qv
