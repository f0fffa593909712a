#pragma once
// "Calculator for Molar Masses": the molar mass of a typed empirical formula, with a short history
// of the formulas calculated.
#include "calculator/core/VantuState.h"
#include "common/Dialogs.h"

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantu {

class frmCalcMolmasse : public QWidget {
 public:
  // `showAtomTable` opens (or brings forward) the atom-table window; `showProblem` tells the user
  // why a formula cannot be read (an empty text clears it).
  frmCalcMolmasse(VantuState& st, qv::Dialogs& dlg, std::function<void()> showAtomTable,
                  std::function<void(const std::string&)> showProblem = {}, QWidget* parent = nullptr);

  void cmdCalcMolmasse_Click();
  void cmdAtomTabelle_Click();
  void cmdClose_Click();

  static constexpr int kHistory = 8;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  VantuState& st_;
  std::function<void()> showAtomTable_;
  std::function<void(const std::string&)> showProblem_;
  QComboBox* cmbInputFormel;
  QLineEdit* txtMolmasse;
  QPushButton* cmdCalcMolmasse;
};

}  // namespace vantu
