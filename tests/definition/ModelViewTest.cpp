// The model window's logic without a display: the lists it offers with their codes, the choices
// it shows, and what the user's choices change.
#include "DefinitionFixture.h"
#include "dbcore/SubstanceRecord.h"
#include "definition/ModelChoice.h"
#include "definition/ModelView.h"
#include "shell/MainLogic.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Collects the codes in shown order, so the comparisons check the order as well as the members.
std::vector<int> Codes(const ListChoice& list) {
  std::vector<int> codes;
  for (const ListItem& c : list.items) codes.push_back(c.code);
  return codes;
}
// The codes of a list of one enumeration's codes.
template <CodeEnum E>
std::vector<E> CodesOf(const ListChoice& list) {
  std::vector<E> codes;
  // Each item's integer code is turned back into the enumeration so lists compare as typed codes.
  for (int number : Codes(list)) codes.push_back(CodeOfItem<E>(number));
  return codes;
}

// Two substances with the name lists of the program. The start-up claims the day's record file in
// the program folder: a folder of the test's own keeps it out of the folder the tests run in.
struct ModelFixture : test::DefinitionFixture {
  test::TempDir programFolder;
  ModelFixture() {
    // The program folder must be set before start-up, which claims its record file there.
    st.AppPath = programFolder.str();
    InitialiseAtStartup(env, false);
    st.KompCount = 2;
    RedimComponents(st, 2);
    // The view shows only the text before the semicolon, so the row name is "ethanol".
    st.Komp[1].Name = "ethanol;alcohol";
    st.Komp[2].Name = "water";
  }
};

