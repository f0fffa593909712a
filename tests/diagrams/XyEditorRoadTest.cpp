// The X-Y editor driven as a user does, in the main window: points typed with Enter and "+",
// edited in the grid, sorted, switched off, a spreadsheet block pasted (at any column), the list
// saved, the window closed by its frame with the question, the file loaded again (one with an
// empty second line, a UTF-16 one refused); the main window's pop-up menu; the manipulations, the
// printed list with the file that holds it, the list kept at a logout and back at the next start,
// and the points drawn into the diagram window beside a calculated curve. The program runs a
// second time under a decimal-comma locale.
#include "DiagramFiles.h"
#include "XyFixtures.h"
#include "common/TextFile.h"
#include "common/gui/Twips.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"
#include "diagrams/XyEditorWindow.h"
#include "diagrams/XyGrid.h"
#include "diagrams/XyListKeeping.h"
#include "project/Helpers.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "support/PdfText.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/ToolkitWarnings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace qv {
namespace {

using test::CrLf;
using test::Points;

// A computer without a printer: the list goes into a PDF file.
class NoPrinter : public PrintSeam {
 public:
  bool HasPrinter() override { return false; }
  bool ChoosePrinter(QPrinter&, QWidget*) override { return false; }
};

class XyRoad : public ::testing::Test {
 protected:
  const test::FailOnToolkitWarnings quiet;
  XyRoad() {
    RegisterAllForms(app);
    app.execModal = [](QDialog* d) {
      d->show();
      return 0;
    };
    app.printer = std::make_unique<NoPrinter>();
    w = std::make_unique<MdiQuorvel>(app);
    w->MDIForm_Load("");
    w->show();
    QApplication::setActiveWindow(w.get());
    dlg.messages.clear();
  }
  ~XyRoad() override {
    nextW.reset();
    nextApp.reset();
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  FrmManuInput* OpenEditor() {
    w->Item("mnuEditXY")->trigger();
    QApplication::processEvents();
    return app.Loaded<FrmManuInput>();
  }
  // Keys to the focused control; the window handles each before the next, as between keystrokes.
  static void Type(const QString& text) {
    for (const QChar c : text) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClicks(QApplication::focusWidget(), QString(c));
      QApplication::processEvents();
    }
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  }
  // A point typed into the two boxes: x, Enter, y and the key that takes it.
  static void TypePoint(const QString& x, const QString& y, Qt::Key take = Qt::Key_Return) {
    Type(x);
    Key(Qt::Key_Return);
    Type(y);
    if (take == Qt::Key_Plus)
      Type("+");
    else
      Key(take);
  }
  static void Click(QAbstractButton* button) {
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {},
                      qobject_cast<QRadioButton*>(button) ? QPoint(8, button->height() / 2) : QPoint());
    QApplication::processEvents();
  }
  static void ClickCell(FrmManuInput* e, int row, int column) {
    const QRect cell = e->Grid->visualRect(e->Grid->model()->index(row, column));
    QTest::mouseClick(e->Grid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
  }
  // A click into a text box; its text is selected as the focus arrives.
  static void ClickBox(QWidget* box) {
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
  }
  // The editor with three points typed: (x1, 2), (x2, 4) switched off, (5, 6).
  FrmManuInput* EditorWithThreePoints(const QString& x1 = "1", const QString& x2 = "3,5") {
    FrmManuInput* e = OpenEditor();
    TypePoint(x1, "2");
    TypePoint(x2, "4");
    TypePoint("5", "6");
    GoToCell(e, 1, kOffColumn);
    Key(Qt::Key_Space);
    return e;
  }
  static void CloseByFrame(FrmManuInput* e) {
    qobject_cast<QMdiSubWindow*>(e->parentWidget())->close();
    QApplication::processEvents();
  }
  // The cell (row, column) current in the grid, with the keyboard from the number column.
  static void GoToCell(FrmManuInput* e, int row, int column) {
    ClickCell(e, row, kNumberColumn);
    ASSERT_EQ(QApplication::focusWidget(), e->Grid);
    for (int c = kNumberColumn; c < column; ++c) Key(Qt::Key_Right);
  }
  // A right click on a cell: the main window's pop-up menu opens there.
  static void RightClick(FrmManuInput* e, int row, int column) {
    const QPoint at = e->Grid->visualRect(e->Grid->model()->index(row, column)).center();
    QTest::mouseClick(e->Grid->viewport(), Qt::RightButton, {}, at);
    // The platform's context-menu request that follows the click.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, e->Grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(e->Grid->viewport(), &request);
    QApplication::processEvents();
  }
  // The pop-up menu closes as after a choice; the main window is active again.
  void ClosePopup() {
    w->PopupMenu()->hide();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  // The diagram choice's "Draw Curve" on its first quantity: a calculated curve.
  FrmGraph2D* DrawCalculatedCurve() {
    app.st.NP = 120;
    app.st.ReakTyp = kIsothermalIsobaric;
    app.st.PhaseChoice = kPhaseVapour;
    // The solver writes its diagram data into the session's working folder.
    EXPECT_TRUE(WriteFixedFile(InWorkDir(app.st, kDiagramDataFileName), test::Join(test::DiagramLines(40), true)));
    app.ShowModal<FrmGraphInput>();
    FrmGraphInput* choice = app.Loaded<FrmGraphInput>();
    EXPECT_NE(choice, nullptr);
    if (!choice) return nullptr;
    QTest::mouseClick(choice->cmdOK, Qt::LeftButton);
    QApplication::processEvents();
    // The choice is gone: the main window is the active window again.
    QApplication::setActiveWindow(w.get());
    return app.Loaded<FrmGraph2D>();
  }

  // The program started again in the same program folder (after the windows of a start before
  // are gone): the X-Y editor it opens, if any.
  FrmManuInput* NextStart() {
    w.reset();
    nextW.reset();
    nextApp = std::make_unique<App>(dlg, dir.str());
    RegisterAllForms(*nextApp);
    nextW = std::make_unique<MdiQuorvel>(*nextApp);
    nextW->show();
    QApplication::setActiveWindow(nextW.get());
    nextW->MDIForm_Load("");
    QApplication::processEvents();
    return nextApp->Loaded<FrmManuInput>();
  }
  // What the main window keeps when a logout ends the session (a termination signal): the X-Y
  // editor's list not saved.
  static Outcome Logout(App& running) {
    auto* keeping = running.Get<XyListKeeping>();
    return keeping ? keeping->KeepUnsavedList() : Outcome::Refused({"no X-Y editor keeps a list", "", {}});
  }

  test::TempDir dir;
  test::TestDialogs dlg;
  App app{dlg, dir.str()};
  std::unique_ptr<MdiQuorvel> w;
  std::unique_ptr<App> nextApp;
  std::unique_ptr<MdiQuorvel> nextW;
};

TEST_F(XyRoad, TypedEditedSortedPastedSavedClosedAndLoadedAgain) {
  FrmManuInput* e = OpenEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->windowTitle(), "  Manual Input of Data");
  EXPECT_EQ(e->lblZeile->text(), "line 1");
  EXPECT_FALSE(e->cmdSave->isEnabled());
  EXPECT_EQ(e->Grid->model()->index(0, kXColumn).data().toString(), "empty list");
  ASSERT_EQ(QApplication::focusWidget(), e->y[0]);

  // Enter in the x box moves to the y box, Enter or "+" there takes the point.
  TypePoint("3", "30");
  EXPECT_EQ(QApplication::focusWidget(), e->y[0]);
  TypePoint("1,5", "10", Qt::Key_Plus);
  TypePoint("2", "-20x");  // a letter is refused
  EXPECT_EQ(e->logic().list.Points(), Points({{3, 30}, {1.5f, 10}, {2, -20}}));
  EXPECT_EQ(e->lblZeile->text(), "line4");
  EXPECT_EQ(e->R1->title(), "Appending line #4");
  EXPECT_TRUE(e->XSort->isEnabled());

  // In the grid: typed into x of point 1, taken with Enter; y of point 2, taken by leaving with Tab.
  GoToCell(e, 0, kXColumn);
  Type("4a");
  Key(Qt::Key_Return);
  EXPECT_EQ(e->logic().list.At(1).X, 4);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  Type("12.5");  // the decimal point typed shows as the locale writes it
  Key(Qt::Key_Tab);
  EXPECT_EQ(e->logic().list.At(2).Y, 12.5f);

  Click(e->XSort);
  EXPECT_EQ(e->logic().list.Points(), Points({{1.5f, 12.5f}, {2, -20}, {4, 30}}));
  // Point 2 switched off with its check box (Space).
  GoToCell(e, 1, kOffColumn);
  Key(Qt::Key_Space);
  EXPECT_TRUE(e->logic().list.At(2).Aus);
  EXPECT_EQ(e->Grid->model()->index(1, kOffColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);

  // A block copied from a spreadsheet, pasted with Ctrl+V at the x cell of the last point.
  QApplication::clipboard()->setText("4\t30\r\n5,5\t50\r\n6\t60\r\n");
  GoToCell(e, 2, kXColumn);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->logic().list.Points(), Points({{1.5f, 12.5f}, {2, -20, true}, {4, 30}, {5.5f, 50}, {6, 60}}));
  EXPECT_TRUE(e->optInputMode[1]->isChecked());
  EXPECT_TRUE(dlg.messages.empty());

  // Saved with a comment: the active points.
  ClickBox(e->txtComment);
  Type("Probe 1");
  const std::string path = dir.file("PROBE.XY");
  dlg.fileAnswers = {path};
  Click(e->cmdSave);
  const std::string saved = CrLf({"Probe 1", ".1500000E+01;.1250000E+02", ".4000000E+01;.3000000E+02",
                                  ".5500000E+01;.5000000E+02", ".6000000E+01;.6000000E+02"});
  EXPECT_EQ(dir.read("PROBE.XY"), saved);
  EXPECT_FALSE(e->logic().list.Changed());
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "1 switched-off point is not written to " + path + ": an X-Y file holds only the points switched on.");
  EXPECT_EQ(e->windowTitle(), "Saved: PROBE.XY");
  dlg.messages.clear();

