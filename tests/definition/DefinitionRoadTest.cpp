// The definition windows as a user meets them: a new project, the molar masses, the component
// selection, and the way to the stoichiometric matrix.
#include "WindowFixture.h"
#include "definition/ComponentSelectionWindow.h"
#include "definition/MolarMassWindow.h"
#include "definition/NewProjectWindow.h"
#include "definition/StoichiometryWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace qv {
namespace {

struct Road : test::WindowFixture {
  // A new project without database: n substances with these masses, r reactions.
  void NoDatabaseProject(const std::vector<std::pair<QString, QString>>& massesAndNames, const QString& reactions) {
    modal["frmR_Input"] = [&, massesAndNames, reactions](QDialog* d) {
      auto* r = qobject_cast<FrmR_Input*>(d);
      r->txtKR->setText(reactions);
      r->chkEigeneDefinition->setChecked(true);
      r->txtKInput->setText(QString::number(massesAndNames.size()));
      r->cmdMMInput->click();
      r->mnuWeiter->click();
    };
    modal["frmMMInput"] = [massesAndNames](QDialog* d) {
      auto* mm = qobject_cast<FrmMMInput*>(d);
      for (std::size_t i = 0; i < massesAndNames.size(); ++i) {
        mm->txtM[i]->setText(massesAndNames[i].first);
        mm->txtName[i]->setText(massesAndNames[i].second);
      }
      mm->cmdOK->click();
    };
    w->Item("mnuProjekt_neu")->trigger();
  }

  // A database index of the given (formula, name) entries; serial numbers 101, 102, ...
  void FakeIndex(const std::vector<std::pair<std::string, std::string>>& entries) {
    ProjectState& s = st();
    s.DbKind = 7;
    s.DbFileZ07 = "/data/SAMPLE.Z07";
    s.DbCount = static_cast<int>(entries.size());
    const std::size_t n = entries.size() + 1;
    s.DbNumber.assign(n, 0);
    s.DbFormula.assign(n, {});
    s.DbName.assign(n, {});
    s.DbCAS.assign(n, {});
    s.DbStruktur.assign(n, {});
    for (std::size_t p = 1; p < n; ++p) {
      s.DbNumber[p] = 100 + static_cast<int>(p);
      s.DbFormula[p] = entries[p - 1].first;
      s.DbName[p] = entries[p - 1].second;
      s.DbCAS[p] = "1-" + std::to_string(p);
    }
  }
  FrmStoffwahl* OpenSelection() {
    app->Show<FrmStoffwahl>();
    return app->Loaded<FrmStoffwahl>();
  }
  static void Pick(FrmStoffwahl* s, int position) {
    s->StoffListe->setCurrentRow(position - 1);
    s->cmdRightOne_Click();
  }
};

TEST_F(Road, ProjectWithoutDatabaseReachesTheMatrix) {
  NoDatabaseProject({{"28.014", "nitrogen"}, {"2.016", "hydrogen"}, {"17.031", "ammonia"}}, " 1");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  EXPECT_EQ(modalShown, (std::vector<QString>{"frmR_Input", "frmMMInput"}));
  EXPECT_TRUE(st().NoDbProject);
  EXPECT_FALSE(st().NewProjectCancelled);
  EXPECT_EQ(st().KompCount, 3);
  EXPECT_EQ(st().ReactionCount, 1);
  EXPECT_FLOAT_EQ(st().Komp[2].M, 2.016f);
  EXPECT_EQ(st().Komp[3].Name.trimmed(), "ammonia");
  EXPECT_EQ(st().Komp[3].Formel.trimmed(), "K3");
  EXPECT_TRUE(st().ManualK);
  EXPECT_FALSE(MenuOn(Menu::mnuModell));
  EXPECT_TRUE(MenuOn(Menu::mnuStoechio));
  EXPECT_FALSE(Loaded<FrmStoffwahl>());
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->cmdWeiter->text(), "Continue >\nCalculation");
  EXPECT_EQ(m->CellText(4, 1), "ammonia");
  // Enter N2 + 3 H2 = 2 NH3 and continue: without database the conditions come next.
  const char* nu[] = {"-1", "-3", "2"};
  for (int i = 0; i < 3; ++i) {
    m->ClickCell(i + 2, 2);
    m->txtInput->setText(nu[i]);
  }
  m->cmdWeiter_Click();
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_TRUE(Loaded<FrmConditions>());
  EXPECT_TRUE(MenuOn(Menu::mnuSaveProject));
  EXPECT_EQ(st().NuActive[2][1], -3);
}

