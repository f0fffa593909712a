#include "results/ResultWindow.h"

#include "calculation/ConditionsDisplay.h"
#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "editor/SubstanceEditing.h"
#include "results/RecordFile.h"
#include "results/ResultLook.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

// The windows this one opens.
class FrmGFenster;       // results: the Gibbs-function window
class FrmGraphInput;     // diagrams: the diagram choice
class FrmResultTabelle;  // results: the list of results
class FrmThAnalysis;     // results: the thermodynamic analysis

namespace {

constexpr const char* kRunCaption = "Calculate\nEquilibrium mixture";
constexpr const char* kWaitCaption = "... wait";
constexpr int kConstantWidth = 1500;  // twips: "-1.234567E+000" with room
constexpr int kCellWidth = 1400;
constexpr int kBoxMargins = 240;  // twips of frame and margins around a box's text
const QString kLongestExtent = "-1.23456789012345E-05";
constexpr int kRowSpacing = 2;       // pixels between the rows of a table
constexpr int kButtonSpacing = 750;  // twips between the buttons of the right-hand columns
constexpr int kRightGap = 100;       // twips between the window and the right edge
const char* const kQuantityCaptions[FrmCalcResults::kQuantities] = {
    "amount of subst.   n(i)/kmol", "mole fraction   x(i)", "mass m(i)/kg", "mass fraction",
    "V: fugacity/kPa ;  L,S: activity "};
// The Greek letters the design shows in the Symbol font.
const QString kPhi = QString(QChar(0x03C6));
const QString kXi = QString(QChar(0x03BE));
const QString kEta = QString(QChar(0x03B7));
const QString kSigma = QString(QChar(0x03A3));

QLineEdit* Box(QWidget* parent, const char* name, int i, int widthTwips) {
  auto* box = Named(new QLineEdit(parent), i > 0 ? Indexed(name, i) : QString(name));
  box->setMinimumWidth(Tw(widthTwips));
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  return box;
}

// A small letter set low beside a symbol: the x and phi of K(x phi).
QLabel* Index(QWidget* parent, const QString& text, const QString& name) {
  auto* label = PlainLabel(text, name, parent);
  QFont f = label->font();
  f.setPointSizeF(f.pointSizeF() * 0.8);
  label->setFont(f);
  label->setAlignment(Qt::AlignBottom);
  return label;
}

// Two header lines: a word over a symbol with its indices.
QWidget* Header(QWidget* parent, QLabel* top, std::initializer_list<QWidget*> bottom) {
  auto* w = new QWidget(parent);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  v->addWidget(top);
  auto* h = new QHBoxLayout;
  h->setSpacing(1);
  for (QWidget* b : bottom) h->addWidget(b, 0, Qt::AlignBottom);
  h->addStretch(1);
  v->addLayout(h);
  return w;
}

void SetText(QLineEdit* box, const std::string& text) {
  box->setText(FromAnsi(text));
  box->setCursorPosition(0);
}

QColor ColumnColour(int column) {
  switch (column) {
    case kColV: return look::kVPhase;
    case kColGlobal: return look::kBothPhases;
    case kColL: return look::kLPhase;
    default: return look::kPurePhases;
  }
}

}  // namespace

FrmCalcResults::FrmCalcResults(App& app) : FormWindow(app) {
  setObjectName("frmCalcResults");
  setWindowTitle(" Results of the Calculation");
  // Twelve substances, or vapour and liquid on a small screen, make the window taller than the
  // main window's area: it is kept within the area, and its content scrolls.
  auto* layout = new QVBoxLayout(ScrollingBody(this));
  BuildReactionFrame();
  layout->addWidget(Frame1);
  lblMsg101 = PlainLabel("", "lblMsg101", this);
  look::PaintBox(lblMsg101, look::kGuidance);
  lblMsg101->setAutoFillBackground(true);
  lblMsg101->setMargin(Tw(60));
  layout->addWidget(lblMsg101);
  BuildMixtureFrame();
  layout->addWidget(fraResult);
  auto* line = Named(new QFrame(this), "Line1");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  layout->addWidget(line);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildRecordFrame(), 0, Qt::AlignTop);
  bottom->addWidget(BuildButtons(), 0, Qt::AlignTop);
  bottom->addStretch(1);
  layout->addLayout(bottom);
  layout->addStretch(1);
  // "Close <Esc>" is the cancel button even while it is not shown.
  OnKey(this, Qt::Key_Escape, [this] { cmdExit101_Click(); });
  // Its own activation, not the main window's after a dialog: that one would take the keyboard
  // from the window the user works in and bring this one in front.
  OnActivated(this, [this] { Form_Activate(); });
  Form_Load();
}

// ---------------------------------------------------------------------------------------------
// Controls

