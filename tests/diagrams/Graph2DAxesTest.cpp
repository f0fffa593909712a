// The axes of the diagram window: the typed range and its checks, logarithmic axes, grid,
// rotations, placements, spacings, and the zoom.
#include "Graph2DFixtures.h"
#include "diagrams/AxisMarks.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/Graph2DAxes.h"
#include "diagrams/Graph2DZoom.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::Loaded;
using test::Scale;

constexpr int kGibbs = 8;

class AxesTest : public ::testing::Test {
 protected:
  Outcome Enter(const RangeEntry& typed, RangeInput input = RangeInput::Panel) {
    return AcceptRange(g.chart, g.furniture.axes, scale, table, kGibbs, typed, input);
  }
  SkalierungRec scale = Scale(0, 1, -20, 40);
  Graph2DLogic g = Loaded(scale);
  SkalierungsTabelleRec table;
};

TEST_F(AxesTest, ARangeIsTakenOrRefusedWithItsMessage) {
  struct Case {
    RangeEntry typed;
    RangeInput input;
    bool taken;
    std::string message, title;
  };
  const Case cases[] = {
      {{" 0", " 2", "-5", " 50"}, RangeInput::Panel, true, "", ""},
      {{"1", "1", "0", "0"}, RangeInput::Panel, true, "", ""},   // equal limits are accepted
      {{"1,5", "3", "0", "1"}, RangeInput::Page, true, "", ""},  // the decimal comma read as a point
      {{"5", "1", "0", "1"}, RangeInput::Panel, false, "Lower limit has to smaller than upper limit.", "INPUT ERROR"},
      {{"0", "1", "9", "1"}, RangeInput::Page, false, "lower limit has to smaller than upper limit", "Input Error"},
      // Beyond single precision: refused, never converted.
      {{"0", "1E+39", "0", "1"},
       RangeInput::Panel,
       false,
       "The limits must lie between -3.4E+38 and 3.4E+38.",
       "INPUT ERROR"},
      {{"-1E+300", "1", "0", "1"},
       RangeInput::Page,
       false,
       "the limits must lie between -3.4E+38 and 3.4E+38",
       "Input Error"},
      // Beyond every number: no number, named as such.
      {{"0", "1E+400", "0", "1"},
       RangeInput::Panel,
       false,
       "The upper limit of x, \"1E+400\", lies beyond the range of numbers. The range is not changed.",
       "INPUT ERROR"},
  };
  for (const Case& c : cases) {
    scale = Scale(0, 1, -20, 40);
    g = Loaded(scale);
    g.chart.zoom = {true, 0.2, 0.4, 0, 10};
    const Outcome o = Enter(c.typed, c.input);
    EXPECT_EQ(o.ok, c.taken) << c.typed.xMax;
    if (c.taken) {
      EXPECT_TRUE(o.messages.empty());
      EXPECT_EQ(scale.XMax, static_cast<float>(BoxNumber(c.typed.xMax)));
      EXPECT_EQ(g.chart.x.max, scale.XMax);
      EXPECT_EQ(g.chart.y2.min, scale.YMin);  // Y2 follows Y
      EXPECT_EQ(g.chart.curve(kFrameSeries).points.back(), (Point{scale.XMax, scale.YMax}));
      EXPECT_FALSE(g.chart.zoom.active);
    } else {
      ASSERT_EQ(o.messages.size(), 1u);
      EXPECT_EQ(o.messages[0], (Message{c.message, c.title, MsgIcon::Critical}));
      EXPECT_EQ(scale, Scale(0, 1, -20, 40));
      EXPECT_EQ(g.chart.x.max, 1);
      EXPECT_TRUE(g.chart.zoom.active);
    }
    // Taken or not, the table keeps the scale and the spacings are automatic again.
    SkalierungRec kept;
    HoleSkalierung(table, kGibbs, kept);
    EXPECT_EQ(kept.XMax, scale.XMax);
    EXPECT_TRUE(g.chart.x.grid.automatic && g.chart.y.tick.automatic && g.chart.x.numbering.automatic);
  }
  EXPECT_EQ(RangeTexts(Scale(-0.1f, 1.05f, 0, 1e6f)).xMin, "-.1");
  EXPECT_EQ(RangeTexts(Scale(-0.1f, 1.05f, 0, 1e6f)).xMax, " 1.05");
  EXPECT_EQ(RangeTexts(Scale(-0.1f, 1.05f, 0, 1e6f)).yMax, " 1000000");
}