// A stored equation that is still offered keeps its position, for example 1 in {5, 1} gives
// position 1. An unset code or one no longer offered takes the first entry, and no data gives the
// single code 0.
TEST(ModelView, VapourPressureEquationOfASubstance) {
  struct Case {
    const char* name;
    std::vector<int> available;
    int stored;
    std::vector<int> offered;
    int position, code;
  };
  const Case cases[] = {
      {"the stored equation is offered", {1, 5}, 1, {5, 1}, 1, 1},
      {"nothing chosen yet: the first one", {1, 5}, 0, {5, 1}, 0, 5},
      {"stored, but no longer offered", {2, 6}, 5, {2, 6}, 0, 2},
      {"no data: none", {}, 4, {0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelFixture f;
    for (int code : c.available) f.st.VpAvailable[1][static_cast<std::size_t>(code)] = true;
    f.st.VpEquation[1] = c.stored;
    const SubstanceModels row = BuildModelView(f.st).substances.at(0);
    EXPECT_EQ(Codes(row.vapourPressure), c.offered);
    EXPECT_EQ(row.vapourPressure.position, c.position);
    EXPECT_EQ(row.vpCode, c.code);
    EXPECT_EQ(row.name, "ethanol");
    // Building the view only shows the choice; the stored code stays as it was until a choice is
    // applied.
    EXPECT_EQ(f.st.VpEquation[1], c.stored);  // shown, not stored
  }
}

// With both ideal-gas functions and nothing stored, the sinh function 2 is shown at position 1. A
// list holding only 3 or 4 is fixed. A pure solid without its function gets an empty list,
// position -1 and code 0.
TEST(ModelView, HeatCapacityFunctionOfASubstance) {
  struct Case {
    const char* name;
    bool poly, sinh, pureS, solidData, pureL, liquidData;
    int stored;
    std::vector<int> offered;
    int position, code;
    bool fixed;
  };
  const Case cases[] = {
      {"both ideal-gas functions: the sinh function", true, true, false, false, false, false, 0, {1, 2}, 1, 2, false},
      {"the polynomial chosen stays", true, true, false, false, false, false, 1, {1, 2}, 0, 1, false},
      {"only the polynomial", true, false, false, false, false, false, 2, {1}, 0, 1, false},
      {"no data: none", false, false, false, false, false, false, 1, {0}, 0, 0, false},
      {"a pure solid with its function, chosen", false, false, true, true, false, false, 3, {3}, 0, 3, true},
      {"a pure liquid with its function, chosen", false, false, false, false, true, true, 4, {4}, 0, 4, true},
      {"a pure solid without its function", false, false, true, false, false, false, 0, {}, -1, 0, false},
      {"only a solid function: chosen before the mark", false, false, false, true, false, false, 0, {3}, 0, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelFixture f;
    f.st.CpIgPolyAvailable[1] = c.poly;
    f.st.CpIgSinhAvailable[1] = c.sinh;
    f.st.PureS[1] = c.pureS;
    f.st.CpSolidAvailable[1] = c.solidData;
    f.st.PureL[1] = c.pureL;
    f.st.CpLiquidAvailable[1] = c.liquidData;
    f.st.CpEquation[1] = c.stored;
    const SubstanceModels row = BuildModelView(f.st).substances.at(0);
    EXPECT_EQ(Codes(row.heatCapacity), c.offered);
    EXPECT_EQ(row.heatCapacity.position, c.position);
    EXPECT_EQ(row.cpCode, c.code);
    EXPECT_EQ(row.cpFixed, c.fixed);
  }
}

// A usable stored model is kept. An unusable UNIFAC variant becomes Wilson, but a code no list
// holds becomes the ideal mixture. In these cases the binary parameters are enabled only for
// Wilson and NRTL.
TEST(ModelView, ActivityModelsFollowTheUsableUnifacVariants) {
  struct Case {
    const char* name;
    bool orig, mod;
    GeModelCode stored;
    std::vector<GeModelCode> offered;
    GeModelCode model;
    bool parameters;
  };
  const std::vector<GeModelCode> plain = {kGeIdealMixture, kGeWilson, kGeNrtl};
  const std::vector<GeModelCode> both = {kGeIdealMixture, kGeWilson, kGeNrtl, kGeOriginalUnifac, kGeModifiedUnifac};
  const std::vector<GeModelCode> original = {kGeIdealMixture, kGeWilson, kGeNrtl, kGeOriginalUnifac};
  const Case cases[] = {
      {"NRTL", false, false, kGeNrtl, plain, kGeNrtl, true},
      {"both UNIFAC variants usable", true, true, kGeModifiedUnifac, both, kGeModifiedUnifac, false},
      {"a UNIFAC variant no longer usable: Wilson", true, false, kGeModifiedUnifac, original, kGeWilson, true},
      {"a code no list holds: the ideal mixture", false, false, kGeUniquac, plain, kGeIdealMixture, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelFixture f;
    f.st.OrigUnifUsable = c.orig;
    f.st.ModUnifUsable = c.mod;
    f.st.GEModel = c.stored;
    const ModelView v = BuildModelView(f.st);
    EXPECT_EQ(CodesOf<GeModelCode>(v.activityModels), c.offered);
    EXPECT_EQ(v.geModel, c.model);
    EXPECT_EQ(v.geParameters, c.parameters);
    // The item at the shown position must carry the name of the model chosen.
    EXPECT_EQ(v.activityModels.items[static_cast<std::size_t>(v.activityModels.position)].text, GEModelName(c.model));
  }
}

// The ideal gas shows no rules and no caption, but its stored rule is left as it is. A rule the
// virial list lacks becomes Lewis'. A k(ij) variant is shown as its base rule with k(ij) enabled.
// With no rule stored, a cubic equation shows van der Waals. The caption depends on whether the
// virial or a cubic equation is shown.
TEST(ModelView, VapourModelsAndTheirMixingRules) {
  struct Case {
    const char* name;
    bool critical, omega;
    VapourModelCode storedModel;
    MixingRuleCode storedRule;
    VapourModelCode model;
    std::vector<MixingRuleCode> rules;
    MixingRuleCode rule;
    std::string caption;
    bool kij;
  };
  const Case cases[] = {
      {"ideal gas keeps its rule",
       true,
       true,
       kGasIdeal,
       kMixVanDerWaalsKij,
       kGasIdeal,
       {},
       kMixVanDerWaalsKij,
       "",
       false},
      {"virial without acentric factors: the ideal gas",
       true,
       false,
       kGasVirial,
       kMixLewis,
       kGasIdeal,
       {},
       kMixLewis,
       "",
       false},
      {"virial: no Chueh rule, Lewis' instead",
       true,
       true,
       kGasVirial,
       kMixChuehKij,
       kGasVirial,
       {kMixLewis, kMixVanDerWaals},
       kMixLewis,
       "Mixing Rule for Virial Coefficient:",
       false},
      {"virial shows the rule without its k(ij) variant",
       true,
       true,
       kGasVirial,
       kMixVanDerWaalsKij,
       kGasVirial,
       {kMixLewis, kMixVanDerWaals},
       kMixVanDerWaals,
       "Mixing Rule for Virial Coefficient:",
       true},
      {"Peng-Robinson with Chueh and k(ij)",
       true,
       true,
       kGasPengRobinson,
       kMixChuehKij,
       kGasPengRobinson,
       {kMixLewis, kMixVanDerWaals, kMixChueh},
       kMixChueh,
       "Mixing Rule for EOS-Par. A:",
       true},
      {"no rule chosen yet: van der Waals",
       true,
       true,
       kGasSoaveRedlichKwong,
       kMixingRuleUnset,
       kGasSoaveRedlichKwong,
       {kMixLewis, kMixVanDerWaals, kMixChueh},
       kMixVanDerWaals,
       "Mixing Rule for EOS-Par. A:",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelFixture f;
    f.st.AllCritical = c.critical;
    f.st.AllOmega = c.omega;
    f.st.VapourModel = c.storedModel;
    f.st.MixingRule = c.storedRule;
    const ModelView v = BuildModelView(f.st);
    EXPECT_EQ(v.vapourModel, c.model);
    EXPECT_EQ(CodesOf<MixingRuleCode>(v.mixingRules), c.rules);
    EXPECT_EQ(v.mixingRule, c.rule);
    EXPECT_EQ(v.mixingRuleCaption, c.caption);
    EXPECT_EQ(v.kijEnabled, c.kij);
    // As with the other choices, the view never writes the fallback model back.
    EXPECT_EQ(f.st.VapourModel, c.storedModel);
  }
}

// Applying the view's entry stores what the lists show. It stores the first offered equation of
// each substance, and it keeps a stored k(ij) variant when its base rule is the one shown.
TEST(ModelView, AChoiceStoresWhatTheListsShow) {
  ModelFixture f;
  f.st.VpAvailable[1][5] = true;
  f.st.VpAvailable[2][1] = true;
  f.st.AllCritical = f.st.AllOmega = true;
  f.st.VapourModel = kGasPengRobinson;
  f.st.MixingRule = kMixChuehKij;
  ModelEntry e = EntryOf(BuildModelView(f.st));
  ApplyModelChoices(f.env, e);
  EXPECT_EQ(f.st.VpEquation[1], 5);
  EXPECT_EQ(f.st.VpEquation[2], 1);
  EXPECT_EQ(f.st.MixingRule, kMixChuehKij);  // the list shows Chueh's rule: its k(ij) variant stays
  EXPECT_TRUE(f.st.ProjectChanged);

  // The flag is cleared so the second apply can show that an unchanged entry leaves it unset.
  f.st.ProjectChanged = false;
  ApplyModelChoices(f.env, e);  // nothing differs
  EXPECT_FALSE(f.st.ProjectChanged);
  e.vapourModel = kGasVirial;  // the user picks the virial equation: Chueh's rule goes
  ApplyModelChoices(f.env, e);
  EXPECT_EQ(f.st.VapourModel, kGasVirial);
  EXPECT_EQ(f.st.MixingRule, kMixLewis);
  EXPECT_TRUE(f.st.ProjectChanged);
}

// Confirming sets the k(ij) variant from the presence of k(ij) values, then runs the Wilson check.
// A refusal brings one WARNING message, leaves the project incomplete and the calculation menu
// disabled. The Henry choices are stored either way.
TEST(ModelView, ConfirmingTheModels) {
  struct Case {
    const char* name;
    GeModelCode geModel;
    GeParUnitCode unit;
    float lambda12, lambda21;
    float kij;
    bool ok;
    MixingRuleCode rule;
  };
  const Case cases[] = {
      {"k(ij) values: the k(ij) variant", kGeIdealMixture, kParKelvin, 0, 0, 0.05f, true, kMixVanDerWaalsKij},
      {"no k(ij) values", kGeIdealMixture, kParKelvin, 0, 0, 0, true, kMixVanDerWaals},
      {"Wilson, dimensionless, with both LAMBDA", kGeWilson, kParDimensionless, 0.5f, 0.7f, 0, true, kMixVanDerWaals},
      {"Wilson, dimensionless, a LAMBDA missing", kGeWilson, kParDimensionless, 0.5f, 0, 0, false, kMixVanDerWaals},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelFixture f;
    f.st.AllCritical = f.st.AllOmega = true;
    f.st.VapourModel = kGasSoaveRedlichKwong;
    f.st.MixingRule = kMixVanDerWaals;
    f.st.GEModel = c.geModel;
    f.st.GEParUnit = c.unit;
    f.st.BinaryPar(1, 1, 2) = c.lambda12;
    f.st.BinaryPar(2, 2, 1) = c.lambda21;
    f.st.BinaryPar(7, 1, 2) = c.kij;
    ModelEntry e = EntryOf(BuildModelView(f.st));
    // The flags run by substance from the first, so the second flag sets UseHenry[2].
    e.henry = {false, true};
    const Outcome out = ApplyModels(f.env, e);
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(f.st.MixingRule, c.rule);
    EXPECT_TRUE(f.st.UseHenry[2]);  // stored also when refused
    EXPECT_EQ(f.st.ProjectComplete, c.ok);
    EXPECT_EQ(f.ui.menus[Menu::mnuCalc], c.ok);
    if (!c.ok) {
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages[0].title, "WARNING");
    }
  }
}

}  // namespace
}  // namespace qv