void FrmCalcResults::BuildReactionFrame() {
  Frame1 = Named(new QGroupBox("Gibbs Function(s) of Reaction, Equilibrium constant(s)", this), "Frame1");
  look::NavyCaption(Frame1, true);
  auto* grid = new QGridLayout(Frame1);
  grid->setVerticalSpacing(kRowSpacing);

  for (int k = 0; k < 2; ++k) optInput_K[Idx(k)] = Named(new QRadioButton(Frame1), Indexed("optInput_K", k));
  Label3 = PlainLabel(" constant  K", "Label3", Frame1);
  LabelPhi = Index(Frame1, kPhi, "LabelPhi");
  auto* deltaHeader =
      Header(Frame1, PlainLabel("delta(R)g0", "Label1", Frame1), {PlainLabel("kJ/kmol", "Label4", Frame1)});
  auto* kHeader =
      Header(Frame1, PlainLabel("Equilibrium", "Label2", Frame1), {Label3, Index(Frame1, "x", "Label7"), LabelPhi});
  auto* deltaCell = new QHBoxLayout;
  deltaCell->addWidget(optInput_K[0]);
  deltaCell->addWidget(deltaHeader, 1);
  auto* kCell = new QHBoxLayout;
  kCell->addWidget(optInput_K[1]);
  kCell->addWidget(kHeader, 1);
  grid->addLayout(deltaCell, 0, 1);
  grid->addLayout(kCell, 0, 2);

  Label10 = PlainLabel(" constant K", "Label10", Frame1);
  Label12 = Index(Frame1, kPhi, "Label12");
  fraKp = Named(
      Header(Frame1, PlainLabel("Equilibrium", "Label9", Frame1), {Label10, Index(Frame1, "p", "Label11"), Label12}),
      "fraKp");
  fraKp->setToolTip(" thermodynamic equilibrium constant (dimensionsless!), see also List of results");
  grid->addWidget(fraKp, 0, 3);
  fraXi = Named(Header(Frame1, PlainLabel("Extent of reaction Xi", "lblXiHeader", Frame1),
                       {PlainLabel("kmol", "lblXiHeader2", Frame1)}),
                "fraXi");
  grid->addWidget(fraXi, 0, 4);

  for (int i = 1; i <= kRows; ++i) {
    labNo[Idx(i)] = PlainLabel(QString("%1").arg(i, 2), Indexed("labNo", i), Frame1);
    txtdeltaG0[Idx(i)] = Box(Frame1, "txtdeltaG0", i, kConstantWidth);
    txtK[Idx(i)] = Box(Frame1, "txtK", i, kConstantWidth);
    txtK[Idx(i)]->setToolTip(" see also list of results ");
    txtKp[Idx(i)] = Box(Frame1, "txtKp", i, kConstantWidth);
    look::PaintBox(txtKp[Idx(i)], look::kComputedBox);
    txtXi[Idx(i)] = Box(Frame1, "txtXi", i, kConstantWidth);
    look::PaintBox(txtXi[Idx(i)], look::kPurePhases);
    // The extent is shown with all its digits.
    txtXi[Idx(i)]->setMinimumWidth(txtXi[Idx(i)]->fontMetrics().horizontalAdvance(kLongestExtent) + Tw(kBoxMargins));
    grid->addWidget(labNo[Idx(i)], i, 0);
    grid->addWidget(txtdeltaG0[Idx(i)], i, 1);
    grid->addWidget(txtK[Idx(i)], i, 2);
    grid->addWidget(txtKp[Idx(i)], i, 3);
    grid->addWidget(txtXi[Idx(i)], i, 4);
    for (const bool kColumn : {false, true}) {
      QLineEdit* box = kColumn ? txtK[Idx(i)] : txtdeltaG0[Idx(i)];
      FilterNumericKeys(box);
      // Enter goes to the next row of the column, unless the list of results is there to open.
      OnEnter(box, [this, kColumn, i] {
        if (cmdDetails->isVisible())
          cmdDetails_Click();
        else
          NextRow(kColumn, i);
      });
    }
    for (QLineEdit* box : {txtdeltaG0[Idx(i)], txtK[Idx(i)]})
      OnEditStart(box, [this, i] {
        if (i <= st().ActiveReactionCount && Idx(i) < st().DeltaRG0.size())
          deltaG0AtEditStart_ = {i, st().DeltaRG0[Idx(i)]};
      });
    connect(txtdeltaG0[Idx(i)], &QLineEdit::textChanged, this, [this, i] { Constant_Change(false, i); });
    connect(txtK[Idx(i)], &QLineEdit::textChanged, this, [this, i] { Constant_Change(true, i); });
  }
  cmdWeiter_2 = NamedButton(kRunCaption, "cmdWeiter_2", Frame1);
  look::GreenButton(cmdWeiter_2);
  cmdWeiter_2->setMinimumHeight(Tw(852));
  grid->addWidget(cmdWeiter_2, 0, 5, 3, 1, Qt::AlignTop);
  grid->setColumnStretch(6, 1);
  for (int k = 0; k < 2; ++k)
    connect(optInput_K[Idx(k)], &QRadioButton::clicked, this, [this, k] { optInput_K_Click(k); });
  connect(cmdWeiter_2, &QPushButton::clicked, this, &FrmCalcResults::cmdWeiter_2_Pressed);
}

