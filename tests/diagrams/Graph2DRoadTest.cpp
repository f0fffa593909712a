// The diagram window of the sample project as a user works it: the diagram drawn from the result
// window, markers, a second curve with its own design, a point read out and deleted (Return on
// the real question keeps it), the diagram put on the clipboard, saved as PNG, BMP, SVG and PDF,
// printed, saved as a design file and loaded into a new diagram window. The windows are the
// program's, in its main window, with the real solver programs.
#include "calculation/ConditionsWindow.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/gui/QtDialogs.h"
#include "common/gui/QtText.h"
#include "diagrams/ChartExport.h"
#include "diagrams/ChartView.h"
#include "diagrams/DesignFile.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"
#include "results/ResultWindow.h"
#include "support/DialogScript.h"
#include "support/HangLimit.h"
#include "support/PdfPrinter.h"
#include "support/SampleWindows.h"
#include "support/SwitchedDialogs.h"
#include "support/ToolkitWarnings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <qcustomplot.h>

#include <deque>
#include <filesystem>
#include <functional>

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace chart;

// Colour and font dialogs answered from a script (default: cancelled).
struct ScriptedDialogs {
  std::deque<std::optional<Colour>> colours;
  std::deque<std::optional<FontColour>> fonts;
  std::vector<Colour> colourStarts;
  std::vector<FontColour> fontStarts;

  DesignDialogs Dialogs() {
    return {[this](QWidget*, Colour start, const QString&) {
              colourStarts.push_back(start);
              return Next(colours);
            },
            [this](QWidget*, const FontColour& start, bool, const QString&) {
              fontStarts.push_back(start);
              return Next(fonts);
            }};
  }

 private:
  template <class T>
  static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

struct DiagramRoad : test::SampleWindows {
  const test::FailOnToolkitWarnings quiet;
  test::PdfPrinter* printer = nullptr;
  std::unique_ptr<ScriptedDialogs> choosers;
  FrmCalcResults* results = nullptr;

  void SetUp() override {
    SampleWindows::SetUp();
    auto pdf = std::make_unique<test::PdfPrinter>();
    printer = pdf.get();
    app->printer = std::move(pdf);
    app->execModal = [](QDialog* d) {
      d->show();
      return 0;
    };
    Click(app->Loaded<FrmConditions>(), "cmdWeiter_1");
    results = app->Loaded<FrmCalcResults>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  }

  ProjectState& st() { return app->st; }
  // "Diagram Fu(Xi)", then "Draw Curve" in the choice with the quantity chosen first.
  FrmGraph2D* Draw() {
    Click(results, "cmdGrafik");
    auto* choice = app->Loaded<FrmGraphInput>();
    EXPECT_NE(choice, nullptr);
    if (!choice) return nullptr;
    QTest::mouseClick(choice->cmdOK, Qt::LeftButton);
    QTest::qWait(50);
    FrmGraph2D* graph = app->Loaded<FrmGraph2D>();
    if (graph) Prepare(graph);
    return graph;
  }
  void Prepare(FrmGraph2D* graph) {
    choosers = std::make_unique<ScriptedDialogs>();
    graph->furniture().dialogs = choosers->Dialogs();
  }
  // The pixel of a data point of chart group `group` on the drawn chart.
  static QPoint PixelOf(FrmGraph2D* graph, int group, Point p) {
    const Point px = DataToPixel(graph->Chart2D1->Frame(), group, p);
    return {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))};
  }
  static QImage Picture(FrmGraph2D* graph) { return ChartBitmap(graph->Chart2D1->plot()); }
};

