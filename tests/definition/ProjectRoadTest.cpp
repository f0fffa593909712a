// Whole projects driven through the definition windows as a user goes: the menus of the main
// window, the buttons of the windows, keys to the widget that has the focus. What is saved at the
// end is compared with what was meant.
#include "WindowFixture.h"
#include "calculation/ConditionsWindow.h"
#include "common/TextFile.h"
#include "definition/ComponentSelectionWindow.h"
#include "definition/ModelWindow.h"
#include "definition/NewProjectWindow.h"
#include "definition/ParameterWindows.h"
#include "definition/StoichiometryWindow.h"
#include "project/ProjectReset.h"
#include "results/ReactionRows.h"
#include "shell/OptionsWindow.h"
#include "shell/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <initializer_list>
#include <map>

namespace qv {
namespace {

struct ProjectRoad : test::KeyboardFixture {
  static void Click(QAbstractButton* button) {
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void Menu(const char* item) {
    w->Item(item)->trigger();
    Settle();
  }
  static std::string Bytes(const std::string& file) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(file, bytes)) << file;
    return bytes;
  }
  ProjectFileData Parsed(const std::string& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadTextLines(file, lines));
    ProjectFileData d;
    ProjectFileError error;
    EXPECT_TRUE(ParseProjectFile(lines, d, error)) << error.message.text;
    return d;
  }

  // Nitrogen, hydrogen and ammonia with every kind of value the definition windows hold: NRTL
  // parameters in K, the Soave-Redlich-Kwong equation with k(ij) and van der Waals' rule, a
  // Henry mark, the heat capacity of reaction at a chosen temperature; saved as `name`.
  std::string RichProject(const std::string& name, bool manualK = false) {
    AmmoniaSynthesis();
    ProjectState& s = st();
    s.n0[1] = 1;
    s.n0[2] = 3;
    s.T_Input = 700;
    s.p_Input = 30000;
    s.GEModel = kGeNrtl;
    s.GEParUnit = kParKelvin;
    s.VapourModel = kGasSoaveRedlichKwong;
    s.MixingRule = kMixVanDerWaalsKij;
    s.UlichOption = kUlichAtChosenTemperature;
    s.DeltaCpTemperature = 350.5;
    s.UseHenry[2] = true;
    for (int i = 1; i <= 3; ++i) s.CpEquation[static_cast<std::size_t>(i)] = kCpIdealGasPolynomial;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (i != j)
          for (int k = 1; k <= 9; ++k) s.BinaryPar(k, i, j) = static_cast<float>(10 * i + j) + 0.125f * k;
    s.ProjectComment = "road test";
    s.ManualK = manualK;
    s.ProjectComplete = true;
    const std::string file = dir.file(name);
    EXPECT_TRUE(SaveProjectFile(app->env, file));
    return file;
  }
  // Nitrogen and hydrogen to ammonia without database: the user's names, molar masses and
  // delta(R)G0; saved as `name`.
  std::string ProjectWithoutDatabase(const std::string& name) {
    DefineProject({{"nitrogen", "N2", 28.014f}, {"hydrogen", "H2", 2.016f}, {"ammonia", "NH3", 17.031f}}, 1);
    ProjectState& s = st();
    s.NoDbProject = true;
    s.ManualK = true;
    SizeIndexForProjectWithoutDatabase(s);
    for (std::size_t i = 1; i <= 3; ++i) s.KompDbIndex[i] = static_cast<int>(i);
    OnlyReaction({-1, -3, 2});
    s.DeltaRG0[1] = 30000;
    s.n0[1] = 1;
    s.n0[2] = 3;
    s.T_Input = 700;
    s.p_Input = 30000;
    const std::string file = dir.file(name);
    EXPECT_TRUE(SaveProjectFile(app->env, file));
    return file;
  }
  // The program started again and "Load last session" on the file: the project is loaded and
  // the model window opens.
  void Reload(const std::string& file) {
    StartProgram();
    ShowMainWindow();
    st().LastSessionFile = file;
    Menu("mnuLoadLastSession");
    ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
    ASSERT_TRUE(Loaded<FrmKModell>());
  }
  // "Save actual session as ...", the comment as it stands.
  void SaveAs(const std::string& file) {
    dlg.fileAnswers.push_back(file);
    Menu("mnuSaveProject");
    ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  }
  // Each substance searched by its name and added to the mixture with Enter.
  void ChooseByName(FrmStoffwahl* s, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      s->NameCombo->setFocus();
      s->NameCombo->lineEdit()->selectAll();
      Type(name);
      Press(Qt::Key_Return);  // the search, and the substance found joins the mixture
    }
  }
  // The coefficients of the first reaction typed cell by cell from its first one, then on to the models.
  void TypeReactionAndContinue(FrmStoechioMatrix* m, std::initializer_list<const char*> coefficients) {
    ClickCell(m->VSFlexGrid1, 2, 2);
    for (const char* coefficient : coefficients) {
      Type(coefficient);
      Press(Qt::Key_Return);
    }
    Click(m->cmdWeiter);
  }
  // Every pair of a parameter window, forward with "System >>", then closed.
  static void StepThroughPairs(PairWindow* p) {
    ASSERT_NE(p, nullptr);
    p->show();
    for (int pair = 1; pair < p->PairCount(); ++pair) Click(p->vor_rueck0);
    Click(p->OK);
  }
};

