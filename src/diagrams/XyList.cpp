#include "diagrams/XyList.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace qv {

std::string BeyondSingleText(double v) {
  return "The value " + GeneralNumber(v) + " is beyond the range of single precision (" + MaxSingleText() + ").";
}

std::string PointValueFault(double v) {
  if (!FitsSingle(v)) return BeyondSingleText(v);
  if (VanishesInSingle(v))
    return "The value " + GeneralNumber(v) + " lies closer to 0 than single precision holds: it would become 0.";
  return {};
}

const XyPoint& XyList::At(int i) const {
  if (i < 1 || i > Count()) throw std::out_of_range("point number outside the list");
  return points_[Idx(i - 1)];
}

XyPoint& XyList::Mutable(int i) {
  if (i < 1 || i > Count()) throw std::out_of_range("point number outside the list");
  changed_ = true;
  return points_[Idx(i - 1)];
}

std::vector<XyPoint> XyList::Active() const {
  std::vector<XyPoint> active;
  for (const XyPoint& p : points_)
    if (!p.Aus) active.push_back(p);
  return active;
}

XyEnabling XyList::Enabling() const { return {Count() >= 1, Count() >= 2}; }

bool XyList::Add(float x, float y) {
  if (Full()) return false;
  points_.push_back({x, y, false});
  changed_ = true;
  return true;
}

void XyList::Set(int i, float x, float y) {
  XyPoint& p = Mutable(i);
  p.X = x;
  p.Y = y;
}

void XyList::SetX(int i, float x) { Mutable(i).X = x; }
void XyList::SetY(int i, float y) { Mutable(i).Y = y; }
void XyList::SetOff(int i, bool off) { Mutable(i).Aus = off; }
void XyList::ToggleOff(int i) { SetOff(i, !At(i).Aus); }

void XyList::SortByX() {
  std::stable_sort(points_.begin(), points_.end(), [](const XyPoint& a, const XyPoint& b) { return a.X < b.X; });
  changed_ = true;
}

void XyList::SortByY() {
  std::stable_sort(points_.begin(), points_.end(), [](const XyPoint& a, const XyPoint& b) { return a.Y < b.Y; });
  changed_ = true;
}

void XyList::SwapXY() {
  for (XyPoint& p : points_) std::swap(p.X, p.Y);
  changed_ = true;
}

void XyList::ZeroCells(const CellRange& cells) {
  const int first = std::max(cells.firstRow, 0), last = std::min(cells.lastRow, Count() - 1);
  for (int row = first; row <= last; ++row) {
    if (cells.firstColumn <= kXColumn && kXColumn <= cells.lastColumn) SetX(row + 1, 0);
    if (cells.firstColumn <= kYColumn && kYColumn <= cells.lastColumn) SetY(row + 1, 0);
  }
}

void XyList::Remove(int a, int b) {
  if (a < 1 || b > Count() || a > b) throw std::out_of_range("lines outside the list");
  points_.erase(points_.begin() + (a - 1), points_.begin() + b);
  changed_ = true;
}

void XyList::GrowTo(int n) {
  if (n > kMaxXyPoints) throw std::length_error("more points than the list holds");
  if (n <= Count()) return;
  points_.resize(Idx(n));
  changed_ = true;
}

void XyList::Replace(std::vector<XyPoint> points) {
  if (static_cast<long long>(points.size()) > kMaxXyPoints) throw std::length_error("more points than the list holds");
  points_ = std::move(points);
  changed_ = false;
}

}  // namespace qv
