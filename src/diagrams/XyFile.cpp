#include "diagrams/XyFile.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/TextFile.h"

#include <algorithm>
#include <tuple>

namespace qv {
namespace {

constexpr const char* kBlank = " ";
constexpr const char* kNoNumber = "is not a number.";
constexpr std::size_t kDataFrom = 1;  // line 2, from 0: the first point

std::string DelimiterName(const std::string& delimiter) {
  if (delimiter == ";") return "semicolon";
  if (delimiter == ",") return "comma";
  if (delimiter == kTab) return "Tab";
  return "blank";
}

std::string LineText(std::size_t index) { return "Line " + std::to_string(index + 1) + ": "; }

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Why the bytes are not 8-bit text: a UTF-16 text (known by its byte-order mark, or by the NUL
// byte beside each Latin character) or a binary file; "" when they are.
std::string NoEightBitText(std::string_view bytes) {
  constexpr std::string_view kLittleEndianMark = "\xFF\xFE", kBigEndianMark = "\xFE\xFF";
  const std::string what = "It is not an 8-bit text file: ";
  if (bytes.starts_with(kLittleEndianMark) || bytes.starts_with(kBigEndianMark))
    return what + "it begins with the byte-order mark " + (bytes[0] == kLittleEndianMark[0] ? "FF FE" : "FE FF") +
           " of a UTF-16 text. Save it as 8-bit text (ANSI or Latin-1).";
  if (bytes.find('\0') == std::string_view::npos) return {};
  return what +
         "it holds NUL bytes, as a UTF-16 text or a binary file does. Save it as 8-bit text (ANSI or "
         "Latin-1).";
}

// The delimiter of the first data line that is not blank, and that line; "" when there is none,
// or when that line has none.
struct FoundDelimiter {
  std::string delimiter;
  std::size_t line = 0;
};
FoundDelimiter DelimiterOfData(const std::vector<std::string>& lines) {
  for (std::size_t i = kDataFrom; i < lines.size(); ++i)
    if (!IsBlankLine(lines[i])) return {DelimiterOfLine(lines[i]), i};
  return {};
}

// The note on the lines whose values after y were not taken: how many, the first of them.
std::string PassedOverNote(int lines, std::size_t first) {
  if (lines == 0) return {};
  const std::string which =
      lines == 1 ? "Line " + std::to_string(first + 1) + " holds"
                 : std::to_string(lines) + " lines, the first of them line " + std::to_string(first + 1) + ", hold";
  return which + " more values than x and y: only x and y were taken.";
}

std::string_view SkipBlanks(std::string_view s) {
  const std::size_t at = s.find_first_not_of(' ');
  return at == std::string_view::npos ? std::string_view{} : s.substr(at);
}

// The fields of a data line: x before the first delimiter, y after it up to the next one, and
// what follows y's delimiter. False when the line has no delimiter.
struct LineFields {
  std::string_view x, y, after;
};
bool SplitFields(std::string_view line, const std::string& delimiter, LineFields& fields) {
  const bool blank = delimiter == kBlank;
  if (blank) line = SkipBlanks(line);
  const std::size_t at = line.find(delimiter);
  if (at == std::string_view::npos) return false;
  fields.x = line.substr(0, at);
  std::string_view rest = line.substr(at + delimiter.size());
  if (blank) rest = SkipBlanks(rest);
  const std::size_t end = rest.find(delimiter);
  fields.y = rest.substr(0, end);
  fields.after = end == std::string_view::npos ? std::string_view{} : rest.substr(end + delimiter.size());
  return true;
}

// Whether a number's digits before its exponent hold more than zeros: a value written so far below
// the double range that reading made 0 of it.
bool WritesMoreThanZero(std::string_view number) {
  for (char c : number) {
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// A DOS text's end-of-file mark, the byte 0x1A some programs still write after the last line (and
// some then end the file with a line end): no part of the text. Only line ends and blanks may
// follow it; a mark before more text is refused by its line.
constexpr char kEndOfFileMark = '\x1A';
std::string_view WithoutEndOfFileMark(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of("\r\n \t");
  if (last != std::string_view::npos && bytes[last] == kEndOfFileMark) bytes.remove_suffix(bytes.size() - last);
  return bytes;
}
std::string MarkBeforeMoreText(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(kEndOfFileMark) != std::string::npos)
      return LineText(i) + "an end-of-file mark (the byte 1A) stands before more text; only line ends may follow it.";
  return {};
}

// Where the delimiter of a refused line came from: a text that is no number is often a number
// cut by a delimiter it holds (a decimal comma where the comma separates).
std::string DelimiterNote(const std::string& delimiter, std::size_t foundIn) {
  std::string note = " The delimiter between x and y is the " + DelimiterName(delimiter) + ", found in line " +
                     std::to_string(foundIn + 1) +
                     ", the first point's line (the Tab, else the semicolon, else the comma, else the blank that line "
                     "holds).";
  if (delimiter == ",") note += " A number with a decimal comma needs a semicolon or a Tab between x and y.";
  return note;
}

// Every point of a curve as a line.
std::string CurveLines(const std::vector<chart::Point>& points, const std::string& delimiter) {
  std::string text;
  for (const chart::Point& p : points) text += XyPointLine(p.x, p.y, delimiter) + kCrLf;
  return text;
}

}  // namespace

bool FieldValue(std::string_view field, float& value, std::string& problem) {
  std::string text(field);
  std::replace(text.begin(), text.end(), ',', '.');
  double v = 0;
  if (!ParseNumberUnbounded(text, v)) {
    problem = kNoNumber;
    return false;
  }
  if (!FitsSingle(v)) {
    problem = "is beyond the range of single precision.";
    return false;
  }
  if (VanishesInSingle(v) || (v == 0 && WritesMoreThanZero(text))) {
    problem = "lies closer to 0 than single precision holds: it would become 0.";
    return false;
  }
  value = static_cast<float>(v);
  return true;
}

std::string DelimiterOfLine(std::string_view line) {
  std::string found;
  for (const char* d : {kBlank, ",", ";", kTab})
    if (line.find(d) != std::string_view::npos) found = d;
  return found;
}

ReadResult ParseXyText(std::string_view bytes, XyFileContent& content) {
  content = XyFileContent{};
  if (std::string why = NoEightBitText(bytes); !why.empty()) return ReadResult::Failed(why);
  const std::vector<std::string> lines = SplitLines(WithoutEndOfFileMark(bytes));
  if (std::string why = MarkBeforeMoreText(lines); !why.empty()) return ReadResult::Failed(why);
  if (lines.empty()) return {};
  content.comment = lines[0];
  const FoundDelimiter found = DelimiterOfData(lines);
  const std::string& delimiter = found.delimiter;
  std::vector<XyPoint> points;
  int linesWithMore = 0;
  std::size_t firstWithMore = 0;
  for (std::size_t i = kDataFrom; i < lines.size(); ++i) {
    if (IsBlankLine(lines[i])) continue;
    if (delimiter.empty())
      return ReadResult::Failed(LineText(i) + "x and y are not separated by a semicolon, a comma, a Tab or a blank.");
    LineFields fields;
    if (!SplitFields(lines[i], delimiter, fields))
      return ReadResult::Failed(LineText(i) + "no " + DelimiterName(delimiter) + " between x and y." +
                                DelimiterNote(delimiter, found.line));
    XyPoint p;
    for (auto [name, field, value] : {std::tuple{"x ", fields.x, &p.X}, std::tuple{"y ", fields.y, &p.Y}}) {
      std::string problem;
      if (FieldValue(field, *value, problem)) continue;
      return ReadResult::Failed(LineText(i) + name + QuotedExcerpt(Trim(field)) + " " + problem +
                                (problem == kNoNumber ? DelimiterNote(delimiter, found.line) : ""));
    }
    if (!IsBlankLine(fields.after) && linesWithMore++ == 0) firstWithMore = i;
    if (static_cast<int>(points.size()) >= kMaxXyPoints)
      return ReadResult::Failed("The file holds more than " + std::to_string(kMaxXyPoints) +
                                " points, more than the list takes.");
    points.push_back(p);
  }
  content.points = std::move(points);
  content.passedOver = PassedOverNote(linesWithMore, firstWithMore);
  return {};
}

ReadResult ReadXyFile(const std::string& path, XyFileContent& content) {
  content = XyFileContent{};
  std::string bytes;
  ReadResult read = ReadCheckedFile(path, bytes);
  if (read) read = ParseXyText(bytes, content);
  if (!read) read.reason = "The file " + PathText(path) + " cannot be read." + kCrLf + read.reason;
  return read;
}

std::string XyPointLine(double x, double y, const std::string& delimiter) {
  return FormatSolver(x) + delimiter + FormatSolver(y);
}

std::string XyFileText(std::string_view comment, const std::vector<XyPoint>& points, const std::string& delimiter) {
  std::string text(comment);
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
  text += kCrLf;
  for (const XyPoint& p : points)
    if (!p.Aus) text += XyPointLine(p.X, p.Y, delimiter) + kCrLf;
  return text;
}

std::string CurveFileText(const std::vector<chart::Point>& points, const std::string& delimiter) {
  return std::string(kCurveFileComment) + kCrLf + CurveLines(points, delimiter);
}

bool WriteXyFile(const std::string& path, std::string_view text, std::string* error) {
  return WriteFileAtomic(path, text, error, WriteSafety::Durable);
}

std::string CurveClipboardText(const std::vector<chart::Point>& points) { return CurveLines(points, kTab); }

std::vector<std::vector<std::string>> ClipboardCells(std::string_view text) {
  std::vector<std::vector<std::string>> cells;
  for (const std::string& line : SplitLines(text)) {
    std::vector<std::string> row;
    std::size_t from = 0;
    for (std::size_t at = line.find('\t'); at != std::string::npos; at = line.find('\t', from)) {
      row.push_back(line.substr(from, at - from));
      from = at + 1;
    }
    row.push_back(line.substr(from));
    cells.push_back(std::move(row));
  }
  const auto blank = [](const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return IsBlankLine(cell); });
  };
  while (!cells.empty() && blank(cells.back())) cells.pop_back();
  return cells;
}

std::string ClipboardText(const std::vector<std::vector<std::string>>& cells) {
  std::string text;
  for (const auto& row : cells) {
    for (std::size_t c = 0; c < row.size(); ++c) text += (c > 0 ? kTab : "") + row[c];
    text += kCrLf;
  }
  return text;
}

}  // namespace qv