  // A value typed into a cell and the window closed by its frame: the value is taken, and the
  // question comes; Cancel keeps the window.
  GoToCell(e, 0, kXColumn);
  Type("9");
  dlg.answers = {MsgAnswer::Cancel};
  CloseByFrame(e);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "Data not yet saved.\r\n\r\nSave now?");
  ASSERT_EQ(app.Loaded<FrmManuInput>(), e);
  EXPECT_EQ(e->logic().list.At(1).X, 9);
  dlg.answers = {MsgAnswer::No};
  CloseByFrame(e);
  EXPECT_FALSE(app.IsLoaded<FrmManuInput>());
  EXPECT_EQ(dir.read("PROBE.XY"), saved);

  // The file loaded again: the list saved.
  e = OpenEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->logic().list.Empty());
  dlg.fileAnswers = {path};
  Click(e->cmdLoad);
  EXPECT_EQ(e->logic().list.Points(), Points({{1.5f, 12.5f}, {4, 30}, {5.5f, 50}, {6, 60}}));
  EXPECT_EQ(e->windowTitle(), "Loaded: PROBE.XY");
  EXPECT_EQ(e->txtComment->text(), "Probe 1");
  EXPECT_FALSE(e->logic().list.Changed());
  EXPECT_EQ(dlg.messages.size(), 2u);  // no question before loading over an unchanged list
}

