#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/PrivateFolder.h"
#include "common/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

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

// A message names a file in the logic's code page: é stays é, and what the code page lacks is
// shown as it is.
TEST(TextFile, MessagesNameTheFileReadably) {
  test::TempDir dir;
  std::string error;
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadTextLines(dir.file("fehlt é 中.VN2"), lines, &error));
  EXPECT_NE(error.find("fehlt \xE9 "), std::string::npos) << error;
  EXPECT_NE(ShownUtf8(error).find("fehlt é 中.VN2"), std::string::npos) << error;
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

// Saving over a symbolic link writes the file it points to (through a chain of links, and also
// when the target does not exist yet); the links stay links.
TEST(TextFile, WritingThroughALinkKeepsTheLink) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  fs::create_directory(dir.path() / "real");
  dir.write("real/project.PJ6", "old\r\n");
  fs::create_symlink("real/project.PJ6", dir.path() / "link.PJ6");  // relative to the link's folder
  fs::create_symlink(dir.path() / "link.PJ6", dir.path() / "link-to-link.PJ6");
  fs::create_symlink("real/new.PJ6", dir.path() / "dangling.PJ6");
  for (const char* link : {"link.PJ6", "link-to-link.PJ6"}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(WriteTextLines(dir.file(link), {link}));
    EXPECT_TRUE(fs::is_symlink(dir.path() / link));
    EXPECT_EQ(dir.read("real/project.PJ6"), std::string(link) + "\r\n");
  }
  ASSERT_TRUE(WriteTextLines(dir.file("dangling.PJ6"), {"created"}));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.PJ6"));
  EXPECT_EQ(dir.read("real/new.PJ6"), "created\r\n");
}

// A file whose name the program fixes never reaches another file through a link planted at its
// name: the write replaces the link (the file it pointed to stays as it was), the read refuses
// it. Claiming a name takes only a name nothing has, a dangling link included.
TEST(TextFile, AFixedNameNeverGoesThroughALink) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const std::string victim = dir.write("victim.PJ6", "the user's own\r\n");
  const std::string fixed = dir.file("FROM_DL2.DAT");
  fs::create_symlink(victim, fixed);
  std::string bytes, error;
  EXPECT_FALSE(ReadFixedFile(fixed, bytes));
  EXPECT_FALSE(ReadFileBytes(fixed, bytes, &error, kMaxTextFileBytes, LinkUse::Never));
  EXPECT_EQ(error, fixed + " is a symbolic link, which the program does not follow for this file");
  ASSERT_TRUE(WriteTextLines(fixed, {"result"}, &error, LinkUse::Never)) << error;
  EXPECT_FALSE(fs::is_symlink(fixed));
  EXPECT_EQ(dir.read("FROM_DL2.DAT"), "result\r\n");
  EXPECT_EQ(dir.read("victim.PJ6"), "the user's own\r\n");
  ASSERT_TRUE(ReadFixedFile(fixed, bytes));
  EXPECT_EQ(bytes, "result\r\n");

  fs::create_symlink(dir.file("planted.CSV"), dir.path() / "26121401.CSV");
  EXPECT_FALSE(ClaimNewFile(dir.file("26121401.CSV")));
  EXPECT_FALSE(fs::exists(dir.file("planted.CSV")));
  EXPECT_TRUE(ClaimNewFile(dir.file("26121402.CSV")));
  EXPECT_FALSE(ClaimNewFile(dir.file("26121402.CSV")));  // a second session takes the next name
  EXPECT_EQ(fs::file_size(dir.file("26121402.CSV")), 0u);
}

// Names up to the longest the system allows are saved, by either writer: the temporary file has
// a short name of its own in the same folder, and none stays behind.
TEST(TextFile, TheLongestNamesAreSaved) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  for (std::size_t length : {246u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'p') + ".PJ6";
    for (LinkUse links : {LinkUse::Follow, LinkUse::Never}) {
      std::string error;
      ASSERT_TRUE(WriteTextLines(dir.file(name), {"saved"}, &error, links)) << error;
      EXPECT_EQ(dir.read(name), "saved\r\n");
    }
  }
  int files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 3);
}

