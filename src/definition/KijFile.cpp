#include "definition/KijFile.h"

#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "project/Helpers.h"

#include <cmath>
#include <limits>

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

// k(ij) is the leading number of the line's first field: a decimal comma ends the field.
double KijValue(const std::string& line) {
  FieldReader reader({line});
  const auto field = reader.Field();
  return field ? NumericPrefix(*field) : 0.0;
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::string KijFileName(int vapourModel) {
  if (vapourModel == kGasSoaveRedlichKwong) return "KIJ_RKS.DAT";
  if (vapourModel == kGasPengRobinson) return "KIJ_PR.DAT";
  return "";
}

KijSearch FindKijInText(std::string_view bytes, const std::string& casI, const std::string& casJ) {
  const std::vector<std::string> lines = SplitLines(bytes);
  const std::string a = Trim(casI), b = Trim(casJ);
  std::size_t n = 0;
  while (n < lines.size()) {
    if (Blank(lines[n])) {
      ++n;
      continue;
    }
    if (n + 1 >= lines.size())
      return {KijSearch::Status::Error, 0, "The file ends inside the entry of line " + std::to_string(n + 1) + "."};
    const auto [first, second] = CasFields(lines[n]);
    const bool match = !(first.empty() && second.empty()) &&
                       ((first == a && second == b) || (first == b && second == a));
    if (match) {
      const double k = KijValue(lines[n + 1]);
      if (!std::isfinite(k) || std::fabs(k) > std::numeric_limits<float>::max())
        return {KijSearch::Status::Error, 0, "The k(ij) value in line " + std::to_string(n + 2) + " is out of range."};
      return {KijSearch::Status::Found, k, ""};
    }
    n += 2;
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