// A project reloaded and shown in every window of the definition, with nothing changed, is saved
// byte for byte as it was: opening a window stores nothing.
TEST_F(ProjectRoad, AReloadedProjectShownInEveryDefinitionWindowIsSavedUnchanged) {
  const std::string original = RichProject("ROAD.PJ6");
  const std::string bytes = Bytes(original);
  Reload(original);

  int opened = 0;
  modal["frmGEInput"] = [&](QDialog* d) {
    ++opened;
    StepThroughPairs(qobject_cast<FrmGEInput*>(d));
  };
  modal["frmKijInput"] = [&](QDialog* d) {
    ++opened;
    StepThroughPairs(qobject_cast<FrmKijInput*>(d));
  };
  auto* models = app->Loaded<FrmKModell>();
  EXPECT_EQ(models->GEKombi->currentText(), "NRTL");
  EXPECT_EQ(models->cmbMixRule->currentText(), "van-der-Waals MR");
  Click(models->GEParButton);
  Click(models->cmdKijInput);
  EXPECT_EQ(opened, 2);
  Click(models->cmdBack);  // to the matrix
  auto* matrix = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->CellText(4, 2), "2");
  Click(matrix->cmdBackToStoffliste);  // to the substance table, left with Esc
  auto* selection = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->lstSelected->count(), 3);
  Click(selection->cmdStoffwahlEsc);
  Menu("mnuStoechio");
  matrix = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(matrix, nullptr);
  Click(matrix->cmdWeiter);  // the matrix as it is, on to the models
  models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  Click(models->cmdOKModell);  // the models as they are, on to the conditions
  EXPECT_TRUE(Loaded<FrmConditions>());
  app->Close<FrmConditions>();

  const std::string again = dir.file("AGAIN.PJ6");
  SaveAs(again);
  EXPECT_EQ(Bytes(again), bytes);
}

// The project named on the command line, saved as it came, is the same file again.
TEST_F(ProjectRoad, AProjectFromTheCommandLineIsSavedUnchanged) {
  const std::string original = RichProject("ROAD.PJ6");
  StartProgram(original);
  ShowMainWindow();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  ASSERT_TRUE(Loaded<FrmConditions>());
  const std::string again = dir.file("AGAIN.PJ6");
  SaveAs(again);
  EXPECT_EQ(Bytes(again), Bytes(original));
}

