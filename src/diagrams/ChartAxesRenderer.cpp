#include "diagrams/ChartAxesRenderer.h"

#include "common/gui/QtText.h"
#include "diagrams/AxisMarks.h"
#include "diagrams/ChartRenderer.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qv::chart {
namespace {

constexpr int kTextPaddingWidth = 6;   // left and right padding of a header or footer
constexpr int kTextPaddingHeight = 2;  // top and bottom
constexpr double kRotatedDegrees = -90;
constexpr int kTickLength = 5, kSubTickLength = 2;  // inside the plot area
constexpr int kZeroTickLength = 4, kZeroSubTickLength = 2, kZeroLabelGap = 3;
constexpr int kTopTitleGap = 4;
constexpr int kLogSubSteps = 9;  // the sub-ticks of a decade: 2 to 9 times its power
const QColor kBevelLight(255, 255, 255), kBevelDark(128, 128, 128);

QVector<double> ToQVector(const std::vector<double>& v) { return QVector<double>(v.begin(), v.end()); }

QVector<QString> ToQStrings(const std::vector<std::string>& v) {
  QVector<QString> out;
  out.reserve(static_cast<int>(v.size()));
  for (const std::string& s : v) out.push_back(QString::fromStdString(s));
  return out;
}

std::vector<double> LogSubTicks(double lo, double hi) {
  std::vector<double> subs;
  if (!(lo > 0) || !(hi > lo)) return subs;
  for (double decade = std::pow(10.0, std::floor(std::log10(lo))); decade <= hi && subs.size() < kMaxAxisMarks;
       decade *= 10)
    for (int k = 2; k <= kLogSubSteps; ++k)
      if (decade * k >= lo && decade * k <= hi) subs.push_back(decade * k);
  return subs;
}

// The marks of an axis as the model decides them: the numbers at their spacing (or at the
// decades of a logarithmic axis), tick marks at theirs.
struct Marks {
  std::vector<double> numbers, ticks;
};

// What an axis' marks follow besides its range: its scale and its spacings.
struct MarkSpacing {
  bool logarithmic = false;
  double numbering = 0, tick = 0;
};

// A logarithmic axis numbers every `stride`-th decade; the decades between become tick marks.
Marks MarksOf(const MarkSpacing& s, double lo, double hi, int stride) {
  if (!s.logarithmic) return {StepValues(lo, hi, s.numbering), StepValues(lo, hi, s.tick)};
  const std::vector<double> decades = DecadeValues(lo, hi);
  // Within one decade the numbers go back to linear steps, so that the axis shows some.
  if (decades.size() < 2) return {StepValues(lo, hi, AutomaticStep(lo, hi)), LogSubTicks(lo, hi)};
  if (stride <= 1) return {decades, LogSubTicks(lo, hi)};
  Marks m{NumberedDecades(decades, stride), {}};
  std::set_difference(decades.begin(), decades.end(), m.numbers.begin(), m.numbers.end(), std::back_inserter(m.ticks));
  return m;
}

// The stride of the numbers of a logarithmic axis `length` pixels long from lo to hi, written in
// `font`, so that they keep apart: every decade's number measured along the axis (its width on a
// horizontal axis or, turned, on a vertical one; else its height).
int StrideOf(double lo, double hi, double length, const QFont& font, bool widthAlong) {
  const std::vector<double> decades = DecadeValues(lo, hi);
  if (decades.size() < 2) return 1;
  const QFontMetrics metrics(font);
  double extent = 0;
  for (const std::string& text : AxisNumberTexts(decades)) {
    const QSize size = metrics.size(0, QString::fromStdString(text));
    extent = std::max<double>(extent, widthAlong ? size.width() : size.height());
  }
  return DecadeStride(length / (std::log10(hi) - std::log10(lo)), extent);
}

// The stride of an axis' numbers, as its plot lays it out now; the grid lines follow the numbers
// of the axis they belong to, whether it shows them or not.
int StrideOnAxis(const QCPAxis& axis, const MarkSpacing& s, const QCPRange& range, bool gridLines) {
  if (!s.logarithmic || (!axis.tickLabels() && !gridLines)) return 1;
  const bool horizontal = axis.orientation() == Qt::Horizontal, turned = axis.tickLabelRotation() != 0;
  const QRect rect = axis.axisRect()->rect();
  return StrideOf(range.lower, range.upper, horizontal ? rect.width() : rect.height(), axis.tickLabelFont(),
                  horizontal != turned);
}

}  // namespace

