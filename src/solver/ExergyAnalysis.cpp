/*
 * Reads chemical exergies from the substance records, adds up a state's exergy from its amounts,
 * and scales a process's exergy terms to percent of the start exergy. ChemicalExergies supplies
 * the chemical vector that StateExergy reads.
 */
#include "solver/ExergyAnalysis.h"

namespace qv::thermo {

namespace {

constexpr double kPercent = 100;

float ExergyByTable(const KompRec& k, ExergyTableCode exergyTable) {
  switch (exergyTable) {
    case kExergyTable1: return k.Ex0Chem;
    case kExergyTable2: return k.DbWert1;
    case kExergyTable3: return k.DbWert2;
    // A code that names no table gives 0, which ChemicalExergies reports as unknown.
    default: return 0;
  }
}

}  // namespace

std::vector<std::optional<double>> ChemicalExergies(const std::vector<SubstanceData>& substances,
                                                    ExergyTableCode exergyTable) {
  std::vector<std::optional<double>> exergies;
  for (const SubstanceData& s : substances) {
    // 0 is the record's "not known"; a known zero is stored as a tiny value and counts as 0.
    const float stored = ExergyByTable(s.komp, exergyTable);
    if (stored == 0)
      exergies.emplace_back(std::nullopt);
    else
      exergies.emplace_back(static_cast<double>(stored));
  }
  return exergies;
}

double StateExergy(const std::vector<double>& n, double availableEnergy, const std::vector<double>& chemical,
                   const DeadState& dead) {
  double e = availableEnergy;
  // chemical and dead.hMinusTuS need at least n.size() entries.
  for (std::size_t i = 0; i < n.size(); ++i) e += n[i] * (chemical[i] - dead.hMinusTuS[i]);
  return e;
}

ExergyShares SharesOf(double start, double end, double reactionGibbs, double heatExergy, double lost) {
  // A start of zero, negative or NaN gives all-zero shares instead of dividing.
  if (!(start > 0)) return {};
  // E.g. start 200 gives f = 0.5, so lost 10 reports as 5 percent.
  const double f = kPercent / start;
  // The signs flip so that each share counts as given off.
  return {-reactionGibbs * f, -heatExergy * f, (start - end) * f, lost * f};
}

}  // namespace qv::thermo
