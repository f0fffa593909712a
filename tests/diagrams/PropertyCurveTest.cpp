#include "Graph2DFixtures.h"
#include "dbcore/PropertyFunctions.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/PropertyCurve.h"
#include "solver/HeatCapacityIntegrals.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using namespace chart;
using test::CpSubstance;
using test::Loaded;
using test::PointsOf;
using test::Scale;

TEST(PropertyCurve, ColouredPiecesInsideAndOutsideTheRange) {
  const PropertySubstance s = CpSubstance();
  Graph2DLogic g = Loaded(Scale(200, 400, 0, 100), kCpIdealGasPolynomialKind);
  const DrawResult out = DrawPropertyCurve(g, {kCpIdealGasPolynomialKind, &s, Scale(200, 400, 0, 100), kUlichExact});
  EXPECT_TRUE(out.outcome.ok);
  EXPECT_TRUE(out.outcome.messages.empty());
  EXPECT_EQ(out.slot, 3);
  EXPECT_EQ(g.curves.KurvenAnzahl, 3);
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
  Graph2DLogic g = Loaded(Scale(200, 400, 0, 100), kCpIdealGasBothKind);
  DrawPropertyCurve(g, {kCpIdealGasBothKind, &s, Scale(200, 400, 0, 100), kUlichExact});
  EXPECT_EQ(g.curves.KurvenAnzahl, 6);
  EXPECT_EQ(g.chart.label(2).text, "Polynomial");
  EXPECT_EQ(g.chart.label(6).text, "sinh/cosh-Fu.");
  EXPECT_EQ(g.chart.label(5).text, "");
  EXPECT_EQ(g.chart.curve(5).style.lineColour, kBlue);
  // Drawing again frees the slots first and reuses slots 1 to 6.
  DrawPropertyCurve(g, {kCpIdealGasBothKind, &s, Scale(200, 400, 0, 100), kUlichExact});
  EXPECT_EQ(g.curves.KurvenAnzahl, 6);
  EXPECT_TRUE(g.curves.KurveFrei[7]);
}

