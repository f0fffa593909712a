#include "results/ResultNumbers.h"

#include <cmath>
#include <cstdio>

namespace qv {
namespace {

std::string Localized(double x, int digits, bool decimalComma) {
  if (x == 0 || !std::isfinite(x)) x = 0;  // no "-0"; non-finite values never reach a view
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, x);
  std::string s = buf;
  if (decimalComma)
    for (char& c : s)
      if (c == '.') c = ',';
  return s;
}

}  // namespace

std::string LocaleNumber(double x, bool decimalComma) { return Localized(x, 15, decimalComma); }
std::string LocaleSingle(float x, bool decimalComma) {
  return Localized(static_cast<double>(x), 7, decimalComma);
}

double At(const std::vector<double>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}
bool At(const std::vector<bool>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

}  // namespace qv
