#pragma once
// frmGraphInput: the modal diagram choice. The user picks a quantity over the extent of reaction
// and whether the curve starts a new diagram or joins the open one; "Draw Curve" reads the
// diagram data when needed and has the diagram window draw it.
#include "diagrams/DiagramWindows.h"
#include "diagrams/GraphChoice.h"
#include "frame/FormBase.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

class FrmGraphInput : public FormDialog {
  Q_OBJECT
 public:
  FrmGraphInput(App& app, DiagramWindows& windows);

  void cmbDiagram_Click();
  void cmbDiagram1_Click();
  void optFunktionsart_Click(int index);
  void cmdOK_Click();
  void cmdEsc_Click();

  std::array<QRadioButton*, 2> optFunktionsart{};
  std::array<QRadioButton*, 2> optAddCurve{};
  QLabel *Label2, *Label3, *lblZ;
  QComboBox *cmbDiagram, *cmbDiagram1;
  QGroupBox* fraAddCurve;
  QPushButton *cmdOK, *cmdEsc;

 private:
  void Form_Load();
  void EnableLists();

  Env& env_;
  DiagramWindows& windows_;
  GraphInputView view_;
};

}  // namespace qv
