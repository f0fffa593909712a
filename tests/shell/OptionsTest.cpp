#include "shell/Options.h"

#include "project/ProjectReset.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct OptionsFixture : ::testing::Test {
  ProjectState st;
  test::TestDialogs dlg;
  test::TestUi ui;
  Env env{st, dlg, ui};
  OptionsEntry entry;

  void SetUp() override {
    st.NL = "\r\n ";
    SetStandardOptions(st, ui);
    st.ReakTyp = 1;
    entry = {1, 0, 0, 298.15, 101.325, 1, 0, 1, 120, false, false, false, false};
  }
};

TEST_F(OptionsFixture, StandardValues) {
  st.XiBegin = 5;
  st.ManualK = true;
  SetStandardOptions(st, ui);
  EXPECT_EQ(st.GMinProcedure, 1);
  EXPECT_EQ(st.HLV_Method, 2);
  EXPECT_EQ(st.NP, 120);
  EXPECT_TRUE(st.XiStandard);
  EXPECT_EQ(st.XiBegin, 5);  // not an option value the standard touches
  EXPECT_FALSE(st.ManualK);
  EXPECT_FALSE(ui.kStopVisible);
}

TEST_F(OptionsFixture, ApplyStoresEverything) {
  entry = {2, 1, 2, 300, 100, 3, 0.5, 2.5, 200, true, true, true, true};
  const auto r = ApplyOptions(env, entry, 1, false);
  EXPECT_FALSE(r.refused);
  EXPECT_TRUE(r.closeResultWindows);
  EXPECT_TRUE(r.manualKChanged);
  EXPECT_EQ(st.GMinProcedure, 2);
  EXPECT_EQ(st.RefSystem, 2);
  EXPECT_EQ(st.ExergieTabelle, 3);
  EXPECT_EQ(st.Tu, 300);
  EXPECT_EQ(st.pu, 100);
  EXPECT_EQ(st.HLV_Method, 4);
  EXPECT_EQ(st.XiBegin, 0.5);
  EXPECT_EQ(st.XiEnd, 2.5);
  EXPECT_EQ(st.NP, 200);
  EXPECT_TRUE(st.ManualK);
  EXPECT_TRUE(ui.kStopVisible);
  EXPECT_TRUE(st.CpWarnungAus && st.TcritCheckAus && st.StoechTestAus);
  EXPECT_TRUE(dlg.messages.empty());
}

TEST_F(OptionsFixture, RefusalsStopAtTheirStep) {
  struct {
    double tu, pu, xb, xe;
    const char* message;
    double storedTu;
  } cases[] = {
      {0, 100, 0, 1, "not acceptable for surrounding temperature", 298.15},
      {-5, 100, 0, 1, "not acceptable for surrounding temperature", 298.15},
      {310, 0, 0, 1, "not acceptable for surrounding pressure", 310},
      {310, 90, 1, 1, "Xi(end) has to be larger than Xi(start)", 310},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    SetStandardOptions(st, ui);
    dlg.messages.clear();
    entry.tu = c.tu;
    entry.pu = c.pu;
    entry.xiBegin = c.xb;
    entry.xiEnd = c.xe;
    const auto r = ApplyOptions(env, entry, 1, false);
    EXPECT_TRUE(r.refused);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, c.message);
    EXPECT_EQ(dlg.messages[0].title, "Execution not possible");
    EXPECT_EQ(dlg.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(st.Tu, c.storedTu);
  }
}

TEST_F(OptionsFixture, ManualKOnlyForIsothermalTypes) {
  st.ReakTyp = 3;
  entry.manualK = true;
  const auto r = ApplyOptions(env, entry, 1, false);
  EXPECT_FALSE(r.refused);
  EXPECT_TRUE(r.manualKRefused);
  EXPECT_FALSE(st.ManualK);
  EXPECT_FALSE(r.manualKChanged);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Hint");
  EXPECT_EQ(dlg.messages[0].text,
            "option \"manual input of user's K values (or delta(R)G0 values resp.)\"\r\n only "
            "possible for isothermal reactions");
}

TEST(Options, ExergyTableChoice) {
  using U = std::array<bool, 3>;
  EXPECT_EQ(ExergyTableButton(1, U{true, false, false}), 0);
  EXPECT_EQ(ExergyTableButton(1, U{false, true, false}), 1);
  EXPECT_EQ(ExergyTableButton(2, U{false, false, true}), 2);
  EXPECT_EQ(ExergyTableButton(0, U{true, true, true}), 0);
  EXPECT_EQ(ExergyTableButton(3, U{true, true, false}), 0);
  EXPECT_EQ(ExergyTableButton(2, U{false, false, false}), -1);
  EXPECT_EQ(ExergyTableButton(7, U{true, true, true}), -1);
}

TEST(Options, UsableExergyTables) {
  ProjectState st;
  RedimComponents(st, 2);
  st.KompCount = 2;
  st.Komp[1].Ex0Chem = 1;
  st.Komp[1].DbWert1 = 1;
  st.Komp[2].Ex0Chem = 2;
  st.Komp[2].DbWert2 = 5;
  EXPECT_EQ(UsableExergyTables(st), (std::array<bool, 3>{true, false, false}));
}

}  // namespace
}  // namespace qv
