#pragma once
// The zoom of the diagram window's chart without widgets. "Zoom" puts the chart into zoom mode:
// a drag with the left button draws a band over the plot area, and its release shows the band's
// range (the chart's own zoomed view; the axes and the stored scale keep their limits). Esc drops
// a band being drawn, or else ends the zoom mode; "Reset" shows the stored range again and ends
// the zoom mode. The chart view reports the mouse in pixels; the window makes one call per event.
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DAxes.h"
#include "project/DiagramState.h"

namespace qv {

// A band narrower or lower than this many pixels zooms nothing (a click, not a drag).
constexpr double kMinZoomBand = 4;

struct ZoomState {
  bool mode = false;      // left drags zoom, and a left click deletes no curve point
  bool dragging = false;  // a band is being drawn
  chart::Point from, to;  // its corners, pixels of the chart
};

// "Zoom": the mode starts; both axes' origins go to the minimum.
void StartZoomMode(chart::ChartModel& chart, ZoomState& zoom);
// The left button goes down: in zoom mode inside the plot area a band starts there. False when the
// press is not the zoom's.
bool ZoomPress(ZoomState& zoom, const chart::PlotFrame& frame, chart::Point pixel);
// The band follows the pointer, within the plot area.
void ZoomDrag(ZoomState& zoom, const chart::PlotFrame& frame, chart::Point pixel);
// The left button comes up: the band's range becomes the chart's view. False when no band was
// drawn or it was too small (the view stays).
bool ZoomRelease(chart::ChartModel& chart, ZoomState& zoom, const chart::PlotFrame& frame, chart::Point pixel);
// Esc: drops the band being drawn, else ends the zoom mode (the view stays). False when the zoom
// mode is off: Esc is the window's.
bool ZoomEscape(ZoomState& zoom);
// "Reset": the axes show the stored range unzoomed, the spacings turn automatic, the mode ends.
void ZoomReset(chart::ChartModel& chart, ZoomState& zoom, AxesDesign& axes, const SkalierungRec& stored);
// The band being drawn, in pixels; empty while none is.
chart::PixelRect ZoomBand(const ZoomState& zoom);

}  // namespace qv
