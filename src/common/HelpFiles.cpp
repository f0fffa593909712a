#include "common/HelpFiles.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 14> kEmptyElements = {
    "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track", "wbr"};
// Elements whose end tag may be left out: the next of their kind closes them.
constexpr std::array<std::string_view, 8> kEndTagOptional = {"p", "li", "dt", "dd", "td", "th", "tr", "option"};
// The elements within which such an element stays open: a list item of an inner list does not
// close the item of the outer list the inner list stands in.
constexpr std::array<std::string_view, 8> kScopes = {"table", "ul", "ol", "dl", "div", "blockquote", "body", "html"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A cell closes a cell of either kind, a term or a definition either of them.
bool OfOneKind(std::string_view open, std::string_view next) {
  const auto kind = [](std::string_view n) { return n == "th" ? "td" : n == "dd" ? "dt" : n; };
  return kind(open) == kind(next);
}

// Closes the still open element of the kind of `next` that `next` follows in its scope.
void CloseOpenOfKind(std::vector<std::string>& open, std::string_view next) {
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (OfOneKind(*it, next)) {
      open.erase(std::next(it).base(), open.end());
      return;
    }
    if (IsOneOf(*it, kScopes)) return;
  }
}

// Closes the open element `name` with every element opened inside it; an end tag of no open
// element is passed over.
void CloseElement(std::vector<std::string>& open, std::string_view name) {
  const auto it = std::find(open.rbegin(), open.rend(), name);
  if (it != open.rend()) open.erase(std::next(it).base(), open.end());
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsInside(const fs::path& file, const fs::path& folder) {
  const auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return inFolder == folder.end() && inFile != file.end();
}

}  // namespace

HtmlShape MeasureHtml(std::string_view html, int depthLimit, int elementLimit) {
  std::vector<std::string> open;
  HtmlShape shape;
  std::size_t at = 0;
  while (shape.depth <= depthLimit && shape.elements <= elementLimit) {
    const std::size_t lt = html.find('<', at);
    if (lt == std::string_view::npos) break;
    if (html.substr(lt, 4) == "<!--") {
      const std::size_t end = html.find("-->", lt + 4);
      at = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    std::size_t nameStart = lt + 1;
    const bool closing = nameStart < html.size() && html[nameStart] == '/';
    if (closing) ++nameStart;
    std::size_t nameEnd = nameStart;
    while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) ++nameEnd;
    // "<!DOCTYPE", "<?xml", "a < b": no element.
    if (nameEnd == nameStart || !std::isalpha(static_cast<unsigned char>(html[nameStart]))) {
      at = lt + 1;
      continue;
    }
    const std::size_t gt = html.find('>', nameEnd);
    at = gt == std::string_view::npos ? html.size() : gt + 1;
    const std::string name = LowerCase(html.substr(nameStart, nameEnd - nameStart));
    if (closing) {
      CloseElement(open, name);
      continue;
    }
    ++shape.elements;
    // A "/>" does not close an element that has content (as in the browser): it counts as open.
    if (IsOneOf(name, kEmptyElements)) continue;
    if (IsOneOf(name, kEndTagOptional)) CloseOpenOfKind(open, name);
    open.push_back(name);
    shape.depth = std::max(shape.depth, static_cast<int>(open.size()));
  }
  return shape;
}

ReadResult ReadHelpPage(const std::string& path, std::string& bytes) {
  std::string page;
  if (ReadResult read = ReadCheckedFile(path, page, kMaxHelpPageBytes); !read) return read;
  const HtmlShape shape = MeasureHtml(page);
  if (shape.depth > kMaxHelpPageNesting) return ReadResult::Failed("page nested too deep: " + PathText(path));
  if (shape.elements > kMaxHelpPageElements) return ReadResult::Failed("page of too many elements: " + PathText(path));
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
