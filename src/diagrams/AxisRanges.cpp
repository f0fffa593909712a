#include "diagrams/AxisRanges.h"

#include "common/Index.h"
#include "common/SinglePrecision.h"
#include "dbcore/PropertyFunctions.h"
#include "dbcore/SubstanceRecord.h"
#include "diagrams/DiagramKinds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

// Result kinds: the share of the extent range added below the smallest extent, and of the
// largest extent above it.
constexpr double kXiLowShare = 0.08, kXiHighFactor = 1.05, kXiHighShare = 0.05;
// The first two and the last three rows, where the solver's path starts and ends, do not count
// when there are enough rows.
constexpr int kSkippedFirstRows = 2, kSkippedLastRows = 3;
constexpr int kFewestRowsForSkipping = 6;
// y margins: above and below a spread of values, and around a constant value.
constexpr double kSpreadHighShare = 0.15, kSpreadLowShare = 0.05;
constexpr double kConstantHighShare = 0.12, kConstantLowShare = 0.05;
constexpr double kZeroRange = 10;

// Property kinds.
constexpr double kPropertyHighFactor = 1.1, kPropertyLowFactor = 0.9;
constexpr float kEqualValuesHigh = 50, kEqualValuesLow = 2;
constexpr double kTLowShare = 1.0 / 6, kTHighDivisor = 1.8;
constexpr double kYLowDivisor = 8, kYHighDivisor = 3;
constexpr double kSolidLimitsProbeT = 300;     // the solid density reports its limits at any T
constexpr double kVapourPressureBelowTop = 1;  // K below the upper limit, where the equations still hold
// A property function without a range of validity is drawn over this many K above its limit.
constexpr double kDefaultTemperatureSpan = 100;
// Kinds from this code on take the ranges of the property kinds.
constexpr int kPropertyRangesFrom = 100;

// Equal limits are opened around their value so that an axis can show them.
void OpenEqualLimits(float& lo, float& hi) {
  if (hi > lo) return;
  const float c = hi;
  const float d = c == 0 ? 1.0f : std::fabs(c) * static_cast<float>(kSpreadLowShare);
  lo = c - d;
  hi = c + d;
  if (!(hi > lo)) {  // beyond what a step of d can separate
    lo = std::nextafter(c, -std::numeric_limits<float>::infinity());
    hi = std::nextafter(c, std::numeric_limits<float>::infinity());
  }
}

// Stores a range as single-precision numbers, put in order and opened where needed.
void StoreRange(SkalierungsTabelleRec& table, int posLo, int posHi, double lo, double hi) {
  float a = SingleClamped(lo), b = SingleClamped(hi);
  if (a > b) std::swap(a, b);
  OpenEqualLimits(a, b);
  table.v[Idx(posLo)] = a;
  table.v[Idx(posHi)] = b;
}

struct Extremes {
  double largest = 0, smallest = 0;
  int count = 0;
  void Take(double v) {
    if (count == 0 || v > largest) largest = v;
    if (count == 0 || v < smallest) smallest = v;
    ++count;
  }
};

void StoreXiRange(SkalierungsTabelleRec& table, const DiagramData& data) {
  Extremes xi;
  for (int r = 1; r <= data.Rows(); ++r) xi.Take(data.Xi(r));
  if (xi.count == 0) {
    StoreRange(table, kResultXMin, kResultXMax, 0, 1);
    return;
  }
  const double spread = xi.largest - xi.smallest;
  // 1.05 times the largest extent lies below it when the extent is not positive; the curve's
  // end must stay inside.
  const double hi = xi.largest > 0 ? kXiHighFactor * xi.largest : xi.largest + kXiHighShare * spread;
  StoreRange(table, kResultXMin, kResultXMax, xi.smallest - kXiLowShare * spread, hi);
}

void StoreValueRange(SkalierungsTabelleRec& table, const DiagramKind& k, const Extremes& e) {
  double lo = 0, hi = 0;
  if (e.count == 0) {
    lo = -kZeroRange, hi = kZeroRange;
  } else if (e.largest > e.smallest) {
    hi = e.largest + kSpreadHighShare * (e.largest - e.smallest);
    lo = e.smallest - kSpreadLowShare * (hi - e.smallest);
  } else {
    hi = e.largest + std::fabs(kConstantHighShare * e.largest);
    lo = e.smallest - std::fabs(kConstantLowShare * hi);
    if (hi == 0 && lo == 0) lo = -kZeroRange, hi = kZeroRange;
  }
  StoreRange(table, k.rangeMin, k.rangeMax, lo, hi);
}

// A property function has no value (-9999) outside its domain; the range then counts it as 0.
double Counted(float v) { return v == kNoValue ? 0.0 : v; }