TEST_F(XyRoad, NoListIsGivenUpWithoutTheQuestion) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  // Opening the editor again from the main menu: Cancel keeps the list.
  dlg.answers = {MsgAnswer::Cancel};
  EXPECT_EQ(OpenEditor(), e);
  EXPECT_EQ(e->logic().list.Count(), 1);
  EXPECT_EQ(dlg.messages.size(), 1u);
  // From the diagram window's menu: No gives it up, a new editor opens.
  app.Show<FrmGraph2D>();
  FrmGraph2D* graph = app.Loaded<FrmGraph2D>();
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(graph->mnuManuXY->isEnabled());
  dlg.answers = {MsgAnswer::No};
  graph->mnuManuXY->trigger();
  QApplication::processEvents();
  EXPECT_EQ(dlg.messages.size(), 2u);
  ASSERT_TRUE(app.IsLoaded<FrmManuInput>());
  EXPECT_TRUE(app.Loaded<FrmManuInput>()->logic().list.Empty());
  // Loading a file over a changed list asks as well; Yes saves first.
  e = app.Loaded<FrmManuInput>();
  ASSERT_EQ(QApplication::focusWidget(), e->y[0]);
  TypePoint("5", "6");
  const std::string other = dir.write("OTHER.XY", CrLf({"other", "7;8"}));
  dlg.answers = {MsgAnswer::Yes};
  dlg.fileAnswers = {dir.file("KEPT.XY"), other};
  Click(e->cmdLoad);
  EXPECT_EQ(dir.read("KEPT.XY"), CrLf({"", ".5000000E+01;.6000000E+01"}));
  EXPECT_EQ(e->logic().list.Points(), Points({{7, 8}}));
  // The Esc key closes an unchanged list without a question.
  const std::size_t asked = dlg.messages.size();
  e->y[0]->setFocus();
  Key(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(app.IsLoaded<FrmManuInput>());
  EXPECT_EQ(dlg.messages.size(), asked);
}

