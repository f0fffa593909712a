// The substance data editor driven as a user drives it, on the sample project (ammonia synthesis:
// nitrogen, hydrogen, ammonia) with the sample database.
#include "common/gui/WindowKit.h"
#include "editor/SubstanceEditorWindow.h"
#include "support/SampleWindows.h"

#include <QLabel>
#include <QTabWidget>

namespace qv {
class FrmGraph2D;
class FrmJOBACK;
class FrmKModell;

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

TEST_F(EditorRoad, EstimationNotAvailableYetAndHelp) {
  OpenFromMenu(1);
  Click(Editor(), "cmdJOBACKbildung");
  EXPECT_TRUE(app->IsLoaded<FrmJOBACK>());
  EXPECT_EQ(app->st.JobackMode, kEstimateFormation);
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