// The ticker of every axis: it writes the marks the model decides, in one number form, a
// logarithmic axis' numbers thinned to the axis' length.
class AxisMarkTicker : public QCPAxisTicker {
 public:
  // The marks of `axis`, or with `gridLines` the grid lines of its grid carrier.
  explicit AxisMarkTicker(const QCPAxis* axis, bool gridLines = false) : axis_(axis), gridLines_(gridLines) {}
  void Set(const MarkSpacing& spacing) { spacing_ = spacing; }
  void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks, QVector<double>* subTicks,
                QVector<QString>* tickLabels) override {
    range_ = range;
    stride_ = StrideOnAxis(*axis_, spacing_, range_, gridLines_);
    const Marks m = MarksOf(spacing_, range.lower, range.upper, stride_);
    ticks = ToQVector(m.numbers);
    if (subTicks) *subTicks = ToQVector(m.ticks);
    if (tickLabels) *tickLabels = ToQStrings(AxisNumberTexts(m.numbers));
  }
  // The plot makes the marks before the layout that their numbers shape: whether they were made
  // for the axis' length as laid out.
  bool Settled() const { return StrideOnAxis(*axis_, spacing_, range_, gridLines_) == stride_; }

 private:
  const QCPAxis* axis_;
  bool gridLines_;
  MarkSpacing spacing_;
  QCPRange range_;
  int stride_ = 1;
};

// An axis line across the plot area at a value of the other axis ("at zero"), with its tick marks
// and, when the numbers stand beside it, its numbers.
class AxisLineItem : public QCPAbstractItem {
 public:
  AxisLineItem(QCustomPlot* plot, AxisId id) : QCPAbstractItem(plot), id_(id) {
    setClipToAxisRect(false);
    setLayer("axes");
  }
  void Set(double across, const MarkSpacing& spacing, std::pair<double, double> range, bool numbers,
           const QColor& colour, const QFont& font) {
    across_ = across;
    spacing_ = spacing;
    range_ = range;
    numbers_ = numbers;
    colour_ = colour;
    font_ = font;
  }
  double Across() const { return across_; }
  bool ShowsNumbers() const { return numbers_; }
  double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }

 protected:
  void draw(QCPPainter* painter) override {
    QCPAxisRect* rect = parentPlot()->axisRect();
    QCPAxis* along = id_ == AxisId::X ? rect->axis(QCPAxis::atBottom) : rect->axis(QCPAxis::atLeft);
    QCPAxis* other = id_ == AxisId::X ? rect->axis(QCPAxis::atLeft) : rect->axis(QCPAxis::atBottom);
    const double c = other->coordToPixel(across_);
    const QRect r = rect->rect();
    painter->setPen(QPen(colour_));
    const auto at = [&](double pos, double off) {
      return id_ == AxisId::X ? QPointF(pos, c + off) : QPointF(c + off, pos);
    };
    painter->drawLine(id_ == AxisId::X ? QLineF(r.left(), c, r.right(), c) : QLineF(c, r.top(), c, r.bottom()));
    // Drawn after the layout: the numbers thinned to the length the axis has.
    const auto [lo, hi] = range_;
    const bool horizontal = id_ == AxisId::X;
    const int stride =
        numbers_ && spacing_.logarithmic ? StrideOf(lo, hi, horizontal ? r.width() : r.height(), font_, horizontal) : 1;
    const Marks marks = MarksOf(spacing_, lo, hi, stride);
    const QVector<QString> labels = numbers_ ? ToQStrings(AxisNumberTexts(marks.numbers)) : QVector<QString>{};
    for (double v : marks.ticks)
      painter->drawLine(at(along->coordToPixel(v), -kZeroSubTickLength),
                        at(along->coordToPixel(v), kZeroSubTickLength));
    for (double v : marks.numbers)
      painter->drawLine(at(along->coordToPixel(v), -kZeroTickLength), at(along->coordToPixel(v), kZeroTickLength));
    painter->setFont(font_);
    const QFontMetrics fm(font_);
    for (int i = 0; i < labels.size(); ++i) {
      const double p = along->coordToPixel(marks.numbers[static_cast<std::size_t>(i)]);
      const QSize size = fm.size(0, labels[i]);
      const QPointF corner = id_ == AxisId::X
                                 ? QPointF(p - size.width() / 2.0, c + kZeroTickLength + kZeroLabelGap)
                                 : QPointF(c - kZeroTickLength - kZeroLabelGap - size.width(), p - size.height() / 2.0);
      painter->drawText(QRectF(corner, size), Qt::AlignCenter, labels[i]);
    }
  }

 private:
  AxisId id_;
  double across_ = 0;
  MarkSpacing spacing_;
  std::pair<double, double> range_{0, 1};
  bool numbers_ = false;
  QColor colour_;
  QFont font_;
};

