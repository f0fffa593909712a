#pragma once
// Draws a chart model onto a QCustomPlot. The plot objects are made once, when the renderer is
// attached, and brought in line with the model by every Render, which ends in one replot: a
// handler changes the model as much as it needs and renders once.
//
// Mapping: each series is a QCPCurve (it keeps the order of the points), chart group 1 against
// the X and Y axes, the point set against X and Y2; chart labels are QCPItemText objects joined
// to their point by a QCPItemLine; header and footer are QCPItemText objects placed in pixels;
// the chart area is a frame in pixels that holds the axis rect, whose margins are the plot-area
// margins; the legend floats at its pixel position.
#include "diagrams/ChartAxesRenderer.h"
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartModel.h"

#include <array>
#include <memory>

class QColor;
class QPen;
class QCustomPlot;
class QFont;
class QCPCurve;
class QCPItemText;
class QCPItemLine;
class QCPItemRect;
class QCPLayoutInset;
class QCPAxis;
class QCPAbstractPlottable;

namespace qv::chart {

// The Qt font of a model font, for measuring texts the way the renderer draws them.
QFont ToQFont(const Font& font);
// The Qt colour of a model colour (a transparent one is Qt's transparent).
QColor ToQColor(const Colour& colour);
// The pen of a line pattern.
QPen LinePen(LinePattern pattern, const Colour& colour, double width);

class ChartRenderer {
 public:
  explicit ChartRenderer(QCustomPlot& plot);
  ChartRenderer(const ChartRenderer&) = delete;
  ChartRenderer& operator=(const ChartRenderer&) = delete;

  void Render(const ChartModel& model);

  // The geometry of the last rendering, for the queries of diagrams/ChartGeometry.h.
  PlotFrame Frame() const;
  // The spacing of the numbers of an axis as the last rendering laid them out (0 when the axis
  // shows fewer than two numbers).
  double AutomaticSpacing(AxisId axis) const;

  QCustomPlot& plot() const { return plot_; }
  QCPCurve* CurveOf(int group, int n) const;
  QCPItemText* LabelText(int n) const;
  QCPItemLine* LabelLine(int n) const;
  QCPItemText* HeaderText() const { return header_; }
  QCPItemText* FooterText() const { return footer_; }
  // The axes, the chart's border and the zoom band.
  ChartAxesRenderer& axes() const { return *axes_; }

 private:
  QCPAxis* AxisOf(AxisId id) const;
  // The group and series a plot curve draws (group 0 for none of them).
  LegendLine SeriesOf(const QCPAbstractPlottable* plottable) const;
  void RenderAreas(const ChartModel& m);
  void RenderAxes(const ChartModel& m);
  void RenderSeries(const ChartModel& m);
  void RenderLabels(const ChartModel& m);
  void RenderTexts(const ChartModel& m);
  void RenderLegend(const ChartModel& m);

  QCustomPlot& plot_;
  QCPLayoutInset* frame_ = nullptr;  // the whole chart: holds the axis rect and the legend
  QCPItemRect* chartArea_ = nullptr;
  QCPItemRect* plotBox_ = nullptr;
  std::array<QCPCurve*, kGroup1Series> group1_{};
  std::array<QCPCurve*, kGroup2Series> group2_{};
  std::array<QCPItemText*, kLabels> labelTexts_{};
  std::array<QCPItemLine*, kLabels> labelLines_{};
  QCPItemText* header_ = nullptr;
  QCPItemText* footer_ = nullptr;
  std::unique_ptr<ChartAxesRenderer> axes_;
};

}  // namespace qv::chart
