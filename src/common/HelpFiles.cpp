#include "common/HelpFiles.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/TextFile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// What each element of our pages may hold, the page itself first: the elements our pages put
// there, lists and tables in list items and cells besides. Where the help window finds an element
// that its kind does not allow there, it puts it elsewhere than written (a cell outside a row into
// a table and a row of its own, a paragraph in a paragraph after it, a list item in a list item
// beside it, anything in the head out of sight); within these rules it puts every element where it
// is written.
struct ContentRule {
  std::string_view element;
  std::string_view holds;  // the elements of blocks it may hold, separated by blanks
  bool holdsText = false;  // and the elements of text: bold, italic, code, sub- and superscript
};
constexpr std::string_view kTextElements = "b i code sub sup";
constexpr std::array<ContentRule, 21> kContent = {{
    {"", "html"},
    {"html", "head body"},
    {"head", "title meta"},
    {"meta", ""},
    {"title", ""},
    {"body", "h2 h3 p ul ol table"},
    {"h2", "", true},
    {"h3", "", true},
    {"p", "", true},
    {"b", "", true},
    {"i", "", true},
    {"code", "", true},
    {"sub", "", true},
    {"sup", "", true},
    {"ul", "li"},
    {"ol", "li"},
    {"li", "p ul ol", true},
    {"table", "tr"},
    {"tr", "td th"},
    {"td", "p ul ol table", true},
    {"th", "p ul ol table", true},
}};
// The elements in the order of kContent, the page itself left out.
constexpr std::array<std::string_view, kContent.size() - 1> kElements = [] {
  std::array<std::string_view, kContent.size() - 1> names{};
  for (std::size_t i = 1; i < kContent.size(); ++i) names[i - 1] = kContent[i].element;
  return names;
}();
// A border of a pixel, a padding of four and the page's own encoding are what our pages give.
constexpr std::array<HelpAttribute, 3> kAttributes = {{
    {"meta", "charset", "utf-8", 0},
    {"table", "border", "", 4},
    {"table", "cellpadding", "", 16},
}};
// The element that has no content and no end tag.
constexpr std::string_view kEmptyElement = "meta";

