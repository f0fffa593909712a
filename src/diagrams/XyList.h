#pragma once
// The X-Y editor's list of points, without widgets: points numbered from 1, each with x, y in
// single precision and its off mark (a point switched off stays in the list but is left out of
// drawing, saving, printing and modifying). Every change goes through a call here and marks the
// list changed, so no change can escape the question before the list is given up.
#include "common/SinglePrecision.h"

#include <string>
#include <vector>

namespace qv {

// Point numbers are 16-bit in the files' world: the list holds at most this many points.
constexpr int kMaxXyPoints = 32767;

struct XyPoint {
  float X = 0, Y = 0;
  bool Aus = false;  // switched off
  bool operator==(const XyPoint&) const = default;
};

// A block of grid cells, rows and columns from 0 (row r shows point r + 1).
struct CellRange {
  int firstRow = 0, lastRow = -1, firstColumn = 0, lastColumn = -1;
  bool Empty() const { return lastRow < firstRow || lastColumn < firstColumn; }
};

// The grid's columns.
constexpr int kNumberColumn = 0, kOffColumn = 1, kXColumn = 2, kYColumn = 3, kGridColumns = 4;

// Which commands the list offers by its size.
struct XyEnabling {
  // Save, remove lines, modify values, x <==> y, print, the pop-up menu's Copy and Delete, "as points".
  bool oneOrMore = false;
  // Line active | inactive, X-Sort, Y-Sort, "as curve".
  bool twoOrMore = false;
};

// "The value ... is beyond the range of single precision."
std::string BeyondSingleText(double v);
// Why `v` cannot be a point's value: beyond the range of single precision, or so close to 0 that
// single precision makes 0 of it; "" when it can.
std::string PointValueFault(double v);

class XyList {
 public:
  int Count() const { return static_cast<int>(points_.size()); }
  bool Empty() const { return points_.empty(); }
  bool Full() const { return Count() >= kMaxXyPoints; }
  // Point i, 1 to Count().
  const XyPoint& At(int i) const;
  const std::vector<XyPoint>& Points() const { return points_; }
  // The points not switched off, in list order.
  std::vector<XyPoint> Active() const;
  XyEnabling Enabling() const;

  // The list was changed since it was loaded, saved or given up.
  bool Changed() const { return changed_; }
  void MarkSaved() { changed_ = false; }
  // A list taken from elsewhere that no file holds for the user yet (kept at a logout).
  void MarkUnsaved() { changed_ = true; }

  // Appends an active point; false (nothing changes) when the list is full.
  bool Add(float x, float y);
  void Set(int i, float x, float y);
  void SetX(int i, float x);
  void SetY(int i, float y);
  void SetOff(int i, bool off);
  void ToggleOff(int i);
  // Ascending by x or by y; points of equal value keep their order and every point its mark.
  void SortByX();
  void SortByY();
  // x and y of every point exchanged, switched off or not.
  void SwapXY();
  // x and y in the cells of the block set to 0; the number and mark columns stay.
  void ZeroCells(const CellRange& cells);
  // Removes points a to b (1-based, a <= b, within the list).
  void Remove(int a, int b);
  // Grows to n points (new points (0, 0), active); n within the bound.
  void GrowTo(int n);
  // The list becomes `points`, unchanged (as a file loaded).
  void Replace(std::vector<XyPoint> points);

 private:
  XyPoint& Mutable(int i);
  std::vector<XyPoint> points_;
  bool changed_ = false;
};

}  // namespace qv
