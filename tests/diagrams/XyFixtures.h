#pragma once
// Point lists for the tests of the X-Y editor.
#include "diagrams/XyList.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A point as a failed expectation shows it.
inline void PrintTo(const XyPoint& p, std::ostream* os) {
  *os << "(" << p.X << ", " << p.Y << (p.Aus ? ", off)" : ")");
}

}  // namespace qv

namespace qv::test {

inline std::vector<XyPoint> Points(std::initializer_list<XyPoint> points) { return points; }

// A list as a file leaves it: these points, unchanged.
inline XyList ListOf(std::initializer_list<XyPoint> points) {
  XyList list;
  list.Replace(points);
  return list;
}

// A Latin text as UTF-16, as an editor saves it: low byte first (or high byte first), with the
// byte-order mark FF FE (FE FF) or without one.
enum class ByteOrder { LowFirst, HighFirst };
inline std::string Utf16(std::string_view text, ByteOrder order, bool withMark = true) {
  const bool lowFirst = order == ByteOrder::LowFirst;
  std::string bytes = !withMark ? "" : lowFirst ? "\xFF\xFE" : "\xFE\xFF";
  for (const char c : text) bytes += lowFirst ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

}  // namespace qv::test