// "both Fu." draws each function whose set is complete: a set without its coefficients or limits
// (an empty sinh/cosh set, a polynomial without limits) draws nothing, neither a line at cp = 0
// nor a range of its own, and the other is drawn in its own three pieces with its label.
TEST(PropertyCurve, BothFunctionsDrawOnlyTheCompleteSets) {
  struct Case {
    const char* name;
    std::function<void(PropertySubstance&)> empty;
    Colour valid;
    int labelled;  // the slot that names the function
    const char* label;
  };
  const Case cases[] = {
      {"an empty sinh/cosh set", [](PropertySubstance& s) { s.editCpIgSinh = {}; }, kGreen, 2, "Polynomial"},
      {"sinh/cosh without C1", [](PropertySubstance& s) { s.editCpIgSinh.C1 = 0; }, kGreen, 2, "Polynomial"},
      {"sinh/cosh without limits", [](PropertySubstance& s) { s.editCpIgSinh.TLo = s.editCpIgSinh.THi = 0; }, kGreen, 2,
       "Polynomial"},
      {"an empty polynomial", [](PropertySubstance& s) { s.editCpIgPoly = {}; }, kBlue, 3, "sinh/cosh-Fu."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PropertySubstance s = CpSubstance();
    c.empty(s);
    SkalierungsTabelleRec table;
    ComputePropertyRanges(table, kCpIdealGasBothKind, s);
    SkalierungRec scale;
    HoleSkalierung(table, kCpIdealGasBothKind, scale);
    // The range is the drawn function's: around 250 to 350 K, never 0 to 100 K.
    EXPECT_GT(scale.XMax, 300);
    Graph2DLogic g = Loaded(scale, kCpIdealGasBothKind);
    const DrawResult out = DrawPropertyCurve(g, {kCpIdealGasBothKind, &s, scale, kUlichExact});
    EXPECT_TRUE(out.outcome.ok);
    EXPECT_TRUE(out.outcome.messages.empty()) << out.outcome.messages.front().text;
    EXPECT_EQ(g.curves.KurvenAnzahl, 3);
    EXPECT_EQ(g.chart.curve(2).style.lineColour, c.valid);
    EXPECT_EQ(g.chart.label(c.labelled).text, c.label);
    for (int k = 1; k <= 3; ++k)
      for (const Point& p : g.chart.curve(k).points) EXPECT_GT(p.y, 1) << "no line at cp = 0";
  }
}

TEST(PropertyCurve, CutOffAboveTheUpperLimit) {
  const PropertySubstance s = CpSubstance();
  Graph2DLogic g = Loaded(Scale(200, 400, 0, 100), kCpIdealGasBothKind);
  DrawPropertyCurve(g, {kCpIdealGasBothKind, &s, Scale(200, 400, 0, 100), kUlichHeldAboveLimit});
  // The polynomial above 350 K keeps its value at 350 K; the sinh/cosh function is not cut off.
  const float atLimit = s.CpEdit(CpForm::IdealGasPolynomial, 350);
  for (const Point& p : g.chart.curve(3).points) EXPECT_EQ(p.y, static_cast<double>(atLimit));
  const Series& sinhAbove = g.chart.curve(6);
  ASSERT_GE(sinhAbove.points.size(), 2u);
  EXPECT_NE(sinhAbove.points.front().y, sinhAbove.points.back().y);
}

TEST(PropertyCurve, LimitsFarOutsideAndEqualXLimits) {
  // Limits far outside the x range: each piece is stepped only inside it, never more than 160
  // points however far its limits lie, and the pieces keep to the x range.
  PropertySubstance s = CpSubstance();
  s.editCpIgPoly.TLo = 0;
  s.editCpIgPoly.THi = 30000;
  Graph2DLogic g = Loaded(Scale(290, 300, 0, 100), kCpIdealGasPolynomialKind);
  DrawPropertyCurve(g, {kCpIdealGasPolynomialKind, &s, Scale(290, 300, 0, 100), kUlichExact});
  EXPECT_TRUE(g.chart.curve(1).points.empty());
  EXPECT_LE(g.chart.curve(2).points.size(), 160u);
  EXPECT_NEAR(PointsOf(g, 1, 3), 150, 3);
  for (int k = 1; k <= 3; ++k)
    for (const Point& p : g.chart.curve(k).points) {
      EXPECT_GE(p.x, 290);
      EXPECT_LE(p.x, 300);
    }
  // Equal x limits: no step, no endless loop; the curve is reported outside.
  Graph2DLogic h = Loaded(Scale(300, 300, 0, 100), kCpIdealGasPolynomialKind);
  const DrawResult out = DrawPropertyCurve(h, {kCpIdealGasPolynomialKind, &s, Scale(300, 300, 0, 100), kUlichExact});
  EXPECT_EQ(PointsOf(h, 1, 3), 0);
  ASSERT_EQ(out.outcome.messages.size(), 1u);
  EXPECT_EQ(out.outcome.messages[0].title, "Warning");
}

TEST(PropertyCurve, ValuesWithoutAValueAreLeftOut) {
  PropertySubstance s;
  s.editHvap = {50000, 0, 0.38f, 0, 0, 0, 500, 250, 450};
  s.hvap = s.editHvap;
  Graph2DLogic g = Loaded(Scale(200, 600, 0, 60000), kHvapKind);
  DrawPropertyCurve(g, {kHvapKind, &s, Scale(200, 600, 0, 60000), kUlichExact});
  // Above Tc = 500 K the enthalpy of vaporisation has no value.
  for (int k = 1; k <= 3; ++k)
    for (const Point& p : g.chart.curve(k).points) EXPECT_LE(p.x, 500);
  EXPECT_GT(g.chart.curve(2).points.size(), 50u);
}

}  // namespace
}  // namespace qv
