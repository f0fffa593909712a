#include "diagrams/Graph2DColourUi.h"

#include "common/gui/WindowKit.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DPanels.h"
#include "diagrams/Graph2DUiKit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace qv {
namespace {

const char* const kMarginNames[] = {"scrHL", "scrHR", "scrHO", "scrHU"};
const char* const kMarginCaptions[] = {"Left border width", "Right border width", "Top border width",
                                       "Bottom Border width"};
constexpr MarginSide kMarginSides[] = {MarginSide::Left, MarginSide::Right, MarginSide::Top, MarginSide::Bottom};
const char* const kAreaNames[] = {"scrHLChartArea", "scrVOChartArea", "scrHChartArea", "scrVChartArea"};
const char* const kAreaCaptions[] = {"Left", "Top", "Width", "Height"};
constexpr ChartAreaBar kAreaBars[] = {ChartAreaBar::Left, ChartAreaBar::Top, ChartAreaBar::Width, ChartAreaBar::Height};

}  // namespace

Graph2DColourUi::Graph2DColourUi(Graph2DHost& host, Graph2DPanels& panels, DesignDialogs& dialogs)
    : host_(host), dialogs_(dialogs) {
  QWidget* grid = panels.tabDesign->widget(kGridPage);
  cmdGitterFarbe = SwatchButton(grid, "Grid Color", "cmdGitterFarbe", [this] { cmdGitterFarbe_Click(); });
  PageLayout(grid)->addWidget(cmdGitterFarbe, 0, Qt::AlignLeft);
  PageLayout(grid)->addStretch();
  BuildColourPage(panels);
  BuildBordersPage(panels);
}

void Graph2DColourUi::BuildColourPage(Graph2DPanels& panels) {
  QWidget* page = panels.tabDesign->widget(kAreaColourPage);
  cmdColor_in = SwatchButton(page, "Plot Area", "cmdColor_in", [this] { AreaColour_Click(Area::Plot); });
  cmdRandCol_out = SwatchButton(page, "Outer Border", "cmdRandCol_out", [this] { AreaColour_Click(Area::Outer); });
  cmdRandCol_in = SwatchButton(page, "Inner Border", "cmdRandCol_in", [this] { AreaColour_Click(Area::Inner); });
  cmdRandColGrau = SwatchButton(page, "Chart Border=Grey", "cmdRandColGrau", [this] { Scheme_Click(Scheme::Grey); });
  cmdFullWhite = SwatchButton(page, "Chart = White", "cmdFullWhite", [this] { Scheme_Click(Scheme::White); });
  cmdFullBlack = SwatchButton(page, "Chart = Black", "cmdFullBlack", [this] { Scheme_Click(Scheme::Black); });
  // The scheme buttons show their scheme's colour.
  ShowSwatch(cmdRandColGrau, chart::Rgb(192, 192, 192));
  ShowSwatch(cmdFullWhite, chart::kWhite);
  ShowSwatch(cmdFullBlack, chart::kBlack);
  auto* layout = new QGridLayout;
  layout->addWidget(cmdColor_in, 0, 0);
  layout->addWidget(cmdRandCol_out, 1, 0);
  layout->addWidget(cmdRandCol_in, 2, 0);
  layout->addWidget(cmdRandColGrau, 0, 1);
  layout->addWidget(cmdFullWhite, 1, 1);
  layout->addWidget(cmdFullBlack, 2, 1);
  PageLayout(page)->addLayout(layout);
  PageLayout(page)->addStretch();
}

