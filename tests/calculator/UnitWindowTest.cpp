// The unit converter window: choosing categories and units, typing and converting, temperatures,
// the gas-constant table and the arrow keys.
#include "CalculatorFixture.h"
#include "calculator/core/UnitTable.h"
#include "calculator/gui/FormKit.h"
#include "calculator/gui/Frmunits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vantu::test {
namespace {

class UnitWindowTest : public CalculatorTest {
 protected:
  void SetUp() override {
    Start();
    units = main->units();
    ASSERT_NE(units, nullptr);
    value = Find<QLineEdit>(units, "txtQuantInput");
  }
  void Category(int c) {
    auto* list = Find<QComboBox>(units, "cmbEinheiten");
    list->setCurrentIndex(c - 1);
    units->cmbEinheiten_Click();
  }
  // A click on the round button of a unit row.
  void Unit(int row) {
    auto* option = Find<QRadioButton>(units, qPrintable(QString("optQuant_%1").arg(row)));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
  }
  QString Result(int row) { return Find<QLineEdit>(units, qPrintable(QString("txtWert_%1").arg(row)))->text(); }
  // As the user does: keys go to the widget that has the focus.
  QWidget* Focused() {
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr);
    return w ? w : units;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
  }
  void Enter(const QString& text) {
    EXPECT_EQ(Focused(), value) << "the value box has the focus after every choice";
    value->clear();
    Type(Focused(), text);
    PressEnter(Focused());
  }
  Frmunits* units = nullptr;
  QLineEdit* value = nullptr;
};

TEST_F(UnitWindowTest, ConvertsIntoEveryUnitOfTheCategory) {
  EXPECT_EQ(Find<QComboBox>(units, "cmbEinheiten")->count(), 34);
  EXPECT_EQ(value->text(), "0");
  Unit(2);  // km
  EXPECT_EQ(st.EinheitWahl[1], 2);
  EXPECT_EQ(value->y(), Find<QRadioButton>(units, "optQuant_2")->y() + 1);
  EXPECT_TRUE(Find<QLineEdit>(units, "txtWert_2")->isHidden()) << "the value box stands in the chosen row";
  Enter("1");
  EXPECT_EQ(Result(1), " 1000");
  EXPECT_EQ(Result(3), " 100000");
  EXPECT_EQ(Result(4), " 1000000");
  Enter("0");
  EXPECT_EQ(Result(1), " 0") << "zero shows as zero";
  Enter("-2");
  EXPECT_EQ(Result(1), "-2000") << "a negative value in plain form";

  Category(13);
  Unit(10);  // atm
  Find<QPushButton>(units, "cmdUmrechnen")->click();
  EXPECT_EQ(Result(1), " 0");
  Enter("1");
  EXPECT_EQ(Result(1), " 101325");
  EXPECT_EQ(Result(7), " 1.01325");
}

TEST_F(UnitWindowTest, KeyFilterOfTheValueBox) {
  value->clear();
  Type(value, "1,5a E+3");
  EXPECT_EQ(value->text(), "1.5E3");
  PressEnter(value);
  EXPECT_EQ(Result(2), " 1.5");
}

// A pasted number is read as the same keys typed: a decimal comma counts; a text that is no number
// is not pasted, and a message says so.
TEST_F(UnitWindowTest, PastedNumbers) {
  Unit(2);  // km
  QGuiApplication::clipboard()->setText("1,5");
  QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(value->text(), "1.5");
  PressEnter(Focused());
  EXPECT_EQ(Result(1), " 1500");
  EXPECT_TRUE(dlg.messages.empty());

  for (const char* pasted : {"12abc", "1.5.6"}) {
    SCOPED_TRACE(pasted);
    dlg.messages.clear();
    value->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(value->text(), "1.5") << "the box keeps its value";
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].title, "input not valid");
    EXPECT_NE(dlg.messages[0].text.find(std::string("\"") + pasted + "\" is no number"), std::string::npos);
  }
}

// The keys let a sign, a point or an exponent letter through on their own: converted as it
// stands such a value would give the units of 0.
TEST_F(UnitWindowTest, AValueWithoutANumberIsRefusedAndTheResultsStay) {
  Unit(2);  // km
  Enter("1.5");
  EXPECT_EQ(Result(1), " 1500");
  for (const char* typed : {"-", "e", ".", "1e"}) {
    SCOPED_TRACE(typed);
    dlg.messages.clear();
    Enter(typed);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text,
              std::string("The value, \"") + typed + "\", is not a number. Nothing is converted.");
    EXPECT_EQ(Result(1), " 1500");
  }
}

