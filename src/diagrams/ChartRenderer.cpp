#include "diagrams/ChartRenderer.h"

#include "common/Index.h"
#include "common/gui/QtText.h"
#include "diagrams/AxisMarks.h"

#include <qcustomplot.h>

#include <algorithm>

namespace qv::chart {
namespace {

constexpr const char* kChartAreaLayer = "chartArea";
constexpr int kAxisRectIndex = 0, kLegendIndex = 1;
constexpr int kLayoutPasses = 2;  // the replots after the first one that thinned numbers may ask for
constexpr QMargins kTextPadding{3, 1, 3, 1};
// Symbol sizes of the model are those of the design lists; on screen they read a little larger.
constexpr double kSymbolScale = 1.5;
constexpr double kRotatedDegrees = -90;  // vertical text reads upwards

QBrush ToBrush(const Colour& c) { return c.transparent ? QBrush(Qt::NoBrush) : QBrush(ToQColor(c)); }

QString ToQText(const std::string& text) {
  QString s = FromAnsi(text);
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QPen BorderPen(Border border, int width, const Colour& colour) {
  if (border == Border::None) return QPen(Qt::NoPen);
  return QPen(ToQColor(colour), std::max(1, width));
}

QCPScatterStyle Scatter(const SeriesStyle& s) {
  const QColor colour = ToQColor(s.symbolColour);
  const double size = std::max(1.0, s.symbolSize * kSymbolScale);
  const auto filled = [&](QCPScatterStyle::ScatterShape shape) { return QCPScatterStyle(shape, colour, colour, size); };
  const auto open = [&](QCPScatterStyle::ScatterShape shape) { return QCPScatterStyle(shape, colour, size); };
  const auto path = [&](QLineF line) {
    QPainterPath p;
    p.moveTo(line.p1());
    p.lineTo(line.p2());
    return QCPScatterStyle(p, QPen(colour), Qt::NoBrush, size);
  };
  switch (s.symbol) {
    case SymbolShape::None: return QCPScatterStyle(QCPScatterStyle::ssNone);
    case SymbolShape::Dot: return filled(QCPScatterStyle::ssDisc);
    case SymbolShape::Box: return filled(QCPScatterStyle::ssSquare);
    case SymbolShape::Triangle: return filled(QCPScatterStyle::ssTriangle);
    case SymbolShape::Diamond: return filled(QCPScatterStyle::ssDiamond);
    case SymbolShape::Star: return open(QCPScatterStyle::ssStar);
    case SymbolShape::VerticalLine: return path(QLineF(0, -0.5, 0, 0.5));
    case SymbolShape::HorizontalLine: return path(QLineF(-0.5, 0, 0.5, 0));
    case SymbolShape::Cross: return open(QCPScatterStyle::ssPlus);
    case SymbolShape::Circle: return open(QCPScatterStyle::ssCircle);
    case SymbolShape::Square: return open(QCPScatterStyle::ssSquare);
    case SymbolShape::InvertedTriangle: return filled(QCPScatterStyle::ssTriangleInverted);
    case SymbolShape::DiagonalCross: return open(QCPScatterStyle::ssCross);
    case SymbolShape::OpenTriangle: return open(QCPScatterStyle::ssTriangle);
    case SymbolShape::OpenDiamond: return open(QCPScatterStyle::ssDiamond);
    case SymbolShape::OpenInvertedTriangle: return open(QCPScatterStyle::ssTriangleInverted);
  }
  return QCPScatterStyle(QCPScatterStyle::ssNone);
}

// Where the text box stands against its point, and the pixel step from the point to it. A turned
// text is aligned in its own turned frame: its bottom faces screen-left, its left faces up.
void TextPlacement(const ChartLabel& l, Qt::Alignment& alignment, QPointF& step) {
  const double d = l.offset;
  switch (l.anchor) {
    case LabelAnchor::Centre: alignment = Qt::AlignCenter, step = {0, 0}; return;
    case LabelAnchor::Above:
      alignment = l.rotated ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignBottom | Qt::AlignHCenter;
      step = {0, -d};
      return;
    case LabelAnchor::Below:
      alignment = l.rotated ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignTop | Qt::AlignHCenter;
      step = {0, d};
      return;
    case LabelAnchor::Left:
      alignment = l.rotated ? Qt::AlignBottom | Qt::AlignHCenter : Qt::AlignRight | Qt::AlignVCenter;
      step = {-d, 0};
      return;
    case LabelAnchor::Right:
      alignment = l.rotated ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignLeft | Qt::AlignVCenter;
      step = {d, 0};
      return;
  }
}

void StyleText(QCPItemText* t, const Font& font, const Colour& fg, const Colour& bg, Border border, int borderWidth) {
  t->setFont(ToQFont(font));
  t->setColor(ToQColor(fg));
  t->setBrush(ToBrush(bg));
  t->setPen(BorderPen(border, borderWidth, fg));
  t->setPadding(kTextPadding);
}

PixelRect ToPixelRect(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height()}; }

PixelRect TextRect(const QCPItemText* t) {
  if (!t->visible() || t->text().isEmpty()) return {};
  const QPointF a = t->topLeft->pixelPosition(), b = t->bottomRight->pixelPosition();
  return ToPixelRect(QRectF(a, b).normalized());
}

AxisScale ScaleOf(const QCPAxis* a) {
  const QCPRange r = a->range();
  return {r.lower, r.upper, a->scaleType() == QCPAxis::stLogarithmic, a->coordToPixel(r.lower),
          a->coordToPixel(r.upper)};
}

}  // namespace

QColor ToQColor(const Colour& c) { return c.transparent ? QColor(Qt::transparent) : QColor(c.r, c.g, c.b); }

QPen LinePen(LinePattern pattern, const Colour& colour, double width) {
  QPen pen(ToQColor(colour), width);
  switch (pattern) {
    case LinePattern::None: pen.setStyle(Qt::NoPen); break;
    case LinePattern::Solid: pen.setStyle(Qt::SolidLine); break;
    case LinePattern::LongDash: pen.setStyle(Qt::DashLine); break;
    case LinePattern::Dotted: pen.setStyle(Qt::DotLine); break;
    case LinePattern::ShortDash: pen.setDashPattern({3, 3}); break;
    case LinePattern::LongShortDash: pen.setDashPattern({8, 3, 3, 3}); break;
    case LinePattern::DashDot: pen.setStyle(Qt::DashDotLine); break;
  }
  return pen;
}

QFont ToQFont(const Font& f) {
  QFont q(QString::fromStdString(f.name));
  q.setPointSizeF(f.size > 0 ? f.size : 1);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikeout);
  return q;
}