// Nothing the user types, pastes or loads is dropped or changed without a word: a value single
// precision would make 0 is refused; a block that ends in an empty line is pasted; values beyond
// x and y, pasted or in a file, are not taken, and the user is told.
TEST_F(XyRoad, NothingIsDroppedOrChangedWithoutAWord) {
  FrmManuInput* e = OpenEditor();
  ASSERT_EQ(QApplication::focusWidget(), e->y[0]);
  TypePoint("1E-46", "2");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The x typed, \"1E-46\", lies closer to 0 than single precision holds: it would become 0.\r\nThe point is "
            "not taken.");
  EXPECT_TRUE(e->logic().list.Empty());

  QApplication::clipboard()->setText("1\t2\r\n3\t4\r\n\r\n");
  GoToCell(e, 0, kXColumn);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {3, 4}}));
  EXPECT_EQ(dlg.messages.size(), 1u);

  QApplication::clipboard()->setText("5\t6\t7\r\n");
  GoToCell(e, 1, kXColumn);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {5, 6}}));
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text,
            "Line 1 of the pasted text holds more values than x and y: the list took x and y, the values beyond them "
            "were not taken.");

  const std::string three = dir.write("THREE.XY", CrLf({"three columns", "1;2;3", "4;5;6"}));
  dlg.answers = {MsgAnswer::No};  // the pasted list is given up
  dlg.fileAnswers = {three};
  Click(e->cmdLoad);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {4, 5}}));
  ASSERT_EQ(dlg.messages.size(), 4u);
  EXPECT_EQ(dlg.messages[3].text, "The file " + three +
                                      ":\r\n2 lines, the first of them line 2, hold more values than x and y: only x "
                                      "and y were taken.");
}

// A typed x or y that holds no number is refused as a paste or a file refuses it, and the point
// stays as it was: in the input boxes, to add a point or to edit one, and in a cell of the grid.
TEST_F(XyRoad, ATypedValueWithoutANumberLeavesThePointAsItWas) {
  FrmManuInput* e = OpenEditor();
  ASSERT_EQ(QApplication::focusWidget(), e->y[0]);
  TypePoint("1", "2");
  TypePoint("-", "5");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "The x typed, \"-\", is not a number.\r\nThe point is not taken.");
  EXPECT_EQ(dlg.messages[0].title, "Execution not possible");
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}}));

  Click(e->optInputMode[1]);  // edit line 1
  ClickBox(e->y[1]);
  Type(".");
  Key(Qt::Key_Return);
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text, "The y typed, \".\", is not a number.\r\nThe point is not taken.");
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}}));

  GoToCell(e, 0, kYColumn);
  Type("e");
  Key(Qt::Key_Return);
  QApplication::processEvents();  // the message comes once the cell's editor has closed
  ASSERT_EQ(dlg.messages.size(), 3u);
  EXPECT_EQ(dlg.messages[2].text, "The y typed into line 1, \"e\", is not a number.\r\nPoint 1 keeps its value.");
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}}));
  EXPECT_EQ(e->Grid->model()->index(0, kYColumn).data().toString(), "2");

  // The same texts pasted are refused alike.
  QApplication::clipboard()->setText("-\t5\r\n");
  GoToCell(e, 0, kXColumn);
  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(dlg.messages.size(), 4u);
  EXPECT_EQ(dlg.messages[3].text, "Line 1 of the pasted text: x is not a number.");
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}}));
}

// Whole rows copied in the grid (number, off mark, x, y) paste back, each point with its mark.
TEST_F(XyRoad, WholeRowsCopiedInTheGridPasteBack) {
  FrmManuInput* e = EditorWithThreePoints();
  GoToCell(e, 0, kNumberColumn);
  for (int c = kNumberColumn; c < kYColumn; ++c) Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  const QString decimal = app.st.DecimalComma ? "3,5" : "3.5";
  EXPECT_EQ(QApplication::clipboard()->text(), "1\t\t1\t2\r\n2\toff\t" + decimal + "\t4\r\n3\t\t5\t6\r\n");

  GoToCell(e, 2, kNumberColumn);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {3.5f, 4, true}, {1, 2}, {3.5f, 4, true}, {5, 6}}));
  EXPECT_EQ(e->Grid->model()->index(3, kOffColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// "Save now?" answered Yes writes no file without a point: with every point switched off the
// window stays open and says why; with some switched off it says how many the file leaves out.
TEST_F(XyRoad, SaveNowWithSwitchedOffPoints) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  TypePoint("3", "4");
  for (int row : {0, 1}) {
    GoToCell(e, row, kOffColumn);
    Key(Qt::Key_Space);
  }
  const std::string path = dir.file("OFF.XY");
  dlg.answers = {MsgAnswer::Yes};
  dlg.fileAnswers = {path};
  Click(e->cmdEsc);
  ASSERT_EQ(app.Loaded<FrmManuInput>(), e) << "the window stays open";
  ASSERT_EQ(dlg.messages.size(), 3u);
  EXPECT_EQ(dlg.messages[0].text, "Data not yet saved.\r\n\r\nSave now?");
  EXPECT_EQ(dlg.messages[1].text,
            "All 2 points of the list are switched off: an X-Y file holds only the points switched on, and a file "
            "without a point is not written.\r\nSwitch on the points to be saved (their box \"off\" in the list).");
  EXPECT_EQ(dlg.messages[2].text, "The list was not saved and is kept.");
  EXPECT_TRUE(dlg.fileRequests.empty()) << "no save dialog";
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(e->logic().list.Changed());

  GoToCell(e, 0, kOffColumn);
  Key(Qt::Key_Space);  // point 1 on again
  dlg.messages.clear();
  dlg.answers = {MsgAnswer::Yes};
  Click(e->cmdEsc);
  EXPECT_FALSE(app.IsLoaded<FrmManuInput>());
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text,
            "1 switched-off point is not written to " + path + ": an X-Y file holds only the points switched on.");
  EXPECT_EQ(dir.read("OFF.XY"), CrLf({"", ".1000000E+01;.2000000E+01"}));
}