TEST_F(Road, NewProjectRefusals) {
  struct Case {
    const char* name;
    QString reactions, substances;
    bool openMasses;
    QString mass;
    const char* message;  // the first message shown; "" for none
    bool stillOpen;
  };
  const Case cases[] = {
      {"masses not entered", "1", "3", false, "", "First Input of Molar Masses!", true},
      {"a mass left at 0", "1", "2", true, "0", "Input of molar masses for ALL substances!", true},
      {"one substance", "1", "1", true, "", "... the number of the substances has to be between 2 and 12 .", true},
      {"no reaction", "0", "2", true, "5", "", true},
      {"eleven reactions are cut to ten", "11", "2", true, "5", "At most 10 reactions are possible.", false},
      {"nine substances are cut to eight", "1", "9", false, "", "At most 8 substances are possible", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dlg.messages.clear();
    bool open = false;
    modal["frmR_Input"] = [&](QDialog* d) {
      auto* r = qobject_cast<FrmR_Input*>(d);
      r->txtKR->setText(c.reactions);
      r->chkEigeneDefinition->setChecked(true);
      EXPECT_EQ(r->lblKInput->text(), "number of subst. (2 to 8)");   // the limit without database
      EXPECT_EQ(r->Label2->text(), "Number of reactions (1 to 10)");  // the limit the cut below names
      r->txtKInput->setText(c.substances);
      if (c.openMasses) r->cmdMMInput->click();
      r->mnuWeiter->click();
      open = app->IsLoaded<FrmR_Input>();
      if (open) r->mnuEsc->click();
    };
    modal["frmMMInput"] = [&](QDialog* d) {
      auto* mm = qobject_cast<FrmMMInput*>(d);
      mm->txtM[0]->setText("10");
      mm->txtM[1]->setText(c.mass);
      mm->cmdOK->click();
    };
    w->Item("mnuProjekt_neu")->trigger();
    Settle();
    EXPECT_EQ(open, c.stillOpen);
    if (*c.message) {
      ASSERT_FALSE(dlg.messages.empty());
      EXPECT_EQ(dlg.messages[0].text.rfind(c.message, 0), 0u) << dlg.messages[0].text;
    } else {
      EXPECT_TRUE(dlg.messages.empty());
    }
    if (c.stillOpen) {
      EXPECT_TRUE(st().NewProjectCancelled);
    }
    if (!c.stillOpen) {
      EXPECT_EQ(st().ReactionCount, 10);
    }
    app->Close<FrmStoechioMatrix>();
  }
}

TEST_F(Road, NewProjectWithDatabaseGoesOnToTheDatabase) {
  modal["frmR_Input"] = [](QDialog* d) {
    auto* r = qobject_cast<FrmR_Input*>(d);
    EXPECT_EQ(r->windowTitle(), "Start a new Project");
    EXPECT_EQ(r->txtKR->text(), " 1");
    EXPECT_EQ(r->mnuWeiter->text(), "Continue >\nDatabase/ List of subst.");
    EXPECT_TRUE(r->txtKInput->isHidden());
    r->txtKR->setText("2.5");
    r->mnuWeiter->click();
  };
  w->Item("mnuProjekt_neu")->trigger();
  EXPECT_FALSE(st().NewProjectCancelled);
  EXPECT_FALSE(st().NoDbProject);
  EXPECT_EQ(st().ReactionCount, 2);
  EXPECT_EQ(st().ActiveReaction[2], 2);
  // The main window went on to a *.Z07 database.
  EXPECT_EQ(st().DbKind, 7);
}

TEST_F(Road, ClosingTheNewProjectWindowCancels) {
  w->Item("mnuProjekt_neu")->trigger();  // no script: the window is closed
  EXPECT_TRUE(st().NewProjectCancelled);
  EXPECT_TRUE(dlg.fileRequests.empty());
}

TEST_F(Road, MolarMassWindowKeepsNamesAndShowsMasses) {
  st().KompCount = 2;
  RedimComponents(st(), 2);
  st().Komp[1].M = 18.015f;
  st().Komp[1].Name = "water";
  int opened = 0;
  modal["frmMMInput"] = [&](QDialog* d) {
    auto* mm = qobject_cast<FrmMMInput*>(d);
    ++opened;
    EXPECT_FALSE(mm->txtM[1]->isHidden());
    EXPECT_TRUE(mm->txtM[2]->isHidden());
    EXPECT_EQ(mm->lblNr[1]->text(), "K2");
    EXPECT_EQ(mm->txtM[0]->text(), " 18.015");
    EXPECT_EQ(mm->txtM[1]->text(), " 0");
    EXPECT_EQ(mm->txtName[0]->text(), "water");
    EXPECT_EQ(mm->txtName[1]->text(), "K2");
    mm->txtFormel[0]->setText("H2O");
    if (opened == 1)
      mm->cmdOK->click();
    else
      mm->cmdCancel->click();
  };
  app->ShowModal<FrmMMInput>();
  EXPECT_EQ(st().Komp[1].Formel.trimmed(), "H2O");
  app->ShowModal<FrmMMInput>();  // reopened: what was typed is still there
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(st().Komp[1].Name.trimmed(), "water");
}

// The two database items of the data menu can be used all session: without a project with
// database they start a new one; with one they choose its substances from a database again.
TEST_F(Road, TheDatabaseItemsOfTheMenuOpenADatabase) {
  for (const char* item : {"mnuOpenBank0", "mnuOpenBank2"}) EXPECT_TRUE(w->Item(item)->isEnabled()) << item;
  AnswerNewProjectWithDatabase("2");
  w->Item("mnuOpenBank0")->trigger();
  EXPECT_EQ(modalShown, std::vector<QString>{"frmR_Input"});
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(st().ReactionCount, 2);
  Pick(s, 1);
  Pick(s, 2);
  s->cmdGemischOK_Click();
  ASSERT_TRUE(Loaded<FrmStoechioMatrix>());

  dlg.fileAnswers.push_back(dir.file("QUORVEL.Z07"));
  w->Item("mnuOpenBank0")->trigger();  // the project's substances from the database again
  EXPECT_EQ(modalShown.size(), 1u);
  EXPECT_EQ(dlg.fileRequests.back().filter, "data base (*.Z07)|*.Z07");
  s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->lstSelected->count(), 0);
  EXPECT_FALSE(Loaded<FrmStoechioMatrix>());
  EXPECT_EQ(st().ReactionCount, 2);
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
}

