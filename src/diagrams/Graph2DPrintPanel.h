#pragma once
// The contents of the "Print/Save Image" panel: the hint, the image formats, the scaling modes of
// the printout with their sizes and the position on the page, "Execute" and "Cancel". Shown as the
// logic's panel view decides for the command chosen. The window inherits it, as it inherits its
// other parts.
#include "diagrams/Graph2DExport.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

struct Graph2DPrintPanel {
  QGroupBox *frHinweis = nullptr, *frGraphFormat = nullptr, *frPrintScaling = nullptr, *frPrintPos = nullptr;
  QLabel *Label33 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
  QComboBox* cmbGraphFormat = nullptr;   // the format travels as item data
  std::array<QRadioButton*, 5> optSM{};  // 2 "A4 Format (Portrait)", 3 height, 4 width
  QLineEdit *txtHeight_in_cm = nullptr, *txtWidth_in_cm = nullptr, *txtTop_in_cm = nullptr, *txtLeft_in_cm = nullptr;
  QPushButton *cmdPrint = nullptr, *cmdPrint_Esc = nullptr;

  // The panel's contents, with the inputs of the window's load.
  void BuildPrintPanel(QGroupBox* fraPrintIt);
  // What the command shows: caption, hint, formats with the preselected one, the print frames.
  void ShowPrintPanel(QGroupBox* fraPrintIt, const PrintPanelView& view);
  // The scaling mode chosen and the size input it uses.
  void ShowScaling(PrintScaling mode);
  ImageFormat ChosenFormat() const;
  PrintEntry Entry() const;
  // The input box a refused print points to; none for PrintBox::None.
  QLineEdit* BoxOf(PrintBox box) const;
};

}  // namespace qv
