#include "common/HelpFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Repeated(const std::string& part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

// The depth counts the elements as the help window nests them: what an end tag or the next
// element of a kind closes, and what nests nothing, adds no level. Every start tag is an element.
TEST(HelpFiles, ShapeOfAPage) {
  struct Case {
    const char* name;
    std::string html;
    int depth, elements;
  };
  const Case cases[] = {
      {"no element", "just text, a < b", 0, 0},
      {"a page of ours", "<html><head><title>T</title></head><body><ul><li><b>x</b></li></ul></body></html>", 5, 7},
      {"paragraphs left open", "<body><p>a<p>b<p>c<p>d</body>", 2, 5},
      {"list items left open", "<ul><li>a<li>b<li>c</ul>", 2, 4},
      {"a list in a list item", "<ul><li><ul><li>a<li>b</ul><li>c</ul>", 4, 6},
      {"rows and cells left open", "<table><tr><td>a<th>b<tr><td>c<td>d</table>", 3, 7},
      {"a table in a cell", "<table><tr><td><table><tr><td>x</table><td>y</table>", 6, 7},
      {"elements without content", "<p>a<br>b<img src=x.png><hr><br/></p>", 1, 5},
      {"a slash does not close an element with content", "<div/><div/><div/>", 3, 3},
      {"comments and declarations", "<!DOCTYPE html><!-- <table><table><table> --><?xml x?><p>", 1, 1},
      {"an open comment hides the rest", "<p><!-- <table><table>", 1, 1},
      {"upper case", "<P><B>x</b></p><p>", 2, 3},
      {"end tags of nothing open", "</table></b><p>x</p></p>", 1, 1},
      {"an end tag closes what is open inside", "<div><b><i><u>x</div><p>", 4, 5},
  };
  for (const Case& c : cases) {
    const HtmlShape shape = MeasureHtml(c.html);
    EXPECT_EQ(shape.depth, c.depth) << c.name;
    EXPECT_EQ(shape.elements, c.elements) << c.name;
  }

  // Counting stops one past a limit.
  const std::string deepTables = Repeated("<table><tr><td>", 3000) + "x" + Repeated("</td></tr></table>", 3000);
  EXPECT_EQ(MeasureHtml(deepTables).depth, kMaxHelpPageNesting + 1);
  EXPECT_EQ(MeasureHtml(Repeated("<table><td>", 3000)).depth, kMaxHelpPageNesting + 1);
  EXPECT_EQ(MeasureHtml(Repeated("<div>", kMaxHelpPageNesting)).depth, kMaxHelpPageNesting);
  const HtmlShape longTable = MeasureHtml("<table>" + Repeated("<tr><td>a<td>b<td>c<td>d", 36000) + "</table>");
  EXPECT_EQ(longTable.elements, kMaxHelpPageElements + 1);
  EXPECT_EQ(longTable.depth, 3);
  EXPECT_EQ(MeasureHtml(Repeated("<p>x", kMaxHelpPageElements)).elements, kMaxHelpPageElements);
}

// A page larger, nested deeper or of more elements than ours could be is refused, and the bytes
// the caller holds stay as they were; pages at the limits are read.
TEST(HelpFiles, APageBeyondWhatOursCouldBeIsRefused) {
  test::TempDir dir;
  const auto page = [](const std::string& body) { return "<html><body>" + body + "</body></html>"; };
  struct Case {
    const char* name;
    std::string html;
    const char* refusal;  // nullptr: read
  };
  const std::string tail = "</body></html>";
  const Case cases[] = {
      {"a page of ours", page("<p>Help</p>"), nullptr},
      {"nested too deep", page(Repeated("<table><tr><td>", 3000)), "nested too deep"},
      {"nested to the limit", page(Repeated("<div>", kMaxHelpPageNesting - 2)), nullptr},
      {"a table of 36,000 rows", page("<table>" + Repeated("<tr><td>a<td>b<td>c<td>d", 36000) + "</table>"),
       "file too large"},
      {"paragraphs beyond the limit", page(Repeated("<p>x", kMaxHelpPageElements)), "too many elements"},
      {"cells beyond the limit", page("<table><tr>" + Repeated("<td>x", kMaxHelpPageElements) + "</table>"),
       "too many elements"},
      {"elements to the limit", page(Repeated("<p>x", kMaxHelpPageElements - 2)), nullptr},
      {"one byte beyond the size", std::string(kMaxHelpPageBytes + 1, 'x'), "file too large"},
      {"the size of the limit", std::string(kMaxHelpPageBytes, 'x'), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = "kept";
    const ReadResult read = ReadHelpPage(dir.write("page.html", c.html), bytes);
    EXPECT_EQ(read.ok, c.refusal == nullptr) << read.reason;
    if (c.refusal) {
      EXPECT_NE(read.reason.find(c.refusal), std::string::npos) << read.reason;
      EXPECT_EQ(bytes, "kept");
    } else {
      EXPECT_EQ(bytes, c.html);
    }
  }
}

// A picture or a style sheet comes only from a regular file inside the help folder: a device, a
// pipe, a file outside the folder or a link leading out of it is refused, never waited for.
TEST(HelpFiles, ResourcesComeOnlyFromRegularFilesOfTheHelpFolder) {
  test::TempDir dir;
  const fs::path help = dir.path() / "help";
  fs::create_directories(help / "pictures");
  dir.write("help/pic.png", "picture");
  dir.write("help/pictures/inner.png", "inner picture");
  dir.write("help/style.css", "h2 { color: red }");
  dir.write("outside.png", "outside");
  dir.write("help/large.png", std::string(kMaxHelpResourceBytes + 1, 'x'));
  ASSERT_EQ(::mkfifo((help / "pipe.css").c_str(), 0644), 0);
  fs::create_symlink(dir.file("outside.png"), help / "out.png");
  fs::create_symlink("../outside.png", help / "relative-out.png");
  fs::create_symlink("/dev/zero", help / "zero.png");
  fs::create_symlink("pictures/inner.png", help / "in.png");
  fs::create_symlink(dir.path(), help / "up");

  struct Case {
    std::string name;
    const char* bytes;  // nullptr: refused
  };
  const Case cases[] = {
      {"pic.png", "picture"},
      {"pictures/inner.png", "inner picture"},
      {"./pictures/../style.css", "h2 { color: red }"},
      {(help / "pic.png").string(), "picture"},
      {"in.png", "inner picture"},  // a link to another file of the folder
      {"/dev/zero", nullptr},
      {"zero.png", nullptr},
      {"pipe.css", nullptr},
      {"../outside.png", nullptr},
      {dir.file("outside.png"), nullptr},
      {"out.png", nullptr},
      {"relative-out.png", nullptr},
      {"up/outside.png", nullptr},
      {"large.png", nullptr},
      {"missing.png", nullptr},
      {"pictures", nullptr},
      {".", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = "kept";
    const ReadResult read = ReadHelpResource(help.string(), c.name, bytes);
    EXPECT_EQ(read.ok, c.bytes != nullptr) << read.reason;
    EXPECT_EQ(bytes, c.bytes ? c.bytes : "kept");
    EXPECT_EQ(read.reason.empty(), read.ok);
  }
  std::string bytes;
  EXPECT_FALSE(ReadHelpResource(dir.file("no-help"), "pic.png", bytes));
}

}  // namespace
}  // namespace qv
