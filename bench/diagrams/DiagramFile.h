#pragma once
// The diagram data of a result diagram of 120 points, as the second solver stage writes them.
#include <cmath>
#include <string>

namespace qv::bench {

constexpr int kPoints = 120;

// A file as the second solver stage writes it: a Gibbs-function-like path over Xi 0..1.
inline std::string DiagramFile() {
  std::string s = "ksi_z_dz.gra\r\nconstant T and p\r\nheader records\r\ndata records\r\n";
  for (int k = 0; k < 4; ++k) {
    s += "\"header\"," + std::to_string(k < 2 ? 0.0 : 0.6);
    for (int c = 2; c <= 11; ++c) s += "," + std::to_string(-1000.0 - 10 * k - c);
    s += "\r\n";
  }
  for (int r = 1; r <= kPoints; ++r) {
    const double xi = (r - 1) / double(kPoints - 1);
    s += "\"P" + std::to_string(r) + "\"," + std::to_string(xi);
    for (int c = 2; c <= 26; ++c)
      s += "," + std::to_string(c * 100 * (xi - 0.6) * (xi - 0.6) - 1000 + std::log(xi + 1e-3));
    s += "\r\n";
  }
  return s + "\r\n";
}

}  // namespace qv::bench
