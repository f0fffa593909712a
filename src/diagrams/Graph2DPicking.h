#pragma once
// The mouse on the diagram window's chart: the read-out labels and the pointer follow what lies
// under it, a right click opens the design panel of what it hits, a left click on a curve point
// offers to delete it. What the labels say and what a click hits is the logic's
// (diagrams/Graph2DReadout.h); this unit maps the chart's mouse events to it and shows the answer.
// Zooming has its own mouse handling: while it zooms, a left click is its and the pointer too.
#include "diagrams/Graph2DReadout.h"

#include <QObject>
#include <QPointF>

#include <functional>

class QLabel;

namespace qv {

namespace chart {
class ChartView;
}

class Graph2DPicking : public QObject {
 public:
  struct Labels {
    QLabel *nr, *x, *y;  // lblMausPosNr, lblMausPosX, lblMausPosY
  };
  // What the window does for a click.
  struct Actions {
    std::function<void(const RightClickTarget&)> open;       // the panel of a right click
    std::function<void(int slot, int point)> offerDeletion;  // a curve point left-clicked
    std::function<bool()> zooming;                           // the zoom takes the mouse
  };
  Graph2DPicking(chart::ChartView& chart, Labels labels, Actions actions);

  void Moved(QPointF pixel);
  void Pressed(QPointF pixel, Qt::MouseButtons buttons);

 private:
  void ShowReadout(const ReadoutView& v);

  chart::ChartView& chart_;
  Labels labels_;
  Actions actions_;
};

}  // namespace qv
