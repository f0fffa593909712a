#include "solver/EnergyBalance.h"

#include "common/Index.h"
#include "solver/Constants.h"

#include <algorithm>
#include <cmath>

namespace qv::thermo {

namespace {

// A step of the search never more than doubles or halves T: far from the root the slope of a
// state function says little about where it lies.
constexpr double kLargestStepFactor = 2;
// The search is done when a step is below this part of T (the end state then agrees with the
// start's function to about the same relative accuracy times the heat capacity).
constexpr double kRelativeStep = 1e-12;
// The first slope comes from a difference quotient over this part of T.
constexpr double kSlopeStep = 1e-6;

constexpr unsigned kUnusable = kDataMissing | kSinhNegative;

}  // namespace

EndCondition EndConditionOf(int reactionType) {
  switch (reactionType) {
    case kIsentropicIsobaric:
    case kIsentropicIsochoric: return EndCondition::Entropy;
    case kIsenthalpicIsobaric: return EndCondition::Enthalpy;
    case kIsoenergeticIsochoric: return EndCondition::InternalEnergy;
    default: return EndCondition::Temperature;
  }
}

StandardTable::StandardTable(const solverfiles::ToDal2& t, const std::vector<SubstanceData>& substances) {
  options_.refSystem = t.refSystem == kRefConventionalEntropy ? kRefConventionalEntropy : kRefFormation;
  options_.ulich = static_cast<UlichOption>(std::clamp(t.ulichOption, static_cast<int>(kUlichExact), kLastUlichOption));
  options_.constantCpTemperature = t.constantCpTemperature;
  options_.hlvMethod = t.hlvMethod;
  options_.checkNegativeCp = false;
  const std::size_t n = std::min(substances.size(), Idx(t.substances));
  for (std::size_t i = 0; i < n; ++i) {
    SubstanceInput in;
    in.data = substances[i];
    in.cpEquation = t.cpSource[i];
    in.vpEquation = t.vpEquation[i];
    in.fileMolarVolume = t.molarVolume[i];
    const Role role = RoleOf(in.cpEquation, t.phaseChoice);
    // With vapour and liquid the gases need their vapour pressure and enthalpy of vaporisation,
    // as the first stage gives them.
    in.liquidDataWanted = t.phaseChoice == kPhaseVapourLiquid && role == Role::GasMixture;
    inputs_.push_back(in);
    roles_.push_back(role);
  }
  // The first stage falls back to the quantities of formation when an entropy is missing.
  if (options_.refSystem == kRefConventionalEntropy)
    for (std::size_t i = 0; i < n; ++i)
      if (!HasConventionalEntropy(inputs_[i], roles_[i])) options_.refSystem = kRefFormation;
}

bool StandardTable::At(double T, double p, std::vector<StandardValues>& values, std::string& why) const {
  values.clear();
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    values.push_back(ComputeStandard(inputs_[i], roles_[i], options_, T, p));
    const StandardValues& v = values.back();
    if ((v.problems & kUnusable) || !std::isfinite(v.g) || !std::isfinite(v.h)) {
      why = "the data of substance " + std::to_string(i + 1) + " are not usable at T = " + std::to_string(T) + " K";
      return false;
    }
  }
  return true;
}

std::vector<StandardValues> StandardTable::CheckedAt(double T, double p) const {
  StandardOptions checked = options_;
  checked.checkNegativeCp = true;
  std::vector<StandardValues> values;
  for (std::size_t i = 0; i < inputs_.size(); ++i)
    values.push_back(ComputeStandard(inputs_[i], roles_[i], checked, T, p));
  return values;
}

bool StandardTable::DeadState(double Tu, double pu, std::vector<double>& hMinusTuS, std::string& why) const {
  std::vector<StandardValues> values;
  if (!At(Tu, pu, values, why)) return false;
  hMinusTuS.clear();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The gas's standard state is the ideal gas at p0; at pu its entropy is lower by R ln(pu/p0).
    const double gasAtPu = roles_[i] == Role::GasMixture ? kGasConstant * Tu * std::log(pu / kStandardPressure) : 0;
    hMinusTuS.push_back(values[i].g + gasAtPu);
  }
  return true;
}

