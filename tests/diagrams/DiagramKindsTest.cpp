/*
 * Checks the table of diagram kinds and the lookups built on it against fixed expectations: each
 * kind's code, titles and column range; the symbols, captions and Z function of each reaction
 * type; the entries the choice lists offer by reaction type, list and phase; and the kind and
 * caption of each quantity-menu item. The tests only read these tables and functions and share no
 * state, so they can run in any order.
 */
#include "diagrams/DiagramKinds.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

TEST(DiagramKinds, EveryKindHasItsTitlesAndItsOwnRange) {
  // codes counts distinct kind codes; resultSlots makes sure no two result kinds start their pair
  // at the same column.
  std::set<int> codes, resultSlots;
  for (const DiagramKind& k : DiagramKinds()) {
    codes.insert(k.code);
    EXPECT_TRUE(IsResultKind(k.code) || IsPropertyKind(k.code)) << k.code;
    // Comparing two booleans means the y title is empty exactly when the code is 13, so every
    // other kind must have one.
    EXPECT_NE(std::string(k.yTitle).empty(), k.code != 13) << k.code;
    EXPECT_GE(k.rangeMin, 2);
    EXPECT_LE(k.rangeMax, 55);
    if (IsResultKind(k.code)) {
      // Each result kind has a pair of its own, minimum first; x lies at 0 and 1.
      EXPECT_EQ(k.rangeMax, k.rangeMin + 1) << k.code;
      // set::insert returns false in second on a repeated minimum, so a shared slot fails here and
      // names the kind.
      EXPECT_TRUE(resultSlots.insert(k.rangeMin).second) << k.code;
      if (k.code != 13) {
        EXPECT_STRNE(k.symbol, "") << k.code;
      }
    }
  }
  // 24 codes from 3 to 26 plus 9 from 101 to 109; the set ignores repeats, so this count together
  // with the lookups below pins the codes to exactly those two runs.
  EXPECT_EQ(codes.size(), 24u + 9u);
  for (int c = 3; c <= 26; ++c) EXPECT_NE(FindKind(c), nullptr) << c;
  for (int c = 101; c <= 109; ++c) EXPECT_NE(FindKind(c), nullptr) << c;
  // Codes just outside the 3 to 26 run give null rather than a nearby kind.
  EXPECT_EQ(FindKind(1), nullptr);
  EXPECT_EQ(FindKind(27), nullptr);
  // The density, enthalpy and vapour-pressure kinds keep their maximum before their minimum.
  EXPECT_EQ(FindKind(106)->rangeMin, 53);
  EXPECT_EQ(FindKind(106)->rangeMax, 52);
  EXPECT_EQ(FindKind(23)->rangeMin, FindKind(101)->rangeMin);
}

TEST(DiagramKinds, ReactionTypesAndSymbols) {
  struct Case {
    ReactionTypeCode reakTyp;
    const char *z, *pair, *zName;
    int zKind;
  };
  // Isosteric reactions share G, its pair and its kind with the isothermal-isobaric type.
  const Case cases[] = {
      {kIsothermalIsobaric, "G", "(T, p)", "Gibbs-Function G", 8},
      {kIsothermalIsochoric, "A", "(T, V)", "Helmholtz-Function A", 9},
      {kIsentropicIsobaric, "H", "(p, S)", "Enthalpy H", 10},
      {kIsentropicIsochoric, "U", "(V, S)", "Internal Energy U", 11},
      {kIsenthalpicIsobaric, "S", "(p, H)", "Entropy S", 6},
      {kIsoenergeticIsochoric, "S", "(V, U)", "Entropy S", 6},
      {kIsosteric, "G", "(T, p)", "Gibbs-Function G", 8},
  };
  for (const Case& c : cases) {
    const ReactionTypeInfo* t = ReactionType(c.reakTyp);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->z, c.z);
    EXPECT_STREQ(t->pair, c.pair);
    EXPECT_EQ(ChoiceZCaption(c.reakTyp), std::string("characterist. function Z: ") + c.zName);
    // The first entry of list 0 is Z, so its kind must match what quantity item 1 draws on the
    // next line.
    EXPECT_EQ(ChoiceEntries(0, c.reakTyp, kPhaseVapour).front().kind, c.zKind);
    EXPECT_EQ(QuantityItemKind(1, false, c.reakTyp), c.zKind);
  }
  EXPECT_EQ(ReactionType(kReactionTypeUnset), nullptr);
  // ConstantPair gives an empty string for this code instead of failing.
  EXPECT_EQ(ConstantPair(ReactionTypeCode{8}), "");
  // The symbol of kind 13 depends on the phase: vapour and vapour-liquid use fugacities, liquid
  // uses activities.
  EXPECT_EQ(CurveSymbol(13, kPhaseVapour), "log. function ln of the stoich. product of the fugacities");
  EXPECT_EQ(CurveSymbol(13, kPhaseVapourLiquid), CurveSymbol(13, kPhaseVapour));
  EXPECT_EQ(CurveSymbol(13, kPhaseLiquid), "log. function ln of the stoich. product of the activities");
  EXPECT_EQ(CurveSymbol(26, kPhaseVapour), "d(R)cV");
}

