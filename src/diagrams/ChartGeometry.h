#pragma once
// The questions a window asks about a drawn chart, answered from the model and the geometry the
// renderer laid out: what lies under a pixel, which point of a chart group is nearest to it, and
// the conversion between plot coordinates and pixels. Pure functions: the renderer fills the
// frame (ChartRenderer::Frame), tests build one by hand.
#include "diagrams/ChartModel.h"

#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace qv::chart {

struct PixelRect {
  double left = 0, top = 0, width = 0, height = 0;
  bool Contains(double px, double py) const {
    return width > 0 && height > 0 && px >= left && px < left + width && py >= top && py < top + height;
  }
};

// One axis as drawn: its range and the pixels of its two ends (for Y the lower end lies at the
// larger pixel).
struct AxisScale {
  double lo = 0, hi = 1;
  bool logarithmic = false;
  double pixelLo = 0, pixelHi = 1;
  // NaN when the value cannot be shown (not positive on a logarithmic axis).
  double ToPixel(double value) const;
  double ToData(double pixel) const;
};

// One line of the legend: the series it stands for and where it is drawn.
struct LegendLine {
  int group = 0, series = 0;
  PixelRect rect;
};

struct PlotFrame {
  PixelRect plotArea;
  PixelRect legend, header, footer;  // empty when not shown
  AxisScale x, y, y2;
  std::array<PixelRect, kLabels> labels{};  // label n at [n - 1]; empty when not shown
  std::vector<LegendLine> legendLines;      // in the legend's order
};

enum class Region { PlotArea, Legend, Header, Footer, Elsewhere };

// Texts and the legend lie over the plot area: they are asked first.
Region RegionAt(const PlotFrame& frame, double px, double py);

// The chart label under the pixel (1..34; the one drawn last when labels overlap), 0 when none.
int LabelAt(const PlotFrame& frame, double px, double py);
// The legend line under the pixel; group 0 when none.
LegendLine LegendLineAt(const PlotFrame& frame, double px, double py);

// The y axis a chart group is drawn against: group 1 on Y, the point set (group 2) on Y2.
const AxisScale& YScaleOfGroup(const PlotFrame& frame, int group);

Point DataToPixel(const PlotFrame& frame, int group, Point data);
Point PixelToData(const PlotFrame& frame, int group, Point pixel);

struct NearestHit {
  int series = -1, point = -1;                                // 1-based; -1 when the group shows no point
  double distance = std::numeric_limits<double>::infinity();  // pixels
  bool Within(double radius) const { return series != -1 && point != -1 && distance <= radius; }
};

// The shown point of chart group `group` nearest to the pixel, by straight-line distance; with
// `onlySeries` (1-based) only that series is searched.
NearestHit NearestPoint(const ChartModel& model, int group, const PlotFrame& frame, double px, double py,
                        int onlySeries = 0);
// The same among the series `first` to `last` of the group.
NearestHit NearestPointAmong(const ChartModel& model, int group, const PlotFrame& frame, double px, double py,
                             int first, int last);

// The range an axis is drawn with: equal limits are widened and reversed ones put in order, a
// logarithmic axis gets a positive range, so that every model can be drawn.
std::pair<double, double> DisplayRange(const Axis& axis);

}  // namespace qv::chart