TEST_F(AxesTest, LogarithmicAxesNeedLimitsAboveZero) {
  // Y from -20: Y cannot turn logarithmic, and nothing changes.
  Outcome o = ToggleLogarithmic(g.chart, g.furniture.axes, AxisId::Y);
  EXPECT_FALSE(o.ok);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].title, "Execution not possible");
  EXPECT_FALSE(g.chart.y.logarithmic || g.chart.y2.logarithmic);
  // From a positive range Y and Y2 turn logarithmic together, X stays; again, both linear.
  ASSERT_TRUE(Enter({"0", "1", "1", "1000"}).ok);
  EXPECT_TRUE(ToggleLogarithmic(g.chart, g.furniture.axes, AxisId::Y).ok);
  EXPECT_TRUE(g.chart.y.logarithmic && g.chart.y2.logarithmic);
  EXPECT_FALSE(g.chart.x.logarithmic);
  // On a logarithmic axis a limit at or below 0 is refused.
  o = Enter({"0", "1", "0", "1000"});
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.messages.at(0).text, "The limits of a logarithmic axis have to lie above 0.");
  EXPECT_EQ(scale.YMin, 1);
  EXPECT_TRUE(ToggleLogarithmic(g.chart, g.furniture.axes, AxisId::Y).ok);
  EXPECT_FALSE(g.chart.y.logarithmic || g.chart.y2.logarithmic);
  // X from 0 cannot turn logarithmic either.
  EXPECT_FALSE(ToggleLogarithmic(g.chart, g.furniture.axes, AxisId::X).ok);
}

TEST_F(AxesTest, GridKindsAndPatterns) {
  int& muster = g.design.GitterMuster;
  struct Case {
    int kind, pattern;
    LinePattern x, y;
  };
  const Case cases[] = {{0, 0, LinePattern::None, LinePattern::None},
                        {1, 1, LinePattern::None, LinePattern::Solid},
                        {2, 0, LinePattern::Dotted, LinePattern::None},
                        {3, 1, LinePattern::Solid, LinePattern::Solid}};
  for (const Case& c : cases) {
    SetGridKind(g.chart, g.furniture.axes, muster, c.kind);
    SetGridPattern(g.chart, g.furniture.axes, muster, c.pattern);  // keeps the kind
    EXPECT_EQ(g.chart.x.gridPattern, c.x) << c.kind;
    EXPECT_EQ(g.chart.y.gridPattern, c.y) << c.kind;
    EXPECT_EQ(g.furniture.axes.GitterArt, c.kind);
  }
}

TEST_F(AxesTest, RotationsAndPlacements) {
  EXPECT_EQ(g.chart.y.titleRotation, Rotation::Vertical);  // as loaded
  EXPECT_EQ(g.chart.y.numberRotation, Rotation::Horizontal);
  SetYTitleRotation(g.chart, 0);
  SetYNumberRotation(g.chart, 1);
  EXPECT_EQ(g.chart.y.titleRotation, Rotation::Horizontal);
  EXPECT_EQ(g.chart.y.numberRotation, Rotation::Vertical);
  for (int i : {0, 1, 2}) {
    SetNumberPlacement(g.chart, AxisId::X, i);
    SetOriginPlacement(g.chart, AxisId::Y, i);
    EXPECT_EQ(PlacementIndex(g.chart.x.numberPlacement), i);
    EXPECT_EQ(PlacementIndex(g.chart.y.originPlacement), i);
  }
  EXPECT_EQ(g.chart.y.originPlacement, Placement::Maximum);
  SetStandardOrigin(g.chart, g.furniture.axes, 1);  // manual: the choices offered, both in the minimum
  EXPECT_TRUE(g.furniture.axes.manualOrigin);
  EXPECT_EQ(g.chart.y.originPlacement, Placement::Minimum);
  SetStandardOrigin(g.chart, g.furniture.axes, 0);
  EXPECT_FALSE(g.furniture.axes.manualOrigin);
}

