#pragma once
// The colours' and margins' widgets of the diagram window: "Grid Color" on the page "Grid", the
// pages "Color of Area" and "Borders". Each handler makes one call to the colours' logic
// (diagrams/Graph2DColours.h), then the window refreshes.
#include "diagrams/Graph2DColours.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qv {

class Graph2DHost;
class Graph2DLogic;
struct DesignDialogs;
struct Graph2DPanels;

class Graph2DColourUi {
 public:
  Graph2DColourUi(Graph2DHost& host, Graph2DPanels& panels, DesignDialogs& dialogs);

  QPushButton* cmdGitterFarbe = nullptr;
  QPushButton *cmdColor_in = nullptr, *cmdRandCol_out = nullptr, *cmdRandCol_in = nullptr;
  QPushButton *cmdRandColGrau = nullptr, *cmdFullWhite = nullptr, *cmdFullBlack = nullptr;
  QCheckBox* chkAutoRand = nullptr;
  QGroupBox* frRandBreite = nullptr;
  // scrHL, scrHR, scrHO, scrHU: the left, right, top and bottom margins.
  std::array<QSpinBox*, 4> margins{};
  // scrHLChartArea, scrVOChartArea, scrHChartArea, scrVChartArea: the chart area's left and top
  // edges, its width and height.
  std::array<QSpinBox*, 4> chartArea{};

  void Show(const Graph2DLogic& logic);

  void cmdGitterFarbe_Click();
  void AreaColour_Click(Area area);
  void Scheme_Click(Scheme scheme);

 private:
  void BuildColourPage(Graph2DPanels& panels);
  void BuildBordersPage(Graph2DPanels& panels);

  Graph2DHost& host_;
  DesignDialogs& dialogs_;
};

}  // namespace qv
