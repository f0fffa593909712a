#include "diagrams/Graph2DTextUi.h"

#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/Graph2DAxesUi.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/Graph2DMenuBar.h"
#include "diagrams/Graph2DPanels.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qv {
namespace {

constexpr int kTextBoxLines = 3;

// Ctrl+Enter starts a new line in the text; Enter alone does nothing.
class LineBreakKeys : public QObject {
 public:
  explicit LineBreakKeys(QPlainTextEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & Qt::ControlModifier) box_->textCursor().insertText("\n");
    return true;
  }

 private:
  QPlainTextEdit* box_;
};

void CursorToEnd(QPlainTextEdit* box) {
  QTextCursor c = box->textCursor();
  c.movePosition(QTextCursor::End);
  box->setTextCursor(c);
}

}  // namespace

Graph2DTextUi::Graph2DTextUi(Graph2DHost& host, Graph2DPanels& panels, Graph2DMenuBar& menus, DesignDialogs& dialogs,
                             Graph2DAxesUi& axes)
    : host_(host), dialogs_(dialogs) {
  BuildPanel(panels, axes);
  BuildFramePage(panels);
  for (int i = kHeaderText; i <= kLabelText; ++i) {
    mnuTextDesign[static_cast<std::size_t>(i)] = menus.mnuTxt->findChild<QAction*>(Indexed("mnuTextDesign", i));
    if (QAction* item = mnuTextDesign[static_cast<std::size_t>(i)]) {
      item->setEnabled(true);
      QObject::connect(item, &QAction::triggered, fraSchrift, [this, i] { mnuTextDesign_Click(i); });
    }
  }
  mnuAddText = menus.mnuAddText;
  QObject::connect(mnuAddText, &QAction::triggered, fraSchrift, [this] { mnuTextDesign_Click(kFooterText); });
}

void Graph2DTextUi::BuildPanel(Graph2DPanels& panels, Graph2DAxesUi& axes) {
  fraSchrift = panels.fraSchrift;
  auto* layout = new QGridLayout(fraSchrift);
  schrift = Named(new QPlainTextEdit(fraSchrift), "schrift");
  schrift->setFixedHeight(schrift->fontMetrics().lineSpacing() * kTextBoxLines + 2 * schrift->frameWidth() + 8);
  new LineBreakKeys(schrift);
  QObject::connect(schrift, &QPlainTextEdit::textChanged, fraSchrift, [this] {
    if (fill_.Filling()) return;
    const std::string text = ToAnsi(schrift->toPlainText());
    host_.Apply([&](Graph2DLogic& g) { ApplyText(g.chart, g.furniture.texts, text); });
  });
  layout->addWidget(schrift, 0, 0, 1, 3);

  fraTextShift = Named(new QGroupBox("Position", fraSchrift), "fraTextShift");
  const auto moved = [this](int) {
    const int left = HScroll1->value(), top = VScroll1->value();
    host_.Apply([&](Graph2DLogic& g) { MoveText(g.chart, g.furniture.texts, left, top); });
  };
  HScroll1 = ArrowBox(fraTextShift, "HScroll1", kTextPositions.min, kTextPositions.max, kTextPositions.step, moved);
  VScroll1 = ArrowBox(fraTextShift, "VScroll1", kTextPositions.min, kTextPositions.max, kTextPositions.step, moved);
  auto* shift = new QGridLayout(fraTextShift);
  shift->addWidget(PlainLabel("left", fraTextShift), 0, 0);
  shift->addWidget(HScroll1, 0, 1);
  shift->addWidget(PlainLabel("top", fraTextShift), 1, 0);
  shift->addWidget(VScroll1, 1, 1);
  layout->addWidget(fraTextShift, 1, 0, 2, 1);

  Label60 = PlainLabel("Background Color", "Label60", fraSchrift);
  cmdSchriftHFarbe = SwatchButton(fraSchrift, "", "cmdSchriftHFarbe", [this] { cmdSchriftHFarbe_Click(); });
  chkTextFrame = Named(new QCheckBox("framed", fraSchrift), "chkTextFrame");
  QObject::connect(chkTextFrame, &QCheckBox::clicked, fraSchrift, [this](bool framed) {
    host_.Apply([&](Graph2DLogic& g) { SetTextFramed(g.chart, g.furniture.texts, framed); });
  });
  cmdFont = NamedButton("Font/Color", "cmdFont", fraSchrift);
  QObject::connect(cmdFont, &QPushButton::clicked, fraSchrift, [this] { cmdFont_Click(); });
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(Label60);
  colourRow->addWidget(cmdSchriftHFarbe);
  layout->addLayout(colourRow, 1, 1);
  layout->addWidget(chkTextFrame, 1, 2);
  layout->addWidget(cmdFont, 2, 1);

  optOrientYAxText = Options(fraSchrift, "Y-Axis Text", "optOrientYAxText", {"horiz. top", "vertical"},
                             [&axes](int i) { axes.optOrientYAxText_Click(i); });
  optOrientYAxZiff = Options(fraSchrift, "Y-Numbers", "optOrientYAxZiff", {"horizontal", "vertical"},
                             [&axes](int i) { axes.optOrientYAxZiff_Click(i); });
  Named(optOrientYAxText.frame, "fraYText");
  Named(optOrientYAxZiff.frame, "fraYZiff");
  layout->addWidget(optOrientYAxText.frame, 3, 0);
  layout->addWidget(optOrientYAxZiff.frame, 3, 1);
  cmdSchriftFertig = NamedButton("Close", "cmdSchriftFertig", fraSchrift);
  QObject::connect(cmdSchriftFertig, &QPushButton::clicked, fraSchrift, &QWidget::hide);
  layout->addWidget(cmdSchriftFertig, 3, 2, Qt::AlignRight | Qt::AlignBottom);
}