void FrmCalcResults::BuildMixtureFrame() {
  fraResult = Named(new QGroupBox("Final Mixture", this), "fraResult");
  look::NavyCaption(fraResult, true);
  auto* outer = new QHBoxLayout(fraResult);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(kRowSpacing);
  lblPhaseV = PlainLabel("V-Phase", "lblPhaseV", fraResult);
  lblPhaseGlob = PlainLabel("global", "lblPhaseGlob", fraResult);
  lblPhaseL = PlainLabel("L-phase", "lblPhaseL", fraResult);
  lblPhasePur = PlainLabel("Pure Subst. Phase(s)", "lblPhasePur", fraResult);
  QLabel* headers[] = {lblPhaseV, lblPhaseGlob, lblPhaseL, lblPhasePur};
  for (int c = 0; c < 4; ++c) grid->addWidget(headers[c], 0, c + 1, Qt::AlignHCenter);
  for (int i = 1; i <= kRows; ++i) {
    labNoRes[Idx(i)] =
        PlainLabel(QString(i <= 10 ? "Subst. %1" : "subst. %1").arg(i), Indexed("labNoRes", i), fraResult);
    OnLabelClick(labNoRes[Idx(i)], [this, i] { labNoRes_Click(i); });
    txtNres_V[Idx(i)] = Box(fraResult, "txtNres_V", i, kCellWidth);
    txtNres_Glob[Idx(i)] = Box(fraResult, "txtNres_Glob", i, kCellWidth);
    txtNres_L[Idx(i)] = Box(fraResult, "txtNres_L", i, kCellWidth);
    txtNres_L0[Idx(i)] = Box(fraResult, "txtNres_L0", i, kCellWidth);
    grid->addWidget(labNoRes[Idx(i)], i, 0);
    QLineEdit* cells[] = {txtNres_V[Idx(i)], txtNres_Glob[Idx(i)], txtNres_L[Idx(i)], txtNres_L0[Idx(i)]};
    for (int c = 0; c < 4; ++c) grid->addWidget(cells[c], i, c + 1);
  }
  labsum = PlainLabel(kSigma, "labsum", fraResult);
  labsum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(labsum, kRows + 1, 0);
  txtSumV = Box(fraResult, "txtSumV", 0, kCellWidth);
  txtSumGlob = Box(fraResult, "txtSumGlob", 0, kCellWidth);
  txtSumL = Box(fraResult, "txtSumL", 0, kCellWidth);
  txtSumPur = Box(fraResult, "txtSumPur", 0, kCellWidth);
  QLineEdit* sums[] = {txtSumV, txtSumGlob, txtSumL, txtSumPur};
  for (int c = 0; c < 4; ++c) {
    look::PaintBox(sums[c], look::kSums);
    grid->addWidget(sums[c], kRows + 1, c + 1);
  }
  outer->addLayout(grid);

  auto* right = new QVBoxLayout;
  fraUnits = Named(new QGroupBox(" Output Quantities", fraResult), "fraUnits");
  look::NavyCaption(fraUnits, false);
  auto* units = new QGridLayout(fraUnits);
  units->setVerticalSpacing(kRowSpacing);
  // xi(i), the symbol of the mass fraction, beside its option.
  lblXiHeader1 = PlainLabel(kXi, "lblXiHeader1", fraUnits);
  Label8 = PlainLabel("(i)", "Label8", fraUnits);
  for (int k = 0; k < kQuantities; ++k) {
    optResUnit[Idx(k)] = Named(new QRadioButton(kQuantityCaptions[k], fraUnits), Indexed("optResUnit", k));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(optResUnit[Idx(k)]);
    if (k == kMassFractions) {
      row->addSpacing(Tw(60));
      row->addWidget(lblXiHeader1);
      row->addWidget(Label8);
    }
    row->addStretch(1);
    units->addLayout(row, k, 0);
    connect(optResUnit[Idx(k)], &QRadioButton::clicked, this, [this, k] { optResUnit_Click(k); });
  }
  right->addWidget(fraUnits);
  lbleta1 = PlainLabel("Vapour fraction", "lbleta1", fraResult);
  lbleta2 = PlainLabel(kEta, "lbleta2", fraResult);
  lbleta3 = Index(fraResult, "V", "lbleta3");
  txtEtaVText = Box(fraResult, "txtEtaVText", 0, kCellWidth);
  look::PaintBox(txtEtaVText, look::kPurePhases);
  auto* eta = new QHBoxLayout;
  eta->setSpacing(2);
  for (QWidget* w : {static_cast<QWidget*>(lbleta1), static_cast<QWidget*>(lbleta2), static_cast<QWidget*>(lbleta3)})
    eta->addWidget(w);
  eta->addWidget(txtEtaVText, 1);
  right->addLayout(eta);
  right->addStretch(1);
  outer->addLayout(right);
  outer->addStretch(1);
}

