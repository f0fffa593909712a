#pragma once
// The free texts of the diagram window's chart without widgets: the header, the additional text
// (the footer) and the axis titles, edited one at a time in the text panel (typed with line
// breaks, moved, framed, coloured, given a font), and the frames of the chart as a whole: the
// box around the plot area, the chart's border type and width.
#include "diagrams/ChartModel.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/Graph2DDesign.h"

#include <optional>
#include <string>

namespace qv {

// Which text the text panel edits (Design > Text, entries 1 to 5).
enum TextDesignEntry {
  kNoText = 0,
  kHeaderText = 1,
  kFooterText = 2,
  kXTitleText = 3,
  kYTitleText = 4,
  kLabelText = 5
};

struct TextsDesign {
  int TextDesignNr = kNoText;
  // The header stays centred over the chart area, as the chart's size or the title changes, until
  // the user moves it sideways.
  bool headerCentred = true;
  // A footer in the chart area's lower half keeps its distance to the chart area's height as the
  // chart's size changes (the window's load puts it 30 pixels above it).
  bool footerAtBottom = true;
  int footerAboveBottom = kFooterAboveBottom;
};

// What the text panel shows for the text it edits.
struct TextPanelView {
  std::string caption;  // "Design Header", ...
  std::string text;     // lines separated by "\n", as the box shows them
  int left = 0, top = 0;
  bool framed = false;
  bool positionEnabled = false, backgroundEnabled = false, frameEnabled = false;
  bool orientationEnabled = false;            // the Y title's and numbers' rotation, for the Y title only
  bool tooltip = false;                       // "Add a new line: <Ctrl><Enter>" (not for the axis titles)
  int titleRotation = 1, numberRotation = 0;  // option indices of the Y orientation: 0 horizontal, 1 vertical
};
TextPanelView BuildTextPanel(const chart::ChartModel& chart, const TextsDesign& texts);

// Design > Text > entry 1 to 4 (or Add > "Additional Text"): the panel edits that text; the header,
// the footer and the X title lose their trailing blanks, the Y title keeps them. Entry 5 only
// remembers the choice: the panel then changes nothing.
void OpenText(chart::ChartModel& chart, TextsDesign& texts, int entry);

// The box's text (lines separated by "\n") as the chart keeps it (by CR), and back.
std::string ChartTextOf(const std::string& boxText);
std::string BoxTextOf(const std::string& chartText);

// The typed text goes to the text edited.
void ApplyText(chart::ChartModel& chart, const TextsDesign& texts, const std::string& boxText);
// Add > "Additional Text" is offered while there is none.
bool AdditionalTextOffered(const chart::ChartModel& chart);
// The position boxes move the header or the footer (0 to 800).
void MoveText(chart::ChartModel& chart, TextsDesign& texts, int left, int top);
// The background colour, the frame, the font and text colour of the text edited.
std::optional<chart::Colour> TextBackground(const chart::ChartModel& chart, const TextsDesign& texts);
void SetTextBackground(chart::ChartModel& chart, const TextsDesign& texts, chart::Colour colour);
void SetTextFramed(chart::ChartModel& chart, const TextsDesign& texts, bool framed);

// A font with its colour, as the font dialog shows and gives back.
struct FontColour {
  chart::Font font;
  chart::Colour colour;
};
// The font dialog's start: the header's or footer's font and text colour; for an axis title the
// font and the colour of that axis. None for entry 5 or before the first entry.
std::optional<FontColour> TextFont(const chart::ChartModel& chart, const TextsDesign& texts);
// The chosen font: the header's or footer's font and text colour; for an axis title the axis'
// font, and the colour to both axes.
void ApplyTextFont(chart::ChartModel& chart, const TextsDesign& texts, const FontColour& chosen);

// After a change of the chart's size or of the texts: the header centred over the chart area for a
// title `headerWidth` pixels wide while it is kept centred, the footer at its distance above the
// chart area's bottom while it is kept there.
void KeepTextsPlaced(chart::ChartModel& chart, const TextsDesign& texts, int headerWidth);

// "ChartArea Frame": the plot area's box, the chart's frame type (0 without, 1 3D, 2 normal,
// 3 etched) and width; the width is offered only with a frame.
void SetDiagramFramed(chart::ChartModel& chart, bool framed);
void SetChartFrameType(chart::ChartModel& chart, int index);
int ChartFrameTypeIndex(const chart::ChartModel& chart);
bool FrameWidthOffered(const chart::ChartModel& chart);
void SetFrameWidth(chart::ChartModel& chart, int width);

}  // namespace qv
