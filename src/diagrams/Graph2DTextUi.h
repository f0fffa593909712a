#pragma once
// The text panel of the diagram window (Design > Text, Add > "Additional Text") and the design
// panel's page "ChartArea Frame". Each handler makes one call to the texts' logic
// (diagrams/Graph2DTexts.h), then the window refreshes.
#include "common/gui/FillGuard.h"
#include "diagrams/Graph2DUiKit.h"

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace qv {

class Graph2DAxesUi;
class Graph2DHost;
class Graph2DLogic;
struct DesignDialogs;
struct Graph2DMenuBar;
struct Graph2DPanels;

class Graph2DTextUi {
 public:
  Graph2DTextUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus, DesignDialogs& dialogs,
                Graph2DAxesUi& axes);

  QGroupBox* fraSchrift = nullptr;
  QPlainTextEdit* schrift = nullptr;
  QGroupBox* fraTextShift = nullptr;
  QSpinBox *HScroll1 = nullptr, *VScroll1 = nullptr;
  QLabel* Label60 = nullptr;
  QPushButton *cmdSchriftHFarbe = nullptr, *cmdFont = nullptr, *cmdSchriftFertig = nullptr;
  QCheckBox* chkTextFrame = nullptr;
  OptionGroup optOrientYAxText, optOrientYAxZiff;
  std::array<QAction*, 6> mnuTextDesign{};  // 1..5
  QAction* mnuAddText = nullptr;
  // "ChartArea Frame"
  QCheckBox* chkDiaFrame = nullptr;
  OptionGroup optFrameType;
  QSpinBox* UpDownRBreite = nullptr;
  QLabel* labRBreite = nullptr;

  void Show(const Graph2DLogic& logic);

  void mnuTextDesign_Click(int entry);
  void cmdSchriftHFarbe_Click();
  void cmdFont_Click();

 private:
  void BuildPanel(Graph2DPanels& panels, Graph2DAxesUi& axes);
  void BuildFramePage(Graph2DPanels& panels);
  void ShowPanel(const Graph2DLogic& logic);

  Graph2DHost& host_;
  DesignDialogs& dialogs_;
  FillGuard fill_;
};

}  // namespace qv
