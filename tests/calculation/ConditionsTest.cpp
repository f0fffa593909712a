// The rules of the conditions window on the sample project (N2 + 3 H2 = 2 NH3): what it shows,
// the special case of a single given quantity, given extents and minimum amounts, pure-phase
// marks, the choices of phases and reaction type, and the amounts with their unit and total.
#include "SampleProject.h"
#include "calculation/Conditions.h"
#include "common/Ansi.h"
#include "common/NumberText.h"
#include "project/Helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

using test::SampleProject;

// Went through without a word.
bool Quiet(const Outcome& o) { return o.ok && o.messages.empty(); }
// The one message of a refusal.
Message Refusal(const Outcome& o) {
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.messages.size(), 1u);
  return o.messages.empty() ? Message{} : o.messages[0];
}

struct Rules : ::testing::Test {
  SampleProject p;
  ProjectState& st = p.st;
  void SetUp() override {
    NormaliseConditions(st);
    for (int i = 1; i <= 3; ++i) {
      st.CpSolidAvailable[static_cast<std::size_t>(i)] = true;
      st.CpLiquidAvailable[static_cast<std::size_t>(i)] = true;
    }
  }
};

TEST_F(Rules, TheWindowShowsTheProjectAsStored) {
  const ConditionsView v = BuildConditionsView(st);
  ASSERT_FALSE(v.empty);
  EXPECT_EQ(v.status, " Database: QUORVEL.Z07,  Project: " + UpperGerman(ShortPath(st.ProjectFile, 36)));
  EXPECT_EQ(st.DbFileZ07.find('/') == std::string::npos, false) << "the database path keeps its folder";
  ASSERT_EQ(v.rows.size(), 3u);
  EXPECT_EQ(v.rows[0].amount, " 1");
  EXPECT_EQ(v.rows[1].amount, " 3");
  EXPECT_EQ(v.tText, " 700");
  EXPECT_EQ(v.pText, " 30000");
  EXPECT_EQ(v.phaseIndex, 0);
  EXPECT_EQ(v.reactionIndex, 0);
  EXPECT_EQ(v.stateIndex, 1);
  st.ProjectFile.clear();
  EXPECT_EQ(ConditionsStatusText(st), " Database: QUORVEL.Z07,  Project: (UNNAMED)");
  st.ProjectFile = "/p/Ammoniak é 氨.PJ6";  // a file name in the system's encoding, shown as it is
  EXPECT_EQ(ShownUtf8(ConditionsStatusText(st)), " Database: QUORVEL.Z07,  Project: /P/AMMONIAK É 氨.PJ6");
  st.ActiveReactionCount = 0;
  EXPECT_TRUE(BuildConditionsView(st).empty);
}

TEST_F(Rules, OpeningMarksThePhasesOfTheChosenHeatCapacities) {
  st.CpEquation[3] = 3;
  st.PureL[1] = true;
  st.ManualK = true;
  st.StateDefinition = kPureToPure;
  NormaliseConditions(st);
  EXPECT_TRUE(st.PureS[3]);
  EXPECT_FALSE(st.PureL[1]);  // a database project takes its marks from the heat capacities
  EXPECT_TRUE(st.AnyPureS);
  EXPECT_EQ(st.StateDefinition, kMixtureToMixture);
  EXPECT_EQ(BuildConditionsView(st).rows[2].look, AmountLook::PureSolid);
}

struct SpecialCaseRow {
  std::vector<int> marks;  // 1 solid, 2 liquid per substance
  ReactionTypeCode reactionType;
  bool special;
};

TEST_F(Rules, SpecialCaseWithAllButOneSubstanceInPurePhasesOrIsosteric) {
  const SpecialCaseRow rows[] = {
      {{0, 0, 0}, kIsothermalIsobaric, false}, {{1, 0, 0}, kIsothermalIsobaric, false},
      {{1, 1, 0}, kIsothermalIsobaric, true},  {{2, 0, 2}, kIsothermalIsobaric, true},
      {{0, 0, 0}, kIsosteric, true},
  };
  for (const SpecialCaseRow& r : rows) {
    for (int i = 1; i <= 3; ++i) {
      st.PureS[static_cast<std::size_t>(i)] = r.marks[static_cast<std::size_t>(i - 1)] == 1;
      st.PureL[static_cast<std::size_t>(i)] = r.marks[static_cast<std::size_t>(i - 1)] == 2;
    }
    st.ReakTyp = r.reactionType;
    const SpecialCase s = CheckSpecialCase(st);
    EXPECT_EQ(s.active, r.special);
    EXPECT_EQ(
        s.text.rfind(r.reactionType == kIsosteric ? "Kx-Specifaction" : "Special case \"Pure Substance Phase\"", 0),
        0u);
  }
}

