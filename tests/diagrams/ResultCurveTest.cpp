#include "Graph2DFixtures.h"
#include "diagrams/ResultCurve.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::GibbsData;
using test::Loaded;
using test::Scale;

TEST(ResultCurve, DrawnWithItsSymbolAndPureSubstanceMarks) {
  const DiagramData d = GibbsData();
  Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, kPureToPure);
  const DrawResult out = DrawResultCurve(g, {8, &d, Scale(0, 1.05f, 0, 40), kPhaseVapour, kPureToPure});
  EXPECT_TRUE(out.outcome.ok);
  EXPECT_TRUE(out.outcome.messages.empty());
  ASSERT_EQ(out.slot, 1);
  const Series& s = g.chart.curve(1);
  ASSERT_EQ(s.points.size(), 10u);
  EXPECT_TRUE(s.shown);
  // Values travel in single precision.
  EXPECT_EQ(s.points[2].x, static_cast<double>(0.3f));
  EXPECT_EQ(s.points[2].y, static_cast<double>(static_cast<float>(10 * 0.3 + 8)));
  EXPECT_EQ(s.legendText, "1");
  EXPECT_EQ(g.chart.label(1).text, "G");
  EXPECT_TRUE(g.menus.mnuDelLabels);
  // Both ends pure: both pure-substance marks. Start: record 0 (G 5) above record 1 (G 3).
  EXPECT_TRUE(g.menus.mnuDelReinstoffeStart && g.menus.mnuDelReinstoffeEnd && g.menus.mnuDelTotal);
  EXPECT_EQ(g.chart.curve(31).points, (std::vector<Point>{{0, 5}, {0, 3}}));
  EXPECT_EQ(g.chart.label(31).text, "Start");
  EXPECT_EQ(g.chart.label(31).anchor, LabelAnchor::Above);
  EXPECT_EQ(g.chart.curve(32).style.symbol, SymbolShape::InvertedTriangle);
  // End: record 3 (G 6) above record 2 (G 4): "End" above, "Triangle 1".
  EXPECT_EQ(g.chart.curve(33).points, (std::vector<Point>{{0.6, 4}, {0.6, 6}}));
  EXPECT_EQ(g.chart.label(33).anchor, LabelAnchor::Above);
  EXPECT_EQ(g.chart.curve(34).style.symbol, SymbolShape::Triangle);
  EXPECT_EQ(g.chart.curve(34).style.symbolSize, 6);
}

TEST(ResultCurve, TheMarksTheStateDefinitionTakes) {
  const DiagramData d = GibbsData();
  struct Case {
    StateDefinitionCode stateDefinition;
    bool start, end;
  };
  const Case cases[] = {{kPureToPure, true, true},
                        {kMixtureToMixture, false, false},
                        {kPureToMixture, true, false},
                        {kMixtureToPure, false, true}};
  for (const Case& c : cases) {
    Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, c.stateDefinition);
    DrawResultCurve(g, {8, &d, Scale(0, 1.05f, 0, 40), kPhaseVapour, c.stateDefinition});
    EXPECT_EQ(!g.chart.curve(31).points.empty(), c.start) << CodeNumber(c.stateDefinition);
    EXPECT_EQ(!g.chart.curve(33).points.empty(), c.end) << CodeNumber(c.stateDefinition);
  }
}

TEST(ResultCurve, EdgeCases) {
  const DiagramData d = GibbsData();
  {
    // A curve lying exactly on the border counts as outside: the warning, and the curve is drawn.
    Graph2DLogic g = Loaded(Scale(0, 10, 18, 40), 8, kMixtureToMixture);
    const DrawResult out = DrawResultCurve(g, {8, &d, Scale(0.1f, 1.0f, 18, 40), kPhaseVapour, kMixtureToMixture});
    EXPECT_TRUE(out.outcome.ok);
    ASSERT_EQ(out.outcome.messages.size(), 1u);
    EXPECT_EQ(out.outcome.messages[0].title, "Warning");
    EXPECT_EQ(
        out.outcome.messages[0].text.rfind("    This curve is not within the actual range of coordinates.\r\n ", 0),
        0u);
    EXPECT_EQ(g.chart.curve(1).points.size(), 10u);
    EXPECT_FALSE(g.menus.mnuDelReinstoffeStart);  // the mixtures at both ends: no marks
  }
  {
    // No data rows: the slot is given back with no legend entry, nothing is said.
    Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
    const DiagramData none;
    const DrawResult out = DrawResultCurve(g, {8, &none, Scale(0, 1, 0, 1), kPhaseVapour, kPureToPure});
    EXPECT_TRUE(out.outcome.messages.empty());
    EXPECT_EQ(out.slot, 0);
    EXPECT_EQ(g.curves.KurvenAnzahl, 0);
    EXPECT_TRUE(g.curves.KurveFrei[1]);
    EXPECT_EQ(g.chart.curve(1).legendText, "");
  }
  {
    // Kinds 12 and above and data without header records get no pure-substance marks.
    Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 12, kPureToPure);
    DrawResultCurve(g, {12, &d, Scale(0, 1.05f, 0, 40), kPhaseVapour, kPureToPure});
    EXPECT_TRUE(g.chart.curve(31).points.empty());
    DiagramData noHeader = d;
    noHeader.headerRead = false;
    EXPECT_FALSE(g.MarkPureSubstances(false, 8, noHeader));
    EXPECT_FALSE(g.MarkPureSubstances(true, 1, d));
    EXPECT_TRUE(g.chart.curve(31).points.empty());
    EXPECT_FALSE(g.menus.mnuDelReinstoffeStart);
  }
  {
    // All 24 slots taken: refused with the warning, nothing drawn.
    Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40));
    for (int n = 1; n <= 24; ++n) g.AddCurve(test::Line(5, 0, 0.1), 1);
    const DrawResult out = DrawResultCurve(g, {8, &d, Scale(0, 1.05f, 0, 40), kPhaseVapour, kPureToPure});
    EXPECT_FALSE(out.outcome.ok);
    EXPECT_EQ(out.slot, 0);
    ASSERT_EQ(out.outcome.messages.size(), 1u);
    EXPECT_EQ(out.outcome.messages[0].title, "WARNING");
    EXPECT_TRUE(g.chart.curve(31).points.empty());
  }
  {
    // A value beyond single precision: refused, naming the row; no slot taken, no mark drawn.
    DiagramData huge = d;
    huge.rows[4].values[8] = 1e39;
    Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, kPureToPure);
    const DrawResult out = DrawResultCurve(g, {8, &huge, Scale(0, 1.05f, 0, 40), kPhaseVapour, kPureToPure});
    EXPECT_FALSE(out.outcome.ok);
    ASSERT_EQ(out.outcome.messages.size(), 1u);
    EXPECT_NE(out.outcome.messages[0].text.find("row 5 of the diagram data holds the value 1E+39"), std::string::npos);
    EXPECT_EQ(g.curves.KurvenAnzahl, 0);
    EXPECT_TRUE(g.chart.curve(31).points.empty());
  }
}

}  // namespace
}  // namespace qv
