// The molar-mass calculator window and the atom table.
#include "CalculatorFixture.h"
#include "calculator/core/AtomTable.h"
#include "calculator/gui/FormKit.h"
#include "calculator/gui/frmAtomtabelle.h"
#include "calculator/gui/frmCalcMolmasse.h"
#include "calculator/gui/frmGemische.h"
#include "support/HangLimit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vantu::test {
namespace {

class MolmasseWindowTest : public CalculatorTest {
 protected:
  void SetUp() override {
    Start();
    Trigger("mnuMolCalc");
    form = main->molmasse();
    ASSERT_NE(form, nullptr);
    formula = Find<QComboBox>(form, "cmbInputFormel");
    result = Find<QLineEdit>(form, "txtMolmasse");
    problem = Find<QLabel>(main.get(), "lblProblem");
  }
  // Why the formula could not be read, as the status bar shows it ("" when nothing is shown).
  QString Problem() const { return problem->isVisible() ? problem->text() : QString(); }
  // As the user does: the keys go to the widget that has the focus.
  QWidget* Focused() {
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr);
    return w;
  }
  void Calculate(const QString& text) {
    formula->lineEdit()->clear();
    Type(Focused(), text);
    PressEnter(Focused());
  }
  frmCalcMolmasse* form = nullptr;
  QComboBox* formula = nullptr;
  QLineEdit* result = nullptr;
  QLabel* problem = nullptr;
};

TEST_F(MolmasseWindowTest, CalculatesAndKeepsAHistory) {
  EXPECT_EQ(result->text(), "< >");
  Calculate("H2O");
  EXPECT_EQ(result->text(), " 18.01528");
  EXPECT_EQ(formula->count(), 1);
  EXPECT_EQ(formula->itemText(0), "H2O");
  Calculate("CH3-CH2-OH");
  EXPECT_EQ(result->text(), " 46.06844");
  EXPECT_EQ(formula->itemText(1), "CH3CH2OH");
  EXPECT_EQ(st.LetzteFormel, "CH3CH2OH");
  EXPECT_EQ(formula->currentText(), "CH3-CH2-OH") << "the box keeps the formula as typed";
  for (int i = 3; i <= 9; ++i) Calculate(QString("C%1").arg(i));
  EXPECT_EQ(formula->count(), frmCalcMolmasse::kHistory);
  EXPECT_EQ(formula->itemText(0), "CH3CH2OH") << "the oldest entry went";
  EXPECT_EQ(formula->itemText(7), "C9");
}

// What is typed is what is calculated: the history completes nothing, whether Enter or the button
// calculates (water after H2O2, cobalt after CO2, boron after Be, sodium after NaCl).
TEST_F(MolmasseWindowTest, TheFormulaTypedIsTheFormulaCalculated) {
  struct Case {
    const char* before;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"H2O2", "H2O", " 18.01528"},
      {"CO2", "Co", " 58.93319"},
      {"Be", "B", " 10.811"},
      {"NaCl", "Na", " 22.98977"},
  };
  auto* button = Find<QPushButton>(form, "cmdCalcMolmasse");
  for (const bool byButton : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + (byButton ? " and the button" : " and Enter"));
      Type(Focused(), c.before);  // replaces the formula, selected after each calculation
      PressEnter(Focused());
      ASSERT_EQ(formula->lineEdit()->selectedText(), c.before);
      Type(Focused(), c.typed);
      EXPECT_EQ(formula->currentText(), c.typed) << "nothing completed";
      if (byButton)
        QTest::mouseClick(button, Qt::LeftButton);
      else
        PressEnter(Focused());
      EXPECT_EQ(result->text(), c.shown);
      EXPECT_EQ(formula->currentText(), c.typed);
      EXPECT_EQ(st.LetzteFormel, c.typed);
    }
  }
}