// After "Draw Curve" the diagram has the keyboard, even over a maximised result window: Esc
// closes the diagram, not the hidden result window; a click on the chart keeps it there.
TEST_F(DiagramRoad, TheDiagramTakesTheKeyboard) {
  qobject_cast<QMdiSubWindow*>(results->parentWidget())->showMaximized();
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  // The main window becomes active again when the choice closes, in its own time.
  const auto graphHasTheKeyboard = [&] {
    QWidget* f = QApplication::focusWidget();
    return f && graph->isAncestorOf(f) && w->mdiArea()->activeSubWindow() == graph->parentWidget();
  };
  EXPECT_TRUE(QTest::qWaitFor(graphHasTheKeyboard, test::kHangAfterMs));
  QApplication::processEvents();
  EXPECT_TRUE(graphHasTheKeyboard());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::mouseClick(&graph->Chart2D1->plot(), Qt::LeftButton, {}, QPoint(5, 5));
  focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(graph->isAncestorOf(focus));
  QTest::keyClick(focus, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmGraph2D>());
  ASSERT_TRUE(app->IsLoaded<FrmCalcResults>());
  EXPECT_EQ(Find<QPushButton>(results, "cmdGrafik")->text(), "Draw Curve");
}

// One choice per pair of options: clicking the option chosen keeps it, and the choice of the
// function list leaves the choice of new or added curve alone.
TEST_F(DiagramRoad, TheChoicesOptionsPairByPair) {
  ASSERT_NE(Draw(), nullptr);
  Click(results, "cmdGrafik");
  auto* choice = app->Loaded<FrmGraphInput>();
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(choice->fraAddCurve->isVisible());
  Click(choice, "optFunktionsart(0)");
  Click(choice, "optFunktionsart(0)");
  EXPECT_TRUE(choice->optFunktionsart[0]->isChecked());
  Click(choice, "optAddCurve(1)");
  Click(choice, "optFunktionsart(1)");
  EXPECT_TRUE(choice->optFunktionsart[1]->isChecked());
  EXPECT_FALSE(choice->optFunktionsart[0]->isChecked());
  EXPECT_TRUE(choice->optAddCurve[1]->isChecked());
  Click(choice, "optAddCurve(1)");
  EXPECT_TRUE(choice->optAddCurve[1]->isChecked());
  EXPECT_FALSE(choice->optAddCurve[0]->isChecked());
  EXPECT_TRUE(choice->optFunktionsart[1]->isChecked());
  choice->cmdEsc_Click();
}

TEST_F(DiagramRoad, MarkersFromTheMenus) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  const Graph2DLogic& logic = graph->logic();
  const auto drawn = [graph]() -> const ChartRenderer& { return graph->Chart2D1->renderer(); };
  for (QAction* mark :
       {graph->mnuMarkXiEq, graph->mnuMarkXiMin, graph->mnuMarkXiMax, graph->mnuMarkxi0, graph->mnuMarky0})
    mark->trigger();
  EXPECT_EQ(logic.chart.label(26).text.rfind("                       Xi (Equilibrium) = ", 0), 0u);
  EXPECT_NEAR(logic.chart.curve(26).points[0].x, st().Xi_Equ[1], 1e-12);
  for (int n : {26, 27, 29, 30}) {
    EXPECT_TRUE(graph->Chart2D1->renderer().LabelText(n)->visible()) << n;
    EXPECT_TRUE(drawn().CurveOf(1, n)->visible()) << n;
  }
  EXPECT_TRUE(drawn().CurveOf(1, 28)->visible());
  for (QAction* item : {graph->mnuDelXiEq, graph->mnuDelXiMin, graph->mnuDelXiMax, graph->mnuDelxi0, graph->mnuDely0,
                        graph->mnuDelMarkLabels, graph->mnuDelTotal})
    EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();

  // The marker texts on their lines, in a font of the user's.
  graph->mnuDesignMore->trigger();
  graph->tabDesign->setCurrentIndex(11);
  ASSERT_TRUE(graph->chkMarkerText->isVisible());
  Click(graph, "chkMarkerText");
  EXPECT_EQ(logic.chart.label(26).anchor, LabelAnchor::Centre);
  const Font start = logic.chart.label(26).font;
  Font font{"Courier New", 13, false, false, false, false};
  choosers->fonts.push_back(FontColour{font, kRed});
  Click(graph, "cmdMarkerSchrift");
  EXPECT_EQ(choosers->fontStarts.at(0).font, start);
  EXPECT_TRUE(start.bold && start.italic);
  EXPECT_EQ(logic.chart.label(26).foreground, kRed);
  EXPECT_EQ(logic.chart.label(30).font, font);
  EXPECT_EQ(drawn().LabelText(30)->font().family(), "Courier New");
  Click(graph, "cmdMarkerSchrift");  // cancelled: nothing changes
  EXPECT_EQ(logic.chart.label(30).font, font);

  graph->mnuDelXiMin->trigger();
  EXPECT_FALSE(drawn().CurveOf(1, 30)->visible());
  EXPECT_FALSE(graph->mnuDelXiMin->isEnabled());
  EXPECT_TRUE(graph->mnuDelMarkLabels->isEnabled());
  graph->mnuDelMarkLabels->trigger();
  EXPECT_FALSE(drawn().LabelText(26)->visible());
  EXPECT_TRUE(drawn().CurveOf(1, 26)->visible());
  graph->mnuDelTotal->trigger();
  EXPECT_FALSE(drawn().CurveOf(1, 26)->visible());
  EXPECT_FALSE(drawn().CurveOf(1, 28)->visible());
}