// "< back to substance table" and "Continue" with the same substances keep every value the user
// gave them; a new order takes the values along with their substances.
TEST_F(ProjectRoad, ReconfirmingTheMixtureKeepsTheValuesOfItsSubstances) {
  const std::string original = RichProject("ROAD.PJ6");
  const std::string bytes = Bytes(original);
  Reload(original);
  const BinaryParArray pairs = st().BinaryPar;

  Click(app->Loaded<FrmKModell>()->cmdBack);
  Click(app->Loaded<FrmStoechioMatrix>()->cmdBackToStoffliste);
  Click(app->Loaded<FrmStoffwahl>()->cmdGemischOK);  // the same mixture
  auto* matrix = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->CellText(2, 2), "-1");
  EXPECT_EQ(matrix->CellText(3, 2), "-3");
  EXPECT_EQ(matrix->CellText(4, 2), "2");
  Click(matrix->cmdWeiter);
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  EXPECT_TRUE(models->chkHenry[2]->isChecked());
  Click(models->cmdOKModell);
  app->Close<FrmConditions>();
  for (int k = 1; k <= 10; ++k)
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) ASSERT_EQ(st().BinaryPar(k, i, j), pairs(k, i, j)) << k << i << j;
  EXPECT_EQ(st().MixingRule, kMixVanDerWaalsKij);
  const std::string again = dir.file("AGAIN.PJ6");
  SaveAs(again);
  EXPECT_EQ(Bytes(again), bytes);

  // Ammonia moved to the top: its row, its Henry mark and its pairs go with it.
  Menu("mnuStoechio");
  Click(app->Loaded<FrmStoechioMatrix>()->cmdBackToStoffliste);
  auto* selection = app->Loaded<FrmStoffwahl>();
  selection->lstSelected->setCurrentRow(2);
  Click(selection->cmdUp);
  Click(selection->cmdUp);
  Click(selection->cmdGemischOK);
  matrix = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->CellText(2, 1), "ammonia");
  EXPECT_EQ(matrix->CellText(2, 2), "2");
  EXPECT_EQ(matrix->CellText(3, 2), "-1");
  EXPECT_EQ(matrix->CellText(4, 2), "-3");
  Click(matrix->cmdWeiter);
  models = app->Loaded<FrmKModell>();
  EXPECT_TRUE(models->chkHenry[3]->isChecked());  // hydrogen, now third
  EXPECT_FALSE(models->chkHenry[2]->isChecked());
  // The pair nitrogen - ammonia was "1 - 3" and is "1 - 2" now, seen from ammonia: the parameter of
  // ammonia-nitrogen is shown first, that of nitrogen-ammonia second, alpha and k(ij) as they were.
  const auto earlier = [&pairs](int position) { return ParameterAt(pairs, SubstancePair{1, 3}, position); };
  std::map<int, float> shown;
  modal["frmGEInput"] = [&shown](QDialog* d) {
    auto* ge = qobject_cast<FrmGEInput*>(d);
    ge->show();
    for (int box : {1, 2, 3, 4, 5, 6, 7, 8, 9}) shown[box] = ge->par[static_cast<std::size_t>(box)]->text().toFloat();
    Click(ge->OK);
  };
  Click(models->GEParButton);
  ASSERT_EQ(shown.size(), 9u);
  for (int box : {1, 2, 3}) EXPECT_EQ(shown[box], earlier(box + 3)) << "Par1(1 - 2) a" << box - 1;
  for (int box : {4, 5, 6}) EXPECT_EQ(shown[box], earlier(box - 3)) << "Par2(2 - 1) a" << box - 4;
  for (int box : {7, 8, 9}) EXPECT_EQ(shown[box], earlier(box)) << "alpha(1 - 2) a" << box - 7;
  for (int box = 1; box <= 5; ++box)
    EXPECT_EQ(ParameterAt(st(), SubstancePair{1, 2}, KijPosition(box)), earlier(KijPosition(box))) << "k(ij) " << box;
}

