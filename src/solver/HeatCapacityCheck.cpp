#include "solver/HeatCapacityCheck.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "exchange/SolverCodes.h"
#include "solver/Constants.h"
#include "solver/Stage2.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv::thermo {

namespace {

namespace codes = solverfiles::stage2;

// The findings of one substance, the most serious first.
enum class Finding { None, Negative, BelowLimit, BeyondRange };

// How far a set may be used beyond its limits before the run says so: a polynomial turns away
// from the data soon after its range, the bounded sinh/cosh form only slowly.
double RangeMargin(const CpUse& use) { return use.sinh ? kCpRangeMarginSinh : kCpRangeMarginPolynomial; }

bool BeyondRange(const CpUse& use) {
  if (!(use.at > 0)) return false;
  const double margin = RangeMargin(use);
  return (use.tHi > 0 && use.at > use.tHi + margin) || (use.tLo > 0 && use.at < use.tLo - margin);
}

Finding FindingOf(const StandardValues& v, CpCheckPoint point) {
  if (v.problems & kNegativeCp) return Finding::Negative;
  if (point == CpCheckPoint::NoEndTemperature) return Finding::None;
  if (point != CpCheckPoint::GivenTemperature && (v.problems & kCpBelowMolecularLimit)) return Finding::BelowLimit;
  return BeyondRange(v.cpUse) ? Finding::BeyondRange : Finding::None;
}

ReturnCode CodeOf(Finding f, CpCheckPoint point) {
  switch (f) {
    case Finding::Negative: return point == CpCheckPoint::PathDiagram ? codes::kCpBelowLimit : codes::kNegativeCp;
    case Finding::BelowLimit: return codes::kCpBelowLimit;
    case Finding::BeyondRange: return codes::kCpBeyondRange;
    case Finding::None: break;
  }
  return codes::kOk;
}

std::string Kelvin(double T) { return FormatFixed(T, 0) + " K"; }

// Where the temperature the cp was taken at lies against the set's limits.
std::string RangeText(const CpUse& use) {
  if (use.tHi > 0 && use.at > use.tHi) return "THi = " + Kelvin(use.tHi) + " passed";
  if (use.tLo > 0 && use.at < use.tLo) return "TLo = " + Kelvin(use.tLo) + " passed";
  return "within " + Kelvin(use.tLo) + " to " + Kelvin(use.tHi);
}

std::string FindingText(Finding f, const StandardValues& v, const std::string& formula) {
  switch (f) {
    case Finding::Negative:
      // From 298.15 K on its way: negative there already, or where it turns negative.
      if (v.negativeCpAt == kStandardTemperature) return "cp < 0 at 298.15 K, ";
      return "cp turns negative at T/K = " + FormatFixed(v.negativeCpAt, 1) + ", ";
    case Finding::BelowLimit:
      return "cp/(kJ/(kmol K)) = " + FormatFixed(v.cp, 2) + " below its molecular limit " +
             FormatFixed(MolecularCpLimit(AtomCount(formula)), 2) + ", ";
    case Finding::BeyondRange:
    case Finding::None: break;
  }
  return "";
}

const char* PointText(CpCheckPoint point) {
  switch (point) {
    case CpCheckPoint::GivenTemperature: return "Heat-capacity data at the given temperature";
    case CpCheckPoint::EndTemperature: return "Heat-capacity data at the end temperature";
    case CpCheckPoint::PathDiagram: return "Heat-capacity data along the path diagram, at";
    case CpCheckPoint::NoEndTemperature:
      return "Heat-capacity data where no end temperature was found, searched as far as";
  }
  return "";
}

// The coolest and hottest temperatures of a path diagram's rows (column 3).
bool RowTemperatures(const solverfiles::DiagramData& d, double& coolest, double& hottest) {
  constexpr std::size_t kTemperature = 3 - solverfiles::kFirstDiagramColumn;
  if (d.rows.empty()) return false;
  coolest = hottest = d.rows.front().values[kTemperature];
  for (const solverfiles::DiagramRow& row : d.rows) {
    coolest = std::min(coolest, row.values[kTemperature]);
    hottest = std::max(hottest, row.values[kTemperature]);
  }
  return true;
}

// The first check with a code decides; every line is kept.
void Add(const CpCheck& part, CpCheck& all) {
  if (all.code == codes::kOk && part.code != codes::kOk) {
    all.code = part.code;
    all.message = part.message;
  }
  all.lines.insert(all.lines.end(), part.lines.begin(), part.lines.end());
}

void Apply(const CpCheck& check, solverfiles::FromDl2& result) {
  if (check.code == codes::kOk) return;
  if (!codes::HasValues(check.code)) {
    result.code = check.code;
    result.message = check.message;
    return;
  }
  result.info.insert(result.info.end(), check.lines.begin(), check.lines.end());
  NoteWarning(check.code, check.message, result);
}

}  // namespace

