// The X-Y editor's tools: the six manipulations with their check before anything changes, the
// printed list in its columns, and the points handed to the diagram window with their range.
#include "XyFixtures.h"
#include "common/Index.h"
#include "diagrams/XyTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qv {
namespace {

using test::ListOf;
using test::Points;

// Only points that are not switched off change: the off point {3,50,true} keeps y = 50 under ExpY,
// where exp(50) would still fit. TimesW with w = 0 sets every active y to 0. OneMinusX changes x
// alone, turning 0.25 into 0.75 and 1 into 0. A failing case is labelled by the enum's integer
// value.
TEST(XyTools, ManipulationsChangeTheActivePoints) {
  struct Case {
    Manipulation m;
    double w;
    std::vector<XyPoint> before, after;
  };
  // e is worked out in double and then narrowed, because the list stores floats and the comparison
  // is exact.
  const float e = static_cast<float>(std::exp(1.0));
  const Case cases[] = {
      {Manipulation::ExpY, 0, {{1, 0}, {2, 1}, {3, 50, true}}, {{1, 1}, {2, e}, {3, 50, true}}},
      {Manipulation::LnY, 0, {{1, 1}, {2, 1}, {3, 0, true}}, {{1, 0}, {2, 0}, {3, 0, true}}},
      {Manipulation::TimesW, 2.5, {{1, 2}, {2, -4}}, {{1, 5}, {2, -10}}},
      {Manipulation::TimesW, 0, {{1, 2}, {2, -4}, {3, 7, true}}, {{1, 0}, {2, 0}, {3, 7, true}}},
      {Manipulation::PlusW, -1, {{1, 2}, {2, -4}}, {{1, 1}, {2, -5}}},
      {Manipulation::ReciprocalY, 0, {{1, 4}, {2, -0.5f}, {3, 0, true}}, {{1, 0.25f}, {2, -2}, {3, 0, true}}},
      {Manipulation::OneMinusX, 0, {{0.25f, 7}, {1, 3}}, {{0.75f, 7}, {0, 3}}},
  };
  for (const Case& c : cases) {
    XyList list;
    list.Replace(c.before);
    const Outcome done = Manipulate(list, c.m, c.w);
    EXPECT_TRUE(done.ok) << static_cast<int>(c.m);
    EXPECT_EQ(list.Points(), c.after) << static_cast<int>(c.m);
    EXPECT_TRUE(list.Changed());
  }
}

// Every active point is checked before any point changes, and the first point in list order that
// fails is the one named. In the second case point 1 (y = -3) is reported although point 2 (y = 0)
// fails too. The overflow cases work out as follows: 1/1e-45 is about 7e44, exp(100) is about
// 2.7e43, and 1e10 × 1e30 = 1e40, all past FLT_MAX. An infinite w gives an infinite sum, while
// infinity × 0 gives NaN and so its own text.
TEST(XyTools, AManipulationAPointCannotTakeChangesNothing) {
  struct Case {
    Manipulation m;
    double w;
    std::vector<XyPoint> points;
    const char* firstLine;
  };
  const Case cases[] = {
      {Manipulation::LnY, 0, {{1, 2}, {2, 0}}, "Point 2: the logarithm of y = 0 is not defined."},
      {Manipulation::LnY, 0, {{1, -3}, {2, 0}}, "Point 1: the logarithm of y = -3 is not defined."},
      {Manipulation::ReciprocalY, 0, {{1, 2}, {2, 0}}, "Point 2: 1 / y is a division by zero."},
      {Manipulation::ReciprocalY, 0, {{1, 1e-45f}}, "Point 1: the result lies beyond the range of single precision."},
      {Manipulation::ExpY, 0, {{1, 1}, {2, 100}}, "Point 2: the result lies beyond the range of single precision."},
      {Manipulation::TimesW, 1e10, {{1, 1e30f}}, "Point 1: the result lies beyond the range of single precision."},
      {Manipulation::PlusW,
       std::numeric_limits<double>::infinity(),
       {{1, 1}},
       "Point 1: the result lies beyond the range of single precision."},
      {Manipulation::TimesW, std::numeric_limits<double>::infinity(), {{1, 0}}, "Point 1: the result is not a number."},
  };
  for (const Case& c : cases) {
    XyList list;
    list.Replace(c.points);
    const Outcome refused = Manipulate(list, c.m, c.w);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(list.Points(), c.points);
    EXPECT_FALSE(list.Changed());
    ASSERT_EQ(refused.messages.size(), 1u);
    // The point's line is followed by an empty line and a fixed text that uses CRLF line ends.
    EXPECT_EQ(refused.messages[0].text, std::string(c.firstLine) +
                                            "\r\n\r\nAction is not possible using the actual data\r\n(The problematic "
                                            "points can be set \"inactive\" (=> checkbox) \r\nor deleted.)");
    EXPECT_EQ(refused.messages[0].title, "Execution not possible");
    EXPECT_EQ(refused.messages[0].icon, MsgIcon::Critical);
  }
  // The point that cannot take it switched off: the others change.
  XyList list = ListOf({{1, 1}, {2, 0, true}, {3, 1}});
  EXPECT_TRUE(Manipulate(list, Manipulation::LnY, 0).ok);
  EXPECT_EQ(list.Points(), Points({{1, 0}, {2, 0, true}, {3, 0}}));
}

// Captions are indexed through Idx in the order of the enum values, and index 5 is the one-minus-x
// manipulation.
TEST(XyTools, OnlyTwoManipulationsTakeW) {
  for (int i = 0; i < kManipulations; ++i) {
    const auto m = static_cast<Manipulation>(i);
    EXPECT_EQ(UsesW(m), m == Manipulation::TimesW || m == Manipulation::PlusW) << kManipulationCaptions[Idx(i)];
  }
  EXPECT_STREQ(kManipulationCaptions[5], "x = 1 - x");
}

// The switched-off point 2 is left out, but the number column keeps each point's place in the
// whole list (1, 3, 4) rather than a running count. Every text line is indented by eleven blanks.
TEST(XyTools, ThePrintedListStandsInItsColumns) {
  const XyList list = ListOf({{1, 2}, {3, 4, true}, {-0.5f, 123456.7f}, {1e-20f, 10}});
  const std::vector<std::string> noFile = PrintedXyList(list, "", "24.12.2024, 14:05 o'clock", false);
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      "           List not saved, printed 24.12.2024, 14:05 o'clock",
      "",
      "",
      "           -----------------------------------",
      "                    X            Y",
      "           -----------------------------------",
      "           1       1            2",
      "           3       -0.5         123456.7",
      "           4       1E-20        10",
      "           -----------------------------------",
  };
  EXPECT_EQ(noFile, expected);
  // With a file name, the name is written in capitals and the date moves to its own line, which
  // puts the point rows one line lower. With the last argument true, decimals are written with a
  // comma.
  const std::vector<std::string> withFile =
      PrintedXyList(list, "/home/user/data/Probe.xy", "24.12.2024, 14:05 o'clock", true);
  EXPECT_EQ(withFile[3], "           List from XY-data file /HOME/USER/DATA/PROBE.XY");
  EXPECT_EQ(withFile[4], "");
  EXPECT_EQ(withFile[5], "           24.12.2024, 14:05 o'clock");
  EXPECT_EQ(withFile[11], "           3       -0,5         123456,7");
  // A value wider than its column keeps a blank before the next one.
  const std::vector<std::string> wide = PrintedXyList(ListOf({{-1.234567e-30f, 5}}), "", "", false);
  EXPECT_EQ(wide[9], "           1       -1.234567E-30 5");
}