TEST_F(Road, ComponentSelectionListsAndChoices) {
  FakeIndex({{"N2", "nitrogen;dinitrogen"}, {"H2", "hydrogen"}, {"H3N", "ammonia;azane"}, {"H2O", "water"}});
  FrmStoffwahl* s = OpenSelection();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->windowTitle(), "Selection of Components (from 4 substances)");
  EXPECT_EQ(s->txtDatenbank->text(), "SAMPLE.Z07");
  EXPECT_EQ(s->StoffListe->count(), 4);
  EXPECT_EQ(s->StoffListe->item(0)->text().left(30), "1     N2               nitroge");
  EXPECT_EQ(s->NameCombo->currentText(), "nitrogen");
  EXPECT_EQ(s->Text1->text(), "101");
  EXPECT_EQ(s->tex4->text().left(13), "CAS-RN:   1-1");
  app->Get<DatabaseNameBox>()->SetDatabaseText("OTHER.Z07");  // the database loader writes the name it has read
  EXPECT_EQ(s->txtDatenbank->text(), "OTHER.Z07");

  Pick(s, 3);
  Pick(s, 1);
  EXPECT_EQ(s->lstSelected->count(), 2);
  EXPECT_EQ(s->StoffListe->item(2)->text(), "3");  // taken
  EXPECT_FALSE(s->Label3[1]->isHidden());
  EXPECT_TRUE(s->Label3[2]->isHidden());
  Pick(s, 3);
  EXPECT_EQ(LastMessage().text, "This substance was already selected");
  EXPECT_EQ(s->lstSelected->count(), 2);

  // Serial numbers move the selection.
  s->Text1->setText("102");
  EXPECT_EQ(s->StoffListe->currentRow(), 1);
  EXPECT_EQ(st().DbCursor, 2);
  s->Text1->setText("0");
  EXPECT_EQ(s->Text1->text(), "");

  // Order: ammonia, nitrogen -> nitrogen, ammonia; labels keep their numbers.
  s->lstSelected->setCurrentRow(1);
  s->cmdUp_Click();
  EXPECT_EQ(s->lstSelected->item(0)->text().left(14), "1     nitrogen");
  s->cmdUp_Click();  // first row: nothing
  EXPECT_EQ(s->lstSelected->currentRow(), 0);
  s->lstSelected->setCurrentRow(1);
  s->cmdDown_Click();  // last row: nothing
  EXPECT_EQ(s->lstSelected->currentRow(), 1);

  // Removing restores the database line.
  s->lstSelected->setCurrentRow(1);
  s->cmdLeftOne_Click();
  EXPECT_EQ(s->StoffListe->item(2)->text().left(9), "3     H3N");
  EXPECT_EQ(s->StoffListe->currentRow(), 2);
  EXPECT_EQ(s->SelCount(), 1);
  EXPECT_TRUE(s->Label3[1]->isHidden());

  // Fewer than two: refused, the project keeps its substances.
  st().KompCount = 5;
  s->cmdGemischOK_Click();
  EXPECT_EQ(LastMessage().title, "Execution not possible");
  EXPECT_EQ(st().KompCount, 5);
  EXPECT_TRUE(Loaded<FrmStoffwahl>());

  Pick(s, 4);
  s->cmdGemischOK_Click();
  EXPECT_EQ(st().KompCount, 2);
  EXPECT_EQ(st().KompDbIndex[1], 1);
  EXPECT_EQ(st().KompDbIndex[2], 4);
  EXPECT_FALSE(Loaded<FrmStoffwahl>());
  EXPECT_TRUE(Loaded<FrmStoechioMatrix>());
  EXPECT_TRUE(MenuOn(Menu::mnuDatensituation));

  // Back from the matrix: the mixture is rebuilt in component order.
  app->Loaded<FrmStoechioMatrix>()->cmdBackToStoffliste_Click();
  s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->lstSelected->count(), 2);
  EXPECT_EQ(s->lstSelected->item(1)->text().left(11), "4     water");
  EXPECT_EQ(s->StoffListe->item(3)->text(), "4");

  s->cmdLeftAll_Click();
  EXPECT_EQ(s->lstSelected->count(), 0);
  EXPECT_EQ(s->StoffListe->item(3)->text().left(9), "4     H2O");
  EXPECT_EQ(s->StoffListe->currentRow(), 3);
  EXPECT_TRUE(s->Label3[0]->isHidden());
}

