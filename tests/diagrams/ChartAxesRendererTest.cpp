// The chart's furniture drawn offscreen: the grid at its own spacing, one number form per axis,
// lines and numbers at the minimum, at zero or at the maximum, the Y title at the top, the zoomed
// view, the axis colours and the chart's border. Read back from the plot objects and the pixels.
#include "diagrams/AxisMarks.h"
#include "diagrams/ChartView.h"
#include "diagrams/Graph2DLogic.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qv::chart {
namespace {

class ChartAxesRendererTest : public ::testing::Test {
 protected:
  ChartAxesRendererTest() {
    view.resize(800, 500);
    Graph2DSetup setup;
    setup.scale.XMin = 0, setup.scale.XMax = 10, setup.scale.YMin = -5, setup.scale.YMax = 50;
    setup.scale.XTitel = "Xi / kmol";
    setup.scale.YTitel = "G / kJ";
    setup.chartWidth = 800;
    setup.chartHeight = 500;
    g.SetUp(setup);
  }
  QImage Drawn() {
    view.Show(g.chart);
    return view.plot().toPixmap(800, 500).toImage();
  }
  const ChartAxesRenderer& axes() { return view.renderer().axes(); }
  QCustomPlot& plot() { return view.plot(); }

  ChartView view;
  Graph2DLogic g;
};

// How many pixels of `colour` the column at x (or the row at y) of the plot area holds.
int ColumnHits(const QImage& image, const QRect& area, int x, QColor colour) {
  int hits = 0;
  for (int y = area.top() + 1; y < area.bottom(); ++y) hits += image.pixelColor(x, y) == colour;
  return hits;
}

TEST_F(ChartAxesRendererTest, TheGridFollowsItsOwnSpacing) {
  g.chart.x.gridPattern = LinePattern::Solid;
  g.chart.y.gridPattern = LinePattern::None;
  g.chart.x.gridColour = kRed;
  g.chart.x.grid = {2.5, false};  // grid lines at 2.5, 5, 7.5; numbers stay at the chart's 2
  const QImage image = Drawn();
  const QRect area = plot().axisRect()->rect();
  for (double v : {2.5, 5.0, 7.5}) {
    const int x = static_cast<int>(std::lround(plot().xAxis->coordToPixel(v)));
    EXPECT_GT(ColumnHits(image, area, x, QColor(255, 0, 0)), area.height() / 2) << v;
  }
  const int between = static_cast<int>(std::lround(plot().xAxis->coordToPixel(4)));
  EXPECT_EQ(ColumnHits(image, area, between, QColor(255, 0, 0)), 0);
  EXPECT_EQ(plot().xAxis->tickVector(), (QVector<double>{0, 2, 4, 6, 8, 10}));
}

TEST_F(ChartAxesRendererTest, OneNumberFormPerAxis) {
  g.chart.y.min = 0, g.chart.y.max = 1e6;
  Drawn();
  EXPECT_EQ(plot().yAxis->tickVectorLabels(), (QVector<QString>{"0", "2E+05", "4E+05", "6E+05", "8E+05", "1E+06"}));
  EXPECT_EQ(plot().xAxis->tickVectorLabels(), (QVector<QString>{"0", "2", "4", "6", "8", "10"}));
}

TEST_F(ChartAxesRendererTest, LinesAndNumbersAtMinimumZeroOrMaximum) {
  Drawn();
  EXPECT_FALSE(axes().FarAxis(AxisId::X)->visible());
  EXPECT_FALSE(axes().ZeroLine(AxisId::X).shown);
  EXPECT_TRUE(plot().xAxis->tickLabels());
  // The Y axis line at X = 0, its numbers still at the left edge, without tick marks there.
  g.chart.x.originPlacement = Placement::AtZero;
  g.chart.y.title.clear();  // only the numbers stand left of the plot area
  QImage image = Drawn();
  EXPECT_TRUE(axes().ZeroLine(AxisId::Y).shown);
  EXPECT_FALSE(axes().ZeroLine(AxisId::Y).numbers);
  EXPECT_EQ(plot().yAxis->tickLengthIn(), 0);
  EXPECT_EQ(plot().yAxis->tickVectorLabels().size(), 6);  // 0 .. 50 in steps of 10
  const QRect area = plot().axisRect()->rect();
  int dark = 0;  // the numbers left of the plot area are drawn
  for (int x = 0; x < area.left() - 2; ++x)
    for (int y = area.top(); y < area.bottom(); ++y) dark += image.pixelColor(x, y).value() < 128;
  EXPECT_GT(dark, 50);
  g.chart.x.originPlacement = Placement::Minimum;
  g.chart.y.title = "G / kJ";
  // The X axis at Y = 0 with its numbers beside it: nothing at the bottom but the title.
  g.chart.y.originPlacement = Placement::AtZero;
  g.chart.x.numberPlacement = Placement::AtZero;
  Drawn();
  EXPECT_TRUE(axes().ZeroLine(AxisId::X).shown);
  EXPECT_TRUE(axes().ZeroLine(AxisId::X).numbers);
  EXPECT_EQ(axes().ZeroLine(AxisId::X).across, 0);
  EXPECT_FALSE(plot().xAxis->tickLabels());
  EXPECT_EQ(plot().xAxis->basePen().style(), Qt::NoPen);
  EXPECT_EQ(plot().xAxis->label(), "Xi / kmol");
  // The Y numbers in the maximum: the axis at the right side shows them.
  g.chart.y.numberPlacement = Placement::Maximum;
  Drawn();
  QCPAxis* right = axes().FarAxis(AxisId::Y);
  EXPECT_TRUE(right->visible());
  EXPECT_TRUE(right->tickLabels());
  EXPECT_FALSE(plot().yAxis->tickLabels());
  EXPECT_EQ(right->range(), plot().yAxis->range());
  // Zero outside the range: the line stands at the nearer limit.
  g.chart.y.min = 10;
  Drawn();
  EXPECT_EQ(axes().ZeroLine(AxisId::X).across, 10);
}

TEST_F(ChartAxesRendererTest, TheYTitleTurnedOrAtTheTop) {
  Drawn();
  EXPECT_EQ(plot().yAxis->label(), "G / kJ");
  EXPECT_FALSE(axes().TopYTitle()->visible());
  const int topBefore = plot().axisRect()->rect().top();
  g.chart.y.titleRotation = Rotation::Horizontal;
  g.chart.y.numberRotation = Rotation::Vertical;
  Drawn();
  EXPECT_TRUE(plot().yAxis->label().isEmpty());
  EXPECT_TRUE(axes().TopYTitle()->visible());
  EXPECT_EQ(axes().TopYTitle()->text(), "G / kJ");
  EXPECT_GT(plot().axisRect()->rect().top(), topBefore);  // room above the plot area for it
  EXPECT_EQ(plot().yAxis->tickLabelRotation(), -90);
}

// Where each number of an axis stands along it, in pixels: from its mark, as wide (or, across a
// vertical axis or turned, as tall) as its font writes it.
std::vector<std::pair<double, double>> NumberSpans(const QCPAxis& axis) {
  const QVector<double> ticks = axis.tickVector();
  const QVector<QString> labels = axis.tickVectorLabels();
  const QFontMetrics metrics(axis.tickLabelFont());
  const bool widthAlong = (axis.orientation() == Qt::Horizontal) != (axis.tickLabelRotation() != 0);
  std::vector<std::pair<double, double>> spans;
  for (int i = 0; i < ticks.size() && i < labels.size(); ++i) {
    const QSize size = metrics.size(0, labels[i]);
    const double half = (widthAlong ? size.width() : size.height()) / 2.0, at = axis.coordToPixel(ticks[i]);
    spans.push_back({at - half, at + half});
  }
  std::sort(spans.begin(), spans.end());
  return spans;
}

// A logarithmic axis over many decades writes no number over another: it numbers every second,
// fifth, tenth ... decade as its length needs, measured on the chart as drawn, on a large chart
// and a small one, its numbers upright or turned; over a few decades it numbers each.
TEST_F(ChartAxesRendererTest, ALogarithmicAxisOverManyDecadesKeepsItsNumbersApart) {
  struct Case {
    const char* what;
    QSize size;
    Rotation yNumbers;
  };
  for (const Case& c :
       {Case{"large", {800, 500}, Rotation::Horizontal}, Case{"small", {300, 200}, Rotation::Horizontal},
        Case{"turned", {500, 400}, Rotation::Vertical}}) {
    SCOPED_TRACE(c.what);
    view.resize(c.size);
    ResizeChart(g.chart, c.size.width(), c.size.height());
    g.chart.x.logarithmic = g.chart.y.logarithmic = true;
    g.chart.x.min = 1e-38, g.chart.x.max = 1e38;
    g.chart.y.min = 1e-30, g.chart.y.max = 1e30;
    g.chart.y.numberRotation = c.yNumbers;
    view.Show(g.chart);  // drawn at the view's size
    for (const QCPAxis* axis : {plot().xAxis, plot().yAxis}) {
      const std::vector<std::pair<double, double>> spans = NumberSpans(*axis);
      ASSERT_GE(spans.size(), 2u);
      for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LT(spans[i - 1].second, spans[i].first) << axis->tickVectorLabels().join(" ").toStdString();
    }
    // The grid lines stand at the numbers, as on a linear axis.
    EXPECT_EQ(axes().GridAxis(AxisId::X)->tickVector(), plot().xAxis->tickVector());
    EXPECT_EQ(axes().GridAxis(AxisId::Y)->tickVector(), plot().yAxis->tickVector());
  }
  g.chart.y.min = 1, g.chart.y.max = 1000;
  Drawn();
  EXPECT_EQ(plot().yAxis->tickVector(), (QVector<double>{1, 10, 100, 1000}));
  EXPECT_EQ(plot().yAxis->tickVectorLabels(), (QVector<QString>{"1", "10", "100", "1000"}));
}

TEST_F(ChartAxesRendererTest, AZoomedViewAndItsBand) {
  g.ShowPointSet({{2, 20}, {4, 30}});
  g.chart.zoom = {true, 2, 4, 10, 20};
  Drawn();
  EXPECT_EQ(plot().xAxis->range(), QCPRange(2, 4));
  EXPECT_EQ(plot().yAxis->range(), QCPRange(10, 20));
  EXPECT_EQ(plot().yAxis2->range(), QCPRange(10, 20));  // the point set zooms with the curves
  view.ShowZoomBand({100, 100, 50, 40});
  EXPECT_TRUE(axes().ZoomBandItem()->visible());
  view.ShowZoomBand({});
  EXPECT_FALSE(axes().ZoomBandItem()->visible());
}

TEST_F(ChartAxesRendererTest, AxisColoursAndTheChartsBorder) {
  g.chart.chartArea.foreground = kRed;
  Drawn();
  EXPECT_EQ(plot().xAxis->tickLabelColor(), QColor(255, 0, 0));
  EXPECT_EQ(plot().yAxis->labelColor(), QColor(255, 0, 0));
  g.chart.y.ownColour = true;
  g.chart.y.lineColour = kBlue;
  g.chart.border = Border::Normal;
  g.chart.borderWidth = 3;
  g.chart.background = kWhite;
  const QImage image = Drawn();
  EXPECT_EQ(plot().yAxis->basePen().color(), QColor(0, 0, 128));
  EXPECT_EQ(plot().xAxis->basePen().color(), QColor(255, 0, 0));
  EXPECT_EQ(axes().BorderDrawn(), std::make_pair(Border::Normal, 3));
  EXPECT_EQ(image.pixelColor(1, 250), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(798, 250), QColor(0, 0, 0));
  g.chart.border = Border::None;
  EXPECT_EQ(Drawn().pixelColor(1, 250), QColor(255, 255, 255));
}

}  // namespace
}  // namespace qv::chart