ChartRenderer::ChartRenderer(QCustomPlot& plot) : plot_(plot) {
  plot_.setAutoAddPlottableToLegend(false);
  QCPAxisRect* rect = plot_.axisRect();
  // The whole chart is a free frame: the axis rect is the chart area, placed in pixels, and the
  // legend floats where the model puts it, also outside the chart area.
  plot_.plotLayout()->take(rect);
  rect->insetLayout()->take(plot_.legend);
  plot_.plotLayout()->simplify();
  frame_ = new QCPLayoutInset;
  plot_.plotLayout()->addElement(0, 0, frame_);
  frame_->addElement(rect, QRectF(0, 0, 1, 1));
  frame_->addElement(plot_.legend, QRectF(1, 0, 0, 0));
  frame_->setInsetPlacement(kAxisRectIndex, QCPLayoutInset::ipFree);
  frame_->setInsetPlacement(kLegendIndex, QCPLayoutInset::ipFree);
  plot_.legend->setLayer("legend");

  plot_.addLayer(kChartAreaLayer, plot_.layer("background"), QCustomPlot::limBelow);
  chartArea_ = new QCPItemRect(&plot_);
  chartArea_->setLayer(kChartAreaLayer);
  chartArea_->setClipToAxisRect(false);
  for (QCPItemPosition* p : {chartArea_->topLeft, chartArea_->bottomRight}) p->setType(QCPItemPosition::ptAbsolute);
  plotBox_ = new QCPItemRect(&plot_);
  plotBox_->setLayer("axes");
  plotBox_->setClipToAxisRect(false);
  plotBox_->setBrush(Qt::NoBrush);
  for (QCPItemPosition* p : {plotBox_->topLeft, plotBox_->bottomRight}) {
    p->setType(QCPItemPosition::ptAxisRectRatio);
    p->setAxisRect(rect);
  }
  plotBox_->topLeft->setCoords(0, 0);
  plotBox_->bottomRight->setCoords(1, 1);

  axes_ = std::make_unique<ChartAxesRenderer>(plot_);
  for (int n = 1; n <= kGroup1Series; ++n) group1_[Idx(n - 1)] = new QCPCurve(plot_.xAxis, plot_.yAxis);
  for (int n = 1; n <= kGroup2Series; ++n) group2_[Idx(n - 1)] = new QCPCurve(plot_.xAxis, plot_.yAxis2);

  for (int n = 0; n < kLabels; ++n) {
    auto* line = new QCPItemLine(&plot_);
    auto* text = new QCPItemText(&plot_);
    text->position->setParentAnchor(line->start);
    text->position->setType(QCPItemPosition::ptAbsolute);
    line->end->setParentAnchor(text->position);
    line->end->setType(QCPItemPosition::ptAbsolute);
    line->end->setCoords(0, 0);
    labelLines_[Idx(n)] = line;
    labelTexts_[Idx(n)] = text;
  }
  for (QCPItemText** t : {&header_, &footer_}) {
    *t = new QCPItemText(&plot_);
    (*t)->setClipToAxisRect(false);
    (*t)->setLayer("legend");
    (*t)->position->setType(QCPItemPosition::ptAbsolute);
    (*t)->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    (*t)->setTextAlignment(Qt::AlignLeft);
  }
  header_->setTextAlignment(Qt::AlignHCenter);  // the lines of a title stand centred
}

