// Feeds arbitrary bytes to the reader of design files (*.oc2). A file it takes must write back
// to bytes it takes again and that write the same, its axes X and Y must be showable and its texts
// bounded; the diagram window's state rebuilt from it must hold together.
#include "common/SinglePrecision.h"
#include "diagrams/DesignFile.h"
#include "diagrams/Graph2DAxes.h"
#include "diagrams/Graph2DLogic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Whether every text of the design keeps to the length the reader allows.
bool TextsBounded(const qv::chart::ChartModel& chart) {
  const auto bounded = [](const std::string& text) { return text.size() <= qv::kMaxDesignTextLength; };
  bool all = bounded(chart.header.text) && bounded(chart.footer.text);
  for (const qv::chart::Axis* axis : {&chart.x, &chart.y, &chart.y2}) all = all && bounded(axis->title);
  for (int n = 1; n <= qv::chart::kLabels; ++n) all = all && bounded(chart.label(n).text);
  for (int group = 1; group <= 2; ++group)
    for (int n = 1; n <= chart.SeriesCount(group); ++n) all = all && bounded(chart.series(group, n).legendText);
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  qv::chart::ChartModel read;
  if (!qv::ParseDesign(text, read)) return 0;
  const std::string written = qv::FormatDesign(read);
  qv::chart::ChartModel again;
  if (!qv::ParseDesign(written, again) || qv::FormatDesign(again) != written) __builtin_trap();
  // The axes as the diagram keeps them, in single precision.
  for (const qv::chart::Axis* axis : {&read.x, &read.y})
    if (qv::FaultOfAxisRange(qv::RoundToSingle(axis->min), qv::RoundToSingle(axis->max), axis->logarithmic) !=
        qv::AxisRangeFault::None)
      __builtin_trap();
  if (!TextsBounded(read)) __builtin_trap();

  qv::Graph2DLogic window;
  window.LoadDesign(read);
  int curves = 0;
  for (int slot = 1; slot <= qv::chart::kCurveSlots; ++slot) curves += window.curves.Occupied(slot);
  if (curves != window.curves.KurvenAnzahl) __builtin_trap();
  qv::SkalierungRec scale;
  qv::ScaleFromAxes(window.chart, scale);
  return 0;
}
