#include "diagrams/Graph2DLogic.h"

#include "common/Dialogs.h"
#include "common/Index.h"
#include "dbcore/PropertyFunctions.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramKinds.h"
#include "exchange/SharedCodes.h"
#include "solver/HeatCapacityIntegrals.h"

#include <cmath>

namespace qv {
namespace {

using namespace chart;

// ---- Set-up ----
constexpr int kSmallScreenPixels = 800;
constexpr double kChartAreaWidthShare = 0.8, kChartAreaHeightShare = 0.9;
constexpr int kChartAreaLeft = 5, kChartAreaTop = 16;
constexpr int kHeaderTop = 5;
constexpr int kFooterLeft = 5, kFooterAboveBottom = 30;
constexpr int kCurveLabelOffset = 10, kMarkerLabelOffset = 3;
constexpr int kPointSetSymbolSize = 5;
constexpr int kFirstHiddenByDefault = 11;  // series 1..10 keep the chart's default display state
constexpr Colour kGridColourWhiteScheme = Rgb(143, 143, 143);

struct FontSizes {
  double axis, curveLabel, legend, text;
};
FontSizes FontSizesFor(int screenPixels) {
  return screenPixels < kSmallScreenPixels ? FontSizes{10, 9, 8, 10} : FontSizes{11, 10, 9, 11};
}

Font Arial(double size, bool bold = false, bool italic = false) {
  Font f;
  f.name = "Arial";
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  return f;
}

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// ---- Curve slots ----
constexpr int kMaxCurves = kCurveSlots;
// The curve label sits at this share of the visible points for slot 1, less for every later slot.
constexpr double kLabelShareDivisor = 1.2, kLabelShareStepPerSlot = 0.03;
std::string MaxCurvesText() {
  return "Maximum " + std::string(" ") + std::to_string(kMaxCurves) + " curves possible" + "\n\r" +
         "Delete existing curves";
}

// ---- Drawing ----
constexpr int kPropertySteps = 150;
// A piece never holds more points than this, whatever the limits and the rounding of the steps.
constexpr int kMaxPiecePoints = 160;
// The Ulich option that ends a heat capacity at the upper limit of the project's record.
constexpr int kUlichCutOff = static_cast<int>(thermo::UlichOption::HeldAboveLimit);
Message OutsideWarning() {
  return {"    This curve is not within the actual range of coordinates." + kCrLf + " " +
              "Change the coordinates of the diagram to make this curve visible.",
          "Warning", MsgIcon::Exclamation};
}

bool Inside(double v, double lo, double hi) { return v > lo && v < hi; }

// ---- Markers ----
constexpr int kPureSymbolSize = 6;

}  // namespace

Graph2DLogic::Graph2DLogic() { KurveFrei.fill(true); }

void Graph2DLogic::SetUp(const Graph2DSetup& s) {
  chart = ChartModel{};
  const FontSizes fonts = FontSizesFor(s.screenPixels);
  KurvenAnzahl = 0;
  AktKurve = 0;
  KurveFrei.fill(true);
  PunktsetNr = 1;
  PunktsetAnzahl = 0;
  VorwahlFarbe = kPresetColourAtLoad;
  menus = Graph2DMenus{};
  menus.cmdDrawVisible = s.graphFromEditor;
  menus.editorHidesVisible = !s.graphFromEditor;

  // Group 1: the curve slots and, beyond them, the frame and marker series start hidden.
  for (int n = 1; n <= kGroup1Series; ++n) {
    Series& series = chart.curve(n);
    series = Series{};
    series.shown = n < kFirstHiddenByDefault;
    if (n <= kCurveSlots) series.style = {LinePattern::Solid, VorwahlFarbe, 1, SymbolShape::None, VorwahlFarbe, 1};
  }
  Series& pointSet = chart.series(2, 1);
  pointSet = Series{};
  pointSet.style.pattern = LinePattern::Solid;
  pointSet.style.symbol = SymbolShape::Dot;
  pointSet.style.symbolSize = kPointSetSymbolSize;

  chart.borderWidth = 1;
  chart.border = Border::None;
  chart.x.shown = chart.y.shown = true;
  chart.y2.shown = false;
  chart.chartArea.border = Border::None;
  Resize(s.chartWidth, s.chartHeight);
  chart.chartArea.location.left = kChartAreaLeft;
  chart.chartArea.location.top = kChartAreaTop;
  chart.plotArea.boxed = true;
  chart.plotArea.left = chart.plotArea.top = chart.plotArea.right = chart.plotArea.bottom = Margin{0, true};

  GitterMuster = static_cast<int>(LinePattern::Dotted);
  for (Axis* a : {&chart.x, &chart.y}) {
    a->numberPlacement = Placement::Minimum;
    a->originPlacement = Placement::Minimum;
    a->gridPattern = static_cast<LinePattern>(GitterMuster);
    a->gridColour = kGridColourWhiteScheme;
    a->lineColour = kBlack;
    a->titleFont = Arial(fonts.axis);
    a->numberFont = Arial(a == &chart.x ? fonts.axis : 10);
    a->numberRotation = Rotation::Horizontal;
    a->grid = a->tick = a->numbering = Spacing{0, true};
  }
  chart.y.titleRotation = Rotation::Vertical;
  chart.x.title = s.scale.XTitel;
  chart.y.title = s.scale.YTitel;

  for (int n = 1; n <= kLabels; ++n) {
    ChartLabel& l = chart.label(n);
    l = ChartLabel{};
    if (n <= kCurveSlots) {
      l.attach = LabelAttach::DataIndex;
      l.group = 1;
      l.series = n;
      l.text = " " + std::to_string(n);
      l.offset = kCurveLabelOffset;
      l.connected = true;
      l.font = Arial(fonts.curveLabel);
    } else if (n >= kFirstMarkerSeries) {
      l.attach = LabelAttach::PlotCoordinates;
      l.offset = kMarkerLabelOffset;
      l.connected = true;
      l.font = Arial(fonts.curveLabel, true, true);
    }
  }

  chart.legend = Legend{};
  chart.legend.font = Arial(fonts.legend);
  chart.legend.border = Border::Normal;
  chart.legend.orientation = Orientation::Vertical;
  chart.legend.background = chart.chartArea.background;
  LegendeHFarbe = chart.legend.background;

  for (TextBox* t : {&chart.header, &chart.footer}) {
    *t = TextBox{};
    t->font = Arial(fonts.text);
  }
  chart.header.text = s.scale.Titel;
  chart.header.top = kHeaderTop;
  CentreHeader(s.headerTextWidth);
  chart.footer.left = kFooterLeft;
  chart.footer.top = chart.chartArea.location.height - kFooterAboveBottom;

  // The white colour scheme, with the legend background the set-up keeps.
  chart.background = chart.chartArea.background = chart.plotArea.background = kWhite;
  chart.chartArea.foreground = kBlack;
  chart.legend.foreground = kBlack;

  const bool pureMarksPossible = HasHeaderValues(s.kind) && s.diagramDataRead;
  menus.pureStartItemsVisible = pureMarksPossible && StartsAsPure(s.stateDefinition);
  menus.pureEndItemsVisible = pureMarksPossible && EndsAsPure(s.stateDefinition);
  menus.mnuMarkXiEqCaption = s.xiGiven ? "Mark Xi(final)" : "Mark Equilibrium";

  AchsenSetzen(s.scale);
}

void Graph2DLogic::CentreHeader(int textWidth) {
  chart.header.left = std::max(1, RoundHalfEven((chart.chartArea.location.width - textWidth) / 2.0));
}

void Graph2DLogic::Resize(int chartWidth, int chartHeight) {
  Rect& area = chart.chartArea.location;
  area.width = std::max(0, RoundHalfEven(chartWidth * kChartAreaWidthShare));
  area.height = std::max(0, RoundHalfEven(chartHeight * kChartAreaHeightShare));
  chart.legend.left = area.width;
  chart.legend.top = RoundHalfEven(area.height / 2.0);
}

DrawResult Graph2DLogic::KurveAnlegen(const std::vector<Point>& points, float xMax) {
  if (KurvenAnzahl >= kMaxCurves) {
    KurvenAnzahl = kMaxCurves;
    return {Outcome::Refused({MaxCurvesText(), "WARNING", MsgIcon::Exclamation})};
  }
  ++KurvenAnzahl;
  int slot = 0;
  for (int k = 1; k <= kCurveSlots; ++k)
    if (KurveFrei[Idx(k)]) {
      slot = k;
      break;
    }
  AktKurve = slot;
  Series& series = chart.curve(slot);
  series.legendText = std::to_string(slot);
  series.points.assign(points.size(), Point{});
  KurveFrei[Idx(slot)] = false;
  series.style.lineColour = series.style.symbolColour = VorwahlFarbe;
  menus.mnuDelKurv = menus.mnuSubDelKurvAll = true;

  int p = 0;
  for (int i = static_cast<int>(points.size()); i >= 1; --i)
    if (static_cast<float>(points[Idx(i - 1)].x) < xMax) {
      p = i;
      break;
    }
  chart.label(slot).pointIndex = RoundHalfEven(p / kLabelShareDivisor - kLabelShareStepPerSlot * p * slot);
  return {{}, slot};
}

void Graph2DLogic::ZeigeKurve(int slot, const std::vector<Point>& points) {
  Series& series = chart.curve(slot);
  series.shown = true;
  series.points = points;
  chart.label(slot).shown = true;
}

void Graph2DLogic::FreeSlot(int slot) {
  Series& series = chart.curve(slot);
  series.points.clear();
  series.shown = false;
  chart.label(slot).text = std::to_string(slot);
  KurveFrei[Idx(slot)] = true;
}

void Graph2DLogic::DeleteCurve(int index) {
  if (index == 0) {
    KurvenAnzahl = 0;
    menus.mnuDelKurv = menus.mnuDelLabels = false;
    for (int k = 1; k <= kCurveSlots; ++k) FreeSlot(k);
    return;
  }
  if (index < 1 || index > kCurveSlots || KurveFrei[Idx(index)]) return;
  if (--KurvenAnzahl == 0) menus.mnuDelKurv = menus.mnuDelLabels = false;
  FreeSlot(index);
}

bool Graph2DLogic::CurveDeleteItemEnabled(int k) const { return k >= 1 && k <= kCurveSlots && !KurveFrei[Idx(k)]; }

void Graph2DLogic::DeleteAll() {
  DeleteCurve(0);
  for (Marker m :
       {Marker::Xi0, Marker::XiMax, Marker::XiMin, Marker::Y0, Marker::XiEq, Marker::PureStart, Marker::PureEnd})
    DeleteMarker(m);
}

void Graph2DLogic::AchsenSetzen(const SkalierungRec& scale) {
  chart.x.min = scale.XMin;
  chart.x.max = scale.XMax;
  chart.y.min = scale.YMin;
  chart.y.max = scale.YMax;
  Series& frame = chart.curve(kFrameSeries);
  frame.points = {{scale.XMin, scale.YMin}, {scale.XMax, scale.YMax}};
  frame.shown = false;
}

DrawResult Graph2DLogic::AddCurve(const std::vector<Point>& points, float xMax) {
  DrawResult added = KurveAnlegen(points, xMax);
  if (added.slot != 0) ZeigeKurve(added.slot, points);
  return added;
}

void Graph2DLogic::ShowPointSet(const std::vector<Point>& points) {
  PunktsetNr = 1;
  PunktsetAnzahl = 1;
  menus.mnuDelTotal = true;
  Series& set = chart.series(2, PunktsetNr);
  set.legendText = std::to_string(PunktsetNr);
  // The point set is drawn against Y2, which follows Y.
  chart.y2.max = chart.y.max;
  chart.y2.min = chart.y.min;
  if (!points.empty()) {
    set.style.symbolColour = VorwahlFarbe;
    set.style.pattern = LinePattern::None;
    set.shown = true;
    set.points = points;
  }
  menus.mnuDelPoints = menus.mnuPunktDesign = true;
}

void Graph2DLogic::DeletePointSet() {
  PunktsetAnzahl = 0;
  Series& set = chart.series(2, 1);
  set.legendText.clear();
  set.points.clear();
}

DrawResult Graph2DLogic::DrawResultCurve(const ResultCurveInput& in) {
  const double yLo = chart.y.min, yHi = chart.y.max;
  const int kind = in.kind;
  const std::string symbol = CurveSymbol(kind, in.phaseChoice);
  const int n = in.data ? in.data->Rows() : 0;
  std::vector<Point> points;
  points.reserve(Idx(n));
  bool allOutside = true;
  for (int i = 1; i <= n; ++i) {
    const Point p = SinglePoint(in.data->Xi(i), in.data->Value(i, kind));
    points.push_back(p);
    // p.x is the single-precision X.
    if (Inside(p.x, in.scale.XMin, in.scale.XMax) && Inside(p.y, yLo, yHi)) allOutside = false;
  }
  DrawResult out = KurveAnlegen(points, in.scale.XMax);
  if (!out.outcome.ok) return out;
  const int slot = out.slot;
  if (n == 0) {
    KurveFrei[Idx(slot)] = true;
    --KurvenAnzahl;
    return {};
  }
  ZeigeKurve(slot, points);
  chart.curve(slot).legendText = std::to_string(slot);
  if (chart.label(slot).shown) {
    menus.mnuDelLabels = true;
    chart.label(slot).text = symbol;
  }
  if (HasHeaderValues(kind) && in.data) {
    if (StartsAsPure(in.stateDefinition)) MarkPureSubstances(false, kind, *in.data);
    if (EndsAsPure(in.stateDefinition)) MarkPureSubstances(true, kind, *in.data);
  }
  if (allOutside) out.outcome.Tell(OutsideWarning());
  return out;
}

DrawResult Graph2DLogic::DrawPropertyCurve(const PropertyCurveInput& in) {
  DrawResult out;
  const PropertySubstance empty;
  const PropertySubstance& s = in.substance ? *in.substance : empty;
  const int kind = in.kind;
  const double yLo = chart.y.min, yHi = chart.y.max;
  const double xMin = in.scale.XMin, xMax = in.scale.XMax;
  const ValidityLimits limits = DrawingLimits(kind, s);
  // Equal or reversed limits give no step: nothing is drawn and the curve counts as outside.
  const bool canStep = std::isfinite(xMin) && std::isfinite(xMax) && xMax > xMin;
  const double dT = canStep ? (xMax - xMin) / kPropertySteps : 0;
  KurvenAnzahl = 0;
  KurveFrei.fill(true);

  struct Piece {
    double from, to;
    Colour colour;
    CpForm cpForm;
    const CpRec* cutOff;  // the project's record whose upper limit ends a heat capacity
  };
  const bool cut = in.ulichOption == kUlichCutOff;
  const Colour valid = kind == kCpIdealGasPolynomialKind || kind == kCpIdealGasBothKind ? kGreen
                       : kind == kCpIdealGasSinhKind                                    ? kBlue
                                                                                        : kBlack;
  const CpForm form = kind == kCpIdealGasSinhKind ? CpForm::IdealGasSinh
                      : kind == kCpSolidKind      ? CpForm::Solid
                      : kind == kCpLiquidKind     ? CpForm::Liquid
                                                  : CpForm::IdealGasPolynomial;
  const CpRec* cutRecord = !cut                                                               ? nullptr
                           : kind == kCpIdealGasPolynomialKind || kind == kCpIdealGasBothKind ? &s.cpIgPoly
                           : kind == kCpSolidKind                                             ? &s.cpSolid
                           : kind == kCpLiquidKind                                            ? &s.cpLiquid
                                                                                              : nullptr;
  std::vector<Piece> pieces = {{xMin, limits.lo, kRed, form, cutRecord},
                               {limits.lo, limits.hi, valid, form, cutRecord},
                               {limits.hi, xMax, kRed, form, cutRecord}};
  if (kind == kCpIdealGasBothKind) {
    pieces.push_back({xMin, limits.lo2, kRed, CpForm::IdealGasSinh, nullptr});
    pieces.push_back({limits.lo2, limits.hi2, kBlue, CpForm::IdealGasSinh, nullptr});
    pieces.push_back({limits.hi2, xMax, kRed, CpForm::IdealGasSinh, nullptr});
  }

  const auto valueAt = [&](const Piece& piece, double T) -> float {
    switch (kind) {
      case kCpIdealGasPolynomialKind:
      case kCpIdealGasSinhKind:
      case kCpIdealGasBothKind:
      case kCpSolidKind:
      case kCpLiquidKind: {
        double t = T;
        if (piece.cutOff && t > piece.cutOff->THi) t = piece.cutOff->THi;
        return s.CpEdit(piece.cpForm, t);
      }
      case kRhoLiquidKind: {
        int lo = 0, hi = 0;
        return s.RhoLiquidEdit(T, lo, hi);
      }
      case kRhoSolidKind: {
        int lo = 0, hi = 0;
        return s.RhoSolidEdit(T, lo, hi);
      }
      case kHvapKind: return s.HvapEdit(T);
      case kVapourPressureKind: {
        bool failed = false;
        const float p = s.VapourPressureEdit(T, failed);
        return failed ? kNoValue : p;
      }
      default: return kNoValue;
    }
  };

  bool allOutside = true;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Piece& piece = pieces[k];
    VorwahlFarbe = piece.colour;
    std::vector<Point> points;
    if (canStep) {
      // Only the part inside the x range is stepped: a limit far outside it adds no points.
      const double from = std::max(piece.from, xMin), to = std::min(piece.to, xMax);
      double T = from;
      for (int step = 0; step < kMaxPiecePoints && T <= to; ++step, T += dT) {
        const float v = valueAt(piece, T);
        if (v == kNoValue) continue;
        const Point p = SinglePoint(T, v);
        points.push_back(p);
        if (Inside(p.y, yLo, yHi)) allOutside = false;
      }
    }
    const DrawResult reserved = KurveAnlegen(points, in.scale.XMax);
    out.outcome.Then(reserved.outcome);
    if (!reserved.outcome.ok) return out;
    const int slot = out.slot = reserved.slot;
    ZeigeKurve(slot, points);
    chart.curve(slot).legendText.clear();
    std::string text;
    if (kind == kCpIdealGasBothKind && k == 1) text = "Polynomial";
    if (kind == kCpIdealGasBothKind && k == 5) text = "sinh/cosh-Fu.";
    chart.label(slot).text = text;
  }
  if (allOutside) out.outcome.Tell(OutsideWarning());
  return out;
}

