#include "Graph2DFixtures.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/DesignFile.h"
#include "diagrams/Graph2DColours.h"
#include "diagrams/Graph2DCurveDesign.h"
#include "diagrams/Graph2DLegend.h"
#include "diagrams/Graph2DTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

using namespace chart;
using test::GibbsData;
using test::Line;
using test::Loaded;
using test::Scale;

// A diagram with something of everything: curves in slots 1, 2 and 5 with their own designs,
// markers, the point set, texts with line breaks, quotes and odd bytes, a logarithmic axis with
// a spacing of its own, a transparent legend.
Graph2DLogic RichDiagram() {
  Graph2DLogic g = Loaded(Scale(0.001f, 1.05f, -3.5f, 40), 8, kPureToPure);
  for (int n = 1; n <= 5; ++n) g.AddCurve(Line(120, 0.01, 1.0 / 120), 1.05f);
  g.DeleteCurve(3);
  g.DeleteCurve(4);
  g.chart.curve(2).points = {{0.1f, 1.0f / 3}, {0.2f, -2e-7f}, {3e38f, 1}};
  g.chart.curve(5).style = {LinePattern::LongShortDash, kRed, 3, SymbolShape::OpenDiamond, kBlue, 7};
  g.chart.curve(5).legendText = "dG/dXi \"measured\"";
  g.MarkLine(Marker::XiEq, {8, Scale(0.001f, 1.05f, -3.5f, 40), 0.25, false, 1, 0});
  g.MarkPureSubstances(true, 8, GibbsData());
  g.ShowPointSet({{0.5, 7}, {0.7, 9}});
  g.chart.header.text = "Gibbs function\rat 298.15 K, 1 bar\\ \x01 \xE9";
  g.chart.footer.text = "T = \"const\"";
  g.chart.x.logarithmic = true;
  g.chart.y.numbering = {5, false};
  g.chart.legend.background = kTransparent;
  g.chart.legend.shown = true;
  g.chart.label(5).font = {"Times New Roman", 12.5, true, false, true, true};
  g.chart.plotArea.top = {30, false};
  return g;
}

TEST(DesignFile, WrittenAndReadTheSameByteForByte) {
  const Graph2DLogic g = RichDiagram();
  const std::string bytes = FormatDesign(g.chart);
  EXPECT_EQ(bytes.substr(0, 24), "QUORVEL chart design 1\r\n");
  EXPECT_NE(bytes.find("\r\nheader.text \"Gibbs function\\rat 298.15 K, 1 bar\\\\ \\x01 \xE9\"\r\n"),
            std::string::npos);
  // Values in their shortest exact form: the single values of the curve as the doubles they are.
  EXPECT_NE(bytes.find("\r\nseries.1.2.points 3 0.10000000149011612 0.3333333432674408 0.20000000298023224 "
                       "-2.0000000233721948e-07 3.0000000054977558e+38 1\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\naxis.Y.numbering 5 0\r\n"), std::string::npos);
  ChartModel read;
  const ReadResult r = ParseDesign(bytes, read);
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(FormatDesign(read), bytes);
  EXPECT_EQ(read.header.text, g.chart.header.text);
  EXPECT_EQ(read.curve(2).points, g.chart.curve(2).points);
  EXPECT_EQ(read.curve(5).style, g.chart.curve(5).style);
  EXPECT_EQ(read.legend.background, kTransparent);
  EXPECT_EQ(read.label(5).font, g.chart.label(5).font);
  EXPECT_EQ(read.y.numbering, (Spacing{5, false}));
  // A byte-order mark before the first line, as an editor may write it, is passed over.
  ChartModel withMark;
  ASSERT_TRUE(ParseDesign("\xEF\xBB\xBF" + bytes, withMark));
  EXPECT_EQ(FormatDesign(withMark), bytes);
  // Lines ended by LF alone read the same.
  std::string lf = bytes;
  for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  ChartModel fromLf;
  ASSERT_TRUE(ParseDesign(lf, fromLf));
  EXPECT_EQ(FormatDesign(fromLf), bytes);
}