TEST_F(MolmasseWindowTest, UnreadableFormula) {
  Calculate("BR");
  EXPECT_EQ(result->text(), " input not valid");
  EXPECT_EQ(Background(result), kRed);
  EXPECT_EQ(formula->count(), 0) << "the history does not change";
  Type(Focused(), "x");
  EXPECT_EQ(result->text(), "<>") << "no result stands beside a changed formula";
  QTest::keyClick(Focused(), Qt::Key_C, Qt::ControlModifier);
  Calculate("Br");
  EXPECT_EQ(Background(result), kLightYellow);
  QTest::keyClick(Focused(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(result->text(), " 79.904") << "copying leaves the result standing";
}

// Hydrates and charges as a user types them: computed rightly, or refused with the reason shown.
TEST_F(MolmasseWindowTest, HydratesAndCharges) {
  Calculate("CuSO4.5H2O");
  EXPECT_EQ(result->text(), " 249.685");
  EXPECT_EQ(formula->itemText(0), "CuSO4.5H2O") << "the hydrate point stays in the kept formula";
  Calculate("SO4-2");
  EXPECT_EQ(result->text(), " 96.0626");
  EXPECT_EQ(st.LetzteFormel, "SO4^2-");
  EXPECT_TRUE(Problem().isEmpty());
  Calculate("NH4+");
  EXPECT_EQ(result->text(), " input not valid");
  EXPECT_EQ(st.LetzteFormel, "NH4+") << "kept as typed, not turned into another formula";
  EXPECT_TRUE(Problem().contains("NH4^+")) << Problem().toStdString();
  EXPECT_TRUE(result->toolTip().contains("NH4^+"));
  Calculate("NH4^+");
  EXPECT_EQ(result->text(), " 18.03846");
  EXPECT_TRUE(Problem().isEmpty());

  // A hyphen between two counts separates the hydrate: the counts are never joined (O45).
  Calculate("CuSO4-5H2O");
  EXPECT_EQ(result->text(), " 249.685");
  EXPECT_EQ(st.LetzteFormel, "CuSO4.5H2O");
}

// A decimal count as materials chemistry writes it is read as one; a point that reads two ways is
// refused, and the status bar says it is ambiguous.
TEST_F(MolmasseWindowTest, DecimalCountsAndAmbiguousPoints) {
  Calculate("Fe0.95O");
  EXPECT_EQ(result->text(), " 69.05215");
  EXPECT_EQ(formula->itemText(0), "Fe0.95O");
  Calculate("CaSO4 .5H2O");
  EXPECT_EQ(result->text(), " 145.1482") << "the hemihydrate";
  Calculate("Al2O3.2SiO2");
  EXPECT_EQ(result->text(), " input not valid");
  EXPECT_TRUE(Problem().contains("\"O3.2SiO2\" is ambiguous")) << Problem().toStdString();
  EXPECT_EQ(st.LetzteFormel, "Al2O3.2SiO2") << "kept as typed";
  Calculate("Al2O3*2SiO2");
  EXPECT_EQ(result->text(), " 222.1299");
  EXPECT_TRUE(Problem().isEmpty());
  Calculate("Li.5CoO2");
  EXPECT_EQ(result->text(), " 94.4025") << "a decimal count written from its point";
  Calculate("C1.5H3O");
  EXPECT_EQ(result->text(), " 37.03927") << "no one writes a count 1 before a hydrate point";
  Calculate("C2.5H5O");
  EXPECT_EQ(result->text(), " input not valid") << "H5O is no molecule of crystallization";
  EXPECT_TRUE(Problem().contains("\"C2.5H5O\" is ambiguous")) << Problem().toStdString();

  // A sign after a decimal count marks where the next part begins, and a blank beside the point
  // of a decimal count changes nothing; the history keeps what makes them read so.
  Calculate("TiO1.9*H2O");
  EXPECT_EQ(result->text(), " 96.28114") << "TiO1.9 and water, not TiO1 and nine water";
  Calculate("Fe .95 O");
  EXPECT_EQ(result->text(), " 69.05215");
  const int water = formula->findText("TiO1.9*H2O");
  ASSERT_GE(water, 0) << "the history keeps the sign";
  formula->setCurrentIndex(water);  // chosen from the history
  PressEnter(Focused());
  EXPECT_EQ(result->text(), " 96.28114");
}

// A formula reads as written or is refused, never as a third formula: an oxide written before a
// molecule, a molecule with its bonds after a count, a decimal count after a count 1; what reads
// two ways is refused, and the status bar names the writings that read one way.
TEST_F(MolmasseWindowTest, AFormulaReadsAsWrittenOrIsRefused) {
  struct Case {
    QString typed;
    QString shown;
    QString why;  // for a refused formula, a part of the status bar's message
  } cases[] = {
      {"Fe.95O H2O", " 87.06743", ""},
      {"Fe.95OH2O", " 87.06743", ""},
      {"CaCl2*2CH3-CH2-OH", " 203.1209", ""},
      {"TiO1.9H2O", " 96.28114", ""},
      {"CuSO4.05H2O", " input not valid", "CuSO4*0.05H2O"},
      {"Fe1. 9+", " input not valid", "Fe1.9^+"},
      {"NaCl 2H2O", " input not valid", "NaCl2H2O or NaCl*2H2O"},
      {"Fe.95O - 2H2O", " input not valid", "(Fe.95O.2H2O)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Calculate(c.typed);
    EXPECT_EQ(result->text(), c.shown);
    EXPECT_TRUE(Problem().contains(c.why)) << Problem().toStdString();
    EXPECT_EQ(Problem().isEmpty(), c.why.isEmpty()) << Problem().toStdString();
  }
}

// A formula pasted with its line end is taken without it, as a pasted number is: the box holds no
// line end that it would show as a blank, and the formula is calculated.
TEST_F(MolmasseWindowTest, APastedLineEndIsDropped) {
  for (const char* pasted : {"H2O\n", "H2O\r\n", "\tH2O\r\n"}) {
    SCOPED_TRACE(pasted);
    QApplication::clipboard()->setText(pasted);
    ASSERT_EQ(Focused(), formula);
    formula->lineEdit()->selectAll();
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(formula->currentText(), "H2O");
    PressEnter(Focused());
    EXPECT_EQ(result->text(), " 18.01528");
    EXPECT_TRUE(Problem().isEmpty()) << Problem().toStdString();
  }
}

// A formula the calculator refused stays refused in the next session: the session keeps it as
// typed, and it comes back as typed, not as another formula that reads (N.+ as N+, NH4+ as NH4).
TEST_F(MolmasseWindowTest, ARefusedFormulaStaysRefusedInTheNextSession) {
  for (const char* typed : {"N.+", "Fe.95.5H2O", ".5H2O"}) {
    SCOPED_TRACE(typed);
    Calculate(typed);
    ASSERT_EQ(result->text(), " input not valid");
    Find<QPushButton>(main.get(), "cmdExit")->click();
    ASSERT_TRUE(main->Ended());
    main.reset();
    SetUp();  // the next start: the session reopens the molar-mass calculator
    EXPECT_EQ(formula->currentText(), typed);
    PressEnter(Focused());
    EXPECT_EQ(result->text(), " input not valid");
    EXPECT_FALSE(Problem().isEmpty());
  }
}

// Esc on the open history closes the history, not the window, and the formula stays; Return on a
// focused button presses it.
TEST_F(MolmasseWindowTest, EscClosesTheOpenHistoryFirstAndReturnPressesAFocusedButton) {
  Calculate("H2O");
  Calculate("NaCl");
  ASSERT_EQ(Focused(), formula);
  QTest::keyClick(Focused(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(formula->view()->isVisible()) << "the history opens";
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_FALSE(formula->view()->isVisible()) << "Esc closes the history";
  EXPECT_EQ(main->molmasse(), form) << "and leaves the window open";
  EXPECT_EQ(formula->currentText(), "NaCl");

  auto* atoms = Find<QPushButton>(form, "cmdAtomtabelle");
  for (int i = 0; i < 10 && Focused() != atoms; ++i) QTest::keyClick(Focused(), Qt::Key_Tab);
  ASSERT_EQ(Focused(), atoms);
  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_NE(main->atomtabelle(), nullptr) << "Return pressed \"Show table of atoms\"";
  main->atomtabelle()->close();
  form->activateWindow();
  auto* close = Find<QPushButton>(form, "cmdClose");
  close->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == close; }, qv::test::kHangAfterMs));
  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_EQ(main->molmasse(), nullptr) << "Return pressed Close";
}

// A refused formula names what cannot be read, as the user typed it: a mass number, an en dash,
// a times sign, and a character the program's code page lacks.
TEST_F(MolmasseWindowTest, RefusalsNameWhatCannotBeRead) {
  struct Case {
    QString typed;
    QString why;  // a part of the status bar's message
  } cases[] = {
      {"U-235", "isotopes other than D and T are not supported"},
      {"C-14", "isotopes other than D and T are not supported"},
      {"U-235F6", "\"U-235\" is a mass number: isotopes other than D and T are not supported"},
      {QString::fromUtf8("CuSO4\u00D75H2O"), QString::fromUtf8("\"\u00D7\" cannot be read")},
      {QString::fromUtf8("CH3\u2013CH2\u2013OH"), QString::fromUtf8("\"\u2013\" cannot be read")},
      {QString::fromUtf8("H\u2082O"), QString::fromUtf8("\"\u2082\" cannot be read")},
      {QString::fromUtf8("Na\u00A0Cl"), "\"<U+00A0>\" (a no-break space) cannot be read"},
      {QString::fromUtf8("Na\u202FCl"), "\"<U+202F>\" (a narrow no-break space) cannot be read"},
      {QString::fromUtf8("Na\u2009Cl"), "\"<U+2009>\" (a special space or an invisible character) cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Calculate(c.typed);
    EXPECT_EQ(formula->currentText(), c.typed) << "typed as it is";
    EXPECT_EQ(result->text(), " input not valid");
    const QString shown = Problem();
    EXPECT_TRUE(shown.contains(c.why)) << shown.toStdString();
    EXPECT_FALSE(shown.contains("small letter")) << shown.toStdString();
    EXPECT_TRUE(result->toolTip().contains(c.why));
    // The whole reason can be read: wrapped within the window, every line of it in the bar.
    QApplication::processEvents();
    EXPECT_LE(problem->geometry().right(), main->width());
    EXPECT_GE(problem->height(), problem->heightForWidth(problem->width())) << shown.toStdString();
  }
  EXPECT_EQ(formula->count(), 0);
}

// Why a formula cannot be read goes from the status bar with the window whose formula it is; a
// reason from another window stays.
TEST_F(MolmasseWindowTest, TheReasonGoesWithItsWindow) {
  Calculate("BR");
  ASSERT_TRUE(Problem().contains("input not valid")) << Problem().toStdString();
  Trigger("mnuKonz_1");
  main->gemische()->cmdClose_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Problem().contains("input not valid")) << "the molar-mass window is still open";
  Trigger("mnuMolCalc");  // back in front, with the keyboard
  QTest::keyClick(Focused(), Qt::Key_Escape);
  ASSERT_EQ(main->molmasse(), nullptr) << "Esc closed the window";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Problem().isEmpty()) << Problem().toStdString();

  Trigger("mnuKonz_1");
  auto* formula2 = main->gemische()->findChild<QLineEdit*>("txtFormel_2");
  formula2->setText("Xx");
  main->gemische()->cmdCalcMM_Click();
  ASSERT_TRUE(Problem().contains("subst. 2")) << Problem().toStdString();
  main->gemische()->cmdClose_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Problem().isEmpty()) << Problem().toStdString();
}

