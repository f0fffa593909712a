#include "diagrams/ClippingDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <optional>
#include <utility>

namespace qv::chart {
namespace {

// The stretch of the segment a→b within `clip`, as fractions of its length (Liang-Barsky);
// nullopt when no part of it lies within.
std::optional<std::pair<double, double>> SpanWithin(QPointF a, QPointF b, const QRectF& clip) {
  const QPointF d = b - a;
  const double step[4] = {-d.x(), d.x(), -d.y(), d.y()};
  const double room[4] = {a.x() - clip.left(), clip.right() - a.x(), a.y() - clip.top(), clip.bottom() - a.y()};
  double from = 0, to = 1;
  for (int k = 0; k < 4; ++k) {
    if (step[k] == 0) {
      if (room[k] < 0) return std::nullopt;  // parallel to this edge and beyond it
      continue;
    }
    const double t = room[k] / step[k];
    if (step[k] < 0)
      from = std::max(from, t);
    else
      to = std::min(to, t);
  }
  if (from > to) return std::nullopt;
  return std::pair(from, to);
}

QPolygonF Polygon(const QPointF* points, int count) { return QPolygonF(QList<QPointF>(points, points + count)); }

}  // namespace

std::vector<QPolygonF> ClipPolyline(const QPolygonF& points, const QRectF& clip) {
  std::vector<QPolygonF> pieces;
  QPolygonF piece;
  const auto finish = [&] {
    if (piece.size() > 1) pieces.push_back(piece);
    piece.clear();
  };
  for (qsizetype k = 1; k < points.size(); ++k) {
    const QPointF a = points[k - 1], b = points[k];
    const auto span = SpanWithin(a, b, clip);
    if (!span) {
      finish();
      continue;
    }
    const auto [from, to] = *span;
    if (from > 0 || piece.isEmpty()) {  // enters the clip here: a new piece
      finish();
      piece << a + (b - a) * from;
    }
    piece << a + (b - a) * to;
    if (to < 1) finish();  // leaves the clip
  }
  finish();
  return pieces;
}

// Takes every state of the painter over to a painter on the target and hands it the shapes cut
// to the clip the painter on this device has.
class ClippingEngine : public QPaintEngine {
 public:
  explicit ClippingEngine(QPaintDevice& target) : QPaintEngine(AllFeatures), target_(target) {}

  bool begin(QPaintDevice*) override { return out_.begin(&target_); }
  bool end() override { return out_.end(); }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) out_.setPen(state.pen());
    if (dirty & DirtyBrush) out_.setBrush(state.brush());
    if (dirty & DirtyBrushOrigin) out_.setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyFont) out_.setFont(state.font());
    if (dirty & DirtyBackground) out_.setBackground(state.backgroundBrush());
    if (dirty & DirtyBackgroundMode) out_.setBackgroundMode(state.backgroundMode());
    if (dirty & DirtyTransform) out_.setTransform(state.transform());
    if (dirty & DirtyHints) out_.setRenderHints(state.renderHints());
    if (dirty & DirtyCompositionMode) out_.setCompositionMode(state.compositionMode());
    if (dirty & DirtyOpacity) out_.setOpacity(state.opacity());
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    const QPolygonF polygon = Polygon(points, count);
    if (mode == PolylineMode) {
      DrawLines(polygon);
      return;
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    drawPath(path);
  }

  void drawPath(const QPainterPath& path) override {
    const auto clip = Clip();
    if (!clip || clip->contains(path.controlPointRect())) return out_.drawPath(path);
    if (!clip->intersects(path.controlPointRect())) return;
    // Partly within: the filling cut to the clip, the outline cut where it leaves it.
    const QPen pen = out_.pen();
    out_.setPen(Qt::NoPen);
    QPainterPath area;
    area.addRect(*clip);
    out_.drawPath(path.intersected(area));
    out_.setPen(pen);
    const QBrush brush = out_.brush();
    out_.setBrush(Qt::NoBrush);
    for (const QPolygonF& outline : path.toSubpathPolygons()) DrawLines(outline);
    out_.setBrush(brush);
  }

  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    if (const auto part = PartWithin(r, source)) out_.drawPixmap(part->first, pixmap, part->second);
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override {
    if (const auto part = PartWithin(r, source)) out_.drawImage(part->first, image, part->second, flags);
  }

  // A text cannot be cut: one that reaches into the clip is drawn whole.
  void drawTextItem(const QPointF& p, const QTextItem& text) override {
    const auto clip = Clip();
    const QRectF box(p.x(), p.y() - text.ascent(), text.width(), text.ascent() + text.descent());
    if (!clip || clip->intersects(box)) out_.drawTextItem(p, text);
  }

 private:
  // The clip of the painter on this device, in the coordinates of the shapes it hands over;
  // nullopt when it has none.
  std::optional<QRectF> Clip() const {
    const QPainter* p = painter();
    if (!p || !p->hasClipping()) return std::nullopt;
    return p->clipBoundingRect();
  }

  void DrawLines(const QPolygonF& line) {
    const auto clip = Clip();
    if (!clip || clip->contains(line.boundingRect())) return out_.drawPolyline(line);
    for (const QPolygonF& piece : ClipPolyline(line, *clip)) out_.drawPolyline(piece);
  }

  // The part of the picture's place `r` within the clip, with the part of its source drawn
  // there; nullopt when none of it is within.
  std::optional<std::pair<QRectF, QRectF>> PartWithin(const QRectF& r, const QRectF& source) const {
    const auto clip = Clip();
    if (!clip) return std::pair(r, source);
    const QRectF part = r.intersected(*clip);
    if (part.isEmpty()) return std::nullopt;
    const double sx = source.width() / r.width(), sy = source.height() / r.height();
    return std::pair(part, QRectF(source.x() + (part.x() - r.x()) * sx, source.y() + (part.y() - r.y()) * sy,
                                  part.width() * sx, part.height() * sy));
  }

  QPaintDevice& target_;
  QPainter out_;
};

ClippingDevice::ClippingDevice(QPaintDevice& target)
    : target_(target), engine_(std::make_unique<ClippingEngine>(target)) {}

ClippingDevice::~ClippingDevice() = default;

QPaintEngine* ClippingDevice::paintEngine() const { return engine_.get(); }

// The target's size and resolution, so that a painter lays out and measures as on the target.
int ClippingDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return target_.width();
    case PdmHeight: return target_.height();
    case PdmWidthMM: return target_.widthMM();
    case PdmHeightMM: return target_.heightMM();
    case PdmNumColors: return target_.colorCount();
    case PdmDepth: return target_.depth();
    case PdmDpiX: return target_.logicalDpiX();
    case PdmDpiY: return target_.logicalDpiY();
    case PdmPhysicalDpiX: return target_.physicalDpiX();
    case PdmPhysicalDpiY: return target_.physicalDpiY();
    case PdmDevicePixelRatio: return target_.devicePixelRatio();
    case PdmDevicePixelRatioScaled: return static_cast<int>(target_.devicePixelRatioF() * devicePixelRatioFScale());
  }
  return QPaintDevice::metric(metric);
}

}  // namespace qv::chart
