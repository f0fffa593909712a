#include "diagrams/DesignFile.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/TextFile.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/Graph2DAxes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace qv {
namespace {

using namespace chart;

// The ranges a sound file keeps to beside those of the window's boxes (diagrams/DesignBounds.h).
constexpr BoxRange kColourParts{0, 255};
constexpr BoxRange kCodes{-999, 999};  // every code of an entry has at most three digits
constexpr BoxRange kGroups{1, 2};
constexpr BoxRange kLabelSeries{0, kGroup1Series};
constexpr BoxRange kPointIndices{0, kMaxSeriesPoints};
constexpr BoxRange kLabelOffsets{0, kPositionLimit};
// A series' entry: its count and two numbers per point.
constexpr std::size_t kMostPointValues = 1 + 2 * static_cast<std::size_t>(kMaxSeriesPoints);
// The UTF-8 byte-order mark an editor may put before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kTransparentWord = "transparent";
constexpr int kHexDigitBits = 4;

// ---- The codes a file may hold ----

bool Known(LinePattern p) { return p >= LinePattern::None && p <= LinePattern::DashDot; }
bool Known(SymbolShape s) { return s >= SymbolShape::None && s <= SymbolShape::OpenInvertedTriangle; }
bool Known(Border b) { return b == Border::None || b == Border::ThreeD || b == Border::Normal || b == Border::Etched; }
bool Known(LabelAttach a) { return a == LabelAttach::DataIndex || a == LabelAttach::PlotCoordinates; }
bool Known(LabelAnchor a) { return a >= LabelAnchor::Centre && a <= LabelAnchor::Below; }
bool Known(Rotation r) { return r == Rotation::Horizontal || r == Rotation::Vertical; }
bool Known(Placement p) { return p >= Placement::AtZero && p <= Placement::Maximum; }
bool Known(Orientation o) { return o == Orientation::Vertical || o == Orientation::Horizontal; }

// ---- The one list of entries: the writer and the reader walk it alike ----

template <class V>
void VisitTextBox(V& v, const std::string& k, TextBox& t) {
  v.Text(k + ".text", t.text);
  v.Int(k + ".left", t.left, kChartPixels);
  v.Int(k + ".top", t.top, kChartPixels);
  v.FontOf(k + ".font", t.font);
  v.ColourOf(k + ".foreground", t.foreground);
  v.ColourOf(k + ".background", t.background);
  v.Code(k + ".border", t.border);
  v.Int(k + ".borderWidth", t.borderWidth, kFrameWidths);
}

template <class V>
void VisitAxis(V& v, const std::string& k, Axis& a) {
  v.Flag(k + ".shown", a.shown);
  v.Real(k + ".min", a.min);
  v.Real(k + ".max", a.max);
  v.Text(k + ".title", a.title);
  v.FontOf(k + ".titleFont", a.titleFont);
  v.FontOf(k + ".numberFont", a.numberFont);
  v.Flag(k + ".logarithmic", a.logarithmic);
  v.Code(k + ".gridPattern", a.gridPattern);
  v.ColourOf(k + ".gridColour", a.gridColour);
  v.ColourOf(k + ".lineColour", a.lineColour);
  v.SpacingOf(k + ".grid", a.grid);
  v.SpacingOf(k + ".tick", a.tick);
  v.SpacingOf(k + ".numbering", a.numbering);
  v.Code(k + ".titleRotation", a.titleRotation);
  v.Code(k + ".numberRotation", a.numberRotation);
  v.Code(k + ".numberPlacement", a.numberPlacement);
  v.Code(k + ".originPlacement", a.originPlacement);
  v.Flag(k + ".ownColour", a.ownColour);
}

template <class V>
void VisitSeries(V& v, const std::string& k, Series& s) {
  v.Flag(k + ".shown", s.shown);
  v.Code(k + ".pattern", s.style.pattern);
  v.ColourOf(k + ".lineColour", s.style.lineColour);
  v.Int(k + ".lineWidth", s.style.lineWidth, kLineWidths);
  v.Code(k + ".symbol", s.style.symbol);
  v.ColourOf(k + ".symbolColour", s.style.symbolColour);
  v.Int(k + ".symbolSize", s.style.symbolSize, kSymbolSizes);
  v.Text(k + ".legend", s.legendText);
  v.Points(k + ".points", s.points);
}

template <class V>
void VisitLabel(V& v, const std::string& k, ChartLabel& l) {
  v.Code(k + ".attach", l.attach);
  v.Int(k + ".group", l.group, kGroups);
  v.Int(k + ".series", l.series, kLabelSeries);
  v.Int(k + ".point", l.pointIndex, kPointIndices);
  v.PointOf(k + ".at", l.at);
  v.Text(k + ".text", l.text);
  v.Int(k + ".offset", l.offset, kLabelOffsets);
  v.Code(k + ".anchor", l.anchor);
  v.Flag(k + ".rotated", l.rotated);
  v.Flag(k + ".connected", l.connected);
  v.FontOf(k + ".font", l.font);
  v.ColourOf(k + ".foreground", l.foreground);
  v.ColourOf(k + ".background", l.background);
  v.Code(k + ".border", l.border);
  v.Int(k + ".borderWidth", l.borderWidth, kFrameWidths);
  v.Flag(k + ".shown", l.shown);
}

template <class V>
void VisitChart(V& v, ChartModel& m) {
  v.ColourOf("chart.background", m.background);
  v.Code("chart.border", m.border);
  v.Int("chart.borderWidth", m.borderWidth, kFrameWidths);
  v.RectOf("chartArea.location", m.chartArea.location);
  v.ColourOf("chartArea.background", m.chartArea.background);
  v.ColourOf("chartArea.foreground", m.chartArea.foreground);
  v.Code("chartArea.border", m.chartArea.border);
  v.ColourOf("plotArea.background", m.plotArea.background);
  v.MarginOf("plotArea.left", m.plotArea.left, MarginRange(MarginSide::Left));
  v.MarginOf("plotArea.top", m.plotArea.top, MarginRange(MarginSide::Top));
  v.MarginOf("plotArea.right", m.plotArea.right, MarginRange(MarginSide::Right));
  v.MarginOf("plotArea.bottom", m.plotArea.bottom, MarginRange(MarginSide::Bottom));
  v.Flag("plotArea.boxed", m.plotArea.boxed);
  VisitAxis(v, "axis.X", m.x);
  VisitAxis(v, "axis.Y", m.y);
  VisitAxis(v, "axis.Y2", m.y2);
  VisitTextBox(v, "header", m.header);
  VisitTextBox(v, "footer", m.footer);
  v.Flag("legend.shown", m.legend.shown);
  v.Code("legend.orientation", m.legend.orientation);
  v.Int("legend.left", m.legend.left, kChartPixels);
  v.Int("legend.top", m.legend.top, kChartPixels);
  v.FontOf("legend.font", m.legend.font);
  v.ColourOf("legend.foreground", m.legend.foreground);
  v.ColourOf("legend.background", m.legend.background);
  v.Code("legend.border", m.legend.border);
  v.Int("legend.borderWidth", m.legend.borderWidth, kFrameWidths);
  v.Flag("zoom.active", m.zoom.active);
  v.Real("zoom.xLo", m.zoom.xLo);
  v.Real("zoom.xHi", m.zoom.xHi);
  v.Real("zoom.yLo", m.zoom.yLo);
  v.Real("zoom.yHi", m.zoom.yHi);
  for (int group = 1; group <= 2; ++group)
    for (int n = 1; n <= m.SeriesCount(group); ++n)
      VisitSeries(v, "series." + std::to_string(group) + "." + std::to_string(n), m.series(group, n));
  for (int n = 1; n <= kLabels; ++n) VisitLabel(v, "label." + std::to_string(n), m.label(n));
}

// ---- Writing ----

void AppendReal(std::string& out, double v) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, r.ptr);
}

