// The form of the X-Y list kept at a session's end: every point comes back with its exact values
// and its off mark (a list of switched-off points only, too), and a damaged or foreign text is
// refused by its line and cause.
#include "XyFixtures.h"
#include "diagrams/KeptXyListForm.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::CrLf;
using test::Points;

// Every kept list starts with this exact first line; a different version number at its end gets
// its own reason.
constexpr const char* kHeader = "QUORVEL X-Y list not saved 1";

// Each list is written, parsed and compared. The lists include extreme floats, a negative zero, a
// denormal, a list with every point switched off and an empty list.
TEST(KeptXyListForm, EveryPointComesBackWithItsValuesAndItsMark) {
  const std::vector<std::vector<XyPoint>> lists = {
      {{1.5f, 2, false}, {3, 4, true}, {5, 6, false}},
      {{1, 2, true}, {3, 4, true}},  // every point switched off
      {{1.0f / 3, -2.5e-20f, true},
       {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), false},
       {std::numeric_limits<float>::denorm_min(), -0.0f, false},
       {123456.7f, 9.999999e-5f, true}},
      {},
  };
  for (const std::vector<XyPoint>& points : lists) {
    // The comment holds a byte above 127 and quotation marks, and both must come back unchanged.
    const std::string text = KeptXyListText("Probe \xe9 \"1\"", points);
    XyFileContent read;
    const ReadResult parsed = ParseKeptXyList(text, read);
    // ASSERT stops this list on a failed parse and prints the text and the reason, so the loop
    // below never reads unparsed points.
    ASSERT_TRUE(parsed.ok) << text << parsed.reason;
    EXPECT_EQ(read.comment, "Probe \xe9 \"1\"");
    ASSERT_EQ(read.points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Bit for bit: the values the editor held, not seven digits of them.
      EXPECT_EQ(std::signbit(read.points[i].X), std::signbit(points[i].X)) << text;
      EXPECT_EQ(read.points[i], points[i]) << text;
    }
    // Writing the parsed list again must reproduce the text exactly, so a kept list survives any
    // number of rounds.
    EXPECT_EQ(KeptXyListText(read.comment, read.points), text);
  }
  // The CR LF inside the comment is dropped. The values print as 1.5 and -0.025 and the mark as 0
  // or 1, with one item per CR LF line.
  EXPECT_EQ(KeptXyListText("two\r\nlines", {{1.5f, -0.025f, false}, {3, 4, true}}),
            CrLf({kHeader, "comment twolines", "points 2", "1.5 -0.025 0", "3 4 1"}));
}

// Every refused text must give ok false and exactly the expected reason.
TEST(KeptXyListForm, RefusesADamagedOrForeignTextByLineAndCause) {
  struct Case {
    std::string text;
    const char* reason;
  };
  // Reasons count lines from 1 and quote the offending field. A blank trailing line counts as an
  // extra line, a doubled blank leaves an empty y, and a trailing blank becomes part of the mark.
  const Case cases[] = {
      {"", "it is empty"},
      // A *.XY file is no kept list.
      {CrLf({"Probe 1", ".1000000E+01;.2000000E+01"}),
       "it is no kept X-Y list: its first line does not read \"QUORVEL X-Y list not saved 1\""},
      {CrLf({"QUORVEL X-Y list not saved 2", "comment ", "points 0"}),
       "it is of the form \"QUORVEL X-Y list not saved 2\", which this program does not read (it reads version 1)"},
      {CrLf({kHeader}), "line 2: the comment (\"comment ...\") is missing"},
      {CrLf({kHeader, "points 0"}), "line 2: the comment (\"comment ...\") is missing"},
      {CrLf({kHeader, "comment "}), "line 3: the count of points is missing"},
      {CrLf({kHeader, "comment ", "1 2 0"}), "line 3: the count of points (\"points n\") is missing"},
      {CrLf({kHeader, "comment ", "points two"}), "line 3: \"two\" is not a whole number"},
      {CrLf({kHeader, "comment ", "points -1"}), "line 3: -1 lies outside 0 to 32767 points"},
      {CrLf({kHeader, "comment ", "points 32768"}), "line 3: 32768 lies outside 0 to 32767 points"},
      {CrLf({kHeader, "comment ", "points 2", "1 2 0"}), "line 4: the list ends after 1 of 2 points"},
      {CrLf({kHeader, "comment ", "points 1", "1 2 0", "3 4 0"}), "line 5: more lines follow the 1 point counted"},
      {CrLf({kHeader, "comment ", "points 1", "1 2 0", ""}), "line 5: more lines follow the 1 point counted"},
      {CrLf({kHeader, "comment ", "points 1", "1;2;0"}),
       "line 4: \"1;2;0\" is no point: x, y and the mark, separated by a blank"},
      {CrLf({kHeader, "comment ", "points 1", "1,5 2 0"}), "line 4: x \"1,5\" is no number single precision holds"},
      {CrLf({kHeader, "comment ", "points 1", "1 nan 0"}), "line 4: y \"nan\" is no number single precision holds"},
      {CrLf({kHeader, "comment ", "points 1", "1 inf 0"}), "line 4: y \"inf\" is no number single precision holds"},
      {CrLf({kHeader, "comment ", "points 1", "1e39 2 0"}), "line 4: x \"1e39\" is no number single precision holds"},
      {CrLf({kHeader, "comment ", "points 1", "1  2 0"}), "line 4: y \"\" is no number single precision holds"},
      {CrLf({kHeader, "comment ", "points 1", "1 2 off"}),
       "line 4: the mark \"off\" is neither 0 (on) nor 1 (switched off)"},
      {CrLf({kHeader, "comment ", "points 1", "1 2 0 "}),
       "line 4: the mark \"0 \" is neither 0 (on) nor 1 (switched off)"},
  };
  for (const Case& c : cases) {
    // The content is filled beforehand so the last check can show that a refused text leaves its
    // points as they were.
    XyFileContent content{"before", Points({{7, 8}}), ""};
    const ReadResult read = ParseKeptXyList(c.text, content);
    EXPECT_FALSE(read.ok) << c.text;
    EXPECT_EQ(read.reason, c.reason) << c.text;
    EXPECT_EQ(content.points, Points({{7, 8}})) << "nothing is taken from a refused text";
  }
}

}  // namespace
}  // namespace qv
