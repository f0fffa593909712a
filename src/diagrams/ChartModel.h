#pragma once
// The whole state of one chart as plain data, without widgets: two chart groups of series with
// their points and styles, the chart labels, the axes X, Y and Y2, header, footer, legend, the
// chart area and the plot area with their colours and margins. Windows and their logic change
// the model; the renderer (diagrams/ChartRenderer.h) draws it, once per batch of changes.
//
// Numbering follows the diagram window's vocabulary, 1-based: chart group 1 holds 34 series
// (1 to 24 the curve slots, 25 the hidden frame series, 26 to 34 the markers), chart group 2 one
// series (the point set); chart labels 1 to 24 belong to the curves, 25 has no role, 26 to 34 to
// the markers. Positions and sizes are pixels of the chart, measured from its top-left corner.
#include "common/SinglePrecision.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::chart {

constexpr int kCurveSlots = 24;
constexpr int kFrameSeries = 25;
constexpr int kFirstMarkerSeries = 26;
constexpr int kGroup1Series = 34;
constexpr int kGroup2Series = 1;
constexpr int kLabels = 34;
// The longest text of a chart (a title, a legend or label text): the diagram window cuts what is
// typed or pasted beyond it, so that every design it saves reads back.
constexpr std::size_t kMaxChartTextLength = 4096;
// `text` cut to kMaxChartTextLength (the chart's texts are ANSI, a byte a character).
std::string BoundedChartText(const std::string& text);

struct Colour {
  int r = 0, g = 0, b = 0;
  bool transparent = false;  // only the legend background may be transparent
  bool operator==(const Colour&) const = default;
};
constexpr Colour Rgb(int r, int g, int b) { return Colour{r, g, b, false}; }
constexpr Colour kTransparent{0, 0, 0, true};
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kBlue = Rgb(0, 0, 128);

// Codes as the design files and the design lists keep them.
enum class LinePattern { None = 1, Solid = 2, LongDash = 3, Dotted = 4, ShortDash = 5, LongShortDash = 6, DashDot = 7 };
enum class SymbolShape {
  None = 1,
  Dot,
  Box,
  Triangle,
  Diamond,
  Star,
  VerticalLine,
  HorizontalLine,
  Cross,
  Circle,
  Square,
  InvertedTriangle,
  DiagonalCross,
  OpenTriangle,
  OpenDiamond,
  OpenInvertedTriangle
};
// Border types: 0 none, 1 3D, 4 normal, 9 etched.
enum class Border { None = 0, ThreeD = 1, Normal = 4, Etched = 9 };

struct Font {
  std::string name = "Arial";
  double size = 10;
  bool bold = false, italic = false, underline = false, strikeout = false;
  bool operator==(const Font&) const = default;
};

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The diagram window's curves keep their values in single precision (common/SinglePrecision.h).
inline Point SinglePoint(double x, double y) { return {RoundToSingle(x), RoundToSingle(y)}; }

// Pixels and point positions are whole numbers, rounded half to even.
inline int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

struct SeriesStyle {
  LinePattern pattern = LinePattern::Solid;
  Colour lineColour = kBlack;
  int lineWidth = 1;
  SymbolShape symbol = SymbolShape::None;
  Colour symbolColour = kBlack;
  int symbolSize = 1;
  bool operator==(const SeriesStyle&) const = default;
};

struct Series {
  bool shown = false;
  std::vector<Point> points;  // drawn in this order
  SeriesStyle style;
  std::string legendText;  // the series label; an empty text has no line in the legend
};

enum class LabelAttach { DataIndex, PlotCoordinates };
// Where the text stands relative to its attachment point.
enum class LabelAnchor { Centre, Right, Left, Above, Below };

struct ChartLabel {
  LabelAttach attach = LabelAttach::PlotCoordinates;
  int group = 1, series = 0;  // DataIndex: the series the label belongs to
  int pointIndex = 1;         // DataIndex: the point, counted from 1 (clamped to the series when drawn)
  Point at;                   // PlotCoordinates: the attachment point
  std::string text;
  int offset = 0;  // pixels between the attachment point and the text
  LabelAnchor anchor = LabelAnchor::Above;
  bool rotated = false;    // text turned by 90 degrees, reading upwards
  bool connected = false;  // a line joins the text to its point
  Font font;
  Colour foreground = kBlack, background = kWhite;
  Border border = Border::None;
  int borderWidth = 1;
  bool shown = false;
};

