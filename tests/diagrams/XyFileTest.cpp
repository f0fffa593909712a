// X-Y files and texts: the delimiter found on the first data line that is not blank, the points read (decimal commas,
// comments, blank lines, the bad lines refused by line and cause), the files written, a round trip that writes the same
// bytes, and the curve and cell texts of the clipboard.
#include "XyFixtures.h"
#include "diagrams/XyFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::ByteOrder;
using test::CrLf;
using test::Points;
using test::Utf16;
using namespace std::string_literals;

TEST(XyFile, TheDelimiterOfADataLine) {
  struct Case {
    const char* line;
    const char* delimiter;
  };
  const Case cases[] = {
      {"1.5;2.5", ";"}, {"1,5;2,5", ";"},                          // a semicolon wins over a comma
      {"1.5 2.5", " "}, {"1.5\t2.5", "\t"}, {"1,5\t2;5 3", "\t"},  // a Tab wins over every other
      {"1.5,2.5", ","}, {"1.5 , 2.5", ","}, {"12", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DelimiterOfLine(c.line), c.delimiter) << c.line;
}

TEST(XyFile, ReadsThePointsOfEveryForm) {
  struct Case {
    std::string text;
    std::vector<XyPoint> points;
  };
  const Case cases[] = {
      {CrLf({"comment", "1.5;2.5"}), {{1.5f, 2.5f}}},
      {CrLf({"comment", "1,5;2,5"}), {{1.5f, 2.5f}}},
      {CrLf({"comment", ".1000000E+01;-.2500000E-01"}), {{1, -0.025f}}},
      {CrLf({"comment", "1 2", "3 4"}), {{1, 2}, {3, 4}}},
      // Blanks before x and between x and y count as one where the blank separates.
      {CrLf({"comment", " 1  2", "3   4"}), {{1, 2}, {3, 4}}},
      {CrLf({"comment", "1\t2\t3", "4\t5"}), {{1, 2}, {4, 5}}},  // a third number is not taken (and told)
      {CrLf({"comment", "1;2;", " 3 ; 4 "}), {{1, 2}, {3, 4}}},
      // Blank lines hold no point, also after the last one.
      {CrLf({"comment", "1;2", "", "3;4", "", ""}), {{1, 2}, {3, 4}}},
      {"comment\n1;2\n3;4", {{1, 2}, {3, 4}}},  // LF line ends, none after the last line
      // The delimiter comes from the first data line that is not blank.
      {CrLf({"comment", "", "1;2", "3;4"}), {{1, 2}, {3, 4}}},
      {CrLf({"comment", " \t ", "", "1,5\t2", "3\t4"}), {{1.5f, 2}, {3, 4}}},
      {"comment\r\r\n1;2\r\r\n3;4\r\r\n", {{1, 2}, {3, 4}}},  // CR CR LF: an empty line after each
      {"comment\r1 2\r3 4\r", {{1, 2}, {3, 4}}},              // CR line ends
      // A DOS text's end-of-file byte 0x1A after the last line, or right after its last number.
      {"comment\r\n1;2\r\n3;4\r\n\x1A", {{1, 2}, {3, 4}}},
      {"comment\r\n1;2\r\n3;4\x1A", {{1, 2}, {3, 4}}},
      // ... and a line end after it, as some programs end every file.
      {"comment\r\n1;2\r\n3;4\r\n\x1A\r\n", {{1, 2}, {3, 4}}},
      {"comment\n1;2\n3;4\x1A\n", {{1, 2}, {3, 4}}},
      {CrLf({"comment", "0.0E-999;-0"}), {{0, 0}}},  // a zero written with any exponent is 0
      {CrLf({"comment only"}), {}},
      {CrLf({"comment", "   "}), {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    XyFileContent content;
    const ReadResult read = ParseXyText(c.text, content);
    ASSERT_TRUE(read.ok) << c.text << ": " << read.reason;
    EXPECT_EQ(content.points, c.points) << c.text;
    EXPECT_EQ(content.comment, c.text.empty() ? "" : c.text.substr(0, c.text.find_first_of("\r\n"))) << c.text;
  }
}

TEST(XyFile, RefusesABadLineByItsNumberAndCause) {
  // What follows a refusal of a text that is no number, or of a line without the delimiter: which
  // delimiter was taken, and where it was found.
  const auto found = [](const char* delimiter, int line) {
    return std::string(" The delimiter between x and y is the ") + delimiter + ", found in line " +
           std::to_string(line) +
           ", the first point's line (the Tab, else the semicolon, else the comma, else the blank that line holds).";
  };
  const std::string decimalComma = " A number with a decimal comma needs a semicolon or a Tab between x and y.";
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {CrLf({"c", "12", "3"}), "Line 2: x and y are not separated by a semicolon, a comma, a Tab or a blank."},
      {CrLf({"c", "", "12"}), "Line 3: x and y are not separated by a semicolon, a comma, a Tab or a blank."},
      {"c\r\r\n1;2\r\r\n3 4\r\r\n", "Line 5: no semicolon between x and y." + found("semicolon", 3)},
      // UTF-16, with its byte-order mark or without, and a binary file: no 8-bit text.
      {Utf16("c\r\n1;2\r\n", ByteOrder::LowFirst),
       "It is not an 8-bit text file: it begins with the byte-order mark FF FE of a UTF-16 text. Save it as 8-bit "
       "text (ANSI or Latin-1)."},
      {Utf16("c\r\n1;2", ByteOrder::HighFirst),
       "It is not an 8-bit text file: it begins with the byte-order mark FE FF of a UTF-16 text. Save it as 8-bit "
       "text (ANSI or Latin-1)."},
      {Utf16("c\r\n1;2\r\n", ByteOrder::LowFirst, false),
       "It is not an 8-bit text file: it holds NUL bytes, as a UTF-16 text or a binary file does. Save it as 8-bit "
       "text (ANSI or Latin-1)."},
      {"c\r\n1;2\0\r\n"s,
       "It is not an 8-bit text file: it holds NUL bytes, as a UTF-16 text or a binary file does. Save it as 8-bit "
       "text (ANSI or Latin-1)."},
      {CrLf({"c", "1;2", "3 4"}), "Line 3: no semicolon between x and y." + found("semicolon", 2)},
      {CrLf({"c", "1\t2", "3;4"}), "Line 3: no Tab between x and y." + found("Tab", 2)},
      {CrLf({"c", "1;abc"}), "Line 2: y \"abc\" is not a number." + found("semicolon", 2)},
      {CrLf({"c", "1;2", "x;2"}), "Line 3: x \"x\" is not a number." + found("semicolon", 2)},
      {CrLf({"c", "1;"}), "Line 2: y \"\" is not a number." + found("semicolon", 2)},
      {CrLf({"c", "1.5abc;2"}), "Line 2: x \"1.5abc\" is not a number." + found("semicolon", 2)},
      // A decimal comma beside a blank: the comma separates, and cuts the numbers.
      {CrLf({"c", "1,5 2,5"}), "Line 2: y \"5 2\" is not a number." + found("comma", 2) + decimalComma},
      {CrLf({"c", "1,2", "3 4"}), "Line 3: no comma between x and y." + found("comma", 2) + decimalComma},
      {CrLf({"c", "1E39;2"}), "Line 2: x \"1E39\" is beyond the range of single precision."},
      {CrLf({"c", "1;-1E+300"}), "Line 2: y \"-1E+300\" is beyond the range of single precision."},
      // Beyond the double range too, the number is named as what it is.
      {CrLf({"c", "1;1E999"}), "Line 2: y \"1E999\" is beyond the range of single precision."},
      {CrLf({"c", "-1D400;2"}), "Line 2: x \"-1D400\" is beyond the range of single precision."},
      {CrLf({"c", "1;2.5E-999"}),
       "Line 2: y \"2.5E-999\" lies closer to 0 than single precision holds: it would become 0."},
      // An end-of-file byte before more text than line ends and blanks.
      {"c\r\n\x1A"
       "1;2\r\n",
       "Line 2: an end-of-file mark (the byte 1A) stands before more text; only line ends may follow it."},
      {"c\r\n1;2\x1A\r\n3;4\r\n",
       "Line 2: an end-of-file mark (the byte 1A) stands before more text; only line ends may follow it."},
      {CrLf({"c", "1E-46;2"}), "Line 2: x \"1E-46\" lies closer to 0 than single precision holds: it would become 0."},
      {CrLf({"c", "1;2", "3;-1E-300"}),
       "Line 3: y \"-1E-300\" lies closer to 0 than single precision holds: it would become 0."},
  };
  for (const Case& c : cases) {
    XyFileContent content;
    const ReadResult read = ParseXyText(c.text, content);
    EXPECT_FALSE(read.ok) << c.text;
    EXPECT_EQ(read.reason, c.reason) << c.text;
    EXPECT_TRUE(content.points.empty());
  }
}

// Values after y are not taken, and the reader says which lines hold them; a delimiter after y
// with nothing behind it holds no value.
TEST(XyFile, ValuesAfterYAreNotTakenAndTold) {
  struct Case {
    std::string text;
    std::string told;
  };
  const Case cases[] = {
      {CrLf({"c", "1;2;3"}), "Line 2 holds more values than x and y: only x and y were taken."},
      {CrLf({"c", "1;2", "3;4;5;6", "", "7 ; 8 ; x"}),
       "2 lines, the first of them line 3, hold more values than x and y: only x and y were taken."},
      {CrLf({"c", "1 2 3"}), "Line 2 holds more values than x and y: only x and y were taken."},
      {CrLf({"c", "1;2;", "3;4; "}), ""},
      {CrLf({"c", "1 2  "}), ""},
  };
  for (const Case& c : cases) {
    XyFileContent content;
    ASSERT_TRUE(ParseXyText(c.text, content).ok) << c.text;
    EXPECT_EQ(content.points.front(), (XyPoint{1, 2})) << c.text;
    EXPECT_EQ(content.passedOver, c.told) << c.text;
  }
}

// Every form an X-Y file may come in: what this program writes with each delimiter (and a blank),
// with CR LF, LF or CR line ends, with or without a line end after the last line, with an
// end-of-file byte 0x1A at the end (and a line end after it), with blank lines and blanks around
// the numbers, with decimal points or commas. Each gives the points written, or is refused with
// the line and why: a decimal comma where the comma (or, beside a blank, the comma) separates.
TEST(XyFile, EveryFormTheReaderMayMeetGivesThePointsOrSaysWhy) {
  const std::vector<XyPoint> written = {{1.5f, -2.25f}, {1e-20f, 3e38f}, {0, 123456.7f}, {-0.001f, 42}};
  enum class Blanks { None, BlankLines, AroundNumbers };
  const auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  };
  for (const std::string delimiter : {";", ",", "\t", " "}) {
    XyFileContent canonical;
    ASSERT_TRUE(ParseXyText(XyFileText("comment; with, delimiters", written, delimiter), canonical).ok);
    ASSERT_EQ(canonical.points.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
      EXPECT_NEAR(canonical.points[i].X, written[i].X, 1e-6 * std::fabs(written[i].X));
      EXPECT_NEAR(canonical.points[i].Y, written[i].Y, 1e-6 * std::fabs(written[i].Y));
    }
    for (const char* lineEnd : {"\r\n", "\n", "\r"})
      for (const bool endsInLineEnd : {true, false})
        for (const char* endMark : {"", "\x1A", "\x1A\r\n"})
          for (const Blanks blanks : {Blanks::None, Blanks::BlankLines, Blanks::AroundNumbers})
            for (const bool decimalComma : {false, true}) {
              std::vector<std::string> lines = {"comment; with, delimiters"};
              if (blanks != Blanks::None) lines.push_back(" \t ");
              for (const XyPoint& p : written) {
                std::string x = XyPointLine(p.X, p.Y, delimiter);
                if (decimalComma) x = replaceAll(x, ".", ",");
                if (blanks == Blanks::AroundNumbers) x = "  " + replaceAll(x, delimiter, " " + delimiter + "  ") + " ";
                lines.push_back(x);
                if (blanks != Blanks::None) lines.push_back("");
              }
              std::string text;
              for (std::size_t i = 0; i < lines.size(); ++i)
                text += lines[i] + (i + 1 < lines.size() || endsInLineEnd ? lineEnd : "");
              text += endMark;
              SCOPED_TRACE(::testing::PrintToString(text));
              XyFileContent content;
              const ReadResult read = ParseXyText(text, content);
              const bool commaSeparates = delimiter == "," || delimiter == " ";
              if (decimalComma && commaSeparates) {
                ASSERT_FALSE(read.ok);
                EXPECT_NE(
                    read.reason.find("is not a number. The delimiter between x and y is the comma, found in line"),
                    std::string::npos)
                    << read.reason;
                EXPECT_NE(read.reason.find("A number with a decimal comma needs a semicolon or a Tab"),
                          std::string::npos);
                continue;
              }
              ASSERT_TRUE(read.ok) << read.reason;
              EXPECT_EQ(content.points, canonical.points);
              EXPECT_EQ(content.comment, "comment; with, delimiters");
              EXPECT_EQ(content.passedOver, "");
            }
  }
}

TEST(XyFile, RefusesMorePointsThanTheListTakes) {
  std::string text = "many\r\n";
  for (int i = 0; i < kMaxXyPoints; ++i) text += "1;2\r\n";
  XyFileContent content;
  ASSERT_TRUE(ParseXyText(text, content).ok);
  EXPECT_EQ(static_cast<int>(content.points.size()), kMaxXyPoints);
  text += "3;4\r\n";
  const ReadResult read = ParseXyText(text, content);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, "The file holds more than 32767 points, more than the list takes.");
}

