#include "definition/ModelWindow.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "database/DataAvailability.h"
#include "dbcore/SubstanceRecord.h"
#include "definition/ModelChoice.h"
#include "editor/SubstanceEditing.h"
#include "exchange/CodeNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

// The windows this one opens.
class FrmConditions;  // calculation: the conditions of reaction
class FrmGEInput;
class FrmKijInput;
class FrmStoechioMatrix;

namespace {

constexpr int kRowHeight = 24;

QString CpTip(int code) {
  switch (code) {
    case kCpIdealGasPolynomial:
    case kCpIdealGasSinh: return " ideal-gas heat capacity cp(T) from the database  ";
    case kCpSolid: return "solid heat capacity cp=fu(T) from database ";
    case kCpLiquid: return "liquid heat capacity cp=fu(T) from database ";
    default: return "";
  }
}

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
  nr[Idx(i)] = PlainLabel(QString::number(i), this);
  nr[Idx(i)]->setObjectName(Indexed("nr", i));
  nam[Idx(i)] = PlainLabel("", this);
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
  for (QComboBox* list : {pKombi[Idx(i)], cpKombi[Idx(i)]})
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] { ListChanged(list); });

  const auto indicator = [&](QGroupBox* frame, std::array<QCheckBox*, kRows + 1>& boxes, const char* name, int column) {
    auto* box = new QCheckBox(frame);
    box->setObjectName(Indexed(name, i));
    box->setChecked(true);
    boxes[Idx(i)] = box;
    static_cast<QGridLayout*>(frame->layout())->addWidget(rowWidget(box), i, column);
    // An indicator shows the data; a click cannot clear it.
    connect(box, &QCheckBox::toggled, box, [box] { box->setChecked(true); });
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
    auto* label = PlainLabel(text, frame);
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
  l->addWidget(PlainLabel("Model for activity coefficients", liquid), 0, 0, 1, 2);
  GEKombi = Named(new QComboBox(liquid), "GEKombi");
  l->addWidget(GEKombi, 1, 0, 1, 2);
  Bezeichnung4 = PlainLabel("Unit of the GE-Model parameters:", "Bezeichnung4", liquid);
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
  v->addWidget(PlainLabel("Equation of State", vapour), 0, 0);
  DampfKombi = Named(new QComboBox(vapour), "DampfKombi");
  v->addWidget(DampfKombi, 1, 0, 1, 2);
  Label2 = PlainLabel("", "Label2", vapour);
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
  // The long caption may take two lines: the vapour box beside it widens with an equation of state.
  auto* heatCaption =
      PlainLabel("options for the calculation of the mol. heat capacity/capacities of reaction(s)", heat);
  heatCaption->setWordWrap(true);
  h->addWidget(heatCaption, 0, 0);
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

  for (QComboBox* list : {GEKombi, DampfKombi, cmbMixRule, cmbUlich})
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] { ListChanged(list); });
  connect(GEParButton, &QPushButton::clicked, this, &FrmKModell::GEParButton_Click);
  connect(cmdKijInput, &QPushButton::clicked, this, &FrmKModell::cmdKijInput_Click);
  connect(cmdDataState, &QPushButton::clicked, this, &FrmKModell::cmdDataState_Click);
  connect(cmdOKModell, &QPushButton::clicked, this, &FrmKModell::cmdOKModell_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &FrmKModell::cmdCancel_Click);
  connect(cmdBack, &QPushButton::clicked, this, &FrmKModell::cmdBack_Click);
  OnKey(this, Qt::Key_Escape, [this] { cmdCancel_Click(); });
  // An equation of state brings its mixing rule and a wider k(ij) button into the window.
  GrowWithContent(this);
  connect(cmdGEHelp, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::ActivityModels); });
  connect(cmdHelpVPhase, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::VapourPhase); });
  connect(cmdHelpUlich, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::HeatCapacityOfReaction); });
}

// ---------------------------------------------------------------------------------------------
// Loading: the view of the project

void FrmKModell::Form_Load() {
  move(x(), Tw(100));
  setWindowTitle("Models");
  cmdOKModell->setText("Models OK\nContinue >");
  RefreshModelData(env());
  const ModelView view = BuildModelView(st());
  rows_ = static_cast<int>(view.substances.size());
  Frame4->setMinimumHeight(Tw(260 * rows_ + 500));
  Frame5->setToolTip(" L or S density function rho(T) available   ");
  Frame6->setToolTip(" L or S heat capacity function cp(T) available  ");
  const auto filling = fill_.Scope();
  for (int i = 1; i <= kRows; ++i) {
    const bool shown = i <= rows_;
    for (QWidget* w :
         {static_cast<QWidget*>(nr[Idx(i)]), static_cast<QWidget*>(nam[Idx(i)]), static_cast<QWidget*>(pKombi[Idx(i)]),
          static_cast<QWidget*>(chkHenry[Idx(i)]), static_cast<QWidget*>(cpKombi[Idx(i)])})
      w->setVisible(shown);
    if (!shown)
      for (QCheckBox* box : {chkRhoS[Idx(i)], chkRhoL[Idx(i)], chkcpS[Idx(i)], chkcpL[Idx(i)]}) box->setVisible(false);
  }
  for (int i = 1; i <= rows_; ++i) {
    const SubstanceModels& row = view.substances[Idx(i - 1)];
    nam[Idx(i)]->setText(FromAnsi(row.name));
    chkHenry[Idx(i)]->setChecked(row.henry);
    chkRhoL[Idx(i)]->setVisible(row.rhoLiquid);
    chkRhoL[Idx(i)]->setToolTip(" Liquid densities available ");
    chkRhoS[Idx(i)]->setVisible(row.rhoSolid);
    chkcpS[Idx(i)]->setVisible(row.cpSolid);
    chkcpL[Idx(i)]->setVisible(row.cpLiquid);
    pKombi[Idx(i)]->setToolTip(" Vapour press equ. pLV=Fu(T) from database ");
  }
  ShowChoices(view);
}

