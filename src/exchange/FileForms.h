#pragma once
// The line builders of the exchange files (used inside this folder only): the task files in the
// fixed number forms of the main program, the result files in the solver programs' forms.
#include "common/NumberText.h"
#include "exchange/ExchangeFiles.h"

#include <array>
#include <string>
#include <vector>

namespace qv::solverfiles {

// Task lines: integers as a numeric print writes them, reals ".0000000E+00", the long forms
// ".00000000000000D+00" / "...E+00", texts unchanged.
struct TaskLines {
  std::vector<std::string> lines;
  void Int(long long v) { lines.push_back(PrintInteger(v)); }
  void Ints(const std::vector<int>& v) {
    for (int x : v) Int(x);
  }
  void Real(double v) { lines.push_back(FormatSolver(v)); }
  void Reals(const std::vector<double>& v) {
    for (double x : v) Real(x);
  }
  void LongD(double v) { lines.push_back(FormatLong(v, 'D')); }
  void LongE(double v) { lines.push_back(FormatLong(v, 'E')); }
  void Text(std::string text) { lines.push_back(std::move(text)); }
  // Reaction by reaction, substance by substance within each.
  void Matrix(const std::vector<std::vector<double>>& m, int reactions, int substances) {
    for (int r = 0; r < reactions; ++r)
      for (int i = 0; i < substances; ++i) Real(m[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)]);
  }
};

// Result lines, CR LF ended: integers as a numeric print writes them, reals as ResultNumber.
struct ResultLines {
  std::string bytes;
  void Text(const std::string& line) {
    bytes += line;
    bytes += "\r\n";
  }
  void Int(long long v) { Text(PrintInteger(v)); }
  void Ints(const std::vector<int>& v) {
    for (int x : v) Int(x);
  }
  void Real(double v) { Text(ResultNumber(v)); }
  void Reals(const std::vector<double>& v) {
    for (double x : v) Real(x);
  }
  template <std::size_t K>
  void Reals(const std::array<double, K>& v) {
    for (double x : v) Real(x);
  }
  // Values on one line, separated by commas.
  template <std::size_t K>
  void Record(const std::array<double, K>& v) {
    std::string line;
    for (std::size_t k = 0; k < K; ++k) line += (k ? "," : "") + ResultNumber(v[k]);
    Text(line);
  }
};

}  // namespace qv::solverfiles
