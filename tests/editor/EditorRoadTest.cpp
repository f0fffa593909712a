// The substance data editor driven as a user drives it, on the sample project (ammonia synthesis:
// nitrogen, hydrogen, ammonia) with the sample database.
#include "calculation/ConditionsWindow.h"
#include "common/gui/WindowKit.h"
#include "definition/ComponentSelectionWindow.h"
#include "definition/ModelWindow.h"
#include "diagrams/Graph2DWindow.h"
#include "editor/SubstanceEditorWindow.h"
#include "results/ResultWindow.h"
#include "shell/FileOpenDialog.h"
#include "support/SampleWindows.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

namespace qv {
class FrmJOBACK;

namespace {

struct EditorRoad : test::SampleWindows {
  FrmBankEdit* Editor() { return app->Loaded<FrmBankEdit>(); }
  QLineEdit* Box(int b) { return Find<QLineEdit>(Editor(), Indexed("pp", b)); }
  // A click into a box: the focus comes with its whole text selected, so typing replaces it.
  void ClickInto(int b) {
    QLineEdit* box = Box(b);
    ASSERT_NE(box, nullptr);
    Editor()->SSTab1->setCurrentIndex(EditorFields()[static_cast<std::size_t>(b)].tab < 0
                                          ? Editor()->SSTab1->currentIndex()
                                          : EditorFields()[static_cast<std::size_t>(b)].tab);
    QApplication::processEvents();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
  }
  void OpenFromMenu(int i) {
    w->Item(QString("mnuSubEdit%1").arg(i))->trigger();
    QApplication::processEvents();
    ASSERT_NE(Editor(), nullptr);
  }
  // Selects a box's whole text with a click and types over it.
  void TypeInto(int b, const QString& text) {
    ClickInto(b);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  void ClickLabel(QWidget* window, const QString& name) {
    auto* label = Find<QLabel>(window, name);
    ASSERT_TRUE(label && label->isVisible()) << name.toStdString();
    QTest::mouseClick(label, Qt::LeftButton);
    QApplication::processEvents();
  }
  // "Continue >" of the conditions window: the equilibrium constant of the first reaction.
  double Calculate() {
    auto* conditions = app->Loaded<FrmConditions>();
    EXPECT_NE(conditions, nullptr);
    if (!conditions) return 0;
    Click(conditions, "cmdWeiter_1");
    EXPECT_NE(app->Loaded<FrmCalcResults>(), nullptr);
    return app->st.K_Equ.at(1);
  }
};

TEST_F(EditorRoad, EditApplyAndKeys) {
  OpenFromMenu(3);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_EQ(app->st.EditKompIndex, 3);

  // Tc typed with the keyboard: letters never arrive in a number box, Enter moves on.
  ClickInto(box::Tc);
  QTest::keyClicks(QApplication::focusWidget(), "4x05,6");
  EXPECT_EQ(Box(box::Tc)->text(), "405.6");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Box(box::pc));
  EXPECT_EQ(Box(box::pc)->selectedText(), Box(box::pc)->text());

  // A comma in the name arrives as typed.
  ClickInto(box::Name);
  QTest::keyClicks(QApplication::focusWidget(), "ammonia, anhydrous");
  EXPECT_EQ(Box(box::Name)->text(), "ammonia, anhydrous");

