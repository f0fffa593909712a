#include "diagrams/Graph2DLegendUi.h"

#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartRenderer.h"
#include "diagrams/ChartView.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DLegend.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DMenuBar.h"
#include "diagrams/Graph2DPanels.h"
#include "project/Env.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace qv {
namespace {

using chart::kCurveSlots;

constexpr const char* kLegendTip = " the legend is visible only if a legend-text exists for at least one curve ";

void SetBox(QCheckBox* box, bool checked) { box->setChecked(checked); }

void SetText(QLineEdit* box, const std::string& text) {
  const QString shown = FromAnsi(text);
  if (box->text() != shown) box->setText(shown);
}

}  // namespace

Graph2DLegendUi::Graph2DLegendUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus,
                                 DesignDialogs& dialogs)
    : host_(host), dialogs_(dialogs) {
  BuildLegendPage(panels);
  BuildLabelPage(panels);
  for (int n = 1; n <= kCurveSlots; ++n) BuildCurvePage(panels, n);
  mnuAddLegend = menus.mnuAddLegend;
  mnuDelLegend = menus.mnuDelLegend;
  mnuDelLegendZeile = menus.mnuDelLegendZeile;
  QWidget* owner = panels.fraTabs;
  QObject::connect(mnuAddLegend, &QAction::triggered, owner, [this] { mnuAddLegend_Click(); });
  QObject::connect(mnuDelLegend, &QAction::triggered, owner,
                   [this] { host_.Apply([](Graph2DLogic& g) { SetLegendShown(g.chart, false); }); });
  QObject::connect(mnuDelLegendZeile, &QAction::triggered, owner, [this] { mnuDelLegendZeile_Click(); });
}

void Graph2DLegendUi::BuildLegendPage(Graph2DPanels& panels) {
  QWidget* page = panels.tabDesign->widget(kLegendPage);
  chkLegend = Named(new QCheckBox("visible", page), "chkLegend");
  chkLegend->setToolTip(kLegendTip);
  QObject::connect(chkLegend, &QCheckBox::clicked, page,
                   [this](bool shown) { host_.Apply([&](Graph2DLogic& g) { SetLegendShown(g.chart, shown); }); });
  optLegOrient = Options(page, "Orientation", "optLegOrient", {"horizontal", "vertical"},
                         [this](int i) { host_.Apply([&](Graph2DLogic& g) { SetLegendOrientation(g.chart, i); }); });
  auto* position = new QGroupBox("Position", page);
  const auto moved = [this](int) {
    const int left = scrLegH->value(), top = scrlegV->value();
    host_.Apply([&](Graph2DLogic& g) { MoveLegend(g.chart, left, top); });
  };
  scrLegH = ArrowBox(position, "scrLegH", 0, 0, kLegendPositionStep, moved);
  scrlegV = ArrowBox(position, "scrlegV", 0, 0, kLegendPositionStep, moved);
  auto* positionGrid = new QGridLayout(position);
  positionGrid->addWidget(PlainLabel("horizontal", position), 0, 0);
  positionGrid->addWidget(scrLegH, 0, 1);
  positionGrid->addWidget(PlainLabel("vertical", position), 1, 0);
  positionGrid->addWidget(scrlegV, 1, 1);
  chkLegFrame = Named(new QCheckBox("with frame", page), "chkLegFrame");
  QObject::connect(chkLegFrame, &QCheckBox::clicked, page,
                   [this](bool framed) { host_.Apply([&](Graph2DLogic& g) { SetLegendFramed(g.chart, framed); }); });
  cmdLegFont = NamedButton("Font", "cmdLegFont", page);
  QObject::connect(cmdLegFont, &QPushButton::clicked, page, [this] { cmdLegFont_Click(); });
  auto* colour = new QGroupBox("Color", page);
  cmdLegBColor = SwatchButton(colour, "Background", "cmdLegBColor", [this] { LegendColour_Click(true); });
  cmdLegFColor = SwatchButton(colour, "Color", "cmdLegFColor", [this] { LegendColour_Click(false); });
  chkLegTransparent = Named(new QCheckBox("transparent", colour), "chkLegTransparent");
  QObject::connect(chkLegTransparent, &QCheckBox::clicked, page, [this](bool transparent) {
    host_.Apply([&](Graph2DLogic& g) { SetLegendTransparent(g.chart, g.design.LegendeHFarbe, transparent); });
  });
  auto* colourLayout = new QVBoxLayout(colour);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdLegBColor, cmdLegFColor, chkLegTransparent})
    colourLayout->addWidget(w);

  auto* switches = new QHBoxLayout;
  switches->addWidget(chkLegend);
  switches->addWidget(chkLegFrame);
  switches->addWidget(cmdLegFont);
  switches->addStretch();
  auto* groups = new QHBoxLayout;
  groups->addWidget(optLegOrient.frame);
  groups->addWidget(position);
  groups->addWidget(colour);
  PageLayout(page)->addLayout(switches);
  PageLayout(page)->addLayout(groups);
  PageLayout(page)->addStretch();
}

