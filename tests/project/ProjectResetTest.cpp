#include "project/ProjectReset.h"
#include "support/ProjectShape.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ProjectReset, SizingClearsEveryPerSubstanceValue) {
  ProjectState st;
  RedimComponents(st, 3);
#define QV_EXPECT_SIZED(Type, name) EXPECT_EQ(st.name.size(), 4u) << #name;
  QV_SUBSTANCE_VECTORS(QV_EXPECT_SIZED)
#undef QV_EXPECT_SIZED
  EXPECT_EQ(st.BinaryPar.N(), 3);
  st.n0.at(2) = 5;
  st.Komp.at(1).M = 18;
  st.BinaryPar(3, 1, 2) = 7;
  st.EditKompIndex = 2;
  RedimComponents(st, 3);  // the same size still clears
  EXPECT_EQ(st.EditKompIndex, 0) << "no estimate reaches the substance that takes the editor's place";
  EXPECT_EQ(st.n0.at(2), 0);
  EXPECT_EQ(st.Komp.at(1).M, 0);
  EXPECT_EQ(st.BinaryPar(3, 1, 2), 0);
  EXPECT_THROW(st.BinaryPar(11, 1, 1), std::out_of_range);
  EXPECT_THROW(st.BinaryPar(1, 4, 1), std::out_of_range);
}

TEST(ProjectReset, ReactionSizing) {
  ProjectState st;
  RedimReactions(st, 3);
#define QV_EXPECT_SIZED(Type, name) EXPECT_EQ(st.name.size(), 4u) << #name;
  QV_REACTION_VECTORS(QV_EXPECT_SIZED)
#undef QV_EXPECT_SIZED
  RedimReactionData(st, 2);
#define QV_EXPECT_SIZED(Type, name) EXPECT_EQ(st.name.size(), 3u) << #name;
  QV_ACTIVE_REACTION_VECTORS(QV_EXPECT_SIZED)
#undef QV_EXPECT_SIZED
  EXPECT_NO_THROW(RedimReactionData(st, 0));
  EXPECT_TRUE(st.XiInput.empty());
}

TEST(ProjectReset, ResetClearsTheProjectAndKeepsTheRest) {
  ProjectState st;
  test::TestUi ui;
  st.KompCount = 2;
  st.ReactionCount = 1;
  RedimComponents(st, 2);
  RedimReactions(st, 1);
  st.Nu[1][1] = -1;
  st.Nu[3][1] = 4;  // beyond N: kept
  st.Nu[1][2] = 5;  // beyond R: kept
  st.PureS.at(1) = true;
  st.CpEquation.at(2) = 3;
  st.BinaryPar(7, 1, 2) = 0.1f;
  st.BinaryPar(8, 2, 1) = 0.2f;
  st.BinaryPar(1, 1, 2) = 300;
  st.BinaryPar(9, 1, 2) = 1;
  st.GEModel = kGeNrtl;
  st.MixingRule = kMixVanDerWaalsKij;
  st.VapourModel = kGasPengRobinson;
  st.ManualK = true;
  st.ProjectChanged = true;
  st.ProjectFile = "x.PJ6";
  st.XiBegin = 3;
  st.XiEnd = 4;
  st.Komp.at(1).M = 28;

  ResetProject(st, ui);

  EXPECT_EQ(st.Nu[1][1], 0);
  EXPECT_EQ(st.Nu[3][1], 4);
  EXPECT_EQ(st.Nu[1][2], 5);
  EXPECT_FALSE(st.PureS.at(1));
  EXPECT_EQ(st.CpEquation.at(2), 0);
  EXPECT_EQ(st.BinaryPar(7, 1, 2), 0);
  EXPECT_EQ(st.BinaryPar(8, 2, 1), 0);
  EXPECT_EQ(st.BinaryPar(1, 1, 2), 300);  // activity parameters stay
  EXPECT_EQ(st.BinaryPar(9, 1, 2), 1);
  EXPECT_EQ(st.GEModel, kGeNrtl);
  EXPECT_EQ(st.MixingRule, kMixVanDerWaalsKij);
  EXPECT_EQ(st.VapourModel, kGasIdeal);
  EXPECT_FALSE(st.ManualK);
  EXPECT_FALSE(ui.kStopVisible);
  EXPECT_FALSE(st.ProjectChanged);
  EXPECT_EQ(st.ProjectFile, "");
  EXPECT_EQ(st.ReactionCount, 0);
  EXPECT_EQ(st.KompCount, 2);
  EXPECT_EQ(st.Komp.at(1).M, 28);
  EXPECT_EQ(st.XiBegin, 0);
  EXPECT_EQ(st.XiEnd, 1);
  EXPECT_DOUBLE_EQ(st.T_Input, 298.15);
  EXPECT_DOUBLE_EQ(st.p_Input, 101.325);
  EXPECT_DOUBLE_EQ(st.DeltaCpTemperature, 273.15);
  EXPECT_EQ(st.PhaseChoice, kPhaseVapour);
  EXPECT_EQ(st.StateDefinition, kMixtureToMixture);
  EXPECT_TRUE(st.FullRankPending);
  EXPECT_EQ(st.GrafikArt, 1);
  EXPECT_EQ(st.NP, 120);
  for (Menu m : {Menu::mnuCalc, Menu::mnuStoechio, Menu::mnuModell, Menu::mnuEdit, Menu::mnuSaveProject,
                 Menu::SaveButton, Menu::mnuDatensituation}) {
    ASSERT_TRUE(ui.menus.count(m));
    EXPECT_FALSE(ui.menus[m]);
  }
}

