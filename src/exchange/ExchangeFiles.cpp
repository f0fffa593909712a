#include "exchange/ExchangeFiles.h"

#include <charconv>
#include <cmath>

namespace qv::solverfiles {

void AppendResultNumber(std::string& out, double x) {
  if (std::isnan(x)) x = 0;
  if (std::isinf(x)) x = x > 0 ? 1e308 : -1e308;
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  for (char* c = buf; c != result.ptr; ++c)
    if (*c == 'e') *c = 'E';
  out.append(buf, result.ptr);
}

std::string ResultNumber(double x) {
  std::string s;
  AppendResultNumber(s, x);
  return s;
}

}  // namespace qv::solverfiles
