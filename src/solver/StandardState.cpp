#include "solver/StandardState.h"

#include "solver/Constants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace qv::thermo {

namespace {

constexpr double kT0 = kStandardTemperature;
constexpr float kHeliumDipprLimit = 500, kDipprLimit = 100;

// Formation quantities at 298.15 K as the reference system scales them.
struct Base {
  double h = 0, s = 0;
  unsigned problems = 0;
};

// The quantities of one state (ideal gas or real state at 25 degC). Values of 0 mean "not
// given"; an element in its reference state legitimately has zero quantities of formation, so
// they count as missing only when a given entropy shows that the substance is a compound.
Base FormationBase(float dhf, float dgf, float sAbs, float sumSElem, ReferenceSystemCode refSystem) {
  Base b;
  b.h = dhf;
  if (dhf == 0 && dgf == 0 && sAbs > 0 && sumSElem > 0 && std::fabs(sAbs - sumSElem) > 0.5)
    b.problems |= kNoFormationData;
  if (refSystem == kRefConventionalEntropy) {
    if (!(sAbs > 0)) b.problems |= kNoEntropy;
    b.s = sAbs;
  } else {
    b.s = (static_cast<double>(dhf) - dgf) / kT0;
  }
  return b;
}

Base IdealGasBase(const KompRec& k, ReferenceSystemCode refSystem) {
  return FormationBase(k.DhfIG, k.DgfIG, k.SIG, k.SumSElem, refSystem);
}
Base RealStateBase(const KompRec& k, ReferenceSystemCode refSystem) {
  return FormationBase(k.Dhf298, k.Dgf298, k.S298, k.SumSElem, refSystem);
}

float DipprLimitOf(const KompRec& k) { return k.CASNr.trimmed() == "7440-59-7" ? kHeliumDipprLimit : kDipprLimit; }

// A set whose lower limit lies above its upper one is valid nowhere: it cannot be used.
bool Usable(bool available, const CpRec& set) { return available && !(set.TLo > set.THi); }

// The heat-capacity set a state uses; false when there is none that can be used.
bool HeatCapacityOf(const SubstanceData& d, int cpEquation, HeatCapacityFunction& f, bool& sinhNegative) {
  sinhNegative = false;
  const float limit = DipprLimitOf(d.komp);
  switch (cpEquation) {
    case kCpIdealGasPolynomial:
      f = HeatCapacityFunction(d.cpIgPoly, CpForm::IdealGasPolynomial, limit);
      return Usable(d.cpIgPolyAvailable, d.cpIgPoly);
    case kCpIdealGasSinh:
      f = HeatCapacityFunction(d.cpIgSinh, CpForm::IdealGasSinh, limit);
      sinhNegative = d.cpIgSinh.C2 < 0 || d.cpIgSinh.C4 < 0;
      return Usable(d.cpIgSinhAvailable, d.cpIgSinh);
    case kCpSolid:
      f = HeatCapacityFunction(d.cpSolid, CpForm::Solid, limit);
      return Usable(d.cpSolidAvailable, d.cpSolid);
    case kCpLiquid:
      f = HeatCapacityFunction(d.cpLiquid, CpForm::Liquid, limit);
      return Usable(d.cpLiquidAvailable, d.cpLiquid);
    default: return false;
  }
}

// The ideal-gas heat-capacity code of a substance whose own code names a condensed phase.
int IdealGasCpCode(const SubstanceData& d) {
  if (d.cpIgSinhAvailable) return kCpIdealGasSinh;
  if (d.cpIgPolyAvailable) return kCpIdealGasPolynomial;
  return kCpNone;
}

struct Functions {
  double h = 0, s = 0, cp = 0;
};

// h, s and cp of a state at T (and p0) from its base and its heat-capacity function.
Functions StateFunctions(const Base& base, const SubstanceData& d, int cpEquation, const StandardOptions& o, double T,
                         StandardValues& out) {
  Functions fn;
  fn.h = base.h;
  fn.s = base.s;
  out.problems |= base.problems;
  HeatCapacityFunction f;
  bool sinhNegative = false;
  const bool usable = HeatCapacityOf(d, cpEquation, f, sinhNegative);
  if (o.ulich == kUlichZeroDeltaCp) return fn;
  if (!usable) {
    out.problems |= kNoHeatCapacity;
    return fn;
  }
  if (sinhNegative) out.problems |= kSinhNegative;
  const Increments inc = HeatIncrements(f, o.ulich, o.constantCpTemperature, kT0, T);
  // Every form of cp can turn negative with its coefficients (a sinh/cosh set with a negative
  // first one at low temperatures), and then the state functions are wrong.
  if (o.checkNegativeCp) {
    const bool constant = o.ulich == kUlichAt298 || o.ulich == kUlichAtMean || o.ulich == kUlichAtChosenTemperature;
    const bool held = o.ulich == kUlichHeldAboveLimit && f.IsPolynomial() && f.THi() > 0;
    const double top = held ? f.THi() : 1e300;
    const std::optional<double> negative =
        constant ? (inc.cp < 0 ? std::optional<double>(inc.cpAt) : std::nullopt)
                 : WhereCpTurnsNegative(f, kT0, T > kT0 ? std::min(T, std::max(top, kT0)) : T);
    if (negative) {
      out.problems |= kNegativeCp;
      out.negativeCpAt = *negative;
    }
  }
  out.aboveCpRange = std::max(0.0, T - f.THi());
  out.belowCpRange = std::max(0.0, f.TLo() - T);
  out.cpUse = {inc.cpAt, f.TLo(), f.THi(), cpEquation == kCpIdealGasSinh};
  fn.h += inc.dh;
  fn.s += inc.ds;
  fn.cp = inc.cp;
  return fn;
}

double VapourPressureAt(const SubstanceData& d, int code, double T, int* deviation = nullptr) {
  const VpSets sets{d.antoineLow, d.antoineHigh, d.frostKalkwarf, d.wagner, d.august};
  const VpResult r = VapourPressure(sets, std::abs(code), T);
  if (deviation) *deviation = r.deviation;
  return r.failed ? 0 : r.p0;
}

// Enthalpy of vaporisation at T by the chosen method; false when it cannot be computed.
bool EnthalpyOfVaporisationAt(const SubstanceInput& in, VaporisationMethodCode hlvMethod, double T, double psat,
                              double& hvap) {
  const KompRec& k = in.data.komp;
  switch (hlvMethod) {
    case kHvapDatabase: {
      const float v = EnthalpyOfVaporisation(in.data.hvap, T);
      if (v == kNoValue) return false;
      hvap = v;
      return true;
    }
    case kHvapChen: {  // Chen's rule at the normal boiling point, carried to T by Watson's rule
      if (!(k.Tc > 0 && k.pc > 0 && k.Tb > 0 && k.Tb < k.Tc)) return false;
      const double tbr = k.Tb / k.Tc;
      const double atTb =
          kGasConstant * k.Tc * tbr * (3.978 * tbr - 3.958 + 1.555 * std::log(k.pc / 100.0)) / (1.07 - tbr);
      hvap = T >= k.Tc ? 0 : atTb * std::pow((1 - T / k.Tc) / (1 - tbr), 0.38);
      return std::isfinite(hvap);
    }
    case kHvapKobayashi: {  // Pitzer's correlation in the analytical form of Carruth and Kobayashi
      if (!(k.Tc > 0)) return false;
      const double t = 1 - T / k.Tc;
      hvap = t <= 0 ? 0 : kGasConstant * k.Tc * (7.08 * std::pow(t, 0.354) + 10.95 * k.Omega * std::pow(t, 0.456));
      return std::isfinite(hvap);
    }
    default: {  // from the vapour-pressure equation: Clausius-Clapeyron, R T^2 d ln p0 / dT
      const double dT = 1e-3 * T;
      const double up = VapourPressureAt(in.data, in.vpEquation, T + dT);
      const double down = VapourPressureAt(in.data, in.vpEquation, T - dT);
      double slope = 0;
      if (up > 0 && down > 0)
        slope = (std::log(up) - std::log(down)) / (2 * dT);
      else if (up > 0)
        slope = (std::log(up) - std::log(psat)) / dT;
      else if (down > 0)
        slope = (std::log(psat) - std::log(down)) / dT;
      else
        return false;
      hvap = kGasConstant * T * T * slope;
      return std::isfinite(hvap);
    }
  }
}

double LiquidVolume(const SubstanceInput& in, double T) {
  bool failed = true;
  const float v = LiquidMolarVolume(in.data.rhoLiquid, in.data.komp.M, in.data.komp.Tc, T, failed);
  if (!failed && v > 0) return v;
  return in.fileMolarVolume > 0 ? in.fileMolarVolume : 0;
}

double SolidVolume(const SubstanceInput& in, double T) {
  if (in.data.rhoSolidAvailable) {
    int lo = 0, hi = 0;
    const float rho = SolidDensity(in.data.rhoSolid, T, lo, hi);
    if (rho != kNoValue && rho > 0) return in.data.komp.M / rho;
  }
  return in.fileMolarVolume > 0 ? in.fileMolarVolume : 0;
}

// A condensed pure phase from its real-state data: the functions at p0 plus v (p - p0).
void PurePhase(const SubstanceInput& in, const StandardOptions& o, double T, double p, double v, StandardValues& out) {
  const Base base = RealStateBase(in.data.komp, o.refSystem);
  const Functions fn = StateFunctions(base, in.data, in.cpEquation, o, T, out);
  out.v = v;
  out.h = fn.h + v * (p - kStandardPressure);
  out.s = fn.s;
  out.cp = fn.cp;
  out.g = out.h - T * out.s;
}

// The ideal gas at T and p0.
Functions IdealGas(const SubstanceInput& in, int cpCode, const StandardOptions& o, double T, StandardValues& out) {
  return StateFunctions(IdealGasBase(in.data.komp, o.refSystem), in.data, cpCode, o, T, out);
}

// The liquid at T and p from the ideal gas through the vapour pressure (or Henry's constant).
void LiquidFromGas(const SubstanceInput& in, int cpCode, const StandardOptions& o, double T, double p,
                   StandardValues& out) {
  auto at = [&](double t, StandardValues& o2, double& g, double& h) {
    const Functions ig = IdealGas(in, cpCode, o, t, o2);
    const double psat = VapourPressureAt(in.data, in.vpEquation, t, &o2.vpDeviation);
    if (!(psat > 0)) {
      o2.problems |= kNoVapourPressure;
      return false;
    }
    double hvap = 0;
    if (!EnthalpyOfVaporisationAt(in, o.hlvMethod, t, psat, hvap)) o2.problems |= kNoEnthalpyOfVaporisation;
    const double v = LiquidVolume(in, t);
    const double RT = kGasConstant * t;
    h = ig.h - hvap + v * (p - psat);
    g = ig.h - t * ig.s + RT * std::log(psat / kStandardPressure) + v * (p - psat);
    o2.psat = psat;
    o2.hvap = hvap;
    o2.v = v;
    return true;
  };
  double g = 0, h = 0;
  if (!at(T, out, g, h)) return;
  out.g = g;
  out.h = h;
  out.s = (h - g) / T;
  // cp of the liquid as it follows from this h(T).
  const double dT = 0.5;
  StandardValues scratch;
  double gUp = 0, hUp = 0, gDown = 0, hDown = 0;
  if (at(T + dT, scratch, gUp, hUp) && at(T - dT, scratch, gDown, hDown)) out.cp = (hUp - hDown) / (2 * dT);
}

}  // namespace

