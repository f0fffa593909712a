#include "solver/files/DiagramDataFile.h"

#include "common/TextFile.h"
#include "solver/files/ExchangeFiles.h"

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

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : in_(SplitLines(bytes)) {}
  FieldReader& Fields() { return in_; }
  // The line the reader stands on, where the next field comes from.
  std::size_t Line() const { return in_.LineNumber(); }
  bool Fail(std::size_t line, const char* what, std::string* why) {
    if (why) *why = "line " + std::to_string(line) + ": " + what;
    return false;
  }
  // The extent and the values of a record whose label has been read.
  template <std::size_t K>
  bool Values(double& xi, std::array<double, K>& values, std::string* why) {
    std::size_t line = Line();
    if (!in_.Number(xi)) return Fail(line, "extent of reaction", why);
    for (double& v : values) {
      line = Line();
      if (!in_.Number(v)) return Fail(line, "diagram value", why);
    }
    return true;
  }

 private:
  FieldReader in_;
};

}  // namespace

std::string FormatDiagramData(const DiagramData& d) {
  std::string out;
  out.reserve(600 * (d.rows.size() + 8));
  for (const std::string& line : d.description) out += line + "\r\n";
  for (const DiagramHeader& h : d.header) AppendRecord(out, h.label, h.xi, h.values);
  for (const DiagramRow& r : d.rows) AppendRecord(out, r.label, r.xi, r.values);
  out += "\r\n";
  return out;
}

bool ParseDiagramData(std::string_view bytes, int maxRows, DiagramData& d, std::string* why) {
  d = DiagramData{};
  RecordReader in(bytes);
  FieldReader& f = in.Fields();
  for (std::string& description : d.description) {
    const std::size_t line = in.Line();
    auto text = f.WholeLine();
    if (!text) return in.Fail(line, "description line missing", why);
    description = std::move(*text);
  }
  for (DiagramHeader& h : d.header) {
    if (!f.Text(h.label)) return in.Fail(in.Line(), "header record missing", why);
    if (!in.Values(h.xi, h.values, why)) return false;
  }
  for (;;) {
    DiagramRow row;
    // The end of the file ends the data only after a record; right after the header it is an error.
    if (!f.Text(row.label)) return d.rows.empty() ? in.Fail(in.Line(), "data records missing", why) : true;
    if (row.label.empty()) return true;
    if (static_cast<int>(d.rows.size()) >= maxRows) return true;
    if (!in.Values(row.xi, row.values, why)) return false;
    d.rows.push_back(row);
  }
}

}  // namespace qv::solverfiles
