// Every number box of every window of the main program (every box the window kit marks as one),
// tried with texts that hold no number or more than a number, typed as a user types them and
// taken with Enter. Each is either refused with a message that quotes it, after which the keyboard
// is in the box with its text selected, or left without a trace: the project keeps every value,
// the box keeps the text typed (or gets its value back), and no other text of the window changes
// but to nothing (what cannot be formed) or to a refusal that quotes the text. Never a 0 or the
// leading number in silence. The windows are walked on the sample project, each on its own start,
// opened as a user opens them; a box a window shows only in some state is reached by putting the
// window in that state first, and a kind of box no window showed fails the walk.
#include "calculation/ConditionsWindow.h"
#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "definition/ParameterWindows.h"
#include "diagrams/DiagramStateLink.h"
#include "diagrams/DiagramWindows.h"
#include "diagrams/Graph2DWindow.h"
#include "editor/EstimationOpening.h"
#include "editor/EstimationTarget.h"
#include "editor/EstimationWindow.h"
#include "editor/SubstanceEditor.h"
#include "editor/SubstanceEditorWindow.h"
#include "results/ResultWindow.h"
#include "shell/ProjectFile.h"
#include "support/CompletingBoxes.h"
#include "support/PdfPrinter.h"
#include "support/SampleWindows.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv {

namespace {

// What is left of a number broken off or doubled: a lone sign, point or exponent, a number with a
// sign, an exponent or a second point after it, two numbers in a row, one beyond the range, and
// blanks alone.
std::vector<std::string> NoNumberTexts() {
  std::vector<std::string> texts = {"e", "-", ".", "--1", "1,2,3", "E5", "1e999", "-1e999", "   "};
  for (const char* number : {"373", "-2.5", "1e3"})
    for (const char* tail : {"-", "e", ".."}) texts.push_back(std::string(number) + tail);
  return texts;
}

bool Blank(const std::string& text) { return Trim(text).empty(); }

// Whether a user types the text into a number box key by key; the rest is pasted.
bool Typable(const std::string& text) {
  return text.find_first_not_of("0123456789eE.,-") == std::string::npos && !text.empty();
}

// The values the project keeps: those of its file and those the windows keep besides.
std::vector<std::string> ProjectValues(const ProjectState& st) {
  std::vector<std::string> values = FormatProjectFile(st, "", "");
  for (const std::vector<double>* list : {&st.DeltaRG0, &st.XiInput, &st.n0})
    for (double x : *list) values.push_back(GeneralNumber(x));
  for (double x : {st.XiBegin, st.XiEnd, st.SumN0Mix, st.T_Input, st.p_Input}) values.push_back(GeneralNumber(x));
  return values;
}

// The texts a window shows, by control (and cell of a table). The spin boxes are left out: they show
// what the chart measured when it was drawn last (a margin fitted to the numbers of an axis), which
// follows the chart's drawing, not what is typed.
using ShownTexts = std::map<std::pair<const QObject*, int>, std::string>;
ShownTexts TextsOf(QWidget* window) {
  ShownTexts shown;
  for (QLabel* label : window->findChildren<QLabel*>()) shown[{label, 0}] = label->text().toStdString();
  for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) shown[{edit, 0}] = edit->text().toStdString();
  for (QTableWidget* table : window->findChildren<QTableWidget*>())
    for (int row = 0; row < table->rowCount(); ++row)
      for (int column = 0; column < table->columnCount(); ++column)
        if (const QTableWidgetItem* item = table->item(row, column))
          shown[{table, row * table->columnCount() + column}] = item->text().toStdString();
  return shown;
}

// The boxes that Enter moves on to another value (the stoichiometric matrix's input line goes to
// the next cell): typed into, and judged as typed, without Enter.
bool EnterMovesOn(const std::string& kind) { return kind == "qv::FrmStoechioMatrix/txtInput"; }

// A kind of box: its window's class and its name without the index ("qv::FrmConditions/txtCInput").
std::string KindOf(const QWidget* window, const QWidget* box) {
  QString name = box->objectName();
  name.remove(QRegularExpression("\\(\\d+\\)$"));
  return std::string(window->metaObject()->className()) + "/" + name.toStdString();
}

// How a window is opened as a user opens it, where the registry's opening shows fewer of its boxes,
// and the states it is brought into one after the other, each walked: every kind of number box
// the window has is shown in one of them.
struct WindowStates {
  std::function<QWidget*()> open;                     // nullptr: as the registry opens it
  std::vector<std::function<void(QWidget*)>> states;  // each followed by a walk
};

class TypedValuesWalk : public test::SampleWindows {
 protected:
  void SetUp() override {
    SampleWindows::SetUp();
    UsePdfPrinter();
  }
  // A print goes into a file, never to a dialog that waits.
  void UsePdfPrinter() {
    auto pdf = std::make_unique<test::PdfPrinter>();
    pdf->pdf = dir.file("walk.pdf");
    app->printer = std::move(pdf);
  }

