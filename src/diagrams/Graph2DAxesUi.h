#pragma once
// The axes' widgets of the diagram window: the coordinate panel ("Coordinates") and the design
// panel's pages "Grid", "Ax. coordinates", "Scaling", "Origin of Axes", "Numbering of Axes" and
// "log <=> lin". Each handler makes one call to the axes' logic (diagrams/Graph2DAxes.h), then the
// window refreshes.
#include "diagrams/Graph2DAxes.h"
#include "diagrams/Graph2DUiKit.h"

#include <array>

class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class Graph2DHost;
class Graph2DLogic;
struct Graph2DMenuBar;
struct Graph2DPanels;

class Graph2DAxesUi {
 public:
  Graph2DAxesUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus);

  // The coordinate panel and its boxes, 1-based: x(min), x(max), y(min), y(max).
  std::array<QLineEdit*, 5> coord{};
  std::array<QLineEdit*, 5> Tabcoord{};
  QPushButton *cmdCoord_OK = nullptr, *cmdCoord_Esc = nullptr, *cmdTabCoord_OK = nullptr;
  OptionGroup opt1Gitter, opt2Gitter;
  // txtXGridValue, txtXTickValue, txtXZiffValue, txtYGridValue, txtYTickValue, txtYZiffValue.
  std::array<QLineEdit*, kSpacingBoxes> spacingBoxes{};
  OptionGroup optScaling, optStandardOrigin, optXOrigin, optYOrigin, optXZiffern, optYZiffern;
  QWidget* fraOrigin = nullptr;
  QPushButton *cmdXLog = nullptr, *cmdYLog = nullptr;

  // The logic's axis settings on the widgets.
  void Show(const Graph2DLogic& logic);

  // Handlers.
  void mnuCoord_Click();
  void cmdCoord_OK_Click();
  void cmdTabCoord_OK_Click();
  void cmdLog_Click(chart::AxisId axis);
  void optScaling_Click(int index);
  void SpacingTyped(int box);
  // The Y title's and numbers' rotation (their options stand on the text panel).
  void optOrientYAxText_Click(int index);
  void optOrientYAxZiff_Click(int index);

 private:
  void BuildCoordinatePanel(Graph2DPanels& panels);
  void BuildPages(Graph2DPanels& panels);
  // A range input taken or refused; its boxes show the scale again when refused.
  void AcceptRangeOf(const std::array<QLineEdit*, 5>& boxes, RangeInput input);
  // One change of the chart's axes, then the refresh.

  Graph2DHost& host_;
  QWidget* coordPanel_ = nullptr;
  // The spacing box being typed into and the spacing it set as it got the keyboard: a text that
  // holds no number sets it again.
  std::pair<int, chart::Spacing> spacingAtEditStart_{-1, {}};
};

}  // namespace qv
