#pragma once
// The contents of the curve panel (one page per curve: colour, style, line width; below the pages
// "Delete Curve" and the hint on deleting single points; the curve's export buttons are the
// panel's own, see Graph2DPanels) and of the point panel (symbol, size,
// colour and legend text of the point set). Built once into the panels' pages; shown from the
// logic's views, their changes reported to the window's handlers. The window inherits it, as it
// inherits its other parts.
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DCurveDesign.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qv {

struct Graph2DCurvePanel {
  std::array<QPushButton*, chart::kCurveSlots + 1> cmdKurvenFarbe{};  // 1..24
  std::array<QComboBox*, chart::kCurveSlots + 1> cmbKStil{};
  std::array<QSpinBox*, chart::kCurveSlots + 1> UpDown1_KBreite{};  // shows its width itself (Label39)
  QPushButton *cmdDelKurv = nullptr, *cmdMsgDelPoint = nullptr;
  QComboBox* cmbPunktStil = nullptr;
  QSpinBox* UpDown1_PointSize = nullptr;  // shows its size itself (Label56)
  QPushButton* cmdPunktFarbe = nullptr;
  QLineEdit* txtLegPoints = nullptr;

  // The curve pages of `tabKurven` and the buttons below them in `fraKurven`.
  void BuildCurvePanel(QGroupBox* fraKurven, QTabWidget* tabKurven);
  // The point set's page of `tabPunkte`.
  void BuildPointPanel(QTabWidget* tabPunkte);
  void ShowCurvePanel(const CurvePanelView& view, QTabWidget* tabKurven);
  void ShowPointPanel(const PointPanelView& view, QTabWidget* tabPunkte);
};

}  // namespace qv
