#pragma once
// The "Markers" page of the diagram settings: where the marker texts stand, and their font. The
// window inherits it, as it inherits its other parts.
class QCheckBox;
class QPushButton;
class QTabWidget;

namespace qv {

struct Graph2DMarkerPage {
  QCheckBox* chkMarkerText = nullptr;  // "Set text on the marker line"
  QPushButton* cmdMarkerSchrift = nullptr;

  void BuildMarkerPage(QTabWidget* tabDesign);
};

}  // namespace qv