// A private folder: a new name each time, open to its owner only, gone with what it holds.
TEST(PrivateFolder, IsTheOwnersAloneAndGoesWithItsFiles) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  std::string kept;
  {
    PrivateFolder first(dir.str(), "quorvel-"), second(dir.str(), "quorvel-");
    ASSERT_FALSE(first.path().empty()) << first.why();
    ASSERT_FALSE(second.path().empty()) << second.why();
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(fs::status(first.path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::path(first.path()).parent_path(), dir.path());
    std::string error;
    ASSERT_TRUE(WriteFixedFile(first.path() + "/TO_DAL2.DAT", "task", &error)) << error;
    fs::create_symlink(dir.write("outside.TXT", "stays"), fs::path(first.path()) / "link");
    kept = first.path();
  }
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(dir.read("outside.TXT"), "stays");
  PrivateFolder refused(dir.file("no such folder"), "quorvel-");
  EXPECT_TRUE(refused.path().empty());
  EXPECT_NE(refused.why().find("cannot create a private folder in"), std::string::npos);
}

// A read-only file is not replaced: the save is refused with the reason, the file keeps its
// contents and its mode 0444 (the permission bits decide, for the superuser too).
TEST(TextFile, AReadOnlyFileIsRefused) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const std::string path = dir.write("locked.PJ6", "old\r\n");
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(path, readOnly);
  fs::create_symlink(path, dir.path() / "link.PJ6");
  for (const std::string& target : {path, dir.file("link.PJ6")}) {
    SCOPED_TRACE(target);
    std::string error;
    EXPECT_FALSE(WriteTextLines(target, {"new"}, &error));
    EXPECT_EQ(error, PathText(target) + " is read-only");
  }
  EXPECT_EQ(dir.read("locked.PJ6"), "old\r\n");
  EXPECT_EQ(fs::status(path).permissions(), readOnly);
  int files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2) << "a temporary file stayed behind";
}

// Only regular files are read or replaced: a pipe is neither waited for nor replaced by a file,
// and each refusal says what the name is (a link that leads nowhere, or round in a loop).
TEST(TextFile, OnlyRegularFilesAreReadOrReplaced) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const std::string pipe = dir.file("pipe.PJ6");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  fs::create_symlink(pipe, dir.path() / "link-to-pipe.PJ6");
  fs::create_symlink(dir.file("gone.PJ6"), dir.path() / "dangling.PJ6");
  fs::create_symlink("loop-b.PJ6", dir.path() / "loop-a.PJ6");
  fs::create_symlink("loop-a.PJ6", dir.path() / "loop-b.PJ6");
  const std::string loop = dir.file("loop-a.PJ6") + " is a link in a loop of links, which leads to no file";
  struct Case {
    std::string path, reason;
  };
  const Case cases[] = {
      {pipe, pipe + " is not a regular file"},
      {dir.file("link-to-pipe.PJ6"), dir.file("link-to-pipe.PJ6") + " is not a regular file"},
      {dir.str(), dir.str() + " is not a regular file"},
      {dir.file("dangling.PJ6"), dir.file("dangling.PJ6") + " is a link to a file that does not exist"},
      {dir.file("loop-a.PJ6"), loop},
      {dir.file("none.PJ6"), "file not found: " + dir.file("none.PJ6")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string bytes, error;
    EXPECT_FALSE(ReadFileBytes(c.path, bytes, &error));
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(FileProblem(c.path), c.reason);
  }
  std::string error;
  EXPECT_FALSE(WriteTextLines(pipe, {"x"}, &error));
  EXPECT_EQ(error, pipe + " is not a regular file");
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_FALSE(WriteTextLines(dir.file("loop-a.PJ6"), {"x"}, &error));
  EXPECT_EQ(error, loop);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "loop-a.PJ6"));
  EXPECT_EQ(FileProblem(dir.write("good.PJ6", "x")), "");
}

