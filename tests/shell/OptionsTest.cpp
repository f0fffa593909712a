/*
 * Tests the options window logic. BuildOptionsView turns the ProjectState into an OptionsView, and
 * Untouched copies that view into an OptionsEntry as if the user changed nothing. A test then
 * edits the entry, and ApplyOptions checks it and writes it back into the state through Env. Apply
 * returns an OptionsApplyResult holding the messages and flags about what changed. SetUp resets
 * the options and then calls Open, so each test starts from a standard view. A test that changes
 * st afterwards must call Open again, so that shown and entry match the new state.
 */
#include "project/ProjectReset.h"
#include "shell/Options.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

// What the window hands to Apply when the user changes nothing.
OptionsEntry Untouched(const OptionsView& v) {
  // Every entry field takes the view's value unchanged, including the box texts, so Apply sees the
  // same input that was shown.
  OptionsEntry e;
  e.gMinButton = v.gMinButton;
  e.refButton = v.refButton;
  e.exergyButton = v.exergyButton;
  e.tu = v.tu;
  e.pu = v.pu;
  e.hlvButton = v.hlvButton;
  e.xiBegin = v.xiBegin;
  e.xiEnd = v.xiEnd;
  e.np = v.np;
  e.manualK = v.manualK;
  e.cpWarningOff = v.cpWarningOff;
  e.tcritCheckOff = v.tcritCheckOff;
  e.stoechTestOff = v.stoechTestOff;
  return e;
}

struct OptionsFixture : ::testing::Test {
  ProjectState st;
  test::TestDialogs dlg;
  test::TestUi ui;
  // Members are built in the order they are declared, so env must come after st, dlg and ui, which
  // it is built from.
  Env env{st, dlg, ui};
  OptionsView shown;
  OptionsEntry entry;

  void SetUp() override {
    // This is the separator that the expected texts contain, as in the "\r\n only" of the manual-K
    // hint.
    st.NL = "\r\n ";
    SetStandardOptions(st, ui);
    // Manual K values are accepted only for isothermal reaction types, and
    // ApplyStoresEverythingTheUserSet relies on that.
    st.ReakTyp = kIsothermalIsobaric;
    st.XiBegin = 0;  // as the reset leaves them
    st.XiEnd = 1;
    // Open comes last so that the view shows the values set above.
    Open();
  }
  void Open() {
    shown = BuildOptionsView(st);
    entry = Untouched(shown);
  }
  OptionsApplyResult Apply() { return ApplyOptions(env, shown, entry); }
};

TEST_F(OptionsFixture, StandardValues) {
  st.XiBegin = 5;
  st.ManualK = true;
  // The XiBegin of 5 and the ManualK of true set above show which values the reset overwrites and
  // which it leaves alone.
  SetStandardOptions(st, ui);
  EXPECT_EQ(st.GMinProcedure, kGMinNewton);
  EXPECT_EQ(st.HLV_Method, kHvapFromVapourPressure);
  EXPECT_EQ(st.NP, 120);
  EXPECT_TRUE(st.XiStandard);
  EXPECT_EQ(st.XiBegin, 5);  // not an option value the standard touches
  EXPECT_FALSE(st.ManualK);
  EXPECT_FALSE(ui.kStopVisible);
}

TEST_F(OptionsFixture, ApplyStoresEverythingTheUserSet) {
  // The values follow the entry's field order: buttons 2, 1 and 2, Tu "300", pu "100", HLV button
  // 3, Xi "0,5" to "2.5", NP 200, then the four flags.
  entry = {2, 1, 2, "300", "100", 3, "0,5", "2.5", 200, true, true, true, true};
  const auto r = Apply();
  EXPECT_TRUE(r.outcome.ok);
  // Changed values close the result windows; AnUntouchedWindowWritesNothing expects false here
  // when nothing changes.
  EXPECT_TRUE(r.closeResultWindows);
  EXPECT_TRUE(r.manualKChanged);
  EXPECT_EQ(st.GMinProcedure, kGMinNaphtali);
  EXPECT_EQ(st.RefSystem, kRefConventionalEntropy);
  EXPECT_EQ(st.ExergieTabelle, kExergyTable3);
  EXPECT_EQ(st.Tu, 300);
  EXPECT_EQ(st.pu, 100);
  EXPECT_EQ(st.HLV_Method, kHvapKobayashi);
  EXPECT_EQ(st.XiBegin, 0.5);  // a comma in the Xi boxes is a decimal point
  EXPECT_EQ(st.XiEnd, 2.5);
  EXPECT_EQ(st.NP, 200);
  EXPECT_TRUE(st.ManualK);
  EXPECT_TRUE(ui.kStopVisible);
  EXPECT_TRUE(st.CpWarnungAus && st.TcritCheckAus && st.StoechTestAus);
  EXPECT_TRUE(r.outcome.messages.empty());
}

