#include "diagrams/Graph2DZoomHandler.h"

#include "diagrams/ChartView.h"
#include "diagrams/Graph2DChartArea.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DPanels.h"
#include "diagrams/Graph2DZoom.h"
#include "project/Env.h"

#include <QPushButton>

namespace qv {
namespace {

chart::Point PointOf(QPointF p) { return {p.x(), p.y()}; }

}  // namespace

Graph2DZoomHandler::Graph2DZoomHandler(Graph2DHost& host, Graph2DPanels& panels, Graph2DChartArea& area)
    : host_(host), panels_(panels), chart_(area.Chart2D1) {
  area.cmdZoom->setEnabled(true);
  area.cmdZoomReset->setEnabled(true);
  QObject::connect(area.cmdZoom, &QPushButton::clicked, chart_, [this] { cmdZoom_Click(); });
  QObject::connect(area.cmdZoomReset, &QPushButton::clicked, chart_, [this] { cmdZoomReset_Click(); });
  QObject::connect(chart_, &chart::ChartView::MousePressed, chart_, [this](QPointF p, Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) Pressed(p);
  });
  QObject::connect(chart_, &chart::ChartView::MouseDragged, chart_, [this](QPointF p, Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) Dragged(p);
  });
  QObject::connect(chart_, &chart::ChartView::MouseReleased, chart_, [this](QPointF p, Qt::MouseButton button) {
    if (button == Qt::LeftButton) Released(p);
  });
}

void Graph2DZoomHandler::Show(const Graph2DLogic& logic) {
  if (logic.furniture.zoom.mode)
    chart_->setCursor(Qt::CrossCursor);
  else
    chart_->unsetCursor();
}

void Graph2DZoomHandler::cmdZoom_Click() {
  panels_.HideDesignPanels();
  Graph2DLogic& g = host_.Logic();
  StartZoomMode(g.chart, g.furniture.zoom);
  host_.Refresh();
}

void Graph2DZoomHandler::cmdZoomReset_Click() {
  Graph2DLogic& g = host_.Logic();
  ZoomReset(g.chart, g.furniture.zoom, g.furniture.axes, host_.HostEnv().st.AktSkalierung);
  chart_->ShowZoomBand({});
  host_.Refresh();
}

bool Graph2DZoomHandler::Escape() {
  if (!ZoomEscape(host_.Logic().furniture.zoom)) return false;
  chart_->ShowZoomBand({});
  Show(host_.Logic());
  return true;
}

void Graph2DZoomHandler::Pressed(QPointF pixel) {
  ZoomState& zoom = host_.Logic().furniture.zoom;
  if (ZoomPress(zoom, chart_->Frame(), PointOf(pixel))) chart_->ShowZoomBand(ZoomBand(zoom));
}

void Graph2DZoomHandler::Dragged(QPointF pixel) {
  ZoomState& zoom = host_.Logic().furniture.zoom;
  if (!zoom.dragging) return;
  ZoomDrag(zoom, chart_->Frame(), PointOf(pixel));
  chart_->ShowZoomBand(ZoomBand(zoom));
}

void Graph2DZoomHandler::Released(QPointF pixel) {
  Graph2DLogic& g = host_.Logic();
  if (!g.furniture.zoom.dragging) return;
  const bool zoomed = ZoomRelease(g.chart, g.furniture.zoom, chart_->Frame(), PointOf(pixel));
  chart_->ShowZoomBand({});
  if (zoomed) host_.Refresh();
}

}  // namespace qv
