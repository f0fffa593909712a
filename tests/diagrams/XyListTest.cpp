// The X-Y editor's point list: its changes, its order, its bound and what it offers by its size.
#include "XyFixtures.h"
#include "diagrams/XyList.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace qv {
namespace {

using test::ListOf;
using test::Points;

// Each case starts from a fresh two-point list that ListOf leaves unchanged, so any change that
// fails to set the flag shows up under its own label. The flag is then cleared again by MarkSaved.
// The point-number methods (Set, SetX, SetOff, Remove) count from 1, while the CellRange rows
// given to ZeroCells count from 0.
TEST(XyList, EveryChangeMarksTheListChanged) {
  struct Case {
    const char* change;
    std::function<void(XyList&)> apply;
  };
  const Case cases[] = {
      {"add", [](XyList& l) { l.Add(5, 6); }},
      {"set", [](XyList& l) { l.Set(1, 7, 8); }},
      {"x", [](XyList& l) { l.SetX(2, 0); }},
      {"y", [](XyList& l) { l.SetY(2, 0); }},
      {"off", [](XyList& l) { l.SetOff(1, true); }},
      {"toggle", [](XyList& l) { l.ToggleOff(2); }},
      {"sort x", [](XyList& l) { l.SortByX(); }},
      {"sort y", [](XyList& l) { l.SortByY(); }},
      {"swap", [](XyList& l) { l.SwapXY(); }},
      {"zero", [](XyList& l) { l.ZeroCells({0, 0, kXColumn, kYColumn}); }},
      {"remove", [](XyList& l) { l.Remove(1, 1); }},
      {"grow", [](XyList& l) { l.GrowTo(4); }},
  };
  for (const Case& c : cases) {
    XyList list = ListOf({{3, 4, false}, {1, 2, false}});
    ASSERT_FALSE(list.Changed());
    c.apply(list);
    EXPECT_TRUE(list.Changed()) << c.change;
    list.MarkSaved();
    EXPECT_FALSE(list.Changed()) << c.change;
  }
}

// Both sorts are stable and the off marks travel with their points. By x, {1,30,true} stays before
// {1,20,false} and {2,10} stays before {2,5}, as they were given. By y, {1,30,true} stays before
// {0,30,false}.
TEST(XyList, SortingIsAscendingAndKeepsTheOrderOfEqualValues) {
  const auto unsorted = {XyPoint{2, 10, false}, XyPoint{1, 30, true}, XyPoint{2, 5, true}, XyPoint{1, 20, false},
                         XyPoint{0, 30, false}};
  XyList byX = ListOf(unsorted);
  byX.SortByX();
  EXPECT_EQ(byX.Points(), Points({{0, 30, false}, {1, 30, true}, {1, 20, false}, {2, 10, false}, {2, 5, true}}));
  XyList byY = ListOf(unsorted);
  byY.SortByY();
  EXPECT_EQ(byY.Points(), Points({{2, 5, true}, {2, 10, false}, {1, 20, false}, {1, 30, true}, {0, 30, false}}));
}

// CellRange rows count from 0, so {0,1,...} covers points 1 and 2. The number and off columns
// inside a block are passed over, and the off mark survives even when the block covers it.
TEST(XyList, ZeroedCellsTouchOnlyXAndY) {
  struct Case {
    CellRange cells;
    std::vector<XyPoint> expected;
  };
  const Case cases[] = {
      // The whole block with the number and mark columns: only x and y become 0.
      {{0, 1, kNumberColumn, kYColumn}, {{0, 0, true}, {0, 0, false}, {5, 6, false}}},
      {{1, 2, kYColumn, kYColumn}, {{1, 2, true}, {3, 0, false}, {5, 0, false}}},
      {{2, 2, kNumberColumn, kOffColumn}, {{1, 2, true}, {3, 4, false}, {5, 6, false}}},
      // A block reaching past the list stops at its end.
      {{2, 9, kXColumn, kXColumn}, {{1, 2, true}, {3, 4, false}, {0, 6, false}}},
  };
  for (const Case& c : cases) {
    XyList list = ListOf({{1, 2, true}, {3, 4, false}, {5, 6, false}});
    list.ZeroCells(c.cells);
    EXPECT_EQ(list.Points(), c.expected) << c.cells.firstRow << ".." << c.cells.lastRow;
  }
}

// Remove takes a first and a last point, both counted from 1 and both included. Remove(2,3) drops
// the second and third of five points. Removing from an empty list throws rather than doing
// nothing.
TEST(XyList, RemovingLinesCloses) {
  XyList list = ListOf({{1, 1, false}, {2, 2, false}, {3, 3, true}, {4, 4, false}, {5, 5, false}});
  list.Remove(2, 3);
  EXPECT_EQ(list.Points(), Points({{1, 1, false}, {4, 4, false}, {5, 5, false}}));
  list.Remove(1, 3);
  EXPECT_TRUE(list.Empty());
  EXPECT_THROW(list.Remove(1, 1), std::out_of_range);
}

// SwapXY keeps each point's off mark. Active returns only the points that are not switched off,
// still swapped and in list order.
TEST(XyList, SwapExchangesEveryPointAndActiveLeavesTheSwitchedOff) {
  XyList list = ListOf({{1, 2, false}, {3, 4, true}});
  list.SwapXY();
  EXPECT_EQ(list.Points(), Points({{2, 1, false}, {4, 3, true}}));
  EXPECT_EQ(list.Active(), Points({{2, 1, false}}));
  list.ToggleOff(2);
  list.ToggleOff(1);
  EXPECT_EQ(list.Active(), Points({{4, 3, false}}));
}

// GrowTo(n) makes a list of n points, which is all Enabling looks at. The flags switch on at 1 and
// at 2 points, so an empty list offers neither.
TEST(XyList, OffersItsCommandsBySize) {
  struct Case {
    int points;
    bool oneOrMore, twoOrMore;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{7, true, true}}) {
    XyList list;
    list.GrowTo(c.points);
    EXPECT_EQ(list.Enabling().oneOrMore, c.oneOrMore) << c.points;
    EXPECT_EQ(list.Enabling().twoOrMore, c.twoOrMore) << c.points;
  }
}

