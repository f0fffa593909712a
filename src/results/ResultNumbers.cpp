#include "results/ResultNumbers.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "project/ProjectState.h"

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

std::string PointFixed(double x, int decimals) { return FormatFixed(std::isfinite(x) ? x : 0.0, decimals); }

namespace {

template <class T>
bool Holds(const std::vector<T>& v, int i) {
  return i >= 0 && Idx(i) < v.size();
}

}  // namespace

double At(const std::vector<double>& v, int i) { return Holds(v, i) ? v[Idx(i)] : 0.0; }
bool At(const std::vector<bool>& v, int i) { return Holds(v, i) && v[Idx(i)]; }
float MolarMass(const ProjectState& st, int i) { return Holds(st.Komp, i) ? st.Komp[Idx(i)].M : 0.0f; }

}  // namespace qv
