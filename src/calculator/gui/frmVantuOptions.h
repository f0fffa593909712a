#pragma once
// "Options": whether the last session is restored when the program starts or only on request.
#include "calculator/core/VantuState.h"

#include <QWidget>

#include <array>

class QRadioButton;

namespace vantu {

class frmVantuOptions : public QWidget {
 public:
  explicit frmVantuOptions(VantuState& st, QWidget* parent = nullptr);
  void optStart_Click(int index);
  void cmdApply_Click();

 private:
  VantuState& st_;
  std::array<QRadioButton*, 2> optStart{};
};

}  // namespace vantu