// Every value the project file stores is a change to save when the user changes it, wherever it is
// changed: "New project" then asks "Save project?". A value the file does not store (delta(R)G0 of
// a project with database, which its database gives) asks nothing, and neither does a project
// opened in its windows without a change.
TEST_F(ProjectRoad, EveryStoredValueChangedAsksSaveProjectBeforeANewProject) {
  FrmConditions* conditions = nullptr;
  const auto conditionsBox = [&](const char* name) {
    QWidget* box = conditions->findChild<QWidget*>(name);
    EXPECT_NE(box, nullptr) << name;
    return box;
  };
  // A list of the conditions window, one item down with the keyboard.
  const auto nextItem = [&](const char* list) {
    QWidget* box = conditionsBox(list);
    box->setFocus();
    Press(Qt::Key_Down);
  };
  // A box of the conditions window, its text replaced by typing.
  const auto typeInto = [&](const char* name, const char* text) {
    conditionsBox(name)->setFocus();
    Press(Qt::Key_End);
    Press(Qt::Key_Home);
    QTest::keyClick(Focus(), Qt::Key_End, Qt::ShiftModifier);
    Type(text);
  };
  // The options window, `change` made in it and applied.
  const auto options = [&](std::function<void(FrmOptions*)> change) {
    modal["frmOptions"] = [change](QDialog* d) {
      auto* o = qobject_cast<FrmOptions*>(d);
      o->show();
      change(o);
      Click(o->cmdOK);
    };
    Menu("mnuOptions");
  };
  const auto optionsPage = [](FrmOptions* o, QWidget* control) {
    for (int page = 0; page < o->tabOptions->count(); ++page)
      if (o->tabOptions->widget(page)->isAncestorOf(control)) o->tabOptions->setCurrentIndex(page);
  };
  enum Project { kDatabase, kManualK, kNoDatabase };
  struct Case {
    const char* value;
    Project project;
    std::function<void()> change;
    bool asks;
  };
  const Case cases[] = {
      {"nothing", kDatabase, [] {}, false},
      {"nothing, without database", kNoDatabase, [] {}, false},
      {"state of the mixture", kDatabase, [&] { nextItem("cmbPhasen"); }, true},
      {"mode of reaction", kDatabase, [&] { nextItem("cmbReakTyp"); }, true},
      {"initial and final state", kDatabase, [&] { nextItem("cmbDefAnfangsEndZustand"); }, true},
      {"temperature", kDatabase, [&] { typeInto("txtTP(0)", "800"); }, true},
      {"initial amount", kDatabase, [&] { typeInto("txtCInput(3)", "0.5"); }, true},
      {"extents given", kDatabase, [&] { Click(qobject_cast<QAbstractButton*>(conditionsBox("optXi(1)"))); }, true},
      {"manual K", kDatabase, [&] { options([](FrmOptions* o) { Click(o->chkManual_K); }); }, true},
      {"cp warning off", kDatabase,
       [&] {
         options([&](FrmOptions* o) {
           optionsPage(o, o->chkCpWarnung);
           Click(o->chkCpWarnung);
         });
       },
       true},
      {"surrounding temperature", kDatabase,
       [&] {
         options([&](FrmOptions* o) {
           optionsPage(o, o->txtTu);
           o->txtTu->setFocus();
           Type("300");
         });
       },
       true},
      {"K typed instead of delta(R)G0", kManualK, [&] { SelectInputColumn(st(), 1); }, true},
      {"delta(R)G0 typed, without database", kNoDatabase, [&] { ApplyDeltaG0Text(st(), 1, "-5000"); }, true},
      {"delta(R)G0 typed, with database", kManualK, [&] { ApplyDeltaG0Text(st(), 1, "-5000"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    StartProgram();  // the project made afresh, nothing of the case before in it
    const std::string file = c.project == kNoDatabase ? ProjectWithoutDatabase("STORED.PJ6")
                                                      : RichProject("STORED.PJ6", c.project == kManualK);
    StartProgram(file);
    ShowMainWindow();
    dlg.messages.clear();
    conditions = app->Loaded<FrmConditions>();
    ASSERT_NE(conditions, nullptr);
    c.change();
    const std::size_t before = dlg.messages.size();
    dlg.answers = {MsgAnswer::Cancel};
    Menu("mnuProjekt_neu");
    const bool asked = dlg.messages.size() > before && dlg.messages[before].text == "\r\n Save project?";
    EXPECT_EQ(asked, c.asks);
    if (asked) {
      EXPECT_EQ(st().KompCount, 3);  // Cancel keeps the project
    }
  }
}

// The conditions window shows the project's substances as they stand. A project opened in it,
// "< Models", back through the matrix to the substance table, hydrogen moved above carbon monoxide
// and water added, on through the matrix and the models: every row shows its own substance with
// its own amount, and an amount typed beside a name lands on that substance and in the saved file.
TEST_F(ProjectRoad, TheConditionsWindowFollowsAChangedMixture) {
  SampleProject({"630-08-0", "1333-74-0", "67-56-1"}, 1);
  OnlyReaction({-1, -2, 1});  // CO + 2 H2 = CH3OH
  ProjectState& s = st();
  s.n0[1] = 1;
  s.n0[2] = 2;
  s.T_Input = 500;
  s.p_Input = 5000;
  for (int i = 1; i <= 3; ++i) s.CpEquation[static_cast<std::size_t>(i)] = kCpIdealGasPolynomial;
  const std::string file = dir.file("METHANOL.PJ6");
  ASSERT_TRUE(SaveProjectFile(app->env, file));
  StartProgram(file);
  ShowMainWindow();

  // The rows of the conditions window as they are shown: each name with the amount beside it.
  const auto rows = [this] {
    std::vector<std::pair<std::string, std::string>> shown;
    auto* c = app->Loaded<FrmConditions>();
    if (!c) return shown;
    for (int i = 1; i <= FrmConditions::kRows; ++i) {
      auto* name = c->findChild<QLabel*>(QString("labStoff(%1)").arg(i));
      auto* amount = c->findChild<QLineEdit*>(QString("txtCInput(%1)").arg(i));
      if (name->isVisibleTo(c))
        shown.emplace_back(name->text().trimmed().toStdString(), amount->text().trimmed().toStdString());
    }
    return shown;
  };
  using Rows = std::vector<std::pair<std::string, std::string>>;
  ASSERT_EQ(rows(), (Rows{{"carbon monoxide", "1"}, {"hydrogen", "2"}, {"methanol", "0"}}));

  Click(app->Loaded<FrmConditions>()->findChild<QPushButton*>("cmdGoToModels"));
  Click(app->Loaded<FrmKModell>()->cmdBack);
  Click(app->Loaded<FrmStoechioMatrix>()->cmdBackToStoffliste);
  auto* selection = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(selection, nullptr);
  QListWidget* mixture = selection->lstSelected;
  QTest::mouseClick(mixture->viewport(), Qt::LeftButton, {}, mixture->visualItemRect(mixture->item(1)).center());
  ASSERT_EQ(mixture->currentRow(), 1);
  Click(selection->cmdUp);
  ChooseByName(selection, {"water"});
  ASSERT_EQ(mixture->count(), 4);
  Click(selection->cmdGemischOK);
  // Whatever shows the conditions from here on shows them for the new mixture.
  const Rows now{{"hydrogen", "2"}, {"carbon monoxide", "1"}, {"methanol", "0"}, {"water", "0"}};
  if (auto* c = app->Loaded<FrmConditions>()) {
    EXPECT_EQ(rows(), now);
    // The window grew for the row added: every amount box at its full height, none squeezed.
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    for (int i = 1; i <= 4; ++i) {
      auto* box = c->findChild<QLineEdit*>(QString("txtCInput(%1)").arg(i));
      EXPECT_GE(box->height(), box->sizeHint().height()) << i;
    }
  }
  Click(app->Loaded<FrmStoechioMatrix>()->cmdWeiter);
  Click(app->Loaded<FrmKModell>()->cmdOKModell);
  ASSERT_TRUE(Loaded<FrmConditions>());
  EXPECT_EQ(rows(), now);

  auto* c = app->Loaded<FrmConditions>();
  const auto typeAmount = [&](int row, const char* amount) {
    auto* box = c->findChild<QLineEdit*>(QString("txtCInput(%1)").arg(row));
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(Focus(), box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Type(amount);
  };
  typeAmount(2, "5");    // beside carbon monoxide
  typeAmount(4, "0.5");  // beside water
  EXPECT_EQ(rows(), (Rows{{"hydrogen", "2"}, {"carbon monoxide", "5"}, {"methanol", "0"}, {"water", "0.5"}}));
  const std::string saved = dir.file("AGAIN.PJ6");
  SaveAs(saved);
  const ProjectFileData d = Parsed(saved);
  EXPECT_EQ(d.cas, (std::vector<std::string>{"1333-74-0", "630-08-0", "67-56-1", "7732-18-5"}));
  EXPECT_EQ(d.n0, (std::vector<double>{2, 5, 0, 0.5}));
  EXPECT_EQ(d.nu, (std::vector<std::vector<double>>{{-2, -1, 1, 0}}));
}

// "Load last session" replaces the windows of the project that was open: the model window and the
// conditions window that follow show the loaded project's substances.
TEST_F(ProjectRoad, TheLastSessionOpensInWindowsOfItsOwn) {
  const std::string ammonia = RichProject("AMMONIA.PJ6");
  StartProgram();
  SampleProject({"630-08-0", "1333-74-0", "7732-18-5", "124-38-9"}, 1);
  OnlyReaction({-1, 1, -1, 1});  // CO + H2O = CO2 + H2
  ProjectState& s = st();
  s.T_Input = 600;
  s.p_Input = 100;
  const std::string shift = dir.file("SHIFT.PJ6");
  ASSERT_TRUE(SaveProjectFile(app->env, shift));
  StartProgram(shift);
  ShowMainWindow();
  Click(app->Loaded<FrmConditions>()->findChild<QPushButton*>("cmdGoToModels"));  // both windows open

  st().LastSessionFile = ammonia;
  dlg.answers = {MsgAnswer::No};  // not saved
  Menu("mnuLoadLastSession");
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->nam[1]->text().trimmed().toStdString(), "nitrogen");
  EXPECT_FALSE(models->nam[4]->isVisibleTo(models));
  Click(models->cmdOKModell);
  auto* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  EXPECT_EQ(conditions->findChild<QLabel*>("labStoff(1)")->text().trimmed().toStdString(), "nitrogen");
  EXPECT_FALSE(conditions->findChild<QLabel*>("labStoff(4)")->isVisibleTo(conditions));
  EXPECT_EQ(conditions->findChild<QLineEdit*>("txtTP(0)")->text().trimmed().toStdString(), "700");
}

// One project after another: the second is defined from "New project" on, through the database,
// the substance table (searched by name with the keyboard), the matrix and the models, and saved
// with nothing of the first one.
TEST_F(ProjectRoad, TwoProjectsInARow) {
  Reload(RichProject("FIRST.PJ6"));
  Click(app->Loaded<FrmKModell>()->cmdCancel);

  AnswerNewProjectWithDatabase("1");
  Menu("mnuProjekt_neu");
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->lstSelected->count(), 0);
  ChooseByName(s, {"methane", "water", "carbon monoxide", "hydrogen"});
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  ASSERT_EQ(s->lstSelected->count(), 4);
  Click(s->cmdGemischOK);

  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  for (int row = 2; row <= 5; ++row) EXPECT_EQ(m->CellText(row, 2), "0") << row;  // nothing of the first project
  TypeReactionAndContinue(m, {"-1", "-1", "1", "3"});                             // CH4 + H2O = CO + 3 H2
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(models->chkHenry[static_cast<std::size_t>(i)]->isChecked()) << i;
  Click(models->cmdOKModell);
  app->Close<FrmConditions>();

  const std::string second = dir.file("SECOND.PJ6");
  SaveAs(second);
  const ProjectFileData d = Parsed(second);
  EXPECT_EQ(d.N, 4);
  EXPECT_EQ(d.R, 1);
  EXPECT_EQ(d.cas, (std::vector<std::string>{"74-82-8", "7732-18-5", "630-08-0", "1333-74-0"}));
  EXPECT_EQ(d.nu, (std::vector<std::vector<double>>{{-1, -1, 1, 3}}));
  EXPECT_EQ(d.mixingRule, kMixVanDerWaals);
  EXPECT_EQ(d.ulichOption, kUlichExact);
  for (int v : d.vpEquation) EXPECT_GT(v, 0);      // no Henry mark of the first project
  for (float v : d.binaryPar) EXPECT_EQ(v, 0.0f);  // no parameter or k(ij) of the first project
}

// The database menu's "open data base *.Z07 / new project" with a project open: the substances of
// another database make a new project, which has no file yet. The conditions window names the new
// database and no project file, and "Save" offers no name of the earlier project.
TEST_F(ProjectRoad, ANewProjectOnAnotherDatabaseHasNoFileOfTheEarlierOne) {
  Reload(RichProject("FIRST.PJ6"));
  Click(app->Loaded<FrmKModell>()->cmdCancel);
  std::filesystem::copy_file(dir.file("QUORVEL.Z07"), dir.file("OTHER.Z07"));
  dlg.fileAnswers.push_back(dir.file("OTHER.Z07"));
  Menu("mnuOpenBank0");
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  ChooseByName(s, {"methane", "water", "carbon monoxide", "hydrogen"});
  ASSERT_EQ(s->lstSelected->count(), 4);
  Click(s->cmdGemischOK);
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  TypeReactionAndContinue(m, {"-1", "-1", "1", "3"});
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  Click(app->Loaded<FrmKModell>()->cmdOKModell);
  auto* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  EXPECT_EQ(conditions->findChild<QStatusBar*>("StatusBar1")->currentMessage().toStdString(),
            " Database: OTHER.Z07,  Project: (UNNAMED)");
  EXPECT_TRUE(st().ProjectFile.empty());
}

// Graphite, whose only heat capacity is the solid's, in a new project: the model window offers and
// keeps its solid function, and the conditions window opens with it marked as a pure solid.
TEST_F(ProjectRoad, GraphiteIsAPureSolidFromTheStart) {
  AnswerNewProjectWithDatabase("1");
  Menu("mnuProjekt_neu");
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  ChooseByName(s, {"carbon (graphite)", "carbon dioxide", "carbon monoxide"});
  ASSERT_EQ(s->lstSelected->count(), 3);
  Click(s->cmdGemischOK);
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  TypeReactionAndContinue(m, {"-1", "-1", "2"});  // C + CO2 = 2 CO
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  QComboBox* cp = models->cpKombi[1];
  ASSERT_EQ(cp->count(), 1);
  EXPECT_EQ(cp->currentData().toInt(), kCpSolid) << cp->currentText().toStdString();
  Click(models->cmdOKModell);
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  auto* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  EXPECT_TRUE(conditions->findChild<QCheckBox*>("chkPureS(1)")->isChecked());
  EXPECT_FALSE(conditions->findChild<QCheckBox*>("chkPureS(2)")->isChecked());
  EXPECT_TRUE(st().PureS[1]);
}

}  // namespace
}  // namespace qv
