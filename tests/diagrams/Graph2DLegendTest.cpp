// The legend and the curve labels.
#include "Graph2DFixtures.h"
#include "diagrams/Graph2DLegend.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace chart;
using test::Line;
using test::Loaded;
using test::Scale;

const std::string kNL = "\r\n ";

TEST(Graph2DLegend, TheLegendNeedsATextAndIsOneSwitch) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  EXPECT_EQ(LegendMenusOf(g.chart), (LegendMenus{true, false, false}));
  // No curve yet: no legend text; refused with the message, nothing changes.
  Outcome o = AddLegend(g.chart, kNL);
  EXPECT_FALSE(o.ok);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], (Message{"No legend texts given\r\n \r\n => Designing Curve", "Execution not possible",
                                    MsgIcon::Critical}));
  EXPECT_FALSE(g.chart.legend.shown);
  g.AddCurve(Line(5, 0, 1), 10);  // a curve takes its number as legend text
  EXPECT_TRUE(AddLegend(g.chart, kNL).ok);
  EXPECT_TRUE(g.chart.legend.shown);
  EXPECT_EQ(LegendMenusOf(g.chart), (LegendMenus{false, true, true}));
  // Erasing the text takes the curve's line out; with no text left the legend cannot be added.
  SetLegendText(g.chart, 1, "");
  SetLegendShown(g.chart, false);
  EXPECT_FALSE(AddLegend(g.chart, kNL).ok);
  EXPECT_EQ(LegendLineHint(kNL).title, "Hint");
  EXPECT_EQ(LegendLineHint(kNL).icon, MsgIcon::Information);
}

TEST(Graph2DLegend, PlaceFrameColoursAndFont) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  EXPECT_EQ(LegendOrientationIndex(g.chart), 1);  // vertical at load
  SetLegendOrientation(g.chart, 0);
  EXPECT_EQ(g.chart.legend.orientation, Orientation::Horizontal);
  g.chart.chartArea.location = {5, 16, 640, 450};
  const LegendReach reach = LegendPositionReach(g.chart, 50);
  EXPECT_EQ(reach.maxLeft, 740);
  EXPECT_EQ(reach.maxTop, 400);
  EXPECT_EQ(LegendPositionReach(g.chart, 500).maxTop, 0);
  MoveLegend(g.chart, 700, 300);
  EXPECT_EQ(g.chart.legend.left, 700);
  EXPECT_EQ(g.chart.legend.top, 300);
  SetLegendFramed(g.chart, false);
  EXPECT_EQ(g.chart.legend.border, Border::None);
  // Transparent and back to the kept background; a chosen background is kept and shown.
  Colour& kept = g.design.LegendeHFarbe;
  SetLegendTransparent(g.chart, kept, true);
  EXPECT_TRUE(g.chart.legend.background.transparent);
  SetLegendBackground(g.chart, kept, kRed);
  EXPECT_EQ(g.chart.legend.background, kRed);
  SetLegendTransparent(g.chart, kept, true);
  SetLegendTransparent(g.chart, kept, false);
  EXPECT_EQ(g.chart.legend.background, kRed);
  // The font dialog never changes strikethrough.
  Font f;
  f.name = "Times";
  f.underline = f.strikeout = true;
  ApplyLegendFont(g.chart, {f, kBlue});
  EXPECT_EQ(g.chart.legend.font.name, "Times");
  EXPECT_TRUE(g.chart.legend.font.underline);
  EXPECT_FALSE(g.chart.legend.font.strikeout);
  EXPECT_EQ(g.chart.legend.foreground, kBlue);
}

TEST(Graph2DLegend, CurveLabels) {
  Graph2DLogic g = Loaded(Scale(0, 10, 0, 10));
  g.AddCurve(Line(12, 0, 1), 10);
  SetLabelText(g.chart, 1, "G(T)");
  EXPECT_EQ(g.chart.label(1).text, "G(T)");
  g.menus.mnuDelLabels = false;
  SetLabelShown(g.chart, g.menus, 1, true);
  EXPECT_TRUE(g.chart.label(1).shown);
  EXPECT_TRUE(g.menus.mnuDelLabels);
  SetLabelShown(g.chart, g.menus, 1, false);
  EXPECT_TRUE(g.menus.mnuDelLabels);  // hiding one takes nothing back
  EXPECT_EQ(LabelPointReach(g.chart, 1).max, 12);
  EXPECT_EQ(LabelPointReach(g.chart, 2).max, 0);  // an empty curve: 1 to 0
  SetLabelPoint(g.chart, 1, 40);
  EXPECT_EQ(g.chart.label(1).pointIndex, 12);
  SetLabelPoint(g.chart, 25, 3);  // not a curve label: nothing
  SetAllLabelsInvisible(g.chart, g.furniture.legend, g.menus, true);
  for (int n = 1; n <= kCurveSlots; ++n) EXPECT_FALSE(g.chart.label(n).shown);
  EXPECT_FALSE(g.menus.mnuDelLabels);
  SetAllLabelsInvisible(g.chart, g.furniture.legend, g.menus, false);
  EXPECT_TRUE(g.chart.label(24).shown);
  EXPECT_TRUE(g.menus.mnuDelLabels);
  EXPECT_FALSE(g.chart.label(26).shown);  // the marker labels are not curve labels
  SetLabelsFramed(g.chart, true);
  EXPECT_TRUE(LabelsFramed(g.chart));
  EXPECT_EQ(g.chart.label(24).border, Border::Normal);
  SetLabelColour(g.chart, g.furniture.legend, false, kRed);
  EXPECT_EQ(g.chart.label(7).background, kRed);
  EXPECT_EQ(g.furniture.legend.labelBackground, kRed);
  EXPECT_EQ(g.furniture.legend.labelForeground, kBlack);
  Font f = LabelFont(g.chart);
  f.name = "Times";
  f.bold = f.underline = true;
  ApplyLabelFont(g.chart, f);
  EXPECT_EQ(g.chart.label(24).font.name, "Times");
  EXPECT_TRUE(g.chart.label(24).font.bold);
  EXPECT_FALSE(g.chart.label(24).font.underline);  // only name, size, italic and bold
}

}  // namespace
}  // namespace qv
