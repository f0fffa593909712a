#include "diagrams/ChartModel.h"
#include "diagrams/Graph2DMenus.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Graph2DMenus, WhatANewWindowOffers) {
  struct Case {
    StateDefinitionCode stateDefinition;
    int kind;
    bool dataRead;
    bool start, end;
  };
  const Case cases[] = {
      {kPureToPure, 8, true, true, true},
      {kMixtureToMixture, 8, true, false, false},
      {kPureToMixture, 8, true, true, false},
      {kMixtureToPure, 8, true, false, true},
      {kPureToPure, 12, true, false, false},
      // A kind that names no quantity, or no data yet: the header records hold nothing to mark.
      {kPureToPure, 1, true, false, false},
      {kPureToPure, 8, false, false, false},
  };
  for (const Case& c : cases) {
    Graph2DSetup s;
    s.stateDefinition = c.stateDefinition;
    s.kind = c.kind;
    s.diagramDataRead = c.dataRead;
    const Graph2DMenus m = Graph2DMenus::AtSetUp(s);
    EXPECT_EQ(m.pureStartItemsVisible, c.start) << CodeNumber(c.stateDefinition) << " " << c.kind;
    EXPECT_EQ(m.pureEndItemsVisible, c.end) << CodeNumber(c.stateDefinition) << " " << c.kind;
    EXPECT_FALSE(m.cmdDrawVisible);
    EXPECT_TRUE(m.editorHidesVisible);
    EXPECT_EQ(m.mnuMarkXiEqCaption, "Mark Equilibrium");
  }
  Graph2DSetup editor;
  editor.graphFromEditor = true;
  editor.xiGiven = true;
  const Graph2DMenus m = Graph2DMenus::AtSetUp(editor);
  EXPECT_TRUE(m.cmdDrawVisible);
  EXPECT_FALSE(m.editorHidesVisible);
  EXPECT_EQ(m.mnuMarkXiEqCaption, "Mark Xi(final)");
}

// "(d2Z/dXi^2)", once refused for a reaction type, stays refused; "More Functions" draws from a
// calculation's diagram data and is offered only while they are there.
TEST(Graph2DMenus, TheQuantityItemsFollowTheReactionTypeAndTheData) {
  Graph2DMenus m;
  m.QuantityMenuOpened(kIsothermalIsobaric, true);
  EXPECT_TRUE(m.secondDerivativeItem);
  EXPECT_TRUE(m.quantityItems);
  m.QuantityMenuOpened(kIsothermalIsochoric, true);
  EXPECT_FALSE(m.secondDerivativeItem);
  m.QuantityMenuOpened(kIsothermalIsobaric, false);
  EXPECT_FALSE(m.secondDerivativeItem);
  EXPECT_FALSE(m.quantityItems);
  m.QuantityMenuOpened(kIsothermalIsobaric, true);
  EXPECT_TRUE(m.quantityItems);
}

TEST(Graph2DMenus, ItemsFollowTheStepsAndKeepTheirHistory) {
  Graph2DMenus m;
  CurveSlots curves;
  m.DeleteMenuOpened(curves);
  EXPECT_FALSE(m.mnuSubDelKurvAll);  // nothing to delete yet
  curves.KurveFrei[3] = false;
  m.DeleteMenuOpened(curves);
  EXPECT_TRUE(m.mnuSubDelKurvAll);

  m.CurveTaken();
  m.CurveLabelDrawn();
  EXPECT_TRUE(m.mnuDelKurv && m.mnuDelLabels);
  m.NoCurveLeft();
  EXPECT_FALSE(m.mnuDelKurv || m.mnuDelLabels);
  EXPECT_TRUE(m.mnuSubDelKurvAll);  // "All" stays offered

  m.CurveLabelsShown(true);
  EXPECT_TRUE(m.mnuDelLabels && !m.mnuAddLabels);
  m.CurveLabelsShown(false);
  EXPECT_TRUE(!m.mnuDelLabels && m.mnuAddLabels);

  m.MarkerSet(Marker::PureEnd);
  EXPECT_TRUE(m.mnuDelReinstoffeEnd && m.mnuDelTotal && m.mnuDelMarkLabels);
  EXPECT_FALSE(m.mnuDelReinstoffeStart);
  m.MarkerDeleted(Marker::PureEnd);
  EXPECT_FALSE(m.mnuDelReinstoffeEnd);
  EXPECT_TRUE(m.mnuDelTotal);  // Delete > All stays offered

  m.PointSetShown();
  EXPECT_TRUE(m.mnuDelPoints && m.mnuPunktDesign);
}

}  // namespace
}  // namespace qv
