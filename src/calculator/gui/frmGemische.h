#pragma once
// "Concentration Conversions": the composition of a mixture of 2 to 6 components converted
// between mole fractions, mass fractions, weighed portions and the portions to be weighed for a
// wanted volume, in the conversion mode the main window chose.
#include "calculator/core/Mixture.h"
#include "calculator/core/VantuState.h"
#include "common/gui/FillGuard.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QGroupBox;

namespace vantu {

struct MixtureHooks {
  std::function<void()> showRecordSheet;                // opens the record sheet
  std::function<void()> recordChanged;                  // a calculation appended to the record
  std::function<void(const std::string&)> showProblem;  // why a formula cannot be read ("" clears)
};

class frmGemische : public QWidget {
 public:
  frmGemische(VantuState& st, qv::Dialogs& dlg, MixtureHooks hooks, QWidget* parent = nullptr);

  void txtKompzahl_Change(int value);
  void optProzent_Click(int k);
  void cmdCalcMM_Click();
  void cmdCalc_Click();
  void cmdDruckblatt_Click();
  void cmdClose_Click();
  void BaueZeilen();
  // Shows the program-wide values again, as at opening (after a project load).
  void Reload() { Form_Load(); }

  bool FuIsMolmassenKomplett() const { return vantu::FuIsMolmassenKomplett(st_); }
  bool TabKopfSchreiben() const { return tabKopfSchreiben_; }

 private:
  using Row = std::array<QLineEdit*, kMaxKomp + 1>;
  void BuildControls();
  void Form_Load();
  void SetFlags();
  void SetCaptions();
  int Count() const { return st_.KompZahl; }
  int Mode() const { return st_.KonzModus; }
  int LastInputRow() const { return Mode() == 3 ? Count() : Count() - 1; }
  void SetText(QLineEdit* box, const std::string& text);  // without running its change handling
  bool Takes(QLineEdit* box, double value, double largest, const std::string& what, double smallest = 0);
  void FocusNext(const Row& boxes, int i);
  void ForgetMolarMass(int i);

  VantuState& st_;
  qv::Dialogs& dlg_;
  MixtureHooks hooks_;
  MixtureKept kept_;
  bool tabKopfSchreiben_ = true;
  qv::FillGuard fill_;  // boxes written from the state: their change handlers stay quiet

  QLabel* ueberschrift;
  QSpinBox* txtKompzahl;
  std::array<QRadioButton*, 2> optProzent{};
  std::array<QLabel*, 7> lblLineNo{};
  QLabel* lblVolumen;
  QLineEdit* txtVolumen;
  QLabel* Label4;
  QGroupBox* Frame1;
  QLabel* Label2;
  QLabel* Label9;
  QLabel* Label11;
  QPushButton* cmdCalcMM;
  QLabel* lblText4;
  QLabel* lblText5;
  QLabel* lblText6;
  std::array<QLabel*, kMaxKomp + 1> lblNr{}, Label8{};
  Row txtFormel{}, txtMolmasse{}, txtDichte{}, txtVorgabe{}, txtResult{}, txtResult2{};
  QPushButton* cmdClose;
  QPushButton* cmdDruckblatt;
  QPushButton* cmdCalc;
};

}  // namespace vantu