// The frame around the whole chart: none, raised ("3D"), a plain line, or etched.
class ChartBorderItem : public QCPAbstractItem {
 public:
  explicit ChartBorderItem(QCustomPlot* plot) : QCPAbstractItem(plot) {
    setClipToAxisRect(false);
    setLayer("legend");
  }
  void Set(chart::Border kind, int width) {
    kind_ = kind;
    width_ = std::max(1, width);
  }
  chart::Border Kind() const { return kind_; }
  int Width() const { return width_; }
  double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }

 protected:
  void draw(QCPPainter* painter) override {
    if (kind_ == chart::Border::None) return;
    const double half = width_ / 2.0;
    const QRectF r = QRectF(parentPlot()->viewport()).adjusted(half, half, -half, -half);
    painter->setBrush(Qt::NoBrush);
    switch (kind_) {
      case chart::Border::None: return;
      case chart::Border::Normal:
        painter->setPen(QPen(Qt::black, width_));
        painter->drawRect(r);
        return;
      case chart::Border::ThreeD:
        painter->setPen(QPen(kBevelLight, width_));
        painter->drawPolyline(QPolygonF({r.bottomLeft(), r.topLeft(), r.topRight()}));
        painter->setPen(QPen(kBevelDark, width_));
        painter->drawPolyline(QPolygonF({r.topRight(), r.bottomRight(), r.bottomLeft()}));
        return;
      case chart::Border::Etched:
        painter->setPen(QPen(kBevelDark, width_));
        painter->drawRect(r.adjusted(0, 0, -width_, -width_));
        painter->setPen(QPen(kBevelLight, width_));
        painter->drawRect(r.adjusted(width_, width_, 0, 0));
        return;
    }
  }

 private:
  chart::Border kind_ = chart::Border::None;
  int width_ = 1;
};

QSize TextBoxSize(const TextBox& box) {
  QString text = FromAnsi(box.text);
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QSize s = QFontMetrics(ToQFont(box.font)).size(0, text);
  return {s.width() + kTextPaddingWidth, s.height() + kTextPaddingHeight};
}

int TextBoxWidth(const TextBox& box) { return TextBoxSize(box).width(); }

