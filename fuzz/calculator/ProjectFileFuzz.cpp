// Feeds arbitrary bytes to the reader of project and session files (*.VN2). A file that reads
// must write back and read again to the same values.
#include "calculator/core/ProjectFile.h"
#include "calculator/core/UnitTable.h"
#include "common/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
const vantu::VantuState& Table() {
  static const vantu::VantuState st = [] {
    vantu::VantuState s;
    vantu::LiesGroessenTabelle(s);
    return s;
  }();
  return st;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = qv::SplitLines(bytes);
  std::int16_t option = 0;
  std::string error;
  (void)vantu::ParseStartOption(lines, option, error);
  vantu::ProjectValues values;
  if (!vantu::ParseProject(lines, Table(), values, error)) return 0;

  vantu::VantuState st = Table();
  vantu::ApplyProject(st, values);
  std::tm date{};
  vantu::ProjectValues again;
  if (!vantu::ParseProject(vantu::ProjectLines(st, date), Table(), again, error)) std::abort();
  if (again.KompZahl != values.KompZahl || again.EinheitWahl != values.EinheitWahl ||
      again.LetzteFormel != values.LetzteFormel || again.KompFormel != values.KompFormel)
    std::abort();
  return 0;
}
