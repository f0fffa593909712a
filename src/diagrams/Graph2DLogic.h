#pragma once
// The diagram window without widgets: the whole state the window shows and keeps, held apart from
// its widgets. The chart model, the curve slots, the point set, the menu states and the design
// are parts of their own, each with its unit; a step of the window is one call here that changes
// the parts together (the curves are drawn by diagrams/ResultCurve.h and diagrams/PropertyCurve.h),
// after which the window shows the state once: its menus, then the chart in one redraw.
// Everything here runs and is tested without a display.
//
// Chart group 1 series 1 to 24 are the curve slots, series 25 the hidden frame series spanning the
// axis range, series 26 to 34 the markers; chart group 2 series 1 the point set.
#include "diagrams/ChartModel.h"
#include "diagrams/CurveSlots.h"
#include "diagrams/DiagramData.h"
#include "diagrams/Graph2DCurveDesign.h"
#include "diagrams/Graph2DDesign.h"
#include "diagrams/Graph2DFurniture.h"
#include "diagrams/Graph2DMarkers.h"
#include "diagrams/Graph2DMenus.h"
#include "diagrams/Graph2DSetup.h"
#include "diagrams/PointSet.h"

#include <vector>

namespace qv {

class Graph2DLogic {
 public:
  chart::ChartModel chart;
  CurveSlots curves;
  PointSet pointSet;
  Graph2DMenus menus;
  Graph2DDesign design;
  Graph2DFurniture furniture;                        // axes and zoom, texts, legend and labels, colours
  chart::Colour VorwahlFarbe = kPresetColourAtLoad;  // the colour of the next curve
  // The chart's size in pixels, as the window gave it last (at its load, at each resize).
  int chartWidth = 0, chartHeight = 0;
  // A curve of the result window's road has been drawn here (not only the data editor's property
  // curves): closing this window changes the result window's diagram button.
  bool resultCurveDrawn = false;

  // The chart and the window's state as its load leaves them.
  void SetUp(const Graph2DSetup& setup);
  // The chart area and the legend follow the chart's size.
  void Resize(int chartWidth, int chartHeight);
  // The header is centred over the chart area for a title `textWidth` pixels wide.
  void CentreHeader(int textWidth);

  // ---- Curves ----
  // Reserves the lowest free slot for a curve of `points` in the preset colour (the points follow
  // with CurveSlots::ZeigeKurve); refused with the warning when all 24 slots are taken.
  DrawResult KurveAnlegen(const std::vector<chart::Point>& points, float xMax);
  // A curve of the X-Y editor's points; refused when no slot is free.
  DrawResult AddCurve(const std::vector<chart::Point>& points, float xMax);
  // The points the X-Y editor hands over (HandedOverPoints) as a curve; refused with a message when
  // a value lies beyond the single-precision range.
  DrawResult AddHandedOverCurve(const std::vector<XYPunkt>& xy, float xMax);
  // Delete > Curves: 1..24 one curve, 0 all curves.
  void DeleteCurve(int index);
  // Delete > All: every curve and every marker; the point set stays.
  void DeleteAll();
  // Add or Delete > "All curve labels".
  void ShowCurveLabels(bool show);

  // ---- The point set ----
  void ShowPointSet(const std::vector<chart::Point>& points);
  // The handed-over points as the point set; refused as a curve of them is.
  Outcome ShowHandedOverPoints(const std::vector<XYPunkt>& xy);
  void DeletePointSet();

  // ---- Markers ----
  // The mark of the pure substances at the start or at the end; false (nothing changes) for a kind
  // without header values or before data were read.
  bool MarkPureSubstances(bool atEnd, int kind, const DiagramData& data);
  // A line marker in the preset colour; false (nothing changes) outside a result diagram.
  bool MarkLine(Marker m, const LineMarkInput& in);
  void DeleteMarker(Marker m);

  // ---- Curve and point-set design ----
  // The curve's colour; for a slot already freed it becomes the preset colour too.
  void SetCurveColour(int slot, chart::Colour colour);

  // ---- Mouse ----
  // Deletes point `point` of curve slot `slot`; a slot without a curve is left alone.
  void DeleteCurvePoint(int slot, int point);

  // ---- Design files ----
  // The chart of a design file in place of this one, and the window's state rebuilt from it: the
  // slots that hold points are curves, each marker with points can be deleted, a point set with
  // points is shown; the grid pages show the loaded grid, the zoom mode ends. A chart area wider or
  // higher than this chart shows (LargestChartArea) is cut to it, one narrower or lower than this
  // chart draws a diagram in (SmallestChartArea, a 0 x 0 area among them) is raised to it, and the
  // outcome says so.
  Outcome LoadDesign(const chart::ChartModel& loaded);

  // ---- Menus opening ----
  // The Add menu's quantity items for the reaction type; the Delete menu's curve items.
  void QuantityMenuOpened(ReactionTypeCode reakTyp, bool diagramData);
  void DeleteMenuOpened();
  void DesignMenuOpened();
};

// The points the X-Y editor hands over, as a curve or as the point set, in single precision:
// element 0's X holds their count, elements 1 to n the points.
std::vector<chart::Point> HandedOverPoints(const std::vector<XYPunkt>& xy);
// The refusal of handed-over points of which one lies beyond the single-precision range.
Outcome CheckHandedOverPoints(const std::vector<XYPunkt>& xy);

}  // namespace qv
