#include "editor/GroupEstimation.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "dbcore/SubstanceRecord.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Joback's constants: the formation quantities in kJ/kmol, the heat-capacity coefficients.
constexpr double kKiloPerMol = 1000;  // kJ/mol to kJ/kmol
constexpr double kFormationH0 = 68290, kFormationG0 = 53880;
constexpr std::array<double, 4> kCp0 = {-37.93, 0.21, -3.91E-04, 2.06E-07};
// The boiling and melting temperatures, K.
constexpr double kTb0 = 198, kTf0 = 122;
// pc = 100 / (0.113 + 0.0032 nA - S_pc)^2 in kPa.
constexpr double kPc0 = 0.113, kPcPerAtom = 0.0032, kPcScale = 100;
// Vc = (17.5 + S_Vc) / 1000 in m^3/kmol.
constexpr double kVc0 = 17.5, kCm3PerMolToM3PerKmol = 1000;
// Tc = Tb / (0.584 + 0.965 S_Tc - S_Tc^2).
constexpr double kTc0 = 0.584, kTc1 = 0.965;

Message CountOutOfRange(int group) {
  return {std::string("The count of the group ") + kGroupIncrements[Idx(group)].text +
              " must be a whole number from -32768 to 32767.",
          "Execution not possible", MsgIcon::Exclamation, ControlName("txtInkr", group)};
}

template <class Increment>
double Sum(const GroupCounts& c, Increment increment) {
  double sum = 0;
  for (int i = 0; i < kGroupCount; ++i) sum += c.n[Idx(i)] * increment(i);
  return sum;
}

std::optional<double> Finite(double x) { return std::isfinite(x) ? std::optional<double>(x) : std::nullopt; }

// The increments and constants are decimal numbers of a few digits; what a sum of them holds
// beyond 12 significant digits is the noise of the binary addition (3.09999999999999E-09 for
// 3.1E-09), which the windows would show and hand on as typed.
constexpr int kSumDigits = 12;
double Shown(double sum) { return RoundedToSignificant(sum, kSumDigits); }

}  // namespace

bool GroupCounts::AnyPositive() const {
  return std::any_of(n.begin(), n.end(), [](int count) { return count > 0; });
}

CountsRead ReadCounts(const CountTexts& texts) {
  CountsRead read;
  for (int i = 0; i < kGroupCount; ++i) {
    const TypedNumber typed = ReadTypedValue(texts[Idx(i)]);
    if (typed.read == TypedRead::NoNumber || typed.read == TypedRead::BeyondRange) {
      read.outcome =
          Outcome::Refused({TypedRefusalText(std::string("The count of the group ") + kGroupIncrements[Idx(i)].text,
                                             texts[Idx(i)], typed.read, "Nothing is estimated."),
                            "Execution not possible", MsgIcon::Exclamation, ControlName("txtInkr", i)});
      return read;
    }
    const double value = typed.value;
    if (!ToInteger16(value, read.counts.n[Idx(i)])) {
      read.outcome = Outcome::Refused(CountOutOfRange(i));
      return read;
    }
    // A group is there for its rules when its count as typed is above 0, before rounding.
    if (i == kGroupChainNitrogen) read.counts.chainNitrogen = value > 0;
    if (i == kGroupImine) read.counts.imine = value > 0;
  }
  return read;
}

double GroupMolarMass(const GroupCounts& c) {
  return Shown(Sum(c, [](int i) { return kGroupIncrements[Idx(i)].M; }));
}

FormationEstimate EstimateFormation(const GroupCounts& c) {
  FormationEstimate f;
  f.H = Shown(kKiloPerMol * Sum(c, [](int i) { return kGroupIncrements[Idx(i)].dhf; }) + kFormationH0);
  if (!c.chainNitrogen)
    f.G = Shown(kKiloPerMol * Sum(c, [](int i) { return kGroupIncrements[Idx(i)].dgf; }) + kFormationG0);
  return f;
}

std::optional<std::array<double, 4>> EstimateCpCoefficients(const GroupCounts& c) {
  if (c.chainNitrogen) return std::nullopt;
  const auto& g = kGroupIncrements;
  return std::array<double, 4>{Shown(Sum(c, [&](int i) { return g[Idx(i)].cpA; }) + kCp0[0]),
                               Shown(Sum(c, [&](int i) { return g[Idx(i)].cpB; }) + kCp0[1]),
                               Shown(Sum(c, [&](int i) { return g[Idx(i)].cpC; }) + kCp0[2]),
                               Shown(Sum(c, [&](int i) { return g[Idx(i)].cpD; }) + kCp0[3])};
}

CriticalSums SumCriticalIncrements(const GroupCounts& c) {
  const auto& k = kCriticalIncrements;
  CriticalSums s;
  for (int i = 0; i < kGroupCount; ++i) {
    s.atoms += c.n[Idx(i)] * kGroupIncrements[Idx(i)].atoms;
    s.Vc += c.n[Idx(i)] * k[Idx(i)].Vc;
  }
  s.Tc = Sum(c, [&](int i) { return k[Idx(i)].Tc; });
  s.pc = Sum(c, [&](int i) { return k[Idx(i)].pc; });
  s.Tb = Sum(c, [&](int i) { return k[Idx(i)].Tb; });
  s.Tf = Sum(c, [&](int i) { return k[Idx(i)].Tf; });
  return s;
}

double EstimatedBoilingTemperature(const CriticalSums& s) { return kTb0 + s.Tb; }

CriticalEstimate EstimateCriticalData(const CriticalSums& s, double M, double Tb, bool chainNitrogen) {
  CriticalEstimate e;
  const double pcRoot = kPc0 + kPcPerAtom * s.atoms - s.pc;
  if (pcRoot != 0) e.pc = Finite(kPcScale / (pcRoot * pcRoot));
  // Below zero the correlation gives a negative critical temperature, which no substance has.
  const double tcDenominator = kTc0 + kTc1 * s.Tc - s.Tc * s.Tc;
  if (tcDenominator > 0) e.Tc = Finite(Tb / tcDenominator);
  if (chainNitrogen) return e;
  e.Tf = kTf0 + s.Tf;
  e.Vc = (kVc0 + s.Vc) / kCm3PerMolToM3PerKmol;
  if (*e.Vc > 0) e.rhoc = Finite(M / *e.Vc);
  return e;
}

std::optional<double> LeeKeslerOmega(double Tc, double Tb, double pAtm) {
  if (!(Tc > 0 && Tb > 0 && pAtm > 0)) return std::nullopt;
  const double theta = Tb / Tc;
  const double theta6 = std::pow(theta, 6);
  const double alpha = -std::log(pAtm) - 5.92714 + 6.09648 / theta + 1.28862 * std::log(theta) - 0.169347 * theta6;
  const double beta = 15.2518 - 15.6875 / theta - 13.4721 * std::log(theta) + 0.43577 * theta6;
  if (beta == 0) return std::nullopt;
  return Finite(alpha / beta);
}

}  // namespace qv
