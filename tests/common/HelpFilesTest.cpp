/*
 * Tests the help-page checker. CheckHelpPage reads a page's HTML and returns a HelpPageCheck,
 * whose verdict says whether the page is taken (or why it is refused) and whose shape counts the
 * depth, elements, table nesting and cells it read. The builders Repeated, Page and RaggedTable
 * put the test pages together, and the skeleton constants let each expected shape be written
 * relative to Page's fixed frame. ReadHelpPage runs the same check on a file and keeps the
 * caller's buffer when it refuses. ReadHelpResource reads a picture or style sheet only from a
 * regular file of a given folder; it is tried on a temporary folder holding a pipe and links that
 * lead in and out.
 */
#include "common/HelpFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Joins `times` copies of `part`; a count of 0 or less gives an empty string, so
// RaggedTable(widest, 1) adds no empty rows.
std::string Repeated(const std::string& part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

// A page with `body` as its body, as our pages are written.
std::string Page(const std::string& body) {
  // The frame holds five elements (html, head, meta, title, body). The title and meta stand at
  // depth 3, and body at depth 2, so an element put in the body stands at depth 3.
  return "<html><head><meta charset=\"utf-8\"><title>T</title></head><body>" + body + "</body></html>";
}
// The elements the skeleton of Page holds, how deep it nests them (the title in the head in the
// page), and how deep the body's own elements stand.
constexpr int kSkeletonElements = 5, kSkeletonDepth = 3, kBodyDepth = 2;

// A page is taken as the help window reads it and only where that reading leaves no doubt: every
// tag spelled as our pages spell it, of the elements and attributes they use, in the places they
// put them, closed where written. Anything else is refused, and the refusal says where and what.
TEST(HelpFiles, APageIsTakenOnlyAsOurPagesAreWritten) {
  // Each case names the page, gives its HTML, and gives a piece of the expected refusal or
  // nullptr.
  struct Case {
    const char* name;
    std::string html;
    // Only a part of the reason is matched (see the find below), so a case can leave out the line
    // number or the rest of the message.
    const char* refusal;  // nullptr: taken
  };
  // Uses border 1 and cellpadding 4, both within the limits that the border and padding cases
  // below test at 4 and 16.
  const std::string table = "<table border=\"1\" cellpadding=\"4\"><tr><th>a</th></tr><tr><td>b</td></tr></table>";
  const Case cases[] = {
      {"a page of ours",
       Page("<h2>T</h2><p>A <b>bold</b>, <i>x</i><sub>2</sub><sup>3</sup> <code>c</code></p>" + table +
            "<ul><li>a</li></ul><ol><li><b>b</b></li></ol><h3>x</h3>"),
       nullptr},
      {"nothing but text", "just text, a &lt; b &gt; c", nullptr},
      {"upper case and line ends",
       "<HTML><Body>\n<P>x</p><TABLE\nBORDER=\"1\"\n>\n<tr>\n<td>a</TD></tr></table></BODY></html>", nullptr},
      {"a comment hides the tags in it", Page("<!-- <div> < table> <p style=\"x\"> --><p>a</p>"), nullptr},
      {"text in UTF-8", Page("<p>\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80 &#x10FFFF;</p>"), nullptr},
      {"lists and tables in items and cells",
       Page("<ul><li><ul><li>a</li></ul></li></ul><table><tr><td><p>a</p><ol><li>b</li></ol></td></tr></table>"),
       nullptr},
      // What the help window reads as a tag where a "<" stands.
      {"a blank after <", Page("< table>< tr>< td>x"),
       "line 1: a \"<\" that begins no tag as our pages write one: \"< table>"},
      {"a line end after <", Page("<\ntable><\ntr><\ntd>x"), "begins no tag"},
      {"a tab after <", Page("<\ttable>"), "begins no tag"},
      {"a no-break space after <", Page("<\xC2\xA0table>"), "begins no tag"},
      {"a less-than sign in text", Page("<p>a < b</p>"), "begins no tag"},
      {"a blank after </", Page("<p>x</ p>"), "begins no tag"},
      {"a blank before > of an end tag", Page("<p>x</p >"), "begins no tag"},
      {"a name in quotes", Page("<\"p\">x</p>"), "begins no tag"},
      {"a name by its entities", Page("<t&#97;ble>"), "the element \"<t&#97;ble>\""},
      {"a slash closing a start tag", Page("<p/>"), "begins no tag"},
      {"a declaration", "<!DOCTYPE html>" + Page(""), "begins no tag"},
      {"a processing instruction", "<?xml version=\"1.0\"?>" + Page(""), "begins no tag"},
      {"a comment after a blank", Page("< !-- x -->"), "begins no tag"},
      {"a comment without its end", Page("<!-- <p>"), "a comment without its end"},
      {"a < at the end", "<", "begins no tag"},
      // Elements and attributes our pages do not use.
      {"a division", Page("<div>x</div>"), "the element \"<div>\", which our help pages do not use"},
      {"a span", Page("<p><span>x</span></p>"), "the element \"<span>\""},
      {"a picture", Page("<p><img src=\"x.png\"></p>"), "the element \"<img"},
      {"a style sheet", "<html><head><link rel=\"stylesheet\" href=\"x.css\"></head></html>", "the element \"<link"},
      {"an inline style sheet", "<html><head><style>p { margin: 1e9px }</style></head></html>",
       "the element \"<style>\""},
      {"a line break", Page("<p>a<br>b</p>"), "the element \"<br>\""},
      {"a style", Page("<p style=\"margin-top:10000000px\">x</p>"),
       "the attribute \"style\" of <p>, which our help pages do not use"},
      {"a column span", Page("<table><tr><td colspan=\"5000\">x</td></tr></table>"),
       "the attribute \"colspan\" of <td>"},
      {"a row span", Page("<table><tr><td rowspan=\"5000\">x</td></tr></table>"), "the attribute \"rowspan\""},
      {"an alignment", Page("<p align=\"center\">x</p>"), "the attribute \"align\""},
      {"an attribute in upper case", Page("<table STYLE=\"x\"></table>"), "the attribute \"style\""},
      {"a wider border", Page("<table border=\"5\"></table>"),
       "border=\"5\" of <table>: a whole number of pixels up to 4"},
      {"the widest border", Page("<table border=\"4\"></table>"), nullptr},
      {"a wider padding", Page("<table cellpadding=\"17\"></table>"), "cellpadding=\"17\""},
      {"the widest padding", Page("<table cellpadding=\"16\"></table>"), nullptr},
      {"a border below 0", Page("<table border=\"-1\"></table>"), "border=\"-1\""},
      {"a border of a fraction", Page("<table border=\"1.5\"></table>"), "border=\"1.5\""},
      {"a border of many digits", Page("<table border=\"0001\"></table>"), "border=\"0001\""},
      {"a border by its entity", Page("<table border=\"&#49;\"></table>"), "border=\"&#49;\""},
      {"an empty border", Page("<table border=\"\"></table>"), "border=\"\""},
      {"another encoding", "<html><head><meta charset=\"latin1\"></head></html>", "our pages write charset=\"utf-8\""},
      {"a value without quotes", Page("<table border=1></table>"), "begins no tag"},
      {"a value in single quotes", Page("<table border='1'></table>"), "begins no tag"},
      {"a value with blanks around =", Page("<table border = \"1\"></table>"), "begins no tag"},
      {"an attribute without its value", Page("<table border></table>"), "begins no tag"},
      {"attributes without a blank", Page("<table border=\"1\"cellpadding=\"4\"></table>"), "begins no tag"},
      {"a value without its end", Page("<table border=\"1></table>"), "border="},
      // Elements where the help window would put them elsewhere than written.
      {"a cell outside a row", Page("<table><td>x</td></table>"), "<td> where our pages never put it (in <table>)"},
      {"a row outside a table", Page("<tr><td>x</td></tr>"), "<tr> where our pages never put it (in <body>)"},
      {"a paragraph in a paragraph", Page("<p><b><p>x</p></b></p>"), "<p> where our pages never put it (in <b>)"},
      {"a list item in a list item", Page("<ul><li><li>x</li></li></ul>"),
       "<li> where our pages never put it (in <li>)"},
      {"a body in the head", "<html><head><body></body></head></html>",
       "<body> where our pages never put it (in <head>)"},
      {"a heading in the title", "<html><head><title><h2>x</h2></title></head></html>", "<h2> where"},
      {"bold text right in the body", Page("<b>x</b>"), "<b> where our pages never put it (in <body>)"},
      {"a page without its html", "<p>x</p>", "<p> where our pages never put it"},
      // End tags that do not close the element opened last.
      {"an end tag over an open element", Page("<p><b>x</p>"),
       "the end tag \"</p>\" closes no element open innermost (<b> is)"},
      {"an end tag of nothing open", Page("<p>x</p></p>"), "the end tag \"</p>\" closes no element"},
      {"an end tag of the page's encoding", "<html><head><meta charset=\"utf-8\"></meta></head></html>",
       "the end tag \"</meta>\" of an element our help pages do not use"},
      {"an end tag of no element of ours", Page("</div>"),
       "the end tag \"</div>\" of an element our help pages do not use"},
      {"an element left open", "<html><body><p>x", "<p> is not closed"},
      // Bytes the help window would read otherwise than as they stand.
      {"a < written in two bytes",
       Page("<p>\xC0\xBC"
            "div></p>"),
       "a byte that is not UTF-8"},
      {"a character cut before a <", Page("<p>\xE2</p>"), "a byte that is not UTF-8"},
      {"a surrogate", Page("<p>\xED\xA0\x80</p>"), "a byte that is not UTF-8"},
      {"beyond the last character", Page("<p>\xF4\x90\x80\x80</p>"), "a byte that is not UTF-8"},
      {"a Windows-1252 page",
       Page("<p>Temperatur in \xB0"
            "C</p>"),
       "a byte that is not UTF-8"},
      {"the line of the refusal", "<html>\n<body>\n\n<p style=\"x\">", "line 4: the attribute \"style\""},
  };
  // For every case the verdict must match "taken" exactly, and for a refused case the reason must
  // contain the expected piece.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HelpPageCheck check = CheckHelpPage(c.html);
    EXPECT_EQ(check.verdict.ok, c.refusal == nullptr) << check.verdict.reason;
    if (c.refusal) {
      EXPECT_NE(check.verdict.reason.find(c.refusal), std::string::npos) << check.verdict.reason;
    }
  }
}

