// What an axis draws: the automatic step, the spacings, the marks, one number form per axis, and
// where its line and numbers stand.
#include "diagrams/AxisMarks.h"
#include "diagrams/ChartGeometry.h"

#include <gtest/gtest.h>

namespace qv::chart {
namespace {

TEST(AxisMarks, AutomaticStepGivesAboutFiveNiceSteps) {
  struct Case {
    double lo, hi, step;
  };
  for (const Case& c : {Case{0, 10, 2}, Case{0, 1, 0.2}, Case{-0.1, 1.05, 0.25}, Case{0, 1000000, 200000},
                        Case{-1000, -980, 5}, Case{0, 12, 2.5}, Case{0, 0, 0}, Case{5, 1, 0}})
    EXPECT_NEAR(AutomaticStep(c.lo, c.hi), c.step, c.step * 1e-12) << c.lo << ".." << c.hi;
}

TEST(AxisMarks, TypedSpacingsAreDrawnWhenUsableElseTheChartChooses) {
  Axis a;
  EXPECT_EQ(EffectiveSpacings(a, 0, 10), (AxisSpacings{2, 0.5, 2}));  // automatic: ticks a quarter of 2
  EXPECT_DOUBLE_EQ(EffectiveSpacings(a, 0, 1).tick, 0.05);
  a.grid = {1, false};
  a.tick = {0.25, false};
  a.numbering = {5, false};
  EXPECT_EQ(EffectiveSpacings(a, 0, 10), (AxisSpacings{1, 0.25, 5}));
  // Zero, negative, or so small that the axis would carry thousands of marks: automatic again.
  for (double bad : {0.0, -1.0, 1e-6}) {
    a.grid = a.tick = a.numbering = {bad, false};
    EXPECT_EQ(EffectiveSpacings(a, 0, 10), (AxisSpacings{2, 0.5, 2})) << bad;
  }
  a.logarithmic = true;
  EXPECT_EQ(EffectiveSpacings(a, 1, 100), AxisSpacings{});
}

TEST(AxisMarks, MarksAreMultiplesOfTheStepWithinTheRange) {
  EXPECT_EQ(StepValues(-0.1, 1.05, 0.2), (std::vector<double>{0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}));
  EXPECT_EQ(StepValues(0, 10, 2.5), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
  EXPECT_TRUE(StepValues(0, 10, 0).empty());
  EXPECT_TRUE(StepValues(0, 1e9, 1).empty());  // too many
  EXPECT_EQ(DecadeValues(0.05, 1000), (std::vector<double>{0.1, 1, 10, 100, 1000}));
  EXPECT_TRUE(DecadeValues(0, 10).empty());
}

// A logarithmic axis numbers every decade while each has room for its number (plus a gap), else
// every 2nd, 5th, 10th ... decade; too few multiples leave the first and the last decade numbered.
TEST(AxisMarks, ALogarithmicAxisNumbersEveryFewDecadesWhereItsNumbersNeedRoom) {
  EXPECT_EQ(DecadeStride(40, 30), 1);
  EXPECT_EQ(DecadeStride(20, 30), 2);
  EXPECT_EQ(DecadeStride(4, 30), 10);
  EXPECT_EQ(DecadeStride(0, 30), 1);  // no length yet
  const std::vector<double> decades = DecadeValues(1e-6, 1e6);
  EXPECT_EQ(NumberedDecades(decades, 1), decades);
  EXPECT_EQ(NumberedDecades(decades, 5), (std::vector<double>{1e-5, 1, 1e5}));
  EXPECT_EQ(NumberedDecades(decades, 10), (std::vector<double>{1e-6, 1e6}));
  EXPECT_EQ(NumberedDecades(DecadeValues(10, 1e4), 5), (std::vector<double>{}));  // three decades: no room for two
}

TEST(AxisMarks, OneNumberFormPerAxis) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
      {{-1000, -995, -990}, {"-1000", "-995", "-990"}},
      {{0, 2.5, 5, 7.5}, {"0", "2.5", "5", "7.5"}},
      // A million on the axis: every number in exponent form, none plain beside it.
      {{0, 200000, 400000, 600000, 800000, 1000000}, {"0", "2E+05", "4E+05", "6E+05", "8E+05", "1E+06"}},
      {{1.5e-5, 3e-5}, {"1.5E-05", "3E-05"}},
      {{0.001, 0.01, 0.1, 1, 10, 100, 1000}, {"0.001", "0.01", "0.1", "1", "10", "100", "1000"}},
      {{-2.5e7, 0, 2.5e7}, {"-2.5E+07", "0", "2.5E+07"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AxisNumberTexts(c.values), c.texts) << c.texts.front();
}

TEST(AxisMarks, LinesAndNumbersStandWhereThePlacementsSay) {
  ChartModel m;
  EXPECT_EQ(LayoutOf(m, AxisId::X), (AxisLayout{AcrossAt::Minimum, AcrossAt::Minimum}));
  // The Y axis' origin placement moves the X axis line; "at axis" numbers follow their line.
  m.y.originPlacement = Placement::AtZero;
  m.x.numberPlacement = Placement::AtZero;
  EXPECT_EQ(LayoutOf(m, AxisId::X), (AxisLayout{AcrossAt::Zero, AcrossAt::Zero}));
  m.x.numberPlacement = Placement::Maximum;
  EXPECT_EQ(LayoutOf(m, AxisId::X), (AxisLayout{AcrossAt::Zero, AcrossAt::Maximum}));
  m.x.originPlacement = Placement::Maximum;
  EXPECT_EQ(LayoutOf(m, AxisId::Y), (AxisLayout{AcrossAt::Maximum, AcrossAt::Minimum}));
  EXPECT_EQ(ZeroAcross(-5, 50), 0);
  EXPECT_EQ(ZeroAcross(10, 50), 10);
  EXPECT_EQ(ZeroAcross(-50, -10), -10);
}

TEST(AxisMarks, AZoomedViewIsDrawnWhileItFitsTheAxis) {
  ChartModel m;
  m.x.min = 0, m.x.max = 10, m.y.min = -5, m.y.max = 50;
  m.zoom = {true, 2, 4, 10, 20};
  EXPECT_EQ(ViewRange(m, AxisId::X), std::make_pair(2.0, 4.0));
  EXPECT_EQ(ViewRange(m, AxisId::Y2), std::make_pair(10.0, 20.0));  // Y2 follows Y
  m.zoom = {true, 2, 4, -10, 20};
  m.y.logarithmic = true;  // a zoom below 0 cannot be shown on a logarithmic axis
  EXPECT_EQ(ViewRange(m, AxisId::Y), DisplayRange(m.y));
  // The axis colour is the chart area's foreground until the axis has its own.
  m.chartArea.foreground = kWhite;
  EXPECT_EQ(AxisColour(m, AxisId::X), kWhite);
  m.x.ownColour = true;
  m.x.lineColour = kRed;
  EXPECT_EQ(AxisColour(m, AxisId::X), kRed);
}

}  // namespace
}  // namespace qv::chart
