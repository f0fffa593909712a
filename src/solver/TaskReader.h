#pragma once
// Reads the values of a solver input file one after the other (fields end at a comma or at the
// end of a line) and remembers the first value that could not be read, with its line.
#include "common/TextFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv::thermo {

class TaskReader {
 public:
  explicit TaskReader(std::string_view bytes) : in_(SplitLines(bytes)) {}

  bool Int(int& v, int lo, int hi, const char* what) { return Check(in_.Int(v, lo, hi), what); }
  bool Real(double& v, const char* what) { return Check(in_.Number(v), what); }
  bool Ints(std::vector<int>& v, int count, int lo, int hi, const char* what) {
    v.assign(static_cast<std::size_t>(count), 0);
    for (int& x : v)
      if (!Int(x, lo, hi, what)) return false;
    return true;
  }
  bool Reals(std::vector<double>& v, int count, const char* what) {
    v.assign(static_cast<std::size_t>(count), 0.0);
    for (double& x : v)
      if (!Real(x, what)) return false;
    return true;
  }
  // Values written reaction by reaction, substance by substance within each: m[i][r].
  bool Matrix(std::vector<std::vector<double>>& m, int reactions, int substances, const char* what) {
    m.assign(static_cast<std::size_t>(substances), std::vector<double>(static_cast<std::size_t>(reactions), 0.0));
    for (int r = 0; r < reactions; ++r)
      for (int i = 0; i < substances; ++i)
        if (!Real(m[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)], what)) return false;
    return true;
  }
  // A line that must be empty (or the end of the file).
  bool EmptyLine(const char* what) {
    const auto line = in_.WholeLine();
    return Check(!line || line->find_first_not_of(" \t") == std::string::npos, what);
  }
  bool AtEnd() const { return in_.AtEnd(); }
  FieldReader& Fields() { return in_; }

  const std::string& Why() const { return why_; }

 private:
  bool Check(bool ok, const char* what) {
    if (!ok && why_.empty()) why_ = std::string("line ") + std::to_string(in_.LineNumber()) + ": " + what;
    return ok;
  }
  FieldReader in_;
  std::string why_;
};

}  // namespace qv::thermo