// The rendering of grid lines, axis titles and numbers.
enum class Rotation { Horizontal = 1, Vertical = 2 };
// Number placement and origin placement: 1 at the axis (at zero), 2 in the minimum, 3 in the
// maximum.
enum class Placement { AtZero = 1, Minimum = 2, Maximum = 3 };

struct Spacing {
  double value = 0;
  bool automatic = true;
  bool operator==(const Spacing&) const = default;
};

struct Axis {
  bool shown = true;
  double min = 0, max = 1;
  std::string title;
  Font titleFont, numberFont;
  bool logarithmic = false;
  LinePattern gridPattern = LinePattern::None;  // None, Solid or Dotted
  Colour gridColour = Rgb(143, 143, 143);
  Colour lineColour = kBlack;
  Spacing grid, tick, numbering;
  Rotation titleRotation = Rotation::Horizontal;
  Rotation numberRotation = Rotation::Horizontal;
  Placement numberPlacement = Placement::Minimum;
  Placement originPlacement = Placement::Minimum;
  // The axis line, its numbers and its title take one colour: lineColour once one was chosen for
  // the axis, until then the chart area's foreground (so a colour scheme recolours the axes).
  bool ownColour = false;
};

enum class AxisId { X, Y, Y2 };

// Header (the diagram title) and footer (the additional text); lines separated by CR alone.
struct TextBox {
  std::string text;
  int left = 0, top = 0;
  Font font;
  Colour foreground = kBlack, background = kWhite;
  Border border = Border::None;
  int borderWidth = 1;
};

enum class Orientation { Vertical = 1, Horizontal = 2 };

struct Legend {
  bool shown = false;
  Orientation orientation = Orientation::Vertical;
  int left = 0, top = 0;
  Font font;
  Colour foreground = kBlack, background = kWhite;  // background may be kTransparent
  Border border = Border::Normal;
  int borderWidth = 1;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Margin {
  int value = 0;
  bool automatic = true;
  bool operator==(const Margin&) const = default;
};

struct PlotArea {
  Colour background = kWhite;
  Margin left, top, right, bottom;
  bool boxed = true;
};

struct ChartArea {
  Rect location;
  Colour background = kWhite, foreground = kBlack;
  Border border = Border::None;
};

// A zoomed chart draws these ranges in place of the axes' own (Y2 takes the Y range); the axes
// keep their limits, to which a reset returns.
struct ZoomView {
  bool active = false;
  double xLo = 0, xHi = 1, yLo = 0, yHi = 1;
  bool operator==(const ZoomView&) const = default;
};

struct ChartModel {
  ChartModel();

  // The chart as a whole.
  Colour background = kWhite;
  Border border = Border::None;
  int borderWidth = 1;
  ChartArea chartArea;
  PlotArea plotArea;
  Axis x, y, y2;
  TextBox header, footer;
  Legend legend;
  ZoomView zoom;

  // Series n of a group and label n, 1-based; out of range throws std::out_of_range.
  Series& series(int group, int n);
  const Series& series(int group, int n) const;
  Series& curve(int n) { return series(1, n); }
  const Series& curve(int n) const { return series(1, n); }
  ChartLabel& label(int n);
  const ChartLabel& label(int n) const;
  int SeriesCount(int group) const;

  Axis& axis(AxisId id);
  const Axis& axis(AxisId id) const;

  // Where label n stands in plot coordinates: its own point, or the point of its series (clamped
  // to the points there are); false when a data-index label has no point to sit on.
  bool LabelPoint(int n, Point& at) const;

 private:
  std::array<Series, kGroup1Series> group1_;
  std::array<Series, kGroup2Series> group2_;
  std::array<ChartLabel, kLabels> labels_;
};

}  // namespace qv::chart
