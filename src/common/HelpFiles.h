#pragma once
// The files of the program's help: our own pages in the help folder of the program folder. A page
// is a regular file of a sane size written as our pages are written: only the elements and
// attributes they use, each tag spelled so that the help window reads it as written, every element
// where it is written and closed by its end tag, nested and counted within what our pages could be.
// Anything else is refused with the page's name, never laid out, never waited for and never read
// to its end. A picture or a style sheet the help window is asked for comes only from a regular
// file inside the help folder (a link may lead to another file of it, never out of it).
#include "common/Outcome.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// Our pages are a few kilobytes; a page far beyond that is not one of them.
constexpr std::uintmax_t kMaxHelpPageBytes = 128 * 1024;
// A picture of a help page takes a few hundred kilobytes at most.
constexpr std::uintmax_t kMaxHelpResourceBytes = 4 * 1024 * 1024;
// Our pages nest their elements five deep at most. The help window lays out nested elements in a
// time that grows with every level (nested tables double it, thousands overflow the stack): a page
// nested deeper than this is not one of ours.
constexpr int kMaxHelpPageNesting = 16;
// Our pages hold fifty elements at most. The help window lays out a page in a time that grows
// faster than its elements (a table of 36,000 rows of 4 cells takes it minutes, during which the
// program serves no signal): a page of more elements than this is not one of ours.
constexpr int kMaxHelpPageElements = 2000;
// Our pages hold a table, never a table in a table's cell; a second level leaves room. Each level
// lays out the tables inside it again for every pass over its own cells.
constexpr int kMaxHelpTableNesting = 2;
// Our pages hold a table of a handful of cells. The help window builds every row of a table as
// wide as its widest row, the empty rows too (a first row of 100 cells over 1,890 empty rows makes
// 189,000 cells, laid out for more than half a minute while the program serves no signal): a page
// whose tables, each counted as its rows times its widest row, hold more cells than this is not
// one of ours.
constexpr int kMaxHelpPageCells = 1000;

// The elements our pages use, by their names in lower case, and the attributes they give an
// element, each with the values it may take: one word, or a whole number of pixels up to a bound
// (four times what our pages give). Nothing else of HTML is read: no style, no span of cells, no
// picture, no link, no style sheet.
std::span<const std::string_view> HelpPageElements();
struct HelpAttribute {
  std::string_view element;
  std::string_view name;
  std::string_view word;  // the one value it takes; empty: a whole number of pixels
  int maxPixels = 0;
};
std::span<const HelpAttribute> HelpPageAttributes();

// The shape of a page: how deep its elements nest, how many there are, how deep its tables nest,
// and how many cells the help window builds for its tables (each its rows times its widest row).
struct HtmlShape {
  int depth = 0;
  int elements = 0;
  int tables = 0;
  int cells = 0;
};

// A page's text checked against what our pages are: ok, or the line and what is refused there.
// The check reads the text as the help window's HTML reader does. That reader takes every '<' for
// the start of a tag, whatever follows it ("< table>" and "<" with a line end before "table" are
// tables, "a < b" a tag "b"), a comment from "<!--" to the next "-->", a name in any letter case, a
// value in quotes or without, with a character written by its entity ("&#97;") anywhere in a tag;
// it puts an element that does not belong where it stands elsewhere than written (a cell outside a
// row into a table of its own). So a page is taken only where that reading leaves no doubt:
// - in UTF-8, in which that reader finds each '<' where it stands;
// - each '<' directly followed by the name of an element of ours, by "/" and the name of an open
//   element with '>' right after it (closing the element opened last, so that every element ends
//   where it is written), or by "!--" of a comment;
// - each attribute after a blank, written name="value", one of ours with a value it may take;
// - each element inside an element that holds it in our pages (lists and tables in list items and
//   cells besides), where that reader puts it as written;
// - every element closed; nested at most kMaxHelpPageNesting deep, tables kMaxHelpTableNesting
//   deep, kMaxHelpPageElements elements at most, tables of kMaxHelpPageCells cells at most as the
//   help window builds them.
// The shape is the page's as far as the check read it: it stops one past a limit.
struct HelpPageCheck {
  ReadResult verdict;
  HtmlShape shape;
};
HelpPageCheck CheckHelpPage(std::string_view html);

// The page at `path`: a regular file of at most kMaxHelpPageBytes that passes CheckHelpPage; a link
// to one is followed. A refusal names the page.
ReadResult ReadHelpPage(const std::string& path, std::string& bytes);

// The picture or style sheet `name` a page of `helpFolder` shows: a name relative to the folder or
// an absolute one, which must lead (through any links) to a regular file inside the folder of at
// most kMaxHelpResourceBytes.
ReadResult ReadHelpResource(const std::string& helpFolder, const std::string& name, std::string& bytes);

}  // namespace qv