bool IsWordOf(std::string_view words, std::string_view word) {
  for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
    const bool starts = at == 0 || words[at - 1] == ' ';
    const bool ends = at + word.size() == words.size() || words[at + word.size()] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

const ContentRule* RuleOf(std::string_view element) {
  const auto rule =
      std::find_if(kContent.begin(), kContent.end(), [&](const ContentRule& r) { return r.element == element; });
  return rule == kContent.end() ? nullptr : &*rule;
}

bool MayHold(std::string_view parent, std::string_view child) {
  const ContentRule* rule = RuleOf(parent);
  return IsWordOf(rule->holds, child) || (rule->holdsText && IsWordOf(kTextElements, child));
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where a text stops being UTF-8 in the shortest form of each character, of characters that exist;
// nothing when it is. Such a text the help window decodes without a replacement, so that every byte
// '<' is a '<' to it and no other byte is.
std::optional<std::size_t> FirstNonUtf8(std::string_view text) {
  constexpr char32_t kLastOfOneByte = 0x7F, kLastOfTwo = 0x7FF, kLastOfThree = 0xFFFF, kLast = 0x10FFFF;
  constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t cp = 0;
    if (!NextCodePoint(text, i, cp)) return start;
    const std::size_t shortest = cp <= kLastOfOneByte ? 1 : cp <= kLastOfTwo ? 2 : cp <= kLastOfThree ? 3 : 4;
    if (i - start != shortest || (cp >= kFirstSurrogate && cp <= kLastSurrogate) || cp > kLast) return start;
  }
  return std::nullopt;
}

// The page read tag by tag, the open elements kept as the help window keeps them.
class PageReader {
 public:
  explicit PageReader(std::string_view html) : html_(html) {}

  HelpPageCheck Read() {
    if (const std::optional<std::size_t> bad = FirstNonUtf8(html_)) {
      at_ = *bad;
      return Refused("a byte that is not UTF-8, the encoding of our pages");
    }
    while (at_ < html_.size()) {
      const std::size_t lt = html_.find('<', at_);
      if (lt == std::string_view::npos) break;
      at_ = lt;
      const bool read = html_.substr(at_, 4) == "<!--"                            ? Comment()
                        : at_ + 1 < html_.size() && html_[at_ + 1] == '/'         ? EndTag()
                        : at_ + 1 < html_.size() && IsAsciiLetter(html_[at_ + 1]) ? StartTag()
                                                                                  : Unreadable();
      if (!read) return {ReadResult::Failed(why_), shape_};
    }
    if (!open_.empty()) return Refused("<" + open_.back() + "> is not closed");
    return {{}, shape_};
  }

 private:
  std::string_view html_;
  std::size_t at_ = 0;             // where the reader stands
  std::vector<std::string> open_;  // the open elements, outermost first
  // A table as the help window builds it: every row as wide as the widest.
  struct TableSize {
    int rows = 0;
    int widest = 0;
    int cellsInRow = 0;  // of the row read last
    int Cells() const { return rows * widest; }
  };
  std::vector<TableSize> openTables_;  // outermost first
  int closedTableCells_ = 0;
  HtmlShape shape_;
  std::string why_;

  // The line of the place the reader stands at, counted from 1.
  std::size_t Line() const {
    const std::string_view before = html_.substr(0, at_);
    return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  }

  bool Fail(const std::string& what) {
    why_ = LineMessage(Line(), what);
    return false;
  }
  HelpPageCheck Refused(const std::string& what) {
    Fail(what);
    return {ReadResult::Failed(why_), shape_};
  }
  // The tag that begins where the reader stands, up to its '>', as a message quotes it.
  std::string Quoted() const {
    constexpr std::size_t kLongest = 24;
    const std::size_t end = html_.find('>', at_);
    const std::size_t length = end == std::string_view::npos ? kLongest + 1 : end + 1 - at_;
    return QuotedExcerpt(Utf8ToAnsi(html_.substr(at_, std::min(length, kLongest + 1))), kLongest);
  }

  bool Unreadable() {
    return Fail("a \"<\" that begins no tag as our pages write one: " + Quoted() +
                " (write \"&lt;\" for the character)");
  }

  // From "<!--" to the first "-->" after it, as the help window reads a comment.
  bool Comment() {
    const std::size_t end = html_.find("-->", at_ + 4);
    if (end == std::string_view::npos) return Fail("a comment without its end \"-->\"");
    at_ = end + 3;
    return true;
  }

  std::string Name(std::size_t& i) const {
    std::string name;
    while (i < html_.size() && (IsAsciiLetter(html_[i]) || IsAsciiDigit(html_[i]))) name += Lower(html_[i++]);
    return name;
  }

  static bool Known(std::string_view name) { return !name.empty() && RuleOf(name) != nullptr; }

  // "</name>": closes the element open innermost, which must be the one it names.
  bool EndTag() {
    std::size_t i = at_ + 2;
    const std::string name = Name(i);
    if (name.empty() || i >= html_.size() || html_[i] != '>') return Unreadable();
    if (!Known(name) || name == kEmptyElement)
      return Fail("the end tag " + Quoted() + " of an element our help pages do not use");
    if (open_.empty() || open_.back() != name)
      return Fail("the end tag " + Quoted() + " closes no element open innermost" +
                  (open_.empty() ? std::string() : " (<" + open_.back() + "> is)"));
    open_.pop_back();
    if (name == "table") {
      closedTableCells_ += openTables_.back().Cells();
      openTables_.pop_back();
    }
    at_ = i + 1;
    return true;
  }

  // "<name attribute="value" ...>".
  bool StartTag() {
    std::size_t i = at_ + 1;
    const std::string name = Name(i);
    if (!Known(name)) return Fail("the element " + Quoted() + ", which our help pages do not use");
    while (i < html_.size() && html_[i] != '>') {
      if (!IsBlank(html_[i])) return Unreadable();
      while (i < html_.size() && IsBlank(html_[i])) ++i;
      if (i < html_.size() && html_[i] != '>' && !Attribute(name, i)) return false;
    }
    if (i >= html_.size()) return Unreadable();
    if (!ElementAsWritten(name)) return false;
    at_ = i + 1;
    return Open(name);
  }

  // One attribute of the element `element` at `i`, which moves past it.
  bool Attribute(const std::string& element, std::size_t& i) {
    const std::string name = Name(i);
    if (name.empty()) return Unreadable();
    const auto rule = std::find_if(kAttributes.begin(), kAttributes.end(),
                                   [&](const HelpAttribute& a) { return a.element == element && a.name == name; });
    if (rule == kAttributes.end())
      return Fail("the attribute \"" + name + "\" of <" + element + ">, which our help pages do not use");
    if (i + 1 >= html_.size() || html_[i] != '=' || html_[i + 1] != '"') return Unreadable();
    const std::size_t valueStart = i + 2;
    const std::size_t valueEnd = html_.find('"', valueStart);
    if (valueEnd == std::string_view::npos) return Unreadable();
    const std::string_view value = html_.substr(valueStart, valueEnd - valueStart);
    i = valueEnd + 1;
    if (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '>') return Unreadable();
    if (!rule->word.empty()) {
      if (value == rule->word) return true;
      return Fail(name + "=" + QuotedExcerpt(Utf8ToAnsi(value)) + " of <" + element + ">: our pages write " + name +
                  "=\"" + std::string(rule->word) + "\"");
    }
    if (PixelsWithin(value, rule->maxPixels)) return true;
    return Fail(name + "=" + QuotedExcerpt(Utf8ToAnsi(value)) + " of <" + element +
                ">: a whole number of pixels up to " + std::to_string(rule->maxPixels));
  }

  static bool PixelsWithin(std::string_view value, int maxPixels) {
    constexpr std::size_t kDigitsAtMost = 3;
    if (value.empty() || value.size() > kDigitsAtMost || !std::all_of(value.begin(), value.end(), IsAsciiDigit))
      return false;
    return std::stoi(std::string(value)) <= maxPixels;
  }

  // An element where our pages put it: there the help window puts it as written.
  bool ElementAsWritten(const std::string& name) {
    const std::string parent = open_.empty() ? std::string() : open_.back();
    if (MayHold(parent, name)) return true;
    return Fail("<" + name + "> where our pages never put it" + (parent.empty() ? "" : " (in <" + parent + ">)"));
  }

  bool Open(const std::string& name) {
    ++shape_.elements;
    if (shape_.elements > kMaxHelpPageElements)
      return Fail("too many elements (more than " + std::to_string(kMaxHelpPageElements) + ")");
    if (name == kEmptyElement) return true;
    open_.push_back(name);
    shape_.depth = std::max(shape_.depth, static_cast<int>(open_.size()));
    if (shape_.depth > kMaxHelpPageNesting)
      return Fail("elements nested too deep (more than " + std::to_string(kMaxHelpPageNesting) + ")");
    if (name == "table") {
      const auto tables = static_cast<int>(std::count(open_.begin(), open_.end(), "table"));
      shape_.tables = std::max(shape_.tables, tables);
      if (shape_.tables > kMaxHelpTableNesting)
        return Fail("tables nested too deep (more than " + std::to_string(kMaxHelpTableNesting) + ")");
    }
    return CountCells(name);
  }

  // The cells the help window builds for the page's tables so far, with the row or cell `name`
  // just opened.
  bool CountCells(const std::string& name) {
    if (name == "table") openTables_.emplace_back();
    if (openTables_.empty()) return true;
    TableSize& table = openTables_.back();  // a row or a cell belongs to the table open innermost
    if (name == "tr") {
      ++table.rows;
      table.cellsInRow = 0;
    } else if (name == "td" || name == "th") {
      table.widest = std::max(table.widest, ++table.cellsInRow);
    }
    shape_.cells = closedTableCells_;
    for (const TableSize& open : openTables_) shape_.cells += open.Cells();
    if (shape_.cells > kMaxHelpPageCells)
      return Fail("tables too large (more than " + std::to_string(kMaxHelpPageCells) +
                  " cells, every row of a table counted as wide as its widest)");
    return true;
  }
};

bool IsInside(const fs::path& file, const fs::path& folder) {
  const auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return inFolder == folder.end() && inFile != file.end();
}

}  // namespace