void Graph2DLegendUi::BuildLabelPage(Graph2DPanels& panels) {
  QWidget* page = panels.tabDesign->widget(kCurveLabelPage);
  chkLabelNotVisible = Named(new QCheckBox("all invisible", page), "chkLabelNotVisible");
  QObject::connect(chkLabelNotVisible, &QCheckBox::clicked, page, [this](bool invisible) {
    host_.Apply([&](Graph2DLogic& g) { SetAllLabelsInvisible(g.chart, g.furniture.legend, g.menus, invisible); });
  });
  chkLabelFrame = Named(new QCheckBox("framed", page), "chkLabelFrame");
  QObject::connect(chkLabelFrame, &QCheckBox::clicked, page,
                   [this](bool framed) { host_.Apply([&](Graph2DLogic& g) { SetLabelsFramed(g.chart, framed); }); });
  cmdLabelFColor = SwatchButton(page, "Color", "cmdLabelFColor", [this] { LabelColour_Click(true); });
  cmdLabelBColor = SwatchButton(page, "Background Color", "cmdLabelBColor", [this] { LabelColour_Click(false); });
  cmdFontLabel = NamedButton("Font/Color", "cmdFontLabel", page);
  QObject::connect(cmdFontLabel, &QPushButton::clicked, page, [this] { cmdFontLabel_Click(); });
  auto* grid = new QGridLayout;
  grid->addWidget(chkLabelNotVisible, 0, 0);
  grid->addWidget(chkLabelFrame, 1, 0);
  grid->addWidget(cmdLabelFColor, 0, 1);
  grid->addWidget(cmdLabelBColor, 1, 1);
  grid->addWidget(cmdFontLabel, 2, 1);
  PageLayout(page)->addLayout(grid);
  PageLayout(page)->addStretch();
}

// The curve's legend text and label on its page of the curve panel.
void Graph2DLegendUi::BuildCurvePage(Graph2DPanels& panels, int n) {
  QWidget* page = panels.tabKurven->widget(n - 1);
  const auto i = static_cast<std::size_t>(n);
  auto* group = Named(new QGroupBox("Legend and curve label", page), Indexed("fraLegendLabel", n));
  txtLegend[i] = Named(new QLineEdit(group), Indexed("txtLegend", n));
  QObject::connect(txtLegend[i], &QLineEdit::textEdited, group, [this, n](const QString& text) {
    host_.Apply([&](Graph2DLogic& g) { SetLegendText(g.chart, n, ToAnsi(text)); });
  });
  chkLegend1[i - 1] = Named(new QCheckBox("visible", group), Indexed("chkLegend1", n - 1));
  QObject::connect(chkLegend1[i - 1], &QCheckBox::clicked, group,
                   [this](bool shown) { host_.Apply([&](Graph2DLogic& g) { SetLegendShown(g.chart, shown); }); });
  txtLabel[i] = Named(new QLineEdit(group), Indexed("txtLabel", n));
  QObject::connect(txtLabel[i], &QLineEdit::textEdited, group, [this, n](const QString& text) {
    host_.Apply([&](Graph2DLogic& g) { SetLabelText(g.chart, n, ToAnsi(text)); });
  });
  chkEinzelLabelSichtbar[i] = Named(new QCheckBox("visible", group), Indexed("chkEinzelLabelSichtbar", n));
  QObject::connect(chkEinzelLabelSichtbar[i], &QCheckBox::clicked, group, [this, n](bool shown) {
    host_.Apply([&](Graph2DLogic& g) { SetLabelShown(g.chart, g.menus, n, shown); });
  });
  scrShiftLab[i] = ArrowBox(group, Indexed("scrShiftLab", n), 1, 1, kLabelPositionStep, [this, n](int point) {
    host_.Apply([&](Graph2DLogic& g) { SetLabelPoint(g.chart, n, point); });
  });
  auto* grid = new QGridLayout(group);
  grid->addWidget(PlainLabel("Legend text", group), 0, 0);
  grid->addWidget(txtLegend[i], 0, 1);
  grid->addWidget(chkLegend1[i - 1], 0, 2);
  grid->addWidget(PlainLabel("Curve label:  Text", group), 1, 0);
  grid->addWidget(txtLabel[i], 1, 1);
  grid->addWidget(chkEinzelLabelSichtbar[i], 1, 2);
  grid->addWidget(PlainLabel("Position", group), 2, 0);
  grid->addWidget(scrShiftLab[i], 2, 1);
  PageLayout(page)->addWidget(group);
}