TEST(XyFile, ReadingAFileNamesItWhenItFails) {
  test::TempDir dir;
  XyFileContent content;
  // *.LRG files are read by the same rules.
  ASSERT_TRUE(ReadXyFile(dir.write("A.LRG", CrLf({"lrg", "1,5\t2,5"})), content).ok);
  EXPECT_EQ(content.points, Points({{1.5f, 2.5f}}));
  const std::string bad = dir.write("B.XY", CrLf({"c", "1;x"}));
  ReadResult read = ReadXyFile(bad, content);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason,
            "The file " + bad +
                " cannot be read.\r\nLine 2: y \"x\" is not a number. The delimiter between x and y is the "
                "semicolon, found in line 2, the first point's line (the Tab, else the semicolon, else the "
                "comma, else the blank that line holds).");
  read = ReadXyFile(dir.file("missing.XY"), content);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.reason.find("missing.XY"), std::string::npos);
}

TEST(XyFile, WritesTheCommentAndTheActivePoints) {
  EXPECT_EQ(XyFileText("word", {{1, 2, false}, {3, 4, true}}, ";"), CrLf({"word", ".1000000E+01;.2000000E+01"}));
  EXPECT_EQ(XyFileText("two\r\nlines", {{-0.5f, 1e-20f, false}}, "\t"),
            CrLf({"twolines", "-.5000000E+00\t.1000000E-19"}));
  // Every point switched off: the comment alone, which reads back as an empty list.
  const std::string none = XyFileText("none", {{1, 2, true}}, ",");
  EXPECT_EQ(none, CrLf({"none"}));
  XyFileContent content;
  ASSERT_TRUE(ParseXyText(none, content).ok);
  EXPECT_TRUE(content.points.empty());
}

