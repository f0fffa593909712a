// The result windows driven as a user drives them: the sample project (ammonia synthesis) is
// opened from the command line, "Continue >" runs the real solver programs of the build, and the
// result window, the list of results, the analysis, the Gibbs-function window, the record of
// calculations, printing and the diagrams are used from there.
#include "calculation/ConditionsWindow.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "common/gui/Printing.h"
#include "common/gui/QtText.h"
#include "definition/ComponentSelectionWindow.h"
#include "definition/ModelWindow.h"
#include "definition/StoichiometryWindow.h"
#include "diagrams/ChartView.h"
#include "diagrams/DiagramStateLink.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"
#include "results/GibbsWindow.h"
#include "results/Mixture.h"
#include "results/RecordFile.h"
#include "results/ResultList.h"
#include "results/ResultTextWindows.h"
#include "results/ResultWindow.h"
#include "support/HangLimit.h"
#include "support/PdfPrinter.h"
#include "support/PdfText.h"
#include "support/SampleWindows.h"
#include "support/ToolkitWarnings.h"
#include "support/UnwritableFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

namespace qv {
namespace {

namespace fs = std::filesystem;

// The value of a number the program writes in the locale's form (a decimal comma in a German
// locale), read back as a user's spreadsheet would.
double LocaleValue(QString text) { return text.replace(',', '.').toDouble(); }

// The printed lines read as the window's lines: a line too wide for the page is the printed lines
// that follow each other, every character of it in its order (blanks at a break aside).
::testing::AssertionResult ReadsAs(const QStringList& printed, const QStringList& shown) {
  const auto squeezed = [](QString text) { return text.remove(' '); };
  qsizetype k = 0;
  for (const QString& line : shown) {
    QString joined;
    while (k < printed.size() && squeezed(joined).size() < squeezed(line).size()) joined += printed[k++];
    if (squeezed(joined) != squeezed(line))
      return ::testing::AssertionFailure()
             << "printed \"" << joined.toStdString() << "\" for \"" << line.toStdString() << "\"";
  }
  if (k != printed.size()) return ::testing::AssertionFailure() << "more printed than shown";
  return ::testing::AssertionSuccess();
}

using test::PdfPrinter;

std::string Where(const QRect& r) {
  return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
         std::to_string(r.y());
}

struct ResultRoad : test::SampleWindows {
  PdfPrinter* printer = nullptr;

  void SetUp() override {
    SampleWindows::SetUp();
    auto pdf = std::make_unique<PdfPrinter>();
    printer = pdf.get();
    app->printer = std::move(pdf);
    // A modal window is shown and the test drives it.
    app->execModal = [](QDialog* d) {
      d->show();
      return 0;
    };
  }

  ProjectState& st() { return app->st; }
  // Types at the end of a text window's box, as a user adds a note.
  void TypeAtTheEnd(ResultTextWindow* window, const QString& text) {
    window->textBox->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  // "Continue >" of the conditions window; the result window it opens.
  FrmCalcResults* Continue() {
    FrmConditions* c = app->Loaded<FrmConditions>();
    EXPECT_NE(c, nullptr);
    if (!c) return nullptr;
    Click(c, "cmdWeiter_1");
    return app->Loaded<FrmCalcResults>();
  }
};

// ---------------------------------------------------------------------------------------------
// The result window

TEST_F(ResultRoad, ContinueShowsTheConstantsAndEveryOutputQuantity) {
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_TRUE(r->isVisible());
  EXPECT_EQ(r->windowTitle(), " Results of the Calculation");
  // K of the second stage, delta(R)G0 at its temperature, Kp* and the extent of reaction.
  EXPECT_EQ(Text(r, "txtK(1)").toStdString(), ExpNumber3(st().K_Equ[1]));
  EXPECT_EQ(Text(r, "txtdeltaG0(1)").toStdString(), ShortExpNumber(-8.31451 * st().T_Calc * std::log(st().K_Equ[1])));
  EXPECT_TRUE(Shown(r, "txtKp(1)"));
  EXPECT_TRUE(Shown(r, "txtXi(1)"));
  EXPECT_NEAR(LocaleValue(Text(r, "txtXi(1)")), st().Xi_Equ[1], 1e-12);
  EXPECT_FALSE(Shown(r, "labNo(2)"));
  EXPECT_EQ(Find<QGroupBox>(r, "fraResult")->title(), "Final mixture at T = 700.00 K, p = 30000 kPa");
  // A gas only: the V column, no global, no L and no pure-phase column; no vapour fraction.
  EXPECT_TRUE(Shown(r, "txtNres_V(3)"));
  EXPECT_FALSE(Shown(r, "txtNres_Glob(1)"));
  EXPECT_FALSE(Shown(r, "txtNres_L(1)"));
  EXPECT_FALSE(Shown(r, "txtNres_L0(1)"));
  EXPECT_FALSE(Shown(r, "txtEtaVText"));
  EXPECT_EQ(Find<QLabel>(r, "labNoRes(3)")->text(), "ammonia");
  EXPECT_FALSE(Find<QPushButton>(r, "cmdGFenster")->isEnabled()) << "only for vapour and liquid";
  EXPECT_EQ(Find<QRadioButton>(r, "optResUnit(4)")->text(), "V: partial press./kPa;  L,S: activity");

  // Each output quantity as the option is clicked: the cells and sums of its table.
  for (int q : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(q);
    Click(r, QString("optResUnit(%1)").arg(q));
    EXPECT_EQ(st().ResUnit, q);
    const OutputQuantityTable t = BuildOutputQuantityTable(st(), q);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(Text(r, QString("txtNres_V(%1)").arg(i)).toStdString(), t.cells[Idx(i - 1)][kColV]);
      EXPECT_EQ(Text(r, QString("txtNres_Glob(%1)").arg(i)).toStdString(), t.cells[Idx(i - 1)][kColGlobal]);
    }
    if (t.sums[kColV]) {
      EXPECT_EQ(Text(r, "txtSumV").toStdString(), *t.sums[kColV]);
    }
    EXPECT_TRUE(Find<QRadioButton>(r, QString("optResUnit(%1)").arg(q))->font().bold());
  }
  // Amounts: the element balance of the ammonia synthesis holds for the amounts shown.
  const double n1 = Text(r, "txtNres_V(1)").toDouble(), n2 = Text(r, "txtNres_V(2)").toDouble(),
               n3 = Text(r, "txtNres_V(3)").toDouble();
  EXPECT_NEAR(2 * n1 + n3, 2, 1e-5);
  EXPECT_NEAR(2 * n2 + 3 * n3, 6, 1e-5);
  // Mole fractions sum to 1; partial pressures are x(i) p.
  Click(r, "optResUnit(1)");
  const double x3 = Text(r, "txtNres_V(3)").toDouble();
  EXPECT_NEAR(x3, n3 / (n1 + n2 + n3), 1e-6);
  EXPECT_EQ(Text(r, "txtSumV"), "1.0000000");
  Click(r, "optResUnit(4)");
  EXPECT_NEAR(Text(r, "txtNres_V(3)").toDouble() / (x3 * 30000), 1, 1e-5);
  EXPECT_EQ(Text(r, "txtSumV"), "");
  EXPECT_FALSE(Find<QLabel>(r, "lblPhaseGlob")->isEnabled());