// Opening the window and pressing Apply without touching anything leaves every value exactly as
// stored, also values the boxes cannot show to the last digit and a table choice the window
// cannot select.
TEST_F(OptionsFixture, AnUntouchedWindowWritesNothing) {
  struct Case {
    const char* name;
    // The three flags say whether tables 1, 2 and 3 are usable for the single component.
    std::array<bool, 3> usable;
    ExergyTableCode table;
  };
  // A number no table has: only a cast makes one, as a damaged state would hold it.
  const Case cases[] = {{"no table usable", {false, false, false}, kExergyTable1},
                        {"the stored table unusable", {false, true, true}, kExergyTable1},
                        {"a stored value outside the tables", {true, true, true}, ExergyTableCode{7}}};
  // st is not reset between cases, so each case sets every value it later compares.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st.KompCount = 1;
    RedimComponents(st, 1);
    // A nonzero Ex0Chem, DbWert1 or DbWert2 makes table 1, 2 or 3 usable for this component.
    st.Komp[1].Ex0Chem = c.usable[0] ? 1.0f : 0.0f;
    st.Komp[1].DbWert1 = c.usable[1] ? 1.0f : 0.0f;
    st.Komp[1].DbWert2 = c.usable[2] ? 1.0f : 0.0f;
    st.ExergieTabelle = c.table;
    // These values have more digits than a box can show, so writing back the shown text would
    // change them.
    st.Tu = 1.0 / 3.0 + 298;
    st.XiBegin = 1.0 / 7.0;
    st.XiEnd = 2.0 / 3.0;
    st.HLV_Method = VaporisationMethodCode{9};  // no button for it
    // This is the snapshot that every stored value is compared with after Apply.
    const ProjectState before = st;
    Open();
    // The view may show no usable button, but building it must not rewrite the stored table.
    EXPECT_EQ(st.ExergieTabelle, c.table) << "opening changed the project";
    const auto r = Apply();
    ASSERT_TRUE(r.outcome.ok);
    EXPECT_EQ(st.ExergieTabelle, before.ExergieTabelle);
    EXPECT_EQ(st.Tu, before.Tu);
    EXPECT_EQ(st.pu, before.pu);
    EXPECT_EQ(st.XiBegin, before.XiBegin);
    EXPECT_EQ(st.XiEnd, before.XiEnd);
    EXPECT_EQ(st.HLV_Method, VaporisationMethodCode{9});
    EXPECT_EQ(st.GMinProcedure, before.GMinProcedure);
    EXPECT_EQ(st.NP, before.NP);
    EXPECT_EQ(st.ManualK, before.ManualK);
    EXPECT_FALSE(r.closeResultWindows || r.manualKChanged);
  }
}