bool& Graph2DLogic::MarkerDeleteItem(Marker m) {
  switch (m) {
    case Marker::XiEq: return menus.mnuDelXiEq;
    case Marker::Xi0: return menus.mnuDelxi0;
    case Marker::Y0: return menus.mnuDely0;
    case Marker::XiMax: return menus.mnuDelXiMax;
    case Marker::XiMin: return menus.mnuDelXiMin;
    case Marker::PureStart: return menus.mnuDelReinstoffeStart;
    case Marker::PureEnd: break;
  }
  return menus.mnuDelReinstoffeEnd;
}

bool Graph2DLogic::MarkPureSubstances(bool atEnd, int kind, const DiagramData& data) {
  // The header records hold the state functions only (kinds 3 to 11), and only once read.
  if (!HasHeaderValues(kind) || !data.headerRead) return false;
  const Marker m = atEnd ? Marker::PureEnd : Marker::PureStart;
  menus.mnuDelTotal = menus.mnuDelMarkLabels = MarkerDeleteItem(m) = true;
  const int a = atEnd ? kHeaderRecords - 1 : 0, b = atEnd ? kHeaderRecords - 2 : 1;
  const auto P = [&](int j) { return Point{data.headerXi[Idx(j)], data.HeaderValue(j, kind)}; };
  const bool above = data.HeaderValue(a, kind) >= data.HeaderValue(b, kind);

  const int segmentNo = static_cast<int>(m), pointNo = segmentNo + 1;
  Series& segment = chart.curve(segmentNo);
  segment.points = atEnd ? std::vector<Point>{P(2), P(3)} : std::vector<Point>{P(0), P(1)};
  segment.style.symbolSize = 0;
  segment.style.symbol = SymbolShape::None;
  segment.style.pattern = LinePattern::Solid;
  segment.style.lineColour = VorwahlFarbe;
  segment.shown = true;

  ChartLabel& label = chart.label(segmentNo);
  label.shown = true;
  label.text = atEnd ? "End" : "Start";
  label.foreground = VorwahlFarbe;
  label.attach = LabelAttach::PlotCoordinates;
  label.at = P(a);
  label.rotated = false;
  label.anchor = above ? LabelAnchor::Above : LabelAnchor::Below;

  Series& point = chart.curve(pointNo);
  point.points = {P(a)};
  point.style.symbolSize = kPureSymbolSize;
  point.style.symbolColour = VorwahlFarbe;
  point.style.pattern = LinePattern::None;
  // Start: "Triangle 2" when its state lies at or above the other end, else "Triangle 1"; the end
  // the other way round.
  const bool down = atEnd ? !above : above;
  point.style.symbol = down ? SymbolShape::InvertedTriangle : SymbolShape::Triangle;
  point.shown = true;
  chart.label(pointNo).shown = false;
  return true;
}

void Graph2DLogic::DeleteMarker(Marker m) {
  MarkerDeleteItem(m) = false;
  const int first = static_cast<int>(m);
  const int last = m == Marker::PureStart || m == Marker::PureEnd ? first + 1 : first;
  for (int n = first; n <= last; ++n) {
    chart.label(n).shown = false;
    chart.curve(n).points.clear();
  }
}

void Graph2DLogic::ShowCurveLabels(bool show) {
  menus.mnuAddLabels = !show;
  menus.mnuDelLabels = show;
  for (int n = 1; n <= kCurveSlots; ++n) chart.label(n).shown = show;
}

}  // namespace qv
