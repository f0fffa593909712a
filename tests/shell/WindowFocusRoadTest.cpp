// Which window is in front with the keyboard, as a user meets it on the sample project (ammonia
// synthesis). After a message box, a file dialog, the colour dialog or a modal window closes, the
// window the user worked in; after a child window closes, the window it was opened from; a window
// a command opens is in front. The program's real dialogs are shown, each belonging to the window
// that asked, and answered as a user answers them.
#include "calculation/ConditionsWindow.h"
#include "common/gui/WindowFocus.h"
#include "common/gui/WindowKit.h"
#include "definition/ModelWindow.h"
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartView.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"
#include "editor/EditorFields.h"
#include "editor/SubstanceEditorWindow.h"
#include "results/GibbsWindow.h"
#include "results/ResultTextWindows.h"
#include "results/ResultWindow.h"
#include "support/FileDialogWays.h"
#include "support/HangLimit.h"
#include "support/PdfPrinter.h"
#include "support/RealDialogWindows.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <qcustomplot.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {
class FrmJOBACK;

namespace {

constexpr int kPollMs = 10;  // how often a user looks whether the dialog is up
// How long what the window system activated is watched to stay so. A loaded machine gets fewer
// events through in this time, which may let a late change pass, but never fails a window that stays.
constexpr int kSettleMs = 100;

// How the user answers a dialog.
using Answer = std::function<void(QWidget* dialog)>;

void PressNo(QWidget* dialog) {
  auto* box = qobject_cast<QMessageBox*>(dialog);
  ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
  QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
}
void PressEnter(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }
void ClickCancel(QWidget* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Cancel)) << dialog->metaObject()->className();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}
void ClickOk(QWidget* dialog) {
  auto* ok = dialog->findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr) << dialog->metaObject()->className();
  QTest::mouseClick(ok, Qt::LeftButton);
}

// A widget as the messages name it: its name and class, and the window or frame it lies in.
std::string NameOf(const QWidget* w) {
  if (!w) return "none";
  const QWidget* in = w;
  while (!in->isWindow() && !qobject_cast<const QMdiSubWindow*>(in)) in = in->parentWidget();
  return QString("%1 (%2) in \"%3\"")
      .arg(w->objectName(), w->metaObject()->className(), in->windowTitle())
      .toStdString();
}

// Answers the next modal dialogs (one, or `count` in a row) once each is up, and keeps what it saw
// of the last: the window it belongs to and the control of that window that had the keyboard.
class NextDialog {
 public:
  explicit NextDialog(Answer answer, int count = 1)
      : answer_(std::move(answer)), left_(count), before_(QApplication::activeModalWidget()) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    QObject::connect(&deadline_, &QTimer::timeout, &poll_, &QTimer::stop);
    poll_.start(kPollMs);
    deadline_.setSingleShot(true);
    deadline_.start(test::kHangAfterMs);  // a dialog that does not come up by then never does
  }
  bool answered = false;
  QString kind;               // the dialog's class
  QPointer<QWidget> belongs;  // the top-level window it belongs to
  QPointer<QWidget> worked;   // the control of that window that had the keyboard

 private:
  void Look() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == before_ || dialog == last_ || answered) return;
    last_ = dialog;
    answered = --left_ == 0;
    if (answered) poll_.stop();
    kind = dialog->metaObject()->className();
    belongs = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    worked = belongs ? belongs->focusWidget() : nullptr;
    answer_(dialog);
  }
  Answer answer_;
  int left_;                  // dialogs still to answer
  QPointer<QWidget> before_;  // a modal window already up, which the dialog comes from
  QPointer<QWidget> last_;    // the dialog answered last
  QTimer poll_, deadline_;
};

struct FocusRoad : test::RealDialogWindows {
  QMdiSubWindow* FrameOf(QWidget* window) const { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }
  QWidget* TopFrame() const {
    const QList<QMdiSubWindow*> stack = w->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    return stack.isEmpty() ? nullptr : stack.last();
  }

