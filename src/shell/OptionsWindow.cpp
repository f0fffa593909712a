#include "shell/OptionsWindow.h"

#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "definition/StoichiometryMatrixTest.h"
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
  QObject::connect(box, &QCheckBox::toggled, box, [box](bool on) { SetBold(box, on); });
}

// Clicking a member of an option array makes it bold and the others regular.
QList<QRadioButton*> OptionArray(QWidget* parent, QVBoxLayout* layout, const QString& name, const QStringList& captions,
                                 int firstIndex = 0) {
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
      for (QRadioButton* other : buttons) SetBold(other, other->isChecked());
    });
  return buttons;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, QVBoxLayout*& layout) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  layout = new QVBoxLayout(box);
  return box;
}

QPushButton* HelpButton(QWidget* parent, const char* name) { return NamedButton("Hilfe", name, parent); }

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
  // Enter applies, wherever the keyboard is; the other buttons take Space when they have it.
  cmdOK->setDefault(true);
  cmdClose = new QPushButton("Cancel <Esc>", this);
  cmdClose->setObjectName("cmdClose");
  for (QPushButton* b : {cmdSetStandard, cmdClose}) b->setAutoDefault(false);
  auto* label9 = PlainLabel("<F1> = Hilfe", this);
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
  auto* layout = new QVBoxLayout(ScrollingBody(page));
  QVBoxLayout* l = nullptr;
  layout->addWidget(
      Frame(page, "Frame1", " using user's equilibrium constant(s) for the calculation of equilibrium mixtures", l));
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
  auto* layout = new QVBoxLayout(ScrollingBody(page));
  QVBoxLayout* l = nullptr;
  layout->addWidget(Frame(page, "Frame7", "Calculation of the enthalpy of vaporization", l));
  optHLV = OptionArray(page, l, "optHLV",
                       {"... by using database funct. delta(LV)h = Fu(T) ",
                        "... by using the actual vapour pressure functions  (thermodynam. consistent, recommended)",
                        "... by using Chen's correlation", "... by using Kobayashi's correlation"});
  auto* label6 = PlainLabel("(needed only for calculation with liquid phase)", page);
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
  l->addWidget(PlainLabel("surrounding temperature Tu/K", page));
  l->addWidget(txtTu);
  l->addWidget(PlainLabel("surrounding pressure pu/kPa", page));
  l->addWidget(txtpu);
  layout->addWidget(Frame(page, "Frame9", " Using the following table of the Standard Exergies of the elements ", l));
  optExergieTabelle =
      OptionArray(page, l, "optExergieTabelle",
                  {"Szargut 1988 (standard chemical exergies of the elements)",
                   "Szargut 2005 (updated reference environment)", "Ahrendts 1980 (model of the environment)"});
  lblExergieWarnung = PlainLabel("", page);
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
  return page;
}

QWidget* FrmOptions::DiagramPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(ScrollingBody(page));
  QVBoxLayout* l = nullptr;
  layout->addWidget(Frame(page, "Frame5", "range of the X-Axis (Xi = extent of reaction)", l));
  optXiStandard = OptionArray(page, l, "optXiStandard", {"Xi(min) ... Xi(max)", "Your choice"});
  Label3 = PlainLabel("Xi-begin", page);
  Label3->setObjectName("Label3");
  Label4 = PlainLabel("Xi-end", page);
  Label4->setObjectName("Label4");
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit(page);
    box->setObjectName(QString("txtXi%1").arg(i));
    MarkNumberBox(box);  // it takes every key, as designed, and is read as a number
    txtXi << box;
    l->addWidget(i == 0 ? Label3 : Label4);
    l->addWidget(box);
  }
  for (int i = 0; i < 2; ++i)
    connect(optXiStandard[i], &QRadioButton::clicked, this, [this, i] { optXiStandard_Click(i); });
  sldNP = new QSlider(Qt::Horizontal, page);
  sldNP->setObjectName("sldNP");
  lblNP = PlainLabel("", page);
  lblNP->setObjectName("lblNP");
  auto* label1 = PlainLabel("Points per curve", page);
  label1->setObjectName("Label1");
  layout->addWidget(label1);
  layout->addWidget(sldNP);
  layout->addWidget(lblNP);
  layout->addStretch();
  connect(sldNP, &QSlider::valueChanged, this, [this](int v) { lblNP->setText(QString::number(v)); });
  return page;
}

