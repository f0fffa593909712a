#include "diagrams/Graph2DWindow.h"

#include "common/Index.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartView.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/DiagramStateLink.h"
#include "diagrams/XyEditorLink.h"
#include "project/Helpers.h"
#include "results/RecordFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace qv {

class FrmManuInput;

namespace {

constexpr double kWindowShareOfScreen = 0.7;
constexpr int kWindowTopTwips = 1200;
constexpr int kRightGapTwips = 80;  // from the right edge of the main window's area

int ScreenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 1024;
}

// The curve a curve export takes: the one whose page the curve panel shows, else the curve drawn
// last, else the last one still drawn; 0 when none is.
int ExportedCurve(const CurveSlots& curves, const QTabWidget* pages) {
  const int page = pages->currentIndex();
  if (page >= 0 && pages->isTabVisible(page) && curves.Occupied(page + 1)) return page + 1;
  if (curves.Occupied(curves.AktKurve)) return curves.AktKurve;
  for (int slot = chart::kCurveSlots; slot >= 1; --slot)
    if (curves.Occupied(slot)) return slot;
  return 0;
}

}  // namespace

FrmGraph2D::FrmGraph2D(App& app, DiagramWindows& windows) : FormWindow(app), env_(app.env), windows_(windows) {
  setObjectName("frmGraph2D");
  setWindowTitle("2D-Graph");
  BuildMenuBar(this);
  BuildChartArea(this);
  BuildPanels(this);
  BuildCurvePanel(fraKurven, tabKurven);
  BuildPointPanel(tabPunkte);
  BuildPrintPanel(fraPrintIt);
  BuildMarkerPage(tabDesign);
  furniture_ = std::make_unique<Graph2DFurnitureUi>(*this, *this, *this, *this);
  // Every control of a panel shows, the furniture's on the curve pages too.
  for (QGroupBox* panel : {fraKurven, fraPunkte, fraPrintIt})
    panel->resize(panel->size().expandedTo(panel->sizeHint()));
  ConnectMenus();
  ConnectButtons();
  ConnectMarkers();
  ConnectDesign();
  ConnectExport();
  Form_Load();
}

FrmGraph2D::~FrmGraph2D() = default;

void FrmGraph2D::ConnectMenus() {
  connect(mnuMark, &QMenu::aboutToShow, this, &FrmGraph2D::mnuMark_Click);
  for (int i = 1; i <= kQuantityItems; ++i)
    connect(mnuSubGraf[Idx(i)], &QAction::triggered, this, [this, i] { mnuSubGraf_Click(i); });
  for (int i = 1; i <= kReactionFunctionItems; ++i)
    connect(mnuSubSubGraf[Idx(i)], &QAction::triggered, this, [this, i] { mnuSubSubGraf_Click(i); });
  connect(mnuAddLabels, &QAction::triggered, this, &FrmGraph2D::mnuAddLabels_Click);
  connect(mnuMarkReinstoffeStart, &QAction::triggered, this, [this] { mnuMarkReinstoffe_Click(false); });
  connect(mnuMarkReinstoffeEnd, &QAction::triggered, this, [this] { mnuMarkReinstoffe_Click(true); });

  connect(mnuDelete, &QMenu::aboutToShow, this, &FrmGraph2D::mnuDelete_Click);
  for (int k = 0; k <= chart::kCurveSlots; ++k)
    connect(mnuSubDelKurv[Idx(k)], &QAction::triggered, this, [this, k] { mnuSubDelKurv_Click(k); });
  connect(mnuDelTotal, &QAction::triggered, this, &FrmGraph2D::mnuDelTotal_Click);
  connect(mnuDelPoints, &QAction::triggered, this, &FrmGraph2D::mnuDelPoints_Click);
  connect(mnuDelLabels, &QAction::triggered, this, &FrmGraph2D::mnuDelLabels_Click);

  connect(mnuHaupt, &QAction::triggered, this, &FrmGraph2D::mnuHaupt_Click);
  connect(mnuManuXY, &QAction::triggered, this, &FrmGraph2D::mnuManuXY_Click);
}

