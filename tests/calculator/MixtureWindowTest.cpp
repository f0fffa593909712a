// The mixture window: layout by count and mode, the inputs and how they are kept, molar masses
// from formulas, and calculations through the window.
#include "CalculatorFixture.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/gui/FormKit.h"
#include "calculator/gui/frmGemische.h"
#include "common/NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <string>

namespace vantu::test {
namespace {

class MixtureWindowTest : public CalculatorTest {
 protected:
  void Open(int menuIndex) {
    if (!main) Start();
    Trigger(qPrintable(QString("mnuKonz_%1").arg(menuIndex)));
    form = main->gemische();
    ASSERT_NE(form, nullptr);
  }
  QLineEdit* Box(const char* kind, int i) {
    return Find<QLineEdit>(form, qPrintable(QString("%1_%2").arg(kind).arg(i)));
  }
  void Set(const char* kind, int i, const QString& text) { Box(kind, i)->setText(text); }
  void Count(int n) { Find<QSpinBox>(form, "txtKompzahl")->setValue(n); }
  frmGemische* form = nullptr;
};

TEST_F(MixtureWindowTest, LayoutByCountAndMode) {
  Open(1);
  EXPECT_EQ(Find<QLabel>(form, "ueberschrift")->text(), "mole fractions => mass fractions");
  EXPECT_FALSE(Box("txtFormel", 2)->isHidden());
  EXPECT_TRUE(Box("txtFormel", 3)->isHidden());
  EXPECT_TRUE(Box("txtResult2", 1)->isHidden());
  EXPECT_TRUE(Box("txtVorgabe", 2)->isReadOnly()) << "the last share is computed";
  EXPECT_FALSE(Box("txtDichte", 1)->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(form, "txtVolumen")->isHidden());
  EXPECT_EQ(Find<QLabel>(form, "lblText4")->text(), "specification of mole fractions (percent)");

  auto* spin = Find<QSpinBox>(form, "txtKompzahl");
  spin->setValue(9);
  EXPECT_EQ(st.KompZahl, 6) << "the count stays within what the window holds";
  spin->setValue(0);
  EXPECT_EQ(st.KompZahl, 2);

  Open(3);
  EXPECT_FALSE(Box("txtVorgabe", 2)->isReadOnly()) << "all portions are given";
  EXPECT_FALSE(Box("txtResult2", 1)->isHidden());
  Open(5);
  EXPECT_FALSE(Find<QLineEdit>(form, "txtVolumen")->isHidden());
  EXPECT_EQ(Find<QLineEdit>(form, "txtVolumen")->text(), " 100");
  EXPECT_TRUE(Box("txtDichte", 1)->isEnabled());
  EXPECT_EQ(Find<QLabel>(form, "lblLineNo_6")->text(), "6.)");
}

// Raising the count lays every row out at once: all boxes inside the window, the given shares
// open (white) but the last, the computed ones light yellow.
TEST_F(MixtureWindowTest, RaisedCountShowsEveryRowWhole) {
  Open(5);  // mode 4
  for (int n = 3; n <= 6; ++n) Count(n);
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    for (const char* kind : {"txtVorgabe", "txtResult", "txtResult2", "txtFormel", "txtDichte"}) {
      QLineEdit* box = Box(kind, i);
      EXPECT_FALSE(box->isHidden()) << kind;
      EXPECT_TRUE(form->rect().contains(box->mapTo(form, box->rect().bottomRight()))) << kind;
    }
    EXPECT_EQ(Background(Box("txtVorgabe", i)), i < 6 ? QApplication::palette().color(QPalette::Base) : kLightYellow);
    EXPECT_EQ(Background(Box("txtResult2", i)), kLightYellow);
  }
}

TEST_F(MixtureWindowTest, InputsSurviveARelayout) {
  Open(1);
  Count(4);
  Set("txtFormel", 4, "CH4");
  Set("txtMolmasse", 1, "18");  // typed without a formula
  Set("txtDichte", 4, "789");
  EXPECT_EQ(st.KompFormel[4], "CH4");
  EXPECT_FLOAT_EQ(st.KompDichte[4], 0.789f);
  Count(3);
  EXPECT_TRUE(Box("txtFormel", 4)->isHidden());
  Count(4);
  EXPECT_EQ(Box("txtFormel", 4)->text(), "CH4");
  EXPECT_EQ(Box("txtMolmasse", 1)->text(), " 18");
  EXPECT_EQ(st.KompMolmasse[1], 18.0f);
  EXPECT_EQ(Box("txtDichte", 4)->text(), " 789");
}

TEST_F(MixtureWindowTest, RecordFlags) {
  Open(1);
  struct Change {
    const char* kind;
    bool list, header;
  } changes[] = {{"txtFormel", true, true},
                 {"txtMolmasse", true, true},
                 {"txtDichte", false, false},
                 {"txtVorgabe", false, false},
                 {"txtVolumen", false, true}};
  for (const auto& c : changes) {
    SCOPED_TRACE(c.kind);
    Set("txtMolmasse", 1, "18");
    Set("txtMolmasse", 2, "32");
    Set("txtVorgabe", 1, "50");
    form->cmdCalc_Click();
    ASSERT_FALSE(st.KompListeSchreiben);
    ASSERT_FALSE(form->TabKopfSchreiben());
    if (std::string(c.kind) == "txtVolumen")
      Find<QLineEdit>(form, "txtVolumen")->setText("50");
    else
      Set(c.kind, 1, "7");
    EXPECT_EQ(st.KompListeSchreiben, c.list);
    EXPECT_EQ(form->TabKopfSchreiben(), c.header);
  }
}

TEST_F(MixtureWindowTest, MolarMassesFromFormulas) {
  Open(1);
  Set("txtFormel", 1, "H2O");
  Set("txtFormel", 2, "Ca(OH)2");
  Find<QPushButton>(form, "cmdCalcMM")->click();
  EXPECT_EQ(Box("txtMolmasse", 1)->text(), " 18.01528");
  EXPECT_EQ(Background(Box("txtMolmasse", 1)), QColor(Qt::white));
  EXPECT_EQ(Box("txtMolmasse", 2)->text(), " input not valid");
  EXPECT_EQ(Background(Box("txtMolmasse", 2)), kRed);
  EXPECT_EQ(st.KompMolmasse[2], 0);
  Set("txtVorgabe", 1, "50");
  form->cmdCalc_Click();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text.substr(0, 34), "not yet all molar masses available");
  EXPECT_EQ(Box("txtVorgabe", 2)->text(), " 50") << "the last share is shown before the refusal";
}