// Every list and what follows from the choices, as the view has them.
void FrmKModell::ShowChoices(const ModelView& view) {
  const auto filling = fill_.Scope();
  shown_ = EntryOf(view);
  for (int i = 1; i <= rows_; ++i) {
    const SubstanceModels& row = view.substances[Idx(i - 1)];
    FillList(pKombi[Idx(i)], row.vapourPressure);
    QComboBox* cp = cpKombi[Idx(i)];
    FillList(cp, row.heatCapacity);
    cp->setStyleSheet(!row.cpFixed             ? ""
                      : row.cpCode == kCpSolid ? "color: white; background-color: black;"
                                               : "color: white; background-color: navy;");
    cp->setToolTip(CpTip(row.cpCode));
  }
  FillList(GEKombi, view.activityModels);
  Bezeichnung4->setEnabled(view.geParameters);
  GEParButton->setEnabled(view.geParameters);
  for (int k = 0; k < 4; ++k) {
    QRadioButton* unit = Option_parEinheit[Idx(k)];
    unit->setEnabled(view.geParameters);
    const bool chosen = k == PositionOf(view.geParUnit, kGeParUnits);
    unit->setChecked(chosen);
    SetBold(unit, chosen);
  }
  FillList(DampfKombi, view.vapourModels);
  DampfKombi->setToolTip(IsCubicGasModel(view.vapourModel) ? " cubic Equation Of State " : "");
  FillList(cmbMixRule, view.mixingRules);
  cmbMixRule->setVisible(view.vapourModel != kGasIdeal);
  Label2->setText(FromAnsi(view.mixingRuleCaption));
  cmdKijInput->setEnabled(view.kijEnabled);
  cmdKijInput->setText(FromAnsi(view.kijCaption));
  FillList(cmbUlich, view.ulich);
  cmbUlich->setToolTip(kUlichOptionNames.at(Idx(view.ulich.position)).tip);
}

// ---------------------------------------------------------------------------------------------
// Choices

ModelEntry FrmKModell::Entry() const {
  ModelEntry e = shown_;
  for (int i = 1; i <= rows_; ++i) {
    e.vpCodes[Idx(i - 1)] = CodeShown(pKombi[Idx(i)], e.vpCodes[Idx(i - 1)]);
    e.cpCodes[Idx(i - 1)] = ChosenCpCode(CodeShown(cpKombi[Idx(i)], e.cpCodes[Idx(i - 1)]), e.cpCodes[Idx(i - 1)]);
    e.henry[Idx(i - 1)] = chkHenry[Idx(i)]->isChecked();
  }
  e.geModel = CodeShown(GEKombi, e.geModel);
  e.vapourModel = CodeShown(DampfKombi, e.vapourModel);
  e.mixingRule = CodeShown(cmbMixRule, e.mixingRule);
  e.ulichOption = CodeShown(cmbUlich, e.ulichOption);
  return e;
}

void FrmKModell::ApplyChoices(const ModelEntry& entry) {
  ApplyModelChoices(env(), entry);
  ShowChoices(BuildModelView(st()));
}

void FrmKModell::ListChanged(QComboBox* list) {
  if (fill_.Filling()) return;
  ApplyChoices(Entry());
  // "cp(k) = const, T chosen" asks for its temperature.
  if (list == cmbUlich && CodeShown(cmbUlich, kUlichExact) == kUlichAtChosenTemperature) {
    AskDeltaCpTemperature(env());
    ShowChoices(BuildModelView(st()));
  }
}

void FrmKModell::Option_parEinheit_Click(int index) {
  const std::optional<GeParUnitCode> unit = CodeAt(index, kGeParUnits);
  if (!unit) return;
  ModelEntry e = Entry();
  e.geParUnit = *unit;
  ApplyChoices(e);
}

void FrmKModell::nam_Click(int i) {
  if (auto* editor = app_.Get<SubstanceEditing>()) editor->EditSubstance(i);
}

// The parameter windows read the models chosen.
void FrmKModell::GEParButton_Click() {
  ApplyChoices(Entry());
  app_.ShowModal<FrmGEInput>();
}

void FrmKModell::cmdKijInput_Click() {
  ApplyChoices(Entry());
  app_.ShowModal<FrmKijInput>();
}

void FrmKModell::cmdDataState_Click() { DatenSituation(env()); }

// ---------------------------------------------------------------------------------------------
// Leaving the window

void FrmKModell::cmdOKModell_Click() {
  const Outcome outcome = ApplyModels(env(), Entry());
  ShowMessages(app_.dlg, outcome);
  if (!outcome.ok) return;
  App& app = app_;  // this window is gone after the next step
  Unload();
  app.Show<FrmConditions>();
}

void FrmKModell::cmdCancel_Click() { Unload(); }

void FrmKModell::cmdBack_Click() {
  App& app = app_;
  Unload();
  app.Show<FrmStoechioMatrix>();
}

}  // namespace qv
