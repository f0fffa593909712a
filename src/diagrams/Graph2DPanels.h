#pragma once
// The floating design panels of the diagram window: the diagram settings (grid, frame, colours,
// legend, axes), the curves, the point set, the texts, the coordinates and print/save. Each opens
// over the chart, is moved by dragging it and closes with its button or Esc. Their contents come
// with their commands: axes and zoom in fraCoordInput, curve design in fraKurven, texts in
// fraSchrift, export and printing in fraPrintIt, colours and legend in fraTabs. The window
// inherits them, as it inherits its menu bar.
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QWidget;

namespace qv {

struct Graph2DPanels {
  QGroupBox *fraTabs = nullptr, *fraKurven = nullptr, *fraPunkte = nullptr, *fraSchrift = nullptr,
            *fraCoordInput = nullptr, *fraPrintIt = nullptr;
  QTabWidget *tabDesign = nullptr, *tabKurven = nullptr, *tabPunkte = nullptr;
  QPushButton* cmdDelPoints = nullptr;  // "Delete set of points"
  // Under the curves: the curve shown as text, on the clipboard or in an X-Y file with the
  // delimiter chosen.
  QPushButton *cmdClipboard = nullptr, *cmdSaveCurveAsXY = nullptr;
  QComboBox* cmbSep = nullptr;

  void BuildPanels(QWidget* window);
  // Their places over the chart, below the menu bar at `top`, in a window `windowWidth` wide.
  void PlacePanels(int top, int windowWidth);
  // PanelsVerbergen: the design panels close (the coordinates stay).
  void HideDesignPanels();
  // Esc closes the panel shown; false when none was.
  bool HideShownPanel();
};

}  // namespace qv
