#pragma once
// Reads the values of an exchange file one after the other (fields end at a comma or at the end
// of a line). The first value that cannot be read stops the reader: every later read fails too,
// and Why() names that value and the line it stands on.
#include "common/TextFile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::solverfiles {

class ValueReader {
 public:
  explicit ValueReader(std::string_view bytes) : in_(SplitLines(bytes)) {}

  bool Int(int& v, int lo, int hi, const char* what);
  bool Real(double& v, const char* what);
  // A number within [lo, hi].
  bool Real(double& v, double lo, double hi, const char* what);
  // A number that fits a single-precision value.
  bool Single(double& v, const char* what);
  bool Ints(std::vector<int>& v, int count, int lo, int hi, const char* what);
  bool Reals(std::vector<double>& v, int count, const char* what);
  template <std::size_t K>
  bool Reals(std::array<double, K>& v, const char* what) {
    for (double& x : v)
      if (!Real(x, what)) return false;
    return true;
  }
  // Values written reaction by reaction, substance by substance within each: m[i][r].
  bool Matrix(std::vector<std::vector<double>>& m, int reactions, int substances, const char* what);
  // A line that must be empty (or the end of the file).
  bool EmptyLine(const char* what);

  bool ok() const { return ok_; }
  const std::string& Why() const { return why_; }

 private:
  // Records the failure of the value that was read from `line`.
  bool Check(bool ok, std::size_t line, const char* what);

  FieldReader in_;
  bool ok_ = true;
  std::string why_;
};

}  // namespace qv::solverfiles