std::span<const std::string_view> HelpPageElements() { return kElements; }
std::span<const HelpAttribute> HelpPageAttributes() { return kAttributes; }

HelpPageCheck CheckHelpPage(std::string_view html) { return PageReader(html).Read(); }

ReadResult ReadHelpPage(const std::string& path, std::string& bytes) {
  std::string page;
  if (ReadResult read = ReadCheckedFile(path, page, kMaxHelpPageBytes); !read) return read;
  if (const HelpPageCheck check = CheckHelpPage(page); !check.verdict)
    return ReadResult::Failed(PathText(path) + ", " + check.verdict.reason);
  bytes = std::move(page);
  return {};
}

ReadResult ReadHelpResource(const std::string& helpFolder, const std::string& name, std::string& bytes) {
  std::error_code error;
  const fs::path folder = fs::canonical(helpFolder, error);
  if (error) return ReadResult::Failed("no help folder: " + PathText(helpFolder));
  const fs::path named(name);
  // Where the name leads, all links followed; the file is then read through no link, so that
  // none planted meanwhile leads elsewhere.
  const fs::path file = fs::canonical(named.is_absolute() ? named : fs::path(helpFolder) / named, error);
  if (error) return ReadResult::Failed("file not found: " + PathText(name));
  if (!IsInside(file, folder)) return ReadResult::Failed("not a file of the help folder: " + PathText(name));
  return ReadCheckedFile(file.string(), bytes, kMaxHelpResourceBytes, LinkUse::Never);
}

}  // namespace qv
