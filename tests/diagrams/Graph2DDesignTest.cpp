#include "Graph2DFixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::Loaded;
using test::Scale;

TEST(Graph2DSetUp, AnEmptyChartWithFreeSlots) {
  const Graph2DLogic g = Loaded(Scale(-0.1f, 1.05f, -20, 40));
  EXPECT_EQ(g.curves.KurvenAnzahl, 0);
  for (int n = 1; n <= kCurveSlots; ++n) {
    EXPECT_TRUE(g.curves.KurveFrei[Idx(n)]);
    EXPECT_TRUE(g.chart.curve(n).points.empty());
    EXPECT_EQ(g.chart.curve(n).style.pattern, LinePattern::Solid);
    EXPECT_EQ(g.chart.label(n).text, " " + std::to_string(n));
    EXPECT_FALSE(g.chart.label(n).shown);
  }
  EXPECT_EQ(g.VorwahlFarbe, kGreen);
  // Axes and the hidden frame series span the scale; the titles come from it.
  EXPECT_EQ(g.chart.x.min, -0.1f);
  EXPECT_EQ(g.chart.y.max, 40);
  EXPECT_EQ(g.chart.curve(kFrameSeries).points, (std::vector<Point>{{-0.1f, -20}, {1.05f, 40}}));
  EXPECT_FALSE(g.chart.curve(kFrameSeries).shown);
  EXPECT_EQ(g.chart.header.text, "Gibbs Function G vs. extent of reaction Xi");
  EXPECT_EQ(g.chart.y.title, "G / kJ");
  EXPECT_EQ(g.chart.y.titleRotation, Rotation::Vertical);
  EXPECT_FALSE(g.chart.y2.shown);
  EXPECT_EQ(g.chart.x.gridPattern, LinePattern::Dotted);
  EXPECT_EQ(g.design.GitterMuster, static_cast<int>(LinePattern::Dotted));
  EXPECT_FALSE(g.chart.legend.shown);
  EXPECT_FALSE(g.menus.mnuDelKurv);
  EXPECT_FALSE(g.menus.mnuDelReinstoffeStart);
}

TEST(Graph2DSetUp, FontSizesFollowTheScreen) {
  struct Case {
    int pixels;
    double axis, label, legend, text;
  };
  for (const Case& c : {Case{799, 10, 9, 8, 10}, Case{800, 11, 10, 9, 11}}) {
    Graph2DSetup s;
    s.screenPixels = c.pixels;
    Graph2DLogic g;
    g.SetUp(s);
    EXPECT_EQ(g.chart.x.numberFont.size, c.axis) << c.pixels;
    EXPECT_EQ(g.chart.y.titleFont.size, c.axis) << c.pixels;
    EXPECT_EQ(g.chart.label(1).font.size, c.label) << c.pixels;
    EXPECT_EQ(g.chart.label(30).font.size, c.label) << c.pixels;
    EXPECT_TRUE(g.chart.label(30).font.bold && g.chart.label(30).font.italic);
    EXPECT_EQ(g.chart.legend.font.size, c.legend) << c.pixels;
    EXPECT_EQ(g.chart.header.font.size, c.text) << c.pixels;
    EXPECT_EQ(g.chart.footer.font.size, c.text) << c.pixels;
  }
}

}  // namespace
}  // namespace qv
