#include "diagrams/Graph2DMenus.h"

#include "diagrams/DiagramKinds.h"
#include "exchange/SharedCodes.h"

namespace qv {

Graph2DMenus Graph2DMenus::AtSetUp(const Graph2DSetup& s) {
  Graph2DMenus m;
  m.cmdDrawVisible = s.graphFromEditor;
  m.editorHidesVisible = !s.graphFromEditor;
  const bool pureMarksPossible = HasHeaderValues(s.kind) && s.diagramDataRead;
  m.pureStartItemsVisible = pureMarksPossible && StartsAsPure(s.stateDefinition);
  m.pureEndItemsVisible = pureMarksPossible && EndsAsPure(s.stateDefinition);
  m.mnuMarkXiEqCaption = s.xiGiven ? "Mark Xi(final)" : "Mark Equilibrium";
  return m;
}

void Graph2DMenus::CurveTaken() { mnuDelKurv = mnuSubDelKurvAll = true; }

void Graph2DMenus::NoCurveLeft() { mnuDelKurv = mnuDelLabels = false; }

void Graph2DMenus::CurveLabelDrawn() { mnuDelLabels = true; }

void Graph2DMenus::CurveLabelsShown(bool shown) {
  mnuAddLabels = !shown;
  mnuDelLabels = shown;
}

void Graph2DMenus::PointSetShown() { mnuDelTotal = mnuDelPoints = mnuPunktDesign = true; }

void Graph2DMenus::PointSetDeleted() { mnuDelPoints = false; }

void Graph2DMenus::MarkerSet(Marker m) { mnuDelTotal = mnuDelMarkLabels = DeleteItemOf(m) = true; }

void Graph2DMenus::MarkerDeleted(Marker m) { DeleteItemOf(m) = false; }

void Graph2DMenus::QuantityMenuOpened(ReactionTypeCode reakTyp, bool diagramData) {
  quantityItems = diagramData;
  if (!QuantityItemEnabled(kSecondDerivativeItem, false, reakTyp)) secondDerivativeItem = false;
}

void Graph2DMenus::DeleteMenuOpened(const CurveSlots& curves) {
  if (curves.AnyOccupied()) mnuSubDelKurvAll = true;
}

void Graph2DMenus::DesignMenuOpened(const CurveSlots& curves) { mnuKurvenDesign = curves.KurvenAnzahl > 0; }

bool& Graph2DMenus::DeleteItemOf(Marker m) {
  switch (m) {
    case Marker::XiEq: return mnuDelXiEq;
    case Marker::Xi0: return mnuDelxi0;
    case Marker::Y0: return mnuDely0;
    case Marker::XiMax: return mnuDelXiMax;
    case Marker::XiMin: return mnuDelXiMin;
    case Marker::PureStart: return mnuDelReinstoffeStart;
    case Marker::PureEnd: break;
  }
  return mnuDelReinstoffeEnd;
}

}  // namespace qv
