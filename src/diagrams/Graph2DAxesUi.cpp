#include "diagrams/Graph2DAxesUi.h"

#include "common/gui/KeyFilters.h"
#include "common/gui/WindowKit.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DMenuBar.h"
#include "diagrams/Graph2DPanels.h"
#include "project/Env.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace qv {
namespace {

using chart::AxisId;

const char* const kRangeCaptions[] = {"", "x(min)", "x(max)", "y(min)", "y(max)"};
const char* const kSpacingNames[] = {"txtXGridValue", "txtXTickValue", "txtXZiffValue",
                                     "txtYGridValue", "txtYTickValue", "txtYZiffValue"};
constexpr int kBoxesPerAxis = 3;
constexpr int kRangeBoxWidth = 130;

RangeEntry EntryOf(const std::array<QLineEdit*, 5>& boxes) {
  return {BoxText(boxes[1]), BoxText(boxes[2]), BoxText(boxes[3]), BoxText(boxes[4])};
}

void ShowRange(const std::array<QLineEdit*, 5>& boxes, const SkalierungRec& scale) {
  const RangeEntry texts = RangeTexts(scale);
  const std::string* values[] = {nullptr, &texts.xMin, &texts.xMax, &texts.yMin, &texts.yMax};
  for (int i = 1; i <= 4; ++i) boxes[static_cast<std::size_t>(i)]->setText(QString::fromStdString(*values[i]));
}

// Four range boxes with their captions on a grid; Enter moves on to the next box, from the last to
// the first.
void RangeBoxes(QWidget* parent, QGridLayout* grid, const char* name, std::array<QLineEdit*, 5>& boxes) {
  for (int i = 1; i <= 4; ++i) {
    boxes[static_cast<std::size_t>(i)] = Named(new QLineEdit(parent), Indexed(name, i));
    boxes[static_cast<std::size_t>(i)]->setMaximumWidth(kRangeBoxWidth);
    grid->addWidget(PlainLabel(kRangeCaptions[i], parent), i - 1, 0);
    grid->addWidget(boxes[static_cast<std::size_t>(i)], i - 1, 1);
  }
  for (int i = 1; i <= 4; ++i) {
    QLineEdit* next = boxes[static_cast<std::size_t>(i % 4 + 1)];
    BoxKeys::Install(boxes[static_cast<std::size_t>(i)], true, [next] { next->setFocus(); });
  }
}

}  // namespace

Graph2DAxesUi::Graph2DAxesUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus) : host_(host) {
  BuildCoordinatePanel(panels);
  BuildPages(panels);
  menus.mnuCoord->setEnabled(true);
  QObject::connect(menus.mnuCoord, &QAction::triggered, panels.fraCoordInput, [this] { mnuCoord_Click(); });
  // The window's load writes the scale into both sets of range boxes.
  const SkalierungRec& scale = host_.HostEnv().st.AktSkalierung;
  ShowRange(coord, scale);
  ShowRange(Tabcoord, scale);
}

void Graph2DAxesUi::BuildCoordinatePanel(Graph2DPanels& panels) {
  coordPanel_ = panels.fraCoordInput;
  auto* grid = new QGridLayout(coordPanel_);
  RangeBoxes(coordPanel_, grid, "coord", coord);
  cmdCoord_OK = NamedButton("OK", "cmdCoord_OK", coordPanel_);
  cmdCoord_Esc = NamedButton("Cancel", "cmdCoord_Esc", coordPanel_);
  grid->addWidget(cmdCoord_OK, 4, 0);
  grid->addWidget(cmdCoord_Esc, 4, 1);
  QObject::connect(cmdCoord_OK, &QPushButton::clicked, coordPanel_, [this] { cmdCoord_OK_Click(); });
  QObject::connect(cmdCoord_Esc, &QPushButton::clicked, coordPanel_, &QWidget::hide);
}