TEST_F(DiagramRoad, ASecondCurveWithItsOwnDesign) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  graph->mnuMark->aboutToShow();
  graph->mnuSubGraf[13]->trigger();  // the heat capacity as a second curve
  ASSERT_EQ(graph->logic().curves.KurvenAnzahl, 2);
  graph->mnuDesign->aboutToShow();
  ASSERT_TRUE(graph->mnuKurvenDesign->isEnabled());
  graph->mnuKurvenDesign->trigger();
  ASSERT_TRUE(graph->fraKurven->isVisible());
  EXPECT_EQ(graph->tabKurven->currentIndex(), 0);
  EXPECT_EQ(graph->tabKurven->tabText(1), "C. 2");
  graph->tabKurven->setCurrentIndex(1);

  // Style with the keyboard: "Curve dashed", the long dash.
  graph->cmbKStil[2]->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(graph->logic().chart.curve(2).style.pattern, LinePattern::LongDash);
  EXPECT_EQ(graph->Chart2D1->renderer().CurveOf(1, 2)->pen().style(), Qt::DashLine);
  graph->UpDown1_KBreite[2]->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(graph->logic().chart.curve(2).style.lineWidth, 3);
  choosers->colours.push_back(kRed);
  Click(graph, "cmdKurvenFarbe(2)");
  EXPECT_EQ(choosers->colourStarts.at(0), kGreen);
  EXPECT_EQ(graph->Chart2D1->renderer().CurveOf(1, 2)->pen().color(), QColor(255, 0, 0));
  EXPECT_EQ(graph->logic().chart.curve(1).style.lineColour, kGreen);  // the first curve keeps its design
  Click(graph, "cmdKurvenFarbe(2)");                                  // cancelled
  EXPECT_EQ(graph->logic().chart.curve(2).style.lineColour, kRed);

  // A short-dash curve (as a design file may bring) is shown as it is when the panel opens.
  graph->logic().chart.curve(1).style.pattern = LinePattern::ShortDash;
  graph->mnuKurvenDesign->trigger();
  EXPECT_EQ(graph->cmbKStil[1]->currentIndex(), 0);
  EXPECT_EQ(graph->logic().chart.curve(1).style.pattern, LinePattern::ShortDash);
  EXPECT_EQ(graph->logic().chart.curve(1).style.symbol, SymbolShape::None);

  // The second curve's points handed on: on the clipboard, and into an X-Y file with the
  // delimiter chosen on the panel.
  graph->tabKurven->setCurrentIndex(1);
  const std::vector<Point>& second = graph->logic().chart.curve(2).points;
  Click(graph, "cmdClipboard");
  const QString clip = QGuiApplication::clipboard()->text();
  EXPECT_EQ(clip.count("\r\n"), static_cast<int>(second.size()));
  EXPECT_TRUE(clip.startsWith(FromAnsi(FormatSolver(second[0].x) + "\t" + FormatSolver(second[0].y) + "\r\n")));
  EXPECT_EQ(graph->cmbSep->currentIndex(), 0);  // the project's ";"
  graph->cmbSep->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(st().Trennzeichen, "\t");
  dlg.fileAnswers = {dir.file("second.XY")};
  Click(graph, "cmdSaveCurveAsXY");
  EXPECT_EQ(dlg.fileRequests.back().title, "Save curve as ...");
  const std::string file = dir.read("second.XY");
  EXPECT_EQ(file.rfind("Curve points\r\n" + FormatSolver(second[0].x) + "\t", 0), 0u);
  EXPECT_EQ(st().XYDateiName, dir.file("second.XY"));

  // "Delete Curve" on the second curve's page.
  Click(graph, "cmdDelKurv");
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 1);
  EXPECT_FALSE(graph->logic().curves.Occupied(2));
  EXPECT_FALSE(graph->tabKurven->isTabVisible(1));
  dlg.messages.clear();  // the heat capacity lies outside the diagram's range
  Click(graph, "cmdMsgDelPoint");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "How to delete a single curve point");
}