std::string NameOf(const std::vector<std::string>& formulas, int i) {
  const std::string f = Idx(i) < formulas.size() ? formulas[Idx(i)] : "";
  return "(" + std::to_string(i + 1) + ") " + (f.empty() ? "substance " + std::to_string(i + 1) : f);
}

CpCheck CheckHeatCapacities(const std::vector<StandardValues>& values, double T, CpCheckPoint point,
                            const std::vector<std::string>& formulas) {
  CpCheck check;
  Finding worst = Finding::None;
  std::string found;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const StandardValues& v = values[i];
    const Finding f = FindingOf(v, point);
    if (f == Finding::None) continue;
    if (worst == Finding::None || f < worst) worst = f;
    const std::string formula = i < formulas.size() ? formulas[i] : "";
    found += (found.empty() ? "" : "; ") + NameOf(formulas, static_cast<int>(i)) + ": " + FindingText(f, v, formula) +
             RangeText(v.cpUse);
  }
  if (worst == Finding::None) return check;
  check.code = CodeOf(worst, point);
  check.message = std::string(PointText(point)) + " T/K = " + FormatFixed(T, 1) + ": " + found;
  check.lines.push_back(check.message);
  return check;
}

void CheckResultHeatCapacities(const solverfiles::ToDal2& task, const std::vector<SubstanceData>& substances,
                               const StandardTable* table, const solverfiles::DiagramData* diagram,
                               solverfiles::FromDl2& result) {
  if (task.kSource == solverfiles::kKWithoutDatabase || substances.size() != Idx(task.substances)) return;
  std::optional<StandardTable> own;
  if (!table) table = &own.emplace(task, substances);
  std::vector<std::string> formulas;
  for (const SubstanceData& s : substances) formulas.push_back(s.komp.Formel.trimmed());
  const double T = result.head.T;
  const bool isothermal = IsIsothermal(task.reactionType);
  CpCheck all =
      CheckHeatCapacities(table->CheckedAt(T, task.p), T,
                          isothermal ? CpCheckPoint::GivenTemperature : CpCheckPoint::EndTemperature, formulas);
  double coolest = 0, hottest = 0;
  if (!isothermal && diagram && RowTemperatures(*diagram, coolest, hottest))
    for (double Tpath : {coolest, hottest})
      if (Tpath != T)
        Add(CheckHeatCapacities(table->CheckedAt(Tpath, task.p), Tpath, CpCheckPoint::PathDiagram, formulas), all);
  Apply(all, result);
}

void TriedTemperatures::Add(double T) {
  if (!(T > 0)) return;
  coolest = coolest > 0 ? std::min(coolest, T) : T;
  hottest = std::max(hottest, T);
}

CpCheck CheckWhereNoEndTemperature(const StandardTable& table, double p, const TriedTemperatures& tried,
                                   const std::vector<std::string>& formulas) {
  CpCheck all;
  for (double T : {tried.hottest, tried.coolest})
    if (T > 0) Add(CheckHeatCapacities(table.CheckedAt(T, p), T, CpCheckPoint::NoEndTemperature, formulas), all);
  return all;
}

}  // namespace qv::thermo