void Graph2DColourUi::BuildBordersPage(Graph2DPanels& panels) {
  QWidget* page = panels.tabDesign->widget(kBordersPage);
  chkAutoRand = Named(new QCheckBox("Borders automatically", page), "chkAutoRand");
  QObject::connect(chkAutoRand, &QCheckBox::clicked, page, [this](bool automatic) {
    host_.Apply([&](Graph2DLogic& g) { SetAutoBorders(g.chart, g.furniture.colours, automatic); });
  });
  frRandBreite = Named(new QGroupBox("Change of Width", page), "frRandBreite");
  auto* marginGrid = new QGridLayout(frRandBreite);
  for (int i = 0; i < 4; ++i) {
    const MarginSide side = kMarginSides[i];
    const BoxRange r = MarginRange(side);
    margins[static_cast<std::size_t>(i)] =
        ArrowBox(frRandBreite, kMarginNames[i], r.min, r.max, r.step,
                 [this, side](int v) { host_.Apply([&](Graph2DLogic& g) { SetMargin(g.chart, side, v); }); });
    marginGrid->addWidget(PlainLabel(kMarginCaptions[i], Indexed("lb", i), frRandBreite), i, 0);
    marginGrid->addWidget(margins[static_cast<std::size_t>(i)], i, 1);
  }
  auto* area = new QGroupBox("Plot Area", page);
  auto* areaGrid = new QGridLayout(area);
  for (int i = 0; i < 4; ++i) {
    const ChartAreaBar bar = kAreaBars[i];
    const BoxRange r = ChartAreaRange(bar);
    chartArea[static_cast<std::size_t>(i)] = ArrowBox(area, kAreaNames[i], r.min, r.max, r.step, [this, bar](int v) {
      host_.Apply([&](Graph2DLogic& g) { SetChartAreaBar(g.chart, bar, v); });
    });
    areaGrid->addWidget(PlainLabel(kAreaCaptions[i], area), i, 0);
    areaGrid->addWidget(chartArea[static_cast<std::size_t>(i)], i, 1);
  }
  auto* hint = PlainLabel("(the border width can be adjusted separately, cf. lefthand)", area);
  hint->setWordWrap(true);
  areaGrid->addWidget(hint, 4, 0, 1, 2);
  auto* layout = new QGridLayout;
  layout->addWidget(chkAutoRand, 0, 0);
  layout->addWidget(frRandBreite, 1, 0);
  layout->addWidget(area, 0, 1, 2, 1);
  PageLayout(page)->addLayout(layout);
  PageLayout(page)->addStretch();
}

void Graph2DColourUi::Show(const Graph2DLogic& g) {
  const ColoursDesign& c = g.furniture.colours;
  ShowSwatch(cmdGitterFarbe, c.gridSwatch);
  ShowSwatch(cmdColor_in, c.plotSwatch);
  ShowSwatch(cmdRandCol_in, c.innerSwatch);
  ShowSwatch(cmdRandCol_out, c.outerSwatch);
  chkAutoRand->setChecked(c.autoBorders);
  frRandBreite->setEnabled(!c.autoBorders);
  const std::array<int, 4> shown = MarginsShown(g.chart, host_.ChartFrame());
  for (int i = 0; i < 4; ++i) {
    const BoxRange r = MarginRange(kMarginSides[i]);
    SetArrowBox(margins[static_cast<std::size_t>(i)], r.min, r.max, shown[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < 4; ++i) {
    const BoxRange r = ChartAreaRange(kAreaBars[i]);
    SetArrowBox(chartArea[static_cast<std::size_t>(i)], r.min, r.max, ChartAreaShown(g.chart, kAreaBars[i]));
  }
}

void Graph2DColourUi::cmdGitterFarbe_Click() {
  const std::optional<chart::Colour> chosen =
      dialogs_.colour(host_.HostWindow(), host_.Logic().chart.x.gridColour, "Grid Color");
  if (chosen) host_.Apply([&](Graph2DLogic& g) { SetGridColour(g.chart, g.furniture.colours, *chosen); });
}

void Graph2DColourUi::AreaColour_Click(Area area) {
  const std::optional<chart::Colour> chosen =
      dialogs_.colour(host_.HostWindow(), AreaSwatch(host_.Logic().furniture.colours, area), "Color");
  if (chosen) host_.Apply([&](Graph2DLogic& g) { SetAreaColour(g.chart, g.furniture.colours, area, *chosen); });
}

void Graph2DColourUi::Scheme_Click(Scheme scheme) {
  host_.Apply([&](Graph2DLogic& g) {
    ApplyScheme(g.chart, g.furniture.colours, g.furniture.axes, g.design.GitterMuster, scheme);
  });
}

}  // namespace qv