QWidget* FrmCalcResults::BuildRecordFrame() {
  fraProtokoll = Named(new QGroupBox("Generate a record of the result", this), "fraProtokoll");
  look::NavyCaption(fraProtokoll, true);
  auto* v = new QVBoxLayout(fraProtokoll);
  v->addWidget(PlainLabel("(readable by MS-EXCEL)", "Label5", fraProtokoll));
  auto* file = new QHBoxLayout;
  file->addWidget(PlainLabel("File opened:", "Label6", fraProtokoll));
  lblProtText2 = PlainLabel("Filename", "lblProtText2", fraProtokoll);
  lblProtText2->setStyleSheet("color: blue;");
  file->addWidget(lblProtText2, 1);
  v->addLayout(file);
  cmdProtokoll = NamedButton("Record of the results", "cmdProtokoll", fraProtokoll);
  cmdOpenNew = NamedButton("Close file / Open a new file\nand send record to clipboard", "cmdOpenNew", fraProtokoll);
  for (QPushButton* b : {cmdProtokoll, cmdOpenNew}) {
    look::GreenButton(b);
    v->addWidget(b);
  }
  fraSep = Named(new QGroupBox("delimiter for CSV file", fraProtokoll), "fraSep");
  cmbSep = Named(new QComboBox(fraSep), "cmbSep");
  cmbSep->setToolTip(" semicolon recommended");
  (new QVBoxLayout(fraSep))->addWidget(cmbSep);
  v->addWidget(fraSep);
  connect(cmdProtokoll, &QPushButton::clicked, this, &FrmCalcResults::cmdProtokoll_Click);
  connect(cmdOpenNew, &QPushButton::clicked, this, &FrmCalcResults::cmdOpenNew_Click);
  connect(cmbSep, &QComboBox::currentIndexChanged, this, &FrmCalcResults::cmbSep_Click);
  return fraProtokoll;
}

QWidget* FrmCalcResults::BuildButtons() {
  auto* w = new QWidget(this);
  auto* grid = new QGridLayout(w);
  grid->setVerticalSpacing(Tw(kButtonSpacing) - Tw(480));
  cmdThAnalysis = NamedButton("Thermodynamic Analysis", "cmdThAnalysis", w);
  cmdGFenster = NamedButton("Function G for heterogen. Syst.", "cmdGFenster", w,
                            " only activ in the case of heterogeneous systems (L - V) ");
  cmdGrafik = NamedButton("Diagram Fu(Xi)", "cmdGrafik", w, " thermodynamic function vs. extent of reaction ");
  cmdDetails = NamedButton("List of results", "cmdDetails", w, " Summary ");
  cmdEndCalc = NamedButton("End of Calculation", "cmdEndCalc", w);
  cmdExit101 = NamedButton("Close <Esc>", "cmdExit101", w);
  look::GreenButton(cmdEndCalc);
  look::GreenButton(cmdExit101);
  grid->addWidget(cmdThAnalysis, 0, 0);
  grid->addWidget(cmdGFenster, 1, 0);
  grid->addWidget(cmdGrafik, 2, 0);
  grid->addWidget(cmdDetails, 0, 1);
  grid->addWidget(cmdExit101, 1, 1);
  grid->addWidget(cmdEndCalc, 2, 1);
  for (QPushButton* b : {cmdThAnalysis, cmdGFenster, cmdGrafik, cmdDetails, cmdEndCalc, cmdExit101})
    b->setMinimumHeight(Tw(480));
  connect(cmdThAnalysis, &QPushButton::clicked, this, &FrmCalcResults::cmdThAnalysis_Click);
  connect(cmdGFenster, &QPushButton::clicked, this, &FrmCalcResults::cmdGFenster_Click);
  connect(cmdGrafik, &QPushButton::clicked, this, &FrmCalcResults::cmdGrafik_Click);
  connect(cmdDetails, &QPushButton::clicked, this, &FrmCalcResults::cmdDetails_Click);
  connect(cmdEndCalc, &QPushButton::clicked, this, &FrmCalcResults::cmdEndCalc_Click);
  connect(cmdExit101, &QPushButton::clicked, this, &FrmCalcResults::cmdExit101_Click);
  return w;
}

// ---------------------------------------------------------------------------------------------
// Loading, activation, place