struct PropertyEnds {
  double tLo = 0, tHi = 0;
  double lower = 0, upper = 0;
};

PropertyEnds CpEnds(const PropertySubstance& s, const CpRec& limits, CpForm form, double factorLow, double factorHigh) {
  PropertyEnds e{double(limits.TLo), double(limits.THi)};
  e.upper = factorHigh * Counted(s.CpEdit(form, e.tHi));
  e.lower = factorLow * Counted(s.CpEdit(form, e.tLo));
  return e;
}

double LiquidDensityAt(const PropertySubstance& s, double T) {
  bool failed = false;
  const double v = s.RhoLiquidMolarVolume(T, failed);
  return !failed && v > 0 ? s.M / v : v;
}

PropertyEnds EndsOf(int kind, const PropertySubstance& s) {
  PropertyEnds e;
  int lo = 0, hi = 0;
  switch (kind) {
    case kCpIdealGasPolynomialKind: return CpEnds(s, s.editCpIgPoly, CpForm::IdealGasPolynomial, 1, 1);
    case kCpIdealGasSinhKind: return CpEnds(s, s.editCpIgSinh, CpForm::IdealGasSinh, 1, 1);
    case kCpIdealGasBothKind:  // the sinh/cosh set where it is complete, else the polynomial drawn alone
      return CpSinhSetAvailable(s.editCpIgSinh) ? CpEnds(s, s.editCpIgSinh, CpForm::IdealGasSinh, 1, 1)
                                                : CpEnds(s, s.editCpIgPoly, CpForm::IdealGasPolynomial, 1, 1);
    case kCpSolidKind: return CpEnds(s, s.editCpSolid, CpForm::Solid, 1, 1);
    case kCpLiquidKind: return CpEnds(s, s.editCpLiquid, CpForm::Liquid, kPropertyLowFactor, kPropertyHighFactor);
    case kRhoLiquidKind:
      e.tLo = s.editRhoLiquid.TLo, e.tHi = s.editRhoLiquid.THi;
      e.upper = kPropertyHighFactor * LiquidDensityAt(s, e.tHi);
      e.lower = kPropertyLowFactor * LiquidDensityAt(s, e.tLo);
      return e;
    case kRhoSolidKind:
      s.RhoSolidEdit(kSolidLimitsProbeT, lo, hi);
      e.tLo = lo, e.tHi = hi;
      e.upper = kPropertyHighFactor * Counted(s.RhoSolidEdit(e.tHi, lo, hi));
      e.lower = kPropertyLowFactor * Counted(s.RhoSolidEdit(e.tLo, lo, hi));
      return e;
    case kHvapKind:
      e.tLo = s.editHvap.TLo, e.tHi = s.editHvap.THi;
      e.upper = kPropertyHighFactor * Counted(s.HvapEdit(e.tHi));
      e.lower = kPropertyLowFactor * Counted(s.HvapEdit(e.tLo));
      return e;
    case kVapourPressureKind: {
      s.VapourPressureLimits(e.tLo, e.tHi);
      bool failed = false;
      e.upper = kPropertyHighFactor * s.VapourPressureEdit(e.tHi - kVapourPressureBelowTop, failed);
      e.lower = kPropertyLowFactor * s.VapourPressureEdit(e.tLo, failed);
      return e;
    }
    default: return e;
  }
}

}  // namespace

void ComputeResultRanges(SkalierungsTabelleRec& table, int kind, const DiagramData& data) {
  StoreXiRange(table, data);
  const int n = data.Rows();
  // With fewer rows every row counts: a short path still gets a range around its values.
  const bool skipEnds = n >= kFewestRowsForSkipping;
  const int first = skipEnds ? 1 + kSkippedFirstRows : 1;
  const int last = skipEnds ? n - kSkippedLastRows : n;
  for (int c = kFirstResultKind; c <= kLastResultKind; ++c) {
    const DiagramKind* k = FindKind(c);
    Extremes e;
    for (int r = first; r <= last; ++r) e.Take(data.Value(r, c));
    // The pure-substance states at start and end belong to the curve of a state function.
    if (c == kind && HasHeaderValues(kind) && data.headerRead) {
      e.Take(data.HeaderValue(0, c));
      e.Take(data.HeaderValue(kHeaderRecords - 1, c));
    }
    StoreValueRange(table, *k, e);
  }
}

