// Feeds arbitrary bytes to a UNIFAC parameter-file reader (the layout is chosen at build time):
// a refused file is named by its line and leaves the tables alone; when the file reads, computes
// activity coefficients of a few mixtures with it.
#include "dbcore/UnifacCore.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::UnifacTables tables;
  const qv::ReadResult read = qv::ParseUnifacParameters(bytes, QV_FUZZ_LAYOUT, tables);
  if (!read) {
    // A refusal says where: at a line, or after the last one.
    if (read.reason.rfind("line ", 0) != 0 && read.reason.rfind("the file ends after line ", 0) != 0) __builtin_trap();
    if (tables.maxMainGroup != 0) __builtin_trap();  // nothing of a refused file is taken
    return 0;
  }
  std::vector<qv::Molecule> molecules(2);
  qv::DecodeGroupString("01001,01002,01014,", QV_FUZZ_LAYOUT != qv::UnifacParLayout::Original, molecules[0]);
  qv::DecodeGroupString("01016,", QV_FUZZ_LAYOUT != qv::UnifacParLayout::Original, molecules[1]);
  for (int k = 1; k <= 3 && bytes.size() >= static_cast<std::size_t>(6 * k); ++k) {
    qv::Molecule m;
    if (qv::DecodeGroupString(bytes.substr(bytes.size() - static_cast<std::size_t>(6 * k), 6), false, m))
      molecules.push_back(m);
  }
  std::vector<double> x(molecules.size(), 1.0 / static_cast<double>(molecules.size())), gamma(molecules.size());
  for (double T : {0.0, 300.0, 1e6}) {
    if (QV_FUZZ_LAYOUT == qv::UnifacParLayout::Original)
      (void)qv::OriginalUnifacGammas(tables, molecules, static_cast<float>(T), x, gamma);
    else
      (void)qv::ModifiedUnifacGammas(tables, molecules, T, x, gamma);
  }
  return 0;
}
