#include "diagrams/Graph2DWindow.h"

#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartView.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/DiagramStateLink.h"
#include "project/Helpers.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace qv {
namespace {

constexpr double kWindowShareOfScreen = 0.7;
constexpr int kWindowTopTwips = 1200;
constexpr int kButtonRowTwips = 320;
constexpr int kButtonHeightTwips = 320;
constexpr int kChartRightGapTwips = 100;
constexpr int kChartBottomGapTwips = 60;
constexpr int kMouseLabelWidthTwips = 1400;
const QColor kMouseLabelGrey(224, 224, 224);

const char* const kDesignTabs[] = {
    "Grid",    "ChartArea Frame", "Color of Area",     "Borders",     "Legend",      "Ax. coordinates",
    "Scaling", "Origin of Axes",  "Numbering of Axes", "Curve label", "log <=> lin", "Markers"};
constexpr int kAxCoordinatesTab = 5;

QColor ToQColor(const chart::Colour& c) { return QColor(c.r, c.g, c.b); }

void Swatch(QPushButton* b, const chart::Colour& c) {
  b->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(ToQColor(c).name()));
}

int ScreenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 1024;
}

// The points of an X-Y hand-over: element 0's X holds the count, elements 1..n the points.
std::vector<chart::Point> HandedOverPoints(const std::vector<XYPunkt>& xy) {
  std::vector<chart::Point> points;
  if (xy.empty()) return points;
  const int n = std::max(0, static_cast<int>(std::lround(xy[0].X)));
  for (int i = 1; i <= n && i < static_cast<int>(xy.size()); ++i)
    points.push_back(chart::SinglePoint(xy[Idx(i)].X, xy[Idx(i)].Y));
  return points;
}

}  // namespace

FrmGraph2D::FrmGraph2D(App& app, DiagramWindows& windows) : FormWindow(app), env_(app.env), windows_(windows) {
  setObjectName("frmGraph2D");
  setWindowTitle("2D-Graph");
  menuBar = Named(new QMenuBar(this), "menuBar");
  cmdDraw = NamedButton("Draw curve", "cmdDraw", this);
  cmdFarbe = NamedButton("Preset Color", "cmdFarbe", this);
  cmdFarbVorwahl = NamedButton("", "cmdFarbVorwahl", this, "Preset color of the next curve");
  cmdZoom = NamedButton("Zoom", "cmdZoom", this);
  cmdZoomReset = NamedButton("Reset", "cmdZoomReset", this);
  cmdManuPoints = NamedButton("manuelle punkte (fern)", "cmdManuPoints", this);
  cmdManuKurve = NamedButton("manuelle kurve (fern)", "cmdManuKurve", this);
  cmdEscGraph = NamedButton("", "cmdEscGraph", this);
  for (QPushButton* hidden : {cmdManuPoints, cmdManuKurve, cmdEscGraph}) hidden->hide();
  // Zooming comes with the axis settings; until then the buttons stand disabled.
  cmdZoom->setEnabled(false);
  cmdZoomReset->setEnabled(false);
  lblMausPosNr = Named(new QLabel("#", this), "lblMausPosNr");
  lblMausPosX = Named(new QLabel(this), "lblMausPosX");
  lblMausPosY = Named(new QLabel(this), "lblMausPosY");
  for (QLabel* l : {lblMausPosNr, lblMausPosX, lblMausPosY}) {
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kMouseLabelGrey);
    l->setPalette(p);
  }
  Chart2D1 = Named(new chart::ChartView(this), "Chart2D1");
  BuildMenus();
  BuildPanels();

  connect(cmdDraw, &QPushButton::clicked, this, &FrmGraph2D::cmdDraw_Click);
  connect(cmdFarbe, &QPushButton::clicked, this, &FrmGraph2D::cmdFarbVorwahl_Click);
  connect(cmdFarbVorwahl, &QPushButton::clicked, this, &FrmGraph2D::cmdFarbVorwahl_Click);
  connect(cmdManuKurve, &QPushButton::clicked, this, &FrmGraph2D::cmdManuKurve_Click);
  connect(cmdManuPoints, &QPushButton::clicked, this, &FrmGraph2D::cmdManuPoints_Click);
  connect(cmdEscGraph, &QPushButton::clicked, this, &FrmGraph2D::cmdEscGraph_Click);
  // Esc closes the panel shown (its "Close" is the cancel button then), else the window.
  OnKey(this, Qt::Key_Escape, [this] {
    for (QGroupBox* panel : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraCoordInput, fraPrintIt})
      if (panel->isVisible()) {
        panel->hide();
        return;
      }
    cmdEscGraph_Click();
  });
  Form_Load();
}