Role RoleOf(int cpEquation, PhaseChoiceCode phaseChoice) {
  if (cpEquation == kCpSolid) return Role::PureSolid;
  if (cpEquation == kCpLiquid) return Role::PureLiquid;
  return phaseChoice == kPhaseLiquid ? Role::LiquidMixture : Role::GasMixture;
}

bool HasConventionalEntropy(const SubstanceInput& in, Role role) {
  const KompRec& k = in.data.komp;
  const bool realState = role == Role::PureSolid || (role == Role::PureLiquid && RealStateMayBeLiquid(k.Phase));
  return (realState ? k.S298 : k.SIG) > 0;
}

StandardValues ComputeStandard(const SubstanceInput& in, Role role, const StandardOptions& o, double T, double p) {
  StandardValues out;
  const KompRec& k = in.data.komp;
  switch (role) {
    case Role::PureSolid: PurePhase(in, o, T, p, SolidVolume(in, T), out); break;
    case Role::PureLiquid:
      if (RealStateMayBeLiquid(k.Phase))
        PurePhase(in, o, T, p, LiquidVolume(in, T), out);
      else
        LiquidFromGas(in, IdealGasCpCode(in.data), o, T, p, out);
      break;
    case Role::LiquidMixture: LiquidFromGas(in, in.cpEquation, o, T, p, out); break;
    case Role::GasMixture: {
      const Functions ig = IdealGas(in, in.cpEquation, o, T, out);
      out.h = ig.h;
      out.s = ig.s;
      out.cp = ig.cp;
      out.g = ig.h - T * ig.s;
      // Below the limit of its molecule whatever its sign (a negative cp is an error besides).
      if (o.ulich != kUlichZeroDeltaCp && !(out.problems & kNoHeatCapacity) &&
          ig.cp < MolecularCpLimit(AtomCount(k.Formel.trimmed())))
        out.problems |= kCpBelowMolecularLimit;
      if (in.liquidDataWanted) {
        // The liquid's data for a calculation with both phases; missing ones are no error here.
        const double psat = VapourPressureAt(in.data, in.vpEquation, T, &out.vpDeviation);
        out.psat = psat;
        out.v = LiquidVolume(in, T);
        double hvap = 0;
        if (psat > 0 && EnthalpyOfVaporisationAt(in, o.hlvMethod, T, psat, hvap)) out.hvap = hvap;
      }
      break;
    }
  }
  return out;
}

int AtomCount(const std::string& formula) {
  int atoms = 0;
  std::size_t i = 0;
  while (i < formula.size()) {
    const unsigned char c = static_cast<unsigned char>(formula[i]);
    if (!std::isupper(c)) return 0;
    ++i;
    while (i < formula.size() && std::islower(static_cast<unsigned char>(formula[i]))) ++i;
    int count = 0;
    while (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i])) && count < 10000)
      count = count * 10 + (formula[i++] - '0');
    atoms += count == 0 ? 1 : count;
  }
  return atoms;
}

double MolecularCpLimit(int atoms) {
  if (atoms <= 0) return 0;
  const double limit = atoms == 1 ? 2.5 : atoms == 2 ? 3.5 : 4.0;
  return 0.97 * limit * kGasConstant;
}

}  // namespace qv::thermo
