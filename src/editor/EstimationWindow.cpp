#include "editor/EstimationWindow.h"

#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {
namespace {

// The frames of groups in three columns of about the same height, two frames in each.
constexpr int kColumns = 3;
constexpr int kFrameColumn[] = {0, 2, 0, 1, 2, 1};
// The window's place: near the upper right corner of the space it opens in.
constexpr int kRightGapTwips = 200, kTopTwips = 500;
constexpr int kCountBoxTwips = 700, kResultBoxTwips = 1700;
// The computed values stand on light yellow.
const char* const kResultStyle = "QLineEdit { background: rgb(255, 255, 192); }";

const char* TaskCaption(int task) {
  switch (task) {
    case kEstimateIdealGasCp: return "JOBACK Calculation of cp=F(T) (ideal gas) using molecule increments";
    case kEstimateCriticalData: return "LYDERSEN/JOBACK Calculation of critical data";
    default: return "JOBACK Calculation of quantities of formation ";
  }
}

QLabel* Caption(const QString& text, const QString& name, QWidget* parent) { return PlainLabel(text, name, parent); }

// A text shown in a box, written only when it differs, so that the caret of a box being typed
// into stays where it is.
void Show(QLineEdit* box, const std::string& text) {
  const QString shown = FromAnsi(text);
  if (box->text() != shown) box->setText(shown);
}

}  // namespace

FrmJOBACK::FrmJOBACK(App& app) : FormWindow(app), model_(app.st.JobackMode) {
  setObjectName("frmJOBACK");
  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  body->addWidget(MakeGroupTable());
  body->addWidget(MakeResults());
  layout->addLayout(body);
  StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->showMessage(" Example Propan-2-ol (Isopropanol): 2x -CH3, 1x >CH-, 1x -OH (alcohol)");
  layout->addWidget(StatusBar1);
  OnKey(this, Qt::Key_Escape, [this] { cmdEsc_Click(); });
  ShowTask();
  Refresh();
  txtInkr[0]->setFocus();
}

QWidget* FrmJOBACK::MakeGroupTable() {
  auto* table = new QWidget(this);
  auto* row = new QHBoxLayout(table);
  row->setContentsMargins(0, 0, 0, 0);
  std::array<QVBoxLayout*, kColumns> columns{};
  for (QVBoxLayout*& column : columns) {
    column = new QVBoxLayout;
    row->addLayout(column);
  }
  for (int f = 0; f < static_cast<int>(kGroupFrames.size()); ++f)
    columns[Idx(kFrameColumn[f])]->addWidget(MakeGroupFrame(f));
  for (QVBoxLayout* column : columns) column->addStretch(1);
  return table;
}

QGroupBox* FrmJOBACK::MakeGroupFrame(int frame) {
  const GroupFrame& f = kGroupFrames[Idx(frame)];
  auto* box = Named(new QGroupBox(f.caption, this), QString("Frame%1").arg(frame + 1));
  auto* grid = new QGridLayout(box);
  for (int i = f.first; i <= f.last; ++i) {
    auto* count = Named(new QLineEdit(box), Indexed("txtInkr", i));
    count->setFixedWidth(Tw(kCountBoxTwips));
    count->setAlignment(Qt::AlignRight);
    BoxKeys::Install(count, true, [this, i] { txtInkr[Idx((i + 1) % kGroupCount)]->setFocus(); });
    connect(count, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      model_.SetCount(i, ToAnsi(text));
      Refresh();
    });
    auto* label = PlainLabel(FromAnsi(kGroupIncrements[Idx(i)].text), Indexed("lblInkr", i), box);
    txtInkr[Idx(i)] = count;
    lblInkr[Idx(i)] = label;
    grid->addWidget(count, i - f.first, 0);
    grid->addWidget(label, i - f.first, 1);
  }
  grid->setColumnStretch(1, 1);
  return box;
}

QLineEdit* FrmJOBACK::ResultBox(const QString& name, const QString& tip) {
  auto* box = Named(new QLineEdit(this), name);
  box->setReadOnly(true);
  box->setStyleSheet(kResultStyle);
  box->setMinimumWidth(Tw(kResultBoxTwips));
  box->setToolTip(tip);
  return box;
}

QLineEdit* FrmJOBACK::TypedBox(const QString& name, const QString& tip, TypedCriticalBox which) {
  auto* box = Named(new QLineEdit(this), name);
  box->setMinimumWidth(Tw(kResultBoxTwips));
  box->setToolTip(tip);
  BoxKeys::Install(box, true);
  connect(box, &QLineEdit::textEdited, this, [this, which](const QString& text) {
    model_.SetTyped(which, ToAnsi(text));
    Refresh();
  });
  return box;
}

