/*
 * Fixture for tests that start the calculator's main window in a temporary program folder. Dialogs
 * go through recorded test dialogs, and printing goes to a PDF printer seam. A test may write a
 * session file first, then calls Start and drives widgets through focus, typed keys and named
 * actions.
 */
#include "CalculatorFixture.h"

#include "calculator/gui/frmGemische.h"
#include "common/TextFile.h"
#include "support/HangLimit.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QTest>

namespace vantu::test {

bool PdfPrinter::ChoosePrinter(QPrinter& p, QWidget*) {
  // Counted even when cancelled, so a test can see the dialog was asked.
  ++shown;
  if (!accept) return false;
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(QString::fromStdString(pdf));
  p.setCopyCount(copies);
  return true;
}

// Destroys the window while the state, dialogs and printer it was built from still exist.
void CalculatorTest::TearDown() { main.reset(); }

void CalculatorTest::Start() {
  // The end callback only counts, so a test can check whether the program ended.
  main = std::make_unique<MDIVantu>(st, *seam, printer, programFolder, configFolder, [this] { ++ended; });
  main->show();
  // The window is the active one, as at a real start, so that the focus is where the user types.
  main->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(main.get(), qv::test::kHangAfterMs));
}

void CalculatorTest::WriteSession(int startOption, int windowCode, int count, int mode) {
  // Seven header lines: start option, date, window code, count, volume 250, a zero, mode. Then
  // seven lines per component, then "13" and one line per category. For count 2 that is 7 + 14 + 1
  // + kCategoryCount + 1 lines.
  std::vector<std::string> lines = {
      " " + std::to_string(startOption) + " ", "30.04.20", " " + std::to_string(windowCode) + " ",
      " " + std::to_string(count) + " ",       " 250 ",    " 0 ",
      " " + std::to_string(mode) + " "};
  for (int i = 1; i <= count; ++i) {
    lines.push_back(i == 1 ? "H2O" : "C2H5OH");
    lines.push_back(i == 1 ? "18.01528" : "46.06844");
    lines.push_back(i == 1 ? "1" : "0.789");
    lines.insert(lines.end(), 4, "0");
  }
  lines.push_back("13");
  for (int c = 1; c <= kCategoryCount; ++c) lines.push_back(c == 13 ? " 10 " : " 0 ");
  lines.push_back("NaCl");
  ASSERT_TRUE(qv::WriteTextLines(SessionPath(), lines));
}

std::vector<std::string> CalculatorTest::SessionLines() const {
  std::vector<std::string> lines;
  qv::ReadTextLines(SessionPath(), lines);
  return lines;
}

QWidget* CalculatorTest::FocusOn(QWidget* box) {
  if (QApplication::focusWidget() != box) {
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();  // the box selects its text once it has the focus
  }
  QWidget* focused = QApplication::focusWidget();
  EXPECT_EQ(focused, box) << "a click gives the box the focus";
  // If the focus check failed, the box is returned so the keys still go somewhere.
  return focused ? focused : box;
}

void CalculatorTest::Type(QWidget* box, const QString& keys) {
  QWidget* focused = FocusOn(box);
  for (const QChar c : keys) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(focused, QString(c));
      continue;
    }
    // A key of another keyboard ("\u00D7", "\u2013"): its text, as a keyboard layout delivers it.
    for (const auto action : {QTest::Press, QTest::Release})
      QTest::sendKeyEvent(action, focused, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void CalculatorTest::PressEnter(QWidget* box) { QTest::keyClick(FocusOn(box), Qt::Key_Return); }

void CalculatorTest::Trigger(const char* action) {
  QAction* a = main->findChild<QAction*>(action);
  // ASSERT only leaves this helper; the test goes on unless it checks for fatal failures.
  ASSERT_NE(a, nullptr) << action;
  a->trigger();
}

void CalculatorTest::RecordUnsavedResults() {
  Trigger("mnuKonz_1");
  st.KompMolmasse[1] = 18;
  st.KompMolmasse[2] = 32;
  main->gemische()->findChild<QLineEdit*>("txtVorgabe_1")->setText("50");
  // The click handler is called directly after the record is set up, so the record holds results
  // no file does.
  main->gemische()->cmdCalc_Click();
  ASSERT_TRUE(st.ProtokollUngesichert);
}

QColor Background(const QWidget* w) { return w->palette().color(QPalette::Base); }

}  // namespace vantu::test
