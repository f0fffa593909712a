#include "definition/ModelView.h"

#include "common/Index.h"
#include "database/DataAvailability.h"
#include "database/Unifac.h"
#include "dbcore/SubstanceRecord.h"
#include "definition/MixtureChange.h"
#include "definition/ModelChoice.h"
#include "exchange/CodeNames.h"

#include <algorithm>

namespace qv {
namespace {

bool Flag(const std::vector<bool>& v, int i) { return Idx(i) < v.size() && v[Idx(i)]; }

int ShownSubstances(const ProjectState& st) {
  return std::clamp(std::min<int>(st.KompCount, static_cast<int>(st.Komp.size()) - 1), 0, kMatrixSize);
}

template <class Code, class NameOf>
ListChoice ListOf(const std::vector<Code>& codes, int position, NameOf name) {
  ListChoice list;
  for (Code code : codes) list.items.push_back({name(code), ItemNumber(code)});
  list.position = position < static_cast<int>(codes.size()) ? position : -1;
  return list;
}

std::string ShownName(const KompRec& k) {
  const std::string name = k.Name.trimmed();
  return Trim(name.substr(0, name.find(';')));
}

// The stored equation when the data offer it, else the first one offered.
void ChooseVapourPressure(const ProjectState& st, int i, SubstanceModels& row) {
  const std::vector<int> codes = VpEquationChoices(st, i);
  const int stored = st.VpEquation.at(Idx(i));
  const bool offered = std::find(codes.begin(), codes.end(), stored) != codes.end();
  row.vapourPressure = ListOf(codes, offered ? ListPosition(codes, stored) : 0,
                              [&st](int code) { return st.VpEquationNames.at(Idx(code)).trimmed(); });
  row.vpCode = row.vapourPressure.CodeOr(stored);
}

// The stored function brought into line with the ideal-gas data; a solid or liquid function is
// shown alone, and chosen when it is the only one offered.
void ChooseHeatCapacity(const ProjectState& st, int i, SubstanceModels& row) {
  const bool poly = Flag(st.CpIgPolyAvailable, i), sinh = Flag(st.CpIgSinhAvailable, i);
  const std::vector<int> codes = CpChoices(st, i);
  const bool condensedOnly = codes.size() == 1 && (codes[0] == kCpSolid || codes[0] == kCpLiquid);
  const int stored = codes == std::vector<int>{kCpNone} ? kCpNone : condensedOnly ? codes[0] : st.CpEquation.at(Idx(i));
  const int aligned = AlignedCpEquation(stored, poly, sinh);
  const auto name = [&st](int code) { return st.CpEquationNames.at(Idx(code)); };
  row.cpFixed = aligned == kCpSolid || aligned == kCpLiquid;
  if (row.cpFixed) {
    row.heatCapacity = ListOf(std::vector<int>{aligned}, 0, name);
    row.cpCode = aligned;
    return;
  }
  row.heatCapacity = ListOf(codes, codes.empty() ? -1 : CpPosition(aligned, poly), name);
  row.cpCode = ChosenCpCode(row.heatCapacity.CodeOr(aligned), aligned);
}

SubstanceModels RowOf(const ProjectState& st, int i) {
  SubstanceModels row;
  row.name = ShownName(st.Komp.at(Idx(i)));
  ChooseVapourPressure(st, i, row);
  ChooseHeatCapacity(st, i, row);
  row.henry = Flag(st.UseHenry, i);
  row.rhoLiquid = st.RhoLiquid.at(Idx(i)).TLo > 0;
  row.rhoSolid = Flag(st.RhoSolidAvailable, i);
  row.cpSolid = Flag(st.CpSolidAvailable, i);
  row.cpLiquid = Flag(st.CpLiquidAvailable, i);
  return row;
}

void ChooseVapourModel(const ProjectState& st, ModelView& v) {
  const std::vector<VapourModelCode> models = VapourModelChoices(st.AllCritical, st.AllOmega);
  v.vapourModels = ListOf(models, VapourModelPosition(st.VapourModel, models),
                          [&st](VapourModelCode code) { return VapourModelName(st, code); });
  v.vapourModel = v.vapourModels.CodeOr(kGasIdeal);
  v.mixingRule = ShownMixingRule(st.MixingRule, v.vapourModel);
  v.mixingRules = ListOf(MixingRuleChoices(v.vapourModel), MixingRulePosition(v.mixingRule, v.vapourModel),
                         [&st](MixingRuleCode code) { return MixingRuleName(st, code); });
  const bool cubic = IsCubicGasModel(v.vapourModel);
  v.mixingRuleCaption = IsVirialGasModel(v.vapourModel) ? "Mixing Rule for Virial Coefficient:"
                        : cubic                         ? "Mixing Rule for EOS-Par. A:"
                                                        : "";
  v.kijEnabled = v.vapourModel != kGasIdeal && v.mixingRule != kMixLewis;
  v.kijCaption = cubic ? "Search for/Input k(ij)-parameters" : "View/Input k(ij)-parameters";
}

// The rule the project keeps for the rule a list shows: the lists show no k(ij) variant, so a
// stored variant stays as long as its rule is shown (it follows the k(ij) values at "Models OK").
MixingRuleCode KeptMixingRule(MixingRuleCode stored, MixingRuleCode shown, VapourModelCode vapourModel) {
  const MixingRuleCode rule = ShownMixingRule(shown, vapourModel);
  return MixingRuleForKij(stored, false) == rule ? stored : rule;
}

// Stores a code; a change marks the project as changed.
template <class Code>
void Store(ProjectState& st, Code& code, Code value) {
  if (code != value) st.ProjectChanged = true;
  code = value;
}

}  // namespace

int ChosenCpCode(int listedCode, int shownCode) {
  return listedCode == kCpSolid || listedCode == kCpLiquid ? shownCode : listedCode;
}

MixingRuleCode ShownMixingRule(MixingRuleCode rule, VapourModelCode vapourModel) {
  if (rule == kMixingRuleUnset) rule = kMixVanDerWaals;
  if (vapourModel == kGasIdeal) return rule;
  if (IsVirialGasModel(vapourModel) && (rule == kMixChueh || rule == kMixChuehKij)) return kMixLewis;
  return MixingRuleForKij(rule, false);
}

ModelView BuildModelView(const ProjectState& st) {
  ModelView v;
  for (int i = 1; i <= ShownSubstances(st); ++i) v.substances.push_back(RowOf(st, i));

  const bool orig = st.OrigUnifUsable, mod = st.ModUnifUsable;
  const std::vector<GeModelCode> ge = GEModelChoices(orig, mod);
  v.activityModels = ListOf(ge, ListPosition(ge, UsableGEModel(st.GEModel, orig, mod)), GEModelName);
  v.geModel = v.activityModels.CodeOr(kGeIdealMixture);
  v.geParUnit = st.GEParUnit;
  v.geParameters = GEModelHasParameters(v.geModel);

  ChooseVapourModel(st, v);

  constexpr auto options = CodesOf(kUlichOptionNames);
  v.ulichOption = st.UlichOption;
  v.ulich = ListOf(std::vector<UlichOptionCode>(options.begin(), options.end()), UlichPosition(st.UlichOption),
                   [](UlichOptionCode option) { return NameOf(kUlichOptionNames, option, &UlichOptionNames::window); });
  return v;
}

ModelEntry EntryOf(const ModelView& view) {
  ModelEntry e;
  for (const SubstanceModels& row : view.substances) {
    e.vpCodes.push_back(row.vpCode);
    e.cpCodes.push_back(row.cpCode);
    e.henry.push_back(row.henry);
  }
  e.geModel = view.geModel;
  e.geParUnit = view.geParUnit;
  e.vapourModel = view.vapourModel;
  e.mixingRule = view.mixingRule;
  e.ulichOption = view.ulichOption;
  return e;
}

void RefreshModelData(Env& env) {
  ProjectState& st = env.st;
  RefreshDataAvailability(st);
  // UNIFAC needs the groups of database substances; a project without database has none.
  if (st.NoDbProject)
    st.ModUnifUsable = st.OrigUnifUsable = false;
  else
    CheckUnifacParameters(env);
}

void ApplyModelChoices(Env& env, const ModelEntry& e) {
  ProjectState& st = env.st;
  const int rows =
      std::min({static_cast<int>(e.vpCodes.size()), static_cast<int>(e.cpCodes.size()), ShownSubstances(st)});
  for (int i = 1; i <= rows; ++i) {
    Store(st, st.VpEquation.at(Idx(i)), e.vpCodes[Idx(i - 1)]);
    Store(st, st.CpEquation.at(Idx(i)), e.cpCodes[Idx(i - 1)]);
  }
  Store(st, st.GEModel, e.geModel);
  Store(st, st.GEParUnit, e.geParUnit);
  // Another model chosen is the user's choice now; the one the data took away stays while the
  // list could offer nothing else.
  if (e.vapourModel != st.VapourModel) st.VapourModelTakenByData = kVapourModelUnset;
  Store(st, st.VapourModel, e.vapourModel);
  Store(st, st.MixingRule, KeptMixingRule(st.MixingRule, e.mixingRule, e.vapourModel));
  Store(st, st.UlichOption, e.ulichOption);
}

Outcome ApplyModels(Env& env, const ModelEntry& e) {
  ProjectState& st = env.st;
  ApplyModelChoices(env, e);
  st.WilsonParOk = WilsonParametersOk(st);
  const int rows = std::min(static_cast<int>(e.henry.size()), ShownSubstances(st));
  for (int i = 1; i <= rows; ++i) {
    const bool henry = e.henry[Idx(i - 1)];
    if (st.UseHenry.at(Idx(i)) != henry) st.ProjectChanged = true;
    st.UseHenry[Idx(i)] = henry;
  }
  Store(st, st.MixingRule, MixingRuleForKij(st.MixingRule, KijPresent(st)));
  if (!st.WilsonParOk)
    return Outcome::Refused({"WILSON-Parameter LAMBDA = 0 not allowed!" + st.NL + "(Valid for all subsystems i - j)." +
                                 st.NL + "=> Input GE-Parameters",
                             "WARNING", MsgIcon::Exclamation});
  st.ProjectComplete = true;
  for (Menu m :
       {Menu::mnuModell, Menu::mnuStoechio, Menu::mnuOptions, Menu::mnuSaveProject, Menu::mnuCalc, Menu::SaveButton})
    env.ui.SetMenuEnabled(m, true);
  // The conditions follow the models: a pure phase goes with the heat capacity chosen.
  ShowConditionsAnew(env);
  return {};
}

}  // namespace qv