  // The tab page that holds the control comes forward, as a click on its tab brings it.
  static void ShowPageOf(QWidget* control) {
    for (QWidget* page = control; page && !page->isWindow(); page = page->parentWidget())
      if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(page);
    QApplication::processEvents();
  }

  QAction* Action(QWidget* window, const char* name) {
    auto* action = window->findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }

  std::map<std::string, WindowStates> States() {
    std::map<std::string, WindowStates> states;
    // The editor on a substance of the project, as its menu item opens it: every box on its tab.
    states["qv::FrmBankEdit"].open = [this]() -> QWidget* {
      w->Item("mnuSubEdit1")->trigger();
      return app->Loaded<FrmBankEdit>();
    };
    // The total typed where the amounts are not; the frame of the given extents.
    states["qv::FrmConditions"].states = {[this](QWidget* c) { Click(c, "chkSumIsVariable"); },
                                          [this](QWidget* c) {
                                            Click(c, "chkSumIsVariable");
                                            Click(c, "optXi(1)");
                                            Click(c, "cmdXiInput");
                                          }};
    // After "Continue >" with manual constants: delta(R)G0 typed, then K.
    states["qv::FrmCalcResults"].open = [this]() -> QWidget* {
      app->st.ManualK = true;
      Click(app->Loaded<FrmConditions>(), "cmdWeiter_1");
      return app->Loaded<FrmCalcResults>();
    };
    states["qv::FrmCalcResults"].states = {[this](QWidget* r) { Click(r, "optInput_K(1)"); }};
    // The parameters of the Wilson model, with their temperature functions.
    states["qv::FrmGEInput"].open = [this]() -> QWidget* {
      app->st.GEModel = kGeWilson;
      app->st.GEParUnit = kParJoulePerMol;
      return app->Show<FrmGEInput>();
    };
    // The estimation of the critical data, whose results may be typed over.
    states["qv::FrmJOBACK"].open = [this]() -> QWidget* {
      app->Get<EstimationOpening>()->OpenEstimation(kEstimateCriticalData);
      return app->Loaded<FrmJOBACK>();
    };
    // The user's range of the x axis, on its page.
    states["qv::FrmOptions"].states = {[this](QWidget* o) {
      ShowPageOf(Find<QWidget>(o, "optXiStandard1"));
      Click(o, "optXiStandard1");
    }};
    // The substances of a project without database.
    states["qv::FrmR_Input"].states = {[this](QWidget* n) { Click(n, "chkEigeneDefinition"); }};
    // A point typed, and the manipulation that takes W.
    states["qv::FrmManuInput"].states = {[this](QWidget* x) {
      Find<QLineEdit>(x, "y(0)")->setFocus();
      QApplication::processEvents();
      TypeAndEnter("1");
      TypeAndEnter("2");
      Click(x, "cmdManip");
      Click(x, "optManip(2)");
    }};
    // A diagram drawn (a property of a substance), its range panel, its design tabs, its print panel.
    states["qv::FrmGraph2D"].open = [this]() -> QWidget* {
      app->st.EditKompIndex = 3;
      app->st.EditCpIgPoly = app->st.CpIgPoly;
      OpenPropertyDiagram(app->env, *app->Get<DiagramWindows>(), kDiagramCpPolynomial);
      return app->Loaded<FrmGraph2D>();
    };
    states["qv::FrmGraph2D"].states = {[this](QWidget* g) { Action(g, "mnuCoord")->trigger(); },
                                       [this](QWidget* g) {
                                         Action(g, "mnuDesignMore")->trigger();
                                         ShowPageOf(Find<QWidget>(g, "optScaling(1)"));
                                         Click(g, "optScaling(1)");  // spacings typed
                                       },
                                       [this](QWidget* g) { Action(g, "mnuBild(3)")->trigger(); },
                                       [this](QWidget* g) { Click(g, "optSM(3)"); }};  // scaled to a height
    return states;
  }

  // Opens the window as a user opens it, in front, and walks every number box it shows, in each
  // of its states.
  void WalkWindow(WindowKey key) {
    QWidget* loaded = app->Load(key);
    ASSERT_NE(loaded, nullptr);
    const std::string name = loaded->metaObject()->className();
    const std::map<std::string, WindowStates> all = States();
    const auto found = all.find(name);
    const WindowStates states = found == all.end() ? WindowStates{} : found->second;
    QPointer<QWidget> window = loaded;
    if (states.open) {
      app->Close(key);
      QApplication::processEvents();
      window = states.open();
    } else {
      window = app->Show(key);
    }
    ASSERT_FALSE(window.isNull()) << name;
    SCOPED_TRACE(name);
    walkedBoxes.clear();
    WalkShown(window);
    for (const auto& state : states.states) {
      if (window.isNull() || HasFatalFailure()) return;
      state(window);
      QApplication::processEvents();
      WalkShown(window);
    }
  }