// A file whose second line is empty (a logger's CR CR LF line ends) loads: its delimiter is that
// of its first data line. A UTF-16 file is named as what it is, and the list stays.
TEST_F(XyRoad, AFileWithAnEmptySecondLineLoadsAndAUtf16FileIsNamed) {
  FrmManuInput* e = OpenEditor();
  ASSERT_NE(e, nullptr);
  const std::string logger = dir.write("LOGGER.XY", "from a logger\r\r\n1;2\r\r\n3,5;4\r\r\n");
  dlg.fileAnswers = {logger};
  Click(e->cmdLoad);
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {3.5f, 4}}));
  EXPECT_EQ(e->windowTitle(), "Loaded: LOGGER.XY");

  const std::string wide = dir.write("WIDE.XY", test::Utf16("c\r\n5;6\r\n", test::ByteOrder::LowFirst));
  dlg.fileAnswers = {wide};
  Click(e->cmdLoad);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "The file " + wide +
                                      " cannot be read.\r\nIt is not an 8-bit text file: it begins with the "
                                      "byte-order mark FF FE of a UTF-16 text. Save it as 8-bit text (ANSI or "
                                      "Latin-1).");
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {3.5f, 4}}));
  EXPECT_EQ(e->windowTitle(), "Loaded: LOGGER.XY");
}

// A block pasted with the number or the mark column current goes into x and y, whether by Ctrl+V
// or by the button; the list grows only by the points the block fills.
TEST_F(XyRoad, APasteAtTheNumberOrMarkColumnFillsXAndY) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  TypePoint("3", "4");
  QApplication::clipboard()->setText("5\t6\r\n7\t8\r\n9\t10\r\n");
  GoToCell(e, 1, kNumberColumn);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {5, 6}, {7, 8}, {9, 10}}));
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;

  GoToCell(e, 0, kOffColumn);
  Key(Qt::Key_Space);  // point 1 switched off; its mark stays when values are pasted over it
  QApplication::clipboard()->setText("11\t12\r\n");
  Click(e->cmdClipEinfuegen);
  EXPECT_EQ(e->logic().list.Points(), Points({{11, 12, true}, {5, 6}, {7, 8}, {9, 10}}));
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
}

// A list not saved when a logout ends the session is kept with every point and its off mark; the
// next start brings it back as it was and says what came back. A list whose points are all
// switched off comes back whole too.
TEST_F(XyRoad, AListKeptAtALogoutComesBackWithItsSwitchedOffPoints) {
  FrmManuInput* e = EditorWithThreePoints();
  const Outcome kept = Logout(app);
  ASSERT_TRUE(kept.ok);
  ASSERT_EQ(kept.messages.size(), 1u);
  EXPECT_EQ(kept.messages[0].text, "The X-Y list not saved (3 points, 1 of them switched off) is kept in " +
                                       dir.file(kKeptXyListName) +
                                       "; the next start takes it back into the X-Y editor.");

  dlg.messages.clear();
  e = NextStart();
  ASSERT_NE(e, nullptr) << "the X-Y editor is open again";
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {3.5f, 4, true}, {5, 6}}));
  EXPECT_EQ(e->Grid->model()->index(1, kOffColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(e->Grid->model()->index(0, kOffColumn).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The X-Y list that was not saved when the last session was ended from outside (a logout or a shutdown) is "
            "back in the X-Y editor: 3 points, 1 of them switched off. It is not saved yet.");

  // Every point switched off, then the next logout.
  for (int row : {0, 2}) {
    GoToCell(e, row, kOffColumn);
    Key(Qt::Key_Space);
  }
  ASSERT_TRUE(Logout(*nextApp).ok);
  dlg.messages.clear();
  e = NextStart();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2, true}, {3.5f, 4, true}, {5, 6, true}}));
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("is back in the X-Y editor: 3 points, all of them switched off."),
            std::string::npos)
      << dlg.messages[0].text;
  // Still to be saved: closing the editor asks.
  dlg.answers = {MsgAnswer::Cancel};
  Click(e->cmdEsc);
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text, "Data not yet saved.\r\n\r\nSave now?");
}

