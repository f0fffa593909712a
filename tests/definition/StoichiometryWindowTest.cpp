#include "WindowFixture.h"
#include "definition/ActiveReactions.h"
#include "definition/Stoichiometry.h"
#include "definition/StoichiometryWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace qv {
namespace {

struct MatrixWindow : test::WindowFixture {
  FrmStoechioMatrix* Open() {
    app->Show<FrmStoechioMatrix>();
    return app->Loaded<FrmStoechioMatrix>();
  }
  // Types the coefficients of reaction r (top to bottom) into the input box.
  static void Enter(FrmStoechioMatrix* m, int r, const std::vector<QString>& column) {
    for (std::size_t i = 0; i < column.size(); ++i) {
      m->ClickCell(static_cast<int>(i) + 2, r + 1);
      m->txtInput->setText(column[i]);
    }
  }
  void Ammonia(int reactions) {
    DefineProject({{"nitrogen", "N2", 28.014f}, {"hydrogen", "H2", 2.016f}, {"ammonia", "H3N", 17.031f}}, reactions);
  }
};

TEST_F(MatrixWindow, LaysOutTheMatrixOfTheProject) {
  Ammonia(2);
  st().Nu[1][1] = -1;
  st().Nu[2][1] = -3;
  st().Nu[3][1] = 2;
  st().Nu[1][2] = 0.5;
  FrmStoechioMatrix* m = Open();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->windowTitle(), "Stoichiometric Matrix");
  QTableWidget* g = m->VSFlexGrid1;
  EXPECT_EQ(g->rowCount(), 6);
  EXPECT_EQ(g->columnCount(), 5);
  EXPECT_EQ(m->CellText(0, 2), "R1  ");
  EXPECT_EQ(m->CellText(0, 4), "Sum");
  EXPECT_EQ(m->CellText(2, 0), "K1");
  EXPECT_EQ(m->CellText(3, 1), "hydrogen");
  EXPECT_EQ(m->CellText(2, 2), "-1");
  // The cells show the locale's own number text (a decimal comma under a German locale).
  const auto local = [this](QString text) { return st().DecimalComma ? text.replace('.', ',') : text; };
  EXPECT_EQ(m->CellText(2, 3), local("0.5"));
  EXPECT_EQ(m->CellText(5, 1), "Sum");
  EXPECT_EQ(m->CellText(5, 2), "-2");           // column sum of reaction 1
  EXPECT_EQ(m->CellText(2, 4), local("-0.5"));  // row sum of nitrogen over the active reactions
  EXPECT_EQ(m->CellText(5, 4), local("-1.5"));  // total
  EXPECT_EQ(m->CellText(1, 1), "reaction active => ");
  // A definition that has not been through the window shows every reaction active.
  EXPECT_TRUE(m->CellChecked(1, 2));
  EXPECT_TRUE(m->CellChecked(1, 3));
  EXPECT_EQ(m->labStatus->text(), " actual system:\n  2 reactions with altogether 3 substances");
  EXPECT_EQ(m->LabInput->text(), "(R1, K1) =");
  EXPECT_EQ(m->txtInput->text(), "-1");
  EXPECT_EQ(m->cmdWeiter->text(), "Continue >\nModels");
  EXPECT_FALSE(g->isRowHidden(1));
  EXPECT_TRUE(m->cmdRang->isEnabled());
  // Opening the window changes nothing of the project.
  EXPECT_EQ(st().ActiveReactionCount, 0);
  EXPECT_EQ(st().NuActive[1][2], 0);
  EXPECT_FALSE(st().ProjectChanged);
}