TEST(DiagramChoice, ListsByReactionTypeAndPhase) {
  const auto list0 = ChoiceEntries(0, kIsothermalIsobaric, kPhaseVapour);
  // For vapour the list has 13 entries, ending with Cp at kind 23 and the ln entry at kind 13.
  ASSERT_EQ(list0.size(), 13u);
  EXPECT_EQ(list0[11].text, "Heat capacity Cp");
  EXPECT_EQ(list0[11].kind, 23);
  EXPECT_EQ(list0[12].text, "ln(Prod[(p*(k)/p(0))^ny(k)])");
  EXPECT_EQ(list0[12].kind, 13);
  for (ReactionTypeCode reakTyp : {kIsothermalIsochoric, kIsentropicIsobaric, kIsentropicIsochoric,
                                   kIsenthalpicIsobaric, kIsoenergeticIsochoric, kIsosteric}) {
    const auto l = ChoiceEntries(0, reakTyp, kPhaseLiquid);
    // Liquid lists hold 12 entries and end with the activity form of the ln entry.
    EXPECT_EQ(l.size(), 12u);
    EXPECT_EQ(l.back().text, "ln(Prod[(a(k)^ny(k)])");
    EXPECT_EQ(l.back().kind, 13);
    // List 1 for vapour holds 8 entries for these types, against 10 for isothermal-isobaric below.
    EXPECT_EQ(ChoiceEntries(1, reakTyp, kPhaseVapour).size(), 8u);
  }
  EXPECT_EQ(ChoiceEntries(0, kIsothermalIsobaric, kPhaseVapourLiquid).size(), 12u);  // vapour and liquid: no ln entry
  const auto list1 = ChoiceEntries(1, kIsothermalIsobaric, kPhaseVapour);
  ASSERT_EQ(list1.size(), 10u);
  EXPECT_EQ(list1[0].text, "(dG/dXi) = delta(R)g at (T, p)");
  EXPECT_EQ(list1[8].text, "(dCp/dXi) at  (T, p)");
  EXPECT_EQ(list1[8].kind, 25);
  EXPECT_EQ(list1[9].kind, 22);
  // The entry texts carry the constant pair of the type, here (p, H).
  EXPECT_EQ(ChoiceEntries(1, kIsenthalpicIsobaric, kPhaseVapour)[6].text, "(dp/dXi) at (p, H)");
}

TEST(QuantityMenu, KindsAndCaptions) {
  // The heat-capacity item by reaction type: the isobaric ones draw Cp, the isochoric ones Cv.
  // Type 7 shows "Heat capacity Cv" and draws Cv, as its caption says, not the function of
  // reaction.
  struct Case {
    ReactionTypeCode reakTyp;
    const char* caption;
    int kind;
  };
  // The caption passed in is kept for the isobaric types, trailing space included; the isochoric
  // and isosteric types replace it.
  const Case cases[] = {{kIsothermalIsobaric, "Heat capacity Cp ", 23},
                        {kIsentropicIsobaric, "Heat capacity Cp ", 23},
                        {kIsenthalpicIsobaric, "Heat capacity Cp ", 23},
                        {kIsothermalIsochoric, "Heat capacity Cv", 24},
                        {kIsentropicIsochoric, "Heat capacity Cv", 24},
                        {kIsoenergeticIsochoric, "Heat capacity Cv", 24},
                        {kIsosteric, "Heat capacity Cv", 24}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuantityItemCaption(13, false, c.reakTyp, "Heat capacity Cp "), c.caption) << CodeNumber(c.reakTyp);
    EXPECT_EQ(QuantityItemKind(13, false, c.reakTyp), c.kind) << CodeNumber(c.reakTyp);
  }
  EXPECT_EQ(QuantityItemCaption(1, false, kIsenthalpicIsobaric, ""), "Characteristic Function Z = S");
  EXPECT_EQ(QuantityItemKind(1, false, kIsenthalpicIsobaric), 6);
  EXPECT_EQ(QuantityItemCaption(4, false, kIsenthalpicIsobaric, "Temperature T"), "Temperature T");
  EXPECT_EQ(QuantityItemCaption(8, true, kIsothermalIsochoric, ""), "(dT/dXi) at (T, V)");
  // With the derivative flag set, items 1 to 8 map to kinds 14 to 21; item 1 gives 14.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(QuantityItemKind(i, true, kIsothermalIsobaric), 13 + i);
  EXPECT_EQ(QuantityItemKind(2, false, kIsentropicIsobaric), 12);
  EXPECT_EQ(QuantityItemKind(3, false, kIsothermalIsobaric), 22);
  // Item 3 draws kind 22 and is enabled only where the test shows it: isothermal-isobaric yes,
  // isothermal-isochoric no.
  EXPECT_TRUE(QuantityItemEnabled(3, false, kIsothermalIsobaric));
  EXPECT_FALSE(QuantityItemEnabled(3, false, kIsothermalIsochoric));
  // The leading and trailing spaces are part of the expected caption.
  EXPECT_EQ(QuantityItemDesignCaption(2, false), " (dZ/dXi) = delta(R)z ");
}

}  // namespace
}  // namespace qv
