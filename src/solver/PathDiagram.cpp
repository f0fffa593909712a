/*
 * Produces the diagram rows of a single-reaction path at a held S, H or U. Path::At moves the
 * amounts to n0 + nu·xi, searches for the temperature where the held function returns to its start
 * value, and evaluates the system there. It uses the start's pressure, or for an isochoric type
 * the pressure that fits the gas into its room. AddPathRows walks evenly spaced extents inside the
 * range, each point's temperature seeding the next search, and takes its derivatives from two
 * extra path points per row. PathDiagram evaluates the end model at the output temperature for the
 * headers and the range, then fills the rows.
 */
#include "solver/PathDiagram.h"

#include "common/Index.h"
#include "exchange/ExchangeFiles.h"
#include "solver/DiagramData.h"
#include "solver/EnergyBalance.h"

#include <cmath>
#include <optional>

namespace qv::thermo {

namespace {

// The derivatives along the path are central differences over this part of the extent range
// (the state functions are smooth in the extent; the temperature search resolves 1E-12 of T).
constexpr double kDifferenceStep = 1e-4;
// The ends of the range are left out by this part of it: an amount is zero there.
constexpr double kInset = 1e-6;

class Path {
 public:
  // Holds references to the task and the model callback, so both must outlive the Path; held_ is
  // the start value that the temperature search restores.
  Path(const Stage2Task& t, const ModelAt& modelAt, double held) : t_(t), modelAt_(modelAt), held_(held) {}

  // The point at extent xi, its temperature searched from `guess`.
  std::optional<PathState> At(double xi, double guess) const {
    // Amounts along the single reaction: column 0 of nu times the extent, added to the start
    // amounts.
    std::vector<double> n = t_.n0;
    for (int i = 0; i < t_.substances; ++i) n[Idx(i)] += t_.nu[Idx(i)][0] * xi;
    const EndCondition condition = EndConditionOf(t_.reactionType);
    const bool endPure = EndsAsPure(t_.stateDefinition);
    // Residual of the held function at T; it is nullopt when the model fails or the value is not
    // finite, and the search then finds no usable point there.
    auto difference = [&](double T) -> std::optional<double> {
      SystemModel m;
      EquilibriumProblem pr;
      double p = 0;
      if (!StateAt(n, T, m, pr, p)) return std::nullopt;
      const SystemState<double> s = EvaluateSystem<double>(m, n, p, endPure);
      const double value = condition == EndCondition::Entropy ? s.S_ : condition == EndCondition::Enthalpy ? s.H : s.U;
      return std::isfinite(value) ? std::optional<double>(value - held_) : std::nullopt;
    };
    const std::optional<double> T = SolveTemperature(difference, guess, {kLowestTemperature, kHighestTemperature});
    if (!T) return std::nullopt;
    PathState point;
    SystemModel m;
    EquilibriumProblem pr;
    if (!StateAt(n, *T, m, pr, point.p)) return std::nullopt;
    point.T = *T;
    // The reported state is evaluated with the end-pure flag off, while the residual above uses
    // the flag taken from the state definition.
    point.state = EvaluateSystem<double>(m, n, point.p, false);
    const bool gas = m.mixing == MixingPhase::IdealGas;
    for (int i = 0; i < t_.substances; ++i) {
      point.amount += n[Idx(i)];
      const double nu = t_.nu[Idx(i)][0];
      // Pure phases and species outside the reaction add nothing to the mass-action product; for a
      // gas each mixing term also carries ln(p/p°).
      if (pr.pure[Idx(i)] || nu == 0) continue;
      const double x = n[Idx(i)] / point.state.mixAmount;
      point.lnProduct += nu * (std::log(x) + (gas ? std::log(point.p / kStandardPressure) : 0));
    }
    return point;
  }

 private:
  // The model at T and the pressure of the path there: the start's, or at constant volume the
  // pressure at which the gas fills what the condensed phases leave.
  bool StateAt(const std::vector<double>& n, double T, SystemModel& m, EquilibriumProblem& pr, double& p) const {
    if (!modelAt_(T, m, pr)) return false;
    // Isobaric types keep the start pressure; isochoric types derive it from the ideal-gas law,
    // n_gas·R·T over the room left to the gas.
    if (!IsIsochoric(t_.reactionType)) {
      p = t_.p;
      return true;
    }
    double gas = 0;
    for (int i = 0; i < t_.substances; ++i)
      if (!m.species[Idx(i)].pure) gas += n[Idx(i)];
    const double room = GasRoomAt(pr, FeedGasRoom(pr), pr.n0, n);
    // A room that is zero, negative or NaN leaves no pressure, so the point is rejected.
    if (!(room > 0)) return false;
    p = gas * kGasConstant * T / room;
    return true;
  }