// The 1-based number of the line that starts with `key` and a blank.
int LineOf(const std::string& bytes, const std::string& key) {
  const std::size_t at = bytes.find("\r\n" + key + " ");
  int line = 2;
  for (std::size_t i = 0; i < at; ++i) line += bytes[i] == '\n';
  return line;
}

std::string Replaced(std::string bytes, const std::string& key, const std::string& value) {
  const std::size_t start = bytes.find("\r\n" + key + " ") + 2;
  const std::size_t end = bytes.find("\r\n", start);
  return bytes.replace(start, end - start, value.empty() ? key : key + " " + value);
}

std::string Removed(std::string bytes, const std::string& key) {
  const std::size_t start = bytes.find("\r\n" + key + " ") + 2;
  return bytes.erase(start, bytes.find("\r\n", start) + 2 - start);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A count of 2 and `n` values of 1.
std::string ManyOnes(std::size_t n) {
  std::string s = "2";
  for (std::size_t i = 0; i < n; ++i) s += " 1";
  return s;
}

// A faulty file names its line and its fault, and changes nothing.
// Whatever length of text the window takes, the design it saves reads back: texts typed or
// pasted beyond the longest a design holds are cut where they enter the chart.
TEST(DesignFile, TextsTheWindowTakesWriteADesignThatReadsBack) {
  Graph2DLogic g = RichDiagram();
  const std::string pasted(kMaxDesignTextLength + 100, 'G');
  TextsDesign texts;
  for (int entry : {kHeaderText, kXTitleText}) {
    texts.TextDesignNr = entry;
    ApplyText(g.chart, texts, pasted);
  }
  SetLegendText(g.chart, 1, pasted);
  SetLabelText(g.chart, 1, pasted);
  SetPointLegend(g.chart, pasted);
  chart::ChartModel read;
  ASSERT_TRUE(ParseDesign(FormatDesign(g.chart), read));
  EXPECT_EQ(read.header.text, pasted.substr(0, kMaxDesignTextLength));
  EXPECT_EQ(read.x.title.size(), kMaxDesignTextLength);
  EXPECT_EQ(read.curve(1).legendText.size(), kMaxDesignTextLength);
  EXPECT_EQ(read.label(1).text.size(), kMaxDesignTextLength);
}

// Every box of the window at its largest, the window larger than any screen, the longest curve
// the window draws: the design it saves reads back.
TEST(DesignFile, WhatTheBoxesTakeReadsBack) {
  Graph2DLogic g = RichDiagram();
  SetCurveWidth(g.chart, 1, kLineWidths.max + 100);
  SetPointSize(g.chart, kPointSizes.max + 100);
  SetFrameWidth(g.chart, kFrameWidths.max + 100);
  for (MarginSide side : {MarginSide::Left, MarginSide::Right, MarginSide::Top, MarginSide::Bottom})
    SetMargin(g.chart, side, 1'000'000);
  ResizeChart(g.chart, 1'000'000, 1'000'000);
  SetChartAreaBar(g.chart, ChartAreaBar::Left, 0);
  SetChartAreaBar(g.chart, ChartAreaBar::Top, 0);
  MoveLegend(g.chart, 1'000'000, 1'000'000);
  TextsDesign texts;
  texts.TextDesignNr = kFooterText;
  MoveText(g.chart, texts, 1'000'000, 1'000'000);
  CentreHeader(g.chart, 1);
  g.chart.x.titleFont.size = kFontSizes.max;
  g.chart.curve(1).points = Line(kMaxSeriesPoints, 0, 1e-3);
  ChartModel read;
  const std::string bytes = FormatDesign(g.chart);
  const ReadResult r = ParseDesign(bytes, read);
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(FormatDesign(read), bytes);
  EXPECT_EQ(read.chartArea.location.width, kChartAreaSizes.max);
  EXPECT_EQ(read.plotArea.bottom.value, MarginRange(MarginSide::Bottom).max);
  EXPECT_EQ(read.curve(1).points.size(), static_cast<std::size_t>(kMaxSeriesPoints));
}

TEST(DesignFile, AFaultyFileIsRefusedWhole) {
  const std::string good = FormatDesign(RichDiagram().chart);
  const std::string y = "line " + std::to_string(LineOf(good, "axis.Y.max")) + ": axis.Y.max: ";
  const std::string pts = "line " + std::to_string(LineOf(good, "series.1.2.points")) + ": series.1.2.points: ";
  const std::string head = "line " + std::to_string(LineOf(good, "header.text")) + ": header.text: ";
  struct Case {
    const char* what;
    std::string bytes;
    std::string says;
  };
  const Case cases[] = {
      {"an empty file", "", "it is empty"},
      {"another file", "\"P1\",0.5\r\n" + good,
       "it is no chart design: its first line does not read \"QUORVEL chart design 1\""},
      {"a later version", "QUORVEL chart design 2" + good.substr(22), "it is of format version 2"},
      {"a missing entry", Removed(good, "axis.Y.max"), "the entry axis.Y.max is missing"},
      {"an entry twice", good + "legend.top 5\r\n",
       " stands twice (first in line " + std::to_string(LineOf(good, "legend.top"))},
      {"an unknown entry", good + "legend.colour 1 2 3\r\n", "\"legend.colour\" is no entry of a chart design"},
      {"no number", Replaced(good, "axis.Y.max", "4O"), y + "\"4O\" is not a number"},
      {"no value", Replaced(good, "axis.Y.max", ""), y + "holds 0 values instead of 1"},
      {"beyond single precision", Replaced(good, "axis.Y.max", "1e39"), y + "1e39 lies beyond the diagram's numbers"},
      {"far beyond", Replaced(good, "axis.Y.max", "1e400"), y + "1e400 lies beyond the diagram's numbers"},
      {"infinite", Replaced(good, "axis.Y.max", "inf"), y + "\"inf\" is not a number"},
      {"no number at all", Replaced(good, "axis.Y.max", "nan"), y + "\"nan\" is not a number"},
      {"a point of no number", Replaced(good, "series.1.2.points", "1 -infinity 0"),
       pts + "point 1: \"-infinity\" is not a number"},
      {"a colour part", Replaced(good, "legend.foreground", "0 256 0"),
       ": legend.foreground: 256 lies outside 0 to 255"},
      {"no colour", Replaced(good, "legend.foreground", "red"), ": legend.foreground: is no colour"},
      {"an unknown code", Replaced(good, "series.1.5.pattern", "8"),
       ": series.1.5.pattern: 8 is no code of this entry"},
      {"a flag", Replaced(good, "legend.shown", "yes"), ": legend.shown: \"yes\" is neither 0 nor 1"},
      {"points short", Replaced(good, "series.1.2.points", "3 0.1 0.2 0.3"), pts + "holds 4 values instead of 7"},
      {"a bad point", Replaced(good, "series.1.2.points", "2 0.1 0.2 0.3 x\x1B"),
       pts + "point 2: \"x<0x1B>\" is not a number"},
      {"an open text", Replaced(good, "header.text", "\"Gibbs"), head + "a text has no closing double quote"},
      {"an odd escape", Replaced(good, "header.text", "\"G\\q\""), head + "a text holds the unknown escape \"\\q\""},
      {"a short escape", Replaced(good, "header.text", "\"G\\x4\""),
       head + "a text holds a \\x without two hex digits"},
      {"a bare text", Replaced(good, "header.text", "Gibbs"), head + "\"Gibbs\" is no text in double quotes"},
      {"a font size", Replaced(good, "legend.font", "\"Arial\" 0 0 0 0 0"), ": legend.font: 0 is no size"},
      // Nothing beyond what the window's boxes take (diagrams/DesignBounds.h).
      {"a font of 1000 points", Replaced(good, "legend.font", "\"Arial\" 1000 0 0 0 0"),
       ": legend.font: 1000 lies outside 1 to 72"},
      {"a line 1000 pixels wide", Replaced(good, "series.1.5.lineWidth", "1000"),
       ": series.1.5.lineWidth: 1000 lies outside 1 to 5"},
      {"a symbol of 17", Replaced(good, "series.2.1.symbolSize", "17"),
       ": series.2.1.symbolSize: 17 lies outside 0 to 16"},
      {"a frame of 11", Replaced(good, "chart.borderWidth", "11"), ": chart.borderWidth: 11 lies outside 1 to 10"},
      {"a margin of a million", Replaced(good, "plotArea.left", "1000000 0"),
       ": plotArea.left: 1000000 lies outside 0 to 200"},
      {"a margin below its box", Replaced(good, "plotArea.bottom", "-1000000 0"),
       ": plotArea.bottom: -1000000 lies outside 30 to 120"},
      {"an automatic margin of a million", Replaced(good, "plotArea.right", "1000000 1"),
       ": plotArea.right: 1000000 lies outside 0 to 200"},
      {"a chart area of a million", Replaced(good, "chartArea.location", "5 16 1000000 400"),
       ": chartArea.location: 1000000 lies outside 0 to 32767"},
      {"a legend far away", Replaced(good, "legend.left", "-1000000"), ": legend.left: -1000000 lies outside"},
      {"5 million points", Replaced(good, "series.1.2.points", "5000000 0 0"), pts + "5000000 lies outside 0 to 32767"},
      {"more numbers than a series holds", Replaced(good, "series.1.2.points", ManyOnes(200'000)),
       pts + "holds more than 65535 values instead of 5"},
      {"more values than an entry holds", Replaced(good, "legend.top", "1 2 3"),
       ": legend.top: holds more than 1 value"},
      // The axes the window takes its range from must be showable, and texts keep to a length.
      {"an axis upside down", Replaced(good, "axis.Y.min", "60"),
       "line " + std::to_string(LineOf(good, "axis.Y.min")) + ": axis.Y.min: the minimum 60 lies above the maximum 40"},
      {"a logarithmic axis from 0", Replaced(good, "axis.X.min", "0"),
       ": axis.X.min: a logarithmic axis needs limits above 0"},
      {"a logarithmic axis from 0 in single precision", Replaced(good, "axis.X.min", "1e-50"),
       ": axis.X.min: a logarithmic axis needs limits above 0"},
      {"a title of 3 MB", Replaced(good, "header.text", Quoted(std::string(3'000'000, 'G'))),
       head + "the text is longer than 4096 characters"},
      {"a font's name too long",
       Replaced(good, "legend.font", Quoted(std::string(kMaxDesignTextLength + 1, 'A')) + " 9 0 0 0 0"),
       ": legend.font: the font's name: the text is longer than 4096 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChartModel kept = RichDiagram().chart;
    const ReadResult r = ParseDesign(c.bytes, kept);
    EXPECT_FALSE(r);
    EXPECT_NE(r.reason.find(c.says), std::string::npos) << r.reason;
    EXPECT_EQ(FormatDesign(kept), good);
  }
  // At the limits: a text of the longest length, an axis of one value, a logarithmic axis just
  // above 0.
  const std::string longest(kMaxDesignTextLength, 'G');
  ChartModel read;
  const ReadResult r = ParseDesign(
      Replaced(Replaced(Replaced(good, "header.text", Quoted(longest)), "axis.Y.min", "40"), "axis.X.min", "1e-30"),
      read);
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(read.header.text, longest);
  EXPECT_EQ(read.y.min, read.y.max);
}

TEST(DesignFile, SavedThroughATemporaryFileAndLoaded) {
  test::TempDir dir;
  const ChartModel chart = RichDiagram().chart;
  const std::string path = dir.file("design é.oc2");
  ASSERT_TRUE(SaveDesignFile(path, chart).ok);
  EXPECT_EQ(dir.read("design é.oc2"), FormatDesign(chart));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
  ChartModel loaded;
  ASSERT_TRUE(LoadDesignFile(path, loaded).ok);
  EXPECT_EQ(FormatDesign(loaded), FormatDesign(chart));

  // A bad file: the message names the file, the line and the fault; the chart stays.
  dir.write("bad.oc2", Replaced(FormatDesign(chart), "axis.X.min", "-"));
  ChartModel kept = Loaded(Scale(0, 1, 0, 1)).chart;
  const Outcome bad = LoadDesignFile(dir.file("bad.oc2"), kept);
  ASSERT_FALSE(bad.ok);
  ASSERT_EQ(bad.messages.size(), 1u);
  EXPECT_EQ(bad.messages[0].title, "Load a saved pattern (*.oc2)");
  EXPECT_NE(bad.messages[0].text.find(dir.file("bad.oc2")), std::string::npos);
  EXPECT_NE(bad.messages[0].text.find(": axis.X.min: \"-\" is not a number."), std::string::npos)
      << bad.messages[0].text;
  EXPECT_EQ(FormatDesign(kept), FormatDesign(Loaded(Scale(0, 1, 0, 1)).chart));
  const Outcome missing = LoadDesignFile(dir.file("none.oc2"), kept);
  EXPECT_FALSE(missing.ok);
  // A folder that does not exist: refused with the reason, nothing written.
  const Outcome unsaved = SaveDesignFile(dir.file("no/such/folder.oc2"), chart);
  ASSERT_FALSE(unsaved.ok);
  EXPECT_EQ(unsaved.messages[0].title, "Save this diagram design");
  EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

// After a load the window knows its curves, markers and point set again: every series counts, the
// last one too, and each loaded marker can be deleted on its own.
TEST(DesignFile, ALoadRebuildsTheWindowsState) {
  Graph2DLogic saved = RichDiagram();
  saved.DeleteMarker(Marker::PureEnd);
  saved.chart.curve(34).points = {{0.6, 6}};      // the end mark's point alone
  saved.chart.y.gridPattern = LinePattern::None;  // the X grid only, solid
  saved.chart.x.gridPattern = LinePattern::Solid;
  Graph2DLogic g = Loaded(Scale(0, 1, 0, 1), 8, kPureToPure);
  g.AddCurve(Line(3, 0, 1), 1);
  g.AddCurve(Line(3, 0, 1), 1);
  g.AddCurve(Line(3, 0, 1), 1);
  g.furniture.zoom.mode = true;
  g.LoadDesign(saved.chart);
  EXPECT_FALSE(g.furniture.zoom.mode);
  EXPECT_EQ(g.curves.KurvenAnzahl, 3);
  for (int n = 1; n <= kCurveSlots; ++n) EXPECT_EQ(g.curves.Occupied(n), n == 1 || n == 2 || n == 5) << n;
  EXPECT_TRUE(g.menus.mnuDelKurv && g.menus.mnuSubDelKurvAll && g.menus.mnuDelTotal);
  EXPECT_TRUE(g.menus.mnuDelXiEq);
  EXPECT_TRUE(g.menus.mnuDelReinstoffeEnd);
  EXPECT_FALSE(g.menus.mnuDelxi0 || g.menus.mnuDely0 || g.menus.mnuDelReinstoffeStart);
  EXPECT_TRUE(g.menus.mnuDelMarkLabels);
  EXPECT_EQ(g.pointSet.PunktsetAnzahl, 1);
  EXPECT_TRUE(g.menus.mnuDelPoints);
  EXPECT_TRUE(g.menus.pureStartItemsVisible);  // what the window's set-up decided stays
  // The grid pages show the loaded grid; a zoom under way ends.
  EXPECT_EQ(g.furniture.axes.GitterArt, kXGridOnly);
  EXPECT_EQ(g.design.GitterMuster, static_cast<int>(LinePattern::Solid));
  // The next curve takes the lowest free slot.
  EXPECT_EQ(g.AddCurve(Line(3, 0, 1), 1).slot, 3);
  g.DeleteMarker(Marker::PureEnd);
  EXPECT_TRUE(g.chart.curve(34).points.empty());
}

}  // namespace
}  // namespace qv