// A kept list that cannot be read is reported once, at the start that finds it, with where it is
// set aside and where what is left of its points is: "Load data" takes them into the list. The
// start after that is quiet.
TEST_F(XyRoad, ADamagedKeptListIsReportedOnceAndSetAside) {
  dir.write(kKeptXyListName, "QUORVEL X-Y list not saved 1\r\ncomment Probe\r\npoints 3\r\n1 2 0\r\n3 4 1\r\n");
  dlg.messages.clear();
  FrmManuInput* e = NextStart();
  ASSERT_EQ(dlg.messages.size(), 1u);
  const std::string& told = dlg.messages[0].text;
  EXPECT_NE(told.find("cannot be read"), std::string::npos) << told;
  EXPECT_NE(told.find("is set aside as " + dir.file(kDamagedKeptXyListName)), std::string::npos) << told;
  EXPECT_NE(told.find("is in the X-Y file " + dir.file(kDamagedKeptXyPointsName) + ": \"" +
                      e->cmdLoad->text().toStdString() + "\" of the X-Y editor takes it into the list."),
            std::string::npos)
      << told;
  EXPECT_TRUE(std::filesystem::exists(dir.file(kDamagedKeptXyListName)));

  ASSERT_NE(e, nullptr);
  dlg.fileAnswers = {dir.file(kDamagedKeptXyPointsName)};
  Click(e->cmdLoad);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {3, 4}}));
  EXPECT_EQ(e->txtComment->text(), "Probe");

  dlg.messages.clear();
  NextStart();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
}

TEST_F(XyRoad, ThePopupMenuPressesTheGridCommands) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  TypePoint("3", "4");
  TypePoint("5", "6");
  GoToCell(e, 0, kXColumn);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);  // rows 1 and 2, x and y marked
  QApplication::clipboard()->setText("");
  RightClick(e, 1, kYColumn);
  EXPECT_TRUE(w->PopupMenu()->isVisible());
  EXPECT_TRUE(w->Item("mnuCopy2")->isEnabled());
  EXPECT_TRUE(w->Item("mnuErase2")->isEnabled());
  EXPECT_FALSE(w->Item("mnuPaste2")->isEnabled());  // the clipboard holds no text
  w->Item("mnuCopy2")->trigger();
  ClosePopup();
  EXPECT_EQ(QApplication::clipboard()->text(), "1\t2\r\n3\t4\r\n");
  RightClick(e, 1, kYColumn);
  w->Item("mnuSubDelNull2")->trigger();
  ClosePopup();
  EXPECT_EQ(e->logic().list.Points(), Points({{0, 0}, {0, 0}, {5, 6}}));
  RightClick(e, 0, kXColumn);
  EXPECT_TRUE(w->Item("mnuPaste2")->isEnabled());
  w->Item("mnuPaste2")->trigger();  // at the cell clicked
  ClosePopup();
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {3, 4}, {5, 6}}));
  GoToCell(e, 1, kYColumn);
  Key(Qt::Key_Delete);
  EXPECT_EQ(e->logic().list.At(2).Y, 0);
  GoToCell(e, 1, kXColumn);
  dlg.answers = {MsgAnswer::Yes};
  w->Item("mnuSubDelLine2")->trigger();
  EXPECT_EQ(dlg.messages.back().text, "line 2 really remove?");
  EXPECT_EQ(dlg.messages.back().buttons, MsgButtons::YesNoDefaultNo);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {5, 6}}));
  GoToCell(e, 1, kXColumn);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "5\r\n");
}

TEST_F(XyRoad, AManipulationAppliedAndRefused) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  TypePoint("2", "0");
  Click(e->cmdManip);
  ASSERT_TRUE(e->fraManipulation->isVisible());
  EXPECT_FALSE(e->txtW->isEnabled());
  Click(e->optManip[1]);  // y = ln(y)
  Click(e->cmdExecManip);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Execution not possible");
  EXPECT_EQ(dlg.messages[0].text.substr(0, dlg.messages[0].text.find('\r')),
            "Point 2: the logarithm of y = 0 is not defined.");
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 2}, {2, 0}}));
  // y = y * W with W = 2,5 typed.
  Click(e->optManip[2]);
  ASSERT_TRUE(e->txtW->isEnabled());
  ClickBox(e->txtW);
  Type("2,5");
  Click(e->cmdExecManip);
  EXPECT_EQ(e->logic().list.Points(), Points({{1, 5}, {2, 0}}));
  EXPECT_TRUE(e->logic().list.Changed());
  // Esc closes the panel first; in a cell being edited it drops the edit and nothing more.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(e->fraManipulation->isVisible());
  EXPECT_TRUE(app.IsLoaded<FrmManuInput>());
  GoToCell(e, 0, kXColumn);
  Type("7");
  Key(Qt::Key_Escape);
  EXPECT_TRUE(app.IsLoaded<FrmManuInput>());
  EXPECT_EQ(e->logic().list.At(1).X, 1);
  EXPECT_EQ(dlg.messages.size(), 1u);
  // A cell left by a click on another cell takes what was typed.
  Type("7");
  ClickCell(e, 1, kNumberColumn);
  EXPECT_EQ(e->logic().list.At(1).X, 7);
}

