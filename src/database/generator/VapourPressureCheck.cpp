#include "database/generator/VapourPressureCheck.h"

#include "dbcore/PropertyFunctions.h"
#include "dbcore/SubstanceRecord.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr double kLowestPressureKPa = 0.1;
constexpr double kHighestReducedT = 0.95;
// Where the search for T at 0.1 kPa starts when the melting point is not known.
constexpr double kLowestReducedT = 0.1;
constexpr double kStepK = 0.5;
constexpr int kBisections = 60;

double WagnerPressure(const WagnerRec& w, double T) {
  const VpResult r = VapourPressureWagner(w, T);
  return r.failed ? 0.0 : r.p0;
}

// The temperature at which the WAGNER set gives 0.1 kPa, or `lo` when it gives more there.
double TemperatureAtLowestPressure(const WagnerRec& w, double lo, double hi) {
  if (WagnerPressure(w, lo) >= kLowestPressureKPa) return lo;
  for (int k = 0; k < kBisections; ++k) {
    const double mid = 0.5 * (lo + hi);
    (WagnerPressure(w, mid) < kLowestPressureKPa ? lo : hi) = mid;
  }
  return hi;
}

}  // namespace

VpCheck CheckDefaultVapourPressure(const SourceSubstance& s) {
  VpCheck check;
  // The substance as a loader reads it back from the record.
  const SubstanceData d = SubstanceFromZ07(SourceRecordZ07(s));
  const double Tc = s.data.komp.Tc, Tm = s.data.komp.Tm;
  check.equation = d.vpEquation;
  if (d.vpEquation == kVpNone || d.wagner.TLo <= 0 || Tc <= 0) return check;
  check.to = kHighestReducedT * Tc;
  check.from = TemperatureAtLowestPressure(d.wagner, Tm > 0 ? Tm : kLowestReducedT * Tc, check.to);
  if (check.from >= check.to) return check;
  check.checked = true;
  const VpSets sets{d.antoineLow, d.antoineHigh, d.frostKalkwarf, d.wagner, d.august};
  const int steps = static_cast<int>(std::ceil((check.to - check.from) / kStepK));
  for (int k = 0; k <= steps; ++k) {
    const double T = std::min(check.from + k * kStepK, check.to);
    const VpResult p = VapourPressure(sets, d.vpEquation, T);
    const VpResult ref = VapourPressureWagner(d.wagner, T);
    if (p.failed || ref.failed) {
      check.evaluated = false;
      check.worstAt = T;
      return check;
    }
    const double deviation = static_cast<double>(p.p0) / ref.p0 - 1;
    if (std::fabs(deviation) > std::fabs(check.worst)) {
      check.worst = deviation;
      check.worstAt = T;
    }
  }
  return check;
}

}  // namespace qv