  // The window is in front with the keyboard, once the window system has activated it, and stays
  // so: in the main window's area its frame is the active one and on top; the focus is on
  // `control`, or on a control of the window when none is named.
  ::testing::AssertionResult InFront(QWidget* window, QWidget* control = nullptr) {
    if (!window) return ::testing::AssertionFailure() << "no window";
    const auto holds = [&] {
      QWidget* focus = QApplication::focusWidget();
      const bool framed = FrameOf(window) != nullptr;
      const bool active = framed
                              ? QApplication::activeWindow() == w.get() &&
                                    w->mdiArea()->activeSubWindow() == FrameOf(window) && TopFrame() == FrameOf(window)
                              : QApplication::activeWindow() == window;
      return active && focus && window->isAncestorOf(focus) && (!control || focus == control);
    };
    // Waits until it holds (or the time is up); whether it still holds once the windows settled is
    // the answer.
    static_cast<void>(QTest::qWaitFor(holds, test::kHangAfterMs));
    QTest::qWait(kSettleMs);
    if (holds()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "wanted " << NameOf(control ? control : window) << "; active window "
                                         << NameOf(QApplication::activeWindow()) << ", active frame "
                                         << NameOf(w->mdiArea()->activeSubWindow()) << ", frame on top "
                                         << NameOf(TopFrame()) << ", focus " << NameOf(QApplication::focusWidget());
  }

  // The window is in front with the keyboard after a dialog, and stays so when the window system
  // activates the main window again, as a window manager does when a dialog closes.
  ::testing::AssertionResult StaysInFront(QWidget* window, QWidget* control = nullptr) {
    if (auto result = InFront(window, control); !result) return result;
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(w.get());
    return InFront(window, control) << " after the main window was activated again";
  }

  // Runs `ask`, which brings up a dialog (or `count` in a row), and answers it.
  ::testing::AssertionResult Asked(const std::function<void()>& ask, Answer answer, NextDialog** seen = nullptr,
                                   int count = 1) {
    auto next = std::make_unique<NextDialog>(std::move(answer), count);
    ask();
    QApplication::processEvents();
    if (!next->answered) return ::testing::AssertionFailure() << "no dialog came up";
    if (seen) *seen = next.release();
    return ::testing::AssertionSuccess();
  }

  FrmCalcResults* Calculate() {
    Click(app->Loaded<FrmConditions>(), "cmdWeiter_1");
    return app->Loaded<FrmCalcResults>();
  }
  // "Diagram Fu(Xi)" in the result window, "Draw Curve" in the modal choice.
  FrmGraph2D* Draw(FrmCalcResults* results) {
    EXPECT_TRUE(Asked([&] { Click(results, "cmdGrafik"); }, ClickOk));
    return app->Loaded<FrmGraph2D>();
  }
  // "List of results": it opens in front of the result window, its text taking the keyboard.
  FrmResultTabelle* OpenListOfResults(FrmCalcResults* results) {
    Click(results, "cmdDetails");
    auto* list = app->Loaded<FrmResultTabelle>();
    EXPECT_TRUE(list && StaysInFront(list, list->textBox));
    return list;
  }
  FrmBankEdit* OpenEditor(int substance) {
    w->Item(QString("mnuSubEdit%1").arg(substance))->trigger();
    QApplication::processEvents();
    return app->Loaded<FrmBankEdit>();
  }
};

// Each dialog of the diagram window, asked from its menus and buttons and answered No or cancelled:
// the dialog belongs to the main window the diagram lies in, and afterwards the diagram is in
// front with the keyboard where it was.
TEST_F(FocusRoad, AfterEachDialogOfTheDiagramTheDiagramIsInFrontWithTheKeyboard) {
  FrmCalcResults* results = Calculate();
  ASSERT_NE(results, nullptr);
  FrmGraph2D* graph = Draw(results);
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(InFront(graph)) << "opened by the choice, the diagram is in front once the choice has closed";
  QCustomPlot& plot = graph->Chart2D1->plot();
  const chart::Point point = graph->logic().chart.curve(1).points.at(40);
  const auto pixel = [&] {
    const chart::Point px = chart::DataToPixel(graph->Chart2D1->Frame(), 1, point);
    return QPoint(static_cast<int>(px.x), static_cast<int>(px.y));
  };
  struct Case {
    const char* path;
    std::function<void()> ask;
    Answer answer;
    const char* kind;
  };
  const std::vector<Case> cases = {
      {"a curve point's deletion, answered No",
       [&] {
         QTest::mouseClick(&plot, Qt::RightButton, {}, pixel());  // the curve's page
         QTest::mouseClick(&plot, Qt::LeftButton, {}, pixel());
       },
       PressNo, "QMessageBox"},
      {"the design saved", [&] { graph->mnuSaveCFG->trigger(); }, ClickCancel, "QFileDialog"},
      {"a design imported", [&] { graph->mnuLoadCFG->trigger(); }, ClickCancel, "QFileDialog"},
      {"an image file",
       [&] {
         graph->mnuBild[2]->trigger();
         Click(graph, "cmdPrint");
       },
       ClickCancel, "QFileDialog"},
      {"the curve saved as *.XY",
       [&] {
         graph->mnuKurvenDesign->trigger();
         Click(graph, "cmdSaveCurveAsXY");
       },
       ClickCancel, "QFileDialog"},
      {"the preset colour", [&] { Click(graph, "cmdFarbVorwahl"); }, ClickCancel, "QColorDialog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    NextDialog* seen = nullptr;
    ASSERT_TRUE(Asked(c.ask, c.answer, &seen));
    const std::unique_ptr<NextDialog> dialog(seen);
    EXPECT_EQ(dialog->kind, c.kind);
    EXPECT_EQ(dialog->belongs, w.get()) << NameOf(dialog->belongs);
    ASSERT_TRUE(dialog->worked && graph->isAncestorOf(dialog->worked)) << NameOf(dialog->worked);
    EXPECT_TRUE(StaysInFront(graph, dialog->worked->isVisible() ? dialog->worked.data() : nullptr));
  }
  EXPECT_EQ(graph->logic().chart.curve(1).points.at(40), point) << "No keeps the point";
}

// Two messages of one step, the second shown before the window system has activated the main
// window again after the first: both belong to the main window, and afterwards the conditions
// window has the keyboard on "Continue >", which the user pressed.
TEST_F(FocusRoad, AfterTwoMessagesInARowTheWindowThatAskedHasTheKeyboard) {
  auto* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  // Liquid and vapour at 300 K from pure ammonia: nitrogen has no vapour pressure there (a
  // warning), and the liquid is refused without Henry's law for it.
  auto* phases = Find<QComboBox>(conditions, "cmbPhasen");
  ASSERT_NE(phases, nullptr);
  phases->setFocus();
  QTest::keyClick(phases, Qt::Key_Down);
  ASSERT_EQ(app->st.PhaseChoice, kPhaseVapourLiquid);
  for (const auto& [box, text] :
       {std::pair{"txtTP(0)", "300"}, {"txtCInput(1)", "0"}, {"txtCInput(2)", "0"}, {"txtCInput(3)", "1"}}) {
    Find<QWidget>(conditions, box)->setFocus();
    QApplication::processEvents();  // the focus selects the box's text, which the typing replaces
    TypeAndEnter(text);
  }
  auto* start = Find<QPushButton>(conditions, "cmdWeiter_1");
  start->setFocus();
  NextDialog* seen = nullptr;
  ASSERT_TRUE(Asked([&] { QTest::keyClick(start, Qt::Key_Space); }, PressEnter, &seen, 2));
  const std::unique_ptr<NextDialog> second(seen);
  EXPECT_EQ(second->kind, "QMessageBox");
  EXPECT_EQ(second->belongs, w.get()) << NameOf(second->belongs);
  EXPECT_FALSE(app->IsLoaded<FrmCalcResults>() && app->Loaded<FrmCalcResults>()->isVisible());
  EXPECT_TRUE(StaysInFront(conditions, start));
}

// "< Models" opens the models in front of the conditions window. Its "Data Diagnosis" message
// belongs to the main window the models lie in, and the models stay in front while it is up and
// after it, with the keyboard on the button. "Models OK" brings the conditions window back as it
// opens, in front with the keyboard in its temperature box: typing goes there at once.
TEST_F(FocusRoad, TheModelsStayInFrontOfTheConditionsAndGiveThemBackWithTheKeyboard) {
  auto* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  auto* temperature = Find<QLineEdit>(conditions, "txtTP(0)");
  ASSERT_TRUE(InFront(conditions, temperature));
  Click(conditions, "cmdGoToModels");
  QWidget* models = app->LoadedWidget(KeyOf<FrmKModell>());
  ASSERT_NE(models, nullptr);
  ASSERT_TRUE(InFront(models));
  auto* diagnosis = Find<QPushButton>(models, "cmdDataState");
  ASSERT_NE(diagnosis, nullptr);
  diagnosis->setFocus();
  bool modelsOnTopMeanwhile = false;
  const auto lookThenClose = [&](QWidget* message) {
    QTest::qWait(kSettleMs);  // the window system has drawn the windows behind the message
    modelsOnTopMeanwhile = TopFrame() == FrameOf(models) && w->mdiArea()->activeSubWindow() == FrameOf(models);
    PressEnter(message);
  };
  NextDialog* seen = nullptr;
  ASSERT_TRUE(Asked([&] { QTest::keyClick(diagnosis, Qt::Key_Space); }, lookThenClose, &seen));
  const std::unique_ptr<NextDialog> message(seen);
  EXPECT_EQ(message->kind, "QMessageBox");
  EXPECT_EQ(message->belongs, w.get()) << NameOf(message->belongs);
  EXPECT_TRUE(modelsOnTopMeanwhile) << "frame on top " << NameOf(TopFrame());
  EXPECT_TRUE(StaysInFront(models, diagnosis));

  Click(models, "cmdOKModell");
  ASSERT_EQ(app->Loaded<FrmConditions>(), conditions);
  EXPECT_TRUE(StaysInFront(conditions, temperature));
  QTest::keyClicks(QApplication::focusWidget(), "650");
  EXPECT_EQ(temperature->text(), "650");
}

// "Save actual session as": the file named in the file dialog, then the comment box offers the
// project's comment, which it shows whole (the sample's is some 70 characters), and Enter keeps it.
TEST_F(FocusRoad, TheCommentBoxOfSaveShowsTheWholeCommentItOffers) {
  const std::string comment = app->st.ProjectComment;
  ASSERT_GT(comment.size(), 60u);
  const std::string saved = dir.file("SAVED.PJ6");
  int shownWidth = 0, wantedWidth = 0;
  QString offered;
  const auto answer = [&](QWidget* dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      test::ChooseFile(files, saved);
      return;
    }
    auto* box = dialog->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
    offered = box->text();
    shownWidth = box->contentsRect().width();
    wantedWidth = box->fontMetrics().horizontalAdvance(box->text());
    PressEnter(dialog);
  };
  NextDialog* seen = nullptr;
  ASSERT_TRUE(Asked([&] { w->Item("mnuSaveProject")->trigger(); }, answer, &seen, 2));
  const std::unique_ptr<NextDialog> last(seen);
  EXPECT_EQ(last->kind, "QInputDialog");
  EXPECT_EQ(offered.toStdString(), comment);
  EXPECT_GE(shownWidth, wantedWidth) << "the comment is cut off";
  EXPECT_EQ(app->st.ProjectComment, comment);
  EXPECT_TRUE(std::filesystem::exists(saved));
}

// A window the data editor opens is in front with the keyboard; closed with Esc, it gives the
// activation back to the editor, whose button that opened it has the keyboard again, not to the
// first window of the main window's area (the conditions window).
TEST_F(FocusRoad, AChildWindowOfTheEditorClosedWithEscGivesTheEditorBack) {
  struct Case {
    const char* path;
    int tab;
    const char* option;  // chosen before, if any
    const char* button;  // the editor's button that opens the child window
  };
  const std::vector<Case> cases = {
      {"the property diagram", kTabCpVapour, "optCpv(0)", "cmdcpVGraph"},
      {"the element-exergy sheet", kTabSingleValues, "", "cmdExHelp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FrmBankEdit* editor = OpenEditor(3);
    ASSERT_NE(editor, nullptr);
    editor->SSTab1->setCurrentIndex(c.tab);
    if (*c.option) Click(editor, c.option);
    auto* opener = Find<QPushButton>(editor, c.button);
    ASSERT_NE(opener, nullptr);
    opener->setFocus();
    QTest::keyClick(opener, Qt::Key_Space);  // pressed with the keyboard
    const QPointer<QMdiSubWindow> child = w->mdiArea()->activeSubWindow();
    ASSERT_TRUE(child && child != FrameOf(editor)) << NameOf(child);
    ASSERT_TRUE(InFront(child->widget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(StaysInFront(editor, opener));
    EXPECT_TRUE(child.isNull()) << "closed";
  }
}

// The Gibbs-function window is a modal window of the result window. A message it asks for belongs
// to it, and it has the keyboard again afterwards; once it has closed, the result window has the
// keyboard on the button that opened it, and "List of results" opens in front of the result
// window with its text taking the keyboard.
TEST_F(FocusRoad, AfterTheGibbsWindowTheResultWindowAndThenTheListOfResultsAreInFront) {
  auto printer = std::make_unique<test::PdfPrinter>();
  printer->hasPrinter = false;  // printing asks whether to print into a PDF file instead
  app->printer = std::move(printer);
  FrmCalcResults* results = Calculate();
  ASSERT_NE(results, nullptr);
  auto* gibbsButton = Find<QPushButton>(results, "cmdGFenster");
  ASSERT_NE(gibbsButton, nullptr);
  gibbsButton->setEnabled(true);  // offered for vapour-liquid runs; the window shows any run
  gibbsButton->setFocus();
  std::unique_ptr<NextDialog> question;
  const auto useGibbsWindow = [&](QWidget* gibbs) {
    EXPECT_TRUE(InFront(gibbs));
    NextDialog* seen = nullptr;
    EXPECT_TRUE(Asked([&] { Click(gibbs, "cmdprintWin"); }, PressNo, &seen));
    question.reset(seen);
    EXPECT_EQ(question->belongs, gibbs) << NameOf(question->belongs);
    EXPECT_TRUE(InFront(gibbs, gibbs->findChild<QWidget*>("cmdprintWin")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  };
  NextDialog* seen = nullptr;
  ASSERT_TRUE(Asked([&] { QTest::keyClick(gibbsButton, Qt::Key_Space); }, useGibbsWindow, &seen));
  const std::unique_ptr<NextDialog> gibbs(seen);
  EXPECT_EQ(gibbs->kind, "qv::FrmGFenster");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->kind, "QMessageBox");
  EXPECT_TRUE(StaysInFront(results, gibbsButton));

  FrmResultTabelle* list = OpenListOfResults(results);
  ASSERT_NE(list, nullptr);
}

// The estimation opened from the data editor is in front with the keyboard in its first count box,
// also when an estimation already open is replaced; closed with Esc, it gives the editor back.
TEST_F(FocusRoad, TheEstimationOpensInFrontOfTheEditorAndGivesItBack) {
  FrmBankEdit* editor = OpenEditor(3);
  ASSERT_NE(editor, nullptr);
  for (const char* button : {"cmdJOBACKbildung", "cmdJOBACKCritData"}) {
    SCOPED_TRACE(button);
    Click(editor, button);
    QWidget* estimation = app->LoadedWidget(KeyOf<FrmJOBACK>());
    ASSERT_NE(estimation, nullptr);
    EXPECT_TRUE(StaysInFront(estimation, estimation->findChild<QWidget*>("txtInkr(0)")));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(app->IsLoaded<FrmJOBACK>());
  EXPECT_TRUE(StaysInFront(editor, Find<QWidget>(editor, "cmdJOBACKCritData")));
}

// Edits not applied in the data editor, and the user asks for a new project or closes the main
// window: the editor's Close question comes up, belonging to the main window, and after No the
// editor is in front with the keyboard in the box typed into.
TEST_F(FocusRoad, NoToTheEditorsQuestionBeforeTheProjectGoesKeepsTheEditorInFront) {
  FrmBankEdit* editor = OpenEditor(2);
  ASSERT_NE(editor, nullptr);
  editor->SSTab1->setCurrentIndex(EditorFields()[box::Tb].tab);
  auto* box = Find<QLineEdit>(editor, Indexed("pp", box::Tb));
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, "78");
  ASSERT_TRUE(editor->Model().DataChanged());
  const QString typed = box->text();
  struct Case {
    const char* action;
    std::function<void()> ask;
  };
  const std::vector<Case> cases = {
      {"New project", [this] { w->Item("mnuProjekt_neu")->trigger(); }},
      {"the main window's close box", [this] { w->close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    NextDialog* seen = nullptr;
    ASSERT_TRUE(Asked(c.ask, PressNo, &seen));
    const std::unique_ptr<NextDialog> question(seen);
    EXPECT_EQ(question->kind, "QMessageBox");
    EXPECT_EQ(question->belongs, w.get()) << NameOf(question->belongs);
    EXPECT_TRUE(StaysInFront(editor, box));
    EXPECT_EQ(box->text(), typed);
    EXPECT_TRUE(w->isVisible());
  }
}

// Every file dialog of the program is asked through its dialog seam by the window the user works
// in. Each window of the program (the registry walked: a window added later is walked as well),
// opened on the sample project after a calculation with the keyboard in one of its controls, asks
// for a file in every way a file dialog closes (cancelled, its "File not found" confirmed, its
// question whether to replace a file answered No): afterwards that control has the keyboard again.
// Offscreen, as without a window manager, no window is active when a dialog or a box closes.
TEST_F(FocusRoad, AfterEveryFileDialogTheWindowThatAskedHasTheKeyboard) {
  ASSERT_NE(Calculate(), nullptr);
  app->execModal = [](QDialog* d) {  // a modal window is shown and used
    d->show();
    return 0;
  };
  const std::vector<WindowKey> windows = app->RegisteredWindows();
  ASSERT_GT(windows.size(), 20u);
  int walked = 0;
  for (WindowKey key : windows) {
    QWidget* window = app->Load(key);
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->metaObject()->className());
    if (qobject_cast<QDialog*>(window))
      app->ShowModal(key);
    else
      app->Show(key);
    if (!window->isVisible()) continue;  // a window that has nothing to show on this project closes at once
    BringForward(window);
    const auto inIt = [window] { return window->isAncestorOf(QApplication::focusWidget()); };
    ASSERT_TRUE(QTest::qWaitFor(inIt, test::kHangAfterMs)) << "no control of the window has the keyboard";
    QWidget* control = QApplication::focusWidget();
    ASSERT_TRUE(test::HasTheKeyboard(control));
    test::ExpectKeyboardBackAfterEveryFileDialog(app->dlg, control, folder.string(), dir.file("AMMONIA.PJ6"));
    ++walked;
  }
  EXPECT_GT(walked, 20);
}

// The result window activated in the main window's area puts the keyboard into its first box; a
// click into another of its boxes keeps the keyboard there. The main window's own activation after
// a dialog is not the result window's: it leaves the keyboard in the list of results.
TEST_F(FocusRoad, TheResultWindowsActivationTakesTheKeyboardOnlyWhenItIsItsOwn) {
  FrmCalcResults* results = Calculate();
  ASSERT_NE(results, nullptr);
  FrmResultTabelle* list = OpenListOfResults(results);
  ASSERT_NE(list, nullptr);

  w->mdiArea()->setActiveSubWindow(FrameOf(results));  // as the menu "Window" does
  EXPECT_TRUE(StaysInFront(results, Find<QWidget>(results, "txtdeltaG0(1)")));
  w->mdiArea()->setActiveSubWindow(FrameOf(list));
  ASSERT_TRUE(InFront(list, list->textBox));
  QWidget* extent = Find<QWidget>(results, "txtXi(1)");
  ASSERT_TRUE(extent && extent->isVisible());
  QTest::mouseClick(extent, Qt::LeftButton);
  EXPECT_TRUE(StaysInFront(results, extent));
}

}  // namespace
}  // namespace qv
