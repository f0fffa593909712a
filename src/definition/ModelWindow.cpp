#include "definition/ModelWindow.h"

#include "common/Index.h"

#include "common/Ansi.h"
#include "common/gui/QtText.h"
#include "database/DataAvailability.h"
#include "database/Unifac.h"
#include "definition/DatabaseLink.h"
#include "definition/ModelChoice.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qv {

// The windows this one opens.
class FrmBankEdit;    // editor: the substance data editor
class FrmConditions;  // calculation: the conditions of reaction
class FrmGEInput;
class FrmKijInput;
class FrmStoechioMatrix;
namespace {

constexpr int kRowHeight = 24;

QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

void Fill(QComboBox* list, const QStringList& entries) {
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(entries);
  list->setCurrentIndex(-1);
}

QString Selected(const QComboBox* list) { return list->currentIndex() < 0 ? QString() : list->currentText(); }

}  // namespace

FrmKModell::FrmKModell(App& app) : FormWindow(app) {
  setObjectName("frmKModell");
  BuildControls();
  Form_Load();
}

// ---------------------------------------------------------------------------------------------
// Controls

void FrmKModell::BuildSubstanceRow(int i) {
  const auto rowWidget = [](QWidget* w) {
    w->setFixedHeight(kRowHeight);
    return w;
  };
  auto* names = static_cast<QGridLayout*>(names_->layout());
  nr[Idx(i)] = new QLabel(QString::number(i), this);
  nr[Idx(i)]->setObjectName(Indexed("nr", i));
  nam[Idx(i)] = new QLabel(this);
  nam[Idx(i)]->setObjectName(Indexed("nam", i));
  nam[Idx(i)]->setToolTip(" Click = view / edit data  ");
  names->addWidget(rowWidget(nr[Idx(i)]), i, 0);
  names->addWidget(rowWidget(nam[Idx(i)]), i, 1);
  nam[Idx(i)]->setMinimumWidth(Tw(3000));
  OnLabelClick(nr[Idx(i)], [this, i] { nam_Click(i); });
  OnLabelClick(nam[Idx(i)], [this, i] { nam_Click(i); });

  auto* vp = static_cast<QGridLayout*>(Frame4->layout());
  pKombi[Idx(i)] = new QComboBox(Frame4);
  pKombi[Idx(i)]->setObjectName(Indexed("pKombi", i));
  chkHenry[Idx(i)] = new QCheckBox("Henry's L.", Frame4);
  chkHenry[Idx(i)]->setObjectName(Indexed("chkHenry", i));
  chkHenry[Idx(i)]->setToolTip(
      " Henry's law instaed of vapour-pressure equ.: using the vapour-pressure equ. to calculate HENRY's law "
      "constant k(H)/kPa => database editor; example ANTOINE equation: A = log(K(H)); B = 0 ");
  cpKombi[Idx(i)] = new QComboBox(Frame4);
  cpKombi[Idx(i)]->setObjectName(Indexed("cpKombi", i));
  vp->addWidget(rowWidget(pKombi[Idx(i)]), i, 0);
  vp->addWidget(rowWidget(chkHenry[Idx(i)]), i, 1);
  vp->addWidget(rowWidget(cpKombi[Idx(i)]), i, 2);
  connect(pKombi[Idx(i)], &QComboBox::currentIndexChanged, this, [this, i] { pKombi_Click(i); });
  connect(cpKombi[Idx(i)], &QComboBox::currentIndexChanged, this, [this, i] { cpKombi_Click(i); });

  const auto indicator = [&](QGroupBox* frame, std::array<QCheckBox*, kRows + 1>& boxes, const char* name, int column) {
    auto* box = new QCheckBox(frame);
    box->setObjectName(Indexed(name, i));
    box->setChecked(true);
    boxes[Idx(i)] = box;
    static_cast<QGridLayout*>(frame->layout())->addWidget(rowWidget(box), i, column);
    // An indicator shows the data; a click cannot clear it.
    connect(box, &QCheckBox::toggled, this, [this, box, i, name] {
      if (std::string(name) == "chkRhoL") chkRhoL_Click(i);
      else box->setChecked(true);
    });
  };
  indicator(Frame5, chkRhoS, "chkRhoS", 0);
  indicator(Frame5, chkRhoL, "chkRhoL", 1);
  indicator(Frame6, chkcpS, "chkcpS", 0);
  indicator(Frame6, chkcpL, "chkcpL", 1);
}