void Graph2DTextUi::BuildFramePage(Graph2DPanels& panels) {
  QWidget* page = panels.tabDesign->widget(kFramePage);
  chkDiaFrame = Named(new QCheckBox("Diagram framed", page), "chkDiaFrame");
  QObject::connect(chkDiaFrame, &QCheckBox::clicked, page,
                   [this](bool framed) { host_.Apply([&](Graph2DLogic& g) { SetDiagramFramed(g.chart, framed); }); });
  optFrameType = Options(page, "ChartArea Frame", "optFrameType", {"without", "3D", "normal", "Etched type"},
                         [this](int i) { host_.Apply([&](Graph2DLogic& g) { SetChartFrameType(g.chart, i); }); });
  Named(optFrameType.frame, "Frame4");
  labRBreite = PlainLabel("Frame Width", "labRBreite", page);
  UpDownRBreite = ArrowBox(page, "UpDownRBreite", kFrameWidths.min, kFrameWidths.max, 1,
                           [this](int width) { host_.Apply([&](Graph2DLogic& g) { SetFrameWidth(g.chart, width); }); });
  auto* widthRow = new QHBoxLayout;
  widthRow->addWidget(labRBreite);
  widthRow->addWidget(UpDownRBreite);
  widthRow->addStretch();
  QBoxLayout* layout = PageLayout(page);
  layout->addWidget(chkDiaFrame);
  layout->addWidget(optFrameType.frame);
  layout->addLayout(widthRow);
}

void Graph2DTextUi::Show(const Graph2DLogic& g) {
  const auto filling = fill_.Scope();
  if (g.furniture.texts.TextDesignNr != kLabelText) ShowPanel(g);
  mnuAddText->setEnabled(AdditionalTextOffered(g.chart));
  chkDiaFrame->setChecked(g.chart.plotArea.boxed);
  optFrameType.Check(ChartFrameTypeIndex(g.chart));
  SetArrowBox(UpDownRBreite, kFrameWidths.min, kFrameWidths.max, g.chart.borderWidth);
  UpDownRBreite->setEnabled(FrameWidthOffered(g.chart));
  labRBreite->setEnabled(FrameWidthOffered(g.chart));
}

// The panel shows the text it edits (entry 5 leaves it as it was).
void Graph2DTextUi::ShowPanel(const Graph2DLogic& g) {
  const TextPanelView v = BuildTextPanel(g.chart, g.furniture.texts);
  fraSchrift->setTitle(FromAnsi(v.caption));
  const QString text = FromAnsi(v.text);
  if (schrift->toPlainText() != text) {
    schrift->setPlainText(text);
    CursorToEnd(schrift);
  }
  schrift->setToolTip(v.tooltip ? "Add a new line: <Ctrl><Enter>" : "");
  fraTextShift->setEnabled(v.positionEnabled);
  SetArrowBox(HScroll1, kTextPositions.min, kTextPositions.max, v.left);
  SetArrowBox(VScroll1, kTextPositions.min, kTextPositions.max, v.top);
  Label60->setEnabled(v.backgroundEnabled);
  cmdSchriftHFarbe->setEnabled(v.backgroundEnabled);
  ShowSwatch(cmdSchriftHFarbe, TextBackground(g.chart, g.furniture.texts).value_or(chart::kWhite));
  chkTextFrame->setEnabled(v.frameEnabled);
  chkTextFrame->setChecked(v.framed);
  for (const OptionGroup* o : {&optOrientYAxText, &optOrientYAxZiff}) o->frame->setEnabled(v.orientationEnabled);
  optOrientYAxText.Check(v.titleRotation);
  optOrientYAxZiff.Check(v.numberRotation);
}

void Graph2DTextUi::mnuTextDesign_Click(int entry) {
  host_.Apply([&](Graph2DLogic& g) { OpenText(g.chart, g.furniture.texts, entry); });
  if (entry == kLabelText) {
    host_.OpenCurveDesign();
    return;
  }
  fraSchrift->show();
  fraSchrift->raise();
  schrift->setFocus();
  CursorToEnd(schrift);
}

void Graph2DTextUi::cmdSchriftHFarbe_Click() {
  Graph2DLogic& g = host_.Logic();
  const std::optional<chart::Colour> start = TextBackground(g.chart, g.furniture.texts);
  if (!start) return;
  if (const std::optional<chart::Colour> chosen = dialogs_.colour(host_.HostWindow(), *start, "Background Color"))
    host_.Apply([&](Graph2DLogic& l) { SetTextBackground(l.chart, l.furniture.texts, *chosen); });
}

void Graph2DTextUi::cmdFont_Click() {
  Graph2DLogic& g = host_.Logic();
  const std::optional<FontColour> start = TextFont(g.chart, g.furniture.texts);
  if (!start) return;
  if (const std::optional<FontColour> chosen = dialogs_.font(host_.HostWindow(), *start, true, "Font/Color"))
    host_.Apply([&](Graph2DLogic& l) { ApplyTextFont(l.chart, l.furniture.texts, *chosen); });
}

}  // namespace qv
