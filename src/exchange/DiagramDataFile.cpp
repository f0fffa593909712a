#include "exchange/DiagramDataFile.h"

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "exchange/ExchangeFiles.h"

#include <algorithm>

namespace qv::solverfiles {

namespace {

template <std::size_t K>
void AppendRecord(std::string& out, const std::string& label, double xi, const std::array<double, K>& values) {
  out += '"';
  out += label;
  out += "\",";
  AppendResultNumber(out, xi);
  for (double v : values) {
    out += ',';
    AppendResultNumber(out, v);
  }
  out += "\r\n";
}

constexpr std::size_t kShownTokenLength = 40;
constexpr std::string_view kRowCountMark = "; data records: ";

// Takes the number of data records off the end of the first line; -1 when it names none.
int TakeRowCount(std::string& line) {
  const std::size_t at = line.rfind(kRowCountMark);
  if (at == std::string::npos) return -1;
  long long count = 0;
  if (!ParseInteger(std::string_view(line).substr(at + kRowCountMark.size()), count, 0, 1000000)) return -1;
  line.erase(at);
  return static_cast<int>(count);
}

// The data records read against the number the file says it holds.
bool RowsAsDeclared(const DiagramData& d, int maxRows, std::string* problem) {
  if (d.declaredRows < 0) return true;
  const int expected = std::min(d.declaredRows, maxRows), read = static_cast<int>(d.rows.size());
  if (read == expected) return true;
  if (problem)
    *problem = "holds " + std::to_string(read) + " data records, but its first line says " +
               std::to_string(d.declaredRows) + (read < expected ? ": the file is incomplete." : ".");
  return false;
}

std::string Shown(const std::string& token) {
  return "\"" + (token.size() > kShownTokenLength ? token.substr(0, kShownTokenLength) + "..." : token) + "\"";
}

// Reads the extent and the values of a record whose label has been read; the extent is field 2.
template <std::size_t K>
bool ReadRecord(FieldReader& in, const std::string& record, double& xi, std::array<double, K>& values,
                std::string* problem) {
  for (std::size_t i = 0; i <= K; ++i) {
    double v = 0;
    std::string token;
    std::size_t line = 0;
    const int field = static_cast<int>(i) + 2;
    switch (in.BlankEndedNumber(v, token, line)) {
      case FieldReader::Got::Number: break;
      case FieldReader::Got::End:
        if (problem) *problem = "ends inside " + record + " (field " + std::to_string(field) + " is missing).";
        return false;
      case FieldReader::Got::NotNumber:
        if (problem)
          *problem = "has a field that is not a number in line " + std::to_string(line) + ": field " +
                     std::to_string(field) + " of " + record + " reads " + Shown(token) + ".";
        return false;
    }
    (i == 0 ? xi : values[i - 1]) = v;
  }
  return true;
}

}  // namespace

std::string FormatDiagramData(const DiagramData& d) {
  std::string out;
  out.reserve(600 * (d.rows.size() + 8));
  out += d.description[0];
  out += kRowCountMark;
  out += std::to_string(d.rows.size()) + "\r\n";
  for (std::size_t k = 1; k < d.description.size(); ++k) out += d.description[k] + "\r\n";
  for (const DiagramHeader& h : d.header) AppendRecord(out, h.label, h.xi, h.values);
  for (const DiagramRow& r : d.rows) AppendRecord(out, r.label, r.xi, r.values);
  out += "\r\n";
  return out;
}

bool ParseDiagramData(std::string_view bytes, int maxRows, DiagramData& d, std::string* problem) {
  d = DiagramData{};
  FieldReader in(SplitLines(bytes));
  for (std::string& description : d.description)
    if (auto text = in.WholeLine()) description = std::move(*text);
  d.declaredRows = TakeRowCount(d.description[0]);
  for (std::size_t k = 0; k < d.header.size(); ++k) {
    const std::string record = "header record " + std::to_string(k + 1);
    if (!in.Text(d.header[k].label)) {
      if (problem) *problem = "ends before " + record + ".";
      return false;
    }
    if (!ReadRecord(in, record, d.header[k].xi, d.header[k].values, problem)) return false;
  }
  d.headerComplete = true;
  for (int r = 1;; ++r) {
    DiagramRow row;
    // The end of the file ends the data only after a record; right after the header it is an error.
    if (!in.Text(row.label)) {
      if (problem) *problem = "ends after the header records: no data record follows.";
      return false;
    }
    if (row.label.empty() || r > maxRows) return RowsAsDeclared(d, maxRows, problem);
    if (!ReadRecord(in, "data record " + std::to_string(r), row.xi, row.values, problem)) return false;
    d.rows.push_back(std::move(row));
    if (in.AtEnd()) return RowsAsDeclared(d, maxRows, problem);
  }
}

}  // namespace qv::solverfiles