void FrmCalcResults::Form_Load() {
  const ResultWindowLoadView v = BuildResultWindowLoadView(st());
  const auto filling = fill_.Scope();
  lblProtText2->setText(FromAnsi(v.recordFile));
  lblPhaseGlob->setEnabled(v.globalEnabled);
  txtSumGlob->setEnabled(v.globalEnabled);
  // Until the calculation start fills it, the window shows no row and no result.
  for (int i = 1; i <= kRows; ++i) {
    for (QWidget* w : {static_cast<QWidget*>(labNo[Idx(i)]), static_cast<QWidget*>(txtdeltaG0[Idx(i)]),
                       static_cast<QWidget*>(txtK[Idx(i)]), static_cast<QWidget*>(txtKp[Idx(i)]),
                       static_cast<QWidget*>(txtXi[Idx(i)]), static_cast<QWidget*>(labNoRes[Idx(i)]),
                       static_cast<QWidget*>(txtNres_V[Idx(i)]), static_cast<QWidget*>(txtNres_Glob[Idx(i)]),
                       static_cast<QWidget*>(txtNres_L[Idx(i)]), static_cast<QWidget*>(txtNres_L0[Idx(i)])})
      w->hide();
    if (Idx(i) <= v.substanceNames.size()) {
      const QString name = FromAnsi(v.substanceNames[Idx(i - 1)]);
      labNoRes[Idx(i)]->setText(name);
      labNoRes[Idx(i)]->setToolTip(PlainTip(name));
    }
  }
  for (QWidget* w :
       {static_cast<QWidget*>(fraKp), static_cast<QWidget*>(fraXi), static_cast<QWidget*>(fraResult),
        static_cast<QWidget*>(fraProtokoll), static_cast<QWidget*>(lblMsg101), static_cast<QWidget*>(cmdThAnalysis),
        static_cast<QWidget*>(cmdDetails), static_cast<QWidget*>(cmdExit101), static_cast<QWidget*>(lblXiHeader1)})
    w->hide();
  cmdGFenster->setEnabled(v.gibbsEnabled);
  optResUnit[Idx(std::clamp(v.quantity, 0, kQuantities - 1))]->setChecked(true);
  optResUnit_Click(std::clamp(v.quantity, 0, kQuantities - 1));
  optInput_K[Idx(v.inputOption)]->setChecked(true);
  ShowInputColumns();
  for (QRadioButton* o : optInput_K) o->setVisible(v.inputOptionsVisible);
  cmdGrafik->setVisible(v.diagramVisible);
  if (st().ManualK)
    for (int i = 1; i <= kRows; ++i)
      for (QLineEdit* box : {txtdeltaG0[Idx(i)], txtK[Idx(i)]}) SelectAllOnFocus(box);
  cmbSep->addItems({"Semicolon", "Comma", "Tab"});
  cmbSep->setCurrentIndex(v.separatorIndex);
  cmdOpenNew->setEnabled(v.openNewEnabled);
}

void FrmCalcResults::Form_Activate() {
  {
    const auto filling = fill_.Scope();
    cmbSep->setCurrentIndex(SeparatorIndex(st().Trennzeichen));
  }
  const OptionText option = ActivityQuantityText(st().VapourModel);
  optResUnit[4]->setText(FromAnsi(option.caption));
  optResUnit[4]->setToolTip(FromAnsi(option.tip));
  // Activated by a click into one of its controls, the window keeps the keyboard where the click put it.
  if (QApplication::mouseButtons() != Qt::NoButton && isAncestorOf(QApplication::focusWidget())) return;
  if (optInput_K[0]->isChecked() && txtdeltaG0[1]->isVisible())
    txtdeltaG0[1]->setFocus();
  else if (txtK[1]->isVisible())
    txtK[1]->setFocus();
}

// At the right of the main window, as low as it fits, when it is first shown; afterwards it stays
// where the user put it as far as its new size lets it stay inside the main window. Maximised by
// the user, it stays so.
void FrmCalcResults::Place() {
  FitToContent(this);
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!sub || !sub->parentWidget() || sub->isMaximized() || sub->isMinimized()) return;
  const QSize area = sub->parentWidget()->size();
  const int right = area.width() - sub->width() - Tw(kRightGap), bottom = area.height() - sub->height();
  const QPoint at = placed_ ? QPoint(std::min(sub->x(), right), std::min(sub->y(), bottom)) : QPoint(right, bottom);
  placed_ = true;
  sub->move(std::max(0, at.x()), std::max(0, at.y()));
  KeepOnScreen(this);
}

// ---------------------------------------------------------------------------------------------
// The calculation start and the run of the second stage

