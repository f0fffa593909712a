#include "shell/OptionsWindow.h"

#include "common/Index.h"

#include "common/NumberText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "definition/StoichiometryWindow.h"
#include "project/Helpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {
namespace {

// A check box shows its caption in bold while it is ticked.
void BoldWhenTicked(QCheckBox* box) {
  QObject::connect(box, &QCheckBox::toggled, box, [box](bool on) {
    QFont f = box->font();
    f.setBold(on);
    box->setFont(f);
  });
}

// Clicking a member of an option array makes it bold and the others regular.
QList<QRadioButton*> OptionArray(QWidget* parent, QVBoxLayout* layout, const QString& name,
                                 const QStringList& captions, int firstIndex = 0) {
  QList<QRadioButton*> buttons;
  auto* group = new QButtonGroup(parent);
  for (int i = 0; i < captions.size(); ++i) {
    auto* b = new QRadioButton(captions[i], parent);
    b->setObjectName(QString("%1%2").arg(name).arg(i + firstIndex));
    group->addButton(b);
    layout->addWidget(b);
    buttons << b;
  }
  for (QRadioButton* b : buttons)
    QObject::connect(b, &QRadioButton::toggled, b, [buttons] {
      for (QRadioButton* other : buttons) {
        QFont f = other->font();
        f.setBold(other->isChecked());
        other->setFont(f);
      }
    });
  return buttons;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, QVBoxLayout*& layout) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  layout = new QVBoxLayout(box);
  return box;
}

QString NumberText(double x) { return FromAnsi(StrNumber(x)); }

QPushButton* HelpButton(QWidget* parent, const char* name) {
  auto* b = new QPushButton("Hilfe", parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

int FrmOptions::Selected(const QList<QRadioButton*>& group) {
  for (int i = 0; i < group.size(); ++i)
    if (group[i]->isChecked()) return i;
  return -1;
}

FrmOptions::FrmOptions(App& app) : FormDialog(app) {
  setObjectName("frmOptions");
  setWindowTitle("Options");
  tabOptions = new QTabWidget(this);
  tabOptions->setObjectName("tabOptions");
  tabOptions->addTab(GeneralPage(), "General");
  tabOptions->addTab(FunctionsPage(), "Thermodyn. functions");
  tabOptions->addTab(DiagramPage(), "Diagram");

  auto* cmdOptionHelp = HelpButton(this, "cmdOptionHelp");
  cmdSetStandard = new QPushButton("Set Standard", this);
  cmdSetStandard->setObjectName("cmdSetStandard");
  cmdOK = new QPushButton("Apply", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setStyleSheet("background-color: rgb(192, 255, 192);");
  cmdClose = new QPushButton("Cancel <Esc>", this);
  cmdClose->setObjectName("cmdClose");
  auto* label9 = new QLabel("<F1> = Hilfe", this);
  label9->setObjectName("Label9");
  auto* row = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{cmdOptionHelp, label9}) row->addWidget(w);
  row->addStretch();
  for (QWidget* w : std::initializer_list<QWidget*>{cmdSetStandard, cmdOK, cmdClose}) row->addWidget(w);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabOptions);
  layout->addLayout(row);

  connect(cmdOptionHelp, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::Options); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  connect(cmdSetStandard, &QPushButton::clicked, this, [this] { cmdSetStandard_Click(); });
  Form_Load();
}

QWidget* FrmOptions::GeneralPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  QVBoxLayout* l = nullptr;
  layout->addWidget(Frame(page, "Frame1",
                          " using user's equilibrium constant(s) for the calculation of equilibrium mixtures", l));
  chkManual_K = new QCheckBox("manual input of user's K values (or delta(R)g0 values resp.) possible", page);
  chkManual_K->setObjectName("chkManual_K");
  l->addWidget(chkManual_K);
  layout->addWidget(Frame(page, "Frame3", " Check if the stoichiometry is correct ", l));
  chkStoechTestAus = new QCheckBox("switch off blocking (warning only)", page);
  chkStoechTestAus->setObjectName("chkStoechTestAus");
  l->addWidget(chkStoechTestAus);
  layout->addWidget(Frame(page, "Frame8", " Check T > T(crit) when L-phase ", l));
  chkTcritSperre = new QCheckBox("Switch off checking", page);
  chkTcritSperre->setObjectName("chkTcritSperre");
  l->addWidget(chkTcritSperre);
  fraNewton = Frame(page, "fraNewton", "G-Minimization procedure", l);
  layout->addWidget(fraNewton);
  optNewton = OptionArray(page, l, "optNewton", {"NEWTON's procedure", "NAPHTALI's procedure"}, 1);
  auto* help = HelpButton(page, "cmdNewtonHelp");
  l->addWidget(help);
  connect(help, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::GMinimisation); });
  layout->addStretch();
  for (QCheckBox* box : {chkManual_K, chkStoechTestAus, chkTcritSperre}) BoldWhenTicked(box);
  return page;
}

