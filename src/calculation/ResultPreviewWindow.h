#pragma once
// frmCalcResults as far as this version has it: after a calculation it shows, per reaction,
// delta(R)G0, K and Kp, and the equilibrium amounts the second stage returned.
#include "calculation/CalculationStart.h"
#include "shell/frame/FormBase.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ResultPreviewWindow : public FormWindow {
  Q_OBJECT
 public:
  explicit ResultPreviewWindow(App& app);
  // Fills the window from the state; the mixture only when a second-stage result is there.
  void ShowResults(bool mixtureShown);
  // With manual K: the second stage for the K shown.
  void cmdWeiter_2_Click();

  static constexpr int kRows = 12;

 private:
  QGroupBox* Frame1 = nullptr;
  QGroupBox* fraResult = nullptr;
  QLabel* lblKp = nullptr;
  std::array<QLabel*, kRows + 1> labNo{}, labNoRes{}, labName{};
  std::array<QLineEdit*, kRows + 1> txtdeltaG0{}, txtK{}, txtKp{}, txtNres_Glob{};
  QLineEdit* txtSumGlob = nullptr;
  QPushButton* cmdWeiter_2 = nullptr;
};

}  // namespace qv