TEST_F(MatrixWindow, OneReactionHasNoActiveRowAndNoRankTest) {
  Ammonia(1);
  FrmStoechioMatrix* m = Open();
  EXPECT_TRUE(m->VSFlexGrid1->isRowHidden(1));
  EXPECT_TRUE(m->VSFlexGrid1->isColumnHidden(3));
  EXPECT_FALSE(m->cmdRang->isEnabled());
  EXPECT_FALSE(m->fraRang->isEnabled());
  // The one reaction is active when the definition goes on.
  Enter(m, 1, {"-1", "-3", "2"});
  m->cmdWeiter_Click();
  EXPECT_EQ(st().ActiveReactionCount, 1);
  EXPECT_TRUE(st().ReactionActive[1]);
  EXPECT_TRUE(Loaded<FrmKModell>());
}

TEST_F(MatrixWindow, BoxesSwitchReactionsAndTheSumsFollow) {
  Ammonia(3);
  st().ActiveReactionCount = 2;
  st().ActiveReaction[1] = 3;  // stored out of order: rebuilt ascending
  st().ActiveReaction[2] = 1;
  FrmStoechioMatrix* m = Open();
  EXPECT_TRUE(m->CellChecked(1, 2));
  EXPECT_FALSE(m->CellChecked(1, 3));
  EXPECT_TRUE(m->CellChecked(1, 4));

  Enter(m, 1, {"-1", "-3", "2"});
  Enter(m, 2, {"1", "1", "1"});
  EXPECT_EQ(m->CellText(2, 5), "-1");  // reaction 2 is inactive: not in the row sum
  m->ClickCell(1, 3);                  // tick reaction 2
  EXPECT_EQ(m->CurrentRow(), 2);
  EXPECT_EQ(m->CurrentCol(), 2);
  EXPECT_TRUE(m->CellChecked(1, 3));
  EXPECT_EQ(m->labStatus->text(), " actual system:\n  3 reactions with altogether 3 substances");
  EXPECT_EQ(m->CellText(2, 5), "0");
  // The project takes the boxes at Continue, not before.
  EXPECT_EQ(st().ActiveReactionCount, 2);
  EXPECT_EQ(st().ActiveReaction[1], 3);
  EXPECT_FALSE(st().ReactionActive[2]);
  for (int c : {2, 3, 4}) m->ClickCell(1, c);  // untick everything
  EXPECT_EQ(m->labStatus->text(), " actual system:\n  0 reactions with altogether 3 substances");
  EXPECT_EQ(m->CellText(2, 5), "0");
  EXPECT_EQ(m->CellText(5, 2), "-2");  // column sums stay
  m->ClickCell(5, 2);                  // a sum cell: nothing happens
  EXPECT_EQ(m->CurrentRow(), 5);
  EXPECT_FALSE(m->CellChecked(1, 2));
  EXPECT_EQ(st().ActiveReactionCount, 2);
  EXPECT_FALSE(st().ProjectChanged);
}

// A project with a subset of active reactions keeps its NuActive when the window is only looked at.
TEST_F(MatrixWindow, OpeningAndLeavingKeepsTheProject) {
  Ammonia(3);
  for (int r = 1; r <= 3; ++r)
    for (int i = 1; i <= 3; ++i) st().Nu[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] = 10 * r + i;
  st().ActiveReactionCount = 2;
  st().ActiveReaction[1] = 1;
  st().ActiveReaction[2] = 3;
  CopyActiveReactions(st());
  const Matrix12 before = st().NuActive;
  FrmStoechioMatrix* m = Open();
  EXPECT_FALSE(m->CellChecked(1, 3));
  m->cmdEsc_Click();
  EXPECT_EQ(st().NuActive, before);
  EXPECT_EQ(st().NuActive[1][2], 31);  // active reaction 2 is reaction 3
  EXPECT_EQ(st().ActiveReactionCount, 2);
  EXPECT_FALSE(st().ProjectChanged);
}

TEST_F(MatrixWindow, EnterWalksDownTheColumnsAndWrapsAround) {
  Ammonia(2);
  FrmStoechioMatrix* m = Open();
  const std::pair<int, int> expected[] = {{3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}, {2, 2}};
  for (auto [row, col] : expected) {
    m->txtInput_Enter();
    EXPECT_EQ(m->CurrentRow(), row);
    EXPECT_EQ(m->CurrentCol(), col);
    EXPECT_EQ(m->LabInput->text(), QString("(R%1, K%2) =").arg(col - 1).arg(row - 1));
  }
}

