// The chart's furniture in the diagram window, driven as a user does it: the coordinate panel,
// the zoom with the mouse and Esc, the header typed with a line break, the legend, a colour
// scheme, the font dialog of the Y annotation, the panel of the image commands and design files
// (a range at the ends of single precision, a chart area far larger than the window). The diagram
// holds a curve handed over as the X-Y editor hands it over.
#include "diagrams/ChartView.h"
#include "diagrams/Graph2DAxesUi.h"
#include "diagrams/Graph2DColourUi.h"
#include "diagrams/Graph2DLegendUi.h"
#include "diagrams/Graph2DTextUi.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/Graph2DZoomHandler.h"
#include "project/ProjectReset.h"
#include "shell/Forms.h"
#include "support/HangLimit.h"
#include "support/PdfPrinter.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/ToolkitWarnings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace qv {
namespace {

class FurnitureRoad : public ::testing::Test {
 protected:
  const test::FailOnToolkitWarnings quiet;
  FurnitureRoad() {
    RegisterAllForms(app);
    st.NL = "\r\n ";
    st.GrafikArt = 8;
    st.AktSkalierung = {0, 85000, 1, 95000, "Xi / kmol", "G / kJ", "Gibbs Function G vs. extent of reaction Xi"};
    app.Show<FrmGraph2D>();
    graph = app.Loaded<FrmGraph2D>();
    // A parabola over Xi 0..1, as the X-Y editor hands it over (element 0's X: the count).
    st.XYKurvenPunkte = {{20, 0}};
    for (int i = 0; i < 20; ++i) {
      const double xi = i / 19.0;
      st.XYKurvenPunkte.push_back({xi, 86000 + 30000 * (xi - 0.55) * (xi - 0.55)});
    }
    graph->cmdManuKurve->click();
  }
  void SetUp() override {
    graph->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph, test::kHangAfterMs));
  }
  ~FurnitureRoad() override {
    app.CloseWindows(kResultWindows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QCustomPlot& plot() { return graph->Chart2D1->plot(); }
  Graph2DAxesUi& axes() { return graph->furniture().axes(); }
  // Types `text` into the box that has the focus, replacing what it holds.
  void TypeIntoFocus(const QString& text) {
    QWidget* box = QApplication::focusWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  }
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QWidget* target = &plot();
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  }
  QPointF Pixel(double x, double y) { return {plot().xAxis->coordToPixel(x), plot().yAxis->coordToPixel(y)}; }

  test::TempDir dir;
  test::TestDialogs dlg;
  App app{dlg, dir.str()};
  ProjectState& st = app.st;
  FrmGraph2D* graph = nullptr;
};

TEST_F(FurnitureRoad, CoordinatesAreTypedCheckedAndTaken) {
  EXPECT_TRUE(graph->mnuCoord->isEnabled());
  graph->mnuCoord->trigger();
  ASSERT_TRUE(graph->fraCoordInput->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), axes().coord[1]);
  EXPECT_EQ(axes().coord[4]->text(), " 95000");
  // A reversed range: refused with its message, the boxes show the kept range again.
  TypeIntoFocus("5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter moves on to x(max)
  ASSERT_EQ(QApplication::focusWidget(), axes().coord[2]);
  TypeIntoFocus("1");
  QTest::mouseClick(axes().cmdCoord_OK, Qt::LeftButton);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "Lower limit has to smaller than upper limit.");
  EXPECT_EQ(axes().coord[1]->text(), " 0");
  EXPECT_TRUE(graph->fraCoordInput->isVisible());
  // Beyond single precision: refused, nothing converted.
  axes().coord[4]->setFocus();
  TypeIntoFocus("1E+39");
  QTest::mouseClick(axes().cmdCoord_OK, Qt::LeftButton);
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text, "The limits must lie between -3.4E+38 and 3.4E+38.");
  EXPECT_EQ(st.AktSkalierung.YMax, 95000);
  // A range that reaches a curve drawn beyond the old one: taken, the axes show it.
  st.XYKurvenPunkte = {{2, 0}, {20, 90000}, {30, 91000}};
  graph->cmdManuKurve->click();
  axes().coord[2]->setFocus();
  TypeIntoFocus("40");
  QTest::mouseClick(axes().cmdCoord_OK, Qt::LeftButton);
  EXPECT_EQ(dlg.messages.size(), 2u);
  EXPECT_FALSE(graph->fraCoordInput->isVisible());
  EXPECT_EQ(st.AktSkalierung.XMax, 40);
  EXPECT_EQ(plot().xAxis->range(), QCPRange(0, 40));
  EXPECT_GT(plot().xAxis->coordToPixel(30), plot().xAxis->coordToPixel(20));
  EXPECT_LT(plot().xAxis->coordToPixel(30), plot().axisRect()->rect().right());
}

