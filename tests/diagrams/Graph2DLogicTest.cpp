#include "common/Index.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/Graph2DLogic.h"
#include "solver/HeatCapacityIntegrals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

using namespace chart;

SkalierungRec Scale(float xMin, float xMax, float yMin, float yMax) {
  SkalierungRec s;
  s.XMin = xMin, s.XMax = xMax, s.YMin = yMin, s.YMax = yMax;
  s.XTitel = "Xi / kmol";
  s.YTitel = "G / kJ";
  s.Titel = "Gibbs Function G vs. extent of reaction Xi";
  return s;
}

Graph2DLogic Loaded(const SkalierungRec& scale, int kind = 8, int stateDefinition = 1) {
  Graph2DSetup setup;
  setup.scale = scale;
  setup.kind = kind;
  setup.stateDefinition = stateDefinition;
  setup.diagramDataRead = true;
  Graph2DLogic g;
  g.SetUp(setup);
  return g;
}

std::vector<Point> Line(int n, double x0, double dx) {
  std::vector<Point> p;
  for (int i = 0; i < n; ++i) p.push_back({x0 + dx * i, 1.0 * i});
  return p;
}

// Ten rows of Xi 0.1..1.0 with G = 10 * Xi, header records with G = 5 (start pure), 3, 4, 6.
DiagramData GibbsData() {
  DiagramData d;
  for (int r = 1; r <= 10; ++r) {
    DiagramData::Row row;
    row.xi = 0.1 * r;
    for (int c = 3; c <= 26; ++c) row.values[Idx(c)] = 10.0 * row.xi + c;
    d.rows.push_back(row);
  }
  d.headerRead = true;
  const double g[4] = {5, 3, 4, 6};
  for (int k = 0; k < 4; ++k) {
    d.headerXi[Idx(k)] = k < 2 ? 0 : 0.6;
    d.header[Idx(k)][8] = g[k];
  }
  return d;
}