// A hydrate written with a hyphen reaches the window and the record with its own molar mass, not
// with that of the joined counts (CuSO45H2O, 833.5993).
TEST_F(MixtureWindowTest, AHydrateWithAHyphenReachesTheRecordWhole) {
  Open(1);
  Type(Box("txtFormel", 1), "CuSO4-5H2O");
  PressEnter(QApplication::focusWidget());
  Type(QApplication::focusWidget(), "H2O");
  QTest::mouseClick(Find<QPushButton>(form, "cmdCalcMM"), Qt::LeftButton);
  EXPECT_EQ(Box("txtMolmasse", 1)->text(), " 249.685");
  Type(Box("txtVorgabe", 1), "50");
  PressEnter(QApplication::focusWidget());
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_NE(st.ProtokollText.find("subst.1) = CuSO4.5H2O ;M/ (kg/kmol) =  249.685"), std::string::npos)
      << st.ProtokollText;
  EXPECT_EQ(Box("txtResult", 1)->text(), " 93.27036") << "249.685 / (249.685 + 18.01528)";
}

// The formula typed is the formula calculated, in the mixture window and its record, and the record
// lists it as the calculator keeps it: a blank beside the point of a decimal count changes nothing,
// and a sign after a decimal count marks where the next part begins.
TEST_F(MixtureWindowTest, DecimalCountsReachTheRecordAsTyped) {
  struct Case {
    const char* typed;
    const char* shown;
    const char* recorded;
  } cases[] = {
      {"Li .5CoO2", " 94.4025", "subst.1) = Li.5CoO2 ;M/ (kg/kmol) =  94.4025"},
      {"TiO1.9*H2O", " 96.28114", "subst.1) = TiO1.9*H2O ;M/ (kg/kmol) =  96.28114"},
      // an oxide before a molecule, which is not taken into it, and a molecule with its bonds
      {"Fe.95O H2O", " 87.06743", "subst.1) = Fe.95OH2O ;M/ (kg/kmol) =  87.06743"},
      {"CaCl2*2CH3-CH2-OH", " 203.1209", "subst.1) = CaCl2.2CH3CH2OH ;M/ (kg/kmol) =  203.1209"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open(1);
    Type(Box("txtFormel", 1), c.typed);
    PressEnter(QApplication::focusWidget());
    Type(QApplication::focusWidget(), "H2O");
    QTest::mouseClick(Find<QPushButton>(form, "cmdCalcMM"), Qt::LeftButton);
    EXPECT_EQ(Box("txtMolmasse", 1)->text(), c.shown);
    Type(Box("txtVorgabe", 1), "50");
    PressEnter(QApplication::focusWidget());
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_NE(st.ProtokollText.find(c.recorded), std::string::npos) << st.ProtokollText;
  }
}

// A formula changed after its molar mass was calculated has no molar mass until it is calculated
// again: the record never lists a formula with the mass of another.
TEST_F(MixtureWindowTest, AChangedFormulaVoidsItsMolarMass) {
  Open(1);
  Type(Box("txtFormel", 1), "H2O");
  PressEnter(QApplication::focusWidget());  // on to the next formula
  Type(QApplication::focusWidget(), "C2H5OH");
  QTest::mouseClick(Find<QPushButton>(form, "cmdCalcMM"), Qt::LeftButton);
  EXPECT_EQ(Box("txtMolmasse", 2)->text(), " 46.06844");

  Type(Box("txtFormel", 2), "NaCl");  // the click selects the whole formula: typing replaces it
  EXPECT_EQ(Box("txtFormel", 2)->text(), "NaCl");
  EXPECT_EQ(Box("txtMolmasse", 2)->text(), " 0");
  EXPECT_EQ(st.KompMolmasse[2], 0);
  Type(Box("txtVorgabe", 1), "50");
  PressEnter(QApplication::focusWidget());
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text.substr(0, 34), "not yet all molar masses available");
  EXPECT_EQ(st.ProtokollText.find("NaCl"), std::string::npos);

  QTest::mouseClick(Find<QPushButton>(form, "cmdCalcMM"), Qt::LeftButton);
  EXPECT_EQ(Box("txtMolmasse", 2)->text(), " 58.44277");
  PressEnter(Box("txtVorgabe", 1));
  EXPECT_NE(st.ProtokollText.find("subst.2) = NaCl ;M/ (kg/kmol) =  58.44277"), std::string::npos) << st.ProtokollText;
  EXPECT_EQ(Box("txtResult", 1)->text(), " 23.56231") << "18.01528 / (18.01528 + 58.44277)";
}