// A range typed at the very ends of single precision is saved in a design file and loaded from it
// again: what the window takes, its design file gives back. A file beyond them is refused with its
// name and line.
TEST_F(FurnitureRoad, ARangeAtTheEndsOfSinglePrecisionComesBackFromItsDesignFile) {
  graph->mnuCoord->trigger();
  ASSERT_EQ(QApplication::focusWidget(), axes().coord[1]);
  for (const char* limit : {" 0", " 1", "-3.4028234E38", "3.4028234E38"}) {
    TypeIntoFocus(limit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter moves on to the next box
  }
  QTest::mouseClick(axes().cmdCoord_OK, Qt::LeftButton);
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(st.AktSkalierung.YMax, std::numeric_limits<float>::max());
  dlg.fileAnswers = {dir.file("ends.oc2")};
  graph->mnuSaveCFG->trigger();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;

  graph->mnuCoord->trigger();
  for (const char* limit : {" 0", " 1", " 0", " 100000"}) {
    TypeIntoFocus(limit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  QTest::mouseClick(axes().cmdCoord_OK, Qt::LeftButton);
  ASSERT_EQ(st.AktSkalierung.YMax, 100000);
  dlg.fileAnswers = {dir.file("ends.oc2")};
  graph->mnuLoadCFG->trigger();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(st.AktSkalierung.YMin, -std::numeric_limits<float>::max());
  EXPECT_EQ(st.AktSkalierung.YMax, std::numeric_limits<float>::max());
  EXPECT_EQ(plot().yAxis->range().upper, std::numeric_limits<float>::max());

  // One digit more than single precision holds: refused with the file and the line.
  std::string beyond = dir.read("ends.oc2");
  const std::size_t at = beyond.find("axis.Y.max ");
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = beyond.find("\r\n", at);
  beyond.replace(at, end - at, "axis.Y.max 3.5E38");
  dlg.fileAnswers = {dir.write("beyond.oc2", beyond)};
  graph->mnuLoadCFG->trigger();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find(dir.file("beyond.oc2")), std::string::npos) << dlg.messages[0].text;
  const auto lineNumber = std::count(beyond.begin(), beyond.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
  EXPECT_NE(dlg.messages[0].text.find("line " + std::to_string(lineNumber) + ": axis.Y.max: "), std::string::npos)
      << dlg.messages[0].text;
  EXPECT_EQ(st.AktSkalierung.YMax, std::numeric_limits<float>::max());
}

// A design whose chart area is far larger than the window keeps the chart on the window: the area
// is cut to what the window shows, and the user is told.
TEST_F(FurnitureRoad, AHugeChartAreaFromADesignFileStaysOnTheWindow) {
  dlg.fileAnswers = {dir.file("sound.oc2")};
  graph->mnuSaveCFG->trigger();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  std::string huge = dir.read("sound.oc2");
  const std::size_t at = huge.find("chartArea.location ");
  ASSERT_NE(at, std::string::npos);
  huge.replace(at, huge.find("\r\n", at) - at, "chartArea.location 5 16 32767 32767");
  dlg.fileAnswers = {dir.write("huge.oc2", huge)};
  graph->mnuLoadCFG->trigger();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Load a saved pattern (*.oc2)");
  EXPECT_EQ(dlg.messages[0].text.rfind("The chart area of the design, 32767 x 32767 pixels, is larger than this "
                                       "diagram window shows: it is drawn at ",
                                       0),
            0u)
      << dlg.messages[0].text;
  const QRect plotArea = plot().axisRect()->rect();
  EXPECT_GT(plotArea.width(), 0);
  EXPECT_LE(plotArea.right(), plot().width());
  EXPECT_LE(plotArea.bottom(), plot().height());
}

TEST_F(FurnitureRoad, ZoomWithTheMouseEscAndResetToTheStoredRange) {
  QTest::mouseClick(graph->cmdZoom, Qt::LeftButton);
  EXPECT_EQ(graph->Chart2D1->cursor().shape(), Qt::CrossCursor);
  // A band from (0.2, 94000) to (0.6, 86000) zooms to it.
  Mouse(QEvent::MouseButtonPress, Pixel(0.2, 94000), Qt::LeftButton);
  Mouse(QEvent::MouseMove, Pixel(0.4, 90000), Qt::LeftButton);
  EXPECT_TRUE(graph->Chart2D1->renderer().axes().ZoomBandItem()->visible());
  Mouse(QEvent::MouseMove, Pixel(0.6, 86000), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, Pixel(0.6, 86000), Qt::NoButton);
  EXPECT_FALSE(graph->Chart2D1->renderer().axes().ZoomBandItem()->visible());
  EXPECT_NEAR(plot().xAxis->range().lower, 0.2, 0.01);
  EXPECT_NEAR(plot().xAxis->range().upper, 0.6, 0.01);
  EXPECT_NEAR(plot().yAxis->range().lower, 86000, 50);
  // Esc while drawing drops the band; Esc again ends the zoom mode, the window stays open.
  Mouse(QEvent::MouseButtonPress, Pixel(0.3, 90000), Qt::LeftButton);
  Mouse(QEvent::MouseMove, Pixel(0.4, 88000), Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(graph->Chart2D1->renderer().axes().ZoomBandItem()->visible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_NE(graph->Chart2D1->cursor().shape(), Qt::CrossCursor);
  EXPECT_TRUE(app.IsLoaded<FrmGraph2D>());
  EXPECT_NEAR(plot().xAxis->range().upper, 0.6, 0.01);  // the view stays
  // Reset: the stored range, not what the coordinate boxes hold.
  graph->mnuCoord->trigger();
  TypeIntoFocus("0.5");
  QTest::mouseClick(axes().cmdCoord_Esc, Qt::LeftButton);
  QTest::mouseClick(graph->cmdZoomReset, Qt::LeftButton);
  EXPECT_EQ(plot().xAxis->range(), QCPRange(0, 1));
  EXPECT_EQ(st.AktSkalierung.XMin, 0);
  EXPECT_TRUE(dlg.messages.empty());
}

TEST_F(FurnitureRoad, AHeaderOfTwoLinesTheLegendAndTheBlackScheme) {
  Graph2DTextUi& texts = graph->furniture().texts();
  texts.mnuTextDesign[1]->trigger();  // Design > Text > "Design Header"
  ASSERT_TRUE(texts.fraSchrift->isVisible());
  EXPECT_EQ(texts.fraSchrift->title(), "Design Header");
  ASSERT_EQ(QApplication::focusWidget(), texts.schrift);
  QTest::keyClick(texts.schrift, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(texts.schrift, "T = 700 K");
  EXPECT_EQ(graph->logic().chart.header.text, "Gibbs Function G vs. extent of reaction Xi\rT = 700 K");
  EXPECT_EQ(graph->Chart2D1->renderer().HeaderText()->text(), "Gibbs Function G vs. extent of reaction Xi\nT = 700 K");
  QTest::mouseClick(texts.chkTextFrame, Qt::LeftButton);
  EXPECT_EQ(graph->logic().chart.header.border, chart::Border::Normal);
  // The header stays centred over the chart area as the window grows.
  const int before = graph->logic().chart.header.left;
  graph->resize(graph->width() + 200, graph->height());
  EXPECT_GT(graph->logic().chart.header.left, before + 50);

  // Add > "Legend": the curve's number is its legend text; Delete > "Legend" takes it away.
  Graph2DLegendUi& legend = graph->furniture().legend();
  legend.mnuAddLegend->trigger();
  EXPECT_TRUE(plot().legend->visible());
  EXPECT_FALSE(legend.mnuAddLegend->isEnabled());
  EXPECT_TRUE(legend.chkLegend1[5]->isChecked());
  legend.txtLegend[1]->setFocus();
  TypeIntoFocus("G(Xi)");
  EXPECT_EQ(graph->logic().chart.curve(1).legendText, "G(Xi)");
  legend.mnuDelLegend->trigger();
  EXPECT_FALSE(plot().legend->visible());

  QTest::mouseClick(graph->furniture().colours().cmdFullBlack, Qt::LeftButton);
  EXPECT_EQ(plot().axisRect()->backgroundBrush().color(), QColor(0, 0, 0));
  EXPECT_EQ(plot().xAxis->tickLabelColor(), QColor(255, 255, 255));
  EXPECT_TRUE(dlg.messages.empty());
}

TEST_F(FurnitureRoad, TheYAnnotationsFontDialogStartsFromAndChangesAxisY) {
  graph->logic().chart.y.numberFont.name = "Y font";
  std::string startedFrom;
  graph->furniture().dialogs.font = [&](QWidget*, const FontColour& start, bool, const QString&) {
    startedFrom = start.font.name;
    FontColour chosen = start;
    chosen.font.name = "Chosen";
    chosen.font.size = 14;
    return std::optional<FontColour>(chosen);
  };
  Graph2DTextUi& texts = graph->furniture().texts();
  texts.mnuTextDesign[4]->trigger();  // "Y-Axis Annotation"
  EXPECT_TRUE(texts.optOrientYAxText.frame->isEnabled());
  QTest::mouseClick(texts.cmdFont, Qt::LeftButton);
  EXPECT_EQ(startedFrom, "Y font");
  EXPECT_EQ(plot().yAxis->tickLabelFont().family(), "Chosen");
  EXPECT_NE(plot().xAxis->tickLabelFont().family(), "Chosen");
  // "horiz. top": the Y title stands above the plot area.
  QTest::mouseClick(texts.optOrientYAxText.options[0], Qt::LeftButton);
  EXPECT_TRUE(graph->Chart2D1->renderer().axes().TopYTitle()->visible());
}

// A print the page cannot take keeps the panel open on the box to mend: what the user types next
// replaces the refused width, and Enter prints.
TEST_F(FurnitureRoad, ARefusedPrintKeepsThePanelOpenOnTheBoxToMend) {
  auto pdf = std::make_unique<test::PdfPrinter>();
  test::PdfPrinter* printer = pdf.get();
  printer->pdf = dir.file("printed.pdf");
  app.printer = std::move(pdf);
  graph->mnuBild[static_cast<std::size_t>(ImageTarget::Printer)]->trigger();
  ASSERT_TRUE(graph->fraPrintIt->isVisible());
  QTest::mouseClick(graph->txtWidth_in_cm, Qt::LeftButton);
  TypeIntoFocus("40");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "Execute"
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("beyond the page"), std::string::npos) << dlg.messages[0].text;
  EXPECT_EQ(printer->shown, 0);
  EXPECT_TRUE(graph->fraPrintIt->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), graph->txtWidth_in_cm);
  QTest::keyClicks(QApplication::focusWidget(), "12");
  EXPECT_EQ(graph->txtWidth_in_cm->text(), "12");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(printer->shown, 1);
  EXPECT_FALSE(graph->fraPrintIt->isVisible());
  EXPECT_EQ(dir.read("printed.pdf").rfind("%PDF", 0), 0u);
}

// Each image command lays its panel out for what it shows: the image file's panel after the
// clipboard's and the printer's is as when it comes first, its hint and its format shown whole.
TEST_F(FurnitureRoad, EachImageCommandLaysItsPanelOut) {
  const auto open = [&](ImageTarget target) {
    graph->mnuBild[static_cast<std::size_t>(target)]->trigger();
    QApplication::processEvents();  // the panel shown, as the user sees it
    EXPECT_TRUE(graph->fraPrintIt->isVisible());
    return graph->fraPrintIt->size();
  };
  const QSize fileFirst = open(ImageTarget::File);
  graph->cmdPrint_Esc->click();
  const QSize clipboard = open(ImageTarget::Clipboard);
  EXPECT_LT(clipboard.width(), fileFirst.width());  // a shorter hint
  graph->cmdPrint_Esc->click();
  open(ImageTarget::Printer);
  graph->cmdPrint_Esc->click();
  EXPECT_EQ(open(ImageTarget::File), fileFirst);
  const QLabel* hint = graph->Label33;
  EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()));
  EXPECT_GE(graph->cmbGraphFormat->width(), graph->cmbGraphFormat->sizeHint().width());
}

}  // namespace
}  // namespace qv
