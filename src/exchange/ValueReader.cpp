#include "exchange/ValueReader.h"

#include <cmath>
#include <limits>

namespace qv::solverfiles {

bool ValueReader::Check(bool ok, std::size_t line, const char* what) {
  if (ok_ && !ok) {
    ok_ = false;
    why_ = "line " + std::to_string(line) + ": " + what;
  }
  return ok_;
}

// The line a value is read from is the one the reader stands on before reading it.
bool ValueReader::Int(int& v, int lo, int hi, const char* what) {
  if (!ok_) return false;
  const std::size_t line = in_.LineNumber();
  return Check(in_.Int(v, lo, hi), line, what);
}

bool ValueReader::Real(double& v, const char* what) {
  if (!ok_) return false;
  const std::size_t line = in_.LineNumber();
  return Check(in_.Number(v), line, what);
}

bool ValueReader::Real(double& v, double lo, double hi, const char* what) {
  if (!ok_) return false;
  const std::size_t line = in_.LineNumber();
  double x = 0;
  const bool read = in_.Number(x) && x >= lo && x <= hi;
  if (read) v = x;
  return Check(read, line, what);
}

bool ValueReader::Single(double& v, const char* what) {
  if (!ok_) return false;
  const std::size_t line = in_.LineNumber();
  double x = 0;
  const bool read = in_.Number(x) && std::fabs(x) <= std::numeric_limits<float>::max();
  if (read) v = x;
  return Check(read, line, what);
}

bool ValueReader::Ints(std::vector<int>& v, int count, int lo, int hi, const char* what) {
  v.resize(static_cast<std::size_t>(count));
  for (int& x : v)
    if (!Int(x, lo, hi, what)) return false;
  return true;
}

bool ValueReader::Reals(std::vector<double>& v, int count, const char* what) {
  v.resize(static_cast<std::size_t>(count));
  for (double& x : v)
    if (!Real(x, what)) return false;
  return true;
}

bool ValueReader::Matrix(std::vector<std::vector<double>>& m, int reactions, int substances, const char* what) {
  m.assign(static_cast<std::size_t>(substances), std::vector<double>(static_cast<std::size_t>(reactions), 0.0));
  for (int r = 0; r < reactions; ++r)
    for (int i = 0; i < substances; ++i)
      if (!Real(m[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)], what)) return false;
  return true;
}

bool ValueReader::EmptyLine(const char* what) {
  if (!ok_) return false;
  const std::size_t line = in_.LineNumber();
  const auto text = in_.WholeLine();
  return Check(!text || text->find_first_not_of(" \t") == std::string::npos, line, what);
}

}  // namespace qv::solverfiles
