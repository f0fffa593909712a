// The renderer draws a model offscreen; the test reads back the QCustomPlot objects it made.
#include "common/Index.h"
#include "diagrams/ChartExport.h"
#include "diagrams/ChartView.h"
#include "diagrams/ClippingDevice.h"
#include "diagrams/Graph2DLogic.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::chart {
namespace {

SkalierungRec Scale() {
  SkalierungRec s;
  s.XMin = 0, s.XMax = 10, s.YMin = -5, s.YMax = 50;
  s.XTitel = "Xi / kmol";
  s.YTitel = "G / kJ";
  s.Titel = "Gibbs Function G vs. extent of reaction Xi";
  return s;
}

// A diagram window's chart with two curves, a point set and a pure-substance mark.
Graph2DLogic Diagram() {
  Graph2DSetup setup;
  setup.scale = Scale();
  setup.chartWidth = 800;
  setup.chartHeight = 500;
  Graph2DLogic g;
  g.SetUp(setup);
  std::vector<Point> rising, zigzag;
  for (int i = 0; i <= 20; ++i) rising.push_back({0.5 * i, 2.0 * i});
  // A curve that goes back in x: the point order must survive.
  zigzag = {{1, 10}, {5, 12}, {3, 14}, {8, 16}};
  g.AddCurve(rising, 10);
  g.VorwahlFarbe = kBlue;
  g.AddCurve(zigzag, 10);
  g.chart.label(1).text = "G";
  g.ShowPointSet({{2, 20}, {4, 30}});
  DiagramData d;
  d.headerRead = true;
  d.headerXi = {0, 0, 9, 9};
  for (int k = 0; k < 4; ++k) d.header[Idx(k)][8] = 10.0 * k;
  g.MarkPureSubstances(true, 8, d);
  return g;
}

class ChartRendererTest : public ::testing::Test {
 protected:
  ChartRendererTest() { view.resize(1000, 640); }
  ChartView view;
};

TEST_F(ChartRendererTest, SeriesBecomeCurvesInTheirOrder) {
  const Graph2DLogic g = Diagram();
  view.Show(g.chart);
  const ChartRenderer& r = view.renderer();
  QCPCurve* first = r.CurveOf(1, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->visible());
  EXPECT_EQ(first->data()->size(), 21);
  EXPECT_EQ(first->pen().color(), QColor(0, 128, 0));
  EXPECT_EQ(first->pen().style(), Qt::SolidLine);
  QCPCurve* second = r.CurveOf(1, 2);
  ASSERT_EQ(second->data()->size(), 4);
  EXPECT_EQ(second->pen().color(), QColor(0, 0, 128));
  std::vector<double> xs;
  for (auto it = second->data()->constBegin(); it != second->data()->constEnd(); ++it) xs.push_back(it->key);
  EXPECT_EQ(xs, (std::vector<double>{1, 5, 3, 8}));
  // Empty slots, the hidden frame series: not drawn.
  EXPECT_FALSE(r.CurveOf(1, 3)->visible());
  EXPECT_FALSE(r.CurveOf(1, kFrameSeries)->visible());
  // The point set: symbols without a line, against Y2, which follows Y.
  QCPCurve* set = r.CurveOf(2, 1);
  EXPECT_TRUE(set->visible());
  EXPECT_EQ(set->lineStyle(), QCPCurve::lsNone);
  EXPECT_EQ(set->scatterStyle().shape(), QCPScatterStyle::ssDisc);
  EXPECT_EQ(set->valueAxis(), view.plot().yAxis2);
  EXPECT_FALSE(view.plot().yAxis2->visible());
  EXPECT_DOUBLE_EQ(view.plot().yAxis2->range().upper, 50);
  // The pure-substance mark: a segment and a triangle, and its label above its point.
  EXPECT_EQ(r.CurveOf(1, 33)->data()->size(), 2);
  EXPECT_EQ(r.CurveOf(1, 34)->scatterStyle().shape(), QCPScatterStyle::ssTriangle);
}

TEST_F(ChartRendererTest, AxesTitlesAndTexts) {
  const Graph2DLogic g = Diagram();
  view.Show(g.chart);
  QCustomPlot& p = view.plot();
  EXPECT_DOUBLE_EQ(p.xAxis->range().lower, 0);
  EXPECT_DOUBLE_EQ(p.xAxis->range().upper, 10);
  EXPECT_DOUBLE_EQ(p.yAxis->range().lower, -5);
  EXPECT_EQ(p.yAxis->label(), "G / kJ");
  EXPECT_EQ(p.xAxis->label(), "Xi / kmol");
  // The grid lines are drawn by the axis that carries the grid at its own spacing.
  QCPGrid* grid = view.renderer().axes().GridAxis(AxisId::X)->grid();
  EXPECT_TRUE(grid->visible());
  EXPECT_EQ(grid->pen().style(), Qt::DotLine);
  const ChartRenderer& r = view.renderer();
  EXPECT_TRUE(r.HeaderText()->visible());
  EXPECT_EQ(r.HeaderText()->text(), "Gibbs Function G vs. extent of reaction Xi");
  EXPECT_FALSE(r.FooterText()->visible());
  // Curve label 1 is shown at its point with its symbol; label 2 shows its number.
  QCPItemText* label = r.LabelText(1);
  EXPECT_TRUE(label->visible());
  EXPECT_EQ(label->text(), "G");
  EXPECT_TRUE(r.LabelLine(1)->visible());
  EXPECT_EQ(r.LabelText(2)->text(), " 2");
  QCPItemText* end = r.LabelText(33);
  EXPECT_TRUE(end->visible());
  EXPECT_EQ(end->text(), "End");
  EXPECT_EQ(end->positionAlignment(), Qt::AlignBottom | Qt::AlignHCenter);
  EXPECT_FALSE(r.LabelText(34)->visible());
  EXPECT_FALSE(p.legend->visible());  // not shown at set-up
}

TEST_F(ChartRendererTest, GeometryAndQueries) {
  Graph2DLogic g = Diagram();
  g.chart.legend.shown = true;
  view.Show(g.chart);
  const PlotFrame f = view.Frame();
  // The chart area is 80 % of the width at (5, 16); the plot area lies inside it.
  const QRect rect = view.plot().axisRect()->rect();
  EXPECT_GT(rect.width(), 100);
  EXPECT_GE(rect.left(), 5);
  EXPECT_LE(rect.right(), 5 + 800);
  EXPECT_TRUE(view.plot().legend->visible());
  EXPECT_EQ(view.plot().legend->itemCount(), 3);  // curves 1, 2 and the point set
  EXPECT_GT(f.legend.width, 0);
  // Data and pixels agree with the plot's own axes.
  const Point px = DataToPixel(f, 1, {5, 12});
  EXPECT_NEAR(px.x, view.plot().xAxis->coordToPixel(5), 1e-9);
  EXPECT_NEAR(px.y, view.plot().yAxis->coordToPixel(12), 1e-9);
  // Over the second point of curve 2, the query finds it; header and legend are their regions.
  const NearestHit hit = view.NearestPoint(1, QPointF(px.x + 2, px.y - 1));
  EXPECT_EQ(hit.series, 2);
  EXPECT_EQ(hit.point, 2);
  EXPECT_TRUE(hit.Within(4));
  EXPECT_EQ(view.RegionAt(QPointF(px.x, px.y)), Region::PlotArea);
  EXPECT_EQ(view.RegionAt(QPointF(f.header.left + 2, f.header.top + 2)), Region::Header);
  EXPECT_EQ(view.RegionAt(QPointF(f.legend.left + 2, f.legend.top + 2)), Region::Legend);
  EXPECT_EQ(view.RegionAt(QPointF(995, 635)), Region::Elsewhere);
  // The automatic spacing of the numbers as laid out: a few steps over the range.
  const double spacing = view.AutomaticSpacing(AxisId::X);
  EXPECT_GT(spacing, 0);
  EXPECT_LE(spacing, 5);
}

TEST_F(ChartRendererTest, EveryModelCanBeDrawn) {
  ChartModel m;  // default: no size, no range
  view.Show(m);
  m.x.min = m.x.max = 3;  // equal limits
  m.y.logarithmic = true;
  m.y.min = -1;
  m.y.max = 100;
  m.chartArea.location = {0, 0, 400, 300};
  m.curve(1) = Series{true, {{3, -5}, {3, 10}}, {}, "1"};
  m.label(1).shown = true;
  m.label(1).text = "x";
  m.label(1).pointIndex = 99;  // beyond the points: it sits on the last one
  view.Show(m);
  EXPECT_LT(view.plot().xAxis->range().lower, 3);
  EXPECT_GT(view.plot().xAxis->range().upper, 3);
  EXPECT_GT(view.plot().yAxis->range().lower, 0);
  EXPECT_TRUE(view.renderer().LabelText(1)->visible());
  EXPECT_DOUBLE_EQ(view.renderer().LabelLine(1)->start->coords().y(), 10);
  // Redrawing after all curves are deleted leaves nothing visible.
  m.curve(1).points.clear();
  view.Show(m);
  EXPECT_FALSE(view.renderer().CurveOf(1, 1)->visible());
  EXPECT_FALSE(view.renderer().LabelText(1)->visible());
}

// The point set's Y2 follows Y as Y is drawn: its range and its scale, whatever the model keeps
// for Y2, shown points or not.
TEST_F(ChartRendererTest, TheSecondYAxisFollowsY) {
  Graph2DLogic g = Diagram();
  g.chart.y.min = 1;
  g.chart.y.max = 1000;
  g.chart.y.logarithmic = true;
  g.chart.y2.min = -7;  // stale: not what is drawn
  g.chart.y2.max = 3;
  view.Show(g.chart);
  QCustomPlot& p = view.plot();
  EXPECT_EQ(p.yAxis2->range(), p.yAxis->range());
  EXPECT_EQ(p.yAxis2->scaleType(), QCPAxis::stLogarithmic);
  g.DeletePointSet();
  g.chart.y.logarithmic = false;
  g.chart.y.max = 20;
  view.Show(g.chart);
  EXPECT_EQ(view.plot().yAxis2->range(), view.plot().yAxis->range());
  EXPECT_EQ(view.plot().yAxis2->scaleType(), QCPAxis::stLinear);
  // The point set's points are found where they are drawn.
  g.ShowPointSet({{4, 10}});
  view.Show(g.chart);
  const Point px = DataToPixel(view.Frame(), 2, {4, 10});
  EXPECT_NEAR(px.y, view.plot().yAxis->coordToPixel(10), 1e-9);
  EXPECT_TRUE(view.NearestPoint(2, QPointF(px.x, px.y)).Within(0.5));
}

TEST_F(ChartRendererTest, TheLabelAndTheLegendLineUnderThePointer) {
  Graph2DLogic g = Diagram();
  g.chart.legend.shown = true;
  view.Show(g.chart);
  const PlotFrame f = view.Frame();
  const PixelRect end = f.labels[32];  // "End", label 33
  ASSERT_GT(end.width, 0);
  EXPECT_EQ(LabelAt(f, end.left + end.width / 2, end.top + end.height / 2), 33);
  EXPECT_EQ(f.labels[33].width, 0);  // label 34 is not shown
  EXPECT_EQ(LabelAt(f, 995, 635), 0);
  ASSERT_EQ(f.legendLines.size(), 3u);
  EXPECT_EQ(f.legendLines[1].series, 2);
  const PixelRect line = f.legendLines[2].rect;
  const LegendLine hit = LegendLineAt(f, line.left + 1, line.top + line.height / 2);
  EXPECT_EQ(hit.group, 2);
  EXPECT_EQ(hit.series, 1);
  EXPECT_EQ(LegendLineAt(f, 995, 635).group, 0);
}

// However often a step shows a model, the chart is drawn once, when the step is done or when
// someone asks about the drawing.
TEST_F(ChartRendererTest, OneDrawingPerStep) {
  int replots = 0;
  QObject::connect(&view.plot(), &QCustomPlot::afterReplot, [&] { ++replots; });
  replots = 0;
  Graph2DLogic g = Diagram();
  for (int i = 0; i < 5; ++i) view.Show(g.chart);
  view.resize(900, 600);
  EXPECT_EQ(replots, 0);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(replots, 1);
  EXPECT_EQ(view.renderer().CurveOf(1, 1)->data()->size(), 21);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(replots, 1);
  g.chart.curve(1).points.pop_back();
  view.Show(g.chart);
  EXPECT_EQ(view.renderer().CurveOf(1, 1)->data()->size(), 20);  // asked: drawn at once
  EXPECT_EQ(replots, 2);
}

// The pictures of the chart: a bitmap of its size, an SVG and a PDF picture with its texts, and
// the clipboard's data.
TEST_F(ChartRendererTest, PicturesOfTheChart) {
  view.Show(Diagram().chart);
  QCustomPlot& p = view.plot();
  std::string why;
  const QImage bitmap = ChartBitmap(p);
  EXPECT_EQ(bitmap.size(), QSize(1000, 640));
  QImage png;
  ASSERT_TRUE(png.loadFromData(ChartBitmapFile(p, "PNG", why)));
  EXPECT_EQ(png.convertToFormat(bitmap.format()), bitmap);
  QImage bmp;
  ASSERT_TRUE(bmp.loadFromData(ChartBitmapFile(p, "BMP", why), "BMP"));
  EXPECT_EQ(bmp.size(), bitmap.size());
  const QByteArray svg = ChartSvg(p, why);
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 1000 640\""));
  EXPECT_TRUE(svg.contains("Gibbs Function G vs. extent of reaction Xi"));
  const QByteArray pdf = ChartPdf(p, why);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  std::unique_ptr<QMimeData> clip = ChartMimeData(p, true, why);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->hasImage());
  EXPECT_EQ(clip->data(kSvgMimeType), svg);
  EXPECT_FALSE(ChartMimeData(p, false, why)->hasFormat(kSvgMimeType));
  // A chart of no size makes no picture, and says why.
  ChartView none;
  none.resize(0, 0);
  none.Show(Diagram().chart);
  why.clear();
  EXPECT_TRUE(ChartSvg(none.plot(), why).isEmpty());
  EXPECT_EQ(why, "the chart has no size on the screen");
  EXPECT_EQ(ChartMimeData(none.plot(), false, why), nullptr);
}

