#include "definition/ModelChoice.h"

#include "common/Index.h"

#include "common/NumberText.h"
#include "definition/Stoichiometry.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

bool Flag(const std::vector<bool>& v, int i) { return Idx(i) < v.size() && v[Idx(i)]; }

}  // namespace

int ListPosition(const std::vector<int>& codes, int code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  return it == codes.end() ? 0 : static_cast<int>(it - codes.begin());
}

std::vector<int> VpEquationChoices(const ProjectState& st, int i) {
  std::vector<int> codes;
  for (int code : {4, 5, 1, 2, 6})
    if (Idx(i) < st.VpAvailable.size() && st.VpAvailable[Idx(i)][Idx(code)]) codes.push_back(code);
  if (codes.empty()) codes.push_back(0);
  return codes;
}

std::vector<int> CpChoices(const ProjectState& st, int i) {
  std::vector<int> codes;
  if (Flag(st.CpIgPolyAvailable, i)) codes.push_back(1);
  if (Flag(st.CpIgSinhAvailable, i)) codes.push_back(2);
  if (!codes.empty()) return codes;
  if (Flag(st.PureS, i)) {
    if (Flag(st.CpSolidAvailable, i)) codes.push_back(3);
  } else if (Flag(st.PureL, i)) {
    if (Flag(st.CpLiquidAvailable, i)) codes.push_back(4);
  } else {
    codes.push_back(0);
  }
  return codes;
}

int AlignedCpEquation(int code, bool polynomial, bool sinh) {
  switch (code) {
    case 0:
    case 2:
      return sinh ? 2 : polynomial ? 1 : 0;
    case 1:
      return polynomial ? 1 : sinh ? 2 : 0;
    default:
      return code;
  }
}

int CpPosition(int code, bool polynomial) { return code == 2 && polynomial ? 1 : 0; }

std::vector<int> GEModelChoices(bool orig, bool mod) {
  std::vector<int> codes = {0, 1, 2};
  if (orig) codes.push_back(5);
  if (mod) codes.push_back(6);
  return codes;
}

int UsableGEModel(int model, bool orig, bool mod) {
  if ((model == 5 && !orig) || (model == 6 && !mod)) return 1;
  return model;
}

std::string GEModelName(int code) {
  switch (code) {
    case 0: return "Ideal mixture";
    case 1: return "Wilson";
    case 2: return "NRTL";
    case 5: return "Original UNIFAC";
    case 6: return "Modified UNIFAC (Dortmund)";
    default: return "";
  }
}

std::vector<int> VapourModelChoices(bool allCritical, bool allOmega) {
  if (allCritical && allOmega) return {0, 1, 4, 5};
  return {0};
}

int VapourModelPosition(int model, const std::vector<int>& choices) {
  int position = 0;
  if (model >= 1 && model <= 3) position = 1;
  if (model == 4) position = 2;
  if (model == 5) position = 3;
  return position < static_cast<int>(choices.size()) ? position : 0;
}

std::string VapourModelName(const ProjectState& st, int code) {
  const int index = code == 0 ? 0 : code == 1 ? 1 : code == 4 ? 2 : code == 5 ? 3 : -1;
  return index < 0 ? "" : st.VapourModelNames[Idx(index)].trimmed();
}

std::vector<int> MixingRuleChoices(int vapourModel) {
  if (vapourModel == 1) return {1, 2};
  if (vapourModel == 4 || vapourModel == 5) return {1, 2, 4};
  return {};
}

int MixingRulePosition(int rule, int vapourModel) {
  const int position = rule == 1 ? 0 : (rule == 2 || rule == 3) ? 1 : (rule == 4 || rule == 5) ? 2 : -1;
  return position < static_cast<int>(MixingRuleChoices(vapourModel).size()) ? position : -1;
}

std::string MixingRuleName(const ProjectState& st, int code) {
  const int index = code == 1 ? 0 : code == 2 ? 1 : code == 4 ? 2 : -1;
  return index < 0 ? "" : st.MixingRuleNames[Idx(index)].trimmed();
}

bool KijPresent(const ProjectState& st) {
  double sum = 0;
  const int n = std::min(st.KompCount, st.BinaryPar.N());
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      sum += std::fabs(static_cast<double>(st.BinaryPar(7, i, j))) + std::fabs(static_cast<double>(st.BinaryPar(8, i, j)));
  return sum > 1e-6;
}

int MixingRuleForKij(int rule, bool present) {
  if (present) return rule == 2 ? 3 : rule == 4 ? 5 : rule;
  return rule == 3 ? 2 : rule == 5 ? 4 : rule;
}

bool WilsonParametersOk(const ProjectState& st) {
  if (st.GEModel != 1 || st.GEParUnit != 2) return true;
  const int n = std::min(st.KompCount, st.BinaryPar.N());
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (std::fabs(st.BinaryPar(1, i, j)) < 1e-6f || std::fabs(st.BinaryPar(2, j, i)) < 1e-6f) return false;
  return true;
}

const std::vector<UlichEntry>& UlichEntries() {
  static const std::vector<UlichEntry> entries = {
      {" from equ. cp(k) = f(T), special", 5,
       " \"special variant\": In the range of validity holds cp(k) = f(T), for T>Tmax holds cp(k) = const = "
       "cp(k),Tmax; applied only to polynomials, not to sinh-equ."},
      {" from equ. cp(k) = f(T) for all temperat.", 0,
       " delta(R)cp from cp(k) = f(T), also when T is higher than T(upper limit) "},
      {" ULICH's 1st approx.", 1, " delta(R)cp = 0; i. e. no heat capacities are needed for the calculation "},
      {" ULICH's 2nd approx.", 2, " delta(R)cp from heat capacities for 298.15 K "},
      {" ULICH's 3rd approx.", 3, " delta(R)cp from heat capacities for mean value of T "},
      {" cp(k) = const, T chosen", 4, " delta(R)cp from heat capacities for your chosen temperature "}};
  return entries;
}

int UlichPosition(int option) { return option >= 5 ? 0 : option + 1; }

void AskDeltaCpTemperature(Env& env) {
  ProjectState& st = env.st;
  const std::string prompt = kCrLf + kCrLf + kCrLf + "T-Input in K" + kCrLf + "T / K =";
  double t = -1;
  while (!(t >= 0) || !std::isfinite(t)) {
    const auto answer = env.dlg.Input(prompt, "T-input for delta(R)cp = const.", StrNumber(st.DeltaCpTemperature));
    t = CellNumber(answer.value_or("")).value_or(-1);
  }
  st.DeltaCpTemperature = t;
  if (t == 0) st.UlichOption = 1;
}

}  // namespace qv