QWidget* FrmOptions::FunctionsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  QVBoxLayout* l = nullptr;
  layout->addWidget(Frame(page, "Frame7", "Calculation of the enthalpy of vaporization", l));
  optHLV = OptionArray(page, l, "optHLV",
                       {"... by using database funct. delta(LV)h = Fu(T) ",
                        "... by using the actual vapour pressure functions  (thermodynam. consistent, recommended)",
                        "... by using Chen's correlation", "... by using Kobayashi's correlation"});
  auto* label6 = new QLabel("(needed only for calculation with liquid phase)", page);
  label6->setObjectName("Label6");
  l->addWidget(label6);
  layout->addWidget(Frame(page, "Frame2", "Scaling of thermodynamic functions", l));
  optRef = OptionArray(page, l, "optRef", {"Standard quantities of formation", "Conventional reference state"});
  optRef[0]->setToolTip(" basing on standard enthalpy of formation and standard Gibbs-enthalpy of formation  ");
  optRef[1]->setToolTip(" basing on standard enthalpy of formation and standard conventional entropy   ");
  auto* help = HelpButton(page, "cmdRefHelp");
  l->addWidget(help);
  connect(help, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::ReferenceState); });
  layout->addWidget(Frame(page, "fraUmgebung", "Surrounding conditions", l));
  txtTu = new QLineEdit(page);
  txtTu->setObjectName("txtTu");
  txtpu = new QLineEdit(page);
  txtpu->setObjectName("txtpu");
  l->addWidget(new QLabel("surrounding temperature Tu/K", page));
  l->addWidget(txtTu);
  l->addWidget(new QLabel("surrounding pressure pu/kPa", page));
  l->addWidget(txtpu);
  layout->addWidget(
      Frame(page, "Frame9", " Using the following table of the Standard Exergies of the elements ", l));
  optExergieTabelle = OptionArray(page, l, "optExergieTabelle",
                                  {"Szargut 1988 (standard chemical exergies of the elements)",
                                   "Szargut 2005 (updated reference environment)",
                                   "Ahrendts 1980 (model of the environment)"});
  lblExergieWarnung = new QLabel(page);
  lblExergieWarnung->setObjectName("lblExergieWarnung");
  l->addWidget(lblExergieWarnung);
  layout->addWidget(Frame(page, "fracpWarnung", "Temperature check for function cp(iG)", l));
  chkCpWarnung = new QCheckBox("Switch off the warning \"T outside the range of validity\"", page);
  chkCpWarnung->setObjectName("chkCpWarnung");
  l->addWidget(chkCpWarnung);
  BoldWhenTicked(chkCpWarnung);
  layout->addStretch();

  for (QLineEdit* box : {txtTu, txtpu}) {
    SelectAllOnFocus(box);
    FilterNumericKeys(box);
  }
  connect(txtTu, &QLineEdit::textChanged, this, [this](const QString& t) { tu_ = NumericPrefix(ToAnsi(t)); });
  connect(txtpu, &QLineEdit::textChanged, this, [this](const QString& t) { pu_ = NumericPrefix(ToAnsi(t)); });
  return page;
}

QWidget* FrmOptions::DiagramPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  QVBoxLayout* l = nullptr;
  layout->addWidget(Frame(page, "Frame5", "range of the X-Axis (Xi = extent of reaction)", l));
  optXiStandard = OptionArray(page, l, "optXiStandard", {"Xi(min) ... Xi(max)", "Your choice"});
  Label3 = new QLabel("Xi-begin", page);
  Label3->setObjectName("Label3");
  Label4 = new QLabel("Xi-end", page);
  Label4->setObjectName("Label4");
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit(page);
    box->setObjectName(QString("txtXi%1").arg(i));
    txtXi << box;
    l->addWidget(i == 0 ? Label3 : Label4);
    l->addWidget(box);
    connect(box, &QLineEdit::textChanged, this, [this, i](QString t) {
      const double v = NumericPrefix(ToAnsi(t.replace(',', '.')));
      (i == 0 ? xiBegin_ : xiEnd_) = v;
    });
  }
  for (int i = 0; i < 2; ++i)
    connect(optXiStandard[i], &QRadioButton::clicked, this, [this, i] { optXiStandard_Click(i); });
  sldNP = new QSlider(Qt::Horizontal, page);
  sldNP->setObjectName("sldNP");
  lblNP = new QLabel(page);
  lblNP->setObjectName("lblNP");
  auto* label1 = new QLabel("Points per curve", page);
  label1->setObjectName("Label1");
  layout->addWidget(label1);
  layout->addWidget(sldNP);
  layout->addWidget(lblNP);
  layout->addStretch();
  connect(sldNP, &QSlider::valueChanged, this, [this](int v) {
    np_ = v;
    lblNP->setText(QString::number(v));
  });
  return page;
}

