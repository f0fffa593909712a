// Writes the sample substance databases QUORVEL.Z07 and QUORVEL.Z06 from the plain-text source
// table, with the program's own record writer. It computes each substance's standard chemical
// exergies from the element exergy tables, and refuses to write databases whose default
// vapour-pressure equations stray from their WAGNER sets.
//   qv_make_database <source table> <element exergies> <program folder>
#include "common/CheckedFile.h"
#include "common/TextFile.h"
#include "database/generator/ChemicalExergy.h"
#include "database/generator/SourceTable.h"
#include "database/generator/VapourPressureCheck.h"
#include "dbcore/DbChannel.h"
#include "dbcore/DbRecordCodec.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kPercent = 100;

template <class Rec>
std::string DatabaseBytes(const std::vector<qv::SourceSubstance>& substances, Rec header,
                          Rec (*record)(const qv::SourceSubstance&)) {
  std::string bytes = qv::EncodeDbRecord(header);
  for (const auto& s : substances) bytes += qv::EncodeDbRecord(record(s));
  return bytes;
}

bool Write(const std::string& path, const std::string& bytes) {
  std::string error;
  if (qv::WriteFileAtomic(path, bytes, &error)) return true;
  std::fprintf(stderr, "qv_make_database: %s: %s\n", path.c_str(), error.c_str());
  return false;
}

bool Read(const char* path, std::string& text) {
  const qv::ReadResult read = qv::ReadCheckedFile(path, text);
  if (!read) std::fprintf(stderr, "qv_make_database: %s: %s\n", path, read.reason.c_str());
  return read.ok;
}

// Names every substance whose default vapour-pressure equation fails the check.
bool VapourPressuresFollowWagner(const std::vector<qv::SourceSubstance>& substances) {
  bool ok = true;
  for (const auto& s : substances) {
    const qv::VpCheck c = qv::CheckDefaultVapourPressure(s);
    if (c.passes()) continue;
    ok = false;
    const std::string name = s.data.komp.Name.trimmed();
    if (!c.evaluated)
      std::fprintf(stderr, "qv_make_database: %s: vapour-pressure equation %d gives no value at %.2f K\n", name.c_str(),
                   c.equation, c.worstAt);
    else
      std::fprintf(stderr,
                   "qv_make_database: %s: default vapour-pressure equation %d deviates %+.2f %% from the "
                   "WAGNER set at %.2f K (limit %.0f %% from %.2f to %.2f K)\n",
                   name.c_str(), c.equation, c.worst * kPercent, c.worstAt, qv::kMaxDefaultVpDeviation * kPercent,
                   c.from, c.to);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qv_make_database <source table> <element exergies> <program folder>\n");
    return 2;
  }
  std::string text, exergyText, error;
  std::vector<qv::SourceSubstance> substances;
  qv::ElementExergyTables tables;
  if (!Read(argv[1], text) || !Read(argv[2], exergyText)) return 1;
  if (!qv::ParseSourceTable(text, substances, error)) {
    std::fprintf(stderr, "qv_make_database: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!qv::ParseElementExergies(exergyText, tables, error)) {
    std::fprintf(stderr, "qv_make_database: %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  if (!qv::AddChemicalExergies(substances, tables, error)) {
    std::fprintf(stderr, "qv_make_database: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (substances.size() > static_cast<std::size_t>(qv::kMaxIndexEntries)) {
    std::fprintf(stderr, "qv_make_database: more than %d substances\n", qv::kMaxIndexEntries);
    return 1;
  }
  if (!VapourPressuresFollowWagner(substances)) return 1;
  const int n = static_cast<int>(substances.size());
  const std::string date = qv::DbHeaderDate();
  const std::string folder = std::string(argv[3]) + "/";
  const bool ok =
      Write(folder + "QUORVEL.Z07", DatabaseBytes(substances, qv::HeaderRecordZ07(n, date), &qv::SourceRecordZ07)) &&
      Write(folder + "QUORVEL.Z06", DatabaseBytes(substances, qv::HeaderRecordZ06(n, date), &qv::SourceRecordZ06));
  return ok ? 0 : 1;
}