void FrmOptions::optXiStandard_Click(int index) {
  st().XiStandard = index == 0;
  for (QWidget* w : std::initializer_list<QWidget*>{txtXi[0], txtXi[1], Label3, Label4})
    w->setEnabled(!st().XiStandard);
}

void FrmOptions::Form_Load() {
  if (QScreen* screen = this->screen()) move(screen->geometry().width() / 4, 0);
  shown_ = BuildOptionsView(st());
  const OptionsView& v = shown_;
  chkManual_K->setChecked(v.manualK);
  chkManual_K->setEnabled(v.manualKEnabled);
  chkCpWarnung->setChecked(v.cpWarningOff);
  chkCpWarnung->setEnabled(v.cpWarningEnabled);
  chkTcritSperre->setChecked(v.tcritCheckOff);
  chkTcritSperre->setEnabled(false);
  chkStoechTestAus->setChecked(v.stoechTestOff);
  sldNP->setRange(kMinPointsPerCurve, kMaxPointsPerCurve);
  sldNP->setSingleStep(20);
  sldNP->setPageStep(50);
  sldNP->setValue(v.np);
  lblNP->setText(QString::number(v.np));
  fraNewton->setEnabled(v.procedureEnabled);
  for (QRadioButton* b : optNewton) b->setEnabled(v.procedureEnabled);
  if (v.gMinButton > 0) optNewton[v.gMinButton - 1]->setChecked(true);
  if (v.hlvButton >= 0) optHLV[v.hlvButton]->setChecked(true);
  if (v.refButton >= 0) optRef[v.refButton]->setChecked(true);
  txtTu->setText(FromAnsi(v.tu));
  txtpu->setText(FromAnsi(v.pu));
  optXiStandard[v.xiButton]->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{txtXi[0], txtXi[1], Label3, Label4}) w->setEnabled(v.xiButton == 1);
  txtXi[0]->setText(FromAnsi(v.xiBegin));
  txtXi[1]->setText(FromAnsi(v.xiEnd));
  for (int k = 0; k < 3; ++k) optExergieTabelle[k]->setEnabled(v.exergyEnabled[Idx(k)]);
  lblExergieWarnung->setText(FromAnsi(v.exergyWarning));
  if (v.exergyButton >= 0) optExergieTabelle[v.exergyButton]->setChecked(true);
}

OptionsEntry FrmOptions::Entry() const {
  OptionsEntry e;
  e.gMinButton = Selected(optNewton) + 1;
  e.refButton = Selected(optRef);
  e.exergyButton = Selected(optExergieTabelle);
  e.tu = ToAnsi(txtTu->text());
  e.pu = ToAnsi(txtpu->text());
  e.hlvButton = Selected(optHLV);
  e.xiBegin = ToAnsi(txtXi[0]->text());
  e.xiEnd = ToAnsi(txtXi[1]->text());
  e.np = sldNP->value();
  e.manualK = chkManual_K->isChecked();
  e.cpWarningOff = chkCpWarnung->isChecked();
  e.tcritCheckOff = chkTcritSperre->isChecked();
  e.stoechTestOff = chkStoechTestAus->isChecked();
  return e;
}

void FrmOptions::cmdOK_Click() {
  const OptionsApplyResult r = ApplyOptions(env(), shown_, Entry());
  if (r.resetXiBoxes) {
    // The boxes show the stored range again, as the window shows it: before the message, which
    // gives the box it names the keyboard with that text selected to be typed over.
    const OptionsView stored = BuildOptionsView(st());
    shown_.xiBegin = stored.xiBegin;
    shown_.xiEnd = stored.xiEnd;
    txtXi[0]->setText(FromAnsi(shown_.xiBegin));
    txtXi[1]->setText(FromAnsi(shown_.xiEnd));
  }
  ShowMessages(app_.dlg, r.outcome);
  if (r.closeResultWindows) app_.CloseWindows(kResultWindows);
  if (!r.outcome.ok) return;
  if (r.manualKRefused) chkManual_K->setChecked(false);
  if (auto* matrix = app_.Get<StoichiometryMatrixTest>()) matrix->ApplyStoechTestSwitch(st().StoechTestAus);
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
