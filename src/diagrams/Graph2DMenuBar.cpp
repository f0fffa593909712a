#include "diagrams/Graph2DMenuBar.h"

#include "common/Index.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qv {
namespace {

QAction* Item(QMenu* menu, const QString& caption, const QString& name) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  return a;
}

// An item whose work comes with the design, export and marker commands: disabled until then.
QAction* Later(QMenu* menu, const QString& caption, const QString& name) {
  QAction* a = Item(menu, caption, name);
  a->setEnabled(false);
  return a;
}

QMenu* Menu(QMenuBar* bar, const QString& caption, const QString& name) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

}  // namespace

void Graph2DMenuBar::BuildMenuBar(QWidget* window) {
  menuBar = Named(new QMenuBar(window), "menuBar");

  mnuBildsenden = Menu(menuBar, " &Image ...", "mnuBildsenden");
  mnuBild[1] = Item(mnuBildsenden, "... to the Clipboard", "mnuBild(1)");
  mnuBild[2] = Item(mnuBildsenden, "... Save as Image File (.PNG,.BMP,.SVG,.PDF)", "mnuBild(2)");
  mnuBild[3] = Item(mnuBildsenden, "... to the Printer", "mnuBild(3)");
  mnuSaveCFG = Item(mnuBildsenden, "... Save as *.OC2 file", "mnuSaveCFG");
  mnuBildsenden->addSeparator();
  mnuLoadCFG = Item(mnuBildsenden, "... Import (*.OC2)", "mnuLoadCFG");

  mnuCoord = menuBar->addAction("C&oordinates");
  mnuCoord->setObjectName("mnuCoord");
  mnuCoord->setEnabled(false);

  mnuMark = Menu(menuBar, "&Add ...", "mnuMark");
  mnuAddLegend = Later(mnuMark, "Legend", "mnuAddLegend");
  mnuAddLabels = Item(mnuMark, "All curve labels", "mnuAddLabels");
  mnuAddText = Later(mnuMark, "Additional Text", "mnuAddText");
  mnuMarkXiMin = Item(mnuMark, "Mark Xi(minimum)", "mnuMarkXiMin");
  mnuMarkxi0 = Item(mnuMark, "Mark Xi = 0 (start)", "mnuMarkxi0");
  mnuMarkXiEq = Item(mnuMark, "Mark Xi(equilibrium)", "mnuMarkXiEq");
  mnuMarkXiMax = Item(mnuMark, "Mark Xi(maximum)", "mnuMarkXiMax");
  mnuMarkReinstoffeStart = Item(mnuMark, "Mark the state \"Pure Substances - Start\"", "mnuMarkReinstoffeStart");
  mnuMarkReinstoffeEnd = Item(mnuMark, "Mark State \"Pure Substances - End\"", "mnuMarkReinstoffeEnd");
  mnuMarky0 = Item(mnuMark, "Mark y = 0", "mnuMarky0");
  mnuMark->addSeparator();
  mnuChartGraph = mnuMark->addMenu("More Functions Fu(Xi)");
  mnuChartGraph->setObjectName("mnuChartGraph");
  for (int i = 1; i <= kQuantityItems; ++i)
    mnuSubGraf[Idx(i)] =
        Item(mnuChartGraph, FromAnsi(QuantityItemDesignCaption(i, false)), QString("mnuSubGraf(%1)").arg(i));
  SubmenuedRz = mnuChartGraph->addMenu("Funct. of Reaction = derivation with resp. to Xi");
  SubmenuedRz->setObjectName("SubmenuedRz");
  for (int i = 1; i <= kReactionFunctionItems; ++i)
    mnuSubSubGraf[Idx(i)] =
        Item(SubmenuedRz, FromAnsi(QuantityItemDesignCaption(i, true)), QString("mnuSubSubGraf(%1)").arg(i));
  mnuMark->addSeparator();
  mnuManuXY = Item(mnuMark, "Manual curve | Points (X-Y editor)", "mnuManuXY");

  mnuDelete = Menu(menuBar, "&Delete ...", "mnuDelete");
  mnuDelTotal = Item(mnuDelete, "All", "mnuDelTotal");
  mnuDelKurvMenu = mnuDelete->addMenu("Curves");
  mnuDelKurv = mnuDelKurvMenu->menuAction();
  mnuDelKurv->setObjectName("mnuDelKurv");
  for (int k = 0; k <= chart::kCurveSlots; ++k) {
    const QString caption = k == 0 ? QString("All") : QString("Curve %1").arg(k);
    mnuSubDelKurv[Idx(k)] = Item(mnuDelKurvMenu, caption, QString("mnuSubDelKurv(%1)").arg(k));
  }
  mnuDelPoints = Item(mnuDelete, "Points", "mnuDelPoints");
  mnuDelMarkLabels = Item(mnuDelete, "All marker texts", "mnuDelMarkLabels");
  mnuDelXiEq = Item(mnuDelete, "Mark Equilibrium", "mnuDelXiEq");
  mnuDelxi0 = Item(mnuDelete, "Mark Xi = 0", "mnuDelxi0");
  mnuDelXiMin = Item(mnuDelete, "Mark Xi(minimum)", "mnuDelXiMin");
  mnuDelXiMax = Item(mnuDelete, "Mark Xi(maximum)", "mnuDelXiMax");
  mnuDelReinstoffeStart = Item(mnuDelete, "Mark State \"Pure Substances - Start\"", "mnuDelReinstoffeStart");
  mnuDelReinstoffeEnd = Item(mnuDelete, "Mark State \"Pure Substances - End\"", "mnuDelReinstoffeEnd");
  mnuDely0 = Item(mnuDelete, "Mark y = 0", "mnuDely0");
  mnuDelLegendZeile = Later(mnuDelete, "Selected lines of the legend", "mnuDelLegendZeile");
  mnuDelLegend = Later(mnuDelete, "Legend", "mnuDelLegend");
  mnuDelLabels = Item(mnuDelete, "All curve labels", "mnuDelLabels");

  mnuDesign = Menu(menuBar, "&Design ...", "mnuDesign");
  mnuKurvenDesign = Item(mnuDesign, "Curves", "mnuKurvenDesign");
  mnuPunktDesign = Item(mnuDesign, "Points", "mnuPunktDesign");
  mnuDesignMore = Item(mnuDesign, "Diagram", "mnuDesignMore");
  mnuTxt = mnuDesign->addMenu("Text");
  mnuTxt->setObjectName("mnuTxt");
  const char* texts[] = {"Design Header", "Additional text", "X-Axis Annotation", "Y-Axis Annotation",
                         "Curve Label/Legend"};
  for (int i = 0; i < 5; ++i) Later(mnuTxt, texts[i], QString("mnuTextDesign(%1)").arg(i + 1));

  mnuHaupt = menuBar->addAction("to &Main Menu");
  mnuHaupt->setObjectName("mnuHaupt");
}