constexpr double kPointsPerInch = 72;

// The font's size on the chart's screen, in pixels.
double ScreenPixels(const QFont& font, const QCustomPlot& plot) {
  return font.pointSizeF() > 0 ? font.pointSizeF() * plot.logicalDpiY() / kPointsPerInch : font.pixelSize();
}

// The PDF picture is the chart as the screen shows it, one pixel one point: every text at its
// place and in its size, the title whole within its box, each tick number under its tick. (A PDF
// writer left at its own resolution drew every text twelve times too large, over the chart.)
TEST_F(ChartRendererTest, PdfPictureKeepsTheTextsOfTheScreen) {
  view.Show(Diagram().chart);
  QCustomPlot& p = view.plot();
  std::string why;
  const test::TempDir dir;
  const QByteArray pdf = ChartPdf(p, why);
  const auto runs = test::PdfTextRuns(dir.write("chart.pdf", pdf.toStdString()));
  ASSERT_TRUE(runs.has_value());
  const QRectF page(QPointF(0, 0), QSizeF(p.size()));
  for (const test::PdfTextRun& run : *runs) EXPECT_TRUE(page.contains(run.origin)) << run.text.toStdString();

  constexpr double kSizeTolerance = 0.05;  // of the font's size
  constexpr double kPlaceTolerance = 3;    // points, a pixel on the screen being a point
  const QCPItemText* header = view.renderer().HeaderText();
  const auto title = std::find_if(runs->begin(), runs->end(), [&](const auto& r) { return r.text == header->text(); });
  ASSERT_NE(title, runs->end());
  EXPECT_NEAR(title->size, ScreenPixels(header->font(), p), kSizeTolerance * title->size);
  const QRectF titleBox(header->topLeft->pixelPosition(), header->bottomRight->pixelPosition());
  EXPECT_TRUE(
      titleBox.adjusted(-kPlaceTolerance, -kPlaceTolerance, kPlaceTolerance, kPlaceTolerance).contains(title->origin));

  // The tick numbers of the X axis, each centred under its tick, below the plot area.
  QCPAxis* x = p.xAxis;
  const QFontMetricsF tickFont(x->tickLabelFont(), &p);
  const double axisLine = x->axisRect()->bottom();
  const QVector<double> ticks = x->tickVector();
  const QVector<QString> labels = x->tickVectorLabels();
  ASSERT_FALSE(ticks.isEmpty());
  for (qsizetype k = 0; k < ticks.size(); ++k) {
    const double start = x->coordToPixel(ticks[k]) - tickFont.horizontalAdvance(labels[k]) / 2;
    const bool under = std::any_of(runs->begin(), runs->end(), [&](const test::PdfTextRun& r) {
      return r.text == labels[k] && std::abs(r.origin.x() - start) <= kPlaceTolerance && r.origin.y() > axisLine &&
             r.origin.y() < axisLine + 3 * tickFont.height() &&
             std::abs(r.size - ScreenPixels(x->tickLabelFont(), p)) <= kSizeTolerance * r.size;
    });
    EXPECT_TRUE(under) << "tick number " << labels[k].toStdString();
  }
}