TEST_F(Rules, TheQuantityNotGivenCarriesMinusKx) {
  st.PureS[1] = st.PureS[2] = true;
  st.T_Start = 700;
  st.p_Start = 30000;
  st.SelectInputTp = 0;
  TpView v = RefreshTp(st, " 500", " 30000", 0.35);
  EXPECT_TRUE(v.special.active);
  EXPECT_EQ(v.t.text, " 500");
  EXPECT_TRUE(v.t.enabled);
  EXPECT_EQ(v.p.text, "-.35");
  EXPECT_FALSE(v.p.enabled);
  EXPECT_TRUE(v.p.unreadable);
  ReadTp(st, v.t.text, v.p.text);
  EXPECT_EQ(st.T_Input, 500);
  EXPECT_EQ(st.p_Input, -0.35);
  EXPECT_EQ(st.p_Start, 30000);   // only positive values are kept for a refill
  ReadTp(st, "1e999", "-1e400");  // beyond the range of numbers: nothing is stored
  EXPECT_EQ(st.T_Input, 500);
  EXPECT_EQ(st.p_Input, -0.35);
  EXPECT_EQ(st.T_Start, 500);

  st.SelectInputTp = 1;  // p given, and its box holds no positive value: its last one comes back
  v = RefreshTp(st, " 500", "-.35", 0.35);
  EXPECT_EQ(v.t.text, "-.35");
  EXPECT_EQ(v.p.text, " 30000");

  // The special case ends: the boxes get their last positive values back.
  st.PureS[2] = false;
  v = RefreshTp(st, "-.35", "0", 0.35);
  EXPECT_FALSE(v.special.active);
  EXPECT_EQ(v.t.text, " 500");
  EXPECT_EQ(v.p.text, " 30000");
  EXPECT_TRUE(v.t.enabled && v.p.enabled);
  // Later checks refill only the pressure.
  v = RefreshTp(st, "-1", "-1", 0.35);
  EXPECT_EQ(v.t.text, "-1");
  EXPECT_EQ(v.p.text, " 30000");
}

// The boxes that set their value as each key is typed take only a number: an empty box, a text
// that holds no number or more than a number, and a number beyond the range keep the value (the
// start refuses the box as it stands); the step that takes the box refuses it, naming its control.
TEST_F(Rules, TypedBoxesKeepTheirValueUntilTheyHoldANumber) {
  st.XiGiven = true;
  st.XiInput[1] = 0.25;
  const std::vector<std::string> texts = {"", "   ", "e", "-", "373-", "1,2,3", "--1", "1e999", "-1e999", "12abc"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ReadTp(st, text, text);
    AmountTyped(st, 2, text);
    XiTyped(st, 1, text);
    EXPECT_EQ(st.T_Input, 700);
    EXPECT_EQ(st.p_Input, 30000);
    EXPECT_EQ(st.n0[2], 3);
    EXPECT_EQ(st.XiInput[1], 0.25);
    const Message xi = Refusal(CheckXiTexts({text}));
    EXPECT_EQ(xi.box, "txtXi(0)");
    EXPECT_EQ(xi.text.rfind("The box \"Xi(1)/ kmol\""), 0u) << xi.text;
    const Message typed = Refusal(CheckTypedConditions(st, " 700", " 30000", {" 1", text, " 0"}));
    EXPECT_EQ(typed.box, "txtCInput(2)");
    // What the window writes back into the pressure box: the last pressure for a box that gives
    // none (empty), never for a text the start refuses by name.
    EXPECT_EQ(RefreshTp(st, " 700", text, 1).p.text, Trim(text).empty() ? " 30000" : text);
  }
  EXPECT_EQ(RefreshTp(st, " 700", "-5", 1).p.text, " 30000");
  const Message total = Refusal(RescaleToTotal(st, "1e999"));
  EXPECT_EQ(total.text, "The total, \"1e999\", lies beyond the range of numbers. The amounts keep their values.");
  EXPECT_EQ(total.box, "txtSumN0");
  EXPECT_EQ(st.n0[2], 3);
}

