#pragma once
// frmGEInput (pair parameters of the Wilson and NRTL models) and frmKijInput (coefficients of
// the temperature function of k(ij)), both shown modally by the model window.
#include "definition/PairWindow.h"

#include <array>

class QGroupBox;
class QRadioButton;

namespace qv {

class FrmGEInput : public PairWindow {
  Q_OBJECT
 public:
  explicit FrmGEInput(App& app);
  void opt_VG_Click();

  std::array<QLineEdit*, 13> par{};  // 1..12
  std::array<QLabel*, 13> P{};       // 1..12
  QLabel *ra3, *ra4, *ra5, *ra6;
  QLabel *text5, *Bz1, *Bez1;
  QGroupBox* fraWILSON_VG;
  std::array<QRadioButton*, 2> opt_VG{};

 protected:
  int PositionOfBox(int box) const override { return box; }
  int NextBox(int box) const override;
  void PairHeadings() override;

 private:
  void Form_Load();
  void ShowBoxes(std::initializer_list<int> boxes);
  int lastBox_ = 0;
  QString unitSuffix_;
};

class FrmKijInput : public PairWindow {
  Q_OBJECT
 public:
  explicit FrmKijInput(App& app);
  void cmdSucheKij_Click();

  std::array<QLineEdit*, 6> k{};  // 1..5
  std::array<QLabel*, 6> B6{};    // 1..5
  QLabel *Bezeichnung1, *Bezeichnung2, *Bezeichnung3;
  QPushButton* cmdSucheKij;

 protected:
  int PositionOfBox(int box) const override { return KijPosition(box); }
  int NextBox(int box) const override { return box == 5 ? 1 : box + 1; }
};

}  // namespace qv
