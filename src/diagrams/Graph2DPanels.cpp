#include "diagrams/Graph2DPanels.h"

#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartModel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {
namespace {

const char* const kDesignTabs[] = {
    "Grid",    "ChartArea Frame", "Color of Area",     "Borders",     "Legend",      "Ax. coordinates",
    "Scaling", "Origin of Axes",  "Numbering of Axes", "Curve label", "log <=> lin", "Markers"};
constexpr int kAxCoordinatesTab = 5;

// A panel is moved by dragging it where it shows no control.
class PanelDrag : public QObject {
 public:
  explicit PanelDrag(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* panel = qobject_cast<QGroupBox*>(watched);
    if (!panel) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      grip_ = static_cast<QMouseEvent*>(event)->position().toPoint();
      panel->raise();
      return true;
    }
    if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
      panel->move(panel->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()) - grip_);
      return true;
    }
    return false;
  }

 private:
  QPoint grip_;  // where the panel being dragged was taken (DragX, DragY)
};

QGroupBox* Panel(QWidget* window, QObject* drag, const QString& caption, const QString& name, int widthTwips,
                 int heightTwips) {
  auto* panel = Named(new QGroupBox(caption, window), name);
  panel->setAutoFillBackground(true);
  panel->resize(Tw(widthTwips), Tw(heightTwips));
  panel->hide();
  panel->installEventFilter(drag);
  return panel;
}

QPushButton* CloseButton(QGroupBox* panel, const QString& name) {
  QPushButton* b = NamedButton("Close", name, panel);
  QObject::connect(b, &QPushButton::clicked, panel, &QWidget::hide);
  return b;
}

}  // namespace

void Graph2DPanels::BuildPanels(QWidget* window) {
  auto* drag = new PanelDrag(window);
  fraTabs = Panel(window, drag, "Diagram Settings", "fraTabs", 5892, 4332);
  tabDesign = Named(new QTabWidget(fraTabs), "tabDesign");
  for (const char* caption : kDesignTabs) tabDesign->addTab(new QWidget, caption);
  tabDesign->setCurrentIndex(kAxCoordinatesTab);
  auto* tabsLayout = new QVBoxLayout(fraTabs);
  tabsLayout->addWidget(tabDesign);
  tabsLayout->addWidget(CloseButton(fraTabs, "cmdTabs_OK"), 0, Qt::AlignRight);

  fraKurven = Panel(window, drag, "Designing the Curve", "fraKurven", 5172, 5772);
  tabKurven = Named(new QTabWidget(fraKurven), "tabKurven");
  for (int n = 1; n <= chart::kCurveSlots; ++n) {
    tabKurven->addTab(new QWidget, "");
    tabKurven->setTabVisible(n - 1, false);
  }
  auto* curvesLayout = new QVBoxLayout(fraKurven);
  curvesLayout->addWidget(tabKurven);
  auto* curveText = new QGridLayout;
  cmdClipboard = NamedButton("Curve to Clipboard", "cmdClipboard", fraKurven,
                             "...for data export to X-Y Editor/ Excel / Origin / ... ");
  cmdSaveCurveAsXY =
      NamedButton("Save curve as file *.XY", "cmdSaveCurveAsXY", fraKurven, "... view / edit in the X-Y editor ");
  cmbSep = Named(new QComboBox(fraKurven), "cmbSep");
  curveText->addWidget(cmdClipboard, 0, 0);
  curveText->addWidget(cmdSaveCurveAsXY, 0, 1);
  curveText->addWidget(cmbSep, 1, 1);
  curvesLayout->addLayout(curveText);
  curvesLayout->addWidget(CloseButton(fraKurven, "cmdKurven_OK"), 0, Qt::AlignRight);

  fraPunkte = Panel(window, drag, "Designing Experimental Points", "fraPunkte", 3732, 4092);
  tabPunkte = Named(new QTabWidget(fraPunkte), "tabPunkte");
  tabPunkte->addTab(new QWidget, "P. 1");
  tabPunkte->setTabVisible(0, false);
  auto* pointsLayout = new QVBoxLayout(fraPunkte);
  pointsLayout->addWidget(tabPunkte);
  cmdDelPoints = NamedButton("Delete set of points", "cmdDelPoints", fraPunkte);
  pointsLayout->addWidget(cmdDelPoints);
  pointsLayout->addWidget(CloseButton(fraPunkte, "cmdPunkte_OK"), 0, Qt::AlignRight);

  // The text and coordinate panels get their controls from the chart's furniture.
  fraSchrift = Panel(window, drag, " Header", "fraSchrift", 6135, 2532);
  fraCoordInput = Panel(window, drag, "Coord. of the Diagram", "fraCoordInput", 2412, 3372);
  // The print panel's contents: diagrams/Graph2DPrintPanel.h.
  fraPrintIt = Panel(window, drag, "Print/Save Image", "fraPrintIt", 4212, 3372);
}

void Graph2DPanels::PlacePanels(int top, int windowWidth) {
  fraCoordInput->move(Tw(1460), top);
  fraTabs->move(windowWidth - fraTabs->width(), top + Tw(300));
  fraSchrift->move(0, top + Tw(1500));
  fraPrintIt->move(0, top);
  fraKurven->move(0, top + Tw(300));
  fraPunkte->move(Tw(1800), top + Tw(1320));
}

void Graph2DPanels::HideDesignPanels() {
  for (QGroupBox* panel : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt}) panel->hide();
}

bool Graph2DPanels::HideShownPanel() {
  for (QGroupBox* panel : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraCoordInput, fraPrintIt})
    if (panel->isVisible()) {
      panel->hide();
      return true;
    }
  return false;
}

}  // namespace qv