// A chart with a red curve that leaves the range of the Y axis and comes back, above its maximum
// and below its minimum.
Graph2DLogic DiagramBeyondTheRange() {
  Graph2DLogic g = Diagram();
  g.VorwahlFarbe = kRed;
  std::vector<Point> wave;
  for (int i = 0; i <= 40; ++i) wave.push_back({0.25 * i, 22.5 + 40 * std::sin(0.25 * i * std::numbers::pi / 5)});
  g.AddCurve(wave, 10);
  return g;
}

// An SVG picture as a renderer draws it at `size`, on white.
QImage Rendered(const QByteArray& svg, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

bool Red(QRgb c) { return qRed(c) - std::max(qGreen(c), qBlue(c)) > 80; }
bool Dark(QRgb c) { return qGray(c) < 128; }

// The pixels of `image` in `area` but outside `hole` that `ink` picks, and the box around them.
struct Ink {
  int count = 0;
  QRect box;
};
Ink InkIn(const QImage& image, const QRect& area, bool (*ink)(QRgb), const QRect& hole = {}) {
  Ink found;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!hole.contains(x, y) && ink(image.pixel(x, y))) {
        ++found.count;
        found.box |= QRect(x, y, 1, 1);
      }
  return found;
}

// The SVG picture shows what the screen shows: a curve is cut where it leaves the plot area (the
// SVG writer has no clip of its own: the part beyond the range ran along the frame), and the
// texts have their size on the screen.
TEST_F(ChartRendererTest, SvgPictureShowsTheScreensPicture) {
  view.Show(DiagramBeyondTheRange().chart);
  QCustomPlot& p = view.plot();
  std::string why;
  const QImage bitmap = ChartBitmap(p);
  const QImage svg = Rendered(ChartSvg(p, why), bitmap.size());

  // Along the frame, only where the curve crosses it: a pixel or two of antialiasing apart.
  constexpr int kBand = 3;
  constexpr int kAntialiasing = 8;
  const QRect frame = p.axisRect()->rect();
  const QRect band = frame.adjusted(-kBand, -kBand, kBand, kBand);
  const QRect inside = frame.adjusted(kBand, kBand, -kBand, -kBand);
  const int onScreen = InkIn(bitmap, band, Red, inside).count;
  EXPECT_GT(onScreen, 0);  // where it crosses
  EXPECT_LE(InkIn(svg, band, Red, inside).count, onScreen + kAntialiasing);
  EXPECT_EQ(InkIn(svg, bitmap.rect(), Red, band).count, 0);

  // The title, in the same box.
  // The renderer places the glyphs a little apart from the screen's text engine.
  constexpr double kWidthTolerance = 0.03;  // of the width
  constexpr int kHeightTolerance = 2;       // pixels
  const QCPItemText* header = view.renderer().HeaderText();
  const QRect titleArea = QRectF(header->topLeft->pixelPosition(), header->bottomRight->pixelPosition())
                              .toAlignedRect()
                              .adjusted(-kBand, -kBand, kBand, kBand);
  const QRect screenTitle = InkIn(bitmap, titleArea, Dark).box;
  const QRect svgTitle = InkIn(svg, titleArea, Dark).box;
  EXPECT_GT(screenTitle.width(), 100);
  EXPECT_NEAR(svgTitle.width(), screenTitle.width(), kWidthTolerance * screenTitle.width());
  EXPECT_NEAR(svgTitle.height(), screenTitle.height(), kHeightTolerance);
}