  // Esc closes the window; the project stays.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmCalcResults>());
  EXPECT_TRUE(app->IsLoaded<FrmConditions>());
}

// With manual constants the window waits for the user's K, converts it as it is typed, and its
// own button runs the second stage with it.
TEST_F(ResultRoad, ManualConstantsAreTypedAndTheWindowRunsTheSecondStage) {
  st().ManualK = true;
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Find<QGroupBox>(r, "Frame1")->title(), "the calculated K (or delta(R)G0 resp.) can be modified now");
  EXPECT_TRUE(Shown(r, "cmdWeiter_2"));
  EXPECT_FALSE(Shown(r, "fraResult"));
  EXPECT_FALSE(Shown(r, "fraKp"));
  // delta(R)G0 is the input column and has the focus.
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(r, "txtdeltaG0(1)"));
  Click(r, "optInput_K(1)");
  EXPECT_TRUE(st().InputModeK);
  QWidget* k = QApplication::focusWidget();
  ASSERT_EQ(k, Find<QLineEdit>(r, "txtK(1)"));
  QTest::keyClick(k, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(k, "1,5E-4");  // the comma is typed as a decimal point
  EXPECT_EQ(Text(r, "txtK(1)"), "1.5E-4");
  EXPECT_NEAR(st().DeltaRG0[1], -8.31451 * 700 * std::log(1.5e-4), 1e-6);
  EXPECT_EQ(Text(r, "txtdeltaG0(1)").toStdString(), ExpNumber(st().DeltaRG0[1]));
  // Enter in the last row goes back to row 1 of the same column.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(r, "txtK(1)"));
  // A K of 0 cannot be converted.
  QTest::keyClick(k, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(k, "0");
  EXPECT_EQ(Text(r, "txtdeltaG0(1)"), " Overflow");
  QTest::keyClick(k, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(k, "1.5E-4");

  Click(r, "cmdWeiter_2");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  ASSERT_EQ(app->Loaded<FrmCalcResults>(), r);
  EXPECT_TRUE(Shown(r, "fraResult"));
  EXPECT_TRUE(Shown(r, "fraProtokoll"));
  EXPECT_EQ(Find<QPushButton>(r, "cmdWeiter_2")->text(), "Calculate\nEquilibrium mixture");
  // The equilibrium of the K typed: less ammonia than with the calculated K.
  EXPECT_NEAR(st().K_Equ[1], 1.5e-4, 1e-9);
  EXPECT_NEAR(Text(r, "txtK(1)").toDouble(), 1.5e-4, 1e-9);
  EXPECT_EQ(app->Loaded<FrmConditions>()->windowTitle(), "Initial State and Conditions of Reaction");
}

// Every button the window shows lies within what its frame shows (no scrolling needed to reach
// it), and the frame within the main window's area.
::testing::AssertionResult ShowsAllItsButtons(FrmCalcResults* r) {
  auto* frame = qobject_cast<QMdiSubWindow*>(r->parentWidget());
  if (!frame) return ::testing::AssertionFailure() << "no frame";
  const QRect area = frame->parentWidget()->rect();
  if (!area.contains(frame->geometry()))
    return ::testing::AssertionFailure() << "the frame lies beyond the area: " << Where(frame->geometry()) << " in "
                                         << Where(area);
  auto* body = r->findChild<QScrollArea*>();
  if (!body) return ::testing::AssertionFailure() << "no body";
  const QRect seen = body->viewport()->rect();
  for (QAbstractButton* button : r->findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || qobject_cast<QScrollBar*>(button->parentWidget())) continue;
    const QRect at(button->mapTo(body->viewport(), QPoint(0, 0)), button->size());
    if (!seen.contains(at))
      return ::testing::AssertionFailure() << button->objectName().toStdString() << " at " << Where(at)
                                           << " lies beyond what the window shows, " << Where(seen);
  }
  return ::testing::AssertionSuccess();
}

// After the second stage of manual constants the window is placed for all it shows then, as
// after "Continue >": every button within it, the window within the main window's area; a
// maximised window stays maximised when it calculates again.
TEST_F(ResultRoad, AfterManualConstantsTheWindowShowsTheMixtureAndEveryButton) {
  st().ManualK = true;
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(ShowsAllItsButtons(r)) << "before the second stage";
  Click(r, "cmdWeiter_2");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  ASSERT_TRUE(Shown(r, "fraResult"));
  EXPECT_TRUE(ShowsAllItsButtons(r)) << "after the second stage";

  auto* frame = qobject_cast<QMdiSubWindow*>(r->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->showMaximized();
  QApplication::processEvents();
  const QSize maximised = frame->size();
  Click(r, "cmdWeiter_2");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_EQ(frame->size(), maximised);
  EXPECT_TRUE(ShowsAllItsButtons(r)) << "maximised";
}

// A manual constant is read whole: "e" typed over -2000 is no constant. The other box shows none
// (no K can be formed from it), the constant is the one from before the edit (never -2000 or 0),
// "Calculate Equilibrium mixture" refuses the box by name instead of running, and the keyboard is
// back in the box with its text selected; what the user types next is taken. The K column alike:
// a K of 0 is refused, not run with the value before.
TEST_F(ResultRoad, AManualConstantWithoutANumberIsRefusedAndNothingRuns) {
  st().ManualK = true;
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  auto* deltaG0 = Find<QLineEdit>(r, "txtdeltaG0(1)");
  ASSERT_EQ(QApplication::focusWidget(), deltaG0);
  const double calculated = st().DeltaRG0[1];
  const auto typeOver = [](const char* text) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
  };
  typeOver("-2000");
  EXPECT_EQ(st().DeltaRG0[1], -2000);
  typeOver("e");
  EXPECT_EQ(Text(r, "txtK(1)"), "") << "no K can be formed from the text";
  EXPECT_EQ(st().DeltaRG0[1], calculated);
  dlg.messages.clear();
  Click(r, "cmdWeiter_2");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The delta(R)g0 of reaction 1, \"e\", is not a number. The equilibrium mixture is not calculated.");
  EXPECT_FALSE(Shown(r, "fraResult")) << "nothing ran";
  EXPECT_EQ(QApplication::focusWidget(), deltaG0);
  EXPECT_EQ(deltaG0->selectedText(), "e");
  QTest::keyClicks(QApplication::focusWidget(), "-3000");
  EXPECT_EQ(Text(r, "txtdeltaG0(1)"), "-3000");
  Click(r, "cmdWeiter_2");
  EXPECT_EQ(dlg.messages.size(), 1u) << dlg.messages.back().text;
  EXPECT_TRUE(Shown(r, "fraResult"));
  EXPECT_NEAR(st().K_Equ[1], std::exp(3000 / (8.31451 * 700)), 1e-6);

  Click(r, "optInput_K(1)");
  auto* k = Find<QLineEdit>(r, "txtK(1)");
  ASSERT_EQ(QApplication::focusWidget(), k);
  typeOver("0");
  Click(r, "cmdWeiter_2");
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text,
            "The K of reaction 1, \"0\", is not above 0. The equilibrium mixture is not calculated.");
  EXPECT_EQ(QApplication::focusWidget(), k);
  EXPECT_NEAR(st().DeltaRG0[1], -3000, 1e-9);
}

