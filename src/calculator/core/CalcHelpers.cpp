#include "calculator/core/CalcHelpers.h"

#include "common/Ansi.h"
#include "common/Clock.h"
#include "common/NumberText.h"
#include "common/NumericKeys.h"
#include "common/SinglePrecision.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantu {

bool FuIsZifferTaste(int& keyAscii) { return qv::IsNumericKey(keyAscii); }

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// One whole number: a sign, digits with at most one point, an exponent with E or e and its sign.
bool IsNumberText(std::string_view s) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - from;
  };
  if (i < s.size() && IsSign(s[i])) ++i;
  std::size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && IsSign(s[i])) ++i;
    if (digits() == 0) return false;
  }
  return i == s.size();
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::optional<std::string> PastedNumberText(std::string_view pasted) {
  std::size_t begin = 0, end = pasted.size();
  while (begin < end && IsWhite(pasted[begin])) ++begin;
  while (end > begin && IsWhite(pasted[end - 1])) --end;
  std::string text(pasted.substr(begin, end - begin));
  std::replace(text.begin(), text.end(), ',', '.');
  if (!IsNumberText(text)) return std::nullopt;
  return text;
}

qv::Message PasteRefused(std::string_view pasted) {
  constexpr std::size_t kShown = 40;  // a pasted page is not repeated whole
  std::string shown = qv::Excerpt(pasted, kShown);
  std::replace_if(shown.begin(), shown.end(), IsWhite, ' ');
  qv::Message refusal;
  refusal.text = "\"" + shown + "\" is no number: nothing was pasted." + qv::kCrLf +
                 "(numbers are written as 12, 1.5, 1,5 or 1.5E-3)";
  refusal.title = "input not valid";
  refusal.icon = qv::MsgIcon::Exclamation;
  return refusal;
}

std::string LoescheZeichen(std::string_view text, int position, int count, bool fill) {
  std::string out(text);
  if (position >= 1 && count > 0 && static_cast<std::size_t>(position) <= text.size())
    out.erase(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(count));
  if (fill) out.resize(text.size(), ' ');
  return out;
}

namespace {
// In one pass: a formula of a million hyphens is no slower than a short one, per character.
std::string RemoveEvery(std::string_view text, char c) {
  std::string out(text);
  std::erase(out, c);
  return out;
}
}  // namespace

std::string EntfernePunkte(std::string_view text) { return RemoveEvery(text, '.'); }
std::string EntferneBindestriche(std::string_view text) { return RemoveEvery(text, '-'); }

double GivenOrZero(std::string_view text) {
  const qv::TypedNumber typed = qv::ReadTypedValue(text);
  return typed.read == qv::TypedRead::NoNumber ? 0.0 : typed.value;
}

std::int16_t ToInt16(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);  // default rounding: halves to even
  if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(r);
}

std::string PlainSingle(float value) { return std::isfinite(value) ? qv::StrSingle(value) : kOverflowText; }
std::string PlainDouble(double value) { return std::isfinite(value) ? qv::StrNumber(value) : kOverflowText; }

std::string PlainGiven(double value) {
  constexpr int kSingleDigits = 7;
  if (!std::isfinite(value) || std::fabs(value) <= qv::kMaxSingle) return PlainSingle(static_cast<float>(value));
  return (value < 0 ? "" : " ") + qv::PlainGeneral(value, kSingleDigits);  // no 0 before a point: |value| > 1
}

std::string BareNumber(float value) { return qv::PlainGeneral(static_cast<double>(value), 7); }

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::string ShortDate(const std::tm& date) {
  return qv::ZeroPadded(date.tm_mday % 100, 2) + "." + qv::ZeroPadded((date.tm_mon + 1) % 100, 2) + "." +
         qv::ZeroPadded((date.tm_year + 1900) % 100, 2);
}

std::tm Today() { return qv::LocalToday(); }

}  // namespace vantu