  const Stage2Task& t_;
  const ModelAt& modelAt_;
  double held_;
};

// The function whose slope along the path fills the reaction column: H at constant p and S, U at
// constant V and S, and S for every other type.
double Characteristic(ReactionTypeCode reactionType, const SystemState<double>& s) {
  switch (reactionType) {
    case kIsentropicIsobaric: return s.H;
    case kIsentropicIsochoric: return s.U;
    default: return s.S_;
  }
}

const char* HeldPair(ReactionTypeCode reactionType) {
  switch (reactionType) {
    case kIsentropicIsobaric: return "constant p and S";
    case kIsentropicIsochoric: return "constant V and S";
    case kIsenthalpicIsobaric: return "constant p and H";
    default: return "constant V and U";
  }
}

}  // namespace

std::array<std::string, 4> PathDescription(const Stage2Task& t, const Stage2Output& o) {
  using solverfiles::ResultNumber;
  return DiagramDescription(std::string(HeldPair(t.reactionType)) + "; T(start)/K = " + ResultNumber(t.T) +
                            "; p(start)/kPa = " + ResultNumber(t.p) + "; T(end)/K = " + ResultNumber(o.T));
}

void AddPathRows(const Stage2Task& t, const EquilibriumProblem& rangeProblem, const PathAt& at,
                 solverfiles::DiagramData& d) {
  double a = 0, b = 0;
  if (!DiagramRange(rangeProblem, t, a, b)) return;
  const int points = t.diagramPoints;
  // The differences reach at most half the inset beyond the first and last points.
  const double inset = kInset * (b - a), h = kDifferenceStep * (b - a);
  const double first = a + inset, last = b - inset;
  a = first;
  b = last;
  double guess = t.T;
  for (int k = 0; k < points; ++k) {
    const double xi = a + (b - a) * k / (points - 1);
    const std::optional<PathState> mid = at(xi, guess);
    if (!mid) continue;
    // A failed point leaves the previous temperature as the guess for the next one.
    guess = mid->T;
    // Neighbours are clipped to half the inset past the end points. The first point at xi = 1E-6
    // therefore gets back = 5E-7 and ahead = 1.01E-4; the spacing is then uneven, which w and the
    // curvature formula allow for.
    const double back = std::max(xi - h, first - 0.5 * inset), ahead = std::min(xi + h, last + 0.5 * inset);
    const std::optional<PathState> down = at(back, guess), up = at(ahead, guess);
    // A row needs both neighbours, because every slope comes from their difference.
    if (!down || !up) continue;
    const double w = ahead - back;
    auto slope = [&](auto field) { return (field(*up) - field(*down)) / w; };
    const SystemState<double>& s = mid->state;
    const double dG = slope([](const PathState& q) { return q.state.G; });
    const double dXiUp = ahead - xi, dXiDown = xi - back;
    // Second derivative of G on the uneven three-point stencil: twice the difference of the two
    // one-sided slopes, divided by the full width.
    const double curvature = 2 * ((up->state.G - s.G) / dXiUp - (s.G - down->state.G) / dXiDown) / w;
    solverfiles::DiagramRow row{"P" + std::to_string(k + 1),
                                xi,
                                {mid->amount,
                                 mid->T,
                                 mid->p,
                                 s.V,
                                 s.S_,
                                 mid->T * s.S_,
                                 s.G,
                                 s.A,
                                 s.H,
                                 s.U,
                                 slope([&](const PathState& q) { return Characteristic(t.reactionType, q.state); }),
                                 mid->lnProduct,
                                 dG,
                                 slope([](const PathState& q) { return q.state.A; }),
                                 slope([](const PathState& q) { return q.state.H; }),
                                 slope([](const PathState& q) { return q.state.U; }),
                                 slope([](const PathState& q) { return q.state.S_; }),
                                 slope([](const PathState& q) { return q.state.V; }),
                                 slope([](const PathState& q) { return q.p; }),
                                 slope([](const PathState& q) { return q.T; }),
                                 curvature,
                                 s.Cp,
                                 s.Cv,
                                 slope([](const PathState& q) { return q.state.Cp; }),
                                 slope([](const PathState& q) { return q.state.Cv; })}};
    bool finite = std::isfinite(xi);
    for (double v : row.values) finite = finite && std::isfinite(v);
    if (finite) d.rows.push_back(std::move(row));  // a point where a value has no number is left out
  }
}

solverfiles::DiagramData PathDiagram(const Stage2Task& t, const ModelAt& modelAt, const SystemModel& startModel,
                                     double held, const Stage2Output& o) {
  solverfiles::DiagramData d;
  d.description = PathDescription(t, o);
  SystemModel endModel;
  EquilibriumProblem endProblem;
  // Without a usable model at the end temperature, the diagram keeps its description but gets no
  // header and no rows.
  if (!modelAt(o.T, endModel, endProblem)) return d;
  const std::vector<double>& nEnd = o.nGlobal;
  // The headers get the start and end states, each evaluated once with the end-pure flag on and
  // once with it off.
  d.header = DiagramHeaders(
      t, o, EvaluateSystem<double>(startModel, t.n0, t.p, true), EvaluateSystem<double>(startModel, t.n0, t.p, false),
      EvaluateSystem<double>(endModel, nEnd, o.p, false), EvaluateSystem<double>(endModel, nEnd, o.p, true));
  const Path path(t, modelAt, held);
  // The lambda captures path by reference; it is used only within this call.
  const PathAt at = [&](double xi, double guess) { return path.At(xi, guess); };
  AddPathRows(t, endProblem, at, d);
  return d;
}

}  // namespace qv::thermo
