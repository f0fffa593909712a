#include "definition/KijFile.h"

#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "common/TextFile.h"
#include "exchange/CodeNames.h"
#include "project/Helpers.h"

#include <cctype>
#include <cmath>

namespace qv {
namespace {

// The first and second comma-separated fields of a line, quotes removed and blanks trimmed.
std::pair<std::string, std::string> CasFields(const std::string& line) {
  FieldReader reader({line});
  std::string first, second;
  if (auto f = reader.Field()) first = *f;
  if (reader.LineNumber() == 1)
    if (auto f = reader.Field()) second = *f;
  return {Trim(first), Trim(second)};
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// k(ij) is the whole first field of its line, a number with a decimal point. A comma right before
// a digit is a decimal comma (it would end the field and leave the integer part); a field that is
// no number is no k(ij). Either is an error of the file, with the line named.
KijSearch KijOfLine(const std::string& line, std::size_t lineNumber) {
  const std::string where = "The k(ij) value in line " + std::to_string(lineNumber);
  FieldReader reader({line});
  const std::string field = Trim(reader.Field().value_or(""));
  const std::size_t comma = line.find(',');
  const bool wholeNumber = field.find_first_of(".eEdD") == std::string::npos;
  if (wholeNumber && comma != std::string::npos && comma + 1 < line.size() &&
      std::isdigit(static_cast<unsigned char>(line[comma + 1])))
    return {KijSearch::Status::Error, 0, where + " is written with a decimal comma: " + Excerpt(Trim(line))};
  double k = 0;
  if (!ParseNumber(field, k)) return {KijSearch::Status::Error, 0, where + " is no number: " + Excerpt(Trim(line))};
  if (!FitsSingle(k)) return {KijSearch::Status::Error, 0, where + " is out of range."};
  return {KijSearch::Status::Found, k, ""};
}

// The next line from `n` on that is not blank; lines.size() when there is none.
std::size_t NextFilled(const std::vector<std::string>& lines, std::size_t n) {
  while (n < lines.size() && Blank(lines[n])) ++n;
  return n;
}

}  // namespace

std::string KijFileName(VapourModelCode vapourModel) {
  const VapourModelRow* row = VapourModelRowOf(vapourModel);
  return row ? row->kijFile : "";
}

KijSearch FindKijInText(std::string_view bytes, const std::string& casI, const std::string& casJ) {
  const std::vector<std::string> lines = SplitLines(bytes);
  const std::string a = Trim(casI), b = Trim(casJ);
  // Blank lines between and inside entries are passed over, so they cannot shift later entries.
  for (std::size_t n = NextFilled(lines, 0); n < lines.size(); n = NextFilled(lines, n + 1)) {
    const std::size_t kLine = NextFilled(lines, n + 1);
    if (kLine >= lines.size())
      return {KijSearch::Status::Error, 0, "The file ends inside the entry of line " + std::to_string(n + 1) + "."};
    const auto [first, second] = CasFields(lines[n]);
    const bool match =
        !(first.empty() && second.empty()) && ((first == a && second == b) || (first == b && second == a));
    if (match) return KijOfLine(lines[kLine], kLine + 1);
    n = kLine;
  }
  return {};
}

KijSearch FindKij(const ProjectState& st, const std::string& fileName, const std::string& casI,
                  const std::string& casJ) {
  std::string bytes;
  const ReadResult read = ReadProgramFile(st, fileName, bytes);
  if (!read) return {KijSearch::Status::Error, 0, read.reason};
  return FindKijInText(bytes, casI, casJ);
}

}  // namespace qv