// The states of the window by the second stage's return code, with a stand-in solver that hands
// back a result file of the fixtures (projects of the same shape as the sample).
struct CodeCase {
  const char* fixture;
  bool mixture, shortened, guidance;
  const char* messageTitle;  // nullptr: no message
};

TEST_F(ResultRoad, TheWindowTakesTheStateOfTheReturnCode) {
  const auto standInSolver = [this](const std::string& script) {
    fs::remove(dir.file("GLS2_CALC"));
    dir.write("GLS2_CALC", "#!/bin/sh\n" + script + "\n");
    fs::permissions(dir.file("GLS2_CALC"), fs::perms::owner_all);
    dlg.messages.clear();
  };
  const auto fixture = [](const char* name) {
    return test::SourceFolder() + "/tests/results/fixtures/" + name + "/FROM_DL2.DAT";
  };
  const CodeCase cases[] = {
      {"code_50", false, true, false, "Error occured (GLS2-50)"},
      {"code_101", false, false, true, nullptr},
      {"code_162", true, false, false, "Warning (GLS2-162)"},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    standInSolver("cp '" + fixture(c.fixture) + "' FROM_DL2.DAT");
    FrmCalcResults* r = Continue();
    ASSERT_NE(r, nullptr) << "a failed run shows the window again";
    EXPECT_TRUE(r->isVisible());
    ASSERT_EQ(dlg.messages.empty(), c.messageTitle == nullptr);
    if (c.messageTitle) {
      EXPECT_EQ(dlg.messages[0].title, c.messageTitle);
    }
    EXPECT_EQ(Shown(r, "fraResult"), c.mixture);
    EXPECT_EQ(Shown(r, "fraProtokoll"), c.mixture);
    EXPECT_EQ(Shown(r, "cmdGrafik"), c.mixture);
    EXPECT_EQ(Shown(r, "txtXi(1)"), !c.shortened) << "no extent of a failed run";
    EXPECT_EQ(Shown(r, "lblMsg101"), c.guidance);
    EXPECT_EQ(Shown(r, "cmdExit101"), c.guidance);
    EXPECT_EQ(Shown(r, "cmdEndCalc"), !c.guidance);
    EXPECT_EQ(Shown(r, "cmdDetails"), !c.guidance);
    if (c.guidance) {
      EXPECT_TRUE(Find<QLabel>(r, "lblMsg101")->text().contains("Via the button \"Continue\""));
    }
  }
  // Solvers that give no result: the window closes, and one message says why. The sample's result
  // file with some of its lines changed, by their 0-based numbers in the numeric head.
  std::string whole;
  ASSERT_TRUE(ReadFileBytes(fixture("ideal_gas"), whole));
  const auto withLines = [&whole](std::initializer_list<std::pair<std::size_t, std::string>> changed) {
    std::vector<std::string> lines = SplitLines(whole);
    for (const auto& [k, line] : changed) lines.at(k) = line;
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  };
  constexpr std::size_t kNitrogenGlobal = 10, kHydrogenGlobal = 11, kHydrogenV = 14;
  std::vector<std::string> lines = SplitLines(whole);
  // A faulty solver that writes 20 million lines: refused unread, at once.
  std::string endless = "0\r\n";
  for (int k = 0; k < 20'000'000; ++k) endless += "1\r\n";
  const struct {
    const char* name;
    std::string script;
    const char* title;
    std::string starts;  // of the message's text
  } faulty[] = {
      {"no result file", "exit 0", "Error occured (GLS2-100)", ""},
      // A full disk, a solver that died while writing: the file promises the additional
      // information and the analysis.
      {"a file that ends after its numbers",
       "cp '" + dir.write("cut.DAT", whole.substr(0, whole.find("Additional information"))) + "' FROM_DL2.DAT",
       "Error occured (GLS2-99)", "error when reading FROM_DL2.DAT"},
      // Hydrogen's, in all phases and in the V phase: named, and no empty mixture shown.
      {"a negative amount",
       "cp '" +
           dir.write("negative.DAT", withLines({{kHydrogenGlobal, "-" + lines.at(kHydrogenGlobal)},
                                                {kHydrogenV, "-" + lines.at(kHydrogenV)}})) +
           "' FROM_DL2.DAT",
       "Error occured (GLS2-99)",
       "GLS2_CALC gave a negative amount of substance 2 (hydrogen) in all phases together: n = -1.392624E+00 "
       "kmol.\r\nAn amount is never negative: this calculation has no result."},
      // Amounts whose sum, or the sum of whose masses, no number holds: no sum of 0 shown.
      {"amounts beyond the range of numbers",
       "cp '" + dir.write("overflow.DAT", withLines({{kNitrogenGlobal, "1E+308"}, {kHydrogenGlobal, "1E+308"}})) +
           "' FROM_DL2.DAT",
       "Error occured (GLS2-99)",
       "GLS2_CALC gave amounts of substance in all phases together whose sum, or the sum of their masses, lies "
       "beyond the range of numbers: substance 1 (nitrogen) n = 1.000000E+308 kmol.\r\nNo mixture has such "
       "amounts: this calculation has no result."},
      {"masses beyond the range of numbers",
       "cp '" + dir.write("heavy.DAT", withLines({{kNitrogenGlobal, "1E+307"}})) + "' FROM_DL2.DAT",
       "Error occured (GLS2-99)",
       "GLS2_CALC gave amounts of substance in all phases together whose sum, or the sum of their masses, lies "
       "beyond the range of numbers: substance 1 (nitrogen) n = 1.000000E+307 kmol."},
      {"a solver that crashes", "ulimit -c 0\nkill -SEGV $$", "Error occured (GLS2-100)",
       "GLS2_CALC ended abnormally, by the signal SIGSEGV (segmentation fault).\r\nNo result of this calculation is "
       "available."},
      {"60 MB of 20 million lines", "cp '" + dir.write("endless.DAT", endless) + "' FROM_DL2.DAT",
       "Error occured (GLS2-100)",
       "FROM_DL2.DAT, the result file of GLS2_CALC, holds 60000003 bytes, more than any result of GLS2_CALC (at "
       "most 1048576 bytes).\r\nIt is not read: this calculation has no result."},
  };
  for (const auto& c : faulty) {
    SCOPED_TRACE(c.name);
    standInSolver(c.script);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(Continue(), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, test::kHangAfter) << "the program could not answer";
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].title, c.title);
    EXPECT_TRUE(dlg.messages[0].text.starts_with(c.starts)) << dlg.messages[0].text.substr(0, 300);
    EXPECT_TRUE(dlg.messages[0].text.ends_with("no output of results possible"));
  }
}