// A table whose first row holds `widest` cells and whose other rows are empty, `rows` rows in all:
// the help window builds it `rows` times `widest` cells.
std::string RaggedTable(int widest, int rows) {
  // Holds 1 + rows table and row elements plus `widest` cells, yet counts as rows × widest cells,
  // because every row is as wide as the widest; RaggedTable(100, 1891) writes 100 td elements but
  // builds 189,100 cells.
  return "<table><tr>" + Repeated("<td>x</td>", widest) + "</tr>" + Repeated("<tr></tr>", rows - 1) + "</table>";
}

// The shape of a page taken is the shape written; the limits stop the check one past them.
TEST(HelpFiles, ShapeOfAPage) {
  // depth is the deepest element nesting, elements the number of start tags read, tables the
  // deepest nesting of tables (two side by side give 1, two nested give 2), and cells the cells
  // the help window would build.
  struct Case {
    const char* name;
    std::string html;
    int depth, elements, tables, cells;
  };
  const std::string cell = "<table><tr><td>";
  const std::string cellEnd = "</td></tr></table>";
  const std::string item = "<ul><li>";
  const std::string itemEnd = "</li></ul>";
  // Rows of 3, 0 and 1 cells, widest 3, in 3 rows: 3 × 3 = 9 cells from 8 elements (table, 3 tr, 3
  // td, 1 th).
  const std::string ragged = "<table><tr><td>a</td><td>b</td><td>c</td></tr><tr></tr><tr><th>d</th></tr></table>";
  constexpr int kWidest = 100;
  // The number of 100-cell rows that exactly fill the cell limit; the "cells to the limit" case
  // expects exactly kMaxHelpPageCells cells from it.
  constexpr int kRowsToTheLimit = kMaxHelpPageCells / kWidest;
  // In the nested table case, the outer table has rows of 1 and 2 cells, so it builds 2 × 2 = 4
  // cells, and the inner one adds 9. That makes 13 cells and 6 + 8 = 14 elements. Seven ul/li
  // pairs put the innermost li at depth 2 + 14 = 16, which that case expects to be
  // kMaxHelpPageNesting. With 3,000 tables nested, the check stops at the third table, after 7
  // elements and 2 cells.
  const Case cases[] = {
      {"no element", "a &lt; b", 0, 0, 0, 0},
      {"the skeleton", Page(""), kSkeletonDepth, kSkeletonElements, 0, 0},
      {"a paragraph", Page("<p><b><i>x</i></b></p>"), kBodyDepth + 3, kSkeletonElements + 3, 0, 0},
      {"two tables nested", Page(cell + cell + "x" + cellEnd + cellEnd), kBodyDepth + 6, kSkeletonElements + 6, 2, 2},
      {"two tables side by side", Page(cell + cellEnd + cell + cellEnd), kBodyDepth + 3, kSkeletonElements + 6, 1, 2},
      {"a ragged table, as wide as its widest row", Page(ragged), kBodyDepth + 3, kSkeletonElements + 8, 1, 3 * 3},
      {"a ragged table in a ragged table's cell",
       Page("<table><tr><td>" + ragged + "</td></tr><tr><td></td><td></td></tr></table>"), kBodyDepth + 6,
       kSkeletonElements + 14, 2, 3 * 3 + 2 * 2},
      {"nested to the limit", Page(Repeated(item, 7) + Repeated(itemEnd, 7)), kMaxHelpPageNesting,
       kSkeletonElements + 14, 0, 0},
      {"nested beyond the limit", Page(Repeated(item, 8) + Repeated(itemEnd, 8)), kMaxHelpPageNesting + 1,
       kSkeletonElements + 15, 0, 0},
      {"tables nested beyond the limit", Page(Repeated(cell, 3000)), kBodyDepth + 7, kSkeletonElements + 7, 3, 2},
      {"elements to the limit", Page(Repeated("<p>x</p>", kMaxHelpPageElements - kSkeletonElements)), kSkeletonDepth,
       kMaxHelpPageElements, 0, 0},
      {"elements beyond the limit", Page(Repeated("<p>x</p>", 36000)), kSkeletonDepth, kMaxHelpPageElements + 1, 0, 0},
      {"cells to the limit", Page(RaggedTable(kWidest, kRowsToTheLimit)), kBodyDepth + 3,
       kSkeletonElements + 1 + kRowsToTheLimit + kWidest, 1, kMaxHelpPageCells},
      {"cells beyond the limit", Page(RaggedTable(kWidest, 1890)), kBodyDepth + 3,
       kSkeletonElements + 1 + kRowsToTheLimit + 1 + kWidest, 1, kMaxHelpPageCells + kWidest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HelpPageCheck check = CheckHelpPage(c.html);
    EXPECT_EQ(check.shape.depth, c.depth);
    EXPECT_EQ(check.shape.elements, c.elements);
    EXPECT_EQ(check.shape.tables, c.tables);
    EXPECT_EQ(check.shape.cells, c.cells);
    // The verdict is worked out from the expected shape, so each case states both its counts and
    // whether the page is taken; a page exactly at every limit must be taken.
    const bool within = c.depth <= kMaxHelpPageNesting && c.elements <= kMaxHelpPageElements &&
                        c.tables <= kMaxHelpTableNesting && c.cells <= kMaxHelpPageCells;
    EXPECT_EQ(check.verdict.ok, within) << check.verdict.reason;
  }
}

// The pages that froze the help window within every other limit (a few thousand elements, 18
// kilobytes) are refused by the cells the window would build for them, as soon as the check has
// read one row or cell past the limit.
TEST(HelpFiles, TablesTheHelpWindowWouldBuildTooLargeAreRefused) {
  struct Case {
    const char* name;
    std::string html;
  };
  // Twenty cells in one row, each holding a table of 40 rows whose widest row has 41 cells: 20 ×
  // 40 × 41 = 32,800 cells built, plus the outer 20, from a page of a few thousand elements.
  const std::string nestedRagged =
      "<table><tr>" +
      Repeated("<td><table><tr>" + Repeated("<td></td>", 41) + "</tr>" + Repeated("<tr></tr>", 39) + "</table></td>",
               20) +
      "</tr></table>";
  const Case cases[] = {
      {"a first row of 100 cells over 1,890 empty rows", Page(RaggedTable(100, 1891))},
      {"a first row of 1,000 cells over 989 empty rows", Page(RaggedTable(1000, 990))},
      {"20 ragged tables of 40 rows by 41 cells nested in a row", Page(nestedRagged)},
      {"40 rows of 26 cells",
       Page("<table>" + Repeated("<tr>" + Repeated("<td>x</td>", 26) + "</tr>", 40) + "</table>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each page fits the byte limit, so the refusal can come only from the cells the window would
    // build.
    ASSERT_LE(c.html.size(), kMaxHelpPageBytes);
    const HelpPageCheck check = CheckHelpPage(c.html);
    EXPECT_FALSE(check.verdict);
    EXPECT_NE(check.verdict.reason.find("tables too large (more than " + std::to_string(kMaxHelpPageCells) +
                                        " cells, every row of a table counted as wide as its widest)"),
              std::string::npos)
        << check.verdict.reason;
    // The check stops soon after the cell limit is crossed, so it counts past the limit by at most
    // the element limit and never builds the whole table.
    EXPECT_GT(check.shape.cells, kMaxHelpPageCells);
    EXPECT_LE(check.shape.cells, kMaxHelpPageCells + kMaxHelpPageElements);
  }
}

// The pages that crashed the program or kept it from ending are refused at their first tag that is
// not ours, long before their end, and the refusal names the page.
TEST(HelpFiles, ThePagesThatStoppedTheProgramAreRefusedAtOnce) {
  // The temporary folder gives ReadHelpPage real files, so the reason it returns can be checked to
  // name the path.
  test::TempDir dir;
  struct Case {
    const char* name;
    std::string html;
    const char* refusal;
  };
  // Builds `times` paragraphs, each with the given style attribute.
  const auto paragraphs = [](const std::string& style, int times) {
    return Page(Repeated("<p style=\"" + style + "\">x</p>", times));
  };
  const Case cases[] = {
      {"3,000 tables nested, each tag after a blank", Page(Repeated("< table>< tr>< td>", 3000)), "begins no tag"},
      {"the same 40 times", Page(Repeated("< table>< tr>< td>", 40)), "begins no tag"},
      {"the same after line ends", Page(Repeated("<\ntable><\ntr><\ntd>", 40)), "begins no tag"},
      {"a top margin of 10,000,000 pixels ten times", paragraphs("margin-top:10000000px", 10), "\"style\""},
      {"a line height of 1,000,000 %", paragraphs("line-height:1000000%", 1), "\"style\""},
      {"20,000 divisions after a blank", Page(Repeated("< div>", 20000)), "begins no tag"},
      {"20,000 divisions", Page(Repeated("<div>", 20000)), "the element \"<div>\""},
      {"a span of 5,000 columns on 300 rows",
       Page("<table>" + Repeated("<tr><td colspan=5000>x</td></tr>", 300) + "</table>"), "\"colspan\""},
      {"3,000 tables nested", Page(Repeated("<table><tr><td>", 3000)), "tables nested too deep"},
  };
  // The most elements the check may read before refusing: the 5 of the frame, three per table
  // (table, tr, td) up to the table nesting limit, and the three of the table beyond it.
  constexpr int kReadBeforeRefusing = kSkeletonElements + 3 * kMaxHelpTableNesting + 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HelpPageCheck check = CheckHelpPage(c.html);
    EXPECT_FALSE(check.verdict) << check.verdict.reason;
    EXPECT_NE(check.verdict.reason.find(c.refusal), std::string::npos) << check.verdict.reason;
    EXPECT_LE(check.shape.elements, kReadBeforeRefusing);
    // A refused read must leave whatever the caller already held untouched.
    std::string bytes = "kept";
    const std::string path = dir.write("13000.html", c.html);
    const ReadResult read = ReadHelpPage(path, bytes);
    // ReadHelpPage gives the same reason as CheckHelpPage, with the file's path and a comma in
    // front.
    EXPECT_EQ(read.reason, path + ", " + check.verdict.reason);
    EXPECT_EQ(bytes, "kept");
  }
}

// A page larger, nested deeper or of more elements than ours could be is refused, and the bytes
// the caller holds stay as they were; pages at the limits are read.
TEST(HelpFiles, APageBeyondWhatOursCouldBeIsRefused) {
  test::TempDir dir;
  struct Case {
    const char* name;
    std::string html;
    const char* refusal;  // nullptr: read
  };
  // Each row is 49 bytes, so 36,000 rows come to 1,764,000 bytes; the expected refusal is the file
  // size, found before any element is counted.
  const std::string rows = Repeated("<tr><td>a</td><td>b</td><td>c</td><td>d</td></tr>", 36000);
  // Paragraphs filling kMaxHelpPageElements, plus the 5 of the frame, go 5 past the element limit.
  // A single row holding that many cells is expected to be refused for its cells rather than its
  // elements. A page of plain x's holds no element, so only its byte count decides.
  const Case cases[] = {
      {"a page of ours", Page("<p>Help</p>"), nullptr},
      {"nested too deep", Page(Repeated("<ul><li>", 3000)), "nested too deep"},
      {"a table of 36,000 rows", Page("<table>" + rows + "</table>"), "file too large"},
      {"paragraphs beyond the limit", Page(Repeated("<p>x</p>", kMaxHelpPageElements)), "too many elements"},
      {"cells beyond the limit", Page("<table><tr>" + Repeated("<td>x</td>", kMaxHelpPageElements) + "</tr></table>"),
       "tables too large"},
      {"elements to the limit", Page(Repeated("<p>x</p>", kMaxHelpPageElements - kSkeletonElements)), nullptr},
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
      EXPECT_NE(read.reason.find(dir.file("page.html")), std::string::npos) << read.reason;
      EXPECT_EQ(bytes, "kept");
    } else {
      EXPECT_EQ(bytes, c.html);
    }
  }
}

// A picture or a style sheet comes only from a regular file inside the help folder: a device, a
// pipe, a file outside the folder or a link leading out of it is refused, never waited for.
TEST(HelpFiles, ResourcesComeOnlyFromRegularFilesOfTheHelpFolder) {
  // Builds a help folder with a sub-folder, a file beside the folder, an oversized picture, a
  // named pipe and five links: one to an absolute path outside, one relative path out, one to
  // /dev/zero, one to a file inside, and one to the parent folder.
  test::TempDir dir;
  const fs::path help = dir.path() / "help";
  fs::create_directories(help / "pictures");
  dir.write("help/pic.png", "picture");
  dir.write("help/pictures/inner.png", "inner picture");
  dir.write("help/style.css", "h2 { color: red }");
  dir.write("outside.png", "outside");
  dir.write("help/large.png", std::string(kMaxHelpResourceBytes + 1, 'x'));
  // Opening a named pipe that no one writes to would block, so a refusal here shows the pipe is
  // turned down rather than read.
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
  // Taken paths are relative paths that stay inside the folder (even through ".."), the absolute
  // path of a file inside, and a link to a file inside. Refused are devices, pipes, paths or links
  // leading out, a file over kMaxHelpResourceBytes, missing names, folders and the empty name.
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
    // A reason is given exactly when the read fails.
    EXPECT_EQ(read.reason.empty(), read.ok);
  }
  std::string bytes;
  // A help folder that does not exist refuses every resource; the ReadResult is tested as a bool
  // here.
  EXPECT_FALSE(ReadHelpResource(dir.file("no-help"), "pic.png", bytes));
}

}  // namespace
}  // namespace qv