TEST_F(DiagramRoad, APointReadOutAndDeleted) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  const std::vector<Point> before = graph->logic().chart.curve(1).points;
  ASSERT_GT(before.size(), 40u);
  const Point p = before[40];
  QCustomPlot& plot = graph->Chart2D1->plot();
  QTest::mouseMove(&plot, PixelOf(graph, 1, p));
  EXPECT_TRUE(graph->lblMausPosNr->isVisible());
  EXPECT_EQ(graph->lblMausPosNr->text(), "#1");
  EXPECT_EQ(graph->lblMausPosX->text().toStdString(), " X= " + PlainGeneral(p.x, 7));
  EXPECT_EQ(graph->lblMausPosY->text().toStdString(), " Y= " + PlainGeneral(p.y, 7));
  EXPECT_EQ(graph->Chart2D1->cursor().shape(), Qt::PointingHandCursor);
  // 40 pixels towards the middle of the plot: nothing near.
  const PixelRect area = graph->Chart2D1->Frame().plotArea;
  const QPoint at = PixelOf(graph, 1, p);
  QTest::mouseMove(&plot, at + QPoint(0, at.y() > area.top + area.height / 2 ? -40 : 40));
  EXPECT_FALSE(graph->lblMausPosNr->isVisible());
  EXPECT_EQ(graph->lblMausPosY->text(), " diagram design");

  // A right click opens the curve's page.
  QTest::mouseClick(&plot, Qt::RightButton, {}, PixelOf(graph, 1, p));
  EXPECT_TRUE(graph->fraKurven->isVisible());
  EXPECT_EQ(graph->tabKurven->currentIndex(), 0);
  // A left click asks; No keeps the point, Yes deletes it.
  dlg.answers = {MsgAnswer::No};
  QTest::mouseClick(&plot, Qt::LeftButton, {}, PixelOf(graph, 1, p));
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Delete a curve point");
  EXPECT_EQ(graph->logic().chart.curve(1).points.size(), before.size());
  dlg.answers = {MsgAnswer::Yes};
  QTest::mouseClick(&plot, Qt::LeftButton, {}, PixelOf(graph, 1, p));
  ASSERT_EQ(graph->logic().chart.curve(1).points.size(), before.size() - 1);
  EXPECT_EQ(graph->logic().chart.curve(1).points[40], before[41]);
  EXPECT_EQ(graph->Chart2D1->renderer().CurveOf(1, 1)->data()->size(), static_cast<int>(before.size() - 1));
}