void FrmGraph2D::ConnectButtons() {
  connect(cmdDraw, &QPushButton::clicked, this, &FrmGraph2D::cmdDraw_Click);
  connect(cmdClipboard, &QPushButton::clicked, this, &FrmGraph2D::cmdClipboard_Click);
  connect(cmdSaveCurveAsXY, &QPushButton::clicked, this, &FrmGraph2D::cmdSaveCurveAsXY_Click);
  connect(cmbSep, &QComboBox::activated, this, [this] { cmbSep_Click(CodeShown(cmbSep, 0)); });
  // The delimiter another window may have changed.
  OnActivated(this, [this] { FillDelimiters(); });
  connect(cmdFarbe, &QPushButton::clicked, this, &FrmGraph2D::cmdFarbVorwahl_Click);
  connect(cmdFarbVorwahl, &QPushButton::clicked, this, &FrmGraph2D::cmdFarbVorwahl_Click);
  connect(cmdManuKurve, &QPushButton::clicked, this, &FrmGraph2D::cmdManuKurve_Click);
  connect(cmdManuPoints, &QPushButton::clicked, this, &FrmGraph2D::cmdManuPoints_Click);
  connect(cmdEscGraph, &QPushButton::clicked, this, &FrmGraph2D::cmdEscGraph_Click);
  connect(cmdDelPoints, &QPushButton::clicked, this, &FrmGraph2D::mnuDelPoints_Click);
  // Esc closes the panel shown (its "Close" is the cancel button then), else the window.
  OnKey(this, Qt::Key_Escape, [this] {
    if (furniture_->Escape()) return;  // the zoom's band or mode first
    if (!HideShownPanel()) cmdEscGraph_Click();
  });
}

void FrmGraph2D::Form_Load() {
  ProjectState& st = env_.st;
  BeginWait(st, env_.ui);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left(), area.top() + Tw(kWindowTopTwips));
    resize(static_cast<int>(area.width() * kWindowShareOfScreen),
           static_cast<int>(area.height() * kWindowShareOfScreen));
  }
  designed_ = size();
  LayOut();
  Graph2DSetup setup = DiagramSetupOf(st);
  setup.screenPixels = ScreenPixels();
  setup.chartWidth = Chart2D1->width();
  setup.chartHeight = Chart2D1->height();
  logic_.SetUp(setup);
  const QFontMetrics title(chart::ToQFont(logic_.chart.header.font));
  logic_.CentreHeader(title.horizontalAdvance(FromAnsi(logic_.chart.header.text)));
  PlacePanels(menuBar->sizeHint().height(), width());
  Refresh();
  EndWait(st, env_.ui);
}

void FrmGraph2D::LayOut() {
  const int menu = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, width(), menu);
  LayOutChartArea(menu, width(), height());
}

void FrmGraph2D::resizeEvent(QResizeEvent* event) {
  FormWindow::resizeEvent(event);
  LayOut();
  logic_.Resize(Chart2D1->width(), Chart2D1->height());
  if (furniture_) furniture_->Show(logic_);  // the header centred again
  Chart2D1->Show(logic_.chart);
}

bool FrmGraph2D::StandAt(Graph2DPlace place) {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!sub || !sub->parentWidget()) return false;
  const QSize frame = sub->size() - size();
  const QSize area = sub->parentWidget()->size();
  const QSize shown = (designed_ + frame).boundedTo(area);
  const int left = place == Graph2DPlace::Left ? 0 : std::max(0, area.width() - shown.width() - Tw(kRightGapTwips));
  sub->setGeometry(left, 0, shown.width(), shown.height());
  return true;
}

void FrmGraph2D::Refresh() {
  ShowMenus(logic_.menus);
  ShowButtons(logic_.menus);
  ShowPreset(logic_.VorwahlFarbe);
  ShowCurvePanel(BuildCurvePanelView(logic_.chart, logic_.curves), tabKurven);
  ShowPointPanel(BuildPointPanelView(logic_.chart, logic_.pointSet), tabPunkte);
  furniture_->Show(logic_);
  Chart2D1->Show(logic_.chart);
}

chart::PlotFrame FrmGraph2D::ChartFrame() { return Chart2D1->Frame(); }

void FrmGraph2D::OpenCurveDesign() {
  if (QAction* curves = mnuDesign->findChild<QAction*>("mnuKurvenDesign"); curves && curves->isEnabled())
    curves->trigger();
}

void FrmGraph2D::PanelsVerbergen() { HideDesignPanels(); }

void FrmGraph2D::TakeKeyboard() {
  raise();
  if (window()->isActiveWindow()) {
    FocusChart();
    return;
  }
  // Opened from a modal window: its closing gives the keyboard back to the window that had it;
  // when the main window is active again, this diagram takes it.
  awaitingKeyboard_ = true;
  window()->installEventFilter(this);
  activateWindow();
}

void FrmGraph2D::FocusChart() {
  if (!window()->isActiveWindow()) return;  // another window has been activated since
  if (!isVisible()) return;                 // closed since (a new diagram in its place), not yet gone
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea())
    sub->mdiArea()->setActiveSubWindow(sub);
  Chart2D1->setFocus(Qt::OtherFocusReason);
}

bool FrmGraph2D::eventFilter(QObject* watched, QEvent* event) {
  if (awaitingKeyboard_ && watched == window() && event->type() == QEvent::WindowActivate) {
    awaitingKeyboard_ = false;
    watched->removeEventFilter(this);
    // After the activation has given the keyboard to the window that had it.
    QMetaObject::invokeMethod(this, &FrmGraph2D::FocusChart, Qt::QueuedConnection);
  }
  return FormWindow::eventFilter(watched, event);
}

