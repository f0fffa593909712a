#include "diagrams/Graph2DChartArea.h"

#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartView.h"
#include "diagrams/Graph2DFurnitureUi.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace qv {
namespace {

constexpr int kButtonRowTwips = 320;
constexpr int kButtonHeightTwips = 320;
constexpr int kChartRightGapTwips = 100;
constexpr int kChartBottomGapTwips = 60;
constexpr int kMouseLabelWidthTwips = 1400;
const QColor kMouseLabelGrey(224, 224, 224);

}  // namespace

void Graph2DChartArea::BuildChartArea(QWidget* window) {
  cmdDraw = NamedButton("Draw curve", "cmdDraw", window);
  cmdFarbe = NamedButton("Preset Color", "cmdFarbe", window);
  cmdFarbVorwahl = NamedButton("", "cmdFarbVorwahl", window, "Preset color of the next curve");
  cmdZoom = NamedButton("Zoom", "cmdZoom", window);
  cmdZoomReset = NamedButton("Reset", "cmdZoomReset", window);
  cmdManuPoints = NamedButton("manuelle punkte (fern)", "cmdManuPoints", window);
  cmdManuKurve = NamedButton("manuelle kurve (fern)", "cmdManuKurve", window);
  cmdEscGraph = NamedButton("", "cmdEscGraph", window);
  for (QPushButton* hidden : {cmdManuPoints, cmdManuKurve, cmdEscGraph}) hidden->hide();
  // Zooming comes with the axis settings; until then the buttons stand disabled.
  cmdZoom->setEnabled(false);
  cmdZoomReset->setEnabled(false);
  lblMausPosNr = PlainLabel("#", "lblMausPosNr", window);
  lblMausPosX = PlainLabel("", "lblMausPosX", window);
  lblMausPosY = PlainLabel("", "lblMausPosY", window);
  for (QLabel* l : {lblMausPosNr, lblMausPosX, lblMausPosY}) {
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kMouseLabelGrey);
    l->setPalette(p);
  }
  Chart2D1 = Named(new chart::ChartView(window), "Chart2D1");
}

void Graph2DChartArea::LayOutChartArea(int top, int width, int height) {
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
    p.w->setGeometry(left, top, w, h);
  }
  const int chartTop = top + Tw(kButtonRowTwips) + 1;
  Chart2D1->setGeometry(0, chartTop, std::max(0, width - Tw(kChartRightGapTwips)),
                        std::max(0, height - chartTop - Tw(kChartBottomGapTwips)));
}

void Graph2DChartArea::ShowButtons(const Graph2DMenus& m) {
  cmdDraw->setVisible(m.cmdDrawVisible);
  for (QWidget* w : {static_cast<QWidget*>(cmdFarbe), static_cast<QWidget*>(cmdFarbVorwahl)})
    w->setVisible(m.editorHidesVisible);
}

void Graph2DChartArea::ShowPreset(const chart::Colour& c) { ShowSwatch(cmdFarbVorwahl, c); }

}  // namespace qv
