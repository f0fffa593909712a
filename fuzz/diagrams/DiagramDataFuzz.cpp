// Feeds arbitrary bytes to the reader of the diagram data file, then computes the axis ranges of
// what it read and draws every result kind: every range must be usable and no drawing may fail.
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramData.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/ResultCurve.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // The first byte chooses the points-per-curve option, so that the row limit is reached too.
  const int np = size > 0 ? bytes[0] % 40 : 120;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  qv::DiagramData data;
  qv::ParseDiagramData(text, np, data);
  if (data.Rows() > qv::MaxDiagramRows(np)) __builtin_trap();

  qv::SkalierungsTabelleRec table;
  for (int kind = qv::kFirstResultKind; kind <= qv::kLastResultKind; ++kind) {
    qv::ComputeResultRanges(table, kind, data);
    for (int c = qv::kFirstResultKind; c <= qv::kLastResultKind; ++c) {
      const qv::DiagramKind* k = qv::FindKind(c);
      if (!(table.v[static_cast<std::size_t>(k->rangeMin)] < table.v[static_cast<std::size_t>(k->rangeMax)]))
        __builtin_trap();
    }
    if (!(table.v[qv::kResultXMin] < table.v[qv::kResultXMax])) __builtin_trap();
    qv::SkalierungRec scale;
    qv::HoleSkalierung(table, kind, scale);
    qv::Graph2DSetup setup;
    setup.scale = scale;
    setup.kind = kind;
    setup.diagramDataRead = data.headerRead;
    qv::Graph2DLogic window;
    window.SetUp(setup);
    qv::DrawResultCurve(window, {kind, &data, scale, qv::kPhaseVapour, qv::kPureToPure});
  }
  return 0;
}
