#include "Graph2DFixtures.h"
#include "diagrams/ResultCurve.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::GibbsData;
using test::Loaded;
using test::Scale;

TEST(Markers, APureSubstanceMarkBelowTheOtherEnd) {
  DiagramData d = GibbsData();
  d.header[0][8] = 2;  // the start's pure substances (G 2) below its mixture (G 3)
  Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, kPureToPure);
  g.VorwahlFarbe = kBlue;
  ASSERT_TRUE(g.MarkPureSubstances(false, 8, d));
  EXPECT_EQ(g.chart.label(31).anchor, LabelAnchor::Below);
  EXPECT_EQ(g.chart.label(31).at, (Point{0, 2}));
  EXPECT_EQ(g.chart.label(31).foreground, kBlue);
  EXPECT_EQ(g.chart.curve(32).points, (std::vector<Point>{{0, 2}}));
  EXPECT_EQ(g.chart.curve(32).style.symbol, SymbolShape::Triangle);
  EXPECT_EQ(g.chart.curve(32).style.symbolColour, kBlue);
  EXPECT_FALSE(g.chart.label(32).shown);
  g.DeleteMarker(Marker::PureStart);
  EXPECT_TRUE(g.chart.curve(31).points.empty() && g.chart.curve(32).points.empty());
  EXPECT_FALSE(g.chart.label(31).shown);
  EXPECT_FALSE(g.menus.mnuDelReinstoffeStart);
}

TEST(Markers, DeleteAllKeepsThePointSet) {
  const DiagramData d = GibbsData();
  Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, kPureToPure);
  DrawResultCurve(g, {8, &d, Scale(0, 1.05f, 0, 40), kPhaseVapour, kPureToPure});
  g.ShowPointSet({{0.5, 7}, {0.7, 9}});
  EXPECT_EQ(g.chart.series(2, 1).legendText, "1");
  EXPECT_EQ(g.chart.series(2, 1).style.pattern, LinePattern::None);
  EXPECT_EQ(g.chart.y2.max, g.chart.y.max);
  EXPECT_TRUE(g.menus.mnuDelPoints);
  g.DeleteAll();
  EXPECT_EQ(g.curves.KurvenAnzahl, 0);
  for (int n = 26; n <= 34; ++n) {
    EXPECT_TRUE(g.chart.curve(n).points.empty()) << n;
    EXPECT_FALSE(g.chart.label(n).shown) << n;
  }
  EXPECT_FALSE(g.menus.mnuDelReinstoffeStart || g.menus.mnuDelReinstoffeEnd);
  EXPECT_EQ(g.chart.series(2, 1).points.size(), 2u);
  g.DeletePointSet();
  EXPECT_TRUE(g.chart.series(2, 1).points.empty());
  EXPECT_EQ(g.pointSet.PunktsetAnzahl, 0);
}

}  // namespace
}  // namespace qv
