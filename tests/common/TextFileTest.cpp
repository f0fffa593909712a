#include "common/TextFile.h"

#include "common/Ansi.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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

// File names are the system's bytes (UTF-8), never re-encoded: folders and names with é, ü and
// Chinese characters are written, replaced and read; the contents stay Windows-1252 with CR LF.
TEST(TextFile, FoldersAndNamesBeyondTheCodePage) {
  test::TempDir dir;
  const std::filesystem::path folder = dir.path() / "Programme é ü 程序";
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  const std::string contents = "Wassers\xE4ule";  // Windows-1252 bytes
  for (const char* name : {"Sitzung é.VN2", "Prüfung.TXT", "记录.TXT"}) {
    SCOPED_TRACE(name);
    const std::string path = (folder / name).string();
    ASSERT_TRUE(WriteTextLines(path, {contents, "2"}));
    ASSERT_TRUE(WriteTextLines(path, {contents, "3"})) << "replacing through the temporary file";
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, contents + "\r\n3\r\n");
  }
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Prüfung.TXT", "Sitzung é.VN2", "记录.TXT"}));
}

// A message names a file in the logic's code page: é stays é, what the code page lacks is '?'.
TEST(TextFile, MessagesNameTheFileReadably) {
  test::TempDir dir;
  std::string error;
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadTextLines(dir.file("fehlt é 中.VN2"), lines, &error));
  EXPECT_NE(error.find("fehlt \xE9 ?.VN2"), std::string::npos) << error;
  EXPECT_EQ(PathText("/home/m\xC3\xBCller"), "/home/m\xFCller");
}

// Replacing a file keeps its permissions: a private file stays private.
TEST(TextFile, ReplacingKeepsThePermissions) {
  test::TempDir dir;
  namespace fs = std::filesystem;
  const std::string path = dir.write("private.TXT", "old\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteTextLines(path, {"new"}));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir.read("private.TXT"), "new\r\n");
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
