#pragma once
// The one table of what the diagram window's boxes take: the widths, sizes, positions, margins and
// fonts of its design, and how many points a series holds. The boxes take their ranges from here,
// and the design reader refuses a value beyond them: a design file brings nothing the window would
// not take (a line as wide as the chart, a font of 1000 points, margins that leave no plot area,
// millions of points), and whatever the window takes its design file gives back. Where the window
// sets a value itself beyond its box (a chart area that follows the window's size, a header kept
// centred over it), the bound is what the window can set.
#include "diagrams/XyList.h"

namespace qv {

// The whole numbers a box takes, and the step of its arrows.
struct BoxRange {
  int min = 0, max = 0, step = 1;
  constexpr bool Holds(double v) const { return v >= min && v <= max; }
  constexpr int Clamped(int v) const { return v < min ? min : v > max ? max : v; }
};

// The curve panel's "Line-Width".
inline constexpr BoxRange kLineWidths{1, 5};
// The point panel's symbol size.
inline constexpr BoxRange kPointSizes{4, 16};
// Any series' symbol: the point set's from its box; the window draws curves' and markers' symbols
// at 0 (none), 1 and 6.
inline constexpr BoxRange kSymbolSizes{0, kPointSizes.max};
// The chart's frame width; the frames of the texts, the legend and the labels keep to it too.
inline constexpr BoxRange kFrameWidths{1, 10};
// The header's and the footer's position boxes.
inline constexpr BoxRange kTextPositions{0, 800, 3};
// Every font's size in points: the sizes the font dialog lists.
inline constexpr BoxRange kFontSizes{1, 72};

// The position boxes of the legend hold 16-bit values; no position or size of the chart lies
// beyond them (the window keeps the chart area and the texts placed within them as it grows).
inline constexpr int kPositionLimit = 32767;
inline constexpr BoxRange kChartPixels{-kPositionLimit, kPositionLimit};
// The chart area's width and height as the window's size sets them. A design file may hold any
// of them; loaded into a window, the area is cut to what fits that window, or raised to what it
// draws a diagram in (LargestChartArea, SmallestChartArea in diagrams/Graph2DDesign.h), and the
// user is told.
inline constexpr BoxRange kChartAreaSizes{0, kPositionLimit};

// The plot area's margins ("Borders"), by side, and the chart area's place and size.
enum class MarginSide { Left, Right, Top, Bottom };
enum class ChartAreaBar { Left, Top, Width, Height };
// clang-format off
inline constexpr BoxRange kMarginRanges[] = {
    /* Left */ {0, 200, 3}, /* Right */ {0, 200, 3}, /* Top */ {0, 100, 3}, /* Bottom */ {30, 120, 3}};
inline constexpr BoxRange kChartAreaRanges[] = {
    /* Left */ {0, 200, 3}, /* Top */ {0, 200, 2}, /* Width */ {500, 1200, 5}, /* Height */ {300, 1000, 5}};
// clang-format on
constexpr BoxRange MarginRange(MarginSide side) { return kMarginRanges[static_cast<int>(side)]; }
constexpr BoxRange ChartAreaRange(ChartAreaBar bar) { return kChartAreaRanges[static_cast<int>(bar)]; }

// The points of one series: at most the X-Y editor's list, the longest curve the window draws.
inline constexpr int kMaxSeriesPoints = kMaxXyPoints;

}  // namespace qv
