#pragma once
// frmStoechioMatrix: the stoichiometric matrix of the project (one row per substance, one column
// per reaction, a row of boxes that switch the reactions active), its sums, the equations, and
// the mass-balance and rank tests on the way to the models.
#include "shell/frame/FormBase.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace qv {

class FrmStoechioMatrix : public FormWindow {
  Q_OBJECT
 public:
  explicit FrmStoechioMatrix(App& app);

  // The mass balance of the entered matrix (the status report asks while the window is open).
  int Stoechio_Test();
  // The options window switches the blocking of a failed mass balance.
  void ApplyStoechTestSwitch(bool on);

  // Handlers.
  void GridCellClick();
  void ClickCell(int row, int col);  // a click on a cell: it becomes the current cell
  void txtInput_change();
  void txtInput_Enter();
  void cmdZeigeGleichungen_Click();
  void cmdTab_Click();
  void chkStoechTestAus_Click();
  void cmdRang_Click();
  void cmdWeiter_Click();
  void cmdBackToStoffliste_Click();
  void cmdEsc_Click();

  // Copies the grid into Nu and marks the substances of no reaction; false (after a message)
  // when a cell holds a number beyond the double-precision range, and Nu stays as it was.
  bool MatrixBau();

  int CurrentRow() const { return row_; }
  int CurrentCol() const { return col_; }
  QString CellText(int row, int col) const;
  bool CellChecked(int row, int col) const;

  QTableWidget* VSFlexGrid1;
  QGroupBox* Frame1;
  QLabel* lb2;
  QLabel* LabInput;
  QLineEdit* txtInput;
  QLabel* labKommentar;
  QLabel* labStatus;
  QPushButton* cmdZeigeGleichungen;
  QPushButton* cmdStoechioHelp;
  QGroupBox* fraRang;
  QPushButton* cmdRang;
  QPushButton* cmdMatrixHelp;
  QGroupBox* fraMatrixBedienung;
  QPushButton* cmdBackToStoffliste;
  QCheckBox* chkStoechTestAus;
  QPushButton* cmdWeiter;
  QPushButton* cmdEsc;
  QLabel* lblTestWarnung;
  QLabel* Label1;
  QStatusBar* StatusBar1;
  QTabWidget* TabFormel;
  QLabel* labFormel_L;
  QLabel* labFormel_K;
  std::array<QLabel*, 2> Picture1{}, Picture2{};
  std::array<QPushButton*, 2> cmdTab{};

 protected:
  bool QueryUnload() override;

 private:
  void BuildControls();
  QWidget* EquationsPage(int index, QLabel*& text);
  void Form_load();
  void LayOutGrid();
  QTableWidgetItem* Cell(int row, int col);
  void SetCellText(int row, int col, const QString& text);
  double CellValue(int row, int col) const;  // 0 for a cell beyond the number range
  void SetCurrent(int row, int col);
  void ColumnSums();
  void RowSums();
  void TotalSum();
  void WriteSum(int row, int col, double sum);
  void ActiveRowClick();
  void ColourReaction(int r, bool active);
  void ShowSums();

  int N_ = 0, R_ = 0;
  int row_ = 2, col_ = 2;
  bool filling_ = false;
};

}  // namespace qv
