// Feeds arbitrary bytes to the line splitter, the field reader and the number readers.
#include "common/NumberText.h"
#include "common/TextFile.h"

#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::FieldReader reader(qv::SplitLines(bytes));
  double d = 0;
  int n = 0;
  bool b = false;
  std::string s;
  for (int step = 0; step < 64 && !reader.AtEnd(); ++step) {
    switch (step % 4) {
      case 0: reader.Number(d); break;
      case 1: reader.Int(n, -5, 5); break;
      case 2: reader.Bool(b); break;
      default: reader.WholeLine(); break;
    }
  }
  // The checked reads a whole-file reader uses.
  qv::FieldReader checked(qv::SplitLines(bytes));
  std::vector<double> values;
  std::vector<std::vector<double>> matrix;
  float f = 0;
  if (checked.Code(n, {1, 2, 3}, "code") && checked.Reals(values, 3, -1e300, 1e300, "values") &&
      checked.Matrix(matrix, 2, 2, "matrix") && checked.Single(f, "single") && checked.Line(s, "line"))
    checked.EmptyLine("empty");
  (void)checked.Why();
  (void)qv::NumericPrefix(bytes);
  if (qv::ParseNumber(bytes, d)) (void)qv::FormatSolver(d);
  return 0;
}
