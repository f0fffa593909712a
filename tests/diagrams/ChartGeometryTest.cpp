#include "diagrams/ChartGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::chart {
namespace {

// A plot area of 400 x 200 pixels at (50, 40): x 0..10, y 0..100 (Y2 -1..1).
PlotFrame Frame() {
  PlotFrame f;
  f.plotArea = {50, 40, 400, 200};
  f.x = {0, 10, false, 50, 450};
  f.y = {0, 100, false, 240, 40};
  f.y2 = {-1, 1, false, 240, 40};
  f.header = {100, 5, 200, 20};
  f.legend = {400, 100, 80, 40};
  return f;
}

TEST(ChartGeometry, DataAndPixels) {
  const PlotFrame f = Frame();
  const Point p = DataToPixel(f, 1, {2.5, 25});
  EXPECT_DOUBLE_EQ(p.x, 150);
  EXPECT_DOUBLE_EQ(p.y, 190);
  const Point back = PixelToData(f, 1, p);
  EXPECT_DOUBLE_EQ(back.x, 2.5);
  EXPECT_DOUBLE_EQ(back.y, 25);
  EXPECT_DOUBLE_EQ(DataToPixel(f, 2, {0, 0}).y, 140);  // the point set against Y2
  // A logarithmic axis: each decade the same pixels; no pixel for values that are not positive.
  const AxisScale log{1, 1000, true, 0, 300};
  EXPECT_NEAR(log.ToPixel(10), 100, 1e-9);
  EXPECT_NEAR(log.ToData(200), 100, 1e-9);
  EXPECT_TRUE(std::isnan(log.ToPixel(0)));
}

TEST(ChartGeometry, RegionsUnderThePointer) {
  const PlotFrame f = Frame();
  EXPECT_EQ(RegionAt(f, 60, 50), Region::PlotArea);
  EXPECT_EQ(RegionAt(f, 410, 110), Region::Legend);  // the legend lies over the plot area
  EXPECT_EQ(RegionAt(f, 150, 10), Region::Header);
  EXPECT_EQ(RegionAt(f, 10, 10), Region::Elsewhere);
  EXPECT_EQ(RegionAt(f, 450, 60), Region::Elsewhere);  // the right edge is outside
}

TEST(ChartGeometry, NearestPointOfAGroup) {
  ChartModel m;
  m.curve(1) = Series{true, {{1, 10}, {2, 20}, {3, 30}}, {}, ""};
  m.curve(2) = Series{true, {{5, 50}}, {}, ""};
  m.curve(25) = Series{false, {{2, 20}}, {}, ""};  // hidden: never found
  const PlotFrame f = Frame();
  const Point target = DataToPixel(f, 1, {2, 20});
  NearestHit hit = NearestPoint(m, 1, f, target.x + 3, target.y + 4);
  EXPECT_EQ(hit.series, 1);
  EXPECT_EQ(hit.point, 2);
  EXPECT_DOUBLE_EQ(hit.distance, 5);
  EXPECT_FALSE(hit.Within(4));
  EXPECT_TRUE(NearestPoint(m, 1, f, target.x + 4, target.y).Within(4));
  // Within one series only: curve 2's single point, far away.
  hit = NearestPoint(m, 1, f, target.x, target.y, 2);
  EXPECT_EQ(hit.series, 2);
  EXPECT_EQ(hit.point, 1);
  EXPECT_FALSE(hit.Within(4));
  hit = NearestPoint(m, 2, f, target.x, target.y);
  EXPECT_EQ(hit.series, -1);
  EXPECT_FALSE(hit.Within(1e9));
}

TEST(ChartGeometry, EveryAxisRangeCanBeDrawn) {
  struct Case {
    double min, max;
    bool log;
    double lo, hi;
  };
  const Case cases[] = {
      {0, 10, false, 0, 10},     {10, 0, false, 0, 10},  {5, 5, false, 4.75, 5.25}, {0, 0, false, -1, 1},
      {-1, 100, true, 0.1, 100}, {1, 100, true, 1, 100}, {-5, -1, true, 1, 10},     {NAN, INFINITY, false, 0, 1},
  };
  for (const Case& c : cases) {
    Axis a;
    a.min = c.min, a.max = c.max, a.logarithmic = c.log;
    const auto [lo, hi] = DisplayRange(a);
    EXPECT_DOUBLE_EQ(lo, c.lo) << c.min << " " << c.max;
    EXPECT_DOUBLE_EQ(hi, c.hi) << c.min << " " << c.max;
  }
}

}  // namespace
}  // namespace qv::chart
