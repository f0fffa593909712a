#include "Graph2DFixtures.h"
#include "diagrams/Graph2DCurveDesign.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::Line;
using test::Loaded;
using test::Scale;

// The list shows each pattern; the two it does not offer show as "Single points only".
TEST(CurveDesign, TheStyleListShowsEveryPattern) {
  const std::pair<LinePattern, int> cases[] = {{LinePattern::None, 0},      {LinePattern::Solid, 1},
                                               {LinePattern::LongDash, 3},  {LinePattern::Dotted, 2},
                                               {LinePattern::ShortDash, 0}, {LinePattern::LongShortDash, 0},
                                               {LinePattern::DashDot, 4}};
  for (const auto& [pattern, entry] : cases) EXPECT_EQ(CurveStyleEntryOf(pattern), entry) << static_cast<int>(pattern);
}

TEST(CurveDesign, AStyleChosen) {
  struct Case {
    int entry;
    LinePattern pattern;
    SymbolShape symbol;
  };
  // The list's order and the codes' order differ: "dashed" is the long dash.
  const Case cases[] = {{0, LinePattern::None, SymbolShape::Dot},
                        {1, LinePattern::Solid, SymbolShape::None},
                        {2, LinePattern::Dotted, SymbolShape::None},
                        {3, LinePattern::LongDash, SymbolShape::None},
                        {4, LinePattern::DashDot, SymbolShape::None}};
  for (const Case& c : cases) {
    ChartModel m;
    m.curve(3).style.pattern = LinePattern::ShortDash;
    SetCurveStyle(m, 3, c.entry);
    EXPECT_EQ(m.curve(3).style.pattern, c.pattern) << c.entry;
    EXPECT_EQ(m.curve(3).style.symbol, c.symbol) << c.entry;
  }
  ChartModel m;
  const SeriesStyle before = m.curve(3).style;
  SetCurveStyle(m, 3, 5);  // no such entry
  EXPECT_EQ(m.curve(3).style, before);
}

// Opening the panel shows the curves as they are: a short-dash curve stays short-dashed.
TEST(CurveDesign, ThePanelShowsTheCurvesWithoutChangingThem) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  for (int n = 1; n <= 5; ++n) g.AddCurve(Line(5, 0, 1), 10);
  for (int n : {1, 3, 4}) g.DeleteCurve(n);
  g.chart.curve(2).style.pattern = LinePattern::ShortDash;
  g.chart.curve(5).style.pattern = LinePattern::Dotted;
  g.chart.curve(5).style.lineWidth = 3;
  SetCurveColour(g.chart, 5, kRed);
  const ChartModel before = g.chart;
  const CurvePanelView v = BuildCurvePanelView(g.chart, g.curves);
  EXPECT_EQ(v.firstTab, 1);
  for (int n = 1; n <= kCurveSlots; ++n) EXPECT_EQ(v.tabs[Idx(n - 1)].visible, n == 2 || n == 5) << n;
  EXPECT_EQ(v.tabs[1].caption, "C. 2");
  EXPECT_EQ(SlotOfTabCaption(v.tabs[1].caption), 2);
  EXPECT_EQ(v.tabs[1].styleEntry, 0);
  EXPECT_EQ(v.tabs[4].styleEntry, 2);
  EXPECT_EQ(v.tabs[4].lineWidth, 3);
  EXPECT_EQ(v.tabs[4].colour, kRed);
  EXPECT_EQ(g.chart.curve(2).style, before.curve(2).style);
  EXPECT_EQ(g.chart.curve(2).style.symbol, SymbolShape::None);
  EXPECT_EQ(SlotOfTabCaption("C. 12 "), 12);
  EXPECT_EQ(BuildCurvePanelView(Loaded(Scale(0, 1, 0, 1)).chart, CurveSlots{}).firstTab, -1);
}

TEST(CurveDesign, WidthsSizesAndColours) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  g.AddCurve(Line(5, 0, 1), 10);
  const std::pair<int, int> widths[] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}};
  for (const auto& [typed, kept] : widths) {
    SetCurveWidth(g.chart, 1, typed);
    EXPECT_EQ(g.chart.curve(1).style.lineWidth, kept) << typed;
  }
  const std::pair<int, int> sizes[] = {{3, 4}, {4, 4}, {16, 16}, {17, 16}};
  for (const auto& [typed, kept] : sizes) {
    SetPointSize(g.chart, typed);
    EXPECT_EQ(g.chart.series(2, 1).style.symbolSize, kept) << typed;
  }
  // A curve's colour is its line's and its symbols'; the preset colour stays.
  g.SetCurveColour(1, kRed);
  EXPECT_EQ(g.chart.curve(1).style.lineColour, kRed);
  EXPECT_EQ(g.chart.curve(1).style.symbolColour, kRed);
  EXPECT_EQ(g.VorwahlFarbe, kGreen);
  // The curve was deleted while its page stayed open: its colour becomes the preset colour.
  g.DeleteCurve(1);
  g.SetCurveColour(1, kBlue);
  EXPECT_EQ(g.VorwahlFarbe, kBlue);
  EXPECT_EQ(g.AddCurve(Line(5, 0, 1), 10).slot, 1);
  EXPECT_EQ(g.chart.curve(1).style.lineColour, kBlue);
}

TEST(CurveDesign, ThePointSet) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  EXPECT_FALSE(BuildPointPanelView(g.chart, g.pointSet).tabVisible);
  g.ShowPointSet(Line(3, 0, 1));
  PointPanelView v = BuildPointPanelView(g.chart, g.pointSet);
  EXPECT_TRUE(v.tabVisible);
  EXPECT_EQ(v.styleEntry, 0);  // "Dot"
  EXPECT_EQ(v.size, 5);
  EXPECT_EQ(v.colour, kGreen);
  EXPECT_EQ(v.legendText, "1");
  const std::pair<int, SymbolShape> entries[] = {{0, SymbolShape::Dot},
                                                 {2, SymbolShape::Triangle},
                                                 {10, SymbolShape::InvertedTriangle},
                                                 {11, SymbolShape::DiagonalCross},
                                                 {14, SymbolShape::OpenInvertedTriangle}};
  for (const auto& [entry, shape] : entries) {
    SetPointStyle(g.chart, entry);
    EXPECT_EQ(g.chart.series(2, 1).style.symbol, shape) << entry;
    EXPECT_EQ(BuildPointPanelView(g.chart, g.pointSet).styleEntry, entry);
  }
  const LinePattern line = g.chart.series(2, 1).style.pattern;
  SetPointColour(g.chart, kRed);
  SetPointLegend(g.chart, "measured");
  v = BuildPointPanelView(g.chart, g.pointSet);
  EXPECT_EQ(v.colour, kRed);
  EXPECT_EQ(v.legendText, "measured");
  EXPECT_EQ(g.chart.series(2, 1).style.pattern, line);
}

}  // namespace
}  // namespace qv
