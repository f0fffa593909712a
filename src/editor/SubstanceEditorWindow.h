#pragma once
// frmBankEdit: the substance data editor. It shows the editor's model (editor/SubstanceEditor.h)
// on its 107 boxes and six tabs; every edit goes into the model, one refresh shows the result.
// It hands the estimation's results to its boxes while it is open.
#include "common/gui/FillGuard.h"
#include "editor/EstimationTarget.h"
#include "editor/SubstanceEditing.h"
#include "editor/SubstanceEditor.h"
#include "frame/FormBase.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace qv {

class FrmBankEdit : public FormWindow, public EstimationTarget, public UnappliedEdits {
  Q_OBJECT
 public:
  explicit FrmBankEdit(App& app);

  const SubstanceEditor& Model() const { return model_; }

  void OK_Click();
  void WriteDataBaseZ07_Click();
  void Close_Click();
  void cmdUp_Click();
  void cmdDown_Click();
  void cmdCorrelateAugust_Click();
  // A property diagram of the kind (the heat-capacity buttons pass 0: their options choose).
  void DrawDiagram(int kind);

  // EstimationTarget
  int ShownSubstance() const override { return model_.Substance(); }
  void TakeFormationEnthalpy(double dhfIG) override;
  void TakeFormationGibbs(double dgfIG) override;
  void TakeCpPolynomial(const CpPolynomialEstimate& cp) override;

  // UnappliedEdits
  bool MayGo() override;

  std::array<QLineEdit*, kEditorBoxes> pp{};
  QTabWidget* SSTab1 = nullptr;
  std::array<QGroupBox*, 7> fraEVP{};
  std::array<QRadioButton*, 3> optCpv{};
  std::array<QRadioButton*, 2> optCpLS{};
  std::array<QLabel*, 2> txtFlag{};
  QLabel *Label8 = nullptr, *Label18 = nullptr, *Label51 = nullptr, *Label43 = nullptr, *Label40 = nullptr,
         *Label53 = nullptr;
  QLabel *lblEVP = nullptr, *lblGleichung = nullptr, *lblTLo = nullptr, *lblTHi = nullptr, *txtPhase = nullptr;
  QLabel *WriteDataBaseZ07 = nullptr, *Label56 = nullptr;
  QPushButton *OK = nullptr, *cmdUp = nullptr, *cmdDown = nullptr, *Close = nullptr, *cmdCorrelateAugust = nullptr,
              *cmdcpHelp = nullptr;
  QGroupBox* fraRhoInput = nullptr;
  QStatusBar* StatusBar3 = nullptr;

 protected:
  bool QueryUnload() override;

 private:
  QWidget* BuildTop();
  QWidget* BuildSideColumn();
  QWidget* SingleValuesTab();
  QWidget* VapourPressureTab();
  QWidget* CpVapourTab();
  QWidget* CpCondensedTab();
  QWidget* DensityTab();
  QWidget* HvapTab();
  QGroupBox* BoxFrame(FunctionGroup group, const QString& name, int columns, const QString& heading = {});
  QLineEdit* MakeBox(int b);
  QPushButton* DiagramButton(const QString& caption, const QString& name, int kind, QWidget* parent);
  QPushButton* EstimationButton(const QString& caption, const QString& name, int task, QWidget* parent);
  QPushButton* HelpButton(const QString& name, HelpTopic topic, QWidget* parent);
  void BoxEdited(int b, const QString& text);
  void NextBox(int b);
  void WriteBox(int b, const std::string& text);
  void Refresh();
  void ShowOptions();
  void ShowVapourPressureSelection();
  void Reopen(int direction);

  SubstanceEditor model_;
  QButtonGroup *cpvGroup_ = nullptr, *cpLSGroup_ = nullptr;
  FillGuard fill_;
};

// frmExergietafel: the molar standard exergies and conventional Gibbs functions of 17 elements.
class FrmExergietafel : public FormWindow {
  Q_OBJECT
 public:
  explicit FrmExergietafel(App& app);
};

}  // namespace qv