TEST_F(DiagramRoad, ThePointSetFollowsYAndIsDeletedFromTheMenu) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  const SkalierungRec s = st().AktSkalierung;
  st().XYKurvenPunkte = {{2, 0}, {0.25 * (s.XMin + s.XMax), s.YMin}, {0.5 * (s.XMin + s.XMax), s.YMax}};
  graph->cmdManuPoints->click();
  QCustomPlot& plot = graph->Chart2D1->plot();
  EXPECT_EQ(plot.yAxis2->range(), plot.yAxis->range());
  graph->logic().chart.y.max *= 2;  // the y range changes with nothing of the point set
  graph->cmdManuKurve->click();     // (a curve of the same points: one redraw)
  EXPECT_EQ(plot.yAxis2->range(), plot.yAxis->range());
  graph->mnuDelete->aboutToShow();
  ASSERT_TRUE(graph->mnuDelPoints->isEnabled());
  graph->mnuDelPoints->trigger();
  EXPECT_TRUE(graph->logic().chart.series(2, 1).points.empty());
  EXPECT_FALSE(graph->Chart2D1->renderer().CurveOf(2, 1)->visible());
  EXPECT_FALSE(graph->mnuDelPoints->isEnabled());

  // Values beyond single precision are refused with a message.
  st().XYKurvenPunkte = {{1, 0}, {0.5, 1e39}};
  graph->cmdManuKurve->click();
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_NE(dlg.messages.back().text.find("1E+39"), std::string::npos);
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 2);
}

TEST_F(DiagramRoad, ImagesClipboardAndPrint) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  graph->mnuMarkXiEq->trigger();
  struct Case {
    const char* file;
    int entry;
  };
  for (const Case& c : {Case{"d.png", 0}, Case{"d.bmp", 1}, Case{"d.svg", 2}, Case{"d.pdf", 3}}) {
    SCOPED_TRACE(c.file);
    graph->mnuBild[2]->trigger();
    ASSERT_TRUE(graph->fraPrintIt->isVisible());
    EXPECT_EQ(graph->fraPrintIt->title(), "Write image file");
    EXPECT_EQ(graph->cmbGraphFormat->currentText(), "Vector image (.SVG)");
    graph->cmbGraphFormat->setCurrentIndex(c.entry);
    dlg.fileAnswers = {dir.file(c.file)};
    Click(graph, "cmdPrint");
    EXPECT_FALSE(graph->fraPrintIt->isVisible());
    EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass goes with the export";
    const std::string bytes = dir.read(c.file);
    ASSERT_GT(bytes.size(), 1000u);
    if (c.entry <= 1) {
      QImage image;
      ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(bytes)));
      EXPECT_EQ(image.size(), graph->Chart2D1->size());
      EXPECT_EQ(image, Picture(graph).convertToFormat(image.format()));
    } else if (c.entry == 2) {
      EXPECT_NE(bytes.find("<svg"), std::string::npos);
      EXPECT_NE(bytes.find("Xi (Equilibrium)"), std::string::npos);
    } else {
      EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    }
  }
  // A file that cannot be written: the reason, and no half-written file.
  graph->mnuBild[2]->trigger();
  dlg.fileAnswers = {dir.file("none/d.png")};
  Click(graph, "cmdPrint");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Save Image File");
  EXPECT_NE(dlg.messages[0].text.find("none/d.png"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.file("none")));
  dlg.messages.clear();

  // The clipboard: a vector picture beside a bitmap, or the bitmap alone. The hourglass shows while
  // the picture is drawn and handed over, and goes after.
  std::vector<Qt::CursorShape> cursorsWhileCopied;
  const auto watch = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [&] {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    cursorsWhileCopied.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
  });
  graph->mnuBild[1]->trigger();
  EXPECT_EQ(graph->fraPrintIt->title(), "to the clipboard");
  EXPECT_EQ(graph->cmbGraphFormat->currentText(), "Vector Image");
  Click(graph, "cmdPrint");
  QObject::disconnect(watch);
  EXPECT_EQ(cursorsWhileCopied, std::vector<Qt::CursorShape>{Qt::WaitCursor});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->hasImage());
  EXPECT_TRUE(clip->data(kSvgMimeType).startsWith("<?xml"));
  graph->mnuBild[1]->trigger();
  graph->cmbGraphFormat->setCurrentIndex(0);
  Click(graph, "cmdPrint");
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kSvgMimeType));

  // The printer, then a computer without one: print to PDF instead.
  graph->mnuBild[3]->trigger();
  EXPECT_EQ(graph->fraPrintIt->title(), "Print");
  EXPECT_TRUE(graph->frPrintScaling->isVisible());
  EXPECT_FALSE(graph->txtHeight_in_cm->isEnabled());
  Click(graph, "optSM(3)");
  EXPECT_TRUE(graph->txtHeight_in_cm->isEnabled());
  EXPECT_FALSE(graph->txtWidth_in_cm->isEnabled());
  printer->pdf = dir.file("printed.pdf");
  Click(graph, "cmdPrint");
  EXPECT_EQ(printer->shown, 1);
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(dir.read("printed.pdf").rfind("%PDF", 0), 0u);
  printer->hasPrinter = false;
  dlg.fileAnswers = {dir.file("instead.pdf")};
  graph->mnuBild[3]->trigger();
  Click(graph, "cmdPrint");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("No printer"), std::string::npos);
  EXPECT_EQ(dir.read("instead.pdf").rfind("%PDF", 0), 0u);
  // A size that does not fit the page is refused with the reason.
  dlg.messages.clear();
  graph->mnuBild[3]->trigger();
  Click(graph, "optSM(4)");
  graph->txtWidth_in_cm->setText("40");
  Click(graph, "cmdPrint");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("beyond the page"), std::string::npos);
}

