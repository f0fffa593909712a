#pragma once
// The widgets of the chart's furniture in the diagram window: the coordinate panel and the axis
// pages, the text panel and the frame page, the legend and label pages with each curve's legend
// and label boxes, the colour and border pages, and the zoom buttons with the chart's mouse. Each
// part is a thin layer over the window's logic (diagrams/Graph2DFurniture.h): a handler makes one
// call, then the window refreshes, which shows the logic on every part and redraws the chart once.
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DTexts.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QWidget;

namespace qv {

class Graph2DLogic;
struct Env;
struct Graph2DMenuBar;
struct Graph2DChartArea;
struct Graph2DPanels;

// The window the parts work for.
class Graph2DHost {
 public:
  virtual ~Graph2DHost() = default;
  virtual Graph2DLogic& Logic() = 0;
  virtual Env& HostEnv() = 0;
  virtual QWidget* HostWindow() = 0;
  // The chart as drawn last: where its plot area and legend lie, its axes' pixels.
  virtual chart::PlotFrame ChartFrame() = 0;
  // The logic on every widget, then the chart in one redraw.
  virtual void Refresh() = 0;
  // Design > "Curves": the curve panel (its page of a curve carries the curve's legend and label).
  virtual void OpenCurveDesign() = 0;

  // A handler's one change of the logic, then the refresh.
  template <class Change>
  void Apply(Change change) {
    change(Logic());
    Refresh();
  }
};

// The colour and font dialogs of the design commands; a road test puts in its own answers.
struct DesignDialogs {
  std::function<std::optional<chart::Colour>(QWidget* parent, chart::Colour start, const QString& title)> colour;
  // `withColour`: the dialog also offers the text colour.
  std::function<std::optional<FontColour>(QWidget* parent, const FontColour& start, bool withColour,
                                          const QString& title)>
      font;
  static DesignDialogs Real();
};

// A colour button shows its colour as its own background.
void ShowSwatch(QPushButton* button, chart::Colour colour);

class Graph2DAxesUi;
class Graph2DTextUi;
class Graph2DLegendUi;
class Graph2DColourUi;
class Graph2DZoomHandler;

// All parts together, built into the window's panels, menu bar and chart area.
class Graph2DFurnitureUi {
 public:
  Graph2DFurnitureUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus, Graph2DChartArea& area);
  ~Graph2DFurnitureUi();

  DesignDialogs dialogs = DesignDialogs::Real();

  // The logic on the parts' widgets; header and footer kept in place for their texts and the chart's
  // size.
  void Show(Graph2DLogic& logic);
  // Esc: the zoom takes it while it draws a band or is on; false when it is the window's.
  bool Escape();

  Graph2DAxesUi& axes() { return *axes_; }
  Graph2DTextUi& texts() { return *texts_; }
  Graph2DLegendUi& legend() { return *legend_; }
  Graph2DColourUi& colours() { return *colours_; }
  Graph2DZoomHandler& zoom() { return *zoom_; }

 private:
  std::unique_ptr<Graph2DAxesUi> axes_;
  std::unique_ptr<Graph2DTextUi> texts_;
  std::unique_ptr<Graph2DLegendUi> legend_;
  std::unique_ptr<Graph2DColourUi> colours_;
  std::unique_ptr<Graph2DZoomHandler> zoom_;
};

}  // namespace qv
