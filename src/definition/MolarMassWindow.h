#pragma once
// frmMMInput: names, formulas and molar masses of the substances of a project without database.
#include "frame/FormBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class FrmMMInput : public FormDialog {
  Q_OBJECT
 public:
  static constexpr int kRows = 12;
  explicit FrmMMInput(App& app);

  void cmdOK_Click();
  void cmdCancel_Click();

  std::array<QLabel*, kRows> lblNr{};
  std::array<QLineEdit*, kRows> txtM{}, txtName{}, txtFormel{};
  QLabel* Label1;
  QLabel* Label3;
  QLabel* lblHinweis;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  void Form_Load();
  // The rows shown: the substances of the project, as far as their records are sized.
  int Rows();
  // Enter in row r of a column moves to the next shown row of that column.
  void NextRow(std::array<QLineEdit*, kRows>& column, int r);
};

}  // namespace qv
