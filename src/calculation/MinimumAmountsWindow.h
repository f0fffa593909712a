#pragma once
// frmCalcN0Min: the minimum initial amounts for the typed extents of reaction, beside the
// conditions window, with "Apply values" to take them over as the initial composition.
#include "calculation/Conditions.h"
#include "frame/FormBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class FrmCalcN0Min : public FormWindow {
  Q_OBJECT
 public:
  explicit FrmCalcN0Min(App& app);
  // Shows the minima, substance 1..N in order.
  void Fill(const std::vector<MinimumAmount>& minima);
  void cmdApply_Click();

  static constexpr int kRows = 12;

 private:
  void Form_Load();

  std::array<QLabel*, kRows + 1> lblN0{};
  std::array<QLineEdit*, kRows + 1> txtn0Min{}, txtn0MinReal{};
  QLabel* Label3 = nullptr;
  std::vector<MinimumAmount> minima_;
};

}  // namespace qv
