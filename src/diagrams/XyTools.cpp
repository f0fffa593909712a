#include "diagrams/XyTools.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr int kValueDigits = 7;  // single precision
constexpr const char* kNotPossible = "Execution not possible";

// The printed list's columns, counted from 1 in characters of the fixed-width font.
constexpr int kMarginColumn = 12, kRuleLength = 35, kXTitleColumn = 21, kYTitleColumn = 34, kXColumnPrinted = 20,
              kYColumnPrinted = 33, kEmptyLinesAbove = 3;

// The range of the points' diagram reaches this share of their spread beyond them.
constexpr double kScaleMargin = 0.05;
constexpr float kNoMinimum = 1e37f;

// `text` from print column `column` on; after one blank when the line reaches that column already.
void PutAt(std::string& line, int column, const std::string& text) {
  const std::size_t at = Idx(column - 1);
  if (line.size() < at)
    line.append(at - line.size(), ' ');
  else
    line += ' ';
  line += text;
}

std::string Margin() { return std::string(Idx(kMarginColumn - 1), ' '); }
std::string Rule() { return Margin() + std::string(Idx(kRuleLength), '-'); }

std::string UpperCase(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The single-precision value a computed result is stored as; false when it cannot be stored.
bool Stored(double v, float& out) {
  if (!FitsSingle(v)) return false;
  out = static_cast<float>(v);
  return true;
}

// The value `m` gives point `p`; false with the reason when it gives none.
bool Result(Manipulation m, const XyPoint& p, double w, float& out, std::string& why) {
  double v = 0;
  switch (m) {
    case Manipulation::ExpY: v = std::exp(static_cast<double>(p.Y)); break;
    case Manipulation::LnY:
      if (!(p.Y > 0)) {
        why = "the logarithm of y = " + GeneralSingle(p.Y) + " is not defined.";
        return false;
      }
      v = std::log(static_cast<double>(p.Y));
      break;
    case Manipulation::TimesW: v = static_cast<double>(p.Y) * w; break;
    case Manipulation::PlusW: v = static_cast<double>(p.Y) + w; break;
    case Manipulation::ReciprocalY:
      if (p.Y == 0) {
        why = "1 / y is a division by zero.";
        return false;
      }
      v = 1.0 / static_cast<double>(p.Y);
      break;
    case Manipulation::OneMinusX: v = 1.0 - static_cast<double>(p.X); break;
  }
  if (Stored(v, out)) return true;
  why = std::isnan(v) ? "the result is not a number." : "the result lies beyond the range of single precision.";
  return false;
}

Message NotPossible(int point, const std::string& why) {
  return {"Point " + std::to_string(point) + ": " + why + kCrLf + kCrLf +
              "Action is not possible using the actual data" + kCrLf +
              "(The problematic points can be set \"inactive\" (=> checkbox) " + kCrLf + "or deleted.)",
          kNotPossible, MsgIcon::Critical};
}

// The axis limits of values from `lo` to `hi`, held within single precision (the spread of
// points near its end may reach past it).
void Spread(float lo, float hi, float& min, float& max) {
  const double spread = static_cast<double>(hi) - lo;
  max = SingleClamped(hi + kScaleMargin * spread);
  min = SingleClamped(lo - kScaleMargin * spread);
  if (max != min) return;
  if (min == 0) {
    min = -1;
    max = 1;
    return;
  }
  min = SingleClamped(min - kScaleMargin * std::fabs(static_cast<double>(min)));
  max = SingleClamped(max + kScaleMargin * std::fabs(static_cast<double>(max)));
}

}  // namespace

// clang-format off
const std::array<const char*, kManipulations> kManipulationCaptions = {
    "y = exp(y)", "y = ln(y)", "y = y * W", "y = y + W", "y = 1 / y", "x = 1 - x"};
// clang-format on

bool UsesW(Manipulation m) { return m == Manipulation::TimesW || m == Manipulation::PlusW; }

Outcome Manipulate(XyList& list, Manipulation m, double w) {
  std::vector<float> results(Idx(list.Count()));
  for (int i = 1; i <= list.Count(); ++i) {
    if (list.At(i).Aus) continue;
    std::string why;
    if (!Result(m, list.At(i), w, results[Idx(i - 1)], why)) return Outcome::Refused(NotPossible(i, why));
  }
  for (int i = 1; i <= list.Count(); ++i) {
    if (list.At(i).Aus) continue;
    if (m == Manipulation::OneMinusX)
      list.SetX(i, results[Idx(i - 1)]);
    else
      list.SetY(i, results[Idx(i - 1)]);
  }
  return {};
}

std::string XyValueText(float v, bool decimalComma) {
  return LocaleGeneral(static_cast<double>(v), kValueDigits, decimalComma);
}

std::vector<std::string> PrintedXyList(const XyList& list, const std::string& fileName, const std::string& stamp,
                                       bool decimalComma) {
  std::vector<std::string> lines(Idx(kEmptyLinesAbove));
  if (fileName.empty()) {
    lines.push_back(Margin() + "List not saved, printed " + stamp);
    lines.emplace_back();
  } else {
    lines.push_back(Margin() + "List from XY-data file " + UpperCase(PathText(fileName)));
    lines.emplace_back();
    lines.push_back(Margin() + stamp);
  }
  lines.emplace_back();
  lines.push_back(Rule());
  std::string titles;
  PutAt(titles, kXTitleColumn, "X");
  PutAt(titles, kYTitleColumn, "Y");
  lines.push_back(titles);
  lines.push_back(Rule());
  for (int i = 1; i <= list.Count(); ++i) {
    const XyPoint& p = list.At(i);
    if (p.Aus) continue;
    std::string line;
    PutAt(line, kMarginColumn, std::to_string(i));
    PutAt(line, kXColumnPrinted, XyValueText(p.X, decimalComma));
    PutAt(line, kYColumnPrinted, XyValueText(p.Y, decimalComma));
    lines.push_back(line);
  }
  lines.push_back(Rule());
  return lines;
}

std::vector<XYPunkt> HandOver(const XyList& list) {
  std::vector<XYPunkt> points(1);
  for (const XyPoint& p : list.Points())
    if (!p.Aus) points.push_back({p.X, p.Y});
  points[0].X = static_cast<double>(points.size() - 1);
  return points;
}

SkalierungRec PointsScale(const std::vector<XYPunkt>& handOver) {
  float xLo = kNoMinimum, yLo = kNoMinimum, xHi = -kNoMinimum, yHi = -kNoMinimum;
  for (std::size_t i = 1; i < handOver.size(); ++i) {
    const auto x = static_cast<float>(handOver[i].X), y = static_cast<float>(handOver[i].Y);
    xLo = std::min(xLo, x);
    xHi = std::max(xHi, x);
    yLo = std::min(yLo, y);
    yHi = std::max(yHi, y);
  }
  SkalierungRec s;
  Spread(xLo, xHi, s.XMin, s.XMax);
  Spread(yLo, yHi, s.YMin, s.YMax);
  s.Titel = "Points y(x)";
  s.YTitel = "y";
  s.XTitel = "x";
  return s;
}

}  // namespace qv