TEST_F(MatrixWindow, CellTextsAreReadWholeWithADecimalComma) {
  Ammonia(1);
  FrmStoechioMatrix* m = Open();
  Enter(m, 1, {"1,5", " -1", "2 "});
  ASSERT_TRUE(m->MatrixBau());
  EXPECT_EQ(st().Nu[1][1], 1.5);
  EXPECT_EQ(st().Nu[2][1], -1);
  EXPECT_EQ(st().Nu[3][1], 2);
  Enter(m, 1, {"", "2abc", "1e999"});
  EXPECT_EQ(m->CellText(5, 2), "");  // no sum is formed over a text that is no number
  EXPECT_FALSE(m->MatrixBau());      // and it does not reach Nu
  EXPECT_EQ(LastMessage().title, "ERROR");
  EXPECT_EQ(st().Nu[1][1], 1.5);
}

TEST_F(MatrixWindow, EquationsOfTheActiveReactions) {
  Ammonia(2);
  FrmStoechioMatrix* m = Open();
  m->cmdZeigeGleichungen_Click();
  EXPECT_EQ(LastMessage().text, "Fill in the stoichiometric matrix!");
  EXPECT_FALSE(m->TabFormel->isVisibleTo(m));
  Enter(m, 1, {"-1", "-3", "2"});
  Enter(m, 2, {"-0.5", "-1.5", "1"});
  m->ClickCell(1, 3);  // reaction 2 inactive: no line
  m->cmdZeigeGleichungen_Click();
  EXPECT_TRUE(m->TabFormel->isVisibleTo(m));
  EXPECT_EQ(m->labFormel_L->text(), "R1:      N2 + 3 H2  <==> 2 H3N \n");
  EXPECT_EQ(m->labFormel_K->text(), "R1:      K1 + 3 K2  <==> 2 K3 \n");
  EXPECT_FALSE(m->Picture2[0]->isHidden());
  EXPECT_TRUE(m->Picture1[0]->isHidden());
  m->cmdTab[1]->click();
  EXPECT_FALSE(m->TabFormel->isVisibleTo(m));
  Enter(m, 1, {"-1", "-1", "1"});
  m->cmdZeigeGleichungen_Click();
  EXPECT_FALSE(m->Picture1[1]->isHidden());
  EXPECT_TRUE(m->Picture2[1]->isHidden());
}

TEST_F(MatrixWindow, AnUnbalancedReactionIsRefused) {
  Ammonia(1);
  FrmStoechioMatrix* m = Open();
  Enter(m, 1, {"-1", "-2", "2"});
  m->cmdWeiter_Click();
  EXPECT_EQ(LastMessage().title, "continuing calculation not possible");
  EXPECT_EQ(LastMessage().text.rfind("The stoichiometry of the reaction is not in order.", 0), 0u);
  EXPECT_TRUE(Loaded<FrmStoechioMatrix>());
  EXPECT_FALSE(Loaded<FrmKModell>());
  EXPECT_TRUE(MenuOn(Menu::mnuOptions));
  // With the blocking switched off it only warns and goes on.
  m->chkStoechTestAus->setChecked(true);
  EXPECT_TRUE(st().StoechTestAus);
  m->cmdWeiter_Click();
  EXPECT_EQ(LastMessage().title, "Warning");
  EXPECT_FALSE(Loaded<FrmStoechioMatrix>());
  EXPECT_TRUE(Loaded<FrmKModell>());
}

