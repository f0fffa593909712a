// The diagram road through its windows, offscreen: the choice reads the diagram data, the diagram
// window draws, curves are added from the choice and the window's menus, and deleted again. The
// windows are those of the program's registry, opened as the result window opens them.
#include "DiagramFiles.h"
#include "common/TextFile.h"
#include "diagrams/ChartView.h"
#include "diagrams/DiagramStateLink.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"
#include "results/ResultWindow.h"
#include "shell/Forms.h"
#include "support/HangLimit.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/ToolkitWarnings.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <filesystem>
#include <memory>

namespace qv {
namespace {

class DiagramRoad : public ::testing::Test {
 protected:
  const test::FailOnToolkitWarnings quiet;
  DiagramRoad() {
    RegisterAllForms(app);
    // The modal choice is shown and the test drives it.
    app.execModal = [](QDialog* d) {
      d->show();
      return 0;
    };
    st.NP = 120;
    st.ReakTyp = kIsothermalIsobaric;
    st.PhaseChoice = kPhaseVapour;
    st.StateDefinition = kPureToPure;
    st.NL = "\r\n ";
    // The solver's diagram data, in the session's working folder where the solver writes it.
    EXPECT_TRUE(WriteFixedFile(InWork(kDiagramDataFileName), test::Join(test::DiagramLines(40), true)));
    // The result window, whose diagram button follows the diagram windows.
    app.Load(KeyOf<FrmCalcResults>());
  }
  ~DiagramRoad() override {
    app.CloseWindows(kResultWindows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  FrmGraphInput* OpenChoice() {
    app.ShowModal<FrmGraphInput>();
    return app.Loaded<FrmGraphInput>();
  }
  FrmGraph2D* Graph() { return app.Loaded<FrmGraph2D>(); }
  QString ResultCaption() { return app.Loaded<FrmCalcResults>()->findChild<QPushButton*>("cmdGrafik")->text(); }

  // Chooses entry `index` of the enabled list with the keyboard, as a user does, and draws.
  void ChooseAndDraw(FrmGraphInput* choice, QComboBox* list, int index) {
    choice->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(choice, test::kHangAfterMs));
    QTest::mouseClick(list, Qt::LeftButton);  // the list opens; the click gives it the focus
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::mouseClick(choice->cmdOK, Qt::LeftButton);
    QApplication::processEvents();
  }

  test::TempDir dir;
  test::TestDialogs dlg;
  App app{dlg, dir.str()};
  ProjectState& st = app.st;
  std::string InWork(const char* name) const { return InWorkDir(st, name); }
  Env& env = app.env;
};

TEST_F(DiagramRoad, ChooseDrawAddAndDelete) {
  FrmGraphInput* choice = OpenChoice();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->windowTitle(), "Diagram Specifications");
  EXPECT_FALSE(choice->fraAddCurve->isVisible());  // no diagram open: always a new one
  EXPECT_EQ(choice->cmbDiagram->count(), 13);
  EXPECT_EQ(choice->cmbDiagram1->count(), 10);
  EXPECT_FALSE(choice->cmbDiagram1->isEnabled());
  EXPECT_EQ(choice->lblZ->text(), "characterist. function Z: Gibbs-Function G");
  EXPECT_EQ(st.GrafikArt, 8);  // the first entry, Z = G, is chosen at once

  ChooseAndDraw(choice, choice->cmbDiagram, 2);  // "Reaction Temperature T"
  EXPECT_EQ(st.GrafikArt, 3);
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  EXPECT_TRUE(st.GraDatenGelesen);
  EXPECT_TRUE(std::filesystem::exists(InWork(kDiagramDataKeptName)));
  EXPECT_EQ(app.Loaded<FrmGraphInput>(), nullptr);
  FrmGraph2D* graph = Graph();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->windowTitle(), "2D-Graph");
  EXPECT_EQ(ResultCaption(), "Draw/Add Curve");
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 1);
  EXPECT_EQ(st.AktSkalierung.YTitel, "T / K");
  QCustomPlot& plot = graph->Chart2D1->plot();
  EXPECT_EQ(plot.yAxis->label(), "T / K");
  EXPECT_EQ(graph->Chart2D1->renderer().CurveOf(1, 1)->data()->size(), 40);
  // State definition 0: the pure-substance marks of start and end are drawn with the curve.
  EXPECT_TRUE(graph->Chart2D1->renderer().CurveOf(1, 31)->visible());
  EXPECT_TRUE(graph->mnuDelReinstoffeEnd->isEnabled());

