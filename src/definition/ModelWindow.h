#pragma once
// frmKModell: the models of the calculation (liquid phase, vapour phase and mixing rule,
// vapour-pressure and heat-capacity functions per substance, heat capacity of reaction).
#include "shell/frame/FormBase.h"

#include <array>
#include <functional>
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
  static constexpr int kRows = 12;
  explicit FrmKModell(App& app);

  void GEKombi_Click();
  void Option_parEinheit_Click(int index);
  void DampfKombi_Click();
  void cmbMixRule_Click();
  void pKombi_Click(int i);
  void cpKombi_Click(int i);
  void cmbUlich_Click();
  void chkRhoL_Click(int i);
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
  void FillSubstanceLists(int i);
  void SelectSubstanceEntries(int i);
  // Sets a list's selection from code and runs its click handler, as a user's choice would.
  void Select(QComboBox* list, int position, const std::function<void()>& click);
  // A code chosen in the window; a change after loading marks the project as changed.
  void SetCode(int& code, int value);

  QGroupBox* names_ = nullptr;  // the numbers and names of the substances, row by row
  std::vector<QString> vapourModelTips_;
  bool loaded_ = false;  // ModelsLoaded
  int rows_ = 0;         // substances shown
};

}  // namespace qv
