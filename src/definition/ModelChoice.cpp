#include "definition/ModelChoice.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "dbcore/SubstanceRecord.h"
#include "definition/Stoichiometry.h"
#include "exchange/CodeNames.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

bool Flag(const std::vector<bool>& v, int i) { return Idx(i) < v.size() && v[Idx(i)]; }

// The vapour models and the mixing rules in the order of their name lists.
std::vector<VapourModelCode> VapourModelCodes() {
  std::vector<VapourModelCode> codes;
  for (const VapourModelRow& row : kVapourModelRows) codes.push_back(row.code);
  return codes;
}
const std::vector<VapourModelCode> kVapourModels = VapourModelCodes();
const std::vector<MixingRuleCode> kListedMixingRules = {kMixLewis, kMixVanDerWaals, kMixChueh};

}  // namespace

std::vector<int> VpEquationChoices(const ProjectState& st, int i) {
  std::vector<int> codes;
  for (int code : {kVpFrostKalkwarf, kVpWagner, kVpAntoineLow, kVpAntoineHigh, kVpAugust})
    if (Idx(i) < st.VpAvailable.size() && st.VpAvailable[Idx(i)][Idx(code)]) codes.push_back(code);
  if (codes.empty()) codes.push_back(kVpNone);
  return codes;
}

std::vector<int> CpChoices(const ProjectState& st, int i) {
  std::vector<int> codes;
  if (Flag(st.CpIgPolyAvailable, i)) codes.push_back(kCpIdealGasPolynomial);
  if (Flag(st.CpIgSinhAvailable, i)) codes.push_back(kCpIdealGasSinh);
  if (!codes.empty()) return codes;
  // A substance whose only heat capacity is that of the solid (graphite) can only be a pure solid
  // phase: it is offered as one before the conditions window has marked it.
  const bool onlySolid = Flag(st.CpSolidAvailable, i) && !Flag(st.CpLiquidAvailable, i);
  if (Flag(st.PureS, i) || (onlySolid && !Flag(st.PureL, i))) {
    if (Flag(st.CpSolidAvailable, i)) codes.push_back(kCpSolid);
  } else if (Flag(st.PureL, i)) {
    if (Flag(st.CpLiquidAvailable, i)) codes.push_back(kCpLiquid);
  } else {
    codes.push_back(kCpNone);
  }
  return codes;
}

int AlignedCpEquation(int code, bool polynomial, bool sinh) {
  switch (code) {
    case kCpNone:
    case kCpIdealGasSinh: return sinh ? kCpIdealGasSinh : polynomial ? kCpIdealGasPolynomial : kCpNone;
    case kCpIdealGasPolynomial: return polynomial ? kCpIdealGasPolynomial : sinh ? kCpIdealGasSinh : kCpNone;
    default: return code;
  }
}

int CpPosition(int code, bool polynomial) { return code == kCpIdealGasSinh && polynomial ? 1 : 0; }

std::vector<GeModelCode> GEModelChoices(bool orig, bool mod) {
  std::vector<GeModelCode> codes = {kGeIdealMixture, kGeWilson, kGeNrtl};
  if (orig) codes.push_back(kGeOriginalUnifac);
  if (mod) codes.push_back(kGeModifiedUnifac);
  return codes;
}

GeModelCode UsableGEModel(GeModelCode model, bool orig, bool mod) {
  if ((model == kGeOriginalUnifac && !orig) || (model == kGeModifiedUnifac && !mod)) return kGeWilson;
  return model;
}

std::string GEModelName(GeModelCode code) { return NameOf(kGeModelNames, code, &GeModelNames::window); }

std::vector<VapourModelCode> VapourModelChoices(bool allCritical, bool allOmega) {
  if (allCritical && allOmega) return kVapourModels;
  return {kGasIdeal};
}

int VapourModelPosition(VapourModelCode model, const std::vector<VapourModelCode>& choices) {
  // The virial variants of the solver files select the virial equation.
  const VapourModelRow* row = VapourModelRowOf(model);
  const int position = ListPosition(kVapourModels, row ? row->code : model);
  return position < static_cast<int>(choices.size()) ? position : 0;
}

std::string VapourModelName(const ProjectState& st, VapourModelCode code) {
  const int index = IndexIn(kVapourModels, code);
  return index < 0 ? "" : st.VapourModelNames[Idx(index)].trimmed();
}

std::vector<MixingRuleCode> MixingRuleChoices(VapourModelCode vapourModel) {
  if (IsVirialGasModel(vapourModel)) return {kMixLewis, kMixVanDerWaals};
  if (IsCubicGasModel(vapourModel)) return {kMixLewis, kMixVanDerWaals, kMixChueh};
  return {};
}

int MixingRulePosition(MixingRuleCode rule, VapourModelCode vapourModel) {
  const int position = IndexIn(kListedMixingRules, MixingRuleForKij(rule, false));
  return position < static_cast<int>(MixingRuleChoices(vapourModel).size()) ? position : -1;
}

std::string MixingRuleName(const ProjectState& st, MixingRuleCode code) {
  const int index = IndexIn(kListedMixingRules, code);
  return index < 0 ? "" : st.MixingRuleNames[Idx(index)].trimmed();
}

bool KijPresent(const ProjectState& st) {
  double sum = 0;
  const int n = std::min(st.KompCount, st.BinaryPar.N());
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = kKijFirstParameter; k <= kKijLastParameter; ++k)
        sum += std::fabs(static_cast<double>(st.BinaryPar(k, i, j)));
  return sum > 1e-6;
}

MixingRuleCode MixingRuleForKij(MixingRuleCode rule, bool present) {
  if (present) return rule == kMixVanDerWaals ? kMixVanDerWaalsKij : rule == kMixChueh ? kMixChuehKij : rule;
  return rule == kMixVanDerWaalsKij ? kMixVanDerWaals : rule == kMixChuehKij ? kMixChueh : rule;
}

bool WilsonParametersOk(const ProjectState& st) {
  if (st.GEModel != kGeWilson || st.GEParUnit != kParDimensionless) return true;
  const int n = std::min(st.KompCount, st.BinaryPar.N());
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (std::fabs(st.BinaryPar(1, i, j)) < 1e-6f || std::fabs(st.BinaryPar(2, j, i)) < 1e-6f) return false;
  return true;
}

int UlichPosition(UlichOptionCode option) {
  const UlichOptionNames* row = NamesOf(kUlichOptionNames, option);
  return row ? static_cast<int>(row - kUlichOptionNames.data()) : 0;
}

void AskDeltaCpTemperature(Env& env) {
  ProjectState& st = env.st;
  const std::string prompt = kCrLf + kCrLf + kCrLf + "T-Input in K" + kCrLf + "T / K =";
  double t = -1;
  while (!(t >= 0) || !std::isfinite(t)) {
    const auto answer = env.dlg.Input(prompt, "T-input for delta(R)cp = const.", StrNumber(st.DeltaCpTemperature));
    t = CellNumber(answer.value_or("")).value_or(-1);
  }
  st.DeltaCpTemperature = t;
  if (t == 0) st.UlichOption = kUlichZeroDeltaCp;
}

}  // namespace qv