void ComputePropertyRanges(SkalierungsTabelleRec& table, int kind, const PropertySubstance& substance) {
  const PropertyEnds e = EndsOf(kind, substance);
  double upper = e.upper, lower = e.lower;
  if (upper == lower) upper = kEqualValuesHigh, lower = kEqualValuesLow;
  if (lower > upper) std::swap(lower, upper);

  double tLo = e.tLo, tHi = e.tHi;
  if (tLo > tHi) std::swap(tLo, tHi);
  double xLo = 0, xHi = 0;
  if (tHi > tLo) {
    xLo = std::max(0.0, tLo - (tHi - tLo) * kTLowShare);
    xHi = tHi + (tHi - tLo) / kTHighDivisor;
  } else {
    // No range of validity: a temperature window above the one limit there is.
    xLo = std::max(0.0, tHi - kDefaultTemperatureSpan);
    xHi = tHi + kDefaultTemperatureSpan;
  }
  StoreRange(table, kPropertyXMin, kPropertyXMax, xLo, xHi);
  const double yLo = lower - (upper - lower) / kYLowDivisor;
  const double yHi = upper + (upper - lower) / kYHighDivisor;
  StoreRange(table, 44, 45, yLo, yHi);
  StoreRange(table, 53, 52, yLo, yHi);
}

void BerechneSkalierung(SkalierungsTabelleRec& table, int kind, const DiagramData& data,
                        const PropertySubstance& substance) {
  if (kind < kPropertyRangesFrom)
    ComputeResultRanges(table, kind, data);
  else
    ComputePropertyRanges(table, kind, substance);
}

void HoleSkalierung(const SkalierungsTabelleRec& table, int kind, SkalierungRec& scale) {
  const auto at = [&](int pos) { return table.v[Idx(pos)]; };
  scale.XMin = at(kResultXMin);
  scale.XMax = at(kResultXMax);
  if (IsResultKind(kind) || IsHeatCapacityKind(kind)) {
    const DiagramKind* k = FindKind(kind);
    scale.YMin = at(k->rangeMin);
    scale.YMax = at(k->rangeMax);
  } else if (kind > kCpLiquidKind) {
    scale.YMin = at(53);
    scale.YMax = at(52);
  }
  if (kind >= kFirstPropertyKind) {
    scale.XMin = at(kPropertyXMin);
    scale.XMax = at(kPropertyXMax);
  }
}

void SpeichereSkalierung(int kind, SkalierungsTabelleRec& table, const SkalierungRec& scale) {
  const auto put = [&](int pos, float v) { table.v[Idx(pos)] = v; };
  put(kResultXMin, scale.XMin);
  put(kResultXMax, scale.XMax);
  if (IsResultKind(kind) || IsHeatCapacityKind(kind)) {
    const DiagramKind* k = FindKind(kind);
    put(k->rangeMin, scale.YMin);
    put(k->rangeMax, scale.YMax);
  } else if (kind > kCpLiquidKind) {
    put(53, scale.YMin);
    put(52, scale.YMax);
  }
}

void SetzeDiagrammTitel(SkalierungRec& scale, int kind, ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice,
                        int vpEquation) {
  scale.XTitel = "Xi / kmol";
  scale.Titel = KindTitle(kind, reakTyp, phaseChoice, vpEquation);
  KindYTitle(kind, phaseChoice, scale.YTitel);
  if (IsPropertyKind(kind)) scale.XTitel = "T /K";
}

ValidityLimits DrawingLimits(int kind, const PropertySubstance& s) {
  ValidityLimits v;
  const auto take = [&v](double lo, double hi) { v.lo = lo, v.hi = hi; };
  int lo = 0, hi = 0;
  switch (kind) {
    case kCpIdealGasPolynomialKind: take(s.editCpIgPoly.TLo, s.editCpIgPoly.THi); break;
    case kCpIdealGasSinhKind: take(s.editCpIgSinh.TLo, s.editCpIgSinh.THi); break;
    case kCpIdealGasBothKind:
      take(s.editCpIgPoly.TLo, s.editCpIgPoly.THi);
      v.lo2 = s.editCpIgSinh.TLo, v.hi2 = s.editCpIgSinh.THi;
      break;
    case kCpSolidKind: take(s.editCpSolid.TLo, s.editCpSolid.THi); break;
    case kCpLiquidKind: take(s.editCpLiquid.TLo, s.editCpLiquid.THi); break;
    case kRhoLiquidKind: take(s.editRhoLiquid.TLo, s.editRhoLiquid.THi); break;
    case kRhoSolidKind:
      s.RhoSolidEdit(kSolidLimitsProbeT, lo, hi);
      take(lo, hi);
      break;
    case kHvapKind: take(s.hvap.TLo, s.hvap.THi); break;
    case kVapourPressureKind: s.VapourPressureLimits(v.lo, v.hi); break;
    default: break;
  }
  return v;
}

}  // namespace qv