TEST_F(XyRoad, TheListPrintedIntoAPdfFile) {
  FrmManuInput* e = EditorWithThreePoints("1,5", "3");
  const std::string pdf = dir.file("LIST.PDF");
  dlg.fileAnswers = {pdf};
  Click(e->cmdPrint);
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_EQ(dlg.messages[0].text.substr(0, 38), "No printer is set up on this computer.");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const auto lines = test::PdfTextLines(pdf);
  ASSERT_TRUE(lines.has_value());
  const QString decimal = app.st.DecimalComma ? "1,5" : "1.5";
  EXPECT_TRUE(lines->first().startsWith("List not saved, printed ")) << lines->first().toStdString();
  EXPECT_TRUE(lines->first().endsWith(" o'clock"));
  EXPECT_TRUE(lines->contains("X Y"));
  EXPECT_TRUE(lines->contains("1 " + decimal + " 2"));
  EXPECT_TRUE(lines->contains("3 5 6"));
  EXPECT_FALSE(lines->contains("2 3 4"));  // switched off
}

// The printed list names the file that holds it: not the curve the diagram window saved last, and
// no file while the list is not saved or changed since.
TEST_F(XyRoad, ThePrintedListNamesTheFileThatHoldsIt) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  TypePoint("3", "4");
  Click(e->optIsPoints[0]);  // as curve
  Click(e->cmdDrawManu);
  FrmGraph2D* graph = app.Loaded<FrmGraph2D>();
  ASSERT_NE(graph, nullptr);
  emit graph->mnuDesign->aboutToShow();
  graph->mnuKurvenDesign->trigger();
  dlg.fileAnswers = {dir.file("CURVE.XY")};
  Click(graph->cmdSaveCurveAsXY);
  ASSERT_TRUE(std::filesystem::exists(dir.file("CURVE.XY")));

  const auto heading = [&](const std::string& pdfName) {
    w->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(e->parentWidget()));
    QApplication::processEvents();
    dlg.fileAnswers = {dir.file(pdfName)};
    Click(e->cmdPrint);
    const auto lines = test::PdfTextLines(dir.file(pdfName));
    return lines && !lines->isEmpty() ? lines->first().toStdString() : std::string("no printed list");
  };
  std::string printed = heading("TYPED.PDF");
  EXPECT_TRUE(printed.starts_with("List not saved, printed ")) << printed;
  EXPECT_EQ(printed.find("CURVE"), std::string::npos) << printed;

  const std::string list = dir.file("LIST.XY");
  dlg.fileAnswers = {list};
  Click(e->cmdSave);
  printed = heading("SAVED.PDF");
  EXPECT_EQ(printed, "List from XY-data file " + QString::fromStdString(list).toUpper().toStdString());

  GoToCell(e, 0, kXColumn);
  Type("7");
  Key(Qt::Key_Return);
  printed = heading("CHANGED.PDF");
  EXPECT_TRUE(printed.starts_with("List not saved, printed ")) << printed;
}

