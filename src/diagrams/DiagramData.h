#pragma once
// The diagram data of a one-reaction calculation: the second solver stage writes the result
// quantities for a grid of extents of reaction into ksi_z_dz.gra in its working folder; the
// diagram choice reads the file once after each run and keeps it under the name ksi_z_dz.csv.
//
// The file is read field by field: leading blanks are skipped; a text field ends at a comma or
// the end of the line and may be quoted; a number ends at a blank, a comma or the end of the line
// and is written with a decimal point. Lines 1 to 4 are skipped whole. Four header records follow
// (label, extent of reaction, columns 2 to 11), then data records (label, extent of reaction,
// columns 2 to 26) until an empty label, the end of the file after a complete record, or the
// record after the first NP + 5. Column 2 of a data record is not kept.
#include "common/Outcome.h"
#include "exchange/ExchangeFiles.h"
#include "project/DiagramState.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr const char* kDiagramDataFileName = solverfiles::kDiagramData;
inline constexpr const char* kDiagramDataKeptName = "ksi_z_dz.csv";
// Beyond the points per curve, a few more rows are kept.
constexpr int kExtraDiagramRows = 5;

struct DiagramData {
  struct Row {
    double xi = 0;
    std::array<double, kDiagramColumns> values{};  // columns 3..26 filled
  };
  std::vector<Row> rows;  // data rows 1..n at [0..n-1]
  std::array<double, kHeaderRecords> headerXi{};
  std::array<std::array<double, kHeaderColumns>, kHeaderRecords> header{};  // columns 2..11 filled
  bool headerRead = false;                                                  // all four header records were read

  int Rows() const { return static_cast<int>(rows.size()); }
  // Row r counted from 1; column c 0..26 (0 outside the read data).
  double Xi(int r) const;
  double Value(int r, int c) const;
  // Header record k (0..3), column j 0..11 (0 outside).
  double HeaderValue(int k, int j) const;
};

// The most data rows kept for a points-per-curve option.
int MaxDiagramRows(int np);

// Reads the file's bytes. On failure the reason names what is wrong (which record, which field,
// which line); `out` then keeps what was read before.
ReadResult ParseDiagramData(std::string_view bytes, int np, DiagramData& out);

// Reads ksi_z_dz.gra in `folder` and moves it to the name ksi_z_dz.csv (replacing an older one).
// Refused with a message naming the file and what is wrong with it; the file keeps its name unless
// the failure came after the move.
Outcome ReadDiagramDataFile(const std::string& folder, int np, DiagramData& out);

}  // namespace qv