void FrmKModell::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* rows = new QHBoxLayout;
  // Four frames side by side, each with a heading row and one row per substance, so that the rows
  // of a substance line up across them.
  names_ = Named(new QGroupBox(" ", this), "fraNamen");
  Frame4 = Named(new QGroupBox("   Vapour-pressure equ. (or Henry's law resp.)   Heat capacity", this), "Frame4");
  Frame5 = Named(new QGroupBox("rho", this), "Frame5");
  Frame6 = Named(new QGroupBox("cp", this), "Frame6");
  const auto heading = [](QGroupBox* frame, int column, const QString& text) {
    auto* label = new QLabel(text, frame);
    label->setFixedHeight(kRowHeight);
    static_cast<QGridLayout*>(frame->layout())->addWidget(label, 0, column);
  };
  for (QGroupBox* f : {names_, Frame4, Frame5, Frame6}) {
    auto* grid = new QGridLayout(f);
    grid->setVerticalSpacing(4);
    grid->setAlignment(Qt::AlignTop);
  }
  heading(names_, 0, "");
  heading(Frame4, 0, "");
  heading(Frame5, 0, "S");
  heading(Frame5, 1, "L");
  heading(Frame6, 0, "S");
  heading(Frame6, 1, "L");
  Frame5->setMaximumWidth(Tw(1500));
  Frame6->setMaximumWidth(Tw(1500));
  rows->addWidget(names_, 1);
  rows->addWidget(Frame4);
  rows->addWidget(Frame5);
  rows->addWidget(Frame6);
  layout->addLayout(rows);
  for (int i = 1; i <= kRows; ++i) BuildSubstanceRow(i);

  fraUntenGesamt = new QGroupBox(this);
  fraUntenGesamt->setObjectName("fraUntenGesamt");
  auto* bottom = new QHBoxLayout(fraUntenGesamt);

  auto* liquid = new QGroupBox("Calculation of the liquid phase", fraUntenGesamt);
  auto* l = new QGridLayout(liquid);
  l->addWidget(new QLabel("Model for activity coefficients", liquid), 0, 0, 1, 2);
  GEKombi = Named(new QComboBox(liquid), "GEKombi");
  l->addWidget(GEKombi, 1, 0, 1, 2);
  Bezeichnung4 = Named(new QLabel("Unit of the GE-Model parameters:", liquid), "Bezeichnung4");
  l->addWidget(Bezeichnung4, 2, 0, 1, 2);
  const char* units[] = {"J/mol  ", "cal/mol", "dimensionless", "K"};
  for (int k = 0; k < 4; ++k) {
    Option_parEinheit[Idx(k)] = new QRadioButton(units[k], liquid);
    Option_parEinheit[Idx(k)]->setObjectName(Indexed("Option_parEinheit", k));
    l->addWidget(Option_parEinheit[Idx(k)], 3 + k / 2, k % 2);
    connect(Option_parEinheit[Idx(k)], &QRadioButton::clicked, this, [this, k] { Option_parEinheit_Click(k); });
  }
  GEParButton = NamedButton("Input &GE-Parameter", "GEParButton", liquid);
  cmdGEHelp = NamedButton("Hilfe", "cmdGEHelp", liquid);
  l->addWidget(GEParButton, 5, 0);
  l->addWidget(cmdGEHelp, 5, 1);
  bottom->addWidget(liquid);

  auto* vapour = new QGroupBox("Calculation of the vapour phase", fraUntenGesamt);
  auto* v = new QGridLayout(vapour);
  v->addWidget(new QLabel("Equation of State", vapour), 0, 0);
  DampfKombi = Named(new QComboBox(vapour), "DampfKombi");
  v->addWidget(DampfKombi, 1, 0, 1, 2);
  Label2 = Named(new QLabel(vapour), "Label2");
  v->addWidget(Label2, 2, 0, 1, 2);
  cmbMixRule = Named(new QComboBox(vapour), "cmbMixRule");
  v->addWidget(cmbMixRule, 3, 0, 1, 2);
  cmdKijInput = NamedButton("View/Input k(ij)-parameters", "cmdKijInput", vapour);
  cmdHelpVPhase = NamedButton("Hilfe", "cmdHelpVPhase", vapour);
  v->addWidget(cmdKijInput, 4, 0);
  v->addWidget(cmdHelpVPhase, 4, 1);
  bottom->addWidget(vapour);

  auto* heat = new QGroupBox("Heat Capacities", fraUntenGesamt);
  auto* h = new QGridLayout(heat);
  h->addWidget(new QLabel("options for the calculation of the mol. heat capacity/capacities of reaction(s)", heat), 0, 0);
  cmbUlich = Named(new QComboBox(heat), "cmbUlich");
  h->addWidget(cmbUlich, 1, 0);
  cmdHelpUlich = NamedButton("Hilfe", "cmdHelpUlich", heat);
  h->addWidget(cmdHelpUlich, 2, 0);
  bottom->addWidget(heat);
  layout->addWidget(fraUntenGesamt);

  auto* buttons = new QHBoxLayout;
  cmdBack = NamedButton("< Back to stoichiometry", "cmdBack", this);
  cmdDataState = NamedButton("Data Diagnosis", "cmdDataState", this);
  cmdCancel = NamedButton("Cancel <Esc>", "cmdCancel", this);
  cmdOKModell = NamedButton("", "cmdOKModell", this);
  cmdOKModell->setToolTip(FromAnsi(ansi(" ... zu den Vorgaben für die Gleichgewichtsberechnung ")));
  for (QPushButton* b : {cmdBack, cmdDataState, cmdCancel, cmdOKModell}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(GEKombi, &QComboBox::currentIndexChanged, this, &FrmKModell::GEKombi_Click);
  connect(DampfKombi, &QComboBox::currentIndexChanged, this, &FrmKModell::DampfKombi_Click);
  connect(cmbMixRule, &QComboBox::currentIndexChanged, this, &FrmKModell::cmbMixRule_Click);
  connect(cmbUlich, &QComboBox::currentIndexChanged, this, &FrmKModell::cmbUlich_Click);
  connect(GEParButton, &QPushButton::clicked, this, &FrmKModell::GEParButton_Click);
  connect(cmdKijInput, &QPushButton::clicked, this, &FrmKModell::cmdKijInput_Click);
  connect(cmdDataState, &QPushButton::clicked, this, &FrmKModell::cmdDataState_Click);
  connect(cmdOKModell, &QPushButton::clicked, this, &FrmKModell::cmdOKModell_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &FrmKModell::cmdCancel_Click);
  connect(cmdBack, &QPushButton::clicked, this, &FrmKModell::cmdBack_Click);
  OnKey(this, Qt::Key_Escape, [this] { cmdCancel_Click(); });
  connect(cmdGEHelp, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::ActivityModels); });
  connect(cmdHelpVPhase, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::VapourPhase); });
  connect(cmdHelpUlich, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::HeatCapacityOfReaction); });
}

