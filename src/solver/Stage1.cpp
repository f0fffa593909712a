/*
 * Computes the first stage's result: the standard functions of each substance at the task's T and
 * p, the standard Gibbs functions of the reactions, and a return code with per-substance marks.
 * RunStage1 builds a Setup of inputs, roles and options. It may first solve for a temperature or
 * pressure given as -Kx, then evaluates every substance once through ComputeStandard. The checks
 * then run in a fixed order: each error returns at once with its marks, and a warning is chosen
 * only after every value is known to be finite.
 */
#include "solver/Stage1.h"

#include "common/Index.h"
#include "exchange/CodeNames.h"
#include "solver/Constants.h"
#include "solver/GasModelChecks.h"
#include "solver/StandardState.h"

#include <cmath>
#include <functional>
#include <optional>

namespace qv::thermo {

namespace {

// inputs and roles are parallel lists indexed by substance; options is shared by every substance.
struct Setup {
  std::vector<SubstanceInput> inputs;
  std::vector<Role> roles;
  StandardOptions options;
};

std::vector<StandardValues> EvaluateAll(const Setup& setup, double T, double p) {
  std::vector<StandardValues> values;
  for (std::size_t i = 0; i < setup.inputs.size(); ++i)
    values.push_back(ComputeStandard(setup.inputs[i], setup.roles[i], setup.options, T, p));
  return values;
}

// Sums nu(i, r) g_i over the substances; nu is indexed [substance][reaction].
double DeltaRG0(const Stage1Task& task, const std::vector<StandardValues>& values, int r) {
  double sum = 0;
  for (int i = 0; i < task.substances; ++i) sum += task.nu[Idx(i)][Idx(r)] * values[Idx(i)].g;
  return sum;
}

// The first root of f on [lo, hi], scanned in geometric steps and refined by bisection; f may
// have no value at some points (data missing there).
std::optional<double> FirstRoot(const std::function<std::optional<double>(double)>& f, double lo, double hi,
                                double factor) {
  // At a point with no value, prevValue becomes empty, so no sign change is ever taken across such
  // a gap.
  std::optional<double> prevValue;
  double prevX = lo;
  // The bound is widened by 1e-12 of hi so that rounding in the repeated products does not drop
  // the last point; lo = 100 with factor 1.02 visits 100, 102, 104.04, and so on.
  for (double x = lo; x <= hi * (1 + 1e-12); x *= factor) {
    const std::optional<double> value = f(x);
    if (value && *value == 0) return x;
    if (value && prevValue && (*value > 0) != (*prevValue > 0)) {
      double a = prevX, b = x, fa = *prevValue;
      // Bisection on the geometric mean halves the interval in ln x, matching the geometric scan.
      // It stops after 100 steps or once the width is below 1e-13 of b, and gives no root if f has
      // no value at a midpoint.
      for (int k = 0; k < 100 && b - a > 1e-13 * b; ++k) {
        const double mid = std::sqrt(a * b);
        const std::optional<double> fm = f(mid);
        if (!fm) return std::nullopt;
        if ((*fm > 0) == (fa > 0)) {
          a = mid;
          fa = *fm;
        } else {
          b = mid;
        }
      }
      return std::sqrt(a * b);
    }
    prevValue = value;
    prevX = x;
  }
  return std::nullopt;
}

// Problems that leave a substance's g with no usable value, so the residual has none at that
// point.
constexpr unsigned kUnusable = kDataMissing | kSinhNegative;

// The special case of one degree of freedom: T or p such that the entered composition, whose Kx
// over the first reaction comes in place of the missing quantity, is at equilibrium:
// K(T, p) = Kx (p/p0)^(sum of nu over the mixing phase) in the gas, K(T, p) = Kx in the liquid.
ReturnCode SolveMissingQuantity(const Stage1Task& task, const Setup& setup, double& T, double& p) {
  // The missing quantity is the negative one, and its magnitude is Kx; for example, T = -2 means
  // Kx = 2 and lnKx = ln 2.
  const bool findT = T < 0;
  const double lnKx = std::log(findT ? -T : -p);
  // Only mixing-phase substances of the first reaction enter the pressure term.
  double deltaNuMix = 0;
  for (int i = 0; i < task.substances; ++i)
    if (setup.roles[Idx(i)] == Role::GasMixture || setup.roles[Idx(i)] == Role::LiquidMixture)
      deltaNuMix += task.nu[Idx(i)][0];
  const bool gas = task.phaseChoice != kPhaseLiquid;
  auto residual = [&](double t, double pressure) -> std::optional<double> {
    double sum = 0;
    for (int i = 0; i < task.substances; ++i) {
      const double nu = task.nu[Idx(i)][0];
      // Substances absent from the first reaction are skipped, so their missing data cannot block
      // the root.
      if (nu == 0) continue;
      const StandardValues v = ComputeStandard(setup.inputs[Idx(i)], setup.roles[Idx(i)], setup.options, t, pressure);
      if (v.problems & kUnusable) return std::nullopt;
      sum += nu * v.g;
    }
    const double lnK = -sum / (kGasConstant * t);
    const double value = lnK - lnKx - (gas ? deltaNuMix * std::log(pressure / kStandardPressure) : 0);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  };
  if (findT) {
    // Temperatures from 100 to 6000 K are tried in steps of 2 %, and the lowest sign change wins.
    const auto root = FirstRoot([&](double t) { return residual(t, p); }, 100, 6000, 1.02);
    if (!root) return stage1::kNoTemperatureFound;
    T = *root;
  } else {
    // Pressures from 1e-6 to 1e8, in the unit of task.p, are tried in steps of 10 %.
    const auto root = FirstRoot([&](double q) { return residual(T, q); }, 1e-6, 1e8, 1.1);
    if (!root) return stage1::kNoPressureFound;
    p = *root;
  }
  return stage1::kOk;
}

// Marks every substance with a problem among `bits` with `mark`; true when there was one.
bool MarkProblems(const std::vector<StandardValues>& values, unsigned bits, int mark, std::vector<int>& codes) {
  // Entries without a problem keep their value; both callers here find marks still all 0, since
  // every earlier hit returns.
  bool any = false;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i].problems & bits) {
      codes[i] = mark;
      any = true;
    }
  return any;
}

