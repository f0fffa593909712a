#include "diagrams/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace qv::chart {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Equal limits are opened to this share of their value on either side (or to +-1 around 0).
constexpr double kWidenShare = 0.05;
// A logarithmic axis without a positive lower limit spans three decades below its upper one.
constexpr double kLogLowerShare = 1e-3;

double Fraction(const AxisScale& s, double value) {
  if (!s.logarithmic) return (value - s.lo) / (s.hi - s.lo);
  if (!(value > 0) || !(s.lo > 0) || !(s.hi > 0)) return kNaN;
  return std::log(value / s.lo) / std::log(s.hi / s.lo);
}

}  // namespace

double AxisScale::ToPixel(double value) const {
  const double f = Fraction(*this, value);
  return pixelLo + f * (pixelHi - pixelLo);
}

double AxisScale::ToData(double pixel) const {
  if (pixelHi == pixelLo) return lo;
  const double f = (pixel - pixelLo) / (pixelHi - pixelLo);
  if (!logarithmic) return lo + f * (hi - lo);
  if (!(lo > 0) || !(hi > 0)) return kNaN;
  return lo * std::pow(hi / lo, f);
}

Region RegionAt(const PlotFrame& frame, double px, double py) {
  if (frame.header.Contains(px, py)) return Region::Header;
  if (frame.footer.Contains(px, py)) return Region::Footer;
  if (frame.legend.Contains(px, py)) return Region::Legend;
  if (frame.plotArea.Contains(px, py)) return Region::PlotArea;
  return Region::Elsewhere;
}

int LabelAt(const PlotFrame& frame, double px, double py) {
  for (int n = kLabels; n >= 1; --n)
    if (frame.labels[static_cast<std::size_t>(n - 1)].Contains(px, py)) return n;
  return 0;
}

LegendLine LegendLineAt(const PlotFrame& frame, double px, double py) {
  for (const LegendLine& line : frame.legendLines)
    if (line.rect.Contains(px, py)) return line;
  return {};
}

const AxisScale& YScaleOfGroup(const PlotFrame& frame, int group) { return group == 2 ? frame.y2 : frame.y; }

Point DataToPixel(const PlotFrame& frame, int group, Point data) {
  return {frame.x.ToPixel(data.x), YScaleOfGroup(frame, group).ToPixel(data.y)};
}

Point PixelToData(const PlotFrame& frame, int group, Point pixel) {
  return {frame.x.ToData(pixel.x), YScaleOfGroup(frame, group).ToData(pixel.y)};
}

NearestHit NearestPoint(const ChartModel& model, int group, const PlotFrame& frame, double px, double py,
                        int onlySeries) {
  if (onlySeries != 0) return NearestPointAmong(model, group, frame, px, py, onlySeries, onlySeries);
  return NearestPointAmong(model, group, frame, px, py, 1, model.SeriesCount(group));
}

NearestHit NearestPointAmong(const ChartModel& model, int group, const PlotFrame& frame, double px, double py,
                             int first, int last) {
  NearestHit best;
  for (int s = std::max(first, 1); s <= std::min(last, model.SeriesCount(group)); ++s) {
    const Series& series = model.series(group, s);
    if (!series.shown) continue;
    for (std::size_t i = 0; i < series.points.size(); ++i) {
      const Point p = DataToPixel(frame, group, series.points[i]);
      const double d = std::hypot(p.x - px, p.y - py);
      if (std::isfinite(d) && d < best.distance) best = {s, static_cast<int>(i) + 1, d};
    }
  }
  return best;
}

std::pair<double, double> DisplayRange(const Axis& axis) {
  double lo = std::isfinite(axis.min) ? axis.min : 0;
  double hi = std::isfinite(axis.max) ? axis.max : 1;
  if (lo > hi) std::swap(lo, hi);
  if (axis.logarithmic) {
    if (!(hi > 0)) return {1, 10};
    if (!(lo > 0)) lo = hi * kLogLowerShare;
    if (lo == hi) return {lo / 10, hi * 10};
    return {lo, hi};
  }
  if (lo == hi) {
    const double d = lo == 0 ? 1 : std::fabs(lo) * kWidenShare;
    return {lo - d, hi + d};
  }
  return {lo, hi};
}

}  // namespace qv::chart