TEST_F(UnitWindowTest, Temperatures) {
  Category(5);
  EXPECT_FALSE(Find<QGroupBox>(units, "fraTdiff")->isHidden());
  Unit(3);  // degC
  Enter("0");
  EXPECT_EQ(Result(1), " 273.15");
  EXPECT_EQ(Result(4), " 32");
  Unit(4);  // degF
  Enter("32");
  EXPECT_EQ(Result(1), " 273.15");
  EXPECT_EQ(Result(3), " 0");
  Unit(6);  // degRe: exactly absolute zero is not below it
  Enter("-218.52");
  EXPECT_FALSE(units->BelowAbsoluteZero());
  EXPECT_NE(Background(value), kLightRed);
  EXPECT_EQ(Result(1), " 0");
  EXPECT_EQ(Result(5), " 0");
  Unit(3);
  Enter("-300");
  EXPECT_TRUE(units->BelowAbsoluteZero());
  EXPECT_EQ(Background(value), kLightRed);
  EXPECT_EQ(Result(1), "-26.85") << "results are shown all the same";
  Type(value, "1");
  EXPECT_NE(Background(value), kLightRed) << "the next key restores the colours";
  Unit(1);  // K
  Enter("1E308");
  EXPECT_EQ(Result(2), " overflow") << "mK";
  EXPECT_EQ(Result(4), " overflow") << "degF";
  EXPECT_EQ(Result(3), "100000 E+303") << "degC";
  Unit(3);  // degC: near the ice point every unit keeps the digits, none shows 0
  Enter("1E-10");
  EXPECT_EQ(Result(6), " 8E-11") << "degRe";
  EXPECT_EQ(Result(1), " 273.15");
}

TEST_F(UnitWindowTest, GasConstantTable) {
  Category(34);
  EXPECT_FALSE(Find<QGroupBox>(units, "Frame1")->isHidden());
  EXPECT_TRUE(value->isHidden());
  EXPECT_FALSE(Find<QPushButton>(units, "cmdUmrechnen")->isEnabled());
  EXPECT_EQ(Find<QLabel>(units, "lblR")->text().split('\n').size(), 14);
  EXPECT_EQ(units->focusWidget(), Find<QPushButton>(units, "cmdClose"));
  units->Form_KeyDown(Qt::Key_Down);
  EXPECT_EQ(st.EinheitWahl[34], 0);
  Category(1);
  EXPECT_TRUE(Find<QGroupBox>(units, "Frame1")->isHidden());
}

TEST_F(UnitWindowTest, ArrowKeysAndRememberedUnits) {
  Category(1);
  Key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(st.EinheitWahl[1], 1) << "Up on the first unit keeps it";
  for (int i = 0; i < 30; ++i) Key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(st.EinheitWahl[1], 24);
  EXPECT_TRUE(Find<QRadioButton>(units, "optQuant_24")->isChecked());
  Key(Qt::Key_Up);
  EXPECT_EQ(st.EinheitWahl[1], 23) << "plain arrows in the value box choose the unit too";
  EXPECT_EQ(st.EinheitStatus, 1);

  Category(30);
  EXPECT_EQ(st.EinheitWahl[30], 1) << "a category shown the first time starts at its first unit";
  units->Form_KeyDown(Qt::Key_Down);
  units->Form_KeyDown(Qt::Key_Down);
  Category(1);
  EXPECT_TRUE(Find<QRadioButton>(units, "optQuant_23")->isChecked());

  // Reopening shows the category and unit chosen last, with the value 0.
  Category(30);
  units->cmdClose_Click();
  Trigger("mnuUnit");
  units = main->units();
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(Find<QComboBox>(units, "cmbEinheiten")->currentIndex(), 29);
  EXPECT_TRUE(Find<QRadioButton>(units, "optQuant_3")->isChecked());
  EXPECT_EQ(Find<QLineEdit>(units, "txtQuantInput")->text(), "0");
}

// The category list keeps the keys of a list: the arrows step through the categories (the focus
// stays on the list for the next step), F4 and Alt+Down open it.
TEST_F(UnitWindowTest, CategoryFromTheKeyboard) {
  auto* list = Find<QComboBox>(units, "cmbEinheiten");
  QTest::keyClick(value, Qt::Key_Tab, Qt::ShiftModifier);
  for (int i = 0; i < 10 && Focused() != list; ++i) Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(Focused(), list) << "the category list is reached with the Tab key";
  const std::int16_t unit = st.EinheitWahl[1];
  Key(Qt::Key_Down);
  EXPECT_EQ(st.EinheitStatus, 2);
  EXPECT_EQ(st.EinheitWahl[1], unit) << "the arrow does not move the unit of the category left";
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(st.EinheitStatus, 4);
  EXPECT_EQ(list->currentIndex(), 3);
  Key(Qt::Key_Up);
  EXPECT_EQ(st.EinheitStatus, 3);
  EXPECT_EQ(Find<QRadioButton>(units, "optQuant_1")->text(), "s") << "the window shows the category";
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(st.EinheitStatus, 1) << "Up on the first category keeps it";

  for (const auto& opener : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers(Qt::NoModifier)},
                             std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
    ASSERT_EQ(Focused(), list);
    Key(opener.first, opener.second);
    EXPECT_TRUE(list->view()->isVisible()) << "the list opens";
    list->hidePopup();
    list->setFocus();
    EXPECT_EQ(st.EinheitStatus, 1);
  }
}