TEST(Graph2DSetUp, AnEmptyChartWithFreeSlots) {
  const Graph2DLogic g = Loaded(Scale(-0.1f, 1.05f, -20, 40));
  EXPECT_EQ(g.KurvenAnzahl, 0);
  for (int n = 1; n <= kCurveSlots; ++n) {
    EXPECT_TRUE(g.KurveFrei[Idx(n)]);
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

TEST(Graph2DSetUp, WhatTheMenusOffer) {
  struct Case {
    int stateDefinition, kind;
    bool dataRead;
    bool start, end;
  };
  const Case cases[] = {
      {0, 8, true, true, true},
      {1, 8, true, false, false},
      {2, 8, true, true, false},
      {3, 8, true, false, true},
      {0, 12, true, false, false},
      // A kind that names no quantity, or no data yet: the header records hold nothing to mark.
      {0, 1, true, false, false},
      {0, 8, false, false, false},
  };
  for (const Case& c : cases) {
    Graph2DSetup s;
    s.stateDefinition = c.stateDefinition;
    s.kind = c.kind;
    s.diagramDataRead = c.dataRead;
    Graph2DLogic g;
    g.SetUp(s);
    EXPECT_EQ(g.menus.pureStartItemsVisible, c.start) << c.stateDefinition << " " << c.kind;
    EXPECT_EQ(g.menus.pureEndItemsVisible, c.end) << c.stateDefinition << " " << c.kind;
  }
  Graph2DSetup editor;
  editor.graphFromEditor = true;
  editor.xiGiven = true;
  Graph2DLogic g;
  g.SetUp(editor);
  EXPECT_TRUE(g.menus.cmdDrawVisible);
  EXPECT_FALSE(g.menus.editorHidesVisible);
  EXPECT_EQ(g.menus.mnuMarkXiEqCaption, "Mark Xi(final)");
}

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
  EXPECT_EQ(g.KurvenAnzahl, 24);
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
  g.DeleteCurve(3);
  EXPECT_EQ(g.KurvenAnzahl, 4);
  EXPECT_TRUE(g.chart.curve(3).points.empty());
  EXPECT_FALSE(g.chart.curve(3).shown);
  EXPECT_EQ(g.chart.label(3).text, "3");
  EXPECT_FALSE(g.CurveDeleteItemEnabled(3));
  EXPECT_TRUE(g.CurveDeleteItemEnabled(4));
  g.DeleteCurve(3);  // a free slot: nothing to delete
  EXPECT_EQ(g.KurvenAnzahl, 4);
  g.AddCurve(Line(5, 0, 1), 10);
  EXPECT_EQ(g.AktKurve, 3);
  g.DeleteCurve(0);
  EXPECT_EQ(g.KurvenAnzahl, 0);
  EXPECT_FALSE(g.menus.mnuDelKurv);
  EXPECT_FALSE(g.menus.mnuDelLabels);
  for (int n = 1; n <= 24; ++n) EXPECT_TRUE(g.KurveFrei[Idx(n)]);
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

TEST(ResultCurve, DrawnWithItsSymbolAndPureSubstanceMarks) {
  const DiagramData d = GibbsData();
  Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, 0);
  ResultCurveInput in{8, &d, Scale(0, 1.05f, 0, 40), 1, 0};
  const DrawResult out = g.DrawResultCurve(in);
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
  // State definition 0: both pure-substance marks. Start: record 0 (G 5) above record 1 (G 3).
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

TEST(ResultCurve, EdgeCases) {
  const DiagramData d = GibbsData();
  {
    // A curve lying exactly on the border counts as outside: the warning, and the curve is drawn.
    Graph2DLogic g = Loaded(Scale(0, 10, 18, 40), 8, 1);
    const DrawResult out = g.DrawResultCurve({8, &d, Scale(0.1f, 1.0f, 18, 40), 1, 1});
    ASSERT_EQ(out.outcome.messages.size(), 1u);
    EXPECT_EQ(out.outcome.messages[0].title, "Warning");
    EXPECT_EQ(
        out.outcome.messages[0].text.rfind("    This curve is not within the actual range of coordinates.\r\n ", 0),
        0u);
    EXPECT_EQ(g.chart.curve(1).points.size(), 10u);
    EXPECT_FALSE(g.menus.mnuDelReinstoffeStart);  // state definition 1: no marks
  }
  {
    // No data rows: the slot is given back, nothing is said.
    Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
    const DiagramData none;
    const DrawResult out = g.DrawResultCurve({8, &none, Scale(0, 1, 0, 1), 1, 0});
    EXPECT_TRUE(out.outcome.messages.empty());
    EXPECT_EQ(out.slot, 0);
    EXPECT_EQ(g.KurvenAnzahl, 0);
    EXPECT_TRUE(g.KurveFrei[1]);
  }
  {
    // Kinds 12 and above and data without header records get no pure-substance marks.
    Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 12, 0);
    g.DrawResultCurve({12, &d, Scale(0, 1.05f, 0, 40), 1, 0});
    EXPECT_TRUE(g.chart.curve(31).points.empty());
    DiagramData noHeader = d;
    noHeader.headerRead = false;
    EXPECT_FALSE(g.MarkPureSubstances(false, 8, noHeader));
    EXPECT_FALSE(g.MarkPureSubstances(true, 1, d));
    EXPECT_TRUE(g.chart.curve(31).points.empty());
    EXPECT_FALSE(g.menus.mnuDelReinstoffeStart);
  }
}

TEST(Markers, DeleteAllKeepsThePointSet) {
  const DiagramData d = GibbsData();
  Graph2DLogic g = Loaded(Scale(0, 1.05f, 0, 40), 8, 0);
  g.DrawResultCurve({8, &d, Scale(0, 1.05f, 0, 40), 1, 0});
  g.ShowPointSet({{0.5, 7}, {0.7, 9}});
  EXPECT_EQ(g.chart.series(2, 1).legendText, "1");
  EXPECT_EQ(g.chart.series(2, 1).style.pattern, LinePattern::None);
  EXPECT_EQ(g.chart.y2.max, g.chart.y.max);
  EXPECT_TRUE(g.menus.mnuDelPoints);
  g.DeleteAll();
  EXPECT_EQ(g.KurvenAnzahl, 0);
  for (int n = 26; n <= 34; ++n) {
    EXPECT_TRUE(g.chart.curve(n).points.empty()) << n;
    EXPECT_FALSE(g.chart.label(n).shown) << n;
  }
  EXPECT_FALSE(g.menus.mnuDelReinstoffeStart || g.menus.mnuDelReinstoffeEnd);
  EXPECT_EQ(g.chart.series(2, 1).points.size(), 2u);
  g.DeletePointSet();
  EXPECT_TRUE(g.chart.series(2, 1).points.empty());
  EXPECT_EQ(g.PunktsetAnzahl, 0);
}

PropertySubstance CpSubstance() {
  PropertySubstance s;
  s.editCpIgPoly = {29, 0.01f, 0, 0, 0, 250, 350};
  s.editCpIgSinh = {29, 10, 1000, 5, 500, 260, 340};
  s.cpIgPoly = s.editCpIgPoly;
  return s;
}

int PointsOf(const Graph2DLogic& g, int first, int last) {
  int n = 0;
  for (int k = first; k <= last; ++k) n += static_cast<int>(g.chart.curve(k).points.size());
  return n;
}

TEST(PropertyCurve, ColouredPiecesInsideAndOutsideTheRange) {
  const PropertySubstance s = CpSubstance();
  Graph2DLogic g = Loaded(Scale(200, 400, 0, 100), 101);
  const DrawResult out = g.DrawPropertyCurve({101, &s, Scale(200, 400, 0, 100), 0});
  EXPECT_TRUE(out.outcome.messages.empty());
  EXPECT_EQ(g.KurvenAnzahl, 3);
  EXPECT_EQ(g.chart.curve(1).style.lineColour, kRed);
  EXPECT_EQ(g.chart.curve(2).style.lineColour, kGreen);
  EXPECT_EQ(g.chart.curve(3).style.lineColour, kRed);
  EXPECT_EQ(g.VorwahlFarbe, kRed);
  EXPECT_NEAR(PointsOf(g, 1, 3), 150, 3);
  // The temperatures of the steps, too, are kept in single precision.
  for (int k = 1; k <= 3; ++k)
    for (const Point& p : g.chart.curve(k).points) {
      EXPECT_EQ(p.x, static_cast<float>(p.x));
      EXPECT_EQ(p.y, static_cast<float>(p.y));
    }
  const Series& valid = g.chart.curve(2);
  EXPECT_GE(valid.points.front().x, 250);
  EXPECT_LE(valid.points.back().x, 350);
  EXPECT_NEAR(valid.points.front().y, 29 + 0.01 * valid.points.front().x, 1e-4);
  EXPECT_EQ(valid.legendText, "");
  EXPECT_EQ(g.chart.label(2).text, "");
}

TEST(PropertyCurve, BothIdealGasFunctions) {
  const PropertySubstance s = CpSubstance();
  Graph2DLogic g = Loaded(Scale(200, 400, 0, 100), 103);
  g.DrawPropertyCurve({103, &s, Scale(200, 400, 0, 100), 0});
  EXPECT_EQ(g.KurvenAnzahl, 6);
  EXPECT_EQ(g.chart.label(2).text, "Polynomial");
  EXPECT_EQ(g.chart.label(6).text, "sinh/cosh-Fu.");
  EXPECT_EQ(g.chart.label(5).text, "");
  EXPECT_EQ(g.chart.curve(5).style.lineColour, kBlue);
  // Drawing again frees the slots first and reuses slots 1 to 6.
  g.DrawPropertyCurve({103, &s, Scale(200, 400, 0, 100), 0});
  EXPECT_EQ(g.KurvenAnzahl, 6);
  EXPECT_TRUE(g.KurveFrei[7]);
}

TEST(PropertyCurve, CutOffAboveTheUpperLimit) {
  const PropertySubstance s = CpSubstance();
  Graph2DLogic g = Loaded(Scale(200, 400, 0, 100), 103);
  g.DrawPropertyCurve({103, &s, Scale(200, 400, 0, 100), static_cast<int>(thermo::UlichOption::HeldAboveLimit)});
  // The polynomial above 350 K keeps its value at 350 K; the sinh/cosh function is not cut off.
  const float atLimit = s.CpEdit(CpForm::IdealGasPolynomial, 350);
  for (const Point& p : g.chart.curve(3).points) EXPECT_EQ(p.y, static_cast<double>(atLimit));
  const Series& sinhAbove = g.chart.curve(6);
  ASSERT_GE(sinhAbove.points.size(), 2u);
  EXPECT_NE(sinhAbove.points.front().y, sinhAbove.points.back().y);
}

TEST(PropertyCurve, LimitsFarOutsideAndEqualXLimits) {
  // Limits far outside the x range: each piece is stepped only inside it, never more than 160
  // points (the former fixed array overflowed), and the pieces keep to the x range.
  PropertySubstance s = CpSubstance();
  s.editCpIgPoly.TLo = 0;
  s.editCpIgPoly.THi = 30000;
  Graph2DLogic g = Loaded(Scale(290, 300, 0, 100), 101);
  g.DrawPropertyCurve({101, &s, Scale(290, 300, 0, 100), 0});
  EXPECT_TRUE(g.chart.curve(1).points.empty());
  EXPECT_LE(g.chart.curve(2).points.size(), 160u);
  EXPECT_NEAR(PointsOf(g, 1, 3), 150, 3);
  for (int k = 1; k <= 3; ++k)
    for (const Point& p : g.chart.curve(k).points) {
      EXPECT_GE(p.x, 290);
      EXPECT_LE(p.x, 300);
    }
  // Equal x limits: no step, no endless loop; the curve is reported outside.
  Graph2DLogic h = Loaded(Scale(300, 300, 0, 100), 101);
  const DrawResult out = h.DrawPropertyCurve({101, &s, Scale(300, 300, 0, 100), 0});
  EXPECT_EQ(PointsOf(h, 1, 3), 0);
  ASSERT_EQ(out.outcome.messages.size(), 1u);
  EXPECT_EQ(out.outcome.messages[0].title, "Warning");
}

TEST(PropertyCurve, ValuesWithoutAValueAreLeftOut) {
  PropertySubstance s;
  s.editHvap = {50000, 0, 0.38f, 0, 0, 0, 500, 250, 450};
  s.hvap = s.editHvap;
  Graph2DLogic g = Loaded(Scale(200, 600, 0, 60000), 108);
  g.DrawPropertyCurve({108, &s, Scale(200, 600, 0, 60000), 0});
  // Above Tc = 500 K the enthalpy of vaporisation has no value.
  for (int k = 1; k <= 3; ++k)
    for (const Point& p : g.chart.curve(k).points) EXPECT_LE(p.x, 500);
  EXPECT_GT(g.chart.curve(2).points.size(), 50u);
}

}  // namespace
}  // namespace qv