TEST(ProjectReset, ResetSurvivesUnsizedArrays) {
  ProjectState st;
  test::TestUi ui;
  st.KompCount = 5;  // arrays sized for 2 only
  st.ReactionCount = 13;
  RedimComponents(st, 2);
  st.PureL.at(2) = true;
  EXPECT_NO_THROW(ResetProject(st, ui));
  EXPECT_FALSE(st.PureL.at(2));
  EXPECT_EQ(st.ReactionCount, 0);
  EXPECT_EQ(st.NP, 120);
  EXPECT_FALSE(ui.menus[Menu::mnuDatensituation]);
}

TEST(ProjectReset, ResetWithEmptyProjectStillSetsScalars) {
  ProjectState st;
  test::TestUi ui;
  st.Nu[1][1] = 2;
  ResetProject(st, ui);
  EXPECT_EQ(st.Nu[1][1], 2);
  EXPECT_EQ(st.RefSystem, kRefFormation);
  EXPECT_EQ(st.Trennzeichen, ";");
}

// "New project" starts from a clean state: nothing of the previous project reaches the new one,
// whatever its counts said (the clearing goes by the whole arrays, not by counts that may
// already be 0).
TEST(ProjectReset, ANewProjectStartsClean) {
  ProjectState st;
  test::TestUi ui;
  test::SizeProject(st, 3, 2);
  for (int i = 1; i <= kMatrixSize; ++i)
    for (int r = 1; r <= kMatrixSize; ++r) st.Nu[i][r] = st.NuActive[i][r] = i + r;
  for (int k = 1; k <= 10; ++k) st.BinaryPar(k, 1, 2) = st.BinaryPar(k, 2, 1) = 0.5f * k;
  st.UseHenry[2] = true;
  st.Komp[1].Name = "ethanol";
  st.XiInput[1] = 0.25;
  st.GEModel = kGeWilson;
  st.GEParUnit = kParJoulePerMol;
  st.MixingRule = kMixChuehKij;
  st.WilsonVolumeFixed = true;
  st.VapourModel = kGasPengRobinson;
  st.UlichOption = kUlichAtChosenTemperature;
  st.DeltaCpTemperature = 400;
  st.RankTestResult = kRankNotPossible;
  st.ProjectComment = "the old project";
  st.DbLoaded = true;  // the database stays
  st.DbCount = 7;

  ClearProjectForNew(st, ui);

  EXPECT_EQ(st.KompCount, 0);
  EXPECT_EQ(st.ReactionCount, 0);
  EXPECT_EQ(st.ActiveReactionCount, 0);
  EXPECT_EQ(st.Nu, Matrix12{});
  EXPECT_EQ(st.NuActive, Matrix12{});
  for (int k = 0; k <= 10; ++k)
    for (int i = 0; i <= st.BinaryPar.N(); ++i)
      for (int j = 0; j <= st.BinaryPar.N(); ++j) EXPECT_EQ(st.BinaryPar(k, i, j), 0) << k << i << j;
  for (bool henry : st.UseHenry) EXPECT_FALSE(henry);
  for (const KompRec& k : st.Komp) EXPECT_EQ(k.Name.trimmed(), "");
  EXPECT_TRUE(st.XiInput.empty());
  EXPECT_EQ(st.GEModel, kGeIdealMixture);
  EXPECT_EQ(st.GEParUnit, kParKelvin);
  EXPECT_EQ(st.MixingRule, kMixVanDerWaals);
  EXPECT_FALSE(st.WilsonVolumeFixed);
  EXPECT_EQ(st.VapourModel, kGasIdeal);
  EXPECT_EQ(st.UlichOption, kUlichExact);
  EXPECT_EQ(st.DeltaCpTemperature, 273.15);
  EXPECT_EQ(st.RankTestResult, kRankIndependent);
  EXPECT_EQ(st.ProjectComment, "");
  EXPECT_TRUE(st.DbLoaded);
  EXPECT_EQ(st.DbCount, 7);
  EXPECT_FALSE(ui.menus[Menu::mnuSaveProject]);
}

}  // namespace
}  // namespace qv