  // The choice again: now it offers to add the curve to the open diagram.
  choice = OpenChoice();
  EXPECT_TRUE(choice->fraAddCurve->isVisible());
  QTest::mouseClick(choice->optAddCurve[1], Qt::LeftButton);
  QTest::mouseClick(choice->optFunktionsart[1], Qt::LeftButton);
  EXPECT_TRUE(choice->cmbDiagram1->isEnabled());
  EXPECT_EQ(st.Funktionsart, 1);
  ChooseAndDraw(choice, choice->cmbDiagram1, 0);  // (dG/dXi) at (T, p): read no more, add
  EXPECT_TRUE(dlg.messages.empty());
  ASSERT_EQ(Graph(), graph);
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 2);
  EXPECT_EQ(graph->logic().chart.label(2).text, "d(R)g");

  // The window's own menu adds the heat capacity, then Delete > Curves > Curve 1.
  graph->mnuMark->aboutToShow();
  EXPECT_EQ(graph->mnuSubGraf[13]->text(), "Heat capacity Cp ");
  graph->mnuSubGraf[13]->trigger();
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 3);
  graph->mnuDelete->aboutToShow();
  EXPECT_TRUE(graph->mnuSubDelKurv[3]->isEnabled());
  EXPECT_FALSE(graph->mnuSubDelKurv[4]->isEnabled());
  graph->mnuSubDelKurv[1]->trigger();
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 2);
  EXPECT_FALSE(graph->Chart2D1->renderer().CurveOf(1, 1)->visible());
  graph->mnuDelTotal->trigger();
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 0);
  EXPECT_FALSE(graph->Chart2D1->renderer().CurveOf(1, 31)->visible());
  EXPECT_FALSE(graph->mnuDelKurv->isEnabled());

  // Closing the diagram gives the result window's button its first caption back.
  graph->close();
  QApplication::processEvents();
  EXPECT_EQ(ResultCaption(), "Draw Curve");
  EXPECT_FALSE(app.IsLoaded<FrmGraph2D>());
}

TEST_F(DiagramRoad, AFailedReadEndsTheRoad) {
  std::filesystem::remove(InWork(kDiagramDataFileName));
  FrmGraphInput* choice = OpenChoice();
  QTest::mouseClick(choice->cmdOK, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Execution not possible");
  EXPECT_NE(dlg.messages[0].text.find("ksi_z_dz.gra does not exist"), std::string::npos);
  EXPECT_EQ(app.Loaded<FrmGraphInput>(), nullptr);
  EXPECT_FALSE(app.IsLoaded<FrmGraph2D>());
  EXPECT_FALSE(st.GraDatenGelesen);
}

TEST_F(DiagramRoad, AWindowForTheDataEditor) {
  RedimComponents(st, 1);
  st.EditKompIndex = 1;
  st.EditCpIgPoly.at(1) = {29, 0.01f, 0, 0, 0, 250, 350};
  st.CpIgPoly.at(1) = st.EditCpIgPoly.at(1);
  OpenPropertyDiagram(env, *app.Get<DiagramWindows>(), 101);
  FrmGraph2D* graph = Graph();
  ASSERT_NE(graph, nullptr);
  EXPECT_FALSE(st.GraphFromEditor);
  EXPECT_TRUE(graph->cmdDraw->isVisible());
  EXPECT_FALSE(graph->cmdFarbe->isVisible());
  EXPECT_FALSE(graph->mnuMark->menuAction()->isVisible());
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 3);
  EXPECT_EQ(graph->Chart2D1->plot().xAxis->label(), "T /K");
  EXPECT_TRUE(dlg.messages.empty());
  // "Draw curve" draws the same pieces again.
  QTest::mouseClick(graph->cmdDraw, Qt::LeftButton);
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 3);
}

}  // namespace
}  // namespace qv
