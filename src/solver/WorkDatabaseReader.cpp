#include "solver/WorkDatabaseReader.h"

#include "dbcore/DbRecordCodec.h"

namespace qv::thermo {

ReadResult ReadWorkDatabase(std::string_view bytes, int expected, std::vector<SubstanceData>& substances) {
  auto fail = [](const std::string& reason) { return ReadResult::Failed(reason); };
  constexpr std::size_t L = DbRecZ06::kLength;
  if (bytes.size() < L || bytes.size() % L != 0) return fail("not a whole number of records");
  DbRecZ06 header;
  if (!DecodeDbRecord(bytes.substr(0, L), header)) return fail("header not readable");
  const std::size_t records = bytes.size() / L - 1;
  if (header.Nr < 1 || static_cast<std::size_t>(header.Nr) != records)
    return fail("the header counts " + std::to_string(header.Nr) + " substances, the file holds " +
                std::to_string(records));
  if (header.Nr != expected)
    return fail("the file holds " + std::to_string(header.Nr) + " substances, the task " + std::to_string(expected));
  std::vector<SubstanceData> out;
  for (std::size_t r = 1; r <= records; ++r) {
    DbRecZ06 rec;
    if (!DecodeDbRecord(bytes.substr(r * L, L), rec)) return fail("record not readable");
    SubstanceData s;
    if (ApplyZ06Record(rec, s).any()) return fail("record " + std::to_string(r + 1) + " holds unusable values");
    out.push_back(s);
  }
  substances = std::move(out);
  return {};
}

}  // namespace qv::thermo
