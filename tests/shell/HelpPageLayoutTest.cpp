// Pages built from the parts of the help pages that once stopped the program (tables, lists and
// paragraphs nested and repeated by the thousand, tables as wide as their widest row, spans of
// cells, lengths of style, the spellings of a tag that the help window's HTML reader takes for a
// tag), and the pages of the help-page fuzzer's corpus, are refused with the page's name, or are
// pages the help window lays out at once: well within the time a hang would take, their tables
// nested no deeper and of no more cells than the check measured.
#include "common/HelpFiles.h"
#include "common/TextFile.h"
#include "frame/HelpWindow.h"
#include "support/HangLimit.h"
#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr int kTopic = 13000;

std::string Repeated(const std::string& part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

// A page made of the parts of the family, chosen by a seeded generator: most parts as our pages
// write them, some in a spelling or with an attribute the help window reads otherwise, counts from
// one to thousands, nesting to forty levels.
class PageMaker {
 public:
  explicit PageMaker(unsigned seed) : rng_(seed) {}

  std::string Make() {
    static constexpr std::size_t kBudgets[] = {2 * 1024, 16 * 1024, 64 * 1024, 120 * 1024, 200 * 1024};
    budget_ = kBudgets[Below(static_cast<int>(std::size(kBudgets)))];
    hostile_ = OneIn(2);
    out_ = "<html><head><meta charset=\"utf-8\"><title>Generated</title></head>";
    Element("body", "", [this] { Blocks(0); });
    out_ += "</html>";
    return std::move(out_);
  }

 private:
  static constexpr int kDeepest = 40;
  std::mt19937 rng_;
  std::string out_;
  std::size_t budget_ = 0;  // the size at which the page is closed; the largest beyond a page's
  bool hostile_ = false;    // whether the page has parts the help window reads otherwise than ours

  bool Full() const { return out_.size() > budget_; }
  std::size_t Room() const { return Full() ? 0 : budget_ - out_.size(); }
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  // Whether to take a part of the family that our pages never write: one in `n` of a hostile page's.
  bool Hostile(int n) { return hostile_ && OneIn(n); }
  template <std::size_t N>
  const char* Pick(const char* const (&choices)[N]) {
    return choices[Below(static_cast<int>(N))];
  }
  int Count() {
    static constexpr int kCounts[] = {1, 1, 1, 2, 3, 5, 10, 40, 300, 3000};
    return kCounts[Below(static_cast<int>(std::size(kCounts)))];
  }
  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }

  // A start tag, mostly as our pages write it; else in a spelling the help window reads as a tag
  // (after a blank or a line end, in upper case, a line end before '>', closed by '/', its first
  // letter by its entity).
  std::string StartTag(const std::string& name, const std::string& attributes) {
    switch (Hostile(10) ? Below(6) : -1) {
      case 0: return "< " + name + attributes + ">";
      case 1: return "<\n" + name + attributes + ">";
      case 2: return "<" + Upper(name) + attributes + ">";
      case 3: return "<" + name + attributes + "\n>";
      case 4: return "<" + name + attributes + "/>";
      case 5: return "<&#" + std::to_string(static_cast<int>(name[0])) + ";" + name.substr(1) + attributes + ">";
      default: return "<" + name + attributes + ">";
    }
  }
  std::string EndTag(const std::string& name) {
    switch (Hostile(20) ? Below(3) : -1) {
      case 0: return "</ " + name + ">";
      case 1: return "</" + Upper(name) + ">";
      case 2: return "";  // left open
      default: return "</" + name + ">";
    }
  }

  void Element(const std::string& name, const std::string& attributes, const std::function<void()>& content) {
    out_ += StartTag(name, attributes);
    content();
    out_ += EndTag(name);
  }

  // A table's border and padding of every size; now and then a length of style, a span of cells,
  // a width.
  std::string Attributes(const std::string& element) {
    static constexpr const char* kPixels[] = {"0", "1", "4", "16"};
    static constexpr const char* kBeyond[] = {"5", "17", "10000000"};
    static constexpr const char* kLarge[] = {"2", "50", "5000", "1000000", "10000000"};
    std::string a;
    const auto pixels = [&] { return std::string(Hostile(4) ? Pick(kBeyond) : Pick(kPixels)); };
    if (element == "table" && OneIn(2)) a += " border=\"" + pixels() + "\"";
    if (element == "table" && OneIn(2)) a += " cellpadding=\"" + pixels() + "\"";
    if (!Hostile(15)) return a;
    const std::string large = Pick(kLarge);
    switch (Below(5)) {
      case 0: return a + " style=\"margin-top:" + large + "px\"";
      case 1: return a + " style=\"line-height:" + large + "%\"";
      case 2: return a + " colspan=" + large;
      case 3: return a + " rowspan=\"" + large + "\"";
      default: return a + " width=\"" + large + "\"";
    }
  }

  void Text() {
    switch (Below(12)) {
      case 0: out_ += std::string(std::min(static_cast<std::size_t>(Count()) * 40, Room()), 'x'); break;  // a word
      case 1: out_ += "a &lt; b &#x10FFFF; &deg;"; break;
      case 2: out_ += Hostile(4) ? "a < b" : "T &gt; T(crit)"; break;
      default: out_ += Repeated("word ", Below(30) + 1);
    }
  }

  void Inline(int depth) {
    static constexpr const char* kText[] = {"b", "i", "code", "sub", "sup"};
    static constexpr const char* kForeign[] = {"span", "br", "img src=\"x.png\"", "a href=\"1.html\"",
                                               "font size=\"7\""};
    Text();
    if (depth < kDeepest && OneIn(3)) Element(Pick(kText), "", [&] { Inline(depth + 1); });
    if (Hostile(60)) out_ += "<" + std::string(Pick(kForeign)) + ">x";
  }

  void Blocks(int depth) {
    const int count = Count();
    for (int i = 0; i < count && !Full(); ++i) Block(depth);
  }

  void Block(int depth) {
    const int kind = Below(depth < kDeepest ? 40 : 12) + (Hostile(40) ? 40 : 0);
    if (kind < 12) {
      Element("p", Attributes("p"), [&] { Inline(depth); });
    } else if (kind < 18 && (depth == 0 || hostile_)) {
      Element(OneIn(2) ? "h2" : "h3", "", [&] { Inline(depth); });
    } else if (kind < 26) {
      List(depth);
    } else if (kind < 36) {
      Table(depth);
    } else if (kind < 40) {
      Chain();
    } else {
      Element(OneIn(2) ? "div" : "blockquote", Attributes("div"), [&] { Blocks(depth + 1); });
    }
  }

  void List(int depth) {
    Element(OneIn(2) ? "ul" : "ol", "", [&] {
      const int items = Count();
      for (int i = 0; i < items && !Full(); ++i)
        Element("li", "", [&] {
          Inline(depth);
          if (OneIn(3)) Blocks(depth + 1);
        });
    });
  }

  void Table(int depth) {
    Element("table", Attributes("table"), [&] {
      const int rows = Count();
      for (int r = 0; r < rows && !Full(); ++r)
        Element("tr", "", [&] {
          const int cells = Count();
          for (int c = 0; c < cells && !Full(); ++c)
            Element(OneIn(5) ? "th" : "td", Attributes("td"), [&] {
              Inline(depth);
              if (OneIn(4)) Blocks(depth + 1);
            });
        });
    });
  }

  // Elements nested by the hundred or thousand: tables in cells, lists in items, text in text.
  void Chain() {
    static constexpr const char* kLinks[][3] = {{"table", "tr", "td"}, {"ul", "li", ""}, {"b", "i", ""}};
    const auto& link = kLinks[Below(3)];
    std::string open, close;
    for (const char* name : link)
      if (*name) open += StartTag(name, Attributes(name));
    for (int k = 2; k >= 0; --k)
      if (*link[k]) close += EndTag(link[k]);
    const int times = std::min(Count(), static_cast<int>(Room() / (open.size() + close.size())) + 1);
    const bool inParagraph = std::string(link[0]) == "b";
    if (inParagraph) out_ += "<p>";
    out_ += Repeated(open, times) + "x" + Repeated(close, times);
    if (inParagraph) out_ += "</p>";
  }
};