TEST_F(MixtureWindowTest, CalculationThroughTheWindow) {
  Open(1);
  Set("txtMolmasse", 1, "18");
  Set("txtMolmasse", 2, "32");
  Box("txtVorgabe", 1)->clear();
  Type(Box("txtVorgabe", 1), "50");
  const std::size_t before = st.ProtokollText.size();
  PressEnter(Box("txtVorgabe", 1));  // Enter in the last input row calculates
  EXPECT_EQ(Box("txtVorgabe", 2)->text(), " 50");
  EXPECT_EQ(Box("txtResult", 1)->text(), " 36");
  EXPECT_EQ(Box("txtResult", 2)->text(), " 64");
  EXPECT_GT(st.ProtokollText.size(), before);

  // Fractions instead of percent: the boxes are cleared, not converted.
  QTest::mouseClick(Find<QRadioButton>(form, "optProzent_1"), Qt::LeftButton);
  EXPECT_FALSE(st.InProzent);
  EXPECT_EQ(Box("txtVorgabe", 1)->text(), " 0");
  EXPECT_EQ(Box("txtResult", 1)->text(), " 0");
  EXPECT_EQ(Find<QLabel>(form, "lblText5")->text(), "calculated mass fractions");
  Set("txtVorgabe", 1, ".5");
  form->cmdCalc_Click();
  EXPECT_EQ(Box("txtResult", 1)->text(), " .36");

  // A refused calculation changes neither the results nor the record.
  const std::string record = st.ProtokollText;
  Set("txtVorgabe", 1, "1.5");
  form->cmdCalc_Click();
  ASSERT_FALSE(dlg.messages.empty()) << "a sum above 1 is refused";
  EXPECT_EQ(dlg.messages.back().text, "S U M    G R E A T E R    T H A N    1 !");
  EXPECT_EQ(Box("txtResult", 1)->text(), " .36");
  EXPECT_EQ(st.ProtokollText, record);
}

