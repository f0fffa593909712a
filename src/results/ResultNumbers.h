#pragma once
// Number texts and small text helpers shared by the result views. The list of results and the
// windows show most numbers with "." whatever the locale (common/NumberText.h); the forms here
// are the ones that keep the locale's own decimal separator, and the guarded forms for values
// that may not exist (a quotient by an empty phase).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ProjectState;

// The line break of the result texts: CR LF and one blank, so every later line starts with a blank.
inline constexpr std::string_view kResultNL = "\r\n ";

// The general number text in the locale's form: up to 15 significant digits, a "0" before the
// point of a magnitude below 1, the locale's decimal separator ("0,5" with decimal commas).
std::string LocaleNumber(double x, bool decimalComma);
// The same for a single-precision value: up to 7 significant digits.
std::string LocaleSingle(float x, bool decimalComma);

// Fixed notation with `decimals` digits behind a "." whatever the locale.
std::string PointFixed(double x, int decimals);

// A value of a per-substance or per-reaction vector, 0 when the index lies outside it: the
// result views read arrays that a malformed result file may have left short.
double At(const std::vector<double>& v, int i);
bool At(const std::vector<bool>& v, int i);
template <std::size_t N>
double At(const std::array<double, N>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? v[static_cast<std::size_t>(i)] : 0.0;
}
// The molar mass of substance i, 0 outside the components.
float MolarMass(const ProjectState& st, int i);

}  // namespace qv