struct Layout {
  qint64 milliseconds = 0;
  int tableDepth = 0;
  int cells = 0;  // of every table, as many as the document holds
};

// How deep the tables in `frame` nest, and how many cells they hold.
void MeasureTables(QTextFrame* frame, int depth, Layout& layout) {
  layout.tableDepth = std::max(layout.tableDepth, depth);
  for (QTextFrame* child : frame->childFrames()) {
    const auto* table = qobject_cast<QTextTable*>(child);
    if (table) layout.cells += table->rows() * table->columns();
    MeasureTables(child, depth + (table ? 1 : 0), layout);
  }
}

// The topic's page of `dir` laid out in the help window, as the user opens it.
Layout LayOut(const test::TempDir& dir) {
  QElapsedTimer timer;
  timer.start();
  HelpWindow window(dir.str());
  window.show();
  window.ShowTopic(kTopic);
  auto* browser = window.findChild<QTextBrowser*>();
  EXPECT_NE(browser, nullptr);
  if (!browser) return {};
  browser->document()->size();
  Layout layout{timer.elapsed()};
  MeasureTables(browser->document()->rootFrame(), 0, layout);
  return layout;
}

// A page either refused, naming the page, or shown as it is and laid out at once; how long the
// layout took, -1 for a page refused.
qint64 ExpectRefusedOrLaidOutAtOnce(const test::TempDir& dir, const std::string& page) {
  const std::string name = std::to_string(kTopic) + ".html";
  dir.write(name, page);
  const QString shown = HelpPageHtml(dir.str(), kTopic);
  if (shown != QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size()))) {
    EXPECT_TRUE(shown.contains("The help page is not shown: ")) << shown.left(300).toStdString();
    EXPECT_TRUE(shown.contains(QString::fromStdString(dir.file(name)))) << shown.left(300).toStdString();
    return -1;
  }
  const Layout layout = LayOut(dir);
  const HtmlShape measured = CheckHelpPage(page).shape;
  EXPECT_LT(layout.milliseconds, test::kHangAfter.count());
  EXPECT_LE(layout.tableDepth, measured.tables);
  EXPECT_LE(layout.cells, measured.cells);
  return layout.milliseconds;
}

