// The widget kit, driven as a user does: keys go to the widget that has the focus.
#include "common/Index.h"
#include "common/gui/FillGuard.h"
#include "common/gui/Grid.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/Printing.h"
#include "common/gui/QtDialogs.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "support/DialogScript.h"
#include "support/HangLimit.h"
#include "support/ShownText.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qv {
namespace {

struct Kit : ::testing::Test {
  QWidget window;
  QVBoxLayout* layout = new QVBoxLayout(&window);
  template <class W>
  W* Add(W* w) {
    layout->addWidget(w);
    return w;
  }
  void Show() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::kHangAfterMs));
  }
  static void Type(const QString& keys) {
    for (QChar c : keys) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  }
};

TEST_F(Kit, NumericFilterWorksOnAnEditableComboBox) {
  auto* combo = Add(new QComboBox);
  combo->setEditable(true);
  int entered = 0;
  FilterNumericKeys(combo);
  OnEnter(combo, [&] { ++entered; });
  Show();
  combo->setFocus();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  Type("1,5xE-2 ");
  EXPECT_EQ(combo->currentText(), "1.5E-2");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(combo->currentText(), "1.5E-");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(combo->count(), 0);  // Enter went no further: the combo box inserted nothing
}

TEST_F(Kit, NumericBoxLetsTabAndCopyThrough) {
  auto* first = Add(new QLineEdit);
  auto* second = Add(new QLineEdit);
  BoxKeys::Install(first, true);
  Show();
  first->setFocus();
  Type("2a.5");
  EXPECT_EQ(first->text(), "2.5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);  // select all
  EXPECT_EQ(first->selectedText(), "2.5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(Kit, FocusSelectsTheWholeText) {
  auto* first = Add(new QLineEdit("12.5"));
  auto* combo = Add(new QComboBox);
  combo->setEditable(true);
  combo->setEditText("hydrogen");
  SelectAllOnFocus(first);
  SelectAllOnFocus(combo);
  Show();
  combo->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(combo->lineEdit()->selectedText(), "hydrogen");
  first->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(first->selectedText(), "12.5");
}

// Every window is kept on the screen, in a room of a small screen's free area (a laptop at 150 %,
// below a panel): moved in as far as it lies out, made smaller where it is larger than the room,
// never below its smallest size; a window larger all the same keeps its top left corner in it.
TEST(WindowPlace, AWindowIsKeptWithinItsRoom) {
  const QRect room(0, 30, 1067, 607);
  struct Case {
    const char* what;
    QRect frame;
    QSize least;
    QRect placed;
  };
  const Case cases[] = {
      {"inside", {100, 100, 400, 300}, {200, 100}, {100, 100, 400, 300}},
      {"below the bottom", {300, 500, 600, 400}, {200, 100}, {300, 237, 600, 400}},
      {"beyond the right", {900, 100, 400, 300}, {200, 100}, {667, 100, 400, 300}},
      {"above and left of the room", {-50, 0, 400, 300}, {200, 100}, {0, 30, 400, 300}},
      {"taller than the room", {316, 72, 744, 700}, {300, 150}, {316, 30, 744, 607}},
      {"larger than the room", {-20, -20, 1200, 800}, {300, 150}, {0, 30, 1067, 607}},
      {"its smallest size larger than the room", {200, 100, 700, 900}, {500, 650}, {200, 30, 700, 650}},
      {"smaller than its smallest size already", {10, 40, 300, 200}, {400, 300}, {10, 40, 300, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlacedWithin(c.frame, c.least, room), c.placed);
  }
}

TEST(FillGuard, NestedFillingEndsWithTheOuterScope) {
  FillGuard fill;
  EXPECT_FALSE(fill.Filling());
  {
    const auto outer = fill.Scope();
    {
      const auto inner = fill.Scope();
      EXPECT_TRUE(fill.Filling());
    }
    EXPECT_TRUE(fill.Filling());
  }
  EXPECT_FALSE(fill.Filling());
}

TEST(Grid, CellsAreMadeOnFirstUseAndNeverEditedInPlace) {
  QTableWidget table;
  Grid grid(&table);
  grid.Shape(3, 4, 9, Qt::white, Qt::black);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Columns(), 4);
  grid.SetText(2, 3, "x");
  grid.SetChecked(1, 2, true);
  EXPECT_EQ(grid.Text(2, 3), "x");
  EXPECT_TRUE(grid.Checked(1, 2));
  EXPECT_FALSE(grid.Checked(1, 1));
  EXPECT_EQ(grid.Text(5, 5), "");  // outside: nothing, and nothing made
  EXPECT_FALSE(grid.Cell(0, 0)->flags() & Qt::ItemIsEditable);
  grid.SetCurrent(2, 1);
  EXPECT_EQ(table.currentRow(), 2);
  EXPECT_EQ(grid.CurrentColumn(), 1);
}

// A list carries its codes as item data; the list the user has just changed keeps its items
// (and so its popup and its current text) when it is filled with the same items again.
TEST_F(Kit, ListsCarryTheirCodesAndKeepTheirItemsWhenUnchanged) {
  auto* list = Add(new QComboBox);
  const std::vector<ListItem> phases = {{"Vapour", 1}, {"V and L", 3}, {"Liquid", 2}};
  FillList(list, phases, PositionOfCode(phases, 2));
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentText(), "Liquid");
  EXPECT_EQ(CodeShown(list, -1), 2);
  int removed = 0;
  QObject::connect(list->model(), &QAbstractItemModel::rowsRemoved, list, [&] { ++removed; });
  FillList(list, ListChoice{phases, 1});
  EXPECT_EQ(removed, 0);  // not cleared
  EXPECT_EQ(CodeShown(list, -1), 3);
  FillList(list, {{"Vapour", 1}}, -1);
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(CodeShown(list, -1), -1);  // nothing shown
  EXPECT_EQ((ListChoice{phases, 5}.CodeOr(7)), 7);
  EXPECT_EQ(PositionOfCode(phases, 9), -1);
}

// After the save dialog's question whether to replace a file, answered No, the dialog has the
// keyboard again (also where no window manager gives it back): the user types another name and
// presses Enter, and that is the file the dialog gives.
TEST(SaveDialogs, AfterTheQuestionTheDialogHasTheKeyboard) {
  const test::TempDir dir;
  dir.write("p1.PJ6", "kept");
  QString typedInto;
  const auto typeAnotherName = [&](QDialog* box) {
    auto* chooser = qobject_cast<QFileDialog*>(box->parentWidget());
    ASSERT_NE(chooser, nullptr);
    test::PressNo(box);
    QTimer::singleShot(0, chooser, [&typedInto, chooser] {
      const auto inTheDialog = [chooser] {
        QWidget* focus = QApplication::focusWidget();
        return QApplication::activeWindow() == chooser && focus && chooser->isAncestorOf(focus);
      };
      if (!QTest::qWaitFor(inTheDialog, test::kHangAfterMs)) {
        chooser->reject();  // the keyboard is lost: nothing typed reaches the dialog
        return;
      }
      QWidget* focus = QApplication::focusWidget();
      typedInto = focus->objectName();
      QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(focus, "p2");
      QTest::keyClick(focus, Qt::Key_Return);
    });
  };
  test::DialogScript script({test::SaveAs(dir.file("p1")), typeAnotherName}, test::Unscripted::Close);
  const std::optional<std::string> chosen = QtDialogs().SaveFile({.title = "Save as ...",
                                                                  .initialDir = dir.str(),
                                                                  .fileName = "",
                                                                  .filter = "QUORVEL Project File (*.PJ6)|*.PJ6",
                                                                  .defaultExt = ".PJ6",
                                                                  .mustExist = false,
                                                                  .confirmOverwrite = true});
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(typedInto, "fileNameEdit");
  EXPECT_EQ(chosen, std::optional(dir.file("p2.PJ6")));
  EXPECT_EQ(dir.read("p1.PJ6"), "kept");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Printed lines keep a margin and wrap: every piece lies inside the margin of its page, the pieces
// give back every character of the lines in order, a wrapped line breaks after a blank and goes on
// indented, and every page holds text (blank lines at a page break are left out, also at the end).
TEST(PrintLayout, EveryCharacterStandsInsideTheMarginAndEveryPageHoldsText) {
  const QFontMetrics metrics(ListPrintFont());
  const int columns = 40, margin = 25;
  const QRect page(0, 0, metrics.horizontalAdvance(QString(columns, 'x')) + 2 * margin, 8 * metrics.lineSpacing());
  const QRect room = page.adjusted(margin, margin, -margin, -margin);
  const int perPage = (room.height() - metrics.height()) / metrics.lineSpacing() + 1;
  const int indent = metrics.horizontalAdvance("    ");
  const QString information = "GLS2-INFO: NEWTON converged after 12 iterations, residual 3.2E-11 at T = 700 K";
  const QStringList fullPage(perPage, QString("line"));
  struct Case {
    const char* name;
    QStringList lines;
    int pages;
    int wrapped;  // pieces that go on a line begun before them
  };
  const Case cases[] = {
      {"short lines", {"N2 1.0", "", "H2 3.0"}, 1, 0},
      {"an information line", {information}, 1, 2},
      {"a line without a blank", {QString(3 * columns + 5, '7')}, 1, 3},
      {"more lines than a page holds", QStringList(perPage + 2, QString("line")), 2, 0},
      {"a full page, then empty lines", fullPage + QStringList{"", "", ""}, 1, 0},
      {"a full page, then a line of blanks", fullPage + QStringList{"   "}, 1, 0},
      {"empty lines at a page break", fullPage + QStringList{"", "", "next"}, 2, 0},
      {"empty lines before the text", QStringList{"", ""} + fullPage, 2, 0},
  };
  const auto visible = [](QString text) { return text.remove(' '); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PrintedPiece> pieces = LayOutTextLines(c.lines, metrics, page, margin);
    ASSERT_FALSE(pieces.empty());
    QString printed;
    std::vector<bool> pageHasText(Idx(pieces.back().page + 1), false);
    int lastPage = 0, wrapped = 0;
    for (const PrintedPiece& piece : pieces) {
      EXPECT_TRUE(room.contains(piece.rect)) << piece.text.toStdString() << " on page " << piece.page;
      EXPECT_GE(piece.page, lastPage);
      lastPage = piece.page;
      printed += piece.text;
      if (!piece.text.trimmed().isEmpty()) pageHasText[Idx(piece.page)] = true;
      if (piece.rect.left() == room.left() + indent)
        ++wrapped;
      else
        EXPECT_EQ(piece.rect.left(), room.left()) << piece.text.toStdString();
    }
    EXPECT_EQ(visible(printed), visible(c.lines.join(QString())));
    EXPECT_EQ(lastPage + 1, c.pages);
    for (std::size_t p = 0; p < pageHasText.size(); ++p) EXPECT_TRUE(pageHasText[p]) << "page " << p;
    EXPECT_EQ(wrapped, c.wrapped);
  }
  const std::vector<PrintedPiece> wrapped = LayOutTextLines({information}, metrics, page, margin);
  for (std::size_t k = 0; k + 1 < wrapped.size(); ++k) EXPECT_TRUE(wrapped[k].text.endsWith(' ')) << k;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A message's long words get invisible break places so the box stays narrow; the text itself,
// without them, is what it was, and no break lands inside a character of two UTF-16 units.
TEST(BreakableText, LongWordsGetBreakPlacesThatLeaveTheTextWhole) {
  const QChar breakPlace(0x200B);
  const QString name = QString(100, QChar('a'));
  const QString broken = Breakable("Database " + name + " not found");
  EXPECT_EQ(broken.count(breakPlace), 2);
  EXPECT_EQ(QString(broken).remove(breakPlace), "Database " + name + " not found");
  EXPECT_EQ(Breakable("short words only"), "short words only");

  const QString wide = "a" + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(60);  // an odd start
  const QString wideBroken = Breakable(wide);
  EXPECT_GT(wideBroken.count(breakPlace), 0);
  EXPECT_EQ(QString(wideBroken).remove(breakPlace), wide);
  for (qsizetype i = 1; i < wideBroken.size(); ++i)
    EXPECT_FALSE(wideBroken[i - 1].isHighSurrogate() && !wideBroken[i].isLowSurrogate()) << "at " << i;
}

// Texts from a file as the kit shows them: a label, a tooltip and a menu item's caption show each
// as written, whatever markup, entity, line end or blank it holds; and so does the prompt of an
// input box.
TEST(TextAsWritten, LabelsTooltipsCaptionsAndPromptsShowEveryTextAsWritten) {
  const QString texts[] = {
      "nitrogen",
      "<b>nitro</b>",
      "<img src=\"qv.png\">hydrogen",
      "&lt;ammonia&gt;",
      "<!doctype html><p>x",
      "<qt>x",
      "a < b > c",
      "x\n<b>y</b>",
      "\n<i>a line end first</i>",
      "<u>two  blanks</u>\n and  a line\n",
      "<p style=\"white-space:pre\">x</p>",
      "AT&T <br>",
      "  ",
  };
  QWidget window;
  window.show();
  QtDialogs dialogs;
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const QLabel* label = PlainLabel(text, "label", &window);
    EXPECT_EQ(test::LaidOut(label->text(), label->textFormat()), text);
    EXPECT_EQ(test::ShownTip(&window, PlainTip(text)), text);
    EXPECT_EQ(test::CaptionShown(PlainCaption(text)), text);
    QString prompt;
    QTimer::singleShot(0, [&prompt] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      const auto* shown = box->findChild<QLabel*>();
      ASSERT_NE(shown, nullptr);
      prompt = test::LaidOut(shown->text(), shown->textFormat());
      box->reject();
    });
    dialogs.Input(ToAnsi(text), "Input", "");
    EXPECT_EQ(prompt, text);
  }
  QToolTip::hideText();
}

// A message box closed without an answer gives the answer that keeps the user's work, whether the
// user pressed Esc or used the close box, or a logout closed it (every box rejected): Cancel where
// the box offers it, else No; never Ok, which would let the work go.
TEST(MessageBoxes, ABoxClosedWithoutAnAnswerKeepsTheWork) {
  const std::pair<MsgButtons, MsgAnswer> boxes[] = {
      {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
      {MsgButtons::OkCancel, MsgAnswer::Cancel},
      {MsgButtons::RetryCancel, MsgAnswer::Cancel},
      {MsgButtons::YesNo, MsgAnswer::No},
      {MsgButtons::YesNoDefaultNo, MsgAnswer::No},
      {MsgButtons::AbortRetryIgnore, MsgAnswer::Abort},
      {MsgButtons::Ok, MsgAnswer::Ok},
  };
  const std::pair<const char*, std::function<void(QMessageBox*)>> closings[] = {
      {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
      {"the close box", [](QMessageBox* box) { box->close(); }},
      {"a logout", [](QMessageBox* box) { box->reject(); }},
  };
  constexpr int kLookMs = 10;
  QtDialogs dialogs;
  for (const auto& [buttons, kept] : boxes)
    for (const auto& [closing, close] : closings) {
      SCOPED_TRACE(std::string(closing) + ", buttons " + std::to_string(static_cast<int>(buttons)));
      QTimer closer;  // closes the box once it is up
      QObject::connect(&closer, &QTimer::timeout, [&closer, &close] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          closer.stop();
          close(box);
        }
      });
      closer.start(kLookMs);
      EXPECT_EQ(dialogs.Message("Save project?", "Warning", MsgIcon::Question, buttons), kept);
    }
}

// A save dialog adds the default extension to a name typed without one before it looks whether the
// file exists: the question names the file that is written, and an answer other than Yes replaces
// nothing and leaves the dialog open for another name. A file named as typed, without the
// extension, is not the file written (a PDF typed as "full" where "full" exists writes full.PDF).
TEST(SaveDialogs, TheQuestionNamesTheFileThatIsWritten) {
  const std::string before = "kept as it was\r\n";
  struct Case {
    const char* defaultExt;
    const char* filter;
    const char* existing;  // the file there before
    const char* typed;
    test::DialogScript::Answer atQuestion;  // none: no question is asked
    const char* written;                    // the file the dialog gives; none: it is cancelled
  };
  const auto project = "QUORVEL Project File (*.PJ6)|*.PJ6";
  const Case cases[] = {
      {".PJ6", project, "p1.PJ6", "p1", test::PressNo, nullptr},
      {".PJ6", project, "p1.PJ6", "p1", test::PressEsc, nullptr},
      {".PJ6", project, "p1.PJ6", "p1", test::PressYes, "p1.PJ6"},
      {".PJ6", project, "p1.PJ6", "p1.PJ6", test::PressNo, nullptr},
      {".PJ6", project, "p1.PJ6", "p2", nullptr, "p2.PJ6"},
      {"oc2", "chart design (*.oc2)|*.oc2", "d1.oc2", "d1", test::PressNo, nullptr},
      {".PDF", "PDF file (*.PDF)|*.PDF", "full", "full", nullptr, "full.PDF"},
  };
  QtDialogs dialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " where " + c.existing + " exists");
    const test::TempDir dir;
    dir.write(c.existing, before);
    bool leftOpen = false;  // the dialog stays for another name after a question answered No
    std::deque<test::DialogScript::Answer> answers{test::SaveAs(dir.file(c.typed))};
    if (c.atQuestion)
      answers.push_back([&](QDialog* box) {
        auto* chooser = qobject_cast<QFileDialog*>(box->parentWidget());
        c.atQuestion(box);
        if (!chooser || c.written) return;
        QTimer::singleShot(0, chooser, [&leftOpen, chooser] {
          leftOpen = chooser->isVisible();
          chooser->reject();
        });
      });
    test::DialogScript script(std::move(answers), test::Unscripted::Close);
    const std::optional<std::string> chosen = dialogs.SaveFile({.title = "Save as ...",
                                                                .initialDir = dir.str(),
                                                                .fileName = "",
                                                                .filter = c.filter,
                                                                .defaultExt = c.defaultExt,
                                                                .mustExist = false,
                                                                .confirmOverwrite = true});
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.shown.size(), c.atQuestion ? 2u : 1u);
    if (c.atQuestion) {
      EXPECT_TRUE(script.shown[1].startsWith(QString(c.existing) + " already exists."))
          << script.shown[1].toStdString();
    }
    EXPECT_EQ(chosen, c.written ? std::optional(dir.file(c.written)) : std::nullopt);
    if (!c.written) {
      EXPECT_TRUE(leftOpen);
    }
    EXPECT_EQ(dir.read(c.existing), before);
  }
}

}  // namespace
}  // namespace qv