// ---------------------------------------------------------------------------------------------
// The list of results and the analysis

TEST_F(ResultRoad, ListAndAnalysisShowTheRunAndKeepTheUsersEditsOnResize) {
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  Click(r, "cmdDetails");
  auto* list = app->Loaded<FrmResultTabelle>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), "Results");
  const std::string expected = BuildResultList(st(), ReadResultFileText(st()));
  EXPECT_EQ(list->Text(), FromAnsi(expected).replace("\r\n", "\n"));
  EXPECT_TRUE(list->Text().contains("- Project with database support"));
  EXPECT_TRUE(list->Text().contains(QString::fromStdString("  Xi/kmol = " + StrNumber(st().Xi_Equ[1]))));
  // An edit survives a change of the window's size; the button shows the list afresh.
  TypeAtTheEnd(list, "my note");
  auto* sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
  ASSERT_NE(sub, nullptr);
  sub->resize(sub->width() - 50, sub->height() - 40);
  QApplication::processEvents();
  EXPECT_TRUE(list->Text().endsWith("my note"));
  Click(r, "cmdDetails");
  list = app->Loaded<FrmResultTabelle>();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->Text().contains("my note"));
  // Opened again, it stands in front of the result window with the focus in its text.
  QApplication::processEvents();
  sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->mdiArea()->activeSubWindow(), sub);
  EXPECT_EQ(QApplication::focusWidget(), list->textBox);

  Click(r, "cmdThAnalysis");
  auto* analysis = app->Loaded<FrmThAnalysis>();
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(analysis->windowTitle(), " Thermodynamic Analysis (editable)");
  EXPECT_TRUE(analysis->Text().startsWith("        Thermodynamic analysis")) << analysis->Text().toStdString();
  // The sample database carries the chemical exergies: the analysis has its exergy part.
  EXPECT_TRUE(analysis->Text().contains("Exergy analysis (element exergy table 1")) << analysis->Text().toStdString();
  EXPECT_GT(st().EffValues[10], 0);  // the exergy lost, in % of the start's
  // No line of the analysis wraps: the window opens as wide as its longest line.
  QApplication::processEvents();
  const QTextDocument* document = analysis->textBox->document();
  for (QTextBlock line = document->begin(); line.isValid(); line = line.next())
    EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
  analysis->textBox->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "edited ");
  sub = qobject_cast<QMdiSubWindow*>(analysis->parentWidget());
  ASSERT_NE(sub, nullptr);
  sub->resize(sub->width() - 60, sub->height() - 60);
  QApplication::processEvents();
  EXPECT_TRUE(analysis->Text().contains("edited "));
  // Esc closes the analysis.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmThAnalysis>());
}