void FrmCalcResults::StartCalculation() {
  fraResult->hide();
  fraProtokoll->hide();
  cmdGFenster->hide();
  const CalculationStartView v = ApplyCalculationStart(st());
  Frame1->setTitle(FromAnsi(v.frameCaption));
  cmdWeiter_2->setVisible(v.runButtonVisible);
  ShowRows(v.rows, v.kpVisible);
  if (!st().ManualK) {
    cmdWeiter_2_Click();
    return;
  }
  app_.Show<FrmCalcResults>();
  Place();
  Form_Activate();
}

void FrmCalcResults::SetConditionsCaption(bool running) {
  if (auto* conditions = app_.Get<ConditionsDisplay>()) conditions->ShowRunning(running);
}

void FrmCalcResults::cmdWeiter_2_Click() {
  if (running_) return;
  running_ = true;
  cmdWeiter_2->setText(kWaitCaption);
  cmdWeiter_2->repaint();
  SolverRunner runner(env(), *app_.solverLauncher);
  const ReturnCode code = RunResultWindowStage(env(), runner, [this](bool on) { SetConditionsCaption(on); });
  cmdWeiter_2->setText(kRunCaption);
  running_ = false;
  if (LayoutForCode(code) == ResultLayout::Closed) {
    Unload();
    return;
  }
  const ResultRunView run = ApplyResultRun(st(), code);
  if (auto* conditions = app_.Get<ConditionsDisplay>())
    conditions->ShowStartState(run.startState.volume, run.startState.keptFunction);
  ShowRun(run);
  app_.Show<FrmCalcResults>();
  Place();
  Form_Activate();
}

// The run from code after the calculation start takes the constants the start wrote; the user's
// press takes those the input boxes show, or none.
void FrmCalcResults::cmdWeiter_2_Pressed() {
  const Outcome typed = CheckManualConstants(st(), ManualInputTexts());
  ShowMessages(app_.dlg, typed);
  if (typed.ok) cmdWeiter_2_Click();
}

std::vector<std::string> FrmCalcResults::ManualInputTexts() const {
  std::vector<std::string> texts;
  for (int i = 1; i <= app_.st.ActiveReactionCount && i <= kRows; ++i)
    texts.push_back(ToAnsi((app_.st.InputModeK ? txtK : txtdeltaG0)[Idx(i)]->text()));
  return texts;
}

bool FrmCalcResults::QueryUnload() { return !running_; }

void FrmCalcResults::ShowRows(const std::vector<ReactionRowView>& rows, bool kpVisible) {
  const auto filling = fill_.Scope();
  fraKp->setVisible(kpVisible);
  for (std::size_t k = 0; k < rows.size() && k < kRows; ++k) {
    const int i = static_cast<int>(k) + 1;
    const ReactionRowView& row = rows[k];
    labNo[Idx(i)]->setText(FromAnsi(row.label));
    SetText(txtdeltaG0[Idx(i)], row.deltaG0Text);
    SetText(txtK[Idx(i)], row.kText);
    SetText(txtKp[Idx(i)], row.kpText);
    SetText(txtXi[Idx(i)], row.xiText);
    for (QWidget* w : {static_cast<QWidget*>(labNo[Idx(i)]), static_cast<QWidget*>(txtdeltaG0[Idx(i)]),
                       static_cast<QWidget*>(txtK[Idx(i)])})
      w->show();
    txtKp[Idx(i)]->setVisible(kpVisible);
  }
  ShowInputColumns();
  for (std::size_t k = 0; k < rows.size() && k < kRows; ++k)
    PaintConstants(static_cast<int>(k) + 1, rows[k].deltaG0Colour, rows[k].kColour);
}

void FrmCalcResults::PaintConstants(int i, TextColour deltaG0, TextColour k) {
  const InputColumns input = InputColumnsOf(st());
  look::PaintBox(txtdeltaG0[Idx(i)], input.deltaG0Editable ? look::kInputBox : look::kComputedBox,
                 look::ColourOf(deltaG0));
  look::PaintBox(txtK[Idx(i)], input.kEditable ? look::kInputBox : look::kComputedBox, look::ColourOf(k));
}

void FrmCalcResults::ShowLayout(ResultLayout layout) {
  const bool full = layout == ResultLayout::Full;
  const bool guidance = layout == ResultLayout::Guidance;
  for (QWidget* w :
       {static_cast<QWidget*>(fraResult), static_cast<QWidget*>(fraProtokoll), static_cast<QWidget*>(cmdThAnalysis),
        static_cast<QWidget*>(cmdGFenster), static_cast<QWidget*>(cmdGrafik)})
    w->setVisible(full);
  cmdDetails->setVisible(!guidance);
  cmdEndCalc->setVisible(!guidance);
  cmdExit101->setVisible(guidance);
  lblMsg101->setVisible(guidance);
}