void AppendQuoted(std::string& out, std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  out += '"';
  for (char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default:
        if (b < 0x20 || b == 0x7F) {
          out += "\\x";
          out += kHex[b >> kHexDigitBits];
          out += kHex[b & 0xF];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

class Writer {
 public:
  std::string out;

  void Int(const std::string& key, int& v, const BoxRange&) { Line(key, std::to_string(v)); }
  void Real(const std::string& key, double& v) {
    Start(key);
    AppendReal(out, v);
    End();
  }
  void Flag(const std::string& key, bool& v) { Line(key, v ? "1" : "0"); }
  template <class E>
  void Code(const std::string& key, E& v) {
    Line(key, std::to_string(static_cast<int>(v)));
  }
  void ColourOf(const std::string& key, Colour& c) {
    Line(key, c.transparent ? std::string(kTransparentWord)
                            : std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
  }
  void Text(const std::string& key, std::string& v) {
    Start(key);
    AppendQuoted(out, v);
    End();
  }
  void FontOf(const std::string& key, Font& f) {
    Start(key);
    AppendQuoted(out, f.name);
    out += ' ';
    AppendReal(out, f.size);
    for (bool flag : {f.bold, f.italic, f.underline, f.strikeout}) out += flag ? " 1" : " 0";
    End();
  }
  void PointOf(const std::string& key, Point& p) {
    Start(key);
    AppendPoint(p);
    End();
  }
  void Points(const std::string& key, std::vector<Point>& points) {
    Start(key);
    out += std::to_string(points.size());
    for (const Point& p : points) {
      out += ' ';
      AppendPoint(p);
    }
    End();
  }
  void RectOf(const std::string& key, Rect& r) {
    Line(key, std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.width) + " " +
                  std::to_string(r.height));
  }
  void SpacingOf(const std::string& key, Spacing& s) {
    Start(key);
    AppendReal(out, s.value);
    out += s.automatic ? " 1" : " 0";
    End();
  }
  void MarginOf(const std::string& key, Margin& m, const BoxRange&) {
    Line(key, std::to_string(m.value) + (m.automatic ? " 1" : " 0"));
  }

 private:
  void Start(const std::string& key) {
    out += key;
    out += ' ';
  }
  void End() { out += "\r\n"; }
  void Line(const std::string& key, const std::string& value) {
    Start(key);
    out += value;
    End();
  }
  void AppendPoint(const Point& p) {
    AppendReal(out, p.x);
    out += ' ';
    AppendReal(out, p.y);
  }
};

// ---- Reading ----

struct Token {
  std::string text;
  bool quoted = false;
};
using Tokens = std::vector<Token>;

// What is wrong with a quoted text's escape at `i` (the backslash), "" when it is sound; `ch`
// takes the byte it stands for and `i` moves to its last character.
std::string Unescape(std::string_view s, std::size_t& i, char& ch) {
  if (i + 1 >= s.size()) return "a text ends in a lone backslash";
  switch (s[++i]) {
    case '"': ch = '"'; return {};
    case '\\': ch = '\\'; return {};
    case 'r': ch = '\r'; return {};
    case 'n': ch = '\n'; return {};
    case 'x': {
      unsigned value = 0;
      const auto r = i + 2 < s.size() ? std::from_chars(s.data() + i + 1, s.data() + i + 3, value, 16)
                                      : std::from_chars_result{nullptr, std::errc::invalid_argument};
      if (r.ec != std::errc{} || r.ptr != s.data() + i + 3) return "a text holds a \\x without two hex digits";
      ch = static_cast<char>(value);
      i += 2;
      return {};
    }
    default: return "a text holds the unknown escape " + QuotedExcerpt(s.substr(i - 1, 2));
  }
}

// Splits a value at its blanks; a text in double quotes is one token. It stops after `most` + 1
// tokens: a value of more holds too many, however long it is. "" when sound, else what is wrong.
std::string Tokenize(std::string_view s, std::size_t most, Tokens& tokens) {
  std::size_t i = 0;
  while (i < s.size() && tokens.size() <= most) {
    if (s[i] == ' ') {
      ++i;
      continue;
    }
    Token t;
    if (s[i] == '"') {
      t.quoted = true;
      bool closed = false;
      for (++i; i < s.size(); ++i) {
        char ch = s[i];
        if (ch == '"') {
          closed = true;
          ++i;
          break;
        }
        if (ch == '\\')
          if (std::string why = Unescape(s, i, ch); !why.empty()) return why;
        t.text += ch;
      }
      if (!closed) return "a text has no closing double quote";
      if (i < s.size() && s[i] != ' ')
        return "a text is followed by " + QuotedExcerpt(s.substr(i, 1)) + " without a blank";
    } else {
      const std::size_t end = std::min(s.find(' ', i), s.size());
      t.text = std::string(s.substr(i, end - i));
      i = end;
    }
    tokens.push_back(std::move(t));
  }
  return {};
}

// A text within the length a chart's text keeps to.
std::string ReadText(const Token& t, std::string& v) {
  if (!t.quoted) return QuotedExcerpt(t.text) + " is no text in double quotes";
  if (t.text.size() > kMaxDesignTextLength)
    return "the text is longer than " + std::to_string(kMaxDesignTextLength) + " characters";
  v = t.text;
  return {};
}

std::string NotANumber(const Token& t) { return QuotedExcerpt(t.text) + " is not a number"; }

std::string Outside(const std::string& text, const BoxRange& range) {
  return text + " lies outside " + std::to_string(range.min) + " to " + std::to_string(range.max);
}

std::string ReadInteger(const Token& t, int& v, const BoxRange& range) {
  const char* end = t.text.data() + t.text.size();
  const auto r = std::from_chars(t.text.data(), end, v);
  if (t.quoted || r.ec != std::errc{} || r.ptr != end) return QuotedExcerpt(t.text) + " is not a whole number";
  if (!range.Holds(v)) return Outside(t.text, range);
  return {};
}

// A number of the diagram: finite and within the single-precision range its values keep to. (The
// number reader takes "nan" and "inf" as well: they are no numbers here.)
std::string ReadReal(const Token& t, double& v) {
  const char* end = t.text.data() + t.text.size();
  const auto r = std::from_chars(t.text.data(), end, v);
  const bool overflow = r.ec == std::errc::result_out_of_range;
  if (t.quoted || t.text.empty() || r.ptr != end || (r.ec != std::errc{} && !overflow) ||
      (!overflow && !std::isfinite(v)))
    return NotANumber(t);
  if (overflow || !FitsSingle(v)) return t.text + " lies beyond the diagram's numbers";
  return {};
}

std::string ReadFlag(const Token& t, bool& v) {
  if (t.quoted || (t.text != "0" && t.text != "1")) return QuotedExcerpt(t.text) + " is neither 0 nor 1";
  v = t.text == "1";
  return {};
}

std::string ReadFontSize(const Token& t, double& v) {
  if (std::string why = ReadReal(t, v); !why.empty()) return why;
  if (!(v > 0)) return t.text + " is no size";
  if (!kFontSizes.Holds(v)) return Outside(t.text, kFontSizes);
  return {};
}

// What is wrong with `got` values where `want` belong; more than `most` were not counted.
std::string Count(std::size_t want, std::size_t got, std::size_t most = std::string::npos) {
  if (got > most)
    return "holds more than " + std::to_string(most) + (most == 1 ? " value" : " values") +
           (want == most ? "" : " instead of " + std::to_string(want));
  return "holds " + std::to_string(got) + " value" + (got == 1 ? "" : "s") + " instead of " + std::to_string(want);
}

// Take's count of an entry whose number of values varies.
constexpr std::size_t kAnyCount = 0;
// The most values an entry of another kind than a series' points holds.
constexpr std::size_t kFewValues = 8;

struct Entry {
  std::string value;
  std::size_t line = 0;
  bool used = false;
};

class Reader {
 public:
  explicit Reader(std::map<std::string, Entry>& entries) : entries_(entries) {}
  const std::string& error() const { return error_; }

  void Int(const std::string& key, int& v, const BoxRange& range) {
    Take(key, 1, [&](const Tokens& t) { return ReadInteger(t[0], v, range); });
  }
  void Real(const std::string& key, double& v) {
    Take(key, 1, [&](const Tokens& t) { return ReadReal(t[0], v); });
  }
  void Flag(const std::string& key, bool& v) {
    Take(key, 1, [&](const Tokens& t) { return ReadFlag(t[0], v); });
  }
  template <class E>
  void Code(const std::string& key, E& v) {
    Take(key, 1, [&](const Tokens& t) {
      int code = 0;
      if (std::string why = ReadInteger(t[0], code, kCodes); !why.empty()) return why;
      v = static_cast<E>(code);
      return Known(v) ? std::string() : t[0].text + " is no code of this entry";
    });
  }
  void ColourOf(const std::string& key, Colour& c) {
    Take(key, kAnyCount, [&](const Tokens& t) {
      if (t.size() == 1 && t[0].text == kTransparentWord && !t[0].quoted) {
        c = kTransparent;
        return std::string();
      }
      if (t.size() != 3) return std::string("is no colour: \"r g b\" or ") + kTransparentWord;
      c = Colour{};
      for (auto [part, token] : {std::pair{&c.r, &t[0]}, std::pair{&c.g, &t[1]}, std::pair{&c.b, &t[2]}})
        if (std::string why = ReadInteger(*token, *part, kColourParts); !why.empty()) return why;
      return std::string();
    });
  }
  void Text(const std::string& key, std::string& v) {
    Take(key, 1, [&](const Tokens& t) { return ReadText(t[0], v); });
  }
  void FontOf(const std::string& key, Font& f) {
    Take(key, 6, [&](const Tokens& t) {
      if (!t[0].quoted || t[0].text.empty()) return std::string("the font's name is no text in double quotes");
      if (std::string why = ReadText(t[0], f.name); !why.empty()) return "the font's name: " + why;
      if (std::string why = ReadFontSize(t[1], f.size); !why.empty()) return why;
      for (auto [flag, token] : {std::pair{&f.bold, &t[2]}, std::pair{&f.italic, &t[3]}, std::pair{&f.underline, &t[4]},
                                 std::pair{&f.strikeout, &t[5]}})
        if (std::string why = ReadFlag(*token, *flag); !why.empty()) return why;
      return std::string();
    });
  }
  void PointOf(const std::string& key, Point& p) {
    Take(key, 2, [&](const Tokens& t) { return ReadPoint(t, 0, p); });
  }
  void Points(const std::string& key, std::vector<Point>& points) {
    const BoxRange counts{0, kMaxSeriesPoints};
    Take(
        key, kAnyCount,
        [&](const Tokens& t) {
          int n = 0;
          if (t.empty()) return Count(1, 0);
          if (std::string why = ReadInteger(t[0], n, counts); !why.empty()) return why;
          const std::size_t want = 1 + 2 * static_cast<std::size_t>(n);
          if (t.size() != want)
            return Count(want, t.size(), kMostPointValues) + " (the count and two numbers per point)";
          points.assign(static_cast<std::size_t>(n), Point{});
          for (std::size_t i = 0; i < points.size(); ++i)
            if (std::string why = ReadPoint(t, 1 + 2 * i, points[i]); !why.empty())
              return "point " + std::to_string(i + 1) + ": " + why;
          return std::string();
        },
        kMostPointValues);
  }
  // The chart area: its left and top edge as their boxes take them, its size as the window's.
  void RectOf(const std::string& key, Rect& r) {
    Take(key, 4, [&](const Tokens& t) {
      const std::tuple<int*, const Token*, BoxRange> parts[] = {{&r.left, &t[0], ChartAreaRange(ChartAreaBar::Left)},
                                                                {&r.top, &t[1], ChartAreaRange(ChartAreaBar::Top)},
                                                                {&r.width, &t[2], kChartAreaSizes},
                                                                {&r.height, &t[3], kChartAreaSizes}};
      for (const auto& [part, token, range] : parts)
        if (std::string why = ReadInteger(*token, *part, range); !why.empty()) return why;
      return std::string();
    });
  }
  void SpacingOf(const std::string& key, Spacing& s) {
    Take(key, 2, [&](const Tokens& t) {
      if (std::string why = ReadReal(t[0], s.value); !why.empty()) return why;
      if (s.value < 0) return t[0].text + " is no spacing";
      return ReadFlag(t[1], s.automatic);
    });
  }
  // A margin fixed by hand within its box's range; an automatic one keeps a value the chart does
  // not use, from 0 (as a new chart has it) up to the box's largest.
  void MarginOf(const std::string& key, Margin& m, const BoxRange& range) {
    Take(key, 2, [&](const Tokens& t) {
      if (std::string why = ReadFlag(t[1], m.automatic); !why.empty()) return why;
      const BoxRange kept = m.automatic ? BoxRange{std::min(0, range.min), range.max} : range;
      return ReadInteger(t[0], m.value, kept);
    });
  }

 private:
  static std::string ReadPoint(const Tokens& t, std::size_t first, Point& p) {
    if (std::string why = ReadReal(t[first], p.x); !why.empty()) return why;
    return ReadReal(t[first + 1], p.y);
  }

  // Hands the entry's tokens (`count` of them, or any number up to `most` and one more to show
  // there are more) to `parse`, which says what is wrong with them; the first fault is kept.
  template <class Parse>
  void Take(const std::string& key, std::size_t count, Parse parse, std::size_t most = kFewValues) {
    if (!error_.empty()) return;
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
      error_ = "the entry " + key + " is missing";
      return;
    }
    Entry& e = it->second;
    e.used = true;
    Tokens tokens;
    std::string why = Tokenize(e.value, count == kAnyCount ? most : count, tokens);
    if (why.empty() && count != kAnyCount && tokens.size() != count) why = Count(count, tokens.size(), count);
    if (why.empty()) why = parse(tokens);
    if (!why.empty()) error_ = LineMessage(e.line, key + ": " + why);
  }

  std::map<std::string, Entry>& entries_;
  std::string error_;
};

// An axis the chart cannot show, named at the line of its minimum: the minimum above the
// maximum, or a logarithmic axis reaching 0 or below. "" when it can be shown. The limits are
// judged as the diagram keeps them, in single precision: a logarithmic minimum of 1E-50 is 0 there.
std::string AxisFault(const std::map<std::string, Entry>& entries, const std::string& key, const Axis& axis) {
  const Entry& min = entries.at(key + ".min");
  const auto at = [&](const std::string& why) { return LineMessage(min.line, key + ".min: " + why); };
  switch (FaultOfAxisRange(RoundToSingle(axis.min), RoundToSingle(axis.max), axis.logarithmic)) {
    case AxisRangeFault::Reversed:
      return at("the minimum " + min.value + " lies above the maximum " + entries.at(key + ".max").value);
    case AxisRangeFault::NotAboveZero: return at("a logarithmic axis needs limits above 0");
    case AxisRangeFault::BeyondSingle:  // each limit has been read within single precision
    case AxisRangeFault::None: break;
  }
  return {};
}

std::string HeaderLine() { return std::string(kDesignFileHeader) + " " + std::to_string(kDesignFileVersion); }

// The first line: ours, and of the version this program writes.
std::string CheckHeader(const std::string& first) {
  const std::string prefix = std::string(kDesignFileHeader) + " ";
  if (first.compare(0, prefix.size(), prefix) != 0)
    return "it is no chart design: its first line does not read \"" + HeaderLine() + "\"";
  int version = 0;
  const std::string_view rest = std::string_view(first).substr(prefix.size());
  const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), version);
  if (r.ec != std::errc{} || r.ptr != rest.data() + rest.size())
    return "it is no chart design: its first line does not read \"" + HeaderLine() + "\"";
  if (version != kDesignFileVersion)
    return "it is of format version " + std::to_string(version) +
           ", which this program does not read (it reads version " + std::to_string(kDesignFileVersion) + ")";
  return {};
}

}  // namespace

