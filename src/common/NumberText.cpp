#include "common/NumberText.h"

#include "common/Ansi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

// Every conversion here goes through std::to_chars and std::from_chars, which never consult the C
// or C++ locale: under a decimal-comma locale printf and strtod would write and read "0,5".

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

std::string Chars(double x, std::chars_format format, int precision) {
  char buf[400];  // the longest fixed form of a double with the precisions used here fits
  const auto r = std::to_chars(buf, buf + sizeof buf, x, format, precision);
  std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the shortest decimal that reads back as |x| and the power of ten of its first
// digit: 434.25 gives "43425" and 2, 0 gives "0" and 0.
ScientificParts ShortestParts(double x) {
  ScientificParts parts;
  parts.negative = std::signbit(x) && x != 0;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  const std::string_view s(buf, r.ec == std::errc() ? r.ptr : buf);
  std::size_t i = 0;
  for (; i < s.size() && s[i] != 'e'; ++i)
    if (IsDigit(s[i])) parts.digits += s[i];
  if (i < s.size()) parts.exponent = static_cast<int>(NumericPrefix(s.substr(i + 1)));
  if (parts.digits.empty()) parts.digits = "0";
  return parts;
}

// Keeps the first `keep` digits (none when `keep` is 0 or less), rounded half away from zero as
// the number patterns round: a dropped first digit of 5 or more raises the magnitude by one unit
// of the last digit kept; a carry past the first digit raises the exponent. Fewer digits are
// padded with zeros.
void RoundHalfAway(ScientificParts& parts, int keep) {
  std::string& d = parts.digits;
  if (keep >= static_cast<int>(d.size())) {
    d.resize(static_cast<std::size_t>(keep), '0');
    return;
  }
  const bool up = keep >= 0 && d[static_cast<std::size_t>(keep)] >= '5';
  d.resize(static_cast<std::size_t>(std::max(keep, 0)));
  if (!up) return;
  std::size_t k = d.size();
  while (k > 0 && d[k - 1] == '9') d[--k] = '0';
  if (k > 0) {
    ++d[k - 1];
  } else {  // 999 became 1000, or nothing kept became one unit before the first digit
    d.insert(d.begin(), '1');
    if (static_cast<int>(d.size()) > std::max(keep, 1)) d.pop_back();
    parts.exponent += 1;
  }
}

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

// The value of a text that NumberLength accepted whole. Values beyond the double range become
// infinite, values below it zero, as the C library's reading does.
double ConvertNumber(std::string_view number) {
  std::string s(number);
  for (char& c : s)
    if (c == 'D' || c == 'd') c = 'E';
  const bool negative = !s.empty() && s[0] == '-';
  const std::size_t start = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  double value = 0;
  const auto r = std::from_chars(s.data() + start, s.data() + s.size(), value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    const bool tiny = s.find("E-") != std::string::npos || s.find("e-") != std::string::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (r.ec != std::errc()) {
    value = 0;
  }
  return negative ? -value : value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

ScientificParts SplitScientific(double x, int significant) {
  ScientificParts parts = ShortestParts(x);
  RoundHalfAway(parts, std::max(significant, 1));
  return parts;
}

double RoundedToSignificant(double x, int significant) {
  if (!std::isfinite(x) || x == 0) return x;
  const ScientificParts parts = SplitScientific(x, significant);
  const std::string text = (parts.negative ? "-" : "") + parts.digits + "e" +
                           std::to_string(parts.exponent - (static_cast<int>(parts.digits.size()) - 1));
  double rounded = x;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

std::string PlainGeneral(double x, int significant) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) return "0";
  return Chars(x, std::chars_format::general, significant);
}

std::string LocaleGeneral(double x, int significant, bool decimalComma) {
  std::string s = PlainGeneral(x, significant);
  if (decimalComma) std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::string FormatFixed(double x, int decimals) {
  if (!std::isfinite(x)) return NonFinite(x);
  decimals = std::max(decimals, 0);
  ScientificParts parts = ShortestParts(x);
  if (x == 0) parts.exponent = 0;
  // The digits down to the last decimal place, the first of them at 10^exponent.
  RoundHalfAway(parts, parts.exponent + 1 + decimals);
  const auto digitAt = [&](int power) {  // the digit of the place 10^power
    const int k = parts.exponent - power;
    return k >= 0 && k < static_cast<int>(parts.digits.size()) ? parts.digits[static_cast<std::size_t>(k)] : '0';
  };
  std::string out = std::signbit(x) ? "-" : "";
  for (int power = std::max(parts.exponent, 0); power >= 0; --power) out += digitAt(power);
  if (decimals > 0) out += '.';
  for (int power = -1; power >= -decimals; --power) out += digitAt(power);
  return out;
}

std::string PatternFixed(double x, int decimals) {
  std::string s = FormatFixed(x, decimals);
  // A negative value that rounds to zero is shown as zero, without its sign.
  if (std::isfinite(x) && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
  return DropLeadingZero(s);
}

std::string FormatScientific(double x, int intDigits, int fracDigits, int minExpDigits, char letter, bool trimZeros) {
  if (!std::isfinite(x)) return NonFinite(x);
  const ScientificParts parts = SplitScientific(x, intDigits + fracDigits);
  int exponent = parts.exponent;
  if (x != 0 && intDigits == 0) exponent += 1;

  std::string out = (x < 0) ? "-" : "";
  out += parts.digits.substr(0, static_cast<std::size_t>(intDigits));
  std::string fraction = parts.digits.substr(static_cast<std::size_t>(intDigits));
  // Trailing zeros go, the first decimal stays: a whole mantissa reads "1.0E+00", never "1.E+00".
  if (trimZeros)
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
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

std::string GeneralNumber(double x) { return DropLeadingZero(PlainGeneral(x, 15)); }
std::string GeneralSingle(float x) { return DropLeadingZero(PlainGeneral(static_cast<double>(x), 7)); }
std::string StrNumber(double x) {
  std::string s = GeneralNumber(x);
  return (s.empty() || s[0] == '-') ? s : " " + s;
}
std::string StrSingle(float x) {
  std::string s = GeneralSingle(x);
  return (s.empty() || s[0] == '-') ? s : " " + s;
}
std::string PrintInteger(long long n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }
std::string ZeroPadded(long long n, int width) {
  std::string s = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  return n < 0 ? "-" + s : s;
}

double NumericPrefix(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::size_t len = NumberLength(text, pos);
  return len == 0 ? 0.0 : ConvertNumber(text.substr(pos, len));
}

namespace {

// A typed text without its blanks, up to its first "D" when that is no exponent letter.
struct CompactText {
  std::string text;
  bool cutAtD = false;
};
CompactText Compact(std::string_view text, bool dIsExponent = false) {
  CompactText compact;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if ((c == 'D' || c == 'd') && !dIsExponent) {
      compact.cutAtD = true;
      break;
    }
    compact.text += c;
  }
  return compact;
}

}  // namespace

bool ParseNumberUnbounded(std::string_view text, double& value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end) return false;
  const std::size_t len = NumberLength(text, begin);
  if (len != end - begin) return false;
  value = ConvertNumber(text.substr(begin, len));
  return true;
}

bool ParseNumber(std::string_view text, double& value) {
  double v = 0;
  if (!ParseNumberUnbounded(text, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

TypedNumber ReadTypedNumber(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  double v = 0;
  if (!ParseNumberUnbounded(text, v)) return {TypedRead::NoNumber, 0};
  if (!std::isfinite(v)) return {TypedRead::BeyondRange, v};
  return {TypedRead::Number, v};
}

TypedNumber ReadTypedValue(std::string_view text, bool dIsExponent) {
  const CompactText compact = Compact(text, dIsExponent);
  if (compact.cutAtD) return {TypedRead::NoNumber, 0};
  return ReadTypedNumber(compact.text);
}

std::string TypedRefusalText(std::string_view box, std::string_view text, TypedRead read, std::string_view kept) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string refusal = std::string(box);
  if (read == TypedRead::Empty) {
    refusal += " is empty.";
  } else {
    const char* problem = read == TypedRead::BeyondRange ? "lies beyond the range of numbers" : "is not a number";
    refusal += ", " + QuotedExcerpt(text.substr(begin, end - begin)) + ", " + problem + ".";
  }
  if (!kept.empty()) refusal += " " + std::string(kept);
  return refusal;
}

bool ParseInteger(std::string_view text, long long& value, long long lo, long long hi) {
  double v = 0;
  if (!ParseNumber(text, v)) return false;
  if (v != std::floor(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi)) return false;
  value = static_cast<long long>(v);
  return true;
}

}  // namespace qv
