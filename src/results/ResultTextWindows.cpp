#include "results/ResultTextWindows.h"

#include "common/gui/Printing.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "results/Analysis.h"
#include "results/ResultList.h"
#include "results/ResultLook.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {
namespace {

constexpr int kBoxFontPoints = 9;
constexpr int kEmptyLinesBeforeText = 6;
constexpr int kButtonWidth = 1332, kButtonHeight = 480;
constexpr int kListWidth = 9720, kListHeight = 6000, kListRightGap = 300;
constexpr int kAnalysisWidth = 8300;

}  // namespace

ResultTextWindow::ResultTextWindow(App& app, const Design& design) : FormWindow(app), design_(design) {
  setObjectName(design.name);
  setWindowTitle(design.caption);
  textBox = Named(new QPlainTextEdit(this), design.boxName);
  QFont font("Courier New", kBoxFontPoints);
  font.setStyleHint(QFont::TypeWriter);
  textBox->setFont(font);
  // Long lines wrap at the box's edge, as the box has a vertical scroll bar only.
  textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cmdPrint = NamedButton("Print", "cmdPrint", this);
  cmdClose = NamedButton("Close <Esc>", "cmdClose", this);
  look::GreenButton(cmdClose);
  for (QPushButton* b : {cmdPrint, cmdClose}) b->setMinimumSize(Tw(kButtonWidth), Tw(kButtonHeight));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(textBox, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdPrint);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  if (design.closeBeforePrint) {
    setTabOrder(textBox, cmdClose);
    setTabOrder(cmdClose, cmdPrint);
  }
  connect(cmdPrint, &QPushButton::clicked, this, &ResultTextWindow::cmdPrint_Click);
  connect(cmdClose, &QPushButton::clicked, this, &ResultTextWindow::cmdClose_Click);
  OnKey(this, Qt::Key_Escape, [this] { cmdClose_Click(); });
  setFocusProxy(textBox);  // the window opened with the focus puts it into its text
}

int ResultTextWindow::WidthOfLongestLine() const {
  const QFontMetrics metrics(textBox->font());
  int longest = 0;
  for (const QString& line : Text().split('\n')) longest = std::max(longest, metrics.horizontalAdvance(line));
  const QMargins around = contentsMargins() + layout()->contentsMargins();
  const int frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  const int box = 2 * textBox->frameWidth() + 2 * static_cast<int>(textBox->document()->documentMargin()) +
                  textBox->verticalScrollBar()->sizeHint().width() + metrics.averageCharWidth();
  return longest + box + around.left() + around.right() + frame;
}

void ResultTextWindow::ShowText(const std::string& ansi) {
  textBox->setPlainText(FromAnsi(ansi).replace("\r\n", "\n"));
}

QString ResultTextWindow::Text() const { return textBox->toPlainText(); }

void ResultTextWindow::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  if (placed_) return;
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  QWidget* area = sub ? sub->parentWidget() : nullptr;
  if (!area) return;
  placed_ = true;
  sub->setGeometry(Placement(area->size()));
}

void ResultTextWindow::cmdPrint_Click() {
  PrintJob job;
  job.title = design_.printTitle;
  job.what = design_.printWhat;
  job.initialDir = st().AppPath;
  job.pdfName = design_.pdfName;
  const QStringList lines = PrintedLines(Text(), kEmptyLinesBeforeText);
  job.paint = [lines](QPrinter& printer) { return PrintTextLines(printer, lines, ListPrintFont()); };
  Print(*app_.printer, app_.dlg, this, job);
}

void ResultTextWindow::cmdClose_Click() { Unload(); }

FrmResultTabelle::FrmResultTabelle(App& app)
    : ResultTextWindow(
          app, {"frmResultTabelle", "Results", "txtDetails", "Results", "list of results", "Results.PDF", true}) {
  ShowText(BuildResultList(st(), ReadResultFileText(st())));
}

QRect FrmResultTabelle::Placement(const QSize& area) const {
  const int width = std::min(std::max(Tw(kListWidth), WidthOfLongestLine()), area.width());
  return {std::max(0, area.width() - width - Tw(kListRightGap)), 0, width, std::min(Tw(kListHeight), area.height())};
}

FrmThAnalysis::FrmThAnalysis(App& app)
    : ResultTextWindow(app, {"frmThAnalysis", " Thermodynamic Analysis (editable)", "txtThAnalysis",
                             "Thermodynamic Analysis", "thermodynamic analysis", "Analysis.PDF", false}) {
  ShowText(BuildAnalysisText(ReadResultFileText(st()), ""));
}

// At the left, as high as the main window's area (which leaves out its bars already), wide enough
// that no line of the analysis wraps where the area allows it.
QRect FrmThAnalysis::Placement(const QSize& area) const {
  return {0, 0, std::min(std::max(Tw(kAnalysisWidth), WidthOfLongestLine()), area.width()), area.height()};
}

}  // namespace qv
