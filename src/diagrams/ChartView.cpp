#include "diagrams/ChartView.h"

#include <QResizeEvent>
#include <qcustomplot.h>

namespace qv::chart {

ChartView::ChartView(QWidget* parent) : QWidget(parent), plot_(new QCustomPlot(this)) {
  renderer_ = std::make_unique<ChartRenderer>(*plot_);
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
  // A widget not yet shown gets its resize event only when it shows: follow its size here.
  if (plot_->geometry() != rect()) plot_->setGeometry(rect());
  renderer_->Render(model_);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  plot_->setGeometry(rect());
  emit Resized(event->size());
}

}  // namespace qv::chart
