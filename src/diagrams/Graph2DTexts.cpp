#include "diagrams/Graph2DTexts.h"

#include "common/FixedText.h"
#include "diagrams/AxisMarks.h"
#include "diagrams/Graph2DDesign.h"

#include <algorithm>

namespace qv {
namespace {

using namespace chart;

constexpr Border kFrameTypes[] = {Border::None, Border::ThreeD, Border::Normal, Border::Etched};

TextBox* BoxOf(ChartModel& chart, int entry) {
  return entry == kHeaderText ? &chart.header : entry == kFooterText ? &chart.footer : nullptr;
}
const TextBox* BoxOf(const ChartModel& chart, int entry) { return BoxOf(const_cast<ChartModel&>(chart), entry); }

Axis* TitleAxisOf(ChartModel& chart, int entry) {
  return entry == kXTitleText ? &chart.x : entry == kYTitleText ? &chart.y : nullptr;
}

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

int RotationIndex(Rotation r) { return r == Rotation::Vertical ? 1 : 0; }

}  // namespace

TextPanelView BuildTextPanel(const ChartModel& chart, const TextsDesign& texts) {
  TextPanelView v;
  const int nr = texts.TextDesignNr;
  v.titleRotation = RotationIndex(chart.y.titleRotation);
  v.numberRotation = RotationIndex(chart.y.numberRotation);
  v.tooltip = nr != kXTitleText && nr != kYTitleText;
  if (const TextBox* box = BoxOf(chart, nr)) {
    v.caption = nr == kHeaderText ? "Design Header" : "Design Additional text";
    v.text = BoxTextOf(box->text);
    v.left = box->left;
    v.top = box->top;
    v.framed = box->border != Border::None;
    v.positionEnabled = v.backgroundEnabled = v.frameEnabled = true;
  } else if (nr == kXTitleText || nr == kYTitleText) {
    v.caption = nr == kXTitleText ? "Design X-Axis Annotation" : "Design Y-Axis Annotation";
    v.text = BoxTextOf((nr == kXTitleText ? chart.x : chart.y).title);
    v.orientationEnabled = nr == kYTitleText;
  } else {
    v.caption = " Header";
  }
  return v;
}

void OpenText(ChartModel& chart, TextsDesign& texts, int entry) {
  texts.TextDesignNr = entry;
  if (TextBox* box = BoxOf(chart, entry)) box->text = TrimRight(box->text);
  if (entry == kXTitleText) chart.x.title = TrimRight(chart.x.title);
}

std::string ChartTextOf(const std::string& boxText) { return Replaced(Replaced(boxText, "\r\n", "\r"), "\n", "\r"); }
std::string BoxTextOf(const std::string& chartText) { return Replaced(chartText, "\r", "\n"); }

void ApplyText(ChartModel& chart, const TextsDesign& texts, const std::string& boxText) {
  const std::string text = BoundedChartText(ChartTextOf(boxText));
  if (TextBox* box = BoxOf(chart, texts.TextDesignNr)) box->text = text;
  if (Axis* axis = TitleAxisOf(chart, texts.TextDesignNr)) axis->title = text;
}

bool AdditionalTextOffered(const ChartModel& chart) { return chart.footer.text.empty(); }

void MoveText(ChartModel& chart, TextsDesign& texts, int left, int top) {
  TextBox* box = BoxOf(chart, texts.TextDesignNr);
  if (!box) return;
  left = kTextPositions.Clamped(left);
  top = kTextPositions.Clamped(top);
  if (box == &chart.header && left != box->left) texts.headerCentred = false;
  box->left = left;
  box->top = top;
  if (box == &chart.footer) {
    const int height = chart.chartArea.location.height;
    texts.footerAtBottom = top >= height / 2;
    texts.footerAboveBottom = height - top;
  }
}

std::optional<Colour> TextBackground(const ChartModel& chart, const TextsDesign& texts) {
  if (const TextBox* box = BoxOf(chart, texts.TextDesignNr)) return box->background;
  return std::nullopt;
}

void SetTextBackground(ChartModel& chart, const TextsDesign& texts, Colour colour) {
  if (TextBox* box = BoxOf(chart, texts.TextDesignNr)) box->background = colour;
}

void SetTextFramed(ChartModel& chart, const TextsDesign& texts, bool framed) {
  if (TextBox* box = BoxOf(chart, texts.TextDesignNr)) box->border = framed ? Border::Normal : Border::None;
}

std::optional<FontColour> TextFont(const ChartModel& chart, const TextsDesign& texts) {
  const int nr = texts.TextDesignNr;
  if (const TextBox* box = BoxOf(chart, nr)) return FontColour{box->font, box->foreground};
  if (nr == kXTitleText) return FontColour{chart.x.numberFont, AxisColour(chart, AxisId::X)};
  if (nr == kYTitleText) return FontColour{chart.y.numberFont, AxisColour(chart, AxisId::Y)};
  return std::nullopt;
}

void ApplyTextFont(ChartModel& chart, const TextsDesign& texts, const FontColour& chosen) {
  if (TextBox* box = BoxOf(chart, texts.TextDesignNr)) {
    box->font = chosen.font;
    box->foreground = chosen.colour;
    return;
  }
  Axis* axis = TitleAxisOf(chart, texts.TextDesignNr);
  if (!axis) return;
  axis->numberFont = axis->titleFont = chosen.font;
  for (Axis* a : {&chart.x, &chart.y}) {
    a->lineColour = chosen.colour;
    a->ownColour = true;
  }
}

void KeepTextsPlaced(ChartModel& chart, const TextsDesign& texts, int headerWidth) {
  if (texts.headerCentred) CentreHeader(chart, headerWidth);
  if (texts.footerAtBottom) chart.footer.top = std::max(0, chart.chartArea.location.height - texts.footerAboveBottom);
}

void SetDiagramFramed(ChartModel& chart, bool framed) { chart.plotArea.boxed = framed; }

void SetChartFrameType(ChartModel& chart, int index) { chart.border = kFrameTypes[std::clamp(index, 0, 3)]; }

int ChartFrameTypeIndex(const ChartModel& chart) {
  const auto* at = std::find(std::begin(kFrameTypes), std::end(kFrameTypes), chart.border);
  return at == std::end(kFrameTypes) ? 0 : static_cast<int>(at - std::begin(kFrameTypes));
}

bool FrameWidthOffered(const ChartModel& chart) { return chart.border != Border::None; }

void SetFrameWidth(ChartModel& chart, int width) { chart.borderWidth = kFrameWidths.Clamped(width); }

}  // namespace qv