// Saved as a design file and loaded into a new diagram window: the same picture.
// The diagram window with the program's real message boxes, switched on once the diagram is drawn.
struct DiagramRoadAsked : DiagramRoad {
  QtDialogs real;
  test::SwitchedDialogs seam{dlg, real};
  Dialogs& Seam() override { return seam; }
  void UseRealBoxes() {
    real.SetParent(w.get());
    seam.UseReal();
  }
  void TearDown() override {
    seam.UseScripted();
    DiagramRoad::TearDown();
  }
  // The user answers the next message box, once it is up, by `answer`; its text comes back.
  static QString Answered(const std::function<void()>& ask, const std::function<void(QMessageBox*)>& answer) {
    QString asked;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      user.stop();
      asked = box->text();
      answer(box);
    });
    user.start();
    ask();
    return asked;
  }
};

// A plain click on a curve point asks before it deletes the point, with No as the button Return
// presses: Return keeps the point, a click on Yes deletes it.
TEST_F(DiagramRoadAsked, ReturnOnTheDeletePointQuestionKeepsThePoint) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  UseRealBoxes();
  const std::vector<Point> before = graph->logic().chart.curve(1).points;
  ASSERT_GT(before.size(), 40u);
  QCustomPlot& plot = graph->Chart2D1->plot();
  const auto click = [&] { QTest::mouseClick(&plot, Qt::LeftButton, {}, PixelOf(graph, 1, before[40])); };
  const QString asked = Answered(click, [](QMessageBox* box) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == box ? focused : box, Qt::Key_Return);
  });
  EXPECT_TRUE(asked.contains("Really delete?")) << asked.toStdString();
  EXPECT_EQ(graph->logic().chart.curve(1).points, before) << "Return answered No";

  Answered(click, [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); });
  ASSERT_EQ(graph->logic().chart.curve(1).points.size(), before.size() - 1);
  EXPECT_EQ(graph->logic().chart.curve(1).points[40], before[41]);
}

