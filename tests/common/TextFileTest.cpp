#include "common/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TextFile, SplitsAnyLineEnd) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextFile, WritesCrLfAndReplacesAtomically) {
  test::TempDir dir;
  const std::string path = dir.file("x.txt");
  ASSERT_TRUE(WriteTextLines(path, {"one", "two"}));
  EXPECT_EQ(dir.read("x.txt"), "one\r\ntwo\r\n");
  ASSERT_TRUE(WriteTextLines(path, {"3"}));
  EXPECT_EQ(dir.read("x.txt"), "3\r\n");
  // no temporary file stays behind
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(TextFile, FailedWriteKeepsTheOldFile) {
  test::TempDir dir;
  const std::string path = dir.write("x.txt", "old\r\n");
  EXPECT_FALSE(WriteTextLines(dir.file("missing/x.txt"), {"new"}));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(path, lines));
  EXPECT_EQ(lines, std::vector<std::string>{"old"});
}

TEST(TextFile, ReadingMissingOrFolderFails) {
  test::TempDir dir;
  std::vector<std::string> lines;
  std::string error;
  EXPECT_FALSE(ReadTextLines(dir.file("none"), lines, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadTextLines(dir.str(), lines));
}

TEST(FieldReader, ReadsFieldsAcrossLines) {
  FieldReader r({"\"Water   \",18.0153,\"H2O\"", " 5 ", "2, -1", "\"a,b\" , x "});
  std::string s;
  double d = 0;
  int n = 0;
  bool b = false;
  ASSERT_TRUE(r.Text(s));
  EXPECT_EQ(s, "Water   ");  // quoted texts keep their blanks
  ASSERT_TRUE(r.Number(d));
  EXPECT_DOUBLE_EQ(d, 18.0153);
  ASSERT_TRUE(r.Text(s));
  EXPECT_EQ(s, "H2O");
  ASSERT_TRUE(r.Int(n, 0, 12));
  EXPECT_EQ(n, 5);
  ASSERT_TRUE(r.Int(n, 0, 12));
  EXPECT_EQ(n, 2);
  ASSERT_TRUE(r.Bool(b));
  EXPECT_TRUE(b);
  ASSERT_TRUE(r.Text(s));
  EXPECT_EQ(s, "a,b");
  ASSERT_TRUE(r.Text(s));
  EXPECT_EQ(s, "x");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.Field().has_value());
}

TEST(FieldReader, RefusesWhatIsNotThere) {
  FieldReader r({"abc", "7", "", "1"});
  double d = 0;
  int n = 0;
  EXPECT_FALSE(r.Number(d));     // not a number
  EXPECT_FALSE(r.Int(n, 0, 5));  // out of range
  EXPECT_FALSE(r.Number(d));     // empty line
  bool b = true;
  ASSERT_TRUE(r.Bool(b));
  EXPECT_FALSE(b);  // only -1 is True
  EXPECT_FALSE(r.Number(d));  // end of file
}

TEST(FieldReader, BlankEndedNumbersAcrossLines) {
  FieldReader r({"\"a\", 1.5 2,", "", "  -3e2 ,x", "4"});
  std::string label, token;
  ASSERT_TRUE(r.Text(label));
  std::size_t line = 0;
  double v = 0;
  const double expected[] = {1.5, 2, -300};
  const std::size_t lines[] = {1, 1, 3};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(r.BlankEndedNumber(v, token, line), FieldReader::Got::Number) << i;
    EXPECT_EQ(v, expected[i]);
    EXPECT_EQ(line, lines[i]);
  }
  EXPECT_EQ(r.BlankEndedNumber(v, token, line), FieldReader::Got::NotNumber);
  EXPECT_EQ(token, "x");
  ASSERT_EQ(r.BlankEndedNumber(v, token, line), FieldReader::Got::Number);
  EXPECT_EQ(line, 4u);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.BlankEndedNumber(v, token, line), FieldReader::Got::End);
}

TEST(FieldReader, WholeLineTakesTheRestOfTheLine) {
  FieldReader r({"1,rest, of line", "next line, with comma"});
  double d = 0;
  ASSERT_TRUE(r.Number(d));
  EXPECT_EQ(*r.WholeLine(), "rest, of line");
  EXPECT_EQ(*r.WholeLine(), "next line, with comma");
  EXPECT_FALSE(r.WholeLine().has_value());
}

TEST(TextFile, QuotedFieldsReadBack) {
  const std::string line = JoinFields({QuotedField("say \"hi\", ok"), QuotedField("")});
  FieldReader r({line});
  std::string s;
  ASSERT_TRUE(r.Text(s));
  EXPECT_EQ(s, "say 'hi', ok");
  ASSERT_TRUE(r.Text(s));
  EXPECT_EQ(s, "");
}

}  // namespace
}  // namespace qv
