#include "calculator/gui/frmCalcMolmasse.h"

#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/gui/FormKit.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantu {

frmCalcMolmasse::frmCalcMolmasse(VantuState& st, qv::Dialogs& dlg, std::function<void()> showAtomTable,
                                 std::function<void(const std::string&)> showProblem, QWidget* parent)
    : QWidget(parent), st_(st), showAtomTable_(std::move(showAtomTable)), showProblem_(std::move(showProblem)) {
  setObjectName("frmCalcMolmasse");
  setWindowTitle("Calculator for Molar Masses");

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  Place(frame, 120, 120, 6012, 1452);
  auto* help = qv::PlainLabel("", frame);
  help->setObjectName("Label2");
  help->setText(
      "All symbols of the periodic table are accepted.\n"
      "Pay attention to small letters and capitals (e. g. Br NOT BR))\n\n"
      "Example\n"
      "For ethanol type C2H6O or C2H5OH or CH3-CH2-OH");
  help->move(Tw(120), Tw(120));

  MakeLabel(this, "Label1", "Formula input", 120, 1800);
  cmbInputFormel = new QComboBox(this);
  cmbInputFormel->setObjectName("cmbInputFormel");
  qv::MakeEditable(cmbInputFormel);
  SetBold(cmbInputFormel, true);
  FormulaBox(cmbInputFormel->lineEdit(), dlg);
  Place(cmbInputFormel, 1560, 1740, 4572, 360);

  MakeLabel(this, "lblM", "M /(kg/kmol) =", 1560, 2280);
  txtMolmasse = MakeResultBox(this, "txtMolmasse", 3000, 2230, 1932);
  SetBold(txtMolmasse, true);

  auto* close = MakeButton(this, "cmdClose", "Close <Esc>", 480, 2880, 1812, 492);
  connect(close, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  qv::OnKey(this, Qt::Key_Escape, [this] { cmdClose_Click(); });
  auto* atoms = MakeButton(this, "cmdAtomtabelle", "Show table of atoms", 2400, 2880, 1812, 492);
  connect(atoms, &QPushButton::clicked, this, [this] { cmdAtomTabelle_Click(); });
  cmdCalcMolmasse = MakeButton(this, "cmdCalcMolmasse", "Calculate molar mass", 4320, 2880, 1812, 492, true);
  KeepRightOf(atoms, close);
  KeepRightOf(cmdCalcMolmasse, atoms);
  connect(cmdCalcMolmasse, &QPushButton::clicked, this, [this] { cmdCalcMolmasse_Click(); });

  // Whatever hands the keyboard back (a file dialog closing, the window activated), the next
  // formula typed replaces the one shown.
  qv::SelectAllOnFocus(cmbInputFormel);
  qv::OnEnter(cmbInputFormel, [this] {
    cmdCalcMolmasse->setFocus();
    cmdCalcMolmasse_Click();
  });
  // No result stands beside a formula the user changed (typed, deleted or pasted).
  connect(cmbInputFormel->lineEdit(), &QLineEdit::textEdited, this, [this] { txtMolmasse->setText("<>"); });

  setFocusProxy(cmbInputFormel);  // the window's focus is the formula box's
  FitClientSize(this, 6264, 3768);

  // Form_Load
  txtMolmasse->setText("< >");
  cmbInputFormel->setEditText(qv::FromAnsi(st_.LetzteFormel));
}

void frmCalcMolmasse::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  cmbInputFormel->setFocus();
  cmbInputFormel->lineEdit()->selectAll();
}

void frmCalcMolmasse::cmdCalcMolmasse_Click() {
  bool error = false;
  std::string problem;
  const float m = MolarMassOfTyped(st_, cmbInputFormel->currentText().toStdString(), st_.LetzteFormel, error, problem);
  txtMolmasse->setToolTip(qv::PlainTip(qv::FromAnsi(problem)));
  if (showProblem_) showProblem_(problem);
  if (error) {
    SetColors(txtMolmasse, kRed, Qt::white);
    txtMolmasse->setText(" input not valid");
  } else {
    SetColors(txtMolmasse, kLightYellow, Qt::black);
    txtMolmasse->setText(QString::fromStdString(PlainSingle(m)));
    const QString typed = cmbInputFormel->currentText();
    cmbInputFormel->addItem(qv::FromAnsi(st_.LetzteFormel));
    if (cmbInputFormel->count() > kHistory) cmbInputFormel->removeItem(0);
    cmbInputFormel->setEditText(typed);  // the box keeps the formula as typed
  }
  cmbInputFormel->setFocus();
  cmbInputFormel->lineEdit()->selectAll();
}

void frmCalcMolmasse::cmdAtomTabelle_Click() {
  if (showAtomTable_) showAtomTable_();
}

void frmCalcMolmasse::cmdClose_Click() { CloseForm(this); }

}  // namespace vantu
