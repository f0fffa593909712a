#pragma once
// frmCalcResults: the result window of one calculation. Its upper frame holds one row per active
// reaction (delta(R)G0, K, Kp*, the extent of reaction) with the button that runs the second
// stage, its middle frame the equilibrium mixture per phase in the chosen output quantity, and
// below lie the record of calculations and the buttons to the list of results, the analysis, the
// Gibbs-function window and the diagrams. The window maps its controls to the views of
// results/ResultWindowView.h and back; it computes nothing itself.
#include "calculation/ResultRunning.h"
#include "common/gui/FillGuard.h"
#include "frame/FormBase.h"
#include "results/ResultDiagramButton.h"
#include "results/ResultWindowView.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class FrmCalcResults : public FormWindow, public ResultRunning, public ResultDiagramButton {
  Q_OBJECT
 public:
  explicit FrmCalcResults(App& app);

  // ResultRunning: "Continue >" of the conditions window.
  void StartCalculation() override;
  // ResultDiagramButton: the diagram windows name the diagram button after what it does next.
  void SetDiagramCaption(const std::string& caption) override;

  // Handlers, also for the windows and tests that press them.
  void cmdWeiter_2_Click();
  // The user's press of "Calculate Equilibrium mixture": refused, naming the box, while an input
  // box of the manual constants gives no constant.
  void cmdWeiter_2_Pressed();
  void optResUnit_Click(int index);
  void optInput_K_Click(int index);
  void cmdProtokoll_Click();
  void cmdOpenNew_Click();
  void cmbSep_Click(int index);
  void cmdDetails_Click();
  void cmdThAnalysis_Click();
  void cmdGFenster_Click();
  void cmdGrafik_Click();
  void cmdEndCalc_Click();
  void cmdExit101_Click();
  void labNoRes_Click(int i);

  static constexpr int kRows = 12;
  static constexpr int kQuantities = 5;

 protected:
  // The window stays while its own run is on: a failed run closes the result window, which the
  // run then shows again in its shortened state.
  bool QueryUnload() override;

 private:
  void BuildReactionFrame();
  void BuildMixtureFrame();
  QWidget* BuildRecordFrame();
  QWidget* BuildButtons();
  void Form_Load();
  void Form_Activate();
  void Place();

  void ShowRows(const std::vector<ReactionRowView>& rows, bool kpVisible);
  void ShowRun(const ResultRunView& run);
  void ShowLayout(ResultLayout layout);
  void ShowConstantLabels(const ConstantColumnLabels& labels);
  void ShowInputColumns();
  void PaintConstants(int i, TextColour deltaG0, TextColour k);
  void ShowTable(const OutputQuantityTable& table);
  void ShowMixture(const ResultRunView& run);
  void SetConditionsCaption(bool running);

  void Constant_Change(bool kColumn, int i);
  std::vector<std::string> ManualInputTexts() const;
  // The delta(R)G0 of the row typed into as its box got the keyboard (row, value; row 0: none): a
  // text that gives no constant sets it again.
  std::pair<int, double> deltaG0AtEditStart_{0, 0};
  void NextRow(bool kColumn, int i);

  // Controls by their designed names; rows are indexed 1..12, element 0 is unused.
  QGroupBox *Frame1 = nullptr, *fraResult = nullptr, *fraProtokoll = nullptr, *fraUnits = nullptr, *fraSep = nullptr;
  QWidget *fraKp = nullptr, *fraXi = nullptr;
  std::array<QLabel*, kRows + 1> labNo{}, labNoRes{};
  std::array<QLineEdit*, kRows + 1> txtdeltaG0{}, txtK{}, txtKp{}, txtXi{};
  std::array<QLineEdit*, kRows + 1> txtNres_V{}, txtNres_Glob{}, txtNres_L{}, txtNres_L0{};
  std::array<QRadioButton*, 2> optInput_K{};
  std::array<QRadioButton*, kQuantities> optResUnit{};
  QLabel *Label3 = nullptr, *Label10 = nullptr, *LabelPhi = nullptr, *Label12 = nullptr, *Label8 = nullptr,
         *lblXiHeader1 = nullptr;
  QLabel *lblPhaseV = nullptr, *lblPhaseGlob = nullptr, *lblPhaseL = nullptr, *lblPhasePur = nullptr, *labsum = nullptr;
  QLabel *lbleta1 = nullptr, *lbleta2 = nullptr, *lbleta3 = nullptr;
  QLabel *lblProtText2 = nullptr, *lblMsg101 = nullptr;
  QLineEdit *txtSumV = nullptr, *txtSumGlob = nullptr, *txtSumL = nullptr, *txtSumPur = nullptr, *txtEtaVText = nullptr;
  QComboBox* cmbSep = nullptr;
  QPushButton *cmdWeiter_2 = nullptr, *cmdProtokoll = nullptr, *cmdOpenNew = nullptr, *cmdDetails = nullptr,
              *cmdThAnalysis = nullptr, *cmdGFenster = nullptr, *cmdGrafik = nullptr, *cmdEndCalc = nullptr,
              *cmdExit101 = nullptr;

  FillGuard fill_;        // boxes written from a view: their change handlers stay quiet
  bool running_ = false;  // the second stage runs: no second run, and the window stays
  bool placed_ = false;   // placed at the right of the main window once, when first shown
};

}  // namespace qv