void Graph2DAxesUi::BuildPages(Graph2DPanels& panels) {
  QTabWidget* tabs = panels.tabDesign;
  // "Grid"
  QWidget* page = tabs->widget(kGridPage);
  opt1Gitter =
      Options(page, "", "opt1Gitter", {"without Grid", "Y-Grid only", "X-Grid only", "Full grid"}, [this](int i) {
        host_.Apply([&](Graph2DLogic& g) { SetGridKind(g.chart, g.furniture.axes, g.design.GitterMuster, i); });
      });
  opt2Gitter = Options(page, "", "opt2Gitter", {"Curve dotted", "solid line"}, [this](int i) {
    host_.Apply([&](Graph2DLogic& g) { SetGridPattern(g.chart, g.furniture.axes, g.design.GitterMuster, i); });
  });
  auto* gridRow = new QHBoxLayout;
  gridRow->addWidget(opt1Gitter.frame);
  gridRow->addWidget(opt2Gitter.frame);
  PageLayout(page)->addLayout(gridRow);

  // "Ax. coordinates"
  page = tabs->widget(kAxCoordinatesPage);
  auto* coordGrid = new QGridLayout;
  RangeBoxes(page, coordGrid, "Tabcoord", Tabcoord);
  cmdTabCoord_OK = NamedButton("Apply", "cmdTabCoord_OK", page);
  coordGrid->addWidget(cmdTabCoord_OK, 4, 1);
  QObject::connect(cmdTabCoord_OK, &QPushButton::clicked, page, [this] { cmdTabCoord_OK_Click(); });
  coordGrid->setColumnStretch(2, 1);
  PageLayout(page)->addLayout(coordGrid);
  PageLayout(page)->addStretch();

  // "Scaling"
  page = tabs->widget(kScalingPage);
  auto* spacing = new QGridLayout;
  const char* columns[] = {"GridSpacing value", "TickSpacing value", "NumbSpacing value"};
  for (int c = 0; c < kBoxesPerAxis; ++c) spacing->addWidget(PlainLabel(columns[c], page), 0, c + 1);
  spacing->addWidget(PlainLabel("X-Axis", page), 1, 0);
  spacing->addWidget(PlainLabel("Y-Axis", page), 2, 0);
  for (int b = 0; b < kSpacingBoxes; ++b) {
    QLineEdit* box = Named(new QLineEdit(page), kSpacingNames[b]);
    BoxKeys::Install(box, true);
    QObject::connect(box, &QLineEdit::textEdited, page, [this, b] { SpacingTyped(b); });
    OnEditStart(box, [this, b] {
      const AxisId axis = b < kBoxesPerAxis ? AxisId::X : AxisId::Y;
      const auto kind = static_cast<SpacingKind>(b % kBoxesPerAxis);
      spacingAtEditStart_ = {b, SpacingOf(host_.Logic().chart, axis, kind)};
    });
    spacingBoxes[static_cast<std::size_t>(b)] = box;
    spacing->addWidget(box, 1 + b / kBoxesPerAxis, 1 + b % kBoxesPerAxis);
  }
  PageLayout(page)->addLayout(spacing);
  optScaling = Options(page, "", "optScaling", {"automat.", "manual"}, [this](int i) { optScaling_Click(i); });
  PageLayout(page)->addWidget(optScaling.frame);

  // "Origin of Axes"
  page = tabs->widget(kOriginPage);
  optStandardOrigin = Options(
      page, "", "optStandardOrigin", {"autom. in the minimum of axes", "manual"},
      [this](int i) { host_.Apply([&](Graph2DLogic& g) { SetStandardOrigin(g.chart, g.furniture.axes, i); }); });
  fraOrigin = Named(new QWidget(page), "fraOrigin");
  optYOrigin = Options(fraOrigin, "X-Axis", "optYOrigin", {"in Y-minimum", "at Y = 0", "in Y-maximum"}, [this](int i) {
    host_.Apply([&](Graph2DLogic& g) { SetOriginPlacement(g.chart, AxisId::Y, i); });
  });
  optXOrigin = Options(fraOrigin, "Y-Axis", "optXOrigin", {"in X-minimum", "at X = 0", "in X-maximum"}, [this](int i) {
    host_.Apply([&](Graph2DLogic& g) { SetOriginPlacement(g.chart, AxisId::X, i); });
  });
  auto* originRow = new QHBoxLayout(fraOrigin);
  originRow->setContentsMargins(0, 0, 0, 0);
  originRow->addWidget(optYOrigin.frame);
  originRow->addWidget(optXOrigin.frame);
  PageLayout(page)->addWidget(optStandardOrigin.frame);
  PageLayout(page)->addWidget(fraOrigin);
  PageLayout(page)->addWidget(PlainLabel("! Zoom resets to default setting", page));
  PageLayout(page)->addStretch();

  // "Numbering of Axes"
  page = tabs->widget(kNumberingPage);
  optXZiffern = Options(page, "X-Axis", "optXZiffern", {"in the minimum", "at axis", "in the maximum"}, [this](int i) {
    host_.Apply([&](Graph2DLogic& g) { SetNumberPlacement(g.chart, AxisId::X, i); });
  });
  optYZiffern = Options(page, "Y-Axis", "optYZiffern", {"in the minimum", "at axis", "in the maximum"}, [this](int i) {
    host_.Apply([&](Graph2DLogic& g) { SetNumberPlacement(g.chart, AxisId::Y, i); });
  });
  PageLayout(page)->addWidget(PlainLabel("Position of axis numbering", page));
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(optXZiffern.frame);
  numberRow->addWidget(optYZiffern.frame);
  PageLayout(page)->addLayout(numberRow);
  PageLayout(page)->addStretch();

  // "log <=> lin"
  page = tabs->widget(kLogPage);
  cmdXLog = NamedButton(" X-Axis", "cmdXLog", page);
  cmdYLog = NamedButton(" Y-Axis", "cmdYLog", page);
  QObject::connect(cmdXLog, &QPushButton::clicked, page, [this] { cmdLog_Click(AxisId::X); });
  QObject::connect(cmdYLog, &QPushButton::clicked, page, [this] { cmdLog_Click(AxisId::Y); });
  PageLayout(page)->addWidget(cmdXLog, 0, Qt::AlignLeft);
  PageLayout(page)->addWidget(cmdYLog, 0, Qt::AlignLeft);
  PageLayout(page)->addStretch();
}