// A write that fails says why; the limit on the file size stands in for a full disk, which fails
// the same way. The old file stays, and no temporary file.
TEST(TextFile, AFailedWriteSaysWhy) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const std::string path = dir.write("session.PJ6", "old\r\n");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = WriteTextLines(path, {std::string(100, 'x')}, &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "cannot write " + path + ": " + std::strerror(EFBIG));
  EXPECT_EQ(dir.read("session.PJ6"), "old\r\n");
  int files = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

// Reading stops at the reader's limit whatever size the file claims: the system's files that
// report 0 bytes and go on, or a file that grows while it is read, never fill the memory.
TEST(TextFile, ReadingStopsAtItsLimit) {
  test::TempDir dir;
  const std::string path = dir.write("page.html", std::string(100, 'x'));
  std::string bytes, error;
  EXPECT_TRUE(ReadFileBytes(path, bytes, &error, 100));
  EXPECT_EQ(bytes.size(), 100u);
  EXPECT_FALSE(ReadFileBytes(path, bytes, &error, 99));
  EXPECT_EQ(error, "file too large: " + path);
  // /proc/self/maps reports a size of 0 and holds more than a few bytes
  EXPECT_FALSE(ReadFileBytes("/proc/self/maps", bytes, &error, 10));
  EXPECT_EQ(error, "file too large: /proc/self/maps");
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
  EXPECT_FALSE(b);            // only -1 is True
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

// A whole file is read through checked reads: the first value that fails stops the reader, names
// itself with its line, and every later read leaves its target alone.
TEST(FieldReader, CheckedReadsStopAtTheFirstFailure) {
  FieldReader r({"3, 2.5", "\"N2\"", "x", "7"});
  int n = 0;
  double d = 0;
  std::string s;
  ASSERT_TRUE(r.Code(n, {1, 3, 5}, "count"));
  EXPECT_EQ(n, 3);
  ASSERT_TRUE(r.Real(d, 0, 10, "amount"));
  ASSERT_TRUE(r.Text(s, "name"));
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.Why(), "");
  EXPECT_FALSE(r.Real(d, "temperature"));
  EXPECT_EQ(r.Why(), "line 3: temperature");
  n = -1;
  EXPECT_FALSE(r.Int(n, 0, 10, "pressure"));  // "7" would read, but the reader has stopped
  EXPECT_EQ(n, -1);
  EXPECT_EQ(r.Why(), "line 3: temperature");
}

TEST(FieldReader, CheckedReadsRefuseOutOfRangeAndRefusedValues) {
  struct Case {
    const char* line;
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {"4",      "line 1: count"},   // not an allowed code
      {"-1",     "line 1: count"},
      {"2,11",   "line 1: amount"},  // beyond the range
      {"2,5",    "line 1: refused"}, // read, then refused by the caller
  };
  // clang-format on
  for (const Case& c : cases) {
    FieldReader r({c.line});
    int n = 0;
    double d = 0;
    const bool ok = r.Code(n, {1, 2, 3}, "count") && r.Real(d, 0, 10, "amount") && r.Fail("refused");
    EXPECT_FALSE(ok) << c.line;
    EXPECT_EQ(r.Why(), c.why) << c.line;
  }
  FieldReader r({"1e39", "1", "2"});
  float f = 0;
  EXPECT_FALSE(r.Single(f, "single"));  // beyond the single range
  std::vector<double> v = {9, 9, 9};
  FieldReader all({"1", "2"});
  EXPECT_FALSE(all.Reals(v, 3, "values"));  // the file ends early
  EXPECT_EQ(all.Why(), "line 3: values");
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