// Esc on the open category list closes the list, not the window; a second Esc closes the window.
// Return on a focused button presses it, as Space does.
TEST_F(UnitWindowTest, EscClosesAnOpenListFirstAndReturnPressesAFocusedButton) {
  auto* list = Find<QComboBox>(units, "cmbEinheiten");
  for (int i = 0; i < 10 && Focused() != list; ++i) Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(Focused(), list);
  Key(Qt::Key_F4);
  ASSERT_TRUE(list->view()->isVisible()) << "the list opens";
  Key(Qt::Key_Escape);
  EXPECT_FALSE(list->view()->isVisible()) << "Esc closes the list";
  EXPECT_NE(main->units(), nullptr) << "and leaves the window open";
  EXPECT_FALSE(main->Ended());

  auto* convert = Find<QPushButton>(units, "cmdUmrechnen");
  for (int i = 0; i < 40 && Focused() != convert; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), convert) << "the Convert button is reached with the Tab key";
  Category(2);
  value->setText("5");
  Key(Qt::Key_Return);
  EXPECT_NE(Result(1), " 0") << "Return pressed Convert";
  auto* close = Find<QPushButton>(units, "cmdClose");
  for (int i = 0; i < 40 && Focused() != close; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), close);
  Key(Qt::Key_Enter);
  EXPECT_EQ(main->units(), nullptr) << "the keypad's Enter pressed Close";
  EXPECT_FALSE(main->Ended());
}

// Every unit name of every category is shown whole: its option caption ends before the value
// column, and the name right of the value stays inside the window.
TEST_F(UnitWindowTest, NoUnitNameIsClipped) {
  for (int c = 1; c < kGasConstants; ++c) {
    Category(c);
    for (int r = 1; r <= UnitCount(st, c); ++r) {
      auto* option = Find<QRadioButton>(units, qPrintable(QString("optQuant_%1").arg(r)));
      auto* value = Find<QLineEdit>(units, qPrintable(QString("txtWert_%1").arg(r)));
      auto* name = Find<QLabel>(units, qPrintable(QString("lblQuant_%1").arg(r)));
      SCOPED_TRACE(option->text().toStdString());
      EXPECT_GE(option->width(), option->sizeHint().width());
      EXPECT_LE(option->geometry().right(), value->x());
      EXPECT_LE(name->x() + name->sizeHint().width(), units->width());
    }
  }
  EXPECT_TRUE(main->mdiArea()->viewport()->rect().contains(main->mdiArea()->activeSubWindow()->geometry()))
      << "the main window shows the whole converter";
}

// The convert button of the gas-constant table is disabled and looks it.
TEST_F(UnitWindowTest, DisabledConvertLooksDisabled) {
  auto* convert = Find<QPushButton>(units, "cmdUmrechnen");
  Category(kGasConstants);
  ASSERT_FALSE(convert->isEnabled());
  const QPalette p = convert->palette();
  EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText));
  EXPECT_NE(p.color(QPalette::Disabled, QPalette::Button), kLightGreen) << "no light green on a disabled button";
  Category(1);
  EXPECT_EQ(convert->palette().color(QPalette::Active, QPalette::Button), kLightGreen);
}

TEST_F(UnitWindowTest, ToolTipsFollowTheCategory) {
  Category(16);
  EXPECT_EQ(Find<QRadioButton>(units, "optQuant_5")->toolTip(),
            QString::fromUtf8(" deg = delta(°F) = delta(°R) = 5/9 K "));
  EXPECT_TRUE(Find<QRadioButton>(units, "optQuant_6")->toolTip().startsWith(" Centigrade Heat Unit"));
  EXPECT_TRUE(Find<QRadioButton>(units, "optQuant_1")->toolTip().isEmpty());
  Category(1);
  EXPECT_TRUE(Find<QRadioButton>(units, "optQuant_5")->toolTip().isEmpty());
  EXPECT_EQ(Find<QRadioButton>(units, "optQuant_22")->toolTip(), " Parallaxensekunde ");
}

}  // namespace
}  // namespace vantu::test