TEST_F(Road, ComponentSelectionHoldsTwelveAtMost) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int p = 1; p <= 13; ++p) entries.push_back({"X" + std::to_string(p), "substance " + std::to_string(p)});
  FakeIndex(entries);
  FrmStoffwahl* s = OpenSelection();
  for (int p = 1; p <= 13; ++p) Pick(s, p);
  EXPECT_EQ(s->lstSelected->count(), 12);
  EXPECT_EQ(LastMessage().text, " maximum 12 components possible");
  // Every row of the full mixture has its index label, "(12)" included.
  for (int k = 0; k < 12; ++k) {
    EXPECT_FALSE(s->Label3[static_cast<std::size_t>(k)]->isHidden()) << k;
    EXPECT_EQ(s->Label3[static_cast<std::size_t>(k)]->text(), QString("(%1)").arg(k + 1));
  }
  s->lstSelected->setCurrentRow(11);
  s->cmdLeftOne_Click();  // removing hides from the bottom
  EXPECT_TRUE(s->Label3[11]->isHidden());
  EXPECT_FALSE(s->Label3[10]->isHidden());
}

TEST_F(Road, ComponentSelectionSearch) {
  FakeIndex({{"N2", "nitrogen"}, {"H2", "hydrogen"}});
  FrmStoffwahl* s = OpenSelection();
  s->NameCombo->setEditText("hydrogen");
  s->NameCombo_Enter();
  EXPECT_EQ(s->StoffListe->currentRow(), 1);
  EXPECT_EQ(s->lstSelected->count(), 1);  // found and taken
  EXPECT_EQ(s->NameCombo->count(), 1);    // the search moved the selection: kept in the history
  s->NameCombo->setEditText("unobtainium");
  s->NameCombo_Enter();
  EXPECT_EQ(LastMessage().text, "Nothing found.");
  EXPECT_EQ(s->NameCombo->currentText(), "hydrogen");
  EXPECT_EQ(s->Text1->text(), "102");
  EXPECT_EQ(s->NameCombo->count(), 1);
  EXPECT_EQ(s->lstSelected->count(), 1);
}

}  // namespace
}  // namespace qv