TEST_F(MixtureWindowTest, PortionsForAVolume) {
  Open(6);  // mole fractions and volume
  Set("txtMolmasse", 1, "18");
  Set("txtMolmasse", 2, "32");
  Set("txtDichte", 1, "1000");
  Find<QLineEdit>(form, "txtVolumen")->setText("100");
  Set("txtVorgabe", 1, "50");
  form->cmdCalc_Click();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Warning");
  EXPECT_EQ(Box("txtDichte", 2)->text(), "1000");
  EXPECT_EQ(Box("txtResult", 1)->text(), " 36");
  EXPECT_EQ(Box("txtResult2", 2)->text(), " 64");
}

// A value its box cannot take is refused where it is typed, by the box's name, and the box and the
// calculation go back to the value the box took last (when the keyboard came to it, or with Enter):
// typed key by key, 1E309 goes back to that value, never to 1E30, the keys typed on the way.
TEST_F(MixtureWindowTest, ValuesBeyondTheRangeAreRefusedByName) {
  Open(5);  // mass fractions and volume
  QLineEdit* volume = Find<QLineEdit>(form, "txtVolumen");
  const std::function<double()> volumeTaken = [&] { return st.MischVolumen; };
  const std::function<double()> density1 = [&] { return st.KompDichte[1] * 1000.0; };
  const std::function<double()> density2 = [&] { return st.KompDichte[2] * 1000.0; };
  const std::function<double()> molarMass1 = [&] { return st.KompMolmasse[1]; };
  struct Case {
    QLineEdit* box;
    const std::function<double()>& value;  // as the box shows it
    const char* typed;
    const char* name;  // nullptr: taken
    const char* limit;
    const char* beyond = "large";
    const char* limitName = "largest";
  } cases[] = {
      {volume, volumeTaken, "1E309", "the wanted volume of the mixture", "1E+308"},
      {volume, volumeTaken, "1E400", "the wanted volume of the mixture", "1E+308"},
      {Box("txtDichte", 2), density2, "1E42", "the density of subst. 2", "3.402823E+41"},
      {Box("txtMolmasse", 1), molarMass1, "1E39", "the molar mass of subst. 1", "3.402823E+38"},
      {volume, volumeTaken, "1E308", nullptr, nullptr},
      // a density nearer to 0 would be stored as 0, a density not given
      {Box("txtDichte", 1), density1, "1E-43", "the density of subst. 1", "1.401298E-42", "small", "smallest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FocusOn(c.box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Type(c.box, "12");  // taken with Enter
    PressEnter(c.box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // and the keyboard goes on
    dlg.messages.clear();
    Type(c.box, c.typed);  // the keyboard back in the box: the text typed replaces the one taken
    if (!c.name) {
      EXPECT_TRUE(dlg.messages.empty());
      EXPECT_EQ(c.box->text(), c.typed);
      EXPECT_EQ(c.value(), qv::NumericPrefix(c.typed));
      continue;
    }
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].title, "input not valid");
    EXPECT_NE(dlg.messages[0].text.find("\"" + std::string(c.typed) + "\" is too " + c.beyond + " for " + c.name),
              std::string::npos)
        << dlg.messages[0].text;
    EXPECT_NE(dlg.messages[0].text.find(std::string("(the ") + c.limitName + " value taken is " + c.limit + ")"),
              std::string::npos)
        << dlg.messages[0].text;
    EXPECT_EQ(c.box->text(), "12") << "the value taken last";
    EXPECT_FLOAT_EQ(static_cast<float>(c.value()), 12.0f) << "and the calculation goes on with it";
  }

  // Pasted the same: refused by name, the box as it was.
  dlg.messages.clear();
  Type(volume, "100");
  PressEnter(volume);
  QApplication::clipboard()->setText("1E400");
  volume->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("\"1E400\" is too large for the wanted volume"), std::string::npos);
  EXPECT_EQ(volume->text(), "100");
  EXPECT_EQ(st.MischVolumen, 100);

  // A volume beyond single precision, taken, is shown whole when the window opens again.
  volume->clear();
  Type(volume, "1E300");
  Open(5);
  EXPECT_EQ(Find<QLineEdit>(form, "txtVolumen")->text().toStdString(), PlainDouble(1E300));
  EXPECT_EQ(st.MischVolumen, 1E300);
}