void FrmCalcResults::ShowConstantLabels(const ConstantColumnLabels& labels) {
  Label3->setText(FromAnsi(labels.kLabel));
  Label10->setText(FromAnsi(labels.kpLabel));
  LabelPhi->setVisible(labels.phiVisible);
  LabelPhi->setText(labels.phiAsF ? " f" : kPhi);
  Label12->setVisible(labels.kpPhiVisible);
}

void FrmCalcResults::ShowRun(const ResultRunView& run) {
  ShowLayout(run.layout);
  ShowRows(run.rows.rows, run.rows.kpVisible);
  for (int i = 1; i <= kRows; ++i) txtXi[Idx(i)]->setVisible(run.xiVisible && i <= st().ActiveReactionCount);
  fraXi->setVisible(run.xiVisible);
  lblXiHeader1->setVisible(run.xiVisible);
  ShowConstantLabels(run.rows.labels);
  SetText(txtEtaVText, run.rows.etaText);
  for (QWidget* w : {static_cast<QWidget*>(lbleta1), static_cast<QWidget*>(lbleta2), static_cast<QWidget*>(lbleta3),
                     static_cast<QWidget*>(txtEtaVText)})
    w->setVisible(run.rows.etaVisible);
  lblMsg101->setText(FromAnsi(run.guidance).replace("\r\n", "\n"));
  if (run.mixture.mixtureVisible) ShowMixture(run);
  txtSumPur->setVisible(run.rows.pureSumVisible);
  // The substance rows: a pure solid white on black, a pure liquid white on navy, the others in
  // the colours of their columns.
  for (std::size_t k = 0; k < run.rows.substanceStyles.size() && k < kRows; ++k) {
    const int i = static_cast<int>(k) + 1;
    QLineEdit* cells[] = {txtNres_Glob[Idx(i)], txtNres_V[Idx(i)], txtNres_L[Idx(i)], txtNres_L0[Idx(i)]};
    for (int c = 0; c < 4; ++c) {
      switch (run.rows.substanceStyles[k]) {
        case SubstanceRowStyle::PureSolid: look::PaintBox(cells[c], Qt::black, Qt::white); break;
        case SubstanceRowStyle::PureLiquid: look::PaintBox(cells[c], look::kNavy, Qt::white); break;
        case SubstanceRowStyle::Mixing: look::PaintBox(cells[c], ColumnColour(c)); break;
      }
    }
  }
  FitToContent(this);
}

void FrmCalcResults::ShowMixture(const ResultRunView& run) {
  const MixtureView& m = run.mixture;
  fraResult->setTitle(FromAnsi(m.frameCaption));
  const int n = std::min(st().KompCount, kRows);
  for (int i = 1; i <= n; ++i) {
    labNoRes[Idx(i)]->show();
    txtNres_Glob[Idx(i)]->setVisible(m.columnVisible[kColGlobal]);
    txtNres_V[Idx(i)]->setVisible(m.columnVisible[kColV]);
    txtNres_L[Idx(i)]->setVisible(m.columnVisible[kColL]);
    txtNres_L0[Idx(i)]->setVisible(m.columnVisible[kColPure]);
  }
  txtSumGlob->setVisible(m.columnVisible[kColGlobal]);
  txtSumV->setVisible(m.columnVisible[kColV]);
  txtSumL->setVisible(m.columnVisible[kColL]);
  lblPhaseGlob->setVisible(m.columnVisible[kColGlobal]);
  lblPhaseV->setVisible(m.columnVisible[kColV]);
  lblPhaseL->setVisible(m.columnVisible[kColL]);
  lblPhasePur->setVisible(m.columnVisible[kColPure]);
  lblPhaseL->setText(FromAnsi(m.liquidHeader));
  lblPhasePur->setText(FromAnsi(m.pureHeader));
  ShowTable(m.table);
}