void Graph2DAxesUi::Show(const Graph2DLogic& g) {
  const AxesDesign& axes = g.furniture.axes;
  opt1Gitter.Check(axes.GitterArt);
  opt2Gitter.Check(g.design.GitterMuster == static_cast<int>(chart::LinePattern::Solid) ? 1 : 0);
  const ScalingView scaling = BuildScalingView(g.chart, axes);
  optScaling.Check(axes.manualScaling ? 1 : 0);
  for (int b = 0; b < kSpacingBoxes; ++b) {
    QLineEdit* box = spacingBoxes[static_cast<std::size_t>(b)];
    box->setEnabled(scaling.boxesEnabled);
    // While automatic the boxes read the spacings drawn back; typed ones stay as typed.
    if (!scaling.boxesEnabled) box->setText(QString::fromStdString(scaling.texts[static_cast<std::size_t>(b)]));
  }
  optStandardOrigin.Check(axes.manualOrigin ? 1 : 0);
  fraOrigin->setVisible(axes.manualOrigin);
  optXOrigin.Check(PlacementIndex(g.chart.x.originPlacement));
  optYOrigin.Check(PlacementIndex(g.chart.y.originPlacement));
  optXZiffern.Check(PlacementIndex(g.chart.x.numberPlacement));
  optYZiffern.Check(PlacementIndex(g.chart.y.numberPlacement));
}

void Graph2DAxesUi::mnuCoord_Click() {
  ShowRange(coord, host_.HostEnv().st.AktSkalierung);
  coordPanel_->show();
  coordPanel_->raise();
  coord[1]->setFocus();
}

void Graph2DAxesUi::AcceptRangeOf(const std::array<QLineEdit*, 5>& boxes, RangeInput input) {
  ProjectState& st = host_.HostEnv().st;
  Graph2DLogic& g = host_.Logic();
  const Outcome outcome = AcceptRange(g.chart, g.furniture.axes, st.AktSkalierung, st.SkalierungsTabelle, st.GrafikArt,
                                      EntryOf(boxes), input);
  if (!outcome.ok) ShowRange(boxes, st.AktSkalierung);
  if (outcome.ok && input == RangeInput::Panel) coordPanel_->hide();
  host_.Refresh();
  ShowMessages(host_.HostEnv().dlg, outcome);
}

void Graph2DAxesUi::cmdCoord_OK_Click() { AcceptRangeOf(coord, RangeInput::Panel); }
void Graph2DAxesUi::cmdTabCoord_OK_Click() { AcceptRangeOf(Tabcoord, RangeInput::Page); }

void Graph2DAxesUi::cmdLog_Click(AxisId axis) {
  Graph2DLogic& g = host_.Logic();
  const Outcome outcome = ToggleLogarithmic(g.chart, g.furniture.axes, axis);
  host_.Refresh();
  ShowMessages(host_.HostEnv().dlg, outcome);
}

void Graph2DAxesUi::optScaling_Click(int index) {
  const std::string xGrid = BoxText(spacingBoxes[0]), yGrid = BoxText(spacingBoxes[kBoxesPerAxis]);
  host_.Apply([&](Graph2DLogic& g) { SetScaling(g.chart, g.furniture.axes, index, xGrid, yGrid); });
}

void Graph2DAxesUi::SpacingTyped(int box) {
  const AxisId axis = box < kBoxesPerAxis ? AxisId::X : AxisId::Y;
  const int first = box < kBoxesPerAxis ? 0 : kBoxesPerAxis;
  const auto kind = static_cast<SpacingKind>(box - first);
  const std::string text = BoxText(spacingBoxes[static_cast<std::size_t>(box)]);
  const std::string numbering = BoxText(spacingBoxes[static_cast<std::size_t>(first + 2)]);
  const std::optional<chart::Spacing> atEditStart =
      spacingAtEditStart_.first == box ? std::optional(spacingAtEditStart_.second) : std::nullopt;
  host_.Apply([&](Graph2DLogic& g) { TypeSpacing(g.chart, axis, kind, text, numbering, atEditStart); });
}

void Graph2DAxesUi::optOrientYAxText_Click(int index) {
  host_.Apply([&](Graph2DLogic& g) { SetYTitleRotation(g.chart, index); });
}

void Graph2DAxesUi::optOrientYAxZiff_Click(int index) {
  host_.Apply([&](Graph2DLogic& g) { SetYNumberRotation(g.chart, index); });
}

}  // namespace qv
