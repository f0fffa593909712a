// The property functions bound to the project: live and editor sets, the validity warning, and
// the preparation of the condensed phases before a calculation.
#include "DbFixture.h"
#include "database/PropertyEvaluation.h"
#include "dbcore/PropertyFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

using test::DbTestEnv;

struct Loaded : DbTestEnv {
  explicit Loaded(std::vector<int> positions = {1, 2, 3}) {
    Load(6, WriteDatabase(6));
    Project(positions);
  }
};

TEST(PropertyEvaluation, LiveAndEditorSets) {
  Loaded t;
  const VpResult live = EvalVapourPressure(t.st, 1, 373.15, kVpAntoineLow, false);
  EXPECT_NEAR(live.p0, 101.325, 0.1);
  EXPECT_FALSE(live.failed);
  // The editor's copy is another set: empty here, an ANTOINE line through 1 kPa without limits.
  const VpResult edited = EvalVapourPressure(t.st, 1, 373.15, kVpAntoineLow, true);
  EXPECT_EQ(edited.p0, 1);
  EXPECT_EQ(edited.deviation, 373);
  t.st.EditAntoineLow = t.st.AntoineLow;
  EXPECT_NEAR(EvalVapourPressure(t.st, 1, 373.15, kVpAntoineLow, true).p0, live.p0, 1e-3);
  // Out of range slots: no value, and nothing to warn about.
  const VpResult none = EvalVapourPressure(t.st, 7, 373.15, kVpAntoineLow, false);
  EXPECT_TRUE(none.failed);
  EXPECT_TRUE(VapourPressureWarning(t.st, 7, none).messages.empty());
}

TEST(PropertyEvaluation, ValidityWarning) {
  Loaded t;
  const auto warning = [&](double T, int equation) {
    return VapourPressureWarning(t.st, 1, EvalVapourPressure(t.st, 1, T, equation, false));
  };
  const VpResult above = EvalVapourPressure(t.st, 1, 380, kVpAntoineLow, false);
  EXPECT_EQ(above.deviation, 7);
  const Outcome told = warning(380, kVpAntoineLow);
  EXPECT_TRUE(told.ok);  // a warning lets the calculation go on
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].text, " T outside validity of parameters! (T - T(lim)=  7 K)");
  EXPECT_EQ(told.messages[0].title, "Warning concerning vapour pressure p0 of water");
  EXPECT_EQ(told.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_TRUE(warning(378, kVpAntoineLow).messages.empty());  // 5 K: no warning
  EXPECT_TRUE(warning(254, kVpAntoineLow).messages.empty());  // below: never
  EXPECT_TRUE(warning(400, 3).messages.empty());              // no equation
}

TEST(PropertyEvaluation, EditorEvaluators) {
  Loaded t;
  ProjectState& st = t.st;
  st.EditRhoLiquid = st.RhoLiquid;
  st.EditHvapFunc.at(1) = {52053, 0, 0.3199f, -0.212f, 0.25795f, 0, 647.13f, 273, 647};
  st.EditCpIgPoly = st.CpIgPoly;
  st.EditCpSolid.at(1) = {5, 0.1f, 0, 0, 0, 100, 273};
  st.EditRhoSolid.at(1) = {917, -0.1f, 0, 0, 0, 0, 0, 0, 200, 273, 0};
  int lo = 0, hi = 0;
  EXPECT_NEAR(EvalRhoLiquidEdit(st, 1, 300, lo, hi), 940, 1e-3);
  EXPECT_EQ(lo, 273);
  EXPECT_EQ(hi, 623);
  EXPECT_EQ(EvalRhoLiquidEdit(st, 3, 300, lo, hi), kNoValue);  // nitrogen has no set
  EXPECT_NEAR(EvalRhoSolidEdit(st, 1, 250, lo, hi), 892, 1e-3);
  EXPECT_NEAR(EvalHvapEdit(st, 1, 373.15), 40800, 300);
  EXPECT_NEAR(EvalCpEdit(st, 1, 1, 298.15),
              33.7 - 0.006 * 298.15 + 2.2e-5 * 298.15 * 298.15 - 6e-9 * 298.15 * 298.15 * 298.15, 1e-3);
  EXPECT_NEAR(EvalCpEdit(st, 1, 4, 200), 25, 1e-4);
  EXPECT_EQ(EvalCpEdit(st, 1, 3, 200), 0);  // kind 3 is no kind of this evaluator
  EXPECT_EQ(EvalCpEdit(st, 1, 1, -1), kNoValue);
  EXPECT_EQ(EvalCpEdit(st, 9, 1, 300), kNoValue);
  ASSERT_TRUE(EvalRhoLiquid(st, 1, 300));
  EXPECT_NEAR(*EvalRhoLiquid(st, 1, 300), 18.015f / 940, 1e-7);
  EXPECT_FALSE(EvalRhoLiquid(st, 3, 300));  // above nitrogen's Tc
}