  // The boxes shown, each on its page of the window's tabs, brought forward as its tab is clicked.
  void WalkShown(QWidget* window) {
    QApplication::setActiveWindow(window->window());
    QApplication::processEvents();
    WalkBoxes(window);
  }

  void WalkBoxes(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
      if (!IsNumberBox(box)) continue;
      kinds.insert(KindOf(window, box));
      if (walkedBoxes.count(box)) continue;
      ShowPageOf(box);
      if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
      walkedBoxes.insert(box);
      walked.insert(KindOf(window, box));
      ++boxesOf[window->metaObject()->className()];
      for (const std::string& text : NoNumberTexts()) {
        if (Blank(text) && EmptyIsEntry(box)) continue;
        TryText(window, box, text);
        if (HasFatalFailure()) return;
      }
    }
  }

  void TryText(QWidget* window, QLineEdit* box, const std::string& text) {
    const std::string where = test::WidgetPath(box) + " with \"" + text + "\"";
    SCOPED_TRACE(where);
    const QString before = box->text();
    const std::vector<std::string> values = ProjectValues(app->st);
    ShownTexts shown = TextsOf(window);
    shown.erase({box, 0});
    const std::size_t messages = dlg.messages.size();

    Type(box, text);
    const QPointer<QLineEdit> typedInto = box;
    const std::string typed = box->text().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), box);
    if (!EnterMovesOn(KindOf(window, box))) QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(typedInto.isNull()) << "the window closed on a text without a number";

    EXPECT_EQ(ProjectValues(app->st), values) << "a value of the project changed";
    // A refusal quotes the text (with its blanks or without) or says that the box is empty.
    const auto refuses = [&](const std::string& said) {
      return said.find("\"" + Trim(typed) + "\"") != std::string::npos ||
             said.find("\"" + typed + "\"") != std::string::npos ||
             (Blank(typed) && said.find(" is empty") != std::string::npos);
    };
    if (dlg.messages.size() > messages) {
      const std::string& said = dlg.messages.back().text;
      EXPECT_TRUE(refuses(said)) << "the message does not quote the text: " << said;
      EXPECT_EQ(QApplication::focusWidget(), box) << "the keyboard is not in the box refused";
      EXPECT_EQ(box->selectedText(), box->text()) << "the text to mend is not selected";
    } else {
      EXPECT_TRUE(box->text().toStdString() == typed || box->text() == before)
          << "the box shows \"" << box->text().toStdString() << "\"";
    }
    // Another text may show the text typed (the cell the input line edits), nothing (a value that
    // cannot be formed of it) or a refusal that quotes it; never another value.
    for (const auto& [control, text] : TextsOf(window)) {
      const auto was = shown.find(control);
      if (was == shown.end() || was->second == text || text.empty() || text == typed || refuses(text)) continue;
      ADD_FAILURE() << test::WidgetPath(qobject_cast<const QWidget*>(control.first)) << " (" << control.second
                    << ") shows \"" << text << "\" (was \"" << was->second << "\")";
    }
    PutBack(box, before);
  }

  // Into the box as a user types it: the keyboard there, the text selected and replaced; what no
  // key of a number box types, pasted.
  void Type(QLineEdit* box, const std::string& text) {
    Focus(box);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    if (Typable(text)) {
      QTest::keyClicks(focus, QString::fromStdString(text));
    } else {
      QApplication::clipboard()->setText(QString::fromStdString(text));
      QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    }
  }

  // The text the box had, pasted back over whatever it shows now.
  void PutBack(QLineEdit* box, const QString& text) {
    Focus(box);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(focus, Qt::Key_Backspace);
    } else {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    }
    QApplication::processEvents();
    box->clearFocus();  // the next text is a new edit of the box
  }

  void Focus(QLineEdit* box) {
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();  // the selection the box makes as it gets the keyboard
    ASSERT_EQ(QApplication::focusWidget(), box);
  }

  std::set<std::string> kinds, walked;
  std::set<const QWidget*> walkedBoxes;  // of the window walked now, in its states
  std::map<std::string, int> boxesOf;    // the boxes walked, by window
};

TEST_F(TypedValuesWalk, EveryNumberBoxOfEveryWindowRefusesWhatIsNoNumber) {
  const std::vector<WindowKey> windows = app->RegisteredWindows();
  ASSERT_GT(windows.size(), 20u);
  for (WindowKey key : windows) {
    Start();
    UsePdfPrinter();
    WalkWindow(key);
    if (HasFatalFailure()) return;
  }
  for (const std::string& kind : kinds)
    if (!walked.count(kind)) ADD_FAILURE() << kind << " was never shown to be walked";
  // The substance editor's number boxes, every one: all its boxes but the name, formula and CAS number.
  EXPECT_EQ(boxesOf["qv::FrmBankEdit"], kEditorBoxes - 3);
  for (const auto& [window, boxes] : boxesOf) std::cout << window << ": " << boxes << " number boxes\n";
}

}  // namespace
}  // namespace qv
