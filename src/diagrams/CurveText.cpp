#include "diagrams/CurveText.h"

#include "common/NumberText.h"
#include "common/TextFile.h"

namespace qv {
namespace {

constexpr const char* kTabDelimiter = "\t";

std::string CurveLines(const std::vector<chart::Point>& points, const std::string& delimiter) {
  std::string text;
  for (const chart::Point& p : points) text += FormatSolver(p.x) + delimiter + FormatSolver(p.y) + kCrLf;
  return text;
}

}  // namespace

std::string CurveClipboardText(const std::vector<chart::Point>& points) { return CurveLines(points, kTabDelimiter); }

std::string CurveFileText(const std::vector<chart::Point>& points, const std::string& delimiter) {
  return kCurveFileComment + kCrLf + CurveLines(points, delimiter);
}

Outcome SaveCurveFile(const std::string& path, const std::vector<chart::Point>& points, const std::string& delimiter) {
  std::string error;
  if (WriteFileAtomic(path, CurveFileText(points, delimiter), &error)) return {};
  return Outcome::Refused({path + ": " + error, "ERROR", MsgIcon::Critical});
}

}  // namespace qv
