#include "calculation/MinimumAmountsWindow.h"

#include "calculation/ConditionsWindow.h"
#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {}  // namespace

FrmCalcN0Min::FrmCalcN0Min(App& app) : FormWindow(app) {
  setObjectName("frmCalcN0Min");
  setWindowTitle(" Minimum Initial Amounts of Substances");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(PlainLabel("calculated", "Label1", this), 0, 1);
  grid->addWidget(PlainLabel("real (n < 0 => n = 0)", "Label2", this), 0, 2);
  for (int i = 1; i <= kRows; ++i) {
    lblN0[Idx(i)] = PlainLabel(QString("n%1(0)/kmol").arg(i), QString("lblN0(%1)").arg(i), this);
    txtn0Min[Idx(i)] = Named(new QLineEdit(this), QString("txtn0Min(%1)").arg(i));
    txtn0MinReal[Idx(i)] = Named(new QLineEdit(this), QString("txtn0MinReal(%1)").arg(i));
    for (QLineEdit* box : {txtn0Min[Idx(i)], txtn0MinReal[Idx(i)]}) box->setReadOnly(true);
    grid->addWidget(lblN0[Idx(i)], i, 0);
    grid->addWidget(txtn0Min[Idx(i)], i, 1);
    grid->addWidget(txtn0MinReal[Idx(i)], i, 2);
  }
  layout->addLayout(grid);
  Label3 = PlainLabel(
      " regarding the allocation of the components to \"Educt\"  or \"Endproduct\" see \"Results of "
      "calculation / Thermodynamic analysis\" ",
      "Label3", this);
  Label3->setWordWrap(true);
  layout->addWidget(Label3);
  auto* buttons = new QHBoxLayout;
  auto* apply =
      NamedButton("Apply values", "cmdApply", this,
                  FromAnsi("... als Zusammensetzung des Anfangsgemisches f\xFCr die Gleichgewichtsberechnung "));
  auto* close = NamedButton("Close <Esc>", "cmdClose", this);
  buttons->addWidget(apply);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(apply, &QPushButton::clicked, this, &FrmCalcN0Min::cmdApply_Click);
  connect(close, &QPushButton::clicked, this, [this] { app_.Close<FrmCalcN0Min>(); });
  OnKey(this, Qt::Key_Escape, [this] { app_.Close<FrmCalcN0Min>(); });
  Form_Load();
}

void FrmCalcN0Min::Form_Load() {
  for (int i = 1; i <= kRows; ++i) {
    const bool shown = i <= st().KompCount;
    for (QWidget* w : {static_cast<QWidget*>(lblN0[Idx(i)]), static_cast<QWidget*>(txtn0Min[Idx(i)]),
                       static_cast<QWidget*>(txtn0MinReal[Idx(i)])})
      w->setVisible(shown);
  }
  Label3->setVisible(MinimumWindowSize(st()).noteVisible);
  adjustSize();
}

void FrmCalcN0Min::Fill(const std::vector<MinimumAmount>& minima) {
  minima_ = minima;
  for (int i = 1; i <= kRows && Idx(i) <= minima.size(); ++i) {
    txtn0Min[Idx(i)]->setText(FromAnsi(minima[Idx(i - 1)].calculated));
    txtn0MinReal[Idx(i)]->setText(FromAnsi(minima[Idx(i - 1)].real));
  }
}

void FrmCalcN0Min::cmdApply_Click() {
  auto* conditions = app_.Loaded<FrmConditions>();
  if (!conditions) {
    env().dlg.Message("the window \"Initial State and Conditions of Reaction\" has to be visible", kNotPossible,
                      MsgIcon::Critical);
    return;
  }
  conditions->setFocus();
  conditions->optInput_Unit_Click(0);
  std::vector<MinimumAmount> shown;
  for (int i = 1; i <= st().KompCount; ++i)
    shown.push_back({ToAnsi(txtn0Min[Idx(i)]->text()), ToAnsi(txtn0MinReal[Idx(i)]->text())});
  const std::vector<std::string> texts = AppliedMinimumAmounts(st(), shown);
  for (int i = 1; i <= static_cast<int>(texts.size()); ++i) conditions->SetAmountText(i, FromAnsi(texts[Idx(i - 1)]));
}

}  // namespace qv
