// Writes the sample substance databases QUORVEL.Z07 and QUORVEL.Z06 from the plain-text source
// table, with the program's own record writer.
//   qv_make_database <source table> <program folder>
#include "common/TextFile.h"
#include "database/core/DbChannel.h"
#include "database/core/DbRecordCodec.h"
#include "database/generator/SourceTable.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qv_make_database <source table> <program folder>\n");
    return 2;
  }
  std::string text, error;
  std::vector<qv::SourceSubstance> substances;
  if (!qv::ReadFileBytes(argv[1], text, &error) || !qv::ParseSourceTable(text, substances, error)) {
    std::fprintf(stderr, "qv_make_database: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (substances.size() > static_cast<std::size_t>(qv::kMaxIndexEntries)) {
    std::fprintf(stderr, "qv_make_database: more than %d substances\n", qv::kMaxIndexEntries);
    return 1;
  }
  const int n = static_cast<int>(substances.size());
  const std::string date = qv::DbHeaderDate();
  const std::string folder = std::string(argv[2]) + "/";
  const bool ok =
      Write(folder + "QUORVEL.Z07", DatabaseBytes(substances, qv::HeaderRecordZ07(n, date), &qv::SourceRecordZ07)) &&
      Write(folder + "QUORVEL.Z06", DatabaseBytes(substances, qv::HeaderRecordZ06(n, date), &qv::SourceRecordZ06));
  return ok ? 0 : 1;
}