// The equilibrium's marker stands beside the curve's minimum: its text, which starts with blanks
// to stand clear of the axis, hides no part of the curve.
TEST_F(ChartRendererTest, TheEquilibriumsTextHidesNoCurve) {
  SkalierungRec scale = Scale();
  scale.XMin = 0, scale.XMax = 1, scale.YMin = 85000, scale.YMax = 112000;
  Graph2DSetup setup;
  setup.scale = scale;
  Graph2DLogic g;
  g.SetUp(setup);
  g.VorwahlFarbe = kRed;
  std::vector<Point> gibbs;
  for (int i = 0; i <= 100; ++i) gibbs.push_back({i / 100.0, 86000 + 30000 * (i / 100.0 - 0.55) * (i / 100.0 - 0.55)});
  g.AddCurve(gibbs, 1);
  g.VorwahlFarbe = kGreen;
  constexpr double kXiEq = 0.535;
  ASSERT_TRUE(g.MarkLine(Marker::XiEq, {8, scale, kXiEq, false, 1, 0}));
  view.Show(g.chart);
  const QImage bitmap = ChartBitmap(view.plot());
  // Every column about the minimum, left and right of the marker's line, shows the curve.
  const QCPAxis* x = view.plot().xAxis;
  const QRect area = view.plot().axisRect()->rect();
  constexpr int kBesideTheLine = 3;  // pixels: the dashed line itself is drawn over the curve
  const int line = static_cast<int>(std::lround(x->coordToPixel(kXiEq)));
  const int first = static_cast<int>(x->coordToPixel(0.3)), last = static_cast<int>(x->coordToPixel(0.7));
  ASSERT_GT(last - first, 100);
  for (int column = first; column <= last; ++column) {
    if (std::abs(column - line) <= kBesideTheLine) continue;
    EXPECT_GT(InkIn(bitmap, QRect(column, area.top(), 1, area.height()), Red).count, 0) << "column " << column;
  }
}

