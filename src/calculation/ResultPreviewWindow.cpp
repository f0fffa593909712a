#include "calculation/ResultPreviewWindow.h"

#include "common/Index.h"

#include "calculation/ProcessLauncher.h"
#include "common/gui/QtText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

QLabel* Cell(const QString& text, const QString& name, QWidget* parent, bool heading = false) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setTextFormat(Qt::PlainText);
  if (heading) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
  }
  return label;
}

QLineEdit* ValueBox(const QString& name, QWidget* parent) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  box->setMinimumWidth(Tw(2600));  // 15 digits
  return box;
}

// " Overflow" in dark red.
void SetValue(QLineEdit* box, const std::string& text) {
  box->setText(FromAnsi(text));
  box->setStyleSheet(text == kOverflow ? "color: rgb(128,0,0);" : "");
  box->setCursorPosition(0);
}

}  // namespace

ResultPreviewWindow::ResultPreviewWindow(App& app) : FormWindow(app) {
  setObjectName("frmCalcResults");
  setWindowTitle("Results of calculation");
  auto* layout = new QVBoxLayout(this);
  Frame1 = Named(new QGroupBox(this), "Frame1");
  auto* constants = new QGridLayout(Frame1);
  constants->addWidget(Cell("delta(R)G0/(kJ/kmol)", "lblDeltaG0", Frame1, true), 0, 1);
  constants->addWidget(Cell("K", "lblK", Frame1, true), 0, 2);
  lblKp = Cell("Kp*", "lblKp", Frame1, true);
  constants->addWidget(lblKp, 0, 3);
  for (int r = 1; r <= kRows; ++r) {
    labNo[Idx(r)] = Cell(QString("Reaction %1").arg(r), Indexed("labNo", r), Frame1);
    txtdeltaG0[Idx(r)] = ValueBox(Indexed("txtdeltaG0", r), Frame1);
    txtK[Idx(r)] = ValueBox(Indexed("txtK", r), Frame1);
    txtKp[Idx(r)] = ValueBox(Indexed("txtKp", r), Frame1);
    constants->addWidget(labNo[Idx(r)], r, 0);
    constants->addWidget(txtdeltaG0[Idx(r)], r, 1);
    constants->addWidget(txtK[Idx(r)], r, 2);
    constants->addWidget(txtKp[Idx(r)], r, 3);
  }
  layout->addWidget(Frame1);

  fraResult = Named(new QGroupBox(this), "fraResult");
  auto* mixture = new QGridLayout(fraResult);
  mixture->addWidget(Cell("n(i)/kmol", "lblPhaseGlob", fraResult, true), 0, 2);
  for (int i = 1; i <= kRows; ++i) {
    labNoRes[Idx(i)] = Cell("", Indexed("labNoRes", i), fraResult);
    labName[Idx(i)] = Cell("", Indexed("labName", i), fraResult);
    txtNres_Glob[Idx(i)] = ValueBox(Indexed("txtNres_Glob", i), fraResult);
    mixture->addWidget(labNoRes[Idx(i)], i, 0);
    mixture->addWidget(labName[Idx(i)], i, 1);
    mixture->addWidget(txtNres_Glob[Idx(i)], i, 2);
  }
  mixture->addWidget(Cell("Sum", "lblSum", fraResult, true), kRows + 1, 1);
  txtSumGlob = ValueBox("txtSumGlob", fraResult);
  mixture->addWidget(txtSumGlob, kRows + 1, 2);
  mixture->setColumnStretch(1, 1);
  layout->addWidget(fraResult);

  cmdWeiter_2 = NamedButton("Calculate           Equilibrium mixture", "cmdWeiter_2", this);
  connect(cmdWeiter_2, &QPushButton::clicked, this, &ResultPreviewWindow::cmdWeiter_2_Click);
  layout->addWidget(cmdWeiter_2, 0, Qt::AlignRight);
  layout->addStretch(1);
}

void ResultPreviewWindow::ShowResults(bool mixtureShown) {
  const ResultView v = BuildResultView(st(), mixtureShown);
  Frame1->setTitle(FromAnsi(v.frameCaption));
  lblKp->setVisible(v.kpVisible);
  for (int r = 1; r <= kRows; ++r) {
    const bool shown = Idx(r) <= v.reactions.size();
    for (QWidget* w : {static_cast<QWidget*>(labNo[Idx(r)]), static_cast<QWidget*>(txtdeltaG0[Idx(r)]),
                       static_cast<QWidget*>(txtK[Idx(r)])})
      w->setVisible(shown);
    txtKp[Idx(r)]->setVisible(shown && v.kpVisible);
    if (!shown) continue;
    const ReactionResultRow& row = v.reactions[Idx(r - 1)];
    SetValue(txtdeltaG0[Idx(r)], row.deltaRG0);
    SetValue(txtK[Idx(r)], row.K);
    SetValue(txtKp[Idx(r)], row.Kp);
  }
  fraResult->setVisible(v.mixtureShown);
  fraResult->setTitle(FromAnsi(v.mixtureCaption));
  for (int i = 1; i <= kRows; ++i) {
    const bool shown = Idx(i) <= v.substances.size();
    for (QWidget* w : {static_cast<QWidget*>(labNoRes[Idx(i)]), static_cast<QWidget*>(labName[Idx(i)]),
                       static_cast<QWidget*>(txtNres_Glob[Idx(i)])})
      w->setVisible(shown);
    if (!shown) continue;
    const SubstanceResultRow& row = v.substances[Idx(i - 1)];
    labNoRes[Idx(i)]->setText(FromAnsi(row.formula));
    labName[Idx(i)]->setText(FromAnsi(row.name));
    SetValue(txtNres_Glob[Idx(i)], row.amount);
  }
  SetValue(txtSumGlob, v.total);
  cmdWeiter_2->setVisible(st().ManualK);
  adjustSize();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->adjustSize();
}

void ResultPreviewWindow::cmdWeiter_2_Click() {
  ProcessLauncher launcher;
  SolverRunner runner(env(), launcher);
  const int code = RunResultStage(env(), runner);
  if (code == 99 || code == 100) {
    Unload();
    return;
  }
  ShowResults(ClassOfSolver2Code(code) != Solver2Class::Error);
}

}  // namespace qv
