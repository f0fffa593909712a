#pragma once
// Draws the furniture of a chart model onto a QCustomPlot: the axes with their ranges (or the
// zoomed view), the marks and numbers that diagrams/AxisMarks.h decides, the grid, the axis line
// and numbers at the minimum, at zero or at the maximum, the Y title turned or standing at the
// top, and the chart's own border. The chart renderer calls it for each rendering; the zoom band
// is drawn on its own, on the plot's overlay, so that following the pointer replots nothing else.
//
// Per axis X and Y: the QCustomPlot axis at the minimum side carries the title and the margins;
// the axis at the maximum side shows only when line or numbers stand there; an axis that draws
// nothing of its own and takes no room carries the grid, at its own spacing; a line "at zero"
// is an item of its own.
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartModel.h"

#include <utility>

class QCustomPlot;
class QCPAxis;
class QCPItemRect;
class QCPItemText;
class QSize;

namespace qv::chart {

class AxisMarkTicker;
class AxisLineItem;
class ChartBorderItem;

// The size a header or footer takes on the chart, in pixels (its widest line, its lines, its
// padding).
QSize TextBoxSize(const TextBox& box);
int TextBoxWidth(const TextBox& box);

class ChartAxesRenderer {
 public:
  explicit ChartAxesRenderer(QCustomPlot& plot);
  ChartAxesRenderer(const ChartAxesRenderer&) = delete;
  ChartAxesRenderer& operator=(const ChartAxesRenderer&) = delete;

  // The axes and the chart's border; the plot replots afterwards.
  void Render(const ChartModel& model);
  // Whether the numbers of the axes were made for the lengths the replot laid the axes out with:
  // a logarithmic axis thins its numbers to its length, which its numbers shape. Else the plot
  // replots once more.
  bool Settled() const;
  // The zoom band in pixels (none when empty), replotting the overlay only.
  void ShowZoomBand(const PixelRect& band);

  // The parts drawn, for the tests: the axis at the maximum side, the grid carrier, the line at
  // zero, the Y title standing at the top, the chart's border and the zoom band.
  QCPAxis* FarAxis(AxisId id) const;
  QCPAxis* GridAxis(AxisId id) const;
  struct ZeroLineShown {
    bool shown = false, numbers = false;
    double across = 0;  // the value of the other axis it stands at
  };
  ZeroLineShown ZeroLine(AxisId id) const;
  QCPItemText* TopYTitle() const { return topYTitle_; }
  QCPItemRect* ZoomBandItem() const { return band_; }
  std::pair<chart::Border, int> BorderDrawn() const;

 private:
  struct Parts {
    QCPAxis* main = nullptr;  // the minimum side: title and margins
    QCPAxis* far = nullptr;   // the maximum side
    QCPAxis* grid = nullptr;  // invisible; its grid lines are the axis' grid
    AxisLineItem* zero = nullptr;
  };
  const Parts& PartsOf(AxisId id) const { return id == AxisId::X ? x_ : y_; }
  static AxisMarkTicker& TickerOf(const QCPAxis& axis);
  void RenderAxis(const ChartModel& m, AxisId id);
  void RenderY2(const ChartModel& m);
  void RenderTextRoom(const ChartModel& m);

  QCustomPlot& plot_;
  Parts x_, y_;
  QCPAxis* topSpacer_ = nullptr;
  QCPItemText* topYTitle_ = nullptr;
  ChartBorderItem* border_ = nullptr;
  QCPItemRect* band_ = nullptr;
};

}  // namespace qv::chart