TEST_F(MatrixWindow, ADependentThirdReactionGetsTheRankWarning) {
  // CO + H2O = CO2 + H2, CO2 + 4 H2 = CH4 + 2 H2O, and their sum CO + 3 H2 = CH4 + H2O.
  DefineProject({{"carbon monoxide", "CO", 28.010f},
                 {"water", "H2O", 18.015f},
                 {"carbon dioxide", "CO2", 44.009f},
                 {"hydrogen", "H2", 2.016f},
                 {"methane", "CH4", 16.043f}},
                3);
  FrmStoechioMatrix* m = Open();
  Enter(m, 1, {"-1", "-1", "1", "1", "0"});
  Enter(m, 2, {"0", "2", "-1", "-4", "1"});
  Enter(m, 3, {"-1", "1", "0", "-3", "1"});
  m->cmdRang_Click();
  EXPECT_EQ(LastMessage().title, " WARNING - Continuing the calculation possibly not successful");
  EXPECT_NE(LastMessage().text.find("Your system of reactions contains 2 not linearly dependent reactions."),
            std::string::npos);
  EXPECT_NE(LastMessage().text.find("still contains 1 linearly dependent reaction(s)."), std::string::npos);

  // Reactions 1 and 3 alone are a complete, independent set.
  m->ClickCell(1, 3);
  m->cmdRang_Click();
  EXPECT_EQ(LastMessage().title, "Matrix O.K.");
  // The tests look at the entry; the project takes it at Continue.
  EXPECT_EQ(st().ActiveReactionCount, 0);
  EXPECT_EQ(st().Nu[5][2], 0);

  // Continue: the active reactions go to the models window.
  m->cmdWeiter_Click();
  EXPECT_FALSE(Loaded<FrmStoechioMatrix>());
  EXPECT_TRUE(Loaded<FrmKModell>());
  EXPECT_TRUE(MenuOn(Menu::mnuModell));
  EXPECT_EQ(st().NuActive[3][2], 0);  // active reaction 2 is reaction 3
  EXPECT_EQ(st().NuActive[5][2], 1);
  EXPECT_EQ(st().K_Equ.size(), 3u);  // sized for the two active reactions
}

TEST_F(MatrixWindow, RankRefusalStopsContinue) {
  DefineProject({{"A", "A", 1}, {"B", "B", 1}, {"C", "C", 2}}, 2);
  FrmStoechioMatrix* m = Open();
  Enter(m, 1, {"-2", "0", "1"});
  Enter(m, 2, {"0", "-2", "1"});
  m->ClickCell(1, 3);  // only reaction 1 of a system of rank 2
  m->cmdWeiter_Click();
  EXPECT_EQ(LastMessage().title, " Continuing the calculation is not possible");
  EXPECT_EQ(LastMessage().text.find("2 reactions have to be selected! ") != std::string::npos, true);
  EXPECT_TRUE(Loaded<FrmStoechioMatrix>());
  EXPECT_EQ(st().ActiveReactionCount, 0);  // refused: the project as it was
}

TEST_F(MatrixWindow, OutsideHooksAndLeaving) {
  Ammonia(1);
  FrmStoechioMatrix* m = Open();
  Enter(m, 1, {"-1", "-3", "2"});
  ASSERT_TRUE(m->MatrixBau());
  EXPECT_EQ(m->Stoechio_Test(), 0);
  m->ApplyStoechTestSwitch(true);
  EXPECT_TRUE(m->chkStoechTestAus->isChecked());
  EXPECT_TRUE(st().StoechTestAus);
  EXPECT_TRUE(m->lblTestWarnung->isVisibleTo(m));
  st().ProjectComplete = true;
  m->cmdEsc_Click();
  EXPECT_FALSE(Loaded<FrmStoechioMatrix>());
  EXPECT_TRUE(MenuOn(Menu::mnuCalc));
  // Reopening keeps the active reactions and rebuilds the grid from Nu.
  m = Open();
  EXPECT_EQ(m->CellText(4, 2), "2");
  m->cmdBackToStoffliste_Click();
  EXPECT_FALSE(Loaded<FrmStoechioMatrix>());
}

}  // namespace
}  // namespace qv
