// The calculator's save dialogs as a user meets them with the program's real dialogs: a name
// typed without its extension where the file of that name exists (the record "rec1" where
// rec1.TXT exists, the session "p1" where p1.VN2 exists). The dialog asks whether to replace that
// file; Esc or No keeps it as it was and the dialog stays for another name.
#include "CalculatorFixture.h"
#include "calculator/gui/frmCalcMolmasse.h"
#include "calculator/gui/frmDruckblatt.h"
#include "calculator/gui/frmGemische.h"
#include "common/gui/QtDialogs.h"
#include "support/DialogScript.h"
#include "support/FileDialogWays.h"
#include "support/HangLimit.h"
#include "support/SwitchedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vantu::test {
namespace {

using qv::test::DialogScript;

class CalculatorSaveRoad : public CalculatorTest {
 protected:
  void SetUp() override {
    seam = &switched;
    Start();
    real.SetParent(main.get());
  }
  void TearDown() override {
    switched.UseScripted();  // nothing asks for real while the windows go
    CalculatorTest::TearDown();
  }
  // The record sheet with results on it, opened from the mixture window, with the scripted dialogs.
  frmDruckblatt* RecordSheet() {
    if (main->druckblatt()) return main->druckblatt();
    RecordUnsavedResults();
    QTest::mouseClick(Find<QPushButton>(main->gemische(), "cmdDruckblatt"), Qt::LeftButton);
    return main->druckblatt();
  }

  qv::QtDialogs real;
  qv::test::SwitchedDialogs switched{dlg, real};
};

TEST_F(CalculatorSaveRoad, ANameTypedWithoutItsExtensionIsAskedAboutBeforeTheFileIsReplaced) {
  const std::string earlier = "an earlier file\r\n";
  const std::function<void()> saveRecord = [this] {
    frmDruckblatt* sheet = RecordSheet();
    ASSERT_NE(sheet, nullptr);
    switched.UseReal();
    QTest::mouseClick(Find<QPushButton>(sheet, "cmdFile"), Qt::LeftButton);
  };
  const std::function<void()> saveSession = [this] {
    switched.UseReal();
    Trigger("Toolbar1_6");
  };
  struct Case {
    const char* what;
    const std::function<void()>& save;
    const char* typed;  // the existing file is this name with the extension
    const char* other;  // the name typed next, after No or Esc
    const char* extension;
    DialogScript::Answer atQuestion;
    bool replaced;  // else the file is saved under another name, typed next
  };
  const Case cases[] = {
      {"the record, Esc", saveRecord, "rec1", "rec2", ".TXT", qv::test::PressEsc, false},
      {"the record, No", saveRecord, "rec1", "rec2", ".TXT", qv::test::PressNo, false},
      {"the record, Yes", saveRecord, "rec1", "rec2", ".TXT", qv::test::PressYes, true},
      {"the session, Esc", saveSession, "p1", "p2", ".VN2", qv::test::PressEsc, false},
      {"the session, No", saveSession, "p1", "p2", ".VN2", qv::test::PressNo, false},
      {"the session, Yes", saveSession, "p1", "p2", ".VN2", qv::test::PressYes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string existing = c.typed + std::string(c.extension), other = c.other + std::string(c.extension);
    dir.write(existing, earlier);
    DialogScript script({qv::test::SaveAs(dir.file(c.typed)),
                         c.replaced ? c.atQuestion : qv::test::AnswerThenSaveAs(c.atQuestion, dir.file(c.other))},
                        qv::test::Unscripted::Close);
    c.save();
    switched.UseScripted();
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[1], QString::fromStdString(existing + " already exists.\nDo you want to replace it?"));
    EXPECT_EQ(dir.read(existing) == earlier, !c.replaced) << "replaced only after Yes";
    EXPECT_EQ(std::filesystem::exists(dir.file(other)), !c.replaced) << "saved under the other name";
    std::filesystem::remove(dir.file(other));
  }
  // A new name saves without a question.
  for (const auto* save : {&saveRecord, &saveSession}) {
    DialogScript script({qv::test::SaveAs(dir.file("new"))}, qv::test::Unscripted::Close);
    (*save)();
    switched.UseScripted();
    EXPECT_EQ(script.shown.size(), 1u);
  }
  EXPECT_TRUE(std::filesystem::exists(dir.file("new.TXT")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("new.VN2")));
}

// After a file dialog closes, the formula box of the molar masses has the keyboard with its formula
// selected, as after every calculation: the next formula typed replaces it, not appends to it. The
// session saved, then a load cancelled. The box selects its formula whenever the keyboard comes
// back to it, however the window system hands it back (the toolkit selects only for Tab), and
// with the selection the window system may have taken.
TEST_F(CalculatorSaveRoad, AfterAFileDialogTheFormulaTypedReplacesTheFormulaShown) {
  Trigger("mnuMolCalc");
  ASSERT_NE(main->molmasse(), nullptr);
  auto* formula = Find<QComboBox>(main->molmasse(), "cmbInputFormel");
  auto* result = Find<QLineEdit>(main->molmasse(), "txtMolmasse");
  struct Case {
    const char* what;
    const char* toolbarButton;
    DialogScript::Answer answer;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"saved", "Toolbar1_6", qv::test::SaveAs(dir.file("p1")), "NaCl", " 58.44277"},
      {"load cancelled", "Toolbar1_5", [](QDialog* d) { d->reject(); }, "CO2", " 44.0095"},
  };
  Type(formula, "H2O");
  PressEnter(formula);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogScript script({c.answer}, qv::test::Unscripted::Close);
    switched.UseReal();
    Trigger(c.toolbarButton);
    switched.UseScripted();
    ASSERT_TRUE(script.Done());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == formula; }, qv::test::kHangAfterMs));
    formula->lineEdit()->deselect();
    formula->clearFocus();
    formula->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return formula->lineEdit()->hasSelectedText(); }, qv::test::kHangAfterMs));
    EXPECT_EQ(formula->lineEdit()->selectedText(), formula->currentText());
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(result->text(), c.shown);
  }
}

