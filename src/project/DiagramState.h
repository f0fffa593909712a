#pragma once
// The diagram state that the project state carries: the scale of the diagram on show with its
// titles, the table of axis ranges of every diagram kind, and the point of the X-Y hand-over.
#include <array>
#include <string>

namespace qv {

// Scale and titles of one diagram.
struct SkalierungRec {
  float XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::string XTitel, YTitel, Titel;
  bool operator==(const SkalierungRec&) const = default;
};

// One range per use, positions 0 to 57 (which kind uses which pair: diagrams/DiagramKinds.h).
struct SkalierungsTabelleRec {
  static constexpr int kPositions = 58;
  std::array<float, kPositions> v{};
  bool operator==(const SkalierungsTabelleRec&) const = default;
};

struct XYPunkt {
  double X = 0, Y = 0;
};

// How the project state keeps the diagram data of the last second-stage run in its plain vectors
// (GraXi, GraWerte, GraKopfX, GraKopfWerte): GraXi(r) for rows 0..n with GraXi(0) = n,
// GraWerte(r, c) at r * kDiagramColumns + c, GraKopfX(k) for the four header records and
// GraKopfWerte(k, j) at k * kHeaderColumns + j. diagrams/DiagramStateLink.h converts them.
constexpr int kDiagramColumns = 27;  // columns 0..26 of a data row
constexpr int kHeaderColumns = 12;   // columns 0..11 of a header record
constexpr int kHeaderRecords = 4;

}  // namespace qv
