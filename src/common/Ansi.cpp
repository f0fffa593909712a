#include "common/Ansi.h"

#include <array>
#include <cstdint>

namespace qv {
namespace {

// Unicode code points of the bytes 0x80..0x9F in Windows-1252 (0 = unassigned).
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char ToAnsiByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

bool NextCodePoint(std::string_view in, std::size_t& i, char32_t& cp) {
  const auto b = static_cast<std::uint8_t>(in[i]);
  int extra = 0;
  if (b < 0x80) {
    cp = b;
  } else if ((b & 0xE0) == 0xC0) {
    cp = b & 0x1F;
    extra = 1;
  } else if ((b & 0xF0) == 0xE0) {
    cp = b & 0x0F;
    extra = 2;
  } else if ((b & 0xF8) == 0xF0) {
    cp = b & 0x07;
    extra = 3;
  } else {
    ++i;
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= in.size() || (static_cast<std::uint8_t>(in[i + k]) & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    cp = (cp << 6) | (static_cast<std::uint8_t>(in[i + k]) & 0x3F);
  }
  i += 1 + extra;
  return true;
}

namespace {

// A character beyond the code page inside a text that is only shown: the unassigned byte 0x81 and
// the code point as six hexadecimal digits; the windows turn it back into the character.
constexpr char kWideMark = '\x81';
constexpr int kWideDigits = 6;
constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendWide(std::string& out, char32_t cp) {
  out += kWideMark;
  for (int shift = 4 * (kWideDigits - 1); shift >= 0; shift -= 4) out += kHexDigits[(cp >> shift) & 0xF];
}

// UTF-8 to Windows-1252; a character the code page lacks becomes '?' or, with `markWide`, its mark.
std::string Utf8ToAnsiText(std::string_view in, bool markWide) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    char32_t cp = 0;
    if (!NextCodePoint(in, i, cp)) {
      out += '?';
      continue;
    }
    const char byte = ToAnsiByte(cp);
    if (byte == '?' && cp != '?' && markWide)
      AppendWide(out, cp);
    else
      out += byte;
  }
  return out;
}

// The code point of the mark at `at`, or 0 when no whole mark stands there.
char32_t WideAt(std::string_view s, std::size_t at) {
  if (s[at] != kWideMark || s.size() - at <= static_cast<std::size_t>(kWideDigits)) return 0;
  char32_t cp = 0;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(kWideDigits); ++k) {
    const char c = s[at + k];
    const bool digit = c >= '0' && c <= '9', letter = c >= 'A' && c <= 'F';
    if (!digit && !letter) return 0;
    cp = (cp << 4) | static_cast<char32_t>(digit ? c - '0' : c - 'A' + 10);
  }
  const bool valid = cp >= 0x80 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
  return valid ? cp : 0;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view in) { return Utf8ToAnsiText(in, false); }

std::string PathText(std::string_view path) { return Utf8ToAnsiText(path, true); }

std::string FirstBeyondCodePage(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    char32_t cp = 0;
    if (NextCodePoint(utf8, i, cp) && cp != '?' && ToAnsiByte(cp) == '?')
      return std::string(utf8.substr(start, i - start));
  }
  return {};
}

std::string ShownUtf8(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t cp = WideAt(text, i);
    if (cp == 0) continue;
    out += AnsiToUtf8(text.substr(start, i - start));
    AppendUtf8(out, cp);
    i += kWideDigits;
    start = i + 1;
  }
  return out + AnsiToUtf8(text.substr(start));
}

namespace {

// Whether the bytes are UTF-8 with at least one character beyond ASCII.
bool IsWideUtf8(std::string_view s) {
  bool wide = false;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    char32_t cp = 0;
    if (!NextCodePoint(s, i, cp)) return false;
    wide = wide || i - start > 1;
  }
  return wide;
}

}  // namespace

std::string StoredFileName(std::string_view name) {
  const std::string ansi = Utf8ToAnsi(name);
  return AnsiToUtf8(ansi) == name ? ansi : std::string(name);
}

std::vector<std::string> FileNamesOfStored(std::string_view stored) {
  std::vector<std::string> names{AnsiToUtf8(stored)};
  if (IsWideUtf8(stored) && names.front() != stored) names.emplace_back(stored);
  return names;
}

std::string AnsiToUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size() + in.size() / 4);
  for (char ch : in) {
    const auto b = static_cast<std::uint8_t>(ch);
    if (b < 0x80) {
      out += ch;
    } else if (b < 0xA0) {
      const char32_t cp = kHigh[b - 0x80];
      AppendUtf8(out, cp == 0 ? char32_t{0xFFFD} : cp);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

namespace {

constexpr char kEllipsis = '\x85';  // "…" in Windows-1252

bool IsContinuationByte(char c) { return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80; }

// The bytes of the UTF-8 character that `lead` begins, or 0 when it begins none.
std::size_t Utf8Length(char lead) {
  const auto b = static_cast<std::uint8_t>(lead);
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

// The place at or before `cut` where the text may be cut: before a whole UTF-8 character or a
// whole file name's mark that would reach beyond it.
std::size_t WholeCharacterCut(std::string_view text, std::size_t cut) {
  const std::size_t markLength = 1 + static_cast<std::size_t>(kWideDigits);
  for (std::size_t at = cut > markLength ? cut - markLength + 1 : 0; at < cut; ++at)
    if (WideAt(text, at) != 0) return at;
  constexpr std::size_t kLongestUtf8 = 4;
  for (std::size_t back = 1; back < kLongestUtf8 && back <= cut; ++back) {
    const std::size_t start = cut - back, length = Utf8Length(text[start]);
    if (length <= back || start + length > text.size()) continue;
    bool whole = true;
    for (std::size_t k = start + 1; k < start + length; ++k) whole = whole && IsContinuationByte(text[k]);
    if (whole) return start;
  }
  return cut;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t maxLength) {
  if (text.size() <= maxLength) return std::string(text);
  return std::string(text.substr(0, WholeCharacterCut(text, maxLength))) + kEllipsis;
}

std::string QuotedExcerpt(std::string_view text, std::size_t maxLength) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return "\"" + VisibleExcerpt(text, maxLength) + "\"";
}

std::string VisibleExcerpt(std::string_view text, std::size_t maxLength) {
  constexpr std::uint8_t kFirstPrintable = 0x20, kDelete = 0x7F, kFirstHigh = 0x80;
  const std::string excerpt = Excerpt(text, maxLength);
  std::string out;
  for (char ch : excerpt) {
    const auto b = static_cast<std::uint8_t>(ch);
    const bool unassigned = b >= kFirstHigh && b < 0xA0 && kHigh[b - kFirstHigh] == 0;
    if (b < kFirstPrintable || b == kDelete || unassigned) {
      static const char* const kHex = "0123456789ABCDEF";
      out += "<0x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
      out += '>';
    } else {
      out += ch;
    }
  }
  return out;
}

std::string ControlCharacterIn(std::string_view text) {
  constexpr unsigned char kFirstPrintable = 0x20, kDelete = 0x7F;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= kFirstPrintable && b != kDelete) continue;
    if (c == '\r' || c == '\n') return "a line end";
    if (c == '\t') return "a Tab";
    return "the control character " + VisibleExcerpt(std::string_view(&c, 1));
  }
  return {};
}

}  // namespace qv
