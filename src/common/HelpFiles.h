#pragma once
// The files of the program's help: our own pages in the help folder of the program folder, with
// the pictures and style sheets they show. A page is a regular file of a sane size, nested no
// deeper than a page of ours could be; a picture or a style sheet comes only from a regular file
// inside the help folder (a link may lead to another file of it, never out of it). Anything else
// is refused, never waited for and never read to its end.
#include "common/Outcome.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Our pages are a few kilobytes; a page far beyond that is not one of them.
constexpr std::uintmax_t kMaxHelpPageBytes = 128 * 1024;
// A picture of a help page takes a few hundred kilobytes at most.
constexpr std::uintmax_t kMaxHelpResourceBytes = 4 * 1024 * 1024;
// Our pages nest their elements five deep at most. The help window lays out nested tables in a
// time that doubles with every level (twenty take minutes, thousands overflow the stack): a page
// nested deeper than this is not one of ours.
constexpr int kMaxHelpPageNesting = 16;
// Our pages hold a few dozen elements. The help window lays out a page in a time that grows
// faster than its elements (a table of 36,000 rows of 4 cells takes it minutes, during which the
// program serves no signal): a page of more elements than this is not one of ours.
constexpr int kMaxHelpPageElements = 2000;

// The shape of a page as the help window builds it: how deep its elements nest and how many
// there are. An end tag closes the element it names with every element opened inside it, an
// element without an end tag (an image, a line break) nests nothing, and a paragraph, a list item,
// a table cell or row that is still open is closed by the next of its kind in the same list or
// table. Every start tag of an element counts as one element. Counting stops as soon as the depth
// passes `depthLimit` or the elements pass `elementLimit`.
struct HtmlShape {
  int depth = 0;
  int elements = 0;
};
HtmlShape MeasureHtml(std::string_view html, int depthLimit = kMaxHelpPageNesting,
                      int elementLimit = kMaxHelpPageElements);

// The page at `path`: a regular file of at most kMaxHelpPageBytes, nested at most
// kMaxHelpPageNesting deep, of at most kMaxHelpPageElements elements; a link to one is followed.
ReadResult ReadHelpPage(const std::string& path, std::string& bytes);

// The picture or style sheet `name` a page of `helpFolder` shows: a name relative to the folder or
// an absolute one, which must lead (through any links) to a regular file inside the folder of at
// most kMaxHelpResourceBytes.
ReadResult ReadHelpResource(const std::string& helpFolder, const std::string& name, std::string& bytes);

}  // namespace qv
