#include "diagrams/ChartAxesRenderer.h"

#include "common/gui/QtText.h"
#include "diagrams/AxisMarks.h"
#include "diagrams/ChartRenderer.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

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

Marks MarksOf(bool logarithmic, double lo, double hi, double numbering, double tick) {
  if (logarithmic) {
    Marks m{DecadeValues(lo, hi), LogSubTicks(lo, hi)};
    // Within one decade the numbers go back to linear steps, so that the axis shows some.
    if (m.numbers.size() < 2) m.numbers = StepValues(lo, hi, AutomaticStep(lo, hi));
    return m;
  }
  return {StepValues(lo, hi, numbering), StepValues(lo, hi, tick)};
}

}  // namespace

// The ticker of every axis: it writes the marks the model decides, in one number form.
class AxisMarkTicker : public QCPAxisTicker {
 public:
  void Set(bool logarithmic, double numbering, double tick) {
    logarithmic_ = logarithmic;
    numbering_ = numbering;
    tick_ = tick;
  }
  void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks, QVector<double>* subTicks,
                QVector<QString>* tickLabels) override {
    const Marks m = MarksOf(logarithmic_, range.lower, range.upper, numbering_, tick_);
    ticks = ToQVector(m.numbers);
    if (subTicks) *subTicks = ToQVector(m.ticks);
    if (tickLabels) *tickLabels = ToQStrings(AxisNumberTexts(m.numbers));
  }

 private:
  bool logarithmic_ = false;
  double numbering_ = 0, tick_ = 0;
};

// An axis line across the plot area at a value of the other axis ("at zero"), with its tick marks
// and, when the numbers stand beside it, its numbers.
class AxisLineItem : public QCPAbstractItem {
 public:
  AxisLineItem(QCustomPlot* plot, AxisId id) : QCPAbstractItem(plot), id_(id) {
    setClipToAxisRect(false);
    setLayer("axes");
  }
  void Set(double across, Marks marks, bool numbers, const QColor& colour, const QFont& font) {
    across_ = across;
    marks_ = std::move(marks);
    labels_ = numbers ? ToQStrings(AxisNumberTexts(marks_.numbers)) : QVector<QString>{};
    colour_ = colour;
    font_ = font;
  }
  double Across() const { return across_; }
  bool ShowsNumbers() const { return !labels_.isEmpty(); }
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
    for (double v : marks_.ticks)
      painter->drawLine(at(along->coordToPixel(v), -kZeroSubTickLength),
                        at(along->coordToPixel(v), kZeroSubTickLength));
    for (double v : marks_.numbers)
      painter->drawLine(at(along->coordToPixel(v), -kZeroTickLength), at(along->coordToPixel(v), kZeroTickLength));
    painter->setFont(font_);
    const QFontMetrics fm(font_);
    for (int i = 0; i < labels_.size(); ++i) {
      const double p = along->coordToPixel(marks_.numbers[static_cast<std::size_t>(i)]);
      const QSize size = fm.size(0, labels_[i]);
      const QPointF corner = id_ == AxisId::X
                                 ? QPointF(p - size.width() / 2.0, c + kZeroTickLength + kZeroLabelGap)
                                 : QPointF(c - kZeroTickLength - kZeroLabelGap - size.width(), p - size.height() / 2.0);
      painter->drawText(QRectF(corner, size), Qt::AlignCenter, labels_[i]);
    }
  }

 private:
  AxisId id_;
  double across_ = 0;
  Marks marks_;
  QVector<QString> labels_;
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
  for (const Parts* p : {&x_, &y_})
    for (QCPAxis* a : {p->main, p->far, p->grid}) a->setTicker(QSharedPointer<AxisMarkTicker>::create());
  plot_.yAxis2->setTicker(QSharedPointer<AxisMarkTicker>::create());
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
    static_cast<AxisMarkTicker*>(q->ticker().data())->Set(a.logarithmic, q == p.grid ? s.grid : s.numbering, s.tick);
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
  p.zero->Set(ZeroAcross(acrossLo, acrossHi), MarksOf(a.logarithmic, lo, hi, s.numbering, s.tick),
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
  static_cast<AxisMarkTicker*>(q->ticker().data())->Set(y.logarithmic, s.numbering, s.tick);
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