QCPAxis* ChartRenderer::AxisOf(AxisId id) const {
  return id == AxisId::X ? plot_.xAxis : id == AxisId::Y ? plot_.yAxis : plot_.yAxis2;
}

QCPCurve* ChartRenderer::CurveOf(int group, int n) const {
  if (group == 1 && n >= 1 && n <= kGroup1Series) return group1_[Idx(n - 1)];
  if (group == 2 && n >= 1 && n <= kGroup2Series) return group2_[Idx(n - 1)];
  return nullptr;
}

LegendLine ChartRenderer::SeriesOf(const QCPAbstractPlottable* plottable) const {
  for (int group = 1; group <= 2; ++group)
    for (int n = 1; n <= (group == 1 ? kGroup1Series : kGroup2Series); ++n)
      if (CurveOf(group, n) == plottable) return {group, n, {}};
  return {};
}

QCPItemText* ChartRenderer::LabelText(int n) const {
  return n >= 1 && n <= kLabels ? labelTexts_[Idx(n - 1)] : nullptr;
}

QCPItemLine* ChartRenderer::LabelLine(int n) const {
  return n >= 1 && n <= kLabels ? labelLines_[Idx(n - 1)] : nullptr;
}

void ChartRenderer::Render(const ChartModel& m) {
  if (plot_.viewport() != plot_.rect()) plot_.setViewport(plot_.rect());
  RenderAreas(m);
  RenderAxes(m);
  RenderSeries(m);
  RenderLabels(m);
  RenderTexts(m);
  RenderLegend(m);
  plot_.replot();
  // Numbers thinned to an axis' length change the room they take, and so the length: laid out
  // again until they fit the layout they shaped (in one more pass, two at most).
  for (int pass = 0; pass < kLayoutPasses && !axes_->Settled(); ++pass) plot_.replot();
}

void ChartRenderer::RenderAreas(const ChartModel& m) {
  plot_.setBackground(ToBrush(m.background));
  const QRect view = plot_.viewport();
  const Rect& a = m.chartArea.location;
  if (view.width() > 0 && view.height() > 0)
    frame_->setInsetRect(kAxisRectIndex, QRectF(double(a.left) / view.width(), double(a.top) / view.height(),
                                                double(std::max(a.width, 1)) / view.width(),
                                                double(std::max(a.height, 1)) / view.height()));
  chartArea_->topLeft->setCoords(a.left, a.top);
  chartArea_->bottomRight->setCoords(a.left + a.width, a.top + a.height);
  chartArea_->setBrush(ToBrush(m.chartArea.background));
  chartArea_->setPen(BorderPen(m.chartArea.border, 1, m.chartArea.foreground));

  QCPAxisRect* rect = plot_.axisRect();
  rect->setBackground(ToBrush(m.plotArea.background));
  QCP::MarginSides automatic = QCP::msNone;
  const PlotArea& p = m.plotArea;
  if (p.left.automatic) automatic |= QCP::msLeft;
  if (p.top.automatic) automatic |= QCP::msTop;
  if (p.right.automatic) automatic |= QCP::msRight;
  if (p.bottom.automatic) automatic |= QCP::msBottom;
  rect->setAutoMargins(automatic);
  rect->setMargins(QMargins(p.left.value, p.top.value, p.right.value, p.bottom.value));
  plotBox_->setVisible(p.boxed);
  plotBox_->setPen(QPen(ToQColor(AxisColour(m, AxisId::X))));
}

void ChartRenderer::RenderAxes(const ChartModel& m) { axes_->Render(m); }

