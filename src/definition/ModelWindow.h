#pragma once
// frmKModell: the models of the calculation (liquid phase, vapour phase and mixing rule,
// vapour-pressure and heat-capacity functions per substance, heat capacity of reaction).
#include "common/gui/FillGuard.h"
#include "definition/ModelView.h"
#include "frame/FormBase.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

class FrmKModell : public FormWindow {
  Q_OBJECT
 public:
  static constexpr int kRows = kMatrixSize;
  explicit FrmKModell(App& app);

  void Option_parEinheit_Click(int index);
  void nam_Click(int i);
  void GEParButton_Click();
  void cmdKijInput_Click();
  void cmdDataState_Click();
  void cmdOKModell_Click();
  void cmdCancel_Click();
  void cmdBack_Click();

  // Per-substance controls, index 1..12.
  std::array<QLabel*, kRows + 1> nr{}, nam{};
  std::array<QComboBox*, kRows + 1> pKombi{}, cpKombi{};
  std::array<QCheckBox*, kRows + 1> chkHenry{}, chkRhoS{}, chkRhoL{}, chkcpS{}, chkcpL{};
  QGroupBox *Frame4, *Frame5, *Frame6, *fraUntenGesamt;
  QComboBox* GEKombi;
  std::array<QRadioButton*, 4> Option_parEinheit{};
  QLabel* Bezeichnung4;
  QPushButton* GEParButton;
  QComboBox* DampfKombi;
  QLabel* Label2;
  QComboBox* cmbMixRule;
  QPushButton* cmdKijInput;
  QComboBox* cmbUlich;
  QPushButton *cmdGEHelp, *cmdHelpVPhase, *cmdHelpUlich;
  QPushButton *cmdOKModell, *cmdCancel, *cmdBack, *cmdDataState;

 private:
  void BuildControls();
  void BuildSubstanceRow(int i);
  void Form_Load();
  void ShowChoices(const ModelView& view);
  // What the lists and boxes show now.
  ModelEntry Entry() const;
  // The project takes the choices, and the window shows what follows from them.
  void ApplyChoices(const ModelEntry& entry);
  void ListChanged(QComboBox* list);

  QGroupBox* names_ = nullptr;  // the numbers and names of the substances, row by row
  FillGuard fill_;
  ModelEntry shown_;  // the choices as last shown
  int rows_ = 0;      // substances shown
};

}  // namespace qv