// Sets each substance's code to code(i) and returns all the codes' bits together.
template <class Code>
int Marks(std::vector<int>& marks, Code code) {
  int all = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // Every entry is overwritten, so marks from an earlier check never carry over.
    marks[i] = code(static_cast<int>(i));
    all |= marks[i];
  }
  return all;
}

// Every value the result file carries is a finite number.
bool AllFinite(const Stage1Result& r) {
  auto finite = [](const std::vector<double>& v) {
    for (double x : v)
      if (!std::isfinite(x)) return false;
    return true;
  };
  for (const auto& column : r.pure)
    if (!finite(column)) return false;
  for (const auto& t : r.tails)
    for (double x : t)
      if (!std::isfinite(x)) return false;
  return finite(r.deltaRG0) && std::isfinite(r.T) && std::isfinite(r.p);
}

}  // namespace

Stage1Result RunStage1(const Stage1Task& task, const std::vector<SubstanceData>& substances) {
  Stage1Result res;
  const int N = task.substances;
  res.substanceCodes.assign(Idx(N), 0);
  res.T = task.T;
  res.p = task.p;
  // A given quantity lies in the range of the solver; one to be found comes as -Kx, any Kx > 0.
  const bool givenT = TemperatureInRange(task.T), givenP = PressureInRange(task.p);
  const bool normal = givenT && givenP;
  // Both values given is a normal run. A given T with a negative p finds p, and the reverse finds
  // T; both negative, or a given value out of range, is refused.
  const bool findP = givenT && task.p < 0;
  const bool findT = task.T < 0 && givenP;
  if (!normal && !findP && !findT) {
    res.code = stage1::kNoTemperaturePressure;
    res.message = std::string("temperature or pressure missing or outside ") + RangeText();
    return res;
  }
  if (!IsOneOf(task.ulichOption, kUlichOptions) ||
      (task.ulichOption == kUlichAtChosenTemperature && !(task.constantCpTemperature > 0))) {
    res.code = stage1::kUlichOption;
    res.message = "heat-capacity option unknown, or no temperature for a constant heat capacity";
    return res;
  }

  Setup setup;
  // Any reference system other than conventional entropy is taken as formation.
  setup.options.refSystem = task.refSystem == kRefConventionalEntropy ? kRefConventionalEntropy : kRefFormation;
  setup.options.ulich = task.ulichOption;
  setup.options.constantCpTemperature = task.constantCpTemperature;
  setup.options.hlvMethod = task.hlvMethod;
  for (int i = 0; i < N; ++i) {
    SubstanceInput in;
    in.data = substances[Idx(i)];
    in.cpEquation = task.cpEquation[Idx(i)];
    in.vpEquation = task.vpEquation[Idx(i)];
    in.fileMolarVolume = task.molarVolume[Idx(i)];
    const Role role = RoleOf(in.cpEquation, task.phaseChoice);
    in.liquidDataWanted = task.phaseChoice == kPhaseVapourLiquid && role == Role::GasMixture;
    setup.inputs.push_back(in);
    setup.roles.push_back(role);
  }
  bool referenceChanged = false;
  // One substance without a conventional entropy switches every substance to quantities of
  // formation, so all share one reference, and each such substance is marked 1. Those marks reach
  // the result only in the last branch, because every error and warning replaces substanceCodes.
  if (setup.options.refSystem == kRefConventionalEntropy) {
    for (int i = 0; i < N; ++i)
      if (!HasConventionalEntropy(setup.inputs[Idx(i)], setup.roles[Idx(i)])) {
        referenceChanged = true;
        res.substanceCodes[Idx(i)] = 1;
      }
    if (referenceChanged) setup.options.refSystem = kRefFormation;
  }

  // These copies receive the solved quantity; res keeps the task's values until every check has
  // passed.
  double T = task.T, p = task.p;
  if (!normal) {
    const ReturnCode code = SolveMissingQuantity(task, setup, T, p);
    if (code != stage1::kOk) {
      res.code = code;
      res.message = "no temperature or pressure at which the given composition is at equilibrium";
      return res;
    }
  }

  const std::vector<StandardValues> values = EvaluateAll(setup, T, p);
  std::vector<int> marks(Idx(N), 0);
  // A sinh/cosh problem is reported before missing data, even when a substance has both.
  if (MarkProblems(values, kSinhNegative, 1, marks)) {
    res.code = stage1::kSinhNegative;
    res.substanceCodes = marks;
    res.message = "sinh/cosh heat capacity with a negative parameter";
    return res;
  }
  if (MarkProblems(values, kDataMissing, 1, marks)) {
    res.code = stage1::kDataMissing;
    res.substanceCodes = marks;
    res.message = "formation, heat-capacity, vapour-pressure or vaporisation data missing";
    return res;
  }
  // The real-gas model on each gas of the mixing phase.
  std::vector<GasModelFindings> gas(Idx(N));
  // Only gases of the mixing phase are checked, and none at all for a liquid phase choice; the
  // other entries keep default-constructed findings.
  if (task.phaseChoice != kPhaseLiquid)
    for (int i = 0; i < N; ++i)
      if (setup.roles[Idx(i)] == Role::GasMixture)
        gas[Idx(i)] = CheckPureGas(substances[Idx(i)].komp, task.gasModel, T, p);
  // Bit 1 marks an unsuited virial equation and bit 2 a negative heat capacity. If substance 0 has
  // the first and substance 1 the second, marks are {1, 2}, errors is 3 and the code is
  // kVirialAndNegativeCp.
  const int errors = Marks(marks, [&](int i) {
    return (gas[Idx(i)].virialUnsuited ? 1 : 0) + (values[Idx(i)].problems & kNegativeCp ? 2 : 0);
  });
  const bool virial = errors & 1, negativeCp = errors & 2;
  if (errors != 0) {
    res.code = virial && negativeCp ? stage1::kVirialAndNegativeCp
               : virial             ? stage1::kVirialUnsuited
                                    : stage1::kNegativeCp;
    res.substanceCodes = marks;
    res.message = "virial equation not suited, or a heat capacity negative in the range used";
    return res;
  }
  res.T = T;
  res.p = p;
  // Seven columns of N values each, in the order g, h, s, cp, v, psat, hvap; tails holds three
  // values per substance.
  for (auto& column : res.pure) column.assign(Idx(N), 0.0);
  res.tails.assign(Idx(N), {0, 0, 0});
  for (int i = 0; i < N; ++i) {
    const StandardValues& v = values[Idx(i)];
    const double column[7] = {v.g, v.h, v.s, v.cp, v.v, v.psat, v.hvap};
    for (int k = 0; k < 7; ++k) res.pure[Idx(k)][Idx(i)] = column[k];
    res.tails[Idx(i)] = {v.aboveCpRange, v.belowCpRange, static_cast<double>(v.vpDeviation)};
  }
  for (int r = 0; r < task.reactions; ++r) res.deltaRG0.push_back(DeltaRG0(task, values, r));
  // Checked only after every value is filled and before any warning, so a warning code always
  // comes with finite values.
  if (!AllFinite(res)) {
    res.code = stage1::kNoResult;
    res.message = "a standard function is not a finite number";
    return res;
  }
  // Warnings, single or combined.
  const bool highPressure =
      IsVirialGasModel(task.gasModel) && task.phaseChoice != kPhaseLiquid && p > kVirialPressureLimit;
  const int found = Marks(marks, [&](int i) {
    return (gas[Idx(i)].belowCritical ? 1 : 0) + (values[Idx(i)].problems & kCpBelowMolecularLimit ? 4 : 0);
  });
  // The three bits are 1 for high pressure, 2 for a gas found below critical and 4 for a heat
  // capacity below the molecular limit. High pressure with a low heat capacity gives 5,
  // kVirialAndCpBelowLimit; per-substance marks hold only 1 and 4.
  const int warning = (highPressure ? 1 : 0) + (found & 1 ? 2 : 0) + (found & 4 ? 4 : 0);
  // Indexed by those three bits, so each entry's place must match its combination.
  static const ReturnCode kWarningCodes[8] = {stage1::kOk,
                                              stage1::kVirialHighPressure,
                                              stage1::kBelowCriticalVolume,
                                              stage1::kVirialAndBelowCritical,
                                              stage1::kCpBelowLimit,
                                              stage1::kVirialAndCpBelowLimit,
                                              stage1::kBelowCriticalAndCp,
                                              stage1::kAllThreeWarnings};
  if (warning != 0) {
    res.code = kWarningCodes[warning];
    res.substanceCodes = marks;
    res.message = "warning: the gas model or the heat capacities are doubtful at these conditions";
  } else if (referenceChanged) {
    res.code = stage1::kReferenceChanged;
    res.message = "conventional entropies missing: quantities of formation used";
  }
  return res;
}

}  // namespace qv::thermo