TEST_F(AxesTest, ScalingAutomaticReadsTheSpacingsBackManualTakesTheTypedOnes) {
  ASSERT_TRUE(Enter({"0", "10", "0", "1"}).ok);
  ScalingView v = BuildScalingView(g.chart, g.furniture.axes);
  EXPECT_FALSE(v.boxesEnabled);
  EXPECT_EQ(v.texts, (std::array<std::string, kSpacingBoxes>{" 2", " .5", " 2", " .2", " .05", " .2"}));
  SetScaling(g.chart, g.furniture.axes, 1, "1", "0,25");
  EXPECT_TRUE(BuildScalingView(g.chart, g.furniture.axes).boxesEnabled);
  EXPECT_EQ(g.chart.x.grid, (Spacing{1, false}));
  EXPECT_EQ(g.chart.y.grid, (Spacing{0.25, false}));
  EXPECT_FALSE(g.chart.x.tick.automatic);
  EXPECT_TRUE(g.chart.x.numbering.automatic);  // the numbering keeps its flag
  // A typed tick spacing applies the numbering box of its axis again.
  TypeSpacing(g.chart, AxisId::X, SpacingKind::Tick, "0.5", "5");
  EXPECT_EQ(g.chart.x.tick, (Spacing{0.5, false}));
  EXPECT_EQ(g.chart.x.numbering, (Spacing{5, false}));
  EXPECT_EQ(EffectiveSpacings(g.chart, AxisId::X), (AxisSpacings{1, 0.5, 5}));
  // A spacing beyond single precision is never converted: the chart's own. One beyond any number
  // is no number: the axis keeps the spacing it drew, or gets back the one from before the edit.
  TypeSpacing(g.chart, AxisId::X, SpacingKind::Grid, "1E+300");
  TypeSpacing(g.chart, AxisId::Y, SpacingKind::Grid, "1E+400");
  EXPECT_EQ(BuildScalingView(g.chart, g.furniture.axes).texts[0], " 1E+300");
  EXPECT_EQ(EffectiveSpacings(g.chart, AxisId::Y).grid, 0.25);
  TypeSpacing(g.chart, AxisId::Y, SpacingKind::Grid, "0.5");
  TypeSpacing(g.chart, AxisId::Y, SpacingKind::Grid, "0.5-", {}, Spacing{0.25, false});
  EXPECT_EQ(g.chart.y.grid, (Spacing{0.25, false})) << "not the 0.5 typed on the way";
  SetScaling(g.chart, g.furniture.axes, 0, {}, {});
  EXPECT_EQ(EffectiveSpacings(g.chart, AxisId::X), (AxisSpacings{2, 0.5, 2}));
}

TEST_F(AxesTest, ZoomShowsTheBandAndResetTheStoredRange) {
  // A plot area of 100 by 100 pixels over x 0..10 and y 0..100.
  PlotFrame f;
  f.plotArea = {100, 50, 100, 100};
  f.x = {0, 10, false, 100, 200};
  f.y = f.y2 = {0, 100, false, 150, 50};
  ZoomState& z = g.furniture.zoom;
  EXPECT_FALSE(ZoomPress(z, f, {120, 60}));  // not in zoom mode
  g.chart.y.originPlacement = Placement::AtZero;
  StartZoomMode(g.chart, z);
  EXPECT_EQ(g.chart.y.originPlacement, Placement::Minimum);
  EXPECT_FALSE(ZoomPress(z, f, {50, 60}));  // outside the plot area
  ASSERT_TRUE(ZoomPress(z, f, {120, 60}));
  ZoomDrag(z, f, {300, 140});  // the band stops at the plot area's edge
  EXPECT_EQ(ZoomBand(z).width, 80);
  ASSERT_TRUE(ZoomRelease(g.chart, z, f, {150, 130}));
  EXPECT_EQ(g.chart.zoom, (ZoomView{true, 2, 5, 20, 90}));
  EXPECT_EQ(g.chart.x.max, 1);  // the axes keep their limits
  // A click without a drag zooms nothing; Esc drops a band, then ends the mode.
  ASSERT_TRUE(ZoomPress(z, f, {150, 100}));
  EXPECT_FALSE(ZoomRelease(g.chart, z, f, {152, 101}));
  ASSERT_TRUE(ZoomPress(z, f, {150, 100}));
  EXPECT_TRUE(ZoomEscape(z));
  EXPECT_FALSE(z.dragging);
  EXPECT_TRUE(z.mode);
  EXPECT_TRUE(ZoomEscape(z));
  EXPECT_FALSE(z.mode);
  EXPECT_FALSE(ZoomEscape(z));  // Esc is the window's again
  EXPECT_TRUE(g.chart.zoom.active);
  // Reset: the stored range, whatever the coordinate boxes hold.
  const SkalierungRec stored = Scale(0, 1, -20, 40);
  g.chart.x.max = 99;
  ZoomReset(g.chart, z, g.furniture.axes, stored);
  EXPECT_FALSE(g.chart.zoom.active);
  EXPECT_FALSE(z.mode);
  EXPECT_EQ(g.chart.x.max, 1);
  EXPECT_EQ(g.chart.y.min, -20);
}

}  // namespace
}  // namespace qv