// Printing into a PDF file gives a file whose text is the window's, the user's edits included;
// without a printer the window says so and offers the PDF file.
TEST_F(ResultRoad, PrintingToPdfGivesTheWindowsText) {
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  Click(r, "cmdDetails");
  auto* list = app->Loaded<FrmResultTabelle>();
  ASSERT_NE(list, nullptr);
  TypeAtTheEnd(list, "printed as edited");
  printer->pdf = dir.file("list.pdf");
  Click(list, "cmdPrint");
  EXPECT_EQ(printer->shown, 1);
  ASSERT_TRUE(fs::exists(printer->pdf));
  const auto printed = test::PdfTextLines(printer->pdf);
  ASSERT_TRUE(printed);
  EXPECT_TRUE(ReadsAs(*printed, test::TextLines(list->Text())));
  // The file's own text streams say the same, whichever way the text is read.
  EXPECT_EQ(test::PdfTextLinesFromStreams(printer->pdf), printed);

  printer->hasPrinter = false;
  dlg.answers.push_back(MsgAnswer::Yes);
  dlg.fileAnswers.push_back(dir.file("analysis.pdf"));
  Click(r, "cmdThAnalysis");
  auto* analysis = app->Loaded<FrmThAnalysis>();
  ASSERT_NE(analysis, nullptr);
  Click(analysis, "cmdPrint");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "No printer is set up on this computer.\r\n\r\nPrint the thermodynamic analysis into a PDF file instead?");
  EXPECT_EQ(dlg.messages[0].buttons, MsgButtons::YesNo);
  ASSERT_EQ(dlg.fileRequests.size(), 1u);
  EXPECT_EQ(dlg.fileRequests[0].fileName, "Analysis.PDF");
  const auto analysisText = test::PdfTextLines(dir.file("analysis.pdf"));
  ASSERT_TRUE(analysisText);
  EXPECT_TRUE(ReadsAs(*analysisText, test::TextLines(analysis->Text())));
}

// ---------------------------------------------------------------------------------------------
// The record of calculations

TEST_F(ResultRoad, RecordsAreAppendedExportedAndReadBack) {
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  const QString file = Find<QLabel>(r, "lblProtText2")->text();
  EXPECT_EQ(file.toStdString(), st().RecordFile);
  EXPECT_FALSE(Find<QPushButton>(r, "cmdOpenNew")->isEnabled());
  Click(r, "cmdProtokoll");
  EXPECT_TRUE(Find<QPushButton>(r, "cmdOpenNew")->isEnabled());
  // A second calculation at another temperature, recorded with a Tab as the separator.
  FrmConditions* c = app->Loaded<FrmConditions>();
  auto* t = Find<QLineEdit>(c, "txtTP(0)");
  t->setFocus();
  t->selectAll();
  QTest::keyClicks(t, "800");
  r = Continue();
  ASSERT_NE(r, nullptr);
  auto* sep = Find<QComboBox>(r, "cmbSep");
  sep->setFocus();
  QTest::keyClick(sep, Qt::Key_End);
  EXPECT_EQ(st().Trennzeichen, "\t");
  Click(r, "cmdProtokoll");
  EXPECT_EQ(st().RecordCount, 2);
  Click(r, "cmdOpenNew");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_FALSE(Find<QPushButton>(r, "cmdOpenNew")->isEnabled());
  EXPECT_NE(Find<QLabel>(r, "lblProtText2")->text(), file) << "the next record goes into a new file";

  // The file read back: 2 substance lines ... the labels and one line per calculation.
  const std::string bytes = dir.read(file.toStdString());
  const QStringList lines = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).split("\r\n");
  ASSERT_GE(lines.size(), 12);
  EXPECT_EQ(lines[0], "QUORVEL - Reaction Equilibria");
  EXPECT_TRUE(lines[7].startsWith("2\thydrogen"));
  const QStringList labels = lines[10].split('\t');
  EXPECT_EQ(labels.size(), 8 * 3 + 4 * 1 + 25 + 1) << "every label followed by the separator";
  EXPECT_EQ(labels[0], "T/K(start)");
  const QStringList first = lines[11].split('\t'), second = lines[12].split('\t');
  EXPECT_EQ(first[0], "700");
  EXPECT_EQ(second[0], "800");
  const int nEqu = static_cast<int>(labels.indexOf("n_equ(3)"));
  ASSERT_GT(nEqu, 0);
  EXPECT_NEAR(LocaleValue(second[nEqu]), st().Nres_Glob[3], 1e-12) << "the last calculation's ammonia";
  EXPECT_LT(LocaleValue(second[nEqu]), LocaleValue(first[nEqu])) << "less ammonia at the higher temperature";
  // The clipboard holds the same text.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), FromAnsi(bytes));
}

