#include "definition/ParameterWindows.h"

#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "definition/KijFile.h"
#include "exchange/CodeNames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {
namespace {

QLineEdit* NamedBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaximumWidth(Tw(1800));
  return box;
}

// The frame with the pair's two substances on top of a parameter window.
void AddPairFrame(QVBoxLayout* layout, QGroupBox* frame, QLabel* first, QLabel* second) {
  auto* names = new QVBoxLayout(frame);
  names->addWidget(first);
  names->addWidget(second);
  layout->addWidget(frame);
}

void AddStepButtons(QVBoxLayout* layout, PairWindow* w) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(w->vor_rueck1);
  buttons->addWidget(w->vor_rueck0);
  buttons->addStretch(1);
  buttons->addWidget(w->OK);
  layout->addWidget(w->Text1);
  layout->addWidget(w->lblRefused);
  layout->addLayout(buttons);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Activity-coefficient parameters

FrmGEInput::FrmGEInput(App& app) : PairWindow(app, "Ra1", "OK_GE", "Close <Esc>") {
  setObjectName("frmGEInput");
  auto* layout = new QVBoxLayout(this);
  AddPairFrame(layout, Rahmen, text3, text4);
  text5 = PlainLabel("", "text5", this);
  Bz1 = PlainLabel("(T0 = 273,15)", "Bz1", this);
  Bez1 = PlainLabel("PORTER's constant: A = a0 + a1(T-T0) + a2(T-T0)^2 + a3/T + a4*ln(T)", "Bez1", this);
  layout->addWidget(text5);
  layout->addWidget(Bz1);
  auto* grid = new QGridLayout;
  ra3 = PlainLabel("", "ra3", this);
  ra4 = PlainLabel("", "ra4", this);
  ra5 = PlainLabel("", "ra5", this);
  ra6 = PlainLabel("", "ra6", this);
  grid->addWidget(ra3, 0, 0, 1, 2);
  grid->addWidget(ra4, 0, 2, 1, 2);
  grid->addWidget(ra5, 4, 0, 1, 2);
  grid->addWidget(ra6, 4, 2, 1, 2);
  const char* captions[] = {
      "", "a0 =", "a1 =", "a2 =", "a0 =", "a1 =", "a2 =", "a0 =", "a1 =", "a2 =", "a3 =", "a4 =", "a2 ="};
  for (int b = 1; b <= 12; ++b) {
    const int block = (b - 1) / 6, column = ((b - 1) % 6) / 3, row = (b - 1) % 3;
    const int gridRow = 1 + block * 4 + row, gridCol = column * 2;
    P[Idx(b)] = PlainLabel(captions[b], QString("P(%1)").arg(b), this);
    par[Idx(b)] = NamedBox(this, QString("par(%1)").arg(b));
    grid->addWidget(P[Idx(b)], gridRow, gridCol);
    grid->addWidget(par[Idx(b)], gridRow, gridCol + 1);
    AddBox(b, par[Idx(b)]);
  }
  layout->addLayout(grid);
  layout->addWidget(Bez1);
  fraWILSON_VG = new QGroupBox("volume-parameter v(i)/v(j)", this);
  fraWILSON_VG->setObjectName("fraWILSON_VG");
  auto* volume = new QHBoxLayout(fraWILSON_VG);
  opt_VG[0] = new QRadioButton("T-dependent", fraWILSON_VG);
  opt_VG[0]->setObjectName("opt_VG(0)");
  opt_VG[0]->setToolTip(" the volume is calculated with the database function rho(T) ");
  opt_VG[1] = new QRadioButton(QString::fromUtf8("Fixed value (25 °C)"), fraWILSON_VG);
  opt_VG[1]->setObjectName("opt_VG(1)");
  opt_VG[1]->setToolTip(" database value of WILSON's volume parameter ");
  volume->addWidget(opt_VG[0]);
  volume->addWidget(opt_VG[1]);
  layout->addWidget(fraWILSON_VG);
  for (QRadioButton* o : opt_VG) connect(o, &QRadioButton::toggled, this, &FrmGEInput::opt_VG_Click);
  AddStepButtons(layout, this);
  Form_Load();
}