// Every window of the calculator (each command of the menu bar, a window added later to it walked
// as well, and the record sheet and the atom table the working windows open), with the keyboard in
// one of its controls, asks for a file in every way a file dialog closes: afterwards that control
// has the keyboard again. Offscreen, as without a window manager, no window is active when a
// dialog or a box closes.
TEST_F(CalculatorSaveRoad, AfterEveryFileDialogTheWindowThatAskedHasTheKeyboard) {
  switched.UseReal();
  const std::string existing = dir.write("EXISTING.PJ6", "");
  std::vector<QAction*> commands;
  for (QAction* a : main->menuBar()->findChildren<QAction*>())
    if (a->objectName().startsWith("mnu") && !a->menu() && a->objectName() != "mnuInfo") commands.push_back(a);
  ASSERT_GE(commands.size(), 8u);
  std::vector<std::function<void()>> openings;
  for (QAction* command : commands) openings.push_back([command] { command->trigger(); });
  openings.push_back([this] { main->ShowDruckblatt(); });
  openings.push_back([this] { main->ShowAtomtabelle(); });
  for (const auto& open : openings) {
    open();
    QApplication::processEvents();
    QWidget* control = QApplication::focusWidget();
    ASSERT_NE(control, nullptr) << "no control has the keyboard";
    SCOPED_TRACE(control->window()->objectName().toStdString() + " / " + control->objectName().toStdString());
    ASSERT_TRUE(qv::test::HasTheKeyboard(control));
    qv::test::ExpectKeyboardBackAfterEveryFileDialog(*seam, control, dir.str(), existing);
  }
}

}  // namespace
}  // namespace vantu::test
