// Feeds arbitrary bytes to the reader of design files (*.oc2). A file it takes must write back
// to bytes it takes again and that write the same, its axes X and Y must be showable, its texts
// bounded and its widths, sizes, fonts, margins, positions and points within what the window's
// boxes take; a byte-order mark before it changes nothing; the diagram window's state rebuilt from
// it must hold together, its chart area within what the window shows.
#include "common/SinglePrecision.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/DesignFile.h"
#include "diagrams/Graph2DAxes.h"
#include "diagrams/Graph2DLogic.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

// Whether every font, width, size, margin, position and series keeps to the window's bounds.
bool WithinTheBoxes(const qv::chart::ChartModel& chart) {
  using qv::BoxRange;
  bool all = true;
  const auto within = [&all](const BoxRange& range, double v) { all = all && range.Holds(v); };
  for (const qv::chart::TextBox* t : {&chart.header, &chart.footer}) {
    within(qv::kChartPixels, t->left);
    within(qv::kChartPixels, t->top);
    within(qv::kFontSizes, t->font.size);
    within(qv::kFrameWidths, t->borderWidth);
  }
  for (const qv::chart::Axis* axis : {&chart.x, &chart.y, &chart.y2}) {
    within(qv::kFontSizes, axis->titleFont.size);
    within(qv::kFontSizes, axis->numberFont.size);
  }
  within(qv::kFrameWidths, chart.borderWidth);
  within(qv::kFrameWidths, chart.legend.borderWidth);
  within(qv::kFontSizes, chart.legend.font.size);
  within(qv::kChartPixels, chart.legend.left);
  within(qv::kChartPixels, chart.legend.top);
  within(qv::kChartAreaSizes, chart.chartArea.location.width);
  within(qv::kChartAreaSizes, chart.chartArea.location.height);
  within(qv::ChartAreaRange(qv::ChartAreaBar::Left), chart.chartArea.location.left);
  within(qv::ChartAreaRange(qv::ChartAreaBar::Top), chart.chartArea.location.top);
  const std::pair<const qv::chart::Margin*, qv::MarginSide> margins[] = {
      {&chart.plotArea.left, qv::MarginSide::Left},
      {&chart.plotArea.right, qv::MarginSide::Right},
      {&chart.plotArea.top, qv::MarginSide::Top},
      {&chart.plotArea.bottom, qv::MarginSide::Bottom}};
  for (const auto& [margin, side] : margins)
    within(margin->automatic ? BoxRange{0, qv::MarginRange(side).max} : qv::MarginRange(side), margin->value);
  for (int group = 1; group <= 2; ++group)
    for (int n = 1; n <= chart.SeriesCount(group); ++n) {
      const qv::chart::Series& series = chart.series(group, n);
      within(qv::kLineWidths, series.style.lineWidth);
      within(qv::kSymbolSizes, series.style.symbolSize);
      within(BoxRange{0, qv::kMaxSeriesPoints}, static_cast<double>(series.points.size()));
    }
  for (int n = 1; n <= qv::chart::kLabels; ++n) {
    within(qv::kFontSizes, chart.label(n).font.size);
    within(qv::kFrameWidths, chart.label(n).borderWidth);
  }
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
  if (!TextsBounded(read) || !WithinTheBoxes(read)) __builtin_trap();
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  qv::chart::ChartModel marked;
  const std::string withMark = text.starts_with(kMark) ? std::string(text) : std::string(kMark) + std::string(text);
  if (!qv::ParseDesign(withMark, marked) || qv::FormatDesign(marked) != written) __builtin_trap();

  qv::Graph2DLogic window;
  constexpr int kChartWidth = 900, kChartHeight = 600;
  window.Resize(kChartWidth, kChartHeight);
  window.LoadDesign(read);
  const qv::chart::Rect& area = window.chart.chartArea.location;
  const qv::ChartAreaSize largest = qv::LargestChartArea(kChartWidth, kChartHeight, area.left, area.top);
  if (area.width > largest.width || area.height > largest.height) __builtin_trap();
  int curves = 0;
  for (int slot = 1; slot <= qv::chart::kCurveSlots; ++slot) curves += window.curves.Occupied(slot);
  if (curves != window.curves.KurvenAnzahl) __builtin_trap();
  qv::SkalierungRec scale;
  qv::ScaleFromAxes(window.chart, scale);
  return 0;
}
