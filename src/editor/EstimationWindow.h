#pragma once
// frmJOBACK: estimation of formation quantities, of the ideal-gas heat capacity and of critical
// data from the groups of a molecule. The state is the widget-free EstimationModel; every handler
// makes one call of it and shows the model again.
#include "editor/EstimationModel.h"
#include "frame/FormBase.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace qv {

class FrmJOBACK : public FormWindow {
  Q_OBJECT
 public:
  explicit FrmJOBACK(App& app);

  void cmdCalcBildung_Click();
  void cmdCalccp_Click();
  void cmdCalcCrit_Click();
  void cmdOmega_Click();
  void cmdApply_Click();
  void cmdReset_Click();
  void cmdEsc_Click();

  std::array<QLineEdit*, kGroupCount> txtInkr{};
  std::array<QLabel*, kGroupCount> lblInkr{};
  QGroupBox* fraBildung;
  QGroupBox* fracp;
  QGroupBox* fraCritData;
  QLineEdit* txtResultH;
  QLineEdit* txtResultG;
  std::array<QLineEdit*, 4> txtA{};
  QLineEdit* txtMM;
  QLineEdit* txtTc;
  QLineEdit* txtpc;
  QLineEdit* txtVc;
  QLineEdit* txtTb;
  QLineEdit* txtTf;
  QLineEdit* txtRhoc;
  QPushButton* cmdCalcBildung;
  QPushButton* cmdCalccp;
  QPushButton* cmdCalcCrit;
  QPushButton* cmdOmega;
  QPushButton* cmdApply;
  QPushButton* cmdReset;
  QPushButton* cmdEsc;
  QStatusBar* StatusBar1;

  const EstimationModel& Model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* MakeGroupTable();
  QGroupBox* MakeGroupFrame(int frame);
  QWidget* MakeResults();
  QGroupBox* MakeFormationFrame();
  QGroupBox* MakeCpFrame();
  QGroupBox* MakeCriticalFrame();
  QLineEdit* ResultBox(const QString& name, const QString& tip = {});
  QLineEdit* TypedBox(const QString& name, const QString& tip, TypedCriticalBox box);
  void ShowTask();
  // Shows the model on the widgets; then the messages of the step.
  void Refresh();
  void Done(const Outcome& outcome);

  EstimationModel model_;
  bool placed_ = false;
};

}  // namespace qv