void FrmGraph2D::BuildMenus() {
  const auto item = [this](QMenu* menu, const QString& caption, const QString& name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
  };
  // Items whose work comes with the design, export and marker commands stand disabled until then.
  const auto later = [&](QMenu* menu, const QString& caption, const QString& name) {
    QAction* a = item(menu, caption, name);
    a->setEnabled(false);
    return a;
  };

  mnuBildsenden = menuBar->addMenu(" &Image ...");
  mnuBildsenden->setObjectName("mnuBildsenden");
  later(mnuBildsenden, "... to the Clipboard", "mnuBild(1)");
  later(mnuBildsenden, "... Save as Image File (.BMP,.WMF)", "mnuBild(2)");
  later(mnuBildsenden, "... to the Printer", "mnuBild(3)");
  later(mnuBildsenden, "... Save as *.OC2 file", "mnuSaveCFG");
  mnuBildsenden->addSeparator();
  later(mnuBildsenden, "... Import (*.OC2)", "mnuLoadCFG");

  mnuCoord = menuBar->addAction("C&oordinates");
  mnuCoord->setObjectName("mnuCoord");
  mnuCoord->setEnabled(false);

  mnuMark = menuBar->addMenu("&Add ...");
  mnuMark->setObjectName("mnuMark");
  mnuAddLegend = later(mnuMark, "Legend", "mnuAddLegend");
  mnuAddLabels = item(mnuMark, "All curve labels", "mnuAddLabels");
  mnuAddText = later(mnuMark, "Additional Text", "mnuAddText");
  mnuMarkXiMin = later(mnuMark, "Mark Xi(minimum)", "mnuMarkXiMin");
  mnuMarkxi0 = later(mnuMark, "Mark Xi = 0 (start)", "mnuMarkxi0");
  mnuMarkXiEq = later(mnuMark, "Mark Xi(equilibrium)", "mnuMarkXiEq");
  mnuMarkXiMax = later(mnuMark, "Mark Xi(maximum)", "mnuMarkXiMax");
  mnuMarkReinstoffeStart = item(mnuMark, "Mark the state \"Pure Substances - Start\"", "mnuMarkReinstoffeStart");
  mnuMarkReinstoffeEnd = item(mnuMark, "Mark State \"Pure Substances - End\"", "mnuMarkReinstoffeEnd");
  mnuMarky0 = later(mnuMark, "Mark y = 0", "mnuMarky0");
  mnuMark->addSeparator();
  mnuChartGraph = mnuMark->addMenu("More Functions Fu(Xi)");
  mnuChartGraph->setObjectName("mnuChartGraph");
  for (int i = 1; i <= kQuantityItems; ++i) {
    mnuSubGraf[Idx(i)] =
        item(mnuChartGraph, FromAnsi(QuantityItemDesignCaption(i, false)), QString("mnuSubGraf(%1)").arg(i));
    connect(mnuSubGraf[Idx(i)], &QAction::triggered, this, [this, i] { mnuSubGraf_Click(i); });
  }
  SubmenuedRz = mnuChartGraph->addMenu("Funct. of Reaction = derivation with resp. to Xi");
  SubmenuedRz->setObjectName("SubmenuedRz");
  for (int i = 1; i <= kReactionFunctionItems; ++i) {
    mnuSubSubGraf[Idx(i)] =
        item(SubmenuedRz, FromAnsi(QuantityItemDesignCaption(i, true)), QString("mnuSubSubGraf(%1)").arg(i));
    connect(mnuSubSubGraf[Idx(i)], &QAction::triggered, this, [this, i] { mnuSubSubGraf_Click(i); });
  }
  mnuMark->addSeparator();
  mnuManuXY = later(mnuMark, "Manual curve | Points (X-Y editor)", "mnuManuXY");
  connect(mnuMark, &QMenu::aboutToShow, this, &FrmGraph2D::mnuMark_Click);
  connect(mnuAddLabels, &QAction::triggered, this, &FrmGraph2D::mnuAddLabels_Click);
  connect(mnuMarkReinstoffeStart, &QAction::triggered, this, [this] { mnuMarkReinstoffe_Click(false); });
  connect(mnuMarkReinstoffeEnd, &QAction::triggered, this, [this] { mnuMarkReinstoffe_Click(true); });

  mnuDelete = menuBar->addMenu("&Delete ...");
  mnuDelete->setObjectName("mnuDelete");
  mnuDelTotal = item(mnuDelete, "All", "mnuDelTotal");
  mnuDelKurvMenu = mnuDelete->addMenu("Curves");
  mnuDelKurv = mnuDelKurvMenu->menuAction();
  mnuDelKurv->setObjectName("mnuDelKurv");
  for (int k = 0; k <= chart::kCurveSlots; ++k) {
    const QString caption = k == 0 ? QString("All") : QString("Curve %1").arg(k);
    mnuSubDelKurv[Idx(k)] = item(mnuDelKurvMenu, caption, QString("mnuSubDelKurv(%1)").arg(k));
    connect(mnuSubDelKurv[Idx(k)], &QAction::triggered, this, [this, k] { mnuSubDelKurv_Click(k); });
  }
  mnuDelPoints = item(mnuDelete, "Points", "mnuDelPoints");
  mnuDelMarkLabels = later(mnuDelete, "All marker texts", "mnuDelMarkLabels");
  mnuDelXiEq = later(mnuDelete, "Mark Equilibrium", "mnuDelXiEq");
  mnuDelxi0 = later(mnuDelete, "Mark Xi = 0", "mnuDelxi0");
  mnuDelXiMin = later(mnuDelete, "Mark Xi(minimum)", "mnuDelXiMin");
  mnuDelXiMax = later(mnuDelete, "Mark Xi(maximum)", "mnuDelXiMax");
  mnuDelReinstoffeStart = item(mnuDelete, "Mark State \"Pure Substances - Start\"", "mnuDelReinstoffeStart");
  mnuDelReinstoffeEnd = item(mnuDelete, "Mark State \"Pure Substances - End\"", "mnuDelReinstoffeEnd");
  mnuDely0 = later(mnuDelete, "Mark y = 0", "mnuDely0");
  mnuDelLegendZeile = later(mnuDelete, "Selected lines of the legend", "mnuDelLegendZeile");
  mnuDelLegend = later(mnuDelete, "Legend", "mnuDelLegend");
  mnuDelLabels = item(mnuDelete, "All curve labels", "mnuDelLabels");
  connect(mnuDelete, &QMenu::aboutToShow, this, &FrmGraph2D::mnuDelete_Click);
  connect(mnuDelTotal, &QAction::triggered, this, &FrmGraph2D::mnuDelTotal_Click);
  connect(mnuDelPoints, &QAction::triggered, this, &FrmGraph2D::mnuDelPoints_Click);
  connect(mnuDelReinstoffeStart, &QAction::triggered, this, [this] { mnuDelReinstoffe_Click(false); });
  connect(mnuDelReinstoffeEnd, &QAction::triggered, this, [this] { mnuDelReinstoffe_Click(true); });
  connect(mnuDelLabels, &QAction::triggered, this, &FrmGraph2D::mnuDelLabels_Click);

  mnuDesign = menuBar->addMenu("&Design ...");
  mnuDesign->setObjectName("mnuDesign");
  later(mnuDesign, "Curves", "mnuKurvenDesign");
  later(mnuDesign, "Points", "mnuPunktDesign");
  later(mnuDesign, "Diagram", "mnuDesignMore");
  mnuTxt = mnuDesign->addMenu("Text");
  mnuTxt->setObjectName("mnuTxt");
  const char* texts[] = {"Design Header", "Additional text", "X-Axis Annotation", "Y-Axis Annotation",
                         "Curve Label/Legend"};
  for (int i = 0; i < 5; ++i) later(mnuTxt, texts[i], QString("mnuTextDesign(%1)").arg(i + 1));
  connect(mnuDesign, &QMenu::aboutToShow, this, &FrmGraph2D::PanelsVerbergen);

  mnuHaupt = menuBar->addAction("to &Main Menu");
  mnuHaupt->setObjectName("mnuHaupt");
  connect(mnuHaupt, &QAction::triggered, this, &FrmGraph2D::mnuHaupt_Click);
}