QWidget* FrmJOBACK::MakeResults() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto* mass = Named(new QGroupBox("molar mass calculated by using the increments", panel), "Frame7");
  auto* massRow = new QHBoxLayout(mass);
  txtMM = ResultBox("txtMM");
  massRow->addWidget(Caption("M =", "Label14", mass));
  massRow->addWidget(txtMM);
  massRow->addWidget(Caption("kg/kmol ", "Label15", mass));
  massRow->addStretch(1);
  column->addWidget(mass);

  column->addWidget(MakeFormationFrame());
  column->addWidget(MakeCpFrame());
  column->addWidget(MakeCriticalFrame());

  cmdCalcBildung = NamedButton("Calculate", "cmdCalcBildung", panel);
  cmdCalccp = NamedButton("Calculate", "cmdCalccp", panel);
  cmdCalcCrit = NamedButton("Calculate", "cmdCalcCrit", panel);
  cmdOmega = NamedButton("Calculate    Acentric Factor ", "cmdOmega", panel,
                         "...by using the given values for T(cr), T(LV),NP and p(cr)  ");
  auto* calculate = new QHBoxLayout;
  for (QPushButton* b : {cmdCalcBildung, cmdCalccp, cmdCalcCrit, cmdOmega}) calculate->addWidget(b);
  column->addLayout(calculate);

  const bool editorOpen = app_.Get<EstimationTarget>() != nullptr;
  cmdApply = NamedButton(editorOpen ? "Transfer to Data Editor" : "Transfer to Databasis", "cmdApply", panel);
  cmdReset = NamedButton("Reset", "cmdReset", panel);
  cmdEsc = NamedButton("Close <Esc>", "cmdEsc", panel);
  column->addWidget(cmdApply);
  auto* closing = new QHBoxLayout;
  closing->addWidget(cmdReset);
  closing->addWidget(cmdEsc);
  column->addLayout(closing);
  column->addStretch(1);

  connect(cmdCalcBildung, &QPushButton::clicked, this, &FrmJOBACK::cmdCalcBildung_Click);
  connect(cmdCalccp, &QPushButton::clicked, this, &FrmJOBACK::cmdCalccp_Click);
  connect(cmdCalcCrit, &QPushButton::clicked, this, &FrmJOBACK::cmdCalcCrit_Click);
  connect(cmdOmega, &QPushButton::clicked, this, &FrmJOBACK::cmdOmega_Click);
  connect(cmdApply, &QPushButton::clicked, this, &FrmJOBACK::cmdApply_Click);
  connect(cmdReset, &QPushButton::clicked, this, &FrmJOBACK::cmdReset_Click);
  connect(cmdEsc, &QPushButton::clicked, this, &FrmJOBACK::cmdEsc_Click);
  return panel;
}

QGroupBox* FrmJOBACK::MakeFormationFrame() {
  fraBildung = Named(new QGroupBox("quantities of formation (id. gas, 298.15 K, norm. press.)", this), "fraBildung");
  auto* grid = new QGridLayout(fraBildung);
  txtResultH = ResultBox("txtResultH", " mol. enthalpy of formation (ideal-gas state)");
  txtResultG = ResultBox("txtResultG", " mol. GIBBS function of formation (ideal-gas state) ");
  grid->addWidget(Caption("delta(F)h = ", "lblResultH", fraBildung), 0, 0);
  grid->addWidget(txtResultH, 0, 1);
  grid->addWidget(Caption("kJ/kmol", "Label1", fraBildung), 0, 2);
  grid->addWidget(Caption("delta(F)g =", "lblResultG", fraBildung), 1, 0);
  grid->addWidget(txtResultG, 1, 1);
  grid->addWidget(Caption("kJ/kmol", "Label2", fraBildung), 1, 2);
  return fraBildung;
}

QGroupBox* FrmJOBACK::MakeCpFrame() {
  fracp = Named(new QGroupBox("temperature coefficients for polynomial", this), "fracp");
  auto* grid = new QGridLayout(fracp);
  grid->addWidget(Caption("cp(idGas) /kJ/(kmol K) = C0 + C1 T + C2 T^2 + C3 T^3", "Label3", fracp), 0, 0, 1, 2);
  const char* captions[][2] = {{"C0 =", "Label4"}, {"C1 =", "Label6"}, {"C2=", "Label5"}, {"C3 =", "Label7"}};
  for (int c = 0; c < 4; ++c) {
    txtA[Idx(c)] = ResultBox(QString("txtA%1").arg(c));
    grid->addWidget(Caption(captions[c][0], captions[c][1], fracp), c + 1, 0);
    grid->addWidget(txtA[Idx(c)], c + 1, 1);
  }
  return fracp;
}

