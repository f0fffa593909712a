#include "definition/MolarMassWindow.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "definition/BinaryParameters.h"
#include "definition/NewProject.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

// The windows this one opens.
class FrmR_Input;

FrmMMInput::FrmMMInput(App& app) : FormDialog(app) {
  setObjectName("frmMMInput");
  setWindowTitle("Input of Molar Masses");
  auto* layout = new QVBoxLayout(this);
  Label1 = PlainLabel("Input of the molar mass is necessary for all subst.; name and formula are optional", this);
  Label1->setObjectName("Label1");
  Label3 = PlainLabel("Please give exakt values for M, otherwise there are problems with the test of stoichiometry.",
                      "Label3", this);
  layout->addWidget(Label1);
  layout->addWidget(Label3);
  auto* grid = new QGridLayout;
  grid->addWidget(PlainLabel("M/(kg/kmol)", this), 0, 1);
  grid->addWidget(PlainLabel("Name of Substance", this), 0, 2);
  grid->addWidget(PlainLabel("Formula", this), 0, 3);
  for (int r = 0; r < kRows; ++r) {
    const QString index = QString("(%1)").arg(r);
    const auto box = [&](const char* name) {
      auto* b = new QLineEdit(this);
      b->setObjectName(name + index);
      return b;
    };
    lblNr[r] = PlainLabel(QString("K%1").arg(r + 1), this);
    lblNr[r]->setObjectName("lblNr" + index);
    txtM[r] = box("txtM");
    txtName[r] = box("txtName");
    txtFormel[r] = box("txtFormel");
    txtFormel[r]->setMaxLength(16);
    txtName[r]->setMaxLength(107);
    grid->addWidget(lblNr[r], r + 1, 0);
    grid->addWidget(txtM[r], r + 1, 1);
    grid->addWidget(txtName[r], r + 1, 2);
    grid->addWidget(txtFormel[r], r + 1, 3);
    BoxKeys::Install(txtM[r], true, [this, r] { NextRow(txtM, r); });
    BoxKeys::Install(txtName[r], false, [this, r] { NextRow(txtName, r); });
    BoxKeys::Install(txtFormel[r], false, [this, r] { NextRow(txtFormel, r); });
  }
  grid->setColumnStretch(2, 1);
  layout->addLayout(grid);
  lblHinweis = PlainLabel("", "lblHinweis", this);
  layout->addWidget(lblHinweis);
  auto* buttons = new QHBoxLayout;
  cmdOK = Named(new QPushButton("OK", this), "cmdOK");
  cmdCancel = Named(new QPushButton("Cancel <Esc>", this), "cmdCancel");
  for (QPushButton* b : {cmdOK, cmdCancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &FrmMMInput::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &FrmMMInput::cmdCancel_Click);
  OnKey(this, Qt::Key_Escape, [this] { cmdCancel_Click(); });
  Form_Load();
}

void FrmMMInput::Form_Load() {
  const int n = Rows();
  if (QWidget* owner = app_.LoadedWidget(KeyOf<FrmR_Input>())) move(owner->x(), owner->y() + owner->height());
  resize(width(), Tw(250 * n + 2840));
  DefaultSubstanceNames(st());
  for (int r = 0; r < kRows; ++r) {
    const bool shown = r < n;
    for (QWidget* w : {static_cast<QWidget*>(lblNr[r]), static_cast<QWidget*>(txtM[r]),
                       static_cast<QWidget*>(txtName[r]), static_cast<QWidget*>(txtFormel[r])})
      w->setVisible(shown);
    if (!shown) continue;
    const KompRec& k = st().Komp.at(Idx(r + 1));
    txtM[r]->setText(FromAnsi(StrSingle(k.M)));
    txtName[r]->setText(FromAnsi(k.Name.trimmed()));
    txtFormel[r]->setText(FromAnsi(k.Formel.trimmed()));
  }
  lblHinweis->setText("(A change of these input values is possible via Data/Editor.)");
}

int FrmMMInput::Rows() {
  return std::clamp(std::min<int>(st().KompCount, static_cast<int>(st().Komp.size()) - 1), 0, kRows);
}

void FrmMMInput::NextRow(std::array<QLineEdit*, kRows>& column, int r) {
  const int n = std::max(1, Rows());
  column[Idx((r + 1) % n)]->setFocus();
}

void FrmMMInput::cmdOK_Click() {
  std::vector<std::string> masses, names, formulas;
  for (int r = 0; r < Rows(); ++r) {
    names.push_back(ToAnsi(txtName[r]->text()));
    formulas.push_back(ToAnsi(txtFormel[r]->text()));
  }
  const Outcome texts = CheckSubstanceTexts(names, formulas);
  ShowMessages(app_.dlg, texts);
  if (!texts.ok) return;
  for (int r = 0; r < Rows(); ++r) masses.push_back(ToAnsi(txtM[r]->text()));
  const Outcome taken = TakeMolarMasses(st(), masses);
  ShowMessages(app_.dlg, taken);
  if (!taken.ok) return;
  for (int r = 0; r < Rows(); ++r) {
    KompRec& k = st().Komp.at(Idx(r + 1));
    k.Name = names[Idx(r)];
    k.Formel = formulas[Idx(r)];
  }
  st().ProjectChanged = true;
  accept();
  close();
}

void FrmMMInput::cmdCancel_Click() {
  reject();
  close();
}

}  // namespace qv