QGroupBox* FrmGraph2D::Panel(const QString& caption, const QString& name, int widthTwips, int heightTwips) {
  auto* panel = Named(new QGroupBox(caption, this), name);
  panel->setAutoFillBackground(true);
  panel->resize(Tw(widthTwips), Tw(heightTwips));
  panel->hide();
  panel->installEventFilter(this);
  return panel;
}

void FrmGraph2D::BuildPanels() {
  const auto closeButton = [this](QGroupBox* panel, const QString& name) {
    QPushButton* b = NamedButton("Close", name, panel);
    connect(b, &QPushButton::clicked, panel, &QWidget::hide);
    return b;
  };
  fraTabs = Panel("Diagram Settings", "fraTabs", 5892, 4332);
  tabDesign = Named(new QTabWidget(fraTabs), "tabDesign");
  for (const char* caption : kDesignTabs) tabDesign->addTab(new QWidget, caption);
  auto* tabsLayout = new QVBoxLayout(fraTabs);
  tabsLayout->addWidget(tabDesign);
  tabsLayout->addWidget(closeButton(fraTabs, "cmdTabs_OK"), 0, Qt::AlignRight);

  fraKurven = Panel("Designing the Curve", "fraKurven", 5172, 5772);
  tabKurven = Named(new QTabWidget(fraKurven), "tabKurven");
  for (int n = 1; n <= chart::kCurveSlots; ++n) {
    tabKurven->addTab(new QWidget, "");
    tabKurven->setTabVisible(n - 1, false);
  }
  auto* curvesLayout = new QVBoxLayout(fraKurven);
  curvesLayout->addWidget(tabKurven);
  curvesLayout->addWidget(closeButton(fraKurven, "cmdKurven_OK"), 0, Qt::AlignRight);

  fraPunkte = Panel("Designing Experimental Points", "fraPunkte", 3732, 4092);
  tabPunkte = Named(new QTabWidget(fraPunkte), "tabPunkte");
  tabPunkte->addTab(new QWidget, "P. 1");
  tabPunkte->setTabVisible(0, false);
  auto* pointsLayout = new QVBoxLayout(fraPunkte);
  pointsLayout->addWidget(tabPunkte);
  QPushButton* cmdDelPoints = NamedButton("Delete set of points", "cmdDelPoints", fraPunkte);
  connect(cmdDelPoints, &QPushButton::clicked, this, &FrmGraph2D::mnuDelPoints_Click);
  pointsLayout->addWidget(cmdDelPoints);
  pointsLayout->addWidget(closeButton(fraPunkte, "cmdPunkte_OK"), 0, Qt::AlignRight);

  fraSchrift = Panel(" Header", "fraSchrift", 6135, 2532);
  (new QVBoxLayout(fraSchrift))
      ->addWidget(closeButton(fraSchrift, "cmdSchriftFertig"), 0, Qt::AlignRight | Qt::AlignBottom);
  fraCoordInput = Panel("Coord. of the Diagram", "fraCoordInput", 2412, 3372);
  (new QVBoxLayout(fraCoordInput))
      ->addWidget(closeButton(fraCoordInput, "cmdCoord_Esc"), 0, Qt::AlignRight | Qt::AlignBottom);
  fraPrintIt = Panel("Print/Save Image", "fraPrintIt", 4212, 3372);
  (new QVBoxLayout(fraPrintIt))
      ->addWidget(closeButton(fraPrintIt, "cmdPrint_Esc"), 0, Qt::AlignRight | Qt::AlignBottom);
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
  LayOutChart();
  Graph2DSetup setup = DiagramSetupOf(st);
  setup.screenPixels = ScreenPixels();
  setup.chartWidth = Chart2D1->width();
  setup.chartHeight = Chart2D1->height();
  logic_.SetUp(setup);
  const QFontMetrics title(chart::ToQFont(logic_.chart.header.font));
  logic_.CentreHeader(title.horizontalAdvance(FromAnsi(logic_.chart.header.text)));

  // Panel places: over the chart, below the menu bar.
  const int top = menuBar->sizeHint().height();
  fraCoordInput->move(Tw(1460), top);
  fraTabs->move(width() - fraTabs->width(), top + Tw(300));
  fraSchrift->move(0, top + Tw(1500));
  fraPrintIt->move(0, top);
  fraKurven->move(0, top + Tw(300));
  fraPunkte->move(Tw(1800), top + Tw(1320));
  tabDesign->setCurrentIndex(kAxCoordinatesTab);
  ShowPreset();
  Refresh();
  EndWait(st, env_.ui);
}