TEST(XyFile, ARoundTripWritesTheSameBytes) {
  const std::vector<XyPoint> odd = {{1.0f / 3, -2.5e-20f, false},
                                    {123456.7f, 8.589935e9f, false},
                                    {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), false},
                                    {std::numeric_limits<float>::denorm_min(), 0, false},
                                    {9.999999e-5f, -1, false}};
  for (const char* delimiter : {";", ",", "\t"}) {
    const std::string first = XyFileText("Round trip \xe9", odd, delimiter);
    XyFileContent read;
    ASSERT_TRUE(ParseXyText(first, read).ok) << first;
    const std::string second = XyFileText(read.comment, read.points, delimiter);
    EXPECT_EQ(second, first);
    XyFileContent again;
    ASSERT_TRUE(ParseXyText(second, again).ok);
    EXPECT_EQ(again.points, read.points);
  }
}

TEST(XyFile, AFileReadIsWrittenWithAnotherDelimiter) {
  XyFileContent content;
  ASSERT_TRUE(ParseXyText(CrLf({"from Excel", "1,5;2", "3;4,25"}), content).ok);
  EXPECT_EQ(XyFileText(content.comment, content.points, ","),
            CrLf({"from Excel", ".1500000E+01,.2000000E+01", ".3000000E+01,.4250000E+01"}));
}

