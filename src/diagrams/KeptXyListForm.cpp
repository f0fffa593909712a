#include "diagrams/KeptXyListForm.h"

#include "common/Ansi.h"
#include "common/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {
namespace {

constexpr std::string_view kCommentKey = "comment ", kPointsKey = "points ";
constexpr char kOn = '0', kOff = '1';
constexpr std::size_t kFirstPointLine = 3;  // from 0: after the header, the comment and the count
constexpr std::size_t kFloatChars = 32;     // the longest float in its shortest form is 15

std::string HeaderLine() { return std::string(kKeptXyListHeader) + " " + std::to_string(kKeptXyListVersion); }

std::string PointsText(std::size_t n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

std::string AtLine(std::size_t index, const std::string& why) { return LineMessage(index + 1, why); }

void AppendValue(std::string& out, float v) {
  char buffer[kFloatChars];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, written.ptr);
}

// A whole token as a float the list can hold: finite, within single precision.
bool ReadValue(std::string_view token, float& v) {
  const char* end = token.data() + token.size();
  const auto read = std::from_chars(token.data(), end, v);
  return !token.empty() && read.ec == std::errc{} && read.ptr == end && std::isfinite(v);
}

// The first line: this form, of the version this program writes.
std::string HeaderFault(const std::string& first) {
  const std::string prefix = std::string(kKeptXyListHeader) + " ";
  if (!first.starts_with(prefix))
    return "it is no kept X-Y list: its first line does not read \"" + HeaderLine() + "\"";
  if (first != HeaderLine())
    return "it is of the form " + QuotedExcerpt(first) + ", which this program does not read (it reads version " +
           std::to_string(kKeptXyListVersion) + ")";
  return {};
}

// "points n": how many point lines follow.
std::string CountFault(const std::string& line, int& count) {
  if (!line.starts_with(kPointsKey)) return "the count of points (\"points n\") is missing";
  const std::string_view digits = std::string_view(line).substr(kPointsKey.size());
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (read.ec != std::errc{} || read.ptr != digits.data() + digits.size())
    return QuotedExcerpt(digits) + " is not a whole number";
  if (count < 0 || count > kMaxXyPoints)
    return std::to_string(count) + " lies outside 0 to " + std::to_string(kMaxXyPoints) + " points";
  return {};
}

// "x y mark".
std::string PointFault(std::string_view line, XyPoint& p) {
  const std::size_t first = line.find(' '), second = line.find(' ', first == std::string_view::npos ? 0 : first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos)
    return QuotedExcerpt(line) + " is no point: x, y and the mark, separated by a blank";
  const std::string_view x = line.substr(0, first), y = line.substr(first + 1, second - first - 1),
                         mark = line.substr(second + 1);
  if (!ReadValue(x, p.X)) return "x " + QuotedExcerpt(x) + " is no number single precision holds";
  if (!ReadValue(y, p.Y)) return "y " + QuotedExcerpt(y) + " is no number single precision holds";
  if (mark.size() != 1 || (mark[0] != kOn && mark[0] != kOff))
    return "the mark " + QuotedExcerpt(mark) + " is neither 0 (on) nor 1 (switched off)";
  p.Aus = mark[0] == kOff;
  return {};
}

}  // namespace

std::string KeptXyListText(std::string_view comment, const std::vector<XyPoint>& points) {
  std::string text = HeaderLine() + kCrLf + std::string(kCommentKey);
  std::remove_copy_if(comment.begin(), comment.end(), std::back_inserter(text),
                      [](char c) { return c == '\r' || c == '\n'; });
  text += kCrLf + std::string(kPointsKey) + std::to_string(points.size()) + kCrLf;
  for (const XyPoint& p : points) {
    AppendValue(text, p.X);
    text += ' ';
    AppendValue(text, p.Y);
    text += ' ';
    text += p.Aus ? kOff : kOn;
    text += kCrLf;
  }
  return text;
}

ReadResult ParseKeptXyList(std::string_view bytes, XyFileContent& content) {
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty()) return ReadResult::Failed("it is empty");
  if (std::string why = HeaderFault(lines[0]); !why.empty()) return ReadResult::Failed(why);
  if (lines.size() < 2 || !lines[1].starts_with(kCommentKey))
    return ReadResult::Failed(AtLine(1, "the comment (\"comment ...\") is missing"));
  if (lines.size() < kFirstPointLine) return ReadResult::Failed(AtLine(2, "the count of points is missing"));
  int count = 0;
  if (std::string why = CountFault(lines[2], count); !why.empty()) return ReadResult::Failed(AtLine(2, why));
  const std::size_t end = kFirstPointLine + static_cast<std::size_t>(count);
  if (lines.size() < end)
    return ReadResult::Failed(AtLine(lines.size() - 1, "the list ends after " +
                                                           std::to_string(lines.size() - kFirstPointLine) + " of " +
                                                           PointsText(end - kFirstPointLine)));
  if (lines.size() > end)
    return ReadResult::Failed(AtLine(end, "more lines follow the " + PointsText(end - kFirstPointLine) + " counted"));
  XyFileContent read;
  read.comment = lines[1].substr(kCommentKey.size());
  read.points.resize(static_cast<std::size_t>(count));
  for (std::size_t i = kFirstPointLine; i < end; ++i)
    if (std::string why = PointFault(lines[i], read.points[i - kFirstPointLine]); !why.empty())
      return ReadResult::Failed(AtLine(i, why));
  content = std::move(read);
  return {};
}

XyFileContent SalvageKeptXyList(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  XyFileContent salvaged;
  if (lines.size() > 1 && lines[1].starts_with(kCommentKey)) salvaged.comment = lines[1].substr(kCommentKey.size());
  for (std::size_t i = kFirstPointLine; i < lines.size(); ++i) {
    XyPoint p;
    if (PointFault(lines[i], p).empty() && salvaged.points.size() < static_cast<std::size_t>(kMaxXyPoints))
      salvaged.points.push_back(p);
  }
  return salvaged;
}

}  // namespace qv
