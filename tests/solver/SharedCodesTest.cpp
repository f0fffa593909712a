// The predicates that group the shared codes, each kind over every code the files may hold for it:
// a row per code says which groups it belongs to. A code added to its name table fails here until
// its row says where it belongs.
#include "exchange/CodeNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

// The rows name exactly `codes`, each once.
template <class Row, std::size_t N, CodeEnum E, std::size_t M>
void ExpectARowForEveryCode(const Row (&rows)[N], const std::array<E, M>& codes) {
  std::vector<int> named, every;
  for (const Row& row : rows) named.push_back(CodeNumber(row.code));
  for (E code : codes) every.push_back(CodeNumber(code));
  std::sort(named.begin(), named.end());
  std::sort(every.begin(), every.end());
  EXPECT_EQ(named, every) << "a row for every code, and for no other";
}

TEST(SharedCodes, ReactionTypesByTheirGroups) {
  struct Row {
    ReactionTypeCode code;
    bool nonIsothermal, isochoric, findsEnd, manualK, withoutDatabase, vapourLiquid;
  };
  // clang-format off
  const Row rows[] = {
      //                        energy balance  isochoric  finds its end  manual K  no database  V and L
      {kReactionTypeUnset,      false,          false,     false,         true,     true,        false},
      {kIsothermalIsobaric,     false,          false,     false,         true,     true,        true},
      {kIsothermalIsochoric,    false,          true,      false,         true,     true,        false},
      {kIsentropicIsobaric,     true,           false,     true,          false,    false,       false},
      {kIsentropicIsochoric,    true,           true,      true,          false,    false,       false},
      {kIsenthalpicIsobaric,    true,           false,     true,          false,    false,       false},
      {kIsoenergeticIsochoric,  true,           true,      true,          false,    false,       false},
      // Isothermal, but its T or p is found from the Kx of the composition: no K given by hand.
      {kIsosteric,              false,          false,     true,          false,    false,       false},
  };
  // clang-format on
  ExpectARowForEveryCode(rows, WithCodes(CodesOf(kReactionTypeNames), std::array{kReactionTypeUnset}));
  for (const Row& r : rows) {
    SCOPED_TRACE(CodeNumber(r.code));
    EXPECT_EQ(IsNonIsothermal(r.code), r.nonIsothermal);
    EXPECT_EQ(IsIsothermal(r.code), !r.nonIsothermal);
    EXPECT_EQ(IsIsochoric(r.code), r.isochoric);
    EXPECT_EQ(FindsEndConditions(r.code), r.findsEnd);
    EXPECT_EQ(TakesManualK(r.code), r.manualK);
    EXPECT_EQ(ComputedWithoutDatabase(r.code), r.withoutDatabase);
    EXPECT_EQ(TakesVapourAndLiquid(r.code), r.vapourLiquid);
  }
}

TEST(SharedCodes, PhasesByTheirGroups) {
  struct Row {
    PhaseChoiceCode code;
    bool liquid;
  };
  const Row rows[] = {{kPhaseUnset, false}, {kPhaseVapour, false}, {kPhaseLiquid, true}, {kPhaseVapourLiquid, true}};
  ExpectARowForEveryCode(rows, kPhaseChoices);
  for (const Row& r : rows) EXPECT_EQ(IncludesLiquid(r.code), r.liquid) << CodeNumber(r.code);
}

TEST(SharedCodes, GasModelsByTheirGroups) {
  struct Row {
    VapourModelCode code;
    bool ideal, real, virial, cubic;
  };
  // clang-format off
  const Row rows[] = {
      //                           ideal  real   virial cubic
      {kVapourModelUnset,          true,  false, false, false},
      {kGasIdeal,                  true,  false, false, false},
      {kGasVirial,                 false, true,  true,  false},
      {kGasVirialVanDerWaals,      false, true,  true,  false},
      {kGasVirialVanDerWaalsKij,   false, true,  true,  false},
      {kGasSoaveRedlichKwong,      false, true,  false, true},
      {kGasPengRobinson,           false, true,  false, true},
  };
  // clang-format on
  ExpectARowForEveryCode(rows, kTaskGasModels);
  for (const Row& r : rows) {
    SCOPED_TRACE(CodeNumber(r.code));
    EXPECT_EQ(TakesIdealGas(r.code), r.ideal);
    EXPECT_EQ(IsRealGasModel(r.code), r.real);
    EXPECT_EQ(IsVirialGasModel(r.code), r.virial);
    EXPECT_EQ(IsCubicGasModel(r.code), r.cubic);
  }
}

TEST(SharedCodes, ActivityModelsByTheirGroups) {
  struct Row {
    GeModelCode code;
    bool unifac, pairParameters;
  };
  const Row rows[] = {{kGeIdealMixture, false, false},  {kGeWilson, false, true},         {kGeNrtl, false, true},
                      {kGeOriginalUnifac, true, false}, {kGeModifiedUnifac, true, false}, {kGeUniquac, false, true}};
  ExpectARowForEveryCode(rows, kGeModels);
  for (const Row& r : rows) {
    SCOPED_TRACE(CodeNumber(r.code));
    EXPECT_EQ(IsUnifacGeModel(r.code), r.unifac);
    EXPECT_EQ(HasBinaryActivityParameters(r.code), r.pairParameters);
  }
}

TEST(SharedCodes, StateDefinitionsByTheirGroups) {
  struct Row {
    StateDefinitionCode code;
    bool startPure, endPure;
  };
  const Row rows[] = {{kPureToPure, true, true},
                      {kMixtureToMixture, false, false},
                      {kPureToMixture, true, false},
                      {kMixtureToPure, false, true}};
  ExpectARowForEveryCode(rows, kStateDefinitions);
  for (const Row& r : rows) {
    SCOPED_TRACE(CodeNumber(r.code));
    EXPECT_EQ(StartsAsPure(r.code), r.startPure);
    EXPECT_EQ(EndsAsPure(r.code), r.endPure);
  }
}

// The lists the files take are those of the tables: every row's code, and the codes the files hold
// beside them.
TEST(SharedCodes, TheFilesTakeEveryCodeOfTheirTables) {
  for (const VapourModelRow& row : kVapourModelRows) EXPECT_TRUE(IsOneOf(row.code, kTaskGasModels)) << row.window;
  for (const GeModelNames& row : kGeModelNames) EXPECT_TRUE(IsOneOf(row.code, kGeModels)) << row.window;
  for (const MixingRuleNames& row : kMixingRuleNames) EXPECT_TRUE(IsOneOf(row.code, kMixingRules)) << row.list;
  for (const UlichOptionNames& row : kUlichOptionNames) EXPECT_TRUE(IsOneOf(row.code, kUlichOptions)) << row.window;
  for (const PhaseChoiceNames& row : kPhaseChoiceNames) EXPECT_TRUE(IsOneOf(row.code, kPhaseChoices)) << row.window;
  for (const StateDefinitionNames& row : kStateDefinitionNames)
    EXPECT_TRUE(IsOneOf(row.code, kStateDefinitions)) << row.window;
  // Every reaction type but the isosteric one, which the files carry as the isothermal-isobaric type.
  for (const ReactionTypeNames& row : kReactionTypeNames)
    EXPECT_EQ(IsOneOf(row.code, kTaskReactionTypes), row.code != kIsosteric) << row.window;
}

}  // namespace
}  // namespace qv
