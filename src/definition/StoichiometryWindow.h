#pragma once
// frmStoechioMatrix: the stoichiometric matrix of the project (one row per substance, one column
// per reaction, a row of boxes that switch the reactions active), its sums, the equations, and
// the mass-balance and rank tests on the way to the models.
#include "common/gui/FillGuard.h"
#include "definition/StoichiometryMatrixTest.h"
#include "definition/StoichiometryView.h"
#include "frame/FormBase.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;

namespace qv {

class Grid;

class FrmStoechioMatrix : public FormWindow, public StoichiometryMatrixTest {
  Q_OBJECT
 public:
  explicit FrmStoechioMatrix(App& app);
  ~FrmStoechioMatrix() override;

  // StoichiometryMatrixTest: the mass balance of the entered matrix (the status report asks while
  // the window is open); the options window switches the blocking of a failed mass balance.
  int Stoechio_Test() override;
  void ApplyStoechTestSwitch(bool on) override;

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

  int CurrentRow() const;
  int CurrentCol() const;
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
  void LayOutGrid(const StoichiometryView& view);
  void SetCurrent(int row, int col);
  bool IsCoefficientCell(int row, int col) const;
  void ShowSums();
  void ShowActiveReactions();
  // Shows the outcome's messages; after a refusal the current cell is the one that cannot be read.
  bool Shown(const Outcome& outcome);

  std::unique_ptr<Grid> grid_;
  FillGuard fill_;
  StoichiometryEntry entry_;  // what the grid shows: the typed coefficients and active reactions
  int N_ = 0, R_ = 0;
};

}  // namespace qv