void Graph2DMenuBar::ShowMenus(const Graph2DMenus& m) {
  mnuMark->menuAction()->setVisible(m.editorHidesVisible);
  mnuDelete->menuAction()->setVisible(m.editorHidesVisible);
  mnuDelKurv->setEnabled(m.mnuDelKurv);
  mnuSubDelKurv[0]->setEnabled(m.mnuSubDelKurvAll);
  mnuDelLabels->setEnabled(m.mnuDelLabels);
  mnuAddLabels->setEnabled(m.mnuAddLabels);
  mnuDelTotal->setEnabled(m.mnuDelTotal);
  mnuDelPoints->setEnabled(m.mnuDelPoints);
  mnuDelReinstoffeStart->setEnabled(m.mnuDelReinstoffeStart);
  mnuDelReinstoffeEnd->setEnabled(m.mnuDelReinstoffeEnd);
  mnuDelMarkLabels->setEnabled(m.mnuDelMarkLabels);
  mnuDelXiEq->setEnabled(m.mnuDelXiEq);
  mnuDelxi0->setEnabled(m.mnuDelxi0);
  mnuDelXiMax->setEnabled(m.mnuDelXiMax);
  mnuDelXiMin->setEnabled(m.mnuDelXiMin);
  mnuDely0->setEnabled(m.mnuDely0);
  mnuKurvenDesign->setEnabled(m.mnuKurvenDesign);
  mnuPunktDesign->setEnabled(m.mnuPunktDesign);
  mnuMarkReinstoffeStart->setVisible(m.pureStartItemsVisible);
  mnuDelReinstoffeStart->setVisible(m.pureStartItemsVisible);
  mnuMarkReinstoffeEnd->setVisible(m.pureEndItemsVisible);
  mnuDelReinstoffeEnd->setVisible(m.pureEndItemsVisible);
  mnuMarkXiEq->setText(FromAnsi(m.mnuMarkXiEqCaption));
}

void Graph2DMenuBar::ShowQuantityItems(ReactionTypeCode reakTyp, const Graph2DMenus& m) {
  for (int i = 1; i <= kQuantityItems; ++i) {
    QAction* a = mnuSubGraf[Idx(i)];
    a->setText(FromAnsi(QuantityItemCaption(i, false, reakTyp, ToAnsi(a->text()))));
  }
  for (int i = 1; i <= kReactionFunctionItems; ++i) {
    QAction* a = mnuSubSubGraf[Idx(i)];
    a->setText(FromAnsi(QuantityItemCaption(i, true, reakTyp, ToAnsi(a->text()))));
  }
  mnuSubGraf[kSecondDerivativeItem]->setEnabled(m.secondDerivativeItem);
  mnuChartGraph->menuAction()->setEnabled(m.quantityItems);
}

void Graph2DMenuBar::ShowCurveDeleteItems(const CurveSlots& curves, const Graph2DMenus& m) {
  for (int k = 1; k <= chart::kCurveSlots; ++k) mnuSubDelKurv[Idx(k)]->setEnabled(curves.Occupied(k));
  mnuSubDelKurv[0]->setEnabled(m.mnuSubDelKurvAll);
}

}  // namespace qv
