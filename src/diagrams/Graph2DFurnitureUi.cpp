#include "diagrams/Graph2DFurnitureUi.h"

#include "common/gui/QtText.h"
#include "common/gui/WindowFocus.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartRenderer.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/Graph2DAxesUi.h"
#include "diagrams/Graph2DChartArea.h"
#include "diagrams/Graph2DColourUi.h"
#include "diagrams/Graph2DLegendUi.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DMenuBar.h"
#include "diagrams/Graph2DPanels.h"
#include "diagrams/Graph2DTextUi.h"
#include "diagrams/Graph2DUiKit.h"
#include "diagrams/Graph2DZoomHandler.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {
namespace {

constexpr int kSwatchIconSize = 14;

chart::Colour FromQColor(const QColor& c) { return chart::Rgb(c.red(), c.green(), c.blue()); }

chart::Font FromQFont(const QFont& f) {
  chart::Font font;
  font.name = ToAnsi(f.family());
  // The dialog takes sizes beyond those it lists: a chart keeps to the sizes listed.
  font.size = std::clamp(f.pointSizeF(), double{kFontSizes.min}, double{kFontSizes.max});
  font.bold = f.bold();
  font.italic = f.italic();
  font.underline = f.underline();
  font.strikeout = f.strikeOut();
  return font;
}

std::optional<chart::Colour> ChooseColour(QWidget* parent, chart::Colour start, const QString& title) {
  const DialogFocus back;
  const QColor chosen = QColorDialog::getColor(chart::ToQColor(start), parent, title);
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

// The font dialog with the text colour beside it, as one dialog: OK takes both, Cancel neither.
std::optional<FontColour> ChooseFont(QWidget* parent, const FontColour& start, bool withColour, const QString& title) {
  const DialogFocus back;
  QDialog dialog(parent);
  dialog.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* fonts = new QFontDialog(chart::ToQFont(start.font), &dialog);
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts->setWindowFlags(Qt::Widget);
  layout->addWidget(fonts);
  chart::Colour colour = start.colour;
  if (withColour) {
    auto* row = new QHBoxLayout;
    QPushButton* swatch = NamedButton("Color ...", "cmdFontColour", &dialog);
    ShowSwatch(swatch, colour);
    QObject::connect(swatch, &QPushButton::clicked, &dialog, [&] {
      if (const std::optional<chart::Colour> c = ChooseColour(&dialog, colour, "Color")) {
        colour = *c;
        ShowSwatch(swatch, colour);
      }
    });
    row->addWidget(swatch);
    row->addStretch();
    layout->addLayout(row);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FontColour{FromQFont(fonts->currentFont()), colour};
}

}  // namespace

DesignDialogs DesignDialogs::Real() { return {ChooseColour, ChooseFont}; }

void ShowSwatch(QPushButton* button, chart::Colour colour) {
  const QColor c = chart::ToQColor(colour);
  if (button->text().isEmpty()) {
    button->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(c.name()));
    return;
  }
  // A captioned button shows its colour beside its caption, readable on any colour.
  QPixmap pixmap(kSwatchIconSize, kSwatchIconSize);
  pixmap.fill(c);
  QPainter(&pixmap).drawRect(0, 0, kSwatchIconSize - 1, kSwatchIconSize - 1);
  button->setIcon(QIcon(pixmap));
}

Graph2DFurnitureUi::Graph2DFurnitureUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus,
                                       Graph2DChartArea& area)
    : axes_(std::make_unique<Graph2DAxesUi>(host, panels, menus)),
      texts_(std::make_unique<Graph2DTextUi>(host, panels, menus, dialogs, *axes_)),
      legend_(std::make_unique<Graph2DLegendUi>(host, panels, menus, dialogs)),
      colours_(std::make_unique<Graph2DColourUi>(host, panels, dialogs)),
      zoom_(std::make_unique<Graph2DZoomHandler>(host, panels, area)) {
  // Design > "Diagram" opens the design panel over the chart.
  if (QAction* more = menus.mnuDesign->findChild<QAction*>("mnuDesignMore")) {
    more->setEnabled(true);
    QObject::connect(more, &QAction::triggered, panels.fraTabs, [&panels] {
      panels.fraTabs->show();
      panels.fraTabs->raise();
    });
  }
  ListPagesAtTheSide(panels.tabDesign);
  for (QGroupBox* panel : {panels.fraTabs, panels.fraSchrift, panels.fraCoordInput})
    panel->resize(panel->size().expandedTo(panel->sizeHint()));
}

Graph2DFurnitureUi::~Graph2DFurnitureUi() = default;

void Graph2DFurnitureUi::Show(Graph2DLogic& logic) {
  KeepTextsPlaced(logic.chart, logic.furniture.texts, chart::TextBoxWidth(logic.chart.header));
  axes_->Show(logic);
  texts_->Show(logic);
  legend_->Show(logic);
  colours_->Show(logic);
  zoom_->Show(logic);
}

bool Graph2DFurnitureUi::Escape() { return zoom_->Escape(); }

}  // namespace qv
