// The text panel's texts (header, additional text, axis titles) and the chart's frames.
#include "Graph2DFixtures.h"
#include "diagrams/AxisMarks.h"
#include "diagrams/Graph2DTexts.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::Loaded;
using test::Scale;

// Each case opens one entry and checks the panel built from it: its caption, its text and which
// controls are enabled. The background control follows the same flag as position, so only the
// header and the footer offer both.
TEST(Graph2DTexts, ThePanelShowsWhatTheEntryEdits) {
  Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
  // Trailing blanks here let the test see which entries trim them when they are opened.
  g.chart.header.text = "Title  ";
  g.chart.y.title = "G / kJ  ";
  struct Case {
    int entry;
    std::string caption, text;
    bool position, frame, orientation, tooltip;
  };
  const Case cases[] = {
      {kHeaderText, "Design Header", "Title", true, true, false, true},
      {kFooterText, "Design Additional text", "", true, true, false, true},
      {kXTitleText, "Design X-Axis Annotation", "Xi / kmol", false, false, false, false},
      {kYTitleText, "Design Y-Axis Annotation", "G / kJ  ", false, false, true, false},  // blanks kept
  };
  TextsDesign& t = g.furniture.texts;
  for (const Case& c : cases) {
    OpenText(g.chart, t, c.entry);
    const TextPanelView v = BuildTextPanel(g.chart, t);
    EXPECT_EQ(v.caption, c.caption);
    EXPECT_EQ(v.text, c.text) << c.caption;
    EXPECT_EQ(v.positionEnabled, c.position) << c.caption;
    EXPECT_EQ(v.backgroundEnabled, c.position) << c.caption;
    EXPECT_EQ(v.frameEnabled, c.frame) << c.caption;
    EXPECT_EQ(v.orientationEnabled, c.orientation) << c.caption;
    EXPECT_EQ(v.tooltip, c.tooltip) << c.caption;
  }
  EXPECT_EQ(g.chart.header.text, "Title");  // opened without its trailing blanks
}

TEST(Graph2DTexts, TypedLinesMoveFrameColourAndFont) {
  Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
  TextsDesign& t = g.furniture.texts;
  // Entry 5 (and no entry yet) changes nothing.
  for (int entry : {kNoText, kLabelText}) {
    OpenText(g.chart, t, entry);
    ApplyText(g.chart, t, "x");
    MoveText(g.chart, t, 7, 7);
    SetTextFramed(g.chart, t, true);
    EXPECT_FALSE(TextFont(g.chart, t).has_value());
  }
  // The fixture's header text and border are unchanged, so neither ignored entry wrote anything.
  EXPECT_EQ(g.chart.header.text, "Gibbs Function G vs. extent of reaction Xi");
  EXPECT_EQ(g.chart.header.border, Border::None);

  OpenText(g.chart, t, kFooterText);
  EXPECT_TRUE(AdditionalTextOffered(g.chart));
  ApplyText(g.chart, t, "first\nsecond");
  EXPECT_EQ(g.chart.footer.text, "first\rsecond");  // lines by CR alone
  // The panel turns the stored CR back into LF for editing.
  EXPECT_EQ(BuildTextPanel(g.chart, t).text, "first\nsecond");
  // Once the footer holds text, AdditionalTextOffered turns false.
  EXPECT_FALSE(AdditionalTextOffered(g.chart));
  // MoveText clamps both coordinates: -5 becomes 0 and 900 becomes kTextPositions.max.
  MoveText(g.chart, t, -5, 900);
  EXPECT_EQ(g.chart.footer.left, 0);
  EXPECT_EQ(g.chart.footer.top, kTextPositions.max);
  SetTextFramed(g.chart, t, true);
  EXPECT_EQ(g.chart.footer.border, Border::Normal);
  SetTextBackground(g.chart, t, kRed);
  EXPECT_EQ(TextBackground(g.chart, t), kRed);
  Font f;
  f.name = "Courier";
  f.size = 14;
  f.strikeout = true;
  ApplyTextFont(g.chart, t, {f, kBlue});
  EXPECT_EQ(g.chart.footer.font, f);
  EXPECT_EQ(g.chart.footer.foreground, kBlue);

  // The header stays centred until it is moved sideways; a footer in the lower half keeps its
  // distance to the chart area's bottom as the chart grows, one moved to the upper half its place.
  Rect& area = g.chart.chartArea.location;
  area.width = 600, area.height = 400;
  // A top of 350 lies in the lower half of a height of 400, 50 above the bottom. At a height of
  // 500 that same distance gives 450.
  MoveText(g.chart, t, 5, 350);
  area.height = 500;
  KeepTextsPlaced(g.chart, t, 100);
  EXPECT_EQ(g.chart.footer.top, 450);
  // A top of 100 lies in the upper half of 500, so shrinking the area to 300 leaves it at 100.
  MoveText(g.chart, t, 5, 100);
  area.height = 300;
  KeepTextsPlaced(g.chart, t, 100);
  EXPECT_EQ(g.chart.footer.top, 100);
  OpenText(g.chart, t, kHeaderText);
  // The header is centred with the last argument, 100, as its width: (600 - 100) / 2 = 250, and at
  // a width of 800, (800 - 100) / 2 = 350.
  KeepTextsPlaced(g.chart, t, 100);
  EXPECT_EQ(g.chart.header.left, 250);
  area.width = 800;
  KeepTextsPlaced(g.chart, t, 100);
  EXPECT_EQ(g.chart.header.left, 350);
  // Moving the header sideways to 20 while keeping its top ends the centring, so KeepTextsPlaced
  // leaves it at 20.
  MoveText(g.chart, t, 20, g.chart.header.top);
  KeepTextsPlaced(g.chart, t, 100);
  EXPECT_EQ(g.chart.header.left, 20);
}