void FrmCalcResults::ShowTable(const OutputQuantityTable& t) {
  for (int k = 0; k < kQuantities; ++k) SetBold(optResUnit[Idx(k)], k == t.quantity);
  SetBold(Label8, t.massFractionBold);
  SetBold(lblXiHeader1, t.massFractionBold);
  lblPhaseGlob->setEnabled(t.globalEnabled);
  txtSumGlob->setEnabled(t.globalEnabled);
  for (std::size_t k = 0; k < t.cells.size() && k < kRows; ++k) {
    const int i = static_cast<int>(k) + 1;
    txtNres_Glob[Idx(i)]->setEnabled(t.globalEnabled);
    SetText(txtNres_Glob[Idx(i)], t.cells[k][kColGlobal]);
    SetText(txtNres_V[Idx(i)], t.cells[k][kColV]);
    SetText(txtNres_L[Idx(i)], t.cells[k][kColL]);
    SetText(txtNres_L0[Idx(i)], t.cells[k][kColPure]);
  }
  QLineEdit* sums[4] = {txtSumGlob, txtSumV, txtSumL, txtSumPur};
  for (int c = 0; c < 4; ++c)
    if (t.sums[Idx(c)]) SetText(sums[c], *t.sums[Idx(c)]);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void FrmCalcResults::optResUnit_Click(int index) {
  st().ResUnit = index;
  ShowTable(BuildOutputQuantityTable(st(), index));
}

void FrmCalcResults::ShowInputColumns() {
  const InputColumns input = InputColumnsOf(st());
  for (int i = 1; i <= kRows; ++i) {
    txtdeltaG0[Idx(i)]->setReadOnly(!input.deltaG0Editable);
    txtK[Idx(i)]->setReadOnly(!input.kEditable);
    PaintConstants(i, TextColour::Black, TextColour::Black);
  }
}

void FrmCalcResults::optInput_K_Click(int index) {
  if (!SelectInputColumn(st(), index)) return;
  ShowInputColumns();
  QLineEdit* first = index == 1 ? txtK[1] : txtdeltaG0[1];
  if (isVisible() && first->isVisible()) first->setFocus();
}

// A typed delta(R)G0 or K (or one written by code while manual input is active): the box of the
// other column shows the conversion.
void FrmCalcResults::Constant_Change(bool kColumn, int i) {
  if (fill_.Filling()) return;
  const std::string typed = ToAnsi((kColumn ? txtK : txtdeltaG0)[Idx(i)]->text());
  const std::optional<double> atEditStart =
      deltaG0AtEditStart_.first == i ? std::optional(deltaG0AtEditStart_.second) : std::nullopt;
  const auto c = kColumn ? ApplyKText(st(), i, typed, atEditStart) : ApplyDeltaG0Text(st(), i, typed, atEditStart);
  if (!c) return;
  const auto filling = fill_.Scope();
  SetText((kColumn ? txtdeltaG0 : txtK)[Idx(i)], c->otherText);
  const TextColour other = c->failed ? TextColour::DarkRed : TextColour::Black;
  PaintConstants(i, kColumn ? other : TextColour::Black, kColumn ? TextColour::Black : other);
}

void FrmCalcResults::NextRow(bool kColumn, int i) {
  const int next = i >= st().ActiveReactionCount ? 1 : i + 1;
  (kColumn ? txtK : txtdeltaG0)[Idx(next)]->setFocus();
}

void FrmCalcResults::cmdProtokoll_Click() {
  if (RecordCommaWarning(st()))
    app_.dlg.Message(kRecordCommaWarningText, kRecordCommaWarningTitle, MsgIcon::Exclamation);
  AppendRecord(st());
  cmdOpenNew->setEnabled(true);
}

void FrmCalcResults::cmdOpenNew_Click() {
  const RecordFileClosing closing = CloseRecordFile(st());
  if (!closing.ok) {
    app_.dlg.Message(closing.message, kRecordErrorTitle, MsgIcon::Exclamation);
    return;
  }
  QApplication::clipboard()->setText(FromAnsi(closing.clipboard));
  lblProtText2->setText(FromAnsi(st().RecordFile));
  cmdOpenNew->setEnabled(st().RecordPending);
}

void FrmCalcResults::cmbSep_Click(int index) {
  if (fill_.Filling() || index < 0) return;
  st().Trennzeichen = SeparatorOfIndex(index);
}

void FrmCalcResults::cmdDetails_Click() {
  app_.Close<FrmResultTabelle>();
  if (QWidget* list = app_.Show<FrmResultTabelle>()) list->setFocus();
}

void FrmCalcResults::cmdThAnalysis_Click() {
  if (const auto refusal = AnalysisRefusal(st())) {
    app_.dlg.Message(*refusal, kRefusalTitle, MsgIcon::Critical);
    return;
  }
  app_.Close<FrmThAnalysis>();
  if (QWidget* analysis = app_.Show<FrmThAnalysis>()) analysis->setFocus();
}

void FrmCalcResults::cmdGFenster_Click() { app_.ShowModal<FrmGFenster>(); }

void FrmCalcResults::cmdGrafik_Click() {
  if (const auto refusal = DiagramRefusal(st())) {
    app_.dlg.Message(*refusal, kRefusalTitle, MsgIcon::Critical);
    return;
  }
  app_.ShowModal<FrmGraphInput>();
}

void FrmCalcResults::SetDiagramCaption(const std::string& caption) { cmdGrafik->setText(FromAnsi(caption)); }

void FrmCalcResults::cmdEndCalc_Click() { app_.CloseWindows(kProjectWindows); }

void FrmCalcResults::cmdExit101_Click() { Unload(); }

void FrmCalcResults::labNoRes_Click(int i) {
  if (auto* editor = app_.Get<SubstanceEditing>()) editor->EditSubstance(i);
}

}  // namespace qv
