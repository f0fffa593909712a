#pragma once
// The table of atoms with their masses in kg/kmol: a separate window opened from the molar-mass
// calculator.
#include "calculator/core/VantuState.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace vantu {

class frmAtomtabelle : public QWidget {
 public:
  explicit frmAtomtabelle(const VantuState& st, QWidget* parent = nullptr);
  void cmdClose_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPlainTextEdit* Text1;
  QPushButton* cmdClose;
};

}  // namespace vantu