  // A cp coefficient, and an ANTOINE set emptied.
  ClickInto(16);
  QTest::keyClicks(QApplication::focusWidget(), "0.05");
  ClickInto(1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_TRUE(Editor()->Model().DataChanged());
  EXPECT_NE(app->st.Komp.at(3).Tc, 405.6f);  // nothing reaches the project before Apply

  Click(Editor(), "OK");
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(app->st.Komp.at(3).Tc, 405.6f);
  EXPECT_EQ(app->st.Komp.at(3).Name.trimmed(), "ammonia, anhydrous");
  EXPECT_EQ(app->st.CpIgPoly.at(3).C1, 0.05f);
  EXPECT_EQ(Box(1)->text(), "<>");
  EXPECT_FALSE(Editor()->Model().DataChanged());
}

TEST_F(EditorRoad, CloseAsksOnlyAboutUnappliedChanges) {
  OpenFromMenu(1);
  ClickInto(box::Tb);
  QTest::keyClicks(QApplication::focusWidget(), "78");
  dlg.answers.push_back(MsgAnswer::No);
  Click(Editor(), "Close");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(dlg.messages.back().text, "Your changes are lost here.\r\n\r\nClose nevertheless?");
  EXPECT_EQ(Box(box::Tb)->text(), "78");
  dlg.answers.push_back(MsgAnswer::Yes);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_NE(app->st.Komp.at(1).Tb, 78);
}

TEST_F(EditorRoad, OpenersNavigationAndProjectChanges) {
  // The conditions window's substance label opens the editor on its substance.
  auto* label = Find<QLabel>(w.get(), "labStoff(2)");
  ASSERT_NE(label, nullptr);
  QTest::mouseClick(label, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "hydrogen");
  Editor()->SSTab1->setCurrentIndex(kTabDensity);

  // Down and up step through the project on the same tab; past the ends nothing changes.
  Click(Editor(), "cmdDown");
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_EQ(Editor()->SSTab1->currentIndex(), kTabDensity);
  Click(Editor(), "cmdDown");
  EXPECT_EQ(app->st.EditKompIndex, 3);
  Click(Editor(), "cmdUp");
  Click(Editor(), "cmdUp");
  EXPECT_EQ(Text(Editor(), "pp(36)"), "nitrogen");
  Click(Editor(), "cmdUp");
  EXPECT_EQ(app->st.EditKompIndex, 1);

  // A new project closes the editor: its data belong to the project it was opened on.
  app->execModal = [](QDialog* d) {
    d->close();
    return 0;
  };
  w->Item("mnuProjekt_neu")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Editor(), nullptr);
}

TEST_F(EditorRoad, TheFivePlacesOpenTheEditorOnTheirSubstance) {
  ClickLabel(w.get(), "labStoff(2)");  // the conditions window
  EXPECT_EQ(Text(Editor(), "pp(36)"), "hydrogen");

  Calculate();
  ClickLabel(app->Loaded<FrmCalcResults>(), "labNoRes(3)");  // the result window
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_EQ(app->st.EditKompIndex, 3);

  app->Show<FrmKModell>();
  ClickLabel(app->Loaded<FrmKModell>(), "nam(1)");  // the model window
  EXPECT_EQ(Text(Editor(), "pp(36)"), "nitrogen");

  OpenFromMenu(2);  // the Data menu
  EXPECT_EQ(Text(Editor(), "pp(36)"), "hydrogen");

  // The component selection shows the database's record, only to view: nothing to apply.
  app->Show<FrmStoffwahl>();
  auto* selection = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(selection, nullptr);
  ASSERT_GE(selection->lstSelected->count(), 3);
  ClickLabel(selection, "Label3(2)");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(app->st.EditKompIndex, 0);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_FALSE(Find<QWidget>(Editor(), "OK")->isVisible());
  EXPECT_FALSE(Box(box::Tc)->isEnabled());
}

// An edit goes all the way: into the calculation, into a private database the user names, and
// from there into the project loaded again on that database.
TEST_F(EditorRoad, AnEditReachesTheCalculationThePrivateDatabaseAndTheReloadedProject) {
  const double kBefore = Calculate();
  ASSERT_GT(kBefore, 0);

  OpenFromMenu(3);
  ASSERT_EQ(app->st.CpEquation.at(3), 2);  // the sample computes with the sinh/cosh set
  const float c0 = app->st.CpIgSinh.at(3).C0;
  TypeInto(22, QString::number(1.25 * static_cast<double>(c0)));  // its C0
  TypeInto(box::Tc, "406.5");
  TypeInto(1, "7.5");  // ANTOINE (low pressure) A
  Click(Editor(), "OK");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  const float editedC0 = app->st.CpIgSinh.at(3).C0;
  EXPECT_NEAR(editedC0, 1.25f * c0, 1e-3f * std::fabs(c0));

  // A larger heat capacity of the product changes the constant at the reaction temperature.
  const double kAfter = Calculate();
  EXPECT_GT(std::fabs(kAfter / kBefore - 1.0), 1e-2) << kBefore << " " << kAfter;

  // Written to the file the user chose, through its dialog.
  const std::string privateDb = dir.file("MINE.Z07");
  dlg.fileAnswers.push_back(privateDb);
  ClickLabel(Editor(), "WriteDataBaseZ07");
  ASSERT_TRUE(std::filesystem::exists(privateDb));
  Click(Editor(), "Close");

  // Opened as the database, and the project loaded again on it.
  dlg.fileAnswers.push_back(privateDb);
  w->Item("mnuOpenBank0")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(app->st.DbFileZ07, privateDb);
  app->execModal = [this](QDialog* d) {
    auto* dialog = qobject_cast<FrmCmnDlg*>(d);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return 0;
    dialog->chkNotProjectBank->setChecked(true);
    dialog->txtOpenFile->setFocus();
    dialog->txtOpenFile->selectAll();
    QTest::keyClicks(dialog->txtOpenFile, QString::fromStdString(dir.file("AMMONIA.PJ6")));
    QTest::keyClick(dialog->txtOpenFile, Qt::Key_Return);
    return 1;
  };
  dlg.answers.push_back(MsgAnswer::No);  // the changed session is not saved
  w->mnuLoadProject_Click();
  ASSERT_TRUE(app->st.ProjectComplete);
  EXPECT_EQ(app->st.Komp.at(3).Tc, 406.5f);
  EXPECT_EQ(app->st.CpIgSinh.at(3).C0, editedC0);
  EXPECT_EQ(app->st.AntoineLow.at(3).A, 7.5f);
}

// Every property diagram draws for a sample substance that has its data; with its data emptied in
// the boxes the same button refuses with the diagram's message and opens nothing. A heat-capacity
// button falls back to the other set of its group while that one is complete, so both are emptied.
TEST_F(EditorRoad, EveryPropertyDiagramDrawsOrIsRefused) {
  struct Case {
    int kind;
    int tab;
    const char* option;  // the option button that chooses the kind, if any
    const char* button;
    std::vector<int> emptied;
    const char* refusal;
    std::vector<std::pair<int, const char*>> typed;  // data typed in when no sample substance has them
  };
  const char* incomplete = " no complete set of data available";
  const char* noSet = "no set of parameters available";
  // clang-format off
  const std::vector<Case> cases = {
      {kDiagramCpPolynomial, kTabCpVapour, "optCpv(0)", "cmdcpVGraph", {20, 21, 27, 28}, incomplete},
      {kDiagramCpSinh, kTabCpVapour, "optCpv(1)", "cmdcpVGraph", {20, 21, 22, 23}, incomplete},
      {kDiagramCpBoth, kTabCpVapour, "optCpv(2)", "cmdcpVGraph", {20, 21, 27, 28}, incomplete},
      {kDiagramCpSolid, kTabCpCondensed, "optCpLS(0)", "cmdcpSLGraph", {44, 45, 103, 104}, incomplete,
       {{39, "20"}, {40, "0.1"}, {44, "100"}, {45, "195"}}},
      {kDiagramCpLiquid, kTabCpCondensed, "optCpLS(1)", "cmdcpSLGraph", {44, 45, 103, 104}, incomplete},
      {kDiagramRhoLiquid, kTabDensity, "", "cmdrhoLGraph", {57, 58}, noSet},
      {kDiagramRhoSolid, kTabDensity, "", "cmdrhoSGraph", {59, 61}, noSet, {{59, "45"}, {63, "100"}, {64, "195"}}},
      {kDiagramHvap, kTabHvap, "", "cmdHLVGraph", {89, 96}, noSet},
      {kDiagramVapourPressure, kTabVapourPressure, "", "cmdEVPGraph", {}, noSet},
  };
  // clang-format on
  // The vapour-pressure diagram draws the selected equation: emptying its first constant
  // takes its set away.
  const std::map<int, int> firstConstantOf = {
      {kVpAntoineLow, 1}, {kVpAntoineHigh, 29}, {kVpFrostKalkwarf, 78}, {kVpWagner, 66}, {kVpAugust, box::AugustA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    int substance = 3;
    for (int i = 1; i <= 3; ++i)
      if (SubstanceEditor::Open(app->st, i).CheckDiagram(c.kind).ok) {
        substance = i;
        break;
      }
    OpenFromMenu(substance);
    for (const auto& [b, text] : c.typed) TypeInto(b, text);
    Editor()->SSTab1->setCurrentIndex(c.tab);
    QApplication::processEvents();
    if (*c.option) Click(Editor(), c.option);
    Click(Editor(), c.button);
    EXPECT_TRUE(dlg.messages.empty()) << (dlg.messages.empty() ? "" : dlg.messages.front().text);
    auto* graph = app->Loaded<FrmGraph2D>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(app->st.GrafikArt, c.kind);
    EXPECT_GE(graph->logic().curves.KurvenAnzahl, 1);
    EXPECT_FALSE(graph->logic().chart.curve(1).points.empty());
    graph->close();
    QApplication::processEvents();
    ASSERT_FALSE(app->IsLoaded<FrmGraph2D>());

    std::vector<int> emptied = c.emptied;
    if (c.kind == kDiagramVapourPressure) emptied = {firstConstantOf.at(app->st.VpEquation.at(Idx(substance)))};
    for (int b : emptied) {
      ClickInto(b);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    Editor()->SSTab1->setCurrentIndex(c.tab);
    QApplication::processEvents();
    Click(Editor(), c.button);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages.back().text, c.refusal);
    EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
    EXPECT_FALSE(app->IsLoaded<FrmGraph2D>());
    dlg.answers.push_back(MsgAnswer::Yes);  // the edits are given up
    Click(Editor(), "Close");
    ASSERT_EQ(Editor(), nullptr);
    dlg.messages.clear();
  }
}

TEST_F(EditorRoad, DiagramsDrawOrRefuse) {
  OpenFromMenu(3);
  Editor()->SSTab1->setCurrentIndex(kTabCpVapour);
  Click(Editor(), "optCpv(0)");
  Click(Editor(), "cmdcpVGraph");
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_TRUE(app->IsLoaded<FrmGraph2D>());
  EXPECT_EQ(app->st.GrafikArt, kDiagramCpPolynomial);
  EXPECT_FALSE(app->st.GraphFromEditor);

  Editor()->SSTab1->setCurrentIndex(kTabHvap);
  for (int b : {89, 96}) {
    Box(b)->setFocus();
    Box(b)->selectAll();
    QTest::keyClick(Box(b), Qt::Key_Delete);
  }
  Click(Editor(), "cmdHLVGraph");
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_EQ(dlg.messages.back().text, "no set of parameters available");
  EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
}

TEST_F(EditorRoad, EstimationAndHelpOpenFromTheEditor) {
  OpenFromMenu(1);
  Click(Editor(), "cmdJOBACKbildung");
  EXPECT_TRUE(app->IsLoaded<FrmJOBACK>());
  EXPECT_EQ(app->st.JobackMode, kEstimateFormation);
  // Closed with Esc, the estimation hands the keyboard back to the editor it was opened from.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmJOBACK>());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(Editor()->isAncestorOf(QApplication::focusWidget()))
      << QApplication::focusWidget()->objectName().toStdString();
  Click(Editor(), "cmdEditHilfe");
  EXPECT_EQ(app->LastHelpTopic(), HelpTopic::SubstanceEditor);
  Click(Editor(), "cmdExHelp");
  EXPECT_TRUE(app->IsLoaded<FrmExergietafel>());
}

TEST_F(EditorRoad, EstimatesArriveAsTypedAndApply) {
  OpenFromMenu(3);
  auto* target = app->Get<EstimationTarget>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->ShownSubstance(), 3);
  target->TakeFormationEnthalpy(-45720.5);
  target->TakeCpPolynomial({{25.5, 0.02, 1.5e-5, -1e-8}});
  EXPECT_EQ(Box(box::DhfIG)->text(), "-45720.5");
  EXPECT_EQ(Box(19)->text(), " 0");
  EXPECT_EQ(Box(21)->text(), " 1000");
  EXPECT_TRUE(Editor()->Model().DataChanged());
  Click(Editor(), "OK");
  EXPECT_EQ(app->st.Komp.at(3).DhfIG, -45720.5f);
  EXPECT_EQ(app->st.CpIgPoly.at(3).C0, 25.5f);
  EXPECT_EQ(app->st.CpIgPoly.at(3).C4, kGivenZero);
  EXPECT_EQ(app->st.CpIgPoly.at(3).THi, 1000);
  EXPECT_TRUE(app->st.CpIgPolyAvailable.at(3));
  // Closed, the editor takes no estimate.
  Click(Editor(), "Close");
  EXPECT_EQ(app->Get<EstimationTarget>(), nullptr);
}

}  // namespace
}  // namespace qv
