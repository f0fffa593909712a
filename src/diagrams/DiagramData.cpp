#include "diagrams/DiagramData.h"

#include "common/CheckedFile.h"
#include "common/Index.h"
#include "exchange/DiagramDataFile.h"
#include "exchange/ExchangeFiles.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace qv {
double DiagramData::Xi(int r) const { return r >= 1 && r <= Rows() ? rows[Idx(r - 1)].xi : 0; }

double DiagramData::Value(int r, int c) const {
  if (r < 1 || r > Rows() || c < 0 || c >= kDiagramColumns) return 0;
  return rows[Idx(r - 1)].values[Idx(c)];
}

double DiagramData::HeaderValue(int k, int j) const {
  if (k < 0 || k >= kHeaderRecords || j < 0 || j >= kHeaderColumns) return 0;
  return header[Idx(k)][Idx(j)];
}

int MaxDiagramRows(int np) { return std::max(np, 0) + kExtraDiagramRows; }

// The file's format is the solver's (exchange): read there, kept here in the columns the
// diagrams index.
ReadResult ParseDiagramData(std::string_view bytes, int np, DiagramData& out) {
  out = DiagramData{};
  solverfiles::DiagramData file;
  std::string problem;
  const bool read = solverfiles::ParseDiagramData(bytes, MaxDiagramRows(np), file, &problem);
  for (std::size_t k = 0; k < file.header.size(); ++k) {
    out.headerXi[k] = file.header[k].xi;
    for (std::size_t j = 0; j < file.header[k].values.size(); ++j)
      out.header[k][j + solverfiles::kFirstDiagramColumn] = file.header[k].values[j];
  }
  out.headerRead = file.headerComplete;
  constexpr int kFirstKeptColumn = 3;  // column 2 of a data record is not kept
  for (const solverfiles::DiagramRow& fileRow : file.rows) {
    DiagramData::Row row;
    row.xi = fileRow.xi;
    for (int c = kFirstKeptColumn; c < kDiagramColumns; ++c)
      row.values[Idx(c)] = fileRow.values[Idx(c - solverfiles::kFirstDiagramColumn)];
    out.rows.push_back(row);
  }
  return read ? ReadResult{} : ReadResult::Failed(problem);
}

Outcome ReadDiagramDataFile(const std::string& folder, int np, DiagramData& out) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(folder) / kDiagramDataFileName;
  const fs::path kept = fs::path(folder) / kDiagramDataKeptName;
  const auto fail = [&](const std::string& what) {
    return Outcome::Refused(
        {"no graphic data generated" + kCrLf + kCrLf + "The diagram data file " + file.string() + " " + what,
         "Execution not possible", MsgIcon::Critical});
  };
  out = DiagramData{};
  std::string bytes;
  std::error_code ec;
  if (folder.empty()) return fail("has no folder: this session could not make its working folder.");
  if (!fs::exists(file, ec)) return fail("does not exist: the last calculation wrote no diagram data.");
  // A solver writes a few hundred kilobytes at the most points per curve: a larger file (a faulty
  // solver that wrote without end) is refused unread, within the bound of the other result files.
  if (const std::uintmax_t size = fs::file_size(file, ec); !ec && size > solverfiles::kMaxResultFileBytes)
    return fail("holds " + std::to_string(size) + " bytes, more than any diagram data a solver writes (at most " +
                std::to_string(solverfiles::kMaxResultFileBytes) + " bytes): it is not read.");
  if (const ReadResult read = ReadCheckedFile(file.string(), bytes, solverfiles::kMaxResultFileBytes, LinkUse::Never);
      !read)
    return fail("cannot be read: " + read.reason);
  if (const ReadResult parsed = ParseDiagramData(bytes, np, out); !parsed) return fail(parsed.reason);
  if (fs::exists(kept, ec) && !fs::remove(kept, ec))
    return fail("was read, but the older " + kept.string() + " cannot be replaced: " + ec.message());
  fs::rename(file, kept, ec);
  if (ec) return fail("was read, but cannot be renamed to " + kept.string() + ": " + ec.message());
  return {};
}

}  // namespace qv
