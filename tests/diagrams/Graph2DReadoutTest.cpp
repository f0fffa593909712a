#include "Graph2DFixtures.h"
#include "diagrams/Graph2DReadout.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::Loaded;
using test::Scale;

// A plot area of 400 x 200 pixels at (50, 40): x 0..10, y 0..100, Y2 as Y; header, footer and
// legend beside it.
PlotFrame Frame() {
  PlotFrame f;
  f.plotArea = {50, 40, 400, 200};
  f.x = {0, 10, false, 50, 450};
  f.y = {0, 100, false, 240, 40};
  f.y2 = f.y;
  f.header = {100, 5, 200, 20};
  f.footer = {5, 250, 200, 20};
  f.legend = {380, 100, 60, 40};
  return f;
}

// Curve 24 with a point at (2, 50) = pixel (130, 140); marker 26 at
// x = 6 (pixel 290); the point set with (8, 50) = pixel (370, 140).
Graph2DLogic Chart() {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 100));
  for (int n = 1; n <= 24; ++n) g.AddCurve({{9.5, 95}}, 10);
  g.chart.curve(24).points = {{2, 50}};
  g.MarkLine(Marker::XiEq, {8, Scale(0, 10, 0, 100), 6, false, 1, 0});
  g.chart.curve(26).points = {{6, 50}, {6, 60}};
  g.ShowPointSet({{8, 50}});
  return g;
}

TEST(Readout, WhatTheLabelsShowUnderThePointer) {
  const Graph2DLogic g = Chart();
  struct Case {
    const char* what;
    double px, py;
    bool nrShown, xShown;
    const char *nr, *x, *y;
    Colour back;
    ChartPointer pointer;
  };
  // clang-format off
  const Case cases[] = {
      {"a curve point 4 pixels away", 130, 144, true, true, "#24", " X= 2", " Y= 50", kWhite, ChartPointer::CurvePoint},
      {"a curve point 5 pixels away", 133, 144, false, true, "#", "  right-click =>", " diagram design", kReadoutGrey, ChartPointer::Default},
      {"a point of the point set", 371, 141, false, true, "#1", "X = 8", "Y = 50", kWhite, ChartPointer::PointSetPoint},
      {"a marker's point", 290, 140, false, true, "#", "  right-click =>", " diagram design", kReadoutGrey, ChartPointer::Default},
      {"the header", 150, 10, false, true, "#", "  right-click =>", " edit text ", kReadoutGreen, ChartPointer::TextEdge},
      {"the footer", 10, 255, false, true, "#", "  right-click =>", " edit text ", kReadoutGreen, ChartPointer::TextEdge},
      {"the legend", 400, 110, false, true, "#", "  right-click =>", " edit legend", kReadoutGreen, ChartPointer::TextEdge},
      {"outside the plot area", 20, 100, false, false, "#", "", "", kReadoutGrey, ChartPointer::Default},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadoutView v = ReadoutAt(g.chart, Frame(), c.px, c.py);
    EXPECT_EQ(v.nrShown, c.nrShown);
    EXPECT_EQ(v.xShown, c.xShown);
    EXPECT_EQ(v.yShown, c.xShown);
    EXPECT_EQ(v.nr, c.nr);
    EXPECT_EQ(v.x, c.x);
    EXPECT_EQ(v.y, c.y);
    EXPECT_EQ(v.back, c.back);
    EXPECT_EQ(v.pointer, c.pointer);
  }
  // The point's own value in single precision, with a decimal point.
  Graph2DLogic small = Chart();
  small.chart.curve(24).points = {{2, 50.123456789}};
  EXPECT_EQ(ReadoutAt(small.chart, Frame(), 130, 140).y, " Y= 50.12346");
}

TEST(Readout, TheRightClickOpensThePanelOfWhatItHits) {
  const Graph2DLogic g = Chart();
  struct Case {
    const char* what;
    double px, py;
    RightClickTarget target;
  };
  const Case cases[] = {{"a curve point", 131, 141, {DesignPanel::Curves, 24}},
                        {"a point of the point set", 370, 143, {DesignPanel::Points}},
                        {"empty plot area", 200, 200, {DesignPanel::Diagram}},
                        {"a marker's point", 290, 140, {DesignPanel::Diagram}},
                        {"the legend", 400, 110, {DesignPanel::Legend}},
                        {"the header", 150, 10, {DesignPanel::Header}},
                        {"the footer", 10, 255, {DesignPanel::Footer}},
                        {"outside the plot area", 20, 100, {DesignPanel::Diagram}}};
  for (const Case& c : cases) EXPECT_EQ(RightClickAt(g.chart, Frame(), c.px, c.py), c.target) << c.what;
}

// A left click deletes curve points only: a marker next to the pointer is never cut.
TEST(Readout, TheLeftClickDeletesACurvePointAfterItsQuestion) {
  Graph2DLogic g = Chart();
  EXPECT_FALSE(CurvePointAt(g.chart, Frame(), 290, 140).has_value());  // marker 26's point
  EXPECT_FALSE(CurvePointAt(g.chart, Frame(), 370, 140).has_value());  // the point set's
  const auto hit = CurvePointAt(g.chart, Frame(), 130, 143);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->series, 24);
  EXPECT_EQ(hit->point, 1);

  const Message q = DeletePointQuestion(g.chart.curve(24).points[0]);
  EXPECT_EQ(q.title, "Delete a curve point");
  EXPECT_EQ(q.icon, MsgIcon::Question);
  EXPECT_EQ(q.text,
            "(Hint: Right-click on a curve\r\nopens the curve-design window)\r\n\r\n\r\nPoint x = 2,  y = 50 Really "
            "delete?\r\n\r\n");
  EXPECT_NE(DeletePointQuestion({-0.5, 1e20}).text.find("Point x =-.5,  y = 1E+20 Really"), std::string::npos);

  g.chart.curve(24).points = {{1, 10}, {2, 20}, {3, 30}};
  g.DeleteCurvePoint(24, 2);
  EXPECT_EQ(g.chart.curve(24).points, (std::vector<Point>{{1, 10}, {3, 30}}));
  g.DeleteCurvePoint(24, 2);  // the last point: nothing moves
  EXPECT_EQ(g.chart.curve(24).points, (std::vector<Point>{{1, 10}}));
  const std::vector<Point> marker = g.chart.curve(26).points;
  g.DeleteCurvePoint(26, 1);  // no curve slot
  EXPECT_EQ(g.chart.curve(26).points, marker);
  EXPECT_EQ(DeletePointHint().title, "How to delete a single curve point");
}

}  // namespace
}  // namespace qv