TEST(XyFile, WritesThroughATemporaryFile) {
  test::TempDir dir;
  const std::string path = dir.file("LIST.XY");
  std::string why;
  ASSERT_TRUE(WriteXyFile(path, "new\r\n", &why)) << why;
  EXPECT_EQ(dir.read("LIST.XY"), "new\r\n");
  EXPECT_FALSE(WriteXyFile(dir.file("no folder/LIST.XY"), "x", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(XyFile, TheCurveTexts) {
  std::vector<chart::Point> curve;
  for (int i = 0; i < 120; ++i) curve.push_back(chart::SinglePoint(i / 100.0, -1.5 * i));
  const std::string clip = CurveClipboardText(curve);
  std::size_t lines = 0;
  for (std::size_t at = clip.find("\r\n"); at != std::string::npos; at = clip.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 120u);
  EXPECT_EQ(clip.substr(clip.size() - 2), "\r\n");
  EXPECT_EQ(clip.find(','), std::string::npos);
  const std::string firstLines = CrLf({".0000000E+00\t.0000000E+00", ".1000000E-01\t-.1500000E+01"});
  EXPECT_EQ(clip.substr(0, firstLines.size()), firstLines);
  const std::string file = CurveFileText({{1, 2}, {3, 4}}, ";");
  EXPECT_EQ(file, CrLf({"Curve points", ".1000000E+01;.2000000E+01", ".3000000E+01;.4000000E+01"}));
  XyFileContent content;
  ASSERT_TRUE(ParseXyText(CurveFileText(curve, "\t"), content).ok);
  ASSERT_EQ(content.points.size(), curve.size());
  EXPECT_EQ(content.points[7].X, static_cast<float>(curve[7].x));
}

TEST(XyFile, ClipboardCellsAndText) {
  using Cells = std::vector<std::vector<std::string>>;
  EXPECT_EQ(ClipboardCells("1\t2\r\n3\t4\r\n"), (Cells{{"1", "2"}, {"3", "4"}}));
  EXPECT_EQ(ClipboardCells("1,5\n\n3\t\t4"), (Cells{{"1,5"}, {""}, {"3", "", "4"}}));
  EXPECT_EQ(ClipboardCells(""), Cells{});
  // Blank lines at the end, as a spreadsheet's block or a text ending in an empty line has them.
  EXPECT_EQ(ClipboardCells("1\t2\r\n3\t4\r\n\r\n\t\r\n \n"), (Cells{{"1", "2"}, {"3", "4"}}));
  EXPECT_EQ(ClipboardText({{"1", "off", "2"}, {"3"}}), "1\toff\t2\r\n3\r\n");
}

}  // namespace
}  // namespace qv
