/*
 * Tests the pure choice functions behind the model window, each case on a fresh DefinitionFixture
 * so no case sees another's state. They cover which vapour pressure equations and heat capacity
 * functions one substance is offered from its available data, how a stored code is aligned to that
 * data or falls back, and which activity models, vapour models and mixing rules are listed and at
 * which position. They also cover when k(ij) values count as present, the check of Wilson's
 * dimensionless parameters, and the dialog that asks for the temperature of constant heat capacity
 * of reaction.
 */
#include "DefinitionFixture.h"
#include "definition/ModelChoice.h"
#include "exchange/CodeNames.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::DefinitionFixture;

// The offered list keeps a fixed order of 4, 5, 1, 2, 6, whatever order the data is given in. For
// example, {6, 2} gives {2, 6}. With no data the list is the single code 0 and is never empty.
TEST(ModelChoice, VapourPressureEquationsOfASubstance) {
  struct Case {
    const char* name;
    std::vector<int> available;
    std::vector<int> offered;
  };
  const Case cases[] = {
      {"none", {}, {0}},
      {"WAGNER and ANTOINE low-p: WAGNER first", {1, 5}, {5, 1}},
      {"ANTOINE high-p and AUGUST", {6, 2}, {2, 6}},
      {"all five in list order", {1, 2, 4, 5, 6}, {4, 5, 1, 2, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    RedimComponents(f.st, 1);
    // VpAvailable is indexed by substance from 1 and then by equation code, so code 5 sets element
    // 5 of substance 1.
    for (int code : c.available) f.st.VpAvailable[1][static_cast<std::size_t>(code)] = true;
    EXPECT_EQ(VpEquationChoices(f.st, 1), c.offered);
  }
}

// The ideal-gas functions 1 and 2 are offered whenever their data exists. Solid or liquid
// functions 3 and 4 depend on the pure marks. Liquid data without a liquid mark gives the "none"
// list {0}, and so does having both solid and liquid data. Solid data alone gives {3} even
// unmarked. A mark without matching data gives an empty list, which differs from {0}.
TEST(ModelChoice, HeatCapacityFunctions) {
  struct Case {
    const char* name;
    bool poly, sinh, solid, liquid, pureS, pureL;
    std::vector<int> offered;
  };
  const Case cases[] = {
      {"both ideal-gas functions", true, true, true, true, false, false, {1, 2}},
      {"only sinh", false, true, false, false, false, false, {2}},
      {"none for a mixture substance", false, false, true, true, false, false, {0}},
      {"pure solid with solid data", false, false, true, false, true, false, {3}},
      {"pure liquid with liquid data", false, false, false, true, false, true, {4}},
      {"pure solid without solid data", false, false, false, true, true, false, {}},
      {"only solid data: a pure solid before it is marked", false, false, true, false, false, false, {3}},
      {"only solid data, marked as pure liquid", false, false, true, false, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    RedimComponents(f.st, 1);
    f.st.CpIgPolyAvailable[1] = c.poly;
    f.st.CpIgSinhAvailable[1] = c.sinh;
    f.st.CpSolidAvailable[1] = c.solid;
    f.st.CpLiquidAvailable[1] = c.liquid;
    f.st.PureS[1] = c.pureS;
    f.st.PureL[1] = c.pureL;
    EXPECT_EQ(CpChoices(f.st, 1), c.offered);
  }
}

// A stored code follows the ideal-gas data: 0 with both functions becomes 2, 1 without the
// polynomial becomes 2, and 2 without the sinh function becomes 1. Codes 3 and 4 stay. The
// position is 1 only for code 2 when the polynomial is also listed ahead of it; otherwise it is 0,
// for example code 1 with sinh only gives aligned 2 at position 0.
TEST(ModelChoice, HeatCapacityCodeFollowsTheData) {
  struct Case {
    int code;
    bool poly, sinh;
    int aligned, position;
  };
  const Case cases[] = {{0, true, true, 2, 1},   {0, true, false, 1, 0}, {0, false, false, 0, 0},
                        {1, false, true, 2, 0},  {1, true, true, 1, 0},  {2, true, false, 1, 0},
                        {2, false, false, 0, 0}, {3, true, true, 3, 0},  {4, false, false, 4, 0}};
  for (const Case& c : cases) {
    const int aligned = AlignedCpEquation(c.code, c.poly, c.sinh);
    // The streamed code and flags run together only to tell the failing case apart.
    EXPECT_EQ(aligned, c.aligned) << c.code << c.poly << c.sinh;
    EXPECT_EQ(CpPosition(aligned, c.poly), c.position) << c.code << c.poly << c.sinh;
  }
}

// The plain list always holds ideal mixture, Wilson and NRTL, with original then modified UNIFAC
// appended when usable. A stored UNIFAC variant that is not usable is kept as Wilson at position
// 1. Modified UNIFAC with both variants usable sits at position 4.
TEST(ModelChoice, ActivityModelsOfferedAndKept) {
  struct Case {
    bool orig, mod;
    GeModelCode stored;
    std::vector<GeModelCode> offered;
    GeModelCode kept;
    int position;
  };
  const std::vector<GeModelCode> plain = {kGeIdealMixture, kGeWilson, kGeNrtl};
  const auto with = [&plain](std::vector<GeModelCode> more) {
    std::vector<GeModelCode> all = plain;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {false, false, kGeModifiedUnifac, plain, kGeWilson, 1},
      {true, false, kGeModifiedUnifac, with({kGeOriginalUnifac}), kGeWilson, 1},
      {true, true, kGeModifiedUnifac, with({kGeOriginalUnifac, kGeModifiedUnifac}), kGeModifiedUnifac, 4},
      {false, true, kGeModifiedUnifac, with({kGeModifiedUnifac}), kGeModifiedUnifac, 3},
      {false, true, kGeOriginalUnifac, with({kGeModifiedUnifac}), kGeWilson, 1},
      {true, true, kGeNrtl, with({kGeOriginalUnifac, kGeModifiedUnifac}), kGeNrtl, 2},
  };
  for (const Case& c : cases) {
    const auto offered = GEModelChoices(c.orig, c.mod);
    EXPECT_EQ(offered, c.offered);
    const GeModelCode kept = UsableGEModel(c.stored, c.orig, c.mod);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(ListPosition(offered, kept), c.position);
  }
  EXPECT_EQ(GEModelName(kGeModifiedUnifac), "Modified UNIFAC (Dortmund)");
  // UNIQUAC has a code but no name here, so the window offers no entry for it.
  EXPECT_EQ(GEModelName(kGeUniquac), "");  // no choice of the model window
}

// Every vapour model is offered only with both critical data and acentric factors; missing either
// leaves only the ideal gas. A stored model that is not offered, or none yet, gets position 0.
TEST(ModelChoice, VapourModelsFollowCriticalDataAndAcentricFactors) {
  struct Case {
    const char* name;
    bool critical, omega;
    VapourModelCode stored;
    std::vector<VapourModelCode> offered;
    int position;
  };
  // The codes come from the window's rows at compile time and are copied into a vector so they
  // compare with the offered list.
  constexpr auto kEveryModel = CodesOf(kVapourModelRows);
  const std::vector<VapourModelCode> all(kEveryModel.begin(), kEveryModel.end());
  const Case cases[] = {
      {"complete data", true, true, kGasPengRobinson, all, 3},
      {"complete data, virial", true, true, kGasVirial, all, 1},
      {"no acentric factors: a stored virial model falls back to the ideal gas",
       true,
       false,
       kGasVirial,
       {kGasIdeal},
       0},
      {"no critical data", false, true, kGasSoaveRedlichKwong, {kGasIdeal}, 0},
      {"not chosen yet", true, true, kVapourModelUnset, all, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto offered = VapourModelChoices(c.critical, c.omega);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(VapourModelPosition(c.stored, offered), c.position);
  }
}

// A k(ij) variant takes the position of its base rule, so van der Waals k(ij) is at 1 and Chueh
// k(ij) at 2. A rule the model's list lacks, such as Chueh for the virial equation, or no rule at
// all, gives -1.
TEST(ModelChoice, MixingRules) {
  EXPECT_TRUE(MixingRuleChoices(kGasIdeal).empty());
  EXPECT_EQ(MixingRuleChoices(kGasVirial), (std::vector<MixingRuleCode>{kMixLewis, kMixVanDerWaals}));
  EXPECT_EQ(MixingRuleChoices(kGasPengRobinson), (std::vector<MixingRuleCode>{kMixLewis, kMixVanDerWaals, kMixChueh}));
  struct Case {
    MixingRuleCode rule;
    VapourModelCode model;
    int position;
  };
  const Case cases[] = {{kMixLewis, kGasSoaveRedlichKwong, 0}, {kMixVanDerWaalsKij, kGasSoaveRedlichKwong, 1},
                        {kMixChuehKij, kGasPengRobinson, 2},   {kMixChueh, kGasVirial, -1},
                        {kMixVanDerWaals, kGasVirial, 1},      {kMixingRuleUnset, kGasSoaveRedlichKwong, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(MixingRulePosition(c.rule, c.model), c.position) << CodeNumber(c.rule) << "/" << CodeNumber(c.model);
  struct Kij {
    MixingRuleCode rule;
    bool present;
    MixingRuleCode result;
  };
  const Kij kij[] = {{kMixVanDerWaals, true, kMixVanDerWaalsKij},
                     {kMixChueh, true, kMixChuehKij},
                     {kMixVanDerWaalsKij, false, kMixVanDerWaals},
                     {kMixChuehKij, false, kMixChueh},
                     {kMixLewis, true, kMixLewis},
                     {kMixVanDerWaalsKij, true, kMixVanDerWaalsKij}};
  // The presence of k(ij) values switches van der Waals and Chueh to or from their k(ij) variants.
  // Lewis' rule never changes, and a variant that already matches stays.
  for (const Kij& k : kij) EXPECT_EQ(MixingRuleForKij(k.rule, k.present), k.result);
}

// Of the indices tried, only 7 and 8 count, in either pair order and with either sign. A value of
// 1e-7 is too small to count, as is any value under indices 9 or 1.
TEST(ModelChoice, KijPresenceReadsPositions13To16OfEveryPair) {
  struct Case {
    int k, i, j;
    float value;
    bool present;
  };
  const Case cases[] = {{7, 1, 3, 0.01f, true},
                        {8, 3, 1, -0.01f, true},
                        {9, 1, 2, 0.5f, false},
                        {7, 2, 3, 1e-7f, false},
                        {1, 1, 2, 1.0f, false}};
  for (const Case& c : cases) {
    DefinitionFixture f;
    // With three substances, pairs such as (3, 1) exist in the sized arrays.
    f.st.KompCount = 3;
    RedimComponents(f.st, 3);
    f.st.BinaryPar(c.k, c.i, c.j) = c.value;
    EXPECT_EQ(KijPresent(f.st), c.present) << c.k << " " << c.i << " " << c.j;
  }
}

// The check applies only to Wilson with dimensionless parameters. Every pair gets 1 under index 1
// for (i, j) and index 2 for (j, i) first, so only the pair (2, 3) under test can fail, and 1e-7
// counts as missing.
TEST(ModelChoice, WilsonCheckOfDimensionlessParameters) {
  struct Case {
    const char* name;
    GeModelCode model;
    GeParUnitCode unit;
    float lambda12, lambda21;
    bool ok;
  };
  const Case cases[] = {{"both set", kGeWilson, kParDimensionless, 0.5f, 0.7f, true},
                        {"LAMBDA(2-1) zero", kGeWilson, kParDimensionless, 0.5f, 0, false},
                        {"LAMBDA(1-2) tiny", kGeWilson, kParDimensionless, 1e-7f, 1, false},
                        {"unit K is not checked", kGeWilson, kParKelvin, 0, 0, true},
                        {"NRTL is not checked", kGeNrtl, kParDimensionless, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.st.KompCount = 3;
    RedimComponents(f.st, 3);
    f.st.GEModel = c.model;
    f.st.GEParUnit = c.unit;
    for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {2, 3}}) {
      f.st.BinaryPar(1, i, j) = 1;
      f.st.BinaryPar(2, j, i) = 1;
    }
    f.st.BinaryPar(1, 2, 3) = c.lambda12;
    f.st.BinaryPar(2, 3, 2) = c.lambda21;
    EXPECT_EQ(WilsonParametersOk(f.st), c.ok);
  }
}

TEST(ModelChoice, UlichOptionsByPosition) {
  // Each of the six listed options must sit at its own list index.
  ASSERT_EQ(kUlichOptionNames.size(), 6u);
  for (int position = 0; position < 6; ++position)
    EXPECT_EQ(UlichPosition(kUlichOptionNames[static_cast<std::size_t>(position)].code), position);
  EXPECT_EQ(UlichPosition(kUlichHeldAboveLimit), 0);
  EXPECT_EQ(UlichPosition(kUlichExact), 1);
  // A code outside the list falls back to position 0.
  EXPECT_EQ(UlichPosition(UlichOptionCode{7}), 0);  // no option of the list
}

// Each answer is queued ahead, and the count of prompts shows how often the user was asked. A
// negative or unrepresentable value asks again, and a decimal comma is read as a point. Zero or a
// cancel switches to the zero ΔCp option with temperature 0.
TEST(ModelChoice, TemperatureOfConstantHeatCapacityOfReaction) {
  struct Case {
    const char* name;
    std::vector<std::optional<std::string>> answers;
    double temperature;
    UlichOptionCode option;
    std::size_t asked;
  };
  const Case cases[] = {
      {"negative asked again, decimal comma", {"-5", "350,5"}, 350.5, kUlichAtChosenTemperature, 2},
      {"zero: first approximation", {"0"}, 0, kUlichZeroDeltaCp, 1},
      {"cancel counts as zero", {std::nullopt}, 0, kUlichZeroDeltaCp, 1},
      {"out of range asked again", {"1e999", "400"}, 400, kUlichAtChosenTemperature, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    // A start of 273.15 with the chosen-temperature option lets each case show whether the
    // temperature and option changed.
    f.st.UlichOption = kUlichAtChosenTemperature;
    f.st.DeltaCpTemperature = 273.15;
    for (const auto& a : c.answers) f.dlg.inputAnswers.push_back(a);
    AskDeltaCpTemperature(f.env);
    EXPECT_DOUBLE_EQ(f.st.DeltaCpTemperature, c.temperature);
    EXPECT_EQ(f.st.UlichOption, c.option);
    EXPECT_EQ(f.dlg.inputPrompts.size(), c.asked);
  }
}

}  // namespace
}  // namespace qv
