#pragma once
// frmConditions: the initial state and the conditions of reaction, and the start of a
// calculation. The window maps its controls to and from the rules of calculation/Conditions.h
// and calculation/CalculationStart.h; it computes nothing itself.
#include "calculation/CalculationStart.h"
#include "calculation/ConditionsDisplay.h"
#include "common/gui/FillGuard.h"
#include "definition/MixtureChange.h"
#include "frame/FormBase.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace qv {

class ElidedLabel;

class FrmConditions : public FormWindow, public ConditionsDisplay, public ConditionsRows, public SubstanceNameLabels {
  Q_OBJECT
 public:
  explicit FrmConditions(App& app);

  // Handlers other windows and the tests call.
  void cmdWeiter_1_Click();
  void cmdV_Start_Click();
  void optInput_Unit_Click(int index);
  // The amount box of substance i takes a text, as if it had been typed (the minimum amounts).
  void SetAmountText(int i, const QString& text);
  // The typed extents of reaction, one text per active reaction.
  std::vector<std::string> XiTexts() const;
  // ConditionsDisplay: the caption while a calculation runs and the two start-state labels (the
  // result window's second stage writes them too).
  void ShowRunning(bool running) override;
  void ShowStartState(const std::string& volume, const std::optional<std::string>& keptFunction) override;
  void ShowProjectName() override;
  // ConditionsRows: every control shown anew from the state, for a mixture, reactions or models
  // that changed while the window was open.
  void ShowProjectAnew() override;
  // SubstanceNameLabels: the rows' substance names from the state, nothing else shown anew.
  void ShowSubstanceNames() override;

  static constexpr int kRows = 12;

 protected:
  bool QueryUnload() override;

 private:
  void BuildControls();
  QWidget* BuildTpFrame();
  QWidget* BuildChoiceFrames();
  QWidget* BuildAmountFrame();
  QWidget* BuildXiFrame();
  void Form_Load();
  // The controls from the view of the conditions; Form_Load shows it under the fill guard.
  void ShowView(const ConditionsView& view);
  void Form_Activate();

  // Redraw from the state.
  void ShowDesignState();
  void ShowNames(const ConditionsView& view);
  void ShowAmounts();
  void ShowAmountLooks();
  void ShowSum();
  void ShowSpecialCase();
  void ShowChoices();
  void ShowXiChoice();
  void ShowInputUnit(InputUnitCode unit);
  void ClearStartState();
  StartInput Input() const;

  // Handlers.
  void txtCInput_Change(int i);
  void chkPure_Click(PureKind kind, int i);
  void chkSumIsVariable_Click();
  void txtSumN0_Enter();
  void optSelectInputTp_Click(int index);
  void cmbPhasen_Click(int index);
  void cmbDefAnfangsEndZustand_Click(int index);
  void cmbReakTyp_Click(int index);
  void optXi_Click(int index);
  void cmdXiInput_Click();
  void cmdXiInputClose_Click();
  void cmdCalcMinN0_Click();
  void cmdGoToModels_Click();
  void cmdGoToStoichio_Click();
  void ReadTpBoxes();
  struct IndexedValue;
  static std::optional<double> AtEditStart(const IndexedValue& noted, int index);

  std::array<QLabel*, kRows + 1> labNum{};
  std::array<ElidedLabel*, kRows + 1> labStoff{};
  std::array<QLineEdit*, kRows + 1> txtCInput{};
  std::array<QCheckBox*, kRows + 1> chkPureS{}, chkPureL{};
  std::array<QLineEdit*, kRows> txtXi{};
  std::array<QLabel*, kRows> lblXi{};
  std::array<QRadioButton*, 2> optSelectInputTp{}, optInput_Unit{}, optXi{};
  std::array<QLineEdit*, 2> txtTP{};
  QGroupBox *fraTP = nullptr, *fraReacType = nullptr, *fraPhasen = nullptr, *fraKsi = nullptr, *FraXiInput = nullptr,
            *fraConcInput = nullptr;
  QLabel *lblSonderfallTp = nullptr, *lblV_Start = nullptr, *lblSHU_Start = nullptr, *lblEntrText = nullptr,
         *lblSumN0 = nullptr, *lblSumZeichen = nullptr;
  QComboBox *cmbDefAnfangsEndZustand = nullptr, *cmbReakTyp = nullptr, *cmbPhasen = nullptr;
  QPushButton *cmdV_Start = nullptr, *cmdXiInput = nullptr, *cmdXiInputClose = nullptr, *cmdCalcMinN0 = nullptr,
              *cmdGoToStoichio = nullptr, *cmdGoToModels = nullptr, *cmdWeiter_1 = nullptr;
  QLineEdit* txtSumN0 = nullptr;
  QCheckBox* chkSumIsVariable = nullptr;
  QStatusBar* StatusBar1 = nullptr;

  FillGuard fill_;                         // controls are being filled from the state: their handlers stay quiet
  bool running_ = false;                   // a calculation runs: no second one
  bool temperatureTakesKeyboard_ = false;  // shown anew behind another window
  // The values of the box being typed into as it got the keyboard: a text that holds no number
  // sets them again (AmountTyped, XiTyped, ReadTp).
  std::optional<TpValues> tpAtEditStart_;
  struct IndexedValue {
    int index = 0;
    double value = 0;
  };
  IndexedValue amountAtEditStart_, xiAtEditStart_;
};

}  // namespace qv