void FrmGraph2D::LayOutChart() {
  const int menu = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, width(), menu);
  const int rowTop = menu;
  const int h = Tw(kButtonHeightTwips);
  // The buttons keep their design widths and places, moved right only where a caption needs more.
  struct Place {
    QWidget* w;
    int leftTwips, widthTwips;
  };
  const Place row[] = {{cmdDraw, 0, 1212},
                       {cmdFarbe, 1320, 1092},
                       {cmdFarbVorwahl, 2400, 252},
                       {cmdZoom, 2760, 615},
                       {cmdZoomReset, 3360, 615},
                       {lblMausPosNr, 4080, kMouseLabelWidthTwips / 2},
                       {lblMausPosX, 4860, kMouseLabelWidthTwips},
                       {lblMausPosY, 6320, kMouseLabelWidthTwips}};
  int pushed = 0;
  for (const Place& p : row) {
    const int left = Tw(p.leftTwips) + pushed;
    const int w = std::max(Tw(p.widthTwips), p.w == cmdFarbVorwahl ? 0 : p.w->sizeHint().width());
    pushed += w - Tw(p.widthTwips);
    p.w->setGeometry(left, rowTop, w, h);
  }
  const int chartTop = rowTop + Tw(kButtonRowTwips) + 1;
  Chart2D1->setGeometry(0, chartTop, std::max(0, width() - Tw(kChartRightGapTwips)),
                        std::max(0, height() - chartTop - Tw(kChartBottomGapTwips)));
}

