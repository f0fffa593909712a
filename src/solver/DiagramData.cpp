#include "solver/DiagramData.h"

#include "common/Index.h"
#include "exchange/ExchangeFiles.h"

#include <cmath>

namespace qv::thermo {

namespace {

// The pressure of the path at constant volume: the gas fills what the condensed phases leave.
template <class S>
bool PathPressure(const SystemModel& m, const EquilibriumProblem& pr, const std::vector<S>& n, S& p) {
  if (pr.held == HeldConstant::TemperaturePressure) {
    p = S(pr.p);
    return true;
  }
  S gas = 0;
  for (std::size_t i = 0; i < n.size(); ++i)
    if (!m.species[i].pure) gas += n[i];
  const S room = GasRoomAt(pr, FeedGasRoom(pr), pr.n0, n);
  if (!(Value(room) > 0)) return false;
  p = gas * S(kGasConstant * m.T) / room;
  return true;
}

}  // namespace

solverfiles::DiagramHeader DiagramHeaderOf(const char* label, double xi, const std::vector<double>& n, double T,
                                           double p, const SystemState<double>& s) {
  double amount = 0;
  for (double x : n) amount += x;
  return {label, xi, {amount, T, p, s.V, s.S_, T * s.S_, s.G, s.A, s.H, s.U}};
}

std::array<solverfiles::DiagramHeader, 4> DiagramHeaders(const Stage2Task& t, const Stage2Output& o,
                                                         const SystemState<double>& startPure,
                                                         const SystemState<double>& start,
                                                         const SystemState<double>& end,
                                                         const SystemState<double>& endPure) {
  const std::vector<double>& nEnd = o.nGlobal;
  return {DiagramHeaderOf("Start, pure substances", 0, t.n0, t.T, t.p, startPure),
          DiagramHeaderOf("Start, mixture", 0, t.n0, t.T, t.p, start),
          DiagramHeaderOf("End, mixture", o.xi[0], nEnd, o.T, o.p, end),
          DiagramHeaderOf("End, pure substances", o.xi[0], nEnd, o.T, o.p, endPure)};
}

bool DiagramRange(const EquilibriumProblem& pr, const Stage2Task& t, double& a, double& b) {
  double lo = 0, hi = 0;
  ExtentRange(pr, 0, lo, hi);
  const bool standard = t.xiBegin == 0 && t.xiEnd == 0;
  a = standard ? lo : std::max(lo, t.xiBegin);
  b = standard ? hi : std::min(hi, t.xiEnd);
  return std::fabs(a) < 1e30 && std::fabs(b) < 1e30 && b > a && t.diagramPoints > 1;
}

std::array<std::string, 4> DiagramDescription(const std::string& conditions) {
  return {"ksi_z_dz.gra: functions of the extent of reaction Xi, written by GLS2_CALC", conditions,
          "header records: label, Xi/kmol, n/kmol, T/K, p/kPa, V/m^3, S/(kJ/K), T*S/kJ, G/kJ, A/kJ, H/kJ, U/kJ",
          "data records continue with delta(R)z, ln of the mass-action product, delta(R)g, a, h, u, s, "
          "dV/dXi, dp/dXi, dT/dXi, d2G/dXi^2, Cp, Cv, dCp/dXi, dCv/dXi"};
}

solverfiles::DiagramData ExtentDiagram(const SystemModel& m, const EquilibriumProblem& pr, const Stage2Task& t,
                                       const Stage2Output& o) {
  using solverfiles::ResultNumber;
  const bool isochoric = pr.held == HeldConstant::TemperatureVolume;
  solverfiles::DiagramData d;
  d.description = DiagramDescription(std::string(isochoric ? "constant T and V" : "constant T and p") +
                                     "; T/K = " + ResultNumber(t.T) + "; p(start)/kPa = " + ResultNumber(t.p));

  // The end lies at the task's temperature too (o.T is T).
  const std::vector<double>& nEnd = o.nGlobal;
  d.header =
      DiagramHeaders(t, o, EvaluateSystem<double>(m, t.n0, t.p, true), EvaluateSystem<double>(m, t.n0, t.p, false),
                     EvaluateSystem<double>(m, nEnd, o.p, false), EvaluateSystem<double>(m, nEnd, o.p, true));

  double a = 0, b = 0;
  if (!DiagramRange(pr, t, a, b)) return d;
  const int points = t.diagramPoints;
  // Just inside the ends, where an amount is zero and a logarithm has no value.
  const double inset = 1e-9 * (b - a);
  a += inset;
  b -= inset;
  const bool gas = m.mixing == MixingPhase::IdealGas;
  std::vector<Jet> n(Idx(pr.substances));
  d.rows.reserve(Idx(points));
  for (int k = 0; k < points; ++k) {
    const double xi = a + (b - a) * k / (points - 1);
    for (int i = 0; i < pr.substances; ++i) {
      const double nu = pr.nu[Idx(i)][0];
      n[Idx(i)] = Jet(pr.n0[Idx(i)] + nu * xi, nu, 0);
    }
    Jet p;
    if (!PathPressure(m, pr, n, p)) continue;
    const SystemState<Jet> s = EvaluateSystem<Jet>(m, n, p, false);
    double lnProduct = 0;
    for (int i = 0; i < pr.substances; ++i) {
      const double nu = pr.nu[Idx(i)][0];
      if (pr.pure[Idx(i)] || nu == 0) continue;
      const double x = n[Idx(i)].v / s.mixAmount.v;
      lnProduct += nu * (std::log(x) + (gas ? std::log(p.v / kStandardPressure) : 0));
    }
    double amount = 0;
    for (const Jet& j : n) amount += j.v;
    solverfiles::DiagramRow row{"P" + std::to_string(k + 1), xi, {amount,
                                                                  t.T,
                                                                  p.v,
                                                                  s.V.v,
                                                                  s.S_.v,
                                                                  t.T * s.S_.v,
                                                                  s.G.v,
                                                                  s.A.v,
                                                                  s.H.v,
                                                                  s.U.v,
                                                                  isochoric ? s.A.d1 : s.G.d1,
                                                                  lnProduct,
                                                                  s.G.d1,
                                                                  s.A.d1,
                                                                  s.H.d1,
                                                                  s.U.d1,
                                                                  s.S_.d1,
                                                                  s.V.d1,
                                                                  p.d1,
                                                                  0,
                                                                  s.G.d2,
                                                                  s.Cp.v,
                                                                  s.Cv.v,
                                                                  s.Cp.d1,
                                                                  s.Cv.d1}};
    bool finite = std::isfinite(xi);
    for (double v : row.values) finite = finite && std::isfinite(v);
    if (finite) d.rows.push_back(std::move(row));  // a point where a value has no number is left out
  }
  return d;
}

}  // namespace qv::thermo
