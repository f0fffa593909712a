#pragma once
// Point lists for the tests of the X-Y editor.
#include "diagrams/XyList.h"

#include <initializer_list>
#include <vector>

namespace qv::test {

inline std::vector<XyPoint> Points(std::initializer_list<XyPoint> points) { return points; }

// A list as a file leaves it: these points, unchanged.
inline XyList ListOf(std::initializer_list<XyPoint> points) {
  XyList list;
  list.Replace(points);
  return list;
}

}  // namespace qv::test