// A line is cut where it leaves the clip and goes on where it comes back; a line wholly outside
// gives nothing.
TEST(ClipPolylineTest, KeepsThePiecesWithinTheClip) {
  const QRectF clip(0, 0, 10, 10);
  struct Case {
    const char* what;
    QPolygonF line;
    std::vector<QPolygonF> pieces;
  };
  const Case cases[] = {
      {"within", QPolygonF({{1, 1}, {5, 5}, {9, 1}}), {QPolygonF({{1, 1}, {5, 5}, {9, 1}})}},
      {"leaves at the top", QPolygonF({{2, 5}, {2, -5}}), {QPolygonF({{2, 5}, {2, 0}})}},
      {"comes in from the left", QPolygonF({{-10, 5}, {5, 5}, {5, 8}}), {QPolygonF({{0, 5}, {5, 5}, {5, 8}})}},
      {"through", QPolygonF({{-5, -5}, {15, 15}}), {QPolygonF({{0, 0}, {10, 10}})}},
      {"out and back",
       QPolygonF({{5, 5}, {5, 20}, {8, 20}, {8, 5}}),
       {QPolygonF({{5, 5}, {5, 10}}), QPolygonF({{8, 10}, {8, 5}})}},
      {"wholly outside", QPolygonF({{-1, -1}, {-5, 20}, {20, 20}}), {}},
      {"along an edge", QPolygonF({{0, 2}, {0, 8}}), {QPolygonF({{0, 2}, {0, 8}})}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClipPolyline(c.line, clip), c.pieces) << c.what;
}

}  // namespace
}  // namespace qv::chart