#include "common/TextFile.h"
#include "definition/ModelWindow.h"
#include "shell/ProjectFile.h"

namespace qv {
namespace {

// Ammonia synthesis N2 + 3 H2 = 2 NH3 on the sample database, from "New project" to the
// conditions window. The project it defines, with its conditions, is the sample project that
// ships in the program folder.
TEST_F(Road, AmmoniaSynthesisFromNewProjectToTheConditions) {
  AnswerNewProjectWithDatabase("1");
  w->Item("mnuProjekt_neu")->trigger();
  if (!Loaded<FrmStoffwahl>()) {  // the main window has no database dialog yet: load it as it would
    dlg.messages.clear();
    LoadSampleDatabase();
    app->Show<FrmStoffwahl>();
  }
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  for (const char* name : {"nitrogen", "hydrogen", "ammonia"}) {
    s->NameCombo->setEditText(name);
    s->NameCombo_Enter();  // found through the synonym file (the name field also holds synonyms) and taken
  }
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  EXPECT_EQ(s->lstSelected->count(), 3);
  s->cmdGemischOK_Click();
  ASSERT_EQ(st().KompCount, 3);
  EXPECT_EQ(st().Komp[1].CASNr.trimmed(), "7727-37-9");
  EXPECT_EQ(st().Komp[3].CASNr.trimmed(), "7664-41-7");

  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  const char* nu[] = {"-1", "-3", "2"};
  for (int i = 0; i < 3; ++i) {
    m->ClickCell(i + 2, 2);
    m->txtInput->setText(nu[i]);
  }
  m->cmdWeiter_Click();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->DampfKombi->currentText(), "Ideal-gas equation");
  EXPECT_EQ(models->GEKombi->currentText(), "Ideal mixture");
  models->cmdOKModell_Click();
  EXPECT_TRUE(Loaded<FrmConditions>());
  EXPECT_TRUE(st().ProjectComplete);
  EXPECT_TRUE(MenuOn(Menu::mnuCalc));
  EXPECT_TRUE(MenuOn(Menu::mnuSaveProject));

  // The conditions of the sample project: 1 kmol N2, 3 kmol H2, 700 K, 30000 kPa, ideal gas.
  ProjectState& p = st();
  p.n0[1] = 1;
  p.n0[2] = 3;
  p.n0[3] = 0;
  p.T_Input = 700;
  p.p_Input = 30000;
  p.PhaseChoice = kPhaseVapour;
  p.ReakTyp = kIsothermalIsobaric;
  p.ProjectComment = "Ammonia synthesis N2 + 3 H2 = 2 NH3 at 700 K and 30000 kPa (ideal gas)";
  const std::vector<std::string> lines = FormatProjectFile(p, "14.12.2026", ProjectDatabaseTitle(p));
  const std::string sample = test::SourceFolder() + "/data/program/AMMONIA.PJ6";
  if (std::getenv("QV_WRITE_SAMPLE_PROJECT")) {
    ASSERT_TRUE(WriteTextLines(sample, lines));
  }
  std::vector<std::string> shipped;
  ASSERT_TRUE(ReadTextLines(sample, shipped));
  EXPECT_EQ(shipped, lines) << "regenerate with QV_WRITE_SAMPLE_PROJECT=1";
  ProjectFileData data;
  ProjectFileError error;
  EXPECT_TRUE(ParseProjectFile(shipped, data, error)) << error.message.text;
  EXPECT_EQ(data.dbTitle, "QUORVEL.Z07");
}

}  // namespace
}  // namespace qv