// What a set of pages came to: how many were taken, how long their layouts took together and the
// longest.
struct SetLaidOut {
  int taken = 0;
  qint64 milliseconds = 0;
  qint64 slowest = 0;
  void Add(qint64 layout) {
    if (layout < 0) return;
    ++taken;
    milliseconds += layout;
    slowest = std::max(slowest, layout);
  }
};

// The set as a whole is laid out well within the time a hang would take.
void ExpectLaidOutAtOnce(const SetLaidOut& set) {
  ::testing::Test::RecordProperty("pages_taken", set.taken);
  ::testing::Test::RecordProperty("layouts_ms", static_cast<int>(set.milliseconds));
  ::testing::Test::RecordProperty("slowest_layout_ms", static_cast<int>(set.slowest));
  EXPECT_LT(set.milliseconds, test::kHangAfter.count());
}

// `pages` pages of `maker`, each refused or laid out at once; enough of them are taken that the
// layout is tried, enough refused that the check is.
template <class Maker>
void ExpectEachRefusedOrLaidOutAtOnce(Maker& maker, int pages) {
  test::TempDir dir;
  SetLaidOut set;
  for (int i = 0; i < pages; ++i) {
    SCOPED_TRACE("page " + std::to_string(i));
    set.Add(ExpectRefusedOrLaidOutAtOnce(dir, maker.Make()));
  }
  ExpectLaidOutAtOnce(set);
  EXPECT_GT(set.taken, pages / 5);
  EXPECT_LT(set.taken, pages * 4 / 5);
}

TEST(HelpPageLayout, EveryGeneratedPageIsRefusedOrLaidOutAtOnce) {
  PageMaker maker(5101);
  ExpectEachRefusedOrLaidOutAtOnce(maker, 400);
}

// Tables of every shape the help window builds: rectangular, ragged (a first row as wide as the
// table over empty rows, rows of any width up to the widest) and ragged tables nested in the cells
// of a row or a column, from a cell to thousands of rows and cells.
class TableMaker {
 public:
  explicit TableMaker(unsigned seed) : rng_(seed) {}

  std::string Make() {
    std::string body;
    const int tables = OneIn(3) ? 1 + Below(3) : 1;
    for (int t = 0; t < tables; ++t) body += OneIn(3) ? Nested() : Table(Rows(), Widest());
    return "<html><head><meta charset=\"utf-8\"><title>Tables</title></head><body>" + body + "</body></html>";
  }

 private:
  std::mt19937 rng_;

  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  int Pick(std::initializer_list<int> choices) { return *(choices.begin() + Below(static_cast<int>(choices.size()))); }
  int Rows() { return Pick({1, 2, 5, 10, 25, 40, 100, 990, 1891}); }
  int Widest() { return Pick({1, 2, 5, 9, 25, 41, 100, 1000}); }