std::optional<RisingRoot> SolveRising(const std::function<std::optional<double>(double)>& f, double start,
                                      const TemperatureSearch& range) {
  double T = std::clamp(start, range.lowest, range.highest);
  std::optional<double> value = f(T);
  if (!value) return std::nullopt;
  if (*value == 0) return RisingRoot{T, {}};
  // The closest points on either side of the root (lo below it, hi above it) once known.
  std::optional<double> lo, hi, fLo, fHi;
  auto found = [&](double x) {
    RisingRoot root{x, {}};
    if (lo && hi) root.bracket = RisingBracket{*lo, *hi, *fLo, *fHi};
    return root;
  };
  auto remember = [&](double x, double fx) {
    if (fx < 0 && (!lo || x > *lo)) {
      lo = x;
      fLo = fx;
    }
    if (fx > 0 && (!hi || x < *hi)) {
      hi = x;
      fHi = fx;
    }
  };
  remember(T, *value);
  // The slope of the last step; the last positive one stands in when rounding in the state
  // functions makes a short step's slope useless.
  double slope = 0, lastGoodSlope = 0;
  {
    const double h = kSlopeStep * T;
    const std::optional<double> ahead = f(T + h);
    if (ahead) slope = (*ahead - *value) / h;
    if (slope > 0 && std::isfinite(slope)) lastGoodSlope = slope;
  }
  double lowest = range.lowest, highest = range.highest;
  std::optional<double> failedAt;  // the last point without a state: the next try lies halfway to it
  double bracketBefore = INFINITY;
  // The smallest |f| before the last step, and whether the last step at least halved it: a step
  // that does makes progress of its own, even where it leaves the bracket as wide as it was.
  double leastBefore = std::fabs(*value);
  bool halvedF = false;
  for (int k = 0; k < range.maxEvaluations; ++k) {
    if (lo && hi && *hi - *lo <= kRelativeStep * *hi) return found(*lo == T || *hi == T ? T : 0.5 * (*lo + *hi));
    double next;
    if (failedAt)
      next = 0.5 * (T + *failedAt);
    else if (slope > 0 && std::isfinite(slope))
      next = T - *value / slope;
    else if (lastGoodSlope > 0)
      next = T - *value / lastGoodSlope;
    else
      next = *value < 0 ? T * kLargestStepFactor : T / kLargestStepFactor;
    next = std::clamp(next, T / kLargestStepFactor, T * kLargestStepFactor);
    // Inside a known bracket a step stays in it, and every step but the first after a bisection
    // either halves |f| or the bracket (bisection otherwise), so that rounding noise in f, or a
    // jump of f, cannot stall the search. (Newton's steps coming from one side of the root halve
    // |f| but not the bracket: they go on. A step back from a point without a value goes on too:
    // bisection would try that point again.) The bracket holds the root: the range that points
    // without a value narrowed applies outside it only.
    if (!(lo && hi)) next = std::clamp(next, lowest, highest);
    if (lo && hi) {
      const double width = *hi - *lo;
      const bool bracketHalved = width <= 0.5 * bracketBefore;
      if (!(next > *lo && next < *hi) || (!failedAt && !bracketHalved && !halvedF)) next = 0.5 * (*lo + *hi);
      if (bracketHalved || next == 0.5 * (*lo + *hi)) bracketBefore = width;
    }
    // No move: at the end of the range with the root beyond it, or, inside the range, a step
    // below the spacing of the doubles at T (the root is found to the last digit).
    if (next == T)
      return (lo && hi) || (T > lowest && T < highest) ? std::optional<RisingRoot>(found(T)) : std::nullopt;
    const std::optional<double> fNext = f(next);
    if (!fNext) {
      (next > T ? highest : lowest) = next;
      failedAt = next;
      continue;
    }
    failedAt.reset();
    if (*fNext == 0) return found(next);
    halvedF = std::fabs(*fNext) <= 0.5 * leastBefore;
    leastBefore = std::min(leastBefore, std::fabs(*fNext));
    const double step = next - T;
    slope = (*fNext - *value) / step;
    if (slope > 0 && std::isfinite(slope)) lastGoodSlope = slope;
    T = next;
    value = fNext;
    remember(T, *value);
    if (lo && hi && bracketBefore == INFINITY) bracketBefore = *hi - *lo;
    if (std::fabs(step) <= kRelativeStep * T) return found(T);
  }
  return std::nullopt;
}

bool EndedOnJump(const RisingRoot& root, double smoothRise) {
  if (!root.bracket) return false;
  const RisingBracket& b = *root.bracket;
  return b.hi - b.lo <= kRelativeStep * b.hi && b.fHi - b.fLo > smoothRise;
}

std::optional<double> SolveTemperature(const std::function<std::optional<double>(double)>& f, double start,
                                       const TemperatureSearch& range) {
  const std::optional<RisingRoot> root = SolveRising(f, start, range);
  return root ? std::optional<double>(root->x) : std::nullopt;
}

double MeanTemperature(double T1, double T2) {
  if (!(T1 > 0) || !(T2 > 0) || std::fabs(T2 - T1) <= 1e-12 * T1) return T1;
  return (T2 - T1) / std::log(T2 / T1);
}

}  // namespace qv::thermo