void FrmOptions::optXiStandard_Click(int index) {
  st().XiStandard = index == 0;
  for (QWidget* w : std::initializer_list<QWidget*>{txtXi[0], txtXi[1], Label3, Label4})
    w->setEnabled(!st().XiStandard);
}

void FrmOptions::Form_Load() {
  ProjectState& s = st();
  if (QScreen* screen = this->screen()) move(screen->geometry().width() / 4, 0);
  manualKAtOpen_ = s.ManualK;
  np_ = s.NP;
  chkManual_K->setChecked(s.ManualK || s.NoDbProject);
  chkManual_K->setEnabled(!s.NoDbProject);
  chkCpWarnung->setEnabled(!s.NoDbProject);
  chkTcritSperre->setChecked(s.TcritCheckAus);
  chkTcritSperre->setEnabled(false);
  sldNP->setRange(50, 250);
  sldNP->setSingleStep(20);
  sldNP->setPageStep(50);
  sldNP->setValue(s.NP);
  lblNP->setText(QString::number(s.NP));
  np_ = s.NP;
  chkCpWarnung->setChecked(s.CpWarnungAus);
  chkStoechTestAus->setChecked(s.StoechTestAus);
  const bool procedureChoice = s.PhaseChoice != 3;
  fraNewton->setEnabled(procedureChoice);
  for (QRadioButton* b : optNewton) b->setEnabled(procedureChoice);
  if (s.HLV_Method >= 1 && s.HLV_Method <= 4) optHLV[s.HLV_Method - 1]->setChecked(true);
  txtTu->setText(NumberText(s.Tu));
  txtpu->setText(NumberText(s.pu));
  gMinAtOpen_ = s.GMinProcedure;
  if (s.GMinProcedure == 1 || s.GMinProcedure == 2) optNewton[s.GMinProcedure - 1]->setChecked(true);
  if (s.RefSystem == 1 || s.RefSystem == 2) optRef[s.RefSystem - 1]->setChecked(true);
  const int xiButton = s.XiStandard ? 0 : 1;
  optXiStandard[xiButton]->setChecked(true);
  optXiStandard_Click(xiButton);
  txtXi[0]->setText(NumberText(s.XiBegin));
  txtXi[1]->setText(NumberText(s.XiEnd));

  const auto usable = UsableExergyTables(s);
  for (int k = 0; k < 3; ++k) optExergieTabelle[k]->setEnabled(usable[Idx(k)]);
  if (!usable[0] && !usable[1] && !usable[2]) {
    lblExergieWarnung->setText("None of the tables is suited for all substances.\r\nCalculation of exergy not possible");
    s.ExergieTabelle = 0;
  } else {
    lblExergieWarnung->clear();
    const int button = ExergyTableButton(s.ExergieTabelle, usable);
    if (button >= 0) optExergieTabelle[button]->setChecked(true);
  }
}

void FrmOptions::cmdOK_Click() {
  OptionsEntry e;
  e.gMinButton = Selected(optNewton) + 1;
  e.refButton = Selected(optRef);
  e.exergyButton = Selected(optExergieTabelle);
  e.tu = tu_;
  e.pu = pu_;
  e.hlvButton = Selected(optHLV);
  e.xiBegin = xiBegin_;
  e.xiEnd = xiEnd_;
  e.np = np_;
  e.manualK = chkManual_K->isChecked();
  e.cpWarningOff = chkCpWarnung->isChecked();
  e.tcritCheckOff = chkTcritSperre->isChecked();
  e.stoechTestOff = chkStoechTestAus->isChecked();
  const OptionsApplyResult r = ApplyOptions(env(), e, gMinAtOpen_, manualKAtOpen_);
  if (r.closeResultWindows)
    app_.CloseWindows(kResultWindows);
  if (r.resetXiBoxes) {
    txtXi[0]->setText(NumberText(st().XiBegin));
    txtXi[1]->setText(NumberText(st().XiEnd));
  }
  if (r.refused) return;
  if (r.manualKRefused) chkManual_K->setChecked(false);
  if (FrmStoechioMatrix* matrix = app_.Loaded<FrmStoechioMatrix>()) matrix->ApplyStoechTestSwitch(st().StoechTestAus);
  if (r.manualKChanged) app_.CloseWindows(kProjectWindows);
  accept();
  close();
}

void FrmOptions::cmdClose_Click() {
  reject();
  close();
}

void FrmOptions::cmdSetStandard_Click() {
  SetStandardOptions(st(), app_);
  App& app = app_;
  close();
  app.Show<FrmOptions>();
}

void FrmOptions::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cmdClose_Click();
    return;
  }
  if (event->key() == Qt::Key_F1) {
    app_.ShowHelp(HelpTopic::Options);
    return;
  }
  FormDialog::keyPressEvent(event);
}

}  // namespace qv