std::string FormatDesign(const ChartModel& chart) {
  ChartModel copy = chart;
  Writer w;
  w.out.reserve(64 * 1024);
  w.out = HeaderLine() + "\r\n";
  VisitChart(w, copy);
  return w.out;
}

ReadResult ParseDesign(std::string_view bytes, ChartModel& out) {
  // A design kept with a text editor may start with a byte-order mark: the first line is ours.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty()) return ReadResult::Failed("it is empty");
  if (std::string why = CheckHeader(lines[0]); !why.empty()) return ReadResult::Failed(why);
  std::map<std::string, Entry> entries;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    Entry e{blank == std::string::npos ? std::string() : line.substr(blank + 1), i + 1};
    const auto [it, added] = entries.emplace(key, std::move(e));
    if (!added)
      return ReadResult::Failed(LineMessage(i + 1, "the entry " + QuotedExcerpt(key) + " stands twice (first in line " +
                                                       std::to_string(it->second.line) + ")"));
  }
  ChartModel read;
  Reader reader(entries);
  VisitChart(reader, read);
  if (!reader.error().empty()) return ReadResult::Failed(reader.error());
  for (const auto& [key, e] : entries)
    if (!e.used) return ReadResult::Failed(LineMessage(e.line, QuotedExcerpt(key) + " is no entry of a chart design"));
  // The axes whose limits the window takes as its range.
  for (const auto& [key, axis] : {std::pair{"axis.X", &read.x}, std::pair{"axis.Y", &read.y}})
    if (std::string why = AxisFault(entries, key, *axis); !why.empty()) return ReadResult::Failed(why);
  out = std::move(read);
  return {};
}

