#include "diagrams/Graph2DZoom.h"

#include "diagrams/Graph2DDesign.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

using namespace chart;

Point Within(const PixelRect& area, Point p) {
  return {std::clamp(p.x, area.left, area.left + area.width), std::clamp(p.y, area.top, area.top + area.height)};
}

}  // namespace

void StartZoomMode(ChartModel& chart, ZoomState& zoom) {
  zoom.mode = true;
  zoom.dragging = false;
  SetOriginPlacement(chart, AxisId::X, 0);
  SetOriginPlacement(chart, AxisId::Y, 0);
}

bool ZoomPress(ZoomState& zoom, const PlotFrame& frame, Point pixel) {
  if (!zoom.mode || !frame.plotArea.Contains(pixel.x, pixel.y)) return false;
  zoom.dragging = true;
  zoom.from = zoom.to = pixel;
  return true;
}

void ZoomDrag(ZoomState& zoom, const PlotFrame& frame, Point pixel) {
  if (zoom.dragging) zoom.to = Within(frame.plotArea, pixel);
}

bool ZoomRelease(ChartModel& chart, ZoomState& zoom, const PlotFrame& frame, Point pixel) {
  if (!zoom.dragging) return false;
  ZoomDrag(zoom, frame, pixel);
  zoom.dragging = false;
  if (std::fabs(zoom.to.x - zoom.from.x) < kMinZoomBand || std::fabs(zoom.to.y - zoom.from.y) < kMinZoomBand)
    return false;
  const Point a = PixelToData(frame, 1, zoom.from), b = PixelToData(frame, 1, zoom.to);
  ZoomView view{true, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
  for (double v : {view.xLo, view.xHi, view.yLo, view.yHi})
    if (!std::isfinite(v)) return false;
  if (!(view.xLo < view.xHi && view.yLo < view.yHi)) return false;
  chart.zoom = view;
  return true;
}

bool ZoomEscape(ZoomState& zoom) {
  if (zoom.dragging) {
    zoom.dragging = false;
    return true;
  }
  if (!zoom.mode) return false;
  zoom.mode = false;
  return true;
}

void ZoomReset(ChartModel& chart, ZoomState& zoom, AxesDesign& axes, const SkalierungRec& stored) {
  zoom = ZoomState{};
  chart.zoom = ZoomView{};
  AchsenSetzen(chart, stored);
  SetScaling(chart, axes, 0, {}, {});
}

PixelRect ZoomBand(const ZoomState& zoom) {
  if (!zoom.dragging) return {};
  return {std::min(zoom.from.x, zoom.to.x), std::min(zoom.from.y, zoom.to.y), std::fabs(zoom.to.x - zoom.from.x),
          std::fabs(zoom.to.y - zoom.from.y)};
}

}  // namespace qv
