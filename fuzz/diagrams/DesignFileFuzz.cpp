// Feeds arbitrary bytes to the reader of design files (*.oc2). A file it takes must write back
// to bytes it takes again and that write the same, its axes X and Y must be showable and its texts
// bounded; the diagram window's state rebuilt from it must hold together.
#include "diagrams/DesignFile.h"
#include "diagrams/Graph2DAxes.h"
#include "diagrams/Graph2DLogic.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  qv::chart::ChartModel read;
  if (!qv::ParseDesign(text, read)) return 0;
  const std::string written = qv::FormatDesign(read);
  qv::chart::ChartModel again;
  if (!qv::ParseDesign(written, again) || qv::FormatDesign(again) != written) __builtin_trap();
  for (const qv::chart::Axis* axis : {&read.x, &read.y})
    if (qv::FaultOfAxisRange(axis->min, axis->max, axis->logarithmic) != qv::AxisRangeFault::None) __builtin_trap();
  if (read.header.text.size() > qv::kMaxDesignTextLength || read.x.title.size() > qv::kMaxDesignTextLength)
    __builtin_trap();

  qv::Graph2DLogic window;
  window.LoadDesign(read);
  int curves = 0;
  for (int slot = 1; slot <= qv::chart::kCurveSlots; ++slot) curves += window.curves.Occupied(slot);
  if (curves != window.curves.KurvenAnzahl) __builtin_trap();
  qv::SkalierungRec scale;
  qv::ScaleFromAxes(window.chart, scale);
  return 0;
}
