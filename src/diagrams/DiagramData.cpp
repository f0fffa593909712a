#include "diagrams/DiagramData.h"

#include "common/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qv {
namespace {

constexpr int kSkippedLines = 4;
constexpr int kHeaderNumbers = 10;  // columns 2..11
constexpr int kDataNumbers = 25;    // columns 2..26
constexpr int kFirstKeptColumn = 3;
constexpr std::size_t kShownTokenLength = 40;

std::string Shown(const std::string& token) {
  return "\"" + (token.size() > kShownTokenLength ? token.substr(0, kShownTokenLength) + "..." : token) + "\"";
}

// Reads `count` numbers of a record; `firstField` is the field number of the first of them.
bool ReadNumbers(FieldReader& in, int count, const std::string& record, int firstField,
                 std::vector<double>& values, std::string& problem) {
  values.clear();
  for (int i = 0; i < count; ++i) {
    double v = 0;
    std::string token;
    std::size_t line = 0;
    switch (in.BlankEndedNumber(v, token, line)) {
      case FieldReader::Got::Number: values.push_back(v); break;
      case FieldReader::Got::End:
        problem = "ends inside " + record + " (field " + std::to_string(firstField + i) + " is missing).";
        return false;
      case FieldReader::Got::NotNumber:
        problem = "has a field that is not a number in line " + std::to_string(line) + ": field " +
                  std::to_string(firstField + i) + " of " + record + " reads " + Shown(token) + ".";
        return false;
    }
  }
  return true;
}

std::string HeaderName(int k) { return "header record " + std::to_string(k + 1); }
std::string RowName(int r) { return "data record " + std::to_string(r); }

}  // namespace

double DiagramData::Xi(int r) const { return r >= 1 && r <= Rows() ? rows[static_cast<std::size_t>(r - 1)].xi : 0; }

double DiagramData::Value(int r, int c) const {
  if (r < 1 || r > Rows() || c < 0 || c >= kDiagramColumns) return 0;
  return rows[static_cast<std::size_t>(r - 1)].values[static_cast<std::size_t>(c)];
}

double DiagramData::HeaderValue(int k, int j) const {
  if (k < 0 || k >= kHeaderRecords || j < 0 || j >= kHeaderColumns) return 0;
  return header[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
}

int MaxDiagramRows(int np) { return std::max(np, 0) + kExtraDiagramRows; }

bool ParseDiagramData(std::string_view bytes, int np, DiagramData& out, std::string& problem) {
  out = DiagramData{};
  // Text fields end at a comma or the end of the line; a label at the end of a line is empty.
  FieldReader in(SplitLines(bytes));
  for (int i = 0; i < kSkippedLines; ++i) in.SkipLine();

  std::vector<double> numbers;
  for (int k = 0; k < kHeaderRecords; ++k) {
    std::string label;
    if (!in.Text(label)) {
      problem = "ends before " + HeaderName(k) + ".";
      return false;
    }
    if (!ReadNumbers(in, 1 + kHeaderNumbers, HeaderName(k), 2, numbers, problem)) return false;
    const auto rec = static_cast<std::size_t>(k);
    out.headerXi[rec] = numbers[0];
    for (int j = 0; j < kHeaderNumbers; ++j)
      out.header[rec][static_cast<std::size_t>(2 + j)] = numbers[static_cast<std::size_t>(1 + j)];
  }
  out.headerRead = true;

  const int maxRows = MaxDiagramRows(np);
  for (int r = 1;; ++r) {
    std::string label;
    if (!in.Text(label)) {
      problem = "ends after the header records: no data record follows.";
      return false;
    }
    if (label.empty() || r > maxRows) break;
    if (!ReadNumbers(in, 1 + kDataNumbers, RowName(r), 2, numbers, problem)) return false;
    DiagramData::Row row;
    row.xi = numbers[0];
    // numbers[1] is column 2, which no diagram shows.
    for (int c = kFirstKeptColumn; c < kDiagramColumns; ++c)
      row.values[static_cast<std::size_t>(c)] = numbers[static_cast<std::size_t>(c - 1)];
    out.rows.push_back(row);
    if (in.AtEnd()) break;
  }
  return true;
}

bool ReadDiagramDataFile(const std::string& folder, int np, DiagramData& out, Notice& failure) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(folder) / kDiagramDataFileName;
  const fs::path kept = fs::path(folder) / kDiagramDataKeptName;
  const auto fail = [&](const std::string& what) {
    failure = {"no graphic data generated" + kCrLf + kCrLf + "The diagram data file " + file.string() + " " + what,
               "Execution not possible", MsgIcon::Critical};
    return false;
  };
  out = DiagramData{};
  std::string bytes, error;
  std::error_code ec;
  if (!fs::exists(file, ec)) return fail("does not exist: the last calculation wrote no diagram data.");
  if (!ReadFileBytes(file.string(), bytes, &error)) return fail("cannot be read: " + error);
  std::string problem;
  if (!ParseDiagramData(bytes, np, out, problem)) return fail(problem);
  if (fs::exists(kept, ec) && !fs::remove(kept, ec))
    return fail("was read, but the older " + kept.string() + " cannot be replaced: " + ec.message());
  fs::rename(file, kept, ec);
  if (ec) return fail("was read, but cannot be renamed to " + kept.string() + ": " + ec.message());
  return true;
}

}  // namespace qv