// A pasted formula longer than a line edit takes by itself (32767 characters) is taken whole; one
// beyond the longest formula the calculator takes is refused with a message, not cut.
TEST_F(MolmasseWindowTest, ALongPastedFormulaIsTakenWholeOrRefused) {
  constexpr int kGroups = 15000;  // 45000 characters
  QString longFormula;
  for (int i = 0; i < kGroups; ++i) longFormula += "CH2";
  QApplication::clipboard()->setText(longFormula);
  ASSERT_EQ(Focused(), formula);
  formula->lineEdit()->selectAll();
  QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(formula->currentText().size(), longFormula.size()) << "nothing cut";
  PressEnter(Focused());
  EXPECT_EQ(result->text(), " 210398.7") << "15000 x 14.02658";
  EXPECT_TRUE(dlg.messages.empty());

  const QString tooLong(static_cast<qsizetype>(kLongestFormula) + 1, 'C');
  QApplication::clipboard()->setText(tooLong);
  formula->lineEdit()->selectAll();
  QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The pasted text has 1000001 characters: a formula takes at most 1000000. "
            "Nothing was pasted.");
  EXPECT_EQ(formula->currentText(), longFormula) << "the box as it was";
}

// The buttons show their whole captions, side by side, inside the window.
TEST_F(MolmasseWindowTest, ButtonCaptionsAreWhole) {
  const QPushButton* left = nullptr;
  for (const char* name : {"cmdClose", "cmdAtomtabelle", "cmdCalcMolmasse"}) {
    auto* b = Find<QPushButton>(form, name);
    SCOPED_TRACE(name);
    EXPECT_GE(b->width(), b->sizeHint().width());
    EXPECT_LE(b->geometry().right(), form->width());
    if (left) {
      EXPECT_LT(left->geometry().right(), b->x());
    }
    left = b;
  }
}