void FrmGraph2D::resizeEvent(QResizeEvent* event) {
  FormWindow::resizeEvent(event);
  LayOutChart();
  logic_.Resize(Chart2D1->width(), Chart2D1->height());
  Chart2D1->Show(logic_.chart);
}

// As a child of the main window it takes its designed size at the top left of the main window's
// area, as far as that area reaches.
void FrmGraph2D::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (placed_ || !sub || !sub->parentWidget()) return;
  placed_ = true;
  const QSize frame = sub->size() - size();
  const QSize area = sub->parentWidget()->size();
  sub->setGeometry(0, 0, std::min(designed_.width() + frame.width(), area.width()),
                   std::min(designed_.height() + frame.height(), area.height()));
}

void FrmGraph2D::Refresh() {
  const Graph2DMenus& m = logic_.menus;
  cmdDraw->setVisible(m.cmdDrawVisible);
  for (QWidget* w : {static_cast<QWidget*>(cmdFarbe), static_cast<QWidget*>(cmdFarbVorwahl)})
    w->setVisible(m.editorHidesVisible);
  mnuMark->menuAction()->setVisible(m.editorHidesVisible);
  mnuDelete->menuAction()->setVisible(m.editorHidesVisible);
  mnuDelKurv->setEnabled(m.mnuDelKurv);
  mnuSubDelKurv[0]->setEnabled(m.mnuSubDelKurvAll);
  mnuDelLabels->setEnabled(m.mnuDelLabels);
  mnuAddLabels->setEnabled(m.mnuAddLabels);
  mnuDelTotal->setEnabled(m.mnuDelTotal);
  mnuDelPoints->setEnabled(m.mnuDelPoints);
  mnuDelReinstoffeStart->setEnabled(m.mnuDelReinstoffeStart);
  mnuDelReinstoffeEnd->setEnabled(m.mnuDelReinstoffeEnd);
  mnuMarkReinstoffeStart->setVisible(m.pureStartItemsVisible);
  mnuDelReinstoffeStart->setVisible(m.pureStartItemsVisible);
  mnuMarkReinstoffeEnd->setVisible(m.pureEndItemsVisible);
  mnuDelReinstoffeEnd->setVisible(m.pureEndItemsVisible);
  mnuMarkXiEq->setText(FromAnsi(m.mnuMarkXiEqCaption));
  tabPunkte->setTabVisible(0, logic_.pointSet.PunktsetAnzahl > 0);
  Chart2D1->Show(logic_.chart);
}

