#include "diagrams/ChartView.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <qcustomplot.h>

namespace qv::chart {

ChartView::ChartView(QWidget* parent) : QWidget(parent), plot_(new QCustomPlot(this)) {
  renderer_ = std::make_unique<ChartRenderer>(*plot_);
  // A click on the chart takes the keyboard, so that the window's keys (Esc) reach this window.
  plot_->setFocusPolicy(Qt::ClickFocus);
  // The read-out follows the pointer without a button pressed.
  plot_->setMouseTracking(true);
  setFocusProxy(plot_);
  plot_->installEventFilter(this);
  // The plot has queued a replot of its own empty self: the chart draws once its model comes.
  QCoreApplication::removePostedEvents(plot_, QEvent::MetaCall);
  connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) {
    emit MouseMoved(e->position());
    if (e->buttons() != Qt::NoButton) emit MouseDragged(e->position(), e->buttons());
  });
  connect(plot_, &QCustomPlot::mouseRelease, this,
          [this](QMouseEvent* e) { emit MouseReleased(e->position(), e->button()); });
  connect(plot_, &QCustomPlot::mousePress, this,
          [this](QMouseEvent* e) { emit MousePressed(e->position(), e->buttons()); });
}

ChartView::~ChartView() = default;

void ChartView::Show(const ChartModel& model) {
  model_ = model;
  DrawLater();
}

void ChartView::DrawLater() {
  pending_ = true;
  if (queued_) return;
  queued_ = true;
  QMetaObject::invokeMethod(this, &ChartView::FlushQueued, Qt::QueuedConnection);
}

void ChartView::FlushQueued() {
  queued_ = false;
  Flush();
}

// The plot's own resize would replot at once and again when the model follows the new size: the
// chart is drawn once, after the size and the model are settled.
bool ChartView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != plot_ || event->type() != QEvent::Resize) return QWidget::eventFilter(watched, event);
  DrawLater();
  return true;
}

void ChartView::Flush() const {
  if (!pending_) return;
  // A widget not yet shown gets its resize event only when it shows: follow its size here.
  if (plot_->geometry() != rect()) plot_->setGeometry(rect());
  // A chart without room (its window not laid out yet) has no picture to draw into: the toolkit
  // would only complain about each layer. Its size, when it comes, draws it (eventFilter).
  if (rect().isEmpty()) return;
  pending_ = false;
  renderer_->Render(model_);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  plot_->setGeometry(rect());
}

}  // namespace qv::chart