TEST(PropertyEvaluation, AugustEstimate) {
  Loaded t;
  t.st.AugustVp.at(2) = {};
  ASSERT_TRUE(EstimateAugustEquation(t.st, 2));
  EXPECT_NEAR(std::exp(t.st.AugustVp.at(2).A + t.st.AugustVp.at(2).B / 513.92), 6148, 0.5);
  t.st.Komp.at(2).pc = 0;
  EXPECT_FALSE(EstimateAugustEquation(t.st, 2));
  EXPECT_FALSE(EstimateAugustEquation(t.st, 9));
}

TEST(PropertyEvaluation, CondensedPhasesWithDatabase) {
  Loaded t({1, 2, 3});
  ProjectState& st = t.st;
  st.T_Input = 300;
  st.PhaseChoice = kPhaseVapourLiquid;
  st.VpEquation.at(2) = kVpWagner;  // ethanol has no WAGNER set: its chosen equation fails
  st.VpEquation.at(3) = 0;
  CondensedPhases prepared = PrepareCondensedPhases(st);
  EXPECT_EQ(prepared.vapourPressureFailures, "2 ");
  EXPECT_EQ(prepared.densityFailures, "3 ");  // nitrogen is above its critical temperature
  EXPECT_NEAR(st.VapourPressureT.at(1), 3.5, 0.2);
  EXPECT_EQ(st.VapourPressureT.at(2), 0);
  EXPECT_EQ(st.VapourPressureT.at(3), 0);
  EXPECT_NEAR(st.MolVolCond.at(1), 18.015 / 940, 1e-7);
  EXPECT_GT(st.MolVolCond.at(2), 0.05);
  EXPECT_EQ(st.MolVolCond.at(3), 0);
  // Only the vapour phase: a failing equation does not stop the calculation.
  st.PhaseChoice = kPhaseVapour;
  EXPECT_EQ(PrepareCondensedPhases(st).vapourPressureFailures, "");
  st.PureL.at(2) = true;
  EXPECT_EQ(PrepareCondensedPhases(st).vapourPressureFailures, "2 ");
  // Far above the range of water's equation: the warning is handed back, not shown.
  st.T_Input = 700;
  st.VpEquation.at(1) = kVpAntoineLow;
  prepared = PrepareCondensedPhases(st);
  ASSERT_EQ(prepared.warnings.messages.size(), 1u);
  EXPECT_EQ(prepared.warnings.messages[0].title, "Warning concerning vapour pressure p0 of water");
  EXPECT_TRUE(t.dlg.messages.empty());
}

TEST(PropertyEvaluation, CondensedPhasesWithoutDatabase) {
  DbTestEnv t;
  ProjectState& st = t.st;
  st.KompCount = 2;
  RedimComponents(st, 2);
  st.NoDbProject = true;
  for (std::size_t i = 1; i <= 2; ++i) {
    st.Komp.at(i).M = 100;
    st.RhoLiquid.at(i).A = 800;
    st.RhoSolid.at(i).A = 1000;
  }
  st.PureS.at(1) = true;
  st.PhaseChoice = kPhaseLiquid;
  PrepareCondensedPhases(st);
  EXPECT_DOUBLE_EQ(st.MolVolCond.at(1), 0.1);  // the solid replaces the liquid
  EXPECT_DOUBLE_EQ(st.MolVolCond.at(2), 0.125);
  st.PhaseChoice = kPhaseVapour;
  const CondensedPhases prepared = PrepareCondensedPhases(st);
  EXPECT_DOUBLE_EQ(st.MolVolCond.at(1), 0.1);
  EXPECT_EQ(st.MolVolCond.at(2), 0);  // neither pure phase
  EXPECT_EQ(prepared.densityFailures, "");
  EXPECT_EQ(prepared.vapourPressureFailures, "");  // no equations chosen
}

}  // namespace
}  // namespace qv