Outcome SaveDesignFile(const std::string& path, const ChartModel& chart) {
  const auto refuse = [&](const std::string& why) {
    return Outcome::Refused({"The diagram design cannot be saved as" + kCrLf + PathText(path) + kCrLf + why + ".",
                             kSaveDesignTitle, MsgIcon::Exclamation});
  };
  const std::string bytes = FormatDesign(chart);
  // A design that could not be loaded again is not written.
  ChartModel check;
  if (const ReadResult read = ParseDesign(bytes, check); !read)
    return refuse("Its entries would not read back: " + read.reason);
  std::string error;
  if (!WriteFileAtomic(path, bytes, &error)) return refuse(error);
  return {};
}

Outcome LoadDesignFile(const std::string& path, ChartModel& out) {
  const auto refuse = [&](const std::string& why) {
    return Outcome::Refused({"The diagram design" + kCrLf + PathText(path) + kCrLf + "cannot be loaded: " + why + "." +
                                 kCrLf + kCrLf + "The diagram is left as it was.",
                             kLoadDesignTitle, MsgIcon::Exclamation});
  };
  std::string bytes;
  if (const ReadResult read = ReadCheckedFile(path, bytes); !read) return refuse(read.reason);
  if (const ReadResult parsed = ParseDesign(bytes, out); !parsed) return refuse(parsed.reason);
  return {};
}

FileDialogRequest DesignFileRequest(const char* title, const std::string& folder) {
  FileDialogRequest r;
  r.title = title;
  r.filter = kDesignFilter;
  r.defaultExt = "oc2";
  r.initialDir = folder;
  return r;
}

void ScaleFromAxes(const ChartModel& chart, SkalierungRec& scale) {
  scale.XMin = static_cast<float>(RoundToSingle(chart.x.min));
  scale.XMax = static_cast<float>(RoundToSingle(chart.x.max));
  scale.YMin = static_cast<float>(RoundToSingle(chart.y.min));
  scale.YMax = static_cast<float>(RoundToSingle(chart.y.max));
}

}  // namespace qv