ChartAxesRenderer::ChartAxesRenderer(QCustomPlot& plot) : plot_(plot) {
  QCPAxisRect* rect = plot_.axisRect();
  x_ = {plot_.xAxis, plot_.xAxis2, rect->addAxis(QCPAxis::atBottom), new AxisLineItem(&plot_, AxisId::X)};
  y_ = {plot_.yAxis, rect->addAxis(QCPAxis::atRight), rect->addAxis(QCPAxis::atLeft),
        new AxisLineItem(&plot_, AxisId::Y)};
  for (const Parts* p : {&x_, &y_}) {
    for (QCPAxis* a : {p->main, p->far}) a->setTicker(QSharedPointer<AxisMarkTicker>::create(a));
    p->grid->setTicker(QSharedPointer<AxisMarkTicker>::create(p->main, true));
  }
  plot_.yAxis2->setTicker(QSharedPointer<AxisMarkTicker>::create(plot_.yAxis2));
  // A grid carrier draws nothing of its own and takes no room; an invisible axis would hide its
  // grid with it. The spacer at the top, and the X grid carrier at the bottom, take the room the
  // texts need there.
  topSpacer_ = rect->addAxis(QCPAxis::atTop);
  for (QCPAxis* a : {x_.grid, y_.grid, topSpacer_}) {
    a->setBasePen(Qt::NoPen);
    a->setTicks(false);
    a->setTickLabels(false);
    a->setPadding(0);
  }

  topYTitle_ = new QCPItemText(&plot_);
  topYTitle_->setClipToAxisRect(false);
  topYTitle_->setLayer("axes");
  topYTitle_->position->setType(QCPItemPosition::ptAxisRectRatio);
  topYTitle_->position->setAxisRect(rect);
  topYTitle_->position->setCoords(0, 0);
  topYTitle_->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
  topYTitle_->setPadding(QMargins(0, 0, 0, kTopTitleGap));

  border_ = new ChartBorderItem(&plot_);

  band_ = new QCPItemRect(&plot_);
  band_->setLayer("overlay");
  band_->setClipToAxisRect(false);
  band_->setPen(QPen(Qt::black, 1, Qt::DashLine));
  band_->setBrush(QColor(0, 0, 255, 30));
  for (QCPItemPosition* p : {band_->topLeft, band_->bottomRight}) p->setType(QCPItemPosition::ptAbsolute);
  band_->setVisible(false);
}

AxisMarkTicker& ChartAxesRenderer::TickerOf(const QCPAxis& axis) {
  return *static_cast<AxisMarkTicker*>(axis.ticker().data());
}

bool ChartAxesRenderer::Settled() const {
  for (const Parts* p : {&x_, &y_})
    for (const QCPAxis* a : {p->main, p->far, p->grid})
      if (!TickerOf(*a).Settled()) return false;
  return true;
}

QCPAxis* ChartAxesRenderer::FarAxis(AxisId id) const { return PartsOf(id).far; }
QCPAxis* ChartAxesRenderer::GridAxis(AxisId id) const { return PartsOf(id).grid; }
ChartAxesRenderer::ZeroLineShown ChartAxesRenderer::ZeroLine(AxisId id) const {
  const AxisLineItem* line = PartsOf(id).zero;
  return {line->visible(), line->ShowsNumbers(), line->Across()};
}

std::pair<chart::Border, int> ChartAxesRenderer::BorderDrawn() const { return {border_->Kind(), border_->Width()}; }

void ChartAxesRenderer::Render(const ChartModel& m) {
  RenderAxis(m, AxisId::X);
  RenderAxis(m, AxisId::Y);
  RenderY2(m);
  RenderTextRoom(m);
  border_->Set(m.border, m.borderWidth);
}

