#include "solver/EnergyBalance.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "solver/Constants.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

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

EndCondition EndConditionOf(ReactionTypeCode reactionType) {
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
  options_.ulich = t.ulichOption;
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

double HeldResolution(EndCondition held, double amount, double T) {
  constexpr double kResolved = 1e-9;  // of n R T: the amounts' digits, less the rounding of their sums
  return kResolved * std::fabs(amount) * kGasConstant * (held == EndCondition::Entropy ? 1 : T);
}

const char* HeldLetter(EndCondition held) {
  switch (held) {
    case EndCondition::Entropy: return "S";
    case EndCondition::Enthalpy: return "H";
    case EndCondition::InternalEnergy: return "U";
    case EndCondition::Temperature: break;
  }
  return "T";
}

namespace {

// A bracket around a temperature: the points a rounding apart, the function below zero at lo and
// above it at hi.
bool Tight(const RisingBracket& b) { return b.hi - b.lo <= kRelativeStep * b.hi; }

// A point of the bracket (lo, hi) that has a state, with its value: the midpoint, or where the run
// finds no state there (an isothermal equilibrium that it does not reach at one temperature it
// reaches a rounding beside it, next to a trace of gas at the step), other points in turn.
using Trial = std::function<std::optional<double>(double)>;

std::optional<std::pair<double, double>> TryWithin(const Trial& f, double lo, double hi) {
  constexpr double kShares[] = {0.5, 0.25, 0.75, 0.125, 0.875, 0.375, 0.625};
  for (const double share : kShares) {
    const double x = lo + share * (hi - lo);
    if (!(x > lo && x < hi)) continue;
    if (const std::optional<double> fx = f(x)) return std::pair{x, *fx};
  }
  return std::nullopt;
}

// The bracket closed to a rounding by halving (TryWithin), or a point of it where f is 0 (lo = hi
// there); nothing where no point of it has a state.
std::optional<RisingBracket> CloseBracket(const Trial& f, RisingBracket b) {
  constexpr int kHalvings = 120;  // a bracket of any width in the range down to a rounding
  for (int k = 0; k < kHalvings && !Tight(b); ++k) {
    const std::optional<std::pair<double, double>> m = TryWithin(f, b.lo, b.hi);
    if (!m) return std::nullopt;
    if (m->second == 0) return RisingBracket{m->first, m->first, 0, 0};
    (m->second < 0 ? b.lo : b.hi) = m->first;
    (m->second < 0 ? b.fLo : b.fHi) = m->second;
  }
  return Tight(b) ? std::optional<RisingBracket>(b) : std::nullopt;
}

// Where the search ended on a point but the state there does not hold the function (it settled
// on a steep stretch from one side, or on the foot of a step before its bracket closed): the
// bracket a rounding apart around it, first by steps that double away from it on the side where the
// function changes sign (no farther than the search's own bracket, `known`), then by halving. A
// point without a state is passed over: the search closes its bracket on the step whatever the
// runs do at single temperatures beside it.
std::optional<RisingBracket> TightBracketAround(const Trial& f, double T, double fT,
                                                const std::optional<RisingBracket>& known,
                                                const TemperatureSearch& range) {
  constexpr int kWidenings = 40;  // the steps reach 1E-12 * 2^40, about T itself
  RisingBracket b{T, T, fT, fT};
  const double direction = fT > 0 ? -1 : 1;  // towards the other sign
  // The search's own point of the other sign, where it has one.
  const std::optional<double> other =
      known ? std::optional<double>(direction < 0 ? known->lo : known->hi) : std::nullopt;
  double h = kRelativeStep * T;
  bool crossed = false;
  for (int k = 0; k < kWidenings && !crossed; ++k, h *= 2) {
    double x = T + direction * h;
    const bool atOther = other && (direction < 0 ? x <= *other : x >= *other);
    if (atOther) x = *other;
    if (x <= range.lowest || x >= range.highest) break;
    const std::optional<double> fx = atOther ? std::optional<double>(direction < 0 ? known->fLo : known->fHi) : f(x);
    if (!fx) continue;
    if ((*fx > 0) == (fT > 0)) {
      (direction < 0 ? b.hi : b.lo) = x;  // still on the side of T: the bracket starts nearer
      (direction < 0 ? b.fHi : b.fLo) = *fx;
      continue;
    }
    (direction < 0 ? b.lo : b.hi) = x;
    (direction < 0 ? b.fLo : b.fHi) = *fx;
    crossed = true;
  }
  if (!crossed && known && !Tight(*known)) return CloseBracket(f, *known);
  if (!crossed) return std::nullopt;
  return CloseBracket(f, b);
}

}  // namespace

namespace {

// The end across a jump of the held function at T, between the points a rounding apart where the
// search ended (`bracket`): the states there, mixed by the lever rule. The shares come from the two
// states' amounts taken at T (the data of one temperature): the substances' functions may step
// between the points too (single-precision data, a model's branch), and what the amounts carry of
// the step is then told apart from what the data carry. Where the amounts carry none of it (they
// are the same on either side), the end is either side's amounts, exact, and the function steps
// with the data: the end holds it to that step (`dataStep`).
void EndAcrossTheJump(EndStates& states, const RisingBracket& bracket, const std::string& letter, EndFound& found) {
  using Slot = EndStates::Slot;
  const double T = 0.5 * (bracket.lo + bracket.hi);
  const std::optional<double> below = states.Keep(bracket.lo, Slot::Below);
  const std::optional<double> above = states.Keep(bracket.hi, Slot::Above);
  // Either side may hold the function already (the search bisects a steep stretch down to the
  // rounding of T, and the step's foot lies within the resolution).
  for (const auto& [excess, slot, at] : {std::tuple{below, Slot::Below, bracket.lo}, {above, Slot::Above, bracket.hi}})
    if (excess && std::fabs(*excess) <= found.resolution &&
        (found.outcome != EndFound::Outcome::Holds || std::fabs(*excess) < std::fabs(found.excess))) {
      found.outcome = EndFound::Outcome::Holds;
      found.slot = slot;
      found.T = at;
      found.excess = *excess;
    }
  if (found.outcome == EndFound::Outcome::Holds) return;
  const std::string step = letter + " of the end state steps at T/K = " + ExpNumber(T) + " from " +
                           ExpNumber(below.value_or(bracket.fLo)) + " to " + ExpNumber(above.value_or(bracket.fHi)) +
                           " off the start's";
  constexpr double kBelowAlone = 1, kAboveAlone = 0;  // the shares of the state below
  const std::optional<double> belowHere = below && above ? states.Mix(kBelowAlone, T) : std::nullopt;
  const std::optional<double> aboveHere = belowHere ? states.Mix(kAboveAlone, T) : std::nullopt;
  // The mixture at `at` with the held function less the start's `excess`, where it is closer.
  auto takeMixed = [&](const std::optional<double>& excess, double at) {
    if (!excess || (found.outcome != EndFound::Outcome::None && std::fabs(*excess) >= std::fabs(found.excess)))
      return false;
    if (found.outcome == EndFound::Outcome::None) found.outcome = EndFound::Outcome::Misses;
    found.slot = Slot::Mixed;
    found.T = at;
    found.excess = *excess;
    return true;
  };
  auto take = [&](double w) { return takeMixed(states.Mix(w, T), T); };
  if (belowHere && aboveHere && *belowHere < 0 && *aboveHere > 0) {
    const double w = *aboveHere / (*aboveHere - *belowHere);
    const std::optional<double> mixed = states.Mix(w, T);
    if (takeMixed(mixed, T) && std::fabs(found.excess) <= found.resolution) {
      found.outcome = EndFound::Outcome::Holds;
      return;
    }
    // Not an equilibrium at T: the phases it holds coexist at a temperature beside it.
    const std::optional<EndStates::Settled> settled = mixed ? std::nullopt : states.Settle(w, T);
    if (settled && std::fabs(settled->excess) <= found.resolution) {
      found.outcome = EndFound::Outcome::Holds;
      found.slot = Slot::Mixed;
      found.T = settled->T;
      found.excess = settled->excess;
      return;
    }
  } else if (belowHere && aboveHere && std::fabs(*aboveHere - *belowHere) <= found.resolution) {
    // Taken at T both are alike: the step is the data's; the end is the side closer to the start's
    // function.
    take(std::fabs(*belowHere) <= std::fabs(*aboveHere) ? kBelowAlone : kAboveAlone);
    found.outcome = EndFound::Outcome::Holds;
    found.dataStep = std::fabs(*above - *below);
    found.why = step + " with its amounts on either side alike: the substances' functions step there";
    return;
  }
  // No mixture holds it: the closest of the states found.
  for (const auto& [excess, slot, at] : {std::tuple{below, Slot::Below, bracket.lo}, {above, Slot::Above, bracket.hi}})
    if (excess && (found.outcome == EndFound::Outcome::None || std::fabs(*excess) < std::fabs(found.excess))) {
      found.outcome = EndFound::Outcome::Misses;
      found.slot = slot;
      found.T = at;
      found.excess = *excess;
    }
  found.why = step + ", and no mixture of the states on either side is an equilibrium that holds it";
}

}  // namespace

EndFound FindEndState(EndStates& states, EndCondition held, double amount, double start,
                      const TemperatureSearch& range) {
  using Slot = EndStates::Slot;
  EndFound found;
  // An end that holds the function to the resolution is the root: the search ends there.
  auto excess = [&](double T) -> std::optional<double> {
    const std::optional<double> e = states.Try(T);
    return e && std::fabs(*e) <= HeldResolution(held, amount, T) ? std::optional<double>(0) : e;
  };
  const std::optional<RisingRoot> root = SolveRising(excess, start, range);
  if (!root) return found;
  found.T = root->x;
  found.resolution = HeldResolution(held, amount, found.T);
  const std::optional<double> atRoot = states.Keep(root->x, Slot::Found);
  if (atRoot) {
    found.outcome = std::fabs(*atRoot) <= found.resolution ? EndFound::Outcome::Holds : EndFound::Outcome::Misses;
    found.excess = *atRoot;
  }
  if (found.outcome == EndFound::Outcome::Holds) return found;
  const bool tight = root->bracket && Tight(*root->bracket);
  std::optional<RisingBracket> bracket;
  if (tight)
    bracket = root->bracket;
  else if (atRoot)
    bracket = TightBracketAround(excess, root->x, *atRoot, root->bracket, range);
  else if (root->bracket)
    bracket = CloseBracket(excess, *root->bracket);
  if (bracket && bracket->lo == bracket->hi) {
    // Closing the bracket came upon a point that holds the function.
    const std::optional<double> at = states.Keep(bracket->lo, Slot::Found);
    if (at && std::fabs(*at) <= HeldResolution(held, amount, bracket->lo)) {
      found.outcome = EndFound::Outcome::Holds;
      found.T = bracket->lo;
      found.resolution = HeldResolution(held, amount, found.T);
      found.excess = *at;
      return found;
    }
    states.Keep(root->x, Slot::Found);  // the closest found stays the one kept
    bracket.reset();
  }
  if (!atRoot && !bracket) return found;
  const std::string letter = HeldLetter(held);
  if (!bracket || bracket->lo == bracket->hi) {
    found.why = letter + " of the end state settles no closer to the start's than " +
                ExpNumber(std::fabs(found.excess)) + ", above the " + ExpNumber(found.resolution) +
                " its amounts resolve";
    return found;
  }
  EndAcrossTheJump(states, *bracket, letter, found);
  return found;
}

double MeanTemperature(double T1, double T2) {
  if (!(T1 > 0) || !(T2 > 0) || std::fabs(T2 - T1) <= 1e-12 * T1) return T1;
  return (T2 - T1) / std::log(T2 / T1);
}

}  // namespace qv::thermo