TEST_F(Rules, ExtentsThatUseUpASubstanceAreRefused) {
  st.XiInput[1] = 1.0;  // uses 1 N2 and 3 H2 exactly
  EXPECT_TRUE(Quiet(CheckXiInput(st)));
  st.XiInput[1] = 1.5;
  const Message refusal = Refusal(CheckXiInput(st));
  EXPECT_EQ(refusal.title, "Execution not possible");
  EXPECT_EQ(refusal.text,
            "the extent of reaction |Xi| for the initial amount of subst.\r\n of the component (1) was "
            "chosen too great.\r\n \r\n A reset to equilibrium calculation follows. ");
}

TEST_F(Rules, MinimumInitialAmountsFromTheTypedExtents) {
  auto minima = MinimumInitialAmounts(st, {" .5"});
  ASSERT_EQ(minima.size(), 3u);
  EXPECT_EQ(minima[0].calculated, " .5");
  EXPECT_EQ(minima[1].calculated, " 1.5");
  EXPECT_EQ(minima[2].calculated, "-1");
  EXPECT_EQ(minima[2].real, " 0");
  st.PureS[3] = true;  // a pure phase keeps a small amount
  EXPECT_EQ(AppliedMinimumAmounts(st, minima), (std::vector<std::string>{" .5", " 1.5", "0.000001"}));
  st.PureS[3] = false;
  EXPECT_EQ(AppliedMinimumAmounts(st, minima)[2], " 0");
  EXPECT_EQ(MinimumInitialAmounts(st, {"abc"})[0].calculated, " 0");
  const MinimumWindowLayout layout = MinimumWindowSize(st);
  EXPECT_EQ(layout.height, 320 * 3 + 2600);
  EXPECT_FALSE(layout.noteVisible);
}

TEST_F(Rules, AnInactiveReactionTakesNoExtentBox) {
  st.ReactionCount = 2;
  st.ReactionActive = {false, false, true};
  st.Nu[1][2] = -1;
  st.Nu[1][1] = 5;
  EXPECT_EQ(MinimumInitialAmounts(st, {" 2"})[0].calculated, " 2");
}

TEST_F(Rules, PureMarksNeedTheirHeatCapacityAndOneFreeSubstance) {
  // Substance 1 with the polynomial alone, substance 2 with the sinh/cosh function.
  st.CpIgPolyAvailable[1] = true;
  st.CpIgSinhAvailable[1] = false;
  st.CpIgSinhAvailable[2] = true;
  EXPECT_TRUE(Quiet(ApplyPureMark(st, PureKind::Solid, 1, true)));
  EXPECT_TRUE(st.PureS[1]);
  EXPECT_EQ(st.CpEquation[1], 3);
  EXPECT_TRUE(st.AnyPureS);
  EXPECT_EQ(st.SumN0Mix, 3);  // the marked substance no longer counts

  // The second mark would make the special case: the extents become given.
  st.XiGiven = false;
  EXPECT_TRUE(Quiet(ApplyPureMark(st, PureKind::Solid, 2, true)));
  EXPECT_TRUE(st.XiGiven);
  EXPECT_EQ(Refusal(ApplyPureMark(st, PureKind::Solid, 3, true)).text,
            " it is not meaningful to mark all substances as pure-substamce phases ");
  EXPECT_FALSE(st.PureS[3]);

  // A mark of the other kind clears every mark; the box stays unticked.
  EXPECT_TRUE(Quiet(ApplyPureMark(st, PureKind::Liquid, 3, true)));
  EXPECT_FALSE(st.PureS[1] || st.PureS[2] || st.PureL[3]);
  EXPECT_EQ(st.CpEquation[1], 1);  // back to the ideal-gas function it has
  EXPECT_EQ(st.CpEquation[2], 2);
  EXPECT_FALSE(st.AnyPureS || st.AnyPureL);

  st.CpLiquidAvailable[3] = false;
  EXPECT_EQ(Refusal(ApplyPureMark(st, PureKind::Liquid, 3, true))
                .text.rfind("For this substance no liquid heat capacity is available.\r\n", 0),
            0u);
  EXPECT_FALSE(st.PureL[3]);
  st.NoDbProject = true;  // without database a mark needs no data
  EXPECT_TRUE(Quiet(ApplyPureMark(st, PureKind::Liquid, 3, true)));
  EXPECT_TRUE(st.PureL[3]);
}