// ---------------------------------------------------------------------------------------------
// Loading

void FrmKModell::Select(QComboBox* list, int position, const std::function<void()>& click) {
  {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(position);
  }
  if (position >= 0) click();
}

void FrmKModell::SetCode(int& code, int value) {
  if (loaded_ && code != value) st().ProjectChanged = true;
  code = value;
}

void FrmKModell::FillSubstanceLists(int i) {
  ProjectState& s = st();
  for (QWidget* w : {static_cast<QWidget*>(nr[Idx(i)]), static_cast<QWidget*>(pKombi[Idx(i)]),
                     static_cast<QWidget*>(chkHenry[Idx(i)]), static_cast<QWidget*>(cpKombi[Idx(i)]),
                     static_cast<QWidget*>(nam[Idx(i)])})
    w->show();
  chkHenry[Idx(i)]->setChecked(s.UseHenry.at(Idx(i)));
  const std::string name = s.Komp.at(Idx(i)).Name.trimmed();
  nam[Idx(i)]->setText(FromAnsi(Trim(name.substr(0, name.find(';')))));

  const std::vector<int> vp = VpEquationChoices(s, i);
  QStringList vpNames;
  for (int code : vp) vpNames << FromAnsi(s.VpEquationNames.at(Idx(code)).trimmed());
  Fill(pKombi[Idx(i)], vpNames);
  if (s.VpEquation.at(Idx(i)) == 0) s.VpEquation[Idx(i)] = vp.front();

  const bool poly = s.CpIgPolyAvailable.at(Idx(i)), sinh = s.CpIgSinhAvailable.at(Idx(i));
  const std::vector<int> cp = CpChoices(s, i);
  QStringList cpNames;
  for (int code : cp) cpNames << FromAnsi(s.CpEquationNames.at(Idx(code)));
  Fill(cpKombi[Idx(i)], cpNames);
  if (cp == std::vector<int>{0}) s.CpEquation.at(Idx(i)) = 0;
  s.CpEquation.at(Idx(i)) = AlignedCpEquation(s.CpEquation.at(Idx(i)), poly, sinh);

  chkRhoL[Idx(i)]->setVisible(s.RhoLiquid.at(Idx(i)).TLo > 0);
  chkRhoL[Idx(i)]->setToolTip(" Liquid densities available ");
  chkRhoS[Idx(i)]->setVisible(s.RhoSolidAvailable.at(Idx(i)));
  chkcpS[Idx(i)]->setVisible(s.CpSolidAvailable.at(Idx(i)));
  chkcpL[Idx(i)]->setVisible(s.CpLiquidAvailable.at(Idx(i)));
  const int cpCode = s.CpEquation[Idx(i)];
  cpKombi[Idx(i)]->setToolTip(cpCode == 1 || cpCode == 2 ? " ideal-gas heat capacity cp(T) from the database  "
                             : cpCode == 3                ? "solid heat capacity cp=fu(T) from database "
                             : cpCode == 4                ? "liquid heat capacity cp=fu(T) from database "
                                                          : "");
  pKombi[Idx(i)]->setToolTip(" Vapour press equ. pLV=Fu(T) from database ");
}

