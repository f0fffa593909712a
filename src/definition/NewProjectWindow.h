#pragma once
// frmR_Input: the first step of a new project (numbers of reactions and substances).
#include "frame/FormBase.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class FrmR_Input : public FormDialog {
  Q_OBJECT
 public:
  explicit FrmR_Input(App& app);

  void chkEigeneDefinition_Click();
  void txtKR_Change();
  void txtKInput_Change();
  void cmdMMInput_Click();
  void mnuWeiter_Click();
  void mnuEsc_Click();
  void cmdHelp_Click();

  QGroupBox* Frame1;
  QLabel* Label2;
  QLineEdit* txtKR;
  QCheckBox* chkEigeneDefinition;
  QLabel* lblKInput;
  QLineEdit* txtKInput;
  QPushButton* cmdMMInput;
  QPushButton* cmdHelp;
  QPushButton* mnuEsc;
  QPushButton* mnuWeiter;

 protected:
  bool QueryUnload() override;

 private:
  void Form_Load();
  void ShowSubstanceControls(bool on);

  std::optional<int> ReactionsTyped;
  bool MolarMassesOpened = false;
  bool substancesValid_ = true;
  // The number of substances as its box got the keyboard: a text without a number sets it again,
  // never the number typed on the way (37 of "373-").
  std::optional<int> substancesAtEditStart_;
};

}  // namespace qv
