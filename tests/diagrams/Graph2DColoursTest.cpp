// Colours, schemes, margins and the chart area's place of the diagram window's chart.
#include "Graph2DFixtures.h"
#include "diagrams/Graph2DColours.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::Loaded;
using test::Scale;

TEST(Graph2DColours, SchemesSetTheirTable) {
  struct Case {
    Scheme scheme;
    Colour chart, text, textBack, area;
    Colour areaFore, plot, grid, legendFore;
    LinePattern gridPattern;
  };
  const Colour grey = Rgb(210, 210, 210), before = Rgb(1, 2, 3);
  const Case cases[] = {
      {Scheme::Black, kBlack, kWhite, kBlack, kBlack, kWhite, kBlack, Rgb(150, 150, 150), kWhite, LinePattern::Solid},
      {Scheme::White, kWhite, kBlack, kWhite, kWhite, kBlack, kWhite, Rgb(143, 143, 143), kBlack, LinePattern::Dotted},
      // Grey leaves the chart area's foreground, the plot area, the grid and the legend text.
      {Scheme::Grey, grey, kBlack, grey, grey, before, before, before, before, LinePattern::Solid},
  };
  for (const Case& c : cases) {
    Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
    g.chart.chartArea.foreground = g.chart.plotArea.background = g.chart.x.gridColour = g.chart.y.gridColour =
        g.chart.legend.foreground = before;
    g.chart.x.gridPattern = LinePattern::Solid;  // white draws the grid with the chosen pattern again
    g.furniture.colours.plotSwatch = kRed;
    ApplyScheme(g.chart, g.furniture.colours, g.furniture.axes, g.design.GitterMuster, c.scheme);
    const ChartModel& m = g.chart;
    EXPECT_EQ(m.background, c.chart);
    EXPECT_EQ(m.header.foreground, c.text);
    EXPECT_EQ(m.footer.background, c.textBack);
    EXPECT_EQ(m.chartArea.background, c.area);
    EXPECT_EQ(m.chartArea.foreground, c.areaFore);
    EXPECT_EQ(m.plotArea.background, c.plot);
    EXPECT_EQ(m.y.gridColour, c.grid);
    EXPECT_EQ(m.legend.foreground, c.legendFore);
    EXPECT_TRUE(m.legend.background.transparent);
    EXPECT_EQ(m.x.gridPattern, c.gridPattern);
    EXPECT_EQ(AreaSwatch(g.furniture.colours, Area::Outer), c.chart);
    EXPECT_EQ(AreaSwatch(g.furniture.colours, Area::Plot), kRed);  // no scheme changes it
  }
}

TEST(Graph2DColours, GridAndAreaColours) {
  Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
  ColoursDesign& c = g.furniture.colours;
  EXPECT_EQ(AreaSwatch(c, Area::Outer), kButtonFace);  // before any scheme or choice
  EXPECT_EQ(AreaSwatch(c, Area::Plot), kWhite);
  SetGridColour(g.chart, c, kRed);
  EXPECT_EQ(g.chart.x.gridColour, kRed);
  EXPECT_EQ(g.chart.y.gridColour, kRed);
  EXPECT_EQ(c.gridSwatch, kRed);
  SetAreaColour(g.chart, c, Area::Plot, kBlue);
  SetAreaColour(g.chart, c, Area::Inner, kGreen);
  SetAreaColour(g.chart, c, Area::Outer, kBlack);
  EXPECT_EQ(g.chart.plotArea.background, kBlue);
  EXPECT_EQ(g.chart.chartArea.background, kGreen);
  EXPECT_EQ(g.chart.background, kBlack);
  EXPECT_EQ(AreaSwatch(c, Area::Inner), kGreen);
}

TEST(Graph2DColours, MarginsAndTheChartArea) {
  Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
  ColoursDesign& c = g.furniture.colours;
  EXPECT_TRUE(c.autoBorders);
  struct Case {
    MarginSide side;
    int min, max, typed, kept;
  };
  for (const Case& m : {Case{MarginSide::Left, 0, 200, 250, 200}, Case{MarginSide::Right, 0, 200, -3, 0},
                        Case{MarginSide::Top, 0, 100, 50, 50}, Case{MarginSide::Bottom, 30, 120, 0, 30}}) {
    EXPECT_EQ(MarginRange(m.side).min, m.min);
    EXPECT_EQ(MarginRange(m.side).max, m.max);
    SetMargin(g.chart, m.side, m.typed);
  }
  EXPECT_EQ(g.chart.plotArea.left, (chart::Margin{200, false}));
  EXPECT_EQ(g.chart.plotArea.bottom, (chart::Margin{30, false}));
  // Unticking changes nothing; ticking lays all four out again.
  SetAutoBorders(g.chart, c, false);
  EXPECT_FALSE(g.chart.plotArea.top.automatic);
  SetAutoBorders(g.chart, c, true);
  EXPECT_TRUE(g.chart.plotArea.left.automatic && g.chart.plotArea.right.automatic && g.chart.plotArea.top.automatic &&
              g.chart.plotArea.bottom.automatic);
  // Automatic margins are shown as laid out.
  g.chart.chartArea.location = {5, 16, 640, 450};
  PlotFrame f;
  f.plotArea = {65, 46, 560, 370};
  EXPECT_EQ(MarginsShown(g.chart, f), (std::array<int, 4>{60, 20, 30, 50}));
  // The left and top edges move with the right and bottom edges kept.
  SetChartAreaBar(g.chart, ChartAreaBar::Left, 8);
  EXPECT_EQ(g.chart.chartArea.location, (Rect{8, 16, 637, 450}));
  SetChartAreaBar(g.chart, ChartAreaBar::Top, 18);
  EXPECT_EQ(g.chart.chartArea.location, (Rect{8, 18, 637, 448}));
  SetChartAreaBar(g.chart, ChartAreaBar::Width, 100);  // below its range
  EXPECT_EQ(g.chart.chartArea.location.width, 500);
  EXPECT_EQ(ChartAreaShown(g.chart, ChartAreaBar::Height), 448);
  EXPECT_EQ(ChartAreaRange(ChartAreaBar::Top).step, 2);
}

}  // namespace
}  // namespace qv