void FrmKModell::SelectSubstanceEntries(int i) {
  ProjectState& s = st();
  const QString stored = FromAnsi(s.VpEquationNames.at(Idx(s.VpEquation.at(Idx(i)))).trimmed());
  const int found = pKombi[Idx(i)]->findText(stored);
  Select(pKombi[Idx(i)], std::max(found, 0), [this, i] { pKombi_Click(i); });

  const int code = s.CpEquation.at(Idx(i));
  QComboBox* cp = cpKombi[Idx(i)];
  if (code == 3 || code == 4) {
    Fill(cp, {FromAnsi(s.CpEquationNames.at(Idx(code)))});
    cp->setStyleSheet(code == 3 ? "color: white; background-color: black;" : "color: white; background-color: navy;");
    Select(cp, 0, [this, i] { cpKombi_Click(i); });
    return;
  }
  cp->setStyleSheet("");
  Select(cp, cp->count() > 0 ? CpPosition(code, s.CpIgPolyAvailable.at(Idx(i))) : -1, [this, i] { cpKombi_Click(i); });
}

void FrmKModell::Form_Load() {
  ProjectState& s = st();
  loaded_ = false;
  move(x(), Tw(100));
  cmdOKModell->setText("Models OK\nContinue >");
  rows_ = std::clamp(std::min<int>(s.KompCount, static_cast<int>(s.Komp.size()) - 1), 0, kRows);
  const int n = rows_;
  Frame4->setMinimumHeight(Tw(260 * n + 500));
  setWindowTitle("Models");
  for (int k = 0; k < 4; ++k) Option_parEinheit[Idx(k)]->setChecked(k == s.GEParUnit);
  Option_parEinheit_Click(s.GEParUnit);
  CheckDataAvailability(st());
  for (int code = 0; code <= 6; ++code) s.GEModelNames[Idx(code)] = GEModelName(code);

  for (int i = 1; i <= kRows; ++i)
    for (QWidget* w : {static_cast<QWidget*>(nr[Idx(i)]), static_cast<QWidget*>(nam[Idx(i)]),
                       static_cast<QWidget*>(pKombi[Idx(i)]), static_cast<QWidget*>(chkHenry[Idx(i)]),
                       static_cast<QWidget*>(cpKombi[Idx(i)]), static_cast<QWidget*>(chkRhoS[Idx(i)]),
                       static_cast<QWidget*>(chkRhoL[Idx(i)]), static_cast<QWidget*>(chkcpS[Idx(i)]),
                       static_cast<QWidget*>(chkcpL[Idx(i)])})
      w->setVisible(false);
  for (int i = 1; i <= n; ++i) FillSubstanceLists(i);
  Frame5->setToolTip(" L or S density function rho(T) available   ");
  Frame6->setToolTip(" L or S heat capacity function cp(T) available  ");
  for (int i = 1; i <= n; ++i) SelectSubstanceEntries(i);

  // UNIFAC needs the groups of database substances; a project without database has none.
  if (s.NoDbProject)
    s.ModUnifUsable = s.OrigUnifUsable = false;
  else
    CheckUnifacParameters(env());
  s.GEModel = UsableGEModel(s.GEModel, s.OrigUnifUsable, s.ModUnifUsable);
  const std::vector<int> ge = GEModelChoices(s.OrigUnifUsable, s.ModUnifUsable);
  QStringList geNames;
  for (int code : ge) geNames << QString::fromStdString(GEModelName(code));
  Fill(GEKombi, geNames);
  Select(GEKombi, ListPosition(ge, s.GEModel), [this] { GEKombi_Click(); });

  vapourModelTips_ = {"", "", " cubic Equation Of State ", " cubic Equation Of State "};
  const std::vector<int> vapour = VapourModelChoices(s.AllCritical, s.AllOmega);
  QStringList vapourNames;
  for (int code : vapour) vapourNames << FromAnsi(VapourModelName(s, code));
  Fill(DampfKombi, vapourNames);
  Select(DampfKombi, VapourModelPosition(s.VapourModel, vapour), [this] { DampfKombi_Click(); });

  if (s.MixingRule == 0) s.MixingRule = 2;
  cmbMixRule_Click();
  if (s.VapourModel >= 1) {
    const int position = MixingRulePosition(s.MixingRule, s.VapourModel);
    if (position != cmbMixRule->currentIndex()) Select(cmbMixRule, position, [this] { cmbMixRule_Click(); });
  }

  QStringList ulich;
  for (const UlichEntry& e : UlichEntries()) ulich << e.text;
  Fill(cmbUlich, ulich);
  const int ulichPosition = UlichPosition(s.UlichOption);
  Select(cmbUlich, ulichPosition, [] {});
  cmbUlich->setToolTip(UlichEntries()[Idx(ulichPosition)].tip);

  Label2->setText(s.VapourModel >= 1 && s.VapourModel <= 3 ? "Mixing Rule for Virial Coefficient:"
                  : s.VapourModel == 0                    ? ""
                                                          : "Mixing Rule for EOS-Par. A:");
  s.ProjectDefined = true;
  loaded_ = true;
}