// "Save as Image File" through the program's real dialogs, as a user types names: the format the
// typed extension names is written (diagA.PNG with SVG chosen is a PNG picture); another name gets
// the chosen format's extension, and the question whether to replace asks about that file.
TEST_F(DiagramRoadAsked, AnImageFileIsWrittenAsItsNameSays) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  UseRealBoxes();
  const auto save = [&](std::deque<test::DialogScript::Answer> answers) {
    test::DialogScript script(std::move(answers), test::Unscripted::Close);
    graph->mnuBild[2]->trigger();
    EXPECT_EQ(graph->cmbGraphFormat->currentText(), "Vector image (.SVG)");
    Click(graph, "cmdPrint");
    EXPECT_TRUE(script.Done());
    return script.shown;
  };
  save({test::SaveAs(dir.file("diagA.PNG"))});
  QImage png;
  ASSERT_TRUE(png.loadFromData(QByteArray::fromStdString(dir.read("diagA.PNG")), "PNG"));
  EXPECT_EQ(png.size(), graph->Chart2D1->size());

  const std::string earlier = dir.write("diagC.txt.SVG", "an earlier picture");
  std::vector<QString> shown =
      save({test::SaveAs(dir.file("diagC.txt")), test::PressNo, test::SaveAs(dir.file("diagD"))});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(shown[1].contains(QString::fromStdString(earlier) + " already exists.")) << shown[1].toStdString();
  EXPECT_EQ(dir.read("diagC.txt.SVG"), "an earlier picture");
  EXPECT_FALSE(fs::exists(dir.file("diagC.txt")));
  EXPECT_NE(dir.read("diagD.SVG").find("<svg"), std::string::npos);

  shown = save({test::SaveAs(dir.file("diagC.txt")), test::PressYes});
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_NE(dir.read("diagC.txt.SVG").find("<svg"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.file("diagC.txt")));
  seam.UseScripted();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
}

TEST_F(DiagramRoad, ADesignFileGivesTheSamePictureInANewWindow) {
  FrmGraph2D* graph = Draw();
  ASSERT_NE(graph, nullptr);
  graph->mnuMark->aboutToShow();
  graph->mnuSubGraf[13]->trigger();
  graph->mnuMarkXiEq->trigger();
  graph->mnuMarky0->trigger();
  graph->mnuAddLabels->trigger();
  SetCurveStyle(graph->logic().chart, 2, 2);
  graph->logic().SetCurveColour(2, kBlue);
  graph->mnuDelLabels->trigger();
  graph->mnuAddLabels->trigger();
  const QImage before = Picture(graph);
  dlg.messages.clear();  // the heat capacity lies outside the diagram's range
  dlg.fileAnswers = {dir.file("design.oc2")};
  graph->mnuSaveCFG->trigger();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(st().DiagrammVerzeichnis, dir.str() + "/");
  EXPECT_EQ(dlg.fileRequests.back().filter, "Diagram File (*.oc2)|*.oc2");

  app->Close<FrmGraph2D>();
  QApplication::processEvents();
  const SkalierungRec saved = st().AktSkalierung;
  st().AktSkalierung.YMax *= 3;
  FrmGraph2D* again = Draw();
  ASSERT_NE(again, nullptr);
  // A bad file changes nothing.
  dlg.fileAnswers = {dir.write("bad.oc2", "QUORVEL chart design 1\r\nchart.background 1 2\r\n")};
  again->mnuLoadCFG->trigger();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("bad.oc2"), std::string::npos);
  EXPECT_EQ(again->logic().curves.KurvenAnzahl, 1);
  dlg.messages.clear();

  dlg.fileAnswers = {dir.file("design.oc2")};
  again->mnuLoadCFG->trigger();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(again->logic().curves.KurvenAnzahl, 2);
  EXPECT_TRUE(again->mnuDelXiEq->isEnabled());
  EXPECT_TRUE(again->mnuDely0->isEnabled());
  EXPECT_TRUE(again->mnuDelMarkLabels->isEnabled());
  EXPECT_FLOAT_EQ(st().AktSkalierung.YMax, saved.YMax);
  const QImage after = Picture(again);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after, before);
  // Saved again: the same bytes.
  dlg.fileAnswers = {dir.file("again.oc2")};
  again->mnuSaveCFG->trigger();
  EXPECT_EQ(dir.read("again.oc2"), dir.read("design.oc2"));
}

}  // namespace
}  // namespace qv