void ChartAxesRenderer::RenderAxis(const ChartModel& m, AxisId id) {
  const Axis& a = m.axis(id);
  const Parts& p = PartsOf(id);
  const auto [lo, hi] = ViewRange(m, id);
  const AxisSpacings s = EffectiveSpacings(a, lo, hi);
  const AxisLayout layout = LayoutOf(m, id);
  const QColor colour = ToQColor(AxisColour(m, id));
  const QFont numberFont = ToQFont(a.numberFont);
  for (QCPAxis* q : {p.main, p.far, p.grid}) {
    q->setScaleType(a.logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    q->setRange(lo, hi);
    TickerOf(*q).Set({a.logarithmic, q == p.grid ? s.grid : s.numbering, s.tick});
    q->grid()->setVisible(false);
  }
  const auto side = [&](QCPAxis* q, AcrossAt at) {
    const bool line = layout.line == at, numbers = layout.numbers == at;
    q->setBasePen(line ? QPen(colour) : QPen(Qt::NoPen));
    // The numbers need the ticks on; away from the line they have no length.
    q->setTicks(line || numbers);
    q->setTickLength(line ? kTickLength : 0, 0);
    q->setSubTickLength(line ? kSubTickLength : 0, 0);
    q->setTickPen(QPen(colour));
    q->setSubTickPen(QPen(colour));
    q->setTickLabels(numbers);
    q->setTickLabelFont(numberFont);
    q->setTickLabelColor(colour);
    q->setTickLabelRotation(a.numberRotation == Rotation::Vertical ? kRotatedDegrees : 0);
  };
  side(p.main, AcrossAt::Minimum);
  side(p.far, AcrossAt::Maximum);
  p.main->setVisible(a.shown);
  p.far->setVisible(a.shown && (layout.line == AcrossAt::Maximum || layout.numbers == AcrossAt::Maximum));
  const bool titleOnAxis = id == AxisId::X || a.titleRotation == Rotation::Vertical;
  p.main->setLabel(titleOnAxis ? FromAnsi(a.title).replace(QLatin1Char('\r'), QLatin1Char('\n')) : QString());
  p.main->setLabelFont(ToQFont(a.titleFont));
  p.main->setLabelColor(colour);

  p.grid->setVisible(a.shown);
  p.grid->grid()->setVisible(a.shown && a.gridPattern != LinePattern::None);
  p.grid->grid()->setPen(LinePen(a.gridPattern, a.gridColour, 0));
  p.grid->grid()->setSubGridVisible(false);
  p.grid->grid()->setZeroLinePen(Qt::NoPen);  // the line at zero is a grid line like the others

  const AxisId across = id == AxisId::X ? AxisId::Y : AxisId::X;
  const auto [acrossLo, acrossHi] = ViewRange(m, across);
  p.zero->setVisible(a.shown && layout.line == AcrossAt::Zero);
  p.zero->Set(ZeroAcross(acrossLo, acrossHi), {a.logarithmic, s.numbering, s.tick}, {lo, hi},
              layout.numbers == AcrossAt::Zero, colour, numberFont);
}

void ChartAxesRenderer::RenderY2(const ChartModel& m) {
  // The point set is drawn against Y2, which follows Y as Y is drawn (its range, zoomed or not,
  // and its scale), whatever the model keeps for Y2: a loaded design may hold another.
  QCPAxis* q = plot_.yAxis2;
  const Axis& y = m.y;
  const auto [lo, hi] = ViewRange(m, AxisId::Y);
  const AxisSpacings s = EffectiveSpacings(y, lo, hi);
  q->setVisible(m.y2.shown);
  q->setScaleType(y.logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  q->setRange(lo, hi);
  TickerOf(*q).Set({y.logarithmic, s.numbering, s.tick});
  q->grid()->setVisible(false);
}

void ChartAxesRenderer::RenderTextRoom(const ChartModel& m) {
  const Axis& y = m.y;
  const bool atTop = y.shown && y.titleRotation == Rotation::Horizontal && !y.title.empty();
  topYTitle_->setVisible(atTop);
  topYTitle_->setText(FromAnsi(y.title).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  topYTitle_->setFont(ToQFont(y.titleFont));
  topYTitle_->setColor(ToQColor(AxisColour(m, AxisId::Y)));
  // Laid out automatically, the plot area leaves room above it for the title and for a header
  // that starts above the chart area, and below it for a footer in the chart area's lower half:
  // the spacers add it to what the axes take.
  const Rect& area = m.chartArea.location;
  int top = atTop ? QFontMetrics(topYTitle_->font()).size(0, topYTitle_->text()).height() + 2 * kTopTitleGap : 0;
  if (!m.header.text.empty() && m.header.top <= area.top)
    top += std::max(0, m.header.top + TextBoxSize(m.header).height() + kTopTitleGap - area.top);
  int bottom = 0;
  if (!m.footer.text.empty() && m.footer.top >= area.top + area.height / 2)
    bottom = std::max(0, area.top + area.height - m.footer.top + kTopTitleGap);
  topSpacer_->setVisible(top > 0);
  topSpacer_->setPadding(top);
  x_.grid->setPadding(bottom);
}

void ChartAxesRenderer::ShowZoomBand(const PixelRect& band) {
  const bool shown = band.width > 0 || band.height > 0;
  band_->setVisible(shown);
  if (shown) {
    band_->topLeft->setCoords(band.left, band.top);
    band_->bottomRight->setCoords(band.left + band.width, band.top + band.height);
  }
  plot_.layer("overlay")->replot();
}

}  // namespace qv::chart