// A formula pasted into a formula box is taken whole, however long (within the longest formula the
// calculator takes), and stored so.
TEST_F(MixtureWindowTest, ALongPastedFormulaIsTakenWhole) {
  Open(1);
  const QString longFormula(40000, 'C');
  QApplication::clipboard()->setText(longFormula);
  QWidget* focused = FocusOn(Box("txtFormel", 1));
  QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(st.KompFormel[1].size(), 40000u) << "nothing cut";
  EXPECT_TRUE(dlg.messages.empty());
}

// A formula pasted with its line end into a formula box of the mixture window is taken without it.
TEST_F(MixtureWindowTest, APastedLineEndIsDropped) {
  Open(1);
  QApplication::clipboard()->setText("H2O\r\n");
  QWidget* focused = FocusOn(Box("txtFormel", 1));
  QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Box("txtFormel", 1)->text(), "H2O");
  QTest::mouseClick(Find<QPushButton>(form, "cmdCalcMM"), Qt::LeftButton);
  EXPECT_EQ(Box("txtMolmasse", 1)->text(), " 18.01528");
}

// Weighed portions and a wanted volume beyond the single range reach the record as the numbers
// the user typed, not as an overflow.
TEST_F(MixtureWindowTest, GivenValuesBeyondTheSingleRangeAreRecordedAsNumbers) {
  Open(3);
  for (int i = 1; i <= 2; ++i) Set("txtMolmasse", i, "10");
  for (int i = 1; i <= 2; ++i) Box("txtVorgabe", i)->clear();
  Type(Box("txtVorgabe", 1), "1E307");
  PressEnter(Box("txtVorgabe", 1));
  Type(Box("txtVorgabe", 2), "1E307");
  PressEnter(Box("txtVorgabe", 2));
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_NE(st.ProtokollText.find("weigh. portion m/g| 1E+307      | 1E+307"), std::string::npos) << st.ProtokollText;

  Open(5);  // mass fractions and volume
  for (int i = 1; i <= 2; ++i) {
    Set("txtMolmasse", i, "10");
    Set("txtDichte", i, "1000");
  }
  Find<QLineEdit>(form, "txtVolumen")->setText("1E300");
  Set("txtVorgabe", 1, "50");
  form->cmdCalc_Click();
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_NE(st.ProtokollText.find("volume V /cm^3 = 1E+300"), std::string::npos) << st.ProtokollText;
  EXPECT_EQ(st.ProtokollText.find("volume V /cm^3 = overflow"), std::string::npos);
}

TEST_F(MixtureWindowTest, WeighedPortions) {
  Open(3);
  Count(3);
  for (int i = 1; i <= 3; ++i) Set("txtMolmasse", i, "10");
  for (int i = 1; i <= 3; ++i) Box("txtVorgabe", i)->clear();
  Type(Box("txtVorgabe", 1), "1");
  PressEnter(Box("txtVorgabe", 1));
  EXPECT_EQ(form->focusWidget(), Box("txtVorgabe", 2)) << "Enter before the last row moves on";
  Type(Box("txtVorgabe", 2), "1");
  Type(Box("txtVorgabe", 3), "2");
  PressEnter(Box("txtVorgabe", 3));
  EXPECT_EQ(Box("txtResult", 3)->text(), " 50");
  EXPECT_EQ(Box("txtResult2", 1)->text(), " 25");
  EXPECT_EQ(Box("txtVorgabe", 3)->text(), "2") << "mode 3 computes no share of its own";
}

}  // namespace
}  // namespace vantu::test