void ChartRenderer::RenderSeries(const ChartModel& m) {
  for (int group = 1; group <= 2; ++group)
    for (int n = 1; n <= m.SeriesCount(group); ++n) {
      const Series& s = m.series(group, n);
      QCPCurve* c = CurveOf(group, n);
      QVector<double> t, x, y;
      t.reserve(static_cast<int>(s.points.size()));
      x.reserve(t.capacity());
      y.reserve(t.capacity());
      for (const Point& p : s.points) {
        t.push_back(t.size());
        x.push_back(p.x);
        y.push_back(p.y);
      }
      c->setData(t, x, y, true);
      c->setVisible(s.shown && !s.points.empty());
      c->setName(FromAnsi(s.legendText));
      c->setLineStyle(s.style.pattern == LinePattern::None ? QCPCurve::lsNone : QCPCurve::lsLine);
      c->setPen(LinePen(s.style.pattern, s.style.lineColour, s.style.lineWidth));
      c->setScatterStyle(Scatter(s.style));
    }
}

void ChartRenderer::RenderLabels(const ChartModel& m) {
  for (int n = 1; n <= kLabels; ++n) {
    const ChartLabel& l = m.label(n);
    QCPItemText* text = LabelText(n);
    QCPItemLine* line = LabelLine(n);
    Point at;
    const bool shown = l.shown && !l.text.empty() && m.LabelPoint(n, at);
    text->setVisible(shown);
    line->setVisible(shown && l.connected && l.offset > 0);
    if (!shown) continue;
    const bool pointSet = l.attach == LabelAttach::DataIndex && l.group == 2;
    line->start->setAxes(plot_.xAxis, pointSet ? plot_.yAxis2 : plot_.yAxis);
    line->start->setType(QCPItemPosition::ptPlotCoords);
    line->start->setCoords(at.x, at.y);
    Qt::Alignment alignment;
    QPointF step;
    TextPlacement(l, alignment, step);
    text->position->setCoords(step);
    text->setPositionAlignment(alignment);
    text->setRotation(l.rotated ? kRotatedDegrees : 0);
    text->setText(ToQText(l.text));
    StyleText(text, l.font, l.foreground, l.background, l.border, l.borderWidth);
    line->setPen(QPen(ToQColor(l.foreground)));
  }
}

void ChartRenderer::RenderTexts(const ChartModel& m) {
  for (auto [item, box] : {std::pair{header_, &m.header}, std::pair{footer_, &m.footer}}) {
    item->setVisible(!box->text.empty());
    item->setText(ToQText(box->text));
    item->position->setCoords(box->left, box->top);
    StyleText(item, box->font, box->foreground, box->background, box->border, box->borderWidth);
  }
}

void ChartRenderer::RenderLegend(const ChartModel& m) {
  QCPLegend* legend = plot_.legend;
  legend->clearItems();
  for (int group = 1; group <= 2; ++group)
    for (int n = 1; n <= m.SeriesCount(group); ++n) {
      const Series& s = m.series(group, n);
      if (!s.legendText.empty()) CurveOf(group, n)->addToLegend(legend);
    }
  legend->setVisible(m.legend.shown && legend->itemCount() > 0);
  legend->setFillOrder(m.legend.orientation == Orientation::Horizontal ? QCPLayoutGrid::foColumnsFirst
                                                                       : QCPLayoutGrid::foRowsFirst);
  legend->setFont(ToQFont(m.legend.font));
  legend->setTextColor(ToQColor(m.legend.foreground));
  legend->setBrush(ToBrush(m.legend.background));
  legend->setBorderPen(BorderPen(m.legend.border, m.legend.borderWidth, m.legend.foreground));
  const QRect view = plot_.viewport();
  if (view.width() > 0 && view.height() > 0)
    frame_->setInsetRect(kLegendIndex,
                         QRectF(double(m.legend.left) / view.width(), double(m.legend.top) / view.height(), 0, 0));
}

PlotFrame ChartRenderer::Frame() const {
  PlotFrame f;
  f.plotArea = ToPixelRect(plot_.axisRect()->rect());
  if (plot_.legend->visible()) f.legend = ToPixelRect(plot_.legend->outerRect());
  f.header = TextRect(header_);
  f.footer = TextRect(footer_);
  f.x = ScaleOf(plot_.xAxis);
  f.y = ScaleOf(plot_.yAxis);
  f.y2 = ScaleOf(plot_.yAxis2);
  for (int n = 1; n <= kLabels; ++n) f.labels[Idx(n - 1)] = TextRect(LabelText(n));
  if (plot_.legend->visible())
    for (int i = 0; i < plot_.legend->itemCount(); ++i)
      if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot_.legend->item(i))) {
        LegendLine line = SeriesOf(item->plottable());
        line.rect = ToPixelRect(item->outerRect());
        if (line.group != 0) f.legendLines.push_back(line);
      }
  return f;
}

double ChartRenderer::AutomaticSpacing(AxisId axis) const {
  const QVector<double> ticks = AxisOf(axis)->tickVector();
  return ticks.size() < 2 ? 0 : ticks[1] - ticks[0];
}

}  // namespace qv::chart