// A record file names its substances once, in its head: when the mixture changes with the
// conditions window open, the file ends with the rows recorded for the mixture as it was, and the
// next calculation's record starts a file of its own that names the mixture as it is.
TEST_F(ResultRoad, AChangedMixtureEndsTheRecordFileItsRowsBelongTo) {
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  Click(r, "cmdProtokoll");
  const std::string first = st().RecordFile;

  // Hydrogen moved above nitrogen.
  ASSERT_NO_FATAL_FAILURE(MoveSubstanceUp(1));
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_NE(st().RecordFile, first) << "the record of the mixture as it was has ended";
  Click(app->Loaded<FrmStoechioMatrix>(), "cmdWeiter");
  Click(app->Loaded<FrmKModell>(), "cmdOKModell");
  ASSERT_TRUE(app->IsLoaded<FrmConditions>());

  r = Continue();
  ASSERT_NE(r, nullptr);
  Click(r, "cmdProtokoll");
  const std::string second = st().RecordFile;
  Click(r, "cmdOpenNew");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;

  // Each file: its substances in the order of its rows, the labels, one row of amounts.
  struct Recorded {
    std::string file;
    std::vector<std::string> names;
    std::vector<std::string> amounts;  // n0(1), n0(2), n0(3)
  };
  const Recorded files[] = {{first, {"nitrogen", "hydrogen", "ammonia"}, {"1", "3", "0"}},
                            {second, {"hydrogen", "nitrogen", "ammonia"}, {"3", "1", "0"}}};
  for (const Recorded& f : files) {
    SCOPED_TRACE(f.file);
    const std::string bytes = dir.read(f.file);
    const QStringList lines = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).split("\r\n");
    ASSERT_EQ(lines.size(), 13) << "the head, the substances, the labels, one row and the last line end";
    for (int i = 0; i < 3; ++i) {
      const QStringList substance = lines[6 + i].split(QString::fromStdString(st().Trennzeichen));
      ASSERT_GE(substance.size(), 2);
      EXPECT_EQ(substance[0].toInt(), i + 1);
      EXPECT_EQ(substance[1].trimmed().toStdString(), f.names[static_cast<std::size_t>(i)]);
    }
    const QStringList labels = lines[10].split(QString::fromStdString(st().Trennzeichen));
    const QStringList row = lines[11].split(QString::fromStdString(st().Trennzeichen));
    for (int i = 0; i < 3; ++i) {
      const auto column = labels.indexOf(QString("n0(%1)").arg(i + 1));
      ASSERT_GE(column, 0);
      EXPECT_EQ(row[column].toStdString(), f.amounts[static_cast<std::size_t>(i)]);
    }
  }
}

// A shared installation: the program folder cannot be written. The record goes to the user's own
// folder, where the window says, "Close file" writes it without a word, the exit keeps the record
// still pending and the last session there too, and the next start loads that session.
TEST_F(ResultRoad, AReadOnlyProgramFolderKeepsRecordsAndTheLastSessionInTheUsersFolder) {
  test::TempDir home;
  userFolder = home.file("config/QUORVEL");
  test::UnwritableFolder installed(dir.path());
  if (!installed.Holds()) GTEST_SKIP() << "this user can write any folder here";
  Start();
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  const std::string first = Find<QLabel>(r, "lblProtText2")->text().toStdString();
  EXPECT_EQ(fs::path(first).parent_path(), fs::path(userFolder)) << first;
  Click(r, "cmdProtokoll");
  Click(r, "cmdOpenNew");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_NE(home.read("config/QUORVEL/" + fs::path(first).filename().string()).find("T/K(start)"), std::string::npos);
  const std::string second = Find<QLabel>(r, "lblProtText2")->text().toStdString();
  EXPECT_NE(second, first);
  Click(r, "cmdProtokoll");  // pending at the exit

  dlg.answers.push_back(MsgAnswer::No);  // should the exit ask to save the project
  w->close();
  EXPECT_FALSE(w->isVisible());
  for (const auto& m : dlg.messages) EXPECT_EQ(m.text, "\r\n Save project?");
  EXPECT_NE(home.read("config/QUORVEL/" + fs::path(second).filename().string()).find("T/K(start)"), std::string::npos);
  const std::string session = userFolder + "/QuorvelLastSession.PJ6";
  ASSERT_TRUE(fs::exists(session));
  EXPECT_FALSE(fs::exists(dir.path() / "QuorvelLastSession.PJ6"));

  Start();
  dlg.messages.clear();
  w->Item("mnuLoadLastSession")->trigger();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_TRUE(st().ProjectComplete);
  EXPECT_EQ(st().ProjectFile, session);
}

