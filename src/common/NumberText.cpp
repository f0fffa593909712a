#include "common/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qv {
namespace {

std::string NonFinite(double x) {
  if (std::isnan(x)) return "NaN";
  return x > 0 ? "Infinity" : "-Infinity";
}

// Removes the "0" in front of the point of a magnitude below 1: "0.5" -> ".5", "-0.5" -> "-.5".
std::string DropLeadingZero(std::string s) {
  const std::size_t at = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (s.size() > at + 1 && s[at] == '0' && s[at + 1] == '.') s.erase(at, 1);
  return s;
}

std::string General(double x, int precision) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", precision, x);
  std::string s = buf;
  for (char& c : s)
    if (c == 'e') c = 'E';
  return DropLeadingZero(s);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number that starts at text[pos] (0 when none), following the leading-number rule.
std::size_t NumberLength(std::string_view text, std::size_t pos) {
  std::size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - pos;
}

double ConvertNumber(std::string_view number) {
  std::string s(number);
  for (char& c : s)
    if (c == 'D' || c == 'd') c = 'E';
  return std::strtod(s.c_str(), nullptr);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string FormatScientific(double x, int intDigits, int fracDigits, int minExpDigits, char letter,
                             bool trimZeros) {
  if (!std::isfinite(x)) return NonFinite(x);
  const int significant = intDigits + fracDigits;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant > 0 ? significant - 1 : 0, std::fabs(x));
  // buf is "d.ddddde+XX" (or "de+XX" with a single digit)
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) digits += *p;
  int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  if (x != 0 && intDigits == 0) exponent += 1;

  std::string out = (x < 0) ? "-" : "";
  out += digits.substr(0, static_cast<std::size_t>(intDigits));
  std::string fraction = digits.substr(static_cast<std::size_t>(intDigits));
  if (trimZeros)
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  out += '.';
  out += fraction;
  out += letter;
  out += exponent < 0 ? '-' : '+';
  std::string e = std::to_string(std::abs(exponent));
  while (static_cast<int>(e.size()) < minExpDigits) e.insert(e.begin(), '0');
  out += e;
  return out;
}

std::string FormatSolver(double x) { return FormatScientific(x, 0, 7, 2, 'E'); }
std::string FormatLong(double x, char letter) { return FormatScientific(x, 0, 14, 2, letter); }
std::string ExpNumber(double x) { return FormatScientific(x, 1, 6, 2, 'E'); }
std::string ExpNumber3(double x) { return FormatScientific(x, 1, 6, 3, 'E'); }
std::string ShortExpNumber(double x) { return FormatScientific(x, 1, 6, 2, 'E', true); }

std::string GeneralNumber(double x) { return General(x, 15); }
std::string GeneralSingle(float x) { return General(static_cast<double>(x), 7); }
std::string StrNumber(double x) {
  std::string s = GeneralNumber(x);
  return (s.empty() || s[0] == '-') ? s : " " + s;
}
std::string StrSingle(float x) {
  std::string s = GeneralSingle(x);
  return (s.empty() || s[0] == '-') ? s : " " + s;
}
std::string PrintInteger(long long n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }

double NumericPrefix(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::size_t len = NumberLength(text, pos);
  return len == 0 ? 0.0 : ConvertNumber(text.substr(pos, len));
}

bool ParseNumber(std::string_view text, double& value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end) return false;
  const std::size_t len = NumberLength(text, begin);
  if (len != end - begin) return false;
  const double v = ConvertNumber(text.substr(begin, len));
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ParseInteger(std::string_view text, long long& value, long long lo, long long hi) {
  double v = 0;
  if (!ParseNumber(text, v)) return false;
  if (v != std::floor(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi)) return false;
  value = static_cast<long long>(v);
  return true;
}

}  // namespace qv
