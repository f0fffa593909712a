#include "diagrams/ChartModel.h"

#include "common/Index.h"

#include <algorithm>
#include <stdexcept>

namespace qv::chart {
namespace {

template <class T, std::size_t N>
T& At(std::array<T, N>& items, int n, const char* what) {
  if (n < 1 || n > static_cast<int>(N)) throw std::out_of_range(what);
  return items[Idx(n - 1)];
}

}  // namespace

ChartModel::ChartModel() {
  y2.shown = false;
  for (int n = 1; n <= kLabels; ++n) {
    ChartLabel& l = label(n);
    if (n <= kCurveSlots) {
      l.attach = LabelAttach::DataIndex;
      l.series = n;
    }
  }
}

Series& ChartModel::series(int group, int n) {
  if (group == 1) return At(group1_, n, "series of chart group 1");
  if (group == 2) return At(group2_, n, "series of chart group 2");
  throw std::out_of_range("chart group");
}

const Series& ChartModel::series(int group, int n) const { return const_cast<ChartModel*>(this)->series(group, n); }

ChartLabel& ChartModel::label(int n) { return At(labels_, n, "chart label"); }
const ChartLabel& ChartModel::label(int n) const { return const_cast<ChartModel*>(this)->label(n); }

int ChartModel::SeriesCount(int group) const { return group == 1 ? kGroup1Series : group == 2 ? kGroup2Series : 0; }

Axis& ChartModel::axis(AxisId id) { return id == AxisId::X ? x : id == AxisId::Y ? y : y2; }
const Axis& ChartModel::axis(AxisId id) const { return const_cast<ChartModel*>(this)->axis(id); }

bool ChartModel::LabelPoint(int n, Point& at) const {
  const ChartLabel& l = label(n);
  if (l.attach == LabelAttach::PlotCoordinates) {
    at = l.at;
    return true;
  }
  if (l.series < 1 || l.series > SeriesCount(l.group)) return false;
  const std::vector<Point>& points = series(l.group, l.series).points;
  if (points.empty()) return false;
  const int p = std::clamp(l.pointIndex, 1, static_cast<int>(points.size()));
  at = points[Idx(p - 1)];
  return true;
}

std::string BoundedChartText(const std::string& text) { return text.substr(0, kMaxChartTextLength); }

}  // namespace qv::chart
