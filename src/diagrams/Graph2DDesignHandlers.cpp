// frmGraph2D's handlers of the curve and point-set design panels and of the mouse on the chart:
// the panels opened from the Design menu or by a right click, the styles, widths, sizes, colours
// and the legend text chosen there, a curve deleted, a curve point picked and deleted.
#include "common/Index.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartView.h"
#include "diagrams/Graph2DPicking.h"
#include "diagrams/Graph2DWindow.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace qv {
namespace {

constexpr int kLegendTab = 4;
// The text design entries of a right click: the header and the additional text.
constexpr int kHeaderTextEntry = 1, kFooterTextEntry = 2;

}  // namespace

void FrmGraph2D::ConnectDesign() {
  connect(mnuDesign, &QMenu::aboutToShow, this, &FrmGraph2D::mnuDesign_Click);
  connect(mnuKurvenDesign, &QAction::triggered, this, &FrmGraph2D::mnuKurvenDesign_Click);
  connect(mnuPunktDesign, &QAction::triggered, this, &FrmGraph2D::mnuPunktDesign_Click);
  for (int n = 1; n <= chart::kCurveSlots; ++n) {
    connect(cmbKStil[Idx(n)], &QComboBox::activated, this, [this, n](int entry) { cmbKStil_Click(n, entry); });
    connect(UpDown1_KBreite[Idx(n)], &QSpinBox::valueChanged, this,
            [this, n](int width) { UpDown1_KBreite_Change(n, width); });
    connect(cmdKurvenFarbe[Idx(n)], &QPushButton::clicked, this, [this, n] { cmdKurvenFarbe_Click(n); });
  }
  connect(cmdDelKurv, &QPushButton::clicked, this, &FrmGraph2D::cmdDelKurv_Click);
  connect(cmdMsgDelPoint, &QPushButton::clicked, this, &FrmGraph2D::cmdMsgDelPoint_Click);
  connect(cmbPunktStil, &QComboBox::activated, this, &FrmGraph2D::cmbPunktStil_Click);
  connect(UpDown1_PointSize, &QSpinBox::valueChanged, this, &FrmGraph2D::UpDown1_PointSize_Change);
  connect(cmdPunktFarbe, &QPushButton::clicked, this, &FrmGraph2D::cmdPunktFarbe_Click);
  connect(txtLegPoints, &QLineEdit::textEdited, this, &FrmGraph2D::txtLegPoints_Change);
  picking_ = new Graph2DPicking(*Chart2D1, {lblMausPosNr, lblMausPosX, lblMausPosY},
                                {[this](const RightClickTarget& target) { OpenDesignPanel(target); },
                                 [this](int slot, int point) { KurvenPunktLoeschen(slot, point); },
                                 // While the zoom is on, the left button is the zoom's.
                                 [this] { return logic_.furniture.zoom.mode; }});
}

void FrmGraph2D::mnuDesign_Click() {
  PanelsVerbergen();
  logic_.DesignMenuOpened();
  ShowMenus(logic_.menus);
}

void FrmGraph2D::mnuKurvenDesign_Click() {
  PanelsVerbergen();
  // The panel shows the curves as they are: opening it changes none of them.
  const CurvePanelView view = BuildCurvePanelView(logic_.chart, logic_.curves);
  ShowCurvePanel(view, tabKurven);
  if (view.firstTab >= 0) tabKurven->setCurrentIndex(view.firstTab);
  fraKurven->show();
  fraKurven->raise();
}

void FrmGraph2D::mnuPunktDesign_Click() {
  PanelsVerbergen();
  fraPunkte->show();
  fraPunkte->raise();
}

void FrmGraph2D::mnuDesignMore_Click() {
  fraTabs->show();
  fraTabs->raise();
}

void FrmGraph2D::cmbKStil_Click(int slot, int entry) {
  SetCurveStyle(logic_.chart, slot, entry);
  Refresh();
}

void FrmGraph2D::UpDown1_KBreite_Change(int slot, int width) {
  SetCurveWidth(logic_.chart, slot, width);
  Refresh();
}

void FrmGraph2D::cmdKurvenFarbe_Click(int slot) {
  const auto chosen = furniture_->dialogs.colour(this, logic_.chart.curve(slot).style.lineColour, "Color");
  if (!chosen) return;
  logic_.SetCurveColour(slot, *chosen);
  Refresh();
}

void FrmGraph2D::cmbPunktStil_Click(int entry) {
  SetPointStyle(logic_.chart, entry);
  Refresh();
}

void FrmGraph2D::UpDown1_PointSize_Change(int size) {
  SetPointSize(logic_.chart, size);
  Refresh();
}

void FrmGraph2D::cmdPunktFarbe_Click() {
  const auto chosen = furniture_->dialogs.colour(this, logic_.chart.series(2, 1).style.symbolColour, "Color");
  if (!chosen) return;
  SetPointColour(logic_.chart, *chosen);
  Refresh();
}

void FrmGraph2D::txtLegPoints_Change(const QString& text) {
  SetPointLegend(logic_.chart, ToAnsi(text));
  Refresh();
}

int FrmGraph2D::SelectedCurve() const {
  const int page = tabKurven->currentIndex();
  if (page < 0 || !tabKurven->isTabVisible(page)) return 0;
  const int slot = SlotOfTabCaption(ToAnsi(tabKurven->tabText(page)));
  return slot >= 1 && logic_.curves.Occupied(slot) ? slot : 0;
}

void FrmGraph2D::cmdDelKurv_Click() {
  if (const int slot = SelectedCurve()) mnuSubDelKurv_Click(slot);
}

void FrmGraph2D::cmdMsgDelPoint_Click() {
  const Message hint = DeletePointHint();
  env_.dlg.Message(hint.text, hint.title, hint.icon);
}

void FrmGraph2D::KurvenPunktLoeschen(int slot, int point) {
  const Message question = DeletePointQuestion(logic_.chart.curve(slot).points.at(Idx(point - 1)));
  // A click deletes nothing by itself: Return answers No.
  if (env_.dlg.Message(question.text, question.title, question.icon, MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes)
    return;
  logic_.DeleteCurvePoint(slot, point);
  Refresh();
}

void FrmGraph2D::OpenDesignPanel(const RightClickTarget& target) {
  switch (target.panel) {
    case DesignPanel::Curves:
      mnuKurvenDesign_Click();
      tabKurven->setCurrentIndex(target.curve - 1);
      return;
    case DesignPanel::Points:
      tabPunkte->setCurrentIndex(0);
      mnuPunktDesign_Click();
      return;
    case DesignPanel::Legend:
      PanelsVerbergen();
      mnuDesignMore_Click();
      tabDesign->setCurrentIndex(kLegendTab);
      return;
    case DesignPanel::Header:
    case DesignPanel::Footer: {
      // The text panel is the text design's: its menu item opens it.
      const int entry = target.panel == DesignPanel::Header ? kHeaderTextEntry : kFooterTextEntry;
      if (auto* item = menuBar->findChild<QAction*>(Indexed("mnuTextDesign", entry))) item->trigger();
      return;
    }
    case DesignPanel::Diagram: break;
  }
  PanelsVerbergen();
  mnuDesignMore_Click();
}

}  // namespace qv
