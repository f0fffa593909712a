#pragma once
// "Unit Conversion": converts one value given in one unit of a quantity into all other units of
// that quantity; temperatures by formulas, and a fixed table of the gas constant.
#include "calculator/core/VantuState.h"
#include "common/Dialogs.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vantu {

class Frmunits : public QWidget {
 public:
  Frmunits(VantuState& st, qv::Dialogs& dlg, QWidget* parent = nullptr);

  void cmbEinheiten_Click();
  void optQuant_Click(int index);
  void cmdUmrechnen_Click();
  void cmdClose_Click();
  // Up and Down choose the previous or next unit, wherever the focus is in the window but on the
  // category list, where they choose the previous or next category.
  void Form_KeyDown(int key);

  bool BelowAbsoluteZero() const { return belowZero_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void Form_Resize();
  void ZeigeKategorie(int category);
  int UnitRows() const;
  void FocusValueBox();
  void StepCategory(int delta);
  void FitUnitColumns();

  VantuState& st_;
  qv::Dialogs& dlg_;
  bool belowZero_ = false;
  bool shown_ = false;
  QComboBox* cmbEinheiten;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* txtQuantInput;
  std::array<QRadioButton*, kMaxUnits + 1> optQuant{};
  std::array<QLineEdit*, kMaxUnits + 1> txtWert{};
  std::array<QLabel*, kMaxUnits + 1> lblQuant{};
  QPushButton* cmdUmrechnen;
  QPushButton* cmdClose;
  QGroupBox* Frame1;
  QLabel* lblR;
  QGroupBox* fraTdiff;
  QPlainTextEdit* TextTdiff;
};

}  // namespace vantu
