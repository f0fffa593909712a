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

// The line markers: where each line and its text stand, the text, its side of the line, and the
// delete items they offer.
TEST(Markers, LineMarkers) {
  struct Case {
    Marker m;
    double xiEq;
    bool xiGiven;
    double x;  // the line's x (Y0: none)
    const char* text;
    double textY;  // scale y 0..35
    LabelAnchor anchor;
    LinePattern pattern;
  };
  // clang-format off
  const Case cases[] = {
      {Marker::XiEq, 0.25, false, 0.25, "                       Xi (Equilibrium) =  .25", 10, LabelAnchor::Left, LinePattern::ShortDash},
      {Marker::XiEq, 0.25, true, 0.25, "     Xi (End) =  .25", 10, LabelAnchor::Left, LinePattern::ShortDash},
      // Closer than 0.01 to the x minimum (0.2), or left of it: the text right of the line.
      {Marker::XiEq, 0.205, false, 0.205, "                       Xi (Equilibrium) =  .205", 10, LabelAnchor::Right, LinePattern::ShortDash},
      {Marker::XiEq, -1, false, -1, "                       Xi (Equilibrium) = -1", 10, LabelAnchor::Right, LinePattern::ShortDash},
      {Marker::XiMax, 0, false, 0.75, "    Xi (max) = 0.75", 10, LabelAnchor::Left, LinePattern::ShortDash},
      {Marker::XiMin, 0, false, -0.25, "  Xi (min) = -0.25", 10, LabelAnchor::Left, LinePattern::ShortDash},
      {Marker::Xi0, 0, false, 0, "       Xi (Start) = 0", 35 / 4.5, LabelAnchor::Right, LinePattern::ShortDash},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m));
    Graph2DLogic g = Loaded(Scale(0.2f, 1.05f, 0, 35));
    g.VorwahlFarbe = kRed;
    LineMarkInput in{8, Scale(0.2f, 1.05f, 0, 35), c.xiEq, c.xiGiven, 0.75, -0.25};
    ASSERT_TRUE(g.MarkLine(c.m, in));
    const int n = static_cast<int>(c.m);
    const Series& line = g.chart.curve(n);
    EXPECT_EQ(line.points, (std::vector<Point>{{c.x, -1e12}, {c.x, 1e12}}));
    EXPECT_EQ(line.style.pattern, c.pattern);
    EXPECT_EQ(line.style.lineColour, kRed);
    EXPECT_EQ(line.style.symbolSize, 0);
    EXPECT_TRUE(line.shown);
    const ChartLabel& label = g.chart.label(n);
    EXPECT_EQ(label.text, c.text);
    EXPECT_NEAR(label.at.y, c.textY, 1e-12);
    EXPECT_EQ(label.at.x, c.x);
    EXPECT_EQ(label.anchor, c.anchor);
    EXPECT_TRUE(label.rotated && label.shown);
    EXPECT_EQ(label.foreground, kRed);
    EXPECT_TRUE(g.menus.mnuDelTotal && g.menus.mnuDelMarkLabels);
    // Marked again with another colour: one line, moved and recoloured.
    g.VorwahlFarbe = kBlue;
    in.xiEq += 0.5, in.xiMax += 0.5, in.xiMin += 0.5;
    g.MarkLine(c.m, in);
    EXPECT_EQ(g.chart.curve(n).points.size(), 2u);
    EXPECT_EQ(g.chart.curve(n).style.lineColour, kBlue);
    if (c.m != Marker::Xi0) {
      EXPECT_EQ(g.chart.curve(n).points[0].x, c.x + 0.5);
    }
  }
  EXPECT_EQ(MarkerText(Marker::XiMax, 1e37, false), "    Xi (max) = 1E+37");
}

