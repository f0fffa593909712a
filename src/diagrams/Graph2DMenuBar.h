#pragma once
// The diagram window's menu bar: its menus and items, built once, and the menu states the
// window's logic decides shown on them. The window inherits it, as a Qt form inherits the class
// of its designed widgets, so the items are the window's members; the window connects them to
// its handlers. Items whose commands are still to come stand disabled.
#include "diagrams/ChartModel.h"
#include "diagrams/CurveSlots.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/Graph2DMenus.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace qv {

struct Graph2DMenuBar {
  QMenuBar* menuBar = nullptr;
  QMenu *mnuBildsenden = nullptr, *mnuMark = nullptr, *mnuDelete = nullptr, *mnuDesign = nullptr,
        *mnuChartGraph = nullptr, *SubmenuedRz = nullptr, *mnuDelKurvMenu = nullptr, *mnuTxt = nullptr;
  QAction *mnuCoord = nullptr, *mnuHaupt = nullptr;
  QAction *mnuAddLegend = nullptr, *mnuAddLabels = nullptr, *mnuAddText = nullptr, *mnuMarkXiMin = nullptr,
          *mnuMarkxi0 = nullptr, *mnuMarkXiEq = nullptr, *mnuMarkXiMax = nullptr, *mnuMarkReinstoffeStart = nullptr,
          *mnuMarkReinstoffeEnd = nullptr, *mnuMarky0 = nullptr, *mnuManuXY = nullptr;
  QAction *mnuDelTotal = nullptr, *mnuDelKurv = nullptr, *mnuDelPoints = nullptr, *mnuDelMarkLabels = nullptr,
          *mnuDelXiEq = nullptr, *mnuDelxi0 = nullptr, *mnuDelXiMin = nullptr, *mnuDelXiMax = nullptr,
          *mnuDelReinstoffeStart = nullptr, *mnuDelReinstoffeEnd = nullptr, *mnuDely0 = nullptr,
          *mnuDelLegendZeile = nullptr, *mnuDelLegend = nullptr, *mnuDelLabels = nullptr;
  // Image ...: 1 clipboard, 2 image file, 3 printer; the design files.
  std::array<QAction*, 4> mnuBild{};
  QAction *mnuSaveCFG = nullptr, *mnuLoadCFG = nullptr;
  QAction *mnuKurvenDesign = nullptr, *mnuPunktDesign = nullptr, *mnuDesignMore = nullptr;
  std::array<QAction*, kQuantityItems + 1> mnuSubGraf{};             // 1..13
  std::array<QAction*, kReactionFunctionItems + 1> mnuSubSubGraf{};  // 1..8
  std::array<QAction*, chart::kCurveSlots + 1> mnuSubDelKurv{};      // 0 "All", 1..24

  // The menu bar of `window` with every menu and item, in the design captions.
  void BuildMenuBar(QWidget* window);
  // The items' states as the logic decides them.
  void ShowMenus(const Graph2DMenus& menus);
  // The Add menu opens: the quantity items' captions for the reaction type, and "(d2Z/dXi^2)".
  void ShowQuantityItems(ReactionTypeCode reakTyp, const Graph2DMenus& menus);
  // The Delete menu opens: an item for every slot that holds a curve, and "All".
  void ShowCurveDeleteItems(const CurveSlots& curves, const Graph2DMenus& menus);
};

}  // namespace qv