// The Y title entry's font dialog starts from axis Y's number font. Applying a font writes it to
// both of Y's fonts and to none of X's.
TEST(Graph2DTexts, TheYAnnotationsFontDialogIsAxisYs) {
  Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
  TextsDesign& t = g.furniture.texts;
  g.chart.y.numberFont.name = "Y font";
  OpenText(g.chart, t, kYTitleText);
  EXPECT_EQ(TextFont(g.chart, t)->font.name, "Y font");
  Font chosen;
  chosen.name = "Chosen";
  ApplyTextFont(g.chart, t, {chosen, kRed});
  EXPECT_EQ(g.chart.y.numberFont.name, "Chosen");
  EXPECT_EQ(g.chart.y.titleFont.name, "Chosen");
  EXPECT_NE(g.chart.x.numberFont.name, "Chosen");
  // The colour goes to both axes: line, numbers and title.
  EXPECT_EQ(AxisColour(g.chart, AxisId::X), kRed);
  EXPECT_EQ(AxisColour(g.chart, AxisId::Y), kRed);
}

// Frame type indices 0 to 3 map to None, ThreeD, Normal and Etched, and back again. A width is
// offered only for a frame other than None.
TEST(Graph2DTexts, ChartFrames) {
  Graph2DLogic g = Loaded(Scale(0, 1, 0, 1));
  EXPECT_TRUE(g.chart.plotArea.boxed);
  EXPECT_EQ(g.chart.border, Border::None);
  EXPECT_FALSE(FrameWidthOffered(g.chart));
  const Border kinds[] = {Border::None, Border::ThreeD, Border::Normal, Border::Etched};
  for (int i = 0; i < 4; ++i) {
    SetChartFrameType(g.chart, i);
    EXPECT_EQ(g.chart.border, kinds[i]);
    EXPECT_EQ(ChartFrameTypeIndex(g.chart), i);
    EXPECT_EQ(FrameWidthOffered(g.chart), i != 0);
  }
  // SetFrameWidth clamps to the range 1 to 10: 0 gives 1, and 11 gives 10.
  SetFrameWidth(g.chart, 0);
  EXPECT_EQ(g.chart.borderWidth, 1);
  SetFrameWidth(g.chart, 11);
  EXPECT_EQ(g.chart.borderWidth, 10);
  // Framing the diagram is separate from the chart border: it switches the plot area's box.
  SetDiagramFramed(g.chart, false);
  EXPECT_FALSE(g.chart.plotArea.boxed);
}

}  // namespace
}  // namespace qv