TEST_F(XyRoad, DrawnAsACurveBesideACalculatedCurve) {
  FrmGraph2D* graph = DrawCalculatedCurve();
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->logic().curves.KurvenAnzahl, 1);
  const SkalierungRec range = app.st.AktSkalierung;
  emit graph->mnuMark->aboutToShow();
  EXPECT_TRUE(graph->mnuChartGraph->menuAction()->isEnabled());  // the calculation's other quantities

  FrmManuInput* e = OpenEditor();
  ASSERT_NE(e, nullptr);
  e->y[0]->setFocus();
  TypePoint("0,1", "2000");
  TypePoint("0,2", "2500");
  TypePoint("0,3", "9999");
  GoToCell(e, 2, kOffColumn);
  Key(Qt::Key_Space);
  Click(e->optIsPoints[0]);  // as curve
  Click(e->cmdDrawManu);
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 2);
  EXPECT_EQ(graph->logic().chart.curve(2).points,
            (std::vector<chart::Point>{chart::SinglePoint(0.1, 2000), chart::SinglePoint(0.2, 2500)}));
  EXPECT_EQ(app.st.AktSkalierung, range);  // the open diagram keeps its range

  // The curve saved from the diagram window's curves panel, with the delimiter chosen there,
  // reads into the editor.
  emit graph->mnuDesign->aboutToShow();  // the Design menu opened: "Curves" is enabled with a curve drawn
  graph->mnuKurvenDesign->trigger();
  QTabBar* pages = graph->tabKurven->tabBar();
  QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(1).center());  // the drawn points' page
  graph->cmbSep->setFocus();
  Key(Qt::Key_Down);
  EXPECT_EQ(app.st.Trennzeichen, ",");
  const std::string path = dir.file("CURVE.XY");
  dlg.fileAnswers = {path};
  Click(graph->cmdSaveCurveAsXY);
  EXPECT_EQ(dir.read("CURVE.XY"), CrLf({"Curve points", ".1000000E+00,.2000000E+04", ".2000000E+00,.2500000E+04"}));
  EXPECT_EQ(app.st.XYDateiName, path);
  Click(graph->cmdClipboard);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            ".1000000E+00\t.2000000E+04\r\n.2000000E+00\t.2500000E+04\r\n");
  // The editor, active again, shows the delimiter chosen in the diagram window.
  w->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(e->parentWidget()));
  QApplication::processEvents();
  EXPECT_EQ(e->cmbSep->currentText(), "Comma");
  dlg.answers = {MsgAnswer::No};
  dlg.fileAnswers = {path};
  Click(e->cmdLoad);
  EXPECT_EQ(e->logic().list.Points(), Points({{0.1f, 2000}, {0.2f, 2500}}));

  // Every point switched off: nothing is handed over.
  GoToCell(e, 0, kOffColumn);
  Key(Qt::Key_Space);
  Key(Qt::Key_Down);
  Key(Qt::Key_Space);
  dlg.messages.clear();
  Click(e->cmdDrawManu);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "at least one active point!");
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 2);
}

TEST_F(XyRoad, PointsDrawnIntoANewDiagramTakeTheirOwnRange) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  TypePoint("3", "4");
  Click(e->cmdDrawManu);  // as points
  FrmGraph2D* graph = app.Loaded<FrmGraph2D>();
  ASSERT_NE(graph, nullptr);
  // At the top of the right edge of the main window's area (80 twips from it), beside the editor.
  const QWidget* frame = graph->parentWidget();
  const QSize area = frame->parentWidget()->size();
  ASSERT_LT(frame->width(), area.width());
  EXPECT_EQ(frame->y(), 0);
  EXPECT_EQ(frame->geometry().right(), area.width() - 1 - Tw(80));
  EXPECT_FLOAT_EQ(app.st.AktSkalierung.XMin, 0.9f);
  EXPECT_FLOAT_EQ(app.st.AktSkalierung.YMax, 4.1f);
  EXPECT_EQ(app.st.AktSkalierung.Titel, "Points y(x)");
  EXPECT_EQ(graph->logic().pointSet.PunktsetAnzahl, 1);
  EXPECT_EQ(graph->logic().chart.series(2, 1).points.size(), 2u);
  EXPECT_EQ(graph->logic().curves.KurvenAnzahl, 0);
  // No calculation in this session: "More Functions" has nothing to draw from, and is not offered.
  emit graph->mnuMark->aboutToShow();
  EXPECT_FALSE(graph->mnuChartGraph->menuAction()->isEnabled());
}

TEST_F(XyRoad, TheDelimiterListFollowsTheProgramsDelimiter) {
  FrmManuInput* e = OpenEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->cmbSep->currentText(), "Semicolon");
  // Another window changes the delimiter; the editor shows it when it is active again.
  app.Show<FrmGraph2D>();
  app.st.Trennzeichen = "\t";
  w->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(e->parentWidget()));
  QApplication::processEvents();
  EXPECT_EQ(e->cmbSep->currentText(), "Tab");
  // Chosen in the list, it is the program's; the diagram window shows it when it is active.
  e->cmbSep->setFocus();
  Key(Qt::Key_Up);
  EXPECT_EQ(app.st.Trennzeichen, ",");
  FrmGraph2D* graph = app.Loaded<FrmGraph2D>();
  ASSERT_NE(graph, nullptr);
  w->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(graph->parentWidget()));
  QApplication::processEvents();
  EXPECT_EQ(graph->cmbSep->currentText(), "Delimiter Comma");
  ASSERT_EQ(graph->cmbSep->count(), 3);
  EXPECT_EQ(graph->cmbSep->itemText(2), "Delimiter Tab");
}

TEST_F(XyRoad, LeavingTheProgramAsksAboutAChangedList) {
  FrmManuInput* e = OpenEditor();
  TypePoint("1", "2");
  dlg.answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(w->close());
  EXPECT_EQ(app.Loaded<FrmManuInput>(), e);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "Data not yet saved.\r\n\r\nSave now?");
  dlg.answers = {MsgAnswer::No};
  EXPECT_TRUE(w->close());
  EXPECT_FALSE(app.IsLoaded<FrmManuInput>());
}

}  // namespace
}  // namespace qv