QGroupBox* FrmJOBACK::MakeCriticalFrame() {
  fraCritData = Named(new QGroupBox("crit. data, normal boiling temperature, melting temp.", this), "fraCritData");
  auto* grid = new QGridLayout(fraCritData);
  txtTc = TypedBox("txtTc", " critical temperature!", TypedCriticalBox::Tc);
  txtpc = TypedBox("txtpc", " critical pressure ", TypedCriticalBox::pc);
  txtVc = ResultBox("txtVc", " critical volume ");
  txtTb = TypedBox("txtTb", " boiling temperature at normal pressure ", TypedCriticalBox::Tb);
  txtTf = ResultBox("txtTf", " melting point, very approximate guess (average error 23 K) ");
  txtRhoc = ResultBox("txtRhoc", kCriticalDensityTip);
  const std::pair<const char*, const char*> labels[] = {
      {"T(cr)/K  =", "Label8"},       {"p(cr)/(kPa) =", "Label9"}, {"V(cr) /(m^3/kmol)=", "Label10"},
      {"T(LV), NP /K  =", "Label11"}, {"T(SL)/K  =", "Label12"},   {"rho(cr)/(kg/m^3) =", "Label13"}};
  QLineEdit* boxes[] = {txtTc, txtpc, txtVc, txtTb, txtTf, txtRhoc};
  for (int r = 0; r < 6; ++r) {
    grid->addWidget(Caption(labels[r].first, labels[r].second, fraCritData), r, 0);
    grid->addWidget(boxes[r], r, 1);
  }
  return fraCritData;
}

void FrmJOBACK::ShowTask() {
  const int task = model_.Task();
  setWindowTitle(TaskCaption(task));
  fraBildung->setVisible(task == kEstimateFormation);
  cmdCalcBildung->setVisible(task == kEstimateFormation);
  fracp->setVisible(task == kEstimateIdealGasCp);
  cmdCalccp->setVisible(task == kEstimateIdealGasCp);
  fraCritData->setVisible(task == kEstimateCriticalData);
  cmdCalcCrit->setVisible(task == kEstimateCriticalData);
  cmdOmega->setVisible(task == kEstimateCriticalData);
  cmdApply->setEnabled(task != kEstimateCriticalData);
}

void FrmJOBACK::Refresh() {
  for (int i = 0; i < kGroupCount; ++i) {
    Show(txtInkr[Idx(i)], model_.Counts()[Idx(i)]);
    SetBold(lblInkr[Idx(i)], model_.GroupMarked(i));
  }
  const EstimationBoxes& b = model_.Boxes();
  Show(txtResultH, b.H);
  Show(txtResultG, b.G);
  for (std::size_t c = 0; c < txtA.size(); ++c) Show(txtA[c], b.C[c]);
  Show(txtMM, b.M);
  Show(txtTc, b.Tc);
  Show(txtpc, b.pc);
  Show(txtVc, b.Vc);
  Show(txtTb, b.Tb);
  Show(txtTf, b.Tf);
  Show(txtRhoc, b.rhoc);
  txtRhoc->setToolTip(FromAnsi(b.rhocTip));
}

void FrmJOBACK::Done(const Outcome& outcome) {
  Refresh();
  ShowMessages(app_.dlg, outcome);
}

void FrmJOBACK::cmdCalcBildung_Click() { Done(model_.CalculateFormation()); }
void FrmJOBACK::cmdCalccp_Click() { Done(model_.CalculateCp()); }
void FrmJOBACK::cmdCalcCrit_Click() { Done(model_.CalculateCriticalData(app_.dlg)); }
void FrmJOBACK::cmdOmega_Click() { Done(model_.AcentricFactor()); }
void FrmJOBACK::cmdApply_Click() { Done(model_.Transfer(st(), app_.Get<EstimationTarget>())); }

void FrmJOBACK::cmdReset_Click() {
  model_.Reset();
  Refresh();
}

void FrmJOBACK::cmdEsc_Click() { Unload(); }

void FrmJOBACK::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  if (placed_) return;
  placed_ = true;
  // The window stands in its frame of the main window when it has one, else on the screen.
  QWidget* frame = parentWidget() ? parentWidget() : this;
  const QWidget* space = frame->parentWidget();
  const int spaceWidth = space ? space->width() : (screen() ? screen()->availableGeometry().width() : 0);
  frame->move(std::max(0, spaceWidth - frame->width() - Tw(kRightGapTwips)), Tw(kTopTwips));
}

}  // namespace qv