struct ChoiceRow {
  bool noDb, manualK;
  ReactionTypeCode reactionType;   // before
  int phaseIndex;                  // chosen
  PhaseChoiceCode phaseAfter;      // PhaseChoice
  ReactionTypeCode reactionAfter;  // ReakTyp
  int messages;
};

TEST_F(Rules, PhaseChoicesAndTheirRefusals) {
  const ChoiceRow rows[] = {
      // vapour and liquid with isothermal-isobaric
      {false, false, kIsothermalIsobaric, 1, kPhaseVapourLiquid, kIsothermalIsobaric, 0},
      // with another type: vapour only
      {false, false, kIsentropicIsobaric, 1, kPhaseVapour, kIsentropicIsobaric, 1},
      // manual K: the previous phase stays
      {false, true, kIsothermalIsobaric, 1, kPhaseVapour, kIsothermalIsobaric, 1},
      {true, false, kIsothermalIsobaric, 1, kPhaseVapour, kIsothermalIsobaric, 1},     // without database likewise
      {false, false, kIsentropicIsochoric, 2, kPhaseLiquid, kIsentropicIsochoric, 0},  // liquid only is a plain choice
  };
  for (const ChoiceRow& r : rows) {
    st.NoDbProject = r.noDb;
    st.ManualK = r.manualK;
    st.ReakTyp = r.reactionType;
    st.PhaseChoice = kPhaseVapour;
    const Outcome outcome = ApplyPhaseChoice(p.env, r.phaseIndex);
    EXPECT_EQ(st.PhaseChoice, r.phaseAfter);
    EXPECT_EQ(st.ReakTyp, r.reactionAfter);
    EXPECT_EQ(static_cast<int>(outcome.messages.size()), r.messages);
    EXPECT_EQ(outcome.ok, r.messages == 0);
  }
}

TEST_F(Rules, ReactionTypesAndTheirRules) {
  struct TypeRow {
    bool noDb, manualK;
    ReactionTypeCode chosen;
    PhaseChoiceCode phase;  // before
    ReactionTypeCode reactionAfter;
    int messages;
  };
  const TypeRow rows[] = {
      {false, false, kIsentropicIsobaric, kPhaseVapour, kIsentropicIsobaric, 0},
      {false, true, kIsoenergeticIsochoric, kPhaseVapour, kIsoenergeticIsochoric, 1},  // manual K off with a note
      {true, false, kIsenthalpicIsobaric, kPhaseVapour, kIsothermalIsobaric, 1},  // without database only two types
      {true, false, kIsothermalIsochoric, kPhaseVapour, kIsothermalIsochoric, 0},
      {false, false, kIsothermalIsochoric, kPhaseVapourLiquid, kIsothermalIsobaric, 1},  // vapour and liquid: one
  };
  for (const TypeRow& r : rows) {
    SCOPED_TRACE(CodeNumber(r.chosen));
    st.NoDbProject = r.noDb;
    st.ManualK = r.manualK;
    st.PhaseChoice = r.phase;
    const Outcome outcome = ApplyReactionType(p.env, PositionOfCode(ReactionTypeItems(), r.chosen));
    EXPECT_EQ(st.ReakTyp, r.reactionAfter);
    EXPECT_EQ(static_cast<int>(outcome.messages.size()), r.messages);
    if (!TakesManualK(r.reactionAfter)) {
      EXPECT_FALSE(st.ManualK);
    }
  }
  st.NoDbProject = false;
  st.PhaseChoice = kPhaseVapour;
  st.XiInput[1] = 0.7;
  ApplyReactionType(p.env, 6);
  EXPECT_EQ(st.ReakTyp, kIsosteric);
  EXPECT_TRUE(st.XiGiven);
  EXPECT_EQ(st.XiInput[1], 0);
  EXPECT_EQ(StartStateCaption(kIsoenergeticIsochoric), "Int. Energy U/kJ");
  EXPECT_EQ(StartStateCaption(kIsosteric), "");
}