// The first entry carries the count of active points in X: 2 here, because point 2 is off. The
// active points follow in order. A list whose only point is off still hands over that one count
// entry.
TEST(XyTools, TheHandOverHoldsTheActivePointsAndTheirCount) {
  const std::vector<XYPunkt> handed = HandOver(ListOf({{1, 2}, {3, 4, true}, {5, 6}}));
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(handed[0].X, 2);
  EXPECT_EQ(handed[1].X, 1);
  EXPECT_EQ(handed[2].Y, 6);
  EXPECT_EQ(HandOver(ListOf({{1, 2, true}})).size(), 1u);
}

// Each axis is widened by 5% of its spread on both sides: x from 1 to 3 gives 0.9 to 3.1. With no
// spread, 5% of the value's magnitude is used (5 gives 4.75 to 5.25), and a value of 0 gives -1 to
// 1. The titles are fixed whatever the points are.
TEST(XyTools, TheRangeOfADiagramOpenedForThePoints) {
  struct Case {
    std::vector<XyPoint> points;
    float xMin, xMax, yMin, yMax;
  };
  const Case cases[] = {
      {{{1, 2}, {3, 4}}, 0.9f, 3.1f, 1.9f, 4.1f},
      {{{2, 5}}, 1.9f, 2.1f, 4.75f, 5.25f},
      {{{0, 0}}, -1, 1, -1, 1},
      {{{-2, 0}, {-2, 0}}, -2.1f, -1.9f, -1, 1},
      // A spread reaching past single precision ends at its limits.
      {{{-3.4e38f, 3.4e38f}, {3.4e38f, -3.4e38f}},
       -std::numeric_limits<float>::max(),
       std::numeric_limits<float>::max(),
       -std::numeric_limits<float>::max(),
       std::numeric_limits<float>::max()},
  };
  for (const Case& c : cases) {
    XyList list;
    list.Replace(c.points);
    // The scale is taken from the handed-over vector, count entry included, as the diagram window
    // would receive it.
    const SkalierungRec s = PointsScale(HandOver(list));
    EXPECT_FLOAT_EQ(s.XMin, c.xMin);
    EXPECT_FLOAT_EQ(s.XMax, c.xMax);
    EXPECT_FLOAT_EQ(s.YMin, c.yMin);
    EXPECT_FLOAT_EQ(s.YMax, c.yMax);
    EXPECT_EQ(s.Titel, "Points y(x)");
    EXPECT_EQ(s.XTitel, "x");
    EXPECT_EQ(s.YTitel, "y");
  }
}

}  // namespace
}  // namespace qv
