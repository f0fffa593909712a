#include "diagrams/DiagramData.h"

#include "common/NumberText.h"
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

// The fields of the file as a sequential read takes them: line breaks separate fields like
// commas, except that a text field at the end of a line is empty.
class InputFields {
 public:
  explicit InputFields(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  bool AtEnd() const { return line_ >= lines_.size(); }
  std::size_t LineNumber() const { return std::min(line_, lines_.size()) + 1; }
  bool SkipLine() {
    if (AtEnd()) return false;
    NextLine();
    return true;
  }

  // False at the end of the file.
  bool Text(std::string& value) {
    if (AtEnd()) return false;
    SkipBlanks();
    const std::string& line = lines_[line_];
    if (pos_ >= line.size()) {
      value.clear();
      NextLine();
      return true;
    }
    if (line[pos_] == '"') {
      const std::size_t close = line.find('"', pos_ + 1);
      const std::size_t end = close == std::string::npos ? line.size() : close;
      value = line.substr(pos_ + 1, end - pos_ - 1);
      pos_ = close == std::string::npos ? line.size() : close + 1;
      // Anything between the closing quote and the next comma belongs to no field.
      const std::size_t comma = line.find(',', pos_);
      pos_ = comma == std::string::npos ? line.size() : comma;
    } else {
      const std::size_t comma = line.find(',', pos_);
      const std::size_t end = comma == std::string::npos ? line.size() : comma;
      value = line.substr(pos_, end - pos_);
      while (!value.empty() && IsBlank(value.back())) value.pop_back();
      pos_ = end;
    }
    FinishField();
    return true;
  }

  enum class Got { Number, End, NotNumber };
  Got Number(double& value, std::string& token) {
    for (;;) {
      if (AtEnd()) return Got::End;
      SkipBlanks();
      if (pos_ < lines_[line_].size()) break;
      NextLine();
    }
    const std::string& line = lines_[line_];
    std::size_t end = pos_;
    while (end < line.size() && line[end] != ',' && !IsBlank(line[end])) ++end;
    token = line.substr(pos_, end - pos_);
    pos_ = end;
    if (!ParseNumber(token, value)) return Got::NotNumber;
    FinishField();
    return Got::Number;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  void SkipBlanks() {
    const std::string& line = lines_[line_];
    while (pos_ < line.size() && IsBlank(line[pos_])) ++pos_;
  }
  void NextLine() {
    ++line_;
    pos_ = 0;
  }
  // After a field: its comma is taken; a field that ends the line takes the line end with it.
  void FinishField() {
    SkipBlanks();
    const std::string& line = lines_[line_];
    if (pos_ < line.size() && line[pos_] == ',') {
      ++pos_;
      return;
    }
    if (pos_ >= line.size()) NextLine();
  }

  std::vector<std::string> lines_;
  std::size_t line_ = 0;
  std::size_t pos_ = 0;
};

std::string Shown(const std::string& token) {
  return "\"" + (token.size() > kShownTokenLength ? token.substr(0, kShownTokenLength) + "..." : token) + "\"";
}

// Reads `count` numbers of a record; `firstField` is the field number of the first of them.
bool ReadNumbers(InputFields& in, int count, const std::string& record, int firstField,
                 std::vector<double>& values, std::string& problem) {
  values.clear();
  for (int i = 0; i < count; ++i) {
    double v = 0;
    std::string token;
    const std::size_t line = in.LineNumber();
    switch (in.Number(v, token)) {
      case InputFields::Got::Number: values.push_back(v); break;
      case InputFields::Got::End:
        problem = "ends inside " + record + " (field " + std::to_string(firstField + i) + " is missing).";
        return false;
      case InputFields::Got::NotNumber:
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
  InputFields in(SplitLines(bytes));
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
  const fs::path file = fs::path(folder) / kDiagramDataFile;
  const fs::path kept = fs::path(folder) / kDiagramDataKept;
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