TEST_F(Rules, TheUnitSwitchRoundsToTheShownDigitsAndTheTotalRescalesTheMixture) {
  st.n0[1] = 1.0 / 3.0;
  ASSERT_TRUE(Quiet(SetInputUnit(st, kInputMass)));
  EXPECT_EQ(AmountText(st, 1, true), StrSingle(static_cast<float>(st.Komp[1].M / 3.0)));
  ASSERT_TRUE(Quiet(SetInputUnit(st, kInputAmount)));
  EXPECT_NE(st.n0[1], 1.0 / 3.0);
  EXPECT_NEAR(st.n0[1], 1.0 / 3.0, 1e-6);

  st.n0 = {0, 1, 3, 0};
  st.PureS[3] = true;
  st.n0[3] = 5;
  EXPECT_TRUE(Quiet(RescaleToTotal(st, " 8")));  // scaled
  EXPECT_DOUBLE_EQ(st.n0[1], 2);
  EXPECT_DOUBLE_EQ(st.n0[2], 6);
  EXPECT_EQ(st.n0[3], 5);  // the pure phase keeps its amount
  const Outcome notANumber = RescaleToTotal(st, "abc");
  EXPECT_FALSE(notANumber.ok);  // nothing scaled, and said
  EXPECT_EQ(Refusal(notANumber).text, "The total, \"abc\", is not a number. The amounts keep their values.");
  EXPECT_DOUBLE_EQ(st.n0[1], 2);
  st.n0[1] = st.n0[2] = 0;
  EXPECT_EQ(Refusal(RescaleToTotal(st, " 8")).text, "Composition of the mixture is not in order");
}

TEST_F(Rules, KgWithoutMolarMassIsRefusedAndNegativeAmountsStopTheRun) {
  st.Komp[2].M = 0;
  EXPECT_EQ(Refusal(SetInputUnit(st, kInputMass)).title, "Execution not possible");
  EXPECT_EQ(st.InputUnit, kInputAmount);
  EXPECT_TRUE(Quiet(CheckAmounts(st)));
  st.n0[2] = -1;
  const Message negative = Refusal(CheckAmounts(st));
  EXPECT_EQ(negative.text, "amount of substances not in order\r\n(substance 2 has a negative initial amount)");
  EXPECT_EQ(negative.title, "ERROR");
  AmountTyped(st, 2, "1e999");  // not a number that can be stored: the amount stays
  EXPECT_EQ(st.n0[2], -1);
  st.n0[2] = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Refusal(CheckAmounts(st)).text,
            "amount of substances not in order\r\n(the amount of substance 2 lies beyond the range of numbers)");
  st.n0 = {0, 0, 0, 0};
  EXPECT_EQ(Refusal(CheckAmounts(st)).text, "amount of substances not in order");
  st.PureS[3] = true;  // pure phases count in the check
  st.n0[3] = 1;
  EXPECT_TRUE(Quiet(CheckAmounts(st)));
}

TEST_F(Rules, KxOfTheEnteredComposition) {
  // x(N2) = .25, x(H2) = .75, NH3 without amount is left out: Kx = .25^-1 * .75^-3.
  EXPECT_NEAR(CalcKxOfInput(st), 1 / (0.25 * std::pow(0.75, 3)), 1e-12);
  st.n0 = {0, 0, 0, 0};
  EXPECT_EQ(CalcKxOfInput(st), 1);
  st.n0 = {0, 2, -1, 1};  // a negative amount is no part of Kx: x(N2) = 1, x(NH3) = .5
  EXPECT_NEAR(CalcKxOfInput(st), 0.25, 1e-12);
}

}  // namespace
}  // namespace qv