// The program folder turns read-only during the session (or its disk fills up): the exit writes
// the pending record to the user's folder and says where, naming the folder as the cause. Where no
// folder takes it, the exit asks; No keeps the program running with the record, and once the
// program folder takes files again the exit writes it there.
TEST_F(ResultRoad, AProgramFolderThatTurnsReadOnlyLosesNoRecordAtTheExit) {
  test::TempDir home;
  struct Case {
    const char* name;
    std::string userFolder;
    bool written;  // in the user's folder
  };
  const Case cases[] = {
      {"the user's folder takes it", home.file("config/QUORVEL"), true},
      {"no folder takes it", home.write("plain-file", "") + "/QUORVEL", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    userFolder = c.userFolder;
    Start();
    FrmCalcResults* r = Continue();
    ASSERT_NE(r, nullptr);
    const std::string claimed = st().RecordFile;
    ASSERT_TRUE(fs::path(claimed).is_relative()) << "claimed in the program folder: " << claimed;
    Click(r, "cmdProtokoll");
    auto installed = std::make_unique<test::UnwritableFolder>(dir.path());
    if (!installed->Holds()) GTEST_SKIP() << "this user can write any folder here";

    dlg.messages.clear();
    dlg.answers = {MsgAnswer::No, MsgAnswer::No};  // Save project? and, where asked, ending without the record
    w->close();
    std::vector<std::string> shown;
    for (const auto& m : dlg.messages)
      if (m.text != "\r\n Save project?") shown.push_back(m.text);
    const std::string programFolder = "the program folder " + dir.str() + " cannot be written";
    if (c.written) {
      std::vector<std::string> files;  // a record file of the day in the user's folder
      for (const auto& entry : fs::directory_iterator(c.userFolder)) files.push_back(entry.path().string());
      ASSERT_EQ(files.size(), 2u) << "the record and the last session";
      const std::string kept = files[0].ends_with(".CSV") ? files[0] : files[1];
      EXPECT_EQ(shown, std::vector<std::string>{"The record of 1 calculation(s) was written to " + kept + ":\r\n" +
                                                programFolder + "."});
      EXPECT_FALSE(w->isVisible());
      std::string bytes;
      ASSERT_TRUE(ReadFileBytes(kept, bytes));
      EXPECT_NE(bytes.find("T/K(start)"), std::string::npos);
      continue;
    }
    EXPECT_EQ(shown, std::vector<std::string>{"The record of 1 calculation(s) could not be written:\r\n" +
                                              programFolder + "\r\nthe folder " + c.userFolder +
                                              " cannot be written\r\n\r\nEnd the program all the same? The "
                                              "record is then lost."});
    EXPECT_EQ(dlg.messages.back().title, kRecordErrorTitle);
    EXPECT_TRUE(w->isVisible()) << "the program keeps running";
    EXPECT_TRUE(st().RecordPending);

    installed.reset();  // room made
    dlg.messages.clear();
    dlg.answers = {MsgAnswer::No};
    w->close();
    EXPECT_FALSE(w->isVisible());
    for (const auto& m : dlg.messages) EXPECT_EQ(m.text, "\r\n Save project?");
    EXPECT_NE(dir.read(claimed).find("T/K(start)"), std::string::npos);
  }
}

// ---------------------------------------------------------------------------------------------
// The Gibbs-function window

TEST_F(ResultRoad, TheGibbsWindowShowsTheSolversValues) {
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  // The button serves vapour-liquid calculations; the window itself shows any run.
  app->ShowModal<FrmGFenster>();
  auto* g = app->Loaded<FrmGFenster>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->windowTitle(), "Gibbs Function G / kJ (here: extensive quantity!)");
  const auto value = [](double x) { return QString::fromStdString((x < 0 ? "" : " ") + PlainGeneral(x, 10)); };
  ASSERT_NE(st().G_Global, 0);
  EXPECT_TRUE(g->lbl2->text().endsWith(value(st().G_Global))) << g->lbl2->text().toStdString();
  EXPECT_TRUE(g->lbl2->isEnabled());
  EXPECT_EQ(g->lbl1->isEnabled(), st().G_HomV != 0);
  EXPECT_EQ(g->lbl3->isEnabled(), st().G_HomL != 0);
  EXPECT_FALSE(g->lbl7->isVisible()) << "no pure-substance phase";
  // The tie line between the boxes of G(V) and G(L), the marker at eta(V) on it.
  const GibbsSketch& s = g->sketch();
  EXPECT_EQ(s.tieLine.from.x, kGibbsVBox.left + kGibbsVBox.width + 80);
  EXPECT_EQ(s.tieLine.to.x, kGibbsLBox.left - 80);
  EXPECT_EQ(g->markerShown(), st().EtaV >= 0 && st().EtaV <= 1);
  // Printing prints the window's image as shown: one picture of the window's proportions.
  printer->pdf = dir.file("gibbs.pdf");
  Click(g, "cmdprintWin");
  const std::string pdf = dir.read("gibbs.pdf");
  const auto match = QRegularExpression(R"(/Width (\d+)\s*/Height (\d+))")
                         .match(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())));
  ASSERT_TRUE(match.hasMatch());
  EXPECT_NEAR(match.captured(1).toDouble() / match.captured(2).toDouble(), double(g->width()) / g->height(), 0.01);
  QTest::keyClick(g, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmGFenster>());
}

// ---------------------------------------------------------------------------------------------
// The diagrams

// Every point of a curve lies in the axis ranges, and the ranges are not much wider than the data.
void ExpectRangesFit(const chart::ChartModel& chart, const std::vector<chart::Point>& points) {
  ASSERT_FALSE(points.empty());
  ASSERT_GE(points.size(), 6u);
  double xLo = points[0].x, xHi = xLo;
  for (const chart::Point& p : points) xLo = std::min(xLo, p.x), xHi = std::max(xHi, p.x);
  const double xSpan = chart.x.max - chart.x.min, ySpan = chart.y.max - chart.y.min;
  ASSERT_GT(xSpan, 0);
  ASSERT_GT(ySpan, 0);
  const double slackX = 1e-9 * xSpan, slackY = 1e-9 * ySpan;
  EXPECT_LE(chart.x.min, xLo + slackX);
  EXPECT_GE(chart.x.max, xHi - slackX);
  EXPECT_GE(xHi - xLo, 0.5 * xSpan) << "the extent of reaction fills the x axis";
  // The y range leaves out the first two and the last three points, where a function of the
  // extent may run off to infinity (a logarithm of an amount that vanishes).
  double inLo = points[2].y, inHi = inLo;
  for (std::size_t k = 2; k + 3 < points.size(); ++k)
    inLo = std::min(inLo, points[k].y), inHi = std::max(inHi, points[k].y);
  EXPECT_LE(chart.y.min, inLo + slackY);
  EXPECT_GE(chart.y.max, inHi - slackY);
  if (inHi > inLo) {
    EXPECT_GE(inHi - inLo, 0.1 * ySpan) << "the curve is not lost in its y range";
  }
}