TEST_F(MolmasseWindowTest, ReopeningAndTheAtomTable) {
  Calculate("NaCl");
  Find<QPushButton>(form, "cmdAtomtabelle")->click();
  frmAtomtabelle* atoms = main->atomtabelle();
  ASSERT_NE(atoms, nullptr);
  EXPECT_EQ(atoms->windowTitle(), "Masses of the atoms in kg/kmol (IUPAC 2007)");
  EXPECT_EQ(Find<QPlainTextEdit>(atoms, "Text1")->toPlainText().split('\n').size(), 32);
  form->cmdAtomTabelle_Click();
  EXPECT_EQ(main->atomtabelle(), atoms) << "an open atom table is only brought forward";
  atoms->cmdClose_Click();
  EXPECT_EQ(main->atomtabelle(), nullptr);

  form->cmdClose_Click();
  EXPECT_EQ(main->molmasse(), nullptr);
  Trigger("mnuMolCalc");
  form = main->molmasse();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Find<QComboBox>(form, "cmbInputFormel")->currentText(), "NaCl");
  EXPECT_EQ(Find<QComboBox>(form, "cmbInputFormel")->count(), 0);
  EXPECT_EQ(Find<QLineEdit>(form, "txtMolmasse")->text(), "< >");
}

}  // namespace
}  // namespace vantu::test