  std::string Table(int rows, int widest) {
    static constexpr const char* kAttributes[] = {"", " border=\"1\"", " border=\"4\" cellpadding=\"16\""};
    std::string table = "<table" + std::string(kAttributes[Below(3)]) + ">";
    const int shape = Below(3);  // rectangular, a wide first row over empty rows, rows of any width
    for (int r = 0; r < rows; ++r) {
      const int cells = shape == 0 || r == 0 ? widest : shape == 1 ? 0 : Below(widest + 1);
      table += "<tr>";
      for (int c = 0; c < cells; ++c) table += OneIn(4) ? "<th>x</th>" : "<td>x</td>";
      table += "</tr>";
    }
    return table + "</table>";
  }

  // Ragged tables in the cells of an outer table: its first row, or its first column.
  std::string Nested() {
    const int count = Pick({1, 2, 5, 10, 20});
    const int rows = Pick({1, 5, 10, 40});
    const int widest = Pick({1, 9, 41});
    const bool inARow = OneIn(2);
    std::string table = "<table border=\"1\">" + std::string(inARow ? "<tr>" : "");
    for (int k = 0; k < count; ++k) {
      const std::string cell = "<td>" + Table(rows, widest) + "</td>";
      table += inARow ? cell : "<tr>" + cell + "</tr>";
    }
    return table + (inARow ? "</tr>" : "") + "</table>";
  }
};

TEST(HelpPageLayout, EveryGeneratedTableIsRefusedOrLaidOutAtOnce) {
  TableMaker maker(5702);
  ExpectEachRefusedOrLaidOutAtOnce(maker, 120);
}

// The fuzzer's corpus: our own pages and tables at and beyond the cells the window may build.
TEST(HelpPageLayout, EveryPageOfTheFuzzCorpusIsRefusedOrLaidOutAtOnce) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  SetLaidOut set;
  int pages = 0;
  for (const char* corpus : {"data/program/help", "fuzz/common/corpus-help-tables"})
    for (const auto& entry : fs::directory_iterator(fs::path(test::SourceFolder()) / corpus)) {
      SCOPED_TRACE(entry.path().string());
      std::string page;
      ASSERT_TRUE(ReadFileBytes(entry.path().string(), page));
      set.Add(ExpectRefusedOrLaidOutAtOnce(dir, page));
      ++pages;
    }
  ExpectLaidOutAtOnce(set);
  EXPECT_GT(pages, 30);
  EXPECT_GT(set.taken, 30);
}

// The pages the check takes that are the hardest to lay out: two tables nested with as many cells
// as a page may have at the widest border and padding, a row of that many cells and a first row of
// 100 over empty rows to the limit, a word as long as a page in a nested cell, in a paragraph and in
// 100 nested cells side by side, lists nested to the limit. Each takes about a second here.
TEST(HelpPageLayout, PagesAtTheLimitsAreLaidOutAtOnce) {
  const auto page = [](const std::string& body) {
    return "<html><head><meta charset=\"utf-8\"><title>T</title></head><body>" + body + "</body></html>";
  };
  const std::string table = "<table border=\"4\" cellpadding=\"16\">";
  constexpr int kInnerWidth = 9;
  const std::string inner =
      table + Repeated("<tr>" + Repeated("<td>x</td>", kInnerWidth) + "</tr>", (kMaxHelpPageCells - 1) / kInnerWidth) +
      "</table>";
  constexpr int kFirstRow = 100;
  const std::string longWord(120 * 1024, 'x');
  const std::string cases[] = {
      page(table + "<tr><td>" + inner + "</td></tr></table>"),
      page(table + "<tr>" + Repeated("<td>x</td>", kMaxHelpPageCells) + "</tr></table>"),
      page(table + "<tr>" + Repeated("<td>x</td>", kFirstRow) + "</tr>" +
           Repeated("<tr></tr>", kMaxHelpPageCells / kFirstRow - 1) + "</table>"),
      page(table + "<tr><td>" + table + "<tr><td>" + longWord + "</td></tr></table></td></tr></table>"),
      page("<p>" + longWord + "</p>"),
      page(table + "<tr>" +
           Repeated("<td>" + table + "<tr><td>" + std::string(1200, 'x') + "</td></tr></table></td>", 100) +
           "</tr></table>"),
      page(Repeated("<ul><li>", 7) + Repeated("word ", 20000) + Repeated("</li></ul>", 7)),
  };
  test::TempDir dir;
  for (const std::string& html : cases) {
    SCOPED_TRACE(html.substr(0, 200));
    ASSERT_TRUE(CheckHelpPage(html).verdict);
    EXPECT_GE(ExpectRefusedOrLaidOutAtOnce(dir, html), 0);
  }
}

}  // namespace
}  // namespace qv
