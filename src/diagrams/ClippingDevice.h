#pragma once
// A paint device that draws through to another one and clips every shape itself, for a target
// whose paint engine passes over the painter's clip: the SVG generator writes no clip, so the
// chart's curves beyond the axes' range would run along the frame of the plot area. Lines are
// cut where they leave the clip, filled shapes cut to it, texts and pictures wholly outside it
// left out; what lies within the clip is drawn as it is.
#include <QPaintDevice>

#include <memory>
#include <vector>

class QPolygonF;
class QRectF;

namespace qv::chart {

class ClippingEngine;

class ClippingDevice : public QPaintDevice {
 public:
  // `target` must outlive the device and is painted on while a painter is active on this one.
  explicit ClippingDevice(QPaintDevice& target);
  ~ClippingDevice() override;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QPaintDevice& target_;
  std::unique_ptr<ClippingEngine> engine_;
};

// The pieces of the open line through `points` that lie within `clip`, each a line of its own.
std::vector<QPolygonF> ClipPolyline(const QPolygonF& points, const QRectF& clip);

}  // namespace qv::chart
