#pragma once
// The menus and buttons of the diagram window as the logic decides them, and the rules that change
// them. An item stays offered from the step that offers it until a step takes it back: the menus
// keep a history, they are not read off the chart.
#include "diagrams/CurveSlots.h"
#include "diagrams/Graph2DMarkers.h"
#include "diagrams/Graph2DSetup.h"

#include <string>

namespace qv {

// The items whose state the logic decides (enabled unless named visible).
struct Graph2DMenus {
  // Shown for a diagram of the data editor: the draw button; otherwise the preset-colour buttons
  // and the Add and Delete menus.
  bool cmdDrawVisible = false;
  bool editorHidesVisible = true;  // cmdFarbe, cmdFarbVorwahl, mnuMark, mnuDelete
  bool mnuDelKurv = false;
  bool mnuSubDelKurvAll = false;  // mnuSubDelKurv(0) "All"
  bool mnuDelLabels = false;
  bool mnuAddLabels = true;
  bool mnuDelTotal = false;
  bool mnuDelPoints = false;
  bool mnuPunktDesign = false;
  bool mnuKurvenDesign = false;  // Design > "Curves"
  bool mnuDelMarkLabels = false;
  bool mnuDelXiEq = false, mnuDelxi0 = false, mnuDelXiMax = false, mnuDelXiMin = false, mnuDely0 = false;
  bool mnuDelReinstoffeStart = false, mnuDelReinstoffeEnd = false;
  bool pureStartItemsVisible = false;  // mnuMarkReinstoffeStart and mnuDelReinstoffeStart
  bool pureEndItemsVisible = false;    // mnuMarkReinstoffeEnd and mnuDelReinstoffeEnd
  std::string mnuMarkXiEqCaption = "Mark Equilibrium";
  // mnuSubGraf(3) "(d2Z/dXi^2)": once disabled for another reaction type it stays so.
  bool secondDerivativeItem = true;
  // mnuChartGraph "More Functions Fu(Xi)": its quantities are drawn from the diagram data of a
  // calculation, so it is offered only while the session holds them.
  bool quantityItems = true;

  // What a new window offers: the pure-substance marks where the state definition takes the pure
  // substances at that end and the header records hold the kind's values.
  static Graph2DMenus AtSetUp(const Graph2DSetup& setup);

  // A curve took a slot: the curves can be deleted.
  void CurveTaken();
  // The last curve was deleted.
  void NoCurveLeft();
  // A result curve shows its label.
  void CurveLabelDrawn();
  // Add or Delete > "All curve labels".
  void CurveLabelsShown(bool shown);
  void PointSetShown();
  void PointSetDeleted();
  void MarkerSet(Marker m);
  void MarkerDeleted(Marker m);

  // The Add menu opens: "More Functions" is offered while there are diagram data to draw from;
  // "(d2Z/dXi^2)" is offered for the reaction type, and once refused stays so.
  void QuantityMenuOpened(ReactionTypeCode reakTyp, bool diagramData);
  // The Delete menu opens: its "All" under Curves is offered once a curve holds a slot.
  void DeleteMenuOpened(const CurveSlots& curves);
  // The Design menu opens: "Curves" is offered while a curve holds a slot.
  void DesignMenuOpened(const CurveSlots& curves);

 private:
  bool& DeleteItemOf(Marker m);
};

}  // namespace qv