TEST_F(ResultRoad, DiagramsOfEveryExtentKindFromTheResultWindow) {
  const test::FailOnToolkitWarnings quiet;
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Find<QPushButton>(r, "cmdGrafik")->text(), "Diagram Fu(Xi)");
  for (int list = 0; list < 2; ++list) {
    for (int entry = 0;; ++entry) {
      Click(r, "cmdGrafik");
      auto* choice = app->Loaded<FrmGraphInput>();
      ASSERT_NE(choice, nullptr);
      QComboBox* combo = list == 0 ? choice->cmbDiagram : choice->cmbDiagram1;
      if (entry >= combo->count()) {
        choice->cmdEsc_Click();
        break;
      }
      const QString caption = combo->itemText(entry);
      SCOPED_TRACE(caption.toStdString());
      QTest::mouseClick(choice->optFunktionsart[Idx(list)], Qt::LeftButton, {}, QPoint(8, 8));
      combo->setFocus();
      QTest::keyClick(combo, Qt::Key_Home);
      for (int k = 0; k < entry; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      if (choice->fraAddCurve->isVisible()) QTest::mouseClick(choice->optAddCurve[0], Qt::LeftButton, {}, QPoint(8, 8));
      QTest::mouseClick(choice->cmdOK, Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
      dlg.messages.clear();
      FrmGraph2D* graph = app->Loaded<FrmGraph2D>();
      ASSERT_NE(graph, nullptr);
      const chart::ChartModel& chart = graph->logic().chart;
      EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 1);
      EXPECT_FALSE(chart.header.text.empty());
      EXPECT_EQ(chart.x.title, st().AktSkalierung.XTitel);
      EXPECT_EQ(chart.y.title, st().AktSkalierung.YTitel);
      EXPECT_FALSE(chart.y.title.empty());
      EXPECT_EQ(graph->Chart2D1->plot().yAxis->label(), FromAnsi(chart.y.title));
      ExpectRangesFit(chart, chart.curve(1).points);
      EXPECT_EQ(Find<QPushButton>(r, "cmdGrafik")->text(), "Draw/Add Curve");
    }
  }
  // Curves added to the open diagram, then deleted from its menu.
  Click(r, "cmdGrafik");
  auto* choice = app->Loaded<FrmGraphInput>();
  ASSERT_NE(choice, nullptr);
  QTest::mouseClick(choice->optFunktionsart[0], Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseClick(choice->optAddCurve[1], Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseClick(choice->cmdOK, Qt::LeftButton);
  QApplication::processEvents();
  FrmGraph2D* graph = app->Loaded<FrmGraph2D>();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 2);
  graph->mnuDelete->aboutToShow();
  graph->mnuSubDelKurv[1]->trigger();
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 1);
  graph->mnuDelete->aboutToShow();
  graph->mnuSubDelKurv[2]->trigger();
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 0);
  // A new run of the second stage: the next diagram reads the new data; closing the diagram
  // gives the button its first caption back.
  EXPECT_TRUE(st().GraDatenGelesen);
  app->Close<FrmGraph2D>();
  EXPECT_EQ(Find<QPushButton>(r, "cmdGrafik")->text(), "Draw Curve");
  r->cmdWeiter_2_Click();
  EXPECT_FALSE(st().GraDatenGelesen);
  // The project windows close the diagram windows with them.
  Click(r, "cmdGrafik");
  ASSERT_TRUE(app->IsLoaded<FrmGraphInput>());
  Click(r, "cmdEndCalc");
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmGraphInput>());
  EXPECT_FALSE(app->IsLoaded<FrmCalcResults>());
  EXPECT_FALSE(app->IsLoaded<FrmConditions>());
}

// A diagram of the data editor, drawn and closed while the result window is open, leaves the
// result window's diagram button as it reads: "Diagram Fu(Xi)" before any diagram of the result
// window, "Draw Curve" once its diagram has closed.
TEST_F(ResultRoad, ADiagramOfTheEditorLeavesTheResultWindowsDiagramButtonAsItReads) {
  FrmCalcResults* r = Continue();
  ASSERT_NE(r, nullptr);
  auto* button = Find<QPushButton>(r, "cmdGrafik");
  ASSERT_NE(button, nullptr);
  const auto editorDiagram = [this] {
    st().EditKompIndex = 3;  // ammonia
    st().EditCpIgPoly = st().CpIgPoly;
    OpenPropertyDiagram(app->env, *app->Get<DiagramWindows>(), 101);
    ASSERT_TRUE(app->IsLoaded<FrmGraph2D>());
    app->Close<FrmGraph2D>();
  };
  editorDiagram();
  EXPECT_EQ(button->text(), "Diagram Fu(Xi)");

  Click(r, "cmdGrafik");
  auto* choice = app->Loaded<FrmGraphInput>();
  ASSERT_NE(choice, nullptr);
  QTest::mouseClick(choice->cmdOK, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(app->IsLoaded<FrmGraph2D>());
  EXPECT_EQ(button->text(), "Draw/Add Curve");
  editorDiagram();  // in place of the result window's diagram
  EXPECT_EQ(button->text(), "Draw Curve");
}

// A property diagram of a substance of the sample database, drawn in its coloured pieces.
TEST_F(ResultRoad, APropertyDiagramOfASampleSubstance) {
  const test::FailOnToolkitWarnings quiet;
  st().EditKompIndex = 3;  // ammonia
  st().EditCpIgPoly = st().CpIgPoly;
  OpenPropertyDiagram(app->env, *app->Get<DiagramWindows>(), 101);
  FrmGraph2D* graph = app->Loaded<FrmGraph2D>();
  ASSERT_NE(graph, nullptr);
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  const chart::ChartModel& chart = graph->logic().chart;
  ASSERT_GE(graph->logic().curves.KurvenAnzahl, 1);
  EXPECT_EQ(chart.x.title, "T /K");
  EXPECT_FALSE(chart.y.title.empty());
  for (int n = 1; n <= graph->logic().curves.KurvenAnzahl; ++n) {
    SCOPED_TRACE(n);
    for (const chart::Point& p : chart.curve(n).points) {
      EXPECT_GE(p.x, chart.x.min);
      EXPECT_LE(p.x, chart.x.max);
    }
  }
  // The pieces are drawn in different colours.
  if (graph->logic().curves.KurvenAnzahl > 1) {
    EXPECT_FALSE(chart.curve(1).style.lineColour == chart.curve(2).style.lineColour);
  }
}

}  // namespace
}  // namespace qv
