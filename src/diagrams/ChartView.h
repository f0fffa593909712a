#pragma once
// A chart widget: a QCustomPlot drawn from a chart model, with the queries a window asks about
// the pointer. The windows of the diagram window, the X-Y editor and the substance data editor
// embed it and show their model after each change.
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartModel.h"
#include "diagrams/ChartRenderer.h"

#include <QPointF>
#include <QWidget>

#include <memory>

class QCustomPlot;

namespace qv::chart {

class ChartView : public QWidget {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);
  ~ChartView() override;

  // Takes the model to draw. It is drawn once the step that shows it is done, with one replot
  // however often a step shows a model (the window's load, its first sizes and its first curve
  // draw once); every question about the drawn chart below draws it first.
  void Show(const ChartModel& model);
  const ChartModel& shown() const { return model_; }
  // Draws the model shown last, when it is not drawn yet and the chart has room (a chart laid out
  // to no height yet is drawn once it has its size).
  void Flush() const;

  PlotFrame Frame() const {
    Flush();
    return renderer_->Frame();
  }
  Region RegionAt(QPointF pixel) const { return chart::RegionAt(Frame(), pixel.x(), pixel.y()); }
  NearestHit NearestPoint(int group, QPointF pixel, int onlySeries = 0) const {
    return chart::NearestPoint(model_, group, Frame(), pixel.x(), pixel.y(), onlySeries);
  }
  double AutomaticSpacing(AxisId axis) const {
    Flush();
    return renderer_->AutomaticSpacing(axis);
  }
  // The zoom band over the chart (none when empty); only the overlay is drawn again.
  void ShowZoomBand(const PixelRect& band) {
    Flush();
    renderer_->axes().ShowZoomBand(band);
  }

  QCustomPlot& plot() const {
    Flush();
    return *plot_;
  }
  ChartRenderer& renderer() const {
    Flush();
    return *renderer_;
  }

 signals:
  void MouseMoved(QPointF pixel);
  void MousePressed(QPointF pixel, Qt::MouseButtons buttons);
  // The pointer moves with a button held, and a button comes up (the zoom band follows them).
  void MouseDragged(QPointF pixel, Qt::MouseButtons buttons);
  void MouseReleased(QPointF pixel, Qt::MouseButton button);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawLater();
  void FlushQueued();

  QCustomPlot* plot_;
  std::unique_ptr<ChartRenderer> renderer_;
  ChartModel model_;
  mutable bool pending_ = false;  // a model shown, or a size taken, and not drawn yet
  bool queued_ = false;           // a draw waits in the event queue
};

}  // namespace qv::chart
