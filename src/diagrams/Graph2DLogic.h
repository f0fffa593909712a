#pragma once
// The diagram window without widgets: its chart model, its curve slots and point set, and the
// menu states it decides. The window (frmGraph2D) maps these to its controls and hands the chart
// model to the renderer once per handler; everything here runs and is tested without a display.
//
// Chart group 1 series 1 to 24 are the curve slots, series 25 the hidden frame series spanning the
// axis range, series 26 to 34 the markers; chart group 2 series 1 the point set.
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"
#include "diagrams/DiagramData.h"
#include "diagrams/PropertySubstance.h"
#include "project/DiagramState.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// The menu items and buttons whose state the logic decides (enabled unless named visible).
struct Graph2DMenus {
  // Shown for a diagram of the data editor: the draw button; otherwise the preset-colour buttons
  // and the Add and Delete menus.
  bool cmdDrawVisible = false;
  bool editorHidesVisible = true;  // cmdFarbe, cmdFarbVorwahl, mnuMark, mnuDelete
  bool mnuDelKurv = false;
  bool mnuSubDelKurvAll = false;  // mnuSubDelKurv(0) "All"
  bool mnuDelLabels = false;
  bool mnuAddLabels = true;
  bool mnuDelTotal = false;
  bool mnuDelPoints = false;
  bool mnuPunktDesign = false;
  bool mnuDelMarkLabels = false;
  bool mnuDelXiEq = false, mnuDelxi0 = false, mnuDelXiMax = false, mnuDelXiMin = false, mnuDely0 = false;
  bool mnuDelReinstoffeStart = false, mnuDelReinstoffeEnd = false;
  bool pureStartItemsVisible = false;  // mnuMarkReinstoffeStart and mnuDelReinstoffeStart
  bool pureEndItemsVisible = false;    // mnuMarkReinstoffeEnd and mnuDelReinstoffeEnd
  std::string mnuMarkXiEqCaption = "Mark Equilibrium";
  // mnuSubGraf(3) "(d2Z/dXi^2)": once disabled for another reaction type it stays so.
  bool secondDerivativeItem = true;
};

// What the window's set-up reads.
struct Graph2DSetup {
  SkalierungRec scale;
  bool graphFromEditor = false;
  int kind = 0;
  int stateDefinition = 0;
  bool xiGiven = false;
  bool diagramDataRead = false;             // the header records of the diagram data hold values
  int screenPixels = 1024;                  // screen width in pixels: below 800 the fonts are smaller
  int chartWidth = 800, chartHeight = 500;  // pixels
  int headerTextWidth = 0;                  // pixels the title takes, to centre it
};

// The markers: their first series (and label) numbers.
enum class Marker { XiEq = 26, Xi0 = 27, Y0 = 28, XiMax = 29, XiMin = 30, PureStart = 31, PureEnd = 33 };

// The preset colour of a new chart; the grid pattern at set-up.
constexpr chart::Colour kPresetColourAtLoad = chart::kGreen;

// What drawing a curve gives back: refused with the warning when all 24 slots are taken, the
// messages to show in their order, and the slot drawn last (0: none).
struct DrawResult {
  Outcome outcome;
  int slot = 0;
};

// A result curve: `kind` 3 to 26 from the diagram data.
struct ResultCurveInput {
  int kind = 0;
  const DiagramData* data = nullptr;
  SkalierungRec scale;
  int phaseChoice = 0;
  int stateDefinition = 0;
};

// A property curve: `kind` 101 to 109 of one substance.
struct PropertyCurveInput {
  int kind = 0;
  const PropertySubstance* substance = nullptr;
  SkalierungRec scale;
  int ulichOption = 0;
};

class Graph2DLogic {
 public:
  Graph2DLogic();

  chart::ChartModel chart;
  int KurvenAnzahl = 0;
  std::array<bool, chart::kCurveSlots + 1> KurveFrei{};  // 1..24
  int AktKurve = 0;
  chart::Colour VorwahlFarbe = kPresetColourAtLoad;
  int PunktsetNr = 1;
  int PunktsetAnzahl = 0;
  int GitterMuster = 4;
  chart::Colour LegendeHFarbe = chart::kWhite;
  Graph2DMenus menus;

  // The chart and the form state as the window's load leaves them.
  void SetUp(const Graph2DSetup& setup);
  // The chart area and the legend follow the chart's size.
  void Resize(int chartWidth, int chartHeight);
  // The header is centred over the chart area for a title `textWidth` pixels wide (at least at 1).
  void CentreHeader(int textWidth);

  // ---- Curve slots ----
  // Reserves the lowest free slot for `points` (their count; the points follow with ZeigeKurve).
  // Refused with the warning when all 24 slots are taken.
  DrawResult KurveAnlegen(const std::vector<chart::Point>& points, float xMax);
  // Copies the points into the slot's series and shows the series and its label.
  void ZeigeKurve(int slot, const std::vector<chart::Point>& points);
  // Delete > Curves: 1..24 one curve, 0 all curves.
  void DeleteCurve(int index);
  // Delete > All: every curve and every marker; the point set stays.
  void DeleteAll();
  // The axes and the frame series take the scale's limits.
  void AchsenSetzen(const SkalierungRec& scale);
  // Whether Delete > Curves > "Curve k" is offered (the Delete menu's opening).
  bool CurveDeleteItemEnabled(int k) const;
  // A curve of the X-Y editor's points; refused when no slot is free.
  DrawResult AddCurve(const std::vector<chart::Point>& points, float xMax);

  // ---- The point set ----
  void ShowPointSet(const std::vector<chart::Point>& points);
  void DeletePointSet();

  // ---- Drawing ----
  DrawResult DrawResultCurve(const ResultCurveInput& in);
  DrawResult DrawPropertyCurve(const PropertyCurveInput& in);

  // ---- Markers ----
  // The mark of the pure substances at the start (records 0, 1) or at the end (records 2, 3).
  // Refused (false, nothing changes) for a kind without header values or before data were read.
  bool MarkPureSubstances(bool atEnd, int kind, const DiagramData& data);
  void DeleteMarker(Marker m);
  // Add or Delete > "All curve labels": the labels of all 24 slots, occupied or not.
  void ShowCurveLabels(bool show);

 private:
  bool& MarkerDeleteItem(Marker m);
  void FreeSlot(int slot);
};

}  // namespace qv