void FrmGraph2D::cmdDraw_Click() {
  ProjectState& st = env_.st;
  BeginWait(st, env_.ui);
  PanelsVerbergen();
  const DrawResult drawn = DrawCurrentKind(st, logic_);
  Refresh();
  EndWait(st, env_.ui);
  ShowMessages(env_.dlg, drawn.outcome);
}

void FrmGraph2D::cmdManuKurve_Click() {
  const DrawResult added = logic_.AddHandedOverCurve(env_.st.XYKurvenPunkte, env_.st.AktSkalierung.XMax);
  Refresh();
  ShowMessages(env_.dlg, added.outcome);
}

void FrmGraph2D::cmdManuPoints_Click() {
  const Outcome shown = logic_.ShowHandedOverPoints(env_.st.XYKurvenPunkte);
  tabPunkte->setCurrentIndex(0);
  Refresh();
  ShowMessages(env_.dlg, shown);
}

void FrmGraph2D::cmdEscGraph_Click() { Unload(); }

void FrmGraph2D::mnuHaupt_Click() { windows_.FocusMainMenus(); }

bool FrmGraph2D::QueryUnload() {
  unsetCursor();
  // A diagram of the data editor alone leaves the result window's button as it reads.
  if (logic_.resultCurveDrawn) windows_.SetResultDiagramCaption(kDrawCurveCaption);
  return true;
}

void FrmGraph2D::mnuMark_Click() {
  logic_.QuantityMenuOpened(env_.st.ReakTyp, HoldsDiagramData(env_.st));
  ShowQuantityItems(env_.st.ReakTyp, logic_.menus);
  PanelsVerbergen();
}

void FrmGraph2D::mnuDelete_Click() {
  PanelsVerbergen();
  logic_.DeleteMenuOpened();
  ShowCurveDeleteItems(logic_.curves, logic_.menus);
}

void FrmGraph2D::mnuSubGraf_Click(int index) {
  const int kind = QuantityItemKind(index, false, env_.st.ReakTyp);
  if (kind == 0) return;
  env_.st.GrafikArt = kind;
  cmdDraw_Click();
}

void FrmGraph2D::mnuSubSubGraf_Click(int index) {
  env_.st.GrafikArt = QuantityItemKind(index, true, env_.st.ReakTyp);
  cmdDraw_Click();
}

void FrmGraph2D::mnuSubDelKurv_Click(int index) {
  logic_.DeleteCurve(index);
  if (index >= 1) tabKurven->setTabVisible(index - 1, false);
  if (logic_.curves.KurvenAnzahl == 0) fraKurven->hide();
  Refresh();
}

void FrmGraph2D::mnuDelTotal_Click() {
  logic_.DeleteAll();
  Refresh();
}

void FrmGraph2D::mnuDelPoints_Click() {
  logic_.DeletePointSet();
  fraPunkte->hide();
  Refresh();
}

void FrmGraph2D::mnuMarkReinstoffe_Click(bool atEnd) {
  logic_.MarkPureSubstances(atEnd, env_.st.GrafikArt, DiagramDataOf(env_.st));
  Refresh();
}

void FrmGraph2D::mnuAddLabels_Click() {
  logic_.ShowCurveLabels(true);
  Refresh();
}

void FrmGraph2D::mnuDelLabels_Click() {
  logic_.ShowCurveLabels(false);
  Refresh();
}

void FrmGraph2D::cmdFarbVorwahl_Click() {
  const auto chosen = furniture_->dialogs.colour(this, logic_.VorwahlFarbe, "Preset Color");
  if (!chosen) return;
  logic_.VorwahlFarbe = *chosen;
  ShowPreset(logic_.VorwahlFarbe);
}

void FrmGraph2D::mnuManuXY_Click() {
  app_.Close<FrmManuInput>();
  app_.Show<FrmManuInput>();
}

void FrmGraph2D::FillDelimiters() {
  const ListChoice delimiters = DelimiterChoice(env_.st, "Delimiter ");
  FillList(cmbSep, delimiters);
  cmbSep_Click(delimiters.CodeOr(0));
}

void FrmGraph2D::cmbSep_Click(int index) { ChooseDelimiter(env_.st, index); }

void FrmGraph2D::cmdClipboard_Click() {
  const int slot = ExportedCurve(logic_.curves, tabKurven);
  if (slot == 0) return;
  QApplication::clipboard()->setText(FromAnsi(CurveClipboardText(logic_.chart.curve(slot).points)));
}

void FrmGraph2D::cmdSaveCurveAsXY_Click() {
  const int slot = ExportedCurve(logic_.curves, tabKurven);
  if (slot == 0) return;
  ShowMessages(env_.dlg, SaveCurveAsXy(env_, logic_.chart.curve(slot).points));
}

}  // namespace qv
