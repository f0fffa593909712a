#include "results/ResultNumbers.h"

#include <charconv>
#include <cmath>

namespace qv {
namespace {

// The C library's forms follow the process locale; these never do.
std::string Digits(double x, std::chars_format format, int precision) {
  char buf[400];
  const auto end = std::to_chars(buf, buf + sizeof buf, x, format, precision).ptr;
  std::string s(buf, end);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

std::string Localized(double x, int digits, bool decimalComma) {
  if (x == 0 || !std::isfinite(x)) x = 0;  // no "-0"; non-finite values never reach a view
  std::string s = Digits(x, std::chars_format::general, digits);
  if (decimalComma)
    for (char& c : s)
      if (c == '.') c = ',';
  return s;
}

}  // namespace

std::string LocaleNumber(double x, bool decimalComma) { return Localized(x, 15, decimalComma); }
std::string LocaleSingle(float x, bool decimalComma) { return Localized(static_cast<double>(x), 7, decimalComma); }

std::string PointFixed(double x, int decimals) {
  return Digits(std::isfinite(x) ? x : 0.0, std::chars_format::fixed, decimals);
}

double At(const std::vector<double>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}
bool At(const std::vector<bool>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)];
}

}  // namespace qv
