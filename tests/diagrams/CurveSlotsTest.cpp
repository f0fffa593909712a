#include "Graph2DFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

using namespace chart;
using test::Line;
using test::Loaded;
using test::Scale;

TEST(CurveSlots, TwentyFourCurvesAtMost) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  for (int n = 1; n <= 24; ++n) {
    const DrawResult added = g.AddCurve(Line(5, 0, 1), 10);
    ASSERT_TRUE(added.outcome.ok);
    EXPECT_TRUE(added.outcome.messages.empty());
    EXPECT_EQ(added.slot, n);
  }
  const DrawResult refused = g.KurveAnlegen(Line(5, 0, 1), 10);
  EXPECT_FALSE(refused.outcome.ok);
  EXPECT_EQ(refused.slot, 0);
  EXPECT_EQ(g.curves.KurvenAnzahl, 24);
  ASSERT_EQ(refused.outcome.messages.size(), 1u);
  const Message& warning = refused.outcome.messages[0];
  EXPECT_EQ(warning.title, "WARNING");
  EXPECT_EQ(warning.text, "Maximum  24 curves possible\n\rDelete existing curves");
  EXPECT_EQ(warning.icon, MsgIcon::Exclamation);
}

TEST(CurveSlots, ALowestFreeSlotAfterDeleting) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  g.VorwahlFarbe = kBlue;
  for (int n = 1; n <= 5; ++n) g.AddCurve(Line(5, 0, 1), 10);
  EXPECT_EQ(g.chart.curve(4).style.lineColour, kBlue);
  EXPECT_EQ(g.chart.curve(4).legendText, "4");
  EXPECT_TRUE(g.menus.mnuDelKurv);
  g.DeleteCurve(3);
  EXPECT_EQ(g.curves.KurvenAnzahl, 4);
  EXPECT_TRUE(g.chart.curve(3).points.empty());
  EXPECT_FALSE(g.chart.curve(3).shown);
  EXPECT_EQ(g.chart.label(3).text, "3");
  EXPECT_FALSE(g.curves.Occupied(3));
  EXPECT_TRUE(g.curves.Occupied(4));
  g.DeleteCurve(3);  // a free slot: nothing to delete
  EXPECT_EQ(g.curves.KurvenAnzahl, 4);
  g.AddCurve(Line(5, 0, 1), 10);
  EXPECT_EQ(g.curves.AktKurve, 3);
  g.DeleteCurve(0);
  EXPECT_EQ(g.curves.KurvenAnzahl, 0);
  EXPECT_FALSE(g.menus.mnuDelKurv);
  EXPECT_FALSE(g.menus.mnuDelLabels);
  for (int n = 1; n <= 24; ++n) EXPECT_TRUE(g.curves.KurveFrei[Idx(n)]);
}

TEST(CurveSlots, TheLabelSitsOnAVisiblePoint) {
  struct Case {
    int slot;
    float xMax;
    int pointIndex;
  };
  // 100 points at x = 0..99; with xMax 50 the visible ones end at point 50.
  const Case cases[] = {{1, 50, 40}, {1, 1000, 80}, {24, 1000, 11}, {1, -1, 0}};
  for (const Case& c : cases) {
    Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
    for (int n = 1; n <= c.slot; ++n) g.KurveAnlegen(Line(100, 0, 1), c.xMax);
    EXPECT_EQ(g.chart.label(c.slot).pointIndex, c.pointIndex) << c.slot << " " << c.xMax;
  }
}

TEST(CurveSlots, ACurveOfTheXYEditor) {
  struct Case {
    std::vector<XYPunkt> xy;
    std::size_t points;
  };
  // Element 0's X counts the points; elements beyond the count, or a count beyond the elements,
  // add none.
  const Case cases[] = {{{}, 0},
                        {{{0, 0}}, 0},
                        {{{2, 0}, {1, 10}, {2, 20}, {3, 30}}, 2},
                        {{{5, 0}, {1, 10}, {2, 20}}, 2},
                        {{{-3, 0}, {1, 10}}, 0}};
  for (const Case& c : cases) EXPECT_EQ(HandedOverPoints(c.xy).size(), c.points) << c.xy.size();

  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  const std::vector<Point> points = HandedOverPoints({{2, 0}, {0.1, 1.0 / 3}, {0.2, 2.0 / 3}});
  EXPECT_EQ(points[0], (Point{0.1f, 1.0f / 3}));  // in single precision
  const DrawResult added = g.AddCurve(points, 10);
  ASSERT_EQ(added.slot, 1);
  EXPECT_EQ(g.chart.curve(1).points, points);
  EXPECT_TRUE(g.chart.curve(1).shown);
}

TEST(CurveSlots, AllCurveLabels) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  g.AddCurve(Line(5, 0, 1), 10);
  g.ShowCurveLabels(false);
  EXPECT_FALSE(g.chart.label(1).shown);
  EXPECT_TRUE(g.menus.mnuAddLabels);
  g.ShowCurveLabels(true);
  // Every slot's label, occupied or not.
  for (int n = 1; n <= kCurveSlots; ++n) EXPECT_TRUE(g.chart.label(n).shown) << n;
  EXPECT_FALSE(g.menus.mnuAddLabels);
  EXPECT_TRUE(g.menus.mnuDelLabels);
}

// Values beyond the single-precision range of the diagram are refused with a message naming the
// point; nothing is drawn and no slot is taken.
TEST(CurveSlots, ValuesBeyondSinglePrecisionAreRefused) {
  struct Case {
    double x, y;
    const char* says;
  };
  const Case cases[] = {{0.5, 1e39, "point 2 holds the value 1E+39"},
                        {-1e300, 1, "point 2 holds the value -1E+300"},
                        {0.5, std::numeric_limits<double>::infinity(), "point 2 holds the value Infinity"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const std::vector<XYPunkt> xy = {{3, 0}, {0.1, 1}, {c.x, c.y}, {0.9, 3}};
    Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
    const DrawResult curve = g.AddHandedOverCurve(xy, 10);
    EXPECT_FALSE(curve.outcome.ok);
    ASSERT_EQ(curve.outcome.messages.size(), 1u);
    EXPECT_NE(curve.outcome.messages[0].text.find(c.says), std::string::npos) << curve.outcome.messages[0].text;
    EXPECT_EQ(curve.slot, 0);
    EXPECT_EQ(g.curves.KurvenAnzahl, 0);
    const Outcome points = g.ShowHandedOverPoints(xy);
    EXPECT_FALSE(points.ok);
    EXPECT_TRUE(g.chart.series(2, 1).points.empty());
    EXPECT_EQ(g.pointSet.PunktsetAnzahl, 0);
  }
  // The largest single value itself is drawn; so is a count beyond the elements (as many as there are).
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  const double largest = std::numeric_limits<float>::max();
  EXPECT_TRUE(g.AddHandedOverCurve({{1, 0}, {1, -largest}}, 10).outcome.ok);
  EXPECT_EQ(g.chart.curve(1).points[0].y, -largest);
  EXPECT_TRUE(g.AddHandedOverCurve({{1e300, 0}, {1, 2}}, 10).outcome.ok);
  EXPECT_EQ(g.chart.curve(2).points.size(), 1u);
}

}  // namespace
}  // namespace qv