void FrmGEInput::ShowBoxes(std::initializer_list<int> boxes) {
  for (int b : boxes) {
    par[Idx(b)]->show();
    P[Idx(b)]->show();
  }
}

void FrmGEInput::Form_Load() {
  // The opening shows the volume option; only a click of the user changes it.
  const auto filling = fill_.Scope();
  const ProjectState& s = st();
  Bz1->show();
  fraWILSON_VG->hide();
  Bez1->hide();
  StartPairs();
  text5->setText("Parameter(i, j) = a0 + a1(T - T0) + a2(T - T0)^2");
  const char* suffixes[] = {"/J/mol", "/cal/mol", "", "/K"};
  const int unit = PositionOf(s.GEParUnit, kGeParUnits);
  unitSuffix_ = unit >= 0 ? suffixes[Idx(unit)] : "";
  for (int b = 1; b <= 12; ++b) {
    par[Idx(b)]->hide();
    P[Idx(b)]->hide();
  }
  const bool dimensionless = s.GEParUnit == kParDimensionless;
  QString word;
  if (s.GEModel == kGeNrtl) {
    word = " NRTL-";
    ra6->hide();
    if (dimensionless) {
      lastBox_ = 3;
      text5->setText("TAU(i, j) = a0");
      Bz1->hide();
      ra3->setText("TAU (1 - 2)");
      ra4->setText("TAU (2 - 1)");
      ShowBoxes({1, 4, 7});
    } else {
      lastBox_ = 9;
      ra3->setText("Par(1 - 2)" + unitSuffix_);
      ra4->setText("Par(2 - 1)" + unitSuffix_);
      ShowBoxes({1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    ra5->setText("alpha (1 - 2)");
  } else if (s.GEModel == kGeWilson) {
    word = " (WILSON+PORTER)-";
    ra6->hide();
    Bez1->show();
    fraWILSON_VG->show();
    // The stored choice where the data and the unit allow fixed volumes; the opening stores nothing.
    const bool fixedPossible = s.AllWilsonVolume && !dimensionless;
    fraWILSON_VG->setEnabled(fixedPossible);
    opt_VG[fixedPossible && s.WilsonVolumeFixed ? 1 : 0]->setChecked(true);
    ra5->setText("A(1 - 2)");
    P[10]->setText("a3 =");
    P[11]->setText("a4 =");
    ShowBoxes({1, 4, 7, 8, 9, 10, 11});
    if (dimensionless) {
      lastBox_ = 2;
      text5->setText("LAMBDA(i, j) = a0");
      Bz1->hide();
      ra3->setText("LAMBDA (1 - 2)");
      ra4->setText("LAMBDA (2 - 1)");
    } else {
      lastBox_ = 11;
      ra3->setText("lambda (1 - 2)" + unitSuffix_);
      ra4->setText("lambda (2 - 1)" + unitSuffix_);
      ShowBoxes({2, 3, 5, 6});
    }
  }
  setWindowTitle("Parameter input for the " + word + "model");
  ShowPair();
}

int FrmGEInput::NextBox(int box) const {
  const int n = box == lastBox_ ? 0 : box;
  const bool dimensionless = app_.st.GEParUnit == kParDimensionless;
  if (app_.st.GEModel == kGeWilson && dimensionless) {
    if (n == 1) return 4;
    if (n == 4) return 1;
    if (n > 6) return n + 1 == 12 ? 7 : n + 1;
    return 1;
  }
  if (app_.st.GEModel == kGeNrtl && dimensionless) return n + 3 == 10 ? 1 : n + 3;
  return n + 1;
}

void FrmGEInput::PairHeadings() {
  const SubstancePair& p = Pair();
  const QString code = FromAnsi(PairCode(p));
  ra3->setText("Par1(" + code + ")" + unitSuffix_);
  ra4->setText(QString("Par2(%1 - %2)").arg(p.j).arg(p.i) + unitSuffix_);
  if (st().GEModel == kGeNrtl) ra5->setText("alpha(" + code + ")");
  if (st().GEModel == kGeWilson) ra5->setText("A(" + code + ")");
}

void FrmGEInput::opt_VG_Click() {
  if (fill_.Filling()) return;
  const bool fixed = opt_VG[1]->isChecked();
  if (st().WilsonVolumeFixed != fixed) st().ProjectChanged = true;
  st().WilsonVolumeFixed = fixed;
}

// ---------------------------------------------------------------------------------------------
// k(ij)

FrmKijInput::FrmKijInput(App& app) : PairWindow(app, "Rahmen", "OK", "Close <Esc>") {
  setObjectName("frmKijInput");
  setWindowTitle("  Parameters for the temp.-function of k(ij)");
  auto* layout = new QVBoxLayout(this);
  AddPairFrame(layout, Rahmen, text3, text4);
  Bezeichnung2 = PlainLabel("Temperature function for parameter k(ij):", "Bezeichnung2", this);
  Bezeichnung1 = PlainLabel("k(ij) = a0 + a1(T-T0) + a2(T-T0)^2 + a3/T + a4*ln(T)", "Bezeichnung1", this);
  Bezeichnung3 = PlainLabel("(T0 = 273.15)", "Bezeichnung3", this);
  for (QLabel* l : {Bezeichnung2, Bezeichnung1, Bezeichnung3}) layout->addWidget(l);
  auto* grid = new QGridLayout;
  const char* captions[] = {"", "a0 =", "a1 =", "a2 =", "a3 = ", "a4 = "};
  for (int b = 1; b <= 5; ++b) {
    B6[Idx(b)] = PlainLabel(captions[b], QString("B6(%1)").arg(b), this);
    k[Idx(b)] = NamedBox(this, QString("k(%1)").arg(b));
    grid->addWidget(B6[Idx(b)], b, 0);
    grid->addWidget(k[Idx(b)], b, 1);
    AddBox(b, k[Idx(b)]);
  }
  layout->addLayout(grid);
  cmdSucheKij = new QPushButton("Search for k(ij)-Parameters", this);
  cmdSucheKij->setObjectName("cmdSucheKij");
  cmdSucheKij->setToolTip("Search for literature data (cf. Hilfe)");
  cmdSucheKij->setAutoDefault(false);
  layout->addWidget(cmdSucheKij);
  connect(cmdSucheKij, &QPushButton::clicked, this, &FrmKijInput::cmdSucheKij_Click);
  AddStepButtons(layout, this);

  StartPairs();
  cmdSucheKij->setVisible(IsCubicGasModel(st().VapourModel));
  ShowPair();
}

void FrmKijInput::cmdSucheKij_Click() {
  if (PairCount() == 0) return;
  const ProjectState& s = st();
  const SubstancePair& p = Pair();
  const std::string file = KijFileName(s.VapourModel);
  const KijSearch found = FindKij(s, file, s.Komp.at(Idx(p.i)).CASNr.trimmed(), s.Komp.at(Idx(p.j)).CASNr.trimmed());
  switch (found.status) {
    case KijSearch::Status::Found:
      k[1]->setText(FromAnsi(ParameterText(static_cast<float>(found.k))));
      app_.dlg.Message("j(ij)-parameter was found and filled in", "Result", MsgIcon::Information);
      break;
    case KijSearch::Status::NotFound:
      app_.dlg.Message("For this binary system no k(ij)-parameter was found", "Result", MsgIcon::Critical);
      break;
    case KijSearch::Status::Error:
      app_.dlg.Message("Data file KIJ_RKS.DAT or KIJ_PR.DAT" + kCrLf + found.error, "Warning", MsgIcon::Exclamation);
      break;
  }
}

}  // namespace qv