void Graph2DLegendUi::Show(const Graph2DLogic& g) {
  const chart::ChartModel& m = g.chart;
  const bool shown = m.legend.shown;
  SetBox(chkLegend, shown);
  for (QCheckBox* box : chkLegend1) SetBox(box, shown);
  optLegOrient.Check(LegendOrientationIndex(m));
  const LegendReach reach = LegendPositionReach(m, static_cast<int>(host_.ChartFrame().legend.height));
  SetArrowBox(scrLegH, 0, reach.maxLeft, m.legend.left);
  SetArrowBox(scrlegV, 0, reach.maxTop, m.legend.top);
  SetBox(chkLegFrame, m.legend.border != chart::Border::None);
  SetBox(chkLegTransparent, m.legend.background.transparent);
  ShowSwatch(cmdLegBColor, g.design.LegendeHFarbe);
  ShowSwatch(cmdLegFColor, m.legend.foreground);
  const LegendMenus menus = LegendMenusOf(m);
  mnuAddLegend->setEnabled(menus.mnuAddLegend);
  mnuDelLegend->setEnabled(menus.mnuDelLegend);
  mnuDelLegendZeile->setEnabled(menus.mnuDelLegendZeile);

  SetBox(chkLabelNotVisible, g.furniture.legend.labelsAllInvisible);
  SetBox(chkLabelFrame, LabelsFramed(m));
  ShowSwatch(cmdLabelFColor, g.furniture.legend.labelForeground);
  ShowSwatch(cmdLabelBColor, g.furniture.legend.labelBackground);
  for (int n = 1; n <= kCurveSlots; ++n) {
    const auto i = static_cast<std::size_t>(n);
    SetText(txtLegend[i], m.curve(n).legendText);
    SetText(txtLabel[i], m.label(n).text);
    SetBox(chkEinzelLabelSichtbar[i], m.label(n).shown);
    const LabelReach labelReach = LabelPointReach(m, n);
    SetArrowBox(scrShiftLab[i], labelReach.min, labelReach.max, m.label(n).pointIndex);
  }
}

void Graph2DLegendUi::mnuAddLegend_Click() {
  Graph2DLogic& g = host_.Logic();
  const Outcome outcome = AddLegend(g.chart, host_.HostEnv().st.NL);
  host_.Refresh();
  ShowMessages(host_.HostEnv().dlg, outcome);
}

void Graph2DLegendUi::mnuDelLegendZeile_Click() {
  ShowMessages(host_.HostEnv().dlg, Outcome{true, {LegendLineHint(host_.HostEnv().st.NL)}});
}

void Graph2DLegendUi::LegendColour_Click(bool background) {
  Graph2DLogic& g = host_.Logic();
  const chart::Colour start = background ? g.design.LegendeHFarbe : g.chart.legend.foreground;
  const std::optional<chart::Colour> chosen =
      dialogs_.colour(host_.HostWindow(), start, background ? "Legend Background" : "Legend Color");
  if (!chosen) return;
  host_.Apply([&](Graph2DLogic& l) {
    if (background)
      SetLegendBackground(l.chart, l.design.LegendeHFarbe, *chosen);
    else
      SetLegendForeground(l.chart, *chosen);
  });
}

void Graph2DLegendUi::cmdLegFont_Click() {
  Graph2DLogic& g = host_.Logic();
  const FontColour start{g.chart.legend.font, g.chart.legend.foreground};
  if (const std::optional<FontColour> chosen = dialogs_.font(host_.HostWindow(), start, true, "Legend Font"))
    host_.Apply([&](Graph2DLogic& l) { ApplyLegendFont(l.chart, *chosen); });
}

void Graph2DLegendUi::LabelColour_Click(bool foreground) {
  Graph2DLogic& g = host_.Logic();
  const LegendDesign& d = g.furniture.legend;
  const std::optional<chart::Colour> chosen =
      dialogs_.colour(host_.HostWindow(), foreground ? d.labelForeground : d.labelBackground,
                      foreground ? "Color" : "Background Color");
  if (chosen) host_.Apply([&](Graph2DLogic& l) { SetLabelColour(l.chart, l.furniture.legend, foreground, *chosen); });
}

void Graph2DLegendUi::cmdFontLabel_Click() {
  Graph2DLogic& g = host_.Logic();
  const FontColour start{LabelFont(g.chart), g.furniture.legend.labelForeground};
  if (const std::optional<FontColour> chosen = dialogs_.font(host_.HostWindow(), start, false, "Curve Label Font"))
    host_.Apply([&](Graph2DLogic& l) { ApplyLabelFont(l.chart, chosen->font); });
}

}  // namespace qv