void FrmGraph2D::ShowPreset() { Swatch(cmdFarbVorwahl, logic_.VorwahlFarbe); }

void FrmGraph2D::PanelsVerbergen() {
  for (QGroupBox* panel : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt}) panel->hide();
}

void FrmGraph2D::cmdDraw_Click() {
  ProjectState& st = env_.st;
  BeginWait(st, env_.ui);
  PanelsVerbergen();
  const DrawResult drawn = DrawCurrentKind(st, logic_);
  ShowPreset();
  Refresh();
  EndWait(st, env_.ui);
  ShowMessages(env_.dlg, drawn.outcome);
}

void FrmGraph2D::cmdManuKurve_Click() {
  const DrawResult added = logic_.AddCurve(HandedOverPoints(env_.st.XYKurvenPunkte), env_.st.AktSkalierung.XMax);
  Refresh();
  ShowMessages(env_.dlg, added.outcome);
}

void FrmGraph2D::cmdManuPoints_Click() {
  logic_.ShowPointSet(HandedOverPoints(env_.st.XYKurvenPunkte));
  tabPunkte->setCurrentIndex(0);
  Refresh();
}

void FrmGraph2D::cmdEscGraph_Click() { Unload(); }

void FrmGraph2D::mnuHaupt_Click() { windows_.FocusMainMenus(); }

bool FrmGraph2D::QueryUnload() {
  unsetCursor();
  windows_.SetResultDiagramCaption(kDrawCurveCaption);
  return true;
}

void FrmGraph2D::mnuMark_Click() {
  const int reakTyp = env_.st.ReakTyp;
  for (int i = 1; i <= kQuantityItems; ++i) {
    QAction* a = mnuSubGraf[Idx(i)];
    a->setText(FromAnsi(QuantityItemCaption(i, false, reakTyp, ToAnsi(a->text()))));
  }
  for (int i = 1; i <= kReactionFunctionItems; ++i) {
    QAction* a = mnuSubSubGraf[Idx(i)];
    a->setText(FromAnsi(QuantityItemCaption(i, true, reakTyp, ToAnsi(a->text()))));
  }
  logic_.QuantityMenuOpened(reakTyp);
  mnuSubGraf[kSecondDerivativeItem]->setEnabled(logic_.menus.secondDerivativeItem);
  PanelsVerbergen();
}

void FrmGraph2D::mnuDelete_Click() {
  PanelsVerbergen();
  logic_.DeleteMenuOpened();
  for (int k = 1; k <= chart::kCurveSlots; ++k) mnuSubDelKurv[Idx(k)]->setEnabled(logic_.curves.Occupied(k));
  mnuSubDelKurv[0]->setEnabled(logic_.menus.mnuSubDelKurvAll);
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

void FrmGraph2D::mnuDelReinstoffe_Click(bool atEnd) {
  logic_.DeleteMarker(atEnd ? Marker::PureEnd : Marker::PureStart);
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
  const QColor chosen = QColorDialog::getColor(ToQColor(logic_.VorwahlFarbe), this, "Preset Color");
  if (!chosen.isValid()) return;
  logic_.VorwahlFarbe = chart::Rgb(chosen.red(), chosen.green(), chosen.blue());
  ShowPreset();
}

bool FrmGraph2D::eventFilter(QObject* watched, QEvent* event) {
  auto* panel = qobject_cast<QGroupBox*>(watched);
  if (!panel) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    dragGrip_ = static_cast<QMouseEvent*>(event)->position().toPoint();
    panel->raise();
    return true;
  }
  if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
    panel->move(panel->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()) - dragGrip_);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qv
