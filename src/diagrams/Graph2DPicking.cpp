#include "diagrams/Graph2DPicking.h"

#include "common/gui/QtText.h"
#include "diagrams/ChartRenderer.h"
#include "diagrams/ChartView.h"

#include <QLabel>

#include <algorithm>

namespace qv {
namespace {

// The pointer's shapes: over a curve point the hand that picks it, over a point of the point set
// the open hand, at a text or the legend the arrows that move it.
Qt::CursorShape ShapeOf(ChartPointer pointer) {
  switch (pointer) {
    case ChartPointer::CurvePoint: return Qt::PointingHandCursor;
    case ChartPointer::PointSetPoint: return Qt::OpenHandCursor;
    case ChartPointer::TextEdge: return Qt::SizeVerCursor;
    case ChartPointer::Default: break;
  }
  return Qt::ArrowCursor;
}

void ShowLabel(QLabel* label, bool shown, const std::string& text, const chart::Colour& back) {
  label->setVisible(shown);
  label->setText(FromAnsi(text));
  // A text longer than the label's place widens it to the right.
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  QPalette p = label->palette();
  p.setColor(QPalette::Window, chart::ToQColor(back));
  label->setPalette(p);
}

}  // namespace

Graph2DPicking::Graph2DPicking(chart::ChartView& chart, Labels labels, Actions actions)
    : QObject(&chart), chart_(chart), labels_(labels), actions_(std::move(actions)) {
  connect(&chart_, &chart::ChartView::MouseMoved, this, &Graph2DPicking::Moved);
  connect(&chart_, &chart::ChartView::MousePressed, this, &Graph2DPicking::Pressed);
}

void Graph2DPicking::Moved(QPointF pixel) {
  ShowReadout(ReadoutAt(chart_.shown(), chart_.Frame(), pixel.x(), pixel.y()));
}

void Graph2DPicking::ShowReadout(const ReadoutView& v) {
  ShowLabel(labels_.nr, v.nrShown, v.nr, v.back);
  ShowLabel(labels_.x, v.xShown, v.x, v.back);
  ShowLabel(labels_.y, v.yShown, v.y, v.back);
  if (!actions_.zooming()) chart_.setCursor(ShapeOf(v.pointer));
}

void Graph2DPicking::Pressed(QPointF pixel, Qt::MouseButtons buttons) {
  const chart::PlotFrame frame = chart_.Frame();
  if (buttons & Qt::RightButton) {
    actions_.open(RightClickAt(chart_.shown(), frame, pixel.x(), pixel.y()));
    return;
  }
  if (!(buttons & Qt::LeftButton) || actions_.zooming()) return;
  if (const auto hit = CurvePointAt(chart_.shown(), frame, pixel.x(), pixel.y()))
    actions_.offerDeletion(hit->series, hit->point);
}

}  // namespace qv
