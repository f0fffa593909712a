#include "diagrams/PropertyCurve.h"

#include "common/Index.h"
#include "dbcore/PropertyFunctions.h"
#include "dbcore/SubstanceRecord.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramKinds.h"
#include "exchange/SharedCodes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

using namespace chart;

constexpr int kPropertySteps = 150;
// A piece never holds more points than this, whatever the limits and the rounding of the steps.
constexpr int kMaxPiecePoints = 160;
struct Piece {
  double from, to;
  Colour colour;
  CpForm cpForm;
  const CpRec* cutOff;  // the project's record whose upper limit ends a heat capacity
  const char* label;    // kind 103 names its polynomial at its valid piece, the sinh/cosh form after it
};

// The colour of the valid piece.
Colour ValidColour(int kind) {
  if (kind == kCpIdealGasPolynomialKind || kind == kCpIdealGasBothKind) return kGreen;
  return kind == kCpIdealGasSinhKind ? kBlue : kBlack;
}

CpForm CpFormOf(int kind) {
  switch (kind) {
    case kCpIdealGasSinhKind: return CpForm::IdealGasSinh;
    case kCpSolidKind: return CpForm::Solid;
    case kCpLiquidKind: return CpForm::Liquid;
    default: return CpForm::IdealGasPolynomial;
  }
}

// The project's record whose upper limit ends a heat capacity, under the Ulich option that holds it
// there.
const CpRec* CutOffRecord(int kind, const PropertySubstance& s, UlichOptionCode ulichOption) {
  if (ulichOption != kUlichHeldAboveLimit) return nullptr;
  switch (kind) {
    case kCpIdealGasPolynomialKind:
    case kCpIdealGasBothKind: return &s.cpIgPoly;
    case kCpSolidKind: return &s.cpSolid;
    case kCpLiquidKind: return &s.cpLiquid;
    default: return nullptr;
  }
}

// Below, inside and above the range of validity; kind 103 the same for each of its two functions
// whose set is complete: a set without its coefficients or limits would draw cp = 0 over a range
// of its own and push the other function out of sight.
std::vector<Piece> PiecesOf(const PropertyCurveInput& in, const PropertySubstance& s) {
  const double xMin = in.scale.XMin, xMax = in.scale.XMax;
  const ValidityLimits limits = DrawingLimits(in.kind, s);
  const CpForm form = CpFormOf(in.kind);
  const CpRec* cutOff = CutOffRecord(in.kind, s, in.ulichOption);
  if (in.kind != kCpIdealGasBothKind)
    return {{xMin, limits.lo, kRed, form, cutOff, ""},
            {limits.lo, limits.hi, ValidColour(in.kind), form, cutOff, ""},
            {limits.hi, xMax, kRed, form, cutOff, ""}};
  std::vector<Piece> pieces;
  if (CpSetAvailable(s.editCpIgPoly))
    pieces = {{xMin, limits.lo, kRed, form, cutOff, ""},
              {limits.lo, limits.hi, kGreen, form, cutOff, "Polynomial"},
              {limits.hi, xMax, kRed, form, cutOff, ""}};
  if (CpSinhSetAvailable(s.editCpIgSinh)) {
    const CpForm sinh = CpForm::IdealGasSinh;
    pieces.push_back({xMin, limits.lo2, kRed, sinh, nullptr, ""});
    pieces.push_back({limits.lo2, limits.hi2, kBlue, sinh, nullptr, ""});
    pieces.push_back({limits.hi2, xMax, kRed, sinh, nullptr, "sinh/cosh-Fu."});
  }
  return pieces;
}

float ValueAt(int kind, const PropertySubstance& s, const Piece& piece, double T) {
  int lo = 0, hi = 0;
  bool failed = false;
  switch (kind) {
    case kCpIdealGasPolynomialKind:
    case kCpIdealGasSinhKind:
    case kCpIdealGasBothKind:
    case kCpSolidKind:
    case kCpLiquidKind: return s.CpEdit(piece.cpForm, piece.cutOff ? std::min(T, double(piece.cutOff->THi)) : T);
    case kRhoLiquidKind: return s.RhoLiquidEdit(T, lo, hi);
    case kRhoSolidKind: return s.RhoSolidEdit(T, lo, hi);
    case kHvapKind: return s.HvapEdit(T);
    case kVapourPressureKind: {
      const float p = s.VapourPressureEdit(T, failed);
      return failed ? kNoValue : p;
    }
    default: return kNoValue;
  }
}

}  // namespace

DrawResult DrawPropertyCurve(Graph2DLogic& window, const PropertyCurveInput& in) {
  ChartModel& chart = window.chart;
  const PropertySubstance empty;
  const PropertySubstance& s = in.substance ? *in.substance : empty;
  const double yLo = chart.y.min, yHi = chart.y.max;
  const double xMin = in.scale.XMin, xMax = in.scale.XMax;
  // Equal or reversed limits give no step: nothing is drawn and the curve counts as outside.
  const bool canStep = std::isfinite(xMin) && std::isfinite(xMax) && xMax > xMin;
  const double dT = canStep ? (xMax - xMin) / kPropertySteps : 0;
  window.curves.FreeAll();

  DrawResult drawn;
  bool allOutside = true;
  const std::vector<Piece> pieces = PiecesOf(in, s);
  for (const Piece& piece : pieces) {
    window.VorwahlFarbe = piece.colour;
    std::vector<Point> points;
    if (canStep) {
      // Only the part inside the x range is stepped: a limit far outside it adds no points.
      const double from = std::max(piece.from, xMin), to = std::min(piece.to, xMax);
      double T = from;
      for (int step = 0; step < kMaxPiecePoints && T <= to; ++step, T += dT) {
        const float v = ValueAt(in.kind, s, piece, T);
        if (v == kNoValue) continue;
        const Point p = SinglePoint(T, v);
        points.push_back(p);
        if (StrictlyInside(p.y, yLo, yHi)) allOutside = false;
      }
    }
    const DrawResult reserved = window.KurveAnlegen(points, in.scale.XMax);
    drawn.outcome.Then(reserved.outcome);
    if (!reserved.outcome.ok) return drawn;
    drawn.slot = reserved.slot;
    CurveSlots::ZeigeKurve(chart, drawn.slot, points);
    chart.curve(drawn.slot).legendText.clear();
    chart.label(drawn.slot).text = piece.label;
  }
  if (allOutside) drawn.outcome.Tell(CurveOutsideWarning());
  return drawn;
}

}  // namespace qv