TEST_F(OptionsFixture, TheWarningWithoutAUsableTableIsOnlyShown) {
  st.KompCount = 1;
  RedimComponents(st, 1);  // every exergy 0
  const OptionsView v = BuildOptionsView(st);
  EXPECT_EQ(v.exergyWarning, "None of the tables is suited for all substances.\r\nCalculation of exergy not possible");
  // With no usable table the view selects no button (-1), while the state keeps kExergyTable1.
  EXPECT_EQ(v.exergyButton, -1);
  EXPECT_EQ(v.exergyEnabled, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(st.ExergieTabelle, kExergyTable1);
}

// Every typed number is finite and in its range before it is stored; a refusal keeps the stored
// value, says why and gives the keyboard to the box it names.
TEST_F(OptionsFixture, RefusalsStopAtTheirStep) {
  struct {
    const char *tu, *pu, *xb, *xe;
    const char* message;
    double storedTu;
    const char* box;
  } cases[] = {
      {"0", "100", "0", "1", "not acceptable for surrounding temperature", 298.15, "txtTu"},
      {"-5", "100", "0", "1", "not acceptable for surrounding temperature", 298.15, "txtTu"},
      {"", "100", "0", "1", "The surrounding temperature is empty. It keeps its value.", 298.15, "txtTu"},
      {"1e999", "100", "0", "1",
       "The surrounding temperature, \"1e999\", lies beyond the range of numbers. It keeps its value.", 298.15,
       "txtTu"},
      {"310", "0", "0", "1", "not acceptable for surrounding pressure", 310, "txtpu"},
      {"310", "1E400", "0", "1",
       "The surrounding pressure, \"1E400\", lies beyond the range of numbers. It keeps its value.", 310, "txtpu"},
      {"310", "90", "1", "1", "Xi(end) has to be larger than Xi(start)", 310, "txtXi1"},
      {"310", "90", "-1e999", "1", "Xi(start), \"-1e999\", lies beyond the range of numbers. It keeps its value.", 310,
       "txtXi0"},
      {"310", "90", "0", "1e999", "Xi(end), \"1e999\", lies beyond the range of numbers. It keeps its value.", 310,
       "txtXi1"},
      {"310", "90", " ", "1", "Xi(start) is empty. It keeps its value.", 310, "txtXi0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tu) + " " + c.pu + " " + c.xb + " " + c.xe);
    // A previous case may have stored Tu 310, so the options are reset and the window reopened for
    // each case.
    SetStandardOptions(st, ui);
    Open();
    entry.tu = c.tu;
    entry.pu = c.pu;
    entry.xiBegin = c.xb;
    entry.xiEnd = c.xe;
    const auto r = Apply();
    EXPECT_FALSE(r.outcome.ok);
    ASSERT_EQ(r.outcome.messages.size(), 1u);
    EXPECT_EQ(r.outcome.messages[0], (Message{c.message, "Execution not possible", MsgIcon::Critical, c.box}));
    // The checks stop at the first refused box, in the order Tu, pu, Xi. A refused pu or Xi
    // therefore still leaves Tu stored as 310.
    EXPECT_EQ(st.Tu, c.storedTu);
    EXPECT_TRUE(std::isfinite(st.pu) && std::isfinite(st.XiBegin) && std::isfinite(st.XiEnd));
  }
}

TEST_F(OptionsFixture, ManualKOnlyForIsothermalTypes) {
  st.ReakTyp = kIsentropicIsobaric;
  entry.manualK = true;
  const auto r = Apply();
  // A refused manual K is only a hint, so Apply still succeeds and stores the other values.
  EXPECT_TRUE(r.outcome.ok);
  EXPECT_TRUE(r.manualKRefused);
  EXPECT_FALSE(st.ManualK);
  EXPECT_FALSE(r.manualKChanged);
  ASSERT_EQ(r.outcome.messages.size(), 1u);
  EXPECT_EQ(r.outcome.messages[0].title, "Hint");
  EXPECT_EQ(r.outcome.messages[0].text,
            "option \"manual input of user's K values (or delta(R)G0 values resp.)\"\r\n only "
            "possible for isothermal reactions");
}

TEST(Options, ExergyTableChoice) {
  using U = std::array<bool, 3>;
  // An unusable stored table gives the first usable button, as kExergyTable3 with {true, true,
  // false} gives 0. No usable table gives -1, and so does a code outside the tables even when all
  // three are usable.
  EXPECT_EQ(ExergyTableButton(kExergyTable1, U{true, false, false}), 0);
  EXPECT_EQ(ExergyTableButton(kExergyTable1, U{false, true, false}), 1);
  EXPECT_EQ(ExergyTableButton(kExergyTable2, U{false, false, true}), 2);
  EXPECT_EQ(ExergyTableButton(kExergyTableUnset, U{true, true, true}), 0);
  EXPECT_EQ(ExergyTableButton(kExergyTable3, U{true, true, false}), 0);
  EXPECT_EQ(ExergyTableButton(kExergyTable2, U{false, false, false}), -1);
  EXPECT_EQ(ExergyTableButton(ExergyTableCode{7}, U{true, true, true}), -1);
}

TEST(Options, UsableExergyTables) {
  ProjectState st;
  RedimComponents(st, 2);
  st.KompCount = 2;
  st.Komp[1].Ex0Chem = 1;
  st.Komp[1].DbWert1 = 1;
  st.Komp[2].Ex0Chem = 2;
  st.Komp[2].DbWert2 = 5;
  // Both components have an Ex0Chem, so table 1 is usable. Component 2 has no DbWert1, so table 2
  // is not. Component 1 has no DbWert2, so table 3 is not.
  EXPECT_EQ(UsableExergyTables(st), (std::array<bool, 3>{true, false, false}));
}

}  // namespace
}  // namespace qv