TEST(Markers, TheLineYZeroHasNoText) {
  Graph2DLogic g = Loaded(Scale(0, 1, -5, 5));
  ASSERT_TRUE(g.MarkLine(Marker::Y0, {8, Scale(0, 1, -5, 5), 0.5, false, 1, 0}));
  EXPECT_EQ(g.chart.curve(28).points, (std::vector<Point>{{-1e12, 0}, {1e12, 0}}));
  EXPECT_EQ(g.chart.curve(28).style.pattern, LinePattern::Solid);
  EXPECT_FALSE(g.chart.label(28).shown);
  EXPECT_TRUE(g.menus.mnuDely0);
  EXPECT_FALSE(g.menus.mnuDelXiEq);
  g.DeleteMarker(Marker::Y0);
  EXPECT_TRUE(g.chart.curve(28).points.empty());
  EXPECT_FALSE(g.menus.mnuDely0);
  EXPECT_TRUE(g.menus.mnuDelMarkLabels && g.menus.mnuDelTotal);  // a delete takes back its own item only
}

TEST(Markers, OutsideAResultDiagramNothingIsMarked) {
  for (int kind : {1, 2, 27, 101}) {
    Graph2DLogic g = Loaded(Scale(0, 1, 0, 1), kind);
    EXPECT_FALSE(g.MarkLine(Marker::XiEq, {kind, Scale(0, 1, 0, 1), 0.5, false, 1, 0})) << kind;
    EXPECT_TRUE(g.chart.curve(26).points.empty());
    EXPECT_FALSE(g.menus.mnuDelXiEq || g.menus.mnuDelMarkLabels);
  }
}

TEST(Markers, AllMarkerTextsTheirPlaceAndTheirFont) {
  const DiagramData d = GibbsData();
  Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, kPureToPure);
  const LineMarkInput in{8, Scale(0, 1.05f, 0, 40), 0.5, false, 1, 0};
  g.MarkLine(Marker::XiEq, in);
  g.MarkLine(Marker::Xi0, in);
  g.MarkPureSubstances(false, 8, d);
  g.MarkPureSubstances(true, 8, d);

  PlaceMarkerTexts(g.chart, true);
  for (int n = 26; n <= 34; ++n) EXPECT_EQ(g.chart.label(n).anchor, LabelAnchor::Centre) << n;
  PlaceMarkerTexts(g.chart, false);
  EXPECT_EQ(g.chart.label(26).anchor, LabelAnchor::Right);  // turned texts right of their line
  EXPECT_EQ(g.chart.label(27).anchor, LabelAnchor::Right);
  EXPECT_EQ(g.chart.label(31).anchor, LabelAnchor::Above);  // "Start" and "End" above their point
  EXPECT_EQ(g.chart.label(33).anchor, LabelAnchor::Above);

  Font font;
  font.name = "Courier New";
  font.size = 14;
  font.underline = true;
  SetMarkerFont(g.chart, font, kBlue);
  for (int n = 26; n <= 34; ++n) {
    EXPECT_EQ(g.chart.label(n).font, font) << n;
    EXPECT_EQ(g.chart.label(n).foreground, kBlue) << n;
  }

  HideMarkerTexts(g.chart);
  for (int n = 26; n <= 34; ++n) EXPECT_FALSE(g.chart.label(n).shown) << n;
  EXPECT_EQ(g.chart.curve(26).points.size(), 2u);  // the lines stay
  EXPECT_TRUE(g.menus.mnuDelMarkLabels);
  g.MarkLine(Marker::XiEq, in);  // marking again brings the text back, beside its line
  EXPECT_TRUE(g.chart.label(26).shown);
  EXPECT_EQ(g.chart.label(26).anchor, LabelAnchor::Left);
}

TEST(Markers, TheMarkerOfASeries) {
  const std::pair<int, Marker> cases[] = {{26, Marker::XiEq},      {27, Marker::Xi0},     {28, Marker::Y0},
                                          {29, Marker::XiMax},     {30, Marker::XiMin},   {31, Marker::PureStart},
                                          {32, Marker::PureStart}, {33, Marker::PureEnd}, {34, Marker::PureEnd}};
  for (const auto& [series, marker] : cases) {
    Marker m{};
    EXPECT_TRUE(MarkerOfSeries(series, m)) << series;
    EXPECT_EQ(m, marker) << series;
  }
  Marker m{};
  for (int series : {1, 24, 25, 35}) EXPECT_FALSE(MarkerOfSeries(series, m)) << series;
}

}  // namespace
}  // namespace qv