// Add reports with its result whether the point went in. At the bound it returns false and leaves
// the list as it was. Growing or replacing past the bound throws instead.
TEST(XyList, HoldsAtMostItsBound) {
  XyList list;
  list.GrowTo(kMaxXyPoints - 1);
  EXPECT_TRUE(list.Add(1, 2));
  EXPECT_TRUE(list.Full());
  EXPECT_FALSE(list.Add(3, 4));
  EXPECT_EQ(list.Count(), kMaxXyPoints);
  EXPECT_EQ(list.At(kMaxXyPoints), (XyPoint{1, 2, false}));
  EXPECT_THROW(list.GrowTo(kMaxXyPoints + 1), std::length_error);
  EXPECT_THROW(list.Replace(std::vector<XyPoint>(kMaxXyPoints + 1)), std::length_error);
}

// FitsSingle accepts exactly the float range, ±FLT_MAX included, and rejects infinity and NaN. The
// message prints the value and the limit in E notation, the limit with seven digits.
TEST(XyList, SinglePrecisionBounds) {
  constexpr double kMax = std::numeric_limits<float>::max();
  EXPECT_TRUE(FitsSingle(kMax));
  EXPECT_TRUE(FitsSingle(-kMax));
  EXPECT_FALSE(FitsSingle(1e39));
  EXPECT_FALSE(FitsSingle(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(FitsSingle(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(BeyondSingleText(1e39), "The value 1E+39 is beyond the range of single precision (3.402823E+38).");
  // A point's value: within the range, and not so close to 0 that single precision makes 0 of it
  // (the smallest single, about 1.4E-45, and those that round to it are kept).
  EXPECT_EQ(PointValueFault(1e39), BeyondSingleText(1e39));
  EXPECT_EQ(PointValueFault(1e-46), "The value 1E-46 lies closer to 0 than single precision holds: it would become 0.");
  EXPECT_NE(PointValueFault(-1e-300), "");
  // 1e-45 is kept because it rounds to the smallest single, while 1e-46 would round to 0 and is
  // refused. 0 itself is always a valid value.
  for (double kept : {0.0, 1e-45, -1e-40, 1e-38, kMax}) EXPECT_EQ(PointValueFault(kept), "") << kept;
}

}  // namespace
}  // namespace qv