// ---------------------------------------------------------------------------------------------
// Choices

void FrmKModell::GEKombi_Click() {
  ProjectState& s = st();
  const QString text = Selected(GEKombi);
  for (int code : {0, 1, 2, 5, 6})
    if (text == QString::fromStdString(GEModelName(code))) SetCode(s.GEModel, code);
  const bool parameters = GEModelHasParameters(s.GEModel);
  Bezeichnung4->setEnabled(parameters);
  GEParButton->setEnabled(parameters);
  for (QRadioButton* o : Option_parEinheit) o->setEnabled(parameters);
  if (s.GEParUnit >= 0 && s.GEParUnit <= 3) {
    Option_parEinheit[Idx(s.GEParUnit)]->setChecked(true);
    Option_parEinheit_Click(s.GEParUnit);
  }
}

void FrmKModell::Option_parEinheit_Click(int index) {
  if (index < 0 || index > 3) return;
  SetCode(st().GEParUnit, index);
  for (int k = 0; k < 4; ++k) {
    QFont f = Option_parEinheit[Idx(k)]->font();
    f.setBold(k == index);
    Option_parEinheit[Idx(k)]->setFont(f);
  }
}

void FrmKModell::DampfKombi_Click() {
  ProjectState& s = st();
  cmbMixRule->show();
  cmdKijInput->setEnabled(true);
  cmdKijInput->setText("View/Input k(ij)-parameters");
  const int position = DampfKombi->currentIndex();
  if (position >= 0 && position < static_cast<int>(vapourModelTips_.size()))
    DampfKombi->setToolTip(vapourModelTips_[Idx(position)]);
  const QString text = Selected(DampfKombi);
  const auto name = [&](int code) { return FromAnsi(VapourModelName(s, code)); };
  const auto fillRules = [&](int model) {
    QStringList rules;
    for (int code : MixingRuleChoices(model)) rules << FromAnsi(MixingRuleName(s, code));
    Fill(cmbMixRule, rules);
  };
  if (text == name(0)) {
    SetCode(s.VapourModel, 0);
    cmdKijInput->setEnabled(false);
    cmbMixRule->hide();
    Label2->setText("");
  } else if (text == name(1)) {
    fillRules(1);
    if (s.MixingRule == 4 || s.MixingRule == 5) SetCode(s.MixingRule, 1);
    Select(cmbMixRule, MixingRulePosition(s.MixingRule, 1), [this] { cmbMixRule_Click(); });
    Label2->setText("Mixing Rule for Virial Coefficient:");
    if (s.MixingRule == 1) cmdKijInput->setEnabled(false);
    SetCode(s.VapourModel, 1);
  } else if (text == name(4) || text == name(5)) {
    const int model = text == name(5) ? 5 : 4;
    fillRules(model);
    Select(cmbMixRule, MixingRulePosition(s.MixingRule, model), [this] { cmbMixRule_Click(); });
    Label2->setText("Mixing Rule for EOS-Par.A:");
    SetCode(s.VapourModel, model);
    cmdKijInput->setText("Search for/Input k(ij)-parameters");
  }
}

void FrmKModell::cmbMixRule_Click() {
  ProjectState& s = st();
  cmdKijInput->setEnabled(true);
  const QString text = Selected(cmbMixRule);
  if (text == FromAnsi(MixingRuleName(s, 1))) {
    SetCode(s.MixingRule, 1);
    cmdKijInput->setEnabled(false);
  } else if (text == FromAnsi(MixingRuleName(s, 2))) {
    SetCode(s.MixingRule, 2);
  } else if (text == FromAnsi(MixingRuleName(s, 4))) {
    SetCode(s.MixingRule, 4);
  }
}

void FrmKModell::pKombi_Click(int i) {
  const int code = VpEquationCode(st(), ToAnsi(Selected(pKombi[Idx(i)])));
  if (code >= 0) SetCode(st().VpEquation.at(Idx(i)), code);
}

void FrmKModell::cpKombi_Click(int i) {
  const QString text = Selected(cpKombi[Idx(i)]);
  for (int code : {0, 1, 2})
    if (text == QString::fromStdString(st().CpEquationNames.at(Idx(code)))) SetCode(st().CpEquation.at(Idx(i)), code);
}

void FrmKModell::cmbUlich_Click() {
  if (!loaded_) return;
  const int position = cmbUlich->currentIndex();
  if (position < 0) return;
  const UlichEntry& e = UlichEntries()[Idx(position)];
  cmbUlich->setToolTip(e.tip);
  SetCode(st().UlichOption, e.option);
  if (position == 5) AskDeltaCpTemperature(env());
}

void FrmKModell::chkRhoL_Click(int i) { chkRhoL[Idx(i)]->setChecked(true); }

void FrmKModell::nam_Click(int i) {
  st().EditKompIndex = i;
  app_.Show<FrmBankEdit>();
}

void FrmKModell::GEParButton_Click() { app_.ShowModal<FrmGEInput>(); }

void FrmKModell::cmdKijInput_Click() { app_.ShowModal<FrmKijInput>(); }

void FrmKModell::cmdDataState_Click() { DatenSituation(env()); }

// ---------------------------------------------------------------------------------------------
// Leaving the window

void FrmKModell::cmdOKModell_Click() {
  ProjectState& s = st();
  s.WilsonParOk = WilsonParametersOk(s);
  for (int i = 1; i <= rows_; ++i) {
    const bool henry = chkHenry[Idx(i)]->isChecked();
    if (s.UseHenry.at(Idx(i)) != henry) s.ProjectChanged = true;
    s.UseHenry[Idx(i)] = henry;
  }
  SetCode(s.MixingRule, MixingRuleForKij(s.MixingRule, KijPresent(s)));
  if (!s.WilsonParOk) {
    app_.dlg.Message("WILSON-Parameter LAMBDA = 0 not allowed!" + s.NL + "(Valid for all subsystems i - j)." + s.NL +
                         "=> Input GE-Parameters",
                     "WARNING", MsgIcon::Exclamation);
    return;
  }
  Unload();
  s.ProjectComplete = true;
  for (Menu m : {Menu::mnuModell, Menu::mnuStoechio, Menu::mnuOptions, Menu::mnuSaveProject, Menu::mnuCalc,
                 Menu::SaveButton})
    app_.SetMenuEnabled(m, true);
  app_.Show<FrmConditions>();
}

void FrmKModell::cmdCancel_Click() { Unload(); }

void FrmKModell::cmdBack_Click() {
  Unload();
  app_.Show<FrmStoechioMatrix>();
}

}  // namespace qv
